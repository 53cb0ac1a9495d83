/*
 * Runs the shared life of a bridge calculator: controls are read and written by object name, and
 * the two buttons turn them into report lines. Reads of another window go through loadedSource,
 * which may load that window and so run its load step, then through loadedControl to the widget.
 * The virtual hooks fill a local CalculationSheet, and appendSheet passes it to the report only
 * after they return without throwing. The rule in spec_ decides which compute path connectCompute
 * wires up and whether closeButton writes a sheet.
 */
#include "calculator_window.h"

#include "shell/berel/bridge_help.h"
#include "shell/report_sink.h"
#include "common/number_rules.h"
#include "platform/ui.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace kc::shell {

CalcMessage inputErrorMessage(const QString& text)
{
    return {text, InputErrorTitle};
}

CalcMessage computeErrorMessage(const QString& text)
{
    return {text, ComputeErrorTitle};
}

CalcMessage doneMessage(const QString& text)
{
    return {text, DoneTitle};
}

namespace {

// A null widget and a widget class not listed here both give an empty string, so callers cannot
// tell a missing control from an empty one.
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
    // The text of a spin box includes its prefix and suffix, unlike its value.
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return s->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    return QString();
}

bool checkedOf(const QWidget* w)
{
    auto* b = qobject_cast<const QAbstractButton*>(w);
    return b && b->isChecked();
}

// Spin boxes, buttons and null are left alone.
void setTextOf(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // A fixed list can only show its own entries. When the text is not among them, findText
        // returns -1, which clears the selection.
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

// A plain push button is not checkable, so it counts as a text control; only buttons that hold a
// state pass.
bool isStateButton(const QWidget* w)
{
    auto* b = qobject_cast<const QAbstractButton*>(w);
    return b && b->isCheckable();
}

FormWindow* loadedSource(WindowDirectory* windows, const QString& windowName)
{
    if (!windows)
        return nullptr;
    // An unknown window name may give null, which loadedControl and then textOf or checkedOf turn
    // into an empty string or false.
    FormWindow* w = windows->windowObject(windowName);
    if (w && !w->isLoaded())
        w->load();  // loaded hidden: its load step runs, and it stays loaded
    return w;
}

}  // namespace

QWidget* loadedControl(const FormWindow* window, const QString& controlName)
{
    // The empty name is refused first because findChild treats a null name as a match for any
    // child.
    if (!window || !window->isLoaded() || controlName.isEmpty())
        return nullptr;
    // Only the window's own controls: the windows it owns are its children too.
    auto* host = window->findChild<QWidget*>(QStringLiteral("formHost"), Qt::FindDirectChildrenOnly);
    // This search is recursive, so controls nested in frames or groups inside the host are found
    // too.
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

bool CalculatorWindow::isModalCalculator(const QString& windowName)
{
    return windowName == QLatin1String("frmgjmjzl") || windowName == QLatin1String("frmzhlsh");
}

// The base class needs its owner before this object is built, so modality comes from a static test
// on the window name alone.
CalculatorWindow::CalculatorWindow(const BerelContext& context, const CalculatorSpec& spec)
    : FormWindow(isModalCalculator(spec.windowName) ? context.mainWindow : nullptr, spec.windowName,
                 spec.caption),
      context_(context), spec_(spec)
{
    setEscCloses(false);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint);
    // A ReportOnClose calculator that names no failure message of its own shows the
    // NoticeMessage of its kind, titled "问题提示", not the ComputeAndHide default.
    const CalculatorSpec defaults;
    // Text and title must both equal the defaults; a spec that changed just one of them keeps its
    // own message.
    if (spec_.rule == ReportRule::ReportOnClose && spec_.computeError.text == defaults.computeError.text
        && spec_.computeError.title == defaults.computeError.title)
        spec_.computeError = {QStringLiteral("请检查输入的数据后再计算。"), QStringLiteral("问题提示")};
    // The help windows the calculator owns go with it.
    connect(this, &FormWindow::unloaded, this, [this] {
        // The entries stay in the hash after unloading, so showHelpWindow can show the same
        // objects again. QPointer turns null if a help window was deleted.
        for (const QPointer<FormWindow>& help : std::as_const(helpWindows_))
            if (help && help->isLoaded())
                help->unload();
    });
}

CalculatorWindow::~CalculatorWindow() = default;

// Empty bodies let a calculator override just the hooks its rule calls.
void CalculatorWindow::writeComputedSheet(CalculationSheet&) {}
void CalculatorWindow::computeIntoWindow() {}
void CalculatorWindow::writeClosingSheet(CalculationSheet&) {}

void CalculatorWindow::appendSheet(const CalculationSheet& sheet)
{
    for (const QString& line : sheet.lines())
        context_.report->appendReportLine(line);
}

bool CalculatorWindow::computeAndHide()
{
    if (!isLoaded())
        return false;
    CalculationSheet sheet(spec_.indent);
    // The input check runs inside the try because number() can throw on overflow; such an input
    // then shows the compute-error message instead of escaping from the click.
    try {
        if (const std::optional<CalcMessage> problem = checkInputs()) {
            showMessage(*problem);
            return false;
        }
        writeComputedSheet(sheet);
    } catch (...) {
        // Nothing of a failed run reaches the report; the window stays as it is.
        showMessage(spec_.computeError);
        return false;
    }
    // The lines are in the report before the done message appears, and the window hides after the
    // user has dismissed it.
    appendSheet(sheet);
    showMessage(spec_.done);
    hide();  // stays loaded with its inputs and results for the calculators that read them
    return true;
}

// Success shows no message and leaves the window open. Results set before a throw are not rolled
// back here.
bool CalculatorWindow::computeResults()
{
    if (!isLoaded())
        return false;
    try {
        if (const std::optional<CalcMessage> problem = checkInputs()) {
            showMessage(*problem);
            return false;
        }
        computeIntoWindow();
    } catch (...) {
        showMessage(spec_.computeError);
        return false;
    }
    return true;
}

bool CalculatorWindow::closeButton()
{
    if (!isLoaded())
        return false;
    if (spec_.rule == ReportRule::ReportOnClose) {
        CalculationSheet sheet(spec_.indent);
        try {
            // A failed guard is a normal close without a sheet: if the guard is allNonZero over a
            // box showing 0, the window unloads and the report gains no line. A guard that throws
            // keeps the window open instead.
            if (!reportGuard()) {
                unload();
                return true;
            }
            writeClosingSheet(sheet);
        } catch (...) {
            return false;  // the sheet is not written; the window stays loaded and shown
        }
        // Appending comes before unload, outside the try, once the sheet is complete.
        appendSheet(sheet);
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

// Links are applied in list order, and a source window loaded for one link is reused by the next.
void CalculatorWindow::prefill(const QList<PrefillLink>& links)
{
    for (const PrefillLink& link : links) {
        QWidget* target = control(link.targetControl);
        // A missing target is skipped before its source is looked up, so no window is loaded for
        // nothing.
        if (!target)
            continue;
        FormWindow* source = loadedSource(context_.windows, link.sourceWindow);
        QWidget* from = loadedControl(source, link.sourceControl);
        // The state is copied when the target is checkable and the source is checkable or missing,
        // so a missing source unchecks the target. Otherwise text is copied, and a missing source
        // empties a text box.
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
    return lenientNumber(controlText(controlName));
}

// Stops at the first zero, so later names are not read: 5, 0, 3 ends at the second. An empty list
// gives true.
bool CalculatorWindow::allNonZero(const QStringList& controlNames) const
{
    for (const QString& name : controlNames)
        if (number(name) == 0)
            return false;
    return true;
}

void CalculatorWindow::showMessage(const CalcMessage& message)
{
    platform::notice(this, message.text, message.title, platform::Icon::Information);
}

void CalculatorWindow::showHelpWindow(const QString& helpWindowName)
{
    // The reference points into the hash, so assigning to it stores the new window. If creation
    // gives null, the next call tries again.
    QPointer<FormWindow>& help = helpWindows_[helpWindowName];
    if (!help)
        help = createBridgeHelpWindow(helpWindowName, this);
    if (help)
        help->showModal();
}

QPushButton* CalculatorWindow::makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Push buttons in a Qt dialog are auto-default, and Enter would press one; both flags are
    // cleared to prevent it.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QLineEdit* CalculatorWindow::makeInputBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

// The rule is looked at once, when connecting, not at each click.
void CalculatorWindow::connectCompute(QPushButton* button)
{
    if (spec_.rule == ReportRule::ComputeAndHide)
        connect(button, &QPushButton::clicked, this, [this] { computeAndHide(); });
    else
        connect(button, &QPushButton::clicked, this, [this] { computeResults(); });
}

void CalculatorWindow::connectClose(QPushButton* button)
{
    connect(button, &QPushButton::clicked, this, [this] { closeButton(); });
}

}  // namespace kc::shell
