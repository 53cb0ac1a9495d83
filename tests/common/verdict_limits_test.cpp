// Verdicts at their limits, one table per verdict: figures chosen so that binary arithmetic
// lands just beside the limit while the typed decimals put them on it, and the step beside
// (a typed or printed digit away), which keeps its verdict. The expected verdicts are the
// exact decimal ones of tests/reference/verdict_limits_reference.py, which also shows on
// which side binary arithmetic lands for each "on" row.
#include "bridge/design/flexure_design.h"
#include "bridge/design/load_combination.h"
#include "bridge/foundations/circular_eccentric.h"
#include "highway/testing/frequency_histogram.h"
#include "highway/testing/strength_evaluation.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::highway::testing;

namespace {

struct StrengthCase {
    const char* name;
    StrengthKind kind;
    const char* design;
    QStringList strengths;
    bool condition1;
    bool condition2;
};

QStringList times(int n, const char* value)
{
    QStringList s;
    for (int i = 0; i < n; ++i)
        s << QString::fromUtf8(value);
    return s;
}

bool hasLineStarting(const QStringList& lines, const QString& start)
{
    for (const QString& line : lines)
        if (line.startsWith(start))
            return true;
    return false;
}

}  // namespace

TEST(VerdictLimits, StrengthConditionsLetEqualityPass)
{
    using K = StrengthKind;
    const StrengthCase cases[] = {
        {"compressive_mean_on_115R", K::Compressive, "40", times(7, "46"), true, true},
        {"compressive_mean_a_digit_below_115R", K::Compressive, "40", times(6, "46") << "45.99", false, true},
        {"compressive_min_on_095R", K::Compressive, "8.3", {"11", "11", "7.885"}, true, true},
        {"compressive_min_a_digit_below_095R", K::Compressive, "8.3", {"11", "11", "7.884"}, true, false},
        {"compressive_raised_deviation_on_09R", K::Compressive, "25", times(10, "25.05"), true, true},
        {"compressive_raised_deviation_a_digit_below", K::Compressive, "25", times(10, "25.04"), false, true},
        {"flexural_mean_on_105R", K::Flexural, "4.5", {"4.7", "4.75"}, true, true},
        {"flexural_mean_a_digit_below_105R", K::Flexural, "4.5", {"4.7", "4.749"}, false, true},
        {"flexural_value_on_085R", K::Flexural, "5.9", {"5.015", "7.5"}, true, true},
        {"flexural_value_a_digit_below_085R", K::Flexural, "5.9", {"5.014", "7.5"}, true, false},
        {"shotcrete_value_on_09R", K::Shotcrete, "1.1", {"0.99", "1.5"}, true, true},
        {"shotcrete_mean_on_105R", K::Shotcrete, "1.1", {"1.155", "1.155"}, true, true},
        {"mortar_value_on_075R", K::Mortar, "1.1", {"0.825", "1.5"}, true, true},
        {"mortar_value_a_digit_below_075R", K::Mortar, "1.1", {"0.824", "1.5"}, true, false},
    };
    for (const auto& c : cases) {
        StrengthInputs in;
        in.kind = c.kind;
        in.designText = QString::fromUtf8(c.design);
        in.countText = QString::number(c.strengths.size());
        in.strengths = c.strengths;
        const ListOutcome out = evaluateStrength(in);
        ASSERT_TRUE(out.ok()) << c.name;
        EXPECT_EQ(out.lines.contains(QStringLiteral("  试件强度符合评定要求")), c.condition1 && c.condition2) << c.name;
        EXPECT_EQ(hasLineStarting(out.lines, QStringLiteral("不合格 不符合条件1 ")), !c.condition1) << c.name;
        EXPECT_EQ(hasLineStarting(out.lines, QStringLiteral("不合格 不符合条件2 ")), !c.condition2) << c.name;
    }
}

TEST(VerdictLimits, CapabilityBoundsAreTheTypedDecimals)
{
    struct Case {
        const char* name;
        const char* upper;
        const char* lower;
        const char* verdict;
    };
    // Values 9, 10, 11: mean 10, S 1.
    const Case cases[] = {
        {"cp_0667_is_not_enough", "12.001", "7.999", "    工序能力不够"},
        {"cp_a_digit_below_0667_is_far_from_enough", "12.0009", "7.999", "    工序能力非常不足"},
        {"cp_1_is_fairly_ideal", "13.002", "7", "    工序能力较理想"},
        {"cp_a_digit_below_1_is_not_enough", "12.999", "7", "    工序能力不够"},
        {"cp_1333_above_by_binary_is_ideal", "14.003", "6.001", "    工序能力理想"},
        {"cp_1333_below_by_binary_is_ideal", "14.007", "6.001", "    工序能力理想"},
        {"cp_a_digit_above_1333_is_ample", "13.9993", "6.0007", "    工序能力充分"},
    };
    for (const auto& c : cases) {
        HistogramInputs in;
        in.countText = QStringLiteral("3");
        in.upperText = QString::fromUtf8(c.upper);
        in.lowerText = QString::fromUtf8(c.lower);
        in.values = QStringList{QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11")};
        const auto out = frequencyHistogram(in);
        ASSERT_TRUE(out.ok()) << c.name;
        EXPECT_TRUE(out.value().lines.contains(QString::fromUtf8(c.verdict))) << c.name;
    }
    // The Part's own edge: 1.3330001 unrounded is ample, 1.333 ideal.
    EXPECT_EQ(capabilityVerdict(1.3330001), QStringLiteral("    工序能力充分"));
    EXPECT_EQ(capabilityVerdict(1.333), QStringLiteral("    工序能力理想"));
}

TEST(VerdictLimits, CircularDesignPassesItsOwnCheck)
{
    using namespace kc::bridge::foundations;
    struct Case {
        const char* name;
        double N, M, d, l0;
    };
    // Members whose found area the check put short of N (25号, Ⅱ级, a = 0.05 m).
    const Case cases[] = {
        {"design_example_002_percent_short", 5000, 1500, 1.0, 5},
        {"a_tenth_of_a_percent_short", 4000, 1500, 1.0, 5},
        {"slender_two_kilonewtons_short", 6000, 1500, 1.0, 12},
        {"small_moment_thin_member", 6000, 300, 0.8, 5},
        {"large_force_small_moment", 8000, 100, 0.8, 5},
    };
    for (const auto& c : cases) {
        CircleInputs in;
        in.Ra = 14500;
        in.Eh = 2.85e7;
        in.Rg = 340000;
        in.Eg = 2.0e8;
        in.N = c.N;
        in.M = c.M;
        in.d = c.d;
        in.a = 0.05;
        in.l0 = c.l0;
        const kc::Result<CircleResult> designed = circleCompute(in);
        ASSERT_TRUE(designed.ok() && designed.value().design) << c.name;
        in.Ag = designed.value().design->As;  // the shown area, typed for the check
        const kc::Result<CircleResult> checked = circleCompute(in);
        ASSERT_TRUE(checked.ok() && checked.value().check) << c.name;
        EXPECT_TRUE(checked.value().check->passes) << c.name << " Nq " << checked.value().check->Nq;
    }
    // The step beside: the area the example's iteration finds is 0.02 % short and still
    // fails (Nq 4999.185 kN, verdict_limits_reference.py).
    CircleInputs in;
    in.Ra = 14500;
    in.Eh = 2.85e7;
    in.Rg = 340000;
    in.Eg = 2.0e8;
    in.N = 5000;
    in.M = 1500;
    in.d = 1.0;
    in.a = 0.05;
    in.l0 = 5;
    in.Ag = 95.709;
    const kc::Result<CircleResult> found = circleCompute(in);
    ASSERT_TRUE(found.ok() && found.value().check);
    EXPECT_EQ(found.value().check->Nq, 4999.185);
    EXPECT_FALSE(found.value().check->passes);
}

TEST(VerdictLimits, FlexuralCheckLetsTheMomentEqualTheCapacity)
{
    using namespace kc::bridge::design;
    // 25号, Ⅱ级, b 0.3 m, H 0.6 m, a 0.05 m, four 25 mm bars, two 16 mm bars at a' 0.04 m:
    // Mu = (435·12.204·48.898 + 340·4.0212·51)/1250 = 263.45 kN·m by hand; the verdict is on
    // the printed Mu against the typed M, magnitudes compared.
    struct Case {
        const char* name;
        double moment;
        bool passes;
    };
    const Case cases[] = {
        {"moment_equal_to_capacity", 263.45, true},
        {"moment_a_cent_above", 263.46, false},
        {"negative_moment_equal_in_magnitude", -263.45, true},
        {"moment_a_cent_below", 263.44, true},
    };
    for (const auto& c : cases) {
        FlexureInputs in;
        in.concreteGrade = QStringLiteral("25号");
        in.tensionGrade = QStringLiteral("Ⅱ级");
        in.compressionGrade = QStringLiteral("Ⅱ级");
        in.check = true;
        in.width = 0.3;
        in.height = 0.6;
        in.tensionCover = 0.05;
        in.compressionCover = 0.04;
        in.tensionDiameter = 25;
        in.tensionCount = 4;
        in.compressionDiameter = 16;
        in.compressionCount = 2;
        in.moment = c.moment;
        const auto r = flexureRun(in);
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(std::abs(r->ultimateMoment), 263.45) << c.name;
        EXPECT_EQ(r->passes, c.passes) << c.name;
    }
}

TEST(VerdictLimits, VehicleShareBandsTakeTheTypedShare)
{
    using namespace kc::bridge::design;
    // SG 6.7 and vehicle 3.3: the share is 33 % in the decimals (3.3/10), 32.99999999999999
    // in binary. Ⅰ = (1.2·6.7 + 1.4·3.3)·1.03 = 13.0398, cut 13.039 (hand calculation); the
    // band below would give ·1.05 = 13.293.
    CombinationInputs in;
    in.selfWeight = 6.7;
    in.vehicle = 3.3;
    const Combinations at33 = combineLoads(combinationSums(in));
    EXPECT_EQ(at33.one, 13.039);
    // A digit below, SG 6.71: share 32.97 %, the lower band: (8.052 + 4.62)·1.05 = 13.3056.
    in.selfWeight = 6.71;
    EXPECT_EQ(combineLoads(combinationSums(in)).one, 13.305);
}
