// The test kit on a bridge calculator: the section window opened by its menu item, an
// option chosen, boxes typed, a failure read from its message box, then a run that writes
// its sheet and hides the window. Expected values: the section windows' worked examples
// (sections_windows_test.cpp).
#include "calculator_driver.h"

#include "framework/form_window.h"

#include <QTest>

class KitBridgeTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    KitBridgeTest() : CalculatorTestCase(kc::test::Program::Berel) {}

private slots:
    void failureThenComputeAndHide()
    {
        QVERIFY(d->open("gjt"));
        d->type("Text1", "1.6");
        d->type("Text4", "0.3");
        d->choose("Option6");
        d->click("Command1");
        QCOMPARE(d->messages(), kc::test::lines({"构件的各个高度或宽度不能同时为零！"}));
        QCOMPARE(d->messageTitles(), kc::test::lines({"输入出错"}));
        QCOMPARE(d->report(), QString());
        d->clearMessages();

        d->type("Text3", "0.5");
        d->type("Text5", "1.0");
        d->choose("Option1");
        d->click("Command1");
        QCOMPARE(d->messageTitles(), kc::test::lines({"信息提示"}));
        QVERIFY(!d->window()->isVisible() && d->window()->isLoaded());
        QCOMPARE(d->text("Text17"), QStringLiteral("0.041666667"));
        QVERIFY(d->reportLines().last().endsWith(QStringLiteral("～～～～～～～～～～～～～～～～～～")));
    }
};

QTEST_MAIN(KitBridgeTest)
#include "kit_bridge_test.moc"
