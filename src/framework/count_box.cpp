#include "framework/count_box.h"

#include <QLineEdit>

namespace kc::framework {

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
    // The box going back to the grid's count is no new count: the grid has it already.
    if (resetting_)
        return CountFit::Taken;
    const QString text = box_->text();
    const CountFit fit = shape_(text);
    if (fit == CountFit::Taken) {
        taken_ = text;
    } else if (fit == CountFit::TooLarge) {
        refuse_();
        resetting_ = true;
        box_->setText(taken_);
        resetting_ = false;
    }
    return fit;
}

}  // namespace kc::framework
