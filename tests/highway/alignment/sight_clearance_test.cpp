// The sight-clearance cores: the single-precision angle and curve procedures, the line
// crossings, and the layout and clearance of a bend. The circular bend's lines come from
// tests/reference/sight_clearance_reference.py; the clearance of a circular arc is checked
// against RS·(1 − cos(S/(2·RS))).
#include "highway/alignment/alignment_messages.h"
#include "highway/alignment/sight_clearance.h"

#include "common/calc_error.h"
#include "gtest_lines.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::highway::alignment;
using kc::test::expectLines;

namespace {

SightInputs bend(double pj, float r, float ls, float jd, float bb, float s)
{
    return {pj, r, ls, jd, bb, s};
}

const SightInputs CircularBend = bend(40, 200, 0, 1000, 7, 75);

SightLayout layoutOf(const SightInputs& in)
{
    const LayoutOutcome o = layOutSight(in);
    EXPECT_FALSE(o.failure.has_value());
    return o.layout.value_or(SightLayout{});
}

double circleClearance(double rs, double s)
{
    return rs * (1 - std::cos(s / (2 * rs)));
}

}  // namespace

TEST(SightGeometryTest, DhSplitsAsTypedInSinglePrecision)
{
    EXPECT_EQ(Dh(36.1545), float(float(36 + 15 / 60.0 + float(45 / 3600.0)) * 3.1415927 / 180));
    EXPECT_EQ(Dh(-36.1545), -Dh(36.1545));
    EXPECT_EQ(Dh(0), 0.0f);
    EXPECT_NEAR(Dh(30.3), 30.5 * 3.1415927 / 180, 1e-7);
    EXPECT_NEAR(Dh(30.7), (31 + 10 / 60.0) * 3.1415927 / 180, 1e-7);  // 70′ simply adds
}

TEST(SightGeometryTest, CircularCurveAndStationPoints)
{
    const float a = Dh(40);
    const SymmetricCurve c = qxys(1000, 200, 0, a);
    EXPECT_NEAR(c.t, 200 * std::tan(a / 2.0), 1e-4);
    EXPECT_EQ(c.hy, c.zh);
    EXPECT_EQ(c.hz, c.yh);
    EXPECT_THROW(qxys(1000, 0, 0, a), kc::CalcError);

    const float ls = 40;
    const SymmetricCurve s = qxys(1000, 200, ls, a);
    const double t = s.t;
    auto at = [&](double pl) { return lxy(float(pl), s, 200, ls, a); };
    EXPECT_NEAR(at(s.zh).x, 0, 1e-6);
    EXPECT_NEAR(at(s.zh - 10).x, -10, 1e-4);
    EXPECT_EQ(at(s.zh - 10).y, 0);
    const double p = 40.0 * 40 / 24 / 200, q = 20 - 64000.0 / 240 / 40000;
    const double phi = a - 40.0 / 400;  // α − β0  // at YH, on the arc from the ZH side
    EXPECT_NEAR(at(s.yh).x, 200 * std::sin(phi) + q, 2e-3);
    EXPECT_NEAR(at(s.yh).y, 200 * (1 - std::cos(phi)) + p, 2e-3);
    EXPECT_NEAR(at(s.hz).x, t + t * std::cos(a), 2e-3);
    EXPECT_NEAR(at(s.hz).y, t * std::sin(a), 2e-3);
    EXPECT_NEAR(at(s.hz + 10.0).x, t + (t + 10) * std::cos(a), 2e-3);
    EXPECT_NEAR(at(s.hz + 10.0).y, (t + 10) * std::sin(a), 2e-3);
}

TEST(SightGeometryTest, LineCrossings)
{
    // Crossings satisfy both lines.
    const PlanePoint c = lds(0, 0, 4, 2, 0, 3, 3, 0);
    EXPECT_NEAR(c.y, c.x / 2, 1e-12);
    EXPECT_NEAR(c.y, 3 - c.x, 1e-12);
    const PlanePoint e = dxs(1, 1, -2, 0, 5, 10, 6);
    EXPECT_NEAR(e.y, 1 - 2 * (e.x - 1), 1e-9);
    EXPECT_NEAR(e.y, 5 + 0.1 * e.x, 1e-9);
    // A vertical line A (x1 = x2) crosses at its x.
    EXPECT_DOUBLE_EQ(lds(2, 0, 2, 5, 0, 1, 4, 3).x, 2);
    EXPECT_DOUBLE_EQ(lds(2, 0, 2, 5, 0, 1, 4, 3).y, 2);
    // Both vertical: the first test, x of line B and y along line A's slope.
    const PlanePoint v = dxs(1, 2, VerticalSlope, 3, 0, 3, 9);
    EXPECT_EQ(v.x, 3);
    EXPECT_EQ(v.y, 2 + VerticalSlope * 2);
    // Parallel lines fail.
    EXPECT_THROW(dxs(0, 0, 0.5, 0, 1, 2, 2), kc::CalcError);
    EXPECT_THROW(lds(0, 0, 2, 1, 0, 1, 2, 2), kc::CalcError);
}

TEST(SightClearanceTest, CircularBend)
{
    const LayoutOutcome o = layOutSight(CircularBend);
    ASSERT_FALSE(o.failure.has_value());
    expectLines(o.lines, {"", "交点桩号     JD＝ 1000", "路线偏角     PJ＝ 40", "路中线半径   R ＝ 200",
                          "缓和曲线长   LS＝ 0", "             ZH＝ 927.206", "             HY＝ 927.206",
                          "             QZ＝ 997.019", "             YH＝ 1066.832", "             HZ＝ 1066.832", "",
                          "行车轨迹曲线交点桩号 JD1＝ 999.272", "            曲线半径 RS ＝ 198",
                          "          缓和曲线长 LS1＝ 0", "                     ZH1＝ 927.206",
                          "                     HY1＝ 927.206", "                     QZ1＝ 996.321",
                          "                     YH1＝ 1065.436", "                     HZ1＝ 1065.436"});
    const SightLayout& s = *o.layout;
    EXPECT_EQ(s.envelopeX.size(), 214u);
    const auto w = clearanceAt(s, 997.019f, "997.019");
    ASSERT_TRUE(w.ok());
    EXPECT_NEAR(w->w, circleClearance(198, 75), 0.01);
    expectLines(w->lines, {"", "    中桩桩号JZ＝997.019", "    横净距   W＝ 3.54"});
}

TEST(SightClearanceTest, ArcClearanceMatchesTheCircle)
{
    // Arcs much longer than S, with and without spirals, at stations well inside them.
    for (const SightInputs& in : {bend(60, 300, 0, 2000, 9, 75), bend(60, 300, 50, 2000, 7, 100)}) {
        const SightLayout s = layoutOf(in);
        for (double off : {-40.0, 0.0, 40.0}) {
            const auto w = clearanceAt(s, float(s.centre.qz + off), "x");
            ASSERT_TRUE(w.ok());
            EXPECT_NEAR(w->w, circleClearance(s.pathRadius, in.sight), 0.01) << off;
        }
    }
}

TEST(SightClearanceTest, DrivingPathOnTheCentreLineAndRangeLimits)
{
    const SightLayout s = layoutOf(bend(50, 250, 60, 1500, 3, 80));
    EXPECT_EQ(s.pathRadius, 250.0f);
    EXPECT_NEAR(s.pathSpiral, 60, 0.05);
    EXPECT_TRUE(clearanceAt(s, float(s.lower + 20.0f), "").ok());
    EXPECT_TRUE(clearanceAt(s, float(s.upper - 20.0f), "").ok());
    for (float beyond : {float(s.lower + 19.9f), float(s.upper - 19.9f)}) {
        const auto r = clearanceAt(s, beyond, "");
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.failure().text, SightRangeMessage);
    }
    // A station on the entry tangent (vertical normal) and one beyond HZ.
    EXPECT_TRUE(clearanceAt(s, float(s.centre.zh - 30), "").ok());
    EXPECT_TRUE(clearanceAt(s, float(s.centre.hz + 30), "").ok());
}

TEST(SightClearanceTest, AnEnvelopeStationOnHZ1AddsNoPoint)
{
    // S chosen so that lower = ZH1 − S lies a whole 213 m before HZ1: the last envelope
    // station is HZ1 itself, whose two sight lines both lie on the exit tangent.
    const SightLayout first = layoutOf(CircularBend);
    const float s = float(double(first.path.zh) - (double(first.path.hz) - 213));
    const SightLayout on = layoutOf(bend(40, 200, 0, 1000, 7, s));
    ASSERT_EQ(double(on.lower) + 213, double(on.path.hz));
    EXPECT_EQ(on.envelopeX.size(), 213u);  // stations lower to lower + 212
    EXPECT_LT(on.envelopeX.back(), 1000);  // no far-off crossing of near-parallel lines
}

TEST(SightClearanceTest, BendsThatCannotBeComputed)
{
    for (const SightInputs& in : {bend(40, 0, 0, 1000, 7, 75),        // R = 0
                                  bend(40, 5000, 0, 1000, 7, 75),     // more than 3000 envelope points
                                  bend(40, 10, 1000, 1000, 7, 75)}) {  // LS1 does not settle
        const LayoutOutcome o = layOutSight(in);
        ASSERT_TRUE(o.failure.has_value());
        EXPECT_EQ(o.failure->text, SightComputeMessage);
        EXPECT_FALSE(o.layout.has_value());
        // Also a failure after the centre line's elements leaves the list to its earlier result.
        EXPECT_FALSE(o.listReplaced);
        EXPECT_TRUE(o.lines.isEmpty());
    }
    // A half turn: the tangents are parallel, no tangent length.
    EXPECT_EQ(layOutSight(bend(180, 200, 0, 1000, 7, 75)).failure->text, SightComputeMessage);
}
