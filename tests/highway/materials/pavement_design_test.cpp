// The cement-concrete pavement design cores: the design tables, the axle grid rows, the
// design traffic, the equivalent base and load stress, the temperature stress with the
// check, and the report block. Expected values: the worked edge cases of the design
// rules, hand calculations, independent computations in the tests themselves (the
// year-by-year traffic sum, the section's bending stiffness by integration) and
// tests/reference/pavement_design_reference.py for the full design chain.
#include "common/calc_error.h"
#include "highway/materials/materials_messages.h"
#include "highway/materials/pavement_design.h"

#include "gtest_lines.h"
#include "pavement_examples.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::highway::materials;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// ---- design tables ----

TEST(PavementDesignTables, DesignBasisByClass)
{
    const auto motorway = designBasisFor(u8("高速公路"));
    ASSERT_TRUE(motorway);
    EXPECT_EQ(motorway->safetyLevel, u8("一级"));
    EXPECT_EQ(motorway->designPeriod, u8("30"));
    EXPECT_EQ(motorway->targetReliability, u8("95"));
    EXPECT_EQ(motorway->reliabilityIndex, u8("1.64"));
    EXPECT_EQ(motorway->variationLevels, QStringList{u8("低")});
    EXPECT_EQ(motorway->variationLevel, u8("低"));
    EXPECT_EQ(motorway->reliabilityCoefficient, u8("1.20～1.33"));
    EXPECT_EQ(motorway->comprehensiveFactor, u8("1.30"));
    const auto first = designBasisFor(u8("一级公路"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->variationLevels, (QStringList{u8("低"), u8("中")}));
    EXPECT_TRUE(first->variationLevel.isEmpty());
    EXPECT_TRUE(first->reliabilityCoefficient.isEmpty());
    const auto third = designBasisFor(u8("三级公路"));
    const auto fourth = designBasisFor(u8("四级公路"));
    ASSERT_TRUE(third && fourth);
    EXPECT_EQ(third->safetyLevel, u8("四级"));
    EXPECT_EQ(fourth->comprehensiveFactor, u8("1.10"));
    EXPECT_FALSE(designBasisFor(u8("五级公路")));
}

TEST(PavementDesignTables, Lookups)
{
    EXPECT_EQ(reliabilityCoefficientFor(90, u8("中")), u8("1.16～1.23"));
    EXPECT_EQ(reliabilityCoefficientFor(85, u8("高")), u8("1.13～1.18"));
    EXPECT_FALSE(reliabilityCoefficientFor(95, u8("高")));  // the table has no entry
    EXPECT_FALSE(reliabilityCoefficientFor(80, u8("低")));
    EXPECT_FALSE(reliabilityCoefficientFor(92, u8("低")));
    EXPECT_EQ(laneDistributionFor(u8("4车道")), u8("0.5～0.75"));
    EXPECT_FALSE(laneDistributionFor(u8(" 4车道")));  // compared exactly
    EXPECT_EQ(lateralDistributionFor(u8("收费站")), u8("0.17～0.22"));
    EXPECT_EQ(lateralDistributionFor(u8("二级及以下车道宽≤7m")), u8("0.54～0.62"));
    EXPECT_EQ(stressReductionFor(u8("拉杆企口缝")), u8("0.76～0.84"));
    EXPECT_EQ(stressReductionFor(u8("无拉杆平缝")), u8("1.00"));
    const auto zone = naturalZoneFor(u8("Ⅲ"));
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->gradientText, u8("90～95"));
    EXPECT_DOUBLE_EQ(zone->constants.a, 0.855);
    EXPECT_DOUBLE_EQ(zone->constants.c, 1.355);
    EXPECT_FALSE(naturalZoneFor(u8("Ⅰ")));
    // The type list's trailing "|" gives a fifth, empty item.
    EXPECT_EQ(axleTypeDropDown(), axleTypeItems() + QStringList{QString()});
}

TEST(PavementDesignTables, TrafficClassLimits)
{
    struct Case {
        double x;
        const char* name;
        const char* strength;
    };
    const Case cases[] = {
        {2000.0001, "特重", "5.0MPa"}, {2000, "重", "5.0MPa"}, {100.0001, "重", "5.0MPa"},
        {100, "中等", "4.5MPa"},       {3, "中等", "4.5MPa"},     {2.9999, "轻", "4.0MPa"},
        {0, "轻", "4.0MPa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const TrafficClass t = trafficClassFor(c.x);
        EXPECT_EQ(t.name, u8(c.name));
        EXPECT_EQ(t.flexuralStrength, u8(c.strength));
    }
}

// ---- axle grid rows ----

struct RowCase {
    const char* name;
    AxleRowCells before;
    bool complete;
    AxleRowCells after;
};

TEST(AxleRow, CellsByStep)
{
    const QString single = u8("单轴-双轮"), singleWheel = u8("单轴-单轮"), tandem = u8("双轴-双轮");
    const RowCase cases[] = {
        // The worked row: δi 1, kp 1·1^16, actions 1·2·0.5.
        {"standard_axle", {single, "100", "", "", "2", "0.5", ""}, true, {single, "100", "1", "1", "2", "0.5", "1"}},
        // From the reference script: a power of P and the exponent form of a small δi.
        {"single_wheel", {singleWheel, "60", "", "", "100", "0.3", ""}, true,
         {singleWheel, "60", "381.722655849718", "0.107688156631806", "100", "0.3", "3.231"}},
        {"tandem_exponent_form", {tandem, "180", "", "", "500", "1", ""}, true,
         {tandem, "180", "3.41368800845448E-06", "0.0414556671056779", "500", "1", "20.728"}},
        // No load yet: no δi where δi is a power of P (the old one goes), δi 1 for the
        // standard type; kp and the actions are 0.
        {"zero_load_has_no_power_coefficient", {singleWheel, "", "7", "9", "2", "1", "5"}, true,
         {singleWheel, "", "", "0", "2", "1", "0"}},
        {"zero_load_standard_type", {single, "", "", "", "2", "1", ""}, true, {single, "", "1", "0", "2", "1", "0"}},
        // A type outside the table has no δi: the row fails and its results are emptied.
        {"unknown_type_fails", {u8("四轴"), "200", "0.5", "3", "1", "1", "4"}, false,
         {u8("四轴"), "200", "", "", "1", "1", ""}},
        // Negative loads, counts and frequencies mean nothing (P^16 would even make a
        // negative load count): the row fails, its results emptied.
        {"negative_load_fails", {singleWheel, "-60", "2", "3", "1", "1", "4"}, false,
         {singleWheel, "-60", "", "", "1", "1", ""}},
        {"negative_load_of_the_standard_type_fails", {single, "-100", "1", "1", "1", "1", "1"}, false,
         {single, "-100", "", "", "1", "1", ""}},
        {"negative_count_fails", {single, "100", "1", "1", "-2", "1", "1"}, false,
         {single, "100", "", "", "-2", "1", ""}},
        {"negative_frequency_fails", {single, "100", "1", "1", "2", "-0.5", "1"}, false,
         {single, "100", "", "", "2", "-0.5", ""}},
        // kp overflows: no result of the earlier load stays.
        {"overflow_empties_the_results", {single, "1e30", "", "3", "1", "1", "4"}, false,
         {single, "1e30", "", "", "1", "1", ""}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        AxleRowCells cells = c.before;
        EXPECT_EQ(computeAxleRow(cells), c.complete);
        EXPECT_EQ(cells.coefficient, c.after.coefficient);
        EXPECT_EQ(cells.kp, c.after.kp);
        EXPECT_EQ(cells.actions, c.after.actions);
    }
}

TEST(AxleRow, ClearedTypeEmptiesTheResults)
{
    AxleRowCells cells{"", "100", "1", "1", "2", "0.5", "1"};
    clearAxleRowResults(cells);
    EXPECT_EQ(cells.coefficient, QString());
    EXPECT_EQ(cells.kp, QString());
    EXPECT_EQ(cells.actions, QString());
    EXPECT_EQ(cells.load, u8("100"));  // the inputs stay
}

TEST(AxleRow, Total)
{
    EXPECT_EQ(axleActionsTotal({"1", "3.231", "20.728", ""}), u8("24.959"));
    // A cell typed over with a text that is no number gives no total (was the sum without it).
    EXPECT_FALSE(axleActionsTotal({"1", "3.231", "20.728", "", "x"}));
    EXPECT_FALSE(axleActionsTotal({"1", "3.231abc"}));
    EXPECT_EQ(axleActionsTotal({"0.25"}), u8(".25"));  // a box: no zero before the point
    EXPECT_FALSE(axleActionsTotal({"1e308", "1e308"}));
}

// ---- design traffic ----

// Ne against the year-by-year sum of the truck volume: ADTT·N·365·η·Σ(1 + gr)^k, k = 0 … t − 1.
TEST(DesignTraffic, RepetitionsEqualTheYearByYearSum)
{
    struct Case {
        double adtt, n, eta, gr;
        int years;
    };
    const Case cases[] = {{3600, 24.959, 0.195, 0.05, 30}, {120.5, 1, 0.58, 0.02, 20},
                          {8000, 3.5, 0.17, 0.08, 30},     {1, 1, 1, -0.03, 15},
                          {2500, 1, 0.365, 0.061, 1},      {3600, 24.959, 0.195, 0, 30},
                          {3600, 24.959, 0.195, 1e-12, 30}, {100, 2, 0.5, -1e-9, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gr);
        double sum = 0;
        for (int k = 0; k < c.years; ++k)
            sum += std::pow(1 + c.gr, k);
        const double expected = c.adtt * c.n * 365 * c.eta * sum;
        const double ne = standardAxleRepetitions(c.adtt, c.n, c.eta, c.gr, c.years);
        EXPECT_NEAR(ne / expected, 1.0, 1e-12);
    }
    // Constant traffic: t years of the first year's, ADTT·N·365·t·η exactly.
    EXPECT_DOUBLE_EQ(standardAxleRepetitions(100, 1, 0.2, 0, 20), 100 * 365 * 20 * 0.2);
    EXPECT_THROW(standardAxleRepetitions(100, 1, 0.2, -2, 0.5), kc::CalcError);
    EXPECT_THROW(standardAxleRepetitions(100, 1, 0.2, -1, 20), kc::CalcError);
}

DesignTrafficInputs chainTraffic()
{
    // Tab 1 of the reference chain: 2 lanes, 8000 a day, 高速及一级公路, 5 %, 30 years.
    return {u8("0.8～1.0"), "0.5", "8000", u8("0.17～0.22"), "5", "30", "24.959"};
}

TEST(DesignTraffic, ReferenceChain)
{
    const DesignTraffic t = designTraffic(chainTraffic());
    ASSERT_TRUE(t.complete);
    EXPECT_EQ(t.adtt, u8("3600"));
    EXPECT_EQ(t.repetitions, u8("424892678.731"));
    ASSERT_TRUE(t.trafficClass);
    EXPECT_EQ(t.trafficClass->name, u8("特重"));
    EXPECT_EQ(t.trafficClass->flexuralStrength, u8("5.0MPa"));
    EXPECT_EQ(t.fatigueFactor, u8("3.1032"));
}

TEST(DesignTraffic, EdgeCases)
{
    // N of 0 counts as 1, the same as an empty box.
    DesignTrafficInputs zero = chainTraffic();
    zero.actions = "0";
    DesignTrafficInputs empty = chainTraffic();
    empty.actions = "";
    EXPECT_EQ(designTraffic(zero).repetitions, designTraffic(empty).repetitions);

    // A factor never given (an empty box: a lane count, road type or class never picked, no
    // traffic typed) is no factor of 0: the stage fails and writes nothing.
    const std::pair<const char*, void (*)(DesignTrafficInputs&)> missing[] = {
        {"no_eta", [](DesignTrafficInputs& in) { in.lateral = ""; }},
        {"no_lane_factor", [](DesignTrafficInputs& in) { in.laneDistribution = " "; }},
        {"no_directional_factor", [](DesignTrafficInputs& in) { in.directional = ""; }},
        {"no_daily_traffic", [](DesignTrafficInputs& in) { in.dailyTraffic = ""; }},
        {"no_design_period", [](DesignTrafficInputs& in) { in.designPeriod = ""; }},
        {"negative_directional_factor", [](DesignTrafficInputs& in) { in.directional = "-0.5"; }},
        {"negative_actions", [](DesignTrafficInputs& in) { in.actions = "-3"; }},
        {"growth_of_minus_100", [](DesignTrafficInputs& in) { in.growthRate = "-100"; }},
        {"adtt_rounding_to_0", [](DesignTrafficInputs& in) { in.dailyTraffic = "0.0001"; }},
        {"no_growth_rate", [](DesignTrafficInputs& in) { in.growthRate = " "; }},
        // Every Unicode blank is a blank: was a given growth of 0 %.
        {"growth_rate_of_an_ideographic_space", [](DesignTrafficInputs& in) { in.growthRate = u8("\u3000"); }},
        {"listed_loads_without_total",
         [](DesignTrafficInputs& in) {
             in.actions = "";
             in.axleRowsListed = true;
         }},
    };
    for (const auto& [name, change] : missing) {
        SCOPED_TRACE(name);
        DesignTrafficInputs in = chainTraffic();
        change(in);
        const DesignTraffic failed = designTraffic(in);
        EXPECT_FALSE(failed.complete);
        ASSERT_TRUE(failed.failure);
        EXPECT_EQ(failed.failure->text, AxleRowFailed);
        EXPECT_FALSE(failed.adtt);
        EXPECT_FALSE(failed.repetitions);
        EXPECT_FALSE(failed.trafficClass);
        EXPECT_FALSE(failed.fatigueFactor);
    }

    // Below 1 without a zero before the point: ADTT 1.0·0.5·1.
    DesignTrafficInputs small = chainTraffic();
    small.laneDistribution = " 1.0 ";
    small.dailyTraffic = "1";
    EXPECT_EQ(designTraffic(small).adtt, u8(".5"));

    // Ne reads the ADTT as its box shows it, rounded: 500.00085 → "500.001"; Ne by hand
    // 500.001·365·(1.05^20 − 1)·0.5/0.05 (the unrounded ADTT would give 3017273.441).
    const DesignTraffic rounded = designTraffic({"1", "0.5", "1000.0017", "0.5", "5", "20", ""});
    EXPECT_EQ(rounded.adtt, u8("500.001"));
    EXPECT_EQ(rounded.repetitions, u8("3017274.346"));

    // A growth rate of 0: constant traffic, Ne = 3600·24.959·365·30·0.195
    // (pavement_design_reference.py, growth 0).
    DesignTrafficInputs flat = chainTraffic();
    flat.growthRate = "0";
    const DesignTraffic constant = designTraffic(flat);
    ASSERT_TRUE(constant.complete);
    EXPECT_FALSE(constant.failure);
    EXPECT_EQ(constant.adtt, u8("3600"));
    EXPECT_EQ(constant.repetitions, u8("191857337.1"));
    EXPECT_EQ(constant.trafficClass->name, u8("特重"));
    EXPECT_EQ(constant.fatigueFactor, u8("2.9657"));
}

// ---- equivalent base and load stress ----

// Bending stiffness per unit width of a bonded section of layers (top down), by Simpson's
// rule over each layer about the section's neutral axis.
double sectionStiffness(const std::vector<Layer>& layers)
{
    double ez = 0, e = 0, top = 0;
    for (const Layer& l : layers) {
        e += l.modulus * l.thickness;
        ez += l.modulus * l.thickness * (top + l.thickness / 2);
        top += l.thickness;
    }
    const double neutral = ez / e;
    double d = 0;
    top = 0;
    const int steps = 200;
    for (const Layer& l : layers) {
        const double dz = l.thickness / steps;
        for (int i = 0; i < steps; i += 2) {
            auto f = [&](int k) {
                const double z = top + k * dz - neutral;
                return l.modulus * z * z;
            };
            d += dz / 3 * (f(i) + 4 * f(i + 1) + f(i + 2));
        }
        top += l.thickness;
    }
    return d;
}

TEST(EquivalentLayer, RigidityEqualsTheIntegratedSectionStiffness)
{
    const std::pair<Layer, Layer> cases[] = {
        {{0.2, 1500}, {0.18, 600}}, {{0.15, 600}, {0.3, 200}}, {{0.05, 30000}, {0.4, 80}}, {{0.2, 1}, {0.2, 1}},
    };
    for (const auto& [upper, lower] : cases) {
        SCOPED_TRACE(upper.modulus);
        const EquivalentLayer x = subjcdl(upper, lower);
        const double expected = sectionStiffness({upper, lower});
        EXPECT_NEAR(x.rigidity / expected, 1.0, 1e-12);
        EXPECT_NEAR(std::pow(x.thickness, 3) * x.modulus / 12 / x.rigidity, 1.0, 1e-12);
    }
}

TEST(EquivalentLayer, WorkedCases)
{
    // Base only, 0.2 m of 1500 MPa: Ex 1500, Dx 1500·0.008/12 = 1, hx 0.2.
    const EquivalentLayer only = equivalentBase({0.2, 1500}, {0, 600}, {0, 200});
    EXPECT_DOUBLE_EQ(only.modulus, 1500);
    EXPECT_DOUBLE_EQ(only.rigidity, 1);
    EXPECT_NEAR(only.thickness, 0.2, 1e-15);
    // Two equal layers: the same modulus, twice the thickness.
    const EquivalentLayer twice = subjcdl({0.15, 800}, {0.15, 800});
    EXPECT_DOUBLE_EQ(twice.modulus, 800);
    EXPECT_NEAR(twice.thickness, 0.3, 1e-15);
    // A thickness with a modulus of 0: Ex is reached, Dx and hx stay 0, silently.
    const EquivalentLayer broken = subjcdl({0.2, 1500}, {0.15, 0});
    EXPECT_DOUBLE_EQ(broken.modulus, 0.04 * 1500 / (0.04 + 0.0225));
    EXPECT_EQ(broken.rigidity, 0);
    EXPECT_EQ(broken.thickness, 0);
    // Both thicknesses 0: nothing reached.
    const EquivalentLayer none = subjcdl({0, 1500}, {0, 600});
    EXPECT_EQ(none.modulus, 0);
    // Subbase alone or cushion alone take the same path below the base.
    const EquivalentLayer cushion = equivalentBase({0.2, 1500}, {0, 0}, {0.18, 600});
    EXPECT_DOUBLE_EQ(cushion.rigidity, subjcdl({0.2, 1500}, {0.18, 600}).rigidity);
}

LoadStressInputs chainNewRoad()
{
    LoadStressInputs in;
    in.newRoad = true;
    in.baseThickness = "0.2";
    in.baseModulus = "1500";
    in.subbaseThickness = "0.18";
    in.subbaseModulus = "600";
    in.cushionThickness = "0.15";
    in.cushionModulus = "200";
    in.subgradeModulus = "40";
    in.stressReduction = "0.90";
    in.fatigueFactor = "3.1032";
    in.comprehensive = "1.30";
    in.slabThickness = "0.24";
    in.concreteModulus = "31000";
    return in;
}

TEST(LoadStress, ReferenceChain)
{
    const LoadStress s = loadStress(chainNewRoad());
    ASSERT_FALSE(s.failure);
    EXPECT_EQ(s.equivalentModulus, u8("240.79"));
    EXPECT_NEAR(*s.radius, 0.6507689019819053, 1e-13);
    EXPECT_NEAR(*s.loadFatigueStress, 3.750765778226074, 1e-13);
    EXPECT_EQ(s.loadFatigueStressText, u8("3.751"));

    LoadStressInputs old = chainNewRoad();
    old.newRoad = false;
    old.baseThickness = "";  // the layers are not read for an old pavement
    old.deflection = "50";
    const LoadStress o = loadStress(old);
    ASSERT_FALSE(o.failure);
    EXPECT_EQ(o.equivalentModulus, u8("234.978"));  // 13739·50^−1.04
    EXPECT_NEAR(13739 * std::pow(50, -1.04), oldPavementModulus(50), 1e-12);
    EXPECT_EQ(o.loadFatigueStressText, u8("3.769"));
}

TEST(LoadStress, Failures)
{
    // A zero base or subgrade: the message, nothing written.
    for (const char* which : {"h1", "E1", "E0"}) {
        SCOPED_TRACE(which);
        LoadStressInputs in = chainNewRoad();
        (QString(which) == "h1" ? in.baseThickness : QString(which) == "E1" ? in.baseModulus : in.subgradeModulus) = "";
        const LoadStress s = loadStress(in);
        ASSERT_TRUE(s.failure);
        EXPECT_EQ(s.failure->text, BaseOrSubgradeZero);
        EXPECT_FALSE(s.equivalentModulus);
        EXPECT_FALSE(s.radius);
    }
    // A subbase thickness with an empty modulus: subjcdl leaves hx 0, the stage fails.
    LoadStressInputs noModulus = chainNewRoad();
    noModulus.cushionThickness = "";
    noModulus.subbaseModulus = "";
    const LoadStress s = loadStress(noModulus);
    ASSERT_TRUE(s.failure);
    EXPECT_EQ(s.failure->text, StressComputationFailed);
    EXPECT_FALSE(s.loadFatigueStress);

    // Every other failure gives the message and no result at all: an old pavement without
    // a deflection (Et 0), a factor never given, a slab of no thickness, layers of no use.
    const std::pair<const char*, void (*)(LoadStressInputs&)> failures[] = {
        {"old_pavement_without_deflection", [](LoadStressInputs& in) { in.newRoad = false; }},
        {"no_kr", [](LoadStressInputs& in) { in.stressReduction = ""; }},
        {"no_kf", [](LoadStressInputs& in) { in.fatigueFactor = ""; }},
        {"no_kc", [](LoadStressInputs& in) { in.comprehensive = ""; }},
        {"no_slab_thickness", [](LoadStressInputs& in) { in.slabThickness = "0"; }},
        {"no_concrete_modulus", [](LoadStressInputs& in) { in.concreteModulus = ""; }},
        {"negative_kf", [](LoadStressInputs& in) { in.fatigueFactor = "-3"; }},
        {"negative_base", [](LoadStressInputs& in) { in.baseThickness = "-0.2"; }},
        {"negative_subbase", [](LoadStressInputs& in) { in.subbaseThickness = "-0.18"; }},
        {"cushion_without_modulus", [](LoadStressInputs& in) { in.cushionModulus = ""; }},
        // Ex/E0 of 1: a = 6.22·(1 − 1.51) < 0, so Et < 0.
        {"negative_equivalent_modulus",
         [](LoadStressInputs& in) {
             in.subbaseThickness = "";
             in.cushionThickness = "";
             in.baseModulus = "40";
         }},
    };
    for (const auto& [name, change] : failures) {
        SCOPED_TRACE(name);
        LoadStressInputs in = chainNewRoad();
        change(in);
        const LoadStress f = loadStress(in);
        ASSERT_TRUE(f.failure);
        EXPECT_EQ(f.failure->text, StressComputationFailed);
        EXPECT_FALSE(f.equivalentModulus);
        EXPECT_FALSE(f.radius);
        EXPECT_FALSE(f.loadFatigueStress);
        EXPECT_FALSE(f.loadFatigueStressText);
    }
}

TEST(LoadStress, FactorsAsRead)
{
    // "拉杆企口缝" reads 0.8: σpr scales by 0.8 / 0.90.
    LoadStressInputs groove = chainNewRoad();
    groove.stressReduction = u8(" 0.76～0.84 ");
    EXPECT_NEAR(*loadStress(groove).loadFatigueStress, 3.750765778226074 * 0.8 / 0.9, 1e-13);
}

// ---- temperature stress and the check ----

TemperatureInputs chainTemperature()
{
    TemperatureInputs in;
    in.expansion = "0.00001";
    in.concreteModulus = "31000";
    in.gradient = u8("86～92");
    in.slabThickness = "0.24";
    in.stressCoefficient = "0.6";
    in.flexuralStrength = "5.0MPa";
    in.reliability = u8("1.20～1.33");
    in.zone = ZoneConstants{0.841, 0.058, 1.323};
    in.loadFatigueStress = 3.750765778226074;
    return in;
}

TEST(TemperatureStress, ReferenceChain)
{
    const TemperatureStress t = temperatureStress(chainTemperature());
    ASSERT_TRUE(t.complete);
    EXPECT_EQ(t.warpingStress, u8("1.92"));
    EXPECT_EQ(t.fatigueFactor, u8(".466"));
    EXPECT_EQ(t.fatigueStress, u8(".895"));
    EXPECT_EQ(t.combined, u8("5.877"));
    EXPECT_EQ(t.verdict, u8("需增加板厚"));
}

TEST(TemperatureStress, WorkedCasesAndVerdicts)
{
    // σm = 0.00001·30000·0.24·88·0.5/2.
    TemperatureInputs warp = chainTemperature();
    warp.concreteModulus = "30000";
    warp.gradient = "88";
    warp.stressCoefficient = "0.5";
    EXPECT_EQ(temperatureStress(warp).warpingStress, u8("1.584"));
    // The zone's range counts with its lower bound: "90～95" as 90.
    TemperatureInputs zone3 = warp;
    zone3.gradient = u8("90～95");
    EXPECT_EQ(temperatureStress(zone3).warpingStress, u8("1.62"));  // 1.584·90/88
    // With a = b = 0, σtr = 0: e = γr·σpr against fr; equal passes.
    TemperatureInputs flat = chainTemperature();
    flat.zone = ZoneConstants{0, 0, 1};
    flat.reliability = "2";
    flat.loadFatigueStress = 2.5;
    EXPECT_EQ(temperatureStress(flat).verdict, u8("通过验算"));
    flat.loadFatigueStress = 2.5000001;
    EXPECT_EQ(temperatureStress(flat).verdict, u8("需增加板厚"));
    flat.flexuralStrength = "4.5";  // typed by hand
    flat.loadFatigueStress = 2.25;
    EXPECT_EQ(temperatureStress(flat).verdict, u8("通过验算"));
}

TEST(TemperatureStress, Failures)
{
    // No zone ever picked: the message, nothing written.
    TemperatureInputs noZone = chainTemperature();
    noZone.zone.reset();
    const TemperatureStress n = temperatureStress(noZone);
    ASSERT_TRUE(n.failure);
    EXPECT_EQ(n.failure->text, StressComputationFailed);
    EXPECT_FALSE(n.warpingStress);
    // Every other failure: the same message, nothing written. A value never given (fr of
    // a traffic stage not run, Bx not yet read off the chart, a variation level never
    // picked), a negative Bx, no load stage, a kt below 0.
    const std::pair<const char*, void (*)(TemperatureInputs&)> failures[] = {
        {"no_fr", [](TemperatureInputs& in) { in.flexuralStrength = ""; }},
        {"no_bx", [](TemperatureInputs& in) { in.stressCoefficient = ""; }},
        {"negative_bx", [](TemperatureInputs& in) { in.stressCoefficient = "-0.6"; }},
        {"no_reliability_coefficient", [](TemperatureInputs& in) { in.reliability = ""; }},
        {"no_gradient", [](TemperatureInputs& in) { in.gradient = ""; }},
        {"no_expansion", [](TemperatureInputs& in) { in.expansion = ""; }},
        {"no_load_stage", [](TemperatureInputs& in) { in.loadFatigueStress.reset(); }},
        // σm = 0.24 against fr 5: a·(σm/fr)^c = 0.841·0.048^1.323 = 0.0151 < b = 0.058.
        {"negative_kt", [](TemperatureInputs& in) { in.stressCoefficient = "0.075"; }},
    };
    for (const auto& [name, change] : failures) {
        SCOPED_TRACE(name);
        TemperatureInputs in = chainTemperature();
        change(in);
        const TemperatureStress f = temperatureStress(in);
        ASSERT_TRUE(f.failure);
        EXPECT_EQ(f.failure->text, StressComputationFailed);
        EXPECT_FALSE(f.complete);
        EXPECT_FALSE(f.warpingStress);
        EXPECT_FALSE(f.fatigueFactor);
        EXPECT_FALSE(f.fatigueStress);
        EXPECT_FALSE(f.combined);
        EXPECT_FALSE(f.verdict);
    }
}

TEST(TemperatureStress, SlabRatio)
{
    EXPECT_EQ(slabRatioText("5", 0.6507689019819053), u8("7.68"));
    EXPECT_FALSE(slabRatioText("", 0.65));  // no slab length: no ratio of 0
    EXPECT_FALSE(slabRatioText("-5", 0.65));
    EXPECT_FALSE(slabRatioText("5", 0));
    EXPECT_FALSE(slabRatioText("1e400", 0.65));
}

// ---- the report block ----

TEST(PavementReport, WantedWhenAStageWroteAResult)
{
    EXPECT_FALSE(pavementReportWanted(NoInputNeeded, u8(" 不用输入 "), NoInputNeeded));
    EXPECT_TRUE(pavementReportWanted(u8("轻"), NoInputNeeded, NoInputNeeded));
    EXPECT_TRUE(pavementReportWanted(NoInputNeeded, "", NoInputNeeded));
    EXPECT_TRUE(pavementReportWanted(NoInputNeeded, NoInputNeeded, u8("通过验算")));
    // Only blanks are trimmed: a tab or a full-width space left around the text makes it
    // differ from the untouched box.
    EXPECT_TRUE(pavementReportWanted(u8("不用输入\t"), NoInputNeeded, NoInputNeeded));
    EXPECT_TRUE(pavementReportWanted(NoInputNeeded, u8("\u3000不用输入"), NoInputNeeded));
}

TEST(PavementReport, LinesAsTheBoxesHoldThem)
{
    PavementReportInputs in;
    in.method = AxleMethod::None;
    in.axleLoadGrid = {axleLoadGridHeadings(),
                       {"1", u8("单轴-双轮"), "100", "1", "1", "2", "0.5", "1"},
                       {"2", " ", "50", "", "", "", "", "3"},  // no type: left out
                       {"3", "", "", "", "", "", "", ""}};
    in.actions = "4";
    for (size_t i = 0; i < in.designFactors.size(); ++i)
        in.designFactors[i] = u8(pavement_examples::ChainDesignFactors[i]);
    for (size_t i = 0; i < in.distribution.size(); ++i)
        in.distribution[i] = u8(pavement_examples::ChainDistribution[i]);
    in.stressParameters = {"4.0MPa", "", "", "", "", "", "", u8("Ⅱ"), u8("83～88")};
    in.base = BaseKind::NewRoad;
    in.layers = {"0.2", "1500", "", "", "0.15", "200"};
    in.subgradeModulus = "40";
    in.equivalentModulus = NoInputNeeded;
    in.loadFatigueStress = NoInputNeeded;
    in.temperature = {"0.00001", "", "", "", NoInputNeeded, NoInputNeeded, NoInputNeeded, NoInputNeeded,
                      NoInputNeeded};
    kc::test::expectLines(pavementDesignReport(in),
                          kc::test::lines({
                              "    《水泥混凝土路面设计》",
                              "    －－－－轴载换算－－－－",
                              "    序号    轴-轮型    Pi轴重(KN)    δi轴轮型系数    kp,ij系数    ni出现次数    "
                              "Pij频率(分数)    作用次数",
                              "    1    单轴-双轮    100    1    1    2    0.5    1",
                              "    作用次数＝4",
                          })
                              + pavement_examples::ChainBasisLines + kc::test::lines({
                              "    －－－－荷载应力－－－－",
                              "    砼弯拉强度标准＝4.0MPa",
                              "    纵缝类型＝",
                              "    应力折减系数kr＝",
                              "    疲劳应力系数kf＝",
                              "    综合系数    kc＝",
                              "    混凝土板厚度(m)＝",
                              "    混凝土弹性模量(Mpa)＝",
                              "    公路自然区＝Ⅱ",
                              "    最大温度梯度Tg = 83～88",
                              "    新建公路",
                              "    基层厚度(m)＝0.2        基层回弹模量(MPa)＝1500",
                              "    底基层厚(m)＝        底基层模量(MPa)＝",
                              "    垫层厚度(m)＝0.15        垫层回弹模量(MPa)＝200",
                              "    路床顶回弹模量(MPa)＝40",
                              "    基层顶当量模量(Et)＝不用输入",
                              "    荷载疲劳应力σpr MPa＝不用输入",
                              "    －－－－温度应力－－－－",
                              "    线膨胀系数αc＝0.00001",
                              "    横缝间距(板长m)＝",
                              "    查表l/r＝",
                              "    温度应力系数Bx＝",
                              "    温度疲劳系数kt＝不用输入",
                              "    温度翘曲应力σm＝不用输入",
                              "    温度疲劳应力σt＝不用输入",
                              "    综合疲劳作用＝不用输入",
                              "    计算结论＝不用输入",
                          }));

    const qsizetype newRoadLines = pavementDesignReport(in).size();
    in.method = AxleMethod::Vehicle;
    in.base = BaseKind::OldPavement;
    in.deflection = "50";
    const QStringList old = pavementDesignReport(in);
    EXPECT_EQ(old[2], u8("    轴载分析方法：车辆当量轴载系数法"));
    EXPECT_TRUE(old.contains(u8("    旧柔性路面")));
    EXPECT_TRUE(old.contains(u8("    回弹弯沉值(0.01mm)＝50")));
    EXPECT_FALSE(old.contains(u8("    新建公路")));
    EXPECT_EQ(old.size(), newRoadLines - 5 + 2 + 1);  // five layer lines out, two in, the method line
}

}  // namespace
