// The special-curve windows opened from the highway main window's menu: each menu item opens
// its calculator (not a stand-in), and a computed result reaches the main window's report.
#include "scripted_ui.h"

#include "framework/calculator_dialog.h"
#include "shell/frm_main.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QTest>

#include <memory>

class SpecialMenuTest : public QObject {
    Q_OBJECT
    std::unique_ptr<kc::test::ScriptedUi> ui;
    std::unique_ptr<kc::shell::FrmMain> main;

private slots:
    void init()
    {
        ui = std::make_unique<kc::test::ScriptedUi>();
        main = std::make_unique<kc::shell::FrmMain>();
        main->startUp(QString());
        main->show();
    }
    void cleanup()
    {
        QVERIFY2(ui->unexpected.isEmpty(), qPrintable(ui->unexpected.join(QLatin1Char('\n'))));
        main.reset();
        ui.reset();
    }

    void menuItemOpensItsCalculator_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        QTest::newRow("qjxpqx") << "qjxpqx" << "frmqjxpqx";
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
        main->findChild<QAction*>(action)->trigger();
        auto* calc = qobject_cast<kc::framework::CalculatorDialog*>(kc::test::topLevel(window));
        QVERIFY(calc);
        QVERIFY(calc->isModal());
        QTest::keyClick(calc, Qt::Key_Escape);
        QVERIFY(!calc->isVisible());
        QCOMPARE(main->reportText(), QString());
    }

    void resultReachesTheReport()
    {
        main->findChild<QAction*>(QStringLiteral("lxqxjqj"))->trigger();
        QWidget* calc = kc::test::topLevel(QStringLiteral("frmlxqxjj"));
        QVERIFY(calc);
        kc::test::typeText(calc->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("600"));
        kc::test::typeText(calc->findChild<QLineEdit*>(QStringLiteral("Text2")), QStringLiteral("300"));
        kc::test::typeText(calc->findChild<QLineEdit*>(QStringLiteral("Text3")), QStringLiteral("0"));
        calc->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
        calc->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
        QCOMPARE(main->reportText(),
                 QStringLiteral("\r\n\r\n    十二、卵型曲线精确解计算结果：\r\n"
                                "\r\n    半径         （m）  RA ＝   600\r\n    半径         （m）  RB ＝   300\r\n"
                                "    两圆最小距离  （m） D  ＝   0\r\n    缓和曲线参数  （m） A  ＝   0\r\n"
                                "    中间缓和段角度（°）τ ＝   0\r\n    大圆夹角      （°）γ1＝   0\r\n"
                                "    小圆夹角      （°）γ2＝   0\r\n    --------------------------------------"));
        QVERIFY(main->reportDirty());
    }
};

QTEST_MAIN(SpecialMenuTest)
#include "multipoint_menu_test.moc"
