// The rectangular eccentric compression window frmjxpxjs driven through the bridge main
// window offscreen: the worked examples typed in, computed by option, the result boxes
// read, the sheet read back from the report on closing; the option clicks, the messages
// and their titles, the runs that do not count, and the contact greeting.
#include "calculator_driver.h"
#include "random_draw.h"

#include "framework/form_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cmath>


using kc::test::lines;

namespace {

using Boxes = QList<QPair<QString, QString>>;  // box name, text typed

const QString ProgramTitle = QStringLiteral("berel");
const QString CheckInputs = QStringLiteral("请检查输入的数据后再试");

// The worked member: 25号, Rg = R'g = 340 MPa, a = a' = 4 cm, 40 × 60 cm, l0 = 600 cm.
const Boxes Member{{"txtrgl", "340"}, {"txtbcl", "4"}, {"txtrgy", "340"}, {"txtbcy", "4"},
                   {"txtbj", "40"},   {"txthj", "60"}, {"txtl0", "600"}};

QStringList sheetHead(const QString& N, const QString& M, const QString& phi, const QString& Ag,
                      const QString& Apg, const QString& l0 = " 600")
{
    return lines({
        "       －－－－－－矩形偏心受压构件计算结果－－－－－－",
        "       ",
        "                 原始数据：",
        "       混凝土标号          ＝ 25",
        "       混凝土强度(kpa)     ＝ 14500",
        "       受拉钢筋强度(kpa)   ＝ 340000",
        "       受拉钢筋保护层厚(cm)＝ 4",
        "       受压钢筋强度(kpa)   ＝ 340000",
        "       受压钢筋保护层厚(cm)＝ 4",
        "       截面宽度(cm)        ＝ 40",
        "       截面高度(cm)        ＝ 60",
    }) << QStringLiteral("       计算长度(cm)        ＝") + l0
       << QStringLiteral("       纵向计算力Nj(kN)    ＝") + N << QStringLiteral("       计算弯距Mj(kN.m)    ＝") + M
       << QStringLiteral("       纵向弯曲系数Φ      ＝") + phi << QStringLiteral("       受拉钢筋面积(cm2)   ＝") + Ag
       << QStringLiteral("       受压钢筋面积(cm2)   ＝") + Apg << QStringLiteral("       ")
       << QStringLiteral("                 计算结果：");
}

const QStringList Example1Bars = lines({
    "       受拉主筋根数(根)",
    "                      Φ12＝ 23",
    "                      Φ14＝ 17",
    "                      Φ16＝ 13",
    "                      Φ18＝ 10",
    "                      Φ20＝ 8",
    "                      Φ22＝ 7",
    "                      Φ25＝ 6",
    "                      Φ28＝ 5",
    "                      Φ30＝ 4",
    "       受压主筋根数(根)",
    "                      Φ12＝ 10",
    "                      Φ14＝ 8",
    "                      Φ16＝ 6",
    "                      Φ18＝ 5",
    "       ",
});

const QStringList TensionBoxes{"txtl12", "txtl14", "txtl16", "txtl18", "txtl20", "txtl22", "txtl25", "txtl28", "txtl30"};
const QStringList CompressionBoxes{"txty12", "txty14", "txty16", "txty18"};

}  // namespace

class EccentricWindowTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    EccentricWindowTest() : CalculatorTestCase(kc::test::Program::Berel) {}

private:
    // Opens the window, picks 25号, chooses the option and types the member and the rest.
    void open(const QString& option, const Boxes& rest)
    {
        QVERIFY(d->open(QStringLiteral("jxpxsj")));
        d->pick(QStringLiteral("cbohnt"), QStringLiteral("25号"));
        d->choose(option);
        for (const auto& [box, text] : Member)
            d->type(box, text);
        for (const auto& [box, text] : rest)
            d->type(box, text);
    }

private slots:
    void loadsEmpty()
    {
        QVERIFY(d->open(QStringLiteral("jxpxsj")));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("矩形偏心受压构件"));
        QCOMPARE(d->text("cbohnt"), QString());
        QVERIFY(!d->isChecked("optpj") && !d->isChecked("optqd") && !d->isChecked("chkdc"));
        QVERIFY(d->control("txtagl")->isVisibleTo(d->window()));
        QVERIFY(d->control("txtaf")->isVisibleTo(d->window()));
        QCOMPARE(d->control("txtrgl")->toolTip(),
                 QStringLiteral("Ⅰ－240mpa、Ⅱ－340mpa、Ⅲ－380mpa、5号－280mpa、Ⅱd≥28mm－320mpa。"));
    }

    // "配筋计算" hides the check's boxes (not their labels) and empties the steel and φ;
    // "强度复核" shows them and empties the same boxes.
    void optionClicks()
    {
        QVERIFY(d->open(QStringLiteral("jxpxsj")));
        const QStringList emptied{"txtaf", "txtagl", "txtagy"};
        for (const QString& b : emptied)
            d->type(b, "5");
        d->choose("optpj");
        QVERIFY(!d->control("txtagl")->isVisibleTo(d->window()));
        QVERIFY(!d->control("txtaf")->isVisibleTo(d->window()));
        QVERIFY(d->control("lbltxtagl")->isVisibleTo(d->window()));
        QVERIFY(d->control("txtagy")->isVisibleTo(d->window()));
        QCOMPARE(d->texts(emptied), (QStringList{"", "", ""}));
        d->type("txtagy", "7");
        d->choose("optqd");
        QVERIFY(d->control("txtagl")->isVisibleTo(d->window()));
        QVERIFY(d->control("txtaf")->isVisibleTo(d->window()));
        QCOMPARE(d->texts(emptied), (QStringList{"", "", ""}));
    }

    // Example 1 through the window: its boxes, then its sheet on closing.
    void designExample1()
    {
        open("optpj", {{"txtnj", "1000"}, {"txtmj", "400"}});
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->text("txtmjl"), QStringLiteral("25.014"));
        QCOMPARE(d->text("txtmjy"), QStringLiteral("11.172"));
        QCOMPARE(d->texts(TensionBoxes), (QStringList{"23", "17", "13", "10", "8", "7", "6", "5", "4"}));
        QCOMPARE(d->texts(CompressionBoxes), (QStringList{"10", "8", "6", "5"}));
        d->click("cmdexit");
        QVERIFY(!d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(), sheetHead(" 1000", " 400", " 0", " 25.014", " 11.172") + Example1Bars);
    }

    // Example 2: the given A'g is too small; the message has the program's title.
    void designExample2Message()
    {
        open("optpj", {{"txtnj", "1000"}, {"txtmj", "400"}, {"txtagy", "10"}});
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList{"截面尺寸或受压钢筋面积偏小，现按受压钢筋面积为未知进行计算！"});
        QCOMPARE(d->messageTitles(), QStringList{ProgramTitle});
        QCOMPARE(d->text("txtmjl"), QStringLiteral("25.014"));
        QCOMPARE(d->text("txtmjy"), QStringLiteral("11.172"));
    }

    // Example 5, symmetric, small eccentricity; example 3's least area shows as 4.48.
    void designSymmetricAndLeastArea()
    {
        open("optpj", {{"txtnj", "3000"}, {"txtmj", "150"}});
        d->tick("chkdc", true);
        d->click("cmdrun");
        QCOMPARE(d->text("txtmjl"), QStringLiteral("20.148"));
        QCOMPARE(d->text("txtmjy"), QStringLiteral("20.148"));
        d->tick("chkdc", false);
        d->click("cmdrun");
        QCOMPARE(d->text("txtmjl"), QStringLiteral("4.48"));
        QCOMPARE(d->text("txtmjy"), QStringLiteral("20.086"));
        QCOMPARE(d->messages(), QStringList());
    }

    // Example 6 through the window: the capacity 485.660 shows as " 485.66"; the check's
    // sheet.
    void checkExample6()
    {
        open("optqd", {{"txtnj", "600"}, {"txtmj", "480"}, {"txtagl", "25"}, {"txtagy", "11"}, {"txtaf", "0.9"}});
        d->click("cmdrun");
        QCOMPARE(d->text("txtnpd"), QStringLiteral(" 485.66"));
        QCOMPARE(d->text("txtnpj"), QStringLiteral(" 3058.848"));
        QCOMPARE(d->text("txtpd"), QStringLiteral("未通过复核！"));
        QCOMPARE(d->text("txtmjl"), QString());
        d->click("cmdexit");
        KC_COMPARE_LINES(d->reportLines(), sheetHead(" 600", " 480", " .9", " 25", " 11") + lines({
                                               "       判断结果           ＝未通过复核！",
                                               "       竖直力(kN)         ＝ 485.66",
                                               "       弯距作用平面(kN)   ＝ 3058.848",
                                               "       ",
                                           }));
    }

    // A tired engineer's slips in the check of example 6 (N 500, M 400, 25 + 11 cm², φ 0.9:
    // Nu 491.888, "通过复核！"): φ left empty, 0, 9 for 0.9, a negative moment, force, width,
    // length or area. Each is the bad-input message; the boxes keep the whole last result
    // and the sheet stays that of the last run.
    void slipsInTheCheckAreRefused()
    {
        open("optqd", {{"txtnj", "500"}, {"txtmj", "400"}, {"txtagl", "25"}, {"txtagy", "11"}, {"txtaf", "0.9"}});
        d->click("cmdrun");
        const QStringList results{"txtnpd", "txtnpj", "txtpd"};
        const QStringList shown{" 491.888", " 3058.848", "通过复核！"};
        QCOMPARE(d->texts(results), shown);
        const Boxes slips[] = {{{"txtaf", ""}},    {{"txtaf", "0"}},      {{"txtaf", "9"}},
                               {{"txtmj", "-400"}}, {{"txtnj", "-500"}},   {{"txtbj", "-40"}},
                               {{"txtl0", "-600"}}, {{"txtagl", "-25"}},   {{"txtagy", "-11"}}};
        for (const Boxes& slip : slips) {
            d->clearMessages();
            d->typeAll(slip);
            d->click("cmdrun");
            const QString name = slip.first().first + QLatin1Char(' ') + slip.first().second;
            QVERIFY2(d->messages() == QStringList{CheckInputs}, qPrintable(name));
            QVERIFY2(d->texts(results) == shown, qPrintable(name));
            d->typeAll({{"txtnj", "500"}, {"txtmj", "400"}, {"txtagl", "25"}, {"txtagy", "11"}, {"txtaf", "0.9"},
                        {"txtbj", "40"}, {"txtl0", "600"}});
        }
        d->click("cmdexit");
        KC_COMPARE_LINES(d->reportLines(), sheetHead(" 500", " 400", " .9", " 25", " 11") + lines({
                                               "       判断结果           ＝通过复核！",
                                               "       竖直力(kN)         ＝ 491.888",
                                               "       弯距作用平面(kN)   ＝ 3058.848",
                                               "       ",
                                           }));
    }

    // Example 7 passes; M = 0 is a valid moment and its run is reported.
    void checkExample7AndZeroMoment()
    {
        open("optqd", {{"txtnj", "100"}, {"txtmj", "300"}, {"txtagl", "20"}, {"txtagy", "20"}, {"txtaf", "0.9"}});
        d->type("txtl0", "400");
        d->click("cmdrun");
        QCOMPARE(d->text("txtnpd"), QStringLiteral(" 98.078"));
        QCOMPARE(d->text("txtnpj"), QStringLiteral(" 3151.872"));
        QCOMPARE(d->text("txtpd"), QStringLiteral("通过复核！"));
        d->type("txtmj", "0");
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList());
        d->click("cmdexit");
        const QStringList report = d->reportLines();
        QVERIFY(report.contains(QStringLiteral("       计算弯距Mj(kN.m)    ＝ 0")));
    }

    // Runs that do not count: no option, a grade of no row, a failed computation. The
    // sheet stays that of the last successful run, in the mode it ran.
    void runsThatDoNotCount()
    {
        QVERIFY(d->open(QStringLiteral("jxpxsj")));
        for (const auto& [box, text] : Member)
            d->type(box, text);
        d->type("txtnj", "1000");
        d->type("txtmj", "400");
        d->type("cbohnt", "25号");
        d->click("cmdrun");  // no option: nothing
        QCOMPARE(d->messages(), QStringList());
        d->click("cmdexit");
        QCOMPARE(d->reportLines(), QStringList());

        open("optpj", {{"txtnj", "1000"}, {"txtmj", "400"}});
        d->click("cmdrun");
        // A typed grade of no row, then N = 0: the window's message, nothing changes.
        d->type("cbohnt", "25");
        d->choose("optqd");
        d->click("cmdrun");
        d->type("cbohnt", "25号");
        d->type("txtnj", "0");
        d->click("cmdrun");
        QCOMPARE(d->messages(), (QStringList{CheckInputs, CheckInputs}));
        QCOMPARE(d->messageTitles(), (QStringList{"问题提示", "问题提示"}));
        QCOMPARE(d->text("txtmjl"), QStringLiteral("25.014"));
        // Closing with the check chosen still reports the design that ran.
        d->click("cmdexit");
        KC_COMPARE_LINES(d->reportLines(), sheetHead(" 1000", " 400", " 0", " 25.014", " 11.172") + Example1Bars);
        // Reopened: nothing computed since, nothing written.
        QVERIFY(d->open(QStringLiteral("jxpxsj")));
        d->click("cmdexit");
        QCOMPARE(d->reportLines().size(), sheetHead("", "", "", "", "").size() + Example1Bars.size());
    }

    // Too much steel for the section: the message with the program's title; the areas
    // are not written.
    void sectionTooSmall()
    {
        open("optpj", {{"txtnj", "6000"}, {"txtmj", "1500"}});
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList{"混凝土截面过小，请重新拟定截面尺寸！"});
        QCOMPARE(d->messageTitles(), QStringList{ProgramTitle});
        QCOMPARE(d->text("txtmjl"), QString());
        d->click("cmdexit");
        QCOMPARE(d->reportLines(), QStringList());
    }

    // A slender column beyond its buckling load (η −1.003 at l0 30 m, −0.392 at 40 m): the
    // design and the check of 30 + 30 cm² are refused with "应加大截面尺寸！" (the program's
    // title); the boxes keep the last result, nothing is written.
    void magnifierOutOfRangeRefused()
    {
        open("optpj", {{"txtnj", "1000"}, {"txtmj", "400"}});
        d->click("cmdrun");  // example 1, designed
        QCOMPARE(d->text("txtmjl"), QStringLiteral("25.014"));
        for (const char* l0 : {"3000", "4000"}) {
            d->clearMessages();
            d->typeAll({{"txtnj", "800"}, {"txtl0", l0}});
            d->click("cmdrun");
            QCOMPARE(d->messages(), QStringList{"应加大截面尺寸！"});
            QCOMPARE(d->messageTitles(), QStringList{ProgramTitle});
            QCOMPARE(d->text("txtmjl"), QStringLiteral("25.014"));
            QCOMPARE(d->text("txtmjy"), QStringLiteral("11.172"));
            d->clearMessages();
            d->tick("chkdc", true);
            d->click("cmdrun");
            QCOMPARE(d->messages(), QStringList{"应加大截面尺寸！"});
            d->tick("chkdc", false);
        }
        d->choose("optqd");
        d->typeAll({{"txtagl", "30"}, {"txtagy", "30"}, {"txtaf", "1"}});
        for (const char* l0 : {"3000", "4000"}) {
            d->clearMessages();
            d->type("txtl0", l0);
            d->click("cmdrun");
            QCOMPARE(d->messages(), QStringList{"应加大截面尺寸！"});
            QCOMPARE(d->text("txtpd"), QString());
            QCOMPARE(d->text("txtnpd"), QString());
        }
        // The sheet stays that of example 1.
        d->click("cmdexit");
        KC_COMPARE_LINES(d->reportLines(), sheetHead(" 1000", " 400", " 0", " 25.014", " 11.172") + Example1Bars);
    }

    // Compression steel raised to its least area 0.002·b·h0 = 11.4 cm² is taken as known: the
    // tension steel is what the same member gets with 11.4 typed (51.639, not 93.008).
    // rectangular_eccentric_reference.py
    void raisedCompressionSteelTakenAsKnown()
    {
        QVERIFY(d->open(QStringLiteral("jxpxsj")));
        d->pick(QStringLiteral("cbohnt"), QStringLiteral("25号"));
        d->choose("optpj");
        d->typeAll({{"txtrgl", "340"}, {"txtbcl", "5"}, {"txtrgy", "340"}, {"txtbcy", "5"}, {"txtbj", "60"},
                    {"txthj", "100"}, {"txtl0", "1000"}, {"txtnj", "1346"}, {"txtmj", "1411"}});
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->texts({"txtmjl", "txtmjy"}), (QStringList{"51.639", "11.4"}));
        d->type("txtagy", "11.4");
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->texts({"txtmjl", "txtmjy"}), (QStringList{"51.639", "11.4"}));
    }

    // A negative cover, or covers that reach the other face's steel (a + a' >= h): the
    // window's bad-input message in every design (unsymmetric, with a given A'g, symmetric)
    // and in the check; nothing is shown or written. Example 4 symmetric gives 18.96 cm² a
    // face with a' 4.
    void coversThatReachTheOtherSteelRefused()
    {
        struct Run {
            const char* option;
            bool symmetric;
            const char* givenApg;
        };
        const Run runs[] = {{"optpj", false, ""}, {"optpj", false, "10"}, {"optpj", true, ""}, {"optqd", false, "20"}};
        const QList<Boxes> covers{{{"txtbcy", "56"}}, {{"txtbcy", "60"}}, {{"txtbcy", "70"}}, {{"txtbcy", "-2"}},
                                  {{"txtbcl", "-2"}}, {{"txtbcl", "56"}}, {{"txtbcl", "60"}}, {{"txtbcl", "70"}}};
        for (const Run& run : runs) {
            for (const Boxes& cover : covers) {
                open(run.option, {{"txtnj", "1000"}, {"txtmj", "400"}, {"txtagy", run.givenApg}});
                d->tick("chkdc", run.symmetric);
                if (QLatin1String(run.option) == QLatin1String("optqd"))
                    d->typeAll({{"txtagl", "20"}, {"txtaf", "1"}});
                d->typeAll(cover);
                d->clearMessages();
                d->click("cmdrun");
                const QString name = QStringLiteral("%1 %2 %3: %4 %5")
                                         .arg(QLatin1String(run.option))
                                         .arg(run.symmetric)
                                         .arg(QLatin1String(run.givenApg), cover.first().first, cover.first().second);
                QVERIFY2(d->messages() == QStringList{CheckInputs}, qPrintable(name));
                QCOMPARE(d->messageTitles(), QStringList{"问题提示"});
                QVERIFY2(d->texts({"txtmjl", "txtmjy", "txtnpd", "txtpd"}) == (QStringList{"", "", "", ""}),
                         qPrintable(name));
                d->click("cmdexit");
                QVERIFY2(d->reportLines().isEmpty(), qPrintable(name));
            }
        }
        open("optpj", {{"txtnj", "1000"}, {"txtmj", "400"}});
        d->tick("chkdc", true);
        d->click("cmdrun");
        QCOMPARE(d->texts({"txtmjl", "txtmjy"}), (QStringList{"18.96", "18.96"}));
    }

    // A given A'g far too small for the moment (20号, 340/340, a = a' 5, 60 × 150, l0 675,
    // N 3635, M 5980): 34 cm², like 100, shows the message and designs both areas as
    // unknown. rectangular_eccentric_reference.py
    void givenSteelFarTooSmallDesignedAsUnknown()
    {
        QVERIFY(d->open(QStringLiteral("jxpxsj")));
        d->pick(QStringLiteral("cbohnt"), QStringLiteral("20号"));
        d->choose("optpj");
        d->typeAll({{"txtrgl", "340"}, {"txtbcl", "5"}, {"txtrgy", "340"}, {"txtbcy", "5"}, {"txtbj", "60"},
                    {"txthj", "150"}, {"txtl0", "675"}, {"txtnj", "3635"}, {"txtmj", "5980"}});
        for (const char* given : {"100", "34"}) {
            d->clearMessages();
            d->type("txtagy", given);
            d->click("cmdrun");
            QCOMPARE(d->messages(), QStringList{"截面尺寸或受压钢筋面积偏小，现按受压钢筋面积为未知进行计算！"});
            QCOMPARE(d->texts({"txtmjl", "txtmjy"}), (QStringList{"133.53", "119.394"}));
        }
    }

    // A nearly axial short column (50号, 240/240, a 8, a' 5, 100 × 60, l0 164, N 1259, M 16):
    // the symmetric design gives the least area 10.4 cm² a face, like the unsymmetric one,
    // and its check passes with Npd 12,809.555. rectangular_eccentric_reference.py
    void nearlyAxialSymmetricColumnTakesTheLeastArea()
    {
        QVERIFY(d->open(QStringLiteral("jxpxsj")));
        d->pick(QStringLiteral("cbohnt"), QStringLiteral("50号"));
        d->choose("optpj");
        d->typeAll({{"txtrgl", "240"}, {"txtbcl", "8"}, {"txtrgy", "240"}, {"txtbcy", "5"}, {"txtbj", "100"},
                    {"txthj", "60"}, {"txtl0", "164"}, {"txtnj", "1259"}, {"txtmj", "16"}});
        // The unsymmetric design finds the depth short of small eccentricity and says so.
        const QStringList shown[] = {{"不符合小偏心受压构件要求，按大偏心进行计算！"}, {}};
        for (bool symmetric : {false, true}) {
            d->clearMessages();
            d->tick("chkdc", symmetric);
            d->click("cmdrun");
            QCOMPARE(d->messages(), shown[symmetric]);
            QCOMPARE(d->texts({"txtmjl", "txtmjy"}), (QStringList{"10.4", "10.4"}));
        }
        d->choose("optqd");
        d->typeAll({{"txtagl", "10.4"}, {"txtagy", "10.4"}, {"txtaf", "1"}});
        d->click("cmdrun");
        QCOMPARE(d->text("txtnpd"), QStringLiteral(" 12809.555"));
        QCOMPARE(d->text("txtpd"), QStringLiteral("通过复核！"));
    }

    // Random members through the window: designed (unsymmetric, with a given A'g, symmetric
    // with one steel or two strengths), then checked with the areas the window shows and
    // φ = 1; every design passes. A design the window refuses shows a message and no areas:
    // skipped.
    void everyDesignPassesItsCheck()
    {
        QVERIFY(d->open(QStringLiteral("jxpxsj")));
        kc::test::RandomDraw draw(45);
        auto uniform = [&draw](double low, double high) { return draw.uniform(low, high); };
        const QStringList grades{"15号", "20号", "25号", "30号", "40号", "50号", "60号"};
        const QList<double> ra{8500, 11000, 14500, 17500, 23000, 28500, 32500};
        const QStringList strengths{"240", "280", "340", "380"};
        auto text = [](double x) { return QString::number(x, 'f', 2); };
        int designs = 0;
        for (int member = 0; member < 48; ++member) {
            const int grade = int(draw.index(grades.size()));
            const double b = uniform(25, 80), h = uniform(30, 120);
            const double N = uniform(0.03, 0.7) * 0.76 * ra[grade] * b * h / 10000;
            const double eccentricity = member % 2 == 0 ? uniform(0.02, 0.3) : uniform(0.3, 2);
            const Boxes boxes{{"txtrgl", strengths[member % 4]},
                               {"txtbcl", text(uniform(3, 7))},
                               // half the symmetric designs have one steel on both faces
                               {"txtrgy", strengths[member % 6 == 2 ? member % 4 : (member / 4) % 4]},
                               {"txtbcy", text(uniform(3, 7))},
                               {"txtbj", text(b)},
                               {"txthj", text(h)},
                               {"txtl0", text(h * uniform(2, 20))},
                               {"txtnj", text(N)},
                               {"txtmj", text(N * h / 100 * eccentricity)}};
            d->clearMessages();
            d->type("cbohnt", grades[grade]);
            d->choose("optpj");
            for (const auto& [box, typed] : boxes)
                d->type(box, typed);
            d->tick("chkdc", member % 3 == 2);
            if (member % 3 == 1)
                d->type("txtagy", text(b * h * uniform(0.001, 0.012)));
            d->click("cmdrun");
            // A refused design leaves the boxes as they were: emptied by the last check.
            const QString Ag = d->text("txtmjl"), Apg = d->text("txtmjy");
            if (Ag.isEmpty())
                continue;
            ++designs;
            d->clearMessages();
            d->choose("optqd");
            d->typeAll({{"txtagl", Ag}, {"txtagy", Apg}, {"txtaf", "1"}});
            d->click("cmdrun");
            QCOMPARE(d->messages(), QStringList());
            QVERIFY2(d->text("txtpd") == QStringLiteral("通过复核！"),
                     qPrintable(QStringLiteral("member %1: Ag %2, A'g %3, Nu %4, Nφ %5")
                                    .arg(member)
                                    .arg(Ag, Apg, d->text("txtnpd"), d->text("txtnpj"))));
        }
        QVERIFY2(designs > 24, qPrintable(QString::number(designs)));
    }

    // The edges through the window: covers reaching the other face's steel or negative (the
    // bad-input message, no areas), M = 0, nearly axial columns (e0 up to 3 % of h), and
    // given A'g from a trace to more than the section holds. Every sound member gets a design
    // or a notice that the section is too small; every design passes the window's check of
    // the areas it shows, with φ = 1.
    void edgeMembersPassTheirCheck()
    {
        QVERIFY(d->open(QStringLiteral("jxpxsj")));
        kc::test::RandomDraw draw(54);
        auto uniform = [&draw](double low, double high) { return draw.uniform(low, high); };
        const QStringList grades{"15号", "20号", "25号", "30号", "40号", "50号", "60号"};
        const QList<double> ra{8500, 11000, 14500, 17500, 23000, 28500, 32500};
        const QStringList strengths{"240", "280", "340", "380"};
        auto text = [](double x) { return QString::number(x, 'f', 3); };
        int designs = 0;
        for (int member = 0; member < 60; ++member) {
            const int kind = member % 4;  // covers, M = 0, nearly axial, given A'g
            const bool symmetric = kind != 3 && (member / 4) % 2 == 1;
            const int grade = int(draw.index(grades.size()));
            const double b = uniform(25, 120), h = uniform(30, 150);
            const double N = uniform(0.02, 0.7) * 0.76 * ra[grade] * b * h / 10000;
            double a = uniform(3, 9), ap = uniform(3, 9);
            double M = N * h / 100 * uniform(0.02, 2);
            QString given;
            if (kind == 0) {
                const int which = (member / 4) % 4;
                if (which == 0)
                    ap = h - a + uniform(0, 30);
                else if (which == 1)
                    a = h - ap + uniform(0, 30);
                else
                    (which == 2 ? a : ap) = -uniform(0.1, 5);
            } else if (kind == 1) {
                M = 0;
            } else if (kind == 2) {
                M = N * h / 100 * uniform(0, 0.03);
            } else {
                given = text(b * h * std::exp(uniform(std::log(1e-5), std::log(0.04))));
            }
            const Boxes boxes{{"txtrgl", strengths[draw.index(4)]}, {"txtbcl", text(a)},
                               {"txtrgy", strengths[draw.index(4)]}, {"txtbcy", text(ap)},
                               {"txtbj", text(b)},                  {"txthj", text(h)},
                               {"txtl0", text(h * uniform(2, 20))}, {"txtnj", text(N)},
                               {"txtmj", text(M)}};
            d->clearMessages();
            d->type("cbohnt", grades[grade]);
            d->choose("optpj");  // empties the areas of the last check
            d->typeAll(boxes);
            d->tick("chkdc", symmetric);
            d->type("txtagy", given);
            d->click("cmdrun");
            const QString Ag = d->text("txtmjl"), Apg = d->text("txtmjy");
            QString name;
            for (const auto& [box, typed] : boxes)
                name += box + QLatin1Char(' ') + typed + QLatin1Char(' ');
            name = QStringLiteral("member %1 (%2%3, A'g %4): ").arg(member).arg(kind).arg(symmetric ? " sym" : "").arg(given)
                   + name + d->messages().join(QLatin1Char(' '));
            if (kind == 0) {
                QVERIFY2(d->messages() == QStringList{CheckInputs} && Ag.isEmpty(), qPrintable(name));
                d->choose("optqd");
                d->typeAll({{"txtagl", "20"}, {"txtagy", "20"}, {"txtaf", "1"}});
                d->clearMessages();
                // The refusal leaves the boxes as they were, the last result whole.
                const QStringList results{"txtnpd", "txtnpj", "txtpd"};
                const QStringList before = d->texts(results);
                d->click("cmdrun");
                QVERIFY2(d->messages() == QStringList{CheckInputs} && d->texts(results) == before, qPrintable(name));
                continue;
            }
            QVERIFY2(!d->messages().contains(CheckInputs), qPrintable(name));
            if (Ag.isEmpty())
                continue;
            ++designs;
            d->clearMessages();
            d->choose("optqd");
            d->typeAll({{"txtagl", Ag}, {"txtagy", Apg}, {"txtaf", "1"}});
            d->click("cmdrun");
            QVERIFY2(d->messages().isEmpty() && d->text("txtpd") == QStringLiteral("通过复核！"),
                     qPrintable(name + QStringLiteral(": Ag %1, A'g %2, Nu %3").arg(Ag, Apg, d->text("txtnpd"))));
        }
        QVERIFY2(designs > 25, qPrintable(QString::number(designs)));
    }

    // A double click on the background greets; one on a label does not.
    void contactGreeting()
    {
        kc::framework::FormWindow* w = d->open(QStringLiteral("jxpxsj"));
        QVERIFY(w);
        auto* host = w->findChild<QWidget*>(QStringLiteral("formHost"), Qt::FindDirectChildrenOnly);
        QVERIFY(host);
        QVERIFY(!host->childAt(QPoint(1, 1)));
        QTest::mouseDClick(host, Qt::LeftButton, {}, QPoint(1, 1));
        QTest::mouseDClick(d->control("lbltxtmjl"), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(d->messages(), QStringList{"欢迎您使用本软件，有问题请联系我\r\n电子邮箱：bridge@kelvra.example"});
        QCOMPARE(d->messageTitles(), QStringList{"提示"});
    }
};

QTEST_MAIN(EccentricWindowTest)
#include "eccentric_window_test.moc"
