/*
 * Keeps a levelling book as rows of text cells, with the header in row 0, and derives heights from
 * the readings. reduceFieldBook takes a copy of the book and the instrument height carried from
 * the previous pass, and returns both updated, so the functions here hold no state between calls.
 * Within a pass the height flows downwards: a backsight sets it, and later foresights and
 * intermediate sights subtract from it. The remaining functions convert the same rows to report
 * lines, file bytes or a table export, read them back from a file, or add and remove a row.
 */
#include "levelling_book.h"

#include "highway/testing/testing_messages.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "common/report_text.h"
#include "platform/text_files.h"


#include <cmath>
#include <limits>

namespace kc::highway::testing {

namespace {

// A cell of blanks counts as filled.
bool filled(const QString& cell)
{
    return !cell.isEmpty();
}

bool holdsData(const BookRow& row)
{
    // The number column is left out because the pass writes it itself; counting it would make
    // numbered but empty rows look like data.
    for (int c = PointColumn; c < BookColumns; ++c)
        if (filled(row[c]))
            return true;
    return false;
}

// RoundHalfUp to three decimals; a result that overflowed ends the pass.
double roundedHeight(double x)
{
    return checkedFinite(roundHalfUp(checkedFinite(x), 3));
}

// The HI cell read back into the single-precision carried height. A value beyond single
// precision cannot be carried: it ends the pass like any other overflow.
float carriedHeight(const QString& heightText)
{
    const double v = lenientNumber(heightText);
    // The test must come before the cast, since converting a double outside float's range is
    // undefined.
    if (std::fabs(v) > double(std::numeric_limits<float>::max()))
        throw CalcError("single-precision overflow");
    return float(v);
}

// A reading or elevation cell as a number; a text that is no number names its cell and
// ends the pass.
double cellNumber(const BookRows& rows, size_t r, int column, std::optional<UnreadableCell>& unreadable)
{
    try {
        return lenientNumber(rows[r][column]);
    } catch (const CalcError&) {
        // Recording the cell and rethrowing lets the pass tell bad text from an overflow, which
        // leaves unreadable empty.
        unreadable = UnreadableCell{int(r), column};
        throw;
    }
}

// The heights a pass computes, emptied from row `first` on.
void clearComputedHeights(BookRows& rows, size_t first)
{
    // Heights below the stopping cell would otherwise show results of an earlier pass. An
    // elevation in a row without a foresight or intermediate sight is typed input, such as a
    // starting height, and stays.
    for (size_t r = first; r < rows.size(); ++r) {
        BookRow& row = rows[r];
        if (filled(row[BackSightColumn]))
            row[HeightColumn].clear();
        if (filled(row[ForeSightColumn]) || filled(row[IntermediateColumn]))
            row[ElevationColumn].clear();
    }
}

int characters(const QString& text)
{
    // Skipping low surrogates counts a surrogate pair as one character.
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!text.at(i).isLowSurrogate())
            ++n;
    return n;
}

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

}  // namespace

const BookRow& fieldBookHeader()
{
    static const BookRow header = {QStringLiteral("序号"), QStringLiteral("测点"), QStringLiteral("后视"),
                                   QStringLiteral("中视"), QStringLiteral("前视"), QStringLiteral("仪器高"),
                                   QStringLiteral("高程")};
    return header;
}

BookRows newFieldBook()
{
    BookRows rows(20);
    rows[0] = fieldBookHeader();
    return rows;
}

ReductionPass reduceFieldBook(BookRows rows, float instrumentHeight)
{
    ReductionPass pass;
    if (rows.empty())
        rows.resize(1);
    pass.instrumentHeight = instrumentHeight;
    try {
        // 1. Numbering up to the first unnamed row.
        int firstUnnamed = 1;
        const int count = int(rows.size());
        for (int r = 1; r < count; ++r) {
            // Rows below the first unnamed one keep the number text they had.
            rows[r][NumberColumn] = QString::number(r);
            if (!filled(rows[r][PointColumn])) {
                firstUnnamed = r;
                break;
            }
        }

        // 2. Sizing: one row after the first unnamed one. A shrink stops at the last row
        // that holds data, so typed values are never cut off.
        if (firstUnnamed >= count - 3) {
            // With 20 rows, a first unnamed row of 17 gives a target of 19, so row 19 is dropped
            // unless it holds data; 18 gives 20, no change; 19 gives 21, and the book grows.
            int target = firstUnnamed + 2;
            if (target < count) {
                int lastData = 0;
                for (int r = count - 1; r >= target; --r)
                    if (holdsData(rows[r])) {
                        lastData = r;
                        break;
                    }
                if (lastData >= target)
                    target = lastData + 1;
            }
            rows.resize(size_t(target));
        }

        // 3. The reduction, row by row.
        for (size_t r = 1; r < rows.size(); ++r) {
            // This reference stays valid because the resizing is finished before the loop starts.
            BookRow& row = rows[r];
            // The order of the two checks settles a row with all three readings: the intermediate
            // sight is cleared first, so the foresight survives and the row becomes a turning
            // point.
            if (filled(row[BackSightColumn]) && filled(row[IntermediateColumn])) {
                pass.refused.push_back({int(r), IntermediateColumn});
                row[IntermediateColumn].clear();
            }
            if (filled(row[IntermediateColumn]) && filled(row[ForeSightColumn])) {
                pass.refused.push_back({int(r), ForeSightColumn});
                row[ForeSightColumn].clear();
            }
            // The foresight must come before the backsight, since it needs the old instrument
            // height and supplies the elevation for the new one. From elevation 100, a backsight
            // of 1.5 gives height 101.5; a later row with foresight 1 and backsight 2 gets
            // elevation 100.5 and then height 102.5.
            if (filled(row[ForeSightColumn])) {
                const double fs = cellNumber(rows, r, ForeSightColumn, pass.unreadable);
                row[ElevationColumn] = plainNumberText(roundedHeight(double(pass.instrumentHeight) - fs));
            }
            if (filled(row[BackSightColumn])) {
                const double bs = cellNumber(rows, r, BackSightColumn, pass.unreadable);
                const double h = cellNumber(rows, r, ElevationColumn, pass.unreadable);
                row[HeightColumn] = plainNumberText(roundedHeight(bs + h));
                // The height is taken from the rounded cell text, so later rows are computed from
                // what the book shows.
                pass.instrumentHeight = carriedHeight(row[HeightColumn]);
            }
            if (filled(row[IntermediateColumn])) {
                const double is = cellNumber(rows, r, IntermediateColumn, pass.unreadable);
                row[ElevationColumn] = plainNumberText(roundedHeight(double(pass.instrumentHeight) - is));
            }
        }
    } catch (const CalcError&) {
        // Rows above the stop keep their new results, and the carried height is the last one set.
        // An overflow clears nothing.
        pass.completed = false;
        if (pass.unreadable)
            clearComputedHeights(rows, size_t(pass.unreadable->row));
    }
    pass.rows = std::move(rows);
    return pass;
}

QStringList fieldBookReport(const BookRows& rows)
{
    // The report runs to the first unnamed row, so an unnamed first row means an empty report.
    if (rows.size() < 2 || !filled(rows[1][PointColumn]))
        return {};
    QStringList lines{QString(), LevellingReportTitle, LevellingReportHeader};
    int numberPad = 5;  // the header's "序号" is two characters wide
    for (size_t r = 1; r < rows.size() && filled(rows[r][PointColumn]); ++r) {
        const BookRow& row = rows[r];
        const int n = characters(row[NumberColumn]);
        // Number and padding fill seven places: "12" gets five blanks. A number of another length
        // reuses the padding of the row before.
        if (n >= 1 && n <= 3)
            numberPad = 7 - n;
        QString line = QStringLiteral("    ") + row[NumberColumn] + blanks(numberPad);
        for (int c = PointColumn; c <= HeightColumn; ++c) {
            const int len = characters(row[c]);
            // Cells of up to nine characters fill eleven places (8 + 3, 9 + 2); longer ones push
            // the rest of the line to the right.
            line += row[c] + blanks(len <= 8 ? 11 - len : 2);
        }
        line += row[ElevationColumn];
        lines << line;
    }
    lines << ReportSeparator;
    return lines;
}

QByteArray levelDataFileBytes(const BookRows& rows)
{
    QString text;
    // The header is not saved; fieldBookFromFile puts it back.
    for (size_t r = 1; r < rows.size(); ++r) {
        for (int c = 0; c < BookColumns; ++c) {
            if (c > 0)
                text += QLatin1Char(',');
            text += rows[r][c];
        }
        text += QLatin1String("\r\n");
    }
    return platform::encodeLocal(text);
}

std::vector<BookRow> levelDataFileRows(const QByteArray& bytes)
{
    const QString text = platform::decodeLocal(bytes);
    std::vector<BookRow> rows;
    qsizetype start = 0;
    // A closing line break adds no row, while an empty line in between becomes an empty row.
    while (start < text.size()) {
        // A line ends at CR LF, at LF or at CR alone; the break itself is in no cell.
        qsizetype end = start;
        while (end < text.size() && text.at(end) != QLatin1Char('\r') && text.at(end) != QLatin1Char('\n'))
            ++end;
        qsizetype next = end;
        if (next < text.size())
            next += text.at(next) == QLatin1Char('\r') && next + 1 < text.size() && text.at(next + 1) == QLatin1Char('\n')
                        ? 2
                        : 1;
        BookRow row;
        int piece = 0;
        qsizetype from = start;
        // The loop includes end so that the last piece is stored, and i == end is tested first
        // because end may lie past the text. "a,,b" gives "a", "" and "b"; missing cells stay
        // empty and pieces beyond the last column are dropped.
        for (qsizetype i = start; i <= end && piece < BookColumns; ++i) {
            if (i == end || text.at(i) == QLatin1Char(',') || text.at(i) == QChar(0xFF0C)) {
                row[piece++] = text.mid(from, i - from);
                from = i + 1;
            }
        }
        rows.push_back(std::move(row));
        start = next;
    }
    return rows;
}

std::optional<BookRows> fieldBookFromFile(const QByteArray& bytes)
{
    std::vector<BookRow> fileRows = levelDataFileRows(bytes);
    if (fileRows.empty())
        return std::nullopt;
    BookRows rows;
    rows.reserve(fileRows.size() + 2);
    rows.push_back(fieldBookHeader());
    for (BookRow& row : fileRows)
        rows.push_back(std::move(row));
    // The added empty row gives the next pass an unnamed row to stop at even when the file names
    // every point.
    rows.emplace_back();
    return rows;
}

platform::TableExport levellingExport(const BookRows& rows)
{
    platform::TableExport t;
    t.title = LevellingSheetTitle;
    t.fileName = LevellingSheetTitle;
    t.columns = BookColumns;
    t.landscape = false;
    t.columnWidths = {5, 15, 8, 8, 8, 9, 9};
    t.centreColumns = true;
    // Row 0 goes along, so the header becomes the table's first line.
    t.table.reserve(rows.size());
    for (const BookRow& row : rows)
        t.table.push_back(QStringList(row.begin(), row.end()));
    return t;
}

BookRows withRowInsertedBelow(BookRows rows, int current)
{
    // With the last row current, the insertion point is the end and the new row is appended. The
    // header or a row outside the book changes nothing.
    if (current >= 1 && current < int(rows.size()))
        rows.insert(rows.begin() + current + 1, BookRow{});
    return rows;
}

BookRows withRowRemoved(BookRows rows, int current)
{
    // The header cannot be removed. If it is the only row left, the next pass grows the book to
    // three rows.
    if (current >= 1 && current < int(rows.size()))
        rows.erase(rows.begin() + current);
    return rows;
}

}  // namespace kc::highway::testing
