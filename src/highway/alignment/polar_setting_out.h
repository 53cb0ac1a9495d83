#pragma once
// Polar setting-out: the direction (from the backsight line) and the horizontal distance of
// a point to be set out from an instrument station, the setting-out sheet written to a
// text file or the printer, and the report block.
//
// Coordinates are survey coordinates X, Y in metres. An azimuth is in radians, measured
// from +X turning toward +Y (clockwise when X points north), with π taken as ShortPi.
#include "common/outcome.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kc::highway::alignment {

// The line from point 1 to point 2: its length, and its azimuth unless the points coincide.
struct Line {
    double length = 0;               // √(Δx² + Δy²), m (set in every case)
    std::optional<double> azimuth;   // radians in [0, 6.2831852); none for coincident points
};

// The azimuth rule fwj. Δx = x2 − x1, Δy = y2 − y1:
//   Δx = 0, Δy > 0: 1.5707963 (ShortPi/2);  Δx = 0, Δy < 0: 3 × 1.5707963;
//   otherwise t = |arctan(Δy/Δx)| (the true arctangent) and, in this order, each test that
//   holds overwriting the one before: Δx ≥ 0 & Δy ≥ 0: t; Δx < 0 & Δy ≥ 0: ShortPi − t;
//   Δx ≤ 0 & Δy ≤ 0: ShortPi + t; Δx ≥ 0 & Δy < 0: 6.2831852 − t.
// The quadrant constants come from ShortPi while t is exact, so the result differs from the
// exact azimuth by up to 2.1e-7 rad. Coincident points give no azimuth.
// Throws kc::CalcError when the length overflows.
Line fwj(double x1, double y1, double x2, double y2);

// DmsText of a direction δ in radians (any sign, not reduced): a = 180·|δ|/ShortPi degrees
// written as whole degrees, minutes and seconds, each cut toward zero, "-" in front when
// δ < 0 (also "-0°…"). The whole seconds are 3600·a cut, after 3600·a was snapped to the
// nearest whole number when within 1e-9 (relative) of it, and carry into minutes and
// degrees: a direction that is whole in exact arithmetic never prints 269°59′59″ or
// 269°60′0″, while a genuine 314°59′59.997″ still prints 314°59′59″.
QString directionText(double delta);

// One computed point of the setting-out list.
struct PolarRow {
    double x = 0, y = 0;     // the point as read, m
    double delta = 0;        // direction A_point − A_backsight, radians, in (−2π, 2π), not reduced
    QString direction;       // directionText(delta)
    double distance = 0;     // station to point, RoundHalfUp to 3 decimals, m
};

// The compute of one point: the azimuths station→backsight and station→point and their
// difference. Nothing when the backsight or the point coincides with the station.
// Throws kc::CalcError on an overflow.
std::optional<PolarRow> polarRow(double stationX, double stationY, double backsightX, double backsightY,
                                 double pointX, double pointY);

// The five grid cells of a computed row numbered `number`: the number, X, Y as
// PlainNumberText, the direction text, the distance as PlainNumberText.
QStringList polarGridCells(int number, const PolarRow& row);

// The five column headings of the setting-out grid (row 0).
QStringList polarGridHeadings();

// The station and backsight boxes as typed.
struct StationTexts {
    QString stationX, stationY, backsightX, backsightY;
    bool operator==(const StationTexts&) const = default;
};

// The station and backsight each computed grid row was computed with, the first entry for
// grid row 1. A row without an entry (none given, or an entry left empty) was never
// computed: it goes with the row before it, the rows before the first entry with that
// entry, and every row with the boxes as typed when there is no entry at all.
using RowStations = QList<std::optional<StationTexts>>;

// SettingOutSheet: the heading lines, the four station and backsight lines and the table
// of every grid row given (row 0 the headings, then the computed rows, then the empty last
// row), row 0 after 5 blanks, the other rows after 7 blanks, cells 4 blanks apart.
// Every computed row stands under the station and backsight it was computed with: each run
// of rows of one station and backsight gets the heading lines, the station lines and the
// line of row 0 again, after an empty line; the line of the empty last row ends the sheet.
// When all rows share one station (or rowStations is empty: the boxes as typed), the sheet
// is the single block above.
QStringList settingOutSheet(const StationTexts& texts, const QList<QStringList>& gridRows,
                            const RowStations& rowStations = {});

// What a save appends to the file: an empty line, then the sheet, every line ending in
// CR LF, in the local encoding (GB18030).
QByteArray settingOutFileBytes(const QStringList& sheet);

// The report block of the close button, line by line: an empty line, the heading, an empty
// line, the station and backsight, the heading line of row 0, a 4-blank line, the computed
// rows (gridRows without row 0 and without the empty last row) in fixed width 13, and the
// separator. Each further run of rows of another station or backsight (rowStations as for
// the sheet) repeats the empty line, the station and backsight, the heading line and the
// 4-blank line before its rows. Empty when no row was computed (gridRows holds 2 rows or
// fewer).
QStringList polarReportBlock(const StationTexts& texts, const QList<QStringList>& gridRows,
                             const RowStations& rowStations = {});

}  // namespace kc::highway::alignment
