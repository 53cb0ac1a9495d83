#pragma once
// A symmetric spiral-arc-spiral curve at a virtual intersection point V: the route turns by αa
// at the real point A, runs along the base line AB, turns by αb at the real point B; the back
// and forward tangents, extended, meet at V, where the curve is set out for α = αa + αb.
// The tangent lengths are given from the real points (TA from A back to ZH, TB from B on to
// HZ) and the stations are counted from the station of A.
//
// Units: lengths and stations in metres; PJa, PJb as typed d.mmss, converted to radians
// (sign dropped, π = ShortPi). Elements: one-term p, two-term q, β0 = Ls/(2R).
#include "highway/curves/multipoint/multipoint_messages.h"
#include "highway/curves/curve_geometry.h"
#include "highway/curves/stake_table.h"

#include <QString>
#include <QStringList>

namespace kc::highway::curves::multipoint {

struct VirtualIntersectionInputs {
    double pja = 0;  // deflection at A, d.mmss (echoed as typed)
    double pjb = 0;  // deflection at B, d.mmss
    double AB = 0;   // base line, m
    double R = 0;    // radius, m
    double Ls = 0;   // spiral length, m
    double JDa = 0;  // station of A, m
};

// The values the window holds from one computation to the next, read by the stake table and
// by an added stake. A computation replaces them step by step: JDa, R and Ls when the inputs
// are read, p and q with the elements, Th, Lh and the stations once the curve is laid out.
struct VirtualIntersectionHeld {
    double JDa = 0, R = 0, Ls = 0, p = 0, q = 0, Th = 0, Lh = 0;
    MainPointStations st;
    // The curve as the stake rows read it: both sides with Ls, p, q and the tangent length Th
    // from V.
    LayoutCurve curve() const;
};

struct VirtualIntersectionResult {
    double alpha = 0, beta0 = 0;
    double AV = 0, BV = 0;  // A to V and B to V
    double TA = 0, TB = 0;  // Th − AV, Th − BV (negative when the curve does not reach A or B)
    double Ly = 0;
    QStringList lines;  // the 20 result lines
};

// AV = AB·sin αb / sin α and BV = AB·sin αa / sin α (sine rule, the angle at V being
// 180° − α); Th = (R + p)·tan(α/2) + q; TA = Th − AV; TB = Th − BV; Ly = R·(α − 2β0);
// Lh = Ly + 2Ls; ZH = JDa − TA, HY = ZH + Ls, QZ = HY + Ly/2, YH = HY + Ly, HZ = YH + Ls.
// Updates held as it goes (see VirtualIntersectionHeld). Throws kc::CalcError on a radius that
// is not positive, a negative spiral length, and an arithmetic failure: a total deflection of
// 0° (with Ls = 0), or of 180° or more (the tangents meet nowhere, or behind the curve:
// isBelowHalfTurn).
// VirtualIntersectionResult comes back inside a kc::Result: NoCurve is computeError(LayoutNoCurveMessage).
kc::Result<VirtualIntersectionResult> layOutVirtualIntersection(const VirtualIntersectionInputs& in,
                                                    VirtualIntersectionHeld& held);

}  // namespace kc::highway::curves::multipoint
