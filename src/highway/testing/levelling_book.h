#pragma once
// The levelling field book: a table of seven texts per row (row number, point name, back
// sight, intermediate sight, fore sight, instrument height, elevation), reduced by the
// height-of-instrument method, written into the report as fixed-width text, and saved to
// and read from its data file "*.gsz".
//
// The table is held as the grid holds it: row 0 is the header row, rows 1 … Rows − 1 are
// the data rows; every cell is a text. A cell counts as filled when its text is not empty
// (a cell of blanks is filled and reads 0); numbers are read with kc::lenientNumber (a
// text that is no number is refused) and written as kc::plainNumberText. Staff readings and heights are in metres.
#include "platform/spreadsheet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace kc::highway::testing {

inline constexpr int BookColumns = 7;

enum BookColumn {
    NumberColumn = 0,        // "序号", written by the reduction
    PointColumn = 1,         // "测点", free text; the first empty one ends the book
    BackSightColumn = 2,     // "后视" BS
    IntermediateColumn = 3,  // "中视" IS
    ForeSightColumn = 4,     // "前视" FS
    HeightColumn = 5,        // "仪器高" HI, written on rows with a back sight
    ElevationColumn = 6,     // "高程" H, typed on the starting row, else written
};

using BookRow = std::array<QString, BookColumns>;
using BookRows = std::vector<BookRow>;  // [0] is the header row

// The header row: "序号", "测点", "后视", "中视", "前视", "仪器高", "高程".
const BookRow& fieldBookHeader();

// The book a window starts with: the header and 19 empty data rows (20 rows).
BookRows newFieldBook();

// ---- the reduction pass ----

// One refused combination of readings: the row and the column whose cell was emptied
// (IntermediateColumn when BS and IS were both filled, ForeSightColumn when IS and FS were).
struct RefusedCheck {
    int row = 0;
    int emptiedColumn = 0;
};

// A cell whose text is no number (letters, "2000abc", "1e400"): it stopped the pass.
struct UnreadableCell {
    int row = 0;
    int column = 0;
    bool operator==(const UnreadableCell&) const = default;
};

struct ReductionPass {
    BookRows rows;                       // the texts after the pass; its size is the new row count
    std::vector<RefusedCheck> refused;   // in the order the checks were made
    float instrumentHeight = 0;          // the carried instrument height after the pass
    bool completed = true;               // false: a cell no number or a number too large ended the pass
    std::optional<UnreadableCell> unreadable;  // the cell that could not be read, if one ended it
};

// The reduction pass, in this order:
//  1. numbering: rows 1, 2, … get their number in column 0 up to and including the first
//     row whose point name is empty (the first unnamed row; 1 when every row is named);
//  2. sizing: when the first unnamed row F >= Rows − 3 the book is sized to F + 2 rows
//     (one row after F), growing with empty rows; a shrink removes only rows at the end
//     that hold no data (all of columns 1–6 empty), so no typed value is ever cut off;
//  3. per data row r = 1 … Rows − 1: a. BS and IS filled: refused, IS emptied; b. IS and FS
//     filled: refused, FS emptied; c. FS filled: H = RoundHalfUp(carried − FS, 3);
//     d. BS filled: HI = RoundHalfUp(BS + H, 3), H being this row's elevation text as it
//     now stands, and the carried height becomes the HI text read back in single
//     precision; e. IS filled: H = RoundHalfUp(carried − IS, 3).
// instrumentHeight: the height carried in from before (0 for a new book); it enters the
// arithmetic widened from single precision, so 100.014 (stored as 100.01399993896484)
// minus 0.0005 gives 100.013.
// A reading or elevation cell that is not one number as a whole (kc::lenientNumber: "abc",
// "2000abc", "1e400") ends the pass there: unreadable names it, and the heights the pass
// computes from that row on (HI on rows with a back sight, H on rows with a fore or an
// intermediate sight) are emptied, so that no height stands on a reading that was not read.
// A result too large for the arithmetic (a height beyond single precision, a difference
// that overflows) ends the pass there too: what was written stays. Either way completed is
// false and instrumentHeight is its last value. No inf or nan is written.
// rows must hold at least the header row.
ReductionPass reduceFieldBook(BookRows rows, float instrumentHeight);

// ---- the report block ----

// The lines appended to the report on closing: an empty line, the title, the column header,
// one line per data row from row 1 to the row before the first empty point name, and the
// separator. Nothing when row 1 has no point name (or the book has no data row).
// A data line: four blanks; the number followed by its pad (7 − length for 1 to 3
// characters; a text of 0 or 4 and more characters takes the pad of the line before, the
// header seeding it with 5); the name and the four readings and heights each followed by
// 11 − length blanks (2 blanks from 9 characters on); the elevation as it stands.
// Lengths count characters. The texts are written as they stand in the book.
QStringList fieldBookReport(const BookRows& rows);

// ---- the data file "*.gsz" ----

// The file's bytes: rows 1 … Rows − 1 (empty spare rows included), each the row's seven
// texts joined by ",", every line followed by CR LF, in GB18030.
QByteArray levelDataFileBytes(const BookRows& rows);

// The rows of a data file: its text (GB18030) taken in lines ending at CR LF, LF or CR
// alone, in any mixture (a final break makes no extra line; no cell holds a break); each
// line cut at every "," and
// "，" (a separator at the end leaves an empty last piece), pieces 1 to 7 into columns 0 to
// 6 (missing ones empty, further ones dropped). An empty file gives no row.
std::vector<BookRow> levelDataFileRows(const QByteArray& bytes);

// The book an opened data file gives: the header, the file's rows and one empty spare row;
// nothing when the file holds no line (the book then stays as it was).
std::optional<BookRows> fieldBookFromFile(const QByteArray& bytes);

// ---- the spreadsheet export ----

// The export of the whole book (header and every row, empty spare rows included) under the
// title "水准测量计算结果": portrait, widths 5, 15, 8, 8, 8, 9, 9, every column centred.
platform::TableExport levellingExport(const BookRows& rows);

// ---- row commands ----

// An empty row inserted directly below row `current`; nothing for a row outside the data rows.
BookRows withRowInsertedBelow(BookRows rows, int current);
// Row `current` removed; nothing for a row outside the data rows.
BookRows withRowRemoved(BookRows rows, int current);

}  // namespace kc::highway::testing
