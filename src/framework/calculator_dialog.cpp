/*
 * Gives the highway calculator windows their shared path from a button click to the report. A
 * click runs the calculator's function inside runGuarded. With connectComputeToList the returned
 * lines replace the list's contents, while a Failure or an exception ends in a message and leaves
 * the list as it was. resultBlockAndClose later reads the lines back from the list widget, so what
 * the list shows is what the report gets.
 */
#include "framework/calculator_dialog.h"

#include "framework/controls.h"
#include "framework/report_sink.h"
#include "platform/fonts.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "common/report_text.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <exception>

namespace kc::framework {

// CheckInputsText is an inline variable defined earlier in this translation unit, so it is
// initialised before this copy is taken.
const QString CalculatorDialog::CheckInputText = CheckInputsText;

CalculatorDialog::CalculatorDialog(const VantoContext& context)
    : CalculatorDialog(context, context.windowName, context.caption)
{
}

CalculatorDialog::CalculatorDialog(const VantoContext& context, const QString& windowName,
                                   const QString& caption)
    : FormWindow(context.owner, windowName, caption), report_(context.report)
{
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint)
                   & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setFixedSizeWindow(true);
}

void CalculatorDialog::appendReportLine(const QString& line)
{
    // The sink is borrowed from the context and used without a test, so the context must supply
    // one that outlives the window's use of it.
    report_->appendReportLine(line);
}

QListWidget* CalculatorDialog::resultList() const
{
    // There is no host before the controls exist, hence the null case. A list made under a name
    // other than List1 is not found, so the list helpers and the result block do not reach it.
    return host() ? host()->findChild<QListWidget*>(QStringLiteral("List1")) : nullptr;
}

QStringList CalculatorDialog::listLines() const
{
    return framework::listLines(resultList());
}

void CalculatorDialog::resultBlockAndClose()
{
    // A list of one line or none adds nothing to the report, not even the heading, but the window
    // unloads all the same.
    const QStringList lines = listLines();
    if (lines.size() > 1) {
        appendReportLine(QString());
        appendReportLine(resultHeading());
        for (const QString& line : lines)
            appendReportLine(line);
        appendReportLine(ReportSeparator);
    }
    unload();
}

QListWidget* CalculatorDialog::makeResultList(QWidget* parent, const QString& name)
{
    return framework::makeResultList(parent, platform::reportScreenFont(), name);
}

QPushButton* CalculatorDialog::makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    return framework::makeButton(parent, name, caption);
}

QLineEdit* CalculatorDialog::makeInputBox(QWidget* parent, const QString& name, const QString& toolTip)
{
    return framework::makeInputBox(parent, name, toolTip);
}

void CalculatorDialog::showFailure(const Failure& failure)
{
    showNotice(failure.text);
}

std::optional<QStringList> CalculatorDialog::runCompute(const std::function<Outcome()>& compute,
                                                        const QString& catchAllText)
{
    // The optional lives outside the guarded lambda so that the Outcome survives it; it stays
    // empty when compute throws.
    std::optional<Outcome> outcome;
    if (!runGuarded([&] { outcome.emplace(compute()); }, catchAllText))
        return std::nullopt;
    // By the time either empty return is reached the user has seen a message, so the caller must
    // not show another.
    if (!outcome->ok()) {
        showFailure(outcome->failure());
        return std::nullopt;
    }
    return outcome->lines();
}

void CalculatorDialog::connectComputeToList(QPushButton* button, std::function<Outcome()> compute,
                                            QString catchAllText)
{
    // The lambda owns its copies of the function and the text, since the click comes long after
    // this call returns. With this as the context object, the connection ends when the window is
    // destroyed.
    connect(button, &QPushButton::clicked, this,
            [this, compute = std::move(compute), text = std::move(catchAllText)] {
                // The test is on the optional, not on its lines: a success with no lines still
                // replaces the old contents.
                if (const std::optional<QStringList> lines = runCompute(compute, text))
                    setListLines(*lines);
            });
}

bool CalculatorDialog::runGuarded(const std::function<void()>& body, const QString& catchAllText)
{
    // Qt does not support exceptions that leave a slot, so they are stopped here. Only types
    // derived from std::exception are caught, and whatever body changed before it threw stays
    // changed.
    try {
        body();
        return true;
    } catch (const std::exception&) {
        showNotice(catchAllText);
    }
    return false;
}

void CalculatorDialog::connectCompute(QPushButton* button, std::function<void()> body, QString catchAllText)
{
    connect(button, &QPushButton::clicked, this,
            [this, body = std::move(body), text = std::move(catchAllText)] { runGuarded(body, text); });
}

void CalculatorDialog::connectResultBlockClose(QPushButton* button)
{
    connect(button, &QPushButton::clicked, this, [this] { resultBlockAndClose(); });
}

void CalculatorDialog::showNotice(const QString& text, const QString& title, platform::Icon icon)
{
    platform::notice(this, text, title, icon);
}

void CalculatorDialog::setListLines(const QStringList& lines)
{
    framework::setListLines(resultList(), lines);
}

void CalculatorDialog::addListLine(const QString& line)
{
    if (QListWidget* list = resultList())
        list->addItem(line);
}

void CalculatorDialog::clearList()
{
    if (QListWidget* list = resultList())
        list->clear();
}

double CalculatorDialog::readNumber(const QLineEdit* box)
{
    // An empty box gives 0, but text that is not a number throws CalcError, so call this from
    // within a guarded body.
    return lenientNumber(box->text());
}

namespace {

class SelectAllFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Acts on the release because the press places the cursor and would clear a selection made
        // earlier. A selection dragged with the mouse is likewise replaced by the whole text.
        if (event->type() == QEvent::MouseButtonRelease) {
            if (auto* box = qobject_cast<QLineEdit*>(watched)) {
                box->setSelection(0, int(box->text().size()));
                // setSelection leaves the cursor at the end; the selection covers the text.
            }
        }
        // Returning false lets the box go on to handle the release itself.
        return false;
    }
};

}  // namespace

void CalculatorDialog::selectAllOnClick(QLineEdit* box)
{
    // The box is the filter's parent and deletes it, so nothing has to be kept or freed here.
    box->installEventFilter(new SelectAllFilter(box));
}

}  // namespace kc::framework
