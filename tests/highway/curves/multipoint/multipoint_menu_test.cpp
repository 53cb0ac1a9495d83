// The special-curve windows opened from the highway main window's menu: each menu item opens
// its calculator (not a stand-in), and a computed result reaches the main window's report.
#include "calculator_driver.h"

#include "framework/calculator_dialog.h"

// Both slots work through the driver d, which opens a window by its menu action and then types and
// clicks in it. The table-driven slot checks which dialog an action opens and leaves with Escape,
// which must add nothing to the report. The other slot goes the whole way: boxes filled, Command1
// to compute, Command2 to close, and then the raw report text is compared, line breaks included.
class SpecialMenuTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    SpecialMenuTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private slots:
    void menuItemOpensItsCalculator_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        QTest::newRow("qjxpqx") << "qjxpqx" << "frmqjxpqx";
        // The action and the window name can differ, as here, so neither can be derived from the
        // other.
        QTest::newRow("fuquxian") << "fuquxian" << "frmfuqx";
        QTest::newRow("xjdpqx") << "xjdpqx" << "frmxjdpqx";
        QTest::newRow("sxqxsj") << "sxqxsj" << "frmsxqxsj";
        QTest::newRow("txqxsj") << "txqxsj" << "frmtxpqx";
        QTest::newRow("lxqxsj") << "lxqxsj" << "frmlxqxsj";
        QTest::newRow("lxqxjqj") << "lxqxjqj" << "frmlxqxjj";
        QTest::newRow("sdyqxfs") << "sdyqxfs" << "frmsdyqxsj";
    }
    void menuItemOpensItsCalculator()
    {
        QFETCH(QString, action);
        QFETCH(QString, window);
        // The cast gives null for a window of another class, so QVERIFY stops the row before calc
        // is used.
        auto* calc = qobject_cast<kc::framework::CalculatorDialog*>(d->open(action));
        QVERIFY(calc);
        QCOMPARE(calc->objectName(), window);
        QVERIFY(calc->isModal());
        d->key(Qt::Key_Escape);
        QVERIFY(!calc->isVisible());
        QCOMPARE(d->report(), QString());
    }

    void resultReachesTheReport()
    {
        // A distance of 0 is accepted here, and the derived values are listed as 0.
        QVERIFY(d->open(QStringLiteral("lxqxjqj")));
        d->type("Text1", "600");
        d->type("Text2", "300");
        d->type("Text3", "0");
        d->click("Command1");
        d->click("Command2");
        QCOMPARE(d->report(),
                 QStringLiteral("\r\n\r\n    十二、卵型曲线精确解计算结果：\r\n"
                                "\r\n    半径         （m）  RA ＝   600\r\n    半径         （m）  RB ＝   300\r\n"
                                "    两圆最小距离  （m） D  ＝   0\r\n    缓和曲线参数  （m） A  ＝   0\r\n"
                                "    中间缓和段角度（°）τ ＝   0\r\n    大圆夹角      （°）γ1＝   0\r\n"
                                "    小圆夹角      （°）γ2＝   0\r\n    --------------------------------------"));
        QVERIFY(d->mainWindow().reportDirty());
    }
};

QTEST_MAIN(SpecialMenuTest)
#include "multipoint_menu_test.moc"
