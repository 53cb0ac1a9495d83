// The limit comparison: figures that are their limit in the typed decimals but land a few
// units in the last place beside it in binary are at the limit; a figure one visible digit
// away is not. The binary values are those of the expressions written beside them (each
// checked here, so a row cannot claim a landing that does not happen).
#include "common/limit_compare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace kc;

namespace {

double meanOfSevenDividedEach(double x)
{
    double s = 0;
    for (int i = 0; i < 7; ++i)
        s += x / 7;
    return s;
}

struct SideCase {
    const char* name;
    double value;
    double limit;
    double scale;
    LimitSide expected;
};

const char* sideName(LimitSide s)
{
    switch (s) {
    case LimitSide::Below: return "Below";
    case LimitSide::At: return "At";
    case LimitSide::Above: return "Above";
    case LimitSide::Unordered: return "Unordered";
    }
    return "?";
}

}  // namespace

TEST(LimitCompare, BinaryLandingsBesideTheLimitAreAtIt)
{
    // The landings themselves, so the rows below test what they say.
    ASSERT_LT(meanOfSevenDividedEach(46), 46.0);
    ASSERT_GT(1.05 * 4.5, 4.725);
    ASSERT_LT(4.002 / 6, 0.667);
    ASSERT_GT(0.1 + 0.2, 0.3);

    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const SideCase cases[] = {
        {"mean_of_seven_46_is_46", meanOfSevenDividedEach(46), 46, 0, LimitSide::At},
        {"mean_4725_is_105_times_45", 4.725, 1.05 * 4.5, 0, LimitSide::At},
        {"cp_4002_over_6_is_0667", 4.002 / 6, 0.667, 0, LimitSide::At},
        {"sum_01_02_is_03", 0.1 + 0.2, 0.3, 0, LimitSide::At},
        {"exactly_equal", 27, 27, 0, LimitSide::At},
        {"negative_at_limit", -(0.1 + 0.2), -0.3, 0, LimitSide::At},
        {"zero_is_zero", 0.0, -0.0, 0, LimitSide::At},
        // A visible digit away stays where it is, even the ninth significant one.
        {"a_thousandth_below_46", 45.999, 46, 0, LimitSide::Below},
        {"a_thousandth_above_0667", 0.668, 0.667, 0, LimitSide::Above},
        {"seventh_decimal_above_1333", 1.3330001, 1.333, 0, LimitSide::Above},
        {"ninth_significant_digit_below", 45.9999999, 46, 0, LimitSide::Below},
        {"large_figures_keep_their_digits", 123456.789, 123456.788, 0, LimitSide::Above},
        {"small_figures_keep_their_digits", 0.000012, 0.000013, 0, LimitSide::Below},
        // About 0: a difference that cancels is judged relative to the terms it came from.
        {"cancelled_difference_without_scale_is_above_zero", 0.1 + 0.2 - 0.3, 0, 0, LimitSide::Above},
        {"cancelled_difference_with_its_scale_is_zero", 0.1 + 0.2 - 0.3, 0, 0.3, LimitSide::At},
        {"scale_does_not_swallow_a_real_difference", 0.001, 0, 0.3, LimitSide::Above},
        // Outside the finite numbers the built-in order holds.
        {"infinity_beyond_any_limit", inf, 1e300, 0, LimitSide::Above},
        {"finite_below_infinity", 1e300, inf, 0, LimitSide::Below},
        {"infinities_equal", inf, inf, 0, LimitSide::At},
        {"largest_values_do_not_overflow", std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 0,
         LimitSide::Above},
        {"nan_is_unordered", nan, 1, 0, LimitSide::Unordered},
        {"nan_limit_is_unordered", 1, nan, 0, LimitSide::Unordered},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(sideName(compareWithLimit(c.value, c.limit, c.scale)), sideName(c.expected)) << c.name;
}

TEST(LimitCompare, TheFourVerdictFormsTreatEqualityAsTheirRuleSays)
{
    const double mean = meanOfSevenDividedEach(46);  // 46 in the decimals, just below in binary
    EXPECT_TRUE(reachesLimit(mean, 46));
    EXPECT_TRUE(withinLimit(mean, 46));
    EXPECT_FALSE(exceedsLimit(mean, 46));
    EXPECT_FALSE(shortOfLimit(mean, 46));
    EXPECT_TRUE(atLimit(mean, 46));

    EXPECT_FALSE(reachesLimit(45.99, 46));
    EXPECT_TRUE(shortOfLimit(45.99, 46));
    EXPECT_TRUE(withinLimit(45.99, 46));
    EXPECT_TRUE(exceedsLimit(46.01, 46));
    EXPECT_FALSE(withinLimit(46.01, 46));

    // A NaN passes no verdict form, as with the built-in operators.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(reachesLimit(nan, 1));
    EXPECT_FALSE(withinLimit(nan, 1));
    EXPECT_FALSE(exceedsLimit(nan, 1));
    EXPECT_FALSE(shortOfLimit(nan, 1));
    EXPECT_FALSE(atLimit(nan, 1));
}

// Typed figures compared exactly in their decimals: sums that are their limit in the typed
// decimals are at it whichever way binary rounding lands (6.9 + 68.1 is 75.0 in binary, 100 ×
// 0.75 too, but 5.5 + 48.5 against 54 and 14.5 + 14.5 against 100 × 0.29 = 28.999999999999996
// are not); a figure one digit beyond the fifteenth apart is decided as it stands.
TEST(LimitCompare, TypedDecimalsCompareExactly)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<double> terms;  // one or two
        double limit;
        int shift;
        LimitSide expected;
    } cases[] = {
        {"6.9_plus_68.1_is_0.75_m", {6.9, 68.1}, 0.75, 2, LimitSide::At},
        {"6.2_plus_68.8_is_0.75_m", {6.2, 68.8}, 0.75, 2, LimitSide::At},
        {"5.5_plus_48.5_is_0.54_m", {5.5, 48.5}, 0.54, 2, LimitSide::At},
        {"5.5_plus_48.6_beyond_0.54_m", {5.5, 48.6}, 0.54, 2, LimitSide::Above},
        {"14.5_plus_14.5_is_0.29_m", {14.5, 14.5}, 0.29, 2, LimitSide::At},
        {"0.1_plus_0.2_is_0.3", {0.1, 0.2}, 0.3, 0, LimitSide::At},
        {"a_ten_billionth_below", {6.9, 68.0999999999}, 0.75, 2, LimitSide::Below},
        {"fifteen_digits_above", {6.9, 68.1000000000001}, 0.75, 2, LimitSide::Above},
        {"negative_terms", {-6.9, 81.9}, 0.75, 2, LimitSide::At},
        {"zero_sum_zero_limit", {0.0, -0.0}, 0, 0, LimitSide::At},
        {"tiny_and_huge", {1e-300, 1e300}, 1e300, 0, LimitSide::Above},
        {"shift_below_one", {7.5}, 75, -1, LimitSide::At},
        {"infinity_above", {inf, 1}, 2, 0, LimitSide::Above},
        {"overflowing_sum_above", {1e308, 1e308}, 1e308, 0, LimitSide::Above},
        {"nan_unordered", {nan, 1}, 2, 0, LimitSide::Unordered},
        {"nan_limit_unordered", {1}, nan, 0, LimitSide::Unordered},
    };
    for (const Case& c : cases) {
        const LimitSide side = c.terms.size() == 1 ? compareTypedDecimals({c.terms[0]}, c.limit, c.shift)
                                                   : compareTypedDecimals({c.terms[0], c.terms[1]}, c.limit, c.shift);
        EXPECT_STREQ(sideName(side), sideName(c.expected)) << c.name;
    }
}
