/*
 * Computes a vertical curve between two grades and lists its elements and the elevations at
 * regular stakes. verticalCurve must run first: it fixes the sign of R, on which elevationAt
 * relies to bend the road the right way. verticalCurveLines prints the elements and calls
 * stakeLine, and through it elevationAt, for each stake.
 */
#include "highway/alignment/vertical_curve.h"

#include "highway/curves/stake_table.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include <cmath>

namespace kc::highway::alignment {

VerticalCurve verticalCurve(const VerticalCurveInputs& in)
{
    VerticalCurve c;
    c.JD = in.JD;
    c.HD = in.HD;
    c.I1 = in.I1;
    c.I2 = in.I2;
    // For a positive R typed in, a sag (I2 above I1) gets a negative radius, so that R·(I1 − I2)
    // and with it T comes out positive for sag and crest alike.
    c.R = in.I2 - in.I1 > 0 ? -in.R : in.R;
    // Grades are in percent and T is half the curve, hence 200. R 10000 with grades 2 and −1 gives
    // T = 150, E = 1.125 and L = 300.
    c.T = checkedFinite(c.R * (c.I1 - c.I2) / 200.0);
    c.E = checkedDiv(c.T * c.T / 2.0, std::fabs(c.R));
    c.ZY = checkedFinite(c.JD - c.T);
    c.YZ = checkedFinite(c.JD + c.T);
    c.L = checkedFinite(c.T * 2.0);
    return c;
}

double elevationAt(const VerticalCurve& c, double K)
{
    double H = 0;
    // Each half follows its own grade line less (distance from the curve's end)²/(2R); a negative
    // R turns that into a rise. With JD 1000, HD 50 and the curve above, K = 950 gives 49 − 0.5 =
    // 48.5. At JD both halves give 48.875.
    if (K <= c.ZY)
        H = c.HD - c.I1 * (c.JD - K) / 100.0;
    else if (K <= c.JD)
        H = c.HD - c.I1 * (c.JD - K) / 100.0 - checkedDiv((K - c.ZY) * (K - c.ZY), 2.0 * c.R);
    else if (K <= c.YZ)
        H = c.HD - c.I2 * (c.JD - K) / 100.0 - checkedDiv((c.YZ - K) * (c.YZ - K), 2.0 * c.R);
    else
        H = c.HD - c.I2 * (c.JD - K) / 100.0;
    return checkedFinite(H);
}

QString stakeLine(const VerticalCurve& curve, double K)
{
    // Numbers of 7 characters or more get no blanks.
    const int pad = 7 - curves::plainNumberLength(K);
    return QStringLiteral("    桩号 （m）JZ＝") + numberText(K) + QString(pad > 0 ? pad : 0, QLatin1Char(' '))
           + QStringLiteral("高程 X=") + numberText3(elevationAt(curve, K));
}

Outcome verticalCurveLines(const VerticalCurve& c, double Lj)
{
    QStringList lines{
        QString(),
        QStringLiteral("        ～～～～～～～曲线要素～～～～～～～"),
        QStringLiteral("    变坡点桩号   （m）JD＝  ") + numberText(c.JD),
        QStringLiteral("    变坡点高程   （m）HD＝  ") + numberText(c.HD),
        QStringLiteral("    前段纵坡     （%）I1＝  ") + numberText(c.I1),
        QStringLiteral("    后段纵坡     （%）I2＝  ") + numberText(c.I2),
        QStringLiteral("    竖曲线半径   （m）R ＝  ") + numberText(std::fabs(c.R)),
        QStringLiteral("    曲线起点桩号 （m）ZY＝  ") + numberText3(c.ZY),
        QStringLiteral("    曲线终点桩号 （m）YZ＝  ") + numberText3(c.YZ),
        QStringLiteral("    切线长度     （m）T ＝  ") + numberText3(c.T),
        QStringLiteral("    外距长度     （m）E ＝  ") + numberText3(c.E),
        QStringLiteral("    曲线全长     （m）L ＝  ") + numberText3(c.L),
        QString(),
        QStringLiteral("        －－－－－－－加桩坐标－－－－－－－"),
    };
    if (Lj == 0)
        return lines;
    const double N = std::floor(checkedDiv(c.YZ - c.ZY, Lj) + 0.5) + 1.0;
    // The first stake is the multiple of Lj nearest ZY, so it may lie before the curve. ZY 850, YZ
    // 1150 and Lj 40 allow N = 9 lines, starting at 840; the list ends after 1120, because 1160 is
    // past YZ.
    double K = checkedFinite(Lj * std::floor(checkedDiv(c.ZY, Lj) + 0.5));
    // The loop ends after N lines or once K passes YZ, whichever comes first; the bound
    // refuses a list too long to show (a tiny interval) before anything is listed.
    int count = 0;
    for (double i = 1; i <= N; ++i) {
        if (++count > MaxStakeLines)
            return kc::computeError(CheckInputsText);
        lines << stakeLine(c, K);
        K = checkedFinite(K + Lj);
        if (K > c.YZ)
            break;
    }
    return lines;
}

}  // namespace kc::highway::alignment
