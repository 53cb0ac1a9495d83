#pragma once
// A compound curve that replaces two neighbouring intersection points A and B: an entry spiral
// Ls1 leads into an arc of radius RA touching the base line AB; at that same point an arc of
// radius RB, also touching AB, takes over and leads through an exit spiral Ls2 to the tangent
// after B. There is no spiral between the two arcs.
//
// Units: lengths in metres; PJa and PJb as typed d.mmss, converted to αa and αb in radians
// (sign dropped, π = ShortPi). Shifts are one-term, pA = Ls1²/(24·RA), pB = Ls2²/(24·RB);
// tangent extensions are Ls1/2 and Ls2/2.
#include "highway/curves/multipoint/multipoint_messages.h"
#include <QString>
#include <QStringList>

namespace kc::highway::curves::multipoint {


// The ratio the two radii may differ by when RA may be adjusted; exactly this ratio is allowed.
inline constexpr double CompoundRadiusRatio = 1.5;

struct CompoundInputs {
    double pja = 0;  // deflection at A, d.mmss (echoed as typed)
    double pjb = 0;  // deflection at B, d.mmss
    double AB = 0;   // base line, m
    double Ls1 = 0;  // entry spiral, m
    double Ls2 = 0;  // exit spiral, m
    double RA = 0;   // radius of the first arc, m
    bool adjustRA = false;  // RA may be adjusted to keep the radius ratio within 1.5
};

struct CompoundResult {
    double RA = 0;  // after adjustment
    double RB = 0;
    double TA = 0, TB = 0;    // A back to ZH, B on to HZ
    double Lya = 0, Lyb = 0;  // the two arcs
    double Lh = 0;
    int passes = 0;  // passes of the ratio loop
    QStringList lines;
};

// One pass: tA = ((RA + pA) − RA·cos αa)/sin αa, the distance from A to the touch point T;
// RB is the root of ((1 − cos αb)/sin αb)·RB² + (tA − AB)·RB + Ls2²/24/sin αb = 0, so that B to T,
// RB·tb + pB/sin αb, is AB − tA. Without adjustment one pass is all. With it, RA becomes 1.5·RB
// when RA/RB > 1.5, or RB/1.5 when RB/RA > 1.5, and the pass is repeated; otherwise the loop
// ends. Then Lya = RA·(αa − Ls1/2/RA), Lyb = RB·(αb − Ls2/2/RB), Lh = Lya + Lyb + Ls1 + Ls2,
// TA = (RA − (RA + pA)·cos αa)/sin αa + Ls1/2, TB likewise.
// Throws kc::CalcError on an arithmetic failure (a zero deflection, a deflection of 180° or more), on an
// RA that is not positive, on a negative spiral length, on a negative RB (a base line shorter
// than tA), on a negative tangent length TA or TB, and when the ratio loop has not settled in
// MaxFitPasses.
// CompoundResult comes back inside a kc::Result: NoRadius (RB = 0) and a negative arc Lya or
// Lyb (a spiral longer than its arc's deflection allows) are computeError(SpiralTooLongMessage).
kc::Result<CompoundResult> designCompoundCurve(const CompoundInputs& in);

}  // namespace kc::highway::curves::multipoint
