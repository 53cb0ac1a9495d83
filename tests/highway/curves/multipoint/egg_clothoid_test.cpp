// The egg-shaped curve and the exact clothoid between two circles: the listed lines of worked
// examples (expected values from an independent evaluation of the formulas), the properties
// the design must have, the clothoid parameter checked against a numerically integrated
// clothoid, and the refusals.
// Reference script: tests/reference/multipoint_curves_reference.py (egg_curve; the exact
// clothoid by clothoid_geometry on the Fresnel integrals of scipy, checked by mpmath quadrature;
// the egg-shaped clothoid of nearly equal radii by egg_exact, mpmath's Fresnel integrals at 50
// digits, run with the argument nearly-equal).
#include "multipoint_test_support.h"

#include "common/angles_and_lists.h"
#include "common/calc_error.h"
#include "highway/curves/multipoint/egg_curve.h"
#include "highway/curves/multipoint/exact_clothoid.h"
#include "common/number_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace kc::highway::curves::multipoint;
using namespace multipoint_test;

namespace {

// ---- egg-shaped curve -------------------------------------------------------------------------

struct EggCase {
    const char* name;
    EggInputs in;
    int passes;
    QStringList expected;
};

const EggCase eggCases[] = {
    {"both_arcs_at_once", {2000, 30, 25, 250, 600, 80, 70}, 1, lines({
        "",
        "    偏角    （°′″）PJa＝   30",
        "    偏角    （°′″）PJb＝   25",
        "    基线长度      （m）AB＝   250",
        "    JDb位置调整值 （m）DP＝   0",
        "    前圆曲线半径  （m）RA＝   600",
        "    后圆曲线半径  （m）RB＝   401.447",
        "    前缓和曲线长 （m）Ls1＝   80",
        "    后缓和曲线长 （m）Ls2＝   70",
        "    中间缓和曲线长（m）LF＝   43.211",
        "    前切线长度    （m）TA＝   200.883",
        "    后切线长度    （m）TB＝   124.103",
        "    GQ点JDa距离   （m）T1＝   160.889",
        "    前圆曲线长   （m）Lya＝   252.554",
        "    后圆曲线长   （m）Lyb＝   118.559",
        "    平曲线全长    （m）Lh＝   564.324",
        "    直缓点        （m）ZH＝   1799.117",
        "    缓圆点        （m）HY＝   1879.117",
        "    中间圆缓点   （m）YHa＝   2131.671",
        "    公切点        （m）GQ＝   2153.277",
        "    中间缓圆点   （m）YHb＝   2174.882",
        "    圆缓点        （m）YH＝   2293.441",
        "    缓直点        （m）HZ＝   2363.441",
    })},
    // The second arc is taken up by the middle spiral: JDb is shifted over six passes until
    // it is left positive.
    {"shifted_second_point", {2000, 30, 25, 260, 800, 60, 90}, 6, lines({
        "",
        "    偏角    （°′″）PJa＝   30",
        "    偏角    （°′″）PJb＝   25",
        "    基线长度      （m）AB＝   260",
        "    JDb位置调整值 （m）DP＝   .376",
        "    前圆曲线半径  （m）RA＝   800",
        "    后圆曲线半径  （m）RB＝   200.326",
        "    前缓和曲线长 （m）Ls1＝   60",
        "    后缓和曲线长 （m）Ls2＝   90",
        "    中间缓和曲线长（m）LF＝   84.815",
        "    前切线长度    （m）TA＝   244.408",
        "    后切线长度    （m）TB＝   88.82",
        "    GQ点JDa距离   （m）T1＝   214.41",
        "    前圆曲线长   （m）Lya＝   346.471",
        "    后圆曲线长   （m）Lyb＝   .001",
        "    平曲线全长    （m）Lh＝   581.288",
        "    直缓点        （m）ZH＝   1755.592",
        "    缓圆点        （m）HY＝   1815.592",
        "    中间圆缓点   （m）YHa＝   2162.063",
        "    公切点        （m）GQ＝   2204.471",
        "    中间缓圆点   （m）YHb＝   2246.878",
        "    圆缓点        （m）YH＝   2246.88",
        "    缓直点        （m）HZ＝   2336.88",
    })},
    {"shifted_over_eight_passes", {2000, 30, 25, 260, 800, 50, 100}, 8, lines({
        "",
        "    偏角    （°′″）PJa＝   30",
        "    偏角    （°′″）PJb＝   25",
        "    基线长度      （m）AB＝   260",
        "    JDb位置调整值 （m）DP＝   1.319",
        "    前圆曲线半径  （m）RA＝   800",
        "    后圆曲线半径  （m）RB＝   190.771",
        "    前缓和曲线长 （m）Ls1＝   50",
        "    后缓和曲线长 （m）Ls2＝   100",
        "    中间缓和曲线长（m）LF＝   66.472",
        "    前切线长度    （m）TA＝   239.393",
        "    后切线长度    （m）TB＝   89.542",
        "    GQ点JDa距离   （m）T1＝   214.394",
        "    前圆曲线长   （m）Lya＝   360.643",
        "    后圆曲线长   （m）Lyb＝   .004",
        "    平曲线全长    （m）Lh＝   577.119",
        "    直缓点        （m）ZH＝   1760.607",
        "    缓圆点        （m）HY＝   1810.607",
        "    中间圆缓点   （m）YHa＝   2171.249",
        "    公切点        （m）GQ＝   2204.486",
        "    中间缓圆点   （m）YHb＝   2237.722",
        "    圆缓点        （m）YH＝   2237.725",
        "    缓直点        （m）HZ＝   2337.725",
    })},
    // Equal outer spirals and no shift: the middle spiral is as long as they are.
    {"equal_spirals", {2000, 30, 25, 250, 600, 80, 80}, 1, lines({
        "",
        "    偏角    （°′″）PJa＝   30",
        "    偏角    （°′″）PJb＝   25",
        "    基线长度      （m）AB＝   250",
        "    JDb位置调整值 （m）DP＝   0",
        "    前圆曲线半径  （m）RA＝   600",
        "    后圆曲线半径  （m）RB＝   401.291",
        "    前缓和曲线长 （m）Ls1＝   80",
        "    后缓和曲线长 （m）Ls2＝   80",
        "    中间缓和曲线长（m）LF＝   80",
        "    前切线长度    （m）TA＝   200.883",
        "    后切线长度    （m）TB＝   129.098",
        "    GQ点JDa距离   （m）T1＝   160.889",
        "    前圆曲线长   （m）Lya＝   234.159",
        "    后圆曲线长   （m）Lyb＝   95.096",
        "    平曲线全长    （m）Lh＝   569.256",
        "    直缓点        （m）ZH＝   1799.117",
        "    缓圆点        （m）HY＝   1879.117",
        "    中间圆缓点   （m）YHa＝   2113.277",
        "    公切点        （m）GQ＝   2153.277",
        "    中间缓圆点   （m）YHb＝   2193.277",
        "    圆缓点        （m）YH＝   2288.373",
        "    缓直点        （m）HZ＝   2368.373",
    })},
    // Minutes and seconds, a minus sign (counted positive, echoed), a station with decimals.
    {"deflections_with_seconds", {1234.567, -30.1520, 25.0405, 250, 600, 80, 70}, 1, lines({
        "",
        "    偏角    （°′″）PJa＝  -30.152",
        "    偏角    （°′″）PJb＝   25.0405",
        "    基线长度      （m）AB＝   250",
        "    JDb位置调整值 （m）DP＝   0",
        "    前圆曲线半径  （m）RA＝   600",
        "    后圆曲线半径  （m）RB＝   393.851",
        "    前缓和曲线长 （m）Ls1＝   80",
        "    后缓和曲线长 （m）Ls2＝   70",
        "    中间缓和曲线长（m）LF＝   45.102",
        "    前切线长度    （m）TA＝   202.319",
        "    后切线长度    （m）TB＝   122.666",
        "    GQ点JDa距离   （m）T1＝   162.325",
        "    前圆曲线长   （m）Lya＝   254.284",
        "    后圆曲线长   （m）Lyb＝   114.766",
        "    平曲线全长    （m）Lh＝   564.153",
        "    直缓点        （m）ZH＝   1032.248",
        "    缓圆点        （m）HY＝   1112.248",
        "    中间圆缓点   （m）YHa＝   1366.532",
        "    公切点        （m）GQ＝   1389.084",
        "    中间缓圆点   （m）YHb＝   1411.635",
        "    圆缓点        （m）YH＝   1526.401",
        "    缓直点        （m）HZ＝   1596.401",
    })},
};

class EggExamples : public ::testing::TestWithParam<EggCase> {};

TEST_P(EggExamples, ListsTheLines)
{
    const kc::Result<EggResult> r = designEggCurve(GetParam().in);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->passes, GetParam().passes);
    expectLines(r->lines, GetParam().expected);
}

// Both arcs are positive; the seven points follow each other by the element lengths; the middle
// spiral bridges the gap between the shifted circles, LF² = 24·K·|D|.
TEST_P(EggExamples, ElementsFitTogether)
{
    const EggInputs in = GetParam().in;
    const kc::Result<EggResult> r = designEggCurve(in);
    EXPECT_GT(r->Lya, 0);
    EXPECT_GT(r->Lyb, 0);
    EXPECT_NEAR(r->st.HZ - r->st.ZH, r->Lh, 1e-9);
    EXPECT_NEAR(r->st.YHb - r->st.YHa, r->LF, 1e-9);
    EXPECT_NEAR(r->st.GQ - r->st.YHa, r->LF / 2, 1e-9);
    EXPECT_NEAR(in.JDa - r->st.ZH, r->TA, 1e-9);
    const double pA = in.Ls1 * in.Ls1 / (24 * in.RA), pB = in.Ls2 * in.Ls2 / (24 * r->RB);
    const double K = in.RA * r->RB / std::fabs(in.RA - r->RB);
    EXPECT_NEAR(r->LF * r->LF, 24 * K * std::fabs(pB - pA - r->DP), 1e-9 * r->LF * r->LF);
}

INSTANTIATE_TEST_SUITE_P(Examples, EggExamples, ::testing::ValuesIn(eggCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EggCurve, EqualOuterSpiralsWithoutShiftGiveAMiddleSpiralOfTheSameLength)
{
    const struct {
        double pja, pjb, AB, RA, Ls;
    } cases[] = {{30, 25, 250, 600, 80}, {20, 35, 300, 900, 50}, {12.3, 40.1505, 220, 500, 100}};
    for (const auto& c : cases) {
        const kc::Result<EggResult> r = designEggCurve({0, c.pja, c.pjb, c.AB, c.RA, c.Ls, c.Ls});
        ASSERT_TRUE(r.ok());
        ASSERT_EQ(r->DP, 0.0);
        EXPECT_NEAR(r->LF, c.Ls, 1e-9 * c.Ls) << c.pja;
    }
}

TEST(EggCurve, SpiralsTooLong)
{
    // RA·αa − Ls1/2 < 0: the first arc cannot exist.
    EXPECT_EQ(designEggCurve({2000, 30, 25, 250, 100, 120, 70}).failure(), kc::inputError(EggFirstSpiralMessage));
    // AB so short that RB·αb − Ls2/2 < 0.
    const kc::Result<EggResult> r = designEggCurve({2000, 30, 25, 180, 600, 80, 70});
    EXPECT_EQ(r.failure(), kc::inputError(EggSecondSpiralMessage));
    // X < 0 with no spiral: the root reads exactly 0.
    EXPECT_EQ(designEggCurve({2000, 30, 25, 100, 600, 80, 0}).failure(), kc::inputError(EggSecondSpiralMessage));
}

// No outer spirals: no gap between the shifted circles, so the middle spiral is 0 and the two
// arcs touch at GQ (YHa = GQ = YHb). A tiny exit spiral gives the same figures but for the last
// digit of Lh. Expected lines: curve_limits_reference.py (also by hand: T1 = RA·tan(αa/2) =
// 214.359, RB = (AB − T1)/tan(αb/2) = 205.872, Lya = RA·αa, Lyb = RB·αb).
TEST(EggCurve, NoOuterSpiralsTouchAtGQ)
{
    const QStringList expected = lines({
        "",
        "    偏角    （°′″）PJa＝   30",
        "    偏角    （°′″）PJb＝   25",
        "    基线长度      （m）AB＝   260",
        "    JDb位置调整值 （m）DP＝   0",
        "    前圆曲线半径  （m）RA＝   800",
        "    后圆曲线半径  （m）RB＝   205.872",
        "    前缓和曲线长 （m）Ls1＝   0",
        "    后缓和曲线长 （m）Ls2＝   0",
        "    中间缓和曲线长（m）LF＝   0",
        "    前切线长度    （m）TA＝   214.359",
        "    后切线长度    （m）TB＝   45.641",
        "    GQ点JDa距离   （m）T1＝   214.359",
        "    前圆曲线长   （m）Lya＝   418.879",
        "    后圆曲线长   （m）Lyb＝   89.828",
        "    平曲线全长    （m）Lh＝   508.707",
        "    直缓点        （m）ZH＝   1785.641",
        "    缓圆点        （m）HY＝   1785.641",
        "    中间圆缓点   （m）YHa＝   2204.52",
        "    公切点        （m）GQ＝   2204.52",
        "    中间缓圆点   （m）YHb＝   2204.52",
        "    圆缓点        （m）YH＝   2294.348",
        "    缓直点        （m）HZ＝   2294.348",
    });
    const kc::Result<EggResult> r = designEggCurve({2000, 30, 25, 260, 800, 0, 0});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->LF, 0);
    EXPECT_EQ(r->passes, 1);
    expectLines(r->lines, expected);

    const kc::Result<EggResult> tiny = designEggCurve({2000, 30, 25, 260, 800, 0, 0.0001});
    ASSERT_TRUE(tiny.ok());
    EXPECT_GT(tiny->LF, 0);
    EXPECT_LT(tiny->LF, 0.001);
    QStringList almost = expected;
    almost[15] = QStringLiteral("    平曲线全长    （m）Lh＝   508.708");
    expectLines(tiny->lines, almost);
}

TEST(EggCurve, RefusedWithTheCatchAll)
{
    const struct {
        const char* name;
        EggInputs in;
    } cases[] = {
        {"no deflection at JDb", {2000, 30, 0, 250, 600, 80, 70}},
        {"zero first radius without spiral", {2000, 30, 25, 250, 0, 0, 70}},
        {"negative entry spiral", {2000, 30, 25, 260, 800, -60, 90}},
        {"negative exit spiral", {2000, 30, 25, 260, 800, 60, -90}},
        // a half turn at JDa: no tangent length T1
        {"parallel tangents at JDa", {2000, 180, 25, 260, 800, 60, 90}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(designEggCurve(c.in), kc::CalcError) << c.name;
}

TEST(EggCurve, SecondRadiusEqualToTheFirstIsRefused)
{
    // Equal deflections, no spirals and AB = 2·T1 leave X = T1 for the second curve, so the
    // root is RA itself and K = RA·RB/|RA − RB| divides by zero.
    const double T1 = 600.0 * std::tan(radiansOf(30) / 2.0);
    EXPECT_THROW(designEggCurve({0, 30, 30, 2.0 * T1, 600, 0, 0}), kc::CalcError);
}

// ---- exact clothoid ---------------------------------------------------------------------------

struct ClothoidExample {
    const char* name;
    ExactClothoidInputs in;
    int passes;  // the S-shaped fixed point's; the egg-shaped search is only held to its bound
    QStringList expected;
};

void expectPasses(const ExactClothoidResult& r, const ClothoidExample& c)
{
    if (c.in.kind == ClothoidCase::SShaped)
        EXPECT_EQ(r.passes, c.passes);
    else
        EXPECT_LE(r.passes, EggTurnScanSteps + MaxEggRootSteps);
}

// The example solved: its passes and the lines it lists.
void expectListed(const ClothoidExample& c)
{
    const ExactClothoidResult r = solveExactClothoid(c.in);
    expectPasses(r, c);
    expectLines(r.lines, c.expected);
}

const ClothoidExample clothoidCases[] = {
    {"egg_shaped", {600, 300, 2, ClothoidCase::EggShaped}, 0, lines({
        "",
        "    半径         （m）  RA ＝   600",
        "    半径         （m）  RB ＝   300",
        "    两圆最小距离  （m） D  ＝   2",
        "    缓和曲线参数  （m） A  ＝   319.315",
        "    中间缓和段角度（°）τ ＝   16.21689",
        "    大圆夹角      （°）γ1＝   8.10301",
        "    小圆夹角      （°）γ2＝   16.23866",
    })},
    {"egg_shaped_radii_swapped", {300, 600, 2, ClothoidCase::EggShaped}, 0, lines({
        "",
        "    半径         （m）  RA ＝   300",
        "    半径         （m）  RB ＝   600",
        "    两圆最小距离  （m） D  ＝   2",
        "    缓和曲线参数  （m） A  ＝   319.315",
        "    中间缓和段角度（°）τ ＝   16.21689",
        "    大圆夹角      （°）γ1＝   8.10301",
        "    小圆夹角      （°）γ2＝   16.23866",
    })},
    {"egg_shaped_far_apart", {1000, 250, 5, ClothoidCase::EggShaped}, 0, lines({
        "",
        "    半径         （m）  RA ＝   1000",
        "    半径         （m）  RB ＝   250",
        "    两圆最小距离  （m） D  ＝   5",
        "    缓和曲线参数  （m） A  ＝   258.538",
        "    中间缓和段角度（°）τ ＝   7.63639",
        "    大圆夹角      （°）γ1＝   5.72151",
        "    小圆夹角      （°）γ2＝   23.00167",
    })},
    {"s_shaped", {600, 300, 2, ClothoidCase::SShaped}, 3, lines({
        "",
        "    半径         （m）  RA ＝   600",
        "    半径         （m）  RB ＝   300",
        "    两圆最小距离  （m） D  ＝   2",
        "    缓和曲线参数  （m） A  ＝   140.037",
        "    缓和段夹角    （°）ε ＝   3.11486",
    })},
    {"s_shaped_radii_swapped", {300, 600, 2, ClothoidCase::SShaped}, 3, lines({
        "",
        "    半径         （m）  RA ＝   300",
        "    半径         （m）  RB ＝   600",
        "    两圆最小距离  （m） D  ＝   2",
        "    缓和曲线参数  （m） A  ＝   140.037",
        "    缓和段夹角    （°）ε ＝   3.11486",
    })},
    {"s_shaped_far_apart", {1000, 250, 5, ClothoidCase::SShaped}, 3, lines({
        "",
        "    半径         （m）  RA ＝   1000",
        "    半径         （m）  RB ＝   250",
        "    两圆最小距离  （m） D  ＝   5",
        "    缓和曲线参数  （m） A  ＝   176.206",
        "    缓和段夹角    （°）ε ＝   3.54014",
    })},
    // D = 0: the first pass gives A = 0, within 0.001 of the start, so one pass.
    {"touching_egg_shaped", {600, 300, 0, ClothoidCase::EggShaped}, 1, lines({
        "",
        "    半径         （m）  RA ＝   600",
        "    半径         （m）  RB ＝   300",
        "    两圆最小距离  （m） D  ＝   0",
        "    缓和曲线参数  （m） A  ＝   0",
        "    中间缓和段角度（°）τ ＝   0",
        "    大圆夹角      （°）γ1＝   0",
        "    小圆夹角      （°）γ2＝   0",
    })},
    {"touching_s_shaped", {600, 300, 0, ClothoidCase::SShaped}, 1, lines({
        "",
        "    半径         （m）  RA ＝   600",
        "    半径         （m）  RB ＝   300",
        "    两圆最小距离  （m） D  ＝   0",
        "    缓和曲线参数  （m） A  ＝   0",
        "    缓和段夹角    （°）ε ＝   0",
    })},
};

class ClothoidExamples : public ::testing::TestWithParam<ClothoidExample> {};

TEST_P(ClothoidExamples, ListsTheLines)
{
    expectListed(GetParam());
}

// The clothoid of the parameter found, integrated numerically: the centres of its osculating
// circles of the two radii lie R1 − R2 − D apart (egg-shaped: the smaller circle inside the
// larger at the gap D) or R1 + R2 + D apart (S-shaped: on opposite sides).
TEST_P(ClothoidExamples, ClothoidJoinsTheCirclesAtTheirDistance)
{
    const ExactClothoidInputs in = GetParam().in;
    if (in.D == 0)
        return;  // no clothoid
    const ExactClothoidResult r = solveExactClothoid(in);
    const double big = std::max(in.RA, in.RB), small = std::min(in.RA, in.RB);
    const bool egg = in.kind == ClothoidCase::EggShaped;
    const Vec c1 = clothoidCentre(r.A, egg ? big : -big);
    const Vec c2 = clothoidCentre(r.A, small);
    EXPECT_NEAR(length(c1 - c2), egg ? big - small - in.D : big + small + in.D, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Examples, ClothoidExamples, ::testing::ValuesIn(clothoidCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExactClothoid, SymmetricInTheTwoRadii)
{
    const struct {
        double r1, r2, d;
    } cases[] = {{600, 300, 2}, {1500, 400, 8.5}, {250, 240, 0.01}, {800, 100, 20}};
    for (const auto& c : cases)
        for (ClothoidCase kind : {ClothoidCase::EggShaped, ClothoidCase::SShaped}) {
            const ExactClothoidResult a = solveExactClothoid({c.r1, c.r2, c.d, kind});
            const ExactClothoidResult b = solveExactClothoid({c.r2, c.r1, c.d, kind});
            EXPECT_EQ(a.A, b.A) << c.r1 << " " << c.r2;
            EXPECT_EQ(a.tau, b.tau);
            EXPECT_EQ(a.gamma1, b.gamma1);
            EXPECT_EQ(a.gamma2, b.gamma2);
            EXPECT_EQ(a.epsilon, b.epsilon);
            EXPECT_EQ(a.lines.mid(4), b.lines.mid(4));
        }
}

TEST(ExactClothoid, TouchingCirclesNeedNoSpiral)
{
    for (ClothoidCase kind : {ClothoidCase::EggShaped, ClothoidCase::SShaped}) {
        const ExactClothoidResult r = solveExactClothoid({700, 350, 0, kind});
        EXPECT_EQ(r.A, 0.0);
        EXPECT_EQ(r.passes, 1);
        EXPECT_EQ(kc::roundHalfUp(r.tau, 5), 0.0);
        EXPECT_EQ(kc::roundHalfUp(r.epsilon, 5), 0.0);
    }
}

TEST(ExactClothoid, TransitionAngleMeasuresTheCentreLineToo)
{
    // τ and ε both measure an angle of the right triangle of Δq, R1 − R2 + Δp and the centre
    // distance: for a converged A in the egg-shaped case ε lies close to −τ.
    const ExactClothoidResult r = solveExactClothoid({600, 300, 2, ClothoidCase::EggShaped});
    EXPECT_NEAR(r.epsilon, -r.tau, 0.01);
}

TEST(ExactClothoid, SeriesAgainstTheIntegratedClothoid)
{
    // Δp and Δq are the differences of the shift and of the tangent extension at the two radii:
    // the centre of the osculating circle of radius R lies at (q, R + p) from the inflection
    // point in the clothoid's frame.
    const double A = 300, R1 = 700, R2 = 250;
    const ClothoidShifts s = clothoidSeries(A, R1, R2);
    const Vec c1 = clothoidCentre(A, R1), c2 = clothoidCentre(A, R2);
    EXPECT_NEAR(s.dq, c1.x - c2.x, 1e-6);
    EXPECT_NEAR(s.dp, (c1.y - R1) - (c2.y - R2), 1e-6);
}

TEST(ExactClothoid, RefusedWithTheCatchAll)
{
    const struct {
        const char* name;
        ExactClothoidInputs in;
    } cases[] = {
        {"equal radii", {400, 400, 2, ClothoidCase::EggShaped}},
        {"equal radii, S-shaped", {400, 400, 2, ClothoidCase::SShaped}},
        {"equal radii without gap", {400, 400, 0, ClothoidCase::EggShaped}},
        {"zero radius", {400, 0, 2, ClothoidCase::EggShaped}},
        // D beyond 2·(R1 − R2): a negative number under the fourth root
        {"gap too wide for the egg", {600, 300, 700, ClothoidCase::EggShaped}},
        // R2 + D = R1: the sine of ε divides by zero
        {"gap equal to the difference", {600, 300, 300, ClothoidCase::EggShaped}},
        // R1 − R2 < D: no smaller circle fits inside the larger at that gap
        {"gap beyond the difference", {600, 300, 450, ClothoidCase::EggShaped}},
        // D < 0: circles that overlap are joined by no clothoid
        {"negative gap", {600, 300, -2, ClothoidCase::EggShaped}},
        {"negative gap, S-shaped", {600, 300, -2, ClothoidCase::SShaped}},
        {"negative radius", {600, -300, 2, ClothoidCase::EggShaped}},
        {"negative radius, S-shaped", {-600, 300, 2, ClothoidCase::SShaped}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(solveExactClothoid(c.in), kc::CalcError) << c.name;
}

// ---- the exact clothoid at any length --------------------------------------------------------

// Clothoids longer than the smaller radius, up to spirals whose headings pass several turns:
// the lines of the plane geometry (the shortest clothoid whose circles lie at their distance,
// from the Fresnel integrals; both worked examples of a parameter that missed the gap, with
// angles a half turn off, are the first two; the second one's fit still moved by 170 m at its
// last pass). The S-shaped passes are those of the fixed point on the same geometry until A
// moves by less than 0.001. The second example's parameter is
// 3943.53346359 (40-digit quadrature), listed 3943.533.
const ClothoidExample longClothoidCases[] = {
    {"worked_example", {1000, 900, 1, ClothoidCase::EggShaped}, 0, lines({
        "",
        "    半径         （m）  RA ＝   1000",
        "    半径         （m）  RB ＝   900",
        "    两圆最小距离  （m） D  ＝   1",
        "    缓和曲线参数  （m） A  ＝   2046.746",
        "    中间缓和段角度（°）τ ＝   133.34246",
        "    大圆夹角      （°）γ1＝   13.33156",
        "    小圆夹角      （°）γ2＝   14.81915",
    })},
    {"worked_example_still_moving_before", {1700, 1600, 0.5, ClothoidCase::EggShaped}, 0, lines({
        "",
        "    半径         （m）  RA ＝   1700",
        "    半径         （m）  RB ＝   1600",
        "    两圆最小距离  （m） D  ＝   .5",
        "    缓和曲线参数  （m） A  ＝   3943.533",
        "    中间缓和段角度（°）τ ＝   163.79219",
        "    大圆夹角      （°）γ1＝   9.63427",
        "    小圆夹角      （°）γ2＝   10.23765",
    })},
    {"small_circle_far_inside", {1000, 100, 45, ClothoidCase::EggShaped}, 0, lines({
        "",
        "    半径         （m）  RA ＝   1000",
        "    半径         （m）  RB ＝   100",
        "    两圆最小距离  （m） D  ＝   45",
        "    缓和曲线参数  （m） A  ＝   201.927",
        "    中间缓和段角度（°）τ ＝   10.66874",
        "    大圆夹角      （°）γ1＝   9.50064",
        "    小圆夹角      （°）γ2＝   106.14116",
    })},
    {"radii_swapped", {700, 1000, 15, ClothoidCase::EggShaped}, 0, lines({
        "",
        "    半径         （m）  RA ＝   700",
        "    半径         （m）  RB ＝   1000",
        "    两圆最小距离  （m） D  ＝   15",
        "    缓和曲线参数  （m） A  ＝   1468.487",
        "    中间缓和段角度（°）τ ＝   88.13535",
        "    大圆夹角      （°）γ1＝   26.35752",
        "    小圆夹角      （°）γ2＝   37.94186",
    })},
    // The spiral leaves the inflection point 24 radians behind: τ is listed within one turn.
    {"headings_past_several_turns", {990, 1000, 0.1, ClothoidCase::EggShaped}, 0, lines({
        "",
        "    半径         （m）  RA ＝   990",
        "    半径         （m）  RB ＝   1000",
        "    两圆最小距离  （m） D  ＝   .1",
        "    缓和曲线参数  （m） A  ＝   6951.939",
        "    中间缓和段角度（°）τ ＝  -41.47812",
        "    大圆夹角      （°）γ1＝   13.98494",
        "    小圆夹角      （°）γ2＝   14.12677",
    })},
    {"spiral_turning_far", {1000, 950, 10, ClothoidCase::EggShaped}, 0, lines({
        "",
        "    半径         （m）  RA ＝   1000",
        "    半径         （m）  RB ＝   950",
        "    两圆最小距离  （m） D  ＝   10",
        "    缓和曲线参数  （m） A  ＝   6472.752",
        "    中间缓和段角度（°）τ ＝  -176.74374",
        "    大圆夹角      （°）γ1＝   63.00928",
        "    小圆夹角      （°）γ2＝   66.65729",
    })},
    // The series fit listed A 1439.144 with γ1 −125.81881° and γ2 303.81976°.
    {"spiral_turning_nearly_a_half_turn", {1000, 500, 150, ClothoidCase::EggShaped}, 0, lines({
        "",
        "    半径         （m）  RA ＝   1000",
        "    半径         （m）  RB ＝   500",
        "    两圆最小距离  （m） D  ＝   150",
        "    缓和曲线参数  （m） A  ＝   1429.311",
        "    中间缓和段角度（°）τ ＝   112.18821",
        "    大圆夹角      （°）γ1＝   53.66257",
        "    小圆夹角      （°）γ2＝   121.91436",
    })},
    {"s_shaped_long", {1000, 500, 250, ClothoidCase::SShaped}, 6, lines({
        "",
        "    半径         （m）  RA ＝   1000",
        "    半径         （m）  RB ＝   500",
        "    两圆最小距离  （m） D  ＝   250",
        "    缓和曲线参数  （m） A  ＝   705.796",
        "    缓和段夹角    （°）ε ＝   24.67858",
    })},
    {"s_shaped_wide_gap", {300, 200, 400, ClothoidCase::SShaped}, 8, lines({
        "",
        "    半径         （m）  RA ＝   300",
        "    半径         （m）  RB ＝   200",
        "    两圆最小距离  （m） D  ＝   400",
        "    缓和曲线参数  （m） A  ＝   401.498",
        "    缓和段夹角    （°）ε ＝   43.17957",
    })},
};

// The integrated clothoid of the parameter found: its circles lie at their distance and, in the
// egg-shaped case, τ is the heading at right angles to the line of centres; where the spiral
// turns by less than a half turn that heading lies between its headings at the two circles,
// so that γ1 and γ2 are both positive.
void expectJoinsTheCircles(const ExactClothoidInputs& in, const ExactClothoidResult& r)
{
    const double big = std::max(in.RA, in.RB), small = std::min(in.RA, in.RB);
    const bool egg = in.kind == ClothoidCase::EggShaped;
    const Vec c1 = clothoidCentre(r.A, egg ? big : -big);
    const Vec c2 = clothoidCentre(r.A, small);
    EXPECT_NEAR(length(c1 - c2), egg ? big - small - in.D : big + small + in.D, 1e-4)
        << in.RA << " " << in.RB << " " << in.D;
    if (!egg)
        return;
    const double tau = r.tau * kc::ShortPi / 180.0;
    const Vec normal = leftNormal(tau);
    EXPECT_NEAR(cross(c1 - c2, normal) / length(c1 - c2), 0.0, 1e-7);
    EXPECT_GT(dot(c1 - c2, normal), 0.0);
    const double turn = r.A * r.A / (2 * small * small) - r.A * r.A / (2 * big * big);
    if (turn < kc::ShortPi) {
        EXPECT_GT(r.gamma1, 0.0) << in.RA << " " << in.RB << " " << in.D;
        EXPECT_GT(r.gamma2, 0.0) << in.RA << " " << in.RB << " " << in.D;
    }
}

// τ within one turn, (−180°, 180°] (the radians of atan2 in degrees of ShortPi).
void expectWithinOneTurn(double tau)
{
    const double halfTurn = 180.0 * std::numbers::pi / kc::ShortPi;
    EXPECT_GT(tau, -halfTurn);
    EXPECT_LE(tau, halfTurn);
}

class LongClothoids : public ::testing::TestWithParam<ClothoidExample> {};

TEST_P(LongClothoids, ListsTheGeometrysFigures)
{
    expectListed(GetParam());
}

TEST_P(LongClothoids, ClothoidJoinsTheCirclesAtTheirDistance)
{
    const ExactClothoidInputs in = GetParam().in;
    expectJoinsTheCircles(in, solveExactClothoid(in));
}

INSTANTIATE_TEST_SUITE_P(Examples, LongClothoids, ::testing::ValuesIn(longClothoidCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the egg-shaped clothoid of nearly equal radii --------------------------------------------

// Radii less than 0.1 % apart: the spiral runs far past the circles before it reaches them,
// and the middle spiral turns by 10° to 160° between them. Lines and A from the reference's
// nearly-equal section (mpmath's Fresnel integrals at 50 digits); A to 9 decimals in the
// comments. They were refused, or listed τ with all the spiral's turns from its origin
// (59984.76871 and 160262.17542 for the last two).
const ClothoidExample nearlyEqualCases[] = {
    // A 26413.277565485, the spiral turning 20.0° between the circles
    {"turning_20_degrees", {1000, 999.5, 0.002535, ClothoidCase::EggShaped}, 0, lines({
        "",
        "    半径         （m）  RA ＝   1000",
        "    半径         （m）  RB ＝   999.5",
        "    两圆最小距离  （m） D  ＝   .002535",
        "    缓和曲线参数  （m） A  ＝   26413.278",
        "    中间缓和段角度（°）τ ＝  -163.47969",
        "    大圆夹角      （°）γ1＝   9.99826",
        "    小圆夹角      （°）γ2＝   10.00327",
    })},
    // A 64696.527110300, turning 120.0°
    {"turning_120_degrees", {1000, 999.5, 0.086503, ClothoidCase::EggShaped}, 0, lines({
        "",
        "    半径         （m）  RA ＝   1000",
        "    半径         （m）  RB ＝   999.5",
        "    两圆最小距离  （m） D  ＝   .086503",
        "    缓和曲线参数  （m） A  ＝   64696.527",
        "    中间缓和段角度（°）τ ＝   89.7547",
        "    大圆夹角      （°）γ1＝   59.98365",
        "    小圆夹角      （°）γ2＝   60.01611",
    })},
    // A 103363.214681574, turning 10.8°
    {"radii_0_02_percent_apart", {3379.263, 3378.584, 0.001, ClothoidCase::EggShaped}, 0, lines({
        "",
        "    半径         （m）  RA ＝   3379.263",
        "    半径         （m）  RB ＝   3378.584",
        "    两圆最小距离  （m） D  ＝   .001",
        "    缓和曲线参数  （m） A  ＝   103363.215",
        "    中间缓和段角度（°）τ ＝   168.21749",
        "    大圆夹角      （°）γ1＝   5.38661",
        "    小圆夹角      （°）γ2＝   5.3877",
    })},
    // A 606441.368202249, turning 102.6°
    {"radii_0_09_percent_apart", {13514, 13502, 1.54, ClothoidCase::EggShaped}, 0, lines({
        "",
        "    半径         （m）  RA ＝   13514",
        "    半径         （m）  RB ＝   13502",
        "    两圆最小距离  （m） D  ＝   1.54",
        "    缓和曲线参数  （m） A  ＝   606441.368",
        "    中间缓和段角度（°）τ ＝   141.52455",
        "    大圆夹角      （°）γ1＝   51.27131",
        "    小圆夹角      （°）γ2＝   51.31952",
    })},
    // A 41347.077390042, turning 26.1°
    {"radii_0_015_percent_apart", {758, 757.884, 0.001, ClothoidCase::EggShaped}, 0, lines({
        "",
        "    半径         （m）  RA ＝   758",
        "    半径         （m）  RB ＝   757.884",
        "    两圆最小距离  （m） D  ＝   .001",
        "    缓和曲线参数  （m） A  ＝   41347.077",
        "    中间缓和段角度（°）τ ＝  -66.87124",
        "    大圆夹角      （°）γ1＝   13.04665",
        "    小圆夹角      （°）γ2＝   13.04865",
    })},
    // A 45747.311038933, turning 60.0°
    {"turning_60_degrees", {1000, 999.5, 0.022535, ClothoidCase::EggShaped}, 0, lines({
        "",
        "    半径         （m）  RA ＝   1000",
        "    半径         （m）  RB ＝   999.5",
        "    两圆最小距离  （m） D  ＝   .022535",
        "    缓和曲线参数  （m） A  ＝   45747.311",
        "    中间缓和段角度（°）τ ＝  -135.23232",
        "    大圆夹角      （°）γ1＝   29.99224",
        "    小圆夹角      （°）γ2＝   30.00753",
    })},
    // A 14835.472753584, turning 161.6°
    {"small_radii", {198.4, 198.3, 0.03, ClothoidCase::EggShaped}, 0, lines({
        "",
        "    半径         （m）  RA ＝   198.4",
        "    半径         （m）  RB ＝   198.3",
        "    两圆最小距离  （m） D  ＝   .03",
        "    缓和曲线参数  （m） A  ＝   14835.473",
        "    中间缓和段角度（°）τ ＝   62.1727",
        "    大圆夹角      （°）γ1＝   80.77397",
        "    小圆夹角      （°）γ2＝   80.82138",
    })},
};

class NearlyEqualRadii : public ::testing::TestWithParam<ClothoidExample> {};

TEST_P(NearlyEqualRadii, ListsTheExactParameter)
{
    expectListed(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Examples, NearlyEqualRadii, ::testing::ValuesIn(nearlyEqualCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExactClothoid, NearlyEqualRadiiBeyondAHalfTurnAreRefused)
{
    // 1000/999.5 at the gap 0.2: the shortest middle spiral turns beyond the half turn.
    EXPECT_THROW(solveExactClothoid({1000, 999.5, 0.2, ClothoidCase::EggShaped}), kc::CalcError);
}

// Gaps many orders of magnitude below R1 − R2: a spiral turning by a tiny angle, where the
// first terms of the shift and tangent extension hold to many digits, so that A is the first
// pass of the fixed point, A⁴ = 4·D·(2·R1 − 2·R2 − D)/(1/R2 − 1/R1)/[(1/R1 − 1/R2) +
// R1/(3·R2²) − R2/(3·R1²)]. The search reaches it within its bound of steps.
TEST(ExactClothoid, TinyGapsFollowTheFirstTerms)
{
    const struct {
        double R1, R2;
    } radii[] = {{939.034, 58.8717}, {1000, 300}, {5000, 4000}, {87517.6, 153.21}};
    for (const auto& c : radii)
        for (double share : {1e-8, 1e-14, 1e-25}) {
            const double D = (c.R1 - c.R2) * share;
            const double bracket = (1 / c.R1 - 1 / c.R2) + c.R1 / (3 * c.R2 * c.R2) - c.R2 / (3 * c.R1 * c.R1);
            const double firstPass = std::pow(4 * D * (2 * c.R1 - 2 * c.R2 - D) / (1 / c.R2 - 1 / c.R1) / bracket, 0.25);
            const ExactClothoidResult r = solveExactClothoid({c.R1, c.R2, D, ClothoidCase::EggShaped});
            EXPECT_NEAR(r.A, firstPass, 1e-6 * firstPass) << c.R1 << " " << c.R2 << " " << share;
            EXPECT_LE(r.passes, EggTurnScanSteps + MaxEggRootSteps);
        }
}

// Random radii 1e-6 to 1e-3 apart, the gap up to 0.45 of their difference, seed 54 of the
// reference's nearly-equal section: A to 1e-9 of itself, the angles to 1e-6°; A 0 is a gap no
// middle spiral within a half turn reaches, refused.
TEST(ExactClothoid, NearlyEqualRadiiBatch)
{
    const struct {
        double RA, RB, D, A, tau, gamma1, gamma2;
    } cases[] = {
        {18277.177, 18277.1298, 0.0118214, 18175862.556018665, -40.014556023, 73.164161380, 73.164374676},  // turn 146.329 deg
        {19181.3935, 19181.659, 0.0534191, 7767007.658390838, -136.994623290, 65.014743722, 65.015731750},  // turn 130.030 deg
        {7668.6609, 7672.836, 1.65088, 0, 0, 0, 0},
        {1166.2534, 1167.341, 0.268887, 60859.814489815, -179.497926865, 72.612104203, 72.688406605},  // turn 145.301 deg
        {10865.226, 10864.8429, 0.160463, 0, 0, 0, 0},
        {2891.169, 2888.2845, 0.34005, 119717.493528115, -150.656648933, 49.054638865, 49.106207913},  // turn 98.161 deg
        {8783.343, 8779.0126, 0.73402, 569175.243613922, 119.152659514, 59.338800594, 59.370404975},  // turn 118.709 deg
        {5352.7749, 5352.801, 0.000254393, 1687085.948009914, 17.034261960, 13.876066969, 13.876134895},  // turn 27.752 deg
        {14685.6063, 14685.644, 0.00413254, 11772990.028955614, 46.766226553, 47.263909959, 47.264037180},  // turn 94.528 deg
        {14023.6438, 14023.951, 0.0801234, 4841677.766907721, 104.626457201, 74.800298296, 74.802159494},  // turn 149.602 deg
        {4819.994, 4819.6153, 0.00291841, 356790.819599735, 26.066303597, 12.334168274, 12.335140436},  // turn 24.669 deg
        {4742.912, 4742.8623, 0.00881155, 2134176.554913935, -149.118643438, 60.782545134, 60.783235630},  // turn 121.566 deg
        {17891.938, 17892.16, 0.00200416, 3467816.963573608, 139.741498051, 13.352882005, 13.353048288},  // turn 26.706 deg
        {18462.198, 18455.965, 0.829563, 1357004.720298433, 22.897049348, 52.269037012, 52.287754136},  // turn 104.557 deg
        {15333.3061, 15333.333, 0.000721266, 10389565.325349338, 103.191691507, 23.074416925, 23.074457850},  // turn 46.149 deg
        {4636.6724, 4636.786, 0.00822924, 1081659.178385213, -145.869318243, 38.195409739, 38.196374493},  // turn 76.392 deg
        {9952.296, 9952.1872, 0.0149599, 4100863.437197647, 128.074890650, 53.174926726, 53.175544427},  // turn 106.350 deg
        {15650.7671, 15654.622, 1.37143, 1757238.154349128, -23.083773119, 88.906809275, 88.933287916},  // turn 177.840 deg
        {12112.171, 12111.9988, 0.032684, 4764503.879098894, -116.937554543, 63.023290316, 63.024268090},  // turn 126.048 deg
        {7349.5336, 7349.743, 0.0815963, 0, 0, 0, 0},
        {2001.7596, 2001.841, 0.0124642, 439918.022244439, 69.320216011, 56.258591192, 56.261040901},  // turn 112.520 deg
        {16759.431, 16758.4073, 0.303325, 3588732.391723443, 19.390515634, 80.240583452, 80.246274995},  // turn 160.487 deg
        {5612.1072, 5613.538, 0.497869, 615464.849869813, -61.807472972, 87.794556350, 87.821470254},  // turn 175.616 deg
        {18602.644, 18597.3201, 1.67573, 1871182.704919479, 134.557112399, 82.974436681, 83.002353348},  // turn 165.977 deg
        {19215.354, 19215.3171, 0.00335812, 16975781.872196782, -39.851403061, 42.937250503, 42.937336219},  // turn 85.875 deg
        {3599.066, 3598.6152, 0.113378, 514458.391031007, 60.499206452, 73.326086204, 73.336462200},  // turn 146.663 deg
        {4068.533, 4067.8409, 0.0990934, 429459.250386117, -67.168164602, 54.307942686, 54.317788239},  // turn 108.626 deg
        {16091.6961, 16091.793, 0.00380039, 6478356.631836564, -93.996632557, 27.959886720, 27.960057822},  // turn 55.920 deg
        {14734.199, 14734.1838, 0.00429878, 23967927.159158394, -14.933091097, 78.202026099, 78.202118978},  // turn 156.404 deg
        {17400.907, 17400.4615, 0.0684529, 4823626.020271431, 41.972062238, 56.361517403, 56.363063007},  // turn 112.725 deg
        {1584.576, 1584.574, 0.000453652, 2194290.423906681, 134.651080758, 69.338134174, 69.338231632},  // turn 138.676 deg
        {3209.4179, 3209.425, 0.00142867, 3250748.029078891, 17.189558129, 65.018482441, 65.018640364},  // turn 130.037 deg
        {1165.114, 1164.9951, 0.0498786, 0, 0, 0, 0},
        {7449.401, 7449.0662, 0.0352731, 1412668.947004008, -51.913558348, 46.303508330, 46.305686102},  // turn 92.609 deg
        {3015.9982, 3017.431, 0.276225, 206166.756711963, -118.345324518, 63.533112211, 63.566101559},  // turn 127.099 deg
        {3459.152, 3458.529, 0.0638349, 325308.060628968, -31.476782876, 45.639183350, 45.647774839},  // turn 91.287 deg
        {14908.8536, 14923.661, 6.55809, 0, 0, 0, 0},
        {2309.989, 2309.8004, 0.0617424, 439908.107097673, 79.848993289, 84.832194755, 84.840404875},  // turn 169.673 deg
        {11039.99, 11040.096, 0.0325279, 6021296.821123527, -123.096391187, 81.820824176, 81.821742655},  // turn 163.643 deg
        {13720.09, 13720.0322, 0.00033346, 4079342.641361372, -33.160600615, 10.669198606, 10.669243658},  // turn 21.338 deg
    };
    for (const auto& c : cases) {
        const ExactClothoidInputs in{c.RA, c.RB, c.D, ClothoidCase::EggShaped};
        if (c.A == 0) {
            EXPECT_THROW(solveExactClothoid(in), kc::CalcError) << c.RA << " " << c.RB << " " << c.D;
            continue;
        }
        const ExactClothoidResult r = solveExactClothoid(in);
        EXPECT_NEAR(r.A, c.A, 1e-9 * c.A) << c.RA << " " << c.RB << " " << c.D;
        EXPECT_NEAR(std::remainder(r.tau - c.tau, 360.0), 0.0, 1e-6) << c.RA << " " << c.RB << " " << c.D;
        expectWithinOneTurn(r.tau);
        EXPECT_NEAR(r.gamma1, c.gamma1, 1e-6) << c.RA << " " << c.RB << " " << c.D;
        EXPECT_NEAR(r.gamma2, c.gamma2, 1e-6) << c.RA << " " << c.RB << " " << c.D;
        EXPECT_LE(r.passes, EggTurnScanSteps + MaxEggRootSteps);
    }
}

TEST(ExactClothoid, ShiftsHoldAtAnyLength)
{
    // Δp and Δq of the Fresnel geometry (scipy, and mpmath quadrature to the same digits), from
    // a short spiral to headings of 247 radians, and across the inflection point.
    const struct {
        double A, R1, R2, dp, dq;
    } cases[] = {
        {300, 700, 250, -20.220790567, -112.666363436},
        {2046.746, 1000, 900, -167.949326245, -71.999230599},
        {3943.534, 1700, 1600, -195.545458301, -27.772564591},
        {6951.939, 1000, 990, -2.582836107, 6.557109107},
        {20000, 1000, 900, -96.062803375, -1.726943463},
        {500, -1000, 300, -92.673671536, -516.200632079},
    };
    for (const auto& c : cases) {
        const ClothoidShifts s = clothoidSeries(c.A, c.R1, c.R2);
        EXPECT_NEAR(s.dp, c.dp, 2e-9) << c.A << " " << c.R1 << " " << c.R2;
        EXPECT_NEAR(s.dq, c.dq, 2e-9) << c.A << " " << c.R1 << " " << c.R2;
    }
}

TEST(ExactClothoid, FitThatDoesNotSettleIsRefused)
{
    // Each has a clothoid whose spiral turns by more than a half turn, which the fixed point
    // still creeps towards, by 0.005 m and more a pass, at its 20th pass. The series fit listed
    // A 852.603 (the geometry: 851.051), 350.885 (373.056) and 444.352 (445.334) without a
    // message. The egg-shaped ones have no middle spiral within the half turn between the
    // circles that the search is bounded by.
    const struct {
        const char* name;
        ExactClothoidInputs in;
    } cases[] = {
        {"egg-shaped, turning 210°", {1000, 300, 210, ClothoidCase::EggShaped}},
        {"egg-shaped, turning 395°", {1000, 100, 180, ClothoidCase::EggShaped}},
        {"S-shaped, turning 254°", {2000, 150, 300, ClothoidCase::SShaped}},
        {"egg-shaped, turning nearly five turns", {1000, 500, 450, ClothoidCase::EggShaped}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(solveExactClothoid(c.in), kc::CalcError) << c.name;
}

// A batch across radii and gaps: every compute either is refused or settles within the bound
// with finite figures, no "inf" or "nan" in its lines, and a clothoid that joins the circles.
TEST(ExactClothoid, BatchSettlesWithinTheBoundOrIsRefused)
{
    const double radii[] = {100, 250, 600, 1000, 1700, 3000};
    const double gaps[] = {0, 0.01, 0.5, 2, 10, 50, 200, 1000};
    int settled = 0, refused = 0;
    for (double RA : radii)
        for (double RB : radii)
            for (double D : gaps)
                for (ClothoidCase kind : {ClothoidCase::EggShaped, ClothoidCase::SShaped}) {
                    const ExactClothoidInputs in{RA, RB, D, kind};
                    ExactClothoidResult r;
                    try {
                        r = solveExactClothoid(in);
                    } catch (const kc::CalcError&) {
                        ++refused;
                        continue;
                    }
                    ++settled;
                    EXPECT_GE(r.passes, 1);
                    if (kind == ClothoidCase::SShaped) {
                        EXPECT_LE(r.passes, MaxClothoidPasses);
                    } else {
                        EXPECT_LE(r.passes, EggTurnScanSteps + MaxEggRootSteps);
                        expectWithinOneTurn(r.tau);
                    }
                    for (double v : {r.A, r.dp, r.dq, r.tau, r.gamma1, r.gamma2, r.s, r.epsilon})
                        EXPECT_TRUE(std::isfinite(v)) << RA << " " << RB << " " << D;
                    for (const QString& line : r.lines) {
                        EXPECT_FALSE(line.contains(QLatin1String("inf"), Qt::CaseInsensitive)) << line.toStdString();
                        EXPECT_FALSE(line.contains(QLatin1String("nan"), Qt::CaseInsensitive)) << line.toStdString();
                    }
                    if (D > 0)
                        expectJoinsTheCircles(in, r);
                }
    // equal radii (6 × 8 × 2) and egg-shaped gaps beyond the difference are refused, among others
    EXPECT_GT(refused, 96);
    EXPECT_GT(settled, 300);
}

}  // namespace
