#pragma once
// Helpers of the printing tests: the printer layer's hooks and the preview's export folder
// restored after each test, the text of a PDF file through pdftotext, and numbered reports.
#include "platform/printing.h"
#include "shell/printing/frm_dyyl.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <functional>

namespace kc::test {

// While alive, the printer layer's hooks are the test's; the old ones come back after.
class PrintHookGuard {
public:
    PrintHookGuard() : saved_(platform::printHooks()) {}
    ~PrintHookGuard() { platform::printHooks() = saved_; }
    platform::PrintHooks& hooks() { return platform::printHooks(); }

private:
    platform::PrintHooks saved_;
};

// While alive, the print preview's exports go to the folder given; the old folder comes back after.
class ExportDirectoryGuard {
public:
    explicit ExportDirectoryGuard(const QString& directory) : saved_(shell::FrmDyyl::exportDirectory())
    {
        shell::FrmDyyl::exportDirectory() = [directory] { return directory; };
    }
    ~ExportDirectoryGuard() { shell::FrmDyyl::exportDirectory() = saved_; }

private:
    std::function<QString()> saved_;
};

inline bool havePdfTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// The output of a poppler tool on a file, as UTF-8 text.
inline QString runTool(const QString& tool, QStringList arguments)
{
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF file, pages separated by form feeds.
inline QString pdfText(const QString& path, bool layout = false)
{
    QStringList args;
    if (layout)
        args << QStringLiteral("-layout");
    args << QStringLiteral("-enc") << QStringLiteral("UTF-8") << path << QStringLiteral("-");
    return runTool(QStringLiteral("pdftotext"), args);
}

// A report of n lines "    第k行 line k text" (k from 1), joined by CR LF, beginning with
// the empty line a first appended block leaves.
inline QString numberedReport(int n)
{
    QStringList lines;
    lines << QString();
    for (int k = 1; k <= n; ++k)
        lines << QStringLiteral("    第%1行 line %1 路线测设").arg(k);
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace kc::test
