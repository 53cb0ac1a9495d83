#include "framework/count_box.h"

#include "common/calc_error.h"
#include "common/number_rules.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace kc::framework {

namespace {

// A text that is no number yet but becomes one as the user types on ("-", ".", "1e-"): a
// count still being typed, not a count to refuse.
bool numberStillBeingTyped(const QString& text)
{
    try {
        lenientNumber(text);
        return false;
    } catch (const CalcError&) {
    }
    try {
        lenientNumber(text + QLatin1Char('0'));
        return true;
    } catch (const CalcError&) {
        return false;
    }
}

}  // namespace

CountBox::CountBox(QLineEdit* box, std::function<CountFit(const QString&)> shape, std::function<void()> refuse)
    : QObject(box), box_(box), shape_(std::move(shape)), refuse_(std::move(refuse)), taken_(box->text())
{
}

CountBox* CountBox::watch(QLineEdit* box, std::function<CountFit(const QString&)> shape, std::function<void()> refuse)
{
    auto* watcher = new CountBox(box, std::move(shape), std::move(refuse));
    connect(box, &QLineEdit::textChanged, watcher, [watcher] { watcher->apply(); });
    return watcher;
}

CountFit CountBox::apply()
{
    const QString text = box_->text();
    if (numberStillBeingTyped(text))
        return CountFit::Left;
    const CountFit fit = shape_(text);
    if (fit == CountFit::Taken) {
        taken_ = text;
    } else if (fit == CountFit::TooLarge) {
        refuse_();
        // The box going back to the grid's count is no new count: the grid has it already,
        // and nothing that follows the box's changes needs to run again for it.
        const QSignalBlocker quiet(box_);
        box_->setText(taken_);
    }
    return fit;
}

}  // namespace kc::framework
