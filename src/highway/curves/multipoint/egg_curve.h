#pragma once
// An egg-shaped curve over two neighbouring intersection points JDa and JDb joined by the base
// line AB: an entry spiral Ls1, an arc of radius RA, a middle spiral LF, an arc of radius RB
// and an exit spiral Ls2. RB follows from a quadratic, LF from the gap between the two shifted
// circles, and the loop EggShiftFit finds an adjustment DP of the position of JDb that makes
// both circular arcs positive.
//
// Units: lengths and stations in metres; PJa, PJb as typed d.mmss, converted to radians
// (sign dropped, π = ShortPi). Shifts one-term p, tangent extensions two-term q.
#include "highway/curves/multipoint/multipoint_messages.h"
#include "highway/curves/curve_geometry.h"

#include <QString>
#include <QStringList>

namespace kc::highway::curves::multipoint {


// Each shift of EggShiftFit aims at a shorter arc of half this margin.
inline constexpr double EggArcMargin = 0.01;

struct EggInputs {
    double JDa = 0;  // station of the first intersection point, m
    double pja = 0;  // deflection at JDa, d.mmss (echoed as typed)
    double pjb = 0;  // deflection at JDb, d.mmss
    double AB = 0;   // base line from JDa to JDb, m
    double RA = 0;   // radius of the first arc, m
    double Ls1 = 0;  // entry spiral, m
    double Ls2 = 0;  // exit spiral, m
};

// The seven main points: ZH, HY, YHa (end of the first arc), GQ (the point of common
// curvature, middle of LF), YHb (start of the second arc), YH, HZ.
struct EggStations {
    double ZH = 0, HY = 0, YHa = 0, GQ = 0, YHb = 0, YH = 0, HZ = 0;
};

struct EggResult {
    double DP = 0;  // adjustment of the position of JDb (JDb位置调整值)
    double RB = 0, LF = 0;
    double T1 = 0;  // (RA + pA)·tan(αa/2), reported as the distance of GQ from JDa
    double TA = 0;  // T1 + qA, JDa back to ZH
    double TB = 0;  // tangent length of the second curve at JDb, shortened by DP/sin αb
    double Lya = 0, Lyb = 0, Lh = 0;
    EggStations st;
    int passes = 0;
    QStringList lines;
};

// First curve: pA, qA, T1 = (RA + pA)·tan(αa/2), TA = T1 + qA. EggShiftFit, DP = 0 at first:
//  X = (AB − T1) − DP/tan αb; RB = the root of RB² − (X/tan(αb/2))·RB + Ls2²/24 = 0;
//  pB, qB; TB = ((RB + pB)·tan(αb/2) + qB) − DP/sin αb;
//  D = (pB − pA) − DP; K = RA·RB/|RA − RB|; LF = √(24·K·|D|);
//  Lya = (RA·αa − Ls1/2) − LF/2; Lyb = (RB·αb − Ls2/2) − LF/2;
//  both positive: done; else LF' = LF + 2·min(Lya, Lyb) − 0.01 (Lya on a tie),
//  D' = LF'²/(24·K), DP = (pB − pA) − sgn(pB − pA)·D', and the next pass.
// Then Lh = Ls1 + Lya + LF + Lyb + Ls2 and ZH = JDa − TA, HY = ZH + Ls1, YHa = HY + Lya,
// GQ = YHa + LF/2, YHb = YHa + LF, YH = YHb + Lyb, HZ = YH + Ls2.
// LF = 0 (no gap between the shifted circles, as with Ls1 = Ls2 = 0) is the two arcs touching
// at GQ, and is listed.
// Throws kc::CalcError on an arithmetic failure (RB = RA, PJb = 0, a deflection of 180° or more), on a
// negative spiral length, when the fit has not settled in MaxFitPasses, and when RB comes out
// zero or negative.
// EggResult comes back inside a kc::Result: FirstSpiralTooLong is inputError(EggFirstSpiralMessage); SecondSpiralTooLong is inputError(EggSecondSpiralMessage).
kc::Result<EggResult> designEggCurve(const EggInputs& in);

}  // namespace kc::highway::curves::multipoint
