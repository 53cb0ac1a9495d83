// The eccentricity magnifier: the worked member, the slenderness and steel-ratio bounds,
// the fixed α from e0/h = 1, and q against its closed form N·l0²/(7.6·α·Eh·I').
#include "bridge/design/eccentricity_magnifier.h"
#include "common/calc_error.h"

#include <gtest/gtest.h>

using namespace kc::bridge::design;

namespace {

// The worked member: b = 0.4 m, h = 0.5 m, Eh = 28500000 kPa (25号).
constexpr double N = 1000, e0 = 0.2, l0 = 6, h = 0.5, Eh = 28500000;
constexpr double I = 0.4 * 0.5 * 0.5 * 0.5 / 12;

}  // namespace

TEST(EccentricityMagnifier, WorkedMember)
{
    // α = 0.1/(0.4 + 0.3) + 0.143 = 0.285857.
    EXPECT_NEAR(magnifierRatio(N, e0, l0, h, Eh, I, 1), 0.139542, 5e-7);
    const double eta = eccentricityMagnifier(N, e0, l0, h, Eh, I, 1, 8);
    EXPECT_NEAR(eta, 1.162172, 5e-7);
    EXPECT_NEAR(eta * e0, 0.232434, 5e-7);
    // Above 3 % of steel the inertia is 1.2·I = 0.005 m⁴.
    EXPECT_NEAR(magnifierRatio(N, e0, l0, h, Eh, I, 4), 0.116285, 5e-7);
    EXPECT_NEAR(eccentricityMagnifier(N, e0, l0, h, Eh, I, 4, 8), 1.131587, 5e-7);
}

TEST(EccentricityMagnifier, Bounds)
{
    // l0/h = 8 exactly: η = 1 whatever Eh is, even 0; just above, the formula.
    EXPECT_EQ(eccentricityMagnifier(N, e0, 4, h, 0, I, 1, 8), 1);
    EXPECT_GT(eccentricityMagnifier(N, e0, 4.001, h, Eh, I, 1, 8), 1);
    // The circular member's limit 7: l0/d = 7 exactly leaves η = 1.
    EXPECT_EQ(eccentricityMagnifier(N, e0, 3.5, h, 0, I, 1, 7), 1);
    // ρ = 3 exactly keeps I; 3.01 takes 1.2·I.
    EXPECT_EQ(magnifierRatio(N, e0, l0, h, Eh, I, 3), magnifierRatio(N, e0, l0, h, Eh, I, 0));
    EXPECT_NEAR(magnifierRatio(N, e0, l0, h, Eh, I, 3.01), magnifierRatio(N, e0, l0, h, Eh, I, 0) / 1.2, 1e-12);
    // e0/h = 1 exactly gives α = 0.22; just below it the formula's 0.219923.
    const double closed = N * l0 * l0 / (7.6 * 0.22 * Eh * I);
    EXPECT_NEAR(magnifierRatio(N, h, l0, h, Eh, I, 1), closed, 1e-12);
    const double below = 0.4999999;
    const double alpha = 0.1 / (below / h + 0.3) + 0.143;
    EXPECT_NEAR(alpha, 0.219923, 5e-7);
    EXPECT_NEAR(magnifierRatio(N, below, l0, h, Eh, I, 1), N * l0 * l0 / (7.6 * alpha * Eh * I), 1e-12);
}

TEST(EccentricityMagnifier, RatioMatchesClosedForm)
{
    for (double e : {-0.1, 0.0, 0.05, 0.3, 2.0}) {
        const double alpha = e / h >= 1 ? 0.22 : 0.1 / (e / h + 0.3) + 0.143;
        EXPECT_NEAR(magnifierRatio(N, e, l0, h, Eh, I, 1), N * l0 * l0 / (7.6 * alpha * Eh * I), 1e-12) << e;
    }
    // e0 = 0: α = 0.476333.
    EXPECT_NEAR(0.1 / 0.3 + 0.143, 0.476333, 5e-7);
}

TEST(EccentricityMagnifier, FailuresThrow)
{
    EXPECT_THROW(eccentricityMagnifier(N, e0, l0, 0, Eh, I, 1, 8), kc::CalcError);           // h = 0
    EXPECT_THROW(eccentricityMagnifier(N, -0.15, l0, h, Eh, I, 1, 8), kc::CalcError);        // e0/h = −0.3
    EXPECT_THROW(eccentricityMagnifier(N, e0, l0, h, 0, I, 1, 8), kc::CalcError);            // Eh = 0
    // q > 1 gives a negative η, which the caller judges.
    EXPECT_LT(eccentricityMagnifier(20000, e0, l0, h, Eh, I, 1, 8), 0);
}

TEST(EccentricityMagnifier, UsableRange)
{
    // Beyond the buckling load (η < 0) or above 3: the section is too small.
    for (double eta : {-1.0034, -0.3922, -1e-12, 3.0000001, 3.5558})
        EXPECT_FALSE(magnifierUsable(eta)) << eta;
    for (double eta : {0.0, 1.0, 2.3144, 3.0})
        EXPECT_TRUE(magnifierUsable(eta)) << eta;
}
