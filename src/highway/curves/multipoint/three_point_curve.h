#pragma once
// One symmetric spiral-arc-spiral curve that replaces three consecutive intersection points A,
// B and C. The back tangent through A and the forward tangent through C, extended, meet at the
// virtual intersection point V, where the curve is set out for α = αa + αb + αc. The triangle
// A, B, C gives the chord AC and its angles at A and C, the triangle A, V, C the distances AV
// and CV; the tangent lengths are given from the real points (TA from A back to ZH, TC from C
// on to HZ) and the stations are counted from the station of A.
//
// Units: lengths and stations in metres; PJa, PJb, PJc as typed d.mmss, converted to radians
// (sign dropped, π = ShortPi). Elements: one-term p, two-term q, β0 = Ls/(2R).
#include "highway/curves/multipoint/multipoint_messages.h"
#include "highway/curves/curve_geometry.h"

#include <QString>
#include <QStringList>

namespace kc::highway::curves::multipoint {

struct ThreePointInputs {
    double pja = 0, pjb = 0, pjc = 0;  // deflections at A, B, C, d.mmss (echoed as typed)
    double AB = 0, BC = 0;             // base lines, m
    double JDA = 0;                    // station of A, m
    double R = 0;                      // radius, m
    double Ls = 0;                     // spiral length, m
};

struct ThreePointResult {
    double alpha = 0;
    double AC = 0;                  // the chord
    double angleA = 0, angleC = 0;  // the triangle's angles at A and C, radians, 0 to π
    double AV = 0, CV = 0;
    double Th = 0, TA = 0, TC = 0, Ly = 0, Lh = 0;
    MainPointStations st;
    QStringList lines;  // the 22 result lines
};

// AC = √(AB² + BC² + 2·AB·BC·cos αb) (the angle at B being 180° − αb). The angle at A has the
// sine BC·sin αb/AC (sine rule) and the cosine (AB + BC·cos αb)/AC (cosine rule), so it is
// found in its own quadrant, an obtuse angle included; likewise the angle at C with the sine
// AB·sin αb/AC and the cosine (BC + AB·cos αb)/AC.
// AV = AC·sin(C + αc)/sin α; CV = AC·sin(A + αa)/sin α; Th = (R + p)·tan(α/2) + q;
// TA = Th − AV; TC = Th − CV; Ly = R·(α − 2β0); Lh = Ly + 2Ls; ZH = JDA − TA, HY = ZH + Ls,
// QZ = HY + Ly/2, YH = HY + Ly, HZ = YH + Ls.
// Throws kc::CalcError on a radius that is not positive, a negative spiral length, and an
// arithmetic failure: a zero chord, a total deflection of 0° (with Ls = 0), or of 180° or more
// (the tangents meet nowhere, or behind the curve: isBelowHalfTurn).
// ThreePointResult comes back inside a kc::Result: NoCurve is computeError(LayoutNoCurveMessage).
kc::Result<ThreePointResult> designThreePointCurve(const ThreePointInputs& in);

}  // namespace kc::highway::curves::multipoint
