// The joint-plate influence lines: stiffness parameters, the joint equations and their
// solution, checked by Cramer's rule, by the properties every solution has (each row
// sums to 1, reciprocity), by the nearly rigid support and by an exact rational solution
// (tests/reference/joint_plate_reference.py).
#include "bridge/distribution/joint_plate_influence.h"
#include "common/calc_error.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

using namespace kc::bridge::distribution;

namespace {

JointPlateSectionData hinged(double c, double ll, int n, double ii, double it)
{
    // Joint and section are left at their defaults, hinged and mid-span, and the overhang at 0;
    // the other decks start from this one.
    JointPlateSectionData d;
    d.beamSpacing = c;
    d.span = ll;
    d.beamCount = n;
    d.bendingInertia = ii;
    d.torsionInertia = it;
    return d;
}

JointPlateSectionData rigidTBeams()
{
    JointPlateSectionData d = hinged(1.6, 19.5, 5, 0.066, 0.0028);
    d.joint = JointType::Rigid;
    d.overhang = 0.71;
    d.flangeThickness = 0.14;
    d.crossBeamSpacing = 4.85;
    d.crossBeamFlange = 0.14;
    d.crossBeamRibHeight = 1.0;
    d.crossBeamRibWidth = 0.15;
    return d;
}

JointPlateSectionData supportWithBearings(int n)
{
    // Both inertias are 0, so a support result that used the main beam's stiffness would stand
    // out.
    JointPlateSectionData d = hinged(1.5, 10, n, 0, 0);
    d.section = DistributionSection::Support;
    d.bearings = BearingChoice::Considered;
    d.overhang = 0.3;
    d.bearingModulus = 1000;
    d.bearingLength = 0.2;
    d.bearingWidth = 0.3;
    d.bearingThickness = 0.05;
    d.endBeamInertia = 0.02;
    d.endBeamModulus = 30000;
    return d;
}

std::vector<std::vector<double>> ordinatesOf(const JointPlateSectionData& d)
{
    // Takes both steps, parameters and then solution, so a failure may come from either. The beam
    // count is stored as a double. In the result z[0] is the line for a load on beam 1.
    return influenceOrdinates(static_cast<int>(d.beamCount), jointStiffness(d));
}

}  // namespace

TEST(JointStiffness, MidSpanGammaOfTheWorkedExample)
{
    // 5.8·0.01·1.5²/(0.029·10²) = 0.045
    const JointStiffness s = jointStiffness(hinged(1.5, 10, 5, 0.01, 0.029));
    EXPECT_NEAR(s.gamma, 0.045, 1e-15);
    EXPECT_EQ(s.equationFlag, 0);
    EXPECT_EQ(s.beta, 0);
    EXPECT_EQ(s.c1, 0);
    EXPECT_NEAR(s.g1, 1.045, 1e-15);
}

TEST(JointStiffness, SupportIsNearlyRigid)
{
    JointPlateSectionData d = hinged(1.5, 10, 5, 0, 0);  // IT = 0 does not matter here
    d.section = DistributionSection::Support;
    d.bearings = BearingChoice::NotConsidered;
    const JointStiffness s = jointStiffness(d);
    // γ is set to this constant and not computed from the inertias, so it is compared exactly.
    EXPECT_EQ(s.gamma, 1E7);
    EXPECT_EQ(s.equationFlag, 0);
}

TEST(JointStiffness, SupportBearingsGiveBeta)
{
    // β = C³·(A0·B0·EX/H0)/(24·I0·EE) = 3.375·1200/14400 = 0.28125; β′ = β·(1.5/0.6)²;
    // c1 = 1.5·β′·(2.5 − 1) (hand calculation).
    const JointStiffness s = jointStiffness(supportWithBearings(5));
    // A0·B0·EX/H0 = 0.2·0.3·1000/0.05 = 1200, and 1.5/0.6 is C over twice the overhang 0.3. That
    // makes β′ about 1.758 and c1 about 3.955.
    EXPECT_EQ(s.equationFlag, 1);
    EXPECT_NEAR(s.beta, 0.28125, 1e-15);
    EXPECT_NEAR(s.betaPrime, 0.28125 * 6.25, 1e-14);
    EXPECT_NEAR(s.c1, 1.5 * 0.28125 * 6.25 * 1.5, 1e-14);
}

TEST(JointStiffness, RigidWithoutFlangeThicknessHasNoBeta)
{
    JointPlateSectionData d = hinged(1.5, 10, 5, 0.01, 0.029);
    d.joint = JointType::Rigid;
    d.overhang = 0.3;  // H1 = 0
    const JointStiffness s = jointStiffness(d);
    // Without H1 the ratio D1/H1 cannot be formed and β stays 0, but the joint remains rigid in
    // the equations, so the flag is still 1 and g3 and g1 fall back to γ and 1 + γ.
    EXPECT_EQ(s.equationFlag, 1);
    EXPECT_EQ(s.beta, 0);
    EXPECT_EQ(s.betaPrime, 0);
    EXPECT_EQ(s.c1, 0);
    EXPECT_EQ(s.g3, s.gamma);
    EXPECT_EQ(s.g1, 1 + s.gamma);
}

TEST(JointStiffness, RigidWithoutCrossBeam)
{
    // β = 390·II/LL⁴·(D1/H1)³ = 390·0.02/13⁴·8 (hand calculation).
    JointPlateSectionData d = hinged(1.0, 13, 16, 0.02, 0.03);
    d.joint = JointType::Rigid;
    d.overhang = 0.2;
    d.flangeThickness = 0.1;
    EXPECT_NEAR(jointStiffness(d).beta, 390 * 0.02 / 28561.0 * 8, 1e-16);
}

TEST(JointStiffness, RigidWithCrossBeam)
{
    // The cross beam as a T of flange 4.85 × 0.14 and rib 0.15 × 1.0: a_c = 0.075·1.14/0.829,
    // Ic from the four terms; β = π⁴·II·D1³/(3·LL⁴·Ic) with π = 3.1415926 (hand calculation).
    const double ac = 0.15 * 1.0 * 1.14 / 2 / (4.85 * 0.14 + 0.15);
    // a_c, about 0.103 m, is measured from the middle of the flange, and 0.57 is the distance from
    // there to the middle of the rib, (0.14 + 1.0)/2. The division by 4.85 turns the inertia into
    // a value for one metre of span.
    const double ic = (4.85 * std::pow(0.14, 3) / 12 + 4.85 * 0.14 * ac * ac + 0.15 / 12 +
                       0.15 * std::pow(0.57 - ac, 2)) / 4.85;
    const double expected = std::pow(3.1415926, 4) * 0.066 * std::pow(0.71, 3) / (3 * std::pow(19.5, 4) * ic);
    EXPECT_NEAR(jointStiffness(rigidTBeams()).beta, expected, 1e-15);
}

TEST(JointStiffness, ArithmeticFailures)
{
    JointPlateSectionData noTorsion = hinged(1.5, 10, 5, 0.01, 0);
    EXPECT_THROW(jointStiffness(noTorsion), kc::CalcError);

    JointPlateSectionData noEndBeam = supportWithBearings(5);
    noEndBeam.endBeamInertia = 0;
    EXPECT_THROW(jointStiffness(noEndBeam), kc::CalcError);
    noEndBeam = supportWithBearings(5);
    noEndBeam.endBeamModulus = 0;
    EXPECT_THROW(jointStiffness(noEndBeam), kc::CalcError);
    // Without bearing thickness β is 0 and the end beam is not needed.
    noEndBeam.bearingThickness = 0;
    noEndBeam.bearings = BearingChoice::NotConsidered;
    EXPECT_NO_THROW(jointStiffness(noEndBeam));

    // A hollow slab (D1 = 0) with rigid joints.
    JointPlateSectionData slab = hinged(1.5, 10, 5, 0.01, 0.029);
    slab.joint = JointType::Rigid;
    EXPECT_THROW(jointStiffness(slab), kc::CalcError);

    // LL² would be 1E400, beyond the range of a double; a result that is not finite has to fail
    // instead of reaching the equations.
    JointPlateSectionData overflow = hinged(1.5, 1e200, 5, 0.01, 1e200);
    EXPECT_THROW(jointStiffness(overflow), kc::CalcError);
}

TEST(JointMatrix, TwoRigidBeamsKeepC1)
{
    // The parameters are set by hand to see where they land. The matrix counts from 1. One joint
    // has two equations, its diagonal holding 2·2 = 4 and 2·3 = 6, and c1 has to appear in both
    // corners.
    JointStiffness s;
    s.equationFlag = 1;
    s.c1 = 0.7;
    s.g3 = 2;
    s.g1 = 3;
    const auto a = jointMatrix(2, s);
    EXPECT_EQ(a[1][2], 0.7);
    EXPECT_EQ(a[2][1], 0.7);
    EXPECT_EQ(a[1][1], 4);
    EXPECT_EQ(a[2][2], 6);
}

TEST(JointMatrix, IsSymmetric)
{
    const JointStiffness s = jointStiffness(rigidTBeams());
    const auto a = jointMatrix(7, s);
    // Seven beams have six joints with two unknowns each, so the equations run from 1 to 12.
    // Equality is exact.
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 12; ++c)
            EXPECT_EQ(a[r][c], a[c][r]) << r << "," << c;
}

TEST(InfluenceOrdinates, ThreeHingedBeamsByCramersRule)
{
    // 2.04·g(1) − 0.98·g(2) = 1, −0.98·g(1) + 2.04·g(2) = 0 for a load on beam 1;
    // right-hand sides −1 and 1 for a load on beam 2.
    const auto z = ordinatesOf(hinged(1, 10, 3, 0.01, 0.029));
    // With γ = 0.02 the terms are 2·1.02 = 2.04 and 1 − 0.02 = 0.98, and det is 3.2012. Each beam
    // carries its own load plus the difference of the joint forces beside it: g1 = .6373 leaves
    // .3627 on beam 1.
    const double det = 2.04 * 2.04 - 0.98 * 0.98;
    const double g1 = 2.04 / det, g2 = 0.98 / det;
    ASSERT_EQ(z.size(), 2u);
    EXPECT_NEAR(z[0][0], 1 - g1, 1e-14);
    EXPECT_NEAR(z[0][1], g1 - g2, 1e-14);
    EXPECT_NEAR(z[0][2], g2, 1e-14);
    // The two forces are equal and opposite, ∓1.06/3.2012 = ∓.3311, so beam 2 keeps 1 − .6623 =
    // .3377.
    const double h1 = (-2.04 + 0.98) / det, h2 = (2.04 - 0.98) / det;
    EXPECT_NEAR(z[1][0], -h1, 1e-14);
    EXPECT_NEAR(z[1][1], h1 - h2 + 1, 1e-14);
    EXPECT_NEAR(z[1][2], h2, 1e-14);
}

TEST(InfluenceOrdinates, TwoHingedBeams)
{
    const auto z = ordinatesOf(hinged(1, 10, 2, 0.01, 0.029));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_NEAR(z[0][1], 1 / 2.04, 1e-15);
    EXPECT_NEAR(z[0][0], 1 - 1 / 2.04, 1e-15);
}

TEST(InfluenceOrdinates, LoadedBeamCount)
{
    // Only the first half is loaded, the middle beam included, which is (N + 1)/2 in whole
    // numbers.
    EXPECT_EQ(loadedBeamCount(2), 1);
    EXPECT_EQ(loadedBeamCount(3), 2);
    EXPECT_EQ(loadedBeamCount(4), 2);
    EXPECT_EQ(loadedBeamCount(5), 3);
    EXPECT_EQ(loadedBeamCount(50), 25);
}

struct PropertyCase {
    const char* name;
    JointPlateSectionData data;
};
void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.name; }

class InfluenceProperties : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(InfluenceProperties, RowsSumToOneAndAreReciprocal)
{
    // The support's γ = 1E7 makes the equations stiff: rounding reaches about 1E-11.
    for (int n : {2, 3, 4, 5, 8, 17, 30, 50}) {
        JointPlateSectionData d = GetParam().data;
        d.beamCount = n;
        const auto z = ordinatesOf(d);
        ASSERT_EQ(int(z.size()), loadedBeamCount(n));
        for (std::size_t k = 0; k < z.size(); ++k) {
            double sum = 0;
            for (double v : z[k])
                sum += v;
            // Equilibrium: the shares of a unit load add up to 1. Reciprocity is checked just
            // between loaded beams, since only those have rows.
            EXPECT_NEAR(sum, 1, 1e-9) << "N " << n << " row " << k + 1;
            for (std::size_t i = 0; i < z.size(); ++i)
                EXPECT_NEAR(z[k][i], z[i][k], 1e-9) << "N " << n << " Z(" << k + 1 << "," << i + 1 << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Equations, InfluenceProperties,
    ::testing::Values(PropertyCase{"hinged", hinged(1.5, 10, 5, 0.01, 0.029)},
                      PropertyCase{"rigid_with_cross_beam", rigidTBeams()},
                      PropertyCase{"support_with_bearings", supportWithBearings(5)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InfluenceOrdinates, RigidSupportIsNearlyTheIdentity)
{
    JointPlateSectionData d = hinged(1.5, 10, 2, 0, 0);
    d.section = DistributionSection::Support;
    d.bearings = BearingChoice::NotConsidered;
    // γ = 1E7 lets almost no force through the joints, about 1/(2·1E7) = 5E-8 for two beams, so
    // each beam carries its own load.
    for (int n = 2; n <= 50; ++n) {
        d.beamCount = n;
        const auto z = ordinatesOf(d);
        for (std::size_t k = 0; k < z.size(); ++k)
            for (std::size_t i = 0; i < z[k].size(); ++i)
                EXPECT_NEAR(z[k][i], k == i ? 1.0 : 0.0, 1e-5) << "N " << n;
    }
}

struct ExactCase {
    const char* name;
    JointPlateSectionData data;
    std::vector<std::vector<double>> rows;  // rounded to 4 decimals
};
void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.name; }

class ExactSolution : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactSolution, MatchesTheRationalSolution)
{
    // Rows printed by tests/reference/joint_plate_reference.py (exact rational solution).
    const auto z = ordinatesOf(GetParam().data);
    const auto& rows = GetParam().rows;
    ASSERT_EQ(z.size(), rows.size());
    // The expected rows are rounded to four decimals, so a correct value may differ by half a unit
    // in the last place; the extra 1E-12 covers arithmetic rounding at that edge.
    for (std::size_t k = 0; k < z.size(); ++k)
        for (std::size_t i = 0; i < z[k].size(); ++i)
            EXPECT_NEAR(z[k][i], rows[k][i], 0.5e-4 + 1e-12) << "Z(" << k + 1 << "," << i + 1 << ")";
}

// Negative ordinates mean a beam is relieved: −0.1479 on beam 5 for a load on beam 1 of the rigid
// deck. The row still adds up to 1.
INSTANTIATE_TEST_SUITE_P(
    Reference, ExactSolution,
    ::testing::Values(
        ExactCase{"worked_example",
                  hinged(1.5, 10, 5, 0.01, 0.029),
                  {{0.3321, 0.2533, 0.1752, 0.1300, 0.1094},
                   {0.2533, 0.2539, 0.2082, 0.1545, 0.1300},
                   {0.1752, 0.2082, 0.2333, 0.2082, 0.1752}}},
        ExactCase{"rigid_t_beams",
                  rigidTBeams(),
                  {{0.5566, 0.3738, 0.1954, 0.0221, -0.1479},
                   {0.3738, 0.2900, 0.2020, 0.1121, 0.0221},
                   {0.1954, 0.2020, 0.2053, 0.2020, 0.1954}}},
        ExactCase{"support_with_bearings",
                  supportWithBearings(5),
                  {{0.9713, 0.0635, -0.0412, 0.0066, -0.0002},
                   {0.0635, 0.8227, 0.1707, -0.0634, 0.0066},
                   {-0.0412, 0.1707, 0.7410, 0.1707, -0.0412}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InfluenceOrdinates, SingularEquationsFail)
{
    // Rigid joints with II = 0: γ, β, β′ and c1 are 0, the first moment column is empty.
    JointPlateSectionData d = hinged(1.5, 10, 5, 0, 0.029);
    d.joint = JointType::Rigid;
    // With D1 = 0 the stiffness step would already fail, as the hollow slab shows, and the
    // equations would not be tried.
    d.overhang = 0.3;
    d.flangeThickness = 0.1;
    EXPECT_THROW(ordinatesOf(d), kc::CalcError);
    // A pivot that is not 0 but at most 1E-18 fails as well.
    d.bendingInertia = 1e-30;
    // γ is now 5.8·1E-30·1.5²/(0.029·10²) = 4.5E-30.
    EXPECT_THROW(ordinatesOf(d), kc::CalcError);
}

TEST(InfluenceOrdinates, BeamCountOutsideTheTables)
{
    // The stiffness is computed for five beams and the count passed on its own, so nothing but the
    // count can fail. One beam has no joint, 51 exceeds the limit, and 50 must still work.
    const JointStiffness s = jointStiffness(hinged(1.5, 10, 5, 0.01, 0.029));
    EXPECT_THROW(influenceOrdinates(1, s), kc::CalcError);
    EXPECT_THROW(influenceOrdinates(51, s), kc::CalcError);
    EXPECT_NO_THROW(influenceOrdinates(50, s));
}
