// The rectangular eccentric compression core: the seven worked examples (25号, Rg = R'g =
// 340 MPa, a = a' = 4 cm, b = 40 cm, h = 60 cm, l0 = 600 cm unless a row says otherwise),
// the table rows, the bar counts, and independent checks of the method: checking a
// designed section gives back its design force; the small-eccentricity capacity agrees
// with the moment about the tension steel and does not jump at the limit depth.
#include "bridge/design/design_messages.h"
#include "bridge/design/rectangular_eccentric.h"
#include "common/calc_error.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::bridge::design;
using kc::Result;

namespace {

RectInputs example(double N, double M, double ApgCm2 = 0, double AgCm2 = 0, double l0 = 6)
{
    RectInputs in;
    const RectConcreteGrade g = *rectConcreteGrade(QStringLiteral("25号"));
    in.Ra = g.Ra;
    in.Eh = g.Eh;
    in.steel = rectSteelRow(340);
    in.Rg = in.Rpg = 340000;
    in.a = in.ap = 0.04;
    in.b = 0.4;
    in.h = 0.6;
    in.l0 = l0;
    in.N = N;
    in.M = M;
    in.Apg = ApgCm2 / 10000;
    in.Ag = AgCm2 / 10000;
    in.phi = 0.9;
    return in;
}

struct Messages {
    QStringList shown;
    RectNotify notify()
    {
        return [this](const QString& m) { shown << m; };
    }
};

RectDesign design(const RectInputs& in, bool symmetric, Messages* messages = nullptr)
{
    Messages local;
    Result<RectDesign> r = rectDesign(in, symmetric, (messages ? messages : &local)->notify());
    EXPECT_TRUE(r.ok());
    return r.ok() ? r.value() : RectDesign{};
}

double cut3(double x)
{
    return std::floor(x * 1000) / 1000;
}

}  // namespace

TEST(RectangularEccentric, Tables)
{
    const RectConcreteGrade g60 = *rectConcreteGrade(QStringLiteral("60号"));
    EXPECT_EQ(g60.number, 60);
    EXPECT_EQ(g60.Ra, 32500);
    EXPECT_EQ(g60.Eh, 36500000);
    EXPECT_FALSE(rectConcreteGrade(QStringLiteral("25")).has_value());
    EXPECT_FALSE(rectConcreteGrade(QStringLiteral(" 25号")).has_value());
    // 340 and 320 take the first row; only 240, 280 and 380 select others.
    for (double rg : {340.0, 320.0, 0.0, 241.0}) {
        const RectSteelRow r = rectSteelRow(rg);
        EXPECT_EQ(r.xiLimit, 0.55);
        EXPECT_EQ(r.Eg, 200000000);
        EXPECT_EQ(r.beta, 0.862);
    }
    EXPECT_EQ(rectSteelRow(240).xiLimit, 0.65);
    EXPECT_EQ(rectSteelRow(240).Eg, 210000000);
    EXPECT_EQ(rectSteelRow(280).beta, 0.88);
    EXPECT_EQ(rectSteelRow(380).beta, 0.898);
    // σg reaches Rg at x = ξjg·h0 for each row.
    for (double rg : {240.0, 340.0, 280.0, 380.0}) {
        RectInputs in;
        in.steel = rectSteelRow(rg);
        in.Rg = 1e12;
        EXPECT_NEAR(rectSteelStress(in, 1, in.steel.xiLimit) / 1000, rg, 0.5) << rg;
    }
}

TEST(RectangularEccentric, AreasAndBarCounts)
{
    // An exact multiple of a bar area counts one bar more.
    EXPECT_EQ(rectBarCount(2.262, 1.131), 3);
    EXPECT_EQ(rectBarCount(0, 1.131), 1);
    // The least area of the examples, 0.002·0.4·0.56 m², shows as 4.48 cm².
    EXPECT_EQ(rectAreaCm2(0.002 * 0.4 * 0.56), 4.48);
}

TEST(RectangularEccentric, Example1LargeEccentricity)
{
    const RectInputs in = example(1000, 400);
    const RectCommon c = rectCommon(in);
    EXPECT_NEAR(c.eta, 1.103347, 5e-7);
    EXPECT_NEAR(c.e, 0.701339, 5e-7);
    EXPECT_NEAR(c.eta * c.e0, 0.441339, 5e-7);
    Messages m;
    const RectDesign d = design(in, false, &m);
    EXPECT_TRUE(m.shown.isEmpty());
    EXPECT_TRUE(d.large);
    EXPECT_EQ(d.ApgCm2, 11.172);
    EXPECT_EQ(d.AgCm2, 25.014);
    EXPECT_EQ(d.tensionBars, (std::array<double, 9>{23, 17, 13, 10, 8, 7, 6, 5, 4}));
    EXPECT_EQ(d.compressionBars, (std::array<double, 4>{10, 8, 6, 5}));
}

TEST(RectangularEccentric, Example2GivenSteelTooSmall)
{
    // A'g = 10 cm² given: ξ = 0.57609 > 0.55, the message, then example 1's results.
    Messages m;
    const RectDesign d = design(example(1000, 400, 10), false, &m);
    EXPECT_EQ(m.shown, QStringList{RectGivenSteelTooSmallMessage});
    EXPECT_EQ(d.ApgCm2, 11.172);
    EXPECT_EQ(d.AgCm2, 25.014);
}

TEST(RectangularEccentric, Example3SmallEccentricity)
{
    const RectInputs in = example(3000, 150);
    const RectCommon c = rectCommon(in);
    EXPECT_NEAR(c.eta, 1.206959, 5e-7);
    EXPECT_NEAR(c.e, 0.320348, 5e-7);
    EXPECT_NEAR(c.eta * c.e0, 0.060348, 5e-7);
    const RectDesign d = design(in, false);
    EXPECT_FALSE(d.large);
    EXPECT_EQ(d.iterations, 9);
    EXPECT_NEAR(d.x, 0.556675, 5e-7);
    EXPECT_EQ(d.ApgCm2, 20.086);
    EXPECT_EQ(d.AgCm2, 4.48);
}

TEST(RectangularEccentric, Examples4And5Symmetric)
{
    const RectDesign d4 = design(example(1000, 400), true);
    EXPECT_NEAR(d4.x, 0.22686, 5e-6);
    EXPECT_EQ(d4.AgCm2, 18.96);
    EXPECT_EQ(d4.ApgCm2, 18.96);
    const RectDesign d5 = design(example(3000, 150), true);
    EXPECT_EQ(d5.iterations, 9);
    EXPECT_NEAR(d5.x, 0.540249, 5e-7);
    EXPECT_EQ(d5.AgCm2, 20.148);
    EXPECT_EQ(d5.ApgCm2, 20.148);
}

TEST(RectangularEccentric, Example6Check)
{
    const RectInputs in = example(500, 400, 11, 25);
    const RectCommon c = rectCommon(in);
    EXPECT_NEAR(c.eta, 1.055369, 5e-7);
    EXPECT_NEAR(c.e, 1.104295, 5e-7);
    EXPECT_NEAR(c.ep, 0.584295, 5e-7);
    EXPECT_EQ(c.s, -1);
    const RectCheck r = rectCheck(in);
    EXPECT_NEAR(r.x, 0.193659, 5e-7);
    EXPECT_EQ(cut3(r.Nu), 491.888);
    EXPECT_EQ(cut3(r.Nphi), 3058.848);
    EXPECT_TRUE(r.passes);
    const RectCheck r2 = rectCheck(example(600, 480, 11, 25));
    EXPECT_EQ(cut3(r2.Nu), 485.66);
    EXPECT_FALSE(r2.passes);
}

TEST(RectangularEccentric, Example7CompressionSteelNearTheForce)
{
    const RectInputs in = example(100, 300, 20, 20, 4);
    const RectCommon c = rectCommon(in);
    EXPECT_EQ(c.eta, 1);
    EXPECT_NEAR(c.e, 3.26, 1e-12);
    EXPECT_NEAR(c.ep, 2.74, 1e-12);
    const RectCheck r = rectCheck(in);
    EXPECT_NEAR(r.x, 0.022486, 5e-7);
    // N1 = 98.078832 > N2 = 91.635861.
    EXPECT_NEAR(r.Nu, 98.078832, 5e-7);
    EXPECT_EQ(cut3(r.Nu), 98.078);
    EXPECT_EQ(cut3(r.Nphi), 3151.872);
    EXPECT_TRUE(r.passes);
}

TEST(RectangularEccentric, CheckingADesignGivesBackItsForce)
{
    struct Case {
        const char* name;
        double N, M;
        bool symmetric;
    };
    const Case cases[] = {
        {"example 1, large, unsymmetric", 1000, 400, false},
        {"example 3, small, unsymmetric", 3000, 150, false},
        {"example 4, large, symmetric", 1000, 400, true},
        {"example 5, small, symmetric", 3000, 150, true},
    };
    for (const Case& k : cases) {
        // The areas as the design shows them, typed into the check.
        RectInputs in = example(k.N, k.M);
        const RectDesign d = design(in, k.symmetric);
        in.Ag = d.AgCm2 / 10000;
        in.Apg = d.ApgCm2 / 10000;
        const RectCheck r = rectCheck(in);
        EXPECT_NEAR(r.Nu / k.N, 1, 1e-4) << k.name;
    }
}

TEST(RectangularEccentric, SmallEccentricityCapacityIsTheMomentCapacity)
{
    // Checks at small eccentricity: Nu from the axial balance agrees with the force the
    // moment about the tension steel allows.
    for (double M : {100.0, 150.0, 250.0}) {
        const RectInputs in = example(3000, M, 20, 20);
        const RectCommon c = rectCommon(in);
        const RectCheck r = rectCheck(in);
        ASSERT_TRUE(r.small) << M;
        EXPECT_GT(r.iterations, 0) << M;
        EXPECT_NEAR(r.Nu / rectMomentCapacity(in, c, r.x), 1, 1e-4) << M;
    }
    // A force so central that the depth needed lies beyond the section: the whole section
    // (x = h), whose axial capacity is then the smaller one.
    const RectInputs central = example(3000, 50, 20, 20);
    const RectCheck r = rectCheck(central);
    EXPECT_EQ(r.x, central.h);
    EXPECT_EQ(r.Nu, rectAxialCapacity(central, 0.56, 0.6));
    EXPECT_LT(r.Nu, rectMomentCapacity(central, rectCommon(central), 0.6));
    // Nu does not jump where x/h0 crosses ξjg: find the moment of the crossing and compare
    // the capacities just on either side of it.
    auto small = [](double M) { return rectCheck(example(1000, M, 15, 15)).small; };
    double largeM = 600, smallM = 200;  // large and small eccentricity at these moments
    ASSERT_FALSE(small(largeM));
    ASSERT_TRUE(small(smallM));
    while (largeM - smallM > 1e-7) {
        const double mid = (largeM + smallM) / 2;
        (small(mid) ? smallM : largeM) = mid;
    }
    const double NuSmall = rectCheck(example(1000, smallM, 15, 15)).Nu;
    const double NuLarge = rectCheck(example(1000, largeM, 15, 15)).Nu;
    EXPECT_NEAR(NuSmall / NuLarge, 1, 3e-4);
}

TEST(RectangularEccentric, BisectionLimits)
{
    // A new depth always beyond the old: the lower bound climbs to h and never settles;
    // the limit ends it as a failed computation.
    EXPECT_THROW(rectBisection(0.6, 50, [](double x) { return x + 1; }), kc::CalcError);
    // x' = 0.3 at once: the first iteration (x = 0.3005) is not within 0.0001; it settles
    // a few halvings later with the result x'.
    const Bisection b = rectBisection(0.6, 50, [](double) { return 0.3; });
    EXPECT_EQ(b.x, 0.3);
    EXPECT_LT(std::fabs(b.lastX - 0.3), 0.0001);
}

TEST(RectangularEccentric, FailuresAndStops)
{
    EXPECT_THROW(rectCommon(example(0, 400)), kc::CalcError);  // e0 = M/N
    RectInputs noWidth = example(1000, 400);
    noWidth.b = 0;
    EXPECT_THROW(rectDesign(noWidth, false), kc::CalcError);
    RectInputs noGrade = example(1000, 400);
    noGrade.Eh = 0;  // the magnifier applies
    EXPECT_THROW(rectDesign(noGrade, false), kc::CalcError);
    // Too much steel for the section: the notice, no areas.
    const Result<RectDesign> r = rectDesign(example(6000, 1500), false);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failure().text, RectSectionTooSmallMessage);
}
