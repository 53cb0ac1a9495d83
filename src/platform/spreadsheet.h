#pragma once
// Spreadsheet workbooks: a worksheet described as data, written as an .xlsx file and opened
// with the desktop's default program for spreadsheets.
//
// Two levels:
//  - Sheet: cells, merged ranges, styles on columns, rows and ranges, column widths (given,
//    or estimated from the contents), page setup; writeWorkbook() writes it to a file.
//  - TableExport: a grid's texts copied into a new worksheet under a title row, laid out
//    for printing; exportTable() builds its Sheet, writes it as a new file in the export
//    directory and opens it for the user.
//
// Rows and columns count from 1 as the spreadsheet counts them (column 1 is A).
// Tests answer the service through spreadsheetHooks() (the folder written to) and
// uiHooks().openUrl (the opening), so no program is started.
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace kc::platform {

struct SheetRange {
    int firstRow = 1, firstCol = 1, lastRow = 1, lastCol = 1;
    bool contains(int row, int col) const
    {
        return row >= firstRow && row <= lastRow && col >= firstCol && col <= lastCol;
    }
};

// A partial cell style: each field that is set overrides what was set before it.
struct SheetStyle {
    std::optional<QString> fontName;
    std::optional<double> fontSize;  // points
    std::optional<bool> bold;
    std::optional<bool> wrapText;
    std::optional<bool> thinBorders;  // a thin continuous line on every edge of the cell
    std::optional<bool> centreHorizontally;
    std::optional<bool> centreVertically;

    void mergeFrom(const SheetStyle& later);
};

struct SheetPage {
    bool landscape = false;
    int paperSize = 9;          // the spreadsheet's paper code; 9 is A4
    int repeatFirstRow = 0;     // rows repeated at the top of every printed page; 0: none
    int repeatLastRow = 0;
    // Margins in inches.
    double left = 0.7, right = 0.7, top = 0.75, bottom = 0.75, header = 0.3, footer = 0.3;
    bool centreHorizontally = false;
};

struct Sheet {
    static constexpr double DefaultColumnWidth = 8.43;  // the spreadsheet's own default
    std::map<std::pair<int, int>, QString> cells;  // (row, column) → text
    std::vector<SheetRange> merges;                // the first cell's text shows over the range
    std::map<int, SheetStyle> columnStyles;
    std::map<int, SheetStyle> rowStyles;
    std::vector<std::pair<SheetRange, SheetStyle>> rangeStyles;  // in the order applied
    std::map<int, double> columnWidths;            // character units of the spreadsheet
    std::set<int> fittedColumns;                   // widths estimated from the contents
    SheetPage page;

    void setText(int row, int col, const QString& text) { cells[{row, col}] = text; }
    QString text(int row, int col) const;
    void styleRange(const SheetRange& range, const SheetStyle& style) { rangeStyles.emplace_back(range, style); }

    // The style a cell is written with: its column's, then its row's, then every range
    // style containing it in the order applied.
    SheetStyle cellStyle(int row, int col) const;
    // The width a fitted column gets: its widest text not inside a merge (a CJK or other
    // wide character counts two), scaled by the cell's font size against the default 11
    // points, plus one; the default width 8.43 when the column holds no text.
    double fittedWidth(int col) const;
};

// A cell's text read as the number a spreadsheet stores: its value, and the number format
// that shows it with the same digits as the text.
struct SheetNumber {
    double value = 0;
    QString format;  // "0" for a whole number, "0.000" for three decimals, ".5" as ".0"
};
// The number of a plain decimal figure: an optional minus, digits, and a point followed by
// digits ("100", "0.500", "-12.345", ".5"). Nothing (the cell stays text) for anything else:
// stations ("K1+234.5"), names, blanks or signs around the digits, a leading "+", a point
// without digits after it, a whole part with a leading zero ("007", which names points), a
// negative zero, and more than 15 significant digits (more than a number holds exactly).
std::optional<SheetNumber> sheetNumber(const QString& text);

// Writes the sheet as the first worksheet, "Sheet1", of a new workbook at path (replacing
// a file there). A cell whose text is a plain decimal figure (sheetNumber) is written as a
// number in its number format, every other text as text. false when the file could not be
// written.
bool writeWorkbook(const Sheet& sheet, const QString& path);

// SpreadsheetExport: a table copied into a new worksheet with a title row.
struct TableExport {
    QString title;                   // into A1, merged over the table's columns
    QString fileName;                // the new file's name without ".xlsx"
    std::vector<QStringList> table;  // copied from sheet row 3 on, text as it stands
    int columns = 0;                 // the table's columns (shorter rows are empty at their end)
    bool landscape = false;
    std::vector<double> columnWidths;  // widths of columns 1, 2, …; empty: fitted to the contents
    bool centreColumns = false;        // every table column centred both ways
};

// The sheet of a table export, laid out as every table export is:
//  - A1 to (1, columns) merged, holding the title, centred both ways, "宋体" bold 20;
//  - row 2 empty; table row i (from 0) in sheet row i + 3, its column c (from 0) in c + 1;
//    row 3 wraps its text; thin borders on A3 to the last copied cell;
//  - font size 10 from row 2 to two rows below the last copied row;
//  - the given widths (with centred columns when asked), else widths fitted to the contents;
//  - the page: the orientation asked, A4, rows 1 to 3 repeated on every page, margins
//    1.5 cm left, right and bottom, 2 cm top, header and footer 0, centred horizontally.
Sheet tableExportSheet(const TableExport& table);

// A written export file: where it is, and whether the desktop opened it.
struct ExportedFile {
    QString path;
    bool opened = false;
};

// Writes the table's sheet as a new file "<fileName>.xlsx" ("<fileName> (2).xlsx", … when
// that name is taken: an existing file is never replaced) in the export directory, in one
// piece (a failed write leaves no partial file under the name), with the permissions a new
// file of the user gets, and opens it with the desktop's default program. The file written
// (opened or not), or nothing when it could not be written; the caller shows its failure
// message for nothing, and exportNotOpenedText for a file the desktop would not open.
std::optional<ExportedFile> exportTable(const TableExport& table);

// What a window says of an export file that was written but could not be opened: where it is.
QString exportNotOpenedText(const QString& path);

struct SpreadsheetHooks {
    // When not empty, the folder new export files go to instead of the export directory.
    QString directory;
};
SpreadsheetHooks& spreadsheetHooks();

}  // namespace kc::platform
