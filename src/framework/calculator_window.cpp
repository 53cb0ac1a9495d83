/*
 * Runs a bridge calculator's buttons and moves text and check states between windows. A compute
 * click leads to runCompute, which calls the compute hook under guarded, so a thrown exception and
 * a returned failure both end in showFailure. appendLines is called only once a whole successful
 * Outcome is in hand. Access to controls by name goes through loadedControl, which gives null for
 * a window that is not loaded; the text and state helpers turn that null into an empty string,
 * false or no action. Reads from another window first pass through loadedSource, which may load
 * it.
 */
#include "framework/calculator_window.h"

#include "framework/bridge_help.h"
#include "framework/controls.h"
#include "framework/report_sink.h"
#include "common/number_rules.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace kc::framework {

namespace {

// None of the tested classes derives from another, so the order of the casts does not matter. A
// null or unsupported widget, such as a list, gives the same empty string as an empty box, so
// callers cannot tell them apart.
QString textOf(const QWidget* w)
{
    if (!w)
        return QString();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    // This text includes the spin box's prefix and suffix, if it has them.
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return s->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    return QString();
}

bool checkedOf(const QWidget* w)
{
    // qobject_cast passes null through, so a missing control reads as not checked.
    auto* b = qobject_cast<const QAbstractButton*>(w);
    return b && b->isChecked();
}

void setTextOf(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // A fixed list can only select an existing item: findText returns -1 when no item matches
        // exactly, and index -1 leaves nothing selected.
        if (c->isEditable())
            c->setEditText(text);
        else
            c->setCurrentIndex(c->findText(text));
    } else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(text);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setPlainText(text);
}

bool isStateButton(const QWidget* w)
{
    // A plain push button is not checkable, so prefill treats it as a text control.
    auto* b = qobject_cast<const QAbstractButton*>(w);
    return b && b->isCheckable();
}

FormWindow* loadedSource(WindowDirectory* windows, const QString& windowName)
{
    if (!windows)
        return nullptr;
    FormWindow* w = windows->windowObject(windowName);
    // A window already loaded is not loaded again, so the inputs it holds are what gets read.
    if (w && !w->isLoaded())
        w->load();  // loaded hidden: its load step runs, and it stays loaded
    return w;
}

}  // namespace

QWidget* loadedControl(const FormWindow* window, const QString& controlName)
{
    // Without the test for an empty name, findChild could return an unrelated widget.
    if (!window || !window->isLoaded() || controlName.isEmpty())
        return nullptr;
    // Only the window's own controls: the windows it owns are its children too.
    auto* host = window->findChild<QWidget*>(QStringLiteral("formHost"), Qt::FindDirectChildrenOnly);
    // This search is recursive, unlike the one for the host, so controls nested in frames are
    // found too.
    return host ? host->findChild<QWidget*>(controlName) : nullptr;
}

QString readWindowControlText(WindowDirectory* windows, const QString& windowName, const QString& controlName)
{
    return textOf(loadedControl(loadedSource(windows, windowName), controlName));
}

bool readWindowControlChecked(WindowDirectory* windows, const QString& windowName, const QString& controlName)
{
    return checkedOf(loadedControl(loadedSource(windows, windowName), controlName));
}

CalculatorWindow::CalculatorWindow(const BerelContext& context, const CalculatorSpec& spec)
    : FormWindow(context.owner, context.windowName, context.caption), context_(context), spec_(spec)
{
    setEscCloses(false);
    // setWindowFlags hides a widget that is already visible, so the flags are set here, before the
    // first show.
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint);
    // The help windows the calculator owns go with it.
    connect(this, &FormWindow::unloaded, this, [this] {
        // A QPointer turns null when its window is destroyed, hence the test before each use.
        // std::as_const keeps the loop from detaching the hash.
        for (const QPointer<FormWindow>& help : std::as_const(helpWindows_))
            if (help && help->isLoaded())
                help->unload();
    });
}

CalculatorWindow::~CalculatorWindow() = default;

QFont CalculatorWindow::listFont()
{
    return QFont(QStringLiteral("宋体"), 9);
}

Failure CalculatorWindow::catchAllFailure() const
{
    if (spec_.catchAll)
        return *spec_.catchAll;
    if (spec_.rule == ReportRule::ReportOnClose)
        return notice(CheckInputsText);
    return computeError(QStringLiteral("发生错误，请重新输入数据！"));
}

Outcome CalculatorWindow::guarded(Outcome (CalculatorWindow::*hook)())
{
    try {
        // A call through a pointer to a virtual member still reaches the derived class's override.
        // A failure the hook returns passes through unchanged; only exceptions are replaced.
        return (this->*hook)();
    } catch (...) {
        return catchAllFailure();
    }
}

void CalculatorWindow::appendLines(const QStringList& lines)
{
    for (const QString& line : lines)
        context_.report->appendReportLine(line);
}

std::optional<QStringList> CalculatorWindow::runCompute()
{
    // This case is silent, while a failed compute shows a message; both return nullopt. A
    // successful compute with no lines returns an empty list, which still counts as success.
    if (!isLoaded())
        return std::nullopt;
    const Outcome outcome = guarded(&CalculatorWindow::compute);
    if (!outcome.ok()) {
        showFailure(outcome.failure());
        return std::nullopt;
    }
    return outcome.lines();
}

bool CalculatorWindow::computeAndHide()
{
    // Nothing of a failed run reaches the report; the window stays as it is.
    const std::optional<QStringList> sheet = runCompute();
    if (!sheet)
        return false;
    appendLines(*sheet);
    // The message uses this window as its parent, so it is shown before the window hides.
    showDone(spec_.doneText);
    hide();  // stays loaded with its inputs and results for the calculators that read them
    return true;
}

bool CalculatorWindow::computeResults()
{
    return runCompute().has_value();
}

bool CalculatorWindow::closeButton()
{
    // Once the window is unloaded, a further call writes no second sheet.
    if (!isLoaded())
        return false;
    if (spec_.rule == ReportRule::ReportOnClose) {
        // Declared outside the try so that the code below can use it. Exceptions from appendLines
        // are thereby not reported as a failed calculation.
        std::optional<Outcome> sheet;
        try {
            // The guard runs inside the try because reading its boxes can throw. A false guard is
            // no failure: if it uses allNonZero and a key box reads 0, the window unloads without
            // a sheet or message.
            if (!reportGuard()) {
                unload();
                return true;
            }
            // The sheet has to be built before unload(), since afterwards loadedControl finds no
            // controls and every box would read as empty.
            sheet.emplace(closingSheet());
        } catch (...) {
            // A box that reads as no number (a decimal comma, a station form, an overflow):
            // the sheet is not written, the window says why and stays loaded and shown.
            showFailure(catchAllFailure());
            return false;
        }
        if (!sheet->ok()) {
            showFailure(sheet->failure());
            return false;
        }
        appendLines(sheet->lines());
    }
    unload();
    return true;
}

QString CalculatorWindow::controlText(const QString& controlName) const
{
    return textOf(control(controlName));
}

bool CalculatorWindow::controlChecked(const QString& controlName) const
{
    return checkedOf(control(controlName));
}

QString CalculatorWindow::sourceText(const QString& sourceWindow, const QString& sourceControl) const
{
    return readWindowControlText(context_.windows, sourceWindow, sourceControl);
}

bool CalculatorWindow::sourceChecked(const QString& sourceWindow, const QString& sourceControl) const
{
    return readWindowControlChecked(context_.windows, sourceWindow, sourceControl);
}

void CalculatorWindow::prefill(const QList<PrefillLink>& links)
{
    for (const PrefillLink& link : links) {
        QWidget* target = control(link.targetControl);
        // Tested before the source is looked up, so a link without a target does not load the
        // other window.
        if (!target)
            continue;
        FormWindow* source = loadedSource(context_.windows, link.sourceWindow);
        QWidget* from = loadedControl(source, link.sourceControl);
        // A missing source unchecks a check box and empties a text box. A text source leaves a
        // check box as it was, because setTextOf has no case for buttons; a check box source gives
        // a text target its caption.
        if (isStateButton(target) && (!from || isStateButton(from)))
            qobject_cast<QAbstractButton*>(target)->setChecked(checkedOf(from));
        else
            setTextOf(target, textOf(from));
    }
}

QWidget* CalculatorWindow::control(const QString& controlName) const
{
    return loadedControl(this, controlName);
}

void CalculatorWindow::setControlText(const QString& controlName, const QString& text)
{
    setTextOf(control(controlName), text);
}

void CalculatorWindow::setControlChecked(const QString& controlName, bool checked)
{
    if (auto* b = control<QAbstractButton>(controlName))
        b->setChecked(checked);
}

double CalculatorWindow::number(const QString& controlName) const
{
    // A drop-down list's own items read their figure ("30号" is 30); what the user typed
    // into it, like every box, is one number or refused.
    if (auto* c = qobject_cast<const QComboBox*>(control(controlName))) {
        // Gathered on each call, so items changed since the last reading are taken into account.
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        return listedNumber(c->currentText(), items);
    }
    return lenientNumber(controlText(controlName));
}

// Stops at the first zero, so order matters: a box reading 0 ahead of one that overflows gives
// false, while the reverse order throws. An empty list gives true.
bool CalculatorWindow::allNonZero(const QStringList& controlNames) const
{
    for (const QString& name : controlNames)
        if (number(name) == 0)
            return false;
    return true;
}

void CalculatorWindow::showFailure(const Failure& failure)
{
    // The notice title is the default, and the two error kinds replace it.
    QString title = spec_.noticeTitle;
    if (failure.kind == FailureKind::InputError)
        title = InputErrorTitle;
    else if (failure.kind == FailureKind::ComputeError)
        title = ComputeErrorTitle;
    platform::notice(this, failure.text, title, platform::Icon::Information);
}

void CalculatorWindow::showDone(const QString& text)
{
    platform::notice(this, text, DoneTitle, platform::Icon::Information);
}

void CalculatorWindow::showHelpWindow(const QString& helpWindowName)
{
    // The reference writes a new window back into the hash, so the next call reuses it. A window
    // since destroyed, or one that could not be created, leaves null here and is tried again.
    QPointer<FormWindow>& help = helpWindows_[helpWindowName];
    if (!help)
        help = createBridgeHelpWindow(helpWindowName, this);
    if (help)
        help->showModal();
}

QPushButton* CalculatorWindow::makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    // The namespace qualifier is needed: the member hides the free function of the same name, and
    // an unqualified call would call itself without end.
    return framework::makeButton(parent, name, caption);
}

QLineEdit* CalculatorWindow::makeInputBox(QWidget* parent, const QString& name, const QString& toolTip)
{
    return framework::makeInputBox(parent, name, toolTip);
}

QListWidget* CalculatorWindow::makeResultList(QWidget* parent, const QString& name)
{
    return framework::makeResultList(parent, listFont(), name);
}

QStringList CalculatorWindow::listLines() const
{
    // The name is fixed, so a result list created under another name is not reached. Without a
    // List1 the result is empty, and setListLines does nothing.
    return framework::listLines(control<QListWidget>(QStringLiteral("List1")));
}

void CalculatorWindow::setListLines(const QStringList& lines)
{
    framework::setListLines(control<QListWidget>(QStringLiteral("List1")), lines);
}

void CalculatorWindow::connectCompute(QPushButton* button)
{
    // The rule is read once, when the button is connected, not at each click.
    if (spec_.rule == ReportRule::ComputeAndHide)
        connect(button, &QPushButton::clicked, this, [this] { computeAndHide(); });
    else
        connect(button, &QPushButton::clicked, this, [this] { computeResults(); });
}

void CalculatorWindow::connectClose(QPushButton* button)
{
    connect(button, &QPushButton::clicked, this, [this] { closeButton(); });
}

}  // namespace kc::framework
