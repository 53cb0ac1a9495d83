// The strength evaluation window driven as a user does: the worked example typed into the
// grid, the road-class frame, the count box, the report block on closing and Esc.
#include "calculator_driver.h"

#include "platform/grid.h"

#include <QTest>

using kc::test::lines;

namespace {

const QString Grid1 = QStringLiteral("VSFlexGrid1");

}  // namespace

class FrmQdpdTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmQdpdTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    void open() { QVERIFY(d->open(QStringLiteral("tqdpd"))); }
    void typeStrengths(const QStringList& values)
    {
        for (int i = 0; i < values.size(); ++i)
            d->typeIntoCell(Grid1, i + 1, 1, values[i]);
    }

private slots:
    void workedExampleAndReport()
    {
        open();
        QVERIFY(d->isChecked("Option2"));
        d->type("Text2", "30");
        d->type("Text1", "10");
        QCOMPARE(d->grid(Grid1)->rows(), 11);
        QCOMPARE(d->cell(Grid1, 10, 0), QStringLiteral("10"));
        const QStringList strengths = lines({"33.5", "31.2", "35.0", "29.8", "32.4", "34.1", "30.9", "33.3", "31.7", "32.6"});
        typeStrengths(strengths);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList());
        const QStringList expected =
            lines({"    评定水泥砼抗压强度", "", "设计强度(MPa)      ＝30", "试件组数           ＝10",
                   "试件最小值(MPa)    ＝29.8", "试件平均值(MPa)    ＝32.45", "试件方差  (MPa)    ＝1.8", "",
                   "  试件强度符合评定要求", "Rn－K1×Sn≥0.9×R ＝32.45-1.7×1.8≥.9×30",
                   "Rmin      ≥K2×R  ＝29.8≥.9×30", "强度判断值0.90×R  ＝27", "K2×R              ＝27", "    "});
        KC_COMPARE_LINES(d->list(), expected);
        d->click("Command2");
        QStringList block{QString(), QStringLiteral("    《水泥砼强度评定计算结果》：")};
        for (const QString& line : expected)
            block << QStringLiteral("    ") + line;
        block << QStringLiteral("    强度数据")
              << QStringLiteral("    33.5, 31.2, 35.0, 29.8, 32.4, 34.1, 30.9, 33.3, 31.7, 32.6, ")
              << QStringLiteral("    --------------------------------------");
        KC_COMPARE_LINES(d->reportLines(), block);
        QVERIFY(!d->window()->isLoaded());
    }

    void roadClassFrameFollowsTheFlexuralKind()
    {
        open();
        auto* frame3 = d->control("Frame3");
        QVERIFY(frame3->isHidden());
        d->choose("Option1");
        QVERIFY(!frame3->isHidden());
        d->choose("Option3");
        QVERIFY(frame3->isHidden());
        d->choose("Option1");
        d->choose("Option4");
        QVERIFY(frame3->isHidden());
        QCOMPARE(d->control("Text2")->toolTip(), QStringLiteral("单位：MPa"));
    }

    void countBoxRebuildsTheGrid()
    {
        open();
        QCOMPARE(d->grid(Grid1)->rows(), 2);
        d->type("Text1", "3");
        typeStrengths(lines({"31", "32", "33"}));
        d->type("Text1", "1");  // below 2: the grid stays
        QCOMPARE(d->grid(Grid1)->rows(), 4);
        QCOMPARE(d->cell(Grid1, 3, 1), QStringLiteral("33"));
        d->type("Text1", "");
        QCOMPARE(d->grid(Grid1)->rows(), 4);
        // Beyond the bound (set whole: typed key by key it would pass through 10000).
        d->control<QLineEdit>("Text1")->setText(QStringLiteral("100001"));
        QCOMPARE(d->grid(Grid1)->rows(), 4);
        d->type("Text1", "4");  // a new count empties every strength and renumbers
        QCOMPARE(d->grid(Grid1)->rows(), 5);
        for (int r = 1; r <= 4; ++r) {
            QCOMPARE(d->cell(Grid1, r, 0), QString::number(r));
            QCOMPARE(d->cell(Grid1, r, 1), QString());
        }
    }

    void failuresKeepTheList()
    {
        open();
        d->click("Command1");  // the first strength is empty
        QCOMPARE(d->messages(), lines({"请输入试件的强度数值，然后再计算。"}));
        QCOMPARE(d->list(), QStringList());
        d->type("Text2", "30");
        d->type("Text1", "3");
        typeStrengths(lines({"31", "32", "33"}));
        d->click("Command1");
        const QStringList before = d->list();
        QCOMPARE(before.size(), 12);
        d->clearMessages();
        d->type("Text1", "1");  // the grid keeps 3 rows: more rows than the count
        d->click("Command1");
        QCOMPARE(d->messages(), lines({"请检查输入的数据后再试试。"}));
        QCOMPARE(d->list(), before);
        d->key(Qt::Key_Escape);
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->reportLines(), QStringList());
    }

    // The report pairs the result with the strengths it was computed from, also after the
    // count has emptied the grid, a cell has been edited, or a later compute was refused.
    void reportKeepsTheComputedStrengths_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("new count") << "count";
        QTest::newRow("cell edited") << "cell";
        QTest::newRow("new count, refused compute") << "refused";
    }

    void reportKeepsTheComputedStrengths()
    {
        QFETCH(QString, change);
        open();
        d->type("Text2", "30");
        d->type("Text1", "3");
        typeStrengths(lines({"31", "32", "33"}));
        d->click("Command1");
        // Rn = 32, Sn = 1, Rmin = 31; 32 < 1.15 × 30 = 34.5 fails condition 1.
        const QStringList expected =
            lines({"    评定水泥砼抗压强度", "", "设计强度(MPa)      ＝30", "试件组数           ＝3",
                   "试件最小值(MPa)    ＝31", "试件平均值(MPa)    ＝32", "试件方差  (MPa)    ＝1", "",
                   "不合格 不符合条件1 ＝32＜1.15×30", "强度判断值1.15×R  ＝34.5", "0.95×R            ＝28.5", "    "});
        KC_COMPARE_LINES(d->list(), expected);
        if (change == QLatin1String("cell")) {
            d->typeIntoCell(Grid1, 2, 1, "40");
        } else {
            d->type("Text1", "4");
            QCOMPARE(d->cell(Grid1, 1, 1), QString());
            if (change == QLatin1String("refused")) {
                d->click("Command1");
                QCOMPARE(d->messages(), lines({"请输入试件的强度数值，然后再计算。"}));
            }
        }
        KC_COMPARE_LINES(d->list(), expected);
        d->click("Command2");
        QStringList block{QString(), QStringLiteral("    《水泥砼强度评定计算结果》：")};
        for (const QString& line : expected)
            block << QStringLiteral("    ") + line;
        block << QStringLiteral("    强度数据") << QStringLiteral("    31, 32, 33, ")
              << QStringLiteral("    --------------------------------------");
        KC_COMPARE_LINES(d->reportLines(), block);
    }

    void closingWithoutResultAppendsNothing()
    {
        open();
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->reportLines(), QStringList());
    }
};

QTEST_MAIN(FrmQdpdTest)
#include "frm_qdpd_test.moc"
