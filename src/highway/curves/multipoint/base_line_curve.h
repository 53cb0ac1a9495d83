#pragma once
// A symmetric spiral-arc-spiral curve that replaces two neighbouring intersection points A and
// B: it leaves the tangent before A, touches the base line AB with its arc, and joins the
// tangent after B. The radius is the one for which the arc touches AB.
//
// Units: lengths in metres; PJa and PJb as typed d.mmss, converted to αa and αb in radians
// (sign dropped, π = ShortPi); α = αa + αb is the deflection of the whole curve.
// The shift is one-term p = Ls²/(24R) and the tangent extension is taken as Ls/2.
#include "highway/curves/multipoint/multipoint_messages.h"
#include <QString>
#include <QStringList>

namespace kc::highway::curves::multipoint {


struct BaseLineInputs {
    double pja = 0;  // deflection at A, d.mmss (echoed as typed)
    double pjb = 0;  // deflection at B, d.mmss
    double Ls = 0;   // spiral length, m (ignored with the harmony rule)
    double AB = 0;   // length of the base line, m
    bool harmony = false;  // HarmonyRule: the spiral length is derived from the radius
};

struct BaseLineResult {
    double R = 0, Ls = 0, p = 0;
    double TA = 0;  // tangent length from A back to ZH
    double TB = 0;  // tangent length from B on to HZ
    double Ly = 0;  // circular arc
    double Lh = 0;  // total length
    QStringList lines;  // the result list (empty unless Listed)
};

// The arc touches AB at T; A to T is R·ta + p/sin αa and B to T is R·tb + p/sin αb, with the
// half-angle tangents ta = (1 − cos αa)/sin αa and tb = (1 − cos αb)/sin αb. Their sum is AB:
//     (ta + tb)·R² − AB·R + (1/sin αb + 1/sin αa)·Ls²/24 = 0,
// whose root (√(B² − 4AC) − B)/(2A) is R. With the harmony rule the starting radius is
// R0 = AB/((ta + tb) + (1/sin αb + 1/sin αa)·α²/96) (Ls = R·α/2 put in) and Ls = Int(R0·α/2).
// Then p = Ls²/(24R); Ly = R·α − Ls; Lh = 2·Ls + Ly; TA = (R − (R + p)·cos αa)/sin αa + Ls/2;
// TB likewise with αb.
// A spiral length of 0, typed or derived by the harmony rule, gives the circular curve that
// touches AB.
// Throws kc::CalcError on an arithmetic failure (a zero deflection makes its sine 0, a
// deflection of 180° or more has no tangent length), on a negative spiral length, on a negative root
// and on a negative tangent length.
// BaseLineResult comes back inside a kc::Result: NoRadius (no positive root) and a negative arc
// Ly (spirals longer than the deflection allows) are computeError(SpiralTooLongMessage).
kc::Result<BaseLineResult> designBaseLineCurve(const BaseLineInputs& in);

}  // namespace kc::highway::curves::multipoint
