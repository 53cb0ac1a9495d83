/*
 * Builds the cell texts of two read-only tables and of an editable bar schedule, and turns the
 * schedule into report lines. Both tables start from blankTable, get their headings first and then
 * read diameters, spacings and bar counts back from those cells, so the figures agree with the
 * headings shown. For the schedule, recomputeBarSchedule fills in numbers, weights and total;
 * barScheduleReport prints the rows and total text it is handed without recomputing them, so the
 * recomputation has to come first. No state is kept between calls.
 */
#include "bridge/sections/bar_tables_core.h"

#include "bridge/sections/material_tables.h"
#include "common/angles_and_lists.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include <cmath>

namespace kc::bridge::sections {

namespace {

const QString Indent7 = QStringLiteral("       ");

GridTable blankTable(int rows, int columns, int fixedRows, int fixedColumns)
{
    GridTable t;
    t.rows = rows;
    t.columns = columns;
    t.fixedRows = fixedRows;
    t.fixedColumns = fixedColumns;
    t.cells.assign(rows, QStringList());
    // Every row gets its full number of empty texts here, because the callers then write to cells
    // by index.
    for (QStringList& row : t.cells)
        for (int c = 0; c < columns; ++c)
            row << QString();
    return t;
}

// The blanks that follow a cell of the schedule report: by the cell's length in
// characters, the last entry for longer cells; two blanks after an empty cell.
int schedulePad(int column, int length)
{
    // Within each list, text length plus blanks is constant (9, 13, 16 and 12 characters for
    // columns 0 to 3), which keeps the next column aligned: a diameter of 2 characters gets 11
    // blanks. Only columns 0 to 3 have a list; the weight ends the line and needs none.
    static const std::vector<int> pads[4] = {
        {8, 7, 6},
        {12, 11, 10},
        {15, 14, 13, 12, 11, 10, 9, 8, 7},
        {11, 10, 9, 8},
    };
    if (length == 0)
        return 2;
    const std::vector<int>& p = pads[column];
    return length <= int(p.size()) ? p[length - 1] : p.back();
}

QString cellOf(const ScheduleRow& row, int column)
{
    return column < row.size() ? row[column] : QString();
}

}  // namespace

GridTable slabAreaTable()
{
    GridTable t = blankTable(29, 19, 2, 1);
    t.mergedColumns.insert(0);
    t.mergedRows.insert(0);
    t.rowHeights[0] = 250;
    t.cells[0][0] = QStringLiteral("钢筋间距(cm)");
    t.cells[1][0] = QStringLiteral("钢筋间距(cm)");
    for (int c = 1; c <= 18; ++c) {
        // The same text goes into all 18 cells, since merging joins only neighbours with equal
        // texts.
        t.cells[0][c] = QStringLiteral("钢    筋    直    径(mm)");
        t.cells[1][c] = plainNumberText(slabAreaTableDiameters()[c - 1]);
    }
    for (int r = 2; r <= 28; ++r) {
        // Row 2 gives 2/2 + 6 = 7 and row 3 gives 7.5. Even rows are whole numbers and get ".0"
        // appended; the blank that numberText puts in front is cut off afterwards.
        QString spacing = numberText(r / 2.0 + 6);
        if (r % 2 == 0)
            spacing += QStringLiteral(".0");
        t.cells[r][0] = spacing.mid(1);
    }
    for (int r = 2; r <= 28; ++r) {
        const double s = lenientNumber(t.cells[r][0]);
        for (int c = 1; c <= 18; ++c) {
            const double d = lenientNumber(t.cells[1][c]);
            // With d in mm and s in cm, π·d²/4 mm² times 100/s bars per metre, divided by 100 for
            // cm², leaves 0.25/s·d²·π. For d = 10 and s = 10 that is about 7.85 cm²/m. The factor
            // 100 here serves only the rounding to 2 decimals.
            t.cells[r][c] = plainNumberText(std::floor(0.25 / s * d * d * ShortPi * 100 + 0.5) / 100);
        }
    }
    return t;
}

GridTable barWeightTable()
{
    GridTable t = blankTable(20, 13, 2, 1);
    t.mergedColumns.insert(0);
    t.mergedColumns.insert(10);
    t.mergedRows.insert(0);
    t.rowHeights[0] = 250;
    t.cells[0][0] = t.cells[1][0] = QStringLiteral("直径(mm)");
    for (int n = 1; n <= 9; ++n) {
        t.cells[0][n] = QStringLiteral("在下列钢筋根数时的截面面积(cm2)");
        t.cells[1][n] = plainNumberText(n);
    }
    t.cells[0][10] = t.cells[1][10] = QStringLiteral("重量(kg/m)");
    t.cells[0][11] = t.cells[0][12] = QStringLiteral("螺纹钢筋");
    t.cells[1][11] = QStringLiteral("计算直径(mm)");
    t.cells[1][12] = QStringLiteral("外径(mm)");
    const auto& diameters = barWeightTableDiameters();
    for (int r = 2; r <= 19; ++r) {
        const int nominal = diameters[r - 2];
        t.cells[r][0] = r <= 14 ? plainNumberText(nominal) : numberTextTrimmed(nominal);
        // A diameter without an outer diameter leaves this cell empty.
        if (const auto outer = deformedBarOuterDiameter(nominal))
            t.cells[r][12] = numberTextTrimmed(*outer);
    }
    for (int r = 2; r <= 19; ++r) {
        const double d = lenientNumber(t.cells[r][0]);
        t.cells[r][11] = t.cells[r][0];
        // The division by 1000000 turns mm² into m², so area times density is kg per metre: about
        // 0.62 for d = 10. Multiplying and dividing by 1000 rounds to 3 decimals.
        t.cells[r][10] = plainNumberText(std::floor(d * d / 1000000 / 4 * ShortPi * SteelDensity * 1000 + 0.5) / 1000);
        for (int c = 1; c <= 9; ++c) {
            const double n = lenientNumber(t.cells[1][c]);
            // Dividing by 400 combines the 4 of the circle's area with 100 mm² per cm²: one bar of
            // 10 mm gives about 0.785 cm².
            t.cells[r][c] = plainNumberText(std::floor(d * d / 400 * ShortPi * n * 1000 + 0.5) / 1000);
        }
    }
    return t;
}

const QStringList& barScheduleHeader()
{
    static const QStringList header = {QStringLiteral("序号"), QStringLiteral("钢筋直径(mm)"),
                                       QStringLiteral("钢筋长度(cm)"), QStringLiteral("钢筋根数(根)"),
                                       QStringLiteral("钢筋重量(kg)")};
    return header;
}

GridTable emptyBarSchedule()
{
    GridTable t = blankTable(3, 5, 1, 0);
    t.cells[0] = barScheduleHeader();
    t.cells[1][0] = plainNumberText(1);
    t.cells[2][0] = plainNumberText(2);
    for (int c = 0; c < 5; ++c)
        t.columnWidths[c] = 1000;
    t.rowHeights[0] = 400;
    return t;
}

int listedScheduleRows(const std::vector<ScheduleRow>& rows)
{
    // The listing ends with the first row whose diameter and weight are both empty and below
    // which no row has a weight; that row is written too. Every weighed row is thus listed.
    int lastWeighed = -1;
    for (int i = 0; i < int(rows.size()); ++i)
        if (!cellOf(rows[i], 4).isEmpty())
            lastWeighed = i;
    // The search starts below the last weighed row, so blank rows between weighed ones do not end
    // the listing. With weights in rows 1 and 3 only and row 4 blank, the result is 4. A row with
    // a diameter but no weight is passed over and stays listed.
    for (int i = lastWeighed + 1; i < int(rows.size()); ++i)
        if (cellOf(rows[i], 1).isEmpty() && cellOf(rows[i], 4).isEmpty())
            return i + 1;
    // The result is at least 1 even for an empty list, so callers must still check the index
    // against the list's size.
    return std::max(int(rows.size()), 1);
}

ScheduleRecomputation recomputeBarSchedule(const std::vector<ScheduleRow>& rows)
{
    ScheduleRecomputation out;
    out.rows = rows;
    for (ScheduleRow& row : out.rows)
        while (row.size() < 5)
            row << QString();
    // Grid row (row count − 2) is rows[size − 2] here, the header being grid row 0.
    const int gridRowCount = int(out.rows.size()) + 1;
    // Two rows make a grid of 3, so the probe is grid row 1, the first entry: filling its diameter
    // grows the schedule to four rows. With fewer than two rows the probe is below 1 and nothing
    // is added. The rows are padded before this so that the diameter cell exists.
    const int probe = gridRowCount - 2;
    if (probe >= 1 && !out.rows[probe - 1][1].isEmpty()) {
        out.rows.push_back(QStringList(5, QString()));
        out.rows.push_back(QStringList(5, QString()));
        out.rowsAdded = 2;
    }
    // Every row counts: a row without a diameter weighs 0. A row whose weight cannot be
    // formed (a number beyond the double range) shows no weight, and the total is then
    // no figure at all.
    bool complete = true;
    double total = 0;
    for (int i = 0; i < int(out.rows.size()); ++i) {
        ScheduleRow& row = out.rows[i];
        // The appended rows pass through this loop too, and so get their numbers at once.
        row[0] = plainNumberText(i + 1);
        try {
            const double d = lenientNumber(row[1]) / 1000;
            const double length = lenientNumber(row[2]) / 100;
            const double n = lenientNumber(row[3]);
            const double w = checkedFinite(d * d * ShortPi / 4 * length * n * SteelDensity);
            // The test for 0 looks at the unrounded weight, so only a true zero empties the cell;
            // 0.0004 kg is written as its rounded value.
            row[4] = w == 0 ? QString() : plainNumberText(checkedFinite(std::floor(w * 1000 + 0.5) / 1000));
            // The unrounded weight is summed: two rows of 0.0004 kg each round to 0 but total
            // 0.001. A row that throws above never reaches this line.
            total += w;
        } catch (const CalcError&) {
            row[4].clear();
            complete = false;
        }
    }
    // Finite weights can still overflow when summed or when scaled for rounding; the total text
    // then stays empty.
    if (complete && std::isfinite(total) && std::isfinite(total * 1000))
        out.totalText = numberTextTrimmed(std::floor(total * 1000 + 0.5) / 1000);
    return out;
}

bool barScheduleReportGuard(bool scheduleModeChosen, const QString& totalText)
{
    return scheduleModeChosen && lenientNumber(totalText) != 0;
}

QStringList barScheduleReport(const std::vector<ScheduleRow>& rows, const QString& totalText)
{
    QStringList r;
    r << QString() << Indent7 + QStringLiteral("《钢筋重量》") << QString()
      << QStringLiteral("　　　　－－－－原始数据－－－－") << QString();
    r << Indent7 + barScheduleHeader().join(QStringLiteral("  "));
    const int listed = listedScheduleRows(rows);
    for (int i = 0; i < listed && i < int(rows.size()); ++i) {
        QString line = Indent7;
        for (int c = 0; c < 4; ++c) {
            const QString cell = cellOf(rows[i], c);
            line += cell + QString(schedulePad(c, int(cell.size())), QLatin1Char(' '));
        }
        line += cellOf(rows[i], 4);
        r << line;
    }
    r << QString() << QStringLiteral("　　　　－－－－计算结果－－－－") << QString()
      << Indent7 + BarTablesTotalLabel + totalText;
    return r;
}

}  // namespace kc::bridge::sections
