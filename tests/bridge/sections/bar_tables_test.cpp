// Reinforcement area and bar-weight tables and the bar schedule.
#include "bridge/sections/bar_tables_core.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::bridge::sections;

namespace {

// The two fixed tables are checked against this full-precision value, while the hand-worked
// schedule sums further down use 3.1415926. The two differ by about 5e-8, which does not show in
// those weights at three decimals.
const double TruePi = 3.14159265358979323846;

// Builds recomputation input from the typed cells alone. Each inner list starts at the diameter,
// so {"20", "600", "10"} fills cells 1 to 3 with diameter, length and count, and {} gives a wholly
// empty row. The header row is not part of this input, so element 0 is grid row 1.
std::vector<ScheduleRow> schedule(std::initializer_list<std::vector<const char*>> rows)
{
    std::vector<ScheduleRow> out;
    for (const auto& r : rows) {
        ScheduleRow row;
        row << QString();  // 序号, rewritten by the recomputation
        for (const char* c : r)
            row << QString::fromUtf8(c);
        // Short lists are filled up to five cells so that cell 4, the weight, exists in every row,
        // and an input left out reads as an empty cell.
        while (row.size() < 5)
            row << QString();
        out.push_back(row);
    }
    return out;
}

// The report is aligned with ASCII spaces, and spelling their number out keeps the expected widths
// readable. The indents of the two section headings use full-width spaces instead and are written
// literally.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

}  // namespace

// Numbers carry no padding zeros and no bare decimal point, but they do keep the zero before the
// point. The schedule total differs here: it writes .395.
TEST(PlainNumberText, Forms)
{
    EXPECT_EQ(plainNumberText(0.617), QStringLiteral("0.617"));
    EXPECT_EQ(plainNumberText(4.04), QStringLiteral("4.04"));
    EXPECT_EQ(plainNumberText(6), QStringLiteral("6"));
    EXPECT_EQ(plainNumberText(12.566), QStringLiteral("12.566"));
    EXPECT_EQ(plainNumberText(-0.5), QStringLiteral("-0.5"));
    EXPECT_EQ(plainNumberText(0), QStringLiteral("0"));
}

TEST(SlabAreaTable, LayoutAndHeaders)
{
    const GridTable t = slabAreaTable();
    EXPECT_EQ(t.rows, 29);
    EXPECT_EQ(t.columns, 19);
    EXPECT_EQ(t.fixedRows, 2);
    EXPECT_EQ(t.fixedColumns, 1);
    // Row 0 and column 0 are marked as merged, and the corner label is stored in both cells [0][0]
    // and [1][0], so both copies have to change together.
    EXPECT_EQ(t.mergedRows, std::set<int>{0});
    EXPECT_EQ(t.mergedColumns, std::set<int>{0});
    EXPECT_EQ(t.rowHeights.at(0), 250);
    EXPECT_TRUE(t.columnWidths.empty());
    EXPECT_EQ(t.cells[0][0], QStringLiteral("钢筋间距(cm)"));
    EXPECT_EQ(t.cells[1][0], QStringLiteral("钢筋间距(cm)"));
    EXPECT_EQ(t.cells[0][7], QStringLiteral("钢    筋    直    径(mm)"));
    EXPECT_EQ(t.cells[1][1], QStringLiteral("6"));
    EXPECT_EQ(t.cells[1][18], QStringLiteral("40"));
    // Spacing runs from 7.0 to 20.0 in steps of 0.5, which makes 27 body rows after the two header
    // rows. Whole values keep their ".0", unlike plainNumberText, so the labels must be formatted
    // with one fixed decimal.
    QStringList spacings;
    for (int r = 2; r <= 28; ++r)
        spacings << t.cells[r][0];
    EXPECT_EQ(spacings.size(), 27);
    EXPECT_EQ(spacings.first(), QStringLiteral("7.0"));
    EXPECT_EQ(spacings[1], QStringLiteral("7.5"));
    EXPECT_EQ(spacings[2], QStringLiteral("8.0"));
    EXPECT_EQ(spacings[25], QStringLiteral("19.5"));
    EXPECT_EQ(spacings.last(), QStringLiteral("20.0"));
}

TEST(SlabAreaTable, WorkedCells)
{
    const GridTable t = slabAreaTable();
    EXPECT_EQ(t.cells[2][1], QStringLiteral("4.04"));    // d 6 at 7.0
    EXPECT_EQ(t.cells[3][1], QStringLiteral("3.77"));    // d 6 at 7.5
    EXPECT_EQ(t.cells[8][3], QStringLiteral("7.85"));    // d 10 at 10.0
    EXPECT_EQ(t.cells[28][18], QStringLiteral("62.83"));  // d 40 at 20.0
}

// Recomputes the body from row and column numbers instead of the labels, so a shifted row or
// column fails even if its label moved with it. The bound is half a unit of the second decimal,
// plus a little slack for floating point.
TEST(SlabAreaTable, EveryCellIsTheAreaPerMetreToTwoDecimals)
{
    const GridTable t = slabAreaTable();
    for (int r = 2; r <= 28; ++r)
        for (int c = 1; c <= 18; ++c) {
            // Row 2 gives 2 / 2 + 6 = 7.0 cm and row 28 gives 20.0 cm; column 1 gives 6 mm and
            // column 18 gives 40 mm.
            const double s = r / 2.0 + 6, d = 2 * c + 4;
            // No factor is needed: a metre holds 100 / s bars, and 100 mm² make 1 cm², so the two
            // hundreds cancel. For d 10 at 10 cm this is 78.54 / 10 = 7.854, shown as 7.85.
            const double exact = TruePi * d * d / 4 / s;  // mm² per cm … → cm²/m
            EXPECT_NEAR(t.cells[r][c].toDouble(), exact, 0.005 + 1e-6) << r << "," << c;
        }
}

TEST(BarWeightTable, LayoutAndHeaders)
{
    const GridTable t = barWeightTable();
    EXPECT_EQ(t.rows, 20);
    EXPECT_EQ(t.columns, 13);
    EXPECT_EQ(t.fixedRows, 2);
    EXPECT_EQ(t.fixedColumns, 1);
    EXPECT_EQ(t.mergedRows, std::set<int>{0});
    // The extra parentheses keep the comma inside the braces from splitting the macro argument.
    // Columns 0 and 10 are the ones whose label is the same in both header rows; columns 11 and 12
    // share only their upper label.
    EXPECT_EQ(t.mergedColumns, (std::set<int>{0, 10}));
    EXPECT_EQ(t.cells[0][0], QStringLiteral("直径(mm)"));
    EXPECT_EQ(t.cells[1][0], QStringLiteral("直径(mm)"));
    EXPECT_EQ(t.cells[0][5], QStringLiteral("在下列钢筋根数时的截面面积(cm2)"));
    EXPECT_EQ(t.cells[1][9], QStringLiteral("9"));
    EXPECT_EQ(t.cells[0][10], QStringLiteral("重量(kg/m)"));
    EXPECT_EQ(t.cells[1][10], QStringLiteral("重量(kg/m)"));
    EXPECT_EQ(t.cells[0][11], QStringLiteral("螺纹钢筋"));
    EXPECT_EQ(t.cells[0][12], QStringLiteral("螺纹钢筋"));
    EXPECT_EQ(t.cells[1][11], QStringLiteral("计算直径(mm)"));
    EXPECT_EQ(t.cells[1][12], QStringLiteral("外径(mm)"));
    // The diameters are unevenly spaced, so they are listed and not derived from the row number.
    // Entry r - 2 belongs to grid row r in both lists.
    const QStringList diameters = {"4", "5", "6", "7", "8", "9", "10", "12", "14",
                                   "16", "18", "20", "22", "25", "28", "32", "36", "40"};
    // The six diameters below 10 mm have no outer diameter, and their cells must be empty text,
    // not 0.
    const QStringList outer = {"", "", "", "", "", "", "11.3", "13.5", "15.5",
                               "18", "20", "22", "24", "27", "30.5", "34.5", "39.5", "43.5"};
    for (int r = 2; r <= 19; ++r) {
        EXPECT_EQ(t.cells[r][0], diameters[r - 2]);
        EXPECT_EQ(t.cells[r][11], t.cells[r][0]);
        EXPECT_EQ(t.cells[r][12], outer[r - 2]);
    }
}

// One row of the weight table with its expected texts. The weight is compared in every case; a
// null oneBar or nineBars means that cell is not checked.
struct WeightRowCase {
    int row;
    const char* weight;
    const char* oneBar;
    const char* nineBars;
};

class BarWeightRows : public ::testing::TestWithParam<WeightRowCase> {};

TEST_P(BarWeightRows, WorkedCells)
{
    const GridTable t = barWeightTable();
    const WeightRowCase& c = GetParam();
    // Converting to std::string makes the comparison one of characters; trailing digits count, so
    // the cell must match to the last decimal.
    EXPECT_EQ(t.cells[c.row][10].toStdString(), c.weight);
    if (c.oneBar) {
        EXPECT_EQ(t.cells[c.row][1].toStdString(), c.oneBar);
    }
    if (c.nineBars) {
        EXPECT_EQ(t.cells[c.row][9].toStdString(), c.nineBars);
    }
}

// The d 10 case shows that the area is multiplied before it is rounded: 9 · 0.7854 = 7.069,
// whereas nine times the displayed 0.785 would give 7.065.
INSTANTIATE_TEST_SUITE_P(Diameters, BarWeightRows,
                         ::testing::Values(WeightRowCase{8, "0.617", "0.785", "7.069"},  // d 10
                                           WeightRowCase{2, "0.099", "0.126", nullptr},  // d 4
                                           WeightRowCase{15, "3.853", nullptr, "44.179"},  // d 25
                                           WeightRowCase{19, "9.865", "12.566", nullptr}));  // d 40

TEST(BarWeightTable, EveryCellAgreesWithTheGeometry)
{
    const GridTable t = barWeightTable();
    for (int r = 2; r <= 19; ++r) {
        // The diameter is read from the row's own label, so this test relies on LayoutAndHeaders
        // to pin the labels themselves.
        const double d = t.cells[r][0].toDouble();
        // The factor 1e-6 turns mm² into m², and 7850 is the steel density in kg/m³, which gives
        // kg per metre. For d 10 that is 78.54e-6 · 7850 = 0.617.
        EXPECT_NEAR(t.cells[r][10].toDouble(), TruePi * d * d / 4 * 1e-6 * 7850, 0.0005 + 1e-6);
        // The divisor 400 joins the 4 of the circle area with the 100 mm² in a cm².
        for (int n = 1; n <= 9; ++n)
            EXPECT_NEAR(t.cells[r][n].toDouble(), n * TruePi * d * d / 400, 0.0005 + 1e-6);
    }
}

TEST(BarSchedule, EmptyLayout)
{
    const GridTable t = emptyBarSchedule();
    // Three rows here means the header and two numbered input rows; the recomputation's rows leave
    // the header out.
    EXPECT_EQ(t.rows, 3);
    EXPECT_EQ(t.columns, 5);
    EXPECT_EQ(t.fixedRows, 1);
    EXPECT_EQ(t.fixedColumns, 0);
    EXPECT_EQ(t.cells[0], (QStringList{"序号", "钢筋直径(mm)", "钢筋长度(cm)", "钢筋根数(根)", "钢筋重量(kg)"}));
    EXPECT_EQ(t.cells[1][0], QStringLiteral("1"));
    EXPECT_EQ(t.cells[2][0], QStringLiteral("2"));
    EXPECT_EQ(t.rowHeights.at(0), 400);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(t.columnWidths.at(c), 1000);
}

TEST(BarSchedule, WorkedWeights)
{
    const ScheduleRecomputation a = recomputeBarSchedule(schedule({{"20", "600", "10"}, {}}));
    // Length is in cm and diameter in mm, so both go to metres first: 0.02² · 3.1415926/4 · 6 · 10
    // · 7850 = 147.969.
    EXPECT_EQ(a.rows[0][4], QStringLiteral("147.969"));
    EXPECT_EQ(a.totalText, QStringLiteral("147.969"));
    const ScheduleRecomputation b = recomputeBarSchedule(schedule({{"8", "100", "1"}, {}}));
    EXPECT_EQ(b.rows[0][4], QStringLiteral("0.395"));
    // The same value has two forms: the weight cell writes 0.395, the total drops the zero before
    // the point. Code that reads or compares the total must accept the short form.
    EXPECT_EQ(b.totalText, QStringLiteral(".395"));
}

TEST(BarSchedule, TotalIsTheRoundedSumOfUnroundedWeights)
{
    // Three rows of 0.3946 kg each (d 8, 100 cm, 1 bar: 0.394584…): shown 0.395 each, total
    // 1.184 (not 1.185).
    const ScheduleRecomputation r =
        recomputeBarSchedule(schedule({{"8", "100", "1"}, {"8", "100", "1"}, {"8", "100", "1"}, {}}));
    EXPECT_EQ(r.rows[2][4], QStringLiteral("0.395"));
    EXPECT_EQ(r.totalText, QStringLiteral("1.184"));
}

TEST(BarSchedule, GrowthByTwoRows)
{
    // Fresh schedule: grid rows 1 and 2.
    ScheduleRecomputation r = recomputeBarSchedule(schedule({{"20"}, {}}));
    // A diameter in the last row but one is enough to add two rows, even while length and count
    // are empty and no weight can be formed.
    EXPECT_EQ(r.rowsAdded, 2);
    EXPECT_EQ(r.rows.size(), 4u);  // grid rows 1 … 4, 5 in all
    EXPECT_EQ(r.rows[3][0], QStringLiteral("4"));
    // The result is fed back as the next input, as repeated edits would do. Of four rows the
    // second is not the last but one, so nothing grows; filling the third then does add two.
    r.rows[1][1] = QStringLiteral("12");
    r = recomputeBarSchedule(r.rows);
    EXPECT_EQ(r.rowsAdded, 0);
    EXPECT_EQ(r.rows.size(), 4u);
    r.rows[2][1] = QStringLiteral("16");
    r = recomputeBarSchedule(r.rows);
    EXPECT_EQ(r.rowsAdded, 2);
    EXPECT_EQ(r.rows.size(), 6u);  // 7 rows in the grid
}

TEST(BarSchedule, MissingInputsLeaveTheWeightEmpty)
{
    const ScheduleRecomputation r =
        recomputeBarSchedule(schedule({{"20", "600", "10"}, {"16", "500", ""}, {"", "500", "3"}, {}}));
    // A missing input is not an error: the row simply has no weight and the total is formed from
    // the others. This differs from a cell holding text that is no number, which removes the
    // total.
    EXPECT_TRUE(r.rows[1][4].isEmpty());
    EXPECT_TRUE(r.rows[2][4].isEmpty());
    EXPECT_EQ(r.totalText, QStringLiteral("147.969"));
    // The report still lists them.
    const QStringList report = barScheduleReport(r.rows, r.totalText);
    // An empty cell takes two blanks and not its full column width, so the missing count leaves
    // blanks(2) and the empty weight adds nothing. Later cells of such a row therefore move left.
    EXPECT_EQ(report[7], blanks(7) + "2" + blanks(8) + "16" + blanks(11) + "500" + blanks(13) + blanks(2));
    EXPECT_EQ(report[8], blanks(7) + "3" + blanks(8) + blanks(2) + "500" + blanks(13) + "3" + blanks(11));
}

// A cell that is no number gives its row no weight and the schedule no total: the total is
// never formed without a row the user typed (it was 147.969 with "abc" read as 0).
TEST(BarSchedule, ACellThatIsNoNumberLeavesNoTotal)
{
    // The whole cell must read as a number. "16mm" must not be taken as 16, nor "1,6" as 1 or 1.6.
    for (const char* diameter : {"abc", "16mm", "1,6"}) {
        const ScheduleRecomputation r =
            recomputeBarSchedule(schedule({{"20", "600", "10"}, {diameter, "500", "3"}, {}}));
        EXPECT_EQ(r.rows[0][4], QStringLiteral("147.969")) << diameter;
        EXPECT_TRUE(r.rows[1][4].isEmpty()) << diameter;
        EXPECT_TRUE(r.totalText.isEmpty()) << diameter;
    }
    // A minus sign is a minus: −3 bars of 20 mm, 5 m: 0.02² · 3.1415926/4 · 5 · (−3) · 7850 = −36.992 kg.
    const ScheduleRecomputation m = recomputeBarSchedule(schedule({{"20", "600", "10"}, {"20", "500", "\u22123"}, {}}));
    EXPECT_EQ(m.rows[1][4], QStringLiteral("-36.992"));
}

TEST(BarSchedule, ReportBlock)
{
    const ScheduleRecomputation r =
        recomputeBarSchedule(schedule({{"20", "600", "10"}, {"8", "100", "1"}, {}, {}}));
    // The total is asserted first because the last report line below repeats it; a wrong total
    // stops the test here instead of showing up as a report mismatch.
    ASSERT_EQ(r.totalText, QStringLiteral("148.364"));
    const QStringList expected = {
        QString(),
        blanks(7) + "《钢筋重量》",
        QString(),
        QStringLiteral("　　　　－－－－原始数据－－－－"),
        QString(),
        blanks(7) + "序号  钢筋直径(mm)  钢筋长度(cm)  钢筋根数(根)  钢筋重量(kg)",
        blanks(7) + "1" + blanks(8) + "20" + blanks(11) + "600" + blanks(13) + "10" + blanks(10) + "147.969",
        blanks(7) + "2" + blanks(8) + "8" + blanks(12) + "100" + blanks(13) + "1" + blanks(11) + "0.395",
        blanks(7) + "3" + blanks(8 + 2 + 2 + 2),
        QString(),
        QStringLiteral("　　　　－－－－计算结果－－－－"),
        QString(),
        blanks(7) + "总重量(kg)=148.364",
    };
    EXPECT_EQ(barScheduleReport(r.rows, r.totalText), expected);
}

TEST(BarSchedule, TotalSumsEveryRowAndTheListingShowsThem)
{
    // An empty row weighs 0 and the total still counts a group typed below it
    // (0.02² · 3.1415926/4 · 6 · 10 · 7850 + 0.008² · 3.1415926/4 · 1 · 1 · 7850 = 148.3636);
    // the listing runs on to the first empty row below the last weighed one.
    const ScheduleRecomputation r =
        recomputeBarSchedule(schedule({{"20", "600", "10"}, {}, {"8", "100", "1"}, {}, {}, {}}));
    // The last row with a weight is row 3, and one empty row is listed after it, which gives 4 of
    // the 6 rows.
    EXPECT_EQ(listedScheduleRows(r.rows), 4);
    EXPECT_EQ(r.totalText, QStringLiteral("148.364"));
    const QStringList report = barScheduleReport(r.rows, r.totalText);
    EXPECT_EQ(report[6], blanks(7) + "1" + blanks(8) + "20" + blanks(11) + "600" + blanks(13) + "10" + blanks(10) + "147.969");
    EXPECT_EQ(report[7], blanks(7) + "2" + blanks(14));
    EXPECT_EQ(report[8], blanks(7) + "3" + blanks(8) + "8" + blanks(12) + "100" + blanks(13) + "1" + blanks(11) + "0.395");
    EXPECT_EQ(report[9], blanks(7) + "4" + blanks(14));
    EXPECT_EQ(report[10], QString());
    EXPECT_EQ(report.last(), blanks(7) + "总重量(kg)=148.364");
    // Only a later row typed into, the first empty: both rows are listed, the total is row 2's.
    const ScheduleRecomputation last = recomputeBarSchedule(schedule({{}, {"8", "100", "1"}}));
    // Typing into the last row alone adds no rows. With no empty row below the weighed one, the
    // listing ends at the last row instead of running past it.
    EXPECT_EQ(last.rowsAdded, 0);
    EXPECT_EQ(listedScheduleRows(last.rows), 2);
    EXPECT_EQ(last.totalText, QStringLiteral(".395"));
    // A diameter emptied in row 1 of three groups: row 1 weighs 0, rows 2 and 3 still count
    // (0.395 + 0.016² · 3.1415926/4 · 5 · 3 · 7850 = 24.0696).
    const ScheduleRecomputation emptied =
        recomputeBarSchedule(schedule({{"", "600", "10"}, {"8", "100", "1"}, {"16", "500", "3"}, {}, {}}));
    // The length and count still typed in row 1 give no weight without a diameter, and they do not
    // stop the rows below from counting.
    EXPECT_TRUE(emptied.rows[0][4].isEmpty());
    EXPECT_EQ(emptied.rows[2][4], QStringLiteral("23.675"));
    // 24.0696 rounds to 24.070 and the trailing zero is dropped.
    EXPECT_EQ(emptied.totalText, QStringLiteral("24.07"));
    EXPECT_EQ(listedScheduleRows(emptied.rows), 4);
    // Nothing typed: the listing is row 1 alone and the total 0.
    const ScheduleRecomputation none = recomputeBarSchedule(schedule({{}, {}}));
    EXPECT_EQ(listedScheduleRows(none.rows), 1);
    // A schedule with nothing typed totals "0", not an empty text; empty is kept for a total that
    // could not be formed. The report guard turns down both.
    EXPECT_EQ(none.totalText, QStringLiteral("0"));
}

TEST(BarSchedule, OverflowLeavesNoTotal)
{
    // A number beyond the double range, and a weight beyond it: that row shows no weight,
    // the other rows keep theirs, and there is no total.
    for (const char* diameter : {"1e400", "1e200"}) {
        // 1e400 cannot be held as a double at all. 1e200 can, but in metres it is 1e197 and its
        // square, 1e394, is out of range, so the result of the calculation has to be checked as
        // well as the input.
        const ScheduleRecomputation r =
            recomputeBarSchedule(schedule({{"8", "100", "1"}, {diameter, "100", "1"}, {}, {}}));
        EXPECT_EQ(r.rows[0][4], QStringLiteral("0.395")) << diameter;
        EXPECT_TRUE(r.rows[1][4].isEmpty()) << diameter;
        EXPECT_TRUE(r.totalText.isEmpty()) << diameter;
    }
}

TEST(BarSchedule, PadsByCellLength)
{
    std::vector<ScheduleRow> rows;
    for (int i = 1; i <= 10; ++i)
        rows.push_back(QStringList{QString::number(i), "22", "123456789", "1234", "9.9"});
    const QStringList report = barScheduleReport(rows, QStringLiteral("1"));
    // 序号 of two characters: 7 blanks; a length of nine characters: 7 blanks.
    EXPECT_EQ(report[15], blanks(7) + "10" + blanks(7) + "22" + blanks(11) + "123456789" + blanks(7) + "1234" + blanks(8) + "9.9");
}

// A report needs both the flag and a total that is neither empty nor zero. The .395 case matters
// because a total below 1 has no leading zero and must still pass.
TEST(BarSchedule, ReportGuard)
{
    EXPECT_TRUE(barScheduleReportGuard(true, QStringLiteral("147.969")));
    EXPECT_TRUE(barScheduleReportGuard(true, QStringLiteral(".395")));
    EXPECT_FALSE(barScheduleReportGuard(true, QStringLiteral("0")));
    EXPECT_FALSE(barScheduleReportGuard(true, QString()));
    EXPECT_FALSE(barScheduleReportGuard(false, QStringLiteral("147.969")));
}
