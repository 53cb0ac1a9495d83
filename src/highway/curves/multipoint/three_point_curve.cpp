/*
 * Turns three bends into one curve with the summed deflection. The curve's elements come first,
 * measured from the virtual point V; two triangles then give the distances from A and C to V,
 * which are subtracted to refer the tangent lengths to the real points. The stations follow from
 * the one at A, and the text lines repeat inputs and results.
 */
#include "highway/curves/multipoint/three_point_curve.h"

#include "highway/curves/stake_table.h"
#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "common/number_rules.h"
#include "highway/curves/multipoint/multipoint_common.h"

#include <cmath>

namespace kc::highway::curves::multipoint {
kc::Result<ThreePointResult> designThreePointCurve(const ThreePointInputs& in)
{
    ThreePointResult r;
    requirePositive(in.R, "radius not positive");
    requireLength(in.Ls, "negative spiral length");
    const double alphaA = kc::dmsSplit(in.pja).radians;
    const double alphaB = kc::dmsSplit(in.pjb).radians;
    const double alphaC = kc::dmsSplit(in.pjc).radians;
    // The signs are already dropped, so the three deflections add up as turns to the same side
    // whatever signs were typed.
    const double alpha = alphaA + alphaB + alphaC;
    r.alpha = alpha;

    const SymmetricElements e = symmetricElements(in.R, in.Ls, alpha);
    // The two spirals use up 2·β0 = Ls/R of the deflection. With R = 300 and Ls = 60 that is 0.2
    // rad, about 11.5°; a total of exactly that much passes and leaves Ly = 0.
    if (alpha - 2.0 * e.beta0 < 0)
        return kc::computeError(LayoutNoCurveMessage);

    const double cosB = std::cos(alphaB);
    const double sinB = std::sin(alphaB);
    // With AB = BC = 100 and αb = 60°, AC = √30000 = 173.2 and the angles at A and C are 30° each.
    // Together they make up αb.
    r.AC = checkedSqrt(in.AB * in.AB + in.BC * in.BC + 2.0 * in.AB * in.BC * cosB);
    // Sine and cosine of each angle together fix it between 0 and 180°.
    const double sinAngleA = checkedDiv(in.BC * sinB, r.AC);
    const double cosAngleA = checkedDiv(in.AB + in.BC * cosB, r.AC);
    const double sinAngleC = checkedDiv(in.AB * sinB, r.AC);
    const double cosAngleC = checkedDiv(in.BC + in.AB * cosB, r.AC);
    r.angleA = std::atan2(sinAngleA, cosAngleA);
    r.angleC = std::atan2(sinAngleC, cosAngleC);

    const double sinAlpha = deflectionSine(alpha);
    // In the triangle A, V, C each side is matched with the sine of the angle facing it, so AV
    // takes the angle at C and CV the one at A. Continuing the example with αa = αc = 30°, all
    // three angles are 60° and AV = CV = 173.2.
    r.AV = checkedDiv(r.AC * std::sin(r.angleC + alphaC), sinAlpha);
    r.CV = checkedDiv(r.AC * std::sin(r.angleA + alphaA), sinAlpha);
    r.Th = e.Th;
    // Negative when the curve starts beyond A. ZH then gets a station larger than JDA.
    r.TA = checkedFinite(e.Th - r.AV);
    r.TC = checkedFinite(e.Th - r.CV);
    r.Ly = e.Ly;
    r.Lh = e.Lh;
    // The main points are counted from A: ZH lies TA before A instead of Th before V.
    SymmetricElements fromA = e;
    // Only the copy is changed, and r.Th keeps the length from V. With Th = 250, AV = 173.2 and
    // JDA = 1000, TA is 76.8 and ZH falls at 923.2.
    fromA.Th = r.TA;
    r.st = symmetricStations(in.JDA, fromA);

    r.lines << QString() << QStringLiteral("        ～～～～～～～曲线要素～～～～～～～")
            << QStringLiteral("    路线交桩号   （m）JDA＝  ") + kc::numberText(in.JDA)
            << QStringLiteral("    路线偏角（°′″）PJa＝  ") + kc::numberText(in.pja)
            << QStringLiteral("    路线偏角（°′″）PJb＝  ") + kc::numberText(in.pjb)
            << QStringLiteral("    路线偏角（°′″）PJc＝  ") + kc::numberText(in.pjc)
            << QStringLiteral("    基线长度          AB ＝   ") + kc::numberText(in.AB)
            << QStringLiteral("    基线长度          BC ＝   ") + kc::numberText(in.BC)
            << QStringLiteral("    圆曲线半径   （m）R  ＝  ") + kc::numberText3(in.R)
            << QStringLiteral("    缓和曲线长度 （m）Ls ＝  ") + kc::numberText3(in.Ls)
            << QStringLiteral("    切线长度     （m）Th ＝  ") + kc::numberText3(r.Th)
            << QStringLiteral("    前切线长度   （m）TA ＝  ") + kc::numberText3(r.TA)
            << QStringLiteral("    后切线长度   （m）TC ＝  ") + kc::numberText3(r.TC)
            << QStringLiteral("    中间圆曲线长 （m）Ly ＝  ") + kc::numberText3(r.Ly)
            << QStringLiteral("    平曲线全长   （m）Lh ＝  ") + kc::numberText3(r.Lh);
    r.lines << mainPointStationLines(r.st);
    return r;
}

}  // namespace kc::highway::curves::multipoint
