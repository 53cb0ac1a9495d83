// The polynomial fitting window, driven through the main window's menu item.
// Expected values: the window's worked examples; the reversed data are the first example's
// pairs typed the other way round, whose fit is the same.
#include "typing.h"
#include "platform/grid.h"

#include <QTest>

using kc::test::lines;

class FrmDcnhTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmDcnhTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    void typePairs(const QStringList& xs, const QStringList& ys) { kc::test::typePairs(*d, xs, ys); }
    const QStringList FirstExample = lines({"拟合曲线为： 2次多项式，各项系数为：", "A0＝ 3.0714", "A1＝-3.0429",
                                            "A2＝ .7857", "", "拟合曲线段内Ymax＝ 3.5", "对应的      Xman＝ 4",
                                            "Y的极小值   Ymin＝ 0", "对应的      Xmin＝ 2"});

private slots:
    void theQuadraticOfTheFirstExampleIntoTheReport()
    {
        QCOMPARE(d->open("dcxnh")->windowTitle(), QStringLiteral("n次多项式拟合"));
        typePairs({"0", "1", "2", "3", "4"}, {"3", "1", "0", "1", "3.5"});
        d->type("Text2", "2");
        d->click("Command1");
        KC_COMPARE_LINES(d->list(), FirstExample);
        d->click("Command2");
        QStringList expected = lines({"", "    《n次多次项拟合计算结果》："});
        for (const QString& line : FirstExample)
            expected << QStringLiteral("    ") + line;
        expected << QStringLiteral("    --------------------------------------");
        KC_COMPARE_LINES(d->reportLines(), expected);
    }

    // The scan stays within the data's x range (was Ymax 25.04 at 5.004, past the last x).
    // Expected values: tests/reference/planning_reference.py ("squares").
    void theScanStaysWithinTheData()
    {
        d->open("dcxnh");
        typePairs({"1", "2", "3", "4", "5"}, {"1", "4", "9", "16", "25"});
        d->type("Text2", "2");
        d->click("Command1");
        KC_COMPARE_LINES(d->list(), lines({"拟合曲线为： 2次多项式，各项系数为：", "A0＝ 0", "A1＝ 0", "A2＝ 1", "",
                                           "拟合曲线段内Ymax＝ 25", "对应的      Xman＝ 5",
                                           "Y的极小值   Ymin＝ 1", "对应的      Xmin＝ 1"}));
    }

    // y = 4x − x² through (0, 0), (1, 3), (3, 3), (4, 0): the curve is scanned from the
    // smallest x to the largest whatever the typing order (was Ymax 3 typed descending or
    // mixed). Expected values: tests/reference/planning_reference.py ("4x-x^2").
    void extremesDoNotDependOnTheTypingOrder_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::newRow("ascending") << QStringList{"0", "1", "3", "4"} << QStringList{"0", "3", "3", "0"};
        QTest::newRow("descending") << QStringList{"4", "3", "1", "0"} << QStringList{"0", "3", "3", "0"};
        QTest::newRow("mixed") << QStringList{"3", "0", "4", "1"} << QStringList{"3", "0", "0", "3"};
    }
    void extremesDoNotDependOnTheTypingOrder()
    {
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        d->open("dcxnh");
        typePairs(xs, ys);
        d->type("Text2", "2");
        d->click("Command1");
        QVERIFY(d->messages().isEmpty());
        const QStringList list = d->list();
        QCOMPARE(list.mid(1, 3), lines({"A0＝ 0", "A1＝ 4", "A2＝-1"}));
        QCOMPARE(list.mid(5, 3), lines({"拟合曲线段内Ymax＝ 4", "对应的      Xman＝ 1.98", "Y的极小值   Ymin＝ 0"}));
    }

    // x values 10^-6 apart beside others 1 apart: the cubic through the four points keeps
    // its digits (A0 was listed as −3000669.5925). Expected values: the exact rational fit
    // of tests/reference/planning_reference.py ("close x").
    void closeXKeepTheirDigits()
    {
        d->open("dcxnh");
        typePairs({"1", "1.000001", "2", "3"}, {"1", "2", "3", "5"});
        d->type("Text2", "3");
        d->click("Command1");
        QVERIFY(d->messages().isEmpty());
        KC_COMPARE_LINES(d->list(), lines({"拟合曲线为： 3次多项式，各项系数为：", "A0＝-2999999.5", "A1＝ 5499999.25",
                                           "A2＝-2999998.5", "A3＝ 499999.75", "", "拟合曲线段内Ymax＝ 192433.056",
                                           "对应的      Xman＝ 1.418", "Y的极小值   Ymin＝-192407.384",
                                           "对应的      Xmin＝ 2.584"}));
    }

    void decreasingXListsTheMeasuredExtremes()
    {
        d->open("dcxnh");
        typePairs({"4", "3", "2", "1", "0"}, {"3.5", "1", "0", "1", "3"});
        d->type("Text2", "2");
        d->click("Command1");
        KC_COMPARE_LINES(d->list(), FirstExample);
        // A straight line through the same pairs: degree 1 in the heading.
        d->type("Text2", "1");
        d->click("Command1");
        QCOMPARE(d->list().first(), QStringLiteral("拟合曲线为： 1次多项式，各项系数为："));
        QCOMPARE(d->list().size(), 8);
    }

    // Years as x: the equations are solved about the middle of the range, so that degree 3
    // and 4 keep their digits (degree 4 was listed as A0 −8232035.0, Ymax 5.607, Ymin 3.2).
    // Expected values: tests/reference/planning_reference.py (exact rational arithmetic).
    void xFarFromZeroKeepsItsDigits_data()
    {
        QTest::addColumn<QString>("degree");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("degree_3") << "3"
                                  << lines({"拟合曲线为： 3次多项式，各项系数为：", "A0＝-40475.9333", "A1＝ 78.8969",
                                            "A2＝-.0513", "A3＝ 0", "", "拟合曲线段内Ymax＝ 5.633",
                                            "对应的      Xman＝ 1560", "Y的极小值   Ymin＝ 3.2",
                                            "对应的      Xmin＝ 1500"});
        QTest::newRow("degree_4") << "4"
                                  << lines({"拟合曲线为： 4次多项式，各项系数为：", "A0＝-12489503.9723",
                                            "A1＝ 32632.0313", "A2＝-31.9705", "A3＝ .0139", "A4＝ 0", "",
                                            "拟合曲线段内Ymax＝ 5.675", "对应的      Xman＝ 1555.44",
                                            "Y的极小值   Ymin＝ 3.176", "对应的      Xmin＝ 1500"});
    }
    void xFarFromZeroKeepsItsDigits()
    {
        QFETCH(QString, degree);
        QFETCH(QStringList, expected);
        d->open("dcxnh");
        typePairs({"1500", "1510", "1520", "1530", "1540", "1550", "1560"}, {"3.2", "4.1", "4.5", "4.4", "4.9", "5.6", "5.5"});
        d->type("Text2", degree);
        d->click("Command1");
        QVERIFY(d->messages().isEmpty());
        KC_COMPARE_LINES(d->list(), expected);
    }

    // Three distinct x determine a quadratic but no cubic: the cubic is refused with the
    // window's message and the quadratic stays listed.
    void degreeThePointsCannotDetermineIsRefused()
    {
        d->open("dcxnh");
        typePairs({"0.7", "1.3", "0.7", "1.3", "1.9"}, {"2", "3", "2.5", "3.5", "5.2"});
        d->type("Text2", "2");
        d->click("Command1");
        const QStringList quadratic = lines({"拟合曲线为： 2次多项式，各项系数为：", "A0＝ 2.284", "A1＝-.9722",
                                             "A2＝ 1.3194", "", "拟合曲线段内Ymax＝ 5.2", "对应的      Xman＝ 1.9",
                                             "Y的极小值   Ymin＝ 2", "对应的      Xmin＝ .7"});
        KC_COMPARE_LINES(d->list(), quadratic);
        d->type("Text2", "3");
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList({"请检查输入的数据后再计算。"}));
        KC_COMPARE_LINES(d->list(), quadratic);
    }

    void refusedComputesKeepTheList_data()
    {
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QString>("degree");
        QTest::newRow("degree_0") << QStringList{"0", "1", "2", "3", "4"} << "0";
        QTest::newRow("degree_empty") << QStringList{"0", "1", "2", "3", "4"} << "";
        QTest::newRow("degree_negative") << QStringList{"0", "1", "2", "3", "4"} << "-2";
        QTest::newRow("degree_above_the_limit") << QStringList{"0", "1", "2", "3", "4"} << "1001";
        QTest::newRow("degree_beyond_16_bits") << QStringList{"0", "1", "2", "3", "4"} << "70000";
        // No x range to scan: every x the same (a last x equal to the first now leaves the
        // range from the smallest x to the largest).
        QTest::newRow("every_x_equal") << QStringList{"1", "1", "1", "1", "1"} << "1";
        QTest::newRow("overflowing_power_sums") << QStringList{"1e200", "1", "2", "3", "4"} << "2";
    }
    void refusedComputesKeepTheList()
    {
        QFETCH(QStringList, xs);
        QFETCH(QString, degree);
        d->open("dcxnh");
        typePairs({"0", "1", "2", "3", "4"}, {"3", "1", "0", "1", "3.5"});
        d->type("Text2", "2");
        d->click("Command1");
        for (int i = 0; i < xs.size(); ++i)
            d->typeIntoCell("VSFlexGrid1", i + 1, 1, xs[i]);
        d->type("Text2", degree);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{QStringLiteral("请检查输入的数据后再计算。")});
        QCOMPARE(d->messageTitles(), QStringList{QStringLiteral("问题提示")});
        KC_COMPARE_LINES(d->list(), FirstExample);
    }

    void theCountSetsTheRowsFromTwo()
    {
        d->open("dcxnh");
        kc::platform::Grid* g = d->grid("VSFlexGrid1");
        QCOMPARE(g->rows(), 2);
        d->type("Text1", "1");
        QCOMPARE(g->rows(), 2);
        d->type("Text1", "3");
        QCOMPARE(g->rows(), 4);
        QCOMPARE(d->cell("VSFlexGrid1", 3, 0), QStringLiteral("3"));
        d->type("Text1", "0");
        QCOMPARE(g->rows(), 4);
        d->click("Command2");
        QCOMPARE(d->report(), QString());
    }
};

QTEST_MAIN(FrmDcnhTest)
#include "frm_dcnh_test.moc"
