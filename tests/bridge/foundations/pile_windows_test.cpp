// The two pile windows driven through the bridge main window offscreen: opened by their
// menu items, typed into (boxes and grid cells), computed, closed, and their calculation
// sheets read back from the main window's report to the last character. Expected numbers
// come from the worked examples and tests/reference/pile_reference.py.
#include "calculator_driver.h"

#include "framework/form_window.h"
#include "platform/grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using kc::test::lines;

namespace {

using Boxes = QList<QPair<QString, QString>>;  // box name, text typed

const QString ProgramTitle = QStringLiteral("berel");
const QString NotElastic = QStringLiteral("不符合弹性桩的计算条件!");

// ---- the single-row window -----------------------------------------------------------

const Boxes SingleRowExample{
    {"txtzd", "1.2"},  {"txtzz", "1.0"},  {"txtzl", "3.0"},  {"txtnum", "2"}, {"txtbb", "4.2"},
    {"txtm", "10000"}, {"txtrb", "25"},   {"txtzdg", "10.0"}, {"txtzdb", "5.0"}, {"txtzcb", "3.0"},
    {"txth", "15"},    {"TXTQI", "50"},   {"TXTMI", "100"},  {"Text1", "1000"}};

const QStringList SingleRowResultBoxes{"txtmax", "txtz", "txtaz", "txtx0", "txtfa0", "txtxct", "txtxm", "txtx1"};

// The sheet with the example's inputs and the given scour-line and result texts
// (z, αZ, max, x0, φ0, Xθ, Xm, X1 in report order).
QStringList singleRowSheet(const QStringList& scour, const QStringList& results, const QString& h = "15",
                           const QString& Q = "50")
{
    QStringList sheet = lines({
        "",
        "       ————————单排桩基内力计算书——————————",
        "       原始数据：",
        "       桩直径              (m)＝1.2",
        "       柱直径              (m)＝1.0",
        "       桩排数                 ＝1",
        "       桩顶标高            (m)＝5.0",
        "       柱顶标高            (m)＝10.0",
    });
    sheet << QStringLiteral("       柱顶水平力         (KN)＝") + Q;
    sheet << lines({
        "       两边桩外侧边缘距离  (m)＝4.2",
        "       两桩间中心距离      (m)＝3.0",
        "       最大冲刷线标高      (m)＝3.0",
    });
    sheet << QStringLiteral("       最大冲刷线至桩底距离(m)＝") + h;
    sheet << lines({
        "       每排桩根数         (根)＝2",
        "       地基比例系数m          ＝10000",
        "       桩身混凝土标号    (MPa)＝25",
    });
    const QStringList scourLabels = lines({"       最大冲刷线处竖直力 (KN)＝", "       最大冲刷线处水平力 (KN)＝",
                                           "       最大冲刷线处弯矩 (KN.m)＝"});
    for (int i = 0; i < 3; ++i)
        sheet << scourLabels[i] + scour[i];
    sheet << QString() << QStringLiteral("       计算结果：");
    const QStringList resultLabels = lines({
        "       最大弯矩至冲刷线距离Z(m)＝", "       α×Z                   ＝", "       Z处最大弯矩       (KN.m)＝",
        "       Z处X0                (m)＝", "       Z处Φ0             (rad)＝", "       Z处Xθ               (m)＝",
        "       Z处Xm                (m)＝", "       柱顶纵向水平位移X1   (m)＝"});
    for (int i = 0; i < 8; ++i)
        sheet << resultLabels[i] + results[i];
    sheet << QStringLiteral("       ");
    return sheet;
}

const QStringList ExampleResults{"1.5016", "0.6000", "497.6676", "0.00333", "-0.00127", "0.00409", "0.00195", "0.01828"};

// ---- the multi-row window ------------------------------------------------------------

const Boxes MultiRowExample{
    {"txtzd", "1.2"},  {"txtzz", "1.0"},  {"txtnum", "3"},   {"txtzl", "3.6"},  {"txtbb", "8.4"},
    {"txtm", "10000"}, {"txtfa", "30"},   {"txtzdb", "12"},  {"txtzdg", "10"},  {"txtzcb", "5"},
    {"txth", "20"},    {"txtzxl", "2.4"}, {"txtnc", "12000"}, {"txthc", "600"}, {"txtmc", "2400"}};

const QStringList SingleRowOnly{"txtN0", "TXTQ0", "TXTM0", "TXTQI", "TXTMI",
                                "Label18", "Label19", "Label20", "Label21", "Label22"};

QStringList multiRowSheet(const QString& phi, const QString& grade, const QStringList& rows,
                          const QStringList& pileType, const QStringList& forces, const QString& H = "600")
{
    QStringList sheet = lines({
        "",
        "       ————————多排桩基内力计算书——————————",
        "       原始数据：",
        "       桩身直径(m)       ＝1.2",
        "       柱身直径(m)       ＝1.0",
        "       桩排数            ＝2",
        "       每排桩根数        ＝3",
        "       两排桩中心距(m)   ＝3.6",
        "       某排边桩外缘距(m) ＝8.4",
        "       地基比例系数m     ＝10000",
    });
    sheet << QStringLiteral("       桩处土内摩擦力Kpa ＝") + phi;
    sheet << QStringLiteral("       桩身砼标号        ＝") + grade;
    sheet << lines({
        "       柱顶标高(m)       ＝12",
        "       桩顶标高(m)       ＝10",
        "       最大冲刷线标高(m) ＝5",
        "       最大冲刷线至桩底距＝20",
        "       桩间最小距离(m)   ＝2.4",
        "       承台底竖直力(KN)  ＝12000",
    });
    sheet << QStringLiteral("       承台底水平力(KN)  ＝") + H;
    sheet << QStringLiteral("       承台底弯矩(KN.m)  ＝2400");
    for (int r = 0; r + 1 < rows.size(); r += 2) {
        sheet << QStringLiteral("       某排桩根数        ＝") + rows[r];
        sheet << QStringLiteral("       某排桩中心至z距(m)＝") + rows[r + 1];
    }
    for (const QString& t : pileType)
        sheet << QStringLiteral("       ") + t;
    sheet << QString() << QStringLiteral("       计算结果：");
    for (int i = 0; i < forces.size() - 2; ++i)
        sheet << QStringLiteral("       竖直力(KN)        ＝") + forces[i];
    sheet << QStringLiteral("       水平力(KN)        ＝") + forces[forces.size() - 2];
    sheet << QStringLiteral("       弯矩(KN.m)        ＝") + forces.last();
    sheet << QStringLiteral("       ");
    return sheet;
}

}  // namespace

class PileWindowsTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    PileWindowsTest() : CalculatorTestCase(kc::test::Program::Berel) {}

private:
    // The single-row window with the example typed.
    void openSingleRowExample()
    {
        QVERIFY(d->open("dpzhnl"));
        d->typeAll(SingleRowExample);
    }
    // The multi-row window with the example typed: two rows of 3 piles at ±1.8 m, grade 25,
    // bored piles.
    void openMultiRowExample()
    {
        QVERIFY(d->open("dupzhnl"));
        d->typeAll(MultiRowExample);
        d->pick("Combo1", "2");
        d->pick("Combo2", "25");
        d->choose("optzkz");
        d->typeIntoCell("grdRows", 1, 0, "3");
        d->typeIntoCell("grdRows", 1, 1, "1.8");
        d->typeIntoCell("grdRows", 2, 0, "3");
        d->typeIntoCell("grdRows", 2, 1, "-1.8");
    }
    bool shown(const QString& name) const
    {
        QWidget* w = d->control(name);
        return w && !w->isHidden();
    }

private slots:
    // ---- frmdpzjs ----

    void singleRowWorkedExample()
    {
        QVERIFY(d->open("dpzhnl"));
        QCOMPARE(d->text("txtnu"), QStringLiteral("1"));
        QCOMPARE(d->text("Text1"), QString());
        d->typeAll(SingleRowExample);
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->texts({"txtN0", "TXTQ0", "TXTM0"}), (QStringList{"1132.104", "50", "450"}));
        QCOMPARE(d->texts(SingleRowResultBoxes),
                 (QStringList{"497.6676", "1.5016", "0.6000", "0.00333", "-0.00127", "0.00409", "0.00195", "0.01828"}));
        d->click("cmdend");
        QVERIFY(!d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(), singleRowSheet({"1132.104", "50", "450"}, ExampleResults));
    }

    // Scour-line boxes still showing the program's own earlier loads are computed afresh
    // from the new inputs (N 2000, Q 60: N0 2132.104, H0 60, M0 520); a load the user typed
    // is kept. Reference: tests/reference/pile_reference.py.
    void singleRowScourBoxesFollowTheInputs()
    {
        openSingleRowExample();
        d->click("cmdrun");
        d->type("Text1", "2000");
        d->type("TXTQI", "60");
        d->click("cmdrun");
        QCOMPARE(d->texts({"txtN0", "TXTQ0", "TXTM0"}), (QStringList{"2132.104", "60", "520"}));
        QCOMPARE(d->texts(SingleRowResultBoxes),
                 (QStringList{"578.0288", "1.5016", "0.6000", "0.00389", "-0.00148", "0.00491", "0.00195", "0.02113"}));
        QCOMPARE(d->messages(), QStringList());

        d->type("TXTQI", "50");
        d->type("TXTM0", "400");
        d->click("cmdrun");
        QCOMPARE(d->texts({"txtN0", "TXTQ0", "TXTM0"}), (QStringList{"2132.104", "50", "400"}));
        QCOMPARE(d->texts(SingleRowResultBoxes),
                 (QStringList{"449.7367", "1.5016", "0.6000", "0.00307", "-0.00116", "0.00409", "0.00195", "0.01724"}));
        // The typed moment stays typed at the next computation.
        d->click("cmdrun");
        QCOMPARE(d->text("TXTM0"), QStringLiteral("400"));
    }

    // Typed scour-line loads win; every scanned moment negative gives the most negative
    // (h = 8, H0 = −50, M0 = −450), Xθ and Xm still from TXTQI and TXTMI.
    void singleRowTypedLoadsAndNegativeMoments()
    {
        openSingleRowExample();
        d->type("txth", "8");
        d->type("TXTQ0", "-50");
        d->type("TXTM0", "-450");
        d->click("cmdrun");
        QCOMPARE(d->texts({"txtN0", "TXTQ0", "TXTM0"}), (QStringList{"1132.104", "-50", "-450"}));
        QCOMPARE(d->texts(SingleRowResultBoxes), (QStringList{"-495.9717", "1.5016", "0.6000", "-0.00350", "0.00130",
                                                           "0.00409", "0.00195", "-0.00659"}));
    }

    // The largest moment at the scour line (no horizontal force): Z = 0 is reported.
    void singleRowMomentAtTheScourLineIsReported()
    {
        openSingleRowExample();
        d->type("TXTQI", "0");
        d->click("cmdrun");
        QCOMPARE(d->texts({"txtN0", "TXTQ0", "TXTM0"}), (QStringList{"1132.104", "0", "100"}));
        QCOMPARE(d->texts(SingleRowResultBoxes),
                 (QStringList{"100.0000", "0.0000", "0.0000", "0.00052", "-0.00022", "0.00000", "0.00195", "0.00405"}));
        d->click("cmdend");
        KC_COMPARE_LINES(d->reportLines(),
                         singleRowSheet({"1132.104", "0", "100"},
                                        {"0.0000", "0.0000", "100.0000", "0.00052", "-0.00022", "0.00000", "0.00195",
                                         "0.00405"},
                                        "15", "0"));
    }

    // αh ≤ 2.5: the notice with the program's title, then the results (h = 6, αh 2.3975).
    void singleRowShortPileWarnsAndComputes()
    {
        openSingleRowExample();
        d->type("txth", "6");
        d->click("cmdrun");
        QCOMPARE(d->messages(), QStringList{NotElastic});
        QCOMPARE(d->messageTitles(), QStringList{ProgramTitle});
        QCOMPARE(d->texts(SingleRowResultBoxes),
                 (QStringList{"487.8904", "1.2513", "0.5000", "0.00480", "-0.00167", "0.00409", "0.00195", "0.02252"}));
    }

    // Failures: "请检查输入的数据", no box written, results and report untouched.
    void singleRowFailures_data()
    {
        QTest::addColumn<Boxes>("changes");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("grade 35") << Boxes{{"txtrb", "35"}} << QStringList{"请检查输入的数据"};
        QTest::newRow("grade empty") << Boxes{{"txtrb", ""}} << QStringList{"请检查输入的数据"};
        QTest::newRow("h 0 warns first") << Boxes{{"txth", "0"}} << QStringList{NotElastic, "请检查输入的数据"};
        QTest::newRow("alpha h 10 beyond the series") << Boxes{{"txth", "25"}} << QStringList{"请检查输入的数据"};
        QTest::newRow("overflowing box") << Boxes{{"txtm", "1e400"}} << QStringList{"请检查输入的数据"};
        // Inputs outside the model: no pile count, a negative free length or column length.
        QTest::newRow("no piles in the row") << Boxes{{"txtnum", "0"}} << QStringList{"请检查输入的数据"};
        QTest::newRow("2.5 piles in the row") << Boxes{{"txtnum", "2.5"}} << QStringList{"请检查输入的数据"};
        QTest::newRow("no rows") << Boxes{{"txtnu", "0"}} << QStringList{"请检查输入的数据"};
        QTest::newRow("1.5 rows") << Boxes{{"txtnu", "1.5"}} << QStringList{"请检查输入的数据"};
        QTest::newRow("pile top below the scour line") << Boxes{{"txtzdb", "2.5"}} << QStringList{"请检查输入的数据"};
        QTest::newRow("pile top below the scour line, short pile")
            << Boxes{{"txtzdb", "2.5"}, {"txth", "6"}} << QStringList{"请检查输入的数据"};
        QTest::newRow("column top below the pile top") << Boxes{{"txtzdg", "4.5"}} << QStringList{"请检查输入的数据"};
    }
    void singleRowFailures()
    {
        QFETCH(Boxes, changes);
        QFETCH(QStringList, messages);
        openSingleRowExample();
        d->typeAll(changes);
        d->click("cmdrun");
        QCOMPARE(d->messages(), messages);
        QCOMPARE(d->messageTitles().last(), QStringLiteral("问题提示"));
        for (const QString& box : SingleRowResultBoxes)
            QCOMPARE(d->text(box), QString());
        QCOMPARE(d->texts({"txtN0", "TXTQ0", "TXTM0"}), (QStringList{"", "", ""}));
        d->click("cmdend");
        QCOMPARE(d->report(), QString());
    }

    void singleRowEmptyWindow()
    {
        QVERIFY(d->open("dpzhnl"));
        d->click("cmdrun");
        // A failed computation writes no scour-line load either.
        QCOMPARE(d->texts({"txtN0", "TXTQ0", "TXTM0"}), (QStringList{"", "", ""}));
        QCOMPARE(d->messages(), QStringList{"请检查输入的数据"});
        d->click("cmdend");  // closing before any successful computation writes nothing
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());
    }

    // The sheet echoes the inputs and results of the computation, not boxes edited after
    // it; a failed run after a successful one keeps the successful one's sheet.
    void singleRowSheetOfTheLastComputation()
    {
        openSingleRowExample();
        d->click("cmdrun");
        d->type("txtrb", "35");
        d->click("cmdrun");  // fails
        d->type("txtzd", "9");
        d->type("txtmax", "1");
        d->click("cmdend");
        KC_COMPARE_LINES(d->reportLines(), singleRowSheet({"1132.104", "50", "450"}, ExampleResults));
    }

    // ---- frmdpzh ----

    void multiRowWorkedExample()
    {
        QVERIFY(d->open("dupzhnl"));
        QCOMPARE(d->text("Combo1"), QString());
        QCOMPARE(d->text("Combo2"), QString());
        QCOMPARE(d->control<QComboBox>("Combo1")->count(), 10);
        QVERIFY(!d->isChecked("Optdrz") && !d->isChecked("optzkz"));
        kc::platform::Grid* g = d->grid("grdRows");
        QVERIFY(g);
        QCOMPARE(g->rowTexts(0), (QStringList{"某排桩根数", "某排桩中心至z距(m)", "竖直力(KN)"}));
        QCOMPARE(g->rows(), 1);
        openMultiRowExample();
        QCOMPARE(g->rows(), 3);
        for (const QString& name : SingleRowOnly)
            QVERIFY2(!shown(name), qPrintable(name));
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->texts({"TXTP", "TXTQ", "TXTWJ"}), (QStringList{"1553.715", "100.000", "-403.313"}));
        QCOMPARE(g->text(1, 2), QStringLiteral("2446.285"));
        QCOMPARE(g->text(2, 2), QStringLiteral("1553.715"));
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        KC_COMPARE_LINES(d->reportLines(), multiRowSheet("30", "25", {"3", "1.8", "3", "-1.8"}, {"计算钻孔桩"},
                                                         {"2446.285", "1553.715", "100.000", "-403.313"}));
    }

    // Neither pile type chosen: no ξ, so the run is refused and nothing is kept. Then bored
    // piles with φ = 0: A0 = π·d²/4 (tests/reference/pile_reference.py, ξ = 1/2, φ = 0).
    void multiRowNeitherOptionAndNoFriction()
    {
        QVERIFY(d->open("dupzhnl"));
        d->typeAll(MultiRowExample);
        d->type("txtfa", "0");
        d->type("Combo1", "2");  // typed: no pick needed for the count
        d->type("Combo2", "25");
        d->typeIntoCell("grdRows", 1, 0, "3");
        d->typeIntoCell("grdRows", 1, 1, "1.8");
        d->typeIntoCell("grdRows", 2, 0, "3");
        d->typeIntoCell("grdRows", 2, 1, "-1.8");
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{QStringLiteral("请检查输入的数据后再试")});
        QCOMPARE(d->texts({"TXTP", "TXTQ", "TXTWJ"}), (QStringList{"", "", ""}));
        QCOMPARE(d->grid("grdRows")->text(1, 2), QString());
        d->choose("optzkz");
        d->click("Command1");
        QCOMPARE(d->texts({"TXTP", "TXTQ", "TXTWJ"}), (QStringList{"1624.995", "100.000", "-275.009"}));
        d->click("Command2");
        KC_COMPARE_LINES(d->reportLines(), multiRowSheet("0", "25", {"3", "1.8", "3", "-1.8"}, {"计算钻孔桩"},
                                                         {"2375.005", "1624.995", "100.000", "-275.009"}));
    }

    // Rows laid out unevenly about the cap centre (2 piles at x = −1.5 m, 3 at +1.5 m):
    // the pile forces balance the cap's N, H and M (tests/reference/pile_reference.py, the
    // cap's three equations solved together by numpy): 2·1545.200 + 3·1636.534 = 8000,
    // 5·60 = 300, 2·1545.200·(−1.5) + 3·1636.534·1.5 + 5·(−245.760) = 1500.
    void multiRowUnevenCapIsInEquilibrium()
    {
        QVERIFY(d->open("dupzhnl"));
        d->pick("Combo1", "2");
        d->typeAll({{"txtzd", "1.2"},   {"txtzz", "1.0"},    {"txtnum", "2"},   {"txtzl", "3.0"},
                    {"txtbb", "4.2"},   {"txtm", "10000"},   {"txtfa", "30"},   {"txtzdb", "108"},
                    {"txtzdg", "100.0"}, {"txtzcb", "96.0"}, {"txth", "20"},    {"txtzxl", "1.8"},
                    {"txtnc", "8000"},  {"txthc", "300"},    {"txtmc", "1500"}});
        d->pick("Combo2", "25");
        d->choose("optzkz");
        d->typeIntoCell("grdRows", 1, 0, "2");
        d->typeIntoCell("grdRows", 1, 1, "-1.5");
        d->typeIntoCell("grdRows", 2, 0, "3");
        d->typeIntoCell("grdRows", 2, 1, "1.5");
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->cell("grdRows", 1, 2), QStringLiteral("1545.200"));
        QCOMPARE(d->cell("grdRows", 2, 2), QStringLiteral("1636.534"));
        QCOMPARE(d->texts({"TXTP", "TXTQ", "TXTWJ"}), (QStringList{"1636.534", "60.000", "-245.760"}));
        d->click("Command2");
        KC_COMPARE_LINES(d->reportLines(), lines({
            "",
            "       ————————多排桩基内力计算书——————————",
            "       原始数据：",
            "       桩身直径(m)       ＝1.2",
            "       柱身直径(m)       ＝1.0",
            "       桩排数            ＝2",
            "       每排桩根数        ＝2",
            "       两排桩中心距(m)   ＝3.0",
            "       某排边桩外缘距(m) ＝4.2",
            "       地基比例系数m     ＝10000",
            "       桩处土内摩擦力Kpa ＝30",
            "       桩身砼标号        ＝25",
            "       柱顶标高(m)       ＝108",
            "       桩顶标高(m)       ＝100.0",
            "       最大冲刷线标高(m) ＝96.0",
            "       最大冲刷线至桩底距＝20",
            "       桩间最小距离(m)   ＝1.8",
            "       承台底竖直力(KN)  ＝8000",
            "       承台底水平力(KN)  ＝300",
            "       承台底弯矩(KN.m)  ＝1500",
            "       某排桩根数        ＝2",
            "       某排桩中心至z距(m)＝-1.5",
            "       某排桩根数        ＝3",
            "       某排桩中心至z距(m)＝1.5",
            "       计算钻孔桩",
            "",
            "       计算结果：",
            "       竖直力(KN)        ＝1545.200",
            "       竖直力(KN)        ＝1636.534",
            "       水平力(KN)        ＝60.000",
            "       弯矩(KN.m)        ＝-245.760",
            "       ",
        }));
    }

    // A computation of an earlier opening enters neither the reopened window nor its
    // sheet: closed by the close box, reopened from the menu, the boxes, the grid and the
    // pile type are empty, a compute is refused and closing writes nothing.
    void multiRowReopenedStartsAfresh()
    {
        openMultiRowExample();
        d->click("Command1");
        QCOMPARE(d->text("TXTP"), QStringLiteral("1553.715"));
        d->window()->close();
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());
        QVERIFY(d->open("dupzhnl"));
        QCOMPARE(d->texts({"txtzd", "Combo1", "Combo2", "txtnc", "TXTP", "TXTQ", "TXTWJ"}),
                 (QStringList{"", "", "", "", "", "", ""}));
        QVERIFY(!d->isChecked("Optdrz") && !d->isChecked("optzkz"));
        d->pick("Combo1", "2");
        QCOMPARE(d->grid("grdRows")->rowTexts(1), (QStringList{"", "", ""}));
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{QStringLiteral("请检查输入的数据后再试")});
        QCOMPARE(d->texts({"TXTP", "TXTQ", "TXTWJ"}), (QStringList{"", "", ""}));
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());
    }

    // H = 0 gives Q = 0, a valid result: closing writes the sheet.
    void multiRowNoHorizontalForceIsReported()
    {
        openMultiRowExample();
        d->type("txthc", "0");
        d->click("Command1");
        QCOMPARE(d->texts({"TXTP", "TXTQ", "TXTWJ"}), (QStringList{"1797.786", "0.000", "36.015"}));
        d->click("Command2");
        KC_COMPARE_LINES(d->reportLines(), multiRowSheet("30", "25", {"3", "1.8", "3", "-1.8"}, {"计算钻孔桩"},
                                                         {"2202.214", "1797.786", "0.000", "36.015"}, "0"));
    }

    // Refused runs keep the results of the earlier run and its sheet; the force column
    // beside the rows is emptied. `cells` holds triples of row, column and text typed into
    // the row grid.
    void multiRowRefusals_data()
    {
        QTest::addColumn<Boxes>("changes");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("titles");
        const QStringList check{"请检查输入的数据后再试"};
        const QStringList notice{"问题提示"};
        QTest::newRow("one row") << Boxes{{"Combo1", "1"}} << QStringList() << check << notice;
        QTest::newRow("no row count") << Boxes{{"Combo1", ""}} << QStringList() << check << notice;
        QTest::newRow("row count 2.5") << Boxes{{"Combo1", "2.5"}} << QStringList() << check << notice;
        QTest::newRow("row count 51") << Boxes{{"Combo1", "51"}} << QStringList() << check << notice;
        QTest::newRow("grade 35") << Boxes{{"Combo2", "35"}} << QStringList() << check << notice;
        QTest::newRow("no least distance") << Boxes{{"txtzxl", "0"}} << QStringList() << check << notice;
        QTest::newRow("alpha h exactly 2.5") << Boxes{{"txth", "6.474760477059345"}} << QStringList()
                                             << QStringList{NotElastic} << QStringList{ProgramTitle};
        QTest::newRow("alpha h above 8") << Boxes{{"txth", "21"}} << QStringList() << check << notice;
        // Inputs outside the model: rows of no whole number of piles, a row left empty within
        // the row count, a pile top below the scour line (before the elastic test too).
        QTest::newRow("a row of 0 piles") << Boxes() << QStringList{"1", "0", "0"} << check << notice;
        QTest::newRow("a row of 2.5 piles") << Boxes() << QStringList{"2", "0", "2.5"} << check << notice;
        QTest::newRow("a row of -3 piles") << Boxes() << QStringList{"1", "0", "-3"} << check << notice;
        QTest::newRow("a row of no number") << Boxes() << QStringList{"2", "0", "x"} << check << notice;
        QTest::newRow("third row left empty") << Boxes{{"Combo1", "3"}} << QStringList() << check << notice;
        QTest::newRow("third row with a distance only")
            << Boxes{{"Combo1", "3"}} << QStringList{"3", "1", "0"} << check << notice;
        QTest::newRow("0 piles a row for the width") << Boxes{{"txtnum", "0"}} << QStringList() << check << notice;
        QTest::newRow("2.5 piles a row for the width") << Boxes{{"txtnum", "2.5"}} << QStringList() << check << notice;
        QTest::newRow("pile top below the scour line") << Boxes{{"txtzdg", "4"}} << QStringList() << check << notice;
        QTest::newRow("pile top below the scour line, short pile")
            << Boxes{{"txtzdg", "4"}, {"txth", "6.4"}} << QStringList() << check << notice;
    }
    void multiRowRefusals()
    {
        QFETCH(Boxes, changes);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, titles);
        openMultiRowExample();
        d->click("Command1");
        QCOMPARE(d->text("TXTP"), QStringLiteral("1553.715"));
        d->clearMessages();
        d->typeAll(changes);
        for (int i = 0; i + 2 < cells.size(); i += 3)
            d->typeIntoCell("grdRows", cells[i].toInt(), cells[i + 1].toInt(), cells[i + 2]);
        d->click("Command1");
        QCOMPARE(d->messages(), messages);
        QCOMPARE(d->messageTitles(), titles);
        QVERIFY(d->window()->isVisible());
        QCOMPARE(d->texts({"TXTP", "TXTQ", "TXTWJ"}), (QStringList{"1553.715", "100.000", "-403.313"}));
        kc::platform::Grid* g = d->grid("grdRows");
        for (int r = 1; r < g->rows(); ++r)
            QCOMPARE(g->text(r, 2), QString());
        d->click("Command2");
        KC_COMPARE_LINES(d->reportLines(), multiRowSheet("30", "25", {"3", "1.8", "3", "-1.8"}, {"计算钻孔桩"},
                                                         {"2446.285", "1553.715", "100.000", "-403.313"}));
    }

    // The force column shows only forces of the rows as they stand: a change of the row
    // count (picked or typed), an edit that changes a row and a refused run empty it; an edit
    // that leaves a row's text as it was does not. Figures: pile_reference.py (the example
    // with a third row of 3 piles at the centre; with 4 piles in its second row).
    void multiRowForceColumnFollowsTheRows()
    {
        openMultiRowExample();
        kc::platform::Grid* g = d->grid("grdRows");
        auto forces = [g] {
            QStringList texts;
            for (int r = 1; r < g->rows(); ++r)
                texts << g->text(r, 2);
            return texts;
        };
        d->pick("Combo1", "3");
        d->typeIntoCell("grdRows", 3, 0, "3");
        d->typeIntoCell("grdRows", 3, 1, "0");
        d->click("Command1");
        QCOMPARE(forces(), (QStringList{"1761.748", "904.919", "1333.333"}));
        QCOMPARE(d->texts({"TXTP", "TXTQ", "TXTWJ"}), (QStringList{"1333.333", "66.667", "-247.431"}));
        d->pick("Combo1", "2");
        QCOMPARE(forces(), (QStringList{"", ""}));
        d->click("Command1");
        QCOMPARE(forces(), (QStringList{"2446.285", "1553.715"}));
        // The third row comes back with its count and distance, without a force of either run.
        d->pick("Combo1", "3");
        QCOMPARE(g->rowTexts(3), (QStringList{"3", "0", ""}));
        QCOMPARE(forces(), (QStringList{"", "", ""}));
        d->pick("Combo1", "2");
        QCOMPARE(forces(), (QStringList{"", ""}));
        d->click("Command1");
        // Typed counts change the rows as picked ones do, even on the way back to 2.
        d->type("Combo1", "12");
        d->type("Combo1", "2");
        QCOMPARE(forces(), (QStringList{"", ""}));
        d->click("Command1");
        d->typeIntoCell("grdRows", 1, 1, "1.8");  // the same text: the rows are unchanged
        QCOMPARE(forces(), (QStringList{"2446.285", "1553.715"}));
        d->typeIntoCell("grdRows", 2, 0, "4");
        QCOMPARE(forces(), (QStringList{"", ""}));
        QCOMPARE(d->texts({"TXTP", "TXTQ", "TXTWJ"}), (QStringList{"1553.715", "100.000", "-403.313"}));
        d->click("Command1");
        QCOMPARE(forces(), (QStringList{"2419.238", "1185.572"}));
        QCOMPARE(d->texts({"TXTP", "TXTQ", "TXTWJ"}), (QStringList{"1185.572", "85.714", "-303.967"}));
        d->typeIntoCell("grdRows", 1, 1, "2");
        QCOMPARE(forces(), (QStringList{"", ""}));
        d->typeIntoCell("grdRows", 1, 1, "1.8");  // back as computed: the forces stay gone
        QCOMPARE(forces(), (QStringList{"", ""}));
        d->click("Command1");
        QCOMPARE(forces(), (QStringList{"2419.238", "1185.572"}));
        QCOMPARE(d->messages(), QStringList());
        d->type("Combo2", "35");
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{"请检查输入的数据后再试"});
        QCOMPARE(forces(), (QStringList{"", ""}));
        d->click("Command2");
        KC_COMPARE_LINES(d->reportLines(), multiRowSheet("30", "25", {"3", "1.8", "4", "-1.8"}, {"计算钻孔桩"},
                                                         {"2419.238", "1185.572", "85.714", "-303.967"}));
    }

    // A pick in Combo1 shows the single-row boxes for one row and hides them for more;
    // typing changes no visibility. The grid follows the count and keeps the texts of
    // rows a lower count hid; its force column takes no typing.
    void multiRowCountAndGrid()
    {
        QVERIFY(d->open("dupzhnl"));
        for (const QString& name : SingleRowOnly)
            QVERIFY2(shown(name), qPrintable(name));
        d->pick("Combo1", "3");
        for (const QString& name : SingleRowOnly)
            QVERIFY2(!shown(name), qPrintable(name));
        d->type("Combo1", "1");
        QVERIFY(!shown("txtN0"));
        d->pick("Combo1", "1");
        QVERIFY(shown("txtN0") && shown("Label22"));
        kc::platform::Grid* g = d->grid("grdRows");
        QCOMPARE(g->rows(), 2);
        d->pick("Combo1", "3");
        QCOMPARE(g->rows(), 4);
        d->typeIntoCell("grdRows", 3, 0, "4");
        d->typeIntoCell("grdRows", 3, 1, "2.5");
        d->pick("Combo1", "2");
        QCOMPARE(g->rows(), 3);
        d->type("Combo1", "12");
        QCOMPARE(g->rows(), 13);
        QCOMPARE(g->rowTexts(3), (QStringList{"4", "2.5", ""}));
        QVERIFY(g->colReadOnly(2));
        QVERIFY(!g->colReadOnly(0) && !g->colReadOnly(1));
    }

    // ---- both ----

    // A double click on the window's background greets; one on a label does not.
    void contactGreeting_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::newRow("single row") << QStringLiteral("dpzhnl");
        QTest::newRow("multi row") << QStringLiteral("dupzhnl");
    }
    void contactGreeting()
    {
        QFETCH(QString, menuItem);
        kc::framework::FormWindow* w = d->open(menuItem);
        QVERIFY(w);
        auto* host = w->findChild<QWidget*>(QStringLiteral("formHost"), Qt::FindDirectChildrenOnly);
        QVERIFY(host);
        QVERIFY(!host->childAt(QPoint(2, 2)));
        QTest::mouseDClick(host, Qt::LeftButton, {}, QPoint(2, 2));
        auto* label = w->findChild<QLabel*>(QStringLiteral("lblUnits"));
        QVERIFY(label);
        QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(d->messages(), QStringList{"欢迎你使用本程序，有问题请联系我\r\n电子邮箱：bridge@kelvra.example"});
        QCOMPARE(d->messageTitles(), QStringList{"提示"});
    }
};

QTEST_MAIN(PileWindowsTest)
#include "pile_windows_test.moc"
