#pragma once
// The base of the testing calculators' windows: the calculator dialog with the two steps
// they share, showing a compute's ListOutcome and appending a block built whole on closing.
#include "framework/calculator_dialog.h"
#include "highway/testing/list_outcome.h"

namespace kc::highway::testing {

class TestingDialog : public framework::CalculatorDialog {
    Q_OBJECT
public:
    using CalculatorDialog::CalculatorDialog;

protected:
    // The outcome's lines into List1 (when it replaces the list), then its failure message
    // (information icon, or the exclamation where the outcome says so). Returns whether the computation succeeded.
    bool showListOutcome(const ListOutcome& outcome);
    // Appends a block that was built whole, line by line, then unloads the window. A failure
    // while appending leaves the window open with the lines already appended.
    void appendBlockAndClose(const QStringList& block);

    // A control of the loaded window by its objectName; nullptr when not loaded.
    template <typename T>
    T* child(const QString& name) const
    {
        return host() ? host()->findChild<T*>(name) : nullptr;
    }
};

}  // namespace kc::highway::testing
