// Highway standards: the full table as the grid shows it, the three picks and the report
// block, and the look-up checked against the full table column by column.
#include "highway/structures/highway_standards.h"
#include "gtest_lines.h"

#include "common/report_text.h"

#include <gtest/gtest.h>

using namespace kc::highway::structures;

namespace {

const QString Expressway = QStringLiteral("高速公路");
const QString Fourth = QStringLiteral("四级公路");

// A lookup after the three picks, as the window makes them.
StandardsLookup picked(const QString& cls, const QString& speed, const QString& lanes)
{
    // The order counts: a speed pick empties what an earlier lane pick wrote, so the lane count
    // comes last. The lists the picks return are ignored, so a text without a match does not stop
    // the helper.
    StandardsLookup l;
    l.pickClass(cls);
    l.pickSpeed(cls, speed);
    l.pickLane(cls, speed, lanes);
    return l;
}

TEST(StandardsTable, HasTheHeadingsAndLabelsInColumnZero)
{
    const auto cells = standardsTableCells();
    // The 24 rows are two heading rows and the 22 items; the 23 columns are the labels, 20 columns
    // of standards and two spare ones. The size is asserted because the indexes below would run
    // past the end of a smaller table.
    ASSERT_EQ(cells.size(), 24u);
    for (const QStringList& row : cells)
        ASSERT_EQ(row.size(), 23);
    EXPECT_EQ(cells[0][0], QStringLiteral("项目分类"));
    EXPECT_EQ(cells[1][0], QStringLiteral("项目分类"));
    // Items start below the two heading rows, so item i stands in row i + 2 and the last one, item
    // 21, in row 23.
    EXPECT_EQ(cells[2][0], QStringLiteral("公路等级          ＝"));
    EXPECT_EQ(cells[23][0], QStringLiteral("竖曲线最小长度    ＝"));
}

TEST(StandardsTable, CellsKeepTheirPiecesLeadingBlanksIncluded)
{
    const auto cells = standardsTableCells();
    EXPECT_EQ(cells[0][1], Expressway);  // heading row 0 has no blanks
    EXPECT_EQ(cells[0][20], Fourth);
    // The blank in front belongs to the cell text. Code that builds a pick from a heading has to
    // trim it, as the column test below does before it adds "km/h".
    EXPECT_EQ(cells[1][1], QStringLiteral(" 120"));
    EXPECT_EQ(cells[16][1], QStringLiteral(" 1 / 100"));
    EXPECT_EQ(cells[16][19], QStringLiteral(" 按具体情况确定"));
    EXPECT_EQ(cells[10][1], QStringLiteral("5500～7500"));
    EXPECT_EQ(cells[17][1], QStringLiteral("3"));
    EXPECT_EQ(cells[14][1], QStringLiteral(" "));  // 会车视距 under 高速公路: a single blank
    EXPECT_EQ(cells[15][14], QStringLiteral(" "));
    EXPECT_EQ(cells[15][15], QStringLiteral(" 550"));
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i][21], QString()) << i;  // the spare columns stay empty
        EXPECT_EQ(cells[i][22], QString()) << i;
    }
}

TEST(StandardsTable, MinimumWidthRowShowsNothingWhereTheTableIsEmpty)
{
    const QStringList row = standardsTableCells()[6];
    const QStringList expected = {QStringLiteral("路基宽度（最小值）＝"),
                                  "42", "", "26", "41", "", "24.5", "", "21.5", "41", "", "24.5", "",
                                  "21.5", "20", "10", "8.5",
                                  "", "", "",  // 17, 18, and 19 which receives the piece ","
                                  "", "", ""};
    EXPECT_EQ(row, expected);
}

// ---- picks ----

TEST(StandardsPicks, ClassPickListsItsSpeedsAndWritesClassAndFlood)
{
    StandardsLookup l;
    EXPECT_EQ(l.pickClass(QStringLiteral("三级公路")),
              (QStringList{QStringLiteral("40km/h"), QStringLiteral("30km/h")}));
    for (int item = 0; item < StandardsItemCount; ++item) {
        if (item == ClassItem)
            EXPECT_EQ(l.value(item), QStringLiteral("三级公路"));
        else if (item == FloodFrequencyItem)
            EXPECT_EQ(l.value(item), QStringLiteral("1/25"));
        else
            EXPECT_EQ(l.value(item), QString()) << item;
    }
    // An unknown class gives no list, yet its text is stored, and the 1/25 of the class before is
    // emptied so that it does not stand beside a class it does not belong to.
    EXPECT_EQ(l.pickClass(QStringLiteral("五级公路")), std::nullopt);
    EXPECT_EQ(l.value(ClassItem), QStringLiteral("五级公路"));
    EXPECT_EQ(l.value(FloodFrequencyItem), QString());
}

TEST(StandardsPicks, SpeedPickListsTheLaneCounts)
{
    StandardsLookup l;
    l.pickClass(Expressway);
    EXPECT_EQ(l.pickSpeed(Expressway, QStringLiteral("120km/h")),
              (QStringList{QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8")}));
    EXPECT_EQ(l.pickSpeed(Expressway, QStringLiteral("80km/h")),
              (QStringList{QStringLiteral("4"), QStringLiteral("6")}));
    EXPECT_EQ(l.pickSpeed(Fourth, QStringLiteral("20km/h")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(l.pickSpeed(Expressway, QStringLiteral("20km/h")), std::nullopt);
}

// One case of the lane test. The texts are UTF-8, and an empty width or laneWidth means that the
// item must be empty. The name ends up in the test's name, so it must be unique and keep to
// letters, digits and underscores.
struct LaneCase {
    const char* name;
    const char* lanes;
    const char* width;
    const char* laneWidth;
};

const LaneCase fourthClassCases[] = {
    {"one_lane", "1", "4.50m", "3.50m"},
    {"two_lanes", "2", "6.50m", "3.00m"},
    {"other_lane_count", "3", "", ""},
};

class FourthClassLanes : public ::testing::TestWithParam<LaneCase> {};

TEST_P(FourthClassLanes, LanePickWritesWidthsAndLaneWidth)
{
    const LaneCase c = GetParam();
    const QString speed = QStringLiteral("20km/h");
    const StandardsLookup l = picked(Fourth, speed, QString::fromUtf8(c.lanes));
    EXPECT_EQ(l.value(SubgradeWidthItem), QString::fromUtf8(c.width));
    // The first character of width decides. "4.50m" begins with a character other than the
    // terminating zero, so the dash for a missing minimum is expected; "" begins with the zero
    // itself, so the item must be empty.
    EXPECT_EQ(l.value(SubgradeMinWidthItem), QString(*c.width ? "－－－" : ""));
    EXPECT_EQ(l.value(LaneWidthItem), QString::fromUtf8(c.laneWidth));
    // The sight distances follow the speed alone, so even 3 lanes, which match no width, give 20m,
    // 40m and 100m.
    EXPECT_EQ(l.value(StoppingSightItem), QStringLiteral("20m"));
    EXPECT_EQ(l.value(MeetingSightItem), QStringLiteral("40m"));
    EXPECT_EQ(l.value(PassingSightItem), QStringLiteral("100m"));
    EXPECT_EQ(l.value(LaneCountItem), QString::fromUtf8(c.lanes));

    // A lane pick replaces what the previous one wrote.
    StandardsLookup again = picked(Fourth, speed, QStringLiteral("1"));
    // Starting from one lane, the case with 3 lanes must empty the 4.50m and 3.50m already
    // written.
    again.pickLane(Fourth, speed, QString::fromUtf8(c.lanes));
    EXPECT_EQ(again.value(SubgradeWidthItem), QString::fromUtf8(c.width));
    EXPECT_EQ(again.value(LaneWidthItem), QString::fromUtf8(c.laneWidth));
}

INSTANTIATE_TEST_SUITE_P(Cases, FourthClassLanes, ::testing::ValuesIn(fourthClassCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StandardsPicks, SpeedPickAloneLeavesTheLaneWidthEmptyAt20)
{
    StandardsLookup l;
    l.pickClass(Fourth);
    l.pickSpeed(Fourth, QStringLiteral("20km/h"));
    // At 20km/h the lane width depends on the lane count, 3.50m for one and 3.00m for two, so the
    // speed by itself cannot settle it. The radius does not depend on the lanes and is there at
    // once.
    EXPECT_EQ(l.value(LaneWidthItem), QString());
    EXPECT_EQ(l.value(GeneralMinRadiusItem), QStringLiteral("30m"));
}

TEST(StandardsPicks, LanePickNeverEmptiesWhatTheSpeedPickWrote)
{
    const QString speed = QStringLiteral("80km/h");
    StandardsLookup l = picked(QStringLiteral("二级公路"), speed, QStringLiteral("2"));
    l.pickLane(QStringLiteral("二级公路"), speed, QStringLiteral("2"));
    EXPECT_EQ(l.value(LaneWidthItem), QStringLiteral("3.75m"));
    EXPECT_EQ(l.value(SubgradeWidthItem), QStringLiteral("12.00m"));
}

TEST(StandardsPicks, NewSpeedEmptiesThePreviousLanePick)
{
    StandardsLookup l = picked(Expressway, QStringLiteral("120km/h"), QStringLiteral("8"));
    // Asserted first, because the empty items checked below would prove nothing if the lane pick
    // had written no width.
    ASSERT_EQ(l.value(SubgradeWidthItem), QStringLiteral("45.00m"));
    EXPECT_EQ(l.pickSpeed(Expressway, QStringLiteral("100km/h")),
              (QStringList{QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8")}));
    for (int item : {LaneCountItem, SubgradeWidthItem, SubgradeMinWidthItem, StoppingSightItem,
                     MeetingSightItem, PassingSightItem})
        EXPECT_EQ(l.value(item), QString()) << item;
    EXPECT_EQ(l.value(ClassItem), Expressway);
    EXPECT_EQ(l.value(SpeedItem), QStringLiteral("100km/h"));
    EXPECT_EQ(l.value(FloodFrequencyItem), QStringLiteral("1/100"));
    EXPECT_EQ(l.value(GeneralMinRadiusItem), QStringLiteral("700m"));
}

TEST(StandardsPicks, LaneCountIsTrimmedButLooksUpExactly)
{
    const StandardsLookup l = picked(Expressway, QStringLiteral("120km/h"), QStringLiteral(" 4 "));
    EXPECT_EQ(l.value(LaneCountItem), QStringLiteral("4"));
    EXPECT_EQ(l.value(SubgradeWidthItem), QString());  // " 4 " is no row of the widths
    EXPECT_EQ(l.value(StoppingSightItem), QStringLiteral("210m"));  // by speed alone
}

// Every column of the full table, picked by its class, speed and lane count, fills the item
// grid with the table's values (units, zeros after the point and blanks aside).
QString bare(QString s)
{
    // Blanks go first, so that " 1 / 100" becomes "1/100" and a cell of one blank becomes empty,
    // the same result as the dash gives on the lookup's side.
    s.remove(QLatin1Char(' '));
    if (s == QStringLiteral("－－－"))
        return {};
    if (s.endsWith(QLatin1Char('m')) && !s.endsWith(QStringLiteral("km/h")))
        s.chop(1);
    // The unit is already off, so "28.00m" arrives as "28.00" and leaves as "28". Without the test
    // for a point, "1000" would lose its zeros and end as "1".
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return s;
}

TEST(StandardsPicks, EveryColumnOfTheTableIsFoundByItsPicks)
{
    const auto cells = standardsTableCells();
    for (int col = 1; col <= 20; ++col) {
        const QString cls = cells[0][col];
        const QString speed = cells[1][col].trimmed() + QStringLiteral("km/h");
        // Row 4 is the lane count. It has to be trimmed because the widths are looked up by the
        // exact text.
        const QString lanes = cells[4][col].trimmed();
        const StandardsLookup l = picked(cls, speed, lanes);
        for (int item = 0; item < StandardsItemCount; ++item) {
            QString expected = bare(cells[size_t(item) + 2][col]);
            if (item == SpeedItem)
                expected += QStringLiteral("km/h");
            EXPECT_EQ(bare(l.value(item)), expected)
                << "column " << col << " item " << item;
            // The comparison above cannot tell a dash from a missing value, since both become
            // empty in bare(). Checking the raw text closes that gap: where the table is blank,
            // the lookup must still have written something.
            EXPECT_FALSE(l.value(item).isEmpty()) << "column " << col << " item " << item;
        }
    }
}

// ---- report ----

TEST(StandardsReport, ExpresswayAt120WithFourLanes)
{
    const StandardsLookup l = picked(Expressway, QStringLiteral("120km/h"), QStringLiteral("4"));
    // All 22 items form one text, and each begins with its own line break. The first break
    // therefore leaves an empty line under the title, and the five texts make 1 + 1 + 23 + 1 + 1 =
    // 27 report lines.
    const QString items = QStringLiteral(
        "\r\n    公路等级          ＝高速公路"
        "\r\n    计算行车速度      ＝120km/h"
        "\r\n    车道数            ＝4"
        "\r\n    路基宽度（一般值）＝28.00m"
        "\r\n    路基宽度（最小值）＝26.00m"
        "\r\n    车道宽度          ＝3.75m"
        "\r\n    一般最小半径      ＝1000m"
        "\r\n    极限最小半径      ＝650m"
        "\r\n    不设超高最小半径  ＝5500～7500m"
        "\r\n    缓和曲线最小长度  ＝100m"
        "\r\n    平曲线最小长度    ＝200m"
        "\r\n    停车视距          ＝210m"
        "\r\n    会车视距          ＝－－－"
        "\r\n    超车视线          ＝－－－"
        "\r\n    设计洪水频率      ＝1/100"
        "\r\n    最大纵坡（%）     ＝3"
        "\r\n    最小坡长（m）     ＝300m"
        "\r\n    凸形竖曲线一般半径＝17000m"
        "\r\n    凸形竖曲线最小半径＝11000m"
        "\r\n    凹形竖曲线一般半径＝6000m"
        "\r\n    凹形竖曲线极限半径＝4000m"
        "\r\n    竖曲线最小长度    ＝100m");
    EXPECT_EQ(standardsReportTexts(l, Expressway),
              (QStringList{QString(), QStringLiteral("    《公路技术标准计算结果》"), items, QString(),
                           QStringLiteral("    --------------------------------------")}));
}

TEST(StandardsReport, TypedClassWithoutPickReportsEmptyValues)
{
    // The class text decides whether there is a report, and the lookup decides what stands in it.
    // With an untouched lookup the labels appear without values, even the class, although its text
    // was passed in.
    const QStringList texts = standardsReportTexts(StandardsLookup(), QStringLiteral("高速公路"));
    ASSERT_EQ(texts.size(), 5);
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("\r\n    公路等级          ＝\r\n")));
    EXPECT_TRUE(texts[2].endsWith(QStringLiteral("\r\n    竖曲线最小长度    ＝")));
    EXPECT_EQ(texts[2].count(QStringLiteral("\r\n")), 22);
}

TEST(StandardsReport, NothingWithoutAClassText)
{
    EXPECT_TRUE(standardsReportTexts(StandardsLookup(), QString()).isEmpty());
    EXPECT_TRUE(standardsReportTexts(StandardsLookup(), QStringLiteral("   ")).isEmpty());
}

}  // namespace
