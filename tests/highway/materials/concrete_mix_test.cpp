// Ordinary concrete mix: both methods with the site mix, the values carried through the
// boxes, the failures and what they leave, the reference-table picks. Expected values: the
// worked example (mix_examples.h) and tests/reference/concrete_mix_reference.py.
#include "highway/materials/concrete_mix.h"
#include "highway/materials/concrete_mix_tables.h"
#include "highway/materials/materials_messages.h"

#include "gtest_lines.h"
#include "mix_examples.h"

#include <gtest/gtest.h>

using namespace kc::highway::materials;
using kc::test::expectLines;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// The window's defaults, slump 30 and sand ratio 33.
ConcreteMixInputs defaults(bool volume = true)
{
    ConcreteMixInputs in;
    in.designGrade = designGradeItems()[DefaultDesignGrade];
    in.aggregateKind = aggregateKindItems()[DefaultAggregateKind];
    in.maximumSize = maximumSizeItems()[DefaultMaximumSize];
    in.cementGrade = cementGradeItems()[DefaultCementGrade];
    in.slump = u8("30");
    in.sandRatio = u8("33");
    in.cementDensity = u8("3.15");
    in.coarseDensity = u8("2.7");
    in.coarseMoisture = u8("3.0");
    in.sandDensity = u8("2.65");
    in.sandMoisture = u8("5.0");
    in.volumeMethod = volume;
    return in;
}

TEST(ConcreteMix, DefaultsByBothMethods)
{
    const ConcreteMixRun volume = proportionConcreteMix(defaults(true));
    ASSERT_FALSE(volume.failure);
    EXPECT_EQ(volume.waterCementText, u8(".444"));
    EXPECT_EQ(volume.unitWaterText, u8("172"));
    EXPECT_EQ(volume.cementText, u8("387"));
    expectLines(*volume.lines, mix_examples::concreteVolumeExample());
    EXPECT_DOUBLE_EQ(volume.mix.targetStrength, 38.225);
    EXPECT_NEAR(volume.mix.cementStrength, 48.025, 1e-12);

    const ConcreteMixRun mass = proportionConcreteMix(defaults(false));
    ASSERT_FALSE(mass.failure);
    expectLines(*mass.lines, mix_examples::concreteMassExample());
}

// Independent checks before rounding: the absolute volumes fill 990 L and the sand is its
// ratio of the aggregate; by mass the contents make up 2450 kg.
TEST(ConcreteMix, MethodsBalance)
{
    ConcreteMixInputs gravel = defaults(true);  // reference script, third case
    gravel.designGrade = u8("20号");
    gravel.aggregateKind = u8("卵石");
    gravel.maximumSize = u8("20");
    gravel.cementGrade = u8("325号");
    gravel.slump = u8("50");
    gravel.sandRatio = u8("35");
    for (const ConcreteMixInputs& in : {defaults(true), gravel}) {
        const ConcreteMix m = proportionConcreteMix(in).mix;
        EXPECT_NEAR(m.cement / 3.15 + m.unitWater + m.sandUnrounded / 2.65 + m.coarseUnrounded / 2.7, 990, 1e-9);
        EXPECT_NEAR(m.sandUnrounded / (m.sandUnrounded + m.coarseUnrounded), m.sandRatio / 100, 1e-12);
    }
    const ConcreteMixRun g = proportionConcreteMix(gravel);
    EXPECT_EQ(g.lines->at(22), u8("    混凝土初步配合比＝水泥：砂：粗集料：水＝ 1：1.66：3.07：.47"));
    EXPECT_EQ(g.lines->last(), u8("    混凝土初步配合比＝水泥：砂：粗集料：水＝ 1：1.74：3.17：.3"));

    const ConcreteMix mass = proportionConcreteMix(defaults(false)).mix;
    EXPECT_NEAR(mass.cement + mass.unitWater + mass.sandUnrounded + mass.coarseUnrounded, 2450, 1e-9);
}

// The boxes now hold W/C and W0: a new grade alone changes only its echo.
TEST(ConcreteMix, SecondComputeReadsTheBoxes)
{
    const ConcreteMixRun first = proportionConcreteMix(defaults());
    ConcreteMixInputs again = defaults();
    again.waterCement = *first.waterCementText;
    again.unitWater = *first.unitWaterText;
    again.designGrade = u8("50号");
    const ConcreteMixRun second = proportionConcreteMix(again);
    EXPECT_FALSE(second.waterCementText);
    EXPECT_FALSE(second.unitWaterText);
    EXPECT_EQ(second.cementText, u8("387"));
    expectLines(*second.lines, mix_examples::concreteVolumeExample("50号"));
}

TEST(ConcreteMix, TypedRatioAndWaterGovern)
{
    ConcreteMixInputs in = defaults(false);  // reference script, fourth case
    in.designGrade = u8("50号");
    in.waterCement = u8("0.5");
    in.unitWater = u8("180");
    in.sandRatio = u8("30");
    const ConcreteMixRun run = proportionConcreteMix(in);
    EXPECT_EQ(run.cementText, u8("360"));
    EXPECT_EQ(run.lines->at(7), u8("    水灰比W/C      ＝0.5"));
    EXPECT_EQ(run.lines->at(15), u8("    单位砂重量(kg) ＝573"));
    EXPECT_EQ(run.lines->at(16), u8("    单位粗集料重(kg)＝1337"));
    EXPECT_EQ(run.lines->last(), u8("    混凝土初步配合比＝水泥：砂：粗集料：水＝ 1：1.67：3.83：.31"));
}

TEST(ConcreteMix, DeviationByGrade)
{
    EXPECT_EQ(strengthDeviation(24.9), 4);
    EXPECT_EQ(strengthDeviation(25), 5);
    EXPECT_EQ(strengthDeviation(49.9), 5);
    EXPECT_EQ(strengthDeviation(50), 6);
}

struct FailureCase {
    const char* name;
    void (*change)(ConcreteMixInputs&);
};

// Each failure gives the notice and nothing else: no box text, no list line, so that the
// window keeps what it held before the press.
const FailureCase failures[] = {
    // Arithmetic that breaks down, early and late.
    {"aggregate_neither_kind", [](ConcreteMixInputs& in) { in.aggregateKind = QStringLiteral("砾石"); }},
    {"cement_grade_0", [](ConcreteMixInputs& in) { in.cementGrade.clear(); }},
    {"cement_density_0", [](ConcreteMixInputs& in) { in.cementDensity = QStringLiteral("0"); }},
    {"coarse_density_0", [](ConcreteMixInputs& in) { in.coarseDensity.clear(); }},
    {"sand_density_0", [](ConcreteMixInputs& in) { in.sandDensity.clear(); }},
    {"sand_ratio_100", [](ConcreteMixInputs& in) { in.sandRatio = QStringLiteral("100"); }},
    {"overflowing_moisture", [](ConcreteMixInputs& in) { in.sandMoisture = QStringLiteral("1e308"); }},
    {"unreadable_moisture", [](ConcreteMixInputs& in) { in.sandMoisture = QStringLiteral("1e400"); }},
    // Values never given: no 0 is taken for them.
    {"no_design_grade", [](ConcreteMixInputs& in) { in.designGrade.clear(); }},
    {"size_outside_the_table", [](ConcreteMixInputs& in) { in.maximumSize = QStringLiteral("15"); }},
    {"no_slump", [](ConcreteMixInputs& in) { in.slump = QStringLiteral(" "); }},
    {"no_sand_ratio", [](ConcreteMixInputs& in) { in.sandRatio.clear(); }},
    {"no_sand_moisture", [](ConcreteMixInputs& in) { in.sandMoisture.clear(); }},
    {"no_coarse_moisture", [](ConcreteMixInputs& in) { in.coarseMoisture.clear(); }},
    // Blanks only, whatever the blank: as empty as an ordinary blank (were read as a given 0).
    {"ideographic_space_for_sand_ratio", [](ConcreteMixInputs& in) { in.sandRatio = QStringLiteral("\u3000"); }},
    {"no_break_space_for_moisture", [](ConcreteMixInputs& in) { in.sandMoisture = QStringLiteral("\u00A0"); }},
    // Formulas outside their range.
    {"negative_cement_grade", [](ConcreteMixInputs& in) { in.cementGrade = QStringLiteral("-425"); }},
    {"negative_water_cement_typed", [](ConcreteMixInputs& in) { in.waterCement = QStringLiteral("-0.5"); }},
    {"negative_water_typed", [](ConcreteMixInputs& in) { in.unitWater = QStringLiteral("-170"); }},
    {"negative_slump", [](ConcreteMixInputs& in) { in.slump = QStringLiteral("-30"); }},
    {"sand_ratio_above_100", [](ConcreteMixInputs& in) { in.sandRatio = QStringLiteral("120"); }},
    {"negative_sand_ratio", [](ConcreteMixInputs& in) { in.sandRatio = QStringLiteral("-5"); }},
    {"negative_density", [](ConcreteMixInputs& in) { in.coarseDensity = QStringLiteral("-2.7"); }},
    // W/C 0.1 with W0 300: C = 3000 kg, and 990 − 300 − 3000/3.15 L leave no room for
    // aggregate (G < 0).
    {"no_room_for_aggregate",
     [](ConcreteMixInputs& in) {
         in.waterCement = QStringLiteral("0.1");
         in.unitWater = QStringLiteral("300");
     }},
    // 20 % sand moisture and 10 % coarse: 123 + 125 kg of water in the aggregate > W0 172.
    {"wetter_aggregate_than_water",
     [](ConcreteMixInputs& in) {
         in.sandMoisture = QStringLiteral("20");
         in.coarseMoisture = QStringLiteral("10");
     }},
};

TEST(ConcreteMix, FailuresWriteNothing)
{
    for (const FailureCase& c : failures) {
        SCOPED_TRACE(c.name);
        ConcreteMixInputs in = defaults();
        c.change(in);
        const ConcreteMixRun run = proportionConcreteMix(in);
        EXPECT_EQ(run.failure, kc::notice(ConcreteMixFailed));
        EXPECT_FALSE(run.waterCementText);
        EXPECT_FALSE(run.unitWaterText);
        EXPECT_FALSE(run.cementText);
        EXPECT_FALSE(run.lines);
    }
}

// Values that are given and mean something: a sand ratio typed as 0 (all aggregate coarse),
// a slump of 0 or an empty slump where W0 is typed, a size outside the table where W0 is
// typed, moistures of 0, no densities by mass, no grade where W/C is typed.
TEST(ConcreteMix, GivenValuesThatAreNoFailure)
{
    ConcreteMixInputs noSand = defaults();
    noSand.sandRatio = QStringLiteral("0");
    const ConcreteMixRun run = proportionConcreteMix(noSand);
    EXPECT_FALSE(run.failure);
    EXPECT_EQ(run.mix.sand, 0);

    ConcreteMixInputs mass = defaults(false);
    mass.cementDensity.clear();
    mass.sandDensity.clear();
    EXPECT_FALSE(proportionConcreteMix(mass).failure);

    ConcreteMixInputs typed = defaults();
    typed.waterCement = QStringLiteral("0.5");
    typed.unitWater = QStringLiteral("180");
    typed.designGrade.clear();
    typed.maximumSize = QStringLiteral("15");
    typed.slump.clear();
    typed.sandMoisture = QStringLiteral("0");
    typed.coarseMoisture = QStringLiteral("0");
    const ConcreteMixRun t = proportionConcreteMix(typed);
    EXPECT_FALSE(t.failure);
    EXPECT_EQ(t.cementText, u8("360"));
    EXPECT_EQ(t.mix.siteWater, 180);  // dry aggregate: all the water is added

    ConcreteMixInputs zeroSlump = defaults();
    zeroSlump.slump = QStringLiteral("0");
    const ConcreteMixRun z = proportionConcreteMix(zeroSlump);
    EXPECT_FALSE(z.failure);
    EXPECT_EQ(z.unitWaterText, u8("162"));  // 485/3
}

// The picks of a unit water content and a sand ratio, and the cells that pick nothing.
TEST(ConcreteMixTables, DoubleClickPicks)
{
    const ReferenceTable& water = waterUseTable();
    EXPECT_EQ(water[2][4], u8("205"));
    EXPECT_EQ(waterUsePick(water[2][4]), u8("205"));
    EXPECT_FALSE(waterUsePick(water[2][0]));  // a slump band "10～30"
    EXPECT_FALSE(waterUsePick(water[1][1]));  // a size
    EXPECT_FALSE(waterUsePick(water[0][0]));  // "坍落度(mm)"

    const ReferenceTable& sand = sandRatioTable();
    EXPECT_EQ(sand[3][1], u8("30～35"));
    EXPECT_EQ(sandRatioPick(sand[3][1]), u8("33"));
    EXPECT_EQ(sandRatioPick(sand[2][1]), u8("29"));  // "26～32"
    EXPECT_FALSE(sandRatioPick(sand[2][0]));         // "0.45"
    // The size 40 would pass the test; it is a heading, never a body cell.
    EXPECT_EQ(sand[1][6], u8("40"));
    EXPECT_FALSE(isReferenceBodyCell(1, 6));
    EXPECT_FALSE(isReferenceBodyCell(2, 0));
    EXPECT_TRUE(isReferenceBodyCell(2, 1));
    EXPECT_TRUE(isReferenceBodyCell(5, 6));
}

}  // namespace
