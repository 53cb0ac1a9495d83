/*
 * Lays out one curve for two bends joined by a base line and delivers it in two places. The result
 * carries the derived lengths and text lines of this computation, while the held values outlive
 * the call and are turned into a LayoutCurve by curve(). The held values are written in stages, so
 * a computation that stops early leaves new values beside those of the previous one.
 */
#include "highway/curves/multipoint/virtual_intersection.h"

#include "highway/curves/stake_table.h"
#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "common/number_rules.h"
#include "highway/curves/multipoint/multipoint_common.h"

#include <cmath>

namespace kc::highway::curves::multipoint {
// Entry and exit are the same because the curve is symmetric. Th runs from V although the stations
// were counted from A; both describe the same main points.
LayoutCurve VirtualIntersectionHeld::curve() const
{
    LayoutCurve c;
    c.R = R;
    c.stations = st;
    c.entry = CurveSide{Ls, p, q, Th};
    c.exit = c.entry;
    return c;
}

kc::Result<VirtualIntersectionResult> layOutVirtualIntersection(const VirtualIntersectionInputs& in,
                                                    VirtualIntersectionHeld& held)
{
    VirtualIntersectionResult r;
    const double alphaA = kc::dmsSplit(in.pja).radians;
    const double alphaB = kc::dmsSplit(in.pjb).radians;
    // Stored before the checks, so a radius that is refused still replaces the held one, while p,
    // q, Th, Lh and the stations stay as they were.
    held.JDa = in.JDa;
    held.R = in.R;
    held.Ls = in.Ls;
    requirePositive(in.R, "radius not positive");
    requireLength(in.Ls, "negative spiral length");

    const double alpha = alphaA + alphaB;
    const SymmetricElements e = symmetricElements(in.R, in.Ls, alpha);
    // Stored ahead of the test for an arc: after a NoCurve result p and q are new, but Th, Lh and
    // the stations are still the earlier ones.
    held.p = e.p;
    held.q = e.q;
    r.alpha = alpha;
    r.beta0 = e.beta0;
    if (alpha < 2.0 * e.beta0)
        return kc::computeError(LayoutNoCurveMessage);

    const double sinAlpha = deflectionSine(alpha);
    // AV faces the angle at B and therefore takes αb, and BV takes αa. With AB = 100 and both
    // deflections 30°, each is 100·0.5/0.866 = 57.7; a Th of 80 then gives TA = TB = 22.3.
    r.AV = checkedDiv(in.AB * std::sin(alphaB), sinAlpha);
    r.BV = checkedDiv(in.AB * std::sin(alphaA), sinAlpha);
    r.TA = checkedFinite(e.Th - r.AV);
    r.TB = checkedFinite(e.Th - r.BV);
    r.Ly = e.Ly;
    held.Th = e.Th;
    held.Lh = e.Lh;

    // The main points are counted from A: ZH lies TA before A instead of Th before V.
    SymmetricElements fromA = e;
    // Changed on a copy because held.Th must remain the length from V that curve() passes on.
    fromA.Th = r.TA;
    held.st = symmetricStations(in.JDa, fromA);

    r.lines << QString() << QStringLiteral("        ～～～～～～～曲线要素～～～～～～～")
            << QStringLiteral("    交点A桩号   （m）JDa＝  ") + kc::numberText(in.JDa)
            << QStringLiteral("    偏角   （°′″）PJa＝  ") + kc::numberText(in.pja)
            << QStringLiteral("    偏角   （°′″）PJb＝  ") + kc::numberText(in.pjb)
            << QStringLiteral("    基线长度     （m）AB＝  ") + kc::numberText(in.AB)
            << QStringLiteral("    圆曲线半径   （m）R ＝  ") + kc::numberText3(in.R)
            << QStringLiteral("    缓和曲线长度 （m）Ls＝  ") + kc::numberText3(in.Ls)
            << QStringLiteral("    前切线长度   （m）TA＝  ") + kc::numberText3(r.TA)
            << QStringLiteral("    后切线长度   （m）TB＝  ") + kc::numberText3(r.TB)
            << QStringLiteral("    切线长度     （m）Th＝  ") + kc::numberText3(e.Th)
            << QStringLiteral("    中间圆曲线长 （m）Ly＝  ") + kc::numberText3(e.Ly)
            << QStringLiteral("    平曲线全长   （m）Lh＝  ") + kc::numberText3(e.Lh);
    r.lines << mainPointStationLines(held.st);
    return r;
}

}  // namespace kc::highway::curves::multipoint
