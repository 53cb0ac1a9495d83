// Pasting and input-method typing in real windows of both programs: the clipboard and
// Ctrl+V into a box and into an open grid cell editor (a spreadsheet block is refused with a
// message, one copied cell is taken without its line end), and computations from full-width
// input checked against hand values and the worked example.
// Reference: tests/reference/curves_reference.py (design_by_tangent) for the tangent-length
// design; the deflection and temperature figures are hand calculations written beside them.
#include "calculator_driver.h"

#include "../highway/curves/worked_examples.h"
#include "platform/grid.h"
#include "platform/paste.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

using kc::platform::PasteOneValueText;
using kc::test::CalculatorDriver;
using kc::test::Program;

namespace {

// Pastes the text into a box of the driver's window as a user does: the box's text
// selected, then Ctrl+V.
void pasteInto(CalculatorDriver& d, const QString& boxName, const QString& clipboard)
{
    auto* box = d.control<QLineEdit>(boxName);
    QVERIFY(box);
    QGuiApplication::clipboard()->setText(clipboard);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// The cell editor the grid has open, if any.
QLineEdit* openEditor(kc::platform::Grid* g)
{
    for (QLineEdit* e : g->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            return e;
    return nullptr;
}

// Opens the editor on a cell with F2 (its text selected) and pastes the text with Ctrl+V.
// Returns the grid's editor after the paste (nullptr when it closed).
QLineEdit* pasteIntoCell(kc::platform::Grid* g, int row, int col, const QString& clipboard)
{
    g->setFocus(Qt::OtherFocusReason);
    g->setCurrentCell(row, col);
    QTest::keyClick(g, Qt::Key_F2);
    QLineEdit* editor = openEditor(g);
    if (!editor)
        return nullptr;
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    return g->editing() ? openEditor(g) : nullptr;
}

// Commits an open editor with Enter and lets the grid report the edit.
void commit(QLineEdit* editor)
{
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

// Types into a cell as an input method does: the editor opened, the text in one insertion.
void typeIntoCellAtOnce(kc::platform::Grid* g, int row, int col, const QString& text)
{
    g->setFocus(Qt::OtherFocusReason);
    g->setCurrentCell(row, col);
    QTest::keyClick(g, Qt::Key_F2);
    QLineEdit* editor = openEditor(g);
    QVERIFY(editor);
    editor->selectAll();
    editor->insert(text);
    commit(editor);
}

const QString DeflectionGrid = QStringLiteral("VSFlexGrid1");

}  // namespace

class PasteWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // Th of the tangent-length design: a box takes one pasted value, without the line end a
    // copied spreadsheet cell carries; several lines or tab-separated values are refused,
    // the box keeps its text and one message says why.
    void pasteIntoBox_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("messages");
        const QStringList refused{PasteOneValueText};
        QTest::newRow("two_lines") << "142.5\n85" << "200" << refused;
        QTest::newRow("two_lines_crlf") << "142.5\r\n85\r\n" << "200" << refused;
        QTest::newRow("line_end_then_empty_line") << "142.5\r\n\r\n" << "200" << refused;
        QTest::newRow("two_cells_of_a_row") << "142.5\t85" << "200" << refused;
        QTest::newRow("cell_and_tab") << "142.5\t" << "200" << refused;
        QTest::newRow("one_cell_crlf") << "142.5\r\n" << "142.5" << QStringList();
        QTest::newRow("one_cell_lf") << "142.5\n" << "142.5" << QStringList();
        QTest::newRow("one_cell_cr") << "142.5\r" << "142.5" << QStringList();
        QTest::newRow("plain_value") << "142.5" << "142.5" << QStringList();
    }
    void pasteIntoBox()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, box);
        QFETCH(QStringList, messages);
        CalculatorDriver d(Program::Vanto);
        QVERIFY(d.open(QStringLiteral("qxckz")));
        d.type(QStringLiteral("Text2"), QStringLiteral("200"));
        pasteInto(d, QStringLiteral("Text2"), clipboard);
        QCOMPARE(d.text(QStringLiteral("Text2")), box);
        QCOMPARE(d.messages(), messages);
    }

    // One copied spreadsheet cell pasted into Th computes the worked example, and the
    // report block holds no empty line of the pasted line end.
    void pastedCellComputesTheWorkedExample()
    {
        using namespace curves_examples;
        CalculatorDriver d(Program::Vanto);
        QVERIFY(d.open(QStringLiteral("qxckz")));
        d.type(QStringLiteral("Text1"), QStringLiteral("36.1545"));
        pasteInto(d, QStringLiteral("Text2"), QStringLiteral("200\r\n"));
        d.type(QStringLiteral("Text3"), QStringLiteral("80"));
        d.click(QStringLiteral("Command1"));
        const QStringList expected = design(" 36.1545", " 488.072", " 80", " 200", " 26.076", " 228.901", " 388.901");
        QCOMPARE(d.list(), expected);
        d.click(QStringLiteral("Command2"));
        QCOMPARE(d.main->reportText(), block(QStringLiteral("    二、切线长控制曲线计算结果："), expected));
    }

    // The same design typed with a Chinese input method's full-width digits and point.
    void fullWidthInputComputesTheWorkedExample()
    {
        using namespace curves_examples;
        CalculatorDriver d(Program::Vanto);
        QVERIFY(d.open(QStringLiteral("qxckz")));
        d.type(QStringLiteral("Text1"), QStringLiteral("３６．１５４５"));
        d.type(QStringLiteral("Text2"), QStringLiteral("２００"));
        d.type(QStringLiteral("Text3"), QStringLiteral("８０"));
        d.click(QStringLiteral("Command1"));
        QCOMPARE(d.messages(), QStringList());
        QCOMPARE(d.list(), design(" 36.1545", " 488.072", " 80", " 200", " 26.076", " 228.901", " 388.901"));
    }

    // A thousands separator or a station where metres are asked is refused with the
    // window's bad-input message, and nothing is computed.
    void commaAndStationAreRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("thousands_separator") << "3,500";
        QTest::newRow("full_width_comma") << "3，500";
        QTest::newRow("station") << "K6+580";
    }
    void commaAndStationAreRefused()
    {
        QFETCH(QString, typed);
        CalculatorDriver d(Program::Vanto);
        QVERIFY(d.open(QStringLiteral("qxckz")));
        d.type(QStringLiteral("Text1"), QStringLiteral("36.1545"));
        d.type(QStringLiteral("Text2"), typed);
        d.type(QStringLiteral("Text3"), QStringLiteral("80"));
        d.click(QStringLiteral("Command1"));
        QCOMPARE(d.messages(), QStringList{curves_examples::catchAll});
        QCOMPARE(d.list(), QStringList());
    }

    // The bridge section window, rectangle b = 0.5 m, h = 1.0 m, typed in full width: area
    // b·h = 0.5 m² and bending inertia b·h³/12 = 0.041666667 m⁴ (by hand). A decimal comma in
    // b is refused with the window's compute-error message and nothing is written.
    void bridgeSectionFromFullWidthAndComma_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("inertia");
        QTest::newRow("full_width") << "０．５" << QStringList{"计算完成，谢谢您的使用。"} << "0.5" << "0.041666667";
        QTest::newRow("decimal_comma") << "0,5" << QStringList{"发生错误，请重新输入数据！"} << "" << "";
    }
    void bridgeSectionFromFullWidthAndComma()
    {
        QFETCH(QString, width);
        QFETCH(QStringList, messages);
        QFETCH(QString, area);
        QFETCH(QString, inertia);
        CalculatorDriver d(Program::Berel);
        QVERIFY(d.open(QStringLiteral("gjt")));
        d.type(QStringLiteral("Text3"), width);
        d.type(QStringLiteral("Text5"), QStringLiteral("１．０"));
        d.click(QStringLiteral("Option1"));
        d.click(QStringLiteral("Command1"));
        QCOMPARE(d.messages(), messages);
        QCOMPARE(d.text(QStringLiteral("Text16")), area);
        QCOMPARE(d.text(QStringLiteral("Text17")), inertia);
        QCOMPARE(d.report().isEmpty(), area.isEmpty());
    }

    // HF of the bridge section window: two pasted lines are refused, the box keeps its text.
    void bridgeBoxRefusesTwoLines()
    {
        CalculatorDriver d(Program::Berel);
        QVERIFY(d.open(QStringLiteral("gjt")));
        d.type(QStringLiteral("Text5"), QStringLiteral("1.15"));
        pasteInto(d, QStringLiteral("Text5"), QStringLiteral("1.6\n4.0"));
        QCOMPARE(d.text(QStringLiteral("Text5")), QStringLiteral("1.15"));
        QCOMPARE(d.messages(), QStringList{PasteOneValueText});
        pasteInto(d, QStringLiteral("Text5"), QStringLiteral("1.6\r\n"));
        QCOMPARE(d.text(QStringLiteral("Text5")), QStringLiteral("1.6"));
        QCOMPARE(d.messages(), QStringList{PasteOneValueText});
    }

    // Two rows of four dial readings pasted into an open cell of the deflection grid: refused
    // with a message, the editor closed, the cell and its LT as they were. One copied cell
    // is taken: LT = (52.5 − 2)·2 + (3 − 1)·6 = 113 (by hand).
    void deflectionGridPaste()
    {
        CalculatorDriver d(Program::Vanto);
        QVERIFY(d.open(QStringLiteral("bklcwc")));
        kc::platform::Grid* g = d.grid(DeflectionGrid);
        QVERIFY(g);
        d.typeIntoCell(DeflectionGrid, 1, 1, QStringLiteral("50"));
        d.typeIntoCell(DeflectionGrid, 1, 2, QStringLiteral("2"));
        d.typeIntoCell(DeflectionGrid, 1, 3, QStringLiteral("3"));
        d.typeIntoCell(DeflectionGrid, 1, 4, QStringLiteral("1"));
        QCOMPARE(d.cell(DeflectionGrid, 1, 5), QStringLiteral("108"));
        const int rows = g->rows();

        QCOMPARE(pasteIntoCell(g, 1, 1, QStringLiteral("60\t83\t14\t75\r\n22\t60\t83\t14\r\n")), nullptr);
        QCoreApplication::processEvents();
        QVERIFY(!g->editing());
        QCOMPARE(d.messages(), QStringList{PasteOneValueText});
        QCOMPARE(d.cell(DeflectionGrid, 1, 1), QStringLiteral("50"));
        QCOMPARE(d.cell(DeflectionGrid, 1, 5), QStringLiteral("108"));
        QCOMPARE(g->rows(), rows);

        QLineEdit* editor = pasteIntoCell(g, 1, 1, QStringLiteral("52.5\r\n"));
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("52.5"));
        commit(editor);
        QCOMPARE(d.cell(DeflectionGrid, 1, 1), QStringLiteral("52.5"));
        QCOMPARE(d.cell(DeflectionGrid, 1, 5), QStringLiteral("113"));
        QCOMPARE(d.messages(), QStringList{PasteOneValueText});
    }

    // Full-width readings typed by an input method into the deflection grid, and full-width
    // temperatures: LT = (52.5 − 2)·2 + (3 − 1)·6 = 113 and T = (20.5 + 21 + 19)/3 = 20.167
    // (by hand).
    void deflectionFromFullWidthInput()
    {
        CalculatorDriver d(Program::Vanto);
        QVERIFY(d.open(QStringLiteral("bklcwc")));
        kc::platform::Grid* g = d.grid(DeflectionGrid);
        QVERIFY(g);
        typeIntoCellAtOnce(g, 1, 1, QStringLiteral("５２．５"));
        typeIntoCellAtOnce(g, 1, 2, QStringLiteral("２"));
        typeIntoCellAtOnce(g, 1, 3, QStringLiteral("３"));
        typeIntoCellAtOnce(g, 1, 4, QStringLiteral("１"));
        QCOMPARE(d.cell(DeflectionGrid, 1, 5), QStringLiteral("113"));
        d.type(QStringLiteral("Text1"), QStringLiteral("２０。５"));
        d.type(QStringLiteral("Text2"), QStringLiteral("２１"));
        d.type(QStringLiteral("Text3"), QStringLiteral("１９"));
        QCOMPARE(d.text(QStringLiteral("Text4")), QStringLiteral("20.167"));
        QCOMPARE(d.messages(), QStringList());
    }

    // Three pile rows pasted into the first cell of the multi-row pile grid: refused, the
    // cell keeps its text.
    void pileGridRefusesABlock()
    {
        CalculatorDriver d(Program::Berel);
        QVERIFY(d.open(QStringLiteral("dupzhnl")));
        d.pick(QStringLiteral("Combo1"), QStringLiteral("3"));
        kc::platform::Grid* g = d.grid(QStringLiteral("grdRows"));
        QVERIFY(g);
        d.typeIntoCell(QStringLiteral("grdRows"), 1, 0, QStringLiteral("3"));
        QCOMPARE(pasteIntoCell(g, 1, 0, QStringLiteral("3\t1.8\r\n3\t0\r\n3\t-1.8\r\n")), nullptr);
        QCoreApplication::processEvents();
        QVERIFY(!g->editing());
        QCOMPARE(d.cell(QStringLiteral("grdRows"), 1, 0), QStringLiteral("3"));
        QCOMPARE(d.messages(), QStringList{PasteOneValueText});
    }
};

QTEST_MAIN(PasteWindowsTest)
#include "paste_windows_test.moc"
