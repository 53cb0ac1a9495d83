// Coordinate transformation: the worked cases, values against
// tests/reference/alignment_reference.py, the round trip and the equivalent angles.
#include "highway/alignment/coordinate_transform.h"
#include "gtest_lines.h"

#include "common/calc_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace kc::highway::alignment;

// Checks toRelative, which carries a base point into a shifted and turned frame, and toBase, which
// carries it back. Angles are typed as degrees, then two digits each of minutes and seconds, so
// 30.1530 is 30°15′30″. The text cases pass results through relativeLines and baseLines, which
// echo the typed strings beside the rounded values.
TEST(CoordinateTransform, ZeroFrameLeavesThePoint)
{
    const Frame f{0, 0, 0};
    const PlanePoint a = toRelative(f, {123.4567, -89.01});
    const PlanePoint b = toBase(f, {123.4567, -89.01});
    // Exact equality holds because cos 0 is 1 and sin 0 is 0, so no rounding enters.
    EXPECT_EQ(a.x, 123.4567);
    EXPECT_EQ(a.y, -89.01);
    EXPECT_EQ(b.x, 123.4567);
    EXPECT_EQ(b.y, -89.01);
}

TEST(CoordinateTransform, QuarterTurnLines)
{
    const Frame f{0, 0, 90};
    // The axes turn, not the point: base (1, 0) seen from axes turned by 90° is (0, -1), while
    // toBase gives (0, 1).
    kc::test::expectLines(relativeLines("1", "0", toRelative(f, {1, 0})),
                          kc::test::lines({"", "    X0=1    Y0=0", "    X1= 0  Y1=-1"}));
    kc::test::expectLines(baseLines("1", "", toBase(f, {1, 0})),
                          kc::test::lines({"", "    X'=1    Y'=", "    X = 0  Y = 1"}));
}

TEST(CoordinateTransform, TypedMinutesAndSeconds)
{
    // reference
    kc::test::expectLines(relativeLines("350.5", "420.25", toRelative({100, 200, 30.1530}, {350.5, 420.25})),
                          kc::test::lines({"", "    X0=350.5    Y0=420.25", "    X1= 327.3563  Y1= 64.0168"}));
    kc::test::expectLines(baseLines("12.5", "-7.25", toBase({100, 200, -30.1530}, {12.5, -7.25})),
                          kc::test::lines({"", "    X'=12.5    Y'=-7.25", "    X = 107.1438  Y = 187.439"}));
    // 1.13 is 1°13′00″, not 1°12′99.99…″.
    kc::test::expectLines(relativeLines("1000", "0", toRelative({0, 0, 1.13}, {1000, 0})),
                          kc::test::lines({"", "    X0=1000    Y0=0", "    X1= 999.7745  Y1=-21.2332"}));
    // The minus sign covers the minutes and seconds too: -30.1530 is -30.258333°, not -30° plus
    // 15′30″.
    EXPECT_DOUBLE_EQ(frameRotation(-30.1530), -(30 + 15 / 60.0 + 30 / 3600.0) * 3.1415926 / 180);
}

TEST(CoordinateTransform, ForwardThenBackReturnsThePoint)
{
    std::mt19937 gen(20261212);
    std::uniform_real_distribution<double> coord(-50000, 50000);
    std::uniform_int_distribution<int> deg(-359, 359), minsec(0, 59);
    for (int i = 0; i < 500; ++i) {
        // Minutes and seconds stop at 59, so each packed angle is a valid one; the sign comes from
        // a separate draw.
        const double theta = std::copysign(std::abs(deg(gen)) + minsec(gen) / 100.0 + minsec(gen) / 10000.0, deg(gen));
        const Frame f{coord(gen), coord(gen), theta};
        const PlanePoint p{coord(gen), coord(gen)};
        const PlanePoint q = toRelative(f, p);
        // The printed result (4 decimals) converted back.
        auto r4 = [](double v) { return std::floor(v * 10000 + 0.5) / 10000; };
        const PlanePoint back = toBase(f, {r4(q.x), r4(q.y)});
        // Rounding q shifts each axis by up to 5e-5, which the rotation can combine into 7.07e-5
        // on one axis; rounding back adds 5e-5, giving 1.207e-4.
        EXPECT_NEAR(r4(back.x), p.x, 1.25e-4);
        EXPECT_NEAR(r4(back.y), p.y, 1.25e-4);
    }
}

TEST(CoordinateTransform, MinusFortyFiveIsThreeHundredFifteen)
{
    // 6.2831852 is 1.07e-7 rad short of 2π: within a few hundred metres of the origin the
    // two angles agree far below the printed 4 decimals.
    for (const PlanePoint p : {PlanePoint{300, 0}, PlanePoint{-120.5, 250.25}, PlanePoint{0, -300}}) {
        const PlanePoint a = toRelative({10, 20, -45}, p);
        const PlanePoint b = toRelative({10, 20, 315}, p);
        // The farthest point is about 320 from the frame's origin, so the angle gap moves it by
        // some 3.4e-5.
        EXPECT_NEAR(a.x, b.x, 5e-5);
        EXPECT_NEAR(a.y, b.y, 5e-5);
    }
}

TEST(CoordinateTransform, OverflowFails)
{
    // The difference 2e308 exceeds the largest double, about 1.8e308, and must throw instead of
    // returning infinity.
    EXPECT_THROW(toRelative({-1e308, 0, 0}, {1e308, 0}), kc::CalcError);
    EXPECT_THROW(toBase({1e308, 0, 0}, {1e308, 0}), kc::CalcError);
}
