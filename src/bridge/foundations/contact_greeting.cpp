/*
 * Hooks an event filter onto a host widget so that a double click on its bare background opens a
 * message box with the greeting. The text is put together at each showing, from the fixed lines
 * and the program's mail address.
 */
#include "bridge/foundations/contact_greeting.h"

#include "bridge/foundations/foundations_messages.h"
#include "framework/berel_program.h"
#include "platform/ui.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace kc::bridge::foundations {

namespace {

class GreetingFilter : public QObject {
public:
    // The host is also the QObject parent, so it owns the filter and host_ cannot outlive its
    // target.
    explicit GreetingFilter(QWidget* host) : QObject(host), host_(host) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == host_ && event->type() == QEvent::MouseButtonDblClick) {
            auto* e = static_cast<QMouseEvent*>(event);
            // Double clicks on labels and frames reach the host too: only its own
            // background counts.
            if (!host_->childAt(e->position().toPoint())) {
                platform::notice(host_->window(), contactGreetingText(), ContactGreetingTitle,
                                 platform::Icon::Information);
                // Consumes the double click, so the host's own handler does not get it.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* host_;
};

}  // namespace

QString contactGreetingText()
{
    return ContactGreetingLine + QStringLiteral("\r\n") + ContactMailPrefix + framework::berelMailAddress();
}

void installContactGreeting(QWidget* host)
{
    host->installEventFilter(new GreetingFilter(host));
}

}  // namespace kc::bridge::foundations
