#pragma once
// The base of the bridge calculators that write on closing the sheet of their last
// successful computation (ReportOnClose): a computation keeps its whole sheet, built from
// the inputs it ran on and in the mode it ran, and the close button writes it when one has
// succeeded since the window was loaded, whatever the boxes read by then. Runs that stop
// at a message or a failure leave the kept sheet as it was. Every failure of a
// computation shows the calculator's one notice ("问题提示").
#include "framework/calculator_window.h"

#include <optional>

class QBoxLayout;

namespace kc::bridge::design {

class KeptSheetWindow : public framework::CalculatorWindow {
    Q_OBJECT
public:
    // failureText: the window's message for every failed computation.
    KeptSheetWindow(const framework::BerelContext& context, const QString& failureText);

protected:
    // Forgets the sheet: the load step of a window starts without one.
    void loadStep() override { forgetSheet(); }
    void forgetSheet() { sheet_.reset(); }
    // Keeps the sheet of a successful computation for the close button.
    void keepSheet(const QStringList& lines) { sheet_ = lines; }
    // A message without a title of its own (the program's title), information icon.
    void tell(const QString& message);
    // A row added to layout: `leading` (when given) on the left, the compute and close
    // buttons (connected) on the right; and the contact greeting with welcomeLine on host.
    void addButtonsAndGreeting(QWidget* host, QBoxLayout* layout, const QString& computeName,
                               const QString& closeName, const QString& welcomeLine, QWidget* leading = nullptr);

    bool reportGuard() const override;
    Outcome closingSheet() override;

private:
    std::optional<QStringList> sheet_;
};

}  // namespace kc::bridge::design
