/*
 * Keeps the sheet of the last successful computation and hands it over when the window closes. A
 * derived calculator passes its failure text to the constructor, adds the shared button row while
 * building its controls and stores a sheet after each success; the guard and the closing step then
 * work from that stored sheet alone.
 */
#include "bridge/design/kept_sheet_window.h"

#include "framework/berel_program.h"
#include "framework/contact_greeting.h"
#include "platform/ui.h"

#include <QBoxLayout>
#include <QPushButton>

namespace kc::bridge::design {

namespace {

framework::CalculatorSpec keptSheetSpec(const QString& failureText)
{
    framework::CalculatorSpec s;
    s.rule = framework::ReportRule::ReportOnClose;
    s.catchAll = notice(failureText);
    return s;
}

}  // namespace

KeptSheetWindow::KeptSheetWindow(const framework::BerelContext& context, const QString& failureText)
    : CalculatorWindow(context, keptSheetSpec(failureText))
{
}

void KeptSheetWindow::tell(const QString& message)
{
    platform::notice(this, message, framework::berelProgramTitle(), platform::Icon::Information);
}

void KeptSheetWindow::addButtonsAndGreeting(QWidget* host, QBoxLayout* layout, const QString& computeName,
                                            const QString& closeName, const QString& welcomeLine, QWidget* leading)
{
    auto* row = new QHBoxLayout;
    if (leading)
        row->addWidget(leading);
    // The stretch takes up the spare width, which pushes both buttons to the right even without a
    // leading widget.
    row->addStretch(1);
    QPushButton* run = makeButton(host, computeName, QStringLiteral("计算"));
    QPushButton* close = makeButton(host, closeName, QStringLiteral("关闭"));
    row->addWidget(run);
    row->addWidget(close);
    layout->addLayout(row);
    connectCompute(run);
    connectClose(close);
    framework::installContactGreeting(host, welcomeLine);
}

bool KeptSheetWindow::reportGuard() const
{
    // Any successful computation since loading, also one whose key values are 0 (M = 0,
    // B = 0 at full compression).
    return sheet_.has_value();
}

// Reads the optional without testing it, so it may run only when reportGuard() has returned true.
Outcome KeptSheetWindow::closingSheet()
{
    return Outcome(*sheet_);
}

}  // namespace kc::bridge::design
