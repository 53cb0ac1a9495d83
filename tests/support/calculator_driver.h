#pragma once
// The test kit of the calculator windows: a real main window of either program, offscreen,
// with scripted answers to every dialog, driving calculators as a user does: open one by its
// menu item, type into its boxes, tick and choose, click, read its list, grids and boxes,
// read the message boxes it showed, close it, read the report.
//
// A window test derives its test class from CalculatorTestCase, which gives each test
// function a fresh driver `d` and fails the function when a question or dialog came up that
// the test did not answer (OK-only message boxes need no answer; read them with messages()).
//
//   class WjkzhTest : public kc::test::CalculatorTestCase {
//       Q_OBJECT
//   public:
//       WjkzhTest() : CalculatorTestCase(kc::test::Program::Vanto) {}
//   private slots:
//       void externalDistance()
//       {
//           d->open("wjkzh");
//           d->type("Text1", "30.1234");
//           d->click("Command1");
//           KC_COMPARE_LINES(d->list(), kc::test::lines({...}));
//           d->click("Command2");
//           QCOMPARE(d->reportLines(), ...);
//       }
//   };
//   QTEST_MAIN(WjkzhTest)
//   #include "wjkzh_test.moc"
#include "input_method.h"
#include "lines.h"
#include "scripted_ui.h"

#include "framework/form_window.h"
#include "shell/report_main_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <memory>

namespace kc::platform {
class Grid;
}

namespace kc::test {

enum class Program { Vanto, Berel };

class CalculatorDriver {
public:
    // A fresh main window of the program (started up with an empty report, shown) and
    // scripted dialog answers.
    explicit CalculatorDriver(Program program);
    ~CalculatorDriver();

    // Triggers the menu item (its QAction) as the user does and returns the window it
    // opened, which becomes the driver's window; nullptr when there is no such item.
    framework::FormWindow* open(const QString& menuItem);
    // The same, by the window's name: triggers the menu item the calculator table gives it.
    framework::FormWindow* openWindow(const QString& windowName);
    // The window object of a window name, when the program has created it (nullptr
    // otherwise); use(...) makes it the driver's window.
    framework::FormWindow* existing(const QString& windowName) const;
    void use(framework::FormWindow* window) { window_ = window; }
    framework::FormWindow* window() const { return window_; }

    // A control of the driver's window by objectName (its own controls, not those of the
    // windows it owns); nullptr when there is none.
    QWidget* control(const QString& name) const;
    template <typename T>
    T* control(const QString& name) const { return qobject_cast<T*>(control(name)); }

    // Types into a box or an editable list as a user does: the old text selected and
    // replaced, key by key (text outside ASCII in one insertion, as an input method does).
    void type(const QString& boxName, const QString& text);
    // Several boxes typed in the order given (box name, text).
    void typeAll(const QList<QPair<QString, QString>>& boxes);
    // A multi-line box (QPlainTextEdit) is typed into the same way.
    // Clicks a button, check box or option button.
    void click(const QString& buttonName);
    // Sets a check box to on or off by clicking it when it is not so already.
    void tick(const QString& checkBoxName, bool on);
    // Clicks an option button.
    void choose(const QString& optionName);
    // Picks an item of a drop-down list as a user does (the list's activated signal).
    void pick(const QString& listName, const QString& itemText);
    // Presses a key on a control (or on the window when the name is empty).
    void key(Qt::Key key, const QString& controlName = QString());
    // Ends the window's opening as a user does: "esc" presses Esc, "box" clicks the close
    // box, "button" clicks the window's close button.
    void closeBy(const QString& how, const QString& closeButtonName);

    // The text a control shows: a box, a drop-down list, a label, a button's caption.
    QString text(const QString& controlName) const;
    // The texts of several controls, in the order named.
    QStringList texts(const QStringList& controlNames) const;
    bool isChecked(const QString& controlName) const;
    // The lines of a list box (List1 unless named).
    QStringList list(const QString& listName = QStringLiteral("List1")) const;
    // A grid of the window, and one cell's text.
    platform::Grid* grid(const QString& gridName) const;
    QString cell(const QString& gridName, int row, int col) const;
    // Types into a grid cell as a user does: the first key opens the editor, Return commits.
    void typeIntoCell(const QString& gridName, int row, int col, const QString& text);
    // Types into a grid cell as an input method does: the editor opened with F2, the text
    // put in one insertion (non-ASCII text the keyboard cannot click), Return commits.
    void insertIntoCell(const QString& gridName, int row, int col, const QString& text);
    // Types into a grid cell that is not being edited through an input method (its events to
    // the grid, then to the focus widget; see input_method.h), Return commits.
    void typeIntoCellByInputMethod(const QString& gridName, int row, int col, const QString& text,
                                   InputMethodKeys keys);

    // The message boxes shown so far (texts, titles) and the scripted answers.
    QStringList messages() const { return ui->messageTexts(); }
    QStringList messageTitles() const;
    // Answers the next question (Yes/No/Cancel) or file dialog.
    void answer(platform::Answer answer) { ui->answerMessage(answer); }
    void answerFile(const QString& path) { ui->answerFile(path); }
    // Forgets the messages shown so far.
    void clearMessages() { ui->messages.clear(); }

    // The report text, and its lines (CR LF separated; the first, empty line of a report
    // that began empty is dropped, so a block appended to an empty report reads as its
    // lines).
    QString report() const;
    QStringList reportLines() const;

    shell::ReportMainWindow& mainWindow() const { return *main; }

    std::unique_ptr<ScriptedUi> ui;
    std::unique_ptr<shell::ReportMainWindow> main;

private:
    static void typeIntoPlainText(QPlainTextEdit* box, const QString& text);

    framework::FormWindow* window_ = nullptr;
};

// The base of a window test class: a fresh CalculatorDriver `d` for each test function; a
// test function fails when a question or dialog came up that it did not answer.
class CalculatorTestCase : public QObject {
    Q_OBJECT
public:
    explicit CalculatorTestCase(Program program) : program_(program) {}

protected:
    std::unique_ptr<CalculatorDriver> d;

private slots:
    void init();
    void cleanup();

private:
    Program program_;
};

}  // namespace kc::test
