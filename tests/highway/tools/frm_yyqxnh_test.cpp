// The curve fitting window, driven through the main window's menu item.
// Expected values: the window's worked examples; the prediction and family 6 values are hand
// calculations noted beside them.
#include "typing.h"
#include "platform/grid.h"

#include <QTest>

using kc::test::lines;

namespace {

const QString CheckInputs = QStringLiteral("请检查输入的数据后再计算。");

}  // namespace

class FrmYyqxnhTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmYyqxnhTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    void typePairs(const QStringList& xs, const QStringList& ys) { kc::test::typePairs(*d, xs, ys); }
    bool hidden(const char* name) const { return d->control(QString::fromLatin1(name))->isHidden(); }

private slots:
    void familyZeroIntoTheReport()
    {
        QCOMPARE(d->open("yyqxnh")->windowTitle(), QStringLiteral("一元曲线拟合"));
        for (int i = 1; i <= 8; ++i)
            QVERIFY(!d->isChecked(QStringLiteral("Option%1").arg(i)));
        QVERIFY(hidden("Text3") && hidden("Text2") && hidden("Label2"));
        QVERIFY(!d->control("Command3")->isEnabled());
        d->choose("Option1");
        typePairs({"1", "2", "3", "4"}, {"2", "4", "7", "8"});
        d->click("Command1");
        const QStringList fitted =
            lines({"回归系数  B＝ 2.1", "常数项    A＝ 0", "相关系数  R＝ .9845", "复相关系数F＝ 63", "",
                   "序号 数据Xi Yi 拟合值(Y) 差值Y-(Y)", " 1   1   2   2.1  -.1", " 2   2   4   4.2  -.2",
                   " 3   3   7   6.3   .7", " 4   4   8   8.4  -.4", ""});
        KC_COMPARE_LINES(d->list(), fitted);
        QVERIFY(!hidden("Text3"));
        QVERIFY(d->control("Command3")->isEnabled());
        // y = 2.1·5 = 10.5
        d->type("Text3", "5");
        d->click("Command3");
        QCOMPARE(d->list().last(), QStringLiteral("    X= 5    y= 10.5"));
        QCOMPARE(d->text("Text3"), QString());
        d->click("Command2");
        QStringList expected = lines({"", "    《一元曲线拟合计算结果》：", "", "    实验数据数目＝4", "    曲线公式＝1号"});
        for (const QString& line : fitted)
            expected << QStringLiteral("    ") + line;
        expected << QStringLiteral("        X= 5    y= 10.5") << QStringLiteral("    --------------------------------------");
        KC_COMPARE_LINES(d->reportLines(), expected);
    }

    // Years as x: the sums are taken about the means, so that F keeps its last digit
    // (37695.5161, where sums from 0 gave 37695.5162). Expected values:
    // tests/reference/planning_reference.py (exact rational arithmetic).
    void yearsKeepTheLastDigitOfF()
    {
        d->open("yyqxnh");
        d->choose("Option1");
        typePairs({"1800", "1810", "1820", "1830", "1840", "1850"}, {"19.2", "22.3", "25.4", "28.6", "31.6", "34.6"});
        d->click("Command1");
        QVERIFY(d->messages().isEmpty());
        KC_COMPARE_LINES(d->list(),
                         lines({"回归系数  B＝ .3089", "常数项    A＝-536.7143", "相关系数  R＝ .9999", "复相关系数F＝ 37695.5161",
                                "", "序号 数据Xi Yi 拟合值(Y) 差值Y-(Y)", " 1   1800   19.2   19.229  -.029",
                                " 2   1810   22.3   22.317  -.017", " 3   1820   25.4   25.406  -.006",
                                " 4   1830   28.6   28.494   .106", " 5   1840   31.6   31.583   .017",
                                " 6   1850   34.6   34.671  -.071", ""}));
    }

    void familiesThreeAndFourGiveTheirCoefficients_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::addColumn<QStringList>("head");
        QTest::newRow("family_3_exp_b_over_x") << "Option4" << QStringList{"1", "2", "3", "4"}
                                               << QStringList{"40", "9", "5.5", "4.2"}
                                               << lines({"回归系数  B＝ 2.9937", "常数项    A＝ 2.0082"});
        QTest::newRow("family_4_log_below_one") << "Option5" << QStringList{"0.2", "0.4", "0.6", "0.8"}
                                                << QStringList{"-2.2", "-0.7", "0", "0.6"}
                                                << lines({"回归系数  B＝ 2.0051", "常数项    A＝ 1.059"});
    }
    void familiesThreeAndFourGiveTheirCoefficients()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        QFETCH(QStringList, head);
        d->open("yyqxnh");
        d->choose(option);
        typePairs(xs, ys);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList());
        KC_COMPARE_LINES(d->list().mid(0, 2), head);
    }

    // A fit needs a family chosen in this opening. In a fresh program, and in a window
    // reopened from the menu after a family-4 fit (closed with Esc, the close box or 关闭),
    // no option shows chosen: the compute is refused with the window's message, nothing is
    // listed, and 关闭 appends nothing more. Then Option5 fits the pairs as family 4.
    void noFamilyChosenInThisOpeningIsRefused_data()
    {
        QTest::addColumn<QString>("earlier");  // how an earlier opening with a fit ended
        QTest::newRow("fresh_program") << QString();
        QTest::newRow("fit_closed_with_esc") << QStringLiteral("esc");
        QTest::newRow("fit_closed_with_close_box") << QStringLiteral("box");
        QTest::newRow("fit_reported_with_close_button") << QStringLiteral("button");
    }
    void noFamilyChosenInThisOpeningIsRefused()
    {
        QFETCH(QString, earlier);
        const QStringList xs{"0.2", "0.4", "0.6", "0.8"};
        const QStringList ys{"-2.2", "-0.7", "0", "0.6"};
        if (!earlier.isEmpty()) {
            d->open("yyqxnh");
            d->choose("Option5");
            typePairs(xs, ys);
            d->click("Command1");
            QCOMPARE(d->list().first(), QStringLiteral("回归系数  B＝ 2.0051"));
            d->closeBy(earlier, QStringLiteral("Command2"));
            QVERIFY(!d->window()->isLoaded());
        }
        const QString reportBefore = d->report();
        d->open("yyqxnh");
        for (int i = 1; i <= 8; ++i)
            QVERIFY(!d->isChecked(QStringLiteral("Option%1").arg(i)));
        typePairs(xs, ys);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{CheckInputs});
        QCOMPARE(d->list(), QStringList());
        QVERIFY(hidden("Text3"));
        QVERIFY(!d->control("Command3")->isEnabled());
        d->choose("Option5");
        d->click("Command1");
        QCOMPARE(d->list().first(), QStringLiteral("回归系数  B＝ 2.0051"));
        // A prediction where ln x has no value: the message, no line, the box kept.
        d->type("Text3", "-1");
        d->click("Command3");
        QCOMPARE(d->messages(), (QStringList{CheckInputs, CheckInputs}));
        QCOMPARE(d->list().size(), 11);
        QCOMPARE(d->text("Text3"), QStringLiteral("-1"));
        d->click("Command2");
        QVERIFY(d->report().startsWith(reportBefore));
        QVERIFY(d->reportLines().contains(QStringLiteral("    曲线公式＝5号")));
    }

    void refusedFitsChangeNothing_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("xs");
        QTest::addColumn<QStringList>("ys");
        QTest::newRow("pairs_on_a_line_Q_0") << "Option1" << QStringList{"1", "2", "3"} << QStringList{"1", "2", "3"};
        QTest::newRow("two_pairs") << "Option1" << QStringList{"1", "2"} << QStringList{"1", "3"};
        QTest::newRow("all_x_equal") << "Option1" << QStringList{"2", "2", "2"} << QStringList{"1", "3", "4"};
        QTest::newRow("all_y_equal") << "Option1" << QStringList{"1", "2", "3"} << QStringList{"5", "5", "5"};
        QTest::newRow("log_of_zero_x") << "Option2" << QStringList{"0", "2", "3"} << QStringList{"1", "3", "4"};
        QTest::newRow("log_of_negative_y") << "Option3" << QStringList{"1", "2", "3"} << QStringList{"1", "-3", "4"};
        QTest::newRow("division_by_zero_x") << "Option6" << QStringList{"1", "0", "3"} << QStringList{"1", "3", "4"};
        QTest::newRow("constant_zero") << "Option8" << QStringList{"1", "2", "3"} << QStringList{"1", "3", "4"};
    }
    void refusedFitsChangeNothing()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, xs);
        QFETCH(QStringList, ys);
        d->open("yyqxnh");
        d->choose(option);
        typePairs(xs, ys);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{CheckInputs});
        QCOMPARE(d->messageTitles(), QStringList{QStringLiteral("问题提示")});
        QCOMPARE(d->list(), QStringList());
        QVERIFY(hidden("Text3"));
        d->click("Command2");
        QCOMPARE(d->report(), QString());
    }

    void familiesSixAndSevenReportTheirConstant()
    {
        d->open("yyqxnh");
        d->choose("Option7");
        QVERIFY(!hidden("Text2") && !hidden("Label2"));
        d->type("Text2", "10");
        typePairs({"1", "2", "3", "4"}, {"2", "4", "7", "8"});
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList());
        // ln(10/y − 1) against x: B = −.957053, A = 2.282174 (tests/reference/tools_reference.py).
        QCOMPARE(d->list().mid(0, 2), lines({"回归系数  B＝-.9571", "常数项    A＝ 2.2822"}));
        d->choose("Option1");  // another option empties and hides the constant
        QVERIFY(hidden("Text2"));
        QCOMPARE(d->text("Text2"), QString());
        d->choose("Option8");
        d->type("Text2", "10");
        d->click("Command2");
        // The block names the fit listed (family 7 with Yc 10), not the option clicked since.
        const QStringList report = d->reportLines();
        QCOMPARE(report.mid(3, 3), lines({"    实验数据数目＝4", "    常数Yc＝10", "    曲线公式＝7号"}));
    }

    // After a fit, clicking another family neither turns 推测 to a curve never fitted nor
    // renames the fit in the report; a changed count is not echoed beside the old fit.
    void predictionsAndTheReportFollowTheFitListed()
    {
        d->open("yyqxnh");
        d->choose("Option1");
        typePairs({"1", "2", "3", "4"}, {"2", "4", "7", "8"});
        d->click("Command1");
        d->choose("Option4");  // y = a·e^(b/x) would give 1·e^(2.1/5) = 1.522
        d->type("Text3", "5");
        d->click("Command3");
        QCOMPARE(d->list().last(), QStringLiteral("    X= 5    y= 10.5"));  // 2.1·5
        d->type("Text1", "6");
        d->click("Command2");
        QCOMPARE(d->reportLines().mid(3, 2), lines({"    实验数据数目＝4", "    曲线公式＝1号"}));
    }

    void theCountSetsTheRowsFromOne()
    {
        d->open("yyqxnh");
        kc::platform::Grid* g = d->grid("VSFlexGrid1");
        QCOMPARE(g->rows(), 2);
        QCOMPARE(d->cell("VSFlexGrid1", 1, 0), QStringLiteral("1"));
        d->type("Text1", "5");
        QCOMPARE(g->rows(), 6);
        QCOMPARE(d->cell("VSFlexGrid1", 5, 0), QStringLiteral("5"));
        d->type("Text1", "0");
        QCOMPARE(g->rows(), 6);
        d->type("Text1", "-2");
        QCOMPARE(g->rows(), 6);
        d->type("Text1", "1");
        QCOMPARE(g->rows(), 2);
    }
};

QTEST_MAIN(FrmYyqxnhTest)
#include "frm_yyqxnh_test.moc"
