// The module behind writeWorkbook(): everything that touches libxlsxwriter (see
// platform/modules.h for why it is loaded only when a workbook is first written).
#include "platform/spreadsheet.h"

#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <algorithm>
#include <clocale>
#include <locale.h>
#include <map>

namespace kc::platform {

namespace {

// The formats of one workbook, one per distinct style.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    lxw_format* of(const SheetStyle& s, const QString& numberFormat = QString())
    {
        const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                                .arg(s.fontName.value_or(QString()))
                                .arg(s.fontSize.value_or(0))
                                .arg(s.bold.value_or(false))
                                .arg(s.wrapText.value_or(false))
                                .arg(s.thinBorders.value_or(false))
                                .arg(s.centreHorizontally.value_or(false))
                                .arg(s.centreVertically.value_or(false))
                                .arg(numberFormat);
        if (key == QLatin1String("|0|0|0|0|0|0|"))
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
        if (!numberFormat.isEmpty())
            format_set_num_format(f, numberFormat.toUtf8().constData());
        cache_.emplace(key, f);
        return f;
    }

private:
    lxw_workbook* book_;
    std::map<QString, lxw_format*> cache_;
};

// libxlsxwriter writes every number of a workbook (cell values, column widths, margins)
// with the C library's printf, which follows LC_NUMERIC: under a decimal-comma locale a
// cell would hold "3486598,878" and the workbook would not open. While a workbook is
// written, this thread alone works in the C locale; the process's locale stays as it is.
class CLocaleOnThisThread {
public:
    CLocaleOnThisThread() : c_(newlocale(LC_ALL_MASK, "C", locale_t(nullptr)))
    {
        if (c_)
            previous_ = uselocale(c_);
    }
    ~CLocaleOnThisThread()
    {
        if (c_) {
            uselocale(previous_);
            freelocale(c_);
        }
    }
    CLocaleOnThisThread(const CLocaleOnThisThread&) = delete;
    CLocaleOnThisThread& operator=(const CLocaleOnThisThread&) = delete;

private:
    locale_t c_;
    locale_t previous_ = locale_t(nullptr);
};

}  // namespace

static bool writeSheet(const Sheet& sheet, const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    // The library keeps the parts in temporary files until it packs them and does not check
    // those writes: kept beside the workbook, a disk too full for them is too full for the
    // workbook as well, and the packing fails, where a full system temporary folder would cut
    // the parts of a workbook that looks whole.
    QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    lxw_workbook_options options{};
    options.tmpdir = folder.data();
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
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
        double width = Sheet::DefaultColumnWidth;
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
        } else if (const std::optional<SheetNumber> number = sheetNumber(text)) {
            // A figure is a number the spreadsheet can sum and sort, shown with the digits
            // of its text.
            check(worksheet_write_number(ws, lxw_row_t(r - 1), lxw_col_t(c - 1), number->value,
                                         formats.of(sheet.cellStyle(r, c), number->format)));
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

}  // namespace kc::platform

extern "C" Q_DECL_EXPORT bool kc_write_workbook(const kc::platform::Sheet* sheet, const QString* path)
{
    const kc::platform::CLocaleOnThisThread cLocale;
    return kc::platform::writeSheet(*sheet, *path);
}
