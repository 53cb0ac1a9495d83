// The levelling field book's cores: the reduction pass, the report block, the data file
// and the export sheet. Expected values are the worked examples of the field book and its
// file, or hand calculations noted beside them.
#include "highway/testing/levelling_book.h"
#include "highway/testing/testing_messages.h"
#include "platform/spreadsheet.h"
#include "platform/ui.h"
#include "xlsx_reader.h"

#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace kc::highway::testing;

namespace {

using Cells = std::array<const char*, BookColumns>;

// A 20-row book whose first rows hold the given cells (nullptr-free C strings).
BookRows bookOf(std::initializer_list<Cells> rows, int total = 20)
{
    // Row 0 is the heading, so the given cells start at row 1 and the rows after them stay as
    // newFieldBook made them. The total must be greater than the number of given rows, because r
    // is not checked against the size.
    BookRows book = newFieldBook();
    book.resize(size_t(total));
    int r = 1;
    for (const Cells& cells : rows) {
        for (int c = 0; c < BookColumns; ++c)
            book[r][c] = QString::fromUtf8(cells[c]);
        ++r;
    }
    return book;
}

std::string cell(const BookRows& rows, int r, int c)
{
    // Converted to std::string so that a failed comparison prints readable text.
    return rows[size_t(r)][c].toStdString();
}

// ---- the reduction pass ----

TEST(ReductionPass, AFirstNameNumbersItsRowAndTheNext)
{
    const ReductionPass p = reduceFieldBook(bookOf({{"", "BM1", "", "", "", "", ""}}), 0);
    EXPECT_EQ(cell(p.rows, 1, 0), "1");
    EXPECT_EQ(cell(p.rows, 2, 0), "2");
    EXPECT_EQ(cell(p.rows, 3, 0), "");
    EXPECT_EQ(p.rows.size(), 20u);
    EXPECT_TRUE(p.refused.empty());
}

TEST(ReductionPass, FourRowBook)
{
    const ReductionPass p = reduceFieldBook(bookOf({{"", "BM1", "1.234", "", "", "", "100"},
                                                    {"", "TP1", "1.111", "", "0.567", "", ""},
                                                    {"", "A", "", "2", "", "", ""},
                                                    {"", "B", "", "", "1.5", "", ""}}),
                                            0);
    // The chain by hand: 100 + 1.234 = 101.234; less the fore sight 0.567 gives 100.667; plus the
    // new back sight 1.111 gives 101.778. Rows 3 and 4 hang on that height: 101.778 − 2 = 99.778
    // and 101.778 − 1.5 = 100.278.
    EXPECT_EQ(cell(p.rows, 1, HeightColumn), "101.234");
    EXPECT_EQ(cell(p.rows, 1, ElevationColumn), "100");
    EXPECT_EQ(cell(p.rows, 2, ElevationColumn), "100.667");
    EXPECT_EQ(cell(p.rows, 2, HeightColumn), "101.778");
    EXPECT_EQ(cell(p.rows, 3, ElevationColumn), "99.778");
    EXPECT_EQ(cell(p.rows, 3, HeightColumn), "");
    EXPECT_EQ(cell(p.rows, 4, ElevationColumn), "100.278");
    // Four named rows give five numbers, since the row after the last name is numbered too.
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(cell(p.rows, r, NumberColumn), std::to_string(r));
    // Rows without a back sight leave the carried height alone, so the pass ends with the one set
    // in row 2.
    EXPECT_FLOAT_EQ(p.instrumentHeight, 101.778f);
}

struct PrecisionCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* backSight;  // on an elevation of 100: the carried height 100 + BS
    const char* foreSight;
    const char* elevation;  // in single precision; the double result differs
};

class SinglePrecision : public ::testing::TestWithParam<PrecisionCase> {};

TEST_P(SinglePrecision, CarriedHeightIsASingle)
{
    const PrecisionCase& c = GetParam();
    const ReductionPass p = reduceFieldBook(
        bookOf({{"", "BM", c.backSight, "", "", "", "100"}, {"", "P", "", "", c.foreSight, "", ""}}), 0);
    EXPECT_EQ(cell(p.rows, 2, ElevationColumn), c.elevation);
}

// In the first case the single nearest to 100.014 is about 100.01399994; less 0.0005 that is
// 100.01349994, just under the half, so it rounds to 100.013. In the second, 100.035 becomes about
// 100.0350037; less 0.1235 that is 99.9115037, just over the half, so it rounds to 99.912.
// Carrying the height as a double would change these results.
INSTANTIATE_TEST_SUITE_P(
    LevellingBook, SinglePrecision,
    ::testing::Values(PrecisionCase{"carried_100_014_less_0_0005", "0.014", "0.0005", "100.013"},
                      PrecisionCase{"carried_100_035_less_0_1235", "0.035", "0.1235", "99.912"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReductionPass, RefusedReadings)
{
    const ReductionPass p = reduceFieldBook(bookOf({{"", "BM", "1", "", "", "", "10"},
                                                    {"", "BS+IS", "2", "0.5", "", "", ""},
                                                    {"", "IS+FS", "", "0.5", "0.7", "", ""},
                                                    {"", "ALL", "1.5", "0.5", "0.25", "", ""}}),
                                            0);
    // A refusal does not stop the pass: the conflicting reading is emptied, listed in row order,
    // and the row is computed from what is left. An intermediate sight gives way to a back sight,
    // and a fore sight gives way to an intermediate sight standing without a back sight. The size
    // is asserted because the lines below index the list.
    ASSERT_EQ(p.refused.size(), 3u);
    EXPECT_EQ(p.refused[0].row, 2);
    EXPECT_EQ(p.refused[0].emptiedColumn, IntermediateColumn);
    EXPECT_EQ(p.refused[1].row, 3);
    EXPECT_EQ(p.refused[1].emptiedColumn, ForeSightColumn);
    // All three readings: one refusal, IS emptied, then a turning point.
    EXPECT_EQ(p.refused[2].row, 4);
    EXPECT_EQ(p.refused[2].emptiedColumn, IntermediateColumn);
    // Row 2 as a back sight only: HI = 2 + its empty elevation.
    EXPECT_EQ(cell(p.rows, 2, IntermediateColumn), "");
    EXPECT_EQ(cell(p.rows, 2, HeightColumn), "2");
    // Row 3 as an intermediate sight on HI 2.
    EXPECT_EQ(cell(p.rows, 3, ForeSightColumn), "");
    EXPECT_EQ(cell(p.rows, 3, ElevationColumn), "1.5");
    // Row 4: H = 2 − 0.25, HI = 1.5 + 1.75.
    EXPECT_EQ(cell(p.rows, 4, IntermediateColumn), "");
    EXPECT_EQ(cell(p.rows, 4, ElevationColumn), "1.75");
    EXPECT_EQ(cell(p.rows, 4, HeightColumn), "3.25");
}

struct SizeCase {
    const char* name;
    int named;  // rows 1 … named carry a point name in a 20-row book
    // The heading row counts too, so a size of 20 means rows 0 to 19.
    size_t rows;
};

class Sizing : public ::testing::TestWithParam<SizeCase> {};

TEST_P(Sizing, OneRowAfterTheFirstUnnamedRow)
{
    BookRows book = newFieldBook();
    for (int r = 1; r <= GetParam().named; ++r)
        book[size_t(r)][PointColumn] = QStringLiteral("P");
    EXPECT_EQ(reduceFieldBook(book, 0).rows.size(), GetParam().rows);
}

// With the first unnamed row at u, the fitted size is u + 2: names to row 16 make u = 17 and 19
// rows, and names to row 18 make u = 19 and 21 rows. Names to row 15 would fit in 18 rows, yet the
// book stays at 20. With every row named there is no u, and the size stays as it was.
INSTANTIATE_TEST_SUITE_P(LevellingBook, Sizing,
                         ::testing::Values(SizeCase{"names_to_row_15_keep_20", 15, 20},
                                           SizeCase{"names_to_row_16_give_19", 16, 19},
                                           SizeCase{"names_to_row_17_give_20", 17, 20},
                                           SizeCase{"names_to_row_18_give_21", 18, 21},
                                           SizeCase{"every_row_named_keeps_20", 19, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReductionPass, AShrinkNeverCutsOffData)
{
    // Every row of a four-row book named: the shrink to three rows would cut row 3.
    BookRows small(4);
    small[0] = fieldBookHeader();
    for (int r = 1; r <= 3; ++r)
        small[size_t(r)][PointColumn] = QStringLiteral("P%1").arg(r);
    EXPECT_EQ(reduceFieldBook(small, 0).rows.size(), 4u);

    // Names to row 16 shrink 20 rows to 19 only when row 19 holds nothing; a reading there
    // without a name keeps it, and a row number alone does not.
    BookRows book = newFieldBook();
    // The first unnamed row is 17, so the fitted book would end at row 18 and row 19 is the one at
    // stake.
    for (int r = 1; r <= 16; ++r)
        book[size_t(r)][PointColumn] = QStringLiteral("P");
    book[19][NumberColumn] = QStringLiteral("19");
    EXPECT_EQ(reduceFieldBook(book, 0).rows.size(), 19u);
    // The pass returns new rows and leaves its argument as it was, so this book still has its row
    // 19 to write to.
    book[19][ForeSightColumn] = QStringLiteral("1");
    EXPECT_EQ(reduceFieldBook(book, 0).rows.size(), 20u);
}

TEST(ReductionPass, ReadingsAboveTheFirstBackSightUseTheCarriedHeight)
{
    const BookRows book = bookOf({{"", "A", "", "", "0.5", "", ""}});
    // The second argument is the instrument height carried in from before the pass. With no back
    // sight above the reading it is used directly: 0 − 0.5 = −0.5, and below 101.778 − 0.5 =
    // 101.278.
    EXPECT_EQ(cell(reduceFieldBook(book, 0).rows, 1, ElevationColumn), "-0.5");
    EXPECT_EQ(cell(reduceFieldBook(book, 101.778f).rows, 1, ElevationColumn), "101.278");
}

TEST(ReductionPass, BlanksAreFilledAndReadZero)
{
    // Two spaces stand in the back sight and an ideographic space in the intermediate sight. Each
    // counts as a reading of 0, so the height is 12.5 + 0 and the next elevation 12.5 − 0. Cells
    // that are really empty would have started no computation.
    const ReductionPass p = reduceFieldBook(bookOf({{"", "A", "  ", "", "", "", "12.5"},
                                                    {"", "B", "", "\u3000", "", "", ""}}),
                                            0);
    EXPECT_TRUE(p.completed);
    EXPECT_EQ(cell(p.rows, 1, HeightColumn), "12.5");
    EXPECT_EQ(cell(p.rows, 2, ElevationColumn), "12.5");
}

// A reading that is not wholly one number stops the pass at its cell: the heights computed
// from that row on are emptied (also those an earlier pass wrote), none stands on a part of
// what was typed; the rows above keep theirs.
TEST(ReductionPass, AReadingThatIsNoNumberStopsThePassAtItsCell)
{
    // Each text would mislead a lenient parser: "2000abc" starts with a valid 2000, "0,5" with a
    // valid 0, and 1e400 is well formed but beyond the range of a double.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {{"letters", "abc"}, {"letters_after_the_figure", "2000abc"}, {"decimal_comma", "0,5"},
                 {"too_large", "1e400"}};
    for (const auto& c : cases) {
        // The 99, 9.9, 8.8 and 7.7 stand for results of an earlier pass. They must disappear even
        // from rows 3 and 4, whose own readings are valid, because those would hang on the height
        // that row 2 can no longer give.
        const ReductionPass p = reduceFieldBook(bookOf({{"", "BM", "1", "", "", "", "10"},
                                                        {"", "TP", "1.5", "", c.text, "99", "9.9"},
                                                        {"", "A", "", "2", "", "", "8.8"},
                                                        {"", "B", "", "", "1", "", "7.7"}}),
                                                0);
        EXPECT_FALSE(p.completed) << c.name;
        // Asserted, not expected, because the next line dereferences the optional.
        ASSERT_TRUE(p.unreadable.has_value()) << c.name;
        EXPECT_EQ(*p.unreadable, (UnreadableCell{2, ForeSightColumn})) << c.name;
        EXPECT_EQ(cell(p.rows, 1, HeightColumn), "11") << c.name;
        // The typed text stays in its cell; only computed cells are emptied.
        EXPECT_EQ(cell(p.rows, 2, ForeSightColumn), std::string(c.text)) << c.name;
        EXPECT_EQ(cell(p.rows, 2, HeightColumn), "") << c.name;
        EXPECT_EQ(cell(p.rows, 2, ElevationColumn), "") << c.name;
        EXPECT_EQ(cell(p.rows, 3, ElevationColumn), "") << c.name;
        EXPECT_EQ(cell(p.rows, 4, ElevationColumn), "") << c.name;
        // The carried height is still the 10 + 1 of row 1, the last one completed.
        EXPECT_FLOAT_EQ(p.instrumentHeight, 11.0f) << c.name;
    }
    // A typed starting elevation that is no number: the back sight's row keeps its text.
    const ReductionPass q = reduceFieldBook(bookOf({{"", "BM", "1", "", "", "", "10m"}}), 0);
    ASSERT_TRUE(q.unreadable.has_value());
    // In a row with a back sight and no fore sight the elevation is an input. It is therefore
    // reported as the unreadable cell and kept, where a computed elevation would be emptied.
    EXPECT_EQ(*q.unreadable, (UnreadableCell{1, ElevationColumn}));
    EXPECT_EQ(cell(q.rows, 1, ElevationColumn), "10m");
    EXPECT_EQ(cell(q.rows, 1, HeightColumn), "");
}

// A minus typed as the minus sign U+2212: 101.234 − (−0.512) = 101.746.
TEST(ReductionPass, AMinusSignIsAMinus)
{
    const ReductionPass p = reduceFieldBook(bookOf({{"", "BM1", "1.234", "", "", "", "100"},
                                                    {"", "A", "", "", "\u22120.512", "", ""}}),
                                            0);
    EXPECT_TRUE(p.completed);
    EXPECT_EQ(cell(p.rows, 2, ElevationColumn), "101.746");
}

TEST(ReductionPass, ANumberTooLargeEndsThePassKeepingWhatItWrote)
{
    const ReductionPass p = reduceFieldBook(bookOf({{"", "BM", "1", "", "", "", "10"},
                                                    {"", "X", "", "", "1e400", "", ""},
                                                    {"", "Y", "", "", "1", "", ""}}),
                                            0);
    EXPECT_FALSE(p.completed);
    EXPECT_EQ(p.unreadable, (UnreadableCell{2, ForeSightColumn}));
    EXPECT_EQ(cell(p.rows, 1, HeightColumn), "11");
    EXPECT_EQ(cell(p.rows, 2, ElevationColumn), "");
    EXPECT_EQ(cell(p.rows, 3, ElevationColumn), "");
    EXPECT_FLOAT_EQ(p.instrumentHeight, 11.0f);

    // A height beyond single precision is written but cannot be carried on.
    const ReductionPass q = reduceFieldBook(bookOf({{"", "BM", "1e39", "", "", "", ""},
                                                    {"", "Y", "", "", "1", "", ""}}),
                                            5);
    // The largest single is about 3.4e38. 1e39 fits a double, so row 1 gets its height as text,
    // but the conversion for carrying fails and the pass ends there. Row 2 stays without an
    // elevation although its reading is valid, and the carried height remains the 5 passed in.
    EXPECT_FALSE(q.completed);
    EXPECT_FALSE(q.unreadable.has_value());  // the cell was read; its height cannot be carried
    EXPECT_EQ(cell(q.rows, 1, HeightColumn), "1E+39");
    EXPECT_EQ(cell(q.rows, 2, ElevationColumn), "");
    EXPECT_FLOAT_EQ(q.instrumentHeight, 5.0f);
    // An overflow of the difference itself.
    const ReductionPass r = reduceFieldBook(bookOf({{"", "Y", "", "", "1.7e308", "", ""}}), -3e38f);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(cell(r.rows, 1, ElevationColumn), "");
}

// Independent check: along a line of set-ups that starts with a back sight on a known
// elevation, the last elevation is the first plus ΣBS − ΣFS (each set-up rounds once, so
// within 0.001 per set-up), and a second pass changes nothing.
TEST(ReductionPass, ALineClosesOnTheSumsAndASecondPassChangesNothing)
{
    // A fixed seed, so a failing trial can be repeated.
    std::mt19937 random(20240613);
    std::uniform_int_distribution<int> reading(1, 3999);  // millimetres
    for (int trial = 0; trial < 20; ++trial) {
        const int setups = 5 + trial * 3;
        // The heading, setups + 1 points and one unnamed row: 5 set-ups take 8 rows. The trials
        // run from 5 to 62 set-ups.
        BookRows book(size_t(setups) + 3);
        book[0] = fieldBookHeader();
        double sumBs = 0, sumFs = 0;
        for (int r = 1; r <= setups + 1; ++r) {
            BookRow& row = book[size_t(r)];
            row[PointColumn] = QStringLiteral("P%1").arg(r);
            // The first point has only a back sight and the last only a fore sight; the turning
            // points between have both. Each sum therefore takes exactly one reading per set-up.
            if (r <= setups) {
                const int bs = reading(random);
                sumBs += bs / 1000.0;
                // QString::number gives six significant digits by default, enough for these
                // readings of at most 3.999, so the text loses nothing against the sum.
                row[BackSightColumn] = QString::number(bs / 1000.0);
            }
            if (r > 1) {
                const int fs = reading(random);
                sumFs += fs / 1000.0;
                row[ForeSightColumn] = QString::number(fs / 1000.0);
            }
        }
        book[1][ElevationColumn] = QStringLiteral("250.125");
        const ReductionPass first = reduceFieldBook(book, 0);
        ASSERT_TRUE(first.completed);
        const double last = first.rows[size_t(setups) + 1][ElevationColumn].toDouble();
        // The allowance grows with the line: 0.005 for 5 set-ups, 0.062 for 62.
        EXPECT_NEAR(last, 250.125 + sumBs - sumFs, 0.001 * setups) << "set-ups " << setups;
        // The second pass starts from the rows and the carried height that the first returned, so
        // its results are read as input. Any drift through rounding, renumbering or resizing would
        // show up here.
        const ReductionPass second = reduceFieldBook(first.rows, first.instrumentHeight);
        EXPECT_EQ(second.rows, first.rows);
        EXPECT_TRUE(second.refused.empty());
    }
}

// ---- the report block ----

TEST(ReportBlock, WorkedExampleLine)
{
    const QStringList lines = fieldBookReport(bookOf({{"1", "BM1", "1.234", "", "", "101.234", "100"}}));
    // An empty line, the title, the column heads, one line per row and the closing rule: 3 + 1 +
    // 1.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral("    《水准测量计算结果》："));
    EXPECT_EQ(lines[2], QStringLiteral("   序号    测点       后视       中视       前视       仪器高     高程"));
    // After four blanks the number takes seven characters and the name eleven. Each reading and
    // the instrument height also take eleven, even when empty, so 1.234 is followed by 6 + 11 + 11
    // blanks. The elevation comes last without padding.
    EXPECT_EQ(lines[3].toStdString(), "    1      BM1        1.234                            101.234    100");
    EXPECT_EQ(lines[4], QStringLiteral("    --------------------------------------"));
}

TEST(ReportBlock, LongNamesAndNumbers)
{
    // In all four rows the three readings and the instrument height are empty, which makes the 4 ×
    // 11 = 44 blanks expected below. The numbers are printed as they stand in the cells: the
    // report does not renumber rows.
    const QStringList lines = fieldBookReport(bookOf({{"", "ABCDEFGHIJ", "", "", "", "", "5"},
                                                      {"12", "测点二", "", "", "", "", ""},
                                                      {"1000", "C", "", "", "", "", ""},
                                                      {"5", "D", "", "", "", "", ""}}));
    ASSERT_EQ(lines.size(), 8);
    // An empty number takes the header's pad of 5; a ten-character name two blanks.
    EXPECT_EQ(lines[3].toStdString(), "         ABCDEFGHIJ  " + std::string(44, ' ') + "5");
    // Chinese characters count one each.
    EXPECT_EQ(lines[4], QStringLiteral("    12     测点二") + QString(8 + 44, u' '));
    // A four-digit number reuses the pad of the line before (5, after "12").
    EXPECT_EQ(lines[5].toStdString(), "    1000     C          " + std::string(44, ' '));
    // A one-digit number sets its own pad of 6 again, so the pad reused for 1000 goes no further.
    EXPECT_EQ(lines[6].toStdString(), "    5      D          " + std::string(44, ' '));
}

TEST(ReportBlock, AnEmptyFirstNameReportsNothing)
{
    // The second row has a name, but the block already ends at row 1, and then even the title and
    // the rule are left out.
    EXPECT_TRUE(fieldBookReport(bookOf({{"1", "", "1", "", "", "", "100"}, {"2", "A", "", "", "", "", ""}})).isEmpty());
}

TEST(ReportBlock, EndsBeforeTheFirstUnnamedRow)
{
    const QStringList lines = fieldBookReport(bookOf({{"1", "A", "", "", "", "", ""},
                                                      {"2", "B", "", "", "", "", ""},
                                                      {"3", "C", "", "", "", "", ""},
                                                      {"", "", "", "", "", "", ""},
                                                      {"5", "E", "", "", "", "", ""}}));
    // The three heading lines, A, B and C, and the rule. E has a name but lies below the gap, so
    // it is not reported.
    EXPECT_EQ(lines.size(), 3 + 3 + 1);
}

// ---- the data file ----

QByteArray bytes(const char* s)
{
    return QByteArray(s);
}

TEST(LevelDataFile, WorkedExampleLines)
{
    BookRows book(3);
    book[0] = fieldBookHeader();
    book[1] = {"1", "BM1", "1.234", "", "", "101.234", "100"};
    book[2][0] = QStringLiteral("2");
    // The heading row is not written. Each row gives seven fields, so an empty one still has its
    // six commas, and each line ends with CR LF, the last one included.
    EXPECT_EQ(levelDataFileBytes(book), bytes("1,BM1,1.234,,,101.234,100\r\n2,,,,,,\r\n"));
}

TEST(LevelDataFile, ANewBookWithOneNameWritesNineteenLinesAndOpensIntoTwentyOne)
{
    const ReductionPass p = reduceFieldBook(bookOf({{"", "BM1", "", "", "", "", ""}}), 0);
    const QByteArray file = levelDataFileBytes(p.rows);
    QByteArray expected("1,BM1,,,,,\r\n2,,,,,,\r\n");
    // Rows 3 to 19 of the 20-row book; rows 1 and 2 have the numbers the pass gave them.
    for (int i = 0; i < 17; ++i)
        expected += ",,,,,,\r\n";
    EXPECT_EQ(file, expected);
    const auto opened = fieldBookFromFile(file);
    ASSERT_TRUE(opened.has_value());
    // The heading, the 19 lines and one spare empty row. The heading is put back on opening,
    // because the file does not hold it.
    EXPECT_EQ(opened->size(), 21u);
    EXPECT_EQ((*opened)[0], fieldBookHeader());
    EXPECT_EQ(cell(*opened, 1, PointColumn), "BM1");
    EXPECT_EQ((*opened)[20], BookRow{});
}

struct LineCase {
    const char* name;
    QByteArray file;
    std::vector<std::vector<const char*>> rows;  // each row's seven texts
};

class ReadingLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadingLines, FieldsOneToSeven)
{
    const std::vector<BookRow> rows = levelDataFileRows(GetParam().file);
    // The loops below index both lists by the same row, so a difference in length must end the
    // test here.
    ASSERT_EQ(rows.size(), GetParam().rows.size());
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < BookColumns; ++c)
            EXPECT_EQ(rows[r][c].toStdString(), GetParam().rows[r][size_t(c)]) << "line " << r << " field " << c;
}

// A3 AC is the full-width comma in the file's encoding. Its literals are split because a hex
// escape takes in every hex digit that follows: "\xACA" would be read as one escape. In these
// cases a line end closes a line and does not open another, so a final break adds no row, while
// text after the last break still counts as a line.
INSTANTIATE_TEST_SUITE_P(
    LevellingBook, ReadingLines,
    ::testing::Values(
        LineCase{"full_width_commas", QByteArray("1\xA3\xAC" "A\xA3\xAC" "1.5\r\n"),
                 {{"1", "A", "1.5", "", "", "", ""}}},
        LineCase{"nine_fields_keep_seven", "1,2,3,4,5,6,7,8,9\r\n", {{"1", "2", "3", "4", "5", "6", "7"}}},
        LineCase{"trailing_comma_is_an_empty_last_field", "3,C,,,,,\r\n", {{"3", "C", "", "", "", "", ""}}},
        LineCase{"empty_line_empties_the_row", "1,A,,,,,\r\n\r\n2,B,,,,,\r\n",
                 {{"1", "A", "", "", "", "", ""}, {"", "", "", "", "", "", ""}, {"2", "B", "", "", "", "", ""}}},
        LineCase{"lf_alone_ends_a_line_and_no_final_break", "1,A\n2,B", {{"1", "A", "", "", "", "", ""}, {"2", "B", "", "", "", "", ""}}},
        LineCase{"cr_alone_ends_a_line", "1,BM1,1.234,,,101.234,100\r2,A,,,0.5,,100.734\r",
                 {{"1", "BM1", "1.234", "", "", "101.234", "100"}, {"2", "A", "", "", "0.5", "", "100.734"}}},
        LineCase{"cr_cr_is_an_empty_line_between", "1,A\r\r2,B\r",
                 {{"1", "A", "", "", "", "", ""}, {"", "", "", "", "", "", ""}, {"2", "B", "", "", "", "", ""}}},
        LineCase{"cr_inside_a_line_ends_it", "1,A\rB\r\n", {{"1", "A", "", "", "", "", ""}, {"B", "", "", "", "", "", ""}}},
        LineCase{"empty_file", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same four lines with every kind of line end, and with all three mixed: the same rows,
// and no cell holds a break.
TEST(LevelDataFile, AnyLineEndsReadTheSame)
{
    const std::vector<std::vector<const char*>> expected = {{"1", "BM1", "1.234", "", "", "101.234", "100"},
                                                            {"2", "TP1", "1.111", "", "0.567", "101.778", "100.667"},
                                                            {"3", "A", "", "2", "", "", "99.778"},
                                                            {"4", "B", "", "", "1.5", "", "100.278"}};
    const char* lines[] = {"1,BM1,1.234,,,101.234,100", "2,TP1,1.111,,0.567,101.778,100.667", "3,A,,2,,,99.778",
                           "4,B,,,1.5,,100.278"};
    const auto joined = [&](std::initializer_list<const char*> ends) {
        QByteArray file;
        // Each line takes the next end from the list, so a list must hold four. An empty string as
        // the fourth leaves the file without a final break.
        auto end = ends.begin();
        for (const char* line : lines) {
            file += line;
            file += *end++;
        }
        return file;
    };
    // Three files use a single kind of line end and two mix them. In the mixed ones a lone CR is
    // followed by text, so it has to end its line without waiting for an LF.
    const QByteArray files[] = {joined({"\r\n", "\r\n", "\r\n", "\r\n"}), joined({"\n", "\n", "\n", "\n"}),
                                joined({"\r", "\r", "\r", "\r"}), joined({"\r", "\n", "\r\n", ""}),
                                joined({"\n", "\r\n", "\r", "\r"})};
    for (const QByteArray& file : files) {
        const std::vector<BookRow> rows = levelDataFileRows(file);
        ASSERT_EQ(rows.size(), expected.size()) << file.toStdString();
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < BookColumns; ++c) {
                EXPECT_EQ(rows[r][c].toStdString(), expected[r][size_t(c)]) << "line " << r << " field " << c;
                // A CR LF pair handled as only one of its characters would leave the other in a
                // cell.
                EXPECT_FALSE(rows[r][c].contains(QLatin1Char('\r')) || rows[r][c].contains(QLatin1Char('\n')));
            }
    }
}

TEST(LevelDataFile, AnEmptyFileOpensNothing)
{
    // No lines means no book at all, not a book with only its heading.
    EXPECT_FALSE(fieldBookFromFile(QByteArray()).has_value());
}

TEST(LevelDataFile, SaveThenOpenGivesBackEveryTextAndOneSpareRow)
{
    // The names avoid both the plain and the full-width comma, which would split on reading. The
    // rows left empty take part as well: they must come back as empty rows, not be skipped.
    BookRows book = newFieldBook();
    book[1] = {"1", "BM1 36°15′45″", "1.234", "", "", "101.234", "100"};
    book[2] = {"2", "K1～K2－3＝4＜5", "", "0.5", "", "", "100.734"};
    book[3] = {"3", "末点", "", "", "1.5", "", "99.734"};
    const QByteArray file = levelDataFileBytes(book);
    // GB18030: the Chinese, the degree, minute and second signs and the full-width forms
    // all have their two-byte codes ("末" is C4 A9).
    EXPECT_TRUE(file.contains("\xC4\xA9"));
    const auto opened = fieldBookFromFile(file);
    ASSERT_TRUE(opened.has_value());
    ASSERT_EQ(opened->size(), book.size() + 1);
    // Starts at 1 because the heading comes from the program and not from the file.
    for (size_t r = 1; r < book.size(); ++r)
        EXPECT_EQ((*opened)[r], book[r]) << "row " << r;
}

TEST(LevelDataFile, ANameHoldingACommaSplits)
{
    BookRows book(2);
    book[0] = fieldBookHeader();
    book[1] = {"1", "A,B", "1", "", "", "", "2"};
    const std::vector<BookRow> rows = levelDataFileRows(levelDataFileBytes(book));
    ASSERT_EQ(rows.size(), 1u);
    // The extra comma makes eight fields, of which seven are kept. Everything after the name moves
    // one column to the right, and the elevation 2 falls off the end.
    EXPECT_EQ(rows[0], (BookRow{"1", "A", "B", "1", "", "", ""}));
    // The full-width comma is a separator on reading too, so it splits the name in the same way.
    book[1][PointColumn] = QStringLiteral("甲，乙");
    EXPECT_EQ(levelDataFileRows(levelDataFileBytes(book))[0], (BookRow{"1", "甲", "乙", "1", "", "", ""}));
}

// ---- row commands ----

TEST(RowCommands, InsertBelowAndRemove)
{
    const BookRows book = bookOf({{"1", "A", "", "", "", "", ""}, {"2", "B", "", "", "", "", ""}, {"3", "C", "", "", "", "", ""}});
    const BookRows inserted = withRowInsertedBelow(book, 2);
    EXPECT_EQ(inserted.size(), 21u);
    // The new row takes index 3 and is wholly empty, without a number; C moves from row 3 to row
    // 4.
    EXPECT_EQ(inserted[3], BookRow{});
    EXPECT_EQ(cell(inserted, 4, PointColumn), "C");
    const BookRows removed = withRowRemoved(book, 2);
    EXPECT_EQ(removed.size(), 19u);
    EXPECT_EQ(cell(removed, 2, PointColumn), "C");
    // Row 0 is the heading and cannot be removed. Below, row 20 lies past the last row, 19, of the
    // book. In both cases the book comes back unchanged.
    EXPECT_EQ(withRowRemoved(book, 0), book);
    EXPECT_EQ(withRowInsertedBelow(book, 20), book);
}

// ---- the export ----

TEST(LevellingExport, ANewBookUnzipped)
{
    QTemporaryDir dir;
    // The hooks send the workbook to a temporary directory and replace the opening of it, so the
    // test leaves no file behind and starts no other program.
    kc::platform::spreadsheetHooks().directory = dir.path();
    kc::platform::uiHooks().openUrl = [](const QUrl&) { return true; };
    const auto exported = kc::platform::exportTable(levellingExport(newFieldBook()));
    // The hooks are global, so they are put back before the first assertion that could end the
    // test; otherwise later tests would inherit them.
    kc::platform::spreadsheetHooks().directory.clear();
    kc::platform::uiHooks().openUrl = nullptr;
    ASSERT_TRUE(exported.has_value());
    const std::optional<QString> path = exported->path;
    EXPECT_TRUE(path->endsWith(QStringLiteral("/水准测量计算结果.xlsx")));

    kc::testkit::XlsxFile x;
    ASSERT_TRUE(x.load(*path));
    EXPECT_EQ(x.text("A1"), LevellingSheetTitle);
    EXPECT_EQ(x.merges(), QStringList{"A1:G1"});
    EXPECT_EQ(x.format("A1").fontName, QStringLiteral("宋体"));
    EXPECT_TRUE(x.format("A1").bold);
    EXPECT_EQ(x.format("A1").fontSize, 20);
    EXPECT_EQ(x.format("A1").horizontal, QStringLiteral("center"));
    EXPECT_EQ(x.format("A1").vertical, QStringLiteral("center"));
    EXPECT_EQ(x.text("A3"), QStringLiteral("序号"));
    EXPECT_EQ(x.text("G3"), QStringLiteral("高程"));
    EXPECT_TRUE(x.format("D3").wrap);
    // The book's heading lands on sheet row 3, so its 20 rows fill rows 3 to 22 in columns A to G.
    // The loops go past that to column 8 and row 25 to prove that the borders stop at the table.
    // The font size of 10 reaches two rows further than the borders, to row 24, and row 25 shows
    // 11.
    for (int row = 2; row <= 25; ++row)
        for (int col = 1; col <= 8; ++col) {
            const QString ref = kc::testkit::cellName(row, col);
            const bool inTable = row >= 3 && row <= 22 && col <= 7;
            EXPECT_EQ(x.format(ref).thinBorders, inTable) << ref.toStdString();
            if (col <= 7) {
                EXPECT_EQ(x.format(ref).fontSize, row <= 24 ? 10 : 11) << ref.toStdString();
            }
            if (col <= 7 && row >= 3) {
                EXPECT_EQ(x.format(ref).horizontal, QStringLiteral("center")) << ref.toStdString();
            }
        }
    const double widths[] = {5, 15, 8, 8, 8, 9, 9};
    for (int c = 1; c <= 7; ++c) {
        // The file stores the width with the spreadsheet's padding of under one character.
        EXPECT_GE(x.columnWidth(c).value_or(0), widths[c - 1]);
        EXPECT_LT(x.columnWidth(c).value_or(0), widths[c - 1] + 1);
        EXPECT_EQ(x.columnFormat(c).horizontal, QStringLiteral("center"));
        EXPECT_EQ(x.columnFormat(c).vertical, QStringLiteral("center"));
    }
    EXPECT_EQ(x.orientation(), QStringLiteral("portrait"));
    EXPECT_EQ(x.paperSize(), 9);
    // Sheet rows 1 to 3, the title down to the column heads, repeat on each printed page.
    EXPECT_EQ(x.printTitles(), QStringLiteral("Sheet1!$1:$3"));
    EXPECT_TRUE(x.centredHorizontally());
    const auto m = x.margins();
    // The file stores margins in inches, hence the division: 1.5 cm is about 0.59 inch.
    EXPECT_NEAR(m.value("left"), 1.5 / 2.54, 1e-5);
    EXPECT_NEAR(m.value("right"), 1.5 / 2.54, 1e-5);
    EXPECT_NEAR(m.value("top"), 2 / 2.54, 1e-5);
    EXPECT_NEAR(m.value("bottom"), 1.5 / 2.54, 1e-5);
    // The fallback of −1 makes a missing margin fail, where the map's usual default of 0 would
    // pass unnoticed.
    EXPECT_EQ(m.value("header", -1), 0);
    EXPECT_EQ(m.value("footer", -1), 0);
}

}  // namespace
