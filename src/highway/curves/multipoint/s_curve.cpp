/*
 * Fits a pair of neighbouring curves that share the length AB. Each pass works out the tangent
 * length of the curve at A from RA, gives the rest of AB to the curve at B and solves for RB,
 * first by a quadratic and then by a fixed point with a finer q. If RA may be adjusted and the
 * clothoid parameters lie too far apart, RA is moved and the pass repeated, since a new RA changes
 * what is left for B. The settled radii then go through controlDesignElements, and the text lines
 * are built from its results.
 */
#include "highway/curves/multipoint/s_curve.h"

#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "common/number_rules.h"
#include "highway/curves/curve_geometry.h"
#include "highway/curves/multipoint/multipoint_common.h"

#include <cmath>

namespace kc::highway::curves::multipoint {
kc::Result<SCurveResult> designSCurve(const SCurveInputs& in)
{
    SCurveResult r;
    requireLength(in.Ls1, "negative spiral of the first curve");
    requireLength(in.Ls2, "negative spiral of the second curve");
    requirePositive(in.RA, "first radius not positive");
    const double alphaA = kc::dmsSplit(in.pja).radians;
    const double alphaB = kc::dmsSplit(in.pjb).radians;
    const double tanHalfB = halfDeflectionTangent(alphaB);
    double RA = in.RA;
    double RB = 0;
    // Kept outside the pass loop: a later pass whose quadratic root lands within the tolerance of
    // the last RBprev skips the fixed point and keeps that root.
    double RBprev = 0;

    for (int pass = 1;; ++pass) {
        if (pass > MaxFitPasses)
            throw CalcError("reverse curve fit did not settle");
        r.passes = pass;
        // With RA = 200, Ls1 = 50 and a deflection of 40°, p is 0.52 and q 24.99, so tA is about
        // 98 and AB = 250 leaves about 152 for B.
        const double tA = symmetricTangentLength(RA, shiftOneTerm(RA, in.Ls1),
                                                 tangentExtensionTwoTerm(RA, in.Ls1), alphaA);
        const double tB = checkedFinite(in.AB - tA);
        // This is tB = (RB + p)·tan(αb/2) + Ls2/2 multiplied through by RB. The cubic term of q is
        // left out to keep it quadratic, so the root is only a start for the fixed point.
        RB = kc::quadraticRoot(tanHalfB, in.Ls2 / 2.0 - tB,
                               checkedFinite(in.Ls2 * in.Ls2 * tanHalfB / 24.0)).root;
        if (RB == 0.0)
            return kc::computeError(SCurveNoRadiusMessage);
        // Fixed point with the two-term q: the tangent length of the curve at B equals tB.
        for (int step = 0; std::fabs(RB - RBprev) > SCurveRadiusTolerance; ++step) {
            if (step >= MaxFitPasses)
                throw CalcError("radius fixed point did not settle");
            RBprev = RB;
            // The tangent length formula solved for RB, with p and q taken from the previous
            // value. RBprev holds the nonzero root by now, so neither term divides by the initial
            // 0.
            RB = checkedFinite(checkedDiv(tB - tangentExtensionTwoTerm(RBprev, in.Ls2), tanHalfB)
                               - shiftOneTerm(RBprev, in.Ls2));
        }
        // A negative root passes the test for exactly 0. It arises when tB is shorter than Ls2/2,
        // because the linear coefficient is then positive.
        requirePositive(RB, "second radius not positive");
        if (!in.adjustRA)
            break;
        // The new RA puts the ratio exactly on its limit for the present RB. With Ls1 = Ls2 = 50,
        // RA = 200 and RB = 800, A1 is 100 and A2 is 200; the ratio 2 is too large, so RA becomes
        // 40000/112.5 = 355.56 and A1 becomes 133.33 = 200/1.5.
        const double A1 = checkedSqrt(in.Ls1 * RA);
        const double A2 = checkedSqrt(in.Ls2 * RB);
        if (checkedDiv(A1, A2) > SCurveParameterRatio)
            RA = checkedDiv(2.25 * (A2 * A2), in.Ls1);
        else if (checkedDiv(A2, A1) > SCurveParameterRatio)
            RA = checkedDiv(A2 * A2, 2.25 * in.Ls1);
        else
            break;
    }

    r.RA = RA;
    r.RB = RB;
    r.curveA = controlDesignElements(in.pja, alphaA, RA, in.Ls1);
    r.curveB = controlDesignElements(in.pjb, alphaB, RB, in.Ls2);
    // Spirals that take more than a curve's deflection leave it a negative arc: no curve.
    if (r.curveA.Ly < 0 || r.curveB.Ly < 0)
        return kc::computeError(SCurveNoRadiusMessage);

    r.lines << QString()
            << QStringLiteral("    前曲线偏角（°′″）PJa＝  ") + kc::numberText(in.pja)
            << QStringLiteral("    后曲线偏角（°′″）PJb＝  ") + kc::numberText(in.pjb)
            << QStringLiteral("    交点间距        （m）AB＝  ") + kc::numberText(in.AB)
            << QStringLiteral("    前圆曲线半径    （m）RA＝  ") + kc::numberText3(RA)
            << QStringLiteral("    后圆曲线半径    （m）RB＝  ") + kc::numberText3(RB)
            << QStringLiteral("    前缓和曲线长度 （m）Ls1＝  ") + kc::numberText3(in.Ls1)
            << QStringLiteral("    后缓和曲线长度 （m）Ls2＝  ") + kc::numberText3(in.Ls2)
            << QStringLiteral("    前切线长度      （m）TA＝  ") + kc::numberText3(r.curveA.Th)
            << QStringLiteral("    后切线长度      （m）TB＝  ") + kc::numberText3(r.curveB.Th)
            << QStringLiteral("    前曲线外距长度  （m）EA＝  ") + kc::numberText3(r.curveA.Eh)
            << QStringLiteral("    后曲线外距长度  （m）EB＝  ") + kc::numberText3(r.curveB.Eh)
            << QStringLiteral("    前中间圆曲线长 （m）Lya＝  ") + kc::numberText3(r.curveA.Ly)
            << QStringLiteral("    后中间圆曲线长 （m）Lyb＝  ") + kc::numberText3(r.curveB.Ly)
            << QStringLiteral("    前平曲线全长   （m）Lha＝  ") + kc::numberText3(r.curveA.Lh)
            << QStringLiteral("    后平曲线全长   （m）Lhb＝  ") + kc::numberText3(r.curveB.Lh);
    return r;
}

}  // namespace kc::highway::curves::multipoint
