/*
 * Gives the pile windows their common notice and their row of units note and buttons; the keeping
 * of the sheet is left to KeptSheetWindow.
 */
#include "bridge/foundations/pile_window.h"

#include "bridge/foundations/foundations_messages.h"
#include "framework/controls.h"

#include <QLabel>

namespace kc::bridge::foundations {

PileWindow::PileWindow(const framework::BerelContext& context, const QString& failureText)
    : KeptSheetWindow(context, failureText)
{
}

void PileWindow::warnNotElastic()
{
    tell(NotElasticPileMessage);
}

void PileWindow::addUnitsAndButtons(QWidget* host, QBoxLayout* layout, const QString& computeName,
                                    const QString& closeName)
{
    // The units label is passed along so that it shares one row with both buttons.
    addButtonsAndGreeting(host, layout, computeName, closeName, ContactGreetingLine,
                          framework::makeLabel(host, QStringLiteral("lblUnits"), PileUnitsNote));
}

}  // namespace kc::bridge::foundations
