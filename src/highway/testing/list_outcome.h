#pragma once
// What a testing calculator's compute gives its result list: the lines, and the failure
// that stopped it. Some computations fail after they began writing the list; the lines
// written so far then stay in the list (and go to the report on closing) beside the
// message, as the calculator states.
#include "common/outcome.h"

#include <QStringList>
#include <optional>

namespace kc::highway::testing {

struct ListOutcome {
    QStringList lines;               // the list's new contents (when replacesList)
    std::optional<Failure> failure;  // the message to show, when the computation failed
    bool replacesList = true;        // false: the list stays as it was
    bool warning = false;            // the message shows the exclamation icon

    bool ok() const { return !failure; }
};

// A failure before the list was touched.
inline ListOutcome failedBeforeList(const QString& text, bool warning = false)
{
    return {QStringList(), kc::inputError(text), false, warning};
}

}  // namespace kc::highway::testing
