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
        // A load of 0 leaves δi as it was; kp and the actions are 0.
        {"zero_load_keeps_coefficient", {singleWheel, "", "7", "9", "2", "1", "5"}, true,
         {singleWheel, "", "7", "0", "2", "1", "0"}},
        // A type outside the table leaves δi as it was and goes on with it.
        {"unknown_type_keeps_coefficient", {u8("四轴"), "200", "0.5", "", "1", "1", ""}, true,
         {u8("四轴"), "200", "0.5", "32768", "1", "1", "32768"}},
        // A negative load to a fractional power: nothing written.
        {"negative_load_fails_first", {singleWheel, "-60", "2", "3", "1", "1", "4"}, false,
         {singleWheel, "-60", "2", "3", "1", "1", "4"}},
        // kp overflows: δi stays written, kp and the actions keep their texts.
        {"overflow_keeps_earlier_cells", {single, "1e30", "", "3", "1", "1", "4"}, false,
         {single, "1e30", "1", "3", "1", "1", "4"}},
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

TEST(AxleRow, Total)
{
    EXPECT_EQ(axleActionsTotal({"1", "3.231", "20.728", "", "x"}), u8("24.959"));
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
                          {2500, 1, 0.365, 0.061, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gr);
        double sum = 0;
        for (int k = 0; k < c.years; ++k)
            sum += std::pow(1 + c.gr, k);
        const double expected = c.adtt * c.n * 365 * c.eta * sum;
        const double ne = standardAxleRepetitions(c.adtt, c.n, c.eta, c.gr, c.years);
        EXPECT_NEAR(ne / expected, 1.0, 1e-12);
    }
    EXPECT_THROW(standardAxleRepetitions(100, 1, 0.2, 0, 20), kc::CalcError);
    EXPECT_THROW(standardAxleRepetitions(100, 1, 0.2, -2, 0.5), kc::CalcError);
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

    // An empty η gives Ne 0: "轻" with kf 0.
    DesignTrafficInputs noEta = chainTraffic();
    noEta.lateral = "";
    const DesignTraffic light = designTraffic(noEta);
    ASSERT_TRUE(light.complete);
    EXPECT_EQ(light.repetitions, u8("0"));
    EXPECT_EQ(light.trafficClass->name, u8("轻"));
    EXPECT_EQ(light.fatigueFactor, u8("0"));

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

    // A growth rate of 0: the ADTT is written, nothing after it.
    DesignTrafficInputs flat = chainTraffic();
    flat.growthRate = "0";
    const DesignTraffic failed = designTraffic(flat);
    EXPECT_FALSE(failed.complete);
    EXPECT_EQ(failed.adtt, u8("3600"));
    EXPECT_FALSE(failed.repetitions);
    EXPECT_FALSE(failed.trafficClass);
    EXPECT_FALSE(failed.fatigueFactor);

    // A negative ADTT: Ne and the class are written, kf = Ne^0.057 cannot be.
    DesignTrafficInputs negative = chainTraffic();
    negative.directional = "-0.5";
    const DesignTraffic noKf = designTraffic(negative);
    EXPECT_FALSE(noKf.complete);
    EXPECT_TRUE(noKf.trafficClass);
    EXPECT_FALSE(noKf.fatigueFactor);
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

    // An old pavement without a deflection: Et 0 is written as "0", then r fails.
    LoadStressInputs old = chainNewRoad();
    old.newRoad = false;
    const LoadStress o = loadStress(old);
    ASSERT_TRUE(o.failure);
    EXPECT_EQ(o.failure->text, StressComputationFailed);
    EXPECT_EQ(o.equivalentModulus, u8("0"));
    EXPECT_FALSE(o.radius);

    // A slab thickness of 0: r (0) is reached, σps = … h^−2 is not.
    LoadStressInputs thin = chainNewRoad();
    thin.slabThickness = "0";
    const LoadStress t = loadStress(thin);
    ASSERT_TRUE(t.failure);
    EXPECT_EQ(t.radius, 0.0);
    EXPECT_FALSE(t.loadFatigueStress);
}

TEST(LoadStress, FactorsAsRead)
{
    // kf empty (traffic stage not run): σpr 0.
    LoadStressInputs noKf = chainNewRoad();
    noKf.fatigueFactor = "";
    const LoadStress zero = loadStress(noKf);
    ASSERT_FALSE(zero.failure);
    EXPECT_EQ(*zero.loadFatigueStress, 0);
    EXPECT_EQ(zero.loadFatigueStressText, u8("0"));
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
    // fr empty: σm written, then silently nothing more.
    TemperatureInputs noFr = chainTemperature();
    noFr.flexuralStrength = "";
    const TemperatureStress f = temperatureStress(noFr);
    EXPECT_FALSE(f.failure);
    EXPECT_FALSE(f.complete);
    EXPECT_EQ(f.warpingStress, u8("1.92"));
    EXPECT_FALSE(f.fatigueFactor);
    EXPECT_FALSE(f.verdict);
    // σm of 0 (no Bx): nothing after σm.
    TemperatureInputs noBx = chainTemperature();
    noBx.stressCoefficient = "";
    const TemperatureStress b = temperatureStress(noBx);
    EXPECT_FALSE(b.complete);
    EXPECT_EQ(b.warpingStress, u8("0"));
    EXPECT_FALSE(b.fatigueFactor);
}

TEST(TemperatureStress, SlabRatio)
{
    EXPECT_EQ(slabRatioText("5", 0.6507689019819053), u8("7.68"));
    EXPECT_EQ(slabRatioText("", 0.65), u8("0"));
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
