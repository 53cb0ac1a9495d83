#include "spreadsheet.h"

#include "platform/program_info.h"
#include "platform/ui.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QUrl>

#include <xlsxwriter.h>

#include <algorithm>
#include <memory>

namespace kc::platform {

namespace {

constexpr double DefaultFontSize = 11;
constexpr double DefaultColumnWidth = 8.43;
// The most names tried for a new export file before giving up.
constexpr int MaxExportNames = 10000;

template <typename T>
void take(std::optional<T>& into, const std::optional<T>& from)
{
    if (from)
        into = from;
}

// Characters shown double width in a cell: the CJK blocks, Hangul and the full-width forms.
bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
           || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
           || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

double displayWidth(const QString& text)
{
    double w = 0;
    for (char32_t c : text.toUcs4())
        w += isWide(c) ? 2 : 1;
    return w;
}

// The formats of one workbook, one per distinct style.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    lxw_format* of(const SheetStyle& s)
    {
        const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                                .arg(s.fontName.value_or(QString()))
                                .arg(s.fontSize.value_or(0))
                                .arg(s.bold.value_or(false))
                                .arg(s.wrapText.value_or(false))
                                .arg(s.thinBorders.value_or(false))
                                .arg(s.centreHorizontally.value_or(false))
                                .arg(s.centreVertically.value_or(false));
        if (key == QLatin1String("|0|0|0|0|0|0"))
            return nullptr;
        auto it = cache_.find(key);
        if (it != cache_.end())
            return it->second;
        lxw_format* f = workbook_add_format(book_);
        if (!f)
            return nullptr;
        if (s.fontName && !s.fontName->isEmpty())
            format_set_font_name(f, s.fontName->toUtf8().constData());
        if (s.fontSize && *s.fontSize > 0)
            format_set_font_size(f, *s.fontSize);
        if (s.bold.value_or(false))
            format_set_bold(f);
        if (s.wrapText.value_or(false))
            format_set_text_wrap(f);
        if (s.thinBorders.value_or(false))
            format_set_border(f, LXW_BORDER_THIN);
        if (s.centreHorizontally.value_or(false))
            format_set_align(f, LXW_ALIGN_CENTER);
        if (s.centreVertically.value_or(false))
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        cache_.emplace(key, f);
        return f;
    }

private:
    lxw_workbook* book_;
    std::map<QString, lxw_format*> cache_;
};

}  // namespace

void SheetStyle::mergeFrom(const SheetStyle& later)
{
    take(fontName, later.fontName);
    take(fontSize, later.fontSize);
    take(bold, later.bold);
    take(wrapText, later.wrapText);
    take(thinBorders, later.thinBorders);
    take(centreHorizontally, later.centreHorizontally);
    take(centreVertically, later.centreVertically);
}

QString Sheet::text(int row, int col) const
{
    auto it = cells.find({row, col});
    return it == cells.end() ? QString() : it->second;
}

SheetStyle Sheet::cellStyle(int row, int col) const
{
    SheetStyle s;
    if (auto it = columnStyles.find(col); it != columnStyles.end())
        s.mergeFrom(it->second);
    if (auto it = rowStyles.find(row); it != rowStyles.end())
        s.mergeFrom(it->second);
    for (const auto& [range, style] : rangeStyles)
        if (range.contains(row, col))
            s.mergeFrom(style);
    return s;
}

double Sheet::fittedWidth(int col) const
{
    double widest = 0;
    for (const auto& [at, text] : cells) {
        if (at.second != col || text.isEmpty())
            continue;
        const int row = at.first, column = at.second;
        const bool merged = std::any_of(merges.begin(), merges.end(),
                                        [&](const SheetRange& m) { return m.contains(row, column); });
        if (merged)
            continue;
        const double size = cellStyle(at.first, at.second).fontSize.value_or(DefaultFontSize);
        widest = std::max(widest, displayWidth(text) * size / DefaultFontSize);
    }
    return widest > 0 ? widest + 1 : DefaultColumnWidth;
}

bool writeWorkbook(const Sheet& sheet, const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* book = workbook_new(file.constData());
    if (!book)
        return false;
    lxw_worksheet* ws = workbook_add_worksheet(book, nullptr);
    if (!ws) {
        workbook_close(book);
        return false;
    }
    Formats formats(book);
    bool ok = true;
    auto check = [&ok](lxw_error e) {
        if (e != LXW_NO_ERROR)
            ok = false;
    };

    // Columns: width and the column's own style.
    std::set<int> columns(sheet.fittedColumns);
    for (const auto& [c, w] : sheet.columnWidths)
        columns.insert(c);
    for (const auto& [c, s] : sheet.columnStyles)
        columns.insert(c);
    for (int c : columns) {
        double width = DefaultColumnWidth;
        if (sheet.fittedColumns.count(c))
            width = sheet.fittedWidth(c);
        else if (auto it = sheet.columnWidths.find(c); it != sheet.columnWidths.end())
            width = it->second;
        auto st = sheet.columnStyles.find(c);
        check(worksheet_set_column(ws, lxw_col_t(c - 1), lxw_col_t(c - 1), width,
                                   st == sheet.columnStyles.end() ? nullptr : formats.of(st->second)));
    }
    for (const auto& [r, s] : sheet.rowStyles)
        check(worksheet_set_row(ws, lxw_row_t(r - 1), LXW_DEF_ROW_HEIGHT, formats.of(s)));

    // Cells: every cell with a text or inside a styled range; merged ranges as one.
    std::set<std::pair<int, int>> at;
    for (const auto& [pos, text] : sheet.cells)
        at.insert(pos);
    for (const auto& [range, style] : sheet.rangeStyles)
        for (int r = range.firstRow; r <= range.lastRow; ++r)
            for (int c = range.firstCol; c <= range.lastCol; ++c)
                at.insert({r, c});
    for (const SheetRange& m : sheet.merges) {
        const QByteArray text = sheet.text(m.firstRow, m.firstCol).toUtf8();
        check(worksheet_merge_range(ws, lxw_row_t(m.firstRow - 1), lxw_col_t(m.firstCol - 1),
                                    lxw_row_t(m.lastRow - 1), lxw_col_t(m.lastCol - 1), text.constData(),
                                    formats.of(sheet.cellStyle(m.firstRow, m.firstCol))));
    }
    for (const auto& [r, c] : at) {
        if (r < 1 || c < 1)
            continue;
        const int row = r, column = c;
        const bool merged = std::any_of(sheet.merges.begin(), sheet.merges.end(),
                                        [&](const SheetRange& m) { return m.contains(row, column); });
        if (merged)
            continue;
        lxw_format* f = formats.of(sheet.cellStyle(r, c));
        const QString text = sheet.text(r, c);
        if (text.isEmpty()) {
            if (f)
                check(worksheet_write_blank(ws, lxw_row_t(r - 1), lxw_col_t(c - 1), f));
        } else {
            check(worksheet_write_string(ws, lxw_row_t(r - 1), lxw_col_t(c - 1), text.toUtf8().constData(), f));
        }
    }

    // Page setup.
    const SheetPage& p = sheet.page;
    if (p.landscape)
        worksheet_set_landscape(ws);
    else
        worksheet_set_portrait(ws);
    worksheet_set_paper(ws, uint8_t(p.paperSize));
    if (p.repeatFirstRow > 0)
        check(worksheet_repeat_rows(ws, lxw_row_t(p.repeatFirstRow - 1), lxw_row_t(p.repeatLastRow - 1)));
    worksheet_set_margins(ws, p.left, p.right, p.top, p.bottom);
    // The header and footer margins have no setter of their own without a header text.
    ws->margin_header = p.header;
    ws->margin_footer = p.footer;
    if (p.centreHorizontally)
        worksheet_center_horizontally(ws);

    check(workbook_close(book));
    return ok;
}

Sheet tableExportSheet(const TableExport& t)
{
    Sheet sheet;
    const int cols = t.columns;
    const int lastRow = int(t.table.size()) + 2;  // the last copied row
    sheet.merges.push_back({1, 1, 1, cols});
    for (size_t r = 0; r < t.table.size(); ++r)
        for (int c = 0; c < cols; ++c)
            sheet.setText(int(r) + 3, c + 1, c < t.table[r].size() ? t.table[r][c] : QString());

    sheet.page.landscape = t.landscape;
    sheet.page.paperSize = 9;
    sheet.page.repeatFirstRow = 1;
    sheet.page.repeatLastRow = 3;
    // 1.5 cm, 1.5 cm, 2 cm, 1.5 cm, 0 and 0, in inches.
    sheet.page.left = 0.590551181102362;
    sheet.page.right = 0.590551181102362;
    sheet.page.top = 0.78740157480315;
    sheet.page.bottom = 0.590551181102362;
    sheet.page.header = 0;
    sheet.page.footer = 0;
    sheet.page.centreHorizontally = true;

    if (t.columnWidths.empty()) {
        for (int c = 1; c <= cols; ++c)
            sheet.fittedColumns.insert(c);
    } else {
        for (size_t c = 0; c < t.columnWidths.size(); ++c)
            sheet.columnWidths[int(c) + 1] = t.columnWidths[c];
    }
    if (t.centreColumns) {
        SheetStyle centred;
        centred.centreHorizontally = true;
        centred.centreVertically = true;
        for (int c = 1; c <= cols; ++c)
            sheet.columnStyles[c] = centred;
    }

    sheet.setText(1, 1, t.title);
    SheetStyle wrap;
    wrap.wrapText = true;
    sheet.rowStyles[3] = wrap;
    if (lastRow >= 3) {
        SheetStyle borders;
        borders.thinBorders = true;
        sheet.styleRange({3, 1, lastRow, cols}, borders);
    }
    SheetStyle title;
    title.centreHorizontally = true;
    title.centreVertically = true;
    title.fontName = QStringLiteral("宋体");
    title.bold = true;
    title.fontSize = 20;
    sheet.styleRange({1, 1, 1, cols}, title);
    SheetStyle small;
    small.fontSize = 10;
    sheet.styleRange({2, 1, lastRow + 2, cols}, small);
    return sheet;
}

SpreadsheetHooks& spreadsheetHooks()
{
    static SpreadsheetHooks hooks;
    return hooks;
}

std::optional<QString> exportTable(const TableExport& table)
{
    const QString dir = spreadsheetHooks().directory.isEmpty() ? writableExportDirectory()
                                                               : spreadsheetHooks().directory;
    // Written under a scratch name first, then given its name: a failed write leaves
    // nothing under the name, and a taken name is never replaced.
    QString scratch;
    {
        QTemporaryFile tmp(QDir(dir).filePath(QStringLiteral(".export-XXXXXX.xlsx")));
        tmp.setAutoRemove(false);
        if (!tmp.open())
            return std::nullopt;
        scratch = tmp.fileName();
    }
    if (!writeWorkbook(tableExportSheet(table), scratch)) {
        QFile::remove(scratch);
        return std::nullopt;
    }
    QString path;
    for (int n = 1; n <= MaxExportNames && path.isEmpty(); ++n) {
        const QString name = n == 1 ? table.fileName + QStringLiteral(".xlsx")
                                    : QStringLiteral("%1 (%2).xlsx").arg(table.fileName).arg(n);
        const QString candidate = QDir(dir).filePath(name);
        if (!QFile::exists(candidate) && QFile::rename(scratch, candidate))
            path = candidate;
    }
    if (path.isEmpty()) {
        QFile::remove(scratch);
        return std::nullopt;
    }
    if (!openWithDefaultProgram(QUrl::fromLocalFile(path)))
        return std::nullopt;
    return path;
}

}  // namespace kc::platform
