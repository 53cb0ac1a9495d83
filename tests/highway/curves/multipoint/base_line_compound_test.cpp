// The curve tangent to a base line and the compound curve: the listed lines of worked examples
// (expected values from an independent evaluation of the formulas), the geometry they describe
// checked in the plane, and the refusals.
// Reference script: tests/reference/multipoint_curves_reference.py (base_line_curve,
// compound_curve).
#include "multipoint_test_support.h"

#include "common/calc_error.h"
#include "highway/curves/multipoint/base_line_curve.h"
#include "highway/curves/multipoint/compound_curve.h"

using namespace kc::highway::curves::multipoint;
using namespace multipoint_test;

namespace {

// ---- curve tangent to a base line -------------------------------------------------------------

struct BaseLineCase {
    const char* name;
    BaseLineInputs in;
    double alphaA, alphaB;  // the deflections in radians, from their digits
    QStringList expected;
};

const BaseLineCase baseLineCases[] = {
    {"typical", {20.3, 25.152, 60, 180, false}, radiansOf(20, 30), radiansOf(25, 15, 20), lines({
        "",
        "    偏角   （°′″）PJa＝   20.3",
        "    偏角   （°′″）PJb＝   25.152",
        "    基线长度     （m）AB＝   180",
        "    圆曲线半径   （m）R ＝   440.217",
        "    缓和曲线长度 （m）Ls＝   60",
        "    前切线长度   （m）TA＝   108.693",
        "    后切线长度   （m）TB＝   127.902",
        "    中间圆曲线长 （m）Ly＝   291.551",
        "    平曲线全长   （m）Lh＝   411.551",
    })},
    // A deflection typed with a minus sign counts as positive; its echo keeps the sign.
    {"negative_deflection_echoed", {-20.3, 25.152, 60, 180, false}, radiansOf(20, 30), radiansOf(25, 15, 20), lines({
        "",
        "    偏角   （°′″）PJa＝  -20.3",
        "    偏角   （°′″）PJb＝   25.152",
        "    基线长度     （m）AB＝   180",
        "    圆曲线半径   （m）R ＝   440.217",
        "    缓和曲线长度 （m）Ls＝   60",
        "    前切线长度   （m）TA＝   108.693",
        "    后切线长度   （m）TB＝   127.902",
        "    中间圆曲线长 （m）Ly＝   291.551",
        "    平曲线全长   （m）Lh＝   411.551",
    })},
    // The harmony rule ignores the typed spiral and takes Int(R0·α/2) = 163 m.
    {"harmony_rule", {20.3, 25.152, 999, 180, true}, radiansOf(20, 30), radiansOf(25, 15, 20), lines({
        "",
        "    偏角   （°′″）PJa＝   20.3",
        "    偏角   （°′″）PJb＝   25.152",
        "    基线长度     （m）AB＝   180",
        "    圆曲线半径   （m）R ＝   409.91",
        "    缓和曲线长度 （m）Ls＝   163",
        "    前切线长度   （m）TA＝   148.401",
        "    后切线长度   （m）TB＝   167.61",
        "    中间圆曲线长 （m）Ly＝   164.348",
        "    平曲线全长   （m）Lh＝   490.348",
    })},
    // No spirals: the circular curve touching AB, TA + TB = AB.
    {"no_spirals", {20.3, 25.152, 0, 180, false}, radiansOf(20, 30), radiansOf(25, 15, 20), lines({
        "",
        "    偏角   （°′″）PJa＝   20.3",
        "    偏角   （°′″）PJb＝   25.152",
        "    基线长度     （m）AB＝   180",
        "    圆曲线半径   （m）R ＝   444.593",
        "    缓和曲线长度 （m）Ls＝   0",
        "    前切线长度   （m）TA＝   80.395",
        "    后切线长度   （m）TB＝   99.605",
        "    中间圆曲线长 （m）Ly＝   355.045",
        "    平曲线全长   （m）Lh＝   355.045",
    })},
    {"small_deflections_with_seconds", {8.1510, 6.0545, 40, 120.5, false}, radiansOf(8, 15, 10), radiansOf(6, 5, 45), lines({
        "",
        "    偏角   （°′″）PJa＝   8.151",
        "    偏角   （°′″）PJb＝   6.0545",
        "    基线长度     （m）AB＝   120.5",
        "    圆曲线半径   （m）R ＝   951.848",
        "    缓和曲线长度 （m）Ls＝   40",
        "    前切线长度   （m）TA＝   88.187",
        "    后切线长度   （m）TB＝   70.027",
        "    中间圆曲线长 （m）Ly＝   198.372",
        "    平曲线全长   （m）Lh＝   278.372",
    })},
};

class BaseLineExamples : public ::testing::TestWithParam<BaseLineCase> {};

TEST_P(BaseLineExamples, ListsTheLines)
{
    const kc::Result<BaseLineResult> r = designBaseLineCurve(GetParam().in);
    ASSERT_TRUE(r.ok());
    expectLines(r->lines, GetParam().expected);
}

// The arc's centre, placed from A by TA and from B by TB, is one point: R from the base line
// and R + p from both tangents. This fixes R, p, TA and TB together.
TEST_P(BaseLineExamples, ArcTouchesTheBaseLineInThePlane)
{
    const BaseLineInputs in = GetParam().in;
    const kc::Result<BaseLineResult> r = designBaseLineCurve(in);
    ASSERT_TRUE(r.ok());
    const double alphaA = GetParam().alphaA;
    const double alphaB = GetParam().alphaB;
    const Vec A{0, 0};
    const Vec B = A + in.AB * unit(alphaA);
    const double alpha = alphaA + alphaB;
    const double p = r->Ls * r->Ls / (24 * r->R);
    const Vec zh = A - r->TA * unit(0);
    const Vec hz = B + r->TB * unit(alpha);
    const Vec fromA = zh + (r->Ls / 2) * unit(0) + (r->R + p) * leftNormal(0);
    const Vec fromB = hz - (r->Ls / 2) * unit(alpha) + (r->R + p) * leftNormal(alpha);
    EXPECT_NEAR(fromA.x, fromB.x, 1e-8);
    EXPECT_NEAR(fromA.y, fromB.y, 1e-8);
    EXPECT_NEAR(distanceFromLine(fromA, A, unit(alphaA)), r->R, 1e-8);
    // The arc lies between the tangent points: the touch point falls inside AB.
    const double t = dot(fromA - A, unit(alphaA));
    EXPECT_GT(t, 0);
    EXPECT_LT(t, in.AB);
}

INSTANTIATE_TEST_SUITE_P(Examples, BaseLineExamples, ::testing::ValuesIn(baseLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BaseLineCurve, WithoutSpiralsTheTangentLengthsMakeUpTheBaseLine)
{
    const struct {
        double pja, pjb, AB;
    } cases[] = {{20.3, 25.152, 180}, {5.0030, 40.2015, 75.25}, {60, 45.3, 1000}, {1.0001, 2.3, 30}};
    for (const auto& c : cases) {
        const kc::Result<BaseLineResult> r = designBaseLineCurve({c.pja, c.pjb, 0, c.AB, false});
        ASSERT_TRUE(r.ok());
        EXPECT_NEAR(r->TA + r->TB, c.AB, 1e-9 * c.AB) << c.pja << " " << c.pjb;
        EXPECT_EQ(r->p, 0.0);
    }
}

TEST(BaseLineCurve, HarmonyRuleGivesEqualThirdsOfTheStartRadius)
{
    // Ls = Int(R0·α/2) with R0 the radius of the 1:1:1 curve, so the designed curve has
    // spiral, arc and spiral close to equal.
    const kc::Result<BaseLineResult> r = designBaseLineCurve({20.3, 25.152, 0, 180, true});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->Ls, std::floor(r->Ls));
    EXPECT_NEAR(r->Ly, r->Ls, 0.02 * r->Ls);
}

TEST(BaseLineCurve, BaseLineTooShortForTheSpiralHasNoRadius)
{
    // PJa 20, PJb 25, AB 10, Ls 50: the quadratic has no real root.
    const kc::Result<BaseLineResult> r = designBaseLineCurve({20, 25, 50, 10, false});
    EXPECT_EQ(r.failure(), kc::computeError(SpiralTooLongMessage));
    // No base line and no spiral: the root is exactly 0, the same message.
    EXPECT_EQ(designBaseLineCurve({20, 25, 0, 0, false}).failure(), kc::computeError(SpiralTooLongMessage));
}

TEST(BaseLineCurve, RefusedWithTheCatchAll)
{
    const struct {
        const char* name;
        BaseLineInputs in;
    } cases[] = {
        {"zero deflection at A", {0, 25, 50, 180, false}},
        {"zero deflection at B", {20, 0, 50, 180, false}},
        // beyond 180° the half-angle tangent is negative and the root negative: no design
        {"negative root", {200, 10, 50, 180, false}},
        {"negative spiral", {20.3, 25.152, -60, 180, false}},
        // a half turn at A: the tangents there are parallel, no tangent length exists
        {"parallel tangents at A", {180, 25, 0, 100, false}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(designBaseLineCurve(c.in), kc::CalcError) << c.name;
}

// A base line so short that the harmony spiral rounds down to nothing, Int(0.92) = 0: the curve
// is the circular one of a typed 0 (curve_limits_reference.py: R 45.835, TA .4, TB .6).
TEST(BaseLineCurve, HarmonySpiralOfZeroIsTheTypedZero)
{
    const kc::Result<BaseLineResult> harmony = designBaseLineCurve({1, 1.3, 999, 1, true});
    const kc::Result<BaseLineResult> typed = designBaseLineCurve({1, 1.3, 0, 1, false});
    ASSERT_TRUE(harmony.ok());
    ASSERT_TRUE(typed.ok());
    EXPECT_EQ(harmony->Ls, 0);
    expectLines(harmony->lines, typed->lines);
    EXPECT_EQ(harmony->lines[4], QStringLiteral("    圆曲线半径   （m）R ＝   45.835"));
    // the same holds for the inputs whose harmony spiral was refused before
    ASSERT_TRUE(designBaseLineCurve({20, 25, 0, 1, true}).ok());
    expectLines(designBaseLineCurve({20, 25, 0, 1, true})->lines, designBaseLineCurve({20, 25, 0, 1, false})->lines);
}

// Spirals longer than the deflection allows: with PJa = PJb = 5, AB = 100 and Ls = 160 the root
// R = 790.662 leaves the arc Ly = R·α − Ls = −22.004 (curve_limits_reference.py).
TEST(BaseLineCurve, NegativeArcIsRefused)
{
    EXPECT_EQ(designBaseLineCurve({5, 5, 160, 100, false}).failure(), kc::computeError(SpiralTooLongMessage));
    EXPECT_TRUE(designBaseLineCurve({5, 5, 140, 100, false}).ok());
}

// ---- compound curve ---------------------------------------------------------------------------

struct CompoundCase {
    const char* name;
    CompoundInputs in;
    int passes;
    QStringList expected;
};

const CompoundCase compoundCases[] = {
    {"fixed_first_radius", {30.1, 24.3, 250, 60, 50, 400, false}, 1, lines({
        "",
        "    偏角   （°′″）PJa＝   30.1",
        "    偏角   （°′″）PJb＝   24.3",
        "    基线长度     （m）AB＝   250",
        "    前圆曲线半径 （m）RA＝   400",
        "    后圆曲线半径 （m）RB＝   649.7",
        "    前缓和曲线长（m）Ls1＝   60",
        "    后缓和曲线长（m）Ls2＝   50",
        "    前切线长度   （m）TA＝   137.158",
        "    后切线长度   （m）TB＝   165.712",
        "    前圆曲线长  （m）Lya＝   180.603",
        "    后圆曲线长  （m）Lyb＝   252.815",
        "    平曲线全长   （m）Lh＝   543.418",
    })},
    // RB/RA = 1.62: RA becomes RB/1.5 = 433.133, the second pass gives a ratio of 1.41.
    {"first_radius_raised", {30.1, 24.3, 250, 60, 50, 400, true}, 2, lines({
        "",
        "    偏角   （°′″）PJa＝   30.1",
        "    偏角   （°′″）PJb＝   24.3",
        "    基线长度     （m）AB＝   250",
        "    前圆曲线半径 （m）RA＝   433.133",
        "    后圆曲线半径 （m）RB＝   608.715",
        "    前缓和曲线长（m）Ls1＝   60",
        "    后缓和曲线长（m）Ls2＝   50",
        "    前切线长度   （m）TA＝   146.137",
        "    后切线长度   （m）TB＝   156.79",
        "    前圆曲线长  （m）Lya＝   198.048",
        "    后圆曲线长  （m）Lyb＝   235.29",
        "    平曲线全长   （m）Lh＝   543.338",
    })},
    {"first_radius_raised_twice", {30.1, 24.3, 250, 60, 50, 150, true}, 3, lines({
        "",
        "    偏角   （°′″）PJa＝   30.1",
        "    偏角   （°′″）PJb＝   24.3",
        "    基线长度     （m）AB＝   250",
        "    前圆曲线半径 （m）RA＝   533.778",
        "    后圆曲线半径 （m）RB＝   483.895",
        "    前缓和曲线长（m）Ls1＝   60",
        "    后缓和曲线长（m）Ls2＝   50",
        "    前切线长度   （m）TA＝   173.374",
        "    后切线长度   （m）TB＝   129.592",
        "    前圆曲线长  （m）Lya＝   251.038",
        "    后圆曲线长  （m）Lyb＝   181.916",
        "    平曲线全长   （m）Lh＝   542.954",
    })},
    // RA/RB > 1.5: RA becomes 1.5·RB.
    {"first_radius_lowered", {30.1, 24.3, 400, 60, 50, 1000, true}, 2, lines({
        "",
        "    偏角   （°′″）PJa＝   30.1",
        "    偏角   （°′″）PJb＝   24.3",
        "    基线长度     （m）AB＝   400",
        "    前圆曲线半径 （m）RA＝   896.544",
        "    后圆曲线半径 （m）RB＝   726.298",
        "    前缓和曲线长（m）Ls1＝   60",
        "    后缓和曲线长（m）Ls2＝   50",
        "    前切线长度   （m）TA＝   271.339",
        "    后切线长度   （m）TB＝   182.38",
        "    前圆曲线长  （m）Lya＝   442.037",
        "    后圆曲线长  （m）Lyb＝   285.569",
        "    平曲线全长   （m）Lh＝   837.607",
    })},
    {"ratio_already_within", {30.1, 24.3, 300, 60, 50, 550, true}, 1, lines({
        "",
        "    偏角   （°′″）PJa＝   30.1",
        "    偏角   （°′″）PJb＝   24.3",
        "    基线长度     （m）AB＝   300",
        "    前圆曲线半径 （m）RA＝   550",
        "    后圆曲线半径 （m）RB＝   694.847",
        "    前缓和曲线长（m）Ls1＝   60",
        "    后缓和曲线长（m）Ls2＝   50",
        "    前切线长度   （m）TA＝   177.761",
        "    后切线长度   （m）TB＝   175.537",
        "    前圆曲线长  （m）Lya＝   259.579",
        "    后圆曲线长  （m）Lyb＝   272.12",
        "    平曲线全长   （m）Lh＝   641.7",
    })},
    // Ls2 = 0: the second part is a plain arc, RB = (AB − tA)/tb.
    {"no_exit_spiral", {30.1, 24.3, 250, 60, 0, 400, false}, 1, lines({
        "",
        "    偏角   （°′″）PJa＝   30.1",
        "    偏角   （°′″）PJb＝   24.3",
        "    基线长度     （m）AB＝   250",
        "    前圆曲线半径 （m）RA＝   400",
        "    后圆曲线半径 （m）RB＝   651.481",
        "    前缓和曲线长（m）Ls1＝   60",
        "    后缓和曲线长（m）Ls2＝   0",
        "    前切线长度   （m）TA＝   137.158",
        "    后切线长度   （m）TB＝   141.45",
        "    前圆曲线长  （m）Lya＝   180.603",
        "    后圆曲线长  （m）Lyb＝   278.577",
        "    平曲线全长   （m）Lh＝   519.18",
    })},
};

class CompoundExamples : public ::testing::TestWithParam<CompoundCase> {};

TEST_P(CompoundExamples, ListsTheLines)
{
    const kc::Result<CompoundResult> r = designCompoundCurve(GetParam().in);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->passes, GetParam().passes);
    expectLines(r->lines, GetParam().expected);
}

// Both arcs touch the base line at the same point: the centre of RA, placed from A by TA, lies
// RA from AB; the centre of RB, placed from B by TB, lies RB from AB on the same side; their
// feet on AB coincide.
TEST_P(CompoundExamples, BothArcsTouchTheBaseLineAtOnePoint)
{
    const CompoundInputs in = GetParam().in;
    const kc::Result<CompoundResult> r = designCompoundCurve(in);
    ASSERT_TRUE(r.ok());
    const double alphaA = radiansOf(30, 10);
    const double alphaB = radiansOf(24, 30);
    const Vec A{0, 0};
    const Vec u = unit(alphaA);
    const Vec B = A + in.AB * u;
    const double pA = in.Ls1 * in.Ls1 / (24 * r->RA);
    const double pB = in.Ls2 * in.Ls2 / (24 * r->RB);
    const Vec centreA = (A - r->TA * unit(0)) + (in.Ls1 / 2) * unit(0) + (r->RA + pA) * leftNormal(0);
    const double exit = alphaA + alphaB;
    const Vec centreB = (B + r->TB * unit(exit)) - (in.Ls2 / 2) * unit(exit) + (r->RB + pB) * leftNormal(exit);
    EXPECT_NEAR(cross(u, centreA - A), r->RA, 1e-8);
    EXPECT_NEAR(cross(u, centreB - A), r->RB, 1e-8);
    EXPECT_NEAR(dot(centreA - A, u), dot(centreB - A, u), 1e-8);
    if (in.adjustRA) {
        EXPECT_LE(r->RA / r->RB, 1.5);
        EXPECT_LE(r->RB / r->RA, 1.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, CompoundExamples, ::testing::ValuesIn(compoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CompoundCurve, BaseLineNotLongerThanTheFirstPartHasNoRadius)
{
    // Ls2 = 0 and AB − tA not positive: the root is exactly 0.
    const kc::Result<CompoundResult> r = designCompoundCurve({30.1, 24.3, 100, 60, 0, 400, false});
    EXPECT_EQ(r.failure(), kc::computeError(SpiralTooLongMessage));
}

// The first spiral longer than 2·RA·αa allows: Lya = −1.273 with RB 1098.65 positive
// (curve_limits_reference.py). The spiral message, as for no second radius.
TEST(CompoundCurve, NegativeArcIsRefused)
{
    EXPECT_EQ(designCompoundCurve({5, 20, 200, 20, 0, 100, false}).failure(), kc::computeError(SpiralTooLongMessage));
    EXPECT_TRUE(designCompoundCurve({5, 20, 200, 15, 0, 100, false}).ok());
}

TEST(CompoundCurve, RefusedWithTheCatchAll)
{
    const struct {
        const char* name;
        CompoundInputs in;
    } cases[] = {
        {"zero first radius", {30.1, 24.3, 250, 60, 50, 0, false}},
        {"zero deflection at A", {0, 24.3, 250, 60, 50, 400, false}},
        {"zero deflection at B", {30.1, 0, 250, 60, 50, 400, false}},
        // AB shorter than tA with a real root: RB comes out negative, no design
        {"negative second radius", {30.1, 24.3, 250, 60, 50, 1500, false}},
        {"negative second radius, adjustable", {30.1, 24.3, 250, 60, 50, 1500, true}},
        {"negative first radius", {30.1, 24.3, 250, 60, 50, -400, false}},
        {"negative first spiral", {30.1, 24.3, 250, -60, 50, 400, false}},
        {"negative second spiral", {30.1, 24.3, 250, 60, -50, 400, false}},
        // PJa 190: both arcs positive but TA = −1143.006 (curve_limits_reference.py)
        {"negative tangent length", {190, 5, 10, 0, 30, 100, false}},
        // a half turn at B: the tangents there are parallel
        {"parallel tangents at B", {30, 180, 100, 0, 0, 100, false}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(designCompoundCurve(c.in), kc::CalcError) << c.name;
}

}  // namespace
