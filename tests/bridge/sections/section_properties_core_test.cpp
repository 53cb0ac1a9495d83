// The section properties calculator's run: boxes emptied and read, result texts, the
// report block and the failures.
#include "bridge/sections/section_properties_core.h"

#include <gtest/gtest.h>

using namespace kc::bridge::sections;

namespace {

// Builds an input from pairs of a box number and its text. Box numbers count from 1 as in the
// names Text1 to Text15, so box 3 lands in boxes[2]. A box not listed stays as a new
// SectionPropertiesInput leaves it, which the cases below rely on being empty.
SectionPropertiesInput input(MemberShape shape, std::initializer_list<std::pair<int, const char*>> texts)
{
    SectionPropertiesInput in;
    in.shape = shape;
    for (const auto& [box, text] : texts)
        in.boxes[box - 1] = QString::fromUtf8(text);
    return in;
}

// Turns narrow literals into QStrings by decoding them as UTF-8, so the Chinese sheet lines
// compare correctly only when the compiler keeps these literals in UTF-8.
QStringList u8(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}

}  // namespace

// One value and the text expected for it. The name becomes the suffix of the generated test, so it
// must be unique within the list and hold nothing but letters, digits and underscores.
struct ResultTextCase {
    const char* name;
    double value;
    const char* text;
};

class ResultTextRule : public ::testing::TestWithParam<ResultTextCase> {};

TEST_P(ResultTextRule, WritesAProperNumber)
{
    // The left side is a std::string, so this compares characters and not pointers. A failure
    // prints both texts readably.
    EXPECT_EQ(sectionResultText(GetParam().value).toStdString(), GetParam().text);
}

// Values are rounded to nine decimals and trailing zeros are dropped: 0.0416666667 becomes
// 0.041666667, and 0.9999999999 carries over into 1. A positive fraction keeps its leading zero,
// while a negative one is written without it, as -.5. A tiny negative value rounds to 0 and must
// lose its minus sign too.
INSTANTIATE_TEST_SUITE_P(
    Values, ResultTextRule,
    ::testing::Values(ResultTextCase{"Half", 0.5, "0.5"}, ResultTextCase{"One", 1, "1"},
                      ResultTextCase{"TwoAndAHalf", 2.5, "2.5"}, ResultTextCase{"AboveOne", 1.28, "1.28"},
                      ResultTextCase{"NineDecimals", 0.0416666667, "0.041666667"},
                      ResultTextCase{"LongValue", 12.3456789012, "12.345678901"},
                      // Mended: these were written "00", "0-.5", "01".
                      ResultTextCase{"Zero", 0, "0"}, ResultTextCase{"NegativeHalf", -0.5, "-.5"},
                      ResultTextCase{"RoundsUpToOne", 0.9999999999, "1"},
                      ResultTextCase{"RoundsToZero", 0.0000000001, "0"},
                      ResultTextCase{"TinyNegativeRoundsToZero", -0.0000000001, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SectionPropertiesRun, RectangleReportBlock)
{
    // Values typed under another shape sit in boxes the rectangle does not use.
    const SectionPropertiesRun run = runSectionProperties(
        input(MemberShape::Rectangle, {{1, "2"}, {2, "0.3"}, {3, "0.5"}, {4, "9"}, {5, "1.0"}, {6, "1"}, {7, "1"}, {8, "7"}}));
    ASSERT_FALSE(run.failure.has_value());
    // For b = 0.5 and h = 1.0 the area is 0.5·1.0 and the inertia 0.5·1.0³/12 = 0.041666667. The
    // torsion value equals h·b³/3·(1 − 0.63·r + 0.052·r⁵) with r = b/h = 0.5, that is
    // 0.125/3·0.686625 = 0.028609375.
    EXPECT_EQ(run.areaText, QStringLiteral("0.5"));
    EXPECT_EQ(run.inertiaText, QStringLiteral("0.041666667"));
    EXPECT_EQ(run.torsionText, QStringLiteral("0.028609375"));
    // Emptied: Text1, 2, 4, 6, 7; the ring box Text8 is untouched.
    for (int k : {1, 2, 4, 6, 7})
        EXPECT_TRUE(run.boxes[k - 1].isEmpty()) << k;
    // The boxes the shape does use come back exactly as typed: "1.0" is not rewritten as "1", and
    // the report below echoes it in that form.
    EXPECT_EQ(run.boxes[2], QStringLiteral("0.5"));
    EXPECT_EQ(run.boxes[4], QStringLiteral("1.0"));
    EXPECT_EQ(run.boxes[7], QStringLiteral("7"));
    // Six opening lines, seven input lines and seven closing lines. All seven beam labels are
    // printed although a rectangle uses two of them. The emptied ones end at the equals sign,
    // which is why the emptying has to happen before the report is written.
    const QStringList expected = u8({
        "",
        "       《构件界面的几何性质》",
        "",
        "       －－－－－－－－原始数据－－－－－－－－",
        "",
        "       矩形构件",
        "       上翼缘或顶板宽度(m)         BS＝",
        "       上翼缘或顶板平均厚度(m)     HS＝",
        "       两个最外侧腹板宽度之和(m)  B11＝0.5",
        "       室与室之间腹板宽度之和(m)   B2＝",
        "       肋或腹板高度(m)             HF＝1.0",
        "       下翼缘或底板宽度(m)         BX＝",
        "       下翼缘或底板平均厚度(m)     HX＝",
        "",
        "       －－－－－－－－计算结果－－－－－－－－",
        "",
        "       构件面积(m2)              A＝0.5",
        "       构件抗弯惯性矩(m4)       II＝0.041666667",
        "       构件抗扭惯性矩(m4)       IT＝0.028609375",
        "       ～～～～～～～～～～～～～～～～～～",
    });
    EXPECT_EQ(run.reportLines, expected);
}

// One shape with its sizes and everything the run should return. The numbers in boxes, echoed and
// emptied are box numbers counted from 1. The three results are texts, so the formatting is tested
// together with the arithmetic.
struct ShapeRunCase {
    const char* name;
    MemberShape shape;
    std::vector<std::pair<int, const char*>> boxes;
    const char* caption;
    std::vector<int> echoed;  // labels echoed in the input part
    std::vector<int> emptied;
    const char *area, *inertia, *torsion;
};

class ShapeRuns : public ::testing::TestWithParam<ShapeRunCase> {};

TEST_P(ShapeRuns, EchoesTheShapesLabelsAndShowsTheResults)
{
    const ShapeRunCase& c = GetParam();
    SectionPropertiesInput in;
    in.shape = c.shape;
    for (int k = 1; k <= 15; ++k)
        in.boxes[k - 1] = QStringLiteral("1");  // every box filled: only the shape's boxes count
    // The case's own sizes replace the "1" in their boxes. The remaining boxes keep "1", so a
    // calculation that picked up a box of another shape would give a different result.
    for (const auto& [box, text] : c.boxes)
        in.boxes[box - 1] = QString::fromUtf8(text);
    const SectionPropertiesRun run = runSectionProperties(in);
    ASSERT_FALSE(run.failure.has_value());
    EXPECT_EQ(run.areaText.toStdString(), c.area);
    EXPECT_EQ(run.inertiaText.toStdString(), c.inertia);
    EXPECT_EQ(run.torsionText.toStdString(), c.torsion);
    for (int k : c.emptied)
        EXPECT_TRUE(run.boxes[k - 1].isEmpty()) << k;
    // Stops here if the report is too short, since index 5, the shape's caption, is read next.
    ASSERT_GE(run.reportLines.size(), 6);
    EXPECT_EQ(run.reportLines[5], QStringLiteral("       ") + QString::fromUtf8(c.caption));
    for (size_t i = 0; i < c.echoed.size(); ++i) {
        const int k = c.echoed[i];
        // Compares against the boxes after the run, not the typed ones, so the line of an emptied
        // box has to end right after its label.
        EXPECT_EQ(run.reportLines[6 + int(i)], QStringLiteral("       ") + sectionLabelCaptions()[k - 1] + run.boxes[k - 1]);
    }
    EXPECT_EQ(run.reportLines[6 + int(c.echoed.size())], QString());
    // Seven lines follow the echoed inputs: an empty line, the results heading, another empty
    // line, three results and the closing rule. The ring, with two echoed labels, therefore has 6
    // + 2 + 7 = 15 lines.
    EXPECT_EQ(run.reportLines.size(), 6 + int(c.echoed.size()) + 7);
}

// The areas can be checked by hand. T: 1.6·0.15 + 0.18·1.15 = 0.447. Box: 2.5·0.2 + (0.4 +
// 0.25)·1.2 + 1.5·0.2 = 1.58. Ring: 3.1415926·(0.5² − 0.3²) = 0.502654816, so both sizes count as
// radii. The torsion of Π exceeds that of T by 0.002015162, one more web of 0.18 by 1.15, because
// its web width of 0.36 is shared by two webs.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeRuns,
    ::testing::Values(
        ShapeRunCase{"T", MemberShape::TSection, {{1, "1.6"}, {2, "0.15"}, {3, "0.18"}, {5, "1.15"}}, "T形构件",
                     {1, 2, 3, 4, 5, 6, 7}, {4, 6, 7}, "0.447", "0.070220172", "0.003708849"},
        ShapeRunCase{"Pi", MemberShape::PiSection, {{1, "1.6"}, {2, "0.15"}, {3, "0.36"}, {5, "1.15"}}, "Π形构件",
                     {1, 2, 3, 4, 5, 6, 7}, {4, 6, 7}, "0.654", "0.110265241", "0.005724011"},
        ShapeRunCase{"I", MemberShape::ISection,
                     {{1, "1.6"}, {2, "0.15"}, {3, "0.18"}, {5, "1.2"}, {6, "0.5"}, {7, "0.25"}}, "工形构件",
                     {1, 2, 3, 4, 5, 6, 7}, {4}, "0.581", "0.193305852", "0.005594134"},
        ShapeRunCase{"Box", MemberShape::Box,
                     {{1, "2.5"}, {2, "0.2"}, {3, "0.4"}, {4, "0.25"}, {5, "1.2"}, {6, "1.5"}, {7, "0.2"}}, "箱形构件",
                     {1, 2, 3, 4, 5, 6, 7}, {}, "1.58", "0.475861603", "0.521137573"},
        ShapeRunCase{"Ring", MemberShape::Ring, {{8, "0.5"}, {9, "0.3"}}, "环形构件", {8, 9}, {},
                     "0.502654816", "0.042725659", "0.085451319"},
        ShapeRunCase{"HollowSlab", MemberShape::HollowSlab,
                     {{10, "1.0"}, {11, "0.7"}, {12, "0.3"}, {13, "0.1"}, {14, "0.1"}, {15, "2"}}, "矩形挖空构件",
                     {10, 11, 12, 13, 14, 15}, {}, "0.498628333", "0.026484746", "0.046833482"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SectionPropertiesRun, BoxesAreReadWholeOrRefused)
{
    const SectionPropertiesRun run =
        runSectionProperties(input(MemberShape::Rectangle, {{3, "0.5\u00A0"}, {5, "\u30001.0"}}));
    EXPECT_EQ(run.areaText, QStringLiteral("0.5"));
    // A size with a unit or letters after it is never read by its first part.
    for (const char* text : {"0.5m", "abc", "0,5"}) {
        const SectionPropertiesRun refused = runSectionProperties(input(MemberShape::Rectangle, {{3, text}, {5, "1"}}));
        ASSERT_TRUE(refused.failure.has_value()) << text;
        EXPECT_TRUE(refused.areaText.isEmpty()) << text;
    }
    // An empty box is not a reading error but counts as 0. The rectangle then has no width, and
    // that is what makes it an input error.
    const SectionPropertiesRun empty = runSectionProperties(input(MemberShape::Rectangle, {{3, ""}, {5, "1"}}));
    ASSERT_TRUE(empty.failure.has_value());
    EXPECT_EQ(empty.failure->kind, kc::FailureKind::InputError);
}

TEST(SectionPropertiesRun, ZeroSizeEndsTheRunButKeepsTheBoxesEmptied)
{
    // HS, B11 and HF are left empty and so count as 0, leaving the T section with nothing but a
    // flange width. Boxes 4 and 6 hold texts so that their emptying can be observed.
    const SectionPropertiesRun run =
        runSectionProperties(input(MemberShape::TSection, {{1, "1.6"}, {4, "0.3"}, {6, "2"}}));
    ASSERT_TRUE(run.failure.has_value());
    EXPECT_EQ(run.failure->kind, kc::FailureKind::InputError);
    EXPECT_EQ(run.failure->text, QStringLiteral("构件的各个高度或宽度不能同时为零！"));
    EXPECT_TRUE(run.reportLines.isEmpty());
    EXPECT_TRUE(run.areaText.isEmpty());
    // Emptying takes place before the sizes are checked, so boxes 4 and 6 are already empty in a
    // failed run too. A size the shape uses, such as box 1, keeps its text for correction.
    EXPECT_TRUE(run.boxes[3].isEmpty());
    EXPECT_TRUE(run.boxes[5].isEmpty());
    EXPECT_EQ(run.boxes[0], QStringLiteral("1.6"));
}

TEST(SectionPropertiesRun, HollowSlabWidthCheck)
{
    // The side walls come out as (1.0 − 2·0.25 − 0.5)/2 = 0. Zero is refused just like a negative
    // width, with a message of its own. H1 in box 13 is left empty and counts as 0.
    const SectionPropertiesRun run = runSectionProperties(
        input(MemberShape::HollowSlab, {{10, "1.0"}, {11, "0.6"}, {12, "0.25"}, {14, "0.5"}, {15, "2"}}));
    ASSERT_TRUE(run.failure.has_value());
    EXPECT_EQ(run.failure->kind, kc::FailureKind::InputError);
    EXPECT_EQ(run.failure->text, QStringLiteral("请检查各个宽度的数值及空洞个数！"));
    EXPECT_TRUE(run.reportLines.isEmpty());
}

TEST(SectionPropertiesRun, ArithmeticFailureIsAComputeError)
{
    // Hollow slab with t1 = 0 (H = D + H1).
    const SectionPropertiesRun slab = runSectionProperties(
        input(MemberShape::HollowSlab, {{10, "1.0"}, {11, "0.5"}, {12, "0.25"}, {13, "0.25"}, {14, "0.1"}, {15, "2"}}));
    // The widths are fine here, (1.0 − 2·0.25 − 0.1)/2 = 0.2, so the width check passes and the
    // failure comes from the missing thickness above and below the voids.
    ASSERT_TRUE(slab.failure.has_value());
    EXPECT_EQ(slab.failure->kind, kc::FailureKind::ComputeError);
    EXPECT_EQ(slab.failure->text, QStringLiteral("发生错误，请重新输入数据！"));
    EXPECT_TRUE(slab.reportLines.isEmpty());
    // A box whose top slab has no thickness.
    const SectionPropertiesRun box = runSectionProperties(
        input(MemberShape::Box, {{1, "2.5"}, {3, "0.4"}, {5, "1.2"}, {6, "1.5"}, {7, "0.2"}}));
    // The area alone would not reveal this case: webs and bottom slab still give 0.4·1.2 + 1.5·0.2
    // = 0.78.
    ASSERT_TRUE(box.failure.has_value());
    EXPECT_EQ(box.failure->kind, kc::FailureKind::ComputeError);
    // A box overflowing.
    const SectionPropertiesRun huge = runSectionProperties(input(MemberShape::Rectangle, {{3, "1e200"}, {5, "1e200"}}));
    // Each size fits a double, but their product of 1e400 does not. The result has to be refused
    // instead of being shown as infinity.
    ASSERT_TRUE(huge.failure.has_value());
    EXPECT_EQ(huge.failure->kind, kc::FailureKind::ComputeError);
}

TEST(SectionPropertiesRun, AllZeroResultsAreShownButNotReported)
{
    // With equal radii each result is exactly zero. That is no failure, unlike a T section with
    // missing sizes: the boxes show 0 and just the report block is left out.
    const SectionPropertiesRun ring = runSectionProperties(input(MemberShape::Ring, {{8, "0.4"}, {9, "0.4"}}));
    EXPECT_FALSE(ring.failure.has_value());
    EXPECT_EQ(ring.areaText, QStringLiteral("0"));
    EXPECT_EQ(ring.inertiaText, QStringLiteral("0"));
    EXPECT_EQ(ring.torsionText, QStringLiteral("0"));
    EXPECT_TRUE(ring.reportLines.isEmpty());
    // No shape chosen: nothing computed, all results 0, nothing reported.
    const SectionPropertiesRun none = runSectionProperties(input(MemberShape::None, {{3, "0.5"}, {5, "1"}}));
    EXPECT_FALSE(none.failure.has_value());
    EXPECT_EQ(none.areaText, QStringLiteral("0"));
    EXPECT_TRUE(none.reportLines.isEmpty());
    // Without a shape no box is emptied, so the typed sizes survive the run.
    EXPECT_EQ(none.boxes[2], QStringLiteral("0.5"));
}

TEST(SectionPropertiesRun, NegativeResultsAreRefused)
{
    // A ring typed with R2 > R1 would have the area π·(0.3² − 0.5²) < 0; holes wider or
    // taller than the slab leave no walls. No section: the compute error, no block.
    const SectionPropertiesRun ring = runSectionProperties(input(MemberShape::Ring, {{8, "0.3"}, {9, "0.5"}}));
    // Compare the ring with equal radii above: zero results pass, negative ones fail. The result
    // texts stay empty, so a negative area is never shown.
    ASSERT_TRUE(ring.failure.has_value());
    EXPECT_EQ(ring.failure->kind, kc::FailureKind::ComputeError);
    EXPECT_EQ(ring.failure->text, QStringLiteral("发生错误，请重新输入数据！"));
    EXPECT_TRUE(ring.areaText.isEmpty());
    EXPECT_TRUE(ring.reportLines.isEmpty());
    // A rectangle with a negative height: area −0.5.
    const SectionPropertiesRun rect = runSectionProperties(input(MemberShape::Rectangle, {{3, "0.5"}, {5, "-1"}}));
    ASSERT_TRUE(rect.failure.has_value());
    EXPECT_EQ(rect.failure->kind, kc::FailureKind::ComputeError);
    EXPECT_TRUE(rect.reportLines.isEmpty());
    // Two voids 0.6 m across in a slab 1 m wide: t2 = (1 − 1.2 − 0.1)/2 < 0.
    const SectionPropertiesRun wide = runSectionProperties(
        input(MemberShape::HollowSlab, {{10, "1.0"}, {11, "0.8"}, {12, "0.6"}, {13, "0"}, {14, "0.1"}, {15, "2"}}));
    // The width check runs for the hollow slab before any result exists, so this case gets the
    // message about widths and not the general one.
    ASSERT_TRUE(wide.failure.has_value());
    EXPECT_EQ(wide.failure->text, QStringLiteral("请检查各个宽度的数值及空洞个数！"));
    // Voids 0.4 + 0.3 m tall in a slab 0.6 m high: t1 = −0.05.
    const SectionPropertiesRun tall = runSectionProperties(
        input(MemberShape::HollowSlab, {{10, "1.0"}, {11, "0.6"}, {12, "0.4"}, {13, "0.3"}, {14, "0.1"}, {15, "2"}}));
    // Here the side walls are positive, (1 − 0.8 − 0.1)/2 = 0.05, so the width check passes and
    // the height alone makes the run fail.
    ASSERT_TRUE(tall.failure.has_value());
    EXPECT_EQ(tall.failure->kind, kc::FailureKind::ComputeError);
}

TEST(SectionPropertiesRun, BoxWithoutCellShowsZeroTorsion)
{
    const SectionPropertiesRun run = runSectionProperties(
        input(MemberShape::Box, {{1, "2.5"}, {2, "0.2"}, {3, "0.4"}, {5, "1.2"}, {7, "0.2"}}));
    // Box 6, the width of the bottom slab, is empty, so no closed cell exists. Torsion is 0 while
    // the area is still 2.5·0.2 + 0.4·1.2 = 0.98. A single zero result does not hold back the
    // report; that takes all three.
    EXPECT_FALSE(run.failure.has_value());
    EXPECT_EQ(run.torsionText, QStringLiteral("0"));
    EXPECT_FALSE(run.reportLines.isEmpty());
}

TEST(SectionPropertiesWindowData, VisibilityAndCaptions)
{
    EXPECT_EQ(visibleInputBoxes(MemberShape::Rectangle), (QList<int>{3, 5}));
    EXPECT_EQ(visibleInputBoxes(MemberShape::ISection), (QList<int>{1, 2, 3, 5, 6, 7}));
    EXPECT_EQ(visibleInputBoxes(MemberShape::HollowSlab), (QList<int>{10, 11, 12, 13, 14, 15}));
    // With no shape chosen all fifteen input boxes are shown, which is how the window looks after
    // loading.
    EXPECT_EQ(visibleInputBoxes(MemberShape::None).size(), 15);
    EXPECT_EQ(memberShapeOptionName(MemberShape::Rectangle), QStringLiteral("Option1"));
    EXPECT_EQ(memberShapeOptionName(MemberShape::ISection), QStringLiteral("Option7"));
    EXPECT_EQ(memberShapeCaption(MemberShape::PiSection), QStringLiteral("Π形构件"));
    // Blank counts inside the captions.
    EXPECT_EQ(sectionLabelCaptions()[12], QStringLiteral("挖空的中间直线部分高度(m)H1＝"));
    // The blanks are part of the caption and line up the equals signs in the report. Building them
    // by count makes a lost or added blank visible in the test. Index 0 is Label1 and index 14 is
    // Label15.
    EXPECT_EQ(sectionLabelCaptions()[0], QStringLiteral("上翼缘或顶板宽度(m)") + QString(9, QLatin1Char(' ')) + QStringLiteral("BS＝"));
    EXPECT_EQ(sectionLabelCaptions()[14], QStringLiteral("空洞个数(个)") + QString(14, QLatin1Char(' ')) + QStringLiteral("N＝"));
    EXPECT_EQ(sectionToolTips()[4], QStringLiteral("对T梁为梁总高减上翼缘平均厚度、对矩形梁为梁高"));
    // Index 7 belongs to Text8, the ring's first box, which has no tool tip.
    EXPECT_TRUE(sectionToolTips()[7].isEmpty());
}
