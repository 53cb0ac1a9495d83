// The orthotropic-plate window driven through the bridge main window offscreen: its load
// step, captions and tool tips, the example deck read back from the report to the last
// character with and without the table of coefficients, and the failures, which write
// nothing. The coefficients are those of tests/reference/orthotropic_plate_reference.py.
#include "distribution_window_steps.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using kc::test::lines;

namespace {

using Changes = kc::test::BoxTexts;

// N 5, L 20, LB 1.6, JX 0.02, JY 0.002, JTX+JTY 0.004, XB 7, RB 0.5 (DX 0.05 from the load step).
const Changes ExampleDeck{{"txtn", "5"},     {"txtl", "20"},     {"txtxb", "7"},      {"txtrb", "0.5"},
                          {"txtlb", "1.6"},  {"txtjx", "0.02"},  {"txtjy", "0.002"},  {"txtjtxy", "0.004"}};

// Report block up to the beam positions, kept apart from the tail because the optional table is
// printed between the two. Numbers below one lose their leading zero, so 0.05 reads .05. Each Y is
// the beam's distance from the plate's centre line: beam 1 of 5 at 1.6 m spacing gives (1 − 3) ·
// 1.6 = −3.2.
const QStringList SheetHead = lines({
    "",
    "     ---------------******比拟正交异性板法计算刚接梁（或）桥******---------------",
    "",
    "     计算影响线所用的插值点间距(m)DX= .05",
    "     桥孔主梁的根数(根)N= 5",
    "     主梁计算跨径(m)L= 20",
    "     单根主梁宽度(m)LB= 1.6",
    "     人行道宽度(m)RB= .5",
    "     行车道宽度(m)XB= 7  ( 2横向布置车道数)",
    "     比拟板纵向单位宽度的截面抗弯惯矩(m3)JX= .02",
    "     比拟板横向单位宽度的截面抗弯惯矩(m3)JY= .002",
    "     比拟板纵向、横向单位宽度截面抗扭惯矩之和(m3)JTX+JTY= .004",
    "",
    "     主梁梁位坐标        Y",
    "",
    "",
    "      1                 -3.2",
    "      2                 -1.6",
    "      3                  0",
    "      4                  1.6",
    "      5                  3.2",
    "",
});

// The deck is symmetric about beam 3, so beams 1 and 5, and beams 2 and 4, must print equal
// coefficients. Blanks at line ends count in the comparison.
const QStringList SheetTail = lines({
    "",
    "",
    "       ＋ ＋ ＋ ＋  *   *   *  荷载横向分布系数   *   *   *   ＋ ＋ ＋ ＋  ",
    "",
    "     NO.     Y        MCQ（汽车）        MCG（挂车）        MCL（履带车）        MCR（人群）",
    "",
    "      1    -3.2         .47407            .25961           .2874               .24266",
    "      2    -1.6         .44289            .23639           .2478               .19363",
    "      3     0           .4071             .20802           .20654              .18586",
    "      4     1.6         .44289            .23639           .2478               .19363",
    "      5     3.2         .47407            .25961           .2874               .24266",
    "",
});

}  // namespace

class FrmBnbfTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmBnbfTest() : CalculatorTestCase(kc::test::Program::Berel) {}

private:

private slots:
    void freshWindow()
    {
        QVERIFY(d->open("bnb"));
        QCOMPARE(d->window()->objectName(), QStringLiteral("frmbnbf"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("比拟板法"));
        QCOMPARE(d->text("txtdx"), QStringLiteral("0.05"));
        // Apart from the load step, a new window offers no default, so each of these boxes must
        // start empty.
        for (const char* box : {"txtn", "txtl", "txtxb", "txtrb", "txtlb", "txtjx", "txtjy", "txtjtxy"})
            QCOMPARE(d->text(box), QString());
        QVERIFY(!d->isChecked("Check1"));
        QCOMPARE(d->control("Frame1")->property("title").toString(), QStringLiteral("原始数据："));
        QCOMPARE(d->text("Label9"), QStringLiteral("插值点间距(m)DX="));
        QCOMPARE(d->text("Label8"), QStringLiteral("比拟板纵向与横向截面抗扭惯矩之和(m3)JTX+JTY="));
        QCOMPARE(d->control("txtdx")->toolTip(), QStringLiteral("本值一般不用更改！"));
        QCOMPARE(d->text("Check1"), QStringLiteral("需要详细数据"));
        QCOMPARE(d->control("Check1")->toolTip(), QStringLiteral("本复选框一般不用选。"));
        QCOMPARE(d->text("Command1"), QStringLiteral("帮助"));
        QCOMPARE(d->text("Command3"), QStringLiteral("计算"));
        QCOMPARE(d->text("Command2"), QStringLiteral("关闭"));
    }

    void exampleDeckIntoTheReport()
    {
        d->open("bnb");
        d->typeAll(ExampleDeck);
        d->click("Command3");
        QCOMPARE(d->messages(), lines({"本程序已计算完成，谢谢！"}));
        QCOMPARE(d->messageTitles(), lines({"信息提示"}));
        // A successful run hides the window but keeps it loaded, which lets the second half of
        // this test reuse the typed deck.
        QVERIFY(!d->window()->isVisible() && d->window()->isLoaded());
        const QStringList sheet = SheetHead + SheetTail;
        KC_COMPARE_LINES(d->reportLines(), sheet);
        // The raw text pins the line breaks as well: one CRLF before the first line, none after
        // the last.
        QCOMPARE(d->report(), QStringLiteral("\r\n") + sheet.join(QStringLiteral("\r\n")));

        // Shown again as it was; with the table a second whole block follows.
        d->open("bnb");
        QCOMPARE(d->text("txtxb"), QStringLiteral("7"));
        // Nothing else is typed before the second run, so any difference in its block comes from
        // the check box.
        d->tick("Check1", true);
        d->click("Command3");
        const QStringList report = d->reportLines();
        // The plate is 5 · 1.6 = 8 m wide, and a step of 0.05 m gives 160 intervals, hence 161
        // points of two lines each. The 4 and the 1 are the table's heading lines and its row of
        // beam numbers.
        QCOMPARE(report.size(), 2 * sheet.size() + 4 + 1 + 2 * 161);
        // The first block must stay in the report untouched, so the second starts right after its
        // last line.
        const QStringList second = report.mid(sheet.size());
        KC_COMPARE_LINES(second.mid(0, SheetHead.size()), SheetHead);
        // Counted from the end, the tail is found whatever the length of the table before it.
        KC_COMPARE_LINES(second.mid(second.size() - SheetTail.size()), SheetTail);
        KC_COMPARE_LINES(second.mid(SheetHead.size(), 7), lines({
            "",
            "     荷载作用下的影响线坐标",
            "",
            "     No.    Y（序号）",
            "     梁号 1     梁号 2     梁号 3     梁号 4     梁号 5     ",
            "      1    -4",
            "      .5055      .3366      .1835      .0483     -.0742     ",
        }));
        // Point 32 lies at −2.45 and prints a hundredth low; point 161 mirrors point 1.
        QVERIFY(second.contains(QStringLiteral("      32    -2.46")));
        // Skips the head, five heading lines and the 160 earlier points at two lines each. By
        // symmetry the last point shows the first point's values in reverse order.
        KC_COMPARE_LINES(second.mid(SheetHead.size() + 5 + 2 * 160, 2), lines({
            "      161     4",
            "     -.0742      .0483      .1835      .3366      .5055     ",
        }));
    }

    // Each row lists just the boxes that differ from the example deck, with the message and title
    // expected. Qt Test runs failuresWriteNothing once per row.
    void failuresWriteNothing_data()
    {
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        const QString input = QStringLiteral("输入出错");
        const QString compute = QStringLiteral("出错提示");
        const QString computeText = QStringLiteral("发生错误，请重新输入数据！");
        QTest::newRow("all_empty_but_dx") << Changes{{"txtn", ""}, {"txtl", ""}, {"txtxb", ""}, {"txtrb", ""},
                                                     {"txtlb", ""}, {"txtjx", ""}, {"txtjy", ""}, {"txtjtxy", ""}}
                                          << QStringLiteral("请输入N、L、LB、JX及JY的数值、即不能为零！") << input;
        QTest::newRow("fractional_beam_count") << Changes{{"txtn", "4.5"}}
                                               << QStringLiteral("主梁根数N必须为整数，请重新输入！") << input;
        // The plate is 8 m wide, so a 9 m carriageway reaches 0.5 m past each edge.
        QTest::newRow("carriageway_beyond_the_plate")
            << Changes{{"txtxb", "9"}} << QStringLiteral("荷载位置超出比拟板宽度，请检查N、LB、XB、RB的数值！") << input;
        QTest::newRow("dx_zero") << Changes{{"txtdx", "0"}} << computeText << compute;
        // 16 · 1.6 = 25.6 m needs 513 points, far fewer than mostLoadPointsPass gets through, so
        // the number of beams is what fails here.
        QTest::newRow("sixteen_beams") << Changes{{"txtn", "16"}} << computeText << compute;
        // 10 · 9.75 = 97.5 m at 0.05 m is 1950 intervals and so 1951 points, one more than
        // mostLoadPointsPass accepts.
        QTest::newRow("1951_points") << Changes{{"txtn", "10"}, {"txtlb", "9.75"}} << computeText << compute;
        // Torsion rises 250 times, from 0.004 to 1, while the bending values JX and JY stay as
        // they are.
        QTest::newRow("alpha_above_one") << Changes{{"txtjtxy", "1"}} << computeText << compute;
        // 1e400 lies beyond the range of a double (about 1.8e308); it must end in the computing
        // error, not in an input message.
        QTest::newRow("overflowing_box") << Changes{{"txtl", "1e400"}} << computeText << compute;
    }

    void failuresWriteNothing()
    {
        QFETCH(Changes, changes);
        QFETCH(QString, message);
        QFETCH(QString, title);
        d->open("bnb");
        d->typeAll(ExampleDeck);
        // Typed after the deck so that the row's values replace the good ones; an empty string
        // clears its box.
        d->typeAll(changes);
        d->click("Command3");
        kc::test::expectFailureWroteNothing(*d, message, title);
    }

    void mostLoadPointsPass()
    {
        // N·LB = 97.49 m: 1950 load points.
        d->open("bnb");
        d->typeAll(ExampleDeck);
        d->typeAll({{"txtn", "10"}, {"txtlb", "9.749"}});
        d->click("Command3");
        QCOMPARE(d->messageTitles(), lines({"信息提示"}));
        // The echoed N of 10 shows that the changed deck, not the example's five beams, reached
        // the report.
        QVERIFY(d->reportLines().contains(QStringLiteral("     桥孔主梁的根数(根)N= 10")));
    }

    void closeUnloads()
    {
        d->open("bnb");
        // Differs from the default on purpose: finding 0.05 after reopening proves that the window
        // was built afresh.
        d->type("txtdx", "0.1");
        d->type("txtn", "5");
        d->click("Command2");
        // Closing unloads the window, unlike a calculation, which just hides it, so typed values
        // are lost.
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());
        d->open("bnb");
        QCOMPARE(d->text("txtdx"), QStringLiteral("0.05"));
        QCOMPARE(d->text("txtn"), QString());
    }

    void helpWindow()
    {
        d->open("bnb");
        kc::test::expectHelpWindow(*d, QStringLiteral("Command1"), QStringLiteral("frmbnbfh"));
    }
};

// Supplies main(). The moc include must follow the class, because a Q_OBJECT class defined in a
// .cpp file needs its generated code compiled in the same unit.
QTEST_MAIN(FrmBnbfTest)
#include "frm_bnbf_test.moc"
