/*
 * Puts an event filter on a host widget that answers a double click on its bare background with a
 * message box. The text is built by contactGreetingText at each such click.
 */
#include "framework/contact_greeting.h"

#include "framework/berel_program.h"
#include "platform/ui.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

namespace kc::framework {

namespace {

class GreetingFilter : public QObject {
public:
    // The host is also the QObject parent, so the filter is deleted with it.
    GreetingFilter(QWidget* host, const QString& welcomeLine) : QObject(host), host_(host), line_(welcomeLine) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == host_ && event->type() == QEvent::MouseButtonDblClick) {
            auto* e = static_cast<QMouseEvent*>(event);
            // Double clicks on labels and frames reach the host too: only its own
            // background counts.
            if (!host_->childAt(e->position().toPoint())) {
                platform::notice(host_->window(), contactGreetingText(line_), ContactGreetingTitle,
                                 platform::Icon::Information);
                // Returning true keeps the click from the host's own handler.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* host_;
    QString line_;
};

}  // namespace

QString contactGreetingText(const QString& welcomeLine)
{
    return welcomeLine + QStringLiteral("\r\n") + ContactMailPrefix + berelMailAddress();
}

void installContactGreeting(QWidget* host, const QString& welcomeLine)
{
    // The filter installed last runs first, so after two calls for one host only the later welcome
    // line shows.
    host->installEventFilter(new GreetingFilter(host, welcomeLine));
}

}  // namespace kc::framework
