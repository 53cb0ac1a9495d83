// The line-intersection window, driven through the main window's menu item.
// Expected values: the window's worked examples, and hand calculations noted beside them.
#include "calculator_driver.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using kc::test::lines;

class FrmJfcjdTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmJfcjdTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    void typeLines(const QStringList& texts)
    {
        for (int i = 0; i < texts.size(); ++i)
            d->type(QStringLiteral("Text%1").arg(i + 1), texts[i]);
    }

private slots:
    void intersectionsOfEachKind_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::newRow("crossing_at_5_5") << QStringList{"0", "0", "10", "10", "0", "10", "-1"} << "5" << "5";
        // Line 1 x = 2; line 2 y = 1 + x: (2, 3).
        QTest::newRow("vertical_line_1") << QStringList{"2", "0", "2", "5", "0", "1", "1"} << "2" << "3";
        // Empty slope: the horizontal y = 3 meets y = x at (3, 3).
        QTest::newRow("empty_slope_is_horizontal") << QStringList{"0", "0", "10", "10", "0", "3", ""} << "3" << "3";
        // y = x/3 meets the line through (0, 2) with u = −3 (k = −1/3) at x = 3, y = 1.
        QTest::newRow("rounded_to_four_decimals") << QStringList{"0", "0", "3", "1", "0", "2", "-3"} << "3" << "1";
        // y = x meets y = 1 + x/0.7 at x = −7/3 = −2.33333…, both rounded to 4 decimals.
        QTest::newRow("negative_fraction") << QStringList{"0", "0", "1", "1", "0", "1", "0.7"} << "-2.3333" << "-2.3333";
    }
    void intersectionsOfEachKind()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, x);
        QFETCH(QString, y);
        d->open("menulxxjd");
        typeLines(inputs);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->text("Text8"), x);
        QCOMPARE(d->text("Text9"), y);
    }

    void entriesAreNumberedAndGoIntoTheReport()
    {
        QCOMPARE(d->open("menulxxjd")->windowTitle(), QStringLiteral("解方程"));
        typeLines({"0", "0", "10", "10", "0", "10", "-1"});
        d->click("Command1");
        QCOMPARE(d->window()->focusWidget(), d->control("Command3"));
        d->click("Command3");
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text8", "Text9"})
            QCOMPARE(d->text(name), QString());
        QCOMPARE(d->text("Text7"), QStringLiteral("-1"));
        typeLines({"0", "0", "10", "10", "0", "3"});
        d->type("Text7", "");
        d->click("Command1");
        const QStringList second = lines({"    －－－－交点 2－－－－", "", "    方程1参数", "    X1＝0", "    Y1＝0",
                                          "    X2＝10", "    Y2＝10", "", "    方程2参数", "    X3＝0", "    Y3＝3",
                                          "    斜率K＝", "", "    交点坐标", "    X＝3", "    Y＝3", ""});
        const QStringList first = lines({"    －－－－交点 1－－－－", "", "    方程1参数", "    X1＝0", "    Y1＝0",
                                         "    X2＝10", "    Y2＝10", "", "    方程2参数", "    X3＝0", "    Y3＝10",
                                         "    斜率K＝-1", "", "    交点坐标", "    X＝5", "    Y＝5", ""});
        KC_COMPARE_LINES(d->list(), first + second);
        d->click("Command2");
        KC_COMPARE_LINES(d->reportLines(), QStringList{"", QStringLiteral("    《方程交点坐标》："), ""} + first + second
                                               + QStringList{QStringLiteral("    --------------------------------------")});
        // Reopened: empty, and entries start from 1 again.
        d->open("menulxxjd");
        QCOMPARE(d->list(), QStringList());
        typeLines({"0", "0", "10", "10", "0", "10", "-1"});
        d->click("Command1");
        QCOMPARE(d->list().first(), QStringLiteral("    －－－－交点 1－－－－"));
    }

    void parallelLinesShowTheMessageAndEmptyTheIntersection()
    {
        d->open("menulxxjd");
        typeLines({"0", "0", "10", "10", "0", "10", "-1"});
        d->click("Command1");
        QCOMPARE(d->text("Text8"), QStringLiteral("5"));
        typeLines({"0", "0", "1", "1", "0", "5", "1"});
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{QStringLiteral("计算出错，请检查数据后再试试。")});
        QCOMPARE(d->messageTitles(), QStringList{QStringLiteral("信息提示")});
        QCOMPARE(d->list().size(), 17);
        // The earlier intersection (5, 5) is no answer for the lines now typed.
        QCOMPARE(d->text("Text8"), QString());
        QCOMPARE(d->text("Text9"), QString());
        // Two equal points on line 1 (0/0) fail the same way; the next entry is still 2.
        typeLines({"1", "1", "1", "1", "0", "5", "1"});
        d->click("Command1");
        QCOMPARE(d->messages().size(), 2);
        typeLines({"0", "0", "10", "10", "0", "10", "-1"});
        d->click("Command1");
        QCOMPARE(d->list()[17], QStringLiteral("    －－－－交点 2－－－－"));
    }

    // Line 1 rising 8 over 6 and line 2 of slope 1 : 0.75 are parallel in the typed
    // decimals: refused (was 1.8014398509482E+17, into the list and the report). A line
    // meeting line 1 200 km away still gives its point. Expected values:
    // tests/reference/tools_reference.py (exact decimals).
    void nearlyParallelLines()
    {
        d->open("menulxxjd");
        typeLines({"102.5", "3.2", "108.5", "11.2", "122.5", "3.2", "0.75"});
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{QStringLiteral("计算出错，请检查数据后再试试。")});
        QVERIFY(d->list().isEmpty());
        QCOMPARE(d->text("Text8"), QString());
        d->clearMessages();
        typeLines({"0", "0", "4", "3", "10", "0", "1.3334"});
        d->click("Command1");
        QVERIFY(d->messages().isEmpty());
        QCOMPARE(d->text("Text8"), QStringLiteral("-200000"));
        QCOMPARE(d->text("Text9"), QStringLiteral("-150000"));
    }

    // Typed with the keyboard alone: Enter moves from box to box up to 计算, Enter on 计算
    // computes, Enter on 下一个 empties the points. Line 1 through (2, 1) and (6, 3) is
    // y = 1 + (x − 2)/2, line 2 through (0, 8) with u = −1 is y = 8 − x: they meet at
    // x = 16/3, y = 8/3.
    void enterMovesAlongTheInputsAndPressesTheFocusedButton()
    {
        QVERIFY(QTest::qWaitForWindowActive(d->open("menulxxjd")));
        const auto focus = [] { return QApplication::focusWidget(); };
        d->type("Text7", "0.75");
        const QStringList figures = {"2", "1", "6", "3", "0", "8", "-1"};
        d->control("Text1")->setFocus();
        for (int i = 1; i <= 7; ++i) {
            const QString box = QStringLiteral("Text%1").arg(i);
            QCOMPARE(focus(), d->control(box));
            if (i == 7)
                QCOMPARE(d->control<QLineEdit>(box)->selectedText(), QStringLiteral("0.75"));
            QTest::keyClicks(focus(), figures[i - 1]);
            QTest::keyClick(focus(), Qt::Key_Return);
        }
        QCOMPARE(d->text("Text7"), QStringLiteral("-1"));
        QCOMPARE(focus(), d->control("Command1"));
        QCOMPARE(d->list(), QStringList());  // Enter in a box never computes
        QTest::keyClick(focus(), Qt::Key_Return);
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->texts({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}), figures.first(6));
        QCOMPARE(d->text("Text8"), QStringLiteral("5.3333"));
        QCOMPARE(d->text("Text9"), QStringLiteral("2.6667"));
        QCOMPARE(d->list().size(), 17);
        QCOMPARE(focus(), d->control("Command3"));
        QTest::keyClick(focus(), Qt::Key_Return);
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text8", "Text9"})
            QCOMPARE(d->text(name), QString());
        QCOMPARE(focus(), d->control("Text1"));
        QCOMPARE(d->list().size(), 17);
        // Enter on a focused 关闭 closes the window with the entry in the report.
        d->control("Command2")->setFocus();
        QTest::keyClick(focus(), Qt::Key_Return);
        QVERIFY(!d->window()->isVisible());
        QCOMPARE(d->reportLines().value(1), QStringLiteral("    《方程交点坐标》："));
    }
};

QTEST_MAIN(FrmJfcjdTest)
#include "frm_jfcjd_test.moc"
