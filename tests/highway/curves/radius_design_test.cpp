// Radius design by external distance, tangent length and offset control.
// Expected lines were calculated independently of the code under test (worked_examples.h);
// beside them, the designed curves are checked against their control conditions.
// Reference script: tests/reference/curves_reference.py (design_by_external, design_by_tangent,
// design_by_offset).
#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "highway/curves/offset_control.h"
#include "highway/curves/radius_design.h"
#include "gtest_lines.h"
#include "worked_examples.h"

#include "common/number_rules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::highway::curves;
using namespace curves_examples;

namespace {

// How a design ended: a curve, or one of its two refusals.
enum class DesignStatus { Designed, MissingInput, NoRealRoot };
DesignStatus statusOf(const DesignResult& r)
{
    if (r.ok())
        return DesignStatus::Designed;
    if (r.failure() == kc::inputError(MissingInputMessage))
        return DesignStatus::MissingInput;
    EXPECT_EQ(r.failure(), kc::computeError(NoRadiusMessage));
    return DesignStatus::NoRealRoot;
}


struct ControlCase {
    const char* name;
    ControlKind kind;
    RadiusDesignInputs in;
    QStringList expected;
};

const ControlCase controlCases[] = {
    {"external_distance", ControlKind::ExternalDistance, {36.1545, 30, 80, false},
     design(" 36.1545", " 564.672", " 80", " 225.059", " 30", " 277.381", " 437.381")},
    {"external_distance_harmony", ControlKind::ExternalDistance, {36.1545, 30, 0, true},
     design(" 36.1545", " 530.029", " 167", " 257.778", " 30", " 168.455", " 502.455")},
    {"tangent_length", ControlKind::TangentLength, {36.1545, 200, 80, false},
     design(" 36.1545", " 488.072", " 80", " 200", " 26.076", " 228.901", " 388.901")},
    {"tangent_length_harmony_left_turn", ControlKind::TangentLength, {-36.1545, 200, 0, true},
     design("-36.1545", " 412.116", " 129", " 200", " 23.303", " 131.828", " 389.828")},
};

class ControlDesignCase : public ::testing::TestWithParam<ControlCase> {};

TEST_P(ControlDesignCase, ListsTheEightLines)
{
    const ControlCase c = GetParam();
    const DesignResult r = designRadius(c.kind, c.in);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(controlDesignLines(*r), c.expected);
}

TEST_P(ControlDesignCase, RadiusReproducesTheControlValue)
{
    // The designed curve, measured afresh from its R and Ls by the control's definition
    // (one-term shift and extension), has the control value typed.
    const ControlCase c = GetParam();
    const DesignResult r = designRadius(c.kind, c.in);
    const double a = kc::dmsSplit(c.in.pj).radians;
    const double R = r->R, Ls = r->Ls;
    const double p = Ls * Ls / (24 * R);
    const double measured = c.kind == ControlKind::ExternalDistance
                                ? (R + p) / std::cos(a / 2) - R
                                : (R + p) * std::tan(a / 2) + Ls / 2;
    EXPECT_NEAR(measured, c.in.control, 1e-9);
    if (c.in.harmony) {
        // whole metres, and spiral : arc : spiral close to 1 : 1 : 1
        // (the cut to whole metres shortens each spiral by less than 1 m)
        EXPECT_EQ(Ls, std::floor(Ls));
        EXPECT_NEAR(r->Ly, Ls, 3.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ControlDesignCase, ::testing::ValuesIn(controlCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    ControlKind kind;
    RadiusDesignInputs in;
    DesignStatus status;
};

const RefusalCase refusalCases[] = {
    {"no_deflection", ControlKind::ExternalDistance, {0, 30, 80, false}, DesignStatus::MissingInput},
    {"no_control", ControlKind::TangentLength, {36.1545, 0, 80, false}, DesignStatus::MissingInput},
    {"no_spiral", ControlKind::ExternalDistance, {36.1545, 30, 0, false}, DesignStatus::MissingInput},
    {"no_spiral_with_harmony", ControlKind::ExternalDistance, {36.1545, 30, 0, true}, DesignStatus::Designed},
    // Eh too small for the spiral: (Eh)² < 4·(1/cos − 1)·Ls²/(24 cos)
    {"external_distance_too_small", ControlKind::ExternalDistance, {36.1545, 1, 80, false}, DesignStatus::NoRealRoot},
    // a tangent within tan(α/2)·Ls/√6 of Ls/2
    {"tangent_close_to_half_spiral", ControlKind::TangentLength, {36.1545, 40.5, 80, false}, DesignStatus::NoRealRoot},
};

class ControlRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ControlRefusal, Status)
{
    const RefusalCase c = GetParam();
    EXPECT_EQ(statusOf(designRadius(c.kind, c.in)), c.status);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ControlRefusal, ::testing::ValuesIn(refusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ControlDesign, NegativeRadiusIsNoDesign)
{
    // a tangent below Ls/2 − tan(α/2)·Ls/√6 and a negative external distance have a real but
    // negative root
    EXPECT_THROW(designRadius(ControlKind::TangentLength, {36.1545, 20, 80, false}), kc::CalcError);
    EXPECT_THROW(designRadius(ControlKind::ExternalDistance, {36.1545, -30, 80, false}), kc::CalcError);
}

TEST(ControlDesign, MeaninglessInputsAreNoDesign)
{
    // PJ 5, Th 60, Ls 100: the root R = 227.204 leaves the arc R·α − Ls = −80.173 (by hand from
    // the quadratic tan(α/2)·R² + (Ls/2 − Th)·R + Ls²·tan(α/2)/24 = 0); Ls 10 leaves one.
    EXPECT_THROW(designRadius(ControlKind::TangentLength, {5, 60, 100, false}), kc::CalcError);
    EXPECT_TRUE(designRadius(ControlKind::TangentLength, {5, 60, 10, false}).ok());
    EXPECT_THROW(designRadius(ControlKind::ExternalDistance, {36.1545, 30, -80, false}), kc::CalcError);
    // a half turn: parallel tangents
    EXPECT_THROW(designRadius(ControlKind::ExternalDistance, {180, 30, 80, false}), kc::CalcError);
    EXPECT_THROW(designRadius(ControlKind::TangentLength, {180, 200, 0, true}), kc::CalcError);
    EXPECT_THROW(designByOffsetControl({180, 100, 10, 80, false}), kc::CalcError);
    EXPECT_THROW(designByOffsetControl({36.1545, 100, 10, -80, false}), kc::CalcError);
}

// ---- offset control ---------------------------------------------------------------------------

struct OffsetCase {
    const char* name;
    OffsetControlInputs in;
    QStringList expected;
};

const OffsetCase offsetCases[] = {
    {"point_on_the_arc", {36.1545, 100, 10, 80, false},
     design(" 36.1545", " 642.941", " 80", " 250.669", " 34.029", " 326.917", " 486.917")},
    {"point_on_the_spiral", {36.1545, 200, 0.6, 80, false},
     design(" 36.1545", " 665.234", " 80", " 257.965", " 35.179", " 341.027", " 501.027")},
    {"harmony_with_refits", {36.1545, 100, 10, 0, true},
     design(" 36.1545", " 590.403", " 186", " 287.13", " 33.417", " 187.666", " 559.666")},
    {"harmony_first_test_passes", {36.1545, 5, 1, 0, true},
     design(" 36.1545", " 39.203", " 13.808", " 19.807", " 2.262", " 11.004", " 38.619")},
};

class OffsetDesignCase : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(OffsetDesignCase, ListsTheEightLines)
{
    const OffsetCase c = GetParam();
    const DesignResult r = designByOffsetControl(c.in);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(controlDesignLines(*r), c.expected);
}

// The curve's ordinate at the control point's abscissa, found by bisection on the curve
// length (independent of the design's own abscissa match).
double ordinateAt(double X0, double R, double Ls, double a)
{
    const double p = Ls * Ls / (24 * R), q = Ls / 2;
    auto point = [&](double l, double& x, double& y) {
        if (l < Ls) {
            x = l - std::pow(l, 5) / (40 * R * R * Ls * Ls);
            y = std::pow(l, 3) / (6 * R * Ls) - std::pow(l, 7) / (336 * std::pow(R, 3) * std::pow(Ls, 3));
        } else {
            const double f = Ls / (2 * R) + (l - Ls) / R;
            x = R * std::sin(f) + q;
            y = R * (1 - std::cos(f)) + p;
        }
    };
    double lo = 0, hi = R * a;  // up to the middle of the curve
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        double x, y;
        point(mid, x, y);
        (x < X0 ? lo : hi) = mid;
    }
    double x, y;
    point(lo, x, y);
    return y;
}

TEST_P(OffsetDesignCase, CurvePassesThroughTheControlPoint)
{
    const OffsetCase c = GetParam();
    const DesignResult r = designByOffsetControl(c.in);
    const double a = kc::dmsSplit(c.in.pj).radians;
    const double X0 = r->Th - c.in.t0;
    // the fit stops within 0.01 m in y, after matching x within 0.01 m (slope below 0.5)
    EXPECT_NEAR(ordinateAt(X0, r->R, r->Ls, a), c.in.y0, 0.015);
    if (c.in.harmony) {
        EXPECT_LE(std::fabs(r->Ly - r->Ls), 5.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, OffsetDesignCase, ::testing::ValuesIn(offsetCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OffsetControl, RefusalsAndFailures)
{
    EXPECT_EQ(statusOf(designByOffsetControl({36.1545, 100, 0, 80, false})), DesignStatus::MissingInput);
    EXPECT_EQ(statusOf(designByOffsetControl({36.1545, 0, 10, 80, false})), DesignStatus::MissingInput);
    EXPECT_EQ(statusOf(designByOffsetControl({0, 100, 10, 80, false})), DesignStatus::MissingInput);
    EXPECT_EQ(statusOf(designByOffsetControl({36.1545, 100, 10, 0, false})), DesignStatus::MissingInput);
    // a negative y0: no circle through the point
    EXPECT_EQ(statusOf(designByOffsetControl({36.1545, 100, -10, 80, false})), DesignStatus::NoRealRoot);
}

TEST(OffsetControl, LoopsThatDoNotSettleEndInTheFailure)
{
    // Within generous limits the fit is unchanged; with limits it cannot meet it gives up.
    const OffsetControlInputs in{36.1545, 100, 10, 80, false};
    OffsetFitLimits tight;
    tight.radiusPasses = 3;
    EXPECT_THROW(designByOffsetControl(in, tight), kc::CalcError);
    OffsetFitLimits noMatch;
    noMatch.abscissaSteps = 1;
    EXPECT_THROW(designByOffsetControl(in, noMatch), kc::CalcError);
    OffsetFitLimits oneRound;
    oneRound.spiralRounds = 1;
    EXPECT_THROW(designByOffsetControl({36.1545, 100, 10, 0, true}, oneRound), kc::CalcError);
    EXPECT_EQ(statusOf(designByOffsetControl(in, OffsetFitLimits{})), DesignStatus::Designed);
    // Large deflections overshoot the radius correction: the fit runs away (overflow) or its
    // abscissa match never settles; both end in the failure, never in a hang.
    EXPECT_THROW(designByOffsetControl({90, 10, 60, 20, false}), kc::CalcError);
    EXPECT_THROW(designByOffsetControl({120, 50, 50, 20, false}), kc::CalcError);
}

TEST(OffsetControl, SmallDeflectionsSettleSlowlyButSettle)
{
    // A deflection of 0°20′ shrinks the ordinate error by little per pass: the fit needs
    // about 122 000 radius passes (an independent step-by-step evaluation of the fit).
    const DesignResult r = designByOffsetControl({0.2, 400, 0.05, 0, true});
    ASSERT_TRUE(r.ok());
    EXPECT_DOUBLE_EQ(kc::roundHalfUp(r->R, 3), 151252.476);
    EXPECT_DOUBLE_EQ(r->Ls, 440);
}

}  // namespace
