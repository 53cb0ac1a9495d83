// The load combinations: the printed cases, the bands' closed ends, the sign tests, the
// cut, the control value's order, the zero denominators, and negated inputs.
#include "bridge/design/load_combination.h"
#include "common/calc_error.h"
#include "gtest_lines.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::bridge::design;
using kc::test::lines;

namespace {

Combinations combine(const CombinationInputs& in)
{
    return combineLoads(combinationSums(in));
}

CombinationInputs inputs(double sg, double vehicle, double trailer, double crowd = 0, double t = 0, double c = 0,
                         double f = 0, double x = 0)
{
    return CombinationInputs{sg, vehicle, trailer, crowd, t, c, f, x};
}

struct Case {
    const char* name;
    CombinationInputs in;
    double one, two, three, control;
};

}  // namespace

TEST(LoadCombination, PrintedCases)
{
    const Case cases[] = {
        {"SG 100, vehicle 20: shares 16.67", inputs(100, 20, 0), 155.4, 142.8, 120, 155.4},
        {"SG 100, trailer 150: share 60 takes 1.02", inputs(100, 0, 150), 120, 110, 290.7, 290.7},
        {"SG 400, vehicle 600: shares 60, no increase", inputs(400, 600, 0), 1320, 1220, 480, 1320},
        {"SG 1000 with every effect", inputs(1000, 200, 0, 50, 20, 10, 5, 15), 1627.5, 1564.5, 1200, 1627.5},
        {"SG 67, vehicle 33: share 33 takes 1.03", inputs(67, 33, 0), (1.2 * 67 + 1.4 * 33) * 1.03,
         (1.1 * 67 + 1.3 * 33) * 1.03, 1.2 * 67, 0},
        {"SG −100, vehicle 50: opposite signs", inputs(-100, 50, 0), -20, -15, -120, -120},
        {"all empty: zeros", inputs(0, 0, 0), 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const Combinations r = combine(c.in);
        const double cut = 1000;
        EXPECT_DOUBLE_EQ(r.one, std::floor(c.one * cut) / cut) << c.name;
        EXPECT_DOUBLE_EQ(r.two, std::floor(c.two * cut) / cut) << c.name;
        EXPECT_DOUBLE_EQ(r.three, std::floor(c.three * cut) / cut) << c.name;
        if (c.control != 0 || c.one == 0) {
            EXPECT_DOUBLE_EQ(r.control, c.control) << c.name;
        }
    }
    // 100·33/100 = 33 exactly: 1.03, not 1.05 (hand calculation: 126.6 × 1.03 = 130.398).
    EXPECT_DOUBLE_EQ(combine(inputs(67, 33, 0)).one, 130.398);
    // The cut works on the double as computed: 1.2·67 is the double just below 80.4, which
    // cuts to 80.399.
    EXPECT_DOUBLE_EQ(combine(inputs(67, 33, 0)).three, 80.399);
}

TEST(LoadCombination, BandEnds)
{
    // Vehicle share exactly 50: no increase (SG 50, SQ 50: Ⅰ = 60 + 70).
    EXPECT_DOUBLE_EQ(combine(inputs(50, 50, 0)).one, 130);
    // Share 0 is not reached with SQ ≠ 0; a share just below 33 takes 1.05.
    EXPECT_DOUBLE_EQ(combine(inputs(68, 32, 0)).one, std::floor((1.2 * 68 + 1.4 * 32) * 1.05 * 1000) / 1000);
    // Trailer share exactly 45 (SG 55, SGC 45): no increase; 100 (SG 0): × 1.03.
    EXPECT_DOUBLE_EQ(combine(inputs(55, 0, 45)).three, 1.2 * 55 + 1.1 * 45);
    EXPECT_DOUBLE_EQ(combine(inputs(0, 0, 100)).three, 113.3);
    // Share above 100 (SG −20, SGC 100: 125 %): none; the opposite sign takes 0.9·SG.
    EXPECT_DOUBLE_EQ(combine(inputs(-20, 0, 100)).three, -18 + 110);
}

TEST(LoadCombination, SignTests)
{
    // Ⅱ tests SQ only: SG 100, SO −300 keeps 1.1·SG.
    const Combinations r = combine(inputs(100, 20, 0, 0, -300));
    EXPECT_DOUBLE_EQ(r.two, std::floor((110 + 26 - 390) * 1000) / 1000);  // share −7.1 %: no band
    // A product of 0 counts as the same sign: SG −100 with no trailer takes 1.2.
    EXPECT_DOUBLE_EQ(combine(inputs(-100, 0, 0)).three, -120);
}

TEST(LoadCombination, CutTowardMinusInfinity)
{
    // A crowd effect that makes SQ give Ⅰ = 1.4·x with SG 0: shares 100 %, no increase.
    EXPECT_DOUBLE_EQ(combine(inputs(0, 1.2345 / 1.4, 0)).one, 1.234);
    EXPECT_DOUBLE_EQ(combine(inputs(0, -1.2345 / 1.4, 0)).one, -1.235);
}

TEST(LoadCombination, ControlValueOrder)
{
    // SG 99, SGC −189 (share 210 %, no band): Ⅰ = 118.8 and Ⅲ = 89.1 − 207.9 = −118.8; on
    // equal magnitudes Ⅰ stays (hand calculation).
    Combinations r = combine(inputs(99, 0, -189));
    EXPECT_DOUBLE_EQ(r.one, 118.8);
    EXPECT_DOUBLE_EQ(r.three, -118.8);
    EXPECT_DOUBLE_EQ(r.control, 118.8);
    // Ⅲ wins when strictly larger, and keeps its sign (SG −100, vehicle 50).
    EXPECT_DOUBLE_EQ(combine(inputs(-100, 50, 0)).control, -120);
    // Ⅱ wins only when strictly larger: SQ 10 gives Ⅰ 14, Ⅱ 13; with SO 1, Ⅱ = 14.3.
    EXPECT_DOUBLE_EQ(combine(inputs(0, 10, 0)).control, 14);
    EXPECT_DOUBLE_EQ(combine(inputs(0, 10, 0, 0, 1)).control, 14.3);
}

TEST(LoadCombination, ZeroDenominatorsFail)
{
    EXPECT_THROW(combine(inputs(-50, 50, 0)), kc::CalcError);                  // SG + SQ = 0
    EXPECT_THROW(combine(inputs(-40, 50, 0, 0, -10)), kc::CalcError);          // SG + SQ + SO = 0
    EXPECT_THROW(combine(inputs(-70, 0, 70)), kc::CalcError);                  // SG + SGC = 0
    EXPECT_NO_THROW(combine(inputs(0, 0, 0, 0, 5)));                           // SQ = 0: no share formed
    EXPECT_THROW(combinationSums(inputs(0, 1e308, 0, 1e308)), kc::CalcError);  // overflow
    EXPECT_THROW(combine(inputs(1e200, 1e200, 0)), kc::CalcError);
}

TEST(LoadCombination, NegatedInputsNegateTheCombinations)
{
    // Before the cut Ⅰ, Ⅱ, Ⅲ change sign with every input; after it they differ by the cut's
    // direction only (at most 0.001).
    const CombinationInputs cases[] = {inputs(100, 20, 0), inputs(1000, 200, 37, 50, 20, 10, 5, 15),
                                       inputs(-100, 50, 13.7), inputs(67, 33, 0), inputs(3.3333, 1.7777, 9.1234, 0.5)};
    for (const CombinationInputs& in : cases) {
        const CombinationInputs neg = inputs(-in.selfWeight, -in.vehicle, -in.trailer, -in.crowd, -in.temperature,
                                             -in.concrete, -in.foundation, -in.further);
        const Combinations a = combine(in), b = combine(neg);
        for (auto [x, y] : {std::pair{a.one, b.one}, std::pair{a.two, b.two}, std::pair{a.three, b.three}}) {
            EXPECT_LE(x + y, 1e-9);
            EXPECT_GE(x + y, -0.001 - 1e-9);
        }
    }
}

TEST(LoadCombination, Sheet)
{
    const CombinationInputs in = inputs(100, 20, 0);
    const CombinationSums s = combinationSums(in);
    kc::test::expectLines(loadCombinationSheet(in, s, combineLoads(s)),
                          lines({"",
                                 "       ～～～～～～～～荷载组合计算～～～～～～～",
                                 "",
                                 "       －－－－－－－－输入数据－－－－－－－－",
                                 "",
                                 "       结构自重＝ 100",
                                 "       汽车荷载＝ 20",
                                 "       挂车荷载＝ 0",
                                 "       人群荷载＝ 0",
                                 "       温度效应＝ 0",
                                 "       混凝土效应＝ 0",
                                 "       基础变位＝ 0",
                                 "       另外效应＝ 0",
                                 "",
                                 "       －－－－－－－－输出结果－－－－－－－－",
                                 "",
                                 "                       计算结果1                ",
                                 "",
                                 "       结构自重效应＝ 100",
                                 "       汽车加人群荷载效应＝ 20",
                                 "       挂车荷载效应＝ 0",
                                 "       其他荷载效应＝ 0",
                                 "",
                                 "                       计算结果2                ",
                                 "",
                                 "       荷载组合Ⅰ＝ 155.4",
                                 "       荷载组合Ⅱ＝ 142.8",
                                 "       荷载组合Ⅲ＝ 120",
                                 "",
                                 "       控制设计值＝ 155.4",
                                 ""}));
}
