// The radius-design windows frmwjkzh, frmqxckz and frmzjkz driven through the main window:
// inputs typed, 计算 clicked, List1 read, 关闭 clicked, the block read from the report.
// Reference script: tests/reference/curves_reference.py (design_by_external, design_by_tangent,
// design_by_offset).
#include "calculator_driver.h"
#include "worked_examples.h"

#include <QLabel>

using namespace curves_examples;

namespace {

// Expected when a required box is empty. Text that is present but is not a number gives the
// catch-all message instead.
const QString missing = QStringLiteral("请输入必须的数据后计算。");
// Expected when the equation for R has no real root. The \r\n belongs to the compared text.
const QString noRoot = QStringLiteral("缓和曲线长度或外距过小\r\n请重新拟定其值");

}  // namespace

// Qt Test runs each slot once for every row of the slot with the same name plus _data. The slots
// reach the window through d: Command1 computes, Command2 closes and appends the list to the
// report.
class DesignWindowsTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    DesignWindowsTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private slots:
    void controlDesign_data()
    {
        // Every row must stream its values in this column order and with these types. Plain
        // literals fit the QString columns because Qt Test turns const char* into QString.
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("pj");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("spiral");
        QTest::addColumn<bool>("harmony");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("heading");

        const QString one = QStringLiteral("    一、外距控制曲线计算结果：");
        const QString two = QStringLiteral("    二、切线长控制曲线计算结果：");
        // The figures after the angle are R, Ls, Th, Eh, the arc and the whole curve. They can be
        // checked by hand: the arc is R·α − Ls = 564.672·0.6329 − 80 ≈ 277.38, and the whole curve
        // is 277.381 + 2·80 = 437.381.
        QTest::newRow("external distance") << "wjkzh" << "36.1545" << "30" << "80" << false
            << design(" 36.1545", " 564.672", " 80", " 225.059", " 30", " 277.381", " 437.381")
            << QStringList() << one;
        // With the harmony option the spiral box stays empty and the window finds Ls itself: 167,
        // close to the arc of 168.455. The total is 168.455 + 2·167 = 502.455.
        QTest::newRow("external distance, harmony") << "wjkzh" << "36.1545" << "30" << "" << true
            << design(" 36.1545", " 530.029", " 167", " 257.778", " 30", " 168.455", " 502.455")
            << QStringList() << one;
        QTest::newRow("tangent length") << "qxckz" << "36.1545" << "200" << "80" << false
            << design(" 36.1545", " 488.072", " 80", " 200", " 26.076", " 228.901", " 388.901")
            << QStringList() << two;
        // The sign of a left turn appears only in the printed angle; the radius and the lengths
        // stay positive.
        QTest::newRow("tangent length, harmony, left turn") << "qxckz" << "-36.1545" << "200" << "" << true
            << design("-36.1545", " 412.116", " 129", " 200", " 23.303", " 131.828", " 389.828")
            << QStringList() << two;
        QTest::newRow("spiral missing") << "wjkzh" << "36.1545" << "30" << "" << false
            << QStringList() << QStringList{missing} << one;
        QTest::newRow("deflection not a number") << "qxckz" << "abc" << "200" << "80" << false
            << QStringList() << QStringList{catchAll} << two;
        // Eh = (R + p)/cos(α/2) − R with p = Ls²/(24·R) has a minimum over positive R. For this
        // angle and Ls = 80 it is about 7.7, so Eh = 1 has no real root.
        QTest::newRow("external distance too small") << "wjkzh" << "36.1545" << "1" << "80" << false
            << QStringList() << QStringList{noRoot} << one;
        // Th = (R + p)·tan(α/2) + Ls/2 leaves 0.5 for the first part, so R + p would be about 1.5.
        // With p = 266.67/R that sum cannot fall below about 32.7 for a positive R, hence no root.
        QTest::newRow("tangent close to half the spiral") << "qxckz" << "36.1545" << "40.5" << "80" << false
            << QStringList() << QStringList{noRoot} << two;
        // Here R + p = (20 − 40)/0.3275 ≈ −61. Real roots exist, about −4.7 and −56.3, but both
        // are negative, so the message is the catch-all and not the one for a missing root.
        QTest::newRow("negative radius is no design") << "qxckz" << "36.1545" << "20" << "80" << false
            << QStringList() << QStringList{catchAll} << two;
        QTest::newRow("negative external distance") << "wjkzh" << "36.1545" << "-30" << "80" << false
            << QStringList() << QStringList{catchAll} << one;
        // A half turn: the tangents are parallel, no tangent length or external distance exists.
        QTest::newRow("external distance, half turn") << "wjkzh" << "180" << "30" << "80" << false
            << QStringList() << QStringList{catchAll} << one;
        // R = 227.204 leaves the arc R·α − Ls = −80.173: no curve (radius_design_test)
        QTest::newRow("tangent length, spirals longer than the curve") << "qxckz" << "5" << "60" << "100" << false
            << QStringList() << QStringList{catchAll} << two;
        QTest::newRow("tangent length, half turn, harmony") << "qxckz" << "180" << "200" << "" << true
            << QStringList() << QStringList{catchAll} << two;
        // Beyond a half turn: no curve, the same message whatever the control value.
        QTest::newRow("external distance, beyond a half turn") << "wjkzh" << "200" << "30" << "80" << false
            << QStringList() << QStringList{catchAll} << one;
        // Angles are typed as degrees.minutes-seconds, so 180.0001 is 180°00′01″. Likewise −185.3
        // further down is −185°30′.
        QTest::newRow("external distance, a second past a half turn") << "wjkzh" << "180.0001" << "30" << "80" << false
            << QStringList() << QStringList{catchAll} << one;
        QTest::newRow("tangent length, full turn") << "qxckz" << "360" << "200" << "80" << false
            << QStringList() << QStringList{catchAll} << two;
        QTest::newRow("tangent length, left turn beyond a half turn") << "qxckz" << "-185.3" << "200" << "80" << false
            << QStringList() << QStringList{catchAll} << two;
    }

    void controlDesign()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, pj);
        QFETCH(QString, control);
        QFETCH(QString, spiral);
        QFETCH(bool, harmony);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, messages);
        QFETCH(QString, heading);

        QVERIFY(d->open(menuItem));
        QCOMPARE(d->list(), QStringList{hint});
        d->type("Text1", pj);
        d->type("Text2", control);
        d->type("Text3", spiral);
        // Ticking empties and disables Text3, so the typing has to come before it.
        d->tick("Check1", harmony);
        d->click("Command1");
        // After a failure the expected list is empty, so this also checks that the opening hint is
        // gone.
        QCOMPARE(d->list(), expected);
        QCOMPARE(d->messages(), messages);
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        // The report is read after 关闭, since closing is what appends the block. A failed
        // computation must leave no heading behind either.
        QCOMPARE(d->main->reportText(), expected.isEmpty() ? QString() : block(heading, expected));
    }

    void controlDesignControls_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("controlLabel");
        QTest::addColumn<QString>("control");
        // The control values repeat the successful rows of controlDesign, so the computation with
        // Ls = 80 later in the slot gives a full result.
        QTest::newRow("external distance") << "wjkzh" << "外距控制" << "控制外距Eh＝" << "30";
        QTest::newRow("tangent length") << "qxckz" << "切线长控制" << "控制切线长Th＝" << "200";
    }

    void controlDesignControls()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, caption);
        QFETCH(QString, controlLabel);
        QFETCH(QString, control);
        QVERIFY(d->open(menuItem));
        QCOMPARE(d->window()->windowTitle(), caption);
        QCOMPARE(kc::test::child<QLabel>(d->window(), "Label1")->text(), QStringLiteral("路线偏角  ＝"));
        QCOMPARE(kc::test::child<QLabel>(d->window(), "Label2")->text(), controlLabel);
        QCOMPARE(kc::test::child<QLabel>(d->window(), "Label3")->text(), QStringLiteral("缓和曲线LS＝"));
        QCOMPARE(d->control<QLineEdit>("Text1")->toolTip(), QStringLiteral("如36°15′45″按36.1545输入"));
        QCOMPARE(d->control<QLineEdit>("Text2")->toolTip(), QStringLiteral("单位：m"));
        QCOMPARE(d->control<QLineEdit>("Text3")->toolTip(), QStringLiteral("单位：m"));
        QCOMPARE(kc::test::child<QCheckBox>(d->window(), "Check1")->text(), QStringLiteral("需满足线形协调要求吗？"));
        QCOMPARE(d->control<QPushButton>("Command1")->text(), QStringLiteral("计算"));
        QCOMPARE(d->control<QPushButton>("Command2")->text(), QStringLiteral("关闭"));

        // the harmony option empties and disables the spiral box; clearing it enables it again
        d->type("Text3", "80");
        d->tick("Check1", true);
        QCOMPARE(d->control<QLineEdit>("Text3")->text(), QString());
        QVERIFY(!d->control<QLineEdit>("Text3")->isEnabled());
        d->tick("Check1", false);
        QVERIFY(d->control<QLineEdit>("Text3")->isEnabled());
        // Clearing the option does not bring back the 80 typed earlier, which is why the next
        // computation lacks its spiral length.
        QCOMPARE(d->control<QLineEdit>("Text3")->text(), QString());
        // and the next computation reports the missing input
        d->type("Text1", "36.1545");
        d->type("Text2", control);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{missing});

        // Esc closes without appending, also after a computation; reopening starts afresh
        d->type("Text3", "80");
        d->click("Command1");
        // A full result has eight lines. The check makes sure there is something to append,
        // otherwise the empty report after Esc would prove nothing.
        QCOMPARE(d->list().size(), 8);
        QTest::keyClick(d->control<QLineEdit>("Text1"), Qt::Key_Escape);
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->main->reportText(), QString());
        QVERIFY(d->open(menuItem));
        QCOMPARE(d->list(), QStringList{hint});
        QCOMPARE(d->control<QLineEdit>("Text1")->text(), QString());
        QVERIFY(!kc::test::child<QCheckBox>(d->window(), "Check1")->isChecked());
        QVERIFY(d->control<QLineEdit>("Text3")->isEnabled());
    }

    void offsetControl_data()
    {
        QTest::addColumn<QString>("t0");
        QTest::addColumn<QString>("y0");
        QTest::addColumn<QString>("spiral");
        QTest::addColumn<bool>("harmony");
        QTest::addColumn<QString>("pj");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("messages");

        // t0 runs back from JD along the tangent, so the point is 250.669 − 100 = 150.669 from ZH,
        // beyond the spiral of 80. The shifted circle has an offset of about 10.01 there, against
        // the typed 10.
        QTest::newRow("point on the arc") << "100" << "10" << "80" << false << "36.1545"
            << design(" 36.1545", " 642.941", " 80", " 250.669", " 34.029", " 326.917", " 486.917") << QStringList();
        // The point is 257.965 − 200 = 57.965 from ZH, short of Ls = 80. The spiral's offset there
        // is about 57.965³/(6·665.234·80) ≈ 0.61, against the typed 0.6.
        QTest::newRow("point on the spiral") << "200" << "0.6" << "80" << false << "36.1545"
            << design(" 36.1545", " 665.234", " 80", " 257.965", " 35.179", " 341.027", " 501.027") << QStringList();
        QTest::newRow("harmony, refitted spiral") << "100" << "10" << "" << true << "36.1545"
            << design(" 36.1545", " 590.403", " 186", " 287.13", " 33.417", " 187.666", " 559.666") << QStringList();
        // Ls keeps its fraction here, unlike the 186 of the refitted row. The total 38.619 differs
        // from 2·13.808 + 11.004 = 38.62 because each printed value is rounded on its own.
        QTest::newRow("harmony, first test passes") << "5" << "1" << "" << true << "36.1545"
            << design(" 36.1545", " 39.203", " 13.808", " 19.807", " 2.262", " 11.004", " 38.619") << QStringList();
        QTest::newRow("normal offset missing") << "100" << "" << "80" << false << "36.1545"
            << QStringList() << QStringList{missing};
        QTest::newRow("no circle through the point") << "100" << "-10" << "80" << false << "36.1545"
            << QStringList() << QStringList{noRoot};
        // This row and the next give the fit inputs it cannot solve. Both have to end with the
        // catch-all message, not with a hang or a meaningless radius.
        QTest::newRow("fit runs away") << "10" << "60" << "20" << false << "90"
            << QStringList() << QStringList{catchAll};
        QTest::newRow("fit never settles") << "50" << "50" << "20" << false << "120"
            << QStringList() << QStringList{catchAll};
        QTest::newRow("half turn") << "100" << "10" << "80" << false << "180"
            << QStringList() << QStringList{catchAll};
        QTest::newRow("beyond a half turn") << "100" << "10" << "80" << false << "200"
            << QStringList() << QStringList{catchAll};
        // 359.5959 reads as 359°59′59″.
        QTest::newRow("a second short of a full turn") << "100" << "10" << "80" << false << "359.5959"
            << QStringList() << QStringList{catchAll};
    }

    void offsetControl()
    {
        QFETCH(QString, t0);
        QFETCH(QString, y0);
        QFETCH(QString, spiral);
        QFETCH(bool, harmony);
        QFETCH(QString, pj);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, messages);

        QVERIFY(d->open("zhijkzh"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("支距控制"));
        QCOMPARE(d->list(), QStringList{hint});
        QCOMPARE(kc::test::child<QLabel>(d->window(), "Label2")->text(), QStringLiteral("切向支距t0＝"));
        QCOMPARE(kc::test::child<QLabel>(d->window(), "Label4")->text(), QStringLiteral("法向支距y0＝"));
        QCOMPARE(d->control<QLineEdit>("Text4")->toolTip(), QString());
        d->type("Text1", pj);
        d->type("Text2", t0);
        // The normal offset sits in Text4, because Text3 is the spiral box as in the other two
        // windows.
        d->type("Text4", y0);
        d->type("Text3", spiral);
        d->tick("Check1", harmony);
        d->click("Command1");
        QCOMPARE(d->list(), expected);
        QCOMPARE(d->messages(), messages);
        // the boxes keep what was typed
        QCOMPARE(d->control<QLineEdit>("Text2")->text(), t0);
        d->click("Command2");
        QCOMPARE(d->main->reportText(),
                 expected.isEmpty() ? QString()
                                    : block(QStringLiteral("    三、支距控制曲线计算结果："), expected));
    }

    void failedComputeEmptiesTheListFirst()
    {
        // a successful result, then a failing one: the list is empty and closing appends nothing
        QVERIFY(d->open("wjkzh"));
        d->type("Text1", "36.1545");
        d->type("Text2", "30");
        d->type("Text3", "80");
        d->click("Command1");
        QCOMPARE(d->list().size(), 8);
        // An external distance of 1 has no root with Ls = 80, so this computation fails after a
        // successful one in the same window.
        d->type("Text2", "1");
        d->click("Command1");
        QCOMPARE(d->list(), QStringList());
        d->click("Command2");
        // The earlier success must not reach the report: closing appends what the list holds at
        // that moment, not the last good result.
        QCOMPARE(d->main->reportText(), QString());
    }
};

// The windows are widgets, so the test needs the application object that QTEST_MAIN creates. The
// class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(DesignWindowsTest)
#include "design_windows_test.moc"
