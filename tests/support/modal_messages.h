#pragma once
// Message boxes shown as the real program shows them: while a ModalMessages lives, every
// message opens a real modal window that runs its own event loop and takes the focus from
// the control that had it (an open cell editor loses it, as it does in the real program);
// once the box is the active window and the events it caused have run, it closes and the
// scripted answers of the test kit answer it (and record it) as usual.
//
// Window tests of code that shows messages from inside other work (a grid's edit
// notification, a drop-down pick) use it, so that a box opened at an unsafe moment does in
// the test what it does in the program.
#include "platform/ui.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace kc::test {

class ModalMessages {
public:
    ModalMessages() : scripted_(platform::uiHooks().message)
    {
        platform::uiHooks().message = [this](const platform::MessageRequest& request) {
            ++shown_;
            QDialog box(QApplication::activeWindow());
            box.setObjectName(QStringLiteral("modalMessage"));
            box.setWindowTitle(request.title);
            (new QVBoxLayout(&box))->addWidget(new QLabel(request.text, &box));
            box.setFocusPolicy(Qt::StrongFocus);
            // Closes the box once it is active and the focus change has been handled, or
            // after a second at most.
            QElapsedTimer waited;
            waited.start();
            int quietTurns = 0;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, &box, [&] {
                if (QApplication::activeWindow() == &box)
                    ++quietTurns;
                if (quietTurns >= 3 || waited.elapsed() > 1000)
                    box.accept();
            });
            poll.start(5);
            QTimer::singleShot(0, &box, [&box] {
                box.activateWindow();
                box.setFocus();
            });
            box.exec();
            return scripted_ ? scripted_(request) : platform::Answer::Ok;
        };
    }
    ~ModalMessages() { platform::uiHooks().message = scripted_; }
    ModalMessages(const ModalMessages&) = delete;
    ModalMessages& operator=(const ModalMessages&) = delete;

    // How many boxes were shown.
    int shown() const { return shown_; }

private:
    std::function<platform::Answer(const platform::MessageRequest&)> scripted_;
    int shown_ = 0;
};

}  // namespace kc::test
