/*
 * Hooks an action to both Enter keys of a control through a Qt event filter.
 */
#include "highway/tools/enter_key.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace kc::highway::tools {

namespace {

class EnterFilter : public QObject {
public:
    EnterFilter(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // Runs synchronously, before the key press is reported as handled.
        action_();
        return true;
    }

private:
    std::function<void()> action_;
};

}  // namespace

void onEnterKey(QWidget* control, std::function<void()> action)
{
    // Parenting the filter to the control lets Qt delete it with the control. A second call adds
    // another filter, which sees the key first and swallows it.
    control->installEventFilter(new EnterFilter(control, std::move(action)));
}

}  // namespace kc::highway::tools
