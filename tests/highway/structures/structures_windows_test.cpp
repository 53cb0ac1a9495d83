// The culvert length, wing wall and cone slope windows, opened from the main window's menu.
// Expected values: the worked examples of the calculators, hand calculations noted beside
// them, and tests/reference/structures_reference.py where a row says "reference".
#include "calculator_driver.h"
#include "common/report_text.h"
#include "framework/form_window.h"

#include <QRadioButton>
#include <QTest>

using kc::test::lines;

namespace {

const QString CulvertFailure = QStringLiteral("计算出错，请检查输入的数据后再试试。");
const QString SlopeFailure = QStringLiteral("在计算时出错，请检查输入的数据后再试试。");

// The last three lines of a culvert list. The lengths are passed as printed text, not as numbers,
// so that the tests also fix the rounding and the dropped zero in ".25".
QStringList culvertLengths(const char* up, const char* down, const char* total)
{
    return {QStringLiteral("    涵洞上游长度(m)          L上＝") + QString::fromUtf8(up),
            QStringLiteral("    涵洞下游长度(m)          L下＝") + QString::fromUtf8(down),
            QStringLiteral("    涵洞总长度  (m)          L总＝") + QString::fromUtf8(total)};
}

// The wing wall and cone slope lists have no indent, but the report shows them with four blanks in
// front. The culvert list already carries its blanks and must not go through here. An empty line
// turns into four blanks.
QStringList indented(const QStringList& in)
{
    QStringList out;
    for (const QString& l : in)
        out << QStringLiteral("    ") + l;
    return out;
}

}  // namespace

class StructuresWindowsTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    StructuresWindowsTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    // isHidden() tells whether the control itself was hidden, whatever the state of its parents.
    // Asking for visibility instead would also depend on the window being shown.
    bool hidden(const char* name) const { return d->control(QString::fromLatin1(name))->isHidden(); }

    // The culvert window with the boxes of the square crossing typed (B上 = B下 = 6 from B).
    void typeCulvertBase()
    {
        // Text1 comes first because it fills the two half widths with 12 / 2 = 6. The rest are H =
        // 5, h上 = 1, h下 = 1.2, m = 1.5 and i0 = 0.02. The crossing mode is left to the caller,
        // before or after this call.
        d->type("Text1", "12");
        d->type("Text13", "5");
        d->type("Text14", "1");
        d->type("Text15", "1.2");
        d->type("Text4", "1.5");
        d->type("Text5", "0.02");
    }

private slots:
    // ---- frmhdchd ----

    void culvertOpensWithTheSquareCrossingInputsAndNoMode()
    {
        QVERIFY(d->open("menuhdchd"));
        QCOMPARE(d->window()->objectName(), QStringLiteral("frmhdchd"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("涵洞长度"));
        for (int n = 1; n <= 17; ++n)
            QCOMPARE(d->text(QStringLiteral("Text%1").arg(n)), QString());
        // No mode is preset, so a calculation straight after opening fails, as a test further down
        // shows.
        for (int n = 1; n <= 4; ++n)
            QVERIFY(!d->isChecked(QStringLiteral("Option%1").arg(n)));
        QVERIFY(!d->isChecked("Check1") && !d->isChecked("Check2"));
        for (const char* name : {"Text16", "Label16", "Text17", "Label17", "Text8", "Text9", "Text10", "Text11",
                                 "Text12", "Label18"})
            QVERIFY2(hidden(name), name);
        // The curb height and width belong to the square crossing, yet they are shown before any
        // mode is chosen.
        for (const char* name : {"Text6", "Label6", "Text7", "Label7"})
            QVERIFY2(!hidden(name), name);
        QCOMPARE(d->list(), QStringList());
        QCOMPARE(d->control("Text16")->toolTip(), QStringLiteral("34°45′15″按34.4515输入"));
    }

    void culvertRoadWidthGivesUnroundedHalfWidths()
    {
        d->open("menuhdchd");
        d->type("Text1", "7");
        QCOMPARE(d->text("Text2"), QStringLiteral("3.5"));
        QCOMPARE(d->text("Text3"), QStringLiteral("3.5"));
        d->type("Text1", "8.4691");
        // The halves keep all their digits: 8.4691 / 2 = 4.23455, although the lengths are later
        // printed with three decimals.
        QCOMPARE(d->text("Text2"), QStringLiteral("4.23455"));
        d->type("Text1", "");
        // An empty width counts as zero, so the halves read "0". A window just opened is
        // different: its halves are empty until Text1 changes.
        QCOMPARE(d->text("Text3"), QStringLiteral("0"));
        // Reopened, every box is empty again.
        d->key(Qt::Key_Escape);
        QVERIFY(!d->window()->isLoaded());
        d->open("menuhdchd");
        QCOMPARE(d->text("Text2"), QString());
        QCOMPARE(d->report(), QString());
    }

    void culvertModesAndOptionsShowTheirInputsAndHidingKeepsText()
    {
        d->open("menuhdchd");
        d->choose("Option2");
        // Both skew modes ask for the angle in Text16 and drop the curb boxes; Option3 also needs
        // the curb length in Text17.
        QVERIFY(hidden("Text6") && hidden("Text7") && hidden("Text17") && !hidden("Text16"));
        d->type("Text16", "30.3");
        d->choose("Option3");
        QVERIFY(hidden("Text6") && !hidden("Text17") && !hidden("Label17") && !hidden("Text16"));
        d->choose("Option4");
        QVERIFY(hidden("Text17") && !hidden("Text16"));
        d->choose("Option1");
        QVERIFY(!hidden("Text6") && !hidden("Text7") && hidden("Text17") && hidden("Text16"));
        // The angle typed under Option2 has survived three mode changes, the last of which hides
        // its box. A user who goes back to a skew mode finds it again.
        QCOMPARE(d->text("Text16"), QStringLiteral("30.3"));

        d->tick("Check1", true);
        QVERIFY(!hidden("Text8") && !hidden("Text9") && !hidden("Label18") && hidden("Text10"));
        d->type("Text8", "1.25");
        d->tick("Check1", false);
        QVERIFY(hidden("Text8") && hidden("Label18"));
        QCOMPARE(d->text("Text8"), QStringLiteral("1.25"));
        d->tick("Check2", true);
        // The two options are independent: ticking the second one does not bring back the boxes of
        // the first.
        QVERIFY(!hidden("Text10") && !hidden("Text11") && !hidden("Text12") && hidden("Text8"));
    }

    void culvertSquareCrossingWithBothOptionsIntoTheReport()
    {
        d->open("menuhdchd");
        d->choose("Option1");
        typeCulvertBase();
        d->type("Text6", "0.3");
        d->type("Text7", "0.5");
        d->tick("Check1", true);
        d->type("Text8", "1.25");
        d->type("Text9", "2");
        d->tick("Check2", true);
        d->type("Text10", "0.04");
        d->type("Text11", "5.5");
        d->type("Text12", "4.5");
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList());
        // reference: "square, both"
        const QStringList expected = lines({
            "    《涵洞长度计算》",
            "    －－－－原始数据－－－－",
            "    正交    √",
            "    路基宽度(m)              B  ＝12",
            "    路中心至上游路基边缘(m)  B上＝6",
            "    路中心至下游路基边缘(m)  B下＝6",
            "    路基填土总高度(m)        H  ＝5",
            "    涵洞上游洞口建筑高度(m)  h上＝1",
            "    涵洞下游洞口建筑高度(m)  h下＝1.2",
            "    路基边坡坡度(1:m)        m  ＝1.5",
            "    涵底坡度(以小数表示)     i0 ＝0.02",
            "    涵洞缘石高度(m)          t  ＝0.3",
            "    涵洞缘石宽度(m)          a  ＝0.5",
            "    路基有两种边坡    √",
            "    上段边坡(1:m1)   m1         ＝1.25",
            "    路缘至边坡点高(m)H0         ＝2",
            "    路基有超高加宽    √",
            "    路基超高(小数)   i1         ＝0.04",
            "    上游至涵底中心高(m)H上      ＝5.5",
            "    下游至涵底中心高(m)H下      ＝4.5",
        }) + culvertLengths("14.854", "13.918", "28.772");
        // The list is compared before the window closes and the report after it, so a difference
        // between the two points to the closing step and not to the calculation.
        KC_COMPARE_LINES(d->list(), expected);
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        // On closing, the list goes into the report between an empty line and the separator, with
        // its lines unchanged.
        KC_COMPARE_LINES(d->reportLines(), QStringList{QString()} + expected + QStringList{kc::ReportSeparator});
    }

    void culvertRounding_data()
    {
        QTest::addColumn<QString>("upHalf");
        QTest::addColumn<QString>("downHalf");
        QTest::addColumn<QStringList>("expected");
        // Hand: with m and a empty the lengths are the half widths.
        QTest::newRow("1.2344_down_1.2346_up") << "1.2344" << "1.2346" << culvertLengths("1.234", "1.235", "2.469");
        // Three decimals are printed without trailing zeros and without the zero before the point.
        // 0.0004 rounds to "0", and the total 0.2504 to ".25".
        QTest::newRow("0.25_and_0.0004") << "0.25" << "0.0004" << culvertLengths(".25", "0", ".25");
    }

    void culvertRounding()
    {
        QFETCH(QString, upHalf);
        QFETCH(QString, downHalf);
        QFETCH(QStringList, expected);
        d->open("menuhdchd");
        d->choose("Option1");
        // The half widths are typed directly and the full width stays empty, so the two sides can
        // differ.
        d->type("Text2", upHalf);
        d->type("Text3", downHalf);
        d->click("Command1");
        // Only the three lengths matter here; the echo of the inputs in front of them is left out.
        KC_COMPARE_LINES(d->list().mid(d->list().size() - 3), expected);
    }

    void culvertSkewAngleIsSplitByItsTypedMinutes()
    {
        d->open("menuhdchd");
        d->choose("Option3");
        typeCulvertBase();
        // The digits after the point are minutes and seconds: 34.4515 means 34°45′15″, about
        // 34.754°, and not 34.4515°.
        d->type("Text16", "-34.4515");  // the sign is dropped
        d->type("Text17", "1.2");
        d->click("Command1");
        const QStringList list = d->list();
        QCOMPARE(list[2], QStringLiteral("    斜交，洞口与洞墙垂直    √"));
        // The echo repeats the text as typed, sign included, even though the calculation ignores
        // the sign.
        QCOMPARE(list[13], QStringLiteral("    涵洞与路中心线夹角          ＝-34.4515"));
        QCOMPARE(list[14], QStringLiteral("    涵洞缘石长度(m)          b  ＝1.2"));
        KC_COMPARE_LINES(list.mid(15), culvertLengths("13.689", "14.348", "28.037"));  // reference
    }

    void culvertFailuresKeepTheList_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("angle");
        // 50 · 0.02 = 1, so the downstream divisor 1 − m·i0 is exactly zero.
        QTest::newRow("square_m_i0_is_1") << "Option1" << "50" << "";
        // The inputs are the ones that work in the square mode, so the failure comes from the mode
        // alone.
        QTest::newRow("grade_mode_has_no_formula") << "Option4" << "1.5" << "";
        QTest::newRow("square_m_i0_above_1") << "Option1" << "60" << "";  // 1 − 60·0.02 < 0
        QTest::newRow("parallel_angle_90") << "Option2" << "1.5" << "90";  // culvert along the road
        QTest::newRow("perpendicular_angle_90") << "Option3" << "1.5" << "90";
        // cos 60° − 30·0.02 = −0.1 downstream: no length.
        QTest::newRow("parallel_cos_alpha_below_m_i0") << "Option2" << "30" << "60";
        // (5 − 1)·1.5 + 6 = 12 over 1 + 0.03; the end structure 10 m high gives (5 − 10)·1.5 + 6 < 0.
        QTest::newRow("square_negative_reach") << "Option1" << "1.5" << "";
    }

    void culvertFailuresKeepTheList()
    {
        QFETCH(QString, option);
        QFETCH(QString, m);
        QFETCH(QString, angle);
        d->open("menuhdchd");
        d->choose("Option1");
        typeCulvertBase();
        d->click("Command1");
        const QStringList before = d->list();
        // A good calculation comes first, so that there is a list to keep. Its 16 lines are the
        // title, a heading, the mode, ten inputs and the three lengths.
        QCOMPARE(before.size(), 16);
        d->choose(option);
        QCOMPARE(d->list(), before);  // a mode switch alone changes nothing
        d->type("Text4", m);
        d->type("Text16", angle);
        // This row differs in a box that has no column of its own, so it is picked out by its tag.
        // With an end structure 10 m high, the upstream reach is (5 − 10)·1.5 + 6 = −1.5.
        if (QByteArray(QTest::currentDataTag()) == "square_negative_reach")
            d->type("Text14", "10");
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{CulvertFailure});
        QCOMPARE(d->messageTitles(), lines({"问题提示"}));
        QCOMPARE(d->list(), before);
        d->click("Command2");
        // Closing after a failure appends the last good result, not an empty block or the refused
        // inputs.
        KC_COMPARE_LINES(d->reportLines(), QStringList{QString()} + before + QStringList{kc::ReportSeparator});
    }

    void culvertWithoutModeFailsAndAppendsNothing()
    {
        d->open("menuhdchd");
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{CulvertFailure});
        QCOMPARE(d->list(), QStringList());
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        // With an empty list nothing is appended, not even the empty line and the separator.
        QCOMPARE(d->report(), QString());
    }

    // ---- frmbazyq ----

    void wingWallIntoTheReport()
    {
        QVERIFY(d->open("menubzyq"));
        QCOMPARE(d->window()->objectName(), QStringLiteral("frmbazyq"));
        QCOMPARE(d->list(), QStringList());
        // In the order of Text1 to Text8: m, β, H, h, a, n, d and e.
        const char* typed[] = {"1.5", "20", "4", "1", "0.4", "4", "0.6", "0.2"};
        for (int i = 0; i < 8; ++i)
            d->type(QStringLiteral("Text%1").arg(i + 1), QString::fromUtf8(typed[i]));
        d->click("Command1");
        const QStringList expected = lines({
            "《八字翼墙计算》",
            "路基边坡(1:m)  m＝  1.5",
            "八字翼墙张角  β＝  20",
            "翼墙高度(m)  高H＝  4",
            "翼墙高度(m)  低h＝  1",
            "墙顶宽度(m)    a＝  0.4",
            "翼墙背坡(n:1)  n＝  4",
            "基础厚度(m)    d＝  0.6",
            "襟边宽度(m)    e＝  0.2",
            "一个墙身体积(m3)  ＝8.753",  // reference: "beta 20"
            "一个基础体积(m3)  ＝4.104",
            "一个翼墙顶面积(m2)＝2.302",
        });
        KC_COMPARE_LINES(d->list(), expected);
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(), QStringList{QString()} + indented(expected) + QStringList{kc::ReportSeparator});
    }

    void wingWallEdgeCases_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("results");
        // Here the sign of the angle counts, unlike in the culvert window: −20 gives a wall of
        // 9.232 against 8.753 for 20. The top area stays at 2.302, as it depends on the cosine of
        // the angle.
        QTest::newRow("beta_minus_20_reference") << lines({"1.5", "-20", "4", "1", "0.4", "4", "0.6", "0.2"})
                                                 << lines({"9.232", "4.383", "2.302"});
        // The top area shows how the angle is read. 3 · 0.4 · √(1.5² + 1) / cos 30.5° is 2.511,
        // while 30.3 taken as decimal degrees would give 2.506.
        QTest::newRow("beta_30.3_is_30deg_30min_reference") << lines({"1.5", "30.3", "4", "1", "0.4", "4", "0.6", "0.2"})
                                                            << lines({"9.436", "4.411", "2.511"});
        // Hand: H = h and e = 0 leave nothing.
        QTest::newRow("equal_heights_no_ledge") << lines({"1.5", "20", "2", "2", "0.4", "4", "0.6", ""})
                                                << lines({"0", "0", "0"});
        // Hand: top 1·0.4·√(0.75² + 1) = 0.5.
        QTest::newRow("half_prints_as_point_5") << lines({"0.75", "0", "1", "0", "0.4", "1", "", ""})
                                                << lines({".275", "0", ".5"});
    }

    void wingWallEdgeCases()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, results);
        d->open("menubzyq");
        // The rows leave some boxes empty, which count as zero: without a ledge e and a thickness
        // d the foundation is 0.
        for (int i = 0; i < 8; ++i)
            d->type(QStringLiteral("Text%1").arg(i + 1), typed[i]);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList());
        const QStringList list = d->list();
        // One title, eight inputs and three results, so the results begin at index 9.
        QCOMPARE(list.size(), 12);
        // For the last row the wall can be worked out by hand: 0.75 · 0.4 · 1² / 2 = 0.15 for the
        // part of constant width, plus 0.75 · 1³ / 6 = 0.125 for the sloping back, together .275.
        QCOMPARE(list[9], QStringLiteral("一个墙身体积(m3)  ＝") + results[0]);
        QCOMPARE(list[10], QStringLiteral("一个基础体积(m3)  ＝") + results[1]);
        QCOMPARE(list[11], QStringLiteral("一个翼墙顶面积(m2)＝") + results[2]);
    }

    void wingWallFailureKeepsTheList()
    {
        d->open("menubzyq");
        d->click("Command1");  // all empty: m = 0
        QCOMPARE(d->messages(), QStringList{SlopeFailure});
        QCOMPARE(d->messageTitles(), lines({"问题提示"}));
        QCOMPARE(d->list(), QStringList());
        // Without this the first message would still be there, and the comparison below would find
        // two. It also means that the good calculation in between must not raise a message.
        d->clearMessages();
        const char* typed[] = {"1.5", "20", "4", "1", "0.4", "4", "0.6", "0.2"};
        for (int i = 0; i < 8; ++i)
            d->type(QStringLiteral("Text%1").arg(i + 1), QString::fromUtf8(typed[i]));
        d->click("Command1");
        const QStringList before = d->list();
        d->type("Text1", "0");  // m = 0
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{SlopeFailure});
        QCOMPARE(d->list(), before);
    }

    // Outside the wall's geometry: the low end above the high end, a splay of 90°.
    void wingWallWithoutMeaningIsRefused_data()
    {
        // Each row names the one box to change after a good calculation, so the refusal can be put
        // down to that value alone.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("low_end_above_high_end") << "Text4" << "5";
        QTest::newRow("splay_90") << "Text2" << "90";
    }

    void wingWallWithoutMeaningIsRefused()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        d->open("menubzyq");
        const char* values[] = {"1.5", "20", "4", "1", "0.4", "4", "0.6", "0.2"};
        for (int i = 0; i < 8; ++i)
            d->type(QStringLiteral("Text%1").arg(i + 1), QString::fromUtf8(values[i]));
        d->click("Command1");
        const QStringList before = d->list();
        // Confirms that the starting values were accepted and that the list holds their result
        // before one of them is spoiled.
        QCOMPARE(before.last(), QStringLiteral("一个翼墙顶面积(m2)＝2.302"));
        d->type(box, typed);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{SlopeFailure});
        QCOMPARE(d->list(), before);
    }

    void wingWallClosedBeforeComputeAppendsNothing()
    {
        d->open("menubzyq");
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        // The list of this window starts empty, so there is nothing to append. The cone slope
        // window behaves differently, as its list opens with hints.
        QCOMPARE(d->report(), QString());
    }

    // ---- frmzhxhp ----

    void coneSlopeClosedAtOnceAppendsTheHints()
    {
        QVERIFY(d->open("menuzhxhup"));
        QCOMPARE(d->window()->objectName(), QStringLiteral("frmzhxhp"));
        const QStringList hints = lines({"如果没有变坡点，则下锥坡数据不用输入；", "且上锥坡高度应与锥坡总高度相同。"});
        QCOMPARE(d->list(), hints);
        d->click("Command2");
        // The hints are ordinary list lines, so closing at once sends them to the report like any
        // result.
        KC_COMPARE_LINES(d->reportLines(), QStringList{QString()} + indented(hints) + QStringList{kc::ReportSeparator});
    }

    void coneSlopeSingleConeIntoTheReport()
    {
        d->open("menuzhxhup");
        // The boxes of this window start at Text9, in the order H, m, n, H0, t, m1, n1, t1, d, b0,
        // e. The upper cone is as high as the whole, H0 = H = 2, so the three values of the lower
        // cone stay empty.
        const char* typed[] = {"2", "1", "1.5", "2", "0", "", "", "", "0.5", "0.6", "0.1"};
        for (int i = 0; i < 11; ++i)
            d->type(QStringLiteral("Text%1").arg(9 + i), QString::fromUtf8(typed[i]));
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList());
        // The result replaces the hints instead of following them. The fill is a quarter of an
        // elliptic cone with half axes 2 · 1 and 2 · 1.5: π · 2 · 3 · 2 / 12 = 3.142. Boxes left
        // empty are echoed as empty, not as 0, and a pitching of thickness 0 has no stone.
        const QStringList expected = lines({
            "《锥形护坡计算》",
            "",
            "－－－－原始数据－－－－",
            "锥坡总高度(m)     H＝  2",
            "上锥坡纵坡(1:m)   m＝  1",
            "上锥坡横坡(1:n)   n＝  1.5",
            "上锥坡高度(m)    H0＝  2",
            "上锥坡铺砌厚(m)   t＝  0",
            "下锥坡纵坡(1:m1) m1＝  ",
            "下锥坡横坡(1:n1) n1＝  ",
            "下锥坡铺砌厚(m)  t1＝  ",
            "基础厚度(m)       d＝  0.5",
            "基础宽度(m)      b0＝  0.6",
            "襟边宽度(m)       e＝  0.1",
            "",
            "－－－－计算结果－－－－",
            "锥坡填土体积(m3)   ＝3.142",
            "锥坡片石体积(m3)   ＝0",
            "锥坡基础体积(m3)   ＝1.084",
            "锥坡表面积(m2)     ＝6.157",
        });
        KC_COMPARE_LINES(d->list(), expected);
        d->click("Command2");
        KC_COMPARE_LINES(d->reportLines(), QStringList{QString()} + indented(expected) + QStringList{kc::ReportSeparator});
    }

    void coneSlopeTwoCones()
    {
        d->open("menuzhxhup");
        // With H = 3 and H0 = 2 a lower cone 1 m high remains, so its slopes 1.5 and 2 are needed
        // this time.
        const char* typed[] = {"3", "1", "1.5", "2", "0", "1.5", "2", "0", "0.5", "0.6", "0.1"};
        for (int i = 0; i < 11; ++i)
            d->type(QStringLiteral("Text%1").arg(9 + i), QString::fromUtf8(typed[i]));
        d->click("Command1");
        // The first 14 lines are the title, an empty line, a heading and the 11 inputs. The
        // comparison starts at the empty line before the results.
        KC_COMPARE_LINES(d->list().mid(14), lines({"", "－－－－计算结果－－－－", "锥坡填土体积(m3)   ＝11.257",
                                                   "锥坡片石体积(m3)   ＝0", "锥坡基础体积(m3)   ＝1.83",
                                                   "锥坡表面积(m2)     ＝16.176"}));
        QCOMPARE(d->list()[8], QStringLiteral("下锥坡纵坡(1:m1) m1＝  1.5"));
    }

    void coneSlopeFailuresKeepTheList_data()
    {
        QTest::addColumn<QStringList>("typed");
        // An empty slope counts as zero, which is refused even though every other value fits a
        // single cone.
        QTest::newRow("single_cone_m_empty") << lines({"2", "", "1.5", "2", "0", "", "", "", "0.5", "0.6", "0.1"});
        // The whole cone would be 1.5 m high and its upper part 2 m, which would leave the lower
        // part a negative height.
        QTest::newRow("H_below_H0") << lines({"1.5", "1", "1.5", "2", "0", "1.5", "2", "0", "0.5", "0.6", "0.1"});
        // A pitching 5 m thick on a cone 2 m high: the fill would be negative.
        QTest::newRow("pitching_thicker_than_the_cone")
            << lines({"2", "1", "1.5", "2", "5", "", "", "", "0.5", "0.6", "0.1"});
    }

    // A failed compute leaves the list as it was (here the hints of a fresh window): no input
    // echo without results, and closing appends what the list held before.
    void coneSlopeFailuresKeepTheList()
    {
        QFETCH(QStringList, typed);
        d->open("menuzhxhup");
        // Read from the window instead of being written out, so the test does not depend on the
        // wording of the hints.
        const QStringList before = d->list();
        for (int i = 0; i < 11; ++i)
            d->type(QStringLiteral("Text%1").arg(9 + i), typed[i]);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{SlopeFailure});
        QCOMPARE(d->messageTitles(), lines({"问题提示"}));
        QCOMPARE(d->list(), before);
        d->click("Command2");
        KC_COMPARE_LINES(d->reportLines(), QStringList{QString()} + indented(before) + QStringList{kc::ReportSeparator});
    }
};

QTEST_MAIN(StructuresWindowsTest)
#include "structures_windows_test.moc"
