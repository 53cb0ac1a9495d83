/*
 * Gives the tools windows a framed result list and two ways to copy that list into the report and
 * close. Both closing methods take the lines from listLines first, write them through
 * appendReportLine between a heading and ReportSeparator, and call unload last. They differ in the
 * empty lines around the heading and in the indent of the copied lines.
 */
#include "highway/tools/tools_dialog.h"

#include "common/report_text.h"
#include "framework/controls.h"

#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace kc::highway::tools {

QGroupBox* ToolsDialog::makeResultFrame(QWidget* parent, const QString& frameName, QSize listSize)
{
    QGroupBox* frame = framework::makeFrame(parent, frameName, QStringLiteral("计算结果"));
    auto* layout = new QVBoxLayout(frame);
    QListWidget* list = makeResultList(frame);
    list->setMinimumSize(listSize);
    layout->addWidget(list);
    return frame;
}

void ToolsDialog::spacedBlockAndClose(const QString& heading)
{
    const QStringList lines = listLines();
    if (lines.size() > 1) {
        appendReportLine(QString());
        appendReportLine(heading);
        appendReportLine(QString());
        for (const QString& line : lines)
            appendReportLine(line);
        appendReportLine(ReportSeparator);
    }
    // Outside the condition, so a list of one line or none still closes the window.
    unload();
}

void ToolsDialog::indentedBlockAndClose(const QString& heading, const QStringList& head)
{
    const QStringList lines = listLines();
    if (lines.size() > 1) {
        appendReportLine(QString());
        appendReportLine(heading);
        for (const QString& line : head)
            appendReportLine(line);
        for (const QString& line : lines)
            appendReportLine(QStringLiteral("    ") + line);
        appendReportLine(ReportSeparator);
    }
    unload();
}

}  // namespace kc::highway::tools
