#include "paste.h"

#include "ui.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace kc::platform {

namespace {

bool breaksTheLine(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') || c == QChar(0x2028)
           || c == QChar(0x2029);
}

// The line edit a paste into `watched` reaches: the box itself, or the edit box of an
// editable drop-down list (which hands its keys to its edit box directly).
QLineEdit* boxOf(QObject* watched)
{
    if (auto* box = qobject_cast<QLineEdit*>(watched))
        return box;
    if (auto* combo = qobject_cast<QComboBox*>(watched); combo && combo->isEditable())
        return combo->lineEdit();
    return nullptr;
}

// A box the user can put text into: neither read-only nor disabled.
bool takesText(const QLineEdit* box)
{
    return box && !box->isReadOnly() && box->isEnabled();
}

// The item view whose cell editor the box is (a line edit on a view's viewport), or nullptr.
QAbstractItemView* viewEditedBy(QLineEdit* box)
{
    QWidget* viewport = box->parentWidget();
    auto* view = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
    return view && view->viewport() == viewport ? view : nullptr;
}

// The box keeps its text and the window says why. A cell editor closes first without
// committing, so the cell keeps its text and the message opens with no edit under way.
void refuse(QLineEdit* box)
{
    QPointer<QWidget> window = box->window();
    if (QAbstractItemView* view = viewEditedBy(box)) {
        QAbstractItemDelegate* delegate = view->itemDelegateForIndex(view->currentIndex());
        if (!delegate)
            delegate = view->itemDelegate();
        if (delegate)
            emit delegate->closeEditor(box, QAbstractItemDelegate::NoHint);
    }
    notice(window, PasteOneValueText);
}

// A paste of `pasted` into the box: false when the box may take it as it is (Qt pastes
// it), true when it was handled here (taken without its line end, or refused).
bool pasteInto(QLineEdit* box, const QString& pasted)
{
    const std::optional<QString> text = oneLinePasteText(pasted);
    if (text && *text == pasted)
        return false;
    if (!text) {
        refuse(box);
        return true;
    }
    box->insert(*text);
    return true;
}

class OneLinePaste : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(watched, static_cast<QKeyEvent*>(event));
        case QEvent::ContextMenu:
            return contextMenu(watched, static_cast<QContextMenuEvent*>(event));
        case QEvent::Drop:
            return drop(watched, static_cast<QDropEvent*>(event));
        case QEvent::MouseButtonRelease:
            return selectionPaste(watched, static_cast<QMouseEvent*>(event));
        case QEvent::InputMethod:
            return inputMethod(watched, static_cast<QInputMethodEvent*>(event));
        default:
            return false;
        }
    }

private:
    static bool keyPress(QObject* watched, QKeyEvent* event)
    {
        if (!event->matches(QKeySequence::Paste))
            return false;
        QLineEdit* box = boxOf(watched);
        if (!takesText(box))
            return false;
        return pasteInto(box, QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    }

    // A text an input method commits into a box (a clipboard history's entry, a phrase of
    // several lines): the same rule. The composition ends either way; the box or the cell
    // editor it reaches is handed the commit without its line end, or refuses it.
    static bool inputMethod(QObject* watched, QInputMethodEvent* event)
    {
        const QString committed = event->commitString();
        QLineEdit* box = boxOf(watched);
        if (committed.isEmpty() || !takesText(box))
            return false;
        const std::optional<QString> text = oneLinePasteText(committed);
        if (text && *text == committed)
            return false;
        QInputMethodEvent again(event->preeditString(), event->attributes());
        if (text)
            again.setCommitString(*text, event->replacementStart(), event->replacementLength());
        QCoreApplication::sendEvent(watched, &again);
        if (!text)
            refuse(box);
        return true;
    }

    // A text dropped onto a box: the same rule. A refused drop changes nothing; its message
    // opens once the drop has ended.
    static bool drop(QObject* watched, QDropEvent* event)
    {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!takesText(box) || !event->mimeData() || !event->mimeData()->hasText())
            return false;
        const QString dropped = event->mimeData()->text();
        const std::optional<QString> text = oneLinePasteText(dropped);
        if (text && *text == dropped)
            return false;
        if (!text) {
            event->setDropAction(Qt::IgnoreAction);
            event->ignore();
            QPointer<QLineEdit> target(box);
            QTimer::singleShot(0, box, [target] {
                if (target)
                    refuse(target);
            });
            return true;
        }
        // The text without its line end, dropped where the user let go.
        QMimeData stripped;
        stripped.setText(*text);
        QDropEvent again(event->position(), event->possibleActions(), &stripped, event->buttons(), event->modifiers());
        QCoreApplication::sendEvent(box, &again);
        event->setDropAction(again.dropAction());
        event->setAccepted(again.isAccepted());
        return true;
    }

    // The middle button's paste of the selection, where the desktop has one.
    static bool selectionPaste(QObject* watched, QMouseEvent* event)
    {
        if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!takesText(box) || !box->rect().contains(event->position().toPoint()))
            return false;
        return pasteInto(box, QGuiApplication::clipboard()->text(QClipboard::Selection));
    }

    // The box's own menu, its paste item under the rule.
    static bool contextMenu(QObject* watched, QContextMenuEvent* event)
    {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box || box->isReadOnly() || box->contextMenuPolicy() != Qt::DefaultContextMenu)
            return false;
        QMenu* menu = box->createStandardContextMenu();
        if (!menu)
            return false;
        const QString pasteItem = QLineEdit::tr("&Paste");
        for (QAction* action : menu->actions()) {
            if (!action->text().startsWith(pasteItem))
                continue;
            QObject::disconnect(action, nullptr, box, nullptr);
            QObject::connect(action, &QAction::triggered, box, [box] {
                const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
                if (!pasteInto(box, pasted))
                    box->paste();
            });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        return true;
    }
};

}  // namespace

std::optional<QString> oneLinePasteText(const QString& pasted)
{
    QString text = pasted;
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    else if (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    for (QChar c : text)
        if (breaksTheLine(c))
            return std::nullopt;
    return text;
}

void installOneLinePaste()
{
    static QPointer<OneLinePaste> installed;
    if (installed || !qApp)
        return;
    installed = new OneLinePaste(qApp);
    qApp->installEventFilter(installed);
}

}  // namespace kc::platform
