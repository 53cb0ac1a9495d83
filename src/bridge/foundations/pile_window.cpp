#include "bridge/foundations/pile_window.h"

#include "bridge/foundations/foundations_messages.h"
#include "framework/berel_program.h"
#include "framework/contact_greeting.h"
#include "framework/controls.h"
#include "platform/ui.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kc::bridge::foundations {

namespace {

framework::CalculatorSpec pileSpec(const QString& failureText)
{
    framework::CalculatorSpec s;
    s.rule = framework::ReportRule::ReportOnClose;
    s.catchAll = notice(failureText);
    return s;
}

}  // namespace

PileWindow::PileWindow(const framework::BerelContext& context, const QString& failureText)
    : CalculatorWindow(context, pileSpec(failureText))
{
}

void PileWindow::warnNotElastic()
{
    platform::notice(this, NotElasticPileMessage, framework::berelProgramTitle(), platform::Icon::Information);
}

void PileWindow::addUnitsAndButtons(QWidget* host, QBoxLayout* layout, const QString& computeName,
                                    const QString& closeName)
{
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(framework::makeLabel(host, QStringLiteral("lblUnits"), PileUnitsNote));
    bottom->addStretch(1);
    QPushButton* run = makeButton(host, computeName, QStringLiteral("计算"));
    QPushButton* end = makeButton(host, closeName, QStringLiteral("关闭"));
    bottom->addWidget(run);
    bottom->addWidget(end);
    layout->addLayout(bottom);
    connectCompute(run);
    connectClose(end);
    framework::installContactGreeting(host, ContactGreetingLine);
}

bool PileWindow::reportGuard() const
{
    // Any successful computation since loading: also one whose largest moment lies at the
    // scour line (Z = 0) or whose horizontal force is 0.
    return sheet_.has_value();
}

Outcome PileWindow::closingSheet()
{
    return Outcome(*sheet_);
}

}  // namespace kc::bridge::foundations
