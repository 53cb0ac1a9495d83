// The moment-and-shear computation: the refused zero span, the single-lane effects with
// their out-of-range flags, the impact factor's own rounding, the multi-lane cut and the
// report block's shape. The whole run through the window is in design_windows_test.cpp.
#include "bridge/design/standard_load_effects.h"
#include "common/calc_error.h"
#include "gtest_lines.h"

#include <gtest/gtest.h>

using namespace kc::bridge::design;

TEST(StandardLoadEffects, ZeroSpanRefusedWithAVehicleOrATrailer)
{
    const QString vehicle = QStringLiteral("汽车-20级"), trailer = QStringLiteral("挂车-100");
    const QString crawler = QStringLiteral("履带-50"), typed = QStringLiteral("汽车");
    EXPECT_TRUE(standardSpanRefused(0, vehicle, crawler));
    EXPECT_TRUE(standardSpanRefused(0, typed, trailer));
    EXPECT_TRUE(standardSpanRefused(-0.0, vehicle, trailer));
    EXPECT_FALSE(standardSpanRefused(0, typed, crawler));
    EXPECT_FALSE(standardSpanRefused(0, typed, typed));
    EXPECT_FALSE(standardSpanRefused(1e-300, vehicle, trailer));
    EXPECT_FALSE(standardSpanRefused(-3, vehicle, trailer));
}

TEST(StandardLoadEffects, DefaultsAtTwentyMetres)
{
    const auto design = designLoadEffects(QStringLiteral("汽车-20级"), 20);
    ASSERT_TRUE(design);
    EXPECT_EQ(design->values, (std::array<double, 3>{1296, 1002, 291.6}));
    EXPECT_EQ(design->beyondLimit, (std::array<bool, 3>{false, false, false}));
    const auto checking = checkingLoadEffects(QStringLiteral("挂车-100"), 20);
    ASSERT_TRUE(checking);
    EXPECT_EQ(checking->values, (std::array<double, 3>{3700, 2950, 840}));
    // Each group takes only its own classes.
    EXPECT_FALSE(designLoadEffects(QStringLiteral("挂车-100"), 20));
    EXPECT_FALSE(checkingLoadEffects(QStringLiteral("汽车-20级"), 20));
    EXPECT_FALSE(designLoadEffects(QStringLiteral("汽车-20级 "), 20));
}

TEST(StandardLoadEffects, BeyondTheTables)
{
    const auto at90 = designLoadEffects(QStringLiteral("汽车-10级"), 90);
    EXPECT_EQ(at90->values, (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(at90->beyondLimit, (std::array<bool, 3>{true, true, true}));
    const auto at83 = designLoadEffects(QStringLiteral("汽车-10级"), 83);
    EXPECT_EQ(at83->values, (std::array<double, 3>{6620, 0, 0}));
    EXPECT_EQ(at83->beyondLimit, (std::array<bool, 3>{false, true, true}));
    const auto crawler = checkingLoadEffects(QStringLiteral("履带-50"), 90);
    EXPECT_EQ(crawler->beyondLimit, (std::array<bool, 3>{false, false, false}));
    // 履带-50 at 73 m: 10.417·73² − 1388.9·73 + 52546.3 = 6668.793 to 4 decimals (hand calculation).
    EXPECT_DOUBLE_EQ(checkingLoadEffects(QStringLiteral("履带-50"), 73)->values[1], 6668.793);
    // A negative span matches no row: zeros, no flag.
    const auto negative = designLoadEffects(QStringLiteral("汽车-超20级"), -4);
    EXPECT_EQ(negative->values, (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(negative->beyondLimit, (std::array<bool, 3>{false, false, false}));
    // A trailer on an enormous span overflows: a failure, not inf.
    EXPECT_THROW(checkingLoadEffects(QStringLiteral("挂车-120"), 1e306), kc::CalcError);
}

TEST(StandardLoadEffects, RoundedToFourDecimals)
{
    // 汽车-10级 M¼ at 10.01 m: 28.13·10.01 − 50 = 231.5813; Q at 10.01 m: 150 − 200/10.01 =
    // 130.01998… → 130.02 (hand calculation).
    const auto v = designLoadEffects(QStringLiteral("汽车-10级"), 10.01);
    EXPECT_DOUBLE_EQ(v->values[1], 231.5813);
    EXPECT_DOUBLE_EQ(v->values[2], 130.02);
}

TEST(StandardLoadEffects, ImpactFactor)
{
    EXPECT_EQ(standardImpactFactor(5), 1.3);
    EXPECT_EQ(standardImpactFactor(45), 1.0);
    EXPECT_DOUBLE_EQ(standardImpactFactor(25), 1.15);
    EXPECT_DOUBLE_EQ(standardImpactFactor(13.33), 1.2375);  // 1.237525 rounded half up
    EXPECT_DOUBLE_EQ(standardImpactFactor(20), 1.1875);
    // Halfway cases of 1 + 0.0075·(45 − L), by hand: 5.5 m gives 1.29625 and 7.1 m 1.28425,
    // both rounded up (the form 1.3375 − 0.0075·L lands just below the half and gives 1.2962
    // and 1.2842).
    EXPECT_DOUBLE_EQ(standardImpactFactor(5.5), 1.2963);
    EXPECT_DOUBLE_EQ(standardImpactFactor(7.1), 1.2843);
    EXPECT_EQ(standardImpactFactor(-7), 1.3);
    EXPECT_EQ(standardImpactFactor(1e300), 1.0);
}

TEST(StandardLoadEffects, MultiLaneCut)
{
    // The worked examples: Option1 and Option3.
    MultiLaneEffects m = multiLaneEffects(1296, 3700, 0.5, 0.4, 1.1875);
    EXPECT_DOUBLE_EQ(m.design, 769.5);
    EXPECT_DOUBLE_EQ(m.checking, 1480);
    m = multiLaneEffects(291.6, 840, 0.62, 0.45, 1.1875);
    EXPECT_DOUBLE_EQ(m.design, 214.69);  // 214.6905 cut
    EXPECT_DOUBLE_EQ(m.checking, 378);
    // A negative value is cut away from zero.
    m = multiLaneEffects(-1.2345, -1.2345, 1, 1, 1);
    EXPECT_DOUBLE_EQ(m.design, -1.235);
    EXPECT_DOUBLE_EQ(m.checking, -1.235);
    EXPECT_THROW(multiLaneEffects(1e300, 0, 1e300, 0, 1), kc::CalcError);
    EXPECT_THROW(multiLaneEffects(0, 1e306, 0, 1, 1), kc::CalcError);  // the cut's ×1000 overflows
}

TEST(StandardLoadEffects, SheetEchoesTheBoxes)
{
    const QStringList sheet = standardLoadSheet([](const QString& name) { return QStringLiteral("<%1>").arg(name); });
    ASSERT_EQ(sheet.size(), 32);
    EXPECT_EQ(sheet[1], QStringLiteral("       ～～～～～～弯矩及剪力计算～～～～～～"));
    EXPECT_EQ(sheet[5], QStringLiteral("       计算荷载＝<cbosj>"));
    EXPECT_EQ(sheet[23], QStringLiteral("       冲击系数＝<Text8>"));
    EXPECT_EQ(sheet[26], QStringLiteral("       "));
    EXPECT_EQ(sheet[31], QStringLiteral("       "));
}
