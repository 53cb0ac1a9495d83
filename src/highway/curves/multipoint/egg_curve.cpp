/*
 * Fits two arcs with entry, middle and exit spirals between two intersection points, then lists
 * the result. The first curve depends on the inputs alone and is worked out once; its T1 and pA
 * then feed a loop that repeatedly solves the second radius, measures the middle spiral and moves
 * DP until both arcs have positive length. Only the values of the last pass go into the result,
 * the stations and the text lines.
 */
#include "highway/curves/multipoint/egg_curve.h"

#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "common/number_rules.h"
#include "highway/curves/multipoint/multipoint_common.h"

#include <cmath>

namespace kc::highway::curves::multipoint {
namespace {
double sgn(double x)
{
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

}  // namespace

kc::Result<EggResult> designEggCurve(const EggInputs& in)
{
    EggResult r;
    requireLength(in.Ls1, "negative entry spiral");
    requireLength(in.Ls2, "negative exit spiral");
    const double alphaA = kc::dmsSplit(in.pja).radians;
    const double alphaB = kc::dmsSplit(in.pjb).radians;
    double DP = 0;

    // The entry spiral takes half its length out of the arc RA·αa. DP has no influence on this
    // room, so a negative value is rejected before the loop, where no shift could cure it.
    const double firstArcRoom = checkedFinite(in.RA * alphaA - in.Ls1 / 2.0);
    if (firstArcRoom < 0)
        return kc::inputError(EggFirstSpiralMessage);
    const double pA = shiftOneTerm(in.RA, in.Ls1);
    const double qA = tangentExtensionTwoTerm(in.RA, in.Ls1);
    r.T1 = symmetricTangentLength(in.RA, pA, 0.0, alphaA);  // without qA
    r.TA = checkedFinite(r.T1 + qA);

    const double tanB = std::tan(alphaB);
    const double tanHalfB = halfDeflectionTangent(alphaB);
    double RB = 0, pB = 0, LF = 0, Lya = 0, Lyb = 0;
    for (int pass = 1;; ++pass) {
        if (pass > MaxFitPasses)
            throw CalcError("egg shift fit did not settle");
        r.passes = pass;
        // X is the share of the base line left for the second tangent without its extension.
        // Setting X = (RB + Ls2²/(24·RB))·tan(αb/2) and multiplying by RB gives the quadratic
        // below.
        const double X = checkedFinite((in.AB - r.T1) - checkedDiv(DP, tanB));
        RB = kc::quadraticRoot(1.0, -checkedDiv(X, tanHalfB), in.Ls2 * in.Ls2 / 24.0).root;
        // A zero root has to leave here, because the shift and the spiral room that follow depend
        // on RB.
        if (RB == 0.0 || RB * alphaB - in.Ls2 / 2.0 < 0)
            return kc::inputError(EggSecondSpiralMessage);
        pB = shiftOneTerm(RB, in.Ls2);
        const double qB = tangentExtensionTwoTerm(RB, in.Ls2);
        r.TB = checkedFinite(symmetricTangentLength(RB, pB, qB, alphaB)
                             - checkedDiv(DP, deflectionSine(alphaB)));
        const double D = (pB - pA) - DP;
        const double K = checkedDiv(in.RA * RB, std::fabs(in.RA - RB));
        // The absolute values let either circle be the larger. With RA = 300, RB = 200 and D =
        // 0.25, K = 600 and LF = √3600 = 60.
        LF = checkedSqrt(24.0 * K * std::fabs(D));
        // The middle spiral takes half its length from each arc.
        Lya = checkedFinite((in.RA * alphaA - in.Ls1 / 2.0) - LF / 2.0);
        Lyb = checkedFinite((RB * alphaB - in.Ls2 / 2.0) - LF / 2.0);
        if (Lya > 0 && Lyb > 0)
            break;
        // Shift JDb so that the new middle spiral leaves the shorter arc half the margin long.
        const double shorter = Lyb < Lya ? Lyb : Lya;
        // With LF = 60, Lya = −5 and Lyb = 20, the new length is 60 − 10 − 0.01 = 49.99, which
        // would leave Lya at 0.005 if the radii stayed put.
        const double newLF = LF + 2.0 * shorter - EggArcMargin;
        const double newD = checkedDiv(newLF * newLF, 24.0 * K);
        // Keeping the sign of pB − pA leaves the remaining gap on the same side. The new DP also
        // changes RB, and with it pB and K, so the lengths must be recomputed in another pass.
        DP = checkedFinite((pB - pA) - sgn(pB - pA) * newD);
    }
    requirePositive(RB, "second radius not positive");
    // LF = 0 is no failure: with no gap between the shifted circles (no outer spirals, for
    // one) the two arcs touch at GQ, the limit of ever shorter spirals.

    r.DP = DP;
    r.RB = RB;
    r.LF = LF;
    r.Lya = Lya;
    r.Lyb = Lyb;
    r.Lh = checkedFinite((((in.Ls1 + Lya) + LF) + Lyb) + in.Ls2);
    EggStations& s = r.st;
    // Stations accumulate from ZH, so their order matters; YHb is counted from YHa, not from GQ. A
    // non-finite sum along the way carries through to the check on HZ.
    s.ZH = checkedFinite(in.JDa - r.TA);
    s.HY = s.ZH + in.Ls1;
    s.YHa = s.HY + Lya;
    s.GQ = s.YHa + LF / 2.0;
    s.YHb = s.YHa + LF;
    s.YH = s.YHb + Lyb;
    s.HZ = checkedFinite(s.YH + in.Ls2);

    r.lines << QString()
            << QStringLiteral("    偏角    （°′″）PJa＝  ") + kc::numberText(in.pja)
            << QStringLiteral("    偏角    （°′″）PJb＝  ") + kc::numberText(in.pjb)
            << QStringLiteral("    基线长度      （m）AB＝  ") + kc::numberText(in.AB)
            << QStringLiteral("    JDb位置调整值 （m）DP＝  ") + kc::numberText3(DP)
            << QStringLiteral("    前圆曲线半径  （m）RA＝  ") + kc::numberText3(in.RA)
            << QStringLiteral("    后圆曲线半径  （m）RB＝  ") + kc::numberText3(RB)
            << QStringLiteral("    前缓和曲线长 （m）Ls1＝  ") + kc::numberText3(in.Ls1)
            << QStringLiteral("    后缓和曲线长 （m）Ls2＝  ") + kc::numberText3(in.Ls2)
            << QStringLiteral("    中间缓和曲线长（m）LF＝  ") + kc::numberText3(LF)
            << QStringLiteral("    前切线长度    （m）TA＝  ") + kc::numberText3(r.TA)
            << QStringLiteral("    后切线长度    （m）TB＝  ") + kc::numberText3(r.TB)
            << QStringLiteral("    GQ点JDa距离   （m）T1＝  ") + kc::numberText3(r.T1)
            << QStringLiteral("    前圆曲线长   （m）Lya＝  ") + kc::numberText3(Lya)
            << QStringLiteral("    后圆曲线长   （m）Lyb＝  ") + kc::numberText3(Lyb)
            << QStringLiteral("    平曲线全长    （m）Lh＝  ") + kc::numberText3(r.Lh)
            << QStringLiteral("    直缓点        （m）ZH＝  ") + kc::numberText3(s.ZH)
            << QStringLiteral("    缓圆点        （m）HY＝  ") + kc::numberText3(s.HY)
            << QStringLiteral("    中间圆缓点   （m）YHa＝  ") + kc::numberText3(s.YHa)
            << QStringLiteral("    公切点        （m）GQ＝  ") + kc::numberText3(s.GQ)
            << QStringLiteral("    中间缓圆点   （m）YHb＝  ") + kc::numberText3(s.YHb)
            << QStringLiteral("    圆缓点        （m）YH＝  ") + kc::numberText3(s.YH)
            << QStringLiteral("    缓直点        （m）HZ＝  ") + kc::numberText3(s.HZ);
    return r;
}

}  // namespace kc::highway::curves::multipoint
