// The load-effect windows driven through the bridge main window offscreen: the
// moment-and-shear window frmwjjl (its lists, its prefill from frmgjj, the worked examples
// read back from the report, the out-of-range boxes, the refused zero span, clear), the
// load-combination window frmhzzh (its prefill from frmwjjl, the chain, the sheet, the
// zero denominator, clear) and the lane-load window frmchdwj.
#include "calculator_driver.h"

#include "framework/berel_program.h"
#include "framework/calculator_window.h"
#include "framework/form_window.h"
#include "shell/berel/frm_qljs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using kc::test::lines;

namespace {

using Changes = QList<QPair<QString, QString>>;  // control name, text typed

// These texts are compared exactly, punctuation included: this one ends in a full-width ！, while
// Beyond ends in an ASCII !. Retyping either mark in the other width would fail the comparisons.
const QString Done = QStringLiteral("本程序已计算完成，谢谢！");
const QString DoneTitle = QStringLiteral("信息提示");
// frmwjjl and frmhzzh both report a failed run with this text and the title below it. The
// lane-load window words its own refusals, so its tests spell them out in place.
const QString ComputeError = QStringLiteral("发生错误，请重新输入数据！");
const QString ComputeErrorTitle = QStringLiteral("出错提示");
// This box comes once for each figure the span has outgrown and does not stop the run. It
// therefore appears in the expected lists several times, in front of Done or ComputeError, and
// under the program's title instead of a title of its own.
const QString Beyond = QStringLiteral("计算跨径已经超出本程序范围!");

// The sheet of the defaults at L = 20 with mq 0.5, mg 0.4 and Option1.
const QStringList DefaultsSheet = lines({
    "",
    "       ～～～～～～弯矩及剪力计算～～～～～～",
    "",
    "       《设计数据》",
    "",
    "       计算荷载＝汽车-20级",
    "       验算荷载＝挂车-100",
    "       计算跨径(m)＝20",
    "",
    "       《计算结果》",
    "",
    "       －－－－－－计算荷载－－－－－－",
    "",
    "       跨中弯矩(KN.m)＝ 1296",
    "       1/4弯矩(KN.m)＝ 1002",
    "       支点剪力(KN)＝ 291.6",
    "",
    "       －－－－－－验算荷载－－－－－－",
    "",
    "       跨中弯矩(KN.m)＝ 3700",
    "       1/4弯矩(KN.m)＝ 2950",
    "       支点剪力(KN)＝ 840",
    "",
    "       冲击系数＝ 1.1875",
    "",
    "       －－－－－－多车道时折减后的弯矩及剪力－－－－－－",
    "       ",
    "       计算荷载分布系数mq＝0.5",
    "       验算荷载分布系数mg＝0.4",
    "       计算荷载(KN.m)＝ 769.5",
    "       验算荷载(KN.m)＝ 1480",
    "       ",
});

// The lane-load sheet at L = 20, 公路－Ⅰ级, 一般人群荷载, mq 0.5, mg 0.3.
const QStringList LaneSheet = lines({
    "",
    "       ～～～～～～车道弯距剪力～～～～～～",
    "",
    "       《设计数据》",
    "",
    "       车道荷载等级     ＝公路－Ⅰ级",
    "       人群荷载         ＝一般人群荷载",
    "       计算跨径(m)      ＝20",
    "",
    "       《计算结果》",
    "",
    "       －－－－－－荷载数据－－－－－－",
    "",
    "       车道均布qk(KN/m) ＝10.5",
    "       车道集中Pk(KN)   ＝240",
    "       人群均布qk(KN/m2)＝3",
    "",
    "       －－－－－－弯距剪力荷载－－－－－－",
    "",
    "       车道跨中弯矩(KN.m)＝1725",
    "       1/4弯矩(KN.m)     ＝1293.75",
    "       支点剪力(KN)      ＝414",
    "",
    "       人群单位宽度：",
    "       人群跨中弯矩(KN.m)＝150",
    "       1/4弯矩(KN.m)     ＝112.5",
    "       支点剪力(KN)      ＝30",
    "       冲击系数          ＝1.188",
    "",
    "       －－－－－－多车道时折减后的弯矩及剪力－－－－－－",
    "       ",
    "       车道荷载分布系数mq ＝0.5",
    "       人群荷载分布系数mg ＝0.3",
    "       车道荷载(KN.m)     ＝862.5",
    "       人群荷载(KN.m)     ＝45",
    "       ",
});

}  // namespace

// Each private slot is one test run by Qt Test, working through the driver d: open a window, type
// into boxes by control name, click, then read boxes, message boxes and the report. The tests
// count on starting with no messages and an empty report. Within a test everything accumulates: a
// hidden window keeps its boxes, each completed run appends to the report, and messages pile up
// until clearMessages().
class DesignWindowsTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    DesignWindowsTest() : CalculatorTestCase(kc::test::Program::Berel) {}

private:
    // Returns null both when no such window exists and when it exists but is unloaded, so one
    // QVERIFY covers both. A hidden window still counts as loaded, which is why visibility is
    // checked separately.
    kc::framework::FormWindow* loaded(const char* windowName) const
    {
        kc::framework::FormWindow* w = d->existing(QString::fromLatin1(windowName));
        return w && w->isLoaded() ? w : nullptr;
    }
    // frmwjjl opened and run with these changes; the report it wrote.
    void runWjjl(const Changes& changes)
    {
        // Neither the messages nor the report is reset here, so a second call in one test needs
        // clearMessages() first. Boxes not named in the changes keep what an earlier run left, as
        // long as the window was only hidden in between.
        d->open("wjjl");
        d->typeAll(changes);
        d->click("Command2");
    }
    // The titles expected for n boxes in a row that carry the program's name. A caller appends the
    // closing box's title with <<.
    QStringList programTitles(int n) const { return QStringList(n, kc::framework::berelProgramTitle()); }

private slots:
    // ---- frmwjjl ----

    void wjjlFreshWindow()
    {
        QVERIFY(d->open("wjjl"));
        QCOMPARE(d->window()->objectName(), QStringLiteral("frmwjjl"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("弯矩及剪力计算"));
        auto* design = d->control<QComboBox>("cbosj");
        auto* checking = d->control<QComboBox>("cboys");
        QStringList designItems, checkingItems;
        for (int i = 0; i < design->count(); ++i)
            designItems << design->itemText(i);
        for (int i = 0; i < checking->count(); ++i)
            checkingItems << checking->itemText(i);
        QCOMPARE(designItems, lines({"汽车-10级", "汽车-15级", "汽车-20级", "汽车-超20级"}));
        QCOMPARE(checkingItems, lines({"履带-50", "挂车-80", "挂车-100", "挂车-120"}));
        QCOMPARE(d->text("cbosj"), QStringLiteral("汽车-20级"));
        QCOMPARE(d->text("cboys"), QStringLiteral("挂车-100"));
        // An editable combo box gets a completer by default, which could turn typed text into a
        // list item. Without one, and with NoInsert, typed text stays as entered and the list does
        // not grow. The tests that type a class with a trailing blank depend on this.
        QVERIFY(design->isEditable() && design->insertPolicy() == QComboBox::NoInsert && !design->completer());
        QVERIFY(d->isChecked("Option1"));
        // The joint-plate window was loaded hidden and gave empty texts.
        QVERIFY(loaded("frmgjj"));
        // The pointer can be used directly because the QVERIFY before it leaves the slot when the
        // window is not there.
        QVERIFY(!d->existing("frmgjj")->isVisible());
        for (int k = 1; k <= 12; ++k)
            QCOMPARE(d->text(QStringLiteral("Text%1").arg(k)), QString());
        QCOMPARE(d->text("Label11"), QStringLiteral("为单车道时的结果，未进行折减。"));
    }

    // Traces the defaults at L = 20. The impact factor is 1 + 0.3·(45 − 20)/40 = 1.1875. With
    // Option1 the multi-lane results come from the midspan moments: 1296 × 0.5 × 1.1875 = 769.5
    // for the design load, and 3700 × 0.4 = 1480 for the checking load, which takes no impact
    // factor.
    void wjjlWorkedExample()
    {
        runWjjl({{"Text1", "20"}, {"Text9", "0.5"}, {"Text10", "0.4"}});
        QCOMPARE(d->messages(), QStringList{Done});
        QCOMPARE(d->messageTitles(), QStringList{DoneTitle});
        // A completed run hides the window without unloading it. That keeps its results available
        // to the next opening and to the load-combination window.
        QVERIFY(!d->window()->isVisible() && d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(), DefaultsSheet);
        // Computed numbers carry a leading blank in the box, the place of the sign of a positive
        // number. Text typed by the user has none, which tells the two apart in the expected
        // values here and below.
        QCOMPARE(d->texts({"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text11", "Text12"}),
                 lines({" 1296", " 1002", " 291.6", " 3700", " 2950", " 840", " 1.1875", " 769.5", " 1480"}));

        // Shown again as it was, Option3 with other coefficients.
        d->open("wjjl");
        QCOMPARE(d->text("Text11"), QStringLiteral(" 769.5"));
        d->typeAll({{"Text9", "0.62"}, {"Text10", "0.45"}});
        // Option3 turns the multi-lane results from midspan moments to support shears: 291.6 ×
        // 0.62 × 1.1875 = 214.69 and 840 × 0.45 = 378.
        d->choose("Option3");
        d->click("Command2");
        QCOMPARE(d->texts({"Text11", "Text12"}), lines({" 214.69", " 378"}));
        // One sheet is 32 lines, so 64 shows that the second run appended its sheet and left the
        // first in place.
        QCOMPARE(d->reportLines().size(), 64);
    }

    void wjjlBeyondTheTables()
    {
        // L = 90 with 汽车-10级: three boxes and zeros; 履带-50 brings none.
        runWjjl({{"Text1", "90"}, {"cbosj", "汽车-10级"}, {"cboys", "履带-50"}});
        // The three boxes belong to the design load's two moments and its shear. Each figure out
        // of range becomes 0 and the run still completes, with one full sheet written.
        QCOMPARE(d->messages(), (QStringList{Beyond, Beyond, Beyond, Done}));
        QCOMPARE(d->messageTitles(), programTitles(3) << DoneTitle);
        QCOMPARE(d->texts({"Text2", "Text3", "Text4"}), lines({" 0", " 0", " 0"}));
        QCOMPARE(d->text("Text5"), QStringLiteral(" 10968.75"));  // 125·90 − 281.25
        QVERIFY(!d->window()->isVisible());
        QCOMPARE(d->reportLines().size(), 32);

        // L = 83: M¼ and Q only.
        d->clearMessages();
        // Only the span is typed, so 汽车-10级 and 履带-50 are still selected from the run before. The
        // number of boxes below depends on that.
        runWjjl({{"Text1", "83"}});
        QCOMPARE(d->messages(), (QStringList{Beyond, Beyond, Done}));
        QCOMPARE(d->texts({"Text2", "Text3", "Text4"}), lines({" 6620", " 0", " 0"}));

        // The crawler's own limit: M½ beyond 104.5 m, after the design load's boxes.
        d->clearMessages();
        runWjjl({{"Text1", "105"}, {"cbosj", "汽车-20级"}});
        // Three boxes come from the design load and the fourth from the crawler's midspan moment,
        // which is then written as 0. The texts are identical, so the count is what shows the
        // fourth.
        QCOMPARE(d->messages(), (QStringList{Beyond, Beyond, Beyond, Beyond, Done}));
        QCOMPARE(d->text("Text5"), QStringLiteral(" 0"));
    }

    // The factor falls in a straight line from 1.3 at 5 m to 1 at 45 m and is held at those ends,
    // so a span of −3 gives 1.3. Between them it is 1 + 0.3·(45 − L)/40, rounded to four decimals:
    // 13.33 m gives 1.237525, shown as 1.2375. The 5.5 m row lands exactly on a half and fixes the
    // direction of rounding.
    void wjjlImpactFactor_data()
    {
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("factor");
        QTest::newRow("5m") << "5" << " 1.3";
        QTest::newRow("45m") << "45" << " 1";
        QTest::newRow("25m") << "25" << " 1.15";
        QTest::newRow("13.33m_half_up_at_the_4th") << "13.33" << " 1.2375";
        QTest::newRow("5.5m_exactly_half_rounds_up") << "5.5" << " 1.2963";  // 1.29625
        QTest::newRow("negative_span") << "-3" << " 1.3";
    }

    void wjjlImpactFactor()
    {
        QFETCH(QString, span);
        QFETCH(QString, factor);
        d->open("wjjl");
        // A value no row expects is put in first, so a match below proves that the run overwrote
        // the box and did not read the factor from it.
        d->type("Text8", "9.99");
        d->type("Text1", span);
        d->click("Command2");
        QCOMPARE(d->text("Text8"), factor);
    }

    // An empty span counts as zero. The test removes the loads that cannot take a zero span one at
    // a time, first the vehicle class and then the trailer, to show that either is enough to
    // refuse the run and that the crawler is not.
    void wjjlZeroSpan()
    {
        // Empty span with the default classes: the compute error, nothing written.
        d->open("wjjl");
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{ComputeError});
        QCOMPARE(d->messageTitles(), QStringList{ComputeErrorTitle});
        QCOMPARE(d->report(), QString());
        QVERIFY(d->window()->isVisible());
        QCOMPARE(d->text("Text2"), QString());
        QCOMPARE(d->text("Text8"), QString());

        // A trailer alone is enough to refuse it.
        d->clearMessages();
        // 汽车 alone matches no class in the list, so no design load is worked out and only the
        // trailer is left to refuse the span.
        d->type("cbosj", "汽车");
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{ComputeError});

        // No vehicle class and the crawler: zeros, and the run completes.
        d->clearMessages();
        d->type("cboys", "履带-50");
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{Done});
        // Text2 stays empty because an unmatched class leaves the design boxes alone, and the
        // multi-lane result reads that empty box as 0. The factor is 1.3 because a span of 0 lies
        // below the 5 m end.
        QCOMPARE(d->texts({"Text2", "Text5", "Text6", "Text7", "Text8", "Text11", "Text12"}),
                 lines({"", " 0", " 0", " 0", " 1.3", " 0", " 0"}));
        QVERIFY(d->reportLines().contains(QStringLiteral("       计算荷载＝汽车")));
        QVERIFY(d->reportLines().contains(QStringLiteral("       跨中弯矩(KN.m)＝")));
    }

    void wjjlTypedClassKeepsItsBoxes()
    {
        // The design boxes keep what they hold and the multi-lane result reads them.
        d->open("wjjl");
        // The trailing blank makes the class match no item, so the 100 typed into Text2 is neither
        // replaced nor cleared. At a span of 20 the recognised class would have written 1296
        // there.
        d->typeAll({{"Text1", "20"}, {"Text2", "100"}, {"cbosj", "汽车-20级 "}, {"Text9", "1"}, {"Text10", "1"}});
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{Done});
        QCOMPARE(d->text("Text2"), QStringLiteral("100"));
        QCOMPARE(d->text("Text11"), QStringLiteral(" 118.75"));  // 100 × 1 × 1.1875
        QVERIFY(d->reportLines().contains(QStringLiteral("       计算荷载＝汽车-20级 ")));
    }

    void wjjlClear()
    {
        runWjjl({{"Text1", "20"}, {"Text9", "0.5"}, {"Text10", "0.4"}, {"cboys", "挂车-80"}});
        d->open("wjjl");
        d->choose("Option2");
        d->click("Command3");
        QCOMPARE(d->text("cbosj"), QStringLiteral("汽车-20级"));
        QCOMPARE(d->text("cboys"), QStringLiteral("挂车-100"));
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(d->text(QStringLiteral("Text%1").arg(k)), QString());
        // Clear empties Text1 to Text8 only. The coefficients and both multi-lane results stay,
        // here 769.5 and, for 挂车-80, 2960 × 0.4 = 1184. The chosen option and the report are also
        // left as they were.
        QCOMPARE(d->texts({"Text9", "Text10", "Text11", "Text12"}), lines({"0.5", "0.4", " 769.5", " 1184"}));
        QVERIFY(d->isChecked("Option2"));
        QCOMPARE(d->reportLines().size(), 32);
        // The span is empty again: the next run is refused.
        d->clearMessages();
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{ComputeError});
    }

    void wjjlOverflowWritesNothing()
    {
        // The span is finite, so it is accepted as input. The design load is put out of range and
        // reported first, then the trailer's figures overflow and the whole run is refused.
        runWjjl({{"Text1", "1e306"}, {"cboys", "挂车-120"}});
        QCOMPARE(d->messages(), (QStringList{Beyond, Beyond, Beyond, ComputeError}));
        QCOMPARE(d->report(), QString());
        QVERIFY(d->window()->isVisible());
        // The failed run must not leave an infinite value in the box as text.
        QVERIFY(!d->text("Text5").contains(QStringLiteral("inf"), Qt::CaseInsensitive));
    }

    // A run that fails part way (a coefficient beyond the number range) leaves the whole
    // earlier result: the single-lane boxes of the new span are not written beside it.
    void wjjlFailureKeepsTheWholeEarlierResult()
    {
        runWjjl({{"Text1", "20"}, {"Text9", "0.5"}, {"Text10", "0.4"}});
        const QStringList results = {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text11", "Text12"};
        const QStringList before = d->texts(results);
        QCOMPARE(before, lines({" 1296", " 1002", " 291.6", " 3700", " 2950", " 840", " 1.1875", " 769.5", " 1480"}));
        const QString report = d->report();
        d->open("wjjl");
        d->clearMessages();
        // 1e400 is above the largest double, about 1.8e308, so the coefficient cannot be read. The
        // span is changed as well because L = 30 would give other single-lane figures, and a
        // partial write would then show in the comparison with before.
        d->typeAll({{"Text1", "30"}, {"Text9", "1e400"}});
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{ComputeError});
        QCOMPARE(d->texts(results), before);
        QCOMPARE(d->report(), report);
    }

    void wjjlPrefillFromTheJointPlateWindow()
    {
        d->open("gjjb");
        d->typeAll({{"txtbb", "7.5"},  {"txtrb", "0.75"}, {"txtc", "1.5"},    {"txtll", "10"}, {"txtn", "5"},
                 {"txtd1", "0"},    {"txth1", "0"},    {"txtii", "0.01"}, {"txtit", "0.029"}});
        d->click("Command1");
        d->open("wjjl");
        // The span 10 is copied as typed, and the factor fits it: 1 + 0.3·(45 − 10)/40 = 1.2625.
        // The two coefficients come from the joint-plate run, printed without a zero before the
        // point.
        QCOMPARE(d->texts({"Text1", "Text8", "Text9", "Text10"}), lines({"10", " 1.2625", " .25872", " .22322"}));
        // A run replaces the impact factor by its own rounding; shown again, the window keeps
        // its boxes and copies nothing.
        d->click("Command2");
        QCOMPARE(d->text("Text8"), QStringLiteral(" 1.2625"));
        d->open("gjjb");
        d->type("txtll", "12");
        d->click("Command1");
        d->open("wjjl");
        // The joint-plate window now holds 12, but the copy is made when frmwjjl loads, not when
        // it is shown. The earlier run only hid the window, so 10 stays until Command1 unloads it.
        QCOMPARE(d->text("Text1"), QStringLiteral("10"));
        // Closed and opened again: a fresh copy.
        d->click("Command1");
        QVERIFY(!d->window()->isLoaded());
        d->open("wjjl");
        QCOMPARE(d->text("Text1"), QStringLiteral("12"));
    }

    // ---- frmhzzh ----

    void hzzhColdLoadsTheChainHidden()
    {
        // Opening this window alone pulls in frmwjjl, which in turn loads frmgjj. Both stay
        // hidden, and since nothing has been computed in them the prefilled boxes are empty.
        QVERIFY(d->open("hzzh"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("荷载组合"));
        QVERIFY(loaded("frmwjjl") && loaded("frmgjj"));
        QVERIFY(!d->existing("frmwjjl")->isVisible());
        QCOMPARE(d->texts({"txtsqc", "txtsgc", "txtsg", "Text9"}), QStringList(4, QString()));
        QCOMPARE(d->control("Frame3")->toolTip(), QStringLiteral("荷载单位必须统一！"));
        QCOMPARE(d->control("txtsqc")->toolTip(), QStringLiteral("包括人群荷载"));
        QCOMPARE(d->text("Label16"), QStringLiteral("控制设计值"));
    }

    void hzzhTakesTheMultiLaneEffects()
    {
        runWjjl({{"Text1", "20"}, {"Text9", "0.5"}, {"Text10", "0.4"}});
        d->open("hzzh");
        // The two values are Text11 and Text12 of frmwjjl, the multi-lane results, and not the
        // single-lane moments 1296 and 3700.
        QCOMPARE(d->texts({"txtsqc", "txtsgc"}), lines({" 769.5", " 1480"}));
        d->type("txtsqc", "1");
        // Hidden and shown again: no new prefill.
        d->type("txtsg", "1");
        d->click("Command1");
        d->open("hzzh");
        QCOMPARE(d->text("txtsqc"), QStringLiteral("1"));
        // Closed and opened again: prefilled anew.
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        d->open("hzzh");
        QCOMPARE(d->text("txtsqc"), QStringLiteral(" 769.5"));
    }

    void hzzhPrintedCase()
    {
        d->open("hzzh");
        // A figure with letters after it is refused, never read as its first part.
        d->typeAll({{"txtsg", "100"}, {"txtsqc", "020abc"}, {"txtsgc", ""}});
        // Checked before the first run, because the bold face is set by a completed run and the
        // checks further down expect it.
        QVERIFY(!d->control<QLabel>("Label16")->font().bold());
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{ComputeError});
        QVERIFY(d->window()->isVisible());
        QCOMPARE(d->report(), QString());
        d->clearMessages();
        // Full-width digits are read as the number 20, leading zero included. The report then
        // shows that number, which tells it apart from an echo of the box.
        d->type("txtsqc", "\uFF10\uFF12\uFF10");  // full-width 020
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{Done});
        QVERIFY(!d->window()->isVisible());
        const QStringList report = d->reportLines();
        QCOMPARE(report.size(), 31);
        QCOMPARE(report[1], QStringLiteral("       ～～～～～～～～荷载组合计算～～～～～～～"));
        QCOMPARE(report[6], QStringLiteral("       汽车荷载＝ 20"));  // the number read, not the text typed
        // These are the last six of the 31 lines. The control value is the largest of the three
        // combinations, here 155.4.
        QCOMPARE(report.mid(25, 6), lines({"       荷载组合Ⅰ＝ 155.4", "       荷载组合Ⅱ＝ 142.8", "       荷载组合Ⅲ＝ 120",
                                           "", "       控制设计值＝ 155.4", ""}));
        // The box names do not follow the numerals: txtm11 holds combination Ⅰ, txtm55 holds Ⅱ and
        // txtm33 holds Ⅲ. The empty txtsgc counted as 0, as Text7 shows.
        QCOMPARE(d->texts({"Text5", "Text6", "Text7", "Text8", "txtm11", "txtm55", "txtm33", "Text9"}),
                 lines({" 100", " 20", " 0", " 0", " 155.4", " 142.8", " 120", " 155.4"}));
        QVERIFY(d->control<QLineEdit>("Text9")->font().bold());
        QVERIFY(d->control<QLabel>("Label16")->font().bold());

        // Clear asks; No changes nothing.
        d->open("hzzh");
        d->clearMessages();
        // The answer is set before the click because the question is asked and answered while the
        // click is being handled.
        d->answer(kc::platform::Answer::No);
        d->click("Command3");
        QCOMPARE(d->text("txtsg"), QStringLiteral("100"));
        QCOMPARE(d->ui->messages.last().title, QStringLiteral("确认对话框"));
        QCOMPARE(d->ui->messages.last().text, QStringLiteral("真的要清空文件吗？"));
        QVERIFY(d->ui->messages.last().icon == kc::platform::Icon::None);
        QVERIFY(d->ui->messages.last().buttons == kc::platform::Buttons::YesNo);
        // Yes empties every box, keeps the bold face and puts the focus into txtsg.
        d->answer(kc::platform::Answer::Yes);
        d->click("Command3");
        for (const QString& name : QStringList{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8",
                                               "Text9", "txtsg", "txtsqc", "txtsgc", "txtsqt", "txtm11", "txtm33",
                                               "txtm55"})
            QCOMPARE(d->text(name), QString());
        QVERIFY(d->control<QLineEdit>("Text9")->font().bold());
        QVERIFY(d->control<QLabel>("Label16")->font().bold());
        QCOMPARE(d->window()->focusWidget(), d->control("txtsg"));
        // Clear empties the boxes but leaves the sheet already written in the report.
        QCOMPARE(d->reportLines().size(), 31);
    }

    void hzzhZeroDenominatorWritesNothing()
    {
        d->open("hzzh");
        // A first complete run gives the later failure something to preserve. Its figures differ
        // from those of the printed case, and here combination Ⅲ governs with 290.7.
        d->typeAll({{"txtsg", "100"}, {"txtsgc", "150"}});
        d->click("Command1");
        const QString report = d->report();
        d->open("hzzh");
        d->clearMessages();
        // The two effects cancel, −50 + 50 = 0, and that sum is a divisor in the calculation. The
        // run must stop there before any box or report line changes.
        d->typeAll({{"txtsg", "-50"}, {"txtsqc", "50"}, {"txtsgc", ""}});
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{ComputeError});
        QCOMPARE(d->messageTitles(), QStringList{ComputeErrorTitle});
        QCOMPARE(d->report(), report);
        QVERIFY(d->window()->isVisible());
        // The whole earlier result stays: its sums with its combinations.
        QCOMPARE(d->texts({"Text5", "Text6", "Text7", "Text8"}), lines({" 100", " 0", " 150", " 0"}));
        QCOMPARE(d->texts({"txtm11", "txtm55", "txtm33", "Text9"}), lines({" 120", " 110", " 290.7", " 290.7"}));
    }

    // ---- frmchdwj ----

    void chdwjWorkedExample()
    {
        QVERIFY(d->open("menuchdwj"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("车道弯距剪力"));
        QCOMPARE(d->texts({"Combo1", "Combo2", "Text1", "Text15"}), lines({"公路－Ⅰ级", "一般人群荷载", "", ""}));
        QCOMPARE(d->control<QComboBox>("Combo2")->count(), 4);
        // At L = 20 the midspan moment is 10.5·20²/8 + 240·20/4 = 525 + 1200 = 1725, and the
        // quarter-point moment is three quarters of it, 1293.75. The coefficients then give 1725 ×
        // 0.5 = 862.5 and, for the crowd, 150 × 0.3 = 45. This window shows the impact factor to
        // three decimals, 1.188, where frmwjjl shows 1.1875.
        d->typeAll({{"Text1", "20"}, {"Text12", "0.5"}, {"Text13", "0.3"}});
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{Done});
        QVERIFY(!d->window()->isVisible());
        KC_COMPARE_LINES(d->reportLines(), LaneSheet);

        // Class Ⅱ and a crowd text with a trailing blank: that kind matches no item, so the
        // run is refused instead of counting no crowd; "不计算人群荷载" counts none.
        d->open("menuchdwj");
        d->pick("Combo1", "公路－Ⅱ级");
        d->type("Combo2", "一般人群荷载 ");
        // Read after the typing and before the click, so the comparison after the refusal covers
        // only what the run itself did.
        const QStringList crowdBoxes = d->texts({"Text4", "Text8"});
        d->clearMessages();
        d->click("Command2");
        QCOMPARE(d->messages(), lines({"在计算车道荷载弯距和剪力时出错，请再试试。"}));
        QCOMPARE(d->texts({"Text4", "Text8"}), crowdBoxes);
        d->type("Combo2", "不计算人群荷载");
        d->click("Command2");
        // The span 20 is still in its box from the first run. Class Ⅱ gives three quarters of the
        // class Ⅰ loads and effects: 10.5 becomes 7.875, 240 becomes 180 and 1725 becomes 1293.75.
        // With no crowd counted, its load, midspan moment and multi-lane result are a plain 0.
        QCOMPARE(d->texts({"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text15"}),
                 lines({"7.875", "180", "0", "1293.75", "970.313", "310.5", "0", "0"}));

        // Clear empties the boxes and keeps the lists.
        d->open("menuchdwj");
        d->click("Command1");
        QCOMPARE(d->texts({"Text1", "Text5", "Text12", "Combo1"}), lines({"", "", "", "公路－Ⅱ级"}));
    }

    void chdwjRefusals()
    {
        d->open("menuchdwj");
        // A zero span has a message of its own that asks for the span, separate from the failure
        // message used when a calculation goes wrong.
        d->type("Text1", "0");
        d->click("Command2");
        QCOMPARE(d->messages(), lines({"请先输入计算跨径，然后再计算。"}));
        QCOMPARE(d->messageTitles(), lines({"问题提示"}));
        QCOMPARE(d->report(), QString());
        QVERIFY(d->window()->isVisible());
        QCOMPARE(d->text("Text2"), QString());

        d->clearMessages();
        // The span itself is a valid double, but the moment of the uniform load grows with its
        // square, and 1e400 cannot be held.
        d->type("Text1", "1e200");
        d->click("Command2");
        QCOMPARE(d->messages(), lines({"在计算车道荷载弯距和剪力时出错，请再试试。"}));
        QCOMPARE(d->messageTitles(), lines({"问题提示"}));
        QCOMPARE(d->report(), QString());
        QVERIFY(d->window()->isVisible());
        QCOMPARE(d->text("Text5"), QString());
        // A span beyond the range leaves no lane load of its own behind either.
        QCOMPARE(d->texts({"Text2", "Text3", "Text4"}), lines({"", "", ""}));

        // After a complete run, a failing one keeps the whole earlier result.
        d->typeAll({{"Text1", "20"}, {"Text12", "0.5"}, {"Text13", "0.3"}});
        d->click("Command2");
        const QStringList results = {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text11", "Text14", "Text15"};
        d->open("menuchdwj");
        const QStringList before = d->texts(results);
        // Fixes that the saved values belong to L = 20. At the 40 m typed next the concentrated
        // load would be 4·40 + 160 = 320, so a partly written result could not pass for the old
        // one.
        QCOMPARE(before.mid(0, 2), lines({"10.5", "240"}));  // 4·20 + 160
        const QString report = d->report();
        d->clearMessages();
        d->typeAll({{"Text1", "40"}, {"Text12", "1e400"}});
        d->click("Command2");
        QCOMPARE(d->messages(), lines({"在计算车道荷载弯距和剪力时出错，请再试试。"}));
        QCOMPARE(d->texts(results), before);
        QCOMPARE(d->report(), report);
    }

    void chdwjSpanSelectsItsTextOnFocus()
    {
        d->open("menuchdwj");
        d->type("Text1", "25.5");
        auto* span = d->control<QLineEdit>("Text1");
        // Focus is moved away first, so that the click is what brings it into the span box.
        d->control("Text12")->setFocus();
        QTest::mouseClick(span, Qt::LeftButton, {}, QPoint(3, span->height() / 2));
        // QTRY_COMPARE keeps checking while events are processed, so the selection may also appear
        // after the click has been handled. A plain comparison could look too early.
        QTRY_COMPARE(span->selectedText(), QStringLiteral("25.5"));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(DesignWindowsTest)
#include "design_windows_test.moc"
