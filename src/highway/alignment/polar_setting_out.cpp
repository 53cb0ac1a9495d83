/*
 * Works out polar setting-out data, the angle from the backsight line to each point and the
 * distance to it, and lays the results out as texts for a grid, a sheet and a report. fwj gives
 * length and azimuth of a line, polarRow subtracts two azimuths, and directionText turns the
 * difference into degrees, minutes and seconds. The grid rows handed back for output hold a
 * heading first and one uncounted row last. stationRuns groups the rows between them by station,
 * and both the sheet and the report are built from these groups.
 */
#include "highway/alignment/polar_setting_out.h"

#include "common/angles_and_lists.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "common/report_text.h"
#include "platform/text_files.h"

#include <algorithm>
#include <cmath>

namespace kc::highway::alignment {

namespace {

// TwoShortPi is four times this value, 4 × 1.5707963 = 6.2831852. Azimuths built from these
// constants must be converted with ShortPi, as directionText does; a longer pi would shift whole
// angles off their second.
constexpr double HalfShortPi = 1.5707963;
constexpr double TwoShortPi = 6.2831852;

QString blanks(int n)
{
    return QString(n > 0 ? n : 0, QLatin1Char(' '));
}

QString tableLine(int indent, const QStringList& cells)
{
    return blanks(indent) + cells.join(blanks(4));
}

// The station and backsight lines: the labels after `indent` blanks, the station's with
// `stationGap` blanks before its "＝", then the boxes' texts as typed.
QStringList stationLines(const StationTexts& t, int indent, int stationGap)
{
    // The 测点 labels are one full-width character shorter than the 后视点 labels. A gap of 2, as the
    // sheet passes, evens this out where such a character is two blanks wide.
    const QString gap = blanks(stationGap);
    return {blanks(indent) + QStringLiteral("测点X坐标") + gap + QStringLiteral("＝") + t.stationX,
            blanks(indent) + QStringLiteral("测点Y坐标") + gap + QStringLiteral("＝") + t.stationY,
            blanks(indent) + QStringLiteral("后视点X坐标＝") + t.backsightX,
            blanks(indent) + QStringLiteral("后视点Y坐标＝") + t.backsightY};
}

// A run of computed rows that share one station and backsight.
struct StationRun {
    StationTexts station;
    QList<QStringList> rows;
};

// The computed rows (grid rows 1 to size − 2) in runs of one station and backsight, in grid
// order; none when no row was computed.
QList<StationRun> stationRuns(const StationTexts& boxes, const QList<QStringList>& gridRows,
                              const RowStations& rowStations)
{
    // The heading and the last row do not count: 5 grid rows give 3 computed ones. The size is
    // signed, so a short list goes negative and is raised to 0.
    const qsizetype computed = std::max<qsizetype>(gridRows.size() - 2, 0);
    // Index i stands for grid row i + 1. A list shorter than the rows counts as having no entry
    // there, and the static empty value gives the returned reference something that outlives the
    // call.
    auto entry = [&rowStations](qsizetype i) -> const std::optional<StationTexts>& {
        static const std::optional<StationTexts> none;
        return i < rowStations.size() ? rowStations[i] : none;
    };
    // The station of the rows before the first entry: that entry, else the boxes.
    StationTexts current = boxes;
    for (qsizetype i = 0; i < computed; ++i) {
        if (entry(i)) {
            current = *entry(i);
            break;
        }
    }
    QList<StationRun> runs;
    // An entry holds until the next one. With entries none, A, none, B the first three rows form a
    // run for A and the fourth one for B.
    for (qsizetype i = 0; i < computed; ++i) {
        if (entry(i))
            current = *entry(i);
        // Only the last run is compared, by value: an entry equal to the current station continues
        // the run, while A, B, A gives three runs and keeps the grid order.
        if (runs.isEmpty() || !(runs.last().station == current))
            runs << StationRun{current, {}};
        runs.last().rows << gridRows[i + 1];
    }
    return runs;
}

}  // namespace

// Length and azimuth from point 1 to point 2, the angle counted from the +x direction towards +y,
// from 0 up to a full turn. For coincident points the length is 0 and the azimuth stays empty,
// which callers must test.
Line fwj(double x1, double y1, double x2, double y2)
{
    Line line;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    line.length = checkedFinite(std::sqrt(dy * dy + dx * dx));
    // On the y axis the azimuth is taken from the short constants, not from atan2, so that it
    // converts to 90 or 270 degrees with ShortPi.
    if (dx == 0 && dy > 0) {
        line.azimuth = HalfShortPi;
    } else if (dx == 0 && dy < 0) {
        line.azimuth = 3.0 * HalfShortPi;
    } else if (dx == 0 && dy == 0) {
        // 0/0: no direction. The caller must not take a number for it.
    } else {
        // |arctan(Δy/Δx)|, computed without forming the quotient (which could overflow).
        const double t = std::atan2(std::fabs(dy), std::fabs(dx));
        // The signs place the acute angle t in its quadrant. For differences (-3, 4), t is 0.9273
        // and the azimuth ShortPi - 0.9273; for (3, -4) it is TwoShortPi - 0.9273. With dy 0 and
        // dx negative two tests apply, but t is 0 and both give ShortPi.
        double a = 0;
        if (dx >= 0 && dy >= 0)
            a = t;
        if (dx < 0 && dy >= 0)
            a = ShortPi - t;
        if (dx <= 0 && dy <= 0)
            a = ShortPi + t;
        if (dx >= 0 && dy < 0)
            a = TwoShortPi - t;
        line.azimuth = a;
    }
    return line;
}

QString directionText(double delta)
{
    const double a = checkedFinite(180.0 * std::fabs(delta) / ShortPi);
    double seconds = 3600.0 * a;
    // Without this step 323999.9999999999 seconds would be cut to 89°59′59″ instead of 90°. At
    // that size the tolerance is about 0.0003 seconds.
    const double nearest = std::round(seconds);
    // The azimuth constants are decimal fractions of ShortPi: a direction that is whole in
    // exact arithmetic can land a few ulps below its whole second in double precision.
    if (std::fabs(seconds - nearest) <= 1e-9 * std::max(1.0, std::fabs(seconds)))
        seconds = nearest;
    // Splitting one whole number of seconds keeps 60 from appearing as minutes or seconds.
    // 109845.9 becomes 109845, then 30 degrees, 30 minutes from the remaining 1845, and 45
    // seconds; the fraction is dropped, not rounded.
    const double whole = std::floor(seconds);
    const double degrees = std::floor(whole / 3600.0);
    const double minutes = std::floor((whole - 3600.0 * degrees) / 60.0);
    const double secs = whole - 3600.0 * degrees - 60.0 * minutes;
    return dmsText(degrees, minutes, secs, delta < 0);
}

// Gives no row when the station coincides with the backsight or with the point, since one of the
// two lines then has no direction. The angle is the plain difference of the azimuths and keeps its
// sign: backsight at 300° and point at 30° give -270°.
std::optional<PolarRow> polarRow(double stationX, double stationY, double backsightX, double backsightY,
                                 double pointX, double pointY)
{
    const Line back = fwj(stationX, stationY, backsightX, backsightY);
    if (!back.azimuth)
        return std::nullopt;
    const Line toPoint = fwj(stationX, stationY, pointX, pointY);
    if (!toPoint.azimuth)
        return std::nullopt;
    PolarRow row;
    row.x = pointX;
    row.y = pointY;
    row.delta = *toPoint.azimuth - *back.azimuth;
    row.direction = directionText(row.delta);
    row.distance = checkedFinite(roundHalfUp(toPoint.length, 3));
    return row;
}

// The order of the cells must match polarGridHeadings, as the grid, sheet and report pair them by
// position.
QStringList polarGridCells(int number, const PolarRow& row)
{
    return {QString::number(number), plainNumberText(row.x), plainNumberText(row.y), row.direction,
            plainNumberText(row.distance)};
}

QStringList polarGridHeadings()
{
    return {QStringLiteral("序号"), QStringLiteral("待放点X坐标"), QStringLiteral("待放点Y坐标"),
            QStringLiteral("待放点方向(°′″)"), QStringLiteral("待放点距离(m)")};
}

QStringList settingOutSheet(const StationTexts& texts, const QList<QStringList>& gridRows,
                            const RowStations& rowStations)
{
    QList<StationRun> runs = stationRuns(texts, gridRows, rowStations);
    // With no computed rows the sheet still gets one block, showing the station texts from the
    // boxes.
    if (runs.isEmpty())
        runs << StationRun{texts, {}};
    QStringList sheet;
    for (const StationRun& run : runs) {
        if (!sheet.isEmpty())
            sheet << QString();
        sheet << QStringLiteral("        －－－－初始数据－－－－") << QString() << stationLines(run.station, 5, 2)
              << QString() << QString() << QStringLiteral("        －－－－计算数据－－－－") << QString();
        if (!gridRows.isEmpty())
            sheet << tableLine(5, gridRows[0]);
        for (const QStringList& row : run.rows)
            sheet << tableLine(7, row);
    }
    // This is the row stationRuns leaves out; it is written once, after the last run.
    if (gridRows.size() >= 2)
        sheet << tableLine(7, gridRows.last());
    return sheet;
}

// Starts with an empty line and ends each line with CR LF: lines A and B become "\r\nA\r\nB\r\n"
// before encoding.
QByteArray settingOutFileBytes(const QStringList& sheet)
{
    QString text = QStringLiteral("\r\n");
    for (const QString& line : sheet)
        text += line + QStringLiteral("\r\n");
    return platform::encodeLocal(text);
}

QStringList polarReportBlock(const StationTexts& texts, const QList<QStringList>& gridRows,
                             const RowStations& rowStations)
{
    // Two rows or fewer mean nothing was computed, so the report gets no block, not even a title.
    if (gridRows.size() <= 2)
        return {};
    const QStringList& h = gridRows[0];
    // A heading row with fewer than five cells yields empty texts instead of an index out of
    // range.
    auto heading = [&h](int c) { return c < h.size() ? h[c] : QString(); };
    const QString headingLine = blanks(4) + heading(0) + blanks(4) + heading(1) + blanks(4) + heading(2) + blanks(4)
                                + heading(3) + blanks(1) + heading(4);
    QStringList block{QString(), QStringLiteral("    《红外线极坐标计算结果》：")};
    // One table object, made before the loop, lays out the rows of all the runs.
    PaddedTableText table(13);
    for (const StationRun& run : stationRuns(texts, gridRows, rowStations)) {
        block << QString() << stationLines(run.station, 4, 1) << headingLine << blanks(4);
        for (const QStringList& row : run.rows)
            block << table.row(row);
    }
    block << ReportSeparator;
    return block;
}

}  // namespace kc::highway::alignment
