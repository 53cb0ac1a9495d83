/*
 * Fits two arcs that touch the base line AB at one common point, each with a spiral on its outer
 * side. The first radius fixes how much of AB is used up, and the second is solved from the
 * remainder. When RA may be adjusted, the two steps repeat until the radius ratio is acceptable,
 * and the arcs, tangent lengths and result lines are then taken from the final pair.
 */
#include "highway/curves/multipoint/compound_curve.h"

#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "common/number_rules.h"
#include "highway/curves/curve_geometry.h"
#include "highway/curves/multipoint/multipoint_common.h"

#include <cmath>

namespace kc::highway::curves::multipoint {
namespace {
// The circular arc of a curve of radius R and deflection α with one spiral Ls on it:
// R·(α − (Ls/2)/R).
double arcAfterOneSpiral(double R, double Ls, double alpha)
{
    // One spiral uses up Ls/(2R) of the deflection: R = 300, Ls = 60 and α = 0.5 leave 300·(0.5 −
    // 0.1) = 120. A negative value is passed on for the caller to refuse.
    return checkedFinite(R * (alpha - checkedDiv(Ls / 2.0, R)));
}

}  // namespace

kc::Result<CompoundResult> designCompoundCurve(const CompoundInputs& in)
{
    CompoundResult r;
    requireLength(in.Ls1, "negative entry spiral");
    requireLength(in.Ls2, "negative exit spiral");
    requirePositive(in.RA, "first radius not positive");
    const double alphaA = kc::dmsSplit(in.pja).radians;
    const double alphaB = kc::dmsSplit(in.pjb).radians;
    double RA = in.RA;
    double RB = 0;

    // Changing RA moves the touch point, so RB must be solved afresh after each adjustment; the
    // pass limit stops a pair that never settles.
    for (int pass = 1;; ++pass) {
        if (pass > MaxFitPasses)
            throw CalcError("radius ratio loop did not settle");
        r.passes = pass;
        const double tA = touchPointDistance(RA, shiftOneTerm(RA, in.Ls1), alphaA);
        const double quadA = checkedDiv(1.0 - std::cos(alphaB), deflectionSine(alphaB));
        // This is minus the length of AB left for the second arc. The terms below are B to T
        // multiplied through by RB, which turns pB into the constant Ls2²/24.
        const double quadB = tA - in.AB;
        const double quadC = checkedDiv(in.Ls2 * in.Ls2 / 24.0, deflectionSine(alphaB));
        RB = kc::quadraticRoot(quadA, quadB, quadC).root;
        if (RB == 0.0)
            return kc::computeError(SpiralTooLongMessage);
        // This also keeps an adjusted RA positive, since it is set to a multiple of RB.
        requirePositive(RB, "negative second radius");
        if (!in.adjustRA)
            break;
        // RA = 600 against RB = 300 gives 2, so RA becomes 450. With equal deflections and no
        // spirals RA + RB is constant, so the next pass finds RB = 450 and the loop ends.
        if (checkedDiv(RA, RB) > CompoundRadiusRatio)
            RA = CompoundRadiusRatio * RB;
        else if (checkedDiv(RB, RA) > CompoundRadiusRatio)
            RA = RB / CompoundRadiusRatio;
        else
            break;
    }

    // RA has not changed since RB was solved, whichever break was taken, so the two radii still
    // fill AB together. The shift is recomputed because the one used in the loop was not kept.
    const double pA = shiftOneTerm(RA, in.Ls1);
    const double pB = shiftOneTerm(RB, in.Ls2);
    r.RA = RA;
    r.RB = RB;
    r.Lya = arcAfterOneSpiral(RA, in.Ls1, alphaA);
    r.Lyb = arcAfterOneSpiral(RB, in.Ls2, alphaB);
    r.Lh = checkedFinite(r.Lya + r.Lyb + in.Ls1 + in.Ls2);
    r.TA = baseLineTangentLength(RA, pA, tangentExtensionOneTerm(in.Ls1), alphaA);
    r.TB = baseLineTangentLength(RB, pB, tangentExtensionOneTerm(in.Ls2), alphaB);
    // A spiral that takes more than its arc's deflection leaves a negative arc: no curve.
    if (r.Lya < 0 || r.Lyb < 0)
        return kc::computeError(SpiralTooLongMessage);
    // The curve lies between the tangents: both tangent lengths are lengths.
    requireLength(r.TA, "negative tangent length");
    // Checked after the arcs, so an overlong spiral is reported by message even if a tangent
    // length is negative too.
    requireLength(r.TB, "negative tangent length");

    r.lines << QString()
            << QStringLiteral("    偏角   （°′″）PJa＝  ") + kc::numberText(in.pja)
            << QStringLiteral("    偏角   （°′″）PJb＝  ") + kc::numberText(in.pjb)
            << QStringLiteral("    基线长度     （m）AB＝  ") + kc::numberText(in.AB)
            << QStringLiteral("    前圆曲线半径 （m）RA＝  ") + kc::numberText3(r.RA)
            << QStringLiteral("    后圆曲线半径 （m）RB＝  ") + kc::numberText3(r.RB)
            << QStringLiteral("    前缓和曲线长（m）Ls1＝  ") + kc::numberText3(in.Ls1)
            << QStringLiteral("    后缓和曲线长（m）Ls2＝  ") + kc::numberText3(in.Ls2)
            << QStringLiteral("    前切线长度   （m）TA＝  ") + kc::numberText3(r.TA)
            << QStringLiteral("    后切线长度   （m）TB＝  ") + kc::numberText3(r.TB)
            << QStringLiteral("    前圆曲线长  （m）Lya＝  ") + kc::numberText3(r.Lya)
            << QStringLiteral("    后圆曲线长  （m）Lyb＝  ") + kc::numberText3(r.Lyb)
            << QStringLiteral("    平曲线全长   （m）Lh＝  ") + kc::numberText3(r.Lh);
    return r;
}

}  // namespace kc::highway::curves::multipoint
