// The frequency histogram window driven as a user does: the 1 … 5 example typed into the
// grid, the chart switch, the count box, failures and the report block on closing.
#include "calculator_driver.h"

#include "platform/grid.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QStackedWidget>
#include <QTest>

using kc::test::lines;

namespace {

const QString Grid1 = QStringLiteral("VSFlexGrid1");
const char* const Rule = "    -----------------------------";

}  // namespace

class FrmPlfbzftTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmPlfbzftTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    void open() { QVERIFY(d->open(QStringLiteral("plfbzft"))); }
    void typeOneToFive()
    {
        d->type("Text1", "5");
        d->type("Text2", "6");
        d->type("Text3", "0");
        const char* values[] = {"3", "1", "5", "2", "4"};
        for (int i = 0; i < 5; ++i)
            d->typeIntoCell(Grid1, i + 1, 1, QString::fromUtf8(values[i]));
    }
    QWidget* front() const { return d->control<QStackedWidget>("ResultPlace")->currentWidget(); }

private slots:
    void oneToFiveExampleAndReport_data()
    {
        QTest::addColumn<bool>("changedAfterwards");
        QTest::newRow("closed at once") << false;
        // A value edited and the count lowered after the computation, then a refused compute:
        // the report still pairs the result with the values it came from.
        QTest::newRow("changed afterwards") << true;
    }

    void oneToFiveExampleAndReport()
    {
        QFETCH(bool, changedAfterwards);
        open();
        typeOneToFive();
        QCOMPARE(d->grid(Grid1)->rows(), 6);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList());
        const QStringList expected = lines(
            {"    《频数分布直方图计算结果》", "", "    最大值    Xmax＝ 5", "    最小值    Xmin＝ 1", "    级差         R＝ 4",
             "    平均值       X＝ 3", "    标准偏差     S＝ 1.581", "    变异系数    CV＝ 52.705%",
             "    工序能力指数Cp＝ .632", "    可能的次品率 P＝ 5.777%", "    工序能力非常不足", "", "",
             "    频率分布统计表：", "", "    =============================", "    |编号| 分 组 区 号 |频数|相对频数|", Rule,
             "    |   1| .333～ 1.667| 1| .2|", Rule, "    |   2| 1.667～ 3| 2| .4|", Rule, "    |   3| 3～ 4.333| 1| .2|",
             Rule, "    |   4| 4.333～ 5.667| 1| .2|", Rule, "    |合计|            5|1.00|"});
        KC_COMPARE_LINES(d->list(), expected);

        // The chart holds p(1) … p(k + 1) by class number.
        QChart* chart = d->control<QChartView>("MSChart1")->chart();
        QCOMPARE(chart->series().size(), 1);
        QBarSet* bars = static_cast<QBarSeries*>(chart->series().front())->barSets().front();
        QCOMPARE(bars->count(), 4);
        QCOMPARE(bars->at(1), 0.4);

        if (changedAfterwards) {
            d->typeIntoCell(Grid1, 2, 1, "9");
            d->type("Text1", "4");
            d->type("Text3", "6");  // TU = TL
            d->click("Command1");
            QCOMPARE(d->messages(), lines({"在计算时出错，请检查数据后再试试。"}));
            KC_COMPARE_LINES(d->list(), expected);
        }
        d->click("Command2");
        QStringList block{QString()};
        block << expected << QString() << QStringLiteral("    原始数据：") << QStringLiteral("    序号    原始数据")
              << QStringLiteral("    1     3") << QStringLiteral("    2     1") << QStringLiteral("    3     5")
              << QStringLiteral("    4     2") << QStringLiteral("    5     4")
              << QStringLiteral("    --------------------------------------");
        KC_COMPARE_LINES(d->reportLines(), block);
        QVERIFY(!d->window()->isLoaded());
    }

    void chartSwitch()
    {
        open();
        QCOMPARE(d->text("Command3"), QStringLiteral("图形"));
        QCOMPARE(front(), d->control("List1"));
        d->click("Command3");
        QCOMPARE(d->text("Command3"), QStringLiteral("数据"));
        QCOMPARE(front(), d->control("MSChart1"));
        d->click("Command3");
        QCOMPARE(d->text("Command3"), QStringLiteral("图形"));
        QCOMPARE(front(), d->control("List1"));
    }

    void countBoxAndFailures()
    {
        open();
        d->type("Text1", "2");  // below 3: the grid stays
        QCOMPARE(d->grid(Grid1)->rows(), 2);
        typeOneToFive();
        d->click("Command1");
        const QStringList before = d->list();
        d->type("Text2", "3");
        d->type("Text3", "3");  // TU = TL
        d->click("Command1");
        QCOMPARE(d->messages(), lines({"在计算时出错，请检查数据后再试试。"}));
        QCOMPARE(d->list(), before);
        d->type("Text1", "4");  // fewer rows: the fifth value is gone, the rest stay
        QCOMPARE(d->grid(Grid1)->rows(), 5);
        QCOMPARE(d->cell(Grid1, 4, 1), QStringLiteral("2"));
        d->key(Qt::Key_Escape);
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->reportLines(), QStringList());
    }
};

QTEST_MAIN(FrmPlfbzftTest)
#include "frm_plfbzft_test.moc"
