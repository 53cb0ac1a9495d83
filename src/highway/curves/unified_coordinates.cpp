/*
 * Computes a symmetric curve in float arithmetic and lists the coordinates of stakes along it. The
 * elements come first, returned in a new curve together with the head of the list; the stake loop
 * then steps along that curve, asks for the point at each station and formats it as a row.
 * Narrowing to float goes through one helper that throws when the value does not fit.
 */
#include "highway/curves/unified_coordinates.h"

#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "common/number_rules.h"
#include "highway/curves/curve_geometry.h"

#include <cmath>

namespace kc::highway::curves {

namespace {

constexpr double SinglePi = 3.1415927;

float single(double x)
{
    // Finiteness is tested again after narrowing, which can itself overflow: 1e39 is a valid
    // double but exceeds the float maximum of about 3.4e38.
    const float f = static_cast<float>(checkedFinite(x));
    if (!std::isfinite(f))
        throw CalcError("overflow");
    return f;
}

float fdiv(float a, float b)
{
    if (b == 0.0f)
        throw CalcError("division by zero");
    return single(a / b);
}

QString trimmedRhu3(double x)
{
    return kc::numberTextTrimmed(kc::roundHalfUp(x, 3));
}

struct SpiralPoint {
    double x = 0;
    double y = 0;
};

// Two-term spiral offsets with this calculator's precision: l single, l·l·l/6/R/Ls single,
// the powers l⁵, l⁷ and the rest double.
SpiralPoint spiral(const UnifiedCurve& c, float l)
{
    const double R = c.R;
    const double Ls = c.Ls;
    SpiralPoint o;
    o.x = checkedFinite(double(l) - checkedDiv(std::pow(double(l), 5), 40.0 * R * R * Ls * Ls));
    const float cubic = fdiv(fdiv(single(single(l * l) * l) / 6.0f, c.R), c.Ls);
    o.y = checkedFinite(double(cubic)
                        - checkedDiv(std::pow(double(l), 7), 336.0 * R * R * R * Ls * Ls * Ls));
    return o;
}

}  // namespace

float singlePrecision(double x)
{
    return single(x);
}

float unifiedDeflection(float A)
{
    const kc::DmsParts d = kc::dmsSplit(double(A), kc::DmsPrecision::Single);
    return single((d.minutes / 60.0 + d.degrees + d.seconds / 60.0 / 60.0) * SinglePi / 180.0);
}

kc::Result<UnifiedResult> unifiedElements(const UnifiedInputs& in, const UnifiedCurve& held)
{
    UnifiedResult r;
    // The copy carries over the held stake, the one field not recomputed below, and leaves the
    // held curve untouched if the run fails.
    UnifiedCurve c = held;
    c.JD = single(in.jd);
    c.R = single(in.R);
    c.A = single(std::fabs(in.deflection));
    c.alpha = unifiedDeflection(c.A);
    c.Ls = single(in.Ls);
    // A negative radius or spiral is no curve: it would pass the check below with negative lengths.
    if (c.R < 0 || c.Ls < 0)
        throw kc::CalcError("negative radius or spiral length");
    c.beta = fdiv(c.Ls / 2.0f, c.R);
    // With R = 100 and Ls = 50, β is 0.25, so a deflection under 0.5 rad is refused; at exactly
    // 0.5 the arc has zero length.
    if (single(2.0f * c.beta) > c.alpha)
        return kc::computeError(UnifiedNoCurveMessage);
    c.p = fdiv(single(c.Ls * c.Ls) / 24.0f, c.R);
    c.q = single(c.Ls / 2.0f - fdiv(fdiv(single(single(c.Ls * c.Ls) * c.Ls) / 240.0f, c.R), c.R));
    c.Th = single(double(single(c.R + c.p)) * halfDeflectionTangent(double(c.alpha)) + double(c.q));
    c.Lh = single(single(single(c.alpha - single(2.0f * c.beta)) * c.R) + single(2.0f * c.Ls));
    c.Eh = single(checkedDiv(double(single(c.R + c.p)), halfDeflectionCosine(double(c.alpha))) - double(c.R));
    c.ZH = single(c.JD - c.Th);
    c.HY = single(c.ZH + c.Ls);
    c.QZ = single(c.ZH + c.Lh / 2.0f);
    c.YH = single(single(c.ZH + c.Lh) - c.Ls);
    c.HZ = single(c.ZH + c.Lh);

    QStringList& l = r.lines;
    auto s7 = [](float x) { return kc::numberTextSingle(x); };
    l << QStringLiteral("原始数据：－－－－－－－－－－")
      << QStringLiteral("交点桩号JD＝") + s7(c.JD)
      << QStringLiteral("曲线半径R ＝") + s7(c.R)
      << QStringLiteral("偏角角度AL＝") + s7(c.A)
      << QStringLiteral("缓和曲线LS＝") + s7(c.Ls)
      << QString()
      << QStringLiteral("曲线要素：－－－－－－－－－－")
      << QStringLiteral("        P ＝") + kc::numberText3(c.p)
      << QStringLiteral("        Q ＝") + kc::numberText3(c.q)
      << QStringLiteral("        TH＝") + kc::numberText3(c.Th)
      << QStringLiteral("        LH＝") + kc::numberText3(c.Lh)
      << QStringLiteral("        EH＝") + kc::numberText3(c.Eh)
      << QStringLiteral("        ZH＝") + kc::numberText3(c.ZH)
      << QStringLiteral("        HY＝") + kc::numberText3(c.HY)
      << QStringLiteral("        QZ＝") + kc::numberText3(c.QZ)
      << QStringLiteral("        YH＝") + kc::numberText3(c.YH)
      << QStringLiteral("        HZ＝") + kc::numberText3(c.HZ)
      << QString()
      << QStringLiteral("加桩坐标：－－－－－－－－－－");
    r.curve = c;
    return r;
}

UnifiedPoint unifiedCoordinates(const UnifiedCurve& c, float s)
{
    UnifiedPoint pt;
    const double ca = std::cos(double(c.alpha));
    const double sa = std::sin(double(c.alpha));
    // The first matching case wins, so a main point belongs to the section that ends there. With
    // Ls = 0, HY equals ZH and YH equals HZ, so both spiral cases are skipped and their division
    // by Ls is not reached.
    if (s <= c.ZH) {
        pt.X = single(s - c.ZH);
        pt.Y = 0;
    } else if (s <= c.HY) {
        const SpiralPoint o = spiral(c, single(s - c.ZH));
        pt.X = o.x;
        pt.Y = o.y;
    } else if (s <= c.YH) {
        // φ is the turn of the tangent since ZH: β at HY, then growing by arc length over R.
        const float phi = single(fdiv(single(s - c.HY), c.R) + c.beta);
        pt.X = checkedFinite(double(c.R) * std::sin(double(phi)) + double(c.q));
        pt.Y = checkedFinite((1.0 - std::cos(double(phi))) * double(c.R) + double(c.p));
    } else if (s <= c.HZ) {
        // This spiral is measured back from HZ. At s = HZ both offsets are 0, which leaves ((1 +
        // cos α)·Th, Th·sin α), the point where the tangent case below starts.
        const SpiralPoint o = spiral(c, single(c.HZ - s));
        const double th = c.Th;
        pt.X = checkedFinite((1.0 + ca) * th - o.x * ca - o.y * sa);
        pt.Y = checkedFinite((th - o.x) * sa + o.y * ca);
    } else {
        const double d = single(s - c.HZ);
        const double th = c.Th;
        pt.X = checkedFinite((1.0 + ca) * th + d * ca);
        pt.Y = checkedFinite((th + d) * sa);
    }
    return pt;
}

QString unifiedRow(float s, const UnifiedPoint& pt)
{
    QString row = QStringLiteral("JZ＝") + kc::numberTextSingle(s).trimmed();
    // Lengths count characters, the full-width ＝ as one: "JZ＝820" is 6 long and gets 4 blanks.
    if (row.size() >= 1 && row.size() <= 8)
        row += QString(10 - row.size(), QLatin1Char(' '));
    row += QStringLiteral("X＝") + trimmedRhu3(pt.X);
    if (row.size() >= 9 && row.size() <= 20)
        row += QString(20 - row.size(), QLatin1Char(' '));
    row += QStringLiteral(" Y＝") + trimmedRhu3(pt.Y);
    return row;
}

bool appendUnifiedStakes(UnifiedCurve& c, double Lj, QStringList& lines)
{
    if (Lj == 0)
        return false;
    // Gives the first multiple beyond ZH: 803.2 with Lj = 20 gives Int(41.16) = 41, so 820. ZH =
    // 800 also gives 820, so a stake exactly at ZH gets no row.
    float stake = single(Lj * std::floor(double(c.ZH) / Lj + 1.0));
    QStringList rows;
    int count = 0;
    while (!(stake > c.HZ)) {
        if (++count > MaxUnifiedStakeRows)
            throw CalcError("too many stake rows");
        // Set before the row is built, so after an exception it holds the last station tried
        // although lines is unchanged.
        c.stake = stake;
        rows << unifiedRow(stake, unifiedCoordinates(c, stake));
        const float next = single(double(stake) + Lj);
        // Near station 200000 floats lie 1/64 m apart, so an interval of 0.005 rounds back to the
        // same stake and would repeat it up to the row limit.
        if (!(next > stake))
            throw CalcError("stake interval does not advance");
        stake = next;
    }
    c.stake = stake;
    lines << rows;
    return true;
}

}  // namespace kc::highway::curves
