// The modified eccentric pressure window driven through the bridge main window offscreen:
// its boxes and tool tips, the T-beam deck read back from the report to the last character,
// the kind count written before the checks, and the failures, which write nothing.
#include "distribution_window_steps.h"

#include <QPushButton>
#include <QTest>

using kc::test::lines;

namespace {

using Changes = kc::test::BoxTexts;

// RR 0.75, BB 7, AA 1.6, LL 19.5, N 5, C0 2, BS 1.6, HS 0.14, B1 0.18, B2 0, HF 1.16, BX 0, HX 0.
const Changes TBeamDeck{{"txtrr", "0.75"}, {"txtbb", "7"},    {"txtaa", "1.6"}, {"txtll", "19.5"}, {"txtn", "5"},
                        {"txtc0", "2"},    {"txtbs", "1.6"},  {"txths", "0.14"}, {"txtb1", "0.18"}, {"txtb2", "0"},
                        {"txthf", "1.16"}, {"txtbx", "0"},    {"txthx", "0"}};

// Expected report block. Numbers carry a blank in the sign place and no leading zero, so 0.75 is
// written as " .75". M is the number of ticked kinds, here 4. Five beams give three rows, the rest
// being symmetric. Beam 3 lies on the axis, so one trailer or crawler vehicle gives 1/5 = .2 and
// two lanes give 2/5 = .4.
const QStringList TBeamSheet = lines({
    "",
    "",
    "       ————修正的偏心压力法（刚性横梁法）计算梁桥的横向分布系数————",
    "",
    "       原始数据:",
    "",
    "       人行道宽度(m)RR＝ .75",
    "       行车道宽度(m)BB= 7",
    "       梁间距(m)AA= 1.6",
    "       计算跨径(m)LL= 19.5",
    "       梁片(片)N= 5",
    "       车道数C0= 2",
    "       荷载个数M= 4",
    "       梁上翼缘宽度(m)BS= 1.6",
    "       上翼缘平均厚度(m)HS= .14",
    "       两个最外侧腹板之和(m)B1= .18",
    "       室与室之间的腹板之和(m)B2= 0",
    "       腹板高度(m)HF= 1.16",
    "       下翼缘底板宽度(m)BX= 0",
    "       下翼缘底板平均厚度(m)HX= 0",
    "",
    "       MR表示人群荷载、MQ表示汽车荷载、MG表示挂车荷载、ML表示履带车荷载的横向分布系数",
    "       梁号            MR            MQ            MG            ML",
    "        1         .62886         .52174         .32727         .33834",
    "        2         .41443         .46087         .26364         .26917",
    "        3         .4             .4             .2             .2",
});

const char* const KindBoxes[] = {"chkrq", "chkqc", "chkgc", "chkld"};

}  // namespace

// Each slot opens the window itself and expects it untouched: noKindChosen finds no box ticked and
// txtm with its start text, although tBeamDeckIntoTheReport changes both, so no state may carry
// over from slot to slot.
class FrmPxylfTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmPxylfTest() : CalculatorTestCase(kc::test::Program::Berel) {}

private:
    void tickAll()
    {
        for (const char* box : KindBoxes)
            d->tick(box, true);
    }

private slots:
    void freshWindow()
    {
        QVERIFY(d->open("pxsy"));
        QCOMPARE(d->window()->objectName(), QStringLiteral("frmpxylf"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("修正偏心压力法计算横向分布系数："));
        QCOMPARE(d->text("txtm"), QStringLiteral("不必输入"));
        QCOMPARE(d->control("txtm")->toolTip(), QStringLiteral("该数据不用输入"));
        QCOMPARE(d->control("txtb1")->toolTip(), QStringLiteral("对T梁为腹板的宽度"));
        QCOMPARE(d->control("txthf")->toolTip(), QStringLiteral("对T梁为T梁的高度减上翼缘的平均厚度"));
        QCOMPARE(d->control("Frame1")->property("title").toString(), QStringLiteral("计算数据："));
        QCOMPARE(d->text("lblrr"), QStringLiteral("单侧人行道宽度(m)RR＝"));
        for (const char* box : KindBoxes)
            QVERIFY2(!d->isChecked(box), box);
        QCOMPARE(d->text("chkld"), QStringLiteral("履带车荷载"));
        QCOMPARE(d->text("Command1"), QStringLiteral("计算"));
        QCOMPARE(d->text("Command3"), QStringLiteral("帮助"));
    }

    void tBeamDeckIntoTheReport()
    {
        d->open("pxsy");
        d->typeAll(TBeamDeck);
        tickAll();
        d->click("Command1");
        QCOMPARE(d->messages(), lines({"本程序已经完成计算，谢谢您的使用！"}));
        QCOMPARE(d->messageTitles(), lines({"信息提示"}));
        // A successful run hides the form without unloading it, which is what lets the second
        // opening below find the fields and ticks as they were.
        QVERIFY(!d->window()->isVisible() && d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(), TBeamSheet);
        // Checks what the line comparison may not show: one line break ahead of the block, CR LF
        // between lines and none after the last row.
        QCOMPARE(d->report(), QStringLiteral("\r\n") + TBeamSheet.join(QStringLiteral("\r\n")));
        QCOMPARE(d->text("txtm"), QStringLiteral(" 4"));

        // Shown again as it was; a second run appends a second block.
        d->open("pxsy");
        QVERIFY(d->isChecked("chkld"));
        d->click("Command1");
        // Nothing is typed again, so the kept fields must reproduce the same 26 lines: the report
        // now holds 52.
        KC_COMPARE_LINES(d->reportLines(), TBeamSheet + TBeamSheet);
    }

    void noKindChosen()
    {
        // The deck is valid, so the missing kind alone stops the run. Unlike in
        // failuresWriteNothing, txtm keeps its start text, since this stop comes before the count
        // is written.
        d->open("pxsy");
        d->typeAll(TBeamDeck);
        d->click("Command1");
        QCOMPARE(d->messages(), lines({"请选择需要计算横向分布系数的荷载！"}));
        QCOMPARE(d->messageTitles(), lines({"请选择"}));
        QCOMPARE(d->text("txtm"), QStringLiteral("不必输入"));
        QCOMPARE(d->report(), QString());
        QVERIFY(d->window()->isVisible());
    }

    void failuresWriteNothing_data()
    {
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        const QString input = QStringLiteral("输入出错");
        const QString compute = QStringLiteral("出错提示");
        const QString computeText = QStringLiteral("发生错误，请重新输入数据！");
        // BS, B1 and HF join the deck's zero B2, BX and HX. B1 and HF at zero would also fit the
        // message of the next row, so the all-zero check has to come first.
        QTest::newRow("all_layers_zero") << Changes{{"txtbs", ""}, {"txtb1", ""}, {"txthf", "0"}}
                                         << QStringLiteral("构件的各个高度或宽度不能同时为零！") << input;
        // A blank box counts as zero.
        QTest::newRow("no_spacing") << Changes{{"txtaa", ""}} << QStringLiteral("AA、N、B1、HF的数值不能为零！") << input;
        QTest::newRow("fractional_beam_count") << Changes{{"txtn", "4.5"}}
                                               << QStringLiteral("主梁根数N必须为整数，请重新输入！") << input;
        // From here on the input passes the entry checks, such as a whole N other than zero, and
        // the run itself fails, hence the other title and text.
        QTest::newRow("one_beam") << Changes{{"txtn", "1"}} << computeText << compute;
        QTest::newRow("1001_beams") << Changes{{"txtn", "1001"}} << computeText << compute;
        QTest::newRow("closed_cell_without_bottom_slab")
            << Changes{{"txtb2", "0.2"}, {"txtbx", "1"}, {"txthx", "0"}} << computeText << compute;
        QTest::newRow("lanes_beyond_a_million") << Changes{{"txtc0", "1000001"}} << computeText << compute;
    }

    void failuresWriteNothing()
    {
        QFETCH(Changes, changes);
        QFETCH(QString, message);
        QFETCH(QString, title);
        d->open("pxsy");
        d->typeAll(TBeamDeck);
        // Typed over the full deck, so a row names only the boxes that differ.
        d->typeAll(changes);
        d->tick("chkqc", true);
        d->tick("chkgc", true);
        d->click("Command1");
        kc::test::expectFailureWroteNothing(*d, message, title);
        // The kind count is written before the checks.
        QCOMPARE(d->text("txtm"), QStringLiteral(" 2"));
    }

    void helpWindow()
    {
        d->open("pxsy");
        kc::test::expectHelpWindow(*d, QStringLiteral("Command3"), QStringLiteral("frmpxyl"));
    }
};

// The class with Q_OBJECT sits in a .cpp, so its generated moc code has to be included after it
// for the test to link.
QTEST_MAIN(FrmPxylfTest)
#include "frm_pxylf_test.moc"
