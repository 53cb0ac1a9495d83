// The highway calculator framework on a test-only calculator: the load step on every
// opening, fields that survive, the catch-all, Enter and Esc, and the result block.
#include "scripted_ui.h"
#include "framework/calculator_dialog.h"
#include "shell/frm_main.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include "framework/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using kc::framework::CalculatorDialog;

namespace {

// Doubles a number; divides 1 by it to reach the catch-all on 0.
class DoublerDialog : public CalculatorDialog {
public:
    using CalculatorDialog::CalculatorDialog;
    int computations = 0;  // a field: survives closing and reopening
    int toolPresses = 0;
    // Closing after a computation writes this line above the result lines in the report block.
    QString resultHeading() const override { return QStringLiteral("    《测试计算结果》："); }

protected:
    // Sets box, which loadStep and the compute handler both use without a check, so this has to
    // run before either of them.
    void buildControls(QWidget* host) override
    {
        auto* l = new QVBoxLayout(host);
        box = makeInputBox(host, QStringLiteral("Text1"), QStringLiteral("如36°15′45″按36.1545输入"));
        selectAllOnClick(box);
        l->addWidget(box);
        l->addWidget(makeResultList(host));
        QPushButton* compute = makeButton(host, QStringLiteral("Command1"), QStringLiteral("计算"));
        QPushButton* close = makeButton(host, QStringLiteral("Command2"), QStringLiteral("关闭"));
        l->addWidget(compute);
        l->addWidget(close);
        // Connected to nothing: it gives the Enter test a control that can hold the focus but is
        // no push or tool button.
        auto* option = new QCheckBox(QStringLiteral("选项"), host);
        option->setObjectName(QStringLiteral("Check1"));
        l->addWidget(option);
        auto* tool = new QToolButton(host);
        tool->setObjectName(QStringLiteral("Tool1"));
        // A tool button takes the focus only by Tab by default; this lets a click give it the
        // focus too.
        tool->setFocusPolicy(Qt::StrongFocus);
        l->addWidget(tool);
        connect(tool, &QToolButton::clicked, this, [this] { ++toolPresses; });
        // The division comes before the counter and the list are touched, so an input of 0 fails
        // with both unchanged. That order is what lets a test tell a failed run from a finished
        // one.
        connectCompute(compute, [this] {
            const double x = readNumber(box);
            const double inverse = kc::checkedDiv(1.0, x);
            ++computations;
            // The empty first entry becomes the blank line between the heading and the results in
            // the report block.
            setListLines({QString(), QStringLiteral("    2x=") + kc::numberText(2 * x),
                          QStringLiteral("    1/x=") + kc::numberText(inverse)});
        });
        connectResultBlockClose(close);
    }
    // Leaves exactly one line in the list, the input hint. Tests take a list of one line as a
    // window where nothing was computed; a finished run has three.
    void loadStep() override
    {
        box->clear();
        setListLines({QStringLiteral("长度：米，角度：如36°15′45″按36.1545输入")});
    }

private:
    QLineEdit* box = nullptr;
};

}  // namespace

class CalculatorDialogTest : public QObject {
    Q_OBJECT
    std::unique_ptr<kc::test::ScriptedUi> ui;
    // Declared after ui and before calc, so that without cleanup the members would still go in the
    // order calc, main, ui.
    std::unique_ptr<kc::shell::FrmMain> main;
    std::unique_ptr<DoublerDialog> calc;

    // showModal returns at once and does not wait for the window to close, so a test can go on to
    // press its buttons.
    void open() { calc->showModal(); }
    void compute(const QString& input)
    {
        kc::test::typeText(calc->findChild<QLineEdit*>(QStringLiteral("Text1")), input);
        calc->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    }

private slots:
    // Each test function gets its own main window with an empty report and a calculator that has
    // never been opened, so counters start at 0.
    void init()
    {
        ui = std::make_unique<kc::test::ScriptedUi>();
        main = std::make_unique<kc::shell::FrmMain>();
        main->startUp(QString());
        main->show();
        calc = std::make_unique<DoublerDialog>(
            kc::framework::VantoContext{main.get(), main.get(), QStringLiteral("frmtest"), QStringLiteral("测试")});
    }
    void cleanup()
    {
        // Joins whatever the scripted interface noted as unexpected into the failure text, so the
        // output names it.
        QVERIFY2(ui->unexpected.isEmpty(), qPrintable(ui->unexpected.join(QLatin1Char('\n'))));
        // The calculator was given pointers to the main window, so it has to go first.
        calc.reset();
        main.reset();
        ui.reset();
    }

    // The list already holds the hint from the load step here, so an empty report shows that
    // closing goes by a finished computation and not by a list with text in it.
    void closingRightAfterOpeningAppendsNothing()
    {
        open();
        QVERIFY(calc->isModal());
        calc->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        QVERIFY(!calc->isLoaded());
        QCOMPARE(main->reportText(), QString());
        QVERIFY(!main->reportDirty());
    }

    void closeAfterComputeAppendsTheBlock()
    {
        open();
        compute(QStringLiteral("4"));
        calc->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        // For the input 4 the results are 2×4 = 8 and 1/4 = .25. The number text has a blank in
        // front of a positive value and no zero before the point.
        QCOMPARE(main->reportText(), QStringLiteral("\r\n\r\n    《测试计算结果》：\r\n\r\n    2x= 8\r\n    1/x= .25\r\n"
                                                    "    --------------------------------------"));
        QVERIFY(main->reportDirty());
        QVERIFY(!calc->isVisible());
    }

    // Both ways out follow a finished computation, so the block is ready to be written and only
    // the way of closing keeps it out. The report is checked once, after both rounds.
    void escAndCloseBoxAppendNothingAfterACompute()
    {
        open();
        compute(QStringLiteral("4"));
        QLineEdit* box = calc->findChild<QLineEdit*>(QStringLiteral("Text1"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!calc->isLoaded());
        open();
        compute(QStringLiteral("4"));
        calc->close();
        QVERIFY(!calc->isLoaded());
        QCOMPARE(main->reportText(), QString());
    }

    void enterDoesNotPressAButton()
    {
        open();
        QLineEdit* box = calc->findChild<QLineEdit*>(QStringLiteral("Text1"));
        kc::test::typeText(box, QStringLiteral("3"));
        QTest::keyClick(box, Qt::Key_Return);
        // The key goes straight to the close button without the test giving it the focus, and the
        // window must stay open.
        QTest::keyClick(calc->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::Key_Return);
        QVERIFY(calc->isVisible());
        QCOMPARE(calc->computations, 0);
        QCOMPARE(calc->listLines().size(), 1);
    }

    // Enter presses the push or tool button that has the focus, once per key press, the
    // keypad's Enter too; a box, a check box, Enter with Ctrl or a held key press nothing.
    void enterPressesTheFocusedButton()
    {
        open();
        // Setting the focus takes effect only in an active window, and the focus checks below
        // depend on it.
        QVERIFY(QTest::qWaitForWindowActive(calc.get()));
        QLineEdit* box = calc->findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* compute = calc->findChild<QPushButton*>(QStringLiteral("Command1"));
        auto* option = calc->findChild<QCheckBox*>(QStringLiteral("Check1"));
        auto* tool = calc->findChild<QToolButton*>(QStringLiteral("Tool1"));
        kc::test::typeText(box, QStringLiteral("3"));
        // Confirms that the focus really moved before the key is sent; otherwise a press without
        // effect could be put down to the wrong cause.
        auto enter = [](QWidget* w, Qt::Key key = Qt::Key_Return, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            w->setFocus();
            QCOMPARE(QApplication::focusWidget(), w);
            QTest::keyClick(w, key, mods);
        };
        enter(box);
        enter(option);
        QCOMPARE(calc->computations, 0);
        QVERIFY(!option->isChecked());
        enter(compute);
        QCOMPARE(calc->computations, 1);
        QCOMPARE(calc->listLines().size(), 3);
        enter(compute, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(calc->computations, 2);
        enter(compute, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(calc->computations, 2);
        // A held Enter presses once.
        QTest::keyPress(compute, Qt::Key_Return);
        for (int i = 0; i < 3; ++i) {
            // The last argument marks the event as auto-repeat, which is how further presses of a
            // held key arrive.
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(compute, &repeat);
        }
        QTest::keyRelease(compute, Qt::Key_Return);
        // Two computations stood before the held key; its first press adds one and the three
        // repeats add none.
        QCOMPARE(calc->computations, 3);
        enter(tool);
        QCOMPARE(calc->toolPresses, 1);
        // 关闭 by Enter writes the block and unloads.
        enter(calc->findChild<QPushButton*>(QStringLiteral("Command2")));
        QVERIFY(!calc->isLoaded());
        QVERIFY(main->reportText().contains(QStringLiteral("    2x= 6")));
    }

    // An editable list runs its pick handler on a pick only: typed text, also an item's
    // text followed by Enter, and text set by code run nothing.
    void editableListPicksOnlyByPicking()
    {
        QWidget parent;
        int picks = 0;
        QComboBox* list = kc::framework::makeEditableCombo(&parent, QStringLiteral("Combo1"),
                                                           {QStringLiteral("alpha"), QStringLiteral("beta")},
                                                           [&picks] { ++picks; });
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        list->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QStringLiteral("beta"));
        QTest::keyClick(list, Qt::Key_Return);
        QTest::keyClick(list->lineEdit(), Qt::Key_Enter);
        // Setting the index in code changes the current item but does not emit activated, so the
        // handler stays quiet.
        list->setCurrentIndex(0);
        QCOMPARE(picks, 0);
        QCOMPARE(list->count(), 2);
        // Qt emits this signal when the user picks an entry; emitting it by hand stands in for a
        // pick from the opened list.
        emit list->activated(1);
        QCOMPARE(picks, 1);
    }

    void reopeningRunsTheLoadStepButFieldsSurvive()
    {
        open();
        compute(QStringLiteral("2"));
        QCOMPARE(calc->computations, 1);
        QTest::keyClick(calc.get(), Qt::Key_Escape);
        open();
        QCOMPARE(calc->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QString());
        QCOMPARE(calc->listLines(), QStringList{QStringLiteral("长度：米，角度：如36°15′45″按36.1545输入")});
        // The count is neither reset nor raised: the same object was opened again, and opening
        // does not compute.
        QCOMPARE(calc->computations, 1);
        // Only the controls of the loaded window exist.
        QCOMPARE(calc->findChildren<QListWidget*>(QStringLiteral("List1")).size(), 1);
    }

    // For 0 the handler fails in checkedDiv, before it writes any line. The input stays in the box
    // so the user can correct it.
    void failureTakesTheCatchAllAndKeepsTheWindow()
    {
        open();
        compute(QStringLiteral("0"));
        QCOMPARE(ui->messageTexts(), QStringList{QStringLiteral("请检查输入的数据后再计算。")});
        QCOMPARE(ui->messages[0].title, QStringLiteral("问题提示"));
        QCOMPARE(ui->messages[0].icon, kc::platform::Icon::Information);
        QVERIFY(calc->isVisible());
        QCOMPARE(calc->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("0"));
        QCOMPARE(calc->listLines().size(), 1);  // no inf reached the list
    }

    void clickSelectsTheWholeBox()
    {
        open();
        QLineEdit* box = calc->findChild<QLineEdit*>(QStringLiteral("Text1"));
        // Text set in code leaves nothing selected, so the selection checked below can only come
        // from the click.
        box->setText(QStringLiteral("36.1545"));
        // The point lies near the left edge at half height, where a plain click would just place
        // the cursor.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QCOMPARE(box->selectedText(), QStringLiteral("36.1545"));
        // Typing replaces the selection, so one digit is all that remains.
        QTest::keyClicks(box, QStringLiteral("7"));
        QCOMPARE(box->text(), QStringLiteral("7"));
    }
};

QTEST_MAIN(CalculatorDialogTest)
#include "calculator_dialog_test.moc"
