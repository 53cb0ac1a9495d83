/*
 * Drives the calculator program through its real widgets: it starts one of two main windows, opens
 * calculator windows by triggering their menu actions, and then simulates typing, clicks and keys
 * on controls found by name. The window opened last is kept in window_, and the input and reading
 * methods look their controls up there, so a window must be opened before they are used. Dialog
 * answers and recorded messages live in ui, which exists before the main window and outlives it.
 * The test case base builds a new driver for each test and fails the test if unexpected dialogs
 * were recorded.
 */
#include "calculator_driver.h"

#include "framework/calculator_window.h"
#include "framework/form_window.h"
#include "platform/grid.h"
#include "shell/berel/frm_qljs.h"
#include "shell/frm_main.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

namespace kc::test {

namespace {

// The editor of the grid's current cell, once it is open.
QLineEdit* openCellEditor(const platform::Grid* g)
{
    // Stays null when no line edit is visible, which callers treat as the editor not having
    // opened; hidden line edits left in the viewport are skipped.
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    return editor;
}

}  // namespace

CalculatorDriver::CalculatorDriver(Program program)
{
    // Created before either main window, so the scripted answers are in place while startUp runs.
    ui = std::make_unique<ScriptedUi>();
    if (program == Program::Vanto) {
        auto* m = new shell::FrmMain;
        main.reset(m);
        m->startUp(QString());
    } else {
        auto* m = new shell::FrmQljs;
        main.reset(m);
        m->startUp(QString());
    }
    main->show();
}

CalculatorDriver::~CalculatorDriver()
{
    main.reset();  // the main window (and every window it opened) before the scripted answers
    ui.reset();
}

// An unknown menu item returns null and leaves window_ as it was. Once the action has been
// triggered, window_ is always replaced, and becomes null if the table has no row for the item or
// the window does not exist.
framework::FormWindow* CalculatorDriver::open(const QString& menuItem)
{
    auto* item = main->findChild<QAction*>(menuItem);
    if (!item)
        return nullptr;
    item->trigger();
    const shell::CalculatorRow* row = shell::rowOfMenuItem(main->calculatorTable(), menuItem);
    window_ = row ? main->existingWindow(row->windowName) : nullptr;
    return window_;
}

// Translates the window name to its menu item and goes through open, so the window is still
// reached by way of the menu.
framework::FormWindow* CalculatorDriver::openWindow(const QString& windowName)
{
    const shell::CalculatorRow* row = shell::rowOfWindow(main->calculatorTable(), windowName);
    return row ? open(row->menuItem) : nullptr;
}

// Leaves window_ alone, so later input still goes to the window opened last.
framework::FormWindow* CalculatorDriver::existing(const QString& windowName) const
{
    return main->existingWindow(windowName);
}

QWidget* CalculatorDriver::control(const QString& name) const
{
    return framework::loadedControl(window_, name);
}

void CalculatorDriver::type(const QString& boxName, const QString& text)
{
    QWidget* w = control(boxName);
    QVERIFY2(w, qPrintable(QStringLiteral("no box ") + boxName));
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        typeIntoPlainText(plain, text);
        return;
    }
    auto* edit = qobject_cast<QLineEdit*>(w);
    // lineEdit() is null for a combo box that is not editable, so such a box fails the check
    // below.
    if (auto* combo = qobject_cast<QComboBox*>(w))
        edit = combo->lineEdit();
    QVERIFY2(edit, qPrintable(boxName + QStringLiteral(" takes no typing")));
    // QTest simulates typed characters as ASCII keys, so a single character of 128 or above sends
    // the whole text through insert instead.
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (ascii) {
        typeText(edit, text);
    } else {
        edit->selectAll();
        edit->del();
        edit->insert(text);
    }
}

void CalculatorDriver::typeIntoPlainText(QPlainTextEdit* box, const QString& text)
{
    // A multi-line box: the old text selected and replaced, key by key for ASCII text (a line
    // break as a Return key), otherwise in one insertion.
    box->setFocus();
    box->selectAll();
    // Clearing comes before the ASCII test, so both ways start from an empty box, and an empty
    // text simply leaves it empty.
    box->textCursor().removeSelectedText();
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (!ascii) {
        box->insertPlainText(text);
        return;
    }
    // For example, "a\nb" becomes three clicks: a, Return, b.
    for (QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::keyClicks(box, QString(c));
    }
}

void CalculatorDriver::click(const QString& buttonName)
{
    auto* b = control<QAbstractButton>(buttonName);
    QVERIFY2(b, qPrintable(QStringLiteral("no button ") + buttonName));
    if (b->isCheckable())
        b->click();  // an option: its caption may not fill the widget's width
    else
        QTest::mouseClick(b, Qt::LeftButton);
}

// Clicks only when the state differs, so asking for the present state does nothing, and a real
// change goes through click() and its signals.
void CalculatorDriver::tick(const QString& checkBoxName, bool on)
{
    auto* b = control<QAbstractButton>(checkBoxName);
    QVERIFY2(b, qPrintable(QStringLiteral("no check box ") + checkBoxName));
    if (b->isChecked() != on)
        b->click();
}

void CalculatorDriver::choose(const QString& optionName)
{
    auto* b = control<QAbstractButton>(optionName);
    QVERIFY2(b, qPrintable(QStringLiteral("no option ") + optionName));
    b->click();
}

void CalculatorDriver::pick(const QString& listName, const QString& itemText)
{
    auto* combo = control<QComboBox>(listName);
    QVERIFY2(combo, qPrintable(QStringLiteral("no list ") + listName));
    // findText matches the whole text and its case by default; -1 means there is no such item.
    const int index = combo->findText(itemText);
    QVERIFY2(index >= 0, qPrintable(listName + QStringLiteral(" has no item ") + itemText));
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so it is
    // emitted by hand for handlers that listen to it. It is emitted even if the item was already
    // current.
    emit combo->activated(index);
}

void CalculatorDriver::key(Qt::Key k, const QString& controlName)
{
    // An empty control name sends the key to the window itself, as closeBy does with Escape.
    QWidget* target = controlName.isEmpty() ? static_cast<QWidget*>(window_) : control(controlName);
    QVERIFY2(target, qPrintable(QStringLiteral("no control ") + controlName));
    QTest::keyClick(target, k);
}

void CalculatorDriver::closeBy(const QString& how, const QString& closeButtonName)
{
    if (how == QStringLiteral("esc"))
        key(Qt::Key_Escape);
    else if (how == QStringLiteral("box"))
        window_->close();
    else if (how == QStringLiteral("button"))
        click(closeButtonName);
    else
        QFAIL(qPrintable(QStringLiteral("no way to close: ") + how));
}

// Boxes are filled in list order, so whatever one entry triggers happens before the next is typed.
void CalculatorDriver::typeAll(const QList<QPair<QString, QString>>& boxes)
{
    for (const auto& [box, text] : boxes)
        type(box, text);
}

QStringList CalculatorDriver::texts(const QStringList& controlNames) const
{
    QStringList t;
    for (const QString& name : controlNames)
        t << text(name);
    return t;
}

// A calculator window answers for its own controls; for other windows the widget type decides
// which text is read. There, a missing control gives an empty string, the same as an empty
// control.
QString CalculatorDriver::text(const QString& controlName) const
{
    if (auto* calculator = qobject_cast<framework::CalculatorWindow*>(window_))
        return calculator->controlText(controlName);
    QWidget* w = control(controlName);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    // Other widgets, such as labels, are read through their "text" property, which gives an empty
    // string if they have none.
    if (w)
        return w->property("text").toString();
    return QString();
}

bool CalculatorDriver::isChecked(const QString& controlName) const
{
    auto* b = control<QAbstractButton>(controlName);
    // A missing button counts as not checked.
    return b && b->isChecked();
}

QStringList CalculatorDriver::list(const QString& listName) const
{
    QStringList lines;
    if (auto* l = control<QListWidget>(listName))
        for (int i = 0; i < l->count(); ++i)
            lines << l->item(i)->text();
    return lines;
}

platform::Grid* CalculatorDriver::grid(const QString& gridName) const
{
    return control<platform::Grid>(gridName);
}

QString CalculatorDriver::cell(const QString& gridName, int row, int col) const
{
    platform::Grid* g = grid(gridName);
    // The placeholder names the missing grid, so a failed comparison shows the cause rather than
    // looking like an empty cell.
    return g ? g->text(row, col) : QStringLiteral("<no grid %1>").arg(gridName);
}

void CalculatorDriver::typeIntoCell(const QString& gridName, int row, int col, const QString& text)
{
    platform::Grid* g = grid(gridName);
    QVERIFY2(g, qPrintable(QStringLiteral("no grid ") + gridName));
    g->setCurrentCell(row, col);
    // The first character goes to the grid to open the editor, and the rest goes to the editor:
    // "125" is sent as "1", then "25". An empty text sends no opening key, so insertIntoCell suits
    // clearing a cell.
    QTest::keyClicks(g, text.left(1));
    QLineEdit* editor = openCellEditor(g);
    QVERIFY(editor);
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();     // the editor commits and closes from the event loop
    QCoreApplication::sendPostedEvents();  // then the grid reports the committed edit
}

void CalculatorDriver::insertIntoCell(const QString& gridName, int row, int col, const QString& text)
{
    platform::Grid* g = grid(gridName);
    QVERIFY2(g, qPrintable(QStringLiteral("no grid ") + gridName));
    g->setCurrentCell(row, col);
    // F2 opens the editor without typing anything, so the text can go in as one insertion,
    // including non-ASCII characters; selecting all first makes it replace the old content.
    QTest::keyClick(g, Qt::Key_F2);
    QLineEdit* editor = openCellEditor(g);
    QVERIFY(editor);
    editor->selectAll();
    editor->insert(text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

void CalculatorDriver::typeIntoCellByInputMethod(const QString& gridName, int row, int col, const QString& text,
                                                 InputMethodKeys keys)
{
    platform::Grid* g = grid(gridName);
    QVERIFY2(g, qPrintable(QStringLiteral("no grid ") + gridName));
    g->setCurrentCell(row, col);
    g->setFocus();
    typeThroughInputMethod(g, text, keys);
    // An editor may have taken the focus during input, so Return goes to the window's focus
    // widget, or to the grid if there is none.
    QWidget* focus = g->window()->focusWidget();
    QTest::keyClick(focus ? focus : g, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

QStringList CalculatorDriver::messageTitles() const
{
    QStringList titles;
    for (const auto& m : ui->messages)
        titles << m.title;
    return titles;
}

QString CalculatorDriver::report() const
{
    return main->reportText();
}

QStringList CalculatorDriver::reportLines() const
{
    QStringList all = main->reportText().split(QStringLiteral("\r\n"));
    // Drops one leading empty line: "\r\nA\r\nB" gives A and B. An empty report splits into one
    // empty string, so it gives an empty list.
    if (!all.isEmpty() && all.first().isEmpty())
        all.removeFirst();
    return all;
}

void CalculatorTestCase::init()
{
    // Assignment alone would build the new driver while the old one still existed, so the old one
    // is destroyed first.
    d.reset();  // the scripted answers of a test must not outlive it
    d = std::make_unique<CalculatorDriver>(program_);
}

void CalculatorTestCase::cleanup()
{
    // Copied out because the list belongs to the driver. The driver is destroyed before the check,
    // since a failing QVERIFY2 returns at once and would leave the windows open.
    const QStringList unexpected = d->ui->unexpected;
    d.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("unexpected dialogs:\n") + unexpected.join(QLatin1Char('\n'))));
}

}  // namespace kc::test
