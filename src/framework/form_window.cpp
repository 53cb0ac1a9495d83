#include "framework/form_window.h"

#include "framework/controls.h"
#include "platform/grid.h"
#include "platform/paste.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <utility>

namespace kc::framework {

FormWindow::FormWindow(QWidget* owner, const QString& windowName, const QString& caption)
    : QDialog(owner), caption_(caption)
{
    setObjectName(windowName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    platform::installOneLinePaste();  // no box of any window takes a pasted line break or tab
}

FormWindow::~FormWindow() = default;

namespace {

bool isEnterKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The buttons Enter presses: push buttons and tool buttons, not option buttons or check
// boxes (Enter does not change an input).
bool pressesOnEnter(const QWidget* w)
{
    return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w);
}

// Whether w lies inside a composite control (a list, grid, drop-down list or spin box) of
// the form, below host: such parts are laid out by their control, not by the form.
bool insideCompositeControl(const QWidget* w, const QWidget* host)
{
    for (const QWidget* p = w->parentWidget(); p && p != host; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

// A control the form's layouts place keeps its room while hidden, so that a window keeps
// its size and its other controls their places when an option shows or hides controls.
void keepRoomOfHiddenControls(QWidget* host)
{
    for (QWidget* w : host->findChildren<QWidget*>()) {
        if (w->isWindow() || insideCompositeControl(w, host))
            continue;
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
}

}  // namespace

void FormWindow::load()
{
    if (host_)
        return;
    setWindowTitle(caption_);
    auto* h = new QWidget(this);
    h->setObjectName(QStringLiteral("formHost"));
    host_ = h;
    layout()->addWidget(h);
    buildControls(h);
    keepRoomOfHiddenControls(h);
    // Every drop-down list shows its current item whole.
    for (QComboBox* c : h->findChildren<QComboBox*>())
        if (!insideCompositeControl(c, h))
            keepItemsWhole(c);
    // No default buttons anywhere: Enter in a box presses no button.
    for (QPushButton* b : h->findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // A command reads the grids as the user left them: a cell being typed into is taken, and
    // its edit handled, when a button goes down, before the button's command runs, however
    // it was pressed (a click, a key, or a press made by program code with no input event).
    for (QAbstractButton* b : h->findChildren<QAbstractButton*>())
        connect(b, &QAbstractButton::pressed, this, [this] {
            if (host_)
                for (platform::Grid* grid : host_->findChildren<platform::Grid*>())
                    grid->settleEditor();
        });
    watchKeys(h);
    if (fixedSize_)
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    // A failure in the load step ends it silently: the window opens with what was done.
    try {
        loadStep();
    } catch (const std::exception&) {
    }
    placeFirstFocus();
}

namespace {

// Whether a control of the window takes the focus by Tab as the window stands: enabled, not
// hidden, and not a part of a composite control that passes its focus on (the edit box of a
// drop-down list).
bool takesTabFocus(const QWidget* w, const QWidget* window)
{
    if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !w->isEnabled() || !w->isVisibleTo(window))
        return false;
    const QWidget* proxy = w->focusProxy();
    return !proxy || !proxy->isAncestorOf(w);
}

}  // namespace

QWidget* FormWindow::firstTabStop() const
{
    if (!host_)
        return nullptr;
    for (const QPointer<QWidget>& w : tabStops_)
        if (w && host_->isAncestorOf(w) && takesTabFocus(w, this))
            return w;
    // The order the controls were made in, as Tab walks it from the window.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (host_->isAncestorOf(w) && takesTabFocus(w, this))
            return w;
    return nullptr;
}

void FormWindow::setTabStops(const QList<QWidget*>& order)
{
    tabStops_.clear();
    for (QWidget* w : order)
        tabStops_ << w;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void FormWindow::placeFirstFocus()
{
    const QWidget* focused = focusWidget();
    if (focused && host_ && host_->isAncestorOf(focused))
        return;  // the load step chose
    if (QWidget* first = firstTabStop())
        first->setFocus(Qt::OtherFocusReason);
}

void FormWindow::unload()
{
    if (!host_ || unloading_)
        return;
    unloading_ = true;
    unloadStep();
    hide();
    setWindowModality(Qt::NonModal);
    QWidget* old = host_;
    host_ = nullptr;
    tabStops_.clear();
    // Detach first so that nothing finds the old controls; delete once the event that
    // caused the unload (often a click on one of them) has finished.
    old->hide();
    old->setParent(nullptr);
    old->deleteLater();
    unloading_ = false;
    emit unloaded();
}

void FormWindow::showModal()
{
    load();
    if (!isVisible())
        setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

void FormWindow::showModeless()
{
    load();
    show();
    raise();
    activateWindow();
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The close box unloads the window without any output.
    event->accept();
    unload();
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        if (escCloses_)
            unload();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        pressButtonOnEnter(event);
        event->accept();  // no default button reacts to Enter
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormWindow::reject()
{
    if (escCloses_)
        unload();
}

void FormWindow::watchKeys(QWidget* root)
{
    root->installEventFilter(this);
    for (QWidget* w : root->findChildren<QWidget*>())
        w->installEventFilter(this);
}

void FormWindow::pressButtonOnEnter(const QKeyEvent* key)
{
    // Enter reaches the window when the control it was sent to left it alone: a button
    // that has the focus (a control that moved the focus on Enter presses nothing).
    const QPointer<QWidget> receiver = std::exchange(enterReceiver_, nullptr);
    if (!receiver || !pressesOnEnter(receiver) || key->isAutoRepeat())
        return;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier || !host_ || !host_->isAncestorOf(receiver))
        return;
    if (receiver->hasFocus() && receiver->isEnabled() && receiver->isVisible())
        static_cast<QAbstractButton*>(receiver.data())->click();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    // An Enter key press goes to the control with the focus first, then to its parents:
    // the first control that sees it is the one it was sent to.
    if (isEnterKey(event)) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::KeyRelease)
            enterReceiver_ = nullptr;
        else if (w && !w->isAncestorOf(enterReceiver_))
            enterReceiver_ = w;
    }
    // Key preview: the window sees Esc before the control that has the focus.
    if (event->type() == QEvent::KeyPress && escCloses_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && host_ && isVisible()) {
            unload();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kc::framework
