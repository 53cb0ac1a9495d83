// Grid cells of both programs typed through a Chinese input method, each cell typed afresh
// (no editor open) with its first key, or every key, committed by the method: every committed
// character reaches the cell, and the window reads what the cell shows or refuses it.
// Expected values: hand calculations beside them, and the uneven pile cap of
// tests/reference/pile_reference.py (the same figures typed in ASCII in pile_windows_test).
#include "calculator_driver.h"

#include "platform/grid.h"

#include <QTest>

using kc::test::InputMethodKeys;

class GridInputMethodTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    GridInputMethodTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    void typeCell(const QString& grid, int row, int col, const QString& text, InputMethodKeys keys)
    {
        d->typeIntoCellByInputMethod(grid, row, col, text, keys);
        QCOMPARE(d->cell(grid, row, col), text);
    }

private slots:
    // 多边形面积: the triangle (0, 0), (.5, 0), (0, 10.5), each cell's first key committed:
    // ½·|x1·y2 − x2·y1 + x2·y3 − x3·y2 + x3·y1 − x1·y3| = ½·|0 − 0 + 0.5·10.5 − 0 + 0 − 0| = 2.625.
    // In full-width the same figures give the same area; "。5" (a Chinese full stop before
    // the digit) is no number: the window's bad-input message, no area.
    void polygonArea_data()
    {
        QTest::addColumn<QStringList>("cells");  // x1, y1, x2, y2, x3, y3
        QTest::addColumn<InputMethodKeys>("keys");
        QTest::addColumn<QString>("line");
        QTest::newRow("first key committed") << QStringList{"0", "0", ".5", "0", "0", "10.5"}
                                             << InputMethodKeys::FirstCommitted << "    T     2.625";
        QTest::newRow("full-width") << QStringList{"０", "０", "０。５", "０", "０", "１０。５"} << InputMethodKeys::Commits
                                    << "    T     2.625";
        QTest::newRow("Chinese full stop first") << QStringList{"0", "0", "。5", "0", "0", "10.5"}
                                                 << InputMethodKeys::FirstCommitted << QString();
    }
    void polygonArea()
    {
        QFETCH(QStringList, cells);
        QFETCH(InputMethodKeys, keys);
        QFETCH(QString, line);
        QVERIFY(d->open(QStringLiteral("dbxmj")));
        d->type(QStringLiteral("Text1"), QStringLiteral("T"));
        for (int i = 0; i < cells.size(); ++i)
            typeCell(QStringLiteral("VSFlexGrid1"), 1 + i / 2, 1 + i % 2, cells[i], keys);
        QCOMPARE(d->text(QStringLiteral("Text2")), QStringLiteral("3"));
        d->click(QStringLiteral("Command2"));
        if (line.isEmpty()) {
            QCOMPARE(d->messages(), QStringList{QStringLiteral("请检查输入的数据后，再计算试试。")});
            QCOMPARE(d->list().size(), 1);
        } else {
            QCOMPARE(d->messages(), QStringList());
            QCOMPARE(d->list().last(), line);
        }
    }

    // 水准测量: BM1 on 100 with a back sight of 1.234 gives the instrument 101.234; a fore sight
    // ".8525" on TP1 (its point committed) gives 101.234 − 0.8525 = 100.3815, shown to three
    // decimals as the window shows elevations.
    void levellingForeSight()
    {
        QVERIFY(d->open(QStringLiteral("shzcl")));
        const QString grid = QStringLiteral("VSFlexGrid1");
        d->typeIntoCell(grid, 1, 1, QStringLiteral("BM1"));
        d->typeIntoCell(grid, 1, 2, QStringLiteral("1.234"));
        d->typeIntoCell(grid, 1, 6, QStringLiteral("100"));
        d->typeIntoCell(grid, 2, 1, QStringLiteral("TP1"));
        typeCell(grid, 2, 4, QStringLiteral(".8525"), InputMethodKeys::FirstCommitted);
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->cell(grid, 2, 6), QStringLiteral("100.382"));
    }

    // 多排桩内力 (the bridge program): the uneven cap, its row counts and distances typed in
    // full-width, every key committed: 2 piles at −1.5 m, 3 at +1.5 m give 1545.200 and 1636.534.
    void multiRowPilesInFullWidth()
    {
        d.reset();
        d = std::make_unique<kc::test::CalculatorDriver>(kc::test::Program::Berel);
        QVERIFY(d->open(QStringLiteral("dupzhnl")));
        d->pick(QStringLiteral("Combo1"), QStringLiteral("2"));
        d->typeAll({{"txtzd", "1.2"},    {"txtzz", "1.0"},    {"txtnum", "2"},   {"txtzl", "3.0"},
                    {"txtbb", "4.2"},    {"txtm", "10000"},   {"txtfa", "30"},   {"txtzdb", "108"},
                    {"txtzdg", "100.0"}, {"txtzcb", "96.0"},  {"txth", "20"},    {"txtzxl", "1.8"},
                    {"txtnc", "8000"},   {"txthc", "300"},    {"txtmc", "1500"}});
        d->pick(QStringLiteral("Combo2"), QStringLiteral("25"));
        d->choose(QStringLiteral("optzkz"));
        const QString grid = QStringLiteral("grdRows");
        typeCell(grid, 1, 0, QStringLiteral("２"), InputMethodKeys::Commits);
        typeCell(grid, 1, 1, QStringLiteral("－１。５"), InputMethodKeys::Commits);
        typeCell(grid, 2, 0, QStringLiteral("３"), InputMethodKeys::Commits);
        typeCell(grid, 2, 1, QStringLiteral("１。５"), InputMethodKeys::Commits);
        d->click(QStringLiteral("Command1"));
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->cell(grid, 1, 2), QStringLiteral("1545.200"));
        QCOMPARE(d->cell(grid, 2, 2), QStringLiteral("1636.534"));
    }
};

QTEST_MAIN(GridInputMethodTest)
#include "grid_input_method_test.moc"
