// The compaction window driven as a user does: the class boxes, the count box, the worked
// series typed into the grid, 计算 and the result boxes, failures, the report block on
// closing and Esc. Reference values: tests/reference/compaction_reference.py.
#include "calculator_driver.h"

#include "platform/grid.h"

#include <QLabel>
#include <QTest>

using kc::test::lines;

namespace {

// Each slot opens the window anew through the driver `d` and fills it as a user would, then reads
// back the boxes, the grid, the messages and the report. The count box has to be filled before the
// grid, because it makes the rows that values are typed into. A computation only fills the result
// boxes; the report block appears when Command2 closes the window, and only after a successful
// computation.
const QString Grid1 = QStringLiteral("VSFlexGrid1");
// Kept as text because that is what gets typed. "98.0" shows the difference between the two
// outputs: the grid cell keeps it as typed, while the report prints the number 98.
const char* const Ten[] = {"96.2", "97.1", "95.8", "98.0", "96.5", "97.3", "95.9", "96.8", "97.6", "96.1"};

}  // namespace

class FrmYsdhdTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmYsdhdTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    void open() { QVERIFY(d->open(QStringLiteral("menuysdhd"))); }
    void typeTen()
    {
        // A fresh grid has only the heading row, so the count must come first to make rows 1 to
        // 10.
        d->type("Text1", "10");
        for (int i = 0; i < 10; ++i)
            d->typeIntoCell(Grid1, i + 1, 1, QString::fromUtf8(Ten[i]));
    }
    QStringList resultBoxes() const
    {
        // In order: the t value, the mean, t/√n, the standard deviation and the representative
        // value.
        QStringList texts;
        for (const char* name : {"Text4", "Text5", "Text6", "Text7", "Text8"})
            texts << d->text(QString::fromLatin1(name));
        return texts;
    }

private slots:
    void classBoxes()
    {
        open();
        QCOMPARE(d->text("Combo1"), QStringLiteral("高速公路、一级公路面层"));
        QCOMPARE(d->text("Text2"), QStringLiteral("95%"));
        QCOMPARE(d->text("Text3"), QStringLiteral(".1"));
        QCOMPARE(d->grid(Grid1)->rows(), 1);
        QCOMPARE(d->text("Label10"), QString());
        d->pick("Combo1", QStringLiteral("高速公路、一级公路基层"));
        QCOMPARE(d->text("Text2"), QStringLiteral("99%"));
        QCOMPARE(d->text("Text3"), QStringLiteral(".02"));
        d->pick("Combo1", QStringLiteral("其他公路路基、面层"));
        QCOMPARE(d->text("Text2"), QStringLiteral("90%"));
        QCOMPARE(d->text("Text3"), QStringLiteral(".2"));
        d->type("Combo1", "其他");  // every typed change takes effect
        // A text that names no class sets both boxes to these values instead of leaving those of
        // the class picked before.
        QCOMPARE(d->text("Text2"), QStringLiteral("0%"));
        QCOMPARE(d->text("Text3"), QStringLiteral("2"));
    }

    void workedSeriesAndReport_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("closed at once") << "";
        // The results stay with the series they came from: changes after the computation,
        // and a refused computation, do not reach the report.
        QTest::newRow("value and class changed") << "edit";
        QTest::newRow("refused compute after a new count") << "refused";
    }

    void workedSeriesAndReport()
    {
        QFETCH(QString, change);
        open();
        typeTen();
        QCOMPARE(d->grid(Grid1)->rows(), 11);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList());
        // By hand: the ten values sum to 967.3, so the mean is 96.73. The squared deviations sum
        // to 5.121, and √(5.121 / 9) = .7543. With t = 1.833, t/√10 = .5797, and 96.73 − .5797 ×
        // .7543 = 96.293.
        QCOMPARE(resultBoxes(), lines({"1.833", "96.73", ".5797", ".7543", "96.293"}));
        if (change == QLatin1String("edit")) {
            d->typeIntoCell(Grid1, 3, 1, "90");
            d->pick("Combo1", QStringLiteral("高速公路、一级公路基层"));
        } else if (change == QLatin1String("refused")) {
            d->type("Text1", "1");
            d->click("Command1");
            QCOMPARE(d->messages(), lines({"在计算代表值时出错，请再试试。"}));
        }
        d->click("Command2");
        // One expectation serves all three data rows. After "edit" the boxes show another class
        // and 99%, and after "refused" the count box shows 1, yet the report must still give the
        // first class, 95% and ten values.
        QStringList expected = lines({"", "    压实度和厚度计算：", "", "    －－－－－－计算结果－－－－－－",
                                      "    采用的保证率     ＝高速公路、一级公路面层", "    数据个数         ＝10",
                                      "    采用的保证率系数 ＝95%", "    概率数据         ＝.1", "    tα数据系数      ＝1.833",
                                      "    平均值K          ＝96.73", "    数值tα/√n      ＝.5797",
                                      "    计算均方差S      ＝.7543", "    代表值K          ＝96.293", "",
                                      "    －－－－－－原始数据－－－－－－", "    序号      实测数据"});
        for (int i = 0; i < 10; ++i)
            expected << QStringLiteral("    %1          %2").arg(i + 1).arg(QString::fromUtf8(Ten[i]) == "98.0" ? "98" : Ten[i]);
        expected << QStringLiteral("    --------------------------------------");
        KC_COMPARE_LINES(d->reportLines(), expected);
        QVERIFY(!d->window()->isLoaded());
    }

    void failedComputeChangesNoBox()
    {
        open();
        typeTen();
        d->click("Command1");
        const QStringList before = resultBoxes();
        d->type("Text1", "1");
        d->click("Command1");
        QCOMPARE(d->messages(), lines({"在计算代表值时出错，请再试试。"}));
        QCOMPARE(resultBoxes(), before);
        // Messages accumulate in the driver, so the first refusal is cleared to let the second be
        // checked alone.
        d->clearMessages();
        // The valid count is put back, which leaves the class as the only cause of the second
        // refusal.
        d->type("Text1", "10");
        d->type("Combo1", "其他公路");  // no class: no t value
        d->click("Command1");
        QCOMPARE(d->messages(), lines({"在计算代表值时出错，请再试试。"}));
        QCOMPARE(resultBoxes(), before);
    }

    void countBoxHidesAndShowsRows()
    {
        open();
        typeTen();
        d->type("Text1", "");  // empty: the heading row only
        QCOMPARE(d->grid(Grid1)->rows(), 1);
        d->type("Text1", "4");
        QCOMPARE(d->grid(Grid1)->rows(), 5);
        // The value in row 4 outlived the empty count box: a smaller count hides rows and does not
        // empty them.
        QCOMPARE(d->cell(Grid1, 4, 1), QStringLiteral("98.0"));
        d->type("Text1", "12");
        QCOMPARE(d->grid(Grid1)->rows(), 13);
        QCOMPARE(d->cell(Grid1, 10, 1), QStringLiteral("96.1"));
        // Rows 11 and 12 are new, so they arrive with their number and no value.
        QCOMPARE(d->cell(Grid1, 12, 0), QStringLiteral("12"));
        QCOMPARE(d->cell(Grid1, 12, 1), QString());
        // setText replaces the whole text in one change. The grid must stay at the 13 rows that
        // the count of 12 gave it.
        d->control<QLineEdit>("Text1")->setText(QStringLiteral("-2"));  // no valid number of rows: ignored
        QCOMPARE(d->grid(Grid1)->rows(), 13);
        d->control<QLineEdit>("Text1")->setText(QStringLiteral("40000"));  // beyond the bound: ignored
        QCOMPARE(d->grid(Grid1)->rows(), 13);
        d->key(Qt::Key_Escape);
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->reportLines(), QStringList());
    }

    void closingBeforeComputingAppendsNothing()
    {
        open();
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->reportLines(), QStringList());
    }
};

QTEST_MAIN(FrmYsdhdTest)
#include "frm_ysdhd_test.moc"
