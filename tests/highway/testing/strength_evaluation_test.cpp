// The strength evaluation core: the worked example line by line, and the rule of each kind
// at the counts where it changes. Expected values are the worked example's or hand
// calculations noted beside each case.
#include "gtest_lines.h"

#include "highway/testing/strength_evaluation.h"
#include "highway/testing/sample_statistics.h"

#include <gtest/gtest.h>

using namespace kc::highway::testing;
using kc::test::expectLines;
using kc::test::lines;

namespace {

StrengthInputs inputs(StrengthKind kind, const char* design, const QStringList& strengths, bool other = false)
{
    StrengthInputs in;
    in.kind = kind;
    in.otherHighway = other;
    in.designText = QString::fromUtf8(design);
    in.countText = QString::number(strengths.size());
    in.strengths = strengths;
    return in;
}

// n copies of a value followed by the extra values.
QStringList series(int n, const char* value, const QStringList& extra = {})
{
    QStringList s;
    for (int i = 0; i < n; ++i)
        s << QString::fromUtf8(value);
    return s + extra;
}

// The lines after the common lines: from the empty line before the verdict up to "    ".
QStringList verdictLines(const ListOutcome& out)
{
    return out.lines.mid(7);
}

}  // namespace

TEST(StrengthEvaluation, WorkedCompressiveExample)
{
    const ListOutcome out = evaluateStrength(inputs(
        StrengthKind::Compressive, "30",
        {"33.5", "31.2", "35.0", "29.8", "32.4", "34.1", "30.9", "33.3", "31.7", "32.6"}));
    ASSERT_TRUE(out.ok());
    expectLines(out.lines, lines({"    评定水泥砼抗压强度", "", "设计强度(MPa)      ＝30", "试件组数           ＝10",
                                  "试件最小值(MPa)    ＝29.8", "试件平均值(MPa)    ＝32.45", "试件方差  (MPa)    ＝1.8",
                                  "", "  试件强度符合评定要求", "Rn－K1×Sn≥0.9×R ＝32.45-1.7×1.8≥.9×30",
                                  "Rmin      ≥K2×R  ＝29.8≥.9×30", "强度判断值0.90×R  ＝27", "K2×R              ＝27",
                                  "    "}));
}

struct VerdictCase {
    const char* name;
    StrengthInputs in;
    QStringList verdict;  // from the empty line before the verdict to the last line
};

class StrengthRules : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(StrengthRules, VerdictAndLimits)
{
    const ListOutcome out = evaluateStrength(GetParam().in);
    ASSERT_TRUE(out.ok());
    expectLines(verdictLines(out), GetParam().verdict);
}

// Equal strengths give a deviation of 0 (to rounding); hand calculations with R = 30 or 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrengthRules,
    ::testing::Values(
        // n = 9: Rn ≥ 1.15R, Rmin ≥ 0.95R.
        VerdictCase{"compressive_9_uses_1_15R", inputs(StrengthKind::Compressive, "30", series(9, "35")),
                    lines({"", "  试件强度符合评定要求", "Rn  ≥1.15×R      ＝35≥1.15×30", "Rmin≥0.95×R      ＝35≥.95×30",
                           "强度判断值1.15×R  ＝34.5", "0.95×R            ＝28.5", "    "})},
        // n = 9 failing both: 30 < 34.5 and 28 < 28.5.
        VerdictCase{"compressive_9_fails_both", inputs(StrengthKind::Compressive, "30", series(8, "30.25", {"28"})),
                    lines({"", "不合格 不符合条件1 ＝30＜1.15×30", "不合格 不符合条件2 ＝28＜.95×30",
                           "强度判断值1.15×R  ＝34.5", "0.95×R            ＝28.5", "    "})},
        // n = 10, equal strengths: Sn 0 raised to 0.06R = 1.8; 30 − 1.7·1.8 = 26.94 < 27.
        VerdictCase{"compressive_10_equal_raises_sn", inputs(StrengthKind::Compressive, "30", series(10, "30")),
                    lines({"", "不合格 不符合条件1 ＝30-1.7×1.8＜.9×30", "强度判断值0.90×R  ＝27",
                           "K2×R              ＝27", "    "})},
        // n = 15: K1 1.65, K2 0.85; 40 − 1.65·1.8 = 37.03 ≥ 27.
        VerdictCase{"compressive_15_k1_1_65", inputs(StrengthKind::Compressive, "30", series(15, "40")),
                    lines({"", "  试件强度符合评定要求", "Rn－K1×Sn≥0.9×R ＝40-1.65×1.8≥.9×30",
                           "Rmin      ≥K2×R  ＝40≥.85×30", "强度判断值0.90×R  ＝27", "K2×R              ＝25.5",
                           "    "})},
        VerdictCase{"compressive_25_k1_1_6", inputs(StrengthKind::Compressive, "30", series(25, "40")),
                    lines({"", "  试件强度符合评定要求", "Rn－K1×Sn≥0.9×R ＝40-1.6×1.8≥.9×30",
                           "Rmin      ≥K2×R  ＝40≥.85×30", "强度判断值0.90×R  ＝27", "K2×R              ＝25.5",
                           "    "})},
        // Flexural n = 10: RX = 1.05R = 4.2; n = 11: RX = R + 0.75·Sn = 4 (Sn 0).
        VerdictCase{"flexural_10_rx_1_05R", inputs(StrengthKind::Flexural, "4", series(10, "5")),
                    lines({"", "  试件强度符合评定要求", "合格判断强度(MPa)RX＝4.2", "0.85×Rsz(MPa)     ＝3.4", "    "})},
        VerdictCase{"flexural_11_rx_R_plus_KS", inputs(StrengthKind::Flexural, "4", series(11, "5")),
                    lines({"", "  试件强度符合评定要求", "合格判断强度(MPa)RX＝4", "0.85×Rsz(MPa)     ＝3.4", "    "})},
        // n = 20, one value 3.3 below 0.85R = 3.4, whatever the class. Sn = 0.380132
        // (squares 19·0.085² + 1.615² = 2.7455, /19, root), RX = 4 + 0.65·Sn = 4.247.
        VerdictCase{"flexural_20_below_085_fails_other",
                    inputs(StrengthKind::Flexural, "4", series(19, "5", {"3.3"}), true),
                    lines({"", "不合格 不符合条件2 ", "合格判断强度(MPa)RX＝4.247", "0.85×Rsz(MPa)     ＝3.4",
                           "0.75×Rsz(MPa)     ＝3", "    "})},
        // n = 21, other highways: one value in [0.75R, 0.85R) passes; Sn = 0.392793
        // (20·0.0857143² + 1.7142857² = 3.0857143, /20, root), RX = 4.255.
        VerdictCase{"flexural_21_other_one_near_limit_passes",
                    inputs(StrengthKind::Flexural, "4", series(20, "5", {"3.2"}), true),
                    lines({"", "  试件强度符合评定要求", "合格判断强度(MPa)RX＝4.255", "0.85×Rsz(MPa)     ＝3.4",
                           "0.75×Rsz(MPa)     ＝3", "    "})},
        // Two values in [0.75R, 0.85R) fail: Sn = 0.541427 (19·0.1714286² + 2·1.6285714²
        // = 5.8628571, /20, root), RX = 4.352.
        VerdictCase{"flexural_21_other_two_near_limit_fail",
                    inputs(StrengthKind::Flexural, "4", series(19, "5", {"3.2", "3.2"}), true),
                    lines({"", "不合格 不符合条件2 ", "合格判断强度(MPa)RX＝4.352", "0.85×Rsz(MPa)     ＝3.4",
                           "0.75×Rsz(MPa)     ＝3", "    "})},
        // One value below 0.75R fails: mean 4.9, Sn = √(4.2/20) = 0.458258, RX = 4.298.
        VerdictCase{"flexural_21_other_one_below_075_fails",
                    inputs(StrengthKind::Flexural, "4", series(20, "5", {"2.9"}), true),
                    lines({"", "不合格 不符合条件2 ", "合格判断强度(MPa)RX＝4.298", "0.85×Rsz(MPa)     ＝3.4",
                           "0.75×Rsz(MPa)     ＝3", "    "})},
        // n = 14 takes K = 0.75: Sn = √(0.9285714/13) = 0.267261, RX = 4.2004 → 4.2;
        // n = 15 takes K = 0.70: Sn = √(0.9333333/14) = 0.258199, RX = 4.1807 → 4.181.
        VerdictCase{"flexural_14_k_075", inputs(StrengthKind::Flexural, "4", series(13, "5", {"6"})),
                    lines({"", "  试件强度符合评定要求", "合格判断强度(MPa)RX＝4.2", "0.85×Rsz(MPa)     ＝3.4", "    "})},
        VerdictCase{"flexural_15_k_070", inputs(StrengthKind::Flexural, "4", series(14, "5", {"6"})),
                    lines({"", "  试件强度符合评定要求", "合格判断强度(MPa)RX＝4.181", "0.85×Rsz(MPa)     ＝3.4", "    "})},
        // Compressive n = 14 still takes K1 1.70 and K2 0.90.
        VerdictCase{"compressive_14_k1_1_7", inputs(StrengthKind::Compressive, "30", series(14, "40")),
                    lines({"", "  试件强度符合评定要求", "Rn－K1×Sn≥0.9×R ＝40-1.7×1.8≥.9×30",
                           "Rmin      ≥K2×R  ＝40≥.9×30", "强度判断值0.90×R  ＝27", "K2×R              ＝27", "    "})},
        VerdictCase{"flexural_21_expressway_near_limit_fails",
                    inputs(StrengthKind::Flexural, "4", series(20, "5", {"3.2"})),
                    lines({"", "不合格 不符合条件2 ", "合格判断强度(MPa)RX＝4.255", "0.85×Rsz(MPa)     ＝3.4", "    "})},
        // The 0.75R line shows with Option6 also for n <= 20.
        VerdictCase{"flexural_other_shows_075_line_for_few",
                    inputs(StrengthKind::Flexural, "4", series(10, "5"), true),
                    lines({"", "  试件强度符合评定要求", "合格判断强度(MPa)RX＝4.2", "0.85×Rsz(MPa)     ＝3.4",
                           "0.75×Rsz(MPa)     ＝3", "    "})},
        // Shotcrete n < 10: RX 1.05R, every x ≥ 0.9R; n ≥ 10: RX R, every x ≥ 0.85R.
        VerdictCase{"shotcrete_9", inputs(StrengthKind::Shotcrete, "20", series(8, "20", {"17"})),
                    lines({"", "不合格 不符合条件1 ", "不合格 不符合条件2 ", "合格判断强度(MPa)RX＝21",
                           "0.90×Rsz(MPa)     ＝18", "    "})},
        VerdictCase{"shotcrete_10", inputs(StrengthKind::Shotcrete, "20", series(9, "22", {"17"})),
                    lines({"", "  试件强度符合评定要求", "合格判断强度(MPa)RX＝20", "0.85×Rsz(MPa)     ＝17", "    "})},
        // Mortar: a mean exactly equal to R passes (30/2 + 30/2 = 30).
        VerdictCase{"mortar_mean_equal_passes", inputs(StrengthKind::Mortar, "30", series(2, "30")),
                    lines({"", "  试件强度符合评定要求", "合格判断强度(MPa)RX＝30", "0.75×Rsz(MPa)     ＝22.5", "    "})}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

TEST(StrengthEvaluation, HeadingsOfTheKinds)
{
    EXPECT_EQ(evaluateStrength(inputs(StrengthKind::Shotcrete, "20", series(3, "22"))).lines.front(),
              QStringLiteral("    评定水泥砼抗压强度"));
    EXPECT_EQ(evaluateStrength(inputs(StrengthKind::Flexural, "4", series(3, "5"))).lines.front(),
              QStringLiteral("    评定水泥砼弯拉强度"));
    EXPECT_EQ(evaluateStrength(inputs(StrengthKind::Mortar, "4", series(3, "5"))).lines.front(),
              QStringLiteral("    评定水泥砂浆强度"));
}

TEST(StrengthEvaluation, CountOfOne)
{
    // Compressive: raised to 2, Sn = 0, the rule for n < 10 completes.
    const ListOutcome compressive = evaluateStrength(inputs(StrengthKind::Compressive, "30", {"36"}));
    ASSERT_TRUE(compressive.ok());
    EXPECT_EQ(compressive.lines[3], QStringLiteral("试件组数           ＝1"));
    EXPECT_EQ(compressive.lines[6], QStringLiteral("试件方差  (MPa)    ＝0"));
    EXPECT_EQ(compressive.lines[8], QStringLiteral("  试件强度符合评定要求"));
    // Flexural: the rule looks for a second value that has no slot: the check message,
    // the heading alone in the list.
    const ListOutcome flexural = evaluateStrength(inputs(StrengthKind::Flexural, "4", {"5"}));
    ASSERT_FALSE(flexural.ok());
    EXPECT_EQ(flexural.failure->text, QStringLiteral("请检查输入的数据后再试试。"));
    EXPECT_TRUE(flexural.replacesList);
    expectLines(flexural.lines, lines({"    评定水泥砼弯拉强度"}));
}

TEST(StrengthEvaluation, RefusedBeforeTheList)
{
    struct Case {
        const char* name;
        StrengthInputs in;
        const char* message;
    };
    StrengthInputs empty = inputs(StrengthKind::Compressive, "30", {"", "31"});
    StrengthInputs fractional = inputs(StrengthKind::Compressive, "30", series(10, "31"));
    fractional.countText = QStringLiteral("10.4");
    StrengthInputs lowered = inputs(StrengthKind::Compressive, "30", series(10, "31"));
    lowered.countText = QStringLiteral("1");  // the grid kept its 10 rows
    StrengthInputs zero = inputs(StrengthKind::Compressive, "30", series(1, "31"));
    zero.countText = QString();
    StrengthInputs huge = inputs(StrengthKind::Compressive, "30", series(1, "31"));
    huge.countText = QStringLiteral("100001");
    StrengthInputs overflow = inputs(StrengthKind::Compressive, "1e400", series(2, "31"));
    const Case cases[] = {
        {"empty_first_cell", empty, "请输入试件的强度数值，然后再计算。"},
        {"fractional_count", fractional, "请检查输入的数据后再试试。"},
        {"more_rows_than_count", lowered, "请检查输入的数据后再试试。"},
        {"no_count", zero, "请检查输入的数据后再试试。"},
        {"count_above_bound", huge, "请检查输入的数据后再试试。"},
        {"number_too_large", overflow, "请检查输入的数据后再试试。"},
    };
    for (const Case& c : cases) {
        const ListOutcome out = evaluateStrength(c.in);
        ASSERT_FALSE(out.ok()) << c.name;
        EXPECT_FALSE(out.replacesList) << c.name;
        EXPECT_EQ(out.failure->text, QString::fromUtf8(c.message)) << c.name;
    }
}

TEST(StrengthEvaluation, ReportBlock)
{
    EXPECT_TRUE(strengthReport(lines({"    评定水泥砼弯拉强度"}), {"5"}).isEmpty());
    expectLines(strengthReport(lines({"a", ""}), {"33.5", "", "31"}),
                lines({"", "    《水泥砼强度评定计算结果》：", "    a", "    ", "    强度数据", "    33.5, , 31, ",
                       "    --------------------------------------"}));
}
