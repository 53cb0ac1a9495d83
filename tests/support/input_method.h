#pragma once
// Typing through an input method, as the platform's input context delivers it: what the
// method composes (preedit) and what it commits come as QInputMethodEvents to the widget that
// has the focus, not as key presses. A Chinese method in full-width mode commits every key at
// once; in Chinese punctuation mode a "." comes back committed as "。" while digits stay plain
// keys; in pinyin mode a syllable is composed and then committed.
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QMetaType>
#include <QString>
#include <QTest>
#include <QWidget>

namespace kc::test {

// How the keys of a text reach the widget.
enum class InputMethodKeys {
    Commits,         // every character committed at once (full-width mode)
    FirstCommitted,  // the first character committed, the others plain keys (punctuation mode)
    Composed,        // the whole text composed character by character, then committed
};

// One input-method event to a widget: a composition (preedit), a committed text, or both.
inline void sendInputMethodEvent(QWidget* to, const QString& preedit, const QString& commit)
{
    QInputMethodEvent event(preedit, {});
    if (!commit.isEmpty())
        event.setCommitString(commit);
    QCoreApplication::sendEvent(to, &event);
}

// Types `text` into `view` through an input method the way `keys` says: the first event goes
// to the view, every later one to the widget that has the focus in its window then (an editor
// the first one opened, or still the view while a composition goes on), as the input context
// sends them. Nothing is committed to a cell: the caller ends the edit (Return, Tab).
inline void typeThroughInputMethod(QWidget* view, const QString& text, InputMethodKeys keys)
{
    QWidget* to = view;
    const auto next = [view, &to] {
        QCoreApplication::processEvents();
        QWidget* focus = view->window()->focusWidget();
        to = focus ? focus : view;
    };
    switch (keys) {
    case InputMethodKeys::Commits:
        for (const QChar c : text) {
            sendInputMethodEvent(to, QString(), QString(c));
            next();
        }
        break;
    case InputMethodKeys::FirstCommitted:
        sendInputMethodEvent(to, QString(), text.left(1));
        next();
        QTest::keyClicks(to, text.mid(1));
        break;
    case InputMethodKeys::Composed:
        for (qsizetype i = 1; i <= text.size(); ++i) {
            sendInputMethodEvent(to, text.left(i), QString());
            next();
        }
        sendInputMethodEvent(to, QString(), text);
        next();
        break;
    }
    QCoreApplication::processEvents();
}

}  // namespace kc::test

Q_DECLARE_METATYPE(kc::test::InputMethodKeys)
