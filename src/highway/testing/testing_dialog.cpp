/*
 * Shows a compute's outcome in the window and closes it once a report block is appended.
 */
#include "highway/testing/testing_dialog.h"

#include <exception>

namespace kc::highway::testing {

bool TestingDialog::showListOutcome(const ListOutcome& outcome)
{
    // Independent of the failure test: one outcome can replace the list and still raise a notice,
    // list first.
    if (outcome.replacesList)
        setListLines(outcome.lines);
    if (outcome.failure)
        showNotice(outcome.failure->text, platform::NoticeTitle,
                   outcome.warning ? platform::Icon::Exclamation : platform::Icon::Information);
    return outcome.ok();
}

void TestingDialog::appendBlockAndClose(const QStringList& block)
{
    try {
        for (const QString& line : block)
            appendReportLine(line);
    } catch (const std::exception&) {
        return;
    }
    unload();
}

}  // namespace kc::highway::testing
