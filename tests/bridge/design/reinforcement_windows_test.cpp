// The reinforcement windows driven through the bridge main window offscreen: the shear
// calculator frmjljs (cold chain, prefill, worked example in the report, refused section,
// short form, failures, clear), the crack-width window frmswgjkl (two sections in one
// opening, the closing block, the bound, the failures) and the construction-stage window
// frmsgjdyl (the shapes, the block, the refused run, the close guard).
#include "calculator_driver.h"
#include "random_draw.h"

#include "framework/berel_program.h"
#include "framework/form_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <cmath>
#include <utility>

using kc::test::lines;

namespace {

using Changes = QList<QPair<QString, QString>>;  // control name, text typed

const QString Done = QStringLiteral("本程序已计算完成，谢谢！");
const QString DoneTitle = QStringLiteral("信息提示");
const QString ComputeError = QStringLiteral("发生错误，请重新输入数据！");
const QString ComputeErrorTitle = QStringLiteral("出错提示");
const QString NoticeTitle = QStringLiteral("问题提示");
const QString CrackCheckInputs = QStringLiteral("请检查输入的数据后再试试。");
const QString StageCheckInputs = QStringLiteral("请检查输入的原始数据后再试试");

// The shear worked example's boxes (the grades, legs and diameter are the defaults).
const Changes ShearExample = {{"Text1", "20"},  {"Text2", "300"}, {"Text3", "60"},  {"Text4", "0.2"}, {"Text5", "1.3"},
                              {"Text6", "1.5"}, {"Text7", "0.1"}, {"Text8", "0.05"}, {"Text9", "0.04"}};

const QStringList ShearExampleSheet = lines({
    "",
    "       ～～～～～～～受弯构件斜截面强度计算～～～～～～～",
    "",
    "                     《设计资料》",
    "",
    "       混凝土标号=25号",
    "       弯起钢筋等级=Ⅱ级",
    "       箍筋强度等级=Ⅰ级",
    "       箍筋肢数=2",
    "       箍筋直径(mm)=8",
    "       梁的计算跨径(m)=20",
    "       梁的支点剪力(KN)=300",
    "       梁的跨中剪力(KN)=60",
    "       梁截面腹板宽度(m)=0.2",
    "       梁的截面高度(m)=1.3",
    "       受拉筋配筋率(%)=1.5",
    "       跨中主筋保护层(m)=0.1",
    "       支点主筋保护层(m)=0.05",
    "       受压筋保护层(m)=0.04",
    "",
    "                     《计算结果》",
    "",
    "          －－－－－－－箍筋计算结果－－－－－－－",
    "",
    "       肢数     单肢面积(cm2)     间距(cm)",
    "        2         .5026            27.925",
    "",
    "          －－－－－－－弯起钢筋计算结果－－－－－－－",
    "",
    "       排数   面积(cm2)   D12   D14  D16  D18  D20  D22  D24  D25  D28  D30  D32",
    "        1     007.8863    007    6    4    3    3    2    0    2    2    0    1",
    "        2     007.0377    007    5    4    3    3    2    0    2    2    0    1",
    "        3     005.1078    005    4    3    2    2    2    0    1    1    0    1",
    "        4     003.1778    003    2    2    2    1    1    0    1    1    0    1",
    "        5     001.2478    002    1    1    1    1    1    0    1    1    0    1",
});

// The crack-width example's boxes (分散式, 正常大气下, 螺纹钢筋 are the defaults).
const Changes CrackExample = {{"Text8", "25"},  {"Text9", "1-1"}, {"Text1", "500"}, {"Text2", "300"},
                              {"Text3", "400"}, {"Text4", "100"}, {"Text5", "20"}};

const Changes StageRectangle = {{"cbohnt", "25号"}, {"cbogj", "Ⅱ级"}, {"txth", "0.5"},   {"txtb", "0.3"},
                                {"txtagl", "10"},   {"txtagy", "0"},   {"txtbcl", "4"},    {"txtbcy", "4"},
                                {"txtmj", "50"}};

}  // namespace

class ReinforcementWindowsTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    ReinforcementWindowsTest() : CalculatorTestCase(kc::test::Program::Berel) {}

private:
    bool loadedHidden(const char* windowName) const
    {
        kc::framework::FormWindow* w = d->existing(QString::fromLatin1(windowName));
        return w && w->isLoaded() && !w->isVisible();
    }
    QString programTitle() const { return kc::framework::berelProgramTitle(); }

private slots:
    // ---- frmswgj ----

    void swgjColdLoadAndOptions()
    {
        QVERIFY(d->open("jxl"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("受弯构件计算"));
        QVERIFY(loadedHidden("frmhzzh") && loadedHidden("frmjmtx"));
        QCOMPARE(d->texts({"Combo1", "Combo2", "Combo3", "Text5", "Text6", "Text11"}), lines({"25号", "Ⅱ级", "Ⅱ级", "", "", ""}));
        QVERIFY(d->isChecked("Option1") && d->isChecked("Option4"));
        for (const char* hidden : {"Text1", "Text4", "Label4", "Label7", "Text7", "Label10", "Text12", "Label15"})
            QVERIFY2(!d->control(hidden)->isVisibleTo(d->window()), hidden);
        QCOMPARE(d->text("Label8"), QStringLiteral("截面宽度(m)B＝"));
        // The T option with no section window data: Text6 reads the sum of two empty texts.
        d->choose("Option2");
        QCOMPARE(d->texts({"Text1", "Text2", "Text5", "Text6", "Label8"}), lines({"", "", "", " 0", "腹板宽度(m)B＝"}));
        QVERIFY(d->control("Text1")->isVisibleTo(d->window()) && !d->control("Text3")->isVisibleTo(d->window()));
        d->choose("Option3");
        QVERIFY(d->control("Text3")->isVisibleTo(d->window()));
        d->choose("Option5");
        QVERIFY(d->control("Text12")->isVisibleTo(d->window()));
        // A pick in Combo2 copies its grade into Combo3; typing does not.
        d->pick("Combo2", "5号");
        QCOMPARE(d->text("Combo3"), QStringLiteral("5号"));
        d->type("Combo2", "Ⅲ级");
        QCOMPARE(d->text("Combo3"), QStringLiteral("5号"));
        // Clear: defaults, the design mode and the rectangle back.
        d->click("Command3");
        QCOMPARE(d->texts({"Combo2", "Combo3", "Label8"}), lines({"Ⅱ级", "Ⅱ级", "截面宽度(m)B＝"}));
        QVERIFY(d->isChecked("Option1") && d->isChecked("Option4"));
        QVERIFY(!d->control("Text12")->isVisibleTo(d->window()));
    }

    void swgjMomentFromTheLoadCombination()
    {
        d->open("hzzh");
        d->typeAll({{"txtsg", "100"}, {"txtsqc", "20"}});
        d->click("Command1");
        d->open("jxl");
        QCOMPARE(d->text("Text11"), QStringLiteral(" 155.4"));
    }

    void swgjHollowSlabPrefillAndTheShearWindow()
    {
        d->open("gjt");
        d->choose("Option2");
        d->typeAll({{"Text10", "1.0"}, {"Text11", "0.6"}, {"Text12", "0.3"}, {"Text15", "2"}});
        d->open("jxl");
        d->choose("Option2");
        QCOMPARE(d->texts({"Text1", "Text2", "Text5", "Text6"}), lines({"1.0", "", " .4", "0.6"}));
        // The shear calculator takes the width and height.
        d->open("shouj");
        QCOMPARE(d->texts({"Text4", "Text5"}), lines({" .4", "0.6"}));
    }

    void swgjDesignThroughTheWindow()
    {
        // The flange typed under the T option, then the rectangle chosen: the hidden flange
        // boxes still count.
        d->open("jxl");
        d->choose("Option2");
        d->typeAll({{"Text1", "0.6"}, {"Text2", "0.1"}});
        d->choose("Option1");
        QVERIFY(!d->control("Text1")->isVisibleTo(d->window()));
        d->typeAll({{"Text5", "0.2"}, {"Text6", "0.8"}, {"Text8", "0.06"}, {"Text10", "0.04"}, {"Text11", "900"}});
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{Done});
        QVERIFY(!d->window()->isVisible());
        const QStringList report = d->reportLines();
        QCOMPARE(report.size(), 29);
        QCOMPARE(report[7], QStringLiteral("       上翼缘宽度(m)B1＝0.6"));
        QCOMPARE(report[11], QStringLiteral("       截面宽度(m)B＝0.2"));
        QCOMPARE(report[21], QStringLiteral("       H= 80(CM)   B= 20(CM)   BI= 60(CM)   HI= 10(CM)   MJ= 900(KN-M)   "));
        QCOMPARE(report[19], QStringLiteral("       计算弯距(KN.m)＝900"));
        QCOMPARE(report[25], QStringLiteral("        55.62       50     37     28     22     18     15     0      12     10     0      8      7"));
        // One 22 mm bar (3.801 cm²) would fall short of the 3.8474 cm² asked for: 2, the fewest
        // that carry it; each count carries the area beside it and no more.
        QCOMPARE(report[28], QStringLiteral("        3.85        4      3      2      2      2      2      0      1      1      0      1      1"));
    }

    void swgjRefusedRunsWriteNothing()
    {
        d->open("jxl");
        d->typeAll({{"Text5", "0.3"}, {"Text6", "0.6"}, {"Text8", "0.05"}});
        d->click("Command1");  // no moment
        QCOMPARE(d->messages(), QStringList{QStringLiteral("腹板或梁宽度、梁高度、受拉钢筋保护层、计算弯矩不能为零！")});
        QCOMPARE(d->messageTitles(), QStringList{QStringLiteral("输入出错")});
        d->clearMessages();
        d->type("Text11", "5000");
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{QStringLiteral("截面尺寸需增大1！")});
        QCOMPARE(d->messageTitles(), QStringList{QStringLiteral("出错啦")});

        // The check with a deep compression zone: the message, and the run goes on.
        d->clearMessages();
        d->choose("Option5");
        d->typeAll({{"Text11", "250"}, {"Text7", "25"}, {"Text12", "12"}, {"Text13", "0"}});
        d->click("Command1");
        QCOMPARE(d->messages(), (QStringList{QStringLiteral("截面尺寸需增大2！"), Done}));
        QCOMPARE(d->messageTitles(), (QStringList{QStringLiteral("出错啦"), DoneTitle}));
        QCOMPARE(d->reportLines().size(), 25);
    }

    // A cover that reaches the other layer of steel (a + a' ≥ H), or a negative one, is refused
    // with the compute error in the design and in the check, and nothing is reported:
    // 0.3 × 0.6, 25号, a 0.04, 2 Φ16, M 100 designs 6.9 cm² with a' 0.04, the section without the
    // bars needing less than 7.07 about them (flexure_design_reference.py, case g).
    void swgjCoversBeyondTheSectionRefused()
    {
        d->open("jxl");
        d->click("Command3");
        d->typeAll({{"Text5", "0.3"}, {"Text6", "0.6"}, {"Text8", "0.04"}, {"Text9", "16"}, {"Text13", "2"},
                    {"Text10", "0.04"}, {"Text11", "100"}, {"Text7", "20"}, {"Text12", "4"}});
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{Done});
        QVERIFY2(d->reportLines().value(25).startsWith(QStringLiteral("        6.9         ")),
                 qPrintable(d->reportLines().value(25)));
        for (const char* mode : {"Option4", "Option5"}) {
            for (auto [a, ac] : {std::pair{"0.04", "0.56"}, std::pair{"0.04", "0.6"}, std::pair{"0.04", "0.7"},
                                 std::pair{"0.04", "-0.02"}, std::pair{"-0.04", "0.04"}}) {
                const QString before = d->report();
                d->clearMessages();
                d->open("jxl");
                d->choose(mode);
                d->typeAll({{"Text8", a}, {"Text10", ac}});
                d->click("Command1");
                QCOMPARE(d->messages(), QStringList{ComputeError});
                QCOMPARE(d->messageTitles(), QStringList{ComputeErrorTitle});
                QCOMPARE(d->report(), before);
                QVERIFY(d->window()->isVisible());
            }
        }
    }

    // Sound members the window refused: a rectangle with as much steel on the compression
    // face as on the tension face (no concrete in compression: moments about the compression
    // bars, 340·12.566·52/1250 = 177.74, case h), and a design whose given compression bars
    // alone carry more than the moment (0.41 × 1.14, 20号, a 0.09, a' 0.04, 6 Φ16, M 266: about
    // them 1250·266/(340·101) = 9.68, without them 9.65, which holds, case i).
    void swgjCompressionBarsThatCarryItAll()
    {
        d->open("jxl");
        d->click("Command3");
        d->choose("Option5");
        d->typeAll({{"Text5", "0.3"}, {"Text6", "0.6"}, {"Text8", "0.04"}, {"Text10", "0.04"}, {"Text11", "100"},
                    {"Text7", "20"}, {"Text12", "4"}, {"Text9", "20"}, {"Text13", "4"}});
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{Done});
        QStringList report = d->reportLines();
        QCOMPARE(report.size(), 25);
        QVERIFY2(report[22].startsWith(QStringLiteral("       MP= 177.74(KN-M)    U=")), qPrintable(report[22]));
        QCOMPARE(report[23], QStringLiteral("       通过验算！"));

        d->clearMessages();
        d->open("jxl");
        d->click("Command3");
        d->type("Combo1", "20号");
        d->typeAll({{"Text5", "0.41"}, {"Text6", "1.14"}, {"Text8", "0.09"}, {"Text10", "0.04"}, {"Text9", "16"},
                    {"Text13", "6"}, {"Text11", "266"}});
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{Done});
        report = d->reportLines();
        QCOMPARE(report.size(), 25 + 29);
        QVERIFY2(report[25 + 25].startsWith(QStringLiteral("        9.65        ")), qPrintable(report[25 + 25]));
    }

    // Each count is the fewest bars that carry the area beside it: 0.56 × 0.56, 20号, a 0.05,
    // a' 0.03. M 567 holds the zone at ξjg·h0 and designs 4.28 cm² (case j): 4 Φ12 … (it listed
    // 9, 7, 5, …); the check of 15 Φ22 with the 3 Φ14 listed puts the zone past ξjg·h0: the note
    // "截面尺寸需增大2！", and the zone held there carries 571.4, "通过验算！". M 505 needs no
    // compression steel (it designed 3.18 cm², case l): 14 Φ22 alone, the note and 511.11.
    void swgjCountsSayWhatTheAreasSay()
    {
        const struct {
            const char* moment;
            const char* tension;
            const char* compression;
            const char* tensionBars;
            const char* compressionBars;
            const char* mp;
        } members[] = {
            {"567", "        55.1        49     36     28     22     18     15     0      12     10     0      8      7",
             "        4.28        4      3      3      2      2      2      0      1      1      0      1      1", "15", "3",
             "       MP= 571.4(KN-M)    U="},
            {"505", "        49.85       45     33     25     20     16     14     0      11     9      0      7      6",
             "        0           0      0      0      0      0      0      0      0      0      0      0      0", "14", "0",
             "       MP= 511.11(KN-M)    U="},
        };
        for (const auto& m : members) {
            d->open("jxl");
            d->click("Command3");
            d->type("Combo1", "20号");
            d->typeAll({{"Text5", "0.56"}, {"Text6", "0.56"}, {"Text8", "0.05"}, {"Text10", "0.03"}, {"Text11", m.moment}});
            d->clearMessages();
            int start = d->reportLines().size();
            d->click("Command1");
            QCOMPARE(d->messages(), QStringList{Done});
            QStringList report = d->reportLines().mid(start);
            QCOMPARE(report.size(), 29);
            QCOMPARE(report[25], QString::fromUtf8(m.tension));
            QCOMPARE(report[28], QString::fromUtf8(m.compression));

            d->clearMessages();
            d->open("jxl");
            d->choose("Option5");
            d->typeAll({{"Text7", "22"}, {"Text12", m.tensionBars}, {"Text9", "14"}, {"Text13", m.compressionBars}});
            start = d->reportLines().size();
            d->click("Command1");
            QCOMPARE(d->messages(), (QStringList{QStringLiteral("截面尺寸需增大2！"), Done}));
            report = d->reportLines().mid(start);
            QVERIFY2(report.value(22).startsWith(QString::fromUtf8(m.mp)), qPrintable(report.value(22)));
            QCOMPARE(report.value(23), QStringLiteral("       通过验算！"));
            d->choose("Option4");
        }
    }

    // The check at the model's edges (flexure_design_reference.py, cases n, o, p and r):
    // - an over-reinforced rectangle 0.3 × 0.5, a 0.05, 10 Φ25, M 320: the note, and the zone held
    //   at ξjg·h0 carries 281, "未通过验算！" (it passed at 344.69); the T of the slips below with
    //   60 Φ20, whose balanced zone passes the tension steel: the note, 669.52, "通过验算！";
    // - compression bars at a' 0.659 on the slab 1.0 × 0.69, a 0.03, M 760: the design lists the
    //   bare section's 46.11 (it listed 27,941.18), and the check of 15 Φ20 with them 775.15;
    // - 8 Φ25 on both faces of 0.4 × 0.4, a = a' 0.05, above the bound of the concrete alone:
    //   M 300 "通过验算！" at 320.44 and M 330 "未通过验算！", no "截面尺寸需增大1！".
    void swgjCheckAtTheEdges()
    {
        struct Run {
            Changes boxes;
            bool check;
            QStringList messages;
            int line;
            const char* starts;
        };
        const QString note = QStringLiteral("截面尺寸需增大2！");
        const Run runs[] = {
            {{{"Text5", "0.3"}, {"Text6", "0.5"}, {"Text8", "0.05"}, {"Text7", "25"}, {"Text12", "10"}, {"Text11", "320"}},
             true, {note, Done}, 22, "       MP= 281(KN-M)    U="},
            {{{"Text5", "0.3"}, {"Text6", "0.5"}, {"Text8", "0.05"}, {"Text7", "25"}, {"Text12", "10"}, {"Text11", "320"}},
             true, {note, Done}, 23, "       未通过验算！"},
            {{{"Text1", "0.6"}, {"Text2", "0.1"}, {"Text5", "0.3"}, {"Text6", "0.6"}, {"Text8", "0.04"}, {"Text10", "0.04"},
              {"Text9", "16"}, {"Text13", "2"}, {"Text11", "100"}, {"Text7", "20"}, {"Text12", "60"}},
             true, {note, Done}, 22, "       MP= 669.52(KN-M)    U="},
            {{{"Text5", "1"}, {"Text6", "0.69"}, {"Text8", "0.03"}, {"Text10", "0.659"}, {"Text9", "25"}, {"Text13", "2"},
              {"Text11", "760"}},
             false, {Done}, 25, "        46.11       41     30     23     19     15     13     0      10     8      0      7      6"},
            {{{"Text5", "1"}, {"Text6", "0.69"}, {"Text8", "0.03"}, {"Text10", "0.659"}, {"Text9", "25"}, {"Text13", "2"},
              {"Text11", "760"}, {"Text7", "20"}, {"Text12", "15"}},
             true, {Done}, 22, "       MP= 775.15(KN-M)    U="},
            // A flange thinner than 2a': the one Φ25 listed lifts the zone within 2a'; counted up
            // to the force that holds it at 2a' it keeps the flange (about it alone 190.73).
            {{{"Text1", "1"}, {"Text2", "0.06"}, {"Text5", "0.2"}, {"Text6", "0.3"}, {"Text8", "0.04"}, {"Text10", "0.06"},
              {"Text9", "25"}, {"Text13", "1"}, {"Text11", "200"}, {"Text7", "12"}, {"Text12", "31"}},
             true, {Done}, 22, "       MP= 207.43(KN-M)    U="},
            {{{"Text1", "1"}, {"Text2", "0.06"}, {"Text5", "0.2"}, {"Text6", "0.3"}, {"Text8", "0.04"}, {"Text10", "0.06"},
              {"Text9", "25"}, {"Text13", "1"}, {"Text11", "200"}, {"Text7", "12"}, {"Text12", "31"}},
             true, {Done}, 23, "       通过验算！"},
            // A flange deeper than ξjg·h0: the zone held there is the flange's width alone, in the
            // design (compression steel designed) and in the check (no overhang below the limit).
            {{{"Text1", "0.6"}, {"Text2", "0.3"}, {"Text5", "0.2"}, {"Text6", "0.5"}, {"Text8", "0.05"}, {"Text10", "0.04"},
              {"Text11", "600"}},
             false, {Done}, 28, "        3.41        4      3      2      2      2      1      0      1      1      0      1      1"},
            {{{"Text1", "0.6"}, {"Text2", "0.3"}, {"Text5", "0.2"}, {"Text6", "0.5"}, {"Text8", "0.05"}, {"Text11", "580"},
              {"Text7", "25"}, {"Text12", "16"}},
             true, {note, Done}, 22, "       MP= 562(KN-M)    U="},
            {{{"Text5", "0.4"}, {"Text6", "0.4"}, {"Text8", "0.05"}, {"Text10", "0.05"}, {"Text9", "25"}, {"Text13", "8"},
              {"Text11", "300"}, {"Text7", "25"}, {"Text12", "8"}},
             true, {Done}, 23, "       通过验算！"},
            {{{"Text5", "0.4"}, {"Text6", "0.4"}, {"Text8", "0.05"}, {"Text10", "0.05"}, {"Text9", "25"}, {"Text13", "8"},
              {"Text11", "330"}, {"Text7", "25"}, {"Text12", "8"}},
             true, {Done}, 22, "       MP= 320.44(KN-M)    U="},
            {{{"Text5", "0.4"}, {"Text6", "0.4"}, {"Text8", "0.05"}, {"Text10", "0.05"}, {"Text9", "25"}, {"Text13", "8"},
              {"Text11", "330"}, {"Text7", "25"}, {"Text12", "8"}},
             true, {Done}, 23, "       未通过验算！"},
        };
        for (const Run& run : runs) {
            d->open("jxl");
            d->click("Command3");
            d->choose(run.check ? "Option5" : "Option4");
            d->typeAll(run.boxes);
            d->clearMessages();
            const int start = d->reportLines().size();
            d->click("Command1");
            QCOMPARE(d->messages(), run.messages);
            const QStringList report = d->reportLines().mid(start);
            QCOMPARE(report.size(), run.check ? 25 : 29);
            QVERIFY2(report[run.line].startsWith(QString::fromUtf8(run.starts)), qPrintable(report[run.line]));
        }
        // Without the compression bars the bound of the concrete alone still ends the check.
        d->open("jxl");
        d->type("Text13", "0");
        d->type("Text11", "300");
        d->clearMessages();
        const QString before = d->report();
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{QStringLiteral("截面尺寸需增大1！")});
        QCOMPARE(d->report(), before);
    }

    // Given compression bars with x < 2a' (flexure_design_reference.py, case c): about them the
    // design would ask for 54.09 cm², without them 52.9 cm², which holds; the window's own check
    // of the 17 Φ20 it lists passes at 979.4.
    void swgjCompressionBarsNearTheNeutralAxis()
    {
        d->open("jxl");
        d->click("Command3");
        d->choose("Option1");
        d->choose("Option4");
        d->type("Combo1", "40号");
        d->typeAll({{"Text5", "0.6"}, {"Text6", "0.8"}, {"Text8", "0.06"}, {"Text9", "25"}, {"Text10", "0.08"},
                    {"Text11", "971"}, {"Text13", "4"}});
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{Done});
        QStringList report = d->reportLines();
        QCOMPARE(report.size(), 29);
        QCOMPARE(report[25], QStringLiteral("        52.9        47     35     27     21     17     14     0      11     10     0      7      7"));
        QCOMPARE(report[28], QStringLiteral("        19.63       18     13     10     8      7      6      0      4      4      0      3      3"));

        d->clearMessages();
        d->open("jxl");
        d->choose("Option5");
        d->typeAll({{"Text7", "20"}, {"Text12", "17"}});
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{Done});
        report = d->reportLines();
        QCOMPARE(report.size(), 29 + 25);
        QVERIFY2(report[29 + 22].startsWith(QStringLiteral("       MP= 979.4(KN-M)    U=")), qPrintable(report[29 + 22]));
        QCOMPARE(report[29 + 23], QStringLiteral("       通过验算！"));
    }

    // Random members through the window: a design, then the window's own check of the 20 mm
    // bars it lists (tension, and compression where designed) with the given compression bars
    // (any diameter, of the tension grade or one of their own), and of its 22 and 28 mm
    // tension counts: every design passes.
    void swgjEveryDesignPassesItsCheck()
    {
        kc::test::RandomDraw draw(45);
        auto uniform = [&draw](double low, double high) { return draw.uniform(low, high); };
        const QStringList concretes{"15号", "20号", "25号", "30号", "40号", "50号", "60号"};
        const QList<double> ra{8.5, 11, 14.5, 17.5, 23, 28.5, 32.5};
        const QStringList steels{"Ⅰ级", "Ⅱ级", "Ⅲ级", "5号"};
        auto text = [](double x, int decimals) { return QString::number(x, 'f', decimals); };
        int designs = 0;
        for (int member = 0; member < 24; ++member) {
            const int grade = int(draw.index(concretes.size()));
            const double b = uniform(0.15, 0.6), H = uniform(0.3, 1.5), a = uniform(0.03, 0.08);
            const double b1 = member % 2 == 1 ? b * uniform(1.5, 6) : 0;
            const double h1 = member % 2 == 1 ? H * uniform(0.08, 0.25) : 0;
            const double h0 = 100 * (H - a);
            const double whole = ra[grade] * (0.5 * 100 * b * h0 * h0 + 100 * (b1 - b) * 100 * h1 * (h0 - 50 * h1)) / 1250;
            d->open("jxl");
            d->click("Command3");
            d->type("Combo1", concretes[grade]);
            d->pick("Combo2", steels[member % 4]);
            if (member % 3 == 1)  // compression steel of a grade of its own
                d->type("Combo3", steels[(member / 4) % 4]);
            d->choose(member % 2 == 1 ? "Option2" : "Option1");
            d->typeAll({{"Text1", b1 == 0 ? QString() : text(b1, 3)},
                        {"Text2", h1 == 0 ? QString() : text(h1, 3)},
                        {"Text5", text(b, 3)},
                        {"Text6", text(H, 3)},
                        {"Text8", text(a, 3)},
                        {"Text10", text(uniform(0.03, 0.08), 3)},
                        {"Text11", text(whole * uniform(0.05, 0.95), 2)}});
            const bool given = member % 3 != 0;
            if (given)
                d->typeAll({{"Text9", QString::number(12 + 2 * (member % 12))}, {"Text13", QString::number(2 + member % 5)}});
            d->clearMessages();
            const int before = d->reportLines().size();
            d->click("Command1");
            if (d->messages() != QStringList{Done})
                continue;  // refused: no design
            ++designs;
            const QStringList design = d->reportLines().mid(before);
            QCOMPARE(design.size(), 29);
            const QString Ag = design[25].simplified().section(QLatin1Char(' '), 0, 0);
            const QString Apg = design[28].simplified().section(QLatin1Char(' '), 0, 0);
            const double givenArea = given ? d->text("Text13").toDouble() * 3.1415926 * std::pow(d->text("Text9").toDouble() / 20, 2) : 0;
            d->open("jxl");
            d->choose("Option5");
            // The 20 mm bars listed (a count of bars is whole; the listed areas themselves are
            // checked in the core's tests).
            d->typeAll({{"Text7", "20"}, {"Text12", design[25].simplified().section(QLatin1Char(' '), 5, 5)}});
            if (Apg.toDouble() > 0 && std::abs(Apg.toDouble() - givenArea) > 0.006)  // designed compression steel
                d->typeAll({{"Text9", "20"}, {"Text13", design[28].simplified().section(QLatin1Char(' '), 5, 5)}});
            else if (Apg.toDouble() == 0)
                d->type("Text13", "0");
            d->clearMessages();
            const int checkStart = d->reportLines().size();
            d->click("Command1");
            const QStringList check = d->reportLines().mid(checkStart);
            QCOMPARE(check.size(), 25);
            QVERIFY2(check[23] == QStringLiteral("       通过验算！"),
                     qPrintable(QStringLiteral("member %1: Ag %2, A'g %3, %4").arg(member).arg(Ag, Apg, check[22])));
            // The listed tension counts of 22 mm (the addend 0.9) and of 28 mm pass as well.
            const QStringList counts = design[25].simplified().split(QLatin1Char(' '));
            for (auto [diameter, column] : {std::pair{"22", 6}, std::pair{"28", 9}}) {
                d->open("jxl");
                d->typeAll({{"Text7", diameter}, {"Text12", counts[column]}});
                d->clearMessages();
                const int start = d->reportLines().size();
                d->click("Command1");
                const QStringList bars = d->reportLines().mid(start);
                QCOMPARE(bars.size(), 25);
                QVERIFY2(bars[23] == QStringLiteral("       通过验算！"),
                         qPrintable(QStringLiteral("member %1: %2 Φ%3, %4").arg(member).arg(counts[column], diameter, bars[22])));
            }
            d->open("jxl");
            d->choose("Option4");
        }
        QVERIFY2(designs > 12, qPrintable(QString::number(designs)));
    }

    // Random rectangles at the edges through the window (a fixed seed): covers at and beyond
    // h0 and negative ones, and a moment of 0, are refused with their messages and nothing
    // reported; every other member is designed, with given compression bars from a few to
    // more than the moment needs, or at heavy moments with the compression steel designed.
    // The window's own check of each tension count listed with each compression count listed
    // (or the given bars, or none where none are listed) passes, with the note where the count's
    // zone passes ξjg·h0; so does the same rectangle with the bars of the listed area on both faces.
    void swgjEdgeMembersDesignAndPassTheirCheck()
    {
        kc::test::RandomDraw draw(54);
        const QStringList concretes{"15号", "20号", "25号", "30号", "40号", "50号", "60号"};
        const QList<double> ra{8.5, 11, 14.5, 17.5, 23, 28.5, 32.5};
        const QStringList steels{"Ⅰ级", "Ⅱ级", "Ⅲ级", "5号"};
        const QList<int> diameters{12, 14, 16, 18, 20, 22, 24, 25, 28, 30, 32, 34};
        auto text = [](double x, int decimals) { return QString::number(x, 'f', decimals); };
        auto run = [this] {
            d->clearMessages();
            const int start = d->reportLines().size();
            d->click("Command1");
            return d->reportLines().mid(start);
        };
        int designs = 0, refused = 0, pairs = 0, designedPairs = 0;
        for (int member = 0; member < 20; ++member) {
            const int grade = int(draw.index(concretes.size()));
            const double b = draw.uniform(0.2, 0.6), H = draw.uniform(0.3, 1.2), a = draw.uniform(0.03, 0.08);
            const double h0 = 100 * (H - a);
            const double whole = ra[grade] * 0.5 * 100 * b * h0 * h0 / 1250;
            const int kind = member % 4;  // refused, given bars, heavy moment, given bars
            d->open("jxl");
            d->click("Command3");
            d->type("Combo1", concretes[grade]);
            d->pick("Combo2", steels[member % 4]);
            const QString moment = text(whole * (kind == 2 ? draw.uniform(0.6, 0.95) : draw.uniform(0.03, 0.6)), 2);
            d->typeAll({{"Text5", text(b, 3)},
                        {"Text6", text(H, 3)},
                        {"Text8", text(a, 3)},
                        {"Text10", text(draw.uniform(0.03, 0.06), 3)},
                        {"Text11", moment}});
            const bool given = kind == 1 || kind == 3;
            if (given)
                d->typeAll({{"Text9", QString::number(diameters[int(draw.index(diameters.size()))])},
                            {"Text13", QString::number(1 + draw.index(kind == 3 ? 25 : 6))}});
            if (kind == 0) {
                // a' = H − a exactly as typed.
                const QString covers[][2] = {{text(a, 3), text(text(H, 3).toDouble() - text(a, 3).toDouble(), 3)},
                                             {text(a, 3), text(H * draw.uniform(1, 1.5), 3)},
                                             {text(a, 3), text(-draw.uniform(0.01, 0.05), 3)},
                                             {text(-draw.uniform(0.01, 0.05), 3), "0.04"}};
                const QString before = d->report();
                for (const char* mode : {"Option4", "Option5"}) {
                    d->choose(mode);
                    d->typeAll({{"Text7", "20"}, {"Text12", "4"}, {"Text9", "16"}, {"Text13", "2"}});
                    for (const auto& cover : covers) {
                        d->typeAll({{"Text8", cover[0]}, {"Text10", cover[1]}});
                        d->clearMessages();
                        d->click("Command1");
                        QCOMPARE(d->messages(), QStringList{ComputeError});
                    }
                    d->typeAll({{"Text8", text(a, 3)}, {"Text10", "0.04"}, {"Text11", "0"}});
                    d->clearMessages();
                    d->click("Command1");
                    QCOMPARE(d->messages(), QStringList{QStringLiteral("腹板或梁宽度、梁高度、受拉钢筋保护层、计算弯矩不能为零！")});
                    d->type("Text11", moment);
                }
                QCOMPARE(d->report(), before);
                ++refused;
                continue;
            }
            const QStringList design = run();
            QVERIFY2(d->messages() == QStringList{Done}, qPrintable(QStringLiteral("member %1: %2").arg(member).arg(d->messages().join(QLatin1Char('|')))));
            QCOMPARE(design.size(), 29);
            ++designs;
            const QStringList tension = design[25].simplified().split(QLatin1Char(' '));
            const QStringList compression = design[28].simplified().split(QLatin1Char(' '));
            const double apg = compression[0].toDouble();
            const double givenArea = given ? d->text("Text13").toDouble() * 3.1415926 * std::pow(d->text("Text9").toDouble() / 20, 2) : 0;
            // The compression bars to check with: the given ones, or two of the counts listed.
            QList<QPair<QString, QString>> compressionBars;
            const bool keptGiven = given && std::abs(apg - givenArea) <= 0.006;
            const bool listsCompression = compression.mid(1).count(QStringLiteral("0")) < compression.size() - 1;
            const bool designedCompression = listsCompression && !keptGiven;
            if (keptGiven)
                compressionBars << qMakePair(d->text("Text9"), d->text("Text13"));
            else if (!listsCompression)
                compressionBars << qMakePair(QStringLiteral("20"), QStringLiteral("0"));
            else
                for (int k : {1, 7})  // 14 and 25 mm
                    compressionBars << qMakePair(QString::number(diameters[k]), compression[1 + k]);
            d->open("jxl");
            d->choose("Option5");
            for (int k : {0, 4, 5, 7, 11}) {  // 12, 20, 22, 25, 34 mm in tension
                if (tension[1 + k] == QStringLiteral("0"))
                    continue;
                for (const auto& [diameter, count] : compressionBars) {
                    d->open("jxl");
                    d->typeAll({{"Text7", QString::number(diameters[k])}, {"Text12", tension[1 + k]},
                                {"Text9", diameter}, {"Text13", count}});
                    const QStringList check = run();
                    ++pairs;
                    designedPairs += designedCompression;
                    const QString what = QStringLiteral("member %1: %2 Φ%3 + %4 Φ%5: %6")
                                             .arg(member)
                                             .arg(tension[1 + k])
                                             .arg(diameters[k])
                                             .arg(count, diameter, check.value(22));
                    // A count whose zone passes ξjg·h0 gets the note; the check goes on.
                    QVERIFY2(d->messages() == QStringList{Done}
                                 || d->messages() == (QStringList{QStringLiteral("截面尺寸需增大2！"), Done}),
                             qPrintable(what));
                    QVERIFY2(check.value(23) == QStringLiteral("       通过验算！"), qPrintable(what));
                }
            }
            // The 20 mm tension bars listed on both faces: no concrete in compression, the
            // moment about the compression bars.
            const QString equal = tension[5];  // the 20 mm bars listed
            d->open("jxl");
            d->typeAll({{"Text7", "20"}, {"Text12", equal}, {"Text9", "20"}, {"Text13", equal}});
            const QStringList check = run();
            QVERIFY2(d->messages() == QStringList{Done}
                         || d->messages() == (QStringList{QStringLiteral("截面尺寸需增大2！"), Done}),
                     qPrintable(QStringLiteral("member %1 equal faces").arg(member)));
            QVERIFY2(check.value(23) == QStringLiteral("       通过验算！"),
                     qPrintable(QStringLiteral("member %1 equal faces: %2").arg(member).arg(check.value(22))));
        }
        QVERIFY(refused >= 5 && designs >= 15 && pairs > 60 && designedPairs > 10);
    }

    // Slips in what is typed, each refused in the mode that reads the box, with nothing
    // reported and the window left open: counts that are negative, parts of a bar or more
    // bars than the section's area holds, negative diameters or bars of none, a negative
    // width or flange, a flange taller than the section or with a height and no width
    // (the compute error). The member: T 0.6 × 0.1 flange, web 0.3 × 0.6, a = a' = 0.04, 2 Φ16,
    // M 100; the check 4 Φ20.
    void swgjSlipsRefused_data()
    {
        QTest::addColumn<QString>("modes");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString both = QStringLiteral("Option4 Option5"), check = QStringLiteral("Option5");
        QTest::newRow("negative_compression_count") << both << "Text13" << "-2" << ComputeError;
        QTest::newRow("half_a_compression_bar") << both << "Text13" << "4.5" << ComputeError;
        QTest::newRow("a_billion_compression_bars") << both << "Text13" << "1e9" << ComputeError;
        QTest::newRow("negative_compression_diameter") << both << "Text9" << "-16" << ComputeError;
        QTest::newRow("compression_bars_of_no_diameter") << both << "Text9" << "0" << ComputeError;
        QTest::newRow("negative_tension_count") << check << "Text12" << "-4" << ComputeError;
        QTest::newRow("half_a_tension_bar") << check << "Text12" << "4.5" << ComputeError;
        QTest::newRow("a_billion_tension_bars") << check << "Text12" << "1e9" << ComputeError;
        QTest::newRow("negative_tension_diameter") << check << "Text7" << "-20" << ComputeError;
        QTest::newRow("tension_bars_of_no_diameter") << check << "Text7" << "0" << ComputeError;
        QTest::newRow("negative_width") << both << "Text5" << "-0.3" << ComputeError;
        QTest::newRow("negative_flange_width") << both << "Text1" << "-0.6" << ComputeError;
        QTest::newRow("negative_flange_height") << both << "Text2" << "-0.1" << ComputeError;
        QTest::newRow("negative_bottom_flange_width") << both << "Text3" << "-0.6" << ComputeError;
        QTest::newRow("negative_bottom_flange_height") << both << "Text4" << "-0.1" << ComputeError;
        QTest::newRow("flange_taller_than_the_section") << both << "Text2" << "0.7" << ComputeError;
        QTest::newRow("flange_height_without_width") << both << "Text1" << "0" << ComputeError;
    }

    void swgjSlipsRefused()
    {
        QFETCH(QString, modes);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        for (const QString& mode : modes.split(QLatin1Char(' '))) {
            d->open("jxl");
            d->click("Command3");
            d->choose("Option2");
            d->choose(mode);
            d->typeAll({{"Text1", "0.6"}, {"Text2", "0.1"}, {"Text5", "0.3"}, {"Text6", "0.6"}, {"Text8", "0.04"},
                        {"Text10", "0.04"}, {"Text9", "16"}, {"Text13", "2"}, {"Text11", "100"}, {"Text7", "20"},
                        {"Text12", "4"}});
            d->clearMessages();
            d->click("Command1");
            QCOMPARE(d->messages(), QStringList{Done});  // the member as it is
            const QString before = d->report();
            d->open("jxl");
            d->type(box, typed);
            d->clearMessages();
            d->click("Command1");
            QCOMPARE(d->messages(), QStringList{message});
            QCOMPARE(d->messageTitles(), QStringList{message == ComputeError ? ComputeErrorTitle : QStringLiteral("出错啦")});
            QCOMPARE(d->report(), before);
            QVERIFY(d->window()->isVisible());
        }
    }

    // What has a plain meaning is computed as that: no compression bars typed as 0 are the
    // design and the check without any (as the empty box), no tension bars check to MP 0 and
    // fail, a whole count typed "4.0" or "4e0" is 4 bars, and a negative moment puts the
    // (here empty) bottom flange in compression.
    void swgjPlainCountsComputed()
    {
        auto run = [this](const Changes& changes, bool check = false) {
            d->open("jxl");
            d->click("Command3");
            d->choose("Option2");
            d->choose(check ? "Option5" : "Option4");
            d->typeAll({{"Text1", "0.6"}, {"Text2", "0.1"}, {"Text5", "0.3"}, {"Text6", "0.6"}, {"Text8", "0.04"},
                        {"Text10", "0.04"}, {"Text11", "100"}});
            d->typeAll(changes);
            d->clearMessages();
            const int start = d->reportLines().size();
            d->click("Command1");
            return d->reportLines().mid(start);
        };
        // The results without the echo of the boxes.
        QCOMPARE(run({{"Text9", "16"}, {"Text13", "0"}}).mid(20), run({{"Text9", "16"}}).mid(20));
        QCOMPARE(d->messages(), QStringList{Done});
        QCOMPARE(run({{"Text7", "20"}, {"Text12", "4"}, {"Text13", "0"}}, true).mid(20),
                 run({{"Text7", "20"}, {"Text12", "4"}}, true).mid(20));
        const QStringList none = run({{"Text7", "20"}, {"Text12", "0"}}, true);
        QCOMPARE(d->messages(), QStringList{Done});
        QCOMPARE(none.value(22), QStringLiteral("       MP= 0(KN-M)    U= 0"));
        QCOMPARE(none.value(23), QStringLiteral("       未通过验算！"));
        const QStringList four = run({{"Text7", "20"}, {"Text12", "4"}, {"Text9", "16"}, {"Text13", "2"}}, true);
        QCOMPARE(four.size(), 25);
        for (const char* whole : {"4.0", "4e0"})
            QCOMPARE(run({{"Text7", "20"}, {"Text12", whole}, {"Text9", "16"}, {"Text13", "2.0"}}, true).mid(20),
                     four.mid(20));
        QCOMPARE(run({{"Text11", "-100"}, {"Text9", "16"}, {"Text13", "2"}}).size(), 29);
        QCOMPARE(d->messages(), QStringList{Done});
    }

    // ---- frmjljs ----

    // A mid-span shear above the support shear (Q½ 500 > Q0 467) is refused like equal
    // shears: the compute error, nothing written, the window stays.
    void jljsMidspanShearAboveTheSupportShear()
    {
        d->open("shouj");
        d->typeAll(ShearExample);
        d->typeAll({{"Text2", "467"}, {"Text3", "500"}});
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{ComputeError});
        QCOMPARE(d->messageTitles(), QStringList{ComputeErrorTitle});
        QCOMPARE(d->report(), QString());
        QVERIFY(d->window()->isVisible());
        // Falling to mid-span, the design runs.
        d->clearMessages();
        d->type("Text3", "200");
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{Done});
    }

    void jljsColdChainAndDefaults()
    {
        QVERIFY(d->open("shouj"));
        QCOMPARE(d->window()->objectName(), QStringLiteral("frmjljs"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("剪力计算："));
        for (const char* source : {"frmwjjl", "frmgjj", "frmjmtx", "frmswgj", "frmhzzh"})
            QVERIFY2(loadedHidden(source), source);
        QCOMPARE(d->texts({"Combo1", "Combo2", "Combo3", "Combo4", "Combo5"}), lines({"25号", "Ⅱ级", "Ⅰ级", "2", "8"}));
        for (int k = 1; k <= 9; ++k)
            QCOMPARE(d->text(QStringLiteral("Text%1").arg(k)), QString());
        QVERIFY(d->isChecked("Option1"));
        QCOMPARE(d->text("Label9"), QStringLiteral("梁截面腹板宽度(m)"));
        auto* grades = d->control<QComboBox>("Combo2");
        QCOMPARE(grades->count(), 4);
        QCOMPARE(grades->itemText(3), QStringLiteral("5号"));
    }

    void jljsSpanPrefilledFromTheMomentWindow()
    {
        d->open("wjjl");
        d->type("Text1", "20");
        d->open("shouj");
        QCOMPARE(d->text("Text1"), QStringLiteral("20"));
    }

    void jljsWorkedExample()
    {
        d->open("shouj");
        d->typeAll(ShearExample);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{Done});
        QCOMPARE(d->messageTitles(), QStringList{DoneTitle});
        QVERIFY(!d->window()->isVisible() && d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(), ShearExampleSheet);
        // Shown again as it was; Clear brings the defaults back and empties the boxes.
        d->open("shouj");
        QCOMPARE(d->text("Text2"), QStringLiteral("300"));
        d->type("Combo2", "Ⅲ级");
        d->choose("Option2");
        d->click("Command3");
        QCOMPARE(d->text("Combo2"), QStringLiteral("Ⅱ级"));
        QCOMPARE(d->text("Text2"), QString());
        QVERIFY(d->isChecked("Option1"));
        QCOMPARE(d->text("Label9"), QStringLiteral("梁截面腹板宽度(m)"));
    }

    void jljsSectionTooSmallAndShortForm()
    {
        d->open("shouj");
        d->typeAll(ShearExample);
        d->type("Text2", "612.5");
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{QStringLiteral("不符合要求，请增大截面面积！")});
        QCOMPARE(d->messageTitles(), QStringList{programTitle()});
        QCOMPARE(d->report(), QString());
        QVERIFY(d->window()->isVisible());

        // Q0 150 on a solid slab: the message, the short form, the done message.
        d->clearMessages();
        d->type("Text2", "150");
        d->choose("Option2");
        QCOMPARE(d->text("Label9"), QStringLiteral("板的截面宽度(m)"));
        d->click("Command1");
        QCOMPARE(d->messages(), (QStringList{QStringLiteral("不需要进行配筋计算，仅按设计规范配置构造钢筋即可！"), Done}));
        QCOMPARE(d->messageTitles(), (QStringList{programTitle(), DoneTitle}));
        const QStringList report = d->reportLines();
        QCOMPARE(report.size(), 23);
        QCOMPARE(report[13], QStringLiteral("       板的截面宽度(m)=0.2"));
        QCOMPARE(report[21], QStringLiteral("       不需要进行配筋计算，仅按设计规范配置构造钢筋即可！"));
        QCOMPARE(report[22], QString());
    }

    void jljsFailuresWriteNothing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("stirrup_grade_matching_nothing") << "Combo3" << "Ⅰ级 ";
        QTest::newRow("two_plus_p_zero") << "Text6" << "-2";
        QTest::newRow("span_zero") << "Text1" << "0";
        QTest::newRow("support_equals_midspan_shear") << "Text3" << "300";
        QTest::newRow("midspan_shear_above_support_shear") << "Text3" << "300.5";
        QTest::newRow("bent_up_grade_matching_nothing") << "Combo2" << "2级";
        QTest::newRow("more_than_20_rows") << "Text1" << "100";  // m = Int(2454.5/125 + 1.5) = 21
        QTest::newRow("no_stirrup_legs") << "Combo4" << "0";
        QTest::newRow("negative_stirrup_legs") << "Combo4" << "-2";
        QTest::newRow("stirrup_diameter_not_a_number") << "Combo5" << "φ8";
        QTest::newRow("stirrup_diameter_zero") << "Combo5" << "0";
        // Stirrups that carry nothing (shear_design_reference.py): parts of a leg, a bar whose
        // leg area lists as 0, a spacing that lists as 0 cm.
        QTest::newRow("half_a_stirrup_leg") << "Combo4" << "0.5";
        QTest::newRow("one_and_a_half_stirrup_legs") << "Combo4" << "1.5";
        QTest::newRow("a_billionth_of_a_stirrup_leg") << "Combo4" << "1e-9";
        QTest::newRow("stirrup_of_a_thousandth_mm") << "Combo5" << "0.001";
        QTest::newRow("stirrup_of_0.11_mm") << "Combo5" << "0.11";
        QTest::newRow("stirrup_spacing_listing_as_0") << "Text6" << "-1.99999";
        // Covers (h 1.3, a_m 0.1, a_s 0.05, a′ 0.04 m): negative, or a main-steel cover that
        // reaches the compression steel.
        QTest::newRow("midspan_cover_reaching_the_compression_steel") << "Text7" << "1.26";
        QTest::newRow("support_cover_reaching_the_compression_steel") << "Text8" << "1.26";
        QTest::newRow("compression_cover_reaching_the_midspan_steel") << "Text9" << "1.2";
        QTest::newRow("negative_midspan_cover") << "Text7" << "-0.01";
        QTest::newRow("negative_support_cover") << "Text8" << "-0.01";
        QTest::newRow("negative_compression_cover") << "Text9" << "-0.01";
    }

    // The thinnest stirrup that still lists an area and a spacing is designed as typed.
    void jljsThinnestListedStirrup()
    {
        d->open("shouj");
        d->typeAll(ShearExample);
        d->type("Combo5", "0.12");
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{Done});
        QStringList expected = ShearExampleSheet;
        expected[9] = QStringLiteral("       箍筋直径(mm)=0.12");
        expected[25] = QStringLiteral("        2         .0001            .006");  // shear_design_reference.py
        KC_COMPARE_LINES(d->reportLines(), expected);
    }

    void jljsFailuresWriteNothing()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        d->open("shouj");
        d->typeAll(ShearExample);
        d->type(box, typed);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{ComputeError});
        QCOMPARE(d->messageTitles(), QStringList{ComputeErrorTitle});
        QCOMPARE(d->report(), QString());
        QVERIFY(d->window()->isVisible());
    }

    // ---- frmswgjkl ----

    void swgjklTwoSectionsInOneOpening()
    {
        QVERIFY(d->open("klxys"));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("受弯构件抗裂性验算"));
        QCOMPARE(d->texts({"Combo1", "Combo2", "Combo3"}), lines({"分散式", "正常大气下", "螺纹钢筋"}));
        const QString header = QStringLiteral(" 钢筋直径       钢筋根数       裂缝宽度(mm)");
        QCOMPARE(d->list("List3"), QStringList{header});

        d->typeAll(CrackExample);
        d->click("Command1");
        QVERIFY(d->messages().isEmpty());
        QCOMPARE(d->control<QLineEdit>("Text8")->selectedText(), QStringLiteral("25"));
        // The second section: a cage, then edited boxes that are never computed.
        d->typeAll({{"Text9", "2-2"}, {"Combo1", "钢筋骨架"}, {"Combo2", "严重暴露下"}});
        d->click("Command1");
        // The cage finds its least count as bars laid singly do (crack_width_reference.py).
        const QStringList list = {header, QStringLiteral(" 截面号码：1-1"),
                                  QStringLiteral("    25             9             .179989"),
                                  QStringLiteral(" 截面号码：2-2"),
                                  QStringLiteral("    25             17             .0952884")};
        QCOMPARE(d->list("List3"), list);
        d->typeAll({{"Text1", "1"}, {"Text4", ""}});
        d->click("Command1");  // fails: h0 is 0
        QCOMPARE(d->messages(), QStringList{CrackCheckInputs});
        QCOMPARE(d->messageTitles(), QStringList{NoticeTitle});
        QCOMPARE(d->list("List3"), list);
        d->type("Text3", "0");  // an M3 of 0 no longer drops the block

        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        QStringList expected = lines({
            "",
            "    ～～～～～～受弯构件抗裂性验算～～～～～～",
            "",
            "    输入数据：",
            "",
            "    受拉筋分布形式  ＝钢筋骨架",
            "    容许裂缝宽度参数＝严重暴露下",
            "    钢筋特征参数    ＝螺纹钢筋",
            "    受拉钢筋直径(mm)＝25",
            "    截面号码        ＝2-2",
            "    永久荷载产生的弯距(KN.m)  ＝500",
            "    汽车和人群荷载产生的弯距  ＝300",
            "    挂车或履带车荷载产生的弯距＝400",
            "    截面有效高度(cm)  ＝100",
            "    梁肋宽度(cm)      ＝20",
            "    受拉区翼缘厚度(cm)＝",
            "    受拉区翼缘宽度(cm)＝",
            "    ",
            "    计算结果：",
            "",
        });
        for (const QString& line : list)
            expected << QStringLiteral("    ") + line;
        expected << QString();
        KC_COMPARE_LINES(d->reportLines(), expected);

        // Opened again: a fresh list; closing without a success writes nothing.
        d->open("klxys");
        QCOMPARE(d->list("List3"), QStringList{header});
        QCOMPARE(d->text("Text1"), QString());
        d->typeAll(CrackExample);
        d->click("Command2");
        QCOMPARE(d->reportLines().size(), expected.size());
    }

    // A girder of a day's design (9 Φ32, h0 118, web 18, tension flange 14 × 160): the cage
    // and the bundle list their least count in the two lines of bars laid singly
    // (crack_width_reference.py); a typed exposure fails them as it fails bars laid singly;
    // the block echoes the arrangement as typed.
    void swgjklCageAndBundleListTheirLeastCount()
    {
        d->open("klxys");
        const Changes girder = {{"Text8", "32"}, {"Text9", "G"},  {"Text1", "730"}, {"Text2", "660"},
                                {"Text3", "420"}, {"Text4", "118"}, {"Text5", "18"},  {"Text6", "14"},
                                {"Text7", "160"}};
        d->typeAll(girder);
        QStringList list = {d->list("List3").first()};
        const std::pair<const char*, const char*> arrangements[] = {
            {"分散式", "    32             8             .1887137"},
            {"钢筋骨架", "    32             8             .188714"},
            {"钢束", "    32             8             .1887139"}};
        for (const auto& [arrangement, line] : arrangements) {
            d->type("Combo1", QString::fromUtf8(arrangement));
            d->click("Command1");
            QCOMPARE(d->messages(), QStringList());
            list << QStringLiteral(" 截面号码：G") << QString::fromUtf8(line);
            QCOMPARE(d->list("List3"), list);
        }
        for (const char* arrangement : {"钢筋骨架", "钢束"}) {
            d->type("Combo1", QString::fromUtf8(arrangement));
            d->type("Combo2", "室内");
            d->click("Command1");
            QCOMPARE(d->messages(), QStringList{CrackCheckInputs});
            QCOMPARE(d->list("List3"), list);
            d->clearMessages();
        }
        d->typeAll({{"Combo1", "钢束"}, {"Combo2", "正常大气下"}});
        d->click("Command1");
        d->click("Command2");
        const QStringList report = d->reportLines();
        QVERIFY(report.contains(QStringLiteral("    受拉筋分布形式  ＝钢束")));
        QCOMPARE(report.mid(report.size() - 3), lines({"     截面号码：G", "        32             8             .1887139", ""}));
    }

    void swgjklTypedExposureEndsWithTheMessage()
    {
        d->open("klxys");
        d->typeAll(CrackExample);
        d->type("Combo2", "室内");
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{CrackCheckInputs});
        QCOMPARE(d->list("List3").size(), 1);
        // An empty diameter: the same message, nothing added.
        d->clearMessages();
        d->type("Combo2", "正常大气下");
        d->type("Text8", "");
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{CrackCheckInputs});
        QCOMPARE(d->list("List3").size(), 1);
        // A negative service moment or diameter would give a width below zero that one bar
        // "meets": the same message, nothing added.
        for (const auto& slip : {std::pair{"Text8", "-25"}, std::pair{"Text1", "-500"}}) {
            d->clearMessages();
            d->typeAll(CrackExample);
            d->type(slip.first, slip.second);
            d->click("Command1");
            QCOMPARE(d->messages(), QStringList{CrackCheckInputs});
            QCOMPARE(d->list("List3").size(), 1);
        }
    }

    // ---- frmsgjdyl ----

    void sgjdylRectangleAndItsBlock()
    {
        QVERIFY(d->open("sgjdyl"));
        QVERIFY(!d->isChecked("optjx") && !d->isChecked("opttx"));
        QCOMPARE(d->texts({"cbohnt", "cbogj"}), lines({"", ""}));
        auto* concrete = d->control<QComboBox>("cbohnt");
        QCOMPARE(concrete->count(), 6);
        QCOMPARE(concrete->itemText(5), QStringLiteral("50号"));
        QVERIFY(d->control("txthi")->isVisibleTo(d->window()));
        d->choose("optjx");
        QVERIFY(!d->control("txthi")->isVisibleTo(d->window()) && !d->control("txtbi")->isVisibleTo(d->window()));
        QVERIFY(d->control("lblhi")->isVisibleTo(d->window()));
        d->typeAll(StageRectangle);
        d->click("cmdrun");
        QVERIFY(d->messages().isEmpty());
        QCOMPARE(d->texts({"txtysh", "txtysgl", "txtysgy", "txtjg"}), lines({"5586.636", "121450.595", "40447.499", "通过！"}));
        // Edited and failed afterwards (no concrete grade): the boxes keep the results and
        // the block echoes the successful run.
        d->typeAll({{"txtmj", "100"}, {"cbohnt", "25"}});
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList{StageCheckInputs});
        QCOMPARE(d->messageTitles(), QStringList{NoticeTitle});
        QCOMPARE(d->text("txtysh"), QStringLiteral("5586.636"));
        d->click("cmdexit");
        QVERIFY(!d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(), lines({
                                               "       －－－－－－施工阶段应力验算结果－－－－－－",
                                               "       ",
                                               "                 原始数据：",
                                               "       混凝土标号        ＝25号",
                                               "       钢筋等级          ＝Ⅱ级",
                                               "       受拉钢筋面积(cm2) ＝10",
                                               "       受压钢筋面积(cm2) ＝0",
                                               "       受拉保护层厚(cm)  ＝4",
                                               "       受压保护层厚(cm)  ＝4",
                                               "       构件高度(m)       ＝0.5",
                                               "       构件宽度(m)       ＝0.3",
                                               "       翼缘高度(m)       ＝",
                                               "       翼缘宽度(m)       ＝",
                                               "       最大弯距(KN.m)    ＝50",
                                               "       ",
                                               "                 计算结果：",
                                               "       混凝土应力(KPa)   ＝5586.636",
                                               "       受拉钢筋应力(KPa) ＝121450.595",
                                               "       受压钢筋应力(KPa) ＝40447.499",
                                               "       计算结果          ＝通过！",
                                               "       ",
                                           }));
    }

    // A steel grade typed that matches no entry gives no verdict: the message, no result.
    void sgjdylSteelGradeMatchingNothingIsRefused()
    {
        d->open("sgjdyl");
        d->choose("optjx");
        d->typeAll(StageRectangle);
        d->type("cbogj", "2级");
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList{StageCheckInputs});
        QCOMPARE(d->texts({"txtysh", "txtysgl", "txtysgy", "txtjg"}), lines({"", "", "", ""}));
        d->type("cbogj", "Ⅱ级");
        d->click("cmdrun");
        QCOMPARE(d->texts({"txtysh", "txtysgl", "txtysgy", "txtjg"}), lines({"5586.636", "121450.595", "40447.499", "通过！"}));
    }

    void sgjdylTeeInTheWeb()
    {
        d->open("sgjdyl");
        d->choose("opttx");
        QCOMPARE(d->texts({"lblh", "lblb"}), lines({"梁肋高度(m)", "梁肋宽度(m)"}));
        d->typeAll({{"cbohnt", "25号"}, {"cbogj", "Ⅱ级"}, {"txth", "1.0"}, {"txtb", "0.2"}, {"txthi", "0.12"},
                 {"txtbi", "1.6"}, {"txtagl", "40"}, {"txtbcl", "6"}, {"txtmj", "800"}});
        d->click("cmdrun");
        QCOMPARE(d->texts({"txtysh", "txtysgl", "txtysgy", "txtjg"}), lines({"6432.238", "225864.578", "0", "未通过！"}));
    }

    // A negative cover, or one that reaches the other face's steel (h 0.5 m, a + a′ >= h):
    // the window's message and no results; one step inside is computed.
    void sgjdylCoversThatReachTheOtherSteelRefused()
    {
        const QList<Changes> refused{{{"txtbcy", "46"}}, {{"txtbcy", "60"}}, {{"txtbcy", "-2"}},
                                     {{"txtbcl", "46"}}, {{"txtbcl", "50"}}, {{"txtbcl", "-2"}}};
        for (const Changes& cover : refused) {
            d->open("sgjdyl");
            d->choose("optjx");
            d->typeAll(StageRectangle);
            d->typeAll({{"txtagy", "5"}});
            d->typeAll(cover);
            d->clearMessages();
            d->click("cmdrun");
            QCOMPARE(d->messages(), QStringList{StageCheckInputs});
            QCOMPARE(d->texts({"txtysh", "txtysgl", "txtysgy", "txtjg"}), lines({"", "", "", ""}));
            d->click("cmdexit");
        }
        d->clearMessages();
        d->open("sgjdyl");
        d->choose("optjx");
        d->typeAll(StageRectangle);
        d->typeAll({{"txtagy", "5"}, {"txtbcy", "45"}});
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList());
        QVERIFY(!d->text("txtjg").isEmpty());
    }

    // The reach of the covers on the decimals as typed: 25号, Ⅲ级, b 0.33, Ag 54.66, A′g 0.45,
    // M 338.7; every a + a′ >= h is refused with the window's message, a tenth inside computes.
    void sgjdylCoverReachOnTheTypedDecimals()
    {
        const std::array<std::array<const char*, 4>, 8> cases = {{{"0.75", "6.9", "68.1", "refused"},
                                                                 {"0.75", "6.2", "68.8", "refused"},
                                                                 {"0.54", "5.5", "48.5", "refused"},
                                                                 {"0.54", "5.5", "48.6", "refused"},
                                                                 {"0.75", "6.9", "68.0", "computed"},
                                                                 {"0.75", "6.2", "68.7", "computed"},
                                                                 {"0.54", "5.5", "48.4", "computed"},
                                                                 {"0.54", "5.4", "48.5", "computed"}}};
        d->open("sgjdyl");
        d->choose("optjx");
        for (const auto& c : cases) {
            d->typeAll({{"cbohnt", "25号"}, {"cbogj", "Ⅲ级"}, {"txtb", "0.33"}, {"txtagl", "54.66"},
                        {"txtagy", "0.45"}, {"txtmj", "338.7"}, {"txth", c[0]}, {"txtbcl", c[1]}, {"txtbcy", c[2]}});
            d->clearMessages();
            d->click("cmdrun");
            const bool refused = QByteArray(c[3]) == "refused";
            QCOMPARE(d->messages(), refused ? QStringList{StageCheckInputs} : QStringList());
            if (!refused)
                QCOMPARE(d->text("txtjg").isEmpty(), false);
        }
    }

    void sgjdylNoShapeAndTheCloseGuard()
    {
        d->open("sgjdyl");
        d->typeAll(StageRectangle);
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList{StageCheckInputs});
        QCOMPARE(d->texts({"txtysh", "txtysgl", "txtysgy", "txtjg"}), lines({"", "", "", ""}));
        // Closed before any run: the boxes' inputs and empty results.
        d->click("cmdexit");
        const QStringList report = d->reportLines();
        QCOMPARE(report.size(), 21);
        QCOMPARE(report[13], QStringLiteral("       最大弯距(KN.m)    ＝50"));
        QCOMPARE(report[16], QStringLiteral("       混凝土应力(KPa)   ＝"));
        QCOMPARE(report[19], QStringLiteral("       计算结果          ＝"));
        // An empty width: nothing written, the window unloads.
        d->open("sgjdyl");
        d->typeAll({{"txth", "0.5"}});
        d->click("cmdexit");
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->reportLines().size(), 21);
    }
};

QTEST_MAIN(ReinforcementWindowsTest)
#include "reinforcement_windows_test.moc"
