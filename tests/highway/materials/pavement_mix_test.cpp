// Pavement concrete mix by flexural strength: the result lines, the mass-method checks, the
// failures and the design tables' edge cases. Expected values: the worked examples (in
// mix_examples.h) and tests/reference/pavement_mix_reference.py.
#include "highway/materials/materials_messages.h"
#include "highway/materials/pavement_mix.h"
#include "highway/materials/pavement_mix_tables.h"

#include "common/calc_error.h"
#include "gtest_lines.h"
#include "mix_examples.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::highway::materials;
using kc::test::expectLines;

namespace {

QString u8(const char* s) { return QString::fromUtf8(s); }

// The crushed-stone worked example as the window's controls hold it.
PavementMixInputs crushedStone()
{
    PavementMixInputs in;
    in.highwayClass = u8("高速公路");
    in.specimenGroups = u8("9   组");
    in.guaranteeText = u8(".61");
    in.variationLevel = u8("低 0.05～0.10");
    in.variationText = u8("0.10");
    in.deviationText = u8("0.4");
    in.trafficClass = u8("1、特重");
    in.flexuralText = u8("5  MPa");
    in.cementStrengthText = u8("7.5");
    in.coarseAggregate = u8("1、碎石");
    in.pavingMethod = u8("1、滑模摊铺机");
    in.slumpCaption = u8("最佳坍落度SL(mm)");
    in.slumpText = u8("25～50");
    in.secondSlumpCaption = u8("波动坍落度SL(mm)");
    in.secondSlumpText = u8("10～65");
    in.maximumWaterText = u8("160");
    in.maximumWaterCementText = u8("0.44");
    in.finenessBand = u8("2.2～2.5");
    in.sandRatioText = u8("30～34");
    return in;
}

// The worked example where both caps and the minimum cement content govern.
PavementMixInputs gravel()
{
    PavementMixInputs in;
    in.highwayClass = u8("三、四级公路");
    in.specimenGroups = u8("20  组");
    in.guaranteeText = u8(".19");
    in.variationLevel = u8("高 0.15～0.20");
    in.variationText = u8("0.15");
    in.deviationText = u8("0.4");
    in.trafficClass = u8("4、轻");
    in.flexuralText = u8("4  MPa");
    in.cementStrengthText = u8("8");
    in.coarseAggregate = u8("2、卵石");
    in.pavingMethod = u8("4、小型机具");
    in.slumpCaption = u8("出机坍落度SL(mm)");
    in.slumpText = u8("10～40");
    in.secondSlumpCaption = u8("摊铺坍落度SL(mm)");
    in.secondSlumpText = u8("0～20");
    in.maximumWaterText = u8("145");
    in.maximumWaterCementText = u8("0.46");
    in.finenessBand = u8("2.2～2.5");
    in.sandRatioText = u8("28～32");
    in.frostResistance = true;
    return in;
}

// Crushed gravel (pavement_mix_reference.py, third case): 二级公路, t .37, Cv .12, s .5,
// fr 4.5, fs 7, slump 20～40, at most 158 kg/m3 and W/C .46, sand ratio 33～37.
PavementMixInputs crushedGravel()
{
    PavementMixInputs in = crushedStone();
    in.highwayClass = u8("二级公路");
    in.guaranteeText = u8(".37");
    in.variationText = u8(".12");
    in.deviationText = u8(".5");
    in.flexuralText = u8("4.5  MPa");
    in.cementStrengthText = u8("7");
    in.coarseAggregate = u8("3、碎卵石");
    in.slumpText = u8("20～40");
    in.maximumWaterText = u8("158");
    in.maximumWaterCementText = u8("0.46");
    in.sandRatioText = u8("33～37");
    return in;
}

// The mix of inputs that give one.
PavementMix mixOf(const PavementMixInputs& in)
{
    double t = 0;
    const kc::Result<PavementMix> mix = proportionPavementMix(in, t);
    EXPECT_TRUE(mix.ok()) << (mix.ok() ? std::string() : mix.failure().text.toStdString());
    return mix.ok() ? *mix : PavementMix{};
}

TEST(PavementMix, WorkedExamplesGiveTheirLines)
{
    double t = 0;
    const kc::Result<PavementMix> first = proportionPavementMix(crushedStone(), t);
    ASSERT_TRUE(first.ok());
    expectLines(first->lines, mix_examples::crushedStoneExample);
    EXPECT_DOUBLE_EQ(t, 0.61);

    expectLines(mixOf(gravel()).lines, mix_examples::gravelExample);
}

TEST(PavementMix, CrushedGravelTakesTheCrushedStoneFormulas)
{
    const QStringList results = mixOf(crushedGravel()).lines.mid(26);
    const char* expected[] = {"5.327", ".411", ".411", "163.038", "158", "384.813", "384.813", "650.015",
                              "1207.171", "1：1.689：3.137：.411"};
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(results[i].endsWith(u8("＝") + u8(expected[i]))) << results[i].toStdString();
}

// Independent checks of the mass method before rounding: the four contents make up the
// assumed density, and the sand is its ratio of the aggregate.
TEST(PavementMix, MassMethodAddsUpTo2400)
{
    for (const PavementMixInputs& in : {crushedStone(), gravel(), crushedGravel()}) {
        SCOPED_TRACE(in.coarseAggregate.toStdString());
        const PavementMix m = mixOf(in);
        EXPECT_NEAR(m.c0Determined + m.w0Determined + m.sand + m.coarse, 2400, 1e-9);
        EXPECT_NEAR(m.sand / (m.sand + m.coarse), m.sandRatio / 100, 1e-12);
    }
}

TEST(PavementMix, EdgeReadings)
{
    // A single sand ratio is echoed as typed and as its value; a slump of 0 is a slump.
    PavementMixInputs plain = crushedStone();
    plain.slumpText = u8("0");
    plain.sandRatioText = u8("32");
    const PavementMix m = mixOf(plain);
    EXPECT_EQ(m.slump, 0);
    EXPECT_EQ(m.lines[16], u8("最佳坍落度SL(mm)        ＝0    计算值＝0"));
    EXPECT_EQ(m.lines[21], u8("最优砂率Sp(%)           ＝32    计算值＝32"));
    // Salt-frost resistance alone raises the minimum and is named on its line.
    PavementMixInputs salt = gravel();
    salt.frostResistance = false;
    salt.saltFrostResistance = true;
    const PavementMix s = mixOf(salt);
    EXPECT_EQ(s.cementMinimum, 325);
    EXPECT_EQ(s.lines[22], u8("无抗冰冻要求"));
    EXPECT_EQ(s.lines[23], u8("有抗盐冻要求"));
}

struct FailureCase {
    const char* name;
    void (*change)(PavementMixInputs&);
    const QString* notice;  // nullptr: the arithmetic breaks down (kc::CalcError)
    bool guaranteeRead;
};

const FailureCase failures[] = {
    // Values never given (empty, or blanks only): the missing-input notice, t not read.
    {"empty_class", [](PavementMixInputs& in) { in.highwayClass.clear(); }, &PavementMixMissingInput, false},
    {"blank_class", [](PavementMixInputs& in) { in.highwayClass = QStringLiteral(" "); }, &PavementMixMissingInput,
     false},
    {"empty_guarantee", [](PavementMixInputs& in) { in.guaranteeText.clear(); }, &PavementMixMissingInput, false},
    {"empty_cv", [](PavementMixInputs& in) { in.variationText.clear(); }, &PavementMixMissingInput, false},
    {"empty_deviation", [](PavementMixInputs& in) { in.deviationText.clear(); }, &PavementMixMissingInput, false},
    {"blank_deviation", [](PavementMixInputs& in) { in.deviationText = QStringLiteral("  "); },
     &PavementMixMissingInput, false},
    // Every Unicode blank is a blank: a box of them was read as a given 0.
    {"ideographic_space_deviation", [](PavementMixInputs& in) { in.deviationText = QStringLiteral("\u3000"); },
     &PavementMixMissingInput, false},
    {"no_break_space_cement_strength",
     [](PavementMixInputs& in) { in.cementStrengthText = QStringLiteral("\u00A0\u2009"); }, &PavementMixMissingInput,
     false},
    {"empty_flexural_strength", [](PavementMixInputs& in) { in.flexuralText.clear(); }, &PavementMixMissingInput,
     false},
    {"empty_cement_strength", [](PavementMixInputs& in) { in.cementStrengthText.clear(); },
     &PavementMixMissingInput, false},
    {"no_aggregate", [](PavementMixInputs& in) { in.coarseAggregate.clear(); }, &PavementMixMissingInput, false},
    {"empty_slump", [](PavementMixInputs& in) { in.slumpText.clear(); }, &PavementMixMissingInput, false},
    {"empty_sand_ratio", [](PavementMixInputs& in) { in.sandRatioText.clear(); }, &PavementMixMissingInput, false},
    {"empty_maximum_water", [](PavementMixInputs& in) { in.maximumWaterText.clear(); }, &PavementMixMissingInput,
     false},
    {"empty_maximum_ratio", [](PavementMixInputs& in) { in.maximumWaterCementText.clear(); },
     &PavementMixMissingInput, false},
    // Values the formulas cannot take: the failure notice, t read.
    {"class_outside_the_four_has_no_minimum", [](PavementMixInputs& in) { in.highwayClass = QStringLiteral("五级公路"); },
     &PavementMixFailed, true},
    {"aggregate_none_of_the_three", [](PavementMixInputs& in) { in.coarseAggregate = QStringLiteral("碎石"); },
     &PavementMixFailed, true},
    {"cv_of_1_over_1_04", [](PavementMixInputs& in) { in.variationText = QStringLiteral("0.9615384615384615"); },
     &PavementMixFailed, true},
    {"cv_just_above_1_over_1_04",
     [](PavementMixInputs& in) {
         in.variationText = QStringLiteral("0.961538461538462");  // 1 − 1.04·Cv = −4.4E-16
         in.flexuralText = QStringLiteral("1e300");
     },
     &PavementMixFailed, true},
    {"negative_cv", [](PavementMixInputs& in) { in.variationText = QStringLiteral("-0.1"); }, &PavementMixFailed,
     true},
    {"fr_of_0", [](PavementMixInputs& in) { in.flexuralText = QStringLiteral("0  MPa"); }, &PavementMixFailed, true},
    {"maximum_water_of_0", [](PavementMixInputs& in) { in.maximumWaterText = QStringLiteral("0"); },
     &PavementMixFailed, true},
    // fc + 1.0097 − 0.3595·fs < 0: a cement far stronger than the concrete.
    {"negative_water_cement", [](PavementMixInputs& in) { in.cementStrengthText = QStringLiteral("30"); },
     &PavementMixFailed, true},
    {"sand_ratio_100", [](PavementMixInputs& in) { in.sandRatioText = QStringLiteral("100"); }, &PavementMixFailed,
     true},
    {"negative_slump", [](PavementMixInputs& in) { in.slumpText = QStringLiteral("-20"); }, &PavementMixFailed,
     true},
    // The arithmetic itself breaks down.
    {"overflow", [](PavementMixInputs& in) { in.flexuralText = QStringLiteral("1e308"); }, nullptr, true},
};

TEST(PavementMix, FailuresAreNoticesOrBrokenArithmetic)
{
    for (const FailureCase& c : failures) {
        SCOPED_TRACE(c.name);
        PavementMixInputs in = crushedStone();
        c.change(in);
        double t = -1;
        if (c.notice) {
            const kc::Result<PavementMix> mix = proportionPavementMix(in, t);
            ASSERT_FALSE(mix.ok());
            EXPECT_EQ(mix.failure(), kc::notice(*c.notice));
        } else {
            EXPECT_THROW(proportionPavementMix(in, t), kc::CalcError);
        }
        EXPECT_EQ(t, c.guaranteeRead ? 0.61 : -1);
    }
}

TEST(PavementMix, ReportBlockIndentsEveryLine)
{
    const QStringList block = pavementMixReport(mix_examples::crushedStoneExample);
    ASSERT_EQ(block.size(), 38);
    EXPECT_EQ(block[0], QString());
    EXPECT_EQ(block[1], u8("    《水泥砼路面配合比》"));
    EXPECT_EQ(block[2], u8("    "));
    EXPECT_EQ(block[36], u8("    配合比水泥：砂：碎石：水＝1：1.378：2.928：.379"));
    EXPECT_EQ(block[37], u8("    --------------------------------------"));
    EXPECT_TRUE(pavementMixReport({u8("《水泥砼路面配合比》")}).isEmpty());
}

// ---- the design tables ----------------------------------------------------------------------

TEST(PavementMixTables, VariationLevelsByClass)
{
    const auto highway = variationLevelsForClass(u8("高速公路"));
    ASSERT_TRUE(highway);
    EXPECT_TRUE(highway->items.isEmpty());
    EXPECT_EQ(highway->text, u8("低 0.05～0.10"));
    const auto first = variationLevelsForClass(u8("一级公路"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->items, QStringList({u8("低 0.05～0.10"), u8("中 0.10～0.15")}));
    EXPECT_FALSE(variationLevelsForClass(u8("高速")));
}

// The frost boxes of 高速公路: each change writes the ratio of the boxes' states, the box
// changed last deciding while both are ticked.
TEST(PavementMixTables, FrostBoxSequences)
{
    const QString highway = u8("高速公路");
    bool frost = false;
    bool salt = false;
    const auto change = [&](bool frostBox, bool ticked) {
        (frostBox ? frost : salt) = ticked;
        return *maxWaterCementText(highway, frostRequirementAfterChange(frostBox, frost, salt));
    };
    EXPECT_EQ(change(false, true), u8("0.40"));
    EXPECT_EQ(change(true, true), u8("0.42"));   // salt frost, then frost: 0.42
    EXPECT_EQ(change(true, false), u8("0.40"));
    EXPECT_EQ(change(false, false), u8("0.44"));
    EXPECT_EQ(change(true, true), u8("0.42"));
    EXPECT_EQ(change(false, true), u8("0.40"));  // frost, then salt frost: 0.40
    EXPECT_EQ(change(false, false), u8("0.42")); // unticking salt frost leaves frost
    EXPECT_EQ(change(true, false), u8("0.44"));  // both unticked
}

TEST(PavementMixTables, LookUps)
{
    EXPECT_DOUBLE_EQ(*guaranteeCoefficientFor(u8("一级公路"), u8("20  组")), 0.30);
    EXPECT_FALSE(guaranteeCoefficientFor(u8("一级"), u8("20  组")));
    EXPECT_EQ(flexuralStrengthText(*flexuralStrengthForTraffic(u8("3、中等"))), u8("4.5  MPa"));
    const auto slipForm = pavingValues(u8("1、滑模摊铺机"), u8("3、碎卵石"));
    ASSERT_TRUE(slipForm);
    EXPECT_EQ(slipForm->slump, u8("20～40"));
    EXPECT_EQ(slipForm->secondSlump, u8("5～55"));
    EXPECT_EQ(slipForm->maximumWater, u8("158"));
    const auto smallTools = pavingValues(u8("4、小型机具"), u8("2、卵石"));
    ASSERT_TRUE(smallTools);
    EXPECT_EQ(smallTools->slump, u8("10～40"));
    EXPECT_EQ(smallTools->secondSlump, u8("0～20"));
    EXPECT_EQ(smallTools->maximumWater, u8("145"));
    EXPECT_EQ(slumpCaptionsForMethod(u8("4、小型机具"))->first, u8("出机坍落度SL(mm)"));
    EXPECT_EQ(*sandRatioText(u8("3.4～3.7"), u8("3、碎卵石")), u8("37～41"));
    EXPECT_EQ(minimumCementContent(u8("三、四级公路"), false), 305);
}

}  // namespace
