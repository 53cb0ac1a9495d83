// The shared spiral-arc-spiral geometry: the series truncations against the exact clothoid,
// the elements and stations, and the rule that picks frame and formula for a station.
#include "clothoid_reference.h"
#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "highway/curves/curve_geometry.h"

#include "gtest_lines.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::highway::curves;
namespace ref = curves_reference;

namespace {

struct SpiralCase {
    const char* name;
    double R, Ls, l;
};

const SpiralCase spiralCases[] = {
    {"gentle_quarter", 800, 60, 15},
    {"gentle_end", 800, 60, 60},
    {"medium_half", 500, 80, 40},
    {"medium_end", 500, 80, 80},
    {"tight_end", 150, 70, 70},
    {"very_tight_end", 60, 60, 60},
};

class SpiralSeries : public ::testing::TestWithParam<SpiralCase> {};

// An alternating series with falling terms misses the sum by less than its first omitted term.
TEST_P(SpiralSeries, TwoTermOffsetsWithinFirstOmittedTerm)
{
    const SpiralCase c = GetParam();
    const ref::Point exact = ref::clothoid(c.l, c.R, c.Ls);
    const Offsets o = spiralOffsetsTwoTerm(c.l, c.R, c.Ls);
    const double xTerm = std::pow(c.l, 9) / (3456 * std::pow(c.R, 4) * std::pow(c.Ls, 4));
    const double yTerm = std::pow(c.l, 11) / (42240 * std::pow(c.R, 5) * std::pow(c.Ls, 5));
    EXPECT_LE(std::fabs(o.x - exact.x), xTerm * 1.001 + 1e-9);
    EXPECT_LE(std::fabs(o.y - exact.y), yTerm * 1.001 + 1e-9);
    // and the truncation really is of that size: the error is most of the omitted term
    if (xTerm > 1e-6) {
        EXPECT_GT(std::fabs(o.x - exact.x), xTerm * 0.5);
    }
}

TEST_P(SpiralSeries, ThreeTermXWithinFirstOmittedTerm)
{
    const SpiralCase c = GetParam();
    const ref::Point exact = ref::clothoid(c.l, c.R, c.Ls);
    const Offsets o = spiralOffsetsThreeTermX(c.l, c.R, c.Ls);
    const double xTerm = std::pow(c.l, 13) / (599040 * std::pow(c.R, 6) * std::pow(c.Ls, 6));
    EXPECT_LE(std::fabs(o.x - exact.x), xTerm * 1.001 + 1e-9);
    EXPECT_EQ(o.y, spiralOffsetsTwoTerm(c.l, c.R, c.Ls).y);
}

TEST(SeriesTruncations, ShiftAndExtensionWithinFirstOmittedTerm)
{
    for (const SpiralCase& c : spiralCases) {
        if (c.l != c.Ls)
            continue;  // shift and extension belong to the whole spiral
        SCOPED_TRACE(c.name);
        const ref::ShiftExtension exact = ref::exactShiftExtension(c.R, c.Ls);
        const double R = c.R, Ls = c.Ls;
        const double p2 = std::pow(Ls, 4) / (2688 * std::pow(R, 3));   // second term of p
        const double p3 = std::pow(Ls, 6) / (506880 * std::pow(R, 5));  // third term of p
        const double q2 = std::pow(Ls, 3) / (240 * std::pow(R, 2));
        const double q3 = std::pow(Ls, 5) / (34560 * std::pow(R, 4));
        EXPECT_LE(std::fabs(shiftOneTerm(R, Ls) - exact.p), p2 * 1.001 + 1e-9);
        EXPECT_LE(std::fabs(shiftTwoTerm(R, Ls) - exact.p), p3 * 1.001 + 1e-9);
        EXPECT_LE(std::fabs(tangentExtensionOneTerm(Ls) - exact.q), q2 * 1.001 + 1e-9);
        EXPECT_LE(std::fabs(tangentExtensionTwoTerm(R, Ls) - exact.q), q3 * 1.001 + 1e-9);
    }
}

TEST_P(SpiralSeries, CircleOffsetsFollowTheArcOfTheShiftedCircle)
{
    // With the exact shift and extension the arc formula is exact: compare a point one
    // spiral length beyond HY with the exact curve.
    const SpiralCase c = GetParam();
    const double alpha = 3.0 * c.Ls / c.R;  // room for an arc
    const ref::ExactCurve exact(c.R, c.Ls, alpha);
    for (double l : {c.Ls, c.Ls + 0.5 * c.l, c.Ls + c.l}) {
        const Offsets o = circleOffsets(l, c.R, c.Ls, exact.p, exact.q);
        const ref::Point e = exact.at(l);
        EXPECT_NEAR(o.x, e.x, 1e-9) << l;
        EXPECT_NEAR(o.y, e.y, 1e-9) << l;
    }
}

INSTANTIATE_TEST_SUITE_P(Clothoid, SpiralSeries, ::testing::ValuesIn(spiralCases),
                         [](const auto& info) { return std::string(info.param.name); });

const double alpha36 = kc::dmsSplit(36.1545).radians;

TEST(CurveElements, SymmetricWithoutSpiralsIsACircle)
{
    const SymmetricElements e = symmetricElements(500, 0, alpha36);
    EXPECT_EQ(e.p, 0);
    EXPECT_EQ(e.q, 0);
    EXPECT_EQ(e.beta0, 0);
    EXPECT_DOUBLE_EQ(e.Th, 500 * std::tan(alpha36 / 2));
    EXPECT_DOUBLE_EQ(e.Eh, 500 / std::cos(alpha36 / 2) - 500);
    EXPECT_DOUBLE_EQ(e.Ly, 500 * alpha36);
    EXPECT_DOUBLE_EQ(e.Lh, e.Ly);
    // every station between ZH and HZ is on the arc, with φ = l/R
    const MainPointStations st = symmetricStations(1000, e);
    const CurveSide side{0, 0, 0, e.Th};
    for (double s : {st.ZH + 10, st.QZ, st.QZ + 20, st.HZ - 1}) {
        const StationOffset o = stationOffsets(s, 500, st, side, side);
        EXPECT_FALSE(o.onSpiral);
        EXPECT_NEAR(o.x, 500 * std::sin(o.l / 500), 1e-9);
        EXPECT_NEAR(o.y, 500 * (1 - std::cos(o.l / 500)), 1e-9);
    }
}

TEST(CurveElements, SymmetricMatchesTheExactCurveWithinTruncation)
{
    const double R = 500, Ls = 80;
    const SymmetricElements e = symmetricElements(R, Ls, alpha36);
    const ref::ExactCurve exact(R, Ls, alpha36);
    const double pError = std::pow(Ls, 4) / (2688 * std::pow(R, 3));
    EXPECT_NEAR(e.Th, exact.Th, pError * std::tan(alpha36 / 2) * 1.01 + 1e-6);
    EXPECT_NEAR(e.Lh, exact.Lh, 1e-9);
    EXPECT_NEAR(e.beta0, Ls / (2 * R), 1e-15);
}

TEST(CurveElements, EqualSpiralsGiveEqualAsymmetricTangents)
{
    const double R = 500, Ls = 80;
    const AsymmetricElements a = asymmetricElements(R, Ls, Ls, alpha36);
    const double p = shiftTwoTerm(R, Ls);
    const double q = tangentExtensionTwoTerm(R, Ls);
    EXPECT_NEAR(a.Th1, a.Th2, 1e-9);
    EXPECT_NEAR(a.Th1, (R + p) * std::tan(alpha36 / 2) + q, 1e-9);
    // the symmetric form differs only by its one-term shift
    const SymmetricElements s = symmetricElements(R, Ls, alpha36);
    EXPECT_NEAR(a.Th1 - s.Th, (p - shiftOneTerm(R, Ls)) * std::tan(alpha36 / 2), 1e-9);
    EXPECT_NEAR(a.Ly, s.Ly, 1e-9);
    EXPECT_NEAR(a.Lh, s.Lh, 1e-9);
}

TEST(CurveElements, AsymmetricStations)
{
    const AsymmetricElements e = asymmetricElements(500, 80, 60, alpha36);
    const MainPointStations st = asymmetricStations(2345.678, e);
    EXPECT_DOUBLE_EQ(st.ZH, 2345.678 - e.Th1);
    EXPECT_DOUBLE_EQ(st.HY - st.ZH, 80);
    EXPECT_NEAR(st.HZ - st.YH, 60, 1e-9);
    EXPECT_NEAR(st.QZ - st.HY, e.Ly / 2, 1e-9);
    EXPECT_NEAR(st.YH - st.QZ, e.Ly / 2, 1e-9);
    // QZ is the middle of the arc, not of the curve
    EXPECT_GT(std::fabs(st.QZ - (st.ZH + st.HZ) / 2), 5.0);
}

TEST(CurveElements, SpiralsFillingTheDeflectionLeaveNoArc)
{
    // R a power of two keeps Ls = α·R and (Ls/2)/R exact, so α = 2β0 exactly.
    const double R = 128;
    const double Ls = alpha36 * R;
    const SymmetricElements e = symmetricElements(R, Ls, alpha36);
    ASSERT_EQ(e.alpha - 2 * e.beta0, 0.0);
    EXPECT_EQ(e.Ly, 0.0);
    EXPECT_TRUE(e.exists());
    const MainPointStations st = symmetricStations(1000, e);
    EXPECT_EQ(st.HY, st.QZ);
    EXPECT_EQ(st.QZ, st.YH);
    EXPECT_FALSE(symmetricElements(R, Ls * 1.001, alpha36).exists());
}

TEST(CurveElements, AsymmetricExistenceTest)
{
    EXPECT_TRUE(asymmetricElements(500, 80, 60, alpha36).exists());
    // α = 0.6329 rad: β1 + β2 = 0.35 + 0.30 is too much, 0.35 + 0.25 is not
    EXPECT_FALSE(asymmetricElements(100, 70, 60, alpha36).exists());
    EXPECT_TRUE(asymmetricElements(100, 70, 50, alpha36).exists());
}

TEST(CurveElements, FailuresThrow)
{
    EXPECT_THROW(symmetricElements(0, 80, alpha36), kc::CalcError);
    EXPECT_THROW(symmetricElements(0, 0, alpha36), kc::CalcError);
    EXPECT_THROW(asymmetricElements(500, 80, 60, 0.0), kc::CalcError);
    EXPECT_THROW(asymmetricElements(0, 80, 60, alpha36), kc::CalcError);
    EXPECT_THROW(spiralOffsetsTwoTerm(-1, 500, 0), kc::CalcError);
    // negative inputs are not refused
    EXPECT_NO_THROW(symmetricElements(-500, 80, alpha36));
}

// Deflections whose tangents are parallel (180°, 540°) or one line (0°, 360°), converted with
// each π the calculators take, against deflections just off them, and deflections beyond a
// half turn, which no curve has. The figures of the near misses:
// tests/reference/curve_limits_reference.py (179°59′59″ lies 1.5e-6 below π).
struct StraightAngleCase {
    const char* name;
    double degrees;
    double pi;
    bool multiple;      // a whole multiple of 180°
    bool halfTurnOrMore;  // no tangent length, external distance or sine-rule distance
};

const StraightAngleCase straightAngleCases[] = {
    {"half_turn_short_pi", 180, kc::ShortPi, true, true},
    {"half_turn_pi", 180, 3.14159265358979323846, true, true},
    {"half_turn_single_pi", 180, double(3.1415927f), true, true},
    {"sum_of_three_sixties", 3 * 60.0, kc::ShortPi, true, true},
    {"one_and_a_half_turns", 540, kc::ShortPi, true, true},
    {"no_turn", 0, kc::ShortPi, true, false},
    {"full_turn", 360, kc::ShortPi, true, true},
    {"one_second_short_of_half_turn", 180 - 1 / 3600.0, kc::ShortPi, false, false},
    {"one_second_short_of_half_turn_pi", 180 - 1 / 3600.0, 3.14159265358979323846, false, false},
    {"tenth_second_past_half_turn", 180 + 0.1 / 3600.0, kc::ShortPi, false, true},
    {"one_second_past_half_turn", 180 + 1 / 3600.0, kc::ShortPi, false, true},
    {"half_turn_and_five_and_a_half_degrees", 185.5, kc::ShortPi, false, true},
    {"two_hundred", 200, kc::ShortPi, false, true},
    {"one_second_short_of_full_turn", 360 - 1 / 3600.0, kc::ShortPi, false, true},
    {"left_turn_of_two_hundred", -200, kc::ShortPi, false, true},
    {"left_turn_of_half_turn", -180, kc::ShortPi, true, true},
    {"ordinary", 36.2625, kc::ShortPi, false, false},
    {"right_angle", 90, kc::ShortPi, false, false},
};

class StraightAngleRule : public ::testing::TestWithParam<StraightAngleCase> {};

TEST_P(StraightAngleRule, RefusesOnlyWhatHasNoCurve)
{
    const StraightAngleCase c = GetParam();
    // one deflection converted whole, as the windows do with each typed angle
    const double alpha = c.degrees * c.pi / 180.0;
    EXPECT_EQ(isMultipleOfStraightAngle(alpha), c.multiple);
    EXPECT_EQ(isBelowHalfTurn(alpha), !c.halfTurnOrMore);
    if (c.halfTurnOrMore) {
        EXPECT_THROW(halfDeflectionTangent(alpha), kc::CalcError);
        EXPECT_THROW(halfDeflectionCosine(alpha), kc::CalcError);
        EXPECT_THROW(symmetricElements(500, 80, alpha), kc::CalcError);
        EXPECT_THROW(asymmetricElements(500, 80, 60, alpha), kc::CalcError);
    } else {
        EXPECT_DOUBLE_EQ(halfDeflectionTangent(alpha), std::tan(alpha / 2.0));
        EXPECT_DOUBLE_EQ(halfDeflectionCosine(alpha), std::cos(alpha / 2.0));
    }
    if (c.multiple || c.halfTurnOrMore)
        EXPECT_THROW(deflectionSine(alpha), kc::CalcError);
    else
        EXPECT_DOUBLE_EQ(deflectionSine(alpha), std::sin(alpha));
}

INSTANTIATE_TEST_SUITE_P(Deflections, StraightAngleRule, ::testing::ValuesIn(straightAngleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The deflections of three points adding up to 180°, each converted on its own.
TEST(StraightAngleSums, SumOfConvertedDeflections)
{
    const double sixty = 60.0 * kc::ShortPi / 180.0;
    const double a = 45.0 + 20.0 / 60.0;   // 45°20′
    const double b = 134.0 + 40.0 / 60.0;  // 134°40′
    EXPECT_THROW(halfDeflectionTangent(sixty + sixty + sixty), kc::CalcError);
    EXPECT_THROW(deflectionSine(a * kc::ShortPi / 180.0 + b * kc::ShortPi / 180.0), kc::CalcError);
}

struct StationCase {
    const char* name;
    double offsetFromMainPoint;  // added to the main point
    int mainPoint;               // 0 ZH, 1 HY, 2 QZ, 3 YH, 4 HZ
    Frame frame;
    bool onSpiral;
};

const StationCase stationCases[] = {
    {"at_ZH", 0, 0, Frame::ZH, true},
    {"inside_entry_spiral", 30, 0, Frame::ZH, true},
    {"at_HY_takes_the_arc", 0, 1, Frame::ZH, false},
    {"at_QZ_takes_the_ZH_frame", 0, 2, Frame::ZH, false},
    {"just_after_QZ", 1e-6, 2, Frame::HZ, false},
    {"at_YH_takes_the_arc", 0, 3, Frame::HZ, false},
    {"inside_exit_spiral", -30, 4, Frame::HZ, true},
    {"at_HZ", 0, 4, Frame::HZ, true},
};

class StationOffsetsRule : public ::testing::TestWithParam<StationCase> {};

TEST_P(StationOffsetsRule, PicksFrameAndFormulaAndAgreesWithTheExactCurve)
{
    const StationCase c = GetParam();
    const double R = 500, Ls = 80;
    const SymmetricElements e = symmetricElements(R, Ls, alpha36);
    const MainPointStations st = symmetricStations(2345.678, e);
    const double mains[] = {st.ZH, st.HY, st.QZ, st.YH, st.HZ};
    const double S = mains[c.mainPoint] + c.offsetFromMainPoint;
    const CurveSide side{Ls, e.p, e.q, e.Th};
    const StationOffset o = stationOffsets(S, R, st, side, side);
    EXPECT_EQ(o.frame, c.frame);
    EXPECT_EQ(o.onSpiral, c.onSpiral);
    EXPECT_DOUBLE_EQ(o.Th, e.Th);
    if ((c.mainPoint == 0 || c.mainPoint == 4) && c.offsetFromMainPoint == 0) {
        EXPECT_EQ(o.x, 0);
        EXPECT_EQ(o.y, 0);
    }
    if (c.mainPoint == 1) {  // φ equal to the spiral angle
        EXPECT_DOUBLE_EQ(o.x, R * std::sin(e.beta0) + e.q);
        EXPECT_DOUBLE_EQ(o.y, R * (1 - std::cos(e.beta0)) + e.p);
    }
    // The exact curve in the same frame, within the truncation of p (one term) and q.
    const ref::ExactCurve exact(R, Ls, alpha36);
    const double s = S - st.ZH;
    const ref::Point pt = o.frame == Frame::ZH ? exact.at(s) : exact.inHzFrame(s);
    const double tol = 2e-3;  // one-term p: Ls⁴/(2688R³) = 1.2e-4 m; station shift < 1e-3 m
    EXPECT_NEAR(o.x, pt.x, tol);
    EXPECT_NEAR(o.y, pt.y, tol);
}

INSTANTIATE_TEST_SUITE_P(Symmetric, StationOffsetsRule, ::testing::ValuesIn(stationCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
