// The spiral curve in unified coordinates (single precision): elements, stake rows, added
// stakes, the single-precision deflection split and the bounded stake loop. Expected lines
// were calculated in single precision independently of the code under test
// (worked_examples.h); the coordinates are also checked against the exact clothoid curve.
// Reference script: tests/reference/curves_reference.py (unified, unified_stakes, unified_xy,
// unified_row).
#include "clothoid_reference.h"
#include "common/calc_error.h"
#include "highway/curves/unified_coordinates.h"
#include "gtest_lines.h"
#include "worked_examples.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::highway::curves;
using namespace curves_examples;

namespace {



UnifiedCurve exampleCurve()
{
    return unifiedElements({1000, 500, 36.1545, 80}, {})->curve;
}

TEST(UnifiedCoordinates, WorkedExample)
{
    const kc::Result<UnifiedResult> r = unifiedElements({1000, 500, 36.1545, 80}, {});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->lines, unifiedElementsExample);
    UnifiedCurve c = r->curve;
    QStringList stakes;
    EXPECT_TRUE(appendUnifiedStakes(c, 20, stakes));
    EXPECT_EQ(stakes, unifiedStakesExample);
    EXPECT_GT(c.stake, c.HZ);  // the stake that passed HZ
}

TEST(UnifiedCoordinates, LeftTurnAndTypedMinutesInSinglePrecision)
{
    // a typed 30.3 is 30°30′00″ although its single-precision value lies below 30.3;
    // the deflection is used and echoed without its sign
    const kc::Result<UnifiedResult> r = unifiedElements({2345.678, 300, -30.3, 60}, {});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->lines, lines({
        "原始数据：－－－－－－－－－－", "交点桩号JD＝ 2345.678", "曲线半径R ＝ 300",
        "偏角角度AL＝ 30.3", "缓和曲线LS＝ 60", "", "曲线要素：－－－－－－－－－－",
        "        P ＝ .5", "        Q ＝ 29.99", "        TH＝ 111.916", "        LH＝ 219.698",
        "        EH＝ 11.468", "        ZH＝ 2233.762", "        HY＝ 2293.762", "        QZ＝ 2343.611",
        "        YH＝ 2393.46", "        HZ＝ 2453.46", "", "加桩坐标：－－－－－－－－－－"}));
    EXPECT_FLOAT_EQ(r->curve.alpha, float(30.5 * 3.1415927 / 180));
    UnifiedCurve c = r->curve;
    QStringList stakes;
    appendUnifiedStakes(c, 50, stakes);
    EXPECT_EQ(stakes, lines({"JZ＝2250   X＝16.238   Y＝.04", "JZ＝2300   X＝66.14    Y＝2.686",
                             "JZ＝2350   X＝115.045  Y＝12.81", "JZ＝2400   X＝161.594  Y＝30.904",
                             "JZ＝2450   X＝205.364  Y＝55.046"}));
}

TEST(UnifiedCoordinates, DeflectionSplitToleranceFitsSinglePrecision)
{
    // 30.3 → 30°30′; 36.154530 keeps its 0.3″ within single precision
    EXPECT_FLOAT_EQ(unifiedDeflection(30.3f), float(30.5 * 3.1415927 / 180));
    const double withFraction = (15.0 / 60 + 36 + 45.3 / 3600) * 3.1415927 / 180;
    EXPECT_NEAR(unifiedDeflection(36.15453f), withFraction, 2e-7);
    EXPECT_GT(unifiedDeflection(36.15453f), unifiedDeflection(36.1545f));
}

TEST(UnifiedCoordinates, CoordinatesFollowTheExactCurve)
{
    // The unified coordinates of stakes along the whole route agree with the exact clothoid
    // curve within the series truncation (about 1e-4 m) and single precision.
    const UnifiedCurve c = exampleCurve();
    const curves_reference::ExactCurve exact(500, 80, c.alpha);
    for (float s = 760; s <= 1240; s += 7) {
        const UnifiedPoint pt = unifiedCoordinates(c, s);
        const double d = double(s) - double(c.ZH);
        curves_reference::Point e;
        if (d <= 0) {
            e = {d, 0};
        } else if (d >= exact.Lh) {  // on the exit tangent
            const double beyond = d - exact.Lh;
            e = {exact.Th * (1 + std::cos(c.alpha)) + beyond * std::cos(c.alpha),
                 (exact.Th + beyond) * std::sin(c.alpha)};
        } else {
            e = exact.at(d);
        }
        EXPECT_NEAR(pt.X, e.x, 2e-3) << s;
        EXPECT_NEAR(pt.Y, e.y, 2e-3) << s;
    }
}

TEST(UnifiedCoordinates, MainPointsAndAddedStakes)
{
    const UnifiedCurve c = exampleCurve();
    const double ca = std::cos(double(c.alpha)), sa = std::sin(double(c.alpha));
    // at ZH: 0, 0; before ZH: negative X on the entry tangent
    EXPECT_EQ(unifiedRow(c.ZH, unifiedCoordinates(c, c.ZH)).section(QStringLiteral("X＝"), 1),
              QStringLiteral("0       Y＝0"));  // "JZ＝796.1068X＝0" padded to 20, " Y＝0"
    EXPECT_EQ(unifiedRow(700, unifiedCoordinates(c, 700)), QStringLiteral("JZ＝700    X＝-96.107  Y＝0"));
    // at HY the spiral, at YH the arc, at HZ the exit spiral with l = 0
    const UnifiedPoint hy = unifiedCoordinates(c, c.HY);
    EXPECT_NEAR(hy.X, 80 - std::pow(80.0, 5) / (40 * 500.0 * 500 * 80 * 80), 1e-4);
    // Y tells the spiral from the arc there: the arc formula is 1.2e-4 away.
    EXPECT_NEAR(hy.Y, std::pow(80.0, 3) / (6 * 500.0 * 80) - std::pow(80.0, 7) / (336 * std::pow(500.0, 3) * std::pow(80.0, 3)),
                2e-5);
    const UnifiedPoint yh = unifiedCoordinates(c, c.YH);
    const float phi = float(float(c.YH - c.HY) / c.R) + c.beta;
    EXPECT_NEAR(yh.X, c.R * std::sin(double(phi)) + c.q, 1e-9);
    const UnifiedPoint hz = unifiedCoordinates(c, c.HZ);
    EXPECT_NEAR(hz.X, (1 + ca) * c.Th, 1e-9);
    EXPECT_NEAR(hz.Y, c.Th * sa, 1e-9);
    // beyond HZ on the exit tangent
    const UnifiedPoint far = unifiedCoordinates(c, 1250);
    const double d = double(float(1250.0f - c.HZ));
    EXPECT_NEAR(far.X, (1 + ca) * c.Th + d * ca, 1e-9);
    EXPECT_NEAR(far.Y, (c.Th + d) * sa, 1e-9);
    EXPECT_EQ(unifiedRow(1250, far), QStringLiteral("JZ＝1250   X＝414.613  Y＝154.577"));
    EXPECT_EQ(unifiedRow(950.5f, unifiedCoordinates(c, 950.5f)),
              QStringLiteral("JZ＝950.5  X＝153.389  Y＝13.562"));
}

TEST(UnifiedCoordinates, RowPadding)
{
    const UnifiedPoint p{12.5, 3.25};
    EXPECT_EQ(unifiedRow(5, p), QStringLiteral("JZ＝5      X＝12.5     Y＝3.25"));
    EXPECT_EQ(unifiedRow(12345, p), QStringLiteral("JZ＝12345  X＝12.5     Y＝3.25"));
    // a station cell of 9 characters gets no blanks; the text so far is then padded to 20
    EXPECT_EQ(unifiedRow(1020.25f, p), QStringLiteral("JZ＝1020.25X＝12.5     Y＝3.25"));
    // a text past 20 characters gets no blanks
    EXPECT_EQ(unifiedRow(1020.25f, UnifiedPoint{123456.789, 0}),
              QStringLiteral("JZ＝1020.25X＝123456.789 Y＝0"));
    EXPECT_EQ(unifiedRow(1000, UnifiedPoint{-0.25, -0.0004}), QStringLiteral("JZ＝1000   X＝-.25     Y＝0"));
}

TEST(UnifiedCoordinates, CircleAndNoArc)
{
    // Ls = 0: a circle, p = q = β = 0, HY = ZH, YH = HZ
    const kc::Result<UnifiedResult> circle = unifiedElements({1000, 500, 36.1545, 0}, {});
    ASSERT_TRUE(circle.ok());
    EXPECT_EQ(circle->curve.p, 0);
    EXPECT_EQ(circle->curve.q, 0);
    EXPECT_EQ(circle->curve.HY, circle->curve.ZH);
    EXPECT_EQ(circle->curve.YH, circle->curve.HZ);
    // 2β = α passes: Lh = 2·Ls and YH = HY. R 128 keeps Ls/2/R exact.
    const float alpha = unifiedDeflection(36.1545f);
    const double Ls = double(alpha * 128.0f);
    const kc::Result<UnifiedResult> noArc = unifiedElements({1000, 128, 36.1545, Ls}, {});
    ASSERT_TRUE(noArc.ok());
    EXPECT_EQ(noArc->curve.Lh, float(2 * Ls));
    EXPECT_EQ(noArc->curve.YH, noArc->curve.HY);
    EXPECT_EQ(unifiedElements({1000, 128, 36.1545, Ls * 1.001}, {}).failure(),
              kc::computeError(UnifiedNoCurveMessage));
}

TEST(UnifiedCoordinates, RefusedCurveKeepsTheHeldValues)
{
    const UnifiedCurve held = exampleCurve();
    const kc::Result<UnifiedResult> r = unifiedElements({2000, 100, 36.1545, 200}, held);
    // Refused: no values come back, so the window keeps those it holds.
    EXPECT_EQ(r.failure(), kc::computeError(UnifiedNoCurveMessage));
}

TEST(UnifiedCoordinates, Failures)
{
    EXPECT_THROW(unifiedElements({1000, 0, 36.1545, 80}, {}), kc::CalcError);
    EXPECT_THROW(unifiedElements({1000, 0, 36.1545, 0}, {}), kc::CalcError);
    EXPECT_THROW(unifiedElements({1e39, 500, 36.1545, 80}, {}), kc::CalcError);  // beyond single
    // a half turn, converted with the single-precision π: parallel tangents, no tangent length
    EXPECT_THROW(unifiedElements({1000, 500, 180, 80}, {}), kc::CalcError);
    EXPECT_THROW(unifiedElements({1000, 500, -180, 0}, {}), kc::CalcError);
    EXPECT_THROW(unifiedElements({1000, -500, 36.1545, 80}, {}), kc::CalcError);
    EXPECT_THROW(unifiedElements({1000, 500, 36.1545, -80}, {}), kc::CalcError);
}

struct IntervalCase {
    const char* name;
    double Lj;
    bool ranToEnd;
    bool fails;
    int rows;
};

const IntervalCase intervalCases[] = {
    {"zero_lists_nothing", 0, false, false, 0},
    {"twenty", 20, true, false, 20},
    {"longer_than_the_curve", 5000, true, false, 0},
    {"negative_never_passes_HZ", -20, false, true, 0},
    {"too_small_to_move_a_single", 1e-5, false, true, 0},
    {"too_many_rows", 0.0003, false, true, 0},
};

class UnifiedStakeInterval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(UnifiedStakeInterval, BoundedLoop)
{
    const IntervalCase t = GetParam();
    UnifiedCurve c = exampleCurve();
    QStringList l;
    if (t.fails) {
        EXPECT_THROW(appendUnifiedStakes(c, t.Lj, l), kc::CalcError);
    } else {
        EXPECT_EQ(appendUnifiedStakes(c, t.Lj, l), t.ranToEnd);
    }
    EXPECT_EQ(l.size(), t.rows);
}

INSTANTIATE_TEST_SUITE_P(Intervals, UnifiedStakeInterval, ::testing::ValuesIn(intervalCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
