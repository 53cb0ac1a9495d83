// The common-formula window, driven through the main window's menu item.
// Expected values: the window's worked examples and hand calculations noted beside them.
#include "calculator_driver.h"
#include "platform/grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <cmath>

using kc::test::lines;

namespace {

const QString Wide = QStringLiteral("       --------------------------------------");

}  // namespace

class FrmCygsTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmCygsTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    void showTab(int tab) { d->control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(tab); }
    void typeBoxes(int first, const QStringList& texts)
    {
        for (int i = 0; i < texts.size(); ++i)
            d->type(QStringLiteral("Text%1").arg(first + i), texts[i]);
    }

    // The user empties a cell of the rebar table: opens its editor, deletes the text, Enter.
    void emptyCell(int row, int col)
    {
        kc::platform::Grid* g = d->grid("VSFlexGrid1");
        g->setCurrentCell(row, col);
        QTest::keyClick(g, Qt::Key_Backspace);
        QTest::keyClicks(g, "1");
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(g->text(row, col), QString());
    }

private slots:
    void intersectionsOfTwoLines_data()
    {
        QTest::addColumn<QStringList>("points");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::newRow("crossing_diagonals") << QStringList{"0", "0", "2", "2", "0", "2", "2", "0"} << "1" << "1";
        QTest::newRow("line_1_vertical") << QStringList{"1", "0", "1", "5", "0", "0", "2", "2"} << "1" << "1";
        QTest::newRow("line_2_vertical") << QStringList{"0", "0", "2", "2", "1", "0", "1", "5"} << "1" << "1";
        // y = x/3 and y = 1: x = 3, unrounded texts.
        QTest::newRow("unrounded") << QStringList{"0", "0", "3", "1", "0", "1", "1", "1"} << "3" << "1";
        // y = x and y = 1 − 2x: x = 1/3.
        QTest::newRow("third") << QStringList{"0", "0", "1", "1", "0", "1", "1", "-1"} << ".333333333333333" << ".333333333333333";
        QTest::newRow("both_vertical_empty_both") << QStringList{"1", "0", "1", "5", "2", "0", "2", "5"} << "" << "";
    }
    void intersectionsOfTwoLines()
    {
        QFETCH(QStringList, points);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QCOMPARE(d->open("menucygsh")->windowTitle(), QStringLiteral("常用公式"));
        d->type("Text9", "old");
        typeBoxes(1, points);
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->text("Text9"), x);
        QCOMPARE(d->text("Text10"), y);
    }

    void parallelLinesShowTheMessageAndEmptyTheResults()
    {
        d->open("menucygsh");
        typeBoxes(1, {"0", "0", "2", "2", "0", "2", "2", "0"});
        d->click("Command1");
        QCOMPARE(d->text("Text9"), QStringLiteral("1"));
        typeBoxes(1, {"0", "0", "2", "2", "0", "1", "2", "3"});
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{QStringLiteral("在计算时出错，请检查数据后再试试。")});
        QCOMPARE(d->messageTitles(), QStringList{QStringLiteral("问题提示")});
        // The point (1, 1) of the earlier lines is no answer for the lines now typed.
        QCOMPARE(d->text("Text9"), QString());
        QCOMPARE(d->text("Text10"), QString());
        // 计算 shows only on the first tab; closing there writes nothing.
        showTab(1);
        QVERIFY(d->control("Command1")->isHidden());
        showTab(0);
        QVERIFY(!d->control("Command1")->isHidden());
        d->click("Command2");
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());
    }

    // Lines parallel within the rounding of their typed figures are refused (the survey
    // pair showed a point 10^12 m away); lines meeting far away still give their point.
    // Expected values: tests/reference/tools_reference.py (exact decimals).
    void nearlyParallelLines()
    {
        d->open("menucygsh");
        typeBoxes(1, {"3026592.317", "373785.942", "3026609.317", "373809.442", "3026625.09", "373660.605",
                      "3026626.79", "373662.955"});
        d->click("Command1");
        QCOMPARE(d->messages(), QStringList{QStringLiteral("在计算时出错，请检查数据后再试试。")});
        QCOMPARE(d->text("Text9"), QString());
        QCOMPARE(d->text("Text10"), QString());
        d->clearMessages();
        typeBoxes(1, {"0", "0", "100", "1", "0", "0.5", "100", "1.4999"});
        d->click("Command1");
        QVERIFY(d->messages().isEmpty());
        QVERIFY(std::fabs(d->text("Text9").toDouble() - 500000) < 1e-6);
        QVERIFY(std::fabs(d->text("Text10").toDouble() - 5000) < 1e-8);
    }

    void conversionsKeepSixDecimals_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("30_degrees") << "Text11" << "Command3" << "Text12" << "30" << ".523599";
        QTest::newRow("1_radian") << "Text12" << "Command4" << "Text11" << "1" << "57.29578";
        QTest::newRow("100_celsius") << "Text13" << "Command5" << "Text14" << "100" << "212";
        QTest::newRow("32_fahrenheit") << "Text14" << "Command6" << "Text13" << "32" << "0";
        QTest::newRow("minus_40_is_minus_40") << "Text13" << "Command5" << "Text14" << "-40" << "-40";
    }
    void conversionsKeepSixDecimals()
    {
        QFETCH(QString, from);
        QFETCH(QString, button);
        QFETCH(QString, to);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        d->open("menucygsh");
        showTab(1);
        d->type(from, typed);
        d->click(button);
        QCOMPARE(d->text(to), result);
        d->click("Command2");
        QCOMPARE(d->report(), QString());
    }

    void theRebarTableGrowsAndGoesIntoTheReport()
    {
        d->open("menucygsh");
        showTab(2);
        auto* label = d->control<QLabel>(QStringLiteral("Label15"));
        QVERIFY(!label->isHidden());
        kc::platform::Grid* g = d->grid("VSFlexGrid1");
        QCOMPARE(g->rows(), 3);
        QCOMPARE(g->rowTexts(0), (QStringList{"序号", "钢筋直径(mm)", "钢筋长度(cm)", "钢筋根数(根)", "钢筋重量(kg)"}));
        d->typeIntoCell("VSFlexGrid1", 1, 1, "10");
        QCOMPARE(g->rows(), 5);
        QCOMPARE(d->cell("VSFlexGrid1", 4, 0), QStringLiteral("4"));
        QCOMPARE(d->cell("VSFlexGrid1", 1, 4), QString());  // no length yet: weight 0, cell empty
        QCOMPARE(g->currentColumn(), 2);
        d->typeIntoCell("VSFlexGrid1", 1, 2, "100");
        d->typeIntoCell("VSFlexGrid1", 1, 3, "1");
        QCOMPARE(g->currentRow(), 2);
        QCOMPARE(g->currentColumn(), 1);
        // 7850 · 1 · 1 · 3.1415926 · 0.01² / 4 = .61654
        QCOMPARE(d->cell("VSFlexGrid1", 1, 4), QStringLiteral("0.617"));
        QCOMPARE(label->text(), QStringLiteral("钢筋重量(kg)＝.617"));
        d->typeIntoCell("VSFlexGrid1", 2, 1, "12345678901234");
        QCOMPARE(g->rows(), 5);  // row 3, now second-last, has no diameter
        d->typeIntoCell("VSFlexGrid1", 2, 2, "5");
        QCOMPARE(d->cell("VSFlexGrid1", 2, 4), QString());  // no count: 0
        d->click("Command2");
        KC_COMPARE_LINES(d->reportLines(),
                         QStringList{QString(), QStringLiteral("       《钢筋重量》"), QString(),
                                     QStringLiteral("　　　　－－－－原始数据－－－－"), QString(),
                                     QStringLiteral("       序号  钢筋直径(mm)  钢筋长度(cm)  钢筋根数(根)  钢筋重量(kg)"),
                                     QStringLiteral("       1        10           100             1           0.617"),
                                     QStringLiteral("       2        12345678901234          5                 "),
                                     QStringLiteral("       3") + QString(14, QLatin1Char(' ')),
                                     QString(), QStringLiteral("　　　　－－－－计算结果－－－－"), QString(),
                                     QStringLiteral("       钢筋重量(kg)＝.617"), Wide});
    }

    void theAreasFollowTheirBoxesAndBothGoIntoTheReport()
    {
        d->open("menucygsh");
        showTab(3);
        QVERIFY(d->control("Label15")->isHidden());
        typeBoxes(15, {"2", "1", "90"});
        QCOMPARE(d->text("Text18"), QStringLiteral("2.356"));
        typeBoxes(19, {"1", "90"});
        QCOMPARE(d->text("Text21"), QStringLiteral("1.5708"));
        // Subxsmj runs on writes by code too; an empty small radius is a plain sector.
        d->control<QLineEdit>(QStringLiteral("Text16"))->setText(QString());
        QCOMPARE(d->text("Text18"), QStringLiteral("3.142"));
        d->type("Text16", "1");
        d->click("Command2");
        KC_COMPARE_LINES(d->reportLines(),
                         QStringList{QString(), QStringLiteral("       《扇形面积》"), QString(),
                                     QStringLiteral("       大圆半径＝2"), QStringLiteral("       小圆半径＝1"),
                                     QStringLiteral("       角度＝90"), QStringLiteral("       面积＝2.356"), QString(), Wide,
                                     QString(), QStringLiteral("       《弓形面积》"), QString(),
                                     QStringLiteral("       圆半径　＝1"), QStringLiteral("       角度＝90"),
                                     QStringLiteral("       面积　　＝1.5708"), QString(), Wide});
        // Reopened: every box empty, the area boxes too.
        d->open("menucygsh");
        for (int n = 1; n <= 21; ++n)
            QCOMPARE(d->text(QStringLiteral("Text%1").arg(n)), QString());
        QCOMPARE(d->grid("VSFlexGrid1")->rows(), 3);
    }

    // A conversion that overflows leaves no earlier value in the other box.
    void aFailedConversionEmptiesItsResult()
    {
        d->open("menucygsh");
        showTab(1);
        d->type("Text13", "100");
        d->click("Command5");
        QCOMPARE(d->text("Text14"), QStringLiteral("212"));
        d->type("Text13", "1e308");  // 1e308·9/5 overflows
        d->click("Command5");
        QCOMPARE(d->text("Text14"), QString());
        QCOMPARE(d->messages(), QStringList());
    }

    // A row left without a diameter in the middle of the table: the total sums every row,
    // and so the report lists every row down to the last one with figures. An overflowing
    // weight empties the weights and the total instead of keeping the earlier ones.
    void aGapInTheRebarTableHidesNoRow()
    {
        d->open("menucygsh");
        showTab(2);
        for (int r = 1; r <= 3; ++r) {
            d->typeIntoCell("VSFlexGrid1", r, 1, "10");
            d->typeIntoCell("VSFlexGrid1", r, 2, "100");
            d->typeIntoCell("VSFlexGrid1", r, 3, "1");
        }
        emptyCell(2, 1);
        // Rows 1 and 3: 2 · .61654 = 1.23308.
        QCOMPARE(d->text("Label15"), QStringLiteral("钢筋重量(kg)＝1.233"));
        QCOMPARE(d->cell("VSFlexGrid1", 2, 4), QString());
        d->click("Command2");
        KC_COMPARE_LINES(d->reportLines().mid(5, 6),
                         QStringList({QStringLiteral("       序号  钢筋直径(mm)  钢筋长度(cm)  钢筋根数(根)  钢筋重量(kg)"),
                                      QStringLiteral("       1        10           100             1           0.617"),
                                      QStringLiteral("       2          100             1           "),
                                      QStringLiteral("       3        10           100             1           0.617"),
                                      QStringLiteral("       4") + QString(14, QLatin1Char(' ')), QString()}));
        QCOMPARE(d->reportLines().at(13), QStringLiteral("       钢筋重量(kg)＝1.233"));

        d->open("menucygsh");
        showTab(2);
        d->typeIntoCell("VSFlexGrid1", 1, 1, "10");
        d->typeIntoCell("VSFlexGrid1", 1, 2, "100");
        d->typeIntoCell("VSFlexGrid1", 1, 3, "1");
        QCOMPARE(d->text("Label15"), QStringLiteral("钢筋重量(kg)＝.617"));
        d->typeIntoCell("VSFlexGrid1", 1, 3, "1e308");
        QCOMPARE(d->cell("VSFlexGrid1", 1, 4), QString());
        QCOMPARE(d->text("Label15"), QStringLiteral("钢筋重量(kg)＝"));
    }

    // After a row whose weight overflows there is no total: closing on the rebar tab appends
    // nothing (was the table with an empty 钢筋重量 line) and the window closes; a table whose
    // weights compute again reports as before.
    void overflowingRebarRowReportsNothing()
    {
        d->open("menucygsh");
        showTab(2);
        d->typeIntoCell("VSFlexGrid1", 1, 1, "1e308");
        d->typeIntoCell("VSFlexGrid1", 1, 2, "1e308");
        d->typeIntoCell("VSFlexGrid1", 1, 3, "1e308");
        QCOMPARE(d->text("Label15"), QStringLiteral("钢筋重量(kg)＝"));
        d->click("Command2");
        QVERIFY(d->report().isEmpty());
        QVERIFY(!d->window()->isVisible());

        d->open("menucygsh");
        showTab(2);
        d->typeIntoCell("VSFlexGrid1", 1, 1, "1e308");
        d->typeIntoCell("VSFlexGrid1", 1, 2, "1e308");
        d->typeIntoCell("VSFlexGrid1", 1, 3, "1e308");
        d->typeIntoCell("VSFlexGrid1", 1, 1, "10");
        d->typeIntoCell("VSFlexGrid1", 1, 2, "100");
        d->typeIntoCell("VSFlexGrid1", 1, 3, "1");
        d->click("Command2");
        QVERIFY(d->reportLines().contains(QStringLiteral("       钢筋重量(kg)＝.617")));
    }

    // A sector or segment that the figures do not describe (inner radius above the outer,
    // an angle beyond the full circle, a negative radius) shows no area.
    void areasOutsideTheirFigureShowNothing()
    {
        d->open("menucygsh");
        showTab(3);
        typeBoxes(15, {"2", "1", "90"});
        QCOMPARE(d->text("Text18"), QStringLiteral("2.356"));
        d->type("Text16", "3");  // (2² − 3²)·π/4 would be −3.927
        QCOMPARE(d->text("Text18"), QString());
        d->type("Text16", "1");
        d->type("Text17", "400");
        QCOMPARE(d->text("Text18"), QString());
        typeBoxes(19, {"1", "90"});
        QCOMPARE(d->text("Text21"), QStringLiteral("1.5708"));
        d->type("Text20", "270");  // a central angle of 540°: 4.7124, more than the circle
        QCOMPARE(d->text("Text21"), QString());
        d->type("Text20", "180");  // the whole circle: π
        QCOMPARE(d->text("Text21"), QStringLiteral("3.1416"));
        d->type("Text19", "-1");
        QCOMPARE(d->text("Text21"), QString());
    }

    void onlyANonZeroAreaIsReported()
    {
        d->open("menucygsh");
        showTab(3);
        typeBoxes(19, {"1", "90"});
        d->type("Text15", "2");  // no angle: the sector reads 0
        QCOMPARE(d->text("Text18"), QStringLiteral("0"));
        d->click("Command2");
        QCOMPARE(d->reportLines().mid(0, 2), (QStringList{QString(), QStringLiteral("       《弓形面积》")}));
        QCOMPARE(d->reportLines().size(), 8);
    }
};

QTEST_MAIN(FrmCygsTest)
#include "frm_cygs_test.moc"
