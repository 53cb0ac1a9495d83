/*
 * Builds the result frame and the button row for windows whose list carries its own title, and
 * writes that list to the report on closing. Only the close button is connected here; the compute
 * button is handed back unconnected for the derived window to wire up.
 */
#include "highway/structures/titled_list_dialog.h"

#include "common/report_text.h"
#include "framework/controls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kc::highway::structures {

void TitledListDialog::titledBlockAndClose()
{
    const QStringList lines = listLines();
    // A list with nothing but its title, or no line at all, has no results, so not even the
    // separator is appended.
    if (lines.size() > 1) {
        appendReportLine(QString());
        for (const QString& line : lines)
            appendReportLine(lineIndent_ + line);
        appendReportLine(ReportSeparator);
    }
    unload();
}

QGroupBox* TitledListDialog::makeResultFrame(QWidget* host, const QString& frameName, QSize minimum)
{
    QGroupBox* frame = framework::makeFrame(host, frameName, QStringLiteral("计算结果"));
    auto* layout = new QVBoxLayout(frame);
    QListWidget* list = makeResultList(frame);
    list->setMinimumSize(minimum);
    layout->addWidget(list);
    return frame;
}

QHBoxLayout* TitledListDialog::makeButtonRow(QWidget* host, QPushButton*& compute)
{
    auto* row = new QHBoxLayout;
    const QList<QPushButton*> buttons = framework::addButtonRow(
        row, host, {{QStringLiteral("Command1"), QStringLiteral("计算")}, {QStringLiteral("Command2"), QStringLiteral("关闭")}});
    compute = buttons[0];
    connect(buttons[1], &QPushButton::clicked, this, [this] { titledBlockAndClose(); });
    return row;
}

}  // namespace kc::highway::structures
