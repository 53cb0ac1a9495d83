// The crack-width check: the worked examples with their exact list lines, the service
// moment, the flange factor, the held steel ratio, the least count of every arrangement, the
// search bound and the failures. Values beyond the worked examples come from
// tests/reference/crack_width_reference.py.
#include "bridge/design/crack_width.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "gtest_lines.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

using namespace kc::bridge::design;
using kc::test::lines;

namespace {

CrackInputs example()
{
    CrackInputs in;
    in.exposure = exposureFactor(QStringLiteral("正常大气下"));
    in.surface = surfaceFactor(QStringLiteral("螺纹钢筋"));
    in.diameter = 25;
    in.section = QStringLiteral("1-1");
    in.permanent = 500;
    in.vehicle = 300;
    in.trailer = 400;
    in.depth = 100;
    in.web = 20;
    return in;
}

}  // namespace

TEST(CrackWidth, ListTexts)
{
    EXPECT_EQ(barArrangement(QStringLiteral("钢筋骨架")), BarArrangement::Cage);
    EXPECT_EQ(barArrangement(QStringLiteral("钢束")), BarArrangement::Bundle);
    for (const char* typed : {"分散式", "钢束 ", "x", ""})
        EXPECT_EQ(barArrangement(QString::fromUtf8(typed)), BarArrangement::Dispersed) << typed;
    EXPECT_EQ(exposureFactor(QStringLiteral("严重暴露下")), 0.5);
    EXPECT_EQ(exposureFactor(QStringLiteral("正常大气")), 0);
    EXPECT_EQ(surfaceFactor(QStringLiteral("光圆钢筋")), 1.4);
    EXPECT_EQ(surfaceFactor(QStringLiteral("螺纹")), 1.4);
    EXPECT_EQ(crackListHeader(), QStringLiteral(" 钢筋直径       钢筋根数       裂缝宽度(mm)"));
}

// The worked examples, and the same member as a welded cage and as bundles: each finds the
// least count, with its own equivalent diameter of the group (d up to the rounding of the
// constants, whatever the count), and lists it in the same two lines. A cage or a bundle of
// one bar (2.2869213 and 2.2869202 mm) was stated before, a figure of no real member.
TEST(CrackWidth, WorkedExamples)
{
    constexpr BarArrangement Dispersed = BarArrangement::Dispersed, Cage = BarArrangement::Cage,
                             Bundle = BarArrangement::Bundle;
    struct Case {
        const char* name;
        BarArrangement arrangement;
        double exposure, surface, count;
        const char* line;
    } cases[] = {
        {"normal, deformed: mu' held at 0.2", Dispersed, 1, 1.0, 9, "    25             9             .179989"},
        {"severe exposure", Dispersed, 0.5, 1.0, 17, "    25             17             .0952883"},
        {"plain bars", Dispersed, 1, 1.4, 12, "    25             12             .1889884"},
        {"cage, normal", Cage, 1, 1.0, 9, "    25             9             .1799892"},
        {"cage, severe", Cage, 0.5, 1.0, 17, "    25             17             .0952884"},
        {"cage, plain bars", Cage, 1, 1.4, 12, "    25             12             .1889886"},
        {"bundle, normal", Bundle, 1, 1.0, 9, "    25             9             .1799891"},
        {"bundle, severe", Bundle, 0.5, 1.0, 17, "    25             17             .0952883"},
        {"bundle, plain bars", Bundle, 1, 1.4, 12, "    25             12             .1889885"},
    };
    for (const Case& c : cases) {
        CrackInputs in = example();
        in.arrangement = c.arrangement;
        in.exposure = c.exposure;
        in.surface = c.surface;
        const CrackSearch s = crackCheck(in);
        ASSERT_TRUE(s.found) << c.name;
        EXPECT_EQ(s.result.count, c.count) << c.name;
        kc::test::expectLines(crackListLines(in, s.result), lines({" 截面号码：1-1", c.line}));
        // The least count: W(n) ≤ 0.2·k < W(n − 1), each with its group's de.
        const double bar = 0.7854 * 625;
        auto widthOf = [&](double n) { return crackWidth(in, n * bar, groupEquivalentDiameter(c.arrangement, 25, n)); };
        EXPECT_LE(widthOf(c.count), 0.2 * c.exposure) << c.name;
        EXPECT_GT(widthOf(c.count - 1), 0.2 * c.exposure) << c.name;
    }
    // The group's de is d up to the constants' rounding, for any count.
    for (double n : {1.0, 2.0, 9.0, 1000.0}) {
        EXPECT_NEAR(groupEquivalentDiameter(Cage, 25, n), 25.00006, 5e-6) << n;
        EXPECT_NEAR(groupEquivalentDiameter(Bundle, 25, n), 25.00003, 5e-6) << n;
        EXPECT_EQ(groupEquivalentDiameter(Dispersed, 25, n), 25) << n;
    }
}

TEST(CrackWidth, ServiceMomentFlangeAndRatio)
{
    EXPECT_EQ(serviceMoment(500, 300, 400), 800);   // 800 is not less than 720
    EXPECT_EQ(serviceMoment(100, 50, 400), 400);    // 0.8·500
    EXPECT_EQ(serviceMoment(100, 300, 400), 400);   // equal: M1 + M2

    // Ms from M3 and a tension flange (C3 = 1.0): n = 5, δ = .1516072.
    CrackInputs flange = example();
    flange.permanent = 100;
    flange.vehicle = 50;
    flange.trailer = 400;
    flange.flangeThickness = 10;
    flange.flangeWidth = 60;
    const CrackSearch f = crackCheck(flange);
    EXPECT_EQ(f.result.count, 5);
    EXPECT_EQ(crackListLines(flange, f.result).last(), QStringLiteral("    25             5             .1516072"));
    // A negative or zero flange thickness is no flange: C3 = 1.15.
    CrackInputs none = example();
    none.flangeThickness = -3;
    none.flangeWidth = 60;
    const double bar = 0.7854 * 625;
    EXPECT_DOUBLE_EQ(crackWidth(none, 9 * bar, 25), crackWidth(example(), 9 * bar, 25));

    // A very wide web: μ′ raised to 0.06 (n = 12, δ = .1905766).
    CrackInputs wide = example();
    wide.web = 200;
    const CrackSearch w = crackCheck(wide);
    EXPECT_EQ(w.result.count, 12);
    EXPECT_EQ(kc::roundHalfUp(w.result.width, 7), 0.1905766);
}

// A girder of a day's design (9 Φ32, h0 118, web 18, tension flange 14 × 160; M1 730, M2 660,
// M3 420): bars laid singly need 8; the cage and the bundle now need 8 as well, where one bar's
// width of about 1.94 mm at a steel stress of 1,684 MPa was stated.
TEST(CrackWidth, GirderOfADaysDesign)
{
    CrackInputs in = example();
    in.diameter = 32;
    in.permanent = 730;
    in.vehicle = 660;
    in.trailer = 420;
    in.depth = 118;
    in.web = 18;
    in.flangeThickness = 14;
    in.flangeWidth = 160;
    struct Case {
        BarArrangement arrangement;
        const char* line;
    } cases[] = {
        {BarArrangement::Dispersed, "    32             8             .1887137"},
        {BarArrangement::Cage, "    32             8             .188714"},
        {BarArrangement::Bundle, "    32             8             .1887139"},
    };
    for (const Case& c : cases) {
        in.arrangement = c.arrangement;
        const CrackSearch s = crackCheck(in);
        ASSERT_TRUE(s.found);
        kc::test::expectLines(crackListLines(in, s.result), lines({" 截面号码：1-1", c.line}));
    }
}

TEST(CrackWidth, SearchBoundAndFailures)
{
    // A typed exposure text (k = 0) with a positive Ms: no count satisfies δ ≤ 0.
    for (BarArrangement arrangement : {BarArrangement::Dispersed, BarArrangement::Cage, BarArrangement::Bundle}) {
        CrackInputs never = example();
        never.exposure = 0;
        never.arrangement = arrangement;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(crackCheck(never).found);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
    // A negative service moment would give a negative width that one bar "meets"; a negative
    // size, diameter or flange likewise: all are refused, in every arrangement. A permanent
    // moment below zero under a larger positive live moment is an ordinary member.
    CrackInputs relieved = example();
    relieved.permanent = -100;
    EXPECT_TRUE(crackCheck(relieved).found);
    EXPECT_GT(crackCheck(relieved).result.width, 0);
    for (auto change : {+[](CrackInputs& in) { in.diameter = 0; }, +[](CrackInputs& in) { in.depth = 0; },
                        +[](CrackInputs& in) { in.web = 0; },
                        +[](CrackInputs& in) { in.permanent = in.vehicle = in.trailer = 0; },
                        +[](CrackInputs& in) { in.permanent = -500, in.vehicle = -300, in.trailer = -400; },
                        +[](CrackInputs& in) { in.permanent = -500, in.vehicle = 300, in.trailer = 400; },
                        +[](CrackInputs& in) { in.diameter = -25; }, +[](CrackInputs& in) { in.depth = -100; },
                        +[](CrackInputs& in) { in.web = -20; },
                        +[](CrackInputs& in) { in.flangeThickness = -10, in.flangeWidth = 60; },
                        +[](CrackInputs& in) { in.flangeThickness = 10, in.flangeWidth = -60; }}) {
        for (BarArrangement arrangement : {BarArrangement::Dispersed, BarArrangement::Cage, BarArrangement::Bundle}) {
            CrackInputs in = example();
            in.arrangement = arrangement;
            change(in);
            EXPECT_THROW(crackCheck(in), kc::CalcError);
        }
    }
}
