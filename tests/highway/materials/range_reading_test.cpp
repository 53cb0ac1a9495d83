// Range texts read as one number: the pavement mix window's reading and the shared split.
#include "common/calc_error.h"
#include "highway/materials/range_reading.h"

#include "gtest_lines.h"

#include <gtest/gtest.h>

using namespace kc::highway::materials;

namespace {

struct RangeCase {
    const char* name;
    const char* text;
    double value;
};

// Hand-worked from the reading rule.
const RangeCase pavementRanges[] = {
    {"range_gives_mean", "25～50", 37.5},
    {"zero_side_takes_part", "0～20", 10},
    {"empty_low_side_takes_part", "～50", 25},
    {"empty_high_side_takes_part", "50～", 25},
    {"single_number", "32", 32},
    {"empty_text", "", 0},
    {"blanks_inside_are_read_past", " 25 ～ 50 ", 37.5},
    {"no_break_spaces_are_blanks", "\u00A025\u00A0～\u300050", 37.5},
    {"minus_sign_side", "\u22125～15", 5},
    {"both_sides_zero", "0～0", 0},
};

// A side or a text that is not one number as a whole is refused, never read by its first
// part (hand-worked: "30~34" would be 30, "26mm～32mm" 29).
const char* const pavementRefusals[] = {"30~34", "30～34～40", "a～b", "26mm～32mm", "25～50mm", "2000abc"};

TEST(PavementRangeValue, ReadsRanges)
{
    for (const RangeCase& c : pavementRanges) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(pavementRangeValue(QString::fromUtf8(c.text)), c.value);
    }
}

TEST(PavementRangeValue, RefusesWhatIsNoNumber)
{
    for (const char* text : pavementRefusals)
        EXPECT_THROW(pavementRangeValue(QString::fromUtf8(text)), kc::CalcError) << text;
}

TEST(PavementRangeValue, OverflowIsAFailure)
{
    EXPECT_THROW(pavementRangeValue(QStringLiteral("1e308～1e308")), kc::CalcError);
    EXPECT_THROW(pavementRangeValue(QStringLiteral("1e400")), kc::CalcError);
}

// The pavement design window's reading: hand-worked from its rule (the last tilde of
// either width splits; the mean only when both sides read non-zero).
const RangeCase midpoints[] = {
    {"four_lanes", "0.5～0.75", 0.625},
    {"two_lanes", "0.8～1.0", 0.9},
    {"half_width_tilde_splits_too", "0.8~1.0", 0.9},
    {"single_number", "1.0", 1},
    {"text_ending_in_tilde_reads_whole", "0.8～", 0.8},
    {"empty_low_side_reads_whole", "～1.3", 0},
    {"zero_low_side_reads_whole", "0～1.3", 0},
    {"tongue_and_groove_joint", "0.76～0.84", 0.8},
    {"thin_spaces_are_blanks", "0.8\u2009～\u20091.0", 0.9},
    {"empty_text", "", 0},
};

TEST(RangeMidpoint, ReadsFactorBoxes)
{
    for (const RangeCase& c : midpoints) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(rangeMidpoint(QString::fromUtf8(c.text)), c.value);
    }
    EXPECT_THROW(rangeMidpoint(QStringLiteral("1e308～1e308")), kc::CalcError);
    // A side that is not one number is refused (was read by its first part: 1.2, and 2.5
    // from "1～2～4" split at its last tilde).
    for (const char* text : {"1.2～abc", "1～2～4", "0.8～1.0x", "1,2"})
        EXPECT_THROW(rangeMidpoint(QString::fromUtf8(text)), kc::CalcError) << text;
}

// A strength with its unit, as the lists write it and as it is typed or pasted.
TEST(MegapascalValue, ReadsAFigureWithItsUnit)
{
    const RangeCase strengths[] = {
        {"listed_item", "4.5  MPa", 4.5},
        {"unit_without_blank", "5.0MPa", 5},
        {"figure_alone", "5", 5},
        {"minus_sign", "\u22124.5 MPa", -4.5},
        {"ideographic_space_after_the_unit", "5.0 MPa\u3000", 5},
        {"no_break_space_before_the_figure", "\u00A04.5\u00A0MPa\u00A0", 4.5},
        {"grouped_with_a_thin_space", "1\u2009000 MPa", 1000},
    };
    for (const RangeCase& c : strengths) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(megapascalValue(QString::fromUtf8(c.text)), c.value);
    }
    // Not one figure with its unit: refused, never its first part.
    for (const char* text : {"4.5 mpa", "4.5MPaMPa", "4.5 MPa 5", "4,5 MPa", "5.0 kPa", "4.5abc"})
        EXPECT_THROW(megapascalValue(QString::fromUtf8(text)), kc::CalcError) << text;
}

TEST(SplitRange, FirstOrLastTildeOfTheGivenSet)
{
    const QString both = QStringLiteral("0.8~1.0～1.2");
    const QString tildes = QString(FullWidthTilde) + HalfWidthTilde;
    const auto first = splitRange(both, tildes, SplittingTilde::First);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->low, QStringLiteral("0.8"));
    EXPECT_EQ(first->high, QStringLiteral("1.0～1.2"));
    const auto last = splitRange(both, tildes, SplittingTilde::Last);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->low, QStringLiteral("0.8~1.0"));
    EXPECT_EQ(last->high, QStringLiteral("1.2"));
    EXPECT_FALSE(splitRange(QStringLiteral("0.8~1.0"), QString(FullWidthTilde), SplittingTilde::First));
    const auto trailing = splitRange(QStringLiteral(" 0.8～"), tildes, SplittingTilde::Last);
    ASSERT_TRUE(trailing);
    EXPECT_EQ(trailing->low, QStringLiteral(" 0.8"));
    EXPECT_TRUE(trailing->high.isEmpty());
}

}  // namespace
