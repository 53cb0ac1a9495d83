// The polygon area window, driven through the main window's menu item.
// Expected values: the window's worked examples and hand calculations noted beside them.
#include "calculator_driver.h"
#include "platform/grid.h"

#include <QListWidget>
#include <QTest>

using kc::test::lines;

// Drives the polygon area window by typing vertices into its grid, pressing its buttons and
// comparing the list and the report text with worked figures. Each vertex takes one grid row under
// the heading, and filling the last row writes the vertex count and adds a row. Command2 turns the
// name, the count and the grid into a list line, Command3 empties the inputs but keeps the list,
// and Command1 sends the list to the report. A count typed by hand must therefore come after the
// vertices, or typing them can overwrite it.
class FrmDbxmjTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmDbxmjTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    // Types the vertices row after row from row 1, as a user does (the count follows).
    void typeVertices(const QList<QPair<const char*, const char*>>& vertices)
    {
        // Row 0 holds the headings. A new window has three vertex rows, so a fourth vertex fits
        // only because completing row 3 has already added row 4.
        int row = 1;
        for (const auto& [x, y] : vertices) {
            d->typeIntoCell("VSFlexGrid1", row, 1, QString::fromLatin1(x));
            d->typeIntoCell("VSFlexGrid1", row, 2, QString::fromLatin1(y));
            ++row;
        }
    }
    // Row 0 is the list's heading line, and the row must exist because its item is used to find
    // the click point.
    void doubleClickLine(int row)
    {
        auto* list = d->control<QListWidget>(QStringLiteral("List1"));
        // visualItemRect answers in viewport coordinates, so the mouse events below go to the
        // viewport and not to the list widget itself.
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

private slots:
    void opensWithThreeNumberedRowsAndTheHeader()
    {
        QCOMPARE(d->open("dbxmj")->windowTitle(), QStringLiteral("多边形面积计算"));
        kc::platform::Grid* g = d->grid("VSFlexGrid1");
        // Three vertex rows and the heading row.
        QCOMPARE(g->rows(), 4);
        QCOMPARE(g->rowTexts(0), (QStringList{QStringLiteral("序号"), QStringLiteral("坐标X"), QStringLiteral("坐标Y")}));
        QCOMPARE(d->cell("VSFlexGrid1", 3, 0), QStringLiteral("3"));
        KC_COMPARE_LINES(d->list(), lines({"    桩号    面积(m2)"}));
    }

    void theUnitSquareBothWaysIntoTheReport()
    {
        d->open("dbxmj");
        d->type("Text1", "K1+100");
        typeVertices({{"0", "0"}, {"1", "0"}, {"1", "1"}, {"0", "1"}});
        QCOMPARE(d->text("Text2"), QStringLiteral("4"));
        // Four vertices, the heading and the empty row added after the fourth: 4 + 1 + 1 = 6.
        QCOMPARE(d->grid("VSFlexGrid1")->rows(), 6);
        d->click("Command2");
        d->click("Command3");
        QCOMPARE(d->text("Text1"), QString());
        QCOMPARE(d->grid("VSFlexGrid1")->rows(), 4);
        QCOMPARE(d->cell("VSFlexGrid1", 1, 1), QString());
        // Clearing empties the coordinates but leaves the row numbers in column 0.
        QCOMPARE(d->cell("VSFlexGrid1", 1, 0), QStringLiteral("1"));
        d->type("Text1", "back");
        // The same square in the opposite direction. A signed sum of cross products would change
        // from +1 to -1, so the listed 1 shows that the direction does not matter.
        typeVertices({{"0", "1"}, {"1", "1"}, {"1", "0"}, {"0", "0"}});
        d->click("Command2");
        d->click("Command2");  // the same polygon twice gives two lines
        KC_COMPARE_LINES(d->list(), lines({"    桩号    面积(m2)", "    K1+100     1", "    back     1", "    back     1"}));
        d->click("Command1");
        // The report indents each list line by four more spaces, the heading line included.
        KC_COMPARE_LINES(d->reportLines(),
                         lines({"", "    《多边形面积计算结果》：", "        桩号    面积(m2)", "        K1+100     1",
                                "        back     1", "        back     1", "    --------------------------------------"}));
    }

    void theCursorMovesFromXToYToTheNextRow()
    {
        d->open("dbxmj");
        d->typeIntoCell("VSFlexGrid1", 1, 1, "5");
        QCOMPARE(d->grid("VSFlexGrid1")->currentColumn(), 2);
        d->typeIntoCell("VSFlexGrid1", 1, 2, "6");
        QCOMPARE(d->grid("VSFlexGrid1")->currentRow(), 2);
        QCOMPARE(d->grid("VSFlexGrid1")->currentColumn(), 1);
        QCOMPARE(d->text("Text2"), QString());  // row 1 is not the last row
    }

    void aRepeatedFirstVertexAndFewVerticesChangeNothing_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("line");
        // Triangle (0,0), (4,0), (0,3) and then (0,0) again: 6 either way.
        QTest::newRow("repeated_first_vertex") << "4" << "    T     6";
        QTest::newRow("triangle") << "3" << "    T     6";
        QTest::newRow("one_vertex") << "1" << "    T     0";
        // The way out to (4,0) and back encloses nothing, so the area is 0 and is listed without a
        // message.
        QTest::newRow("two_vertices") << "2" << "    T     0";
        // 2.6 takes the grid's whole number of rows, 3.6 rounded less the heading: 3 vertices.
        QTest::newRow("fractional_count_like_the_grid") << "2.6" << "    T     6";
        // 2.5: 3.5 rounded half to even is 4, so 3 vertices; 1.5: 2.5 gives 2, so 1 vertex.
        QTest::newRow("half_count_to_even_up") << "2.5" << "    T     6";
        QTest::newRow("half_count_to_even_down") << "1.5" << "    T     0";
    }
    void aRepeatedFirstVertexAndFewVerticesChangeNothing()
    {
        QFETCH(QString, count);
        QFETCH(QString, line);
        d->open("dbxmj");
        d->type("Text1", "T");
        typeVertices({{"0", "0"}, {"4", "0"}, {"0", "3"}, {"0", "0"}});
        // Typed after the vertices, since the fourth one has set the count to 4. With 3 the last
        // row is left out of the area.
        d->type("Text2", count);
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->list().last(), line);
    }

    void countsTheGridCannotServeShowTheMessage_data()
    {
        QTest::addColumn<QString>("count");
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-3";
        // Four vertices would need five rows with the heading, and the grid has four.
        QTest::newRow("more_than_the_rows") << "4";
        // 1e400 lies beyond the largest double, about 1.8e308.
        QTest::newRow("not_readable") << "1e400";
    }
    void countsTheGridCannotServeShowTheMessage()
    {
        QFETCH(QString, count);
        d->open("dbxmj");
        // Two rows typed: the count stays empty, the grid keeps its three vertex rows.
        typeVertices({{"0", "0"}, {"4", "0"}});
        QCOMPARE(d->text("Text2"), QString());
        d->type("Text2", count);
        d->click("Command2");
        QCOMPARE(d->messages(), QStringList{QStringLiteral("请检查输入的数据后，再计算试试。")});
        QCOMPARE(d->messageTitles(), QStringList{QStringLiteral("问题提示")});
        // Only the heading is left, so a refused count adds no line.
        QCOMPARE(d->list().size(), 1);
    }

    void enterOnTheCountSetsTheRowsFromThree()
    {
        d->open("dbxmj");
        d->key(Qt::Key_Return, "Text1");
        QCOMPARE(d->window()->focusWidget(), d->control("Text2"));
        d->type("Text2", "2");
        d->key(Qt::Key_Return, "Text2");
        // A count below three still leaves three vertex rows: 3 + 1 = 4.
        QCOMPARE(d->grid("VSFlexGrid1")->rows(), 4);
        d->typeIntoCell("VSFlexGrid1", 2, 1, "7");
        d->type("Text2", "5");
        d->key(Qt::Key_Return, "Text2");
        QCOMPARE(d->grid("VSFlexGrid1")->rows(), 6);
        QCOMPARE(d->cell("VSFlexGrid1", 5, 0), QStringLiteral("5"));
        // Growing the grid keeps the coordinates already typed.
        QCOMPARE(d->cell("VSFlexGrid1", 2, 1), QStringLiteral("7"));
        d->type("Text2", "3");
        d->key(Qt::Key_Return, "Text2");
        QCOMPARE(d->grid("VSFlexGrid1")->rows(), 4);
    }

    void doubleClicksRemoveLinesAndALoneLineIsNotReported()
    {
        d->open("dbxmj");
        d->click("Command1");  // only the header: nothing appended
        QCOMPARE(d->report(), QString());
        d->open("dbxmj");
        d->type("Text1", "A");
        typeVertices({{"0", "0"}, {"2", "0"}, {"2", "2"}});
        d->click("Command2");
        KC_COMPARE_LINES(d->list(), lines({"    桩号    面积(m2)", "    A     2"}));
        // The heading can be removed like a result line. The list then holds one line, and a
        // single line is not reported even when it is a result.
        doubleClickLine(0);
        KC_COMPARE_LINES(d->list(), lines({"    A     2"}));
        d->click("Command1");
        QCOMPARE(d->report(), QString());
    }
};

// Supplies main(), which runs the private slots as tests. A slot ending in _data is not a test
// itself but fills the rows for the slot of the same name.
QTEST_MAIN(FrmDbxmjTest)
#include "frm_dbxmj_test.moc"
