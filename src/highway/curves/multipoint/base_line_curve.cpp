/*
 * Finds the radius at which a symmetric spiral-arc-spiral curve touches the base line AB, then
 * derives its lengths and result lines. The spiral length is settled first, typed or from the
 * harmony rule, because the quadratic for R depends on it. Shift, arc and tangent lengths follow
 * from that R, and the checks on them come before any line is written.
 */
#include "highway/curves/multipoint/base_line_curve.h"

#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "common/number_rules.h"
#include "highway/curves/curve_geometry.h"
#include "highway/curves/radius_design.h"
#include "highway/curves/multipoint/multipoint_common.h"

#include <cmath>

namespace kc::highway::curves::multipoint {
kc::Result<BaseLineResult> designBaseLineCurve(const BaseLineInputs& in)
{
    BaseLineResult r;
    const double alphaA = kc::dmsSplit(in.pja).radians;
    const double alphaB = kc::dmsSplit(in.pjb).radians;
    const double alpha = alphaA + alphaB;

    const double sinA = deflectionSine(alphaA);
    const double sinB = deflectionSine(alphaB);
    const double ta = checkedDiv(1.0 - std::cos(alphaA), sinA);
    const double tb = checkedDiv(1.0 - std::cos(alphaB), sinB);
    const double quadA = tb + ta;
    const double quadB = -in.AB;
    const double inverseSines = checkedDiv(1.0, sinB) + checkedDiv(1.0, sinA);

    double Ls = in.Ls;
    if (in.harmony) {
        // Putting Ls = R·α/2 into Ls²/24 gives R²·α²/96, so the quadratic loses its constant term
        // and AB is simply divided by a sum. With AB = 200 and both deflections 30°, the sum is
        // 0.5359 + 0.0457, R0 is about 343.9 and Ls becomes 180.
        const double R0 = checkedDiv(in.AB, (ta + tb) + inverseSines * (alpha * alpha) / 96.0);
        // A derived length of 0 is a circular curve, as a typed 0 is.
        Ls = std::floor(harmonySpiralLength(R0, alpha));
    }
    requireLength(Ls, "negative spiral length");
    const double quadC = checkedFinite(inverseSines * (Ls * Ls) / 24.0);
    // R is solved again because rounding Ls down moves it slightly off R0. In the same example the
    // terms are 0.5359, −200 and 5400, and the root is about 343.9.
    const double R = kc::quadraticRoot(quadA, quadB, quadC).root;
    r.Ls = Ls;
    // A root of 0 means no radius. It is returned as a message here, ahead of the positivity check
    // that throws and of the shift, which divides by R.
    if (R == 0.0)
        return kc::computeError(SpiralTooLongMessage);
    requirePositive(R, "negative radius");

    // The shift is needed by both tangent lengths, so it comes first.
    const double p = shiftOneTerm(R, Ls);
    const double q = tangentExtensionOneTerm(Ls);
    r.R = R;
    r.p = p;
    // Each spiral turns through Ls/(2R), so the pair takes Ls/R of α and the arc keeps R·α − Ls.
    r.Ly = checkedFinite(R * alpha - Ls);
    r.Lh = checkedFinite(2.0 * Ls + r.Ly);
    r.TA = baseLineTangentLength(R, p, q, alphaA);
    r.TB = baseLineTangentLength(R, p, q, alphaB);
    // Spirals that take more than the deflection leave a negative arc: no curve.
    if (r.Ly < 0)
        return kc::computeError(SpiralTooLongMessage);
    // The curve lies between the tangents: both tangent lengths are lengths.
    requireLength(r.TA, "negative tangent length");
    // TA and TB contain −p·cot of their own deflection, so a small deflection beside a long spiral
    // can make one negative. Testing the arc first lets a curve that fails both ways get the
    // message instead of an exception.
    requireLength(r.TB, "negative tangent length");

    r.lines << QString()
            << QStringLiteral("    偏角   （°′″）PJa＝  ") + kc::numberText(in.pja)
            << QStringLiteral("    偏角   （°′″）PJb＝  ") + kc::numberText(in.pjb)
            << QStringLiteral("    基线长度     （m）AB＝  ") + kc::numberText(in.AB)
            << QStringLiteral("    圆曲线半径   （m）R ＝  ") + kc::numberText3(r.R)
            << QStringLiteral("    缓和曲线长度 （m）Ls＝  ") + kc::numberText3(r.Ls)
            << QStringLiteral("    前切线长度   （m）TA＝  ") + kc::numberText3(r.TA)
            << QStringLiteral("    后切线长度   （m）TB＝  ") + kc::numberText3(r.TB)
            << QStringLiteral("    中间圆曲线长 （m）Ly＝  ") + kc::numberText3(r.Ly)
            << QStringLiteral("    平曲线全长   （m）Lh＝  ") + kc::numberText3(r.Lh);
    return r;
}

}  // namespace kc::highway::curves::multipoint
