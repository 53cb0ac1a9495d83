// The straight-line window, driven through the main window's menu item.
// Expected values: the window's worked examples, and hand calculations noted beside them.
#include "calculator_driver.h"
#include "common/report_text.h"
#include "highway/tools/tools_messages.h"

#include <QTabWidget>
#include <QTest>

using kc::test::lines;

class FrmXxfcTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmXxfcTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    void showTab(int tab) { d->control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(tab); }
    void twoPoints(const QString& x1, const QString& y1, const QString& x2, const QString& y2)
    {
        showTab(0);
        d->type("Text1", x1);
        d->type("Text2", y1);
        d->type("Text3", x2);
        d->type("Text4", y2);
        d->click("Command1");
    }

private slots:
    void twoPointsGiveTheEquationOfEachCase_data()
    {
        QTest::addColumn<QStringList>("points");
        QTest::addColumn<QString>("equation");
        QTest::newRow("rising") << QStringList{"1", "3", "3", "7"} << QStringLiteral("    Y=2X+1");
        QTest::newRow("falling_half") << QStringList{"0", "1", "2", "0"} << QStringLiteral("    Y=-.5X+1");
        QTest::newRow("negative_intercept_after_plus") << QStringList{"0", "-1", "1", "1"} << QStringLiteral("    Y=2X+-1");
        QTest::newRow("vertical") << QStringList{"2", "1", "2", "5"} << QStringLiteral("    X=2");
        QTest::newRow("horizontal") << QStringList{"1", "4", "3", "4"} << QStringLiteral("    Y=4");
        QTest::newRow("one_point") << QStringList{"2", "3", "2", "3"} << QStringLiteral("    为个一点");
    }
    void twoPointsGiveTheEquationOfEachCase()
    {
        QFETCH(QStringList, points);
        QFETCH(QString, equation);
        d->open("menuxxfc");
        twoPoints(points[0], points[1], points[2], points[3]);
        KC_COMPARE_LINES(d->list(), QStringList{QStringLiteral("    －－－－原始数据－－－－"), QStringLiteral("    X1＝") + points[0],
                                                QStringLiteral("    Y1＝") + points[1], QStringLiteral("    X2＝") + points[2],
                                                QStringLiteral("    Y2＝") + points[3], QString(),
                                                QStringLiteral("    ～～～～线性方程～～～～"), equation});
    }

    void twoPointsThenInterpolationIntoTheReport()
    {
        QCOMPARE(d->open("menuxxfc")->windowTitle(), QStringLiteral("线性方程"));
        twoPoints(" 1", "3", "3", "7");
        showTab(2);
        QCOMPARE(d->window()->focusWidget(), d->control("Text8"));
        d->type("Text8", "5");
        d->click("Command3");
        QCOMPARE(d->text("Text9"), QStringLiteral("11"));
        // x from y: (11 − 1)/2 = 5; the lines carry the box texts with blanks trimmed.
        d->type("Text9", " 11 ");
        d->click("Command4");
        QCOMPARE(d->text("Text8"), QStringLiteral("5"));
        d->click("Command1");  // compute does nothing on the interpolation tab
        d->click("Command2");
        KC_COMPARE_LINES(d->reportLines(),
                         lines({"", "    《线性方程计算结果》", "", "    －－－－原始数据－－－－", "    X1＝ 1", "    Y1＝3",
                                "    X2＝3", "    Y2＝7", "", "    ～～～～线性方程～～～～", "    Y=2X+1", "",
                                "    X＝5    Y＝11", "", "    X＝5    Y＝11", "    --------------------------------------"}));
    }

    void pointAndSlopeThenAnotherSlope()
    {
        d->open("menuxxfc");
        showTab(1);
        d->type("Text5", "1");
        d->type("Text6", "2");
        d->type("Text7", "0");
        d->click("Command1");
        KC_COMPARE_LINES(d->list(), lines({"    －－－－原始数据－－－－", "    X1＝1", "    Y1＝2", "    K＝0", "",
                                           "    ～～～～线性方程～～～～", "    Y=0X+2"}));
        // Slope 0: "<<<" has no x and ends silently.
        showTab(2);
        d->type("Text9", "4");
        d->click("Command4");
        QCOMPARE(d->list().size(), 7);
        QCOMPARE(d->text("Text8"), QString());

        // A second line in the same opening: interpolation works on it.
        showTab(1);
        d->type("Text7", "-0.5");
        d->click("Command1");  // y = −0.5·x + 2.5
        showTab(2);
        d->type("Text8", "3");
        d->click("Command3");
        QCOMPARE(d->text("Text9"), QStringLiteral("1"));
        QCOMPARE(d->messages(), QStringList());
    }

    // Interpolation needs a line computed in the same opening. A fresh window, or one
    // reopened from the menu after a line was computed and the window closed (Esc, the close
    // box or 关闭), refuses ">>>" and "<<<" with the window's message, fills no box and lists
    // nothing; 关闭 then appends nothing (never "X＝5    Y＝0", nor Y＝11 of the old line).
    void interpolationWithoutALineOfThisOpening_data()
    {
        QTest::addColumn<QString>("earlier");  // how an earlier opening with a line ended
        QTest::newRow("fresh_program") << QString();
        QTest::newRow("line_closed_with_esc") << QStringLiteral("esc");
        QTest::newRow("line_closed_with_close_box") << QStringLiteral("box");
        QTest::newRow("line_reported_with_close_button") << QStringLiteral("button");
    }
    void interpolationWithoutALineOfThisOpening()
    {
        QFETCH(QString, earlier);
        QString reportBefore;
        if (!earlier.isEmpty()) {
            d->open("menuxxfc");
            twoPoints("1", "3", "3", "7");  // Y=2X+1
            d->closeBy(earlier, QStringLiteral("Command2"));
            QVERIFY(!d->window()->isLoaded());
            reportBefore = d->report();
        }
        d->open("menuxxfc");
        showTab(2);
        d->type("Text8", "5");
        d->click("Command3");
        QCOMPARE(d->text("Text9"), QString());
        d->type("Text9", "11");
        d->click("Command4");
        QCOMPARE(d->text("Text8"), QStringLiteral("5"));
        QCOMPARE(d->messages(), (QStringList{kc::highway::tools::LineFailureMessage, kc::highway::tools::LineFailureMessage}));
        QCOMPARE(d->messageTitles(), (QStringList{QStringLiteral("信息提示"), QStringLiteral("信息提示")}));
        QCOMPARE(d->list(), QStringList());
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), reportBefore);

        // A line computed in this opening is interpolated on again.
        d->open("menuxxfc");
        twoPoints("0", "1", "2", "0");  // Y=-.5X+1
        showTab(2);
        d->type("Text8", "4");
        d->click("Command3");
        QCOMPARE(d->text("Text9"), QStringLiteral("-1"));
        QCOMPARE(d->messages().size(), 2);
    }

    void afterAVerticalLineXIsItsXAndYHasNone()
    {
        d->open("menuxxfc");
        twoPoints("2", "1", "2", "5");
        showTab(2);
        d->type("Text9", "123");
        d->click("Command4");
        QCOMPARE(d->text("Text8"), QStringLiteral("2"));
        d->type("Text8", "6");
        d->click("Command3");
        QCOMPARE(d->text("Text9"), QStringLiteral("123"));
        KC_COMPARE_LINES(d->list().mid(8), lines({"", "    X＝2    Y＝123"}));
        QCOMPARE(d->messages(), QStringList());
    }

    void anOverflowShowsTheMessageAndKeepsTheEchoOrTheList()
    {
        d->open("menuxxfc");
        twoPoints("0", "0", "1e-300", "1e300");
        QCOMPARE(d->messages(), QStringList{QStringLiteral("在计算时出错，请检查数据后再试试。")});
        QCOMPARE(d->messageTitles(), QStringList{QStringLiteral("信息提示")});
        QCOMPARE(d->list().size(), 7);
        QCOMPARE(d->list().last(), QStringLiteral("    ～～～～线性方程～～～～"));

        twoPoints("1", "3", "3", "7");
        showTab(1);
        d->type("Text5", "1e300");
        d->type("Text6", "0");
        d->type("Text7", "1e300");
        d->click("Command1");
        QCOMPARE(d->messages().size(), 2);
        QCOMPARE(d->list().last(), QStringLiteral("    Y=2X+1"));
        // The line kept is still the last one computed.
        showTab(2);
        d->type("Text8", "5");
        d->click("Command3");
        QCOMPARE(d->text("Text9"), QStringLiteral("11"));
    }

    // Two points that overflow list their echo with no line: an interpolation then has no
    // line of those points and ends silently, instead of using the line computed before.
    void noInterpolationOnALineBeforeAFailedCompute()
    {
        d->open("menuxxfc");
        twoPoints("1", "3", "3", "7");
        twoPoints("0", "0", "1e-300", "1e300");
        QCOMPARE(d->messages().size(), 1);
        showTab(2);
        d->type("Text8", "5");
        d->type("Text9", "");
        d->click("Command3");
        QCOMPARE(d->text("Text9"), QString());  // never 11 from Y=2X+1
        QCOMPARE(d->list().size(), 7);
        showTab(0);
        twoPoints("1", "3", "3", "7");
        showTab(2);
        d->click("Command3");
        QCOMPARE(d->text("Text9"), QStringLiteral("11"));
    }

    void closingWithAnEmptyListAppendsNothing()
    {
        d->open("menuxxfc");
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());
    }
};

QTEST_MAIN(FrmXxfcTest)
#include "frm_xxfc_test.moc"
