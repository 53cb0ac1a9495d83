/*
 * Shared behaviour of the calculator windows: a compute button runs its body under a guard,
 * results gather in the list widget named List1, and the result button copies that list into the
 * report before the window unloads. The list helpers look List1 up through host() at each call, so
 * in a window without that list they quietly do nothing. Widgets from the make functions belong to
 * the Qt parent passed in.
 */
#include "calculator_dialog.h"

#include "shell/report_sink.h"
#include "shell/report_text_box.h"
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

namespace kc::shell {

const QString CalculatorDialog::CheckInputText = QStringLiteral("请检查输入的数据后再计算。");

CalculatorDialog::CalculatorDialog(const VantoContext& context, const QString& windowName,
                                   const QString& caption)
    : FormWindow(context.mainWindow, windowName, caption), report_(context.report)
{
    // The minimise and maximise bits are masked out last, so they end up off even when the base
    // class has set them.
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint)
                   & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setFixedSizeWindow(true);
}

void CalculatorDialog::appendReportLine(const QString& line)
{
    report_->appendReportLine(line);
}

QListWidget* CalculatorDialog::resultList() const
{
    // The search goes by object name, so a list from makeResultList is found only if it was
    // created with the name List1.
    return host() ? host()->findChild<QListWidget*>(QStringLiteral("List1")) : nullptr;
}

QStringList CalculatorDialog::listLines() const
{
    QStringList lines;
    if (QListWidget* list = resultList())
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
    return lines;
}

void CalculatorDialog::resultBlockAndClose()
{
    const QStringList lines = listLines();
    // A list with a single line is not copied. Two lines give the report a blank line, the
    // heading, both lines and the separator; the window unloads in either case.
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
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setFont(ReportTextBox::screenFont());
    return list;
}

QPushButton* CalculatorDialog::makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter in an input
    // box could then click one.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QLineEdit* CalculatorDialog::makeInputBox(QWidget* parent, const QString& name, const QString& toolTip)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (!toolTip.isEmpty())
        box->setToolTip(toolTip);
    return box;
}

bool CalculatorDialog::runGuarded(const std::function<void()>& body, const QString& catchAllText)
{
    // True means the body ran to its end. An exception derived from std::exception becomes the
    // notice and false; any other type passes through to the caller.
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
    // The handler owns its body and text, so the caller's variables may go away; with this as
    // context the connection ends with the dialog.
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
    if (QListWidget* list = resultList()) {
        // Clearing first makes this a replacement, where addListLine appends.
        list->clear();
        list->addItems(lines);
    }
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
    return lenientNumber(box->text());
}

namespace {

class SelectAllFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The selection waits for the release because a press moves the cursor and would drop it
        // again.
        if (event->type() == QEvent::MouseButtonRelease) {
            if (auto* box = qobject_cast<QLineEdit*>(watched)) {
                box->setSelection(0, int(box->text().size()));
                // setSelection leaves the cursor at the end; the selection covers the text.
            }
        }
        // False lets the release travel on to the line edit for its normal handling.
        return false;
    }
};

}  // namespace

void CalculatorDialog::selectAllOnClick(QLineEdit* box)
{
    // The box is the filter's parent and deletes it.
    box->installEventFilter(new SelectAllFilter(box));
}

}  // namespace kc::shell
