// The deflection core: the grid upkeep, the worked example's table and results, the
// points that count, the checks, the mean temperature and deleting. Expected values are the
// worked example's or hand calculations noted beside each case.
#include "gtest_lines.h"

#include "highway/testing/deflection.h"

#include <gtest/gtest.h>

using namespace kc::highway::testing;
using kc::test::expectLines;
using kc::test::lines;

namespace {

QString sp(int n)
{
    return QString(n, QLatin1Char(' '));
}

// A table from data rows of readings (L1 … L4), upkept as the window keeps it.
DeflectionRows table(std::initializer_list<std::array<const char*, 4>> readings)
{
    DeflectionRows rows = newDeflectionTable();
    std::size_t r = 1;
    for (const auto& row : readings) {
        if (r + 1 >= rows.size())
            rows.resize(r + 2);
        for (int c = 0; c < 4; ++c)
            rows[r][std::size_t(c + 1)] = QString::fromUtf8(row[std::size_t(c)]);
        ++r;
        rows = upkeepDeflectionTable(rows);
    }
    return rows;
}

DeflectionInputs inputs(const DeflectionRows& rows, const char* roadClass = "3、二级公路", const char* k1 = "1",
                        const char* k2 = "1")
{
    DeflectionInputs in;
    in.k1 = QString::fromUtf8(k1);
    in.k2 = QString::fromUtf8(k2);
    in.roadClass = QString::fromUtf8(roadClass);
    in.rows = rows;
    return in;
}

const QString Header = QStringLiteral(
    "序号    测定最大值L1(0.01mm)    测定最终值L2(0.01mm)    检验最大值L3(0.01mm)    检验最终值L4(0.01mm)    "
    "回弹弯沉值LT(0.01mm)");

// The worked example's grid: row 1 50, 2, 3, 1 (LT 108), row 2 40 (LT 80), two spare rows.
DeflectionRows exampleTable()
{
    return table({{"50", "2", "3", "1"}, {"40", "", "", ""}});
}

}  // namespace

TEST(Deflection, UpkeepKeepsASpareRow)
{
    DeflectionRows rows = newDeflectionTable();
    ASSERT_EQ(rows.size(), 3u);
    rows = upkeepDeflectionTable(rows);  // row 1 has no L1: no growth
    EXPECT_EQ(rows.size(), 3u);
    const DeflectionRows example = exampleTable();
    ASSERT_EQ(example.size(), 5u);
    EXPECT_EQ(example[1][5], QStringLiteral("108"));
    EXPECT_EQ(example[2][5], QStringLiteral("80"));
    EXPECT_EQ(example[4][0], QStringLiteral("4"));
    // A value typed into LT is overwritten; L1 = L2 and L3 = L4 leave LT empty; negative
    // readings give a negative LT.
    DeflectionRows typed = example;
    typed[1][5] = QStringLiteral("7");
    typed[3] = {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("2"), QString()};
    typed = upkeepDeflectionTable(typed);
    EXPECT_EQ(typed[1][5], QStringLiteral("108"));
    EXPECT_EQ(typed[3][5], QString());
    EXPECT_EQ(typed.size(), 6u);  // row 3 got an L1: a new spare row
    typed[2][2] = QStringLiteral("40.25");
    EXPECT_EQ(upkeepDeflectionTable(typed)[2][5], QStringLiteral("-.5"));
    // One data row left: the header row is the row above the last, so the grid grows back.
    DeflectionRows one(2);
    one[0] = deflectionHeader();
    EXPECT_EQ(upkeepDeflectionTable(one).size(), 3u);
}

TEST(Deflection, WorkedExample)
{
    DeflectionInputs in = inputs(exampleTable());
    in.t25 = QStringLiteral("20.5");
    in.tm = QStringLiteral("21");
    in.te = QStringLiteral("19");
    in.meanT = *meanTemperatureText(in.t25, in.tm, in.te);
    EXPECT_EQ(in.meanT, QStringLiteral("20.167"));
    const ListOutcome out = evaluateDeflection(in);
    ASSERT_TRUE(out.ok());
    QStringList expected = lines({"《贝克曼梁测弯沉计算结果》", "", "－－－－原始数据－－－－", "25以下温度T25    ＝20.5",
                                  "沥青中间温度Tm   ＝21", "沥青底面温度Te   ＝19", "平均温度T        ＝20.167",
                                  "温度系数K1       ＝1", "季节影响系数K2   ＝1", "公路等级         ＝3、二级公路", ""});
    expected << Header
             << QStringLiteral("1") + sp(12) + "50" + sp(23) + "2" + sp(24) + "3" + sp(24) + "1" + sp(24) + "108"
             << QStringLiteral("2") + sp(12) + "40" + sp(23) + sp(25) + sp(25) + sp(25) + "80"
             << QStringLiteral("3") + sp(112);
    expected << lines({"", "－－－－计算结果－－－－", "弯沉的平均值   Lp＝94", "弯沉的标准差    S＝19.799",
                       "保证率系数     Za＝1.645", "路段代表弯沉值 Lr＝126.569"});
    expectLines(out.lines, expected);

    // K1 = 0.9, K2 = 1.1: Lr = 126.5685 · 0.99 = 125.304.
    const ListOutcome scaled = evaluateDeflection(inputs(exampleTable(), "3、二级公路", ".9", "1.1"));
    ASSERT_TRUE(scaled.ok());
    EXPECT_EQ(scaled.lines.last(), QStringLiteral("路段代表弯沉值 Lr＝125.304"));
    EXPECT_EQ(scaled.lines[7], QStringLiteral("温度系数K1       ＝.9"));
}

TEST(Deflection, PointsThatCount)
{
    // One point: S = 0, Lr = Lp·K1·K2 = 108·2 (Za 2, K1 2).
    const ListOutcome one = evaluateDeflection(inputs(table({{"50", "2", "3", "1"}}), "1、高速公路", "2"));
    ASSERT_TRUE(one.ok());
    expectLines(one.lines.mid(one.lines.size() - 4),
                lines({"弯沉的平均值   Lp＝108", "弯沉的标准差    S＝0", "保证率系数     Za＝2", "路段代表弯沉值 Lr＝216"}));
    // A row with only L3 and L4 is listed with its LT but is no point; a row with L1 = L2
    // counts with 0. Points 108 and 0: Lp 54, S = √(2·54²) = 76.368, Lr = 54 + 1.5·S = 168.551.
    const DeflectionRows rows = table({{"50", "2", "3", "1"}, {"", "", "4", "1"}, {"7", "7", "2", "2"}});
    EXPECT_EQ(rows[2][5], QStringLiteral("18"));
    EXPECT_EQ(rows[3][5], QString());
    const ListOutcome mixed = evaluateDeflection(inputs(rows, "4、三级公路"));
    ASSERT_TRUE(mixed.ok());
    EXPECT_EQ(mixed.lines[13], QStringLiteral("2") + sp(12) + sp(25) + sp(25) + "4" + sp(24) + "1" + sp(24) + "18");
    expectLines(mixed.lines.mid(mixed.lines.size() - 4),
                lines({"弯沉的平均值   Lp＝54", "弯沉的标准差    S＝76.368", "保证率系数     Za＝1.5",
                       "路段代表弯沉值 Lr＝168.551"}));
}

TEST(Deflection, NoPointLeavesTheListAsItWas)
{
    // A computation that fails part way leaves no half-built block behind.
    const ListOutcome out = evaluateDeflection(inputs(table({{"", "", "3", "1"}})));
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.failure->text, QStringLiteral("请检查输入的数据后再试试。"));
    EXPECT_FALSE(out.warning);
    EXPECT_FALSE(out.replacesList);
}

TEST(Deflection, ChecksBeforeTheList)
{
    struct Case {
        const char* name;
        DeflectionInputs in;
        const char* message;
        bool warning;
    };
    const Case cases[] = {
        {"empty_class", inputs(exampleTable(), ""), "请选择公路等级后再计算。", true},
        {"empty_class_before_zero_k", inputs(exampleTable(), "", "0"), "请选择公路等级后再计算。", true},
        {"k1_zero", inputs(exampleTable(), "3、二级公路", "0"), "温度或季节影响系数不能为零。", true},
        {"k2_empty", inputs(exampleTable(), "3、二级公路", "1", ""), "温度或季节影响系数不能为零。", true},
        {"typed_class", inputs(exampleTable(), "二级公路"), "请检查输入的数据后再试试。", false},
    };
    for (const Case& c : cases) {
        const ListOutcome out = evaluateDeflection(c.in);
        ASSERT_FALSE(out.ok()) << c.name;
        EXPECT_FALSE(out.replacesList) << c.name;
        EXPECT_EQ(out.warning, c.warning) << c.name;
        EXPECT_EQ(out.failure->text, QString::fromUtf8(c.message)) << c.name;
    }
}

TEST(Deflection, LongReadingsTakeTheColumnsLastPad)
{
    // Column 1 has met no short text yet in row 1: no pad; row 3 reuses row 2's 24.
    const DeflectionRows rows = table({{"12345678", "", "", ""}, {"5", "", "", ""}, {"123456789", "", "", ""}});
    const ListOutcome out = evaluateDeflection(inputs(rows));
    ASSERT_TRUE(out.ok());
    EXPECT_TRUE(out.lines[12].startsWith(QStringLiteral("1") + sp(12) + "12345678" + sp(25) + sp(25) + sp(25) + "24691356"));
    EXPECT_TRUE(out.lines[14].startsWith(QStringLiteral("3") + sp(12) + "123456789" + sp(24) + sp(25)));
}

TEST(Deflection, MeanTemperature)
{
    EXPECT_EQ(meanTemperatureText("20.5", "21", "19"), QStringLiteral("20.167"));
    EXPECT_EQ(meanTemperatureText("1", "-1", ""), QString());         // a mean of 0: the box empties
    EXPECT_EQ(meanTemperatureText(".0001", "", ""), QString());      // rounds to 0
    EXPECT_EQ(meanTemperatureText("-3", "", ""), QStringLiteral("-1"));
    EXPECT_EQ(meanTemperatureText("1e400", "", ""), std::nullopt);  // too large: the box stays
}

TEST(Deflection, Deleting)
{
    const DeflectionRows rows = exampleTable();  // 5 rows
    const DeflectionRows removed = withDeflectionRowDeleted(rows, 1);
    ASSERT_EQ(removed.size(), 4u);
    EXPECT_EQ(removed[1][1], QStringLiteral("40"));
    EXPECT_EQ(removed[1][0], QStringLiteral("1"));
    EXPECT_EQ(removed[3][0], QStringLiteral("3"));
    // A row without L1 and L2 stays; rows 1 … n − 2 are renumbered, the last keeps its text.
    DeflectionRows spare = rows;
    spare[3][0] = QStringLiteral("x");
    spare[4][0] = QStringLiteral("y");
    const DeflectionRows kept = withDeflectionRowDeleted(spare, 3);
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_EQ(kept[3][0], QStringLiteral("3"));
    EXPECT_EQ(kept[4][0], QStringLiteral("y"));
}

TEST(Deflection, ReportBlock)
{
    EXPECT_TRUE(deflectionReport(lines({"《贝克曼梁测弯沉计算结果》"})).isEmpty());
    expectLines(deflectionReport(lines({"a", ""})), lines({"", "    a", "    ", "    --------------------------------------"}));
}
