#pragma once
// A symmetric (circular) vertical curve at a grade change point: its elements, the
// elevation of any station on its grade line, and the list of stakes at a regular interval.
//
// Stations, elevations and lengths in metres; grades in percent, uphill positive.
#include "common/outcome.h"

#include <QString>
#include <QStringList>

namespace kc::highway::alignment {

struct VerticalCurveInputs {
    double JD = 0;  // station of the grade change point, m
    double HD = 0;  // its elevation, m
    double I1 = 0;  // grade before JD, %
    double I2 = 0;  // grade after JD, %
    double R = 0;   // radius as typed, m; any sign; 0 fails
};

// The curve's elements, kept by the window for the added stake.
struct VerticalCurve {
    double JD = 0, HD = 0, I1 = 0, I2 = 0;
    double R = 0;   // the radius as typed, negated when I2 > I1 (a positive radius: R > 0 crest, R < 0 sag)
    double T = 0;   // tangent length R·(I1 − I2)/200
    double E = 0;   // external distance (T·T/2)/|R|
    double ZY = 0;  // JD − T
    double YZ = 0;  // JD + T
    double L = 0;   // 2·T
};

// The elements. R = 0 throws kc::CalcError (E divides 0 by 0).
VerticalCurve verticalCurve(const VerticalCurveInputs& in);

// The elevation of station K on the curve's grade line (exactly one case):
//   K ≤ ZY: HD − I1·(JD − K)/100;  ZY < K ≤ JD: that − (K − ZY)²/(2R);
//   JD < K ≤ YZ: HD − I2·(JD − K)/100 − (YZ − K)²/(2R);  K > YZ: HD − I2·(JD − K)/100.
// Throws kc::CalcError where R = 0 is divided by, or on an overflow.
double elevationAt(const VerticalCurve& curve, double K);

// The stake line of K: "    桩号 （m）JZ＝", K as NumberText, 7 − n blanks (n the length of
// K's plain text, zero before the point included; none for n ≥ 7), "高程 X=", the elevation
// rounded half up to 3 decimals as NumberText.
QString stakeLine(const VerticalCurve& curve, double K);

// The most stake lines one compute lists; a longer list is refused with
// kc::CheckInputsText before anything is shown.
inline constexpr int MaxStakeLines = 100000;

// The list of a compute: an empty line, the elements' title and ten element lines, an empty
// line, the stakes' title, then, unless the interval Lj is 0, the stakes: N =
// Int((YZ − ZY)/Lj + 0.5) + 1, the first K = Lj·Int(ZY/Lj + 0.5) (the multiple of Lj nearest
// ZY, the upper one on a tie), at most N lines with K += Lj, stopping once K > YZ. A negative
// interval gives at most one stake. More than MaxStakeLines lines fail with
// kc::CheckInputsText; an arithmetic failure throws kc::CalcError.
Outcome verticalCurveLines(const VerticalCurve& curve, double Lj);

}  // namespace kc::highway::alignment
