// The linear-programming window driven as a user does: the counts shape the grid, the
// sense must be chosen, the worked maximum 36 into the list, a later problem without a
// solution adds its line below, and the report block on closing. Expected texts are the
// calculator's worked examples.
#include "calculator_driver.h"

#include "platform/grid.h"

#include <QTest>

using kc::test::lines;

namespace {

const QString Grid1 = QStringLiteral("VSFlexGrid1");

const QStringList Max36 = lines({"  目标函数的最优解为：", "  Fmax= 36", "", "  最优解时各变量的数值为：", "  X1＝ 2", "  X2＝ 6"});

}  // namespace

class FrmGhqjTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmGhqjTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    void typeRows(const QList<QStringList>& rows)
    {
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].isEmpty())
                    d->typeIntoCell(Grid1, r + 1, c + 1, rows[r][c]);
    }
    // Maximum of 3·x1 + 5·x2 with x1 ≤ 4, 2·x2 ≤ 12, 3·x1 + 2·x2 ≤ 18.
    void typeMax36()
    {
        QVERIFY(d->open(QStringLiteral("xxghqj")));
        d->type("Text1", "2");
        d->type("Text2", "3");
        typeRows({{"1", "0", "1", "4"}, {"0", "2", "1", "12"}, {"3", "2", "1", "18"}, {"3", "5"}});
    }

    // A problem typed whole into a fresh window and computed: the counts, the sense, the
    // rows (constraints, then the objective).
    void typeProblem(const char* n, const char* m, const char* option, const QList<QStringList>& rows)
    {
        QVERIFY(d->open(QStringLiteral("xxghqj")));
        d->type("Text1", n);
        d->type("Text2", m);
        typeRows(rows);
        d->choose(QString::fromLatin1(option));
        d->click("Command1");
    }

private slots:
    // Degenerate problems on which the most-negative-entry rule cycles reach their optimum;
    // a constraint written in thousands counts like any other. Expected values:
    // tests/reference/planning_reference.py.
    void cyclingAndBadlyScaledProblems_data()
    {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("beale") << "4" << "3" << "Option1"
                               << QList<QStringList>{{"0.25", "-60", "-0.04", "9", "1", "0"},
                                                     {"0.5", "-90", "-0.02", "3", "1", "0"},
                                                     {"0", "0", "1", "0", "1", "1"},
                                                     {"0.75", "-150", "0.02", "-6"}}
                               << lines({"  目标函数的最优解为：", "  Fmax= .05", "", "  最优解时各变量的数值为：",
                                         "  X1＝ .04", "  X2＝ 0", "  X3＝ 1", "  X4＝ 0"});
        QTest::newRow("chvatal") << "4" << "3" << "Option1"
                                 << QList<QStringList>{{"0.5", "-5.5", "-2.5", "9", "1", "0"},
                                                       {"0.5", "-1.5", "-0.5", "1", "1", "0"},
                                                       {"1", "0", "0", "0", "1", "1"},
                                                       {"10", "-57", "-9", "-24"}}
                                 << lines({"  目标函数的最优解为：", "  Fmax= 1", "", "  最优解时各变量的数值为：",
                                           "  X1＝ 1", "  X2＝ 0", "  X3＝ 1", "  X4＝ 0"});
        // Was "本题目无解": the equation's coefficients were taken for zeros.
        QTest::newRow("thousands_feasible")
            << "2" << "2" << "Option2"
            << QList<QStringList>{{"0.0005", "0.0001", "0", "0.01047"}, {"6", "2", "-1", "25"}, {"2", "6"}}
            << lines({"  目标函数的最优解为：", "  Fmin= 41.88", "", "  最优解时各变量的数值为：", "  X1＝ 20.94",
                      "  X2＝ 0"});
        // Was Fmax 31·9 = 279 at X1 = 31, which breaks the equation.
        QTest::newRow("thousands_kept")
            << "2" << "3" << "Option1"
            << QList<QStringList>{{"0.0005", "0.0001", "0", "0.01047"}, {"1", "2", "1", "31"}, {"6", "1", "-1", "22"},
                                  {"9", "9"}}
            << lines({"  目标函数的最优解为：", "  Fmax= 228.7", "", "  最优解时各变量的数值为：", "  X1＝ 19.822",
                      "  X2＝ 5.589"});
        // A row of right-hand side 0 without a positive coefficient stopped phase one early
        // (Fmax 0; Fmin 158.379 at a point that is no minimum; Fmin -11.808 for an unbounded
        // objective). Expected values: tests/reference/simplex_batch_reference.py.
        QTest::newRow("zero_side_equation")
            << "2" << "2" << "Option1" << QList<QStringList>{{"1", "1", "1", "4"}, {"0", "-1", "0", "0"}, {"3", "2"}}
            << lines({"  目标函数的最优解为：", "  Fmax= 12", "", "  最优解时各变量的数值为：", "  X1＝ 4", "  X2＝ 0"});
        QTest::newRow("zero_side_minimum")
            << "5" << "5" << "Option2"
            << QList<QStringList>{{"4.38", "9.35", "-0.66", "4.43", "0", "1", "14.246"},
                                  {"0", "10.86", "0", "3.31", "1.78", "1", "20.4372"},
                                  {"2.87", "4.92", "5.02", "0.82", "2.88", "0", "71.1316"},
                                  {"0", "-0.78", "0", "0", "0", "0", "0"},
                                  {"3.7", "0", "9.26", "0", "8.25", "0", "126.4916"},
                                  {"25.85", "14.19", "6.56", "20.19", "9.67"}}
            << lines({"  目标函数的最优解为：", "  Fmin= 152.602", "", "  最优解时各变量的数值为：", "  X1＝ 0", "  X2＝ 0",
                      "  X3＝ 13.66", "  X4＝ 3.12", "  X5＝ 0"});
        QTest::newRow("zero_side_unbounded")
            << "3" << "4" << "Option2"
            << QList<QStringList>{{"-0.05", "0", "8.1", "1", "13.19"},
                                  {"1.7", "0", "-2.822", "0", "0"},
                                  {"0", "0", "-1.47", "0", "0"},
                                  {"2.28", "8.78", "0", "-1", "71.9986"},
                                  {"18.05", "-1.44", "20.63"}}
            << lines({"    本题目无解"});
    }
    void cyclingAndBadlyScaledProblems()
    {
        QFETCH(QString, n);
        QFETCH(QString, m);
        QFETCH(QString, option);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QStringList, expected);
        typeProblem(n.toLatin1().constData(), m.toLatin1().constData(), option.toLatin1().constData(), rows);
        QVERIFY(d->messages().isEmpty());
        KC_COMPARE_LINES(d->list(), expected);
    }

    void countsShapeTheGrid()
    {
        QVERIFY(d->open(QStringLiteral("xxghqj")));
        QCOMPARE(d->window()->windowTitle(), QStringLiteral("线形规划求解"));
        kc::platform::Grid* g = d->grid(Grid1);
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->cols(), 3);
        QCOMPARE(g->text(0, 0), QStringLiteral("序号"));
        QCOMPARE(g->colWidthTwips(0), 500);
        QVERIFY(!d->isChecked("Option1") && !d->isChecked("Option2"));
        d->type("Text1", "0.4");  // below one variable: nothing changes
        d->type("Text2", "1");    // below two constraints: nothing changes
        QCOMPARE(g->cols(), 3);
        QCOMPARE(g->rows(), 2);
        d->type("Text1", "2");
        d->type("Text2", "3");
        QCOMPARE(g->rowTexts(0), QStringList({"序号", "x1", "x2", "x3", "x4"}));
        QCOMPARE(g->rows(), 5);
        QCOMPARE(g->text(3, 0), QStringLiteral("3"));
        QCOMPARE(g->text(4, 0), QStringLiteral("Ci"));
        d->control<QLineEdit>("Text1")->setText(QStringLiteral("200000"));  // past the grid's cap
        QCOMPARE(g->cols(), 5);
    }

    void countsTogetherStayWithinTheGridsCells()
    {
        // Typing 12345 into both boxes, key by key: each count is taken while the grid stays
        // within a million cells (x1 to x12347 and the two columns after them; 14 rows from
        // "12", as "123" constraints by 12348 columns would pass it: "123", "124" and "125"
        // are each refused with the message, and the box goes back to "12").
        QVERIFY(d->open(QStringLiteral("xxghqj")));
        kc::platform::Grid* g = d->grid(Grid1);
        d->type("Text1", "12345");
        QCOMPARE(g->cols(), 12348);
        QCOMPARE(g->text(0, 12347), QStringLiteral("x12347"));
        d->type("Text2", "12345");
        QCOMPARE(g->rows(), 14);
        QCOMPARE(g->text(13, 0), QStringLiteral("Ci"));
        QCOMPARE(d->text("Text2"), QStringLiteral("12"));
        QCOMPARE(d->messages(), QStringList(3, QStringLiteral("请检查输入的数据后再计算。")));
        // The other way round: 1000 constraints (1002 rows) first; then "9" and "99" give
        // 12 and 102 columns, "999" would give 1002 · 1002 cells and is refused, while
        // "995" gives 1002 · 998 = 999,996.
        d->type("Text1", "1");
        d->type("Text2", "1000");
        QCOMPARE(g->rows(), 1002);
        d->type("Text1", "999");
        QCOMPARE(g->cols(), 102);
        QCOMPARE(d->text("Text1"), QStringLiteral("99"));
        d->type("Text1", "995");
        QCOMPARE(g->cols(), 998);
    }

    void senseFirstThenMaximumThenNoSolutionBelow()
    {
        typeMax36();
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList({"请选定求最大值还是求最小值，然后再计算。"}));
        QVERIFY(d->list().isEmpty());
        d->choose("Option1");
        d->click("Command1");
        KC_COMPARE_LINES(d->list(), Max36);
        // x1 + x2 ≥ 40 cannot hold with the others: the line goes below the earlier result.
        d->typeIntoCell(Grid1, 3, 3, "-1");
        d->typeIntoCell(Grid1, 3, 4, "40");
        d->typeIntoCell(Grid1, 3, 1, "1");
        d->typeIntoCell(Grid1, 3, 2, "1");
        d->click("Command1");
        KC_COMPARE_LINES(d->list(), Max36 + lines({"    本题目无解"}));
        d->click("Command2");
        KC_COMPARE_LINES(d->reportLines(),
                         lines({"", "    《线性规划求解计算结果》：", "    变量个数    ＝2", "    约束方程个数＝3",
                                "    目标函数的最优解为：", "    Fmax= 36", "  ", "    最优解时各变量的数值为：",
                                "    X1＝ 2", "    X2＝ 6", "      本题目无解", "    --------------------------------------"}));
        QVERIFY(!d->window()->isLoaded());
    }

    // Counts changed after a compute are not echoed beside the result of the earlier counts.
    void theReportNamesTheCountsOfTheResultListed()
    {
        typeMax36();
        d->choose("Option1");
        d->click("Command1");
        KC_COMPARE_LINES(d->list(), Max36);
        d->type("Text1", "3");
        d->type("Text2", "4");
        d->click("Command2");
        QCOMPARE(d->reportLines().mid(1, 3),
                 lines({"    《线性规划求解计算结果》：", "    变量个数    ＝2", "    约束方程个数＝3"}));
    }

    void minimumThroughPhaseOne()
    {
        QVERIFY(d->open(QStringLiteral("xxghqj")));
        d->type("Text1", "2");
        d->type("Text2", "2");
        typeRows({{"1", "1", "-1", "4"}, {"1", "3", "-1", "6"}, {"2", "3"}});
        d->choose("Option2");
        d->click("Command1");
        KC_COMPARE_LINES(d->list(), lines({"  目标函数的最优解为：", "  Fmin= 9", "", "  最优解时各变量的数值为：",
                                           "  X1＝ 3", "  X2＝ 1"}));
    }

    void gridNotMatchingTheCountsIsRefused()
    {
        typeMax36();
        d->choose("Option1");
        d->click("Command1");
        d->type("Text2", "1.2");  // below the minimum: the grid keeps three constraint rows
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList({"请检查输入的数据后再计算。"}));
        KC_COMPARE_LINES(d->list(), Max36);
    }

    void onlyTheNoSolutionLineWritesNoBlock()
    {
        QVERIFY(d->open(QStringLiteral("xxghqj")));
        d->type("Text1", "1");
        d->type("Text2", "2");
        typeRows({{"1", "1", "2"}, {"-1", "1", "3"}, {"1"}});  // maximum of x1 with x1 ≤ 2, −x1 ≤ 3
        d->choose("Option1");
        d->click("Command1");
        QCOMPARE(d->list().size(), 5);
        d->click("Command2");
        QCOMPARE(d->reportLines().size(), 10);
        QVERIFY(d->open(QStringLiteral("xxghqj")));
        QVERIFY(d->list().isEmpty());
        d->type("Text1", "1");
        d->type("Text2", "2");
        typeRows({{"-1", "1", "2"}, {"-1", "1", "3"}, {"1"}});  // −x1 ≤ 2, −x1 ≤ 3: unbounded
        d->choose("Option1");
        d->click("Command1");
        KC_COMPARE_LINES(d->list(), lines({"    本题目无解"}));
        d->click("Command2");
        QCOMPARE(d->reportLines().size(), 10);
    }
};

QTEST_MAIN(FrmGhqjTest)
#include "frm_ghqj_test.moc"
