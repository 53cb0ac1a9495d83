#include "spreadsheet.h"

#include "platform/program_info.h"
#include "platform/text_files.h"
#include "platform/modules.h"
#include "platform/ui.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace kc::platform {

namespace {

// The most names tried for a new export file before giving up.
constexpr int MaxExportNames = 10000;

using WriteWorkbook = bool (*)(const Sheet*, const QString*);

}  // namespace

bool writeWorkbook(const Sheet& sheet, const QString& path)
{
    auto write = reinterpret_cast<WriteWorkbook>(moduleFunction("kc_xlsx_writer", "kc_write_workbook"));
    // The workbook library writes each part to a temporary file without checking the writes
    // and reports success: a part cut off at the file-size limit still packs into a small,
    // whole-looking workbook. A write that met the limit meanwhile makes the workbook a failure.
    const unsigned limitWrites = fileSizeLimitWrites();
    return write && write(&sheet, &path) && fileSizeLimitWrites() == limitWrites;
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

std::optional<ExportedFile> exportTable(const TableExport& table)
{
    const QString dir = spreadsheetHooks().directory.isEmpty() ? writableExportDirectory()
                                                               : spreadsheetHooks().directory;
    // Written under a scratch name first, then given its name: a failed write leaves
    // nothing under the name, and a taken name is never replaced. The scratch file is made
    // as any new file of the user (what the user's mask leaves of read and write for all),
    // so the export is as readable as the user's other files.
    QString scratch;
    for (int attempt = 0; attempt < MaxExportNames && scratch.isEmpty(); ++attempt) {
        const QString name =
            QStringLiteral(".export-%1.xlsx").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        QFile file(QDir(dir).filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            scratch = file.fileName();
        else if (!file.exists())
            return std::nullopt;  // not a name that is taken: the folder takes no file
    }
    if (scratch.isEmpty())
        return std::nullopt;
    if (!writeWorkbook(tableExportSheet(table), scratch) || !syncToDisk(scratch)) {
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
    return ExportedFile{path, openWithDefaultProgram(QUrl::fromLocalFile(path))};
}

QString exportNotOpenedText(const QString& path)
{
    return QStringLiteral("已保存到文件：\n%1\n但没有能打开它的程序。").arg(QDir::toNativeSeparators(path));
}

}  // namespace kc::platform
