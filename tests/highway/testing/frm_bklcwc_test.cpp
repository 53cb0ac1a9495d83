// The deflection window driven as a user does: the worked example typed into the grid and
// the boxes, the class picked, 计算, the report block on closing; the typed class, the mean
// temperature, 删除 and Esc.
#include "calculator_driver.h"

#include "platform/grid.h"

#include <QComboBox>
#include <QTest>

using kc::test::lines;

namespace {

const QString Grid1 = QStringLiteral("VSFlexGrid1");

QString sp(int n)
{
    return QString(n, QLatin1Char(' '));
}

}  // namespace

class FrmBklcwcTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmBklcwcTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    void open() { QVERIFY(d->open(QStringLiteral("bklcwc"))); }
    void typeExample()
    {
        d->typeIntoCell(Grid1, 1, 1, "50");
        d->typeIntoCell(Grid1, 1, 2, "2");
        d->typeIntoCell(Grid1, 1, 3, "3");
        d->typeIntoCell(Grid1, 1, 4, "1");
        d->typeIntoCell(Grid1, 2, 1, "40");
    }

private slots:
    void workedExampleAndReport()
    {
        open();
        QCOMPARE(d->grid(Grid1)->rows(), 3);
        QCOMPARE(d->text("Text5"), QStringLiteral("1"));
        QCOMPARE(d->text("Text6"), QStringLiteral("1"));
        QCOMPARE(d->text("Combo1"), QString());
        typeExample();
        QCOMPARE(d->grid(Grid1)->rows(), 5);
        QCOMPARE(d->cell(Grid1, 1, 5), QStringLiteral("108"));
        QCOMPARE(d->cell(Grid1, 2, 5), QStringLiteral("80"));
        d->type("Text1", "20.5");
        d->type("Text2", "21");
        d->type("Text3", "19");
        QCOMPARE(d->text("Text4"), QStringLiteral("20.167"));
        d->pick("Combo1", QStringLiteral("3、二级公路"));
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList());
        QStringList expected = lines({"《贝克曼梁测弯沉计算结果》", "", "－－－－原始数据－－－－", "25以下温度T25    ＝20.5",
                                      "沥青中间温度Tm   ＝21", "沥青底面温度Te   ＝19", "平均温度T        ＝20.167",
                                      "温度系数K1       ＝1", "季节影响系数K2   ＝1", "公路等级         ＝3、二级公路", ""});
        expected << QStringLiteral("序号    测定最大值L1(0.01mm)    测定最终值L2(0.01mm)    检验最大值L3(0.01mm)    "
                                   "检验最终值L4(0.01mm)    回弹弯沉值LT(0.01mm)")
                 << QStringLiteral("1") + sp(12) + "50" + sp(23) + "2" + sp(24) + "3" + sp(24) + "1" + sp(24) + "108"
                 << QStringLiteral("2") + sp(12) + "40" + sp(23) + sp(75) + "80" << QStringLiteral("3") + sp(112);
        expected << lines({"", "－－－－计算结果－－－－", "弯沉的平均值   Lp＝94", "弯沉的标准差    S＝19.799",
                           "保证率系数     Za＝1.645", "路段代表弯沉值 Lr＝126.569"});
        KC_COMPARE_LINES(d->list(), expected);

        d->type("Text5", ".9");
        d->type("Text6", "1.1");
        d->click("Command2");
        QCOMPARE(d->list().last(), QStringLiteral("路段代表弯沉值 Lr＝125.304"));
        expected = d->list();

        d->click("Command1");
        QStringList block{QString()};
        for (const QString& line : expected)
            block << QStringLiteral("    ") + line;
        block << QStringLiteral("    --------------------------------------");
        KC_COMPARE_LINES(d->reportLines(), block);
        QVERIFY(!d->window()->isLoaded());
    }

    void typedClassIsRefused()
    {
        open();
        typeExample();
        d->pick("Combo1", QStringLiteral("1、高速公路"));
        d->click("Command2");
        const QStringList before = d->list();
        QCOMPARE(before.last(), QStringLiteral("路段代表弯沉值 Lr＝133.598"));  // 94 + 2·19.799
        d->type("Combo1", "二级");
        d->click("Command2");
        QCOMPARE(d->messages(), lines({"请检查输入的数据后再试试。"}));
        QCOMPARE(d->list(), before);
        // A typed text equal to a class is that class.
        d->clearMessages();
        d->type("Combo1", "4、三级公路");
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->list().last(), QStringLiteral("路段代表弯沉值 Lr＝123.698"));  // 94 + 1.5·19.799
    }

    void noPointAndZeroTemperature()
    {
        open();
        d->type("Text1", "1");
        d->type("Text2", "-1");
        QCOMPARE(d->text("Text4"), QString());
        d->typeIntoCell(Grid1, 1, 3, "4");
        d->pick("Combo1", QStringLiteral("5、四级公路"));
        d->click("Command2");
        QCOMPARE(d->messages(), lines({"请检查输入的数据后再试试。"}));
        // No half-built block: the list stays empty and closing appends nothing.
        QCOMPARE(d->list(), QStringList());
        d->click("Command1");
        QCOMPARE(d->reportLines(), QStringList());
    }

    // A failed computation after a complete one keeps that whole result for the report.
    void failureKeepsTheEarlierResult()
    {
        open();
        typeExample();
        d->pick("Combo1", QStringLiteral("1、高速公路"));
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList());
        const QStringList before = d->list();
        QCOMPARE(before.last(), QStringLiteral("路段代表弯沉值 Lr＝133.598"));
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 4; ++c)
                d->typeIntoCell(Grid1, r, c, "0");
        d->click("Command2");
        QCOMPARE(d->messages(), lines({"请检查输入的数据后再试试。"}));
        QCOMPARE(d->list(), before);
        d->click("Command1");
        QStringList block{QString()};
        for (const QString& line : before)
            block << QStringLiteral("    ") + line;
        block << QStringLiteral("    --------------------------------------");
        KC_COMPARE_LINES(d->reportLines(), block);
    }

    void deleteAsksFirst()
    {
        open();
        typeExample();
        auto* grid = d->grid(Grid1);
        grid->setCurrentCell(1, 1);
        d->answer(kc::platform::Answer::No);
        d->click("Command3");
        QCOMPARE(grid->rows(), 5);
        QCOMPARE(d->messages(), lines({"删除后的数据将是不可恢复的，确定吗？"}));
        d->answer(kc::platform::Answer::Yes);
        d->click("Command3");
        QCOMPARE(grid->rows(), 4);
        QCOMPARE(d->cell(Grid1, 1, 1), QStringLiteral("40"));
        QCOMPARE(d->cell(Grid1, 1, 0), QStringLiteral("1"));
        d->key(Qt::Key_Escape);
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->reportLines(), QStringList());
    }
};

QTEST_MAIN(FrmBklcwcTest)
#include "frm_bklcwc_test.moc"
