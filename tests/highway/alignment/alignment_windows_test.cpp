// The vertical curve, widening and superelevation and coordinate transformation windows,
// opened from the main window's menus and driven as a user does. Expected values are the
// calculators' worked examples, hand calculations beside them, and
// tests/reference/alignment_reference.py where a row says "reference".
#include "alignment_examples.h"
#include "calculator_driver.h"

#include "framework/form_window.h"
#include "highway/alignment/frm_sqxjs.h"

#include <QGroupBox>
#include <QTest>

using kc::test::lines;
using kc::test::alignment::crestList;
using kc::test::alignment::stake;

namespace {

// The notices of the curve and widening windows differ in wording and are compared exactly, so one
// constant cannot serve both.
const QString CheckInputs = QStringLiteral("请检查输入的数据后再计算。");
const QString WideningFailure = QStringLiteral("请检查输入的数据，然后再计算。");
const QString VerticalHint = QStringLiteral("长度、高程：米；上坡纵坡为正，下坡纵坡为负");
const QString Separator = QStringLiteral("    --------------------------------------");

// The six list lines of one station, the last one empty. The values come with their sign place: a
// blank before a positive number or zero, as in " .317", and the minus itself in "-.087". A caller
// that drops the blank gets a mismatch.
QStringList wideningBlock(const char* L, const char* bj, const char* hcw, const char* hcz, const char* hcl)
{
    return {QStringLiteral("    中桩桩号        L  ＝") + QString::fromUtf8(L),
            QStringLiteral("    加宽值          Bj ＝") + QString::fromUtf8(bj),
            QStringLiteral("    路基外侧超高值  Hcw＝") + QString::fromUtf8(hcw),
            QStringLiteral("    路中线超高值    Hcz＝") + QString::fromUtf8(hcz),
            QStringLiteral("    路基内侧超高值  Hcl＝") + QString::fromUtf8(hcl),
            QString()};
}

// Angles are typed as degrees, a point, then two digits each of minutes and seconds. The same five
// lines serve as the list at opening and as the report body when no direction was chosen.
const QStringList TransformHints = lines({"单位：", "    长度为米", "    角度为°′″", "    如23°15′45″按23.1545输入",
                                          "    逆时针为正、顺时针为负"});

}  // namespace

// The windows tested here follow one pattern: hint lines at opening, Command1 to compute, Command2
// to close into the report. Results gather in the list, and the report block wraps them in a
// heading and a separator. Command2 unloads the window, so a case checks the list before that
// click and the report after it. Controls are reached by object name, so renaming one in a window
// breaks the cases that use it.
class AlignmentWindowsTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    AlignmentWindowsTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    // isHidden() asks about the control's own hidden state; isVisible() would also be false merely
    // because a parent is not shown.
    bool hidden(const char* name) const { return d->control(QString::fromLatin1(name))->isHidden(); }

    // Leaves the stake interval in Text7 alone, so a case that does not type one runs with the 20
    // set at opening.
    void typeCurve(const char* JD, const char* HD, const char* I1, const char* I2, const char* R)
    {
        d->type("Text1", JD);
        d->type("Text2", HD);
        d->type("Text3", I1);
        d->type("Text4", I2);
        d->type("Text5", R);
    }

    // ZH 100.3, HZ 300.7, Lc 45, W 1.2, iy 6, ic 2, ij 3, B 7.5, J 0.8.
    void typeRoad()
    {
        // The order is that of the boxes: values[0] goes to Text1 and values[8] to Text9. Text10,
        // the station, is left to computeStation().
        const char* values[] = {"100.3", "300.7", "45", "1.2", "6", "2", "3", "7.5", "0.8"};
        for (int n = 1; n <= 9; ++n)
            d->type(QStringLiteral("Text%1").arg(n), QString::fromLatin1(values[n - 1]));
    }
    // The box is typed anew on each call because a successful compute empties it, while a refused
    // one leaves the station in place.
    void computeStation(const char* L)
    {
        d->type("Text10", L);
        d->click("Command1");
    }

private slots:
    // ---- frmsqxjs ----

    void verticalCurveOpens()
    {
        QVERIFY(d->open("sqxjs"));
        QCOMPARE(d->window()->objectName(), QStringLiteral("frmsqxjs"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("竖曲线计算"));
        // The interval the crest and sag cases rely on without typing it.
        QCOMPARE(d->text("Text7"), QStringLiteral("20"));
        QVERIFY(hidden("Text6"));
        QCOMPARE(d->list(), QStringList{VerticalHint});
        QCOMPARE(d->control("Text1")->toolTip(), QStringLiteral("单位：m"));
        QCOMPARE(d->control("Text2")->toolTip(), QStringLiteral("单位：m"));
    }

    void verticalCrestListAddedStakeAndReport()
    {
        QVERIFY(d->open("sqxjs"));
        // T = 10000 × 3 / 200 = 150, so the curve runs from 850 to 1150, and E = 150² / 20000 =
        // 1.125. At 860 the grade line gives 100 − 2.8 = 97.2, less 10² / 20000 = 0.005, which is
        // the 97.195 of the first stake.
        typeCurve("1000", "100", "2", "-1", "10000");
        d->click("Command1");
        // The added-stake box appears only once a curve has been computed.
        QVERIFY(!hidden("Text6"));
        QStringList expected = crestList();
        KC_COMPARE_LINES(d->list(), expected);

        // An added stake beyond YZ is on the straight grade: 100 − (−1)·(1000 − 1200)/100 = 98.
        d->type("Text6", "1200");
        d->click("Command3");
        QCOMPARE(d->text("Text6"), QString());
        expected << stake("1200", "98");
        KC_COMPARE_LINES(d->list(), expected);

        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        // The report takes the list as it stands at closing, so the added stake is written along
        // with the computed ones.
        QStringList block{QString(), QStringLiteral("    《竖曲线计算结果》")};
        block << expected << Separator;
        KC_COMPARE_LINES(d->reportLines(), block);
    }

    void verticalSagAndTheNearestFirstStake()
    {
        QVERIFY(d->open("sqxjs"));
        // The grades change places, so the curve lies above its grade lines: at 860 the elevation
        // is 100 + 1.4 + 0.005 = 101.405, and at the middle 100 + 1.125. R and E are still listed
        // as positive.
        typeCurve("1000", "100", "-1", "2", "10000");
        d->click("Command1");
        QStringList list = d->list();
        QCOMPARE(list[6], QStringLiteral("    竖曲线半径   （m）R ＝   10000"));
        QCOMPARE(list[10], QStringLiteral("    外距长度     （m）E ＝   1.125"));
        // Fourteen lines of elements come first, so index 14 is the first stake, 860, and index 21
        // is 860 + 7 × 20 = 1000.
        QCOMPARE(list[14], stake("860", "101.405"));
        QCOMPARE(list[21], stake("1000", "101.125"));
        QCOMPARE(list.last(), stake("1140", "102.805"));

        // T = 3000 × 4 / 200 = 60 puts the ends at 1174.5 and 1294.5. The stakes fall on multiples
        // of the interval, not on steps from ZY: 1180 to 1280, six lines.
        typeCurve("1234.5", "56.78", "-2.5", "1.5", "3000");
        d->click("Command1");  // a compute replaces the whole list
        list = d->list();
        QCOMPARE(list.size(), 14 + 6);
        QCOMPARE(list[0], QString());
        QCOMPARE(list[7], QStringLiteral("    曲线起点桩号 （m）ZY＝   1174.5"));
        QCOMPARE(list[8], QStringLiteral("    曲线终点桩号 （m）YZ＝   1294.5"));
        QCOMPARE(list[14], stake("1180", "58.148"));
        QVERIFY(list.last().startsWith(QStringLiteral("    桩号 （m）JZ＝ 1280   高程 X=")));
    }

    void verticalIntervalsAndPads()
    {
        QVERIFY(d->open("sqxjs"));
        // Without a grade change T is 0 and both ends fall on 1010, yet one stake is listed: 1020,
        // at 50 + 1% of 10 = 50.1.
        typeCurve("1010", "50", "1", "1", "5000");  // equal grades
        d->click("Command1");
        QCOMPARE(d->list().size(), 15);
        QCOMPARE(d->list().last(), stake("1020", "50.1"));
        d->type("Text7", "");  // interval 0: the elements only
        d->click("Command1");
        QCOMPARE(d->list().size(), 14);
        // A negative interval is accepted and lands on the other side of 1010: stake 1000, at 50 −
        // 0.1 = 49.9.
        d->type("Text7", "-20");
        d->click("Command1");
        QCOMPARE(d->list().last(), stake("1000", "49.9"));
        // The pads of the stake line: 4 blanks after 860, one after 1020.5, none after 12345.67.
        for (const char* K : {"1020.5", "12345.67"}) {
            d->type("Text6", K);
            d->click("Command3");
        }
        // Index 14 holds stake 1000 from the last compute, so the two added stakes follow at 15
        // and 16.
        QVERIFY(d->list().at(15).startsWith(QStringLiteral("    桩号 （m）JZ＝ 1020.5 高程 X=")));
        QVERIFY(d->list().at(16).startsWith(QStringLiteral("    桩号 （m）JZ＝ 12345.67高程 X=")));
        // Neither the empty nor the negative interval raised a notice.
        QCOMPARE(d->messages(), QStringList());
    }

    void verticalRefusedComputesKeepTheListAndTheCurve()
    {
        QVERIFY(d->open("sqxjs"));
        typeCurve("1000", "100", "2", "-1", "10000");
        d->click("Command1");
        const QStringList before = d->list();
        // A zero radius is refused, and the earlier list stays as it was.
        d->type("Text5", "0");  // R = 0
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{CheckInputs});
        QCOMPARE(d->list(), before);
        d->type("Text5", "10000");
        d->type("Text7", "0.001");  // 300,001 stakes: refused before the list is touched
        d->click("Command1");
        // Messages gather until cleared, so the second refusal shows as a second entry.
        QCOMPARE(d->messages(), (QStringList{CheckInputs, CheckInputs}));
        QCOMPARE(d->list(), before);
        // The kept curve is the crest's: an added stake at 860 gives its elevation.
        d->type("Text6", "860");
        d->click("Command3");
        QCOMPARE(d->list().last(), stake("860", "97.195"));
    }

    void verticalKeptCurveSurvivesReopeningButAddedStakeWaitsForACompute()
    {
        QVERIFY(d->open("sqxjs"));
        typeCurve("1000", "100", "2", "-1", "10000");
        d->click("Command1");
        // Escape unloads the window without writing, even though a computed curve is listed.
        d->key(Qt::Key_Escape);
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());

        QVERIFY(d->open("sqxjs"));
        // The box is hidden again on reopening, although the curve itself is kept.
        QVERIFY(hidden("Text6"));
        // The window object keeps the crest curve across the reopening.
        auto* window = qobject_cast<kc::highway::alignment::FrmSqxjs*>(d->window());
        // The cast gives null when the window is of another class, so this check must come before
        // the kept curve is read.
        QVERIFY(window);
        QCOMPARE(window->keptCurve().T, 150.0);
        QCOMPARE(window->keptCurve().ZY, 850.0);
        // The kept curve alone is not enough for an added stake; the hint line stays the only
        // entry.
        d->click("Command3");  // before a compute in this opening: nothing
        QCOMPARE(d->list(), QStringList{VerticalHint});
        d->click("Command2");  // only the hint line: nothing written
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());
    }

    // ---- frmjiakcg ----

    void wideningOpensWithNoOption()
    {
        QVERIFY(d->open("jkchg"));
        QCOMPARE(d->window()->objectName(), QStringLiteral("frmjiakcg"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("加宽超高"));
        for (int n = 1; n <= 4; ++n)
            QVERIFY(!d->isChecked(QStringLiteral("Option%1").arg(n)));
        // This line stays at the head of the list when blocks are appended, but is not written to
        // the report.
        QCOMPARE(d->list(), lines({"单位：长度为m，其余为%"}));
        QCOMPARE(d->text("Label4"), QStringLiteral("最大加宽   W＝"));
        QCOMPARE(d->text("Label5"), QStringLiteral("弯道超高iy% ＝"));
    }

    void wideningStationsAppendAndReport()
    {
        QVERIFY(d->open("jkchg"));
        typeRoad();
        // No option: the parabola and the centre-line rotation (reference).
        computeStation("121.3");
        // An emptied box is the sign of a successful compute; the failure case below relies on the
        // opposite.
        QCOMPARE(d->text("Text10"), QString());
        d->choose("Option1");
        d->choose("Option3");
        // The options are changed between stations, so each block follows the choice in force at
        // its own compute. At 143.1, 42.8 of the 45 m transition is covered, and the linear
        // widening is 1.2 × 42.8 / 45 = 1.141.
        computeStation("143.1");  // linear, inner edge (reference)
        // The station lies before ZH 100.3, where the road is not widened; its block is still
        // listed.
        computeStation("50");     // off the curve: zeros, no message
        const QStringList blocks = wideningBlock(" 121.3", " .317", " .178", " .099", " .002")
                                   + wideningBlock(" 143.1", " 1.141", " .497", " .238", "-.087")
                                   + wideningBlock(" 50", " 0", " 0", " 0", " 0");
        KC_COMPARE_LINES(d->list(), QStringList{QStringLiteral("单位：长度为m，其余为%")} + blocks);
        QCOMPARE(d->messages(), QStringList());
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(),
                         QStringList{QString(), QStringLiteral("    《加宽超高》："), QString()} + blocks
                             + QStringList{Separator});
    }

    void wideningFailureKeepsTheStation()
    {
        QVERIFY(d->open("jkchg"));
        typeRoad();
        d->type("Text5", "0");  // iy = 0 with the inner-edge rotation
        d->choose("Option3");
        computeStation("200");
        QCOMPARE(d->messages(), QStringList{WideningFailure});
        // Only the unit hint is left, so the refused station added no block.
        QCOMPARE(d->list().size(), 1);
        QCOMPARE(d->text("Text10"), QStringLiteral("200"));
        d->click("Command2");  // nothing computed: nothing written
        QCOMPARE(d->report(), QString());
    }

    // ---- frmzhbzh ----

    void transformOpensWithHintsAndBothFrames()
    {
        QVERIFY(d->open("zhbzhh"));
        QCOMPARE(d->window()->objectName(), QStringLiteral("frmzhbzh"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("坐标转换"));
        QCOMPARE(d->list(), TransformHints);
        QVERIFY(!d->isChecked("Option1") && !d->isChecked("Option2"));
        // Both frames show until a direction is chosen; after that only the one for the points to
        // convert remains.
        QVERIFY(!hidden("Frame3") && !hidden("Frame4"));
        QCOMPARE(d->control<QGroupBox>("Frame3")->title(), QStringLiteral("在原坐标"));
        QCOMPARE(d->control<QGroupBox>("Frame4")->title(), QStringLiteral("在相对坐标"));
        // The click is ignored without a message, and the hints stay.
        d->click("Command1");  // no direction: nothing happens
        QCOMPARE(d->list(), TransformHints);
    }

    void transformBothDirectionsAndReport()
    {
        QVERIFY(d->open("zhbzhh"));
        d->type("Text3", "90");
        d->choose("Option1");
        QVERIFY(!hidden("Frame3") && hidden("Frame4"));
        // Choosing a direction clears the hints, so the list holds conversions only. The angle
        // typed before the choice remains and is used below.
        QCOMPARE(d->list(), QStringList());
        d->type("Text4", "1");
        d->type("Text5", "0");
        d->click("Command1");
        // The empty shifts count as zero. Axes turned 90° anticlockwise see the point (1, 0) at
        // (0, −1).
        KC_COMPARE_LINES(d->list(), lines({"", "    X0=1    Y0=0", "    X1= 0  Y1=-1"}));

        d->choose("Option2");  // the other direction clears the list
        QVERIFY(hidden("Frame3") && !hidden("Frame4"));
        QCOMPARE(d->list(), QStringList());
        d->type("Text1", "100");
        d->type("Text2", "200");
        // Means −30°15′30″, a clockwise turn by the window's sign rule.
        d->type("Text3", "-30.1530");
        d->type("Text6", "12.5");
        d->type("Text7", "-7.25");
        d->click("Command1");
        d->type("Text6", "1");
        d->type("Text7", "0");
        d->type("Text1", "");
        d->type("Text2", "");
        d->type("Text3", "90");
        // Shift and angle now differ from those of the point already listed, so that point is
        // dropped and only this one remains.
        d->click("Command1");
        // A conversion in another frame starts the list afresh: the report pairs each listed
        // point with the frame it was converted in.
        const QStringList list = lines({"", "    X'=1    Y'=0", "    X = 0  Y = 1"});
        KC_COMPARE_LINES(d->list(), list);
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        // The shifts are echoed as typed, so empty boxes leave nothing after the sign. The last
        // heading line names the direction.
        KC_COMPARE_LINES(d->reportLines(),
                         lines({"", "    《坐标转换计算结果》：", "    向右平移A0＝", "    向上平移B0＝",
                                "    逆时针  θ＝90", "    相对坐标转换原坐标："})
                             + list + QStringList{Separator});
    }

    // Points converted in one frame gather in the list; the report echoes that frame even when
    // its boxes were edited after the last conversion.
    void transformReportEchoesTheFrameOfTheListedPoints()
    {
        QVERIFY(d->open("zhbzhh"));
        d->choose("Option2");
        d->type("Text1", "100");
        d->type("Text2", "200");
        d->type("Text3", "-30.1530");
        d->type("Text6", "12.5");
        d->type("Text7", "-7.25");
        d->click("Command1");
        // Frames are compared by value and not by text: 100.0 equals 100, so the second point
        // joins the first. The report shows the newer spelling.
        d->type("Text1", "100.0");  // the same frame typed otherwise
        d->type("Text6", "0");
        d->type("Text7", "0");
        d->click("Command1");
        // The second point is the origin of the relative axes, so it lands on the shift itself,
        // (100, 200), whatever the angle.
        const QStringList list = lines({"", "    X'=12.5    Y'=-7.25", "    X = 107.1438  Y = 187.439",  // reference
                                        "", "    X'=0    Y'=0", "    X = 100  Y = 200"});
        KC_COMPARE_LINES(d->list(), list);
        // These edits come after the last conversion and must not reach the report, which would
        // otherwise pair the listed points with a frame they were not computed in.
        d->type("Text1", "5");
        d->type("Text3", "");
        d->click("Command2");
        KC_COMPARE_LINES(d->reportLines(),
                         lines({"", "    《坐标转换计算结果》：", "    向右平移A0＝100.0", "    向上平移B0＝200",
                                "    逆时针  θ＝-30.1530", "    相对坐标转换原坐标："})
                             + list + QStringList{Separator});
    }

    void transformCloseGuards()
    {
        // A0, B0 and θ all empty: nothing, even after computes.
        QVERIFY(d->open("zhbzhh"));
        // A point is converted here, but with all three frame boxes empty Command2 closes without
        // writing.
        d->choose("Option1");
        d->type("Text4", "5");
        d->click("Command1");
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());

        // A0 typed, no direction chosen: the heading lines and the five hint lines.
        QVERIFY(d->open("zhbzhh"));
        // The direction chosen in the previous opening is not carried over: the hints are back in
        // the list, and the heading has no direction line.
        d->type("Text1", "12");
        d->click("Command2");
        KC_COMPARE_LINES(d->reportLines(), lines({"", "    《坐标转换计算结果》：", "    向右平移A0＝12",
                                                  "    向上平移B0＝", "    逆时针  θ＝"})
                                               + TransformHints + QStringList{Separator});

        // Esc writes nothing.
        const QString report = d->report();
        QVERIFY(d->open("zhbzhh"));
        d->type("Text1", "12");
        d->key(Qt::Key_Escape);
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), report);
    }

    void transformOverflowSaysSo()
    {
        QVERIFY(d->open("zhbzhh"));
        d->choose("Option1");
        // The shift is subtracted from the point: 1e308 − (−1e308) = 2e308 is beyond the largest
        // double, about 1.8e308. The result is refused with a message and no line is listed.
        d->type("Text1", "-1e308");
        d->type("Text4", "1e308");
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{QStringLiteral("请检查输入的数据后再试试。")});
        QCOMPARE(d->list(), QStringList());
    }
};

QTEST_MAIN(AlignmentWindowsTest)
#include "alignment_windows_test.moc"
