// The inverse spiral-curve calculation: five modes, its deflection split, its stake part.
// Expected lines were calculated independently of the code under test (worked_examples.h).
// Reference script: tests/reference/curves_reference.py (inverse_mode, inverse_stakes,
// inverse_row).
#include "common/calc_error.h"
#include "highway/curves/inverse_spiral.h"
#include "gtest_lines.h"
#include "worked_examples.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::highway::curves;
using namespace curves_examples;

namespace {

struct ModeCase {
    const char* name;
    InverseInputs in;
    int iterations;  // updates a fixed-point mode needs (0 for the convex modes)
    QStringList expected;
};

InverseInputs inputs(InverseMode mode, double R, double Ls, double Th, double Eh, double Lj)
{
    InverseInputs in;
    in.mode = mode;
    in.jd = 1000;
    in.pj = 36.1545;
    in.R = R;
    in.Ls = Ls;
    in.Th = Th;
    in.Eh = Eh;
    in.Lj = Lj;
    return in;
}

const ModeCase modeCases[] = {
    {"symmetric_convex", inputs(InverseMode::SymmetricConvex, 200, 0, 0, 0, 20), 0, inverseSymmetricConvex},
    {"asymmetric_convex", inputs(InverseMode::AsymmetricConvex, 200, 100, 0, 0, 25), 0, inverseAsymmetricConvex},
    {"spiral_from_radius_and_tangent", inputs(InverseMode::SpiralFromRadiusTangent, 500, 0, 200, 0, 50), 3, inverseSpiralFromRadiusTangent},
    {"radius_from_spiral_and_tangent", inputs(InverseMode::RadiusFromSpiralTangent, 0, 80, 200, 0, 50), 3, inverseRadiusFromSpiralTangent},
    {"radius_from_spiral_and_external", inputs(InverseMode::RadiusFromSpiralExternal, 0, 80, 0, 30, 50), 4, inverseRadiusFromSpiralExternal},
};

class InverseModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(InverseModes, ResultLinesAndStakes)
{
    const ModeCase c = GetParam();
    const kc::Result<InverseModeResult> r = inverseModePart(c.in, InverseCurveState{});
    ASSERT_TRUE(r.ok());
    QStringList l = r->lines;
    InverseCurveState s = r->state;
    appendInverseStakes(s, c.in.mode == InverseMode::AsymmetricConvex, c.in.Lj, l);
    EXPECT_EQ(l, c.expected);
}

TEST_P(InverseModes, IterationLimitGivesUpOnlyBeyondIt)
{
    const ModeCase c = GetParam();
    if (c.iterations == 0)
        return;  // the convex modes do not iterate
    EXPECT_THROW(inverseModePart(c.in, {}, c.iterations - 1), kc::CalcError);
    const kc::Result<InverseModeResult> r = inverseModePart(c.in, {}, c.iterations);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->lines, c.expected.mid(0, 12));
}

TEST_P(InverseModes, SolvedCurveMeetsItsControls)
{
    // The solved curve, measured afresh (two-term p and q), has the values typed.
    const ModeCase c = GetParam();
    const kc::Result<InverseModeResult> r = inverseModePart(c.in, {});
    ASSERT_TRUE(r.ok());
    const double a = inverseDeflection(c.in.pj).alpha;
    const double R = r->state.R, Ls = r->state.Ls;
    const double p = Ls * Ls / (24 * R) - std::pow(Ls, 4) / (2688 * std::pow(R, 3));
    const double q = Ls / 2 - std::pow(Ls, 3) / (240 * R * R);
    switch (c.in.mode) {
    case InverseMode::SymmetricConvex:
        EXPECT_NEAR(Ls / (2 * R), a / 2, 1e-12);  // no arc
        break;
    case InverseMode::AsymmetricConvex:
        EXPECT_NEAR((r->state.Ls1 + r->state.Ls2) / (2 * R), a, 1e-12);
        break;
    case InverseMode::SpiralFromRadiusTangent:
    case InverseMode::RadiusFromSpiralTangent:
        EXPECT_NEAR((R + p) * std::tan(a / 2) + q, c.in.Th, 1e-3);
        break;
    default:
        EXPECT_NEAR((R + p) / std::cos(a / 2) - R, c.in.Eh, 1e-3);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, InverseModes, ::testing::ValuesIn(modeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InverseDeflection, SplitKeepsTheSignAndTypedMinutes)
{
    struct {
        double pj, d, m, s;
    } cases[] = {{36.1545, 36, 15, 45}, {-36.1545, -36, -15, -45}, {36.3, 36, 30, 0},
                 {0.29, 0, 29, 0}, {-0.3, 0, -30, 0}};
    for (const auto& c : cases) {
        const InverseDeflection d = inverseDeflection(c.pj);
        EXPECT_EQ(d.degrees, c.d) << c.pj;
        EXPECT_EQ(d.minutes, c.m) << c.pj;
        EXPECT_NEAR(d.seconds, c.s, 1e-9) << c.pj;
    }
    EXPECT_DOUBLE_EQ(inverseDeflection(-36.1545).alpha, -inverseDeflection(36.1545).alpha);
    // π to ten decimals
    EXPECT_DOUBLE_EQ(inverseDeflection(90).alpha, 3.1415926536 / 2);
}

TEST(InverseStakes, CountEndsTheTableAndPadsFollowTheTexts)
{
    // ZH 1001, HZ 1051, Lj 20: N = Int(50/20 + 0.5) = 3 stakes 1020, 1040 and 1060; the
    // last lies beyond HZ, on the exit tangent: X 9, Y 0.
    InverseCurveState s;
    s.R = 500;
    s.Ls = 20;
    s.ZH = 1001;
    s.HY = 1021;
    s.QZ = 1026;
    s.YH = 1031;
    s.HZ = 1051;
    s.beta0 = 0.02;
    QStringList l;
    appendInverseStakes(s, false, 20, l);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], QStringLiteral("    --------加桩计算--------"));
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("    JZ＝1020 X＝")));
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("    JZ＝1040 X＝")));
    EXPECT_EQ(l[3], QStringLiteral("    JZ＝1060 X＝9        Y＝0"));
    EXPECT_EQ(s.JZ, 1060);
    EXPECT_EQ(s.X, 9);
    EXPECT_EQ(s.Y, 0);
}

TEST(InverseStakes, RowPads)
{
    struct {
        double jz, x;
        const char* row;
    } cases[] = {
        {5, 1, "    JZ＝5     X＝1        Y＝0"},
        {25, 12.5, "    JZ＝25    X＝12.5     Y＝0"},
        {125, 0.25, "    JZ＝125  X＝.25      Y＝0"},
        {1250, 123.456, "    JZ＝1250 X＝123.456  Y＝0"},
        {12500, 12345.678, "    JZ＝12500X＝12345.678Y＝0"},
        {1250.5, -1.5, "    JZ＝1250.5X＝-1.5     Y＝0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inverseStakeRow(c.jz, c.x, 0), QString::fromUtf8(c.row));
}

TEST(InverseStakes, EmptyIntervalAndTooManyRows)
{
    InverseCurveState s;
    QStringList l;
    // nothing computed yet: N is 0, only the heading
    appendInverseStakes(s, false, 20, l);
    EXPECT_EQ(l, QStringList{QStringLiteral("    --------加桩计算--------")});
    l.clear();
    EXPECT_THROW(appendInverseStakes(s, false, 0, l), kc::CalcError);
    EXPECT_TRUE(l.isEmpty());
    s.ZH = 1000;
    s.HZ = 1400;
    EXPECT_THROW(appendInverseStakes(s, false, 0.001, l), kc::CalcError);
    EXPECT_TRUE(l.isEmpty());
}

TEST(InverseModePart, NoModeIsRefused)
{
    InverseCurveState held;
    held.R = 123;
    InverseInputs in;
    in.jd = 2000;
    in.pj = 36.1545;
    in.R = 200;
    in.Lj = 20;
    const kc::Result<InverseModeResult> r = inverseModePart(in, held);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failure(), kc::notice(InverseFailureMessage));
}

TEST(InverseModePart, RefusedCurveLeavesTheHeldCurve)
{
    InverseCurveState held;
    held.R = 123;
    held.ZH = 456;
    // a spiral too long for the deflection: R 146.247 with Ls 200 turns 0.684 rad per spiral
    const kc::Result<InverseModeResult> r =
        inverseModePart(inputs(InverseMode::RadiusFromSpiralTangent, 0, 200, 150, 0, 20), held);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failure(), kc::notice(InverseNoCurveMessage));
    // The window keeps the curve it holds: the result carries no other.
}

TEST(InverseModePart, ResultsThatAreNoCurveFail)
{
    // a first spiral longer than 2R·α leaves a negative second spiral
    EXPECT_THROW(inverseModePart(inputs(InverseMode::AsymmetricConvex, 200, 300, 0, 0, 20), {}), kc::CalcError);
    // a tangent shorter than the circle's own tangent: negative spiral
    EXPECT_THROW(inverseModePart(inputs(InverseMode::SpiralFromRadiusTangent, 500, 0, 100, 0, 20), {}), kc::CalcError);
    // a tangent shorter than half the spiral: negative radius
    EXPECT_THROW(inverseModePart(inputs(InverseMode::RadiusFromSpiralTangent, 0, 80, 30, 0, 20), {}), kc::CalcError);
    // a negative deflection: negative convex spiral
    InverseInputs left = inputs(InverseMode::SymmetricConvex, 200, 0, 0, 0, 20);
    left.pj = -36.1545;
    EXPECT_THROW(inverseModePart(left, {}), kc::CalcError);
    // arithmetic failures: R = 0 in modes 1 to 3, α = 0 in modes 2, 4 and 5
    EXPECT_THROW(inverseModePart(inputs(InverseMode::SymmetricConvex, 0, 0, 0, 0, 20), {}), kc::CalcError);
    EXPECT_THROW(inverseModePart(inputs(InverseMode::SpiralFromRadiusTangent, 0, 0, 200, 0, 20), {}), kc::CalcError);
    InverseInputs flat = inputs(InverseMode::RadiusFromSpiralExternal, 0, 80, 0, 30, 20);
    flat.pj = 0;
    EXPECT_THROW(inverseModePart(flat, {}), kc::CalcError);
    flat.mode = InverseMode::AsymmetricConvex;
    flat.R = 200;
    EXPECT_THROW(inverseModePart(flat, {}), kc::CalcError);
}

TEST(InverseModePart, IterationThatNeverSettlesFails)
{
    // Ls 400 with Eh 30: the radius jumps about between 20 and 10000 without settling
    EXPECT_THROW(inverseModePart(inputs(InverseMode::RadiusFromSpiralExternal, 0, 400, 0, 30, 20), {}),
                 kc::CalcError);
}

TEST(InverseModePart, StartValueNearZeroEndsTheLoopAtOnce)
{
    // mode 3 with Th = R·tan(α/2): the start 2·(Th − R·tan(α/2)) is 0, Ls stays 0 (a circle)
    InverseInputs in = inputs(InverseMode::SpiralFromRadiusTangent, 500, 0, 0, 0, 20);
    in.Th = 500 * std::tan(inverseDeflection(36.1545).alpha / 2);
    const kc::Result<InverseModeResult> r = inverseModePart(in, {}, 0);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->state.Ls, 0);
    EXPECT_EQ(r->lines[3], QStringLiteral("    缓和曲线Ls＝ 0"));
}

}  // namespace
