// The centre-stake survey coordinate window driven as a user does: cells typed into the
// table of curves, buttons clicked, both grids read, the clipboard, the export and the
// report block on closing. The stake coordinates come from the independent computation
// in tests/reference/centre_stakes_reference.py (a right-turning curve with Ls1 40, Ls2 30
// whose main points fall on ZH 95.3, HY 135.3, QZ 185.3, YH 235.3, HZ 265.3).
#include "calculator_driver.h"
#include "xlsx_reader.h"

#include "common/report_text.h"
#include "platform/grid.h"
#include "platform/spreadsheet.h"
#include "platform/ui.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using kc::test::lines;

namespace {

// The grid numbers run against the order of work: VSFlexGrid2 is the table the user types curves
// into, VSFlexGrid1 the one the compute fills with stakes.
const QString Input = QStringLiteral("VSFlexGrid2");
const QString Result = QStringLiteral("VSFlexGrid1");

// The reference curve's column: previous point, JD, station, α, R, Ls1, Ls2, Lj, turn, Lz, Yz.
const QStringList ReferenceColumn = {"1000", "2000", "1300", "2400", "183.011431457407", "15.2811",
                                     "500.004476815918", "40", "30", "10", "右偏", "6.5", "7.25"};

// Station, offsets, deflection, left X/Y, centre X/Y, right X/Y (the reference script's rows).
const QStringList ReferenceRows[] = {
    {"95.3", "0.000", "0.000", "0°0′0″", "1252.573", "2325.931", "1247.373", "2329.831", "1241.573", "2334.181"},
    {"100", "4.700", "0.001", "0°0′37.9″", "1255.395", "2329.694", "1250.192", "2333.591", "1244.390", "2337.938"},
    {"135.3", "39.994", "0.533", "0°45′50.1″", "1276.294", "2358.457", "1270.943", "2362.146", "1264.973", "2366.260"},
    {"150", "54.671", "1.337", "1°24′2.9″", "1284.564", "2370.840", "1279.106", "2374.370", "1273.019", "2378.307"},
    {"185.3", "89.770", "5.025", "3°12′14.5″", "1302.909", "2401.526", "1297.215", "2404.662", "1290.865", "2408.161"},
    {"190", "75.153", "3.707", "2°49′24.9″", "1305.186", "2405.707", "1299.464", "2408.790", "1293.081", "2412.228"},
    {"235.3", "29.997", "0.300", "0°34′22.6″", "1325.090", "2447.037", "1319.112", "2449.590", "1312.444", "2452.436"},
    {"250", "15.300", "0.040", "0°8′56.4″", "1330.750", "2460.760", "1324.717", "2463.179", "1317.988", "2465.877"},
    {"265.3", "0.000", "0.000", "0°0′0″", "1336.388", "2475.038", "1330.337", "2477.409", "1323.586", "2480.055"},
};
// Station 300 lies past HZ 265.3, on the straight: its offset X is simply 300 − 265.3 = 34.700 and
// both offset Y and deflection are zero. An added stake shows its station with three decimals,
// where the walk shows "100".
const QStringList Added300 = {"300.000", "34.700", "0.000", "0°0′0″", "1349.050", "2507.345", "1342.998", "2509.717", "1336.248", "2512.362"};

// A result row as the reference gives it: the 13 cells with the distance texts in 5 and 10.
QStringList resultRow(int number, const QStringList& r)
{
    // The two distances are fixed to the texts typed in ReferenceColumn, unformatted, so this
    // helper fits only results computed with Lz 6.5 and Yz 7.25. The left point of the first row
    // bears them out: it is 5.2 and 3.9 away from the centre, which is 6.5.
    return {QString::number(number), r[0], r[1], r[2], r[3], "6.5", r[4], r[5], r[6], r[7], "7.25", r[8], r[9]};
}

}  // namespace

// Each test opens the window itself, so none depends on what an earlier one typed. A slot ending
// in _data supplies the rows for the test slot of the same name, which then runs once per row.
class FrmZzddzbTest : public kc::test::CalculatorTestCase {
    Q_OBJECT
public:
    FrmZzddzbTest() : CalculatorTestCase(kc::test::Program::Vanto) {}

private:
    // Belongs to the test object, so an exported workbook is still there to be read after the
    // export; the folder is deleted with the object.
    QTemporaryDir dir;

    // Looked up at each call instead of being kept in a member, because some tests close the
    // window and open it again and must then reach the grids of the new one.
    kc::platform::Grid* input() const { return d->grid(Input); }
    kc::platform::Grid* result() const { return d->grid(Result); }
    QStringList row(int r) const { return result()->rowTexts(r); }

    void open() { QVERIFY(d->open(QStringLiteral("zzddzb"))); }

    // Types a curve column (rows 1 to 13) as given; the turn cell is left at its default.
    void typeColumn(int col, const QStringList& cells)
    {
        // Row r takes cells[r - 1], since row 0 holds the headings. A cell that already shows the
        // wanted text is not typed again: the default interval "10" is left alone, and a second
        // call with one changed figure edits just that cell.
        for (int r = 1; r <= cells.size(); ++r)
            if (r != 11 && input()->text(r, col) != cells[r - 1])
                d->typeIntoCell(Input, r, col, cells[r - 1]);
    }
    // The click names no curve, so the cursor is first put in the wanted column; typing may have
    // left it elsewhere.
    void computeColumn(int col)
    {
        input()->setCurrentCell(1, col);
        d->click(QStringLiteral("Command1"));
    }
    void computeReference()
    {
        typeColumn(1, ReferenceColumn);
        computeColumn(1);
    }
    // Reads column 1 between the heading row and the empty row that ends the result table, so a
    // table of 20 rows gives 18 stations.
    QStringList stations() const
    {
        QStringList s;
        for (int r = 1; r < result()->rows() - 1; ++r)
            s << result()->text(r, 1);
        return s;
    }

private slots:
    void freshWindow()
    {
        open();
        // One heading row and the 13 figures of a curve; across, one label column and 30 curves.
        QCOMPARE(input()->rows(), 14);
        QCOMPARE(input()->cols(), 31);
        QCOMPARE(input()->text(0, 0), QStringLiteral("曲线数据"));
        QCOMPARE(input()->text(7, 0), QStringLiteral("曲线半径  R＝"));
        QCOMPARE(input()->text(11, 0), QStringLiteral("左偏|右偏"));
        for (int c = 1; c <= 30; ++c) {
            QCOMPARE(input()->text(0, c), QStringLiteral("曲线%1").arg(c));
            QCOMPARE(input()->text(10, c), QStringLiteral("10"));
            QCOMPARE(input()->text(11, c), QStringLiteral("右偏"));
            // The rows missing from this list, 10 and 11, are the two that start with a default:
            // the interval and the turn.
            for (int r : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13})
                QCOMPARE(input()->text(r, c), QString());
        }
        // An empty result is two rows, the headings and one blank row. Later row counts are
        // therefore the number of stakes plus 2.
        QCOMPARE(result()->rows(), 2);
        QCOMPARE(row(0), lines({"序号", "桩号", "支距X", "支距Y", "偏角(°′″)", "左侧距离Yz", "左侧坐标X", "左侧坐标Y",
                                "中桩坐标X", "中桩坐标Y", "右侧距离Lz", "右侧坐标X", "右侧坐标Y"}));
        // Until a curve has been computed there is nothing to add a stake to, so the button is
        // disabled and the station box hidden. The walk test checks that both change.
        QVERIFY(!d->control<QPushButton>(QStringLiteral("Command4"))->isEnabled());
        QVERIFY(d->control<QLineEdit>(QStringLiteral("Text9"))->isHidden());
        QCOMPARE(input()->cellBackground(0, 0), QColor(148, 184, 220));
    }

    // The table grows by one column when its last one is edited, and the new column gets its
    // heading and the two defaults. Editing the column just added makes it grow again, so the rule
    // follows the current width and not the number 30.
    void editingTheLastColumnAddsACurve()
    {
        open();
        // An edit in the middle of the table must leave the width as it is.
        d->typeIntoCell(Input, 3, 5, QStringLiteral("7"));
        QCOMPARE(input()->cols(), 31);
        d->typeIntoCell(Input, 3, 30, QStringLiteral("7"));
        QCOMPARE(input()->cols(), 32);
        QCOMPARE(input()->text(0, 31), QStringLiteral("曲线31"));
        QCOMPARE(input()->text(10, 31), QStringLiteral("10"));
        QCOMPARE(input()->text(11, 31), QStringLiteral("右偏"));
        d->typeIntoCell(Input, 5, 31, QStringLiteral("1"));
        QCOMPARE(input()->cols(), 33);
        QCOMPARE(input()->text(0, 32), QStringLiteral("曲线32"));
    }

    void theTurnCellOffersTheTwoTurns()
    {
        open();
        input()->setCurrentCell(11, 4);
        QCOMPARE(input()->dropDownFor(11, 4), lines({"左偏", "右偏"}));
        // F2 opens the cell's editor, which for this row has to be a combo box placed inside the
        // grid's viewport.
        QTest::keyClick(input(), Qt::Key_F2);
        auto* combo = input()->viewport()->findChild<QComboBox*>();
        QVERIFY(combo);
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("左偏"));
        QCOMPARE(combo->itemText(1), QStringLiteral("右偏"));
        QCOMPARE(combo->currentText(), QStringLiteral("右偏"));
        combo->setCurrentIndex(0);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand to make the grid take the choice over.
        emit combo->activated(0);
        QCoreApplication::processEvents();
        QCOMPARE(input()->text(11, 4), QStringLiteral("左偏"));
        // Every other cell is typed.
        input()->setCurrentCell(7, 4);
        QVERIFY(input()->dropDownFor(7, 4).isEmpty());
        // The list goes with the current cell: once the cursor is on row 7, the turn cell offers
        // nothing either.
        QVERIFY(input()->dropDownFor(11, 4).isEmpty());
        d->typeIntoCell(Input, 7, 4, QStringLiteral("250"));
        QCOMPARE(input()->text(7, 4), QStringLiteral("250"));
    }

    void theCurrentRowIsHighlighted()
    {
        open();
        for (kc::platform::Grid* g : {input(), result()}) {
            // The result grid has only two rows until a curve is computed, so it is filled before
            // the cursor can go to rows 3 and 5.
            if (g == result()) {
                computeReference();
                d->clearMessages();
            }
            // Two moves are needed: the first colours row 3, the second must give row 3 its plain
            // background back while colouring row 5.
            g->setCurrentCell(3, 2);
            g->setCurrentCell(5, 4);
            const QColor base = g->palette().color(QPalette::Base);
            // Column 0 is left out because the fixed cells have colours of their own, checked
            // below: the headings of the row and column just left return to the normal heading
            // colour, and those of the current row and column stand out.
            for (int c = 1; c < g->cols(); ++c) {
                QCOMPARE(g->cellBackground(3, c), base);
                QCOMPARE(g->cellBackground(5, c), QColor(218, 239, 254));
            }
            QCOMPARE(g->cellBackground(3, 0), QColor(148, 184, 220));
            QCOMPARE(g->cellBackground(0, 2), QColor(148, 184, 220));
            QCOMPARE(g->cellBackground(5, 0), QColor(255, 192, 128));
            QCOMPARE(g->cellBackground(0, 4), QColor(255, 192, 128));
        }
    }

    void theWalkOfTheReferenceCurve()
    {
        open();
        computeReference();
        QCOMPARE(d->messages(), QStringList());
        // Between main points the walk stops at multiples of the interval, but omits one that lies
        // less than an interval before the next main point: 120 is 15.3 m before HY 135.3 and
        // stays, 130 is 5.3 m before it and is left out. The multiple just after a main point
        // stays even when close, such as 140, only 4.7 m on.
        QCOMPARE(stations(), lines({"95.3", "100", "110", "120", "135.3", "140", "150", "160", "170", "185.3", "190",
                                    "200", "210", "220", "235.3", "240", "250", "265.3"}));
        QCOMPARE(result()->rows(), 20);
        QVERIFY(result()->rowTexts(19).join(QString()).isEmpty());
        // Table rows of the nine stations in ReferenceRows. Offsets are measured from ZH up to and
        // including QZ, and from HZ beyond it: 185.3 has X 89.770 for 90 m from ZH, while 190 has
        // 75.153 for the 75.3 m left to HZ.
        const int rowsOf[] = {1, 2, 5, 7, 10, 11, 15, 17, 18};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(row(rowsOf[i]), resultRow(rowsOf[i], ReferenceRows[i]));
        for (int r = 1; r <= 18; ++r) {
            // The five main points, ZH, HY, QZ, YH and HZ, are bold and blue across the row; the
            // round stations between them are in ordinary type.
            const bool main = r == 1 || r == 5 || r == 10 || r == 15 || r == 18;
            QCOMPARE(result()->cellBold(r, 1), main);
            QCOMPARE(result()->cellBold(r, 12), main);
            QCOMPARE(result()->cellForeground(r, 6) == QColor(0, 0, 255), main);
        }
        // The first tangent length ties the elements to the stations: 183.011 − 87.711 gives ZH
        // 95.300.
        QCOMPARE(d->text("Text12"), QStringLiteral("87.711"));
        QCOMPARE(d->text("Text19"), QStringLiteral("83.141"));
        QCOMPARE(d->text("Text13"), QStringLiteral("170.000"));
        QCOMPARE(d->text("Text14"), QString());  // unequal spirals
        QCOMPARE(d->text("Text15"), QStringLiteral("100.000"));
        // The shift and the tangent offset of each spiral: 40² / (24 × 500.004) = 0.133 and 30² /
        // (24 × 500.004) = 0.075, then 20 − 0.001 = 19.999 for the first spiral and 15.000 for the
        // second.
        QCOMPARE(d->text("Text16"), QStringLiteral("0.133"));
        QCOMPARE(d->text("Text20"), QStringLiteral("0.075"));
        QCOMPARE(d->text("Text17"), QStringLiteral("19.999"));
        QCOMPARE(d->text("Text21"), QStringLiteral("15.000"));
        QVERIFY(d->control<QPushButton>(QStringLiteral("Command4"))->isEnabled());
        QVERIFY(d->control<QLineEdit>(QStringLiteral("Text9"))->isVisible());
        // The focus goes to the station box after a compute, so a stake can be typed without
        // reaching for the mouse.
        QVERIFY(d->control<QLineEdit>(QStringLiteral("Text9"))->hasFocus());
    }

    void walksOfOtherIntervals_data()
    {
        // The radius follows from the arc wanted: α is 0.27 rad, and (30 + 35) / 0.27 gives
        // 240.743. The station of JD is moved along with it so that ZH stays at 95.3 although the
        // tangent is shorter.
        QTest::addColumn<QString>("radius");
        QTest::addColumn<QString>("station");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QStringList>("stations");
        // An arc of 30 m (HY 135.3, QZ 150.3, YH 165.3, HZ 195.3), shorter than two intervals.
        QTest::newRow("arc_shorter_than_two_intervals")
            << "240.742896244701" << "147.577844708671" << "20" << QStringList{"95.3", "100", "165.3", "195.3"};
        // The curve is 170 m long and no multiple of 1000 falls on it. Just its two ends are
        // expected, without rows for HY, QZ or YH.
        QTest::newRow("interval_longer_than_the_curve")
            << ReferenceColumn[6] << ReferenceColumn[4] << "1000" << QStringList{"95.3", "265.3"};
    }
    void walksOfOtherIntervals()
    {
        QFETCH(QString, radius);
        QFETCH(QString, station);
        QFETCH(QString, interval);
        QFETCH(QStringList, stations);
        open();
        QStringList column = ReferenceColumn;
        // Indices into the column are one less than the table rows: 4 is the station of JD, 6 the
        // radius, 9 the interval.
        column[4] = station;
        column[6] = radius;
        column[9] = interval;
        typeColumn(1, column);
        computeColumn(1);
        QCOMPARE(d->messages(), QStringList());
        // The fetched variable hides the method of the same name, hence this->.
        QCOMPARE(this->stations(), stations);
        // In both data rows "100" is the one station that can be a round one; the others are main
        // points and must be bold.
        for (int r = 1; r <= stations.size(); ++r)
            QVERIFY(result()->cellBold(r, 1) == (stations[r - 1] != "100"));
    }

    // The keyboard alone adds a stake: the station typed, Enter moves to 加桩计算, Enter
    // there adds the stake and gives the box the focus for the next one; the keypad's Enter
    // does the same.
    void addedStakeByTheKeyboard()
    {
        open();
        computeReference();
        auto* text9 = d->control<QLineEdit>(QStringLiteral("Text9"));
        QWidget* command4 = d->control(QStringLiteral("Command4"));
        text9->setFocus();
        // Counts the headings and the blank last row, so the next stake lands in row rows − 1,
        // which is also its number: 19 at first.
        int rows = 20;
        // The main Enter and the keypad's are different keys to Qt, and the keypad's also carries
        // a modifier, so each is tried as a real keyboard sends it.
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers()},
                                             std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
            QCOMPARE(QApplication::focusWidget(), text9);
            d->type(QStringLiteral("Text9"), QStringLiteral("300"));
            // The key goes to whichever widget has the focus, not to a named one, so the test
            // follows the path a user without a mouse would take.
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            QCOMPARE(QApplication::focusWidget(), command4);
            QCOMPARE(result()->rows(), rows);  // Enter in the box computes nothing
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            QCOMPARE(row(rows - 1), resultRow(rows - 1, Added300));
            // The expected count is raised within the comparison: 21 after the first stake, 22
            // after the second, which also moves the target row for the next pass.
            QCOMPARE(result()->rows(), ++rows);
            QCOMPARE(d->text("Text9"), QString());
        }
        QCOMPARE(QApplication::focusWidget(), text9);
        QCOMPARE(d->messages(), QStringList());
    }

    void addedStakes()
    {
        open();
        computeReference();
        d->type(QStringLiteral("Text9"), QStringLiteral("300"));
        d->key(Qt::Key_Return, QStringLiteral("Text9"));
        QVERIFY(d->control<QPushButton>(QStringLiteral("Command4"))->hasFocus());
        QCOMPARE(result()->rows(), 20);  // Enter computes nothing
        d->click(QStringLiteral("Command4"));
        // The stake takes the blank last row of the walk and a new blank row is put below it,
        // which gives the 21 rows checked next.
        QCOMPARE(row(19), resultRow(19, Added300));
        QVERIFY(!result()->cellBold(19, 1));
        QCOMPARE(result()->rows(), 21);
        QCOMPARE(d->text("Text9"), QString());
        // A main-point station by the same rules as its walk row, in ordinary type and
        // with three decimals; twice gives two identical rows.
        for (int i = 0; i < 2; ++i) {
            d->type(QStringLiteral("Text9"), QStringLiteral("135.3"));
            d->click(QStringLiteral("Command4"));
        }
        // Row 5 of the walk is HY 135.3, the third reference row. Apart from the number, only the
        // station text differs, "135.300" for "135.3".
        QStringList expected = resultRow(20, ReferenceRows[2]);
        expected[1] = QStringLiteral("135.300");
        QCOMPARE(row(20), expected);
        expected[0] = QStringLiteral("21");
        QCOMPARE(row(21), expected);
        QVERIFY(!result()->cellBold(20, 1));
        // 20 rows after the walk, plus station 300 and the two identical stakes.
        QCOMPARE(result()->rows(), 23);
        QCOMPARE(d->messages(), QStringList());
    }

    void secondsCutToOneDecimal()
    {
        open();
        computeReference();
        // At 0.46 m from ZH the deflection is 0.46² / (6 × 500.004 × 40) rad, or 0.364″. Cut to
        // one decimal it is .3 where rounding would give .4, and below one second no leading zero
        // is written. The walk shows the same cut at station 100: 37.97″ appears as 37.9″.
        d->type(QStringLiteral("Text9"), QStringLiteral("95.76"));
        d->click(QStringLiteral("Command4"));
        QCOMPARE(row(19), resultRow(19, {"95.760", "0.460", "0.000", "0°0′.3″", "1252.849", "2326.299", "1247.649",
                                         "2330.199", "1241.849", "2334.549"}));
    }

    void anAddedStakeReadsTheDistancesAfresh()
    {
        open();
        computeReference();
        // Both distances are changed after the compute and without another one, so the stake can
        // show them only if the click reads these cells again.
        d->typeIntoCell(Input, 12, 1, QStringLiteral("0"));
        d->typeIntoCell(Input, 13, 1, QStringLiteral("0"));
        d->typeIntoCell(Input, 7, 1, QStringLiteral("300"));  // the radius waits for the next compute
        d->type(QStringLiteral("Text9"), QStringLiteral("265.3"));
        d->click(QStringLiteral("Command4"));
        // With zero distances the left and right points fall on the centre. The centre X is still
        // 1330.337, that of HZ with the old radius, although the cell now says 300.
        const QStringList r = row(19);
        QCOMPARE(r[5], QStringLiteral("0"));
        QCOMPARE(r[8], QStringLiteral("1330.337"));
        QCOMPARE(r[6], r[8]);
        QCOMPARE(r[12], r[9]);
    }

    void failuresOfTheCompute_data()
    {
        // rowsWritten is the number of stakes left in the table when the error comes. A bad radius
        // or angle fails before the first row.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rowsWritten");
        QTest::newRow("radius_0") << 7 << "0" << 0;
        QTest::newRow("deflection_0") << 6 << "0" << 0;
        // With a zero or negative interval the row of ZH is written before the walk fails, so one
        // stake remains.
        QTest::newRow("interval_0_writes_ZH") << 10 << "0" << 1;
        QTest::newRow("interval_negative_writes_ZH") << 10 << "-10" << 1;
        QTest::newRow("previous_point_on_JD") << 1 << "1300" << 0;
        // Refused before any row is written, unlike the zero interval: 170 m in steps of 0.001
        // would be about 170,000 rows.
        QTest::newRow("interval_too_fine") << 10 << "0.001" << 0;
    }
    void failuresOfTheCompute()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(int, rowsWritten);
        open();
        QStringList column = ReferenceColumn;
        // row counts from 1 as in the table, the list from 0.
        column[row - 1] = text;
        // The previous point meets JD only when both coordinates agree, so Y has to change along
        // with the X from the data row. The line between the points then has no direction.
        if (row == 1)
            column[1] = QStringLiteral("2400");
        typeColumn(1, column);
        computeColumn(1);
        QCOMPARE(d->messages(), lines({"在计算曲线要素时出错。"}));
        QCOMPARE(d->messageTitles(), lines({"问题提示"}));
        // The two extra rows are the headings and the blank one at the end.
        QCOMPARE(result()->rows(), rowsWritten + 2);
        if (rowsWritten)
            QCOMPARE(result()->text(1, 1), QStringLiteral("95.3"));
    }

    void refusedCurveKeepsTheEarlierResult_data()
    {
        QTest::addColumn<int>("cellRow");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("radius_0") << 7 << "0" << "在计算曲线要素时出错。";
        // Refused with a message of its own: these figures are valid one by one, but the spirals
        // alone would turn further than the whole curve.
        QTest::newRow("spirals_too_long") << 7 << "100" << "平曲线半径过短或缓和曲线长度过长，请重新拟定！";
        // a half turn: the tangents are parallel and have no tangent length
        QTest::newRow("parallel_tangents") << 6 << "180" << "在计算曲线要素时出错。";
        // beyond a half turn, either way: every tangent length would come out negative
        QTest::newRow("beyond_a_half_turn") << 6 << "200" << "在计算曲线要素时出错。";
        // Angles are typed as degrees, a point, then two digits each of minutes and seconds, so
        // 180.0001 is 180°0′1″, the smallest step past the limit.
        QTest::newRow("a_second_past_a_half_turn") << 6 << "180.0001" << "在计算曲线要素时出错。";
        // Read as 359°59′59″, the far end of the refused range.
        QTest::newRow("a_second_short_of_a_full_turn") << 6 << "359.5959" << "在计算曲线要素时出错。";
        QTest::newRow("left_turn_beyond_a_half_turn") << 6 << "-200" << "在计算曲线要素时出错。";
        QTest::newRow("negative_radius") << 7 << "-300" << "在计算曲线要素时出错。";
        QTest::newRow("negative_spiral") << 8 << "-40" << "在计算曲线要素时出错。";
    }
    // A curve refused before its elements exist changes nothing: the table, the element boxes
    // and the curve an added stake reads all stay those of the earlier compute.
    void refusedCurveKeepsTheEarlierResult()
    {
        QFETCH(int, cellRow);
        QFETCH(QString, text);
        QFETCH(QString, message);
        open();
        computeReference();
        QCOMPARE(result()->rows(), 20);
        // A copy of all the rows, headings and blank row included, taken before the refused
        // compute so that any change to the table shows up.
        QList<QStringList> table;
        for (int r = 0; r < result()->rows(); ++r)
            table << result()->rowTexts(r);
        // The nine boxes of curve elements. Text14 is empty for the reference curve, whose spirals
        // differ, and must stay empty too.
        const QStringList elementBoxes = {"Text12", "Text19", "Text13", "Text14", "Text15",
                                          "Text16", "Text20", "Text17", "Text21"};
        QStringList elements;
        for (const QString& b : elementBoxes)
            elements << d->text(b);

        QStringList column = ReferenceColumn;
        column[cellRow - 1] = text;
        // Of the whole column only the cell with the bad figure is typed, as the others already
        // hold their texts.
        typeColumn(1, column);
        computeColumn(1);
        QCOMPARE(d->messages(), QStringList{message});
        QCOMPARE(result()->rows(), 20);
        for (int r = 0; r < result()->rows(); ++r)
            QCOMPARE(result()->rowTexts(r), table[r]);
        for (int i = 0; i < elementBoxes.size(); ++i)
            QCOMPARE(d->text(elementBoxes[i]), elements[i]);
        // the added stake still belongs to the curve on screen
        d->type(QStringLiteral("Text9"), QStringLiteral("300"));
        // The input column still holds the refused figure at this point, so a row equal to
        // Added300 can only come from the elements kept from the earlier compute.
        d->click(QStringLiteral("Command4"));
        QCOMPARE(row(19), resultRow(19, Added300));
    }

    void aTurnThatIsNeitherTurn()
    {
        open();
        typeColumn(1, ReferenceColumn);
        QApplication::clipboard();
        // Set directly in the grid because the cell's list offers just the two full turns and a
        // user could not choose this text.
        input()->setText(11, 1, QStringLiteral("左"));
        computeColumn(1);
        QCOMPARE(d->messages(), lines({"在计算曲线要素时出错。"}));
        QCOMPARE(result()->rows(), 2);
        // An added stake on a curve whose turn cell was spoiled afterwards.
        input()->setText(11, 1, QStringLiteral("右偏"));
        computeColumn(1);
        // The elements stay those of the good compute just made, and only the turn is missing. The
        // added stake must fail, which shows that it reads this cell again, as it does the
        // distances.
        input()->setText(11, 1, QString());
        // Removes the message of the first, failed compute so that the next check sees the one
        // from the added stake alone.
        d->clearMessages();
        d->type(QStringLiteral("Text9"), QStringLiteral("150"));
        d->click(QStringLiteral("Command4"));
        QCOMPARE(d->messages(), lines({"在计算加桩时出错，请与编者联系"}));
        QCOMPARE(result()->rows(), 20);
        // After a failure the station stays in the box, whereas a stake that was added empties it.
        QCOMPARE(d->text("Text9"), QStringLiteral("150"));
    }

    void spiralsTooLongForTheRadius()
    {
        open();
        QStringList column = ReferenceColumn;
        // Each spiral turns Ls / 2R, here 0.20 and 0.15 rad, together 0.35, while α is 15°28′11″
        // or 0.27 rad: nothing would be left for the arc.
        column[6] = QStringLiteral("100");  // β1 + β2 = 35/100 rad > α
        typeColumn(1, column);
        computeColumn(1);
        QCOMPARE(d->messages(), lines({"平曲线半径过短或缓和曲线长度过长，请重新拟定！"}));
        // This notice carries the program's display name as its title, unlike the calculation
        // errors, which are titled 问题提示.
        QCOMPARE(d->messageTitles(), QStringList{QApplication::applicationDisplayName()});
        QCOMPARE(result()->rows(), 2);
        QCOMPARE(d->text("Text12"), QString());
        // The station box, hidden in a fresh window, is shown even though the compute was refused
        // and the element boxes stay empty.
        QVERIFY(d->control<QLineEdit>(QStringLiteral("Text9"))->isVisible());
    }

    void closingWritesTheBlock()
    {
        open();
        computeReference();
        d->type(QStringLiteral("Text9"), QStringLiteral("300"));
        d->click(QStringLiteral("Command4"));
        // This button closes the window and writes the block on the way out; Esc closes it without
        // writing.
        d->click(QStringLiteral("Command6"));
        QVERIFY(!d->window()->isLoaded());
        const QStringList report = d->reportLines();
        // The block's empty line, heading, data block (14 rows, each label and 30 fields), elements, main points,
        // the table (heading line, four blanks, 19 rows) and the separator.
        QCOMPARE(report.size(), 1 + 1 + 1 + 1 + 14 + 1 + 1 + 15 + 1 + 1 + 5 + 1 + 1 + 2 + 19 + 1);
        // The sum above fixes the positions used from here on: data rows at 4 to 17, elements at
        // 20 to 34, main points at 37 to 41, the stakes at 46 to 64 and the separator at 65.
        QCOMPARE(report[0], QString());
        QCOMPARE(report[1], QStringLiteral("    十五、中桩大地坐标计算结果："));
        QCOMPARE(report[2], QStringLiteral("        ～～～～～～～原始数据～～～～～～～"));
        QCOMPARE(report[3], QString());
        QCOMPARE(report[4], QStringLiteral("曲线数据/曲线1/曲线2/曲线3/曲线4/曲线5/曲线6/曲线7/曲线8/曲线9/曲线10/曲线11/"
                                           "曲线12/曲线13/曲线14/曲线15/曲线16/曲线17/曲线18/曲线19/曲线20/曲线21/曲线22/"
                                           "曲线23/曲线24/曲线25/曲线26/曲线27/曲线28/曲线29/曲线30"));
        QCOMPARE(report[11], QStringLiteral("曲线半径  R＝/500.004476815918") + QString(29, QLatin1Char('/')));
        QCOMPARE(report[18], QString());
        QCOMPARE(report[19], QStringLiteral("        ～～～～～～～曲线要素～～～～～～～"));
        QCOMPARE(report[20], QStringLiteral("    路线交点     （m）JD＝   183.011431457407"));
        QCOMPARE(report[21], QStringLiteral("    路线偏角（°′″）PJ＝   15.2811"));
        // The radius has three decimals here, while the station of JD and the angle above keep the
        // text as typed.
        QCOMPARE(report[22], QStringLiteral("    圆曲线半径   （m）R ＝   500.004"));
        QCOMPARE(report[25], QStringLiteral("    切线长度     （m）Th1＝  87.711"));
        // The report writes a value below one without its leading zero, where the element box
        // shows 0.133.
        QCOMPARE(report[29], QStringLiteral("    系数         （m）P1＝   .133"));
        QCOMPARE(report[34], QStringLiteral("    右侧距离     （m）Yz＝   7.25"));
        QCOMPARE(report[35], QString());
        QCOMPARE(report[36], QStringLiteral("         －－－－－－控制点桩号－－－－－－"));
        QCOMPARE(report.mid(37, 5), lines({"    ZH=    95.3", "    HY=    135.3", "    QZ=    185.3", "    YH=    235.3",
                                           "    HZ=    265.3"}));
        QCOMPARE(report[43], QStringLiteral("        －－－－－－－加桩坐标－－－－－－－"));
        QCOMPARE(report[44], QStringLiteral("    序号         桩号        支距X         支距Y       偏角(°′″)  左侧距离Yz   "
                                            "左侧坐标X      左侧坐标Y  中桩坐标X      中桩坐标Y  右侧距离Lz    右侧坐标X     "
                                            "右侧坐标Y"));
        QCOMPARE(report[45], QStringLiteral("    "));
        // Every cell padded to 13 characters.
        auto padded = [](const QStringList& cells) {
            QString line = QStringLiteral("    ");
            // The last cell is padded too, so a line ends in blanks. This holds for cells of up to
            // 13 characters; the next test spells out a line with longer ones.
            for (const QString& c : cells)
                line += c + QString(13 - c.size(), QLatin1Char(' '));
            return line;
        };
        QCOMPARE(report[46], padded(resultRow(1, ReferenceRows[0])));
        QCOMPARE(report[64], padded(resultRow(19, Added300)));
        QCOMPARE(report.last(), kc::ReportSeparator);
    }

    void aOneStakeBlockWithItsNumberForms()
    {
        // Lj = 0 writes the ZH row and stops: a block of one stake. Values from
        // one_stake_block() of the reference script.
        open();
        // The large coordinates are there for their width: they give X texts of 14 characters and
        // Y texts of 13, one over and exactly at the column width of the table.
        typeColumn(1, {"1234000000", "123400000", "1234000789", "123400890", "1000", "35.2015", "500", "22.4", "22.4",
                       "0", "右偏", "1.0005", "2"});
        computeColumn(1);
        QCOMPARE(d->messages(), lines({"在计算曲线要素时出错。"}));
        d->click(QStringLiteral("Command6"));
        const QStringList report = d->reportLines();
        // Twelve blanks fill a one-character cell to 13. The left X, 14 characters long, is
        // followed by 7 blanks because "1.0005" before it needed 7; the right X is followed by 12,
        // the pad of the "2" before it.
        const QString pad12(12, QLatin1Char(' '));
        // A cell of 14 characters takes the pad of the cell before it; one of 13 gets none.
        const QString stakeLine = QStringLiteral("    1") + pad12 + "829.517" + QString(6, ' ') + "0.000" + QString(8, ' ') +
                                  "0.000" + QString(8, ' ') + QStringLiteral("0°0′0″") + QString(7, ' ') + "1.0005" +
                                  QString(7, ' ') + "1234000676.655" + QString(7, ' ') + "123400761.766" +
                                  "1234000675.906" + "123400762.429" + "2" + pad12 + "1234000674.410" + pad12 +
                                  "123400763.756";
        // The 66 lines of the block with 19 stakes, less 18 for the stakes that are not there.
        QCOMPARE(report.size(), 48);
        // The elements are rounded to three decimals and lose trailing zeros: 11.1998 becomes
        // 11.2, and the distance 1.0005 becomes 1.001, while the stake's own cell keeps 1.0005.
        // The stations agree with them: 1000 − 170.483 = 829.517, and adding 330.778 gives HZ
        // 1160.295.
        QCOMPARE(report.mid(19, 25), lines({"        ～～～～～～～曲线要素～～～～～～～",
                                        "    路线交点     （m）JD＝   1000",
                                        "    路线偏角（°′″）PJ＝   35.2015",
                                        "    圆曲线半径   （m）R ＝   500",
                                        "    缓和曲线长度 （m）Ls1＝  22.4",
                                        "    缓和曲线长度 （m）Ls2＝  22.4",
                                        "    切线长度     （m）Th1＝  170.483",
                                        "    切线长度     （m）Th2＝  170.483",
                                        "    中间圆曲线长 （m）Ly＝   285.978",
                                        "    平曲线全长   （m）Lh＝   330.778",
                                        "    系数         （m）P1＝   .042",
                                        "    系数         （m）P2＝   .042",
                                        "    系数         （m）Q1＝   11.2",
                                        "    系数         （m）Q2＝   11.2",
                                        "    左侧距离     （m）Lz＝   1.001",
                                        "    右侧距离     （m）Yz＝   2",
                                        "",
                                        "         －－－－－－控制点桩号－－－－－－",
                                        "    ZH=    829.517",
                                        "    HY=    851.917",
                                        "    QZ=    994.906",
                                        "    YH=    1137.895",
                                        "    HZ=    1160.295",
                                        "",
                                        "        －－－－－－－加桩坐标－－－－－－－"}));
        QCOMPARE(report[45], QStringLiteral("    "));
        QCOMPARE(report[46], stakeLine);
        QCOMPARE(report[47], kc::ReportSeparator);
    }

    void closingWithoutStakesOrByEscWritesNothing()
    {
        open();
        // With no stake in the table this button closes the window and leaves the report empty.
        d->click(QStringLiteral("Command6"));
        QCOMPARE(d->report(), QString());
        open();
        // A full result is on screen this time, so the empty report below is due to Esc and not to
        // a lack of stakes.
        computeReference();
        d->key(Qt::Key_Escape);
        QVERIFY(!d->window()->isLoaded());
        QCOMPARE(d->report(), QString());
    }

    void saveAppendsTheDataBlock()
    {
        open();
        // The blanks around the figure must be gone in the saved block.
        d->typeIntoCell(Input, 1, 2, QStringLiteral(" 12.5 "));
        d->click(QStringLiteral("Command2"));
        const QStringList report = d->reportLines();
        // An empty line, two heading lines, another empty line, the 14 data rows and two empty
        // lines at the end; there are no results in this block.
        QCOMPARE(report.size(), 1 + 2 + 1 + 14 + 2);
        QCOMPARE(report[0], QString());
        QCOMPARE(report[1], QStringLiteral("    十五、中桩大地坐标计算结果："));
        // Row 1 with curve 1 empty, 12.5 under curve 2 and 28 more empty curves, 30 separators in
        // all.
        QCOMPARE(report[5], QStringLiteral("前交点X坐标＝//12.5") + QString(28, QLatin1Char('/')));
        QCOMPARE(report[17], QStringLiteral("右侧距离 Yz＝") + QString(30, QLatin1Char('/')));
        QCOMPARE(report[18], QString());
        QCOMPARE(report[19], QString());
        QVERIFY(d->window()->isLoaded());
    }

    void copyClearAndPasteAcrossReopening()
    {
        open();
        typeColumn(1, ReferenceColumn);
        // The cell holds the very character that separates the fields on the clipboard. It is
        // copied as it is, with no escaping.
        d->typeIntoCell(Input, 1, 2, QStringLiteral("a/b"));
        d->click(QStringLiteral("Command7"));
        const QString clip = kc::platform::clipboardText();
        QVERIFY(clip.startsWith(QStringLiteral("        ～～～～～～～原始数据～～～～～～～\r\n\r\n曲线数据/曲线1/曲线2/")));
        QVERIFY(clip.contains(QStringLiteral("\r\n前交点X坐标＝/1000/a/b/")));
        QVERIFY(clip.endsWith(QStringLiteral("\r\n右侧距离 Yz＝/7.25") + QString(29, QLatin1Char('/'))));
        // Sixteen lines, the heading, an empty line and 14 rows, joined by 15 breaks with none
        // after the last.
        QCOMPARE(clip.count(QStringLiteral("\r\n")), 15);

        // The answer has to be set before the click, since the question comes up during it.
        d->answer(kc::platform::Answer::Yes);
        d->click(QStringLiteral("Command3"));
        QCOMPARE(input()->text(3, 1), QString());
        // Closing and reopening gives a new, blank table, so what is pasted next comes from the
        // clipboard alone.
        d->key(Qt::Key_Escape);
        open();
        d->click(QStringLiteral("Command8"));
        for (int r = 1; r <= 13; ++r)
            QCOMPARE(input()->text(r, 1), ReferenceColumn[r - 1]);
        // The "/" typed in a cell spills into the next columns.
        QCOMPARE(input()->text(1, 2), QStringLiteral("a"));
        QCOMPARE(input()->text(1, 3), QStringLiteral("b"));
        // The split cell gives its row 32 fields, one more than the table has columns. The rest of
        // the row moves one place to the right, and the width stays at 31, as the heading row
        // gives it.
        QCOMPARE(input()->text(1, 30), QString());
        QCOMPARE(input()->text(0, 30), QStringLiteral("曲线30"));
        QCOMPARE(input()->cols(), 31);
    }

    void pastesOfOtherBlocks_data()
    {
        // Builds 14 rows of the given number of fields, a label and then cells named "row.column",
        // so a pasted text tells where it came from: 13.40 is row 13, column 40.
        auto block = [](int fields) {
            QStringList rows;
            for (int r = 0; r < 14; ++r) {
                QStringList f{QStringLiteral("label")};
                for (int c = 1; c < fields; ++c)
                    f << QStringLiteral("%1.%2").arg(r).arg(c);
                rows << f.join('/');
            }
            return rows.join(QStringLiteral("\r\n"));
        };
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("row0col1");
        QTest::addColumn<QString>("row13last");
        QTest::newRow("41_fields_widen") << block(41) << 41 << "0.1" << "13.40";
        QTest::newRow("21_fields_narrow") << block(21) << 21 << "0.1" << "13.20";
        // A first line of only two fields does not narrow the table to two columns: its one value
        // is written and the 31 columns stay.
        QTest::newRow("2_fields_write_one_cell") << QStringLiteral("x/v\r\nL1/a/b") << 31 << "v" << "";
        // The block itself is well formed, but the report's heading line comes first and nothing
        // is taken: the first heading is still 曲线1 and not the 0.1 of the block.
        QTest::newRow("report_heading_stops_it")
            << (QStringLiteral("    十五、中桩大地坐标计算结果：\r\n") + block(31)) << 31 << "曲线1" << "";
    }
    void pastesOfOtherBlocks()
    {
        QFETCH(QString, clipboard);
        QFETCH(int, columns);
        QFETCH(QString, row0col1);
        QFETCH(QString, row13last);
        open();
        kc::platform::setClipboardText(clipboard);
        d->click(QStringLiteral("Command8"));
        QCOMPARE(input()->cols(), columns);
        QCOMPARE(input()->text(0, 1), row0col1);
        QCOMPARE(input()->text(13, columns - 1), row13last);
        QCOMPARE(input()->text(13, 0), QStringLiteral("右侧距离 Yz＝"));  // the labels stay
        QCOMPARE(d->messages(), QStringList());
    }

    void clearAnsweredNoKeepsTheData()
    {
        open();
        computeReference();
        d->answer(kc::platform::Answer::No);
        d->click(QStringLiteral("Command3"));
        QCOMPARE(d->ui->messages.last().icon, kc::platform::Icon::None);
        QCOMPARE(d->messages().last(), QStringLiteral("确实要清空所有数据文件吗？"));
        // Declining keeps both tables, but the button for adding stakes, enabled by the compute,
        // is disabled by the click all the same.
        QVERIFY(!d->control<QPushButton>(QStringLiteral("Command4"))->isEnabled());
        QCOMPARE(result()->rows(), 20);
        QCOMPARE(input()->text(7, 1), ReferenceColumn[6]);
    }

    void exportOfTheStakeTable()
    {
        QVERIFY(dir.isValid());
        // The hook is shared by the whole program, so it is emptied again after the clicks and the
        // next test starts without a redirected folder.
        kc::platform::spreadsheetHooks().directory = dir.path();
        open();
        computeReference();
        d->click(QStringLiteral("Command5"));
        // The second export must not overwrite the first, which may be open elsewhere: it has to
        // get a file name of its own.
        d->click(QStringLiteral("Command5"));
        kc::platform::spreadsheetHooks().directory.clear();
        QCOMPARE(d->messages(), QStringList());
        QCOMPARE(d->ui->openedUrls.size(), 2);
        QVERIFY(d->ui->openedUrls[0] != d->ui->openedUrls[1]);
        kc::testkit::XlsxFile x;
        QVERIFY(x.load(d->ui->openedUrls[0].toLocalFile()));
        QCOMPARE(x.text("A1"), QStringLiteral("中  桩  大  地  坐  标"));
        QCOMPARE(x.merges(), QStringList{"A1:M1"});
        QCOMPARE(x.format("A1").fontSize, 20.0);
        QVERIFY(x.format("A1").bold);
        QCOMPARE(x.text("A3"), QStringLiteral("序号"));
        QCOMPARE(x.text("M3"), QStringLiteral("右侧坐标Y"));
        // The title is in sheet row 1 and the headings in row 3, so table row r is in sheet row r
        // + 3: B4 is the first station and J21 the centre Y of stake 18, HZ.
        QCOMPARE(x.text("B4"), QStringLiteral("95.3"));
        QCOMPARE(x.text("J21"), QStringLiteral("2477.409"));
        // Figures are numbers showing the window's digits; headings stay text.
        QVERIFY(x.isNumber("B4") && x.isNumber("J21"));
        QCOMPARE(x.format("J21").numberFormat, QStringLiteral("0.000"));
        QVERIFY(!x.isNumber("A3") && !x.isNumber("M3"));
        for (int row = 4; row <= 21; ++row)
            for (int col = 1; col <= 13; ++col) {
                const QString ref = kc::testkit::cellName(row, col);
                const QString shown = result()->text(row - 3, col - 1);
                if (shown.isEmpty())
                    continue;
                QCOMPARE(x.text(ref), shown);
                // A cell is a number exactly when sheetNumber can read the text shown in the grid,
                // so texts it cannot read must have stayed text.
                QCOMPARE(x.isNumber(ref), kc::platform::sheetNumber(shown).has_value());
            }
        QVERIFY(x.format("A3").thinBorders && x.format("M21").thinBorders);
        // The borders end with the last stake; the blank row that closes the table on screen gets
        // none.
        QVERIFY(!x.format("A22").thinBorders);
        QCOMPARE(x.format("M23").fontSize, 10.0);
        QVERIFY(x.format("A3").wrap);
        QCOMPARE(x.orientation(), QStringLiteral("landscape"));
        QCOMPARE(x.paperSize(), 9);
        // Rows 1 to 3, the title and the headings, are repeated on each printed page.
        QCOMPARE(x.printTitles(), QStringLiteral("Sheet1!$1:$3"));
        QVERIFY(x.centredHorizontally());
        QCOMPARE(x.margins().value(QStringLiteral("header")), 0.0);
        QVERIFY(qAbs(x.margins().value(QStringLiteral("top")) - 0.78740157480315) < 1e-9);
        // A CJK heading counts two per character: 右侧坐标Y is 9 wide.
        QVERIFY(x.columnWidth(13).value_or(0) >= 9);
    }

    void aFailedExportShowsItsMessage()
    {
        // A folder that does not exist makes the saving itself fail, which is reported differently
        // from a workbook that was saved but could not be opened.
        kc::platform::spreadsheetHooks().directory = dir.filePath(QStringLiteral("no/such/folder"));
        open();
        d->click(QStringLiteral("Command5"));
        kc::platform::spreadsheetHooks().directory.clear();
        QCOMPARE(d->messages(), lines({"在打印到EXCEL出错"}));
        QCOMPARE(d->messageTitles(), lines({"问题提示"}));
        // No program to open it with: the workbook was written, and the one message says
        // where it is.
        d->clearMessages();
        // A new, empty folder, so the file is sure to get its plain name, without the change a
        // second export to the same folder makes.
        QTemporaryDir folder;
        kc::platform::spreadsheetHooks().directory = folder.path();
        d->ui->openUrlResult = false;
        d->click(QStringLiteral("Command5"));
        kc::platform::spreadsheetHooks().directory.clear();
        const QString written = folder.filePath(QStringLiteral("中桩大地坐标.xlsx"));
        // Loading the file shows that it was completely written before the opening failed.
        QVERIFY(kc::testkit::XlsxFile().load(written));
        QCOMPARE(d->messages(), QStringList{kc::platform::exportNotOpenedText(written)});
        QVERIFY(d->messages().first().contains(written));
    }

    void doubleClickShowsTheNote()
    {
        open();
        QWidget* host = d->control<QPushButton>(QStringLiteral("Command1"))->parentWidget();
        // The click goes to the form's own surface near its bottom left corner; on a control it
        // would not reach the form in the same way.
        QTest::mouseDClick(host, Qt::LeftButton, Qt::NoModifier, QPoint(5, host->height() - 3));
        QCOMPARE(d->messageTitles(), lines({"提示"}));
        // One line break, so the note has two lines.
        QCOMPARE(d->messages().first().count(QStringLiteral("\r\n")), 1);
    }
};

// QTEST_MAIN sets up the QApplication that the widgets need and runs the private slots in the
// order they are declared. The moc output is included below because the Q_OBJECT class is defined
// in a source file and not in a header.
QTEST_MAIN(FrmZzddzbTest)
#include "frm_zzddzb_test.moc"
