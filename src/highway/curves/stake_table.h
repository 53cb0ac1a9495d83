#pragma once
// The stake table of the layout calculators: the local coordinates of the stakes at the
// multiples of a stake interval Lj between ZH and HZ, and the row of one added stake (加桩).
#include "highway/curves/curve_geometry.h"

#include <QString>
#include <QStringList>

namespace kc::highway::curves {

// The messages of the layout calculators: a curve whose spirals leave no arc, and the
// catch-all of their compute and added-stake buttons.
inline const QString LayoutNoCurveMessage = QStringLiteral("请增加半径或减少缓和曲线长度后再计算。");
inline const QString LayoutFailureMessage = QStringLiteral("请检查输入的数据后再计算。");

// The most stake rows one table may hold. A smaller interval would give a list of a size
// no one can use and a window that answers no input while it is built; such a table is
// refused with the calculator's failure message instead.
inline constexpr double MaxStakeRows = 100000;

// A laid-out curve as the stake rows read it: the radius, the stations of its main points and
// the values of its two sides (equal on a symmetric curve).
struct LayoutCurve {
    double R = 0;
    MainPointStations stations;
    CurveSide entry;  // Ls1, p1, q1, Th1
    CurveSide exit;   // Ls2, p2, q2, Th2
};

// The length of a number's plain text, by which the stake row pads its cells: the decimal
// form without the leading blank, with a zero before the point when the magnitude is below 1,
// at most 15 significant digits. 820 counts 3, 4.25 counts 4, 0.05 counts 4, 0 counts 1,
// -1.5 counts 4.
int plainNumberLength(double x);

// A stake row: "    JZ=" JZ, "      X=" x, "  Y=" y, "  Th-X=" Th − x. x and y are rounded
// to 3 decimals (half up) and printed as rounded; JZ is printed rounded to 3 decimals; the
// fourth cell is the rounded Th − x (rounded x, unrounded Th). After each of the first three
// numbers come 7 − L blanks (none when L >= 7), L the plain length of the printed x and y and
// of the unrounded JZ.
QString stakeRow(double jz, double x, double y, double th);

// The stake table appended to lines: an empty line, the heading
// "        －－－－－－－加桩坐标－－－－－－－", then one row for every multiple of Lj with
// ZH < JZ <= HZ in increasing order. N = Int((HZ − ZH)/Lj + 1) bounds the rows; the first
// stake is Lj·Int(ZH/Lj) + Lj and each further one the previous plus Lj. Each stake takes
// StationOffsets and the tangent length of its side. A negative Lj gives the two heading
// lines and no row. Lj must not be 0.
// The rows are added all together: a failure while building them (among others a table that
// would pass MaxStakeRows) throws kc::CalcError with only the two heading lines added.
void appendStakeTable(const LayoutCurve& curve, double Lj, QStringList& lines);

// AddedStake: the row of a station JZ anywhere on the route. Before ZH: X = ZH − JZ, Y = 0;
// beyond HZ: X = JZ − HZ, Y = 0 (distances along the tangent, positive); at ZH or HZ: 0, 0;
// between: StationOffsets. The fourth cell takes the entry side's tangent length for a
// station up to QZ (and at or before ZH), the exit side's beyond QZ (and at or beyond HZ).
QString addedStakeRow(const LayoutCurve& curve, double jz);

// The layout windows' station block: an empty line, the heading
// "         －－－－－－控制点桩号－－－－－－" and "    ZH=   " … "    HZ=   " with each station
// rounded half up to three decimals.
QStringList mainPointStationLines(const MainPointStations& st);

}  // namespace kc::highway::curves
