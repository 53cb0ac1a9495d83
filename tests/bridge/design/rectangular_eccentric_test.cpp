// The rectangular eccentric compression core: the seven worked examples (25号, Rg = R'g =
// 340 MPa, a = a' = 4 cm, b = 40 cm, h = 60 cm, l0 = 600 cm unless a row says otherwise),
// the table rows, the bar counts, and independent checks of the method: checking a
// designed section gives back its design force; the small-eccentricity capacity agrees
// with the moment about the tension steel and does not jump at the limit depth.
#include "bridge/design/design_messages.h"
#include "bridge/design/rectangular_eccentric.h"
#include "common/calc_error.h"
#include "random_draw.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>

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

// Symmetric steel of two strengths: the depth comes from the force and the moment balance
// together, so the areas pass the check. The worked member with N 1000, M 400: Rg 240 (ξjg
// 0.65) with R'g 340 gives x 0.1859979 m and 23.700 cm² a face (check Nu 999.994 kN), where
// the depth 1.25·N/(0.95·Ra·b) of one steel gives 18.96 cm² and a check of only 841.373 kN;
// Rg 340 with R'g 240 gives x 0.2638468 m and 21.452 cm² (not 26.86). The same steel on both
// faces keeps example 4. rectangular_eccentric_reference.py
TEST(RectangularEccentric, SymmetricSteelOfTwoStrengths)
{
    struct Case {
        double Rg, Rpg, x, area;
    };
    for (const Case& k : {Case{240, 340, 0.1859979, 23.7}, Case{340, 240, 0.2638468, 21.452}}) {
        RectInputs in = example(1000, 400);
        in.steel = rectSteelRow(k.Rg);
        in.Rg = k.Rg * 1000;
        in.Rpg = k.Rpg * 1000;
        const RectDesign d = design(in, true);
        EXPECT_TRUE(d.large) << k.Rg;
        EXPECT_NEAR(d.x, k.x, 5e-8) << k.Rg;
        EXPECT_EQ(d.AgCm2, k.area) << k.Rg;
        EXPECT_EQ(d.ApgCm2, k.area) << k.Rg;
        in.Ag = in.Apg = k.area / 10000;
        in.phi = 1;
        const Result<RectCheck> r = rectCheck(in);
        ASSERT_TRUE(r.ok());
        EXPECT_NEAR(r->Nu, 999.994, 5e-4) << k.Rg;
        EXPECT_TRUE(r->passes) << k.Rg;
    }
    // The areas of the one-steel depth fail the check when R'g is above Rg.
    RectInputs old = example(1000, 400, 18.96, 18.96);
    old.steel = rectSteelRow(240);
    old.Rg = 240000;
    old.phi = 1;
    const Result<RectCheck> r = rectCheck(old);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r->Nu, 841.373, 5e-4);
    EXPECT_FALSE(r->passes);
}

TEST(RectangularEccentric, Example6Check)
{
    const RectInputs in = example(500, 400, 11, 25);
    const RectCommon c = rectCommon(in);
    EXPECT_NEAR(c.eta, 1.055369, 5e-7);
    EXPECT_NEAR(c.e, 1.104295, 5e-7);
    EXPECT_NEAR(c.ep, 0.584295, 5e-7);
    EXPECT_EQ(c.s, -1);
    const RectCheck r = *rectCheck(in);
    EXPECT_NEAR(r.x, 0.193659, 5e-7);
    EXPECT_EQ(cut3(r.Nu), 491.888);
    EXPECT_EQ(cut3(r.Nphi), 3058.848);
    EXPECT_TRUE(r.passes);
    const RectCheck r2 = *rectCheck(example(600, 480, 11, 25));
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
    const RectCheck r = *rectCheck(in);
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
        const RectCheck r = *rectCheck(in);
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
        const RectCheck r = *rectCheck(in);
        ASSERT_TRUE(r.small) << M;
        EXPECT_GT(r.iterations, 0) << M;
        EXPECT_NEAR(r.Nu / rectMomentCapacity(in, c, r.x), 1, 1e-4) << M;
    }
    // A force so central that the depth needed lies beyond the section: the whole section
    // (x = h), whose axial capacity is then the smaller one.
    const RectInputs central = example(3000, 50, 20, 20);
    const RectCheck r = *rectCheck(central);
    EXPECT_EQ(r.x, central.h);
    EXPECT_EQ(r.Nu, rectAxialCapacity(central, 0.56, 0.6));
    EXPECT_LT(r.Nu, rectMomentCapacity(central, rectCommon(central), 0.6));
    // Nu does not jump where x/h0 crosses ξjg: find the moment of the crossing and compare
    // the capacities just on either side of it.
    auto small = [](double M) { return rectCheck(example(1000, M, 15, 15))->small; };
    double largeM = 600, smallM = 200;  // large and small eccentricity at these moments
    ASSERT_FALSE(small(largeM));
    ASSERT_TRUE(small(smallM));
    while (largeM - smallM > 1e-7) {
        const double mid = (largeM + smallM) / 2;
        (small(mid) ? smallM : largeM) = mid;
    }
    const double NuSmall = rectCheck(example(1000, smallM, 15, 15))->Nu;
    const double NuLarge = rectCheck(example(1000, largeM, 15, 15))->Nu;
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

TEST(RectangularEccentric, MagnifierOutOfRangeIsRefused)
{
    // N 800, M 400 (e0 = 0.5 m) on the 40 × 60 section: q = N·l0²/(7.6·α·Eh·I) grows with l0²
    // (rectangular_eccentric_reference.py): 30 m gives q 1.9966 and η −1.0034, 40 m q 3.5495
    // and η −0.3922 (beyond the buckling load); 18 m η 3.556 (above 3); 16 m η 2.314 is
    // designed.
    struct Case {
        double l0, eta;
        bool refused;
    } cases[] = {{30, -1.0034, true}, {40, -0.3922, true}, {18, 3.5558, true}, {16, 2.3144, false}};
    for (const Case& k : cases) {
        RectInputs in = example(800, 400, 0, 0, k.l0);
        EXPECT_NEAR(rectCommon(in).eta, k.eta, 5e-5) << k.l0;
        const auto refusedForEta = [](const auto& r) {
            return !r.ok() && r.failure() == kc::notice(RectEnlargeSectionMessage);
        };
        // (At 16 m the steel asked for is more than the section holds: its own notice.)
        for (bool symmetric : {false, true})
            EXPECT_EQ(refusedForEta(rectDesign(in, symmetric)), k.refused) << k.l0;
        // The check of 30 + 30 cm² (the steel ratio 2.68 % leaves I as it is).
        in.Ag = in.Apg = 0.003;
        const Result<RectCheck> r = rectCheck(in);
        EXPECT_EQ(refusedForEta(r), k.refused) << k.l0;
        EXPECT_EQ(r.ok(), !k.refused) << k.l0;
    }
}

TEST(RectangularEccentric, RaisedCompressionSteelIsTakenAsKnown)
{
    // 25号, 340/340, a = a' = 5 cm, b 60, h 100, l0 10 m, N 1346, M 1411: A'g comes out below
    // 0.002·b·h0 = 11.4 cm² and is raised; Ag is then found for A'g = 11.4 cm² as known, as
    // when 11.4 is typed (51.639), not from the limit depth (93.008).
    // rectangular_eccentric_reference.py
    RectInputs in = example(1346, 1411, 0, 0, 10);
    in.a = in.ap = 0.05;
    in.b = 0.6;
    in.h = 1.0;
    Messages designed;
    const RectDesign d = design(in, false, &designed);
    EXPECT_TRUE(designed.shown.isEmpty());
    EXPECT_TRUE(d.large);
    EXPECT_EQ(d.ApgCm2, 11.4);
    EXPECT_EQ(d.AgCm2, 51.639);
    in.Apg = 11.4 / 10000;
    Messages typed;
    const RectDesign g = design(in, false, &typed);
    EXPECT_TRUE(typed.shown.isEmpty());
    EXPECT_EQ(g.ApgCm2, 11.4);
    EXPECT_EQ(g.AgCm2, 51.639);
}

TEST(RectangularEccentric, AmpleCompressionSteelIsChecked)
{
    // 40 × 60, N 100, M 40, l0 6 m (η 1.009455): the design with A'g 30 cm² given needs the
    // least tension steel, 4.48 cm². Its check: the compression steel at its strength
    // outweighs the tension steel about the force (the radicand −0.004936), so it cannot
    // reach its strength and the zone lies within 2a': Nu = max(N1 418.667307, N2 368.420862)
    // (rectangular_eccentric_reference.py), where the moment balance had no root.
    RectInputs in = example(100, 40, 30);
    const RectDesign d = design(in, false);
    EXPECT_EQ(d.AgCm2, 4.48);
    EXPECT_EQ(d.ApgCm2, 30);
    in.Ag = d.AgCm2 / 10000;
    in.phi = 1;
    const Result<RectCheck> r = rectCheck(in);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r->Nu, 418.667307, 5e-6);
    EXPECT_TRUE(r->passes);
}

// A negative cover, or covers that reach the other face's steel (a + a' >= h, h0 − a' <= 0),
// leave no member of the model: a failed computation (the window's bad-input message) in
// every design and in the check. Example 4 (symmetric, 18.96 cm² a face) with a' 56, 60, 70
// or −2 cm, and with a −2, 56 (a + a' = h), 60 or 70 cm. One step inside (a' 55, a' 0, a 55)
// is a member.
TEST(RectangularEccentric, CoversThatReachTheOtherSteelAreRefused)
{
    struct Case {
        double a, ap;
        bool refused;
    };
    const Case cases[] = {{0.04, 0.56, true},  {0.04, 0.6, true},  {0.04, 0.7, true}, {0.04, -0.02, true},
                          {-0.02, 0.04, true}, {0.56, 0.04, true}, {0.6, 0.04, true}, {0.7, 0.04, true},
                          {0.04, 0.55, false}, {0.04, 0, false},   {0.55, 0.04, false}};
    for (const Case& k : cases) {
        RectInputs in = example(1000, 400);
        in.a = k.a;
        in.ap = k.ap;
        const std::string name = "a " + std::to_string(k.a) + ", a' " + std::to_string(k.ap);
        RectInputs given = in;
        given.Apg = 0.001;
        RectInputs check = in;
        check.Ag = check.Apg = 0.002;
        if (k.refused) {
            EXPECT_THROW(rectDesign(in, false), kc::CalcError) << name;
            EXPECT_THROW(rectDesign(given, false), kc::CalcError) << name;
            EXPECT_THROW(rectDesign(in, true), kc::CalcError) << name;
            EXPECT_THROW(rectCheck(check), kc::CalcError) << name;
        } else {
            EXPECT_NO_THROW(rectCommon(in)) << name;
            EXPECT_NO_THROW(rectCheck(check)) << name;
        }
    }
}

// Covers whose typed decimals add up to h exactly are refused however their binary values
// round (h 0.2, a 0.018, a' 0.182 left a lever arm of 3e-17 m): every h from 0.20 to 2.00 m
// by the cm, every a from 1 to 15 cm by the mm, a' = h − a; one millimetre less of a' is a
// member.
TEST(RectangularEccentric, CoversAddingUpToTheDepthAreRefusedWhateverTheirRounding)
{
    for (int hc = 20; hc <= 200; ++hc) {
        for (int am = 10; am <= 150; ++am) {
            RectInputs in = example(1000, 400);
            in.h = hc / 100.0;
            in.a = am / 1000.0;
            in.ap = (10 * hc - am) / 1000.0;
            const std::string name = "h " + std::to_string(in.h) + ", a " + std::to_string(in.a);
            EXPECT_THROW(rectCommon(in), kc::CalcError) << name;
            in.ap = (10 * hc - am - 1) / 1000.0;
            if (in.ap >= 0)
                EXPECT_NO_THROW(rectCommon(in)) << name;
        }
    }
}

// A member outside the model is refused in every design and in the check (the window's
// bad-input message), never listed: a tensile or no axial force, a negative moment (the named
// faces would change places: example 6 with M −400 checks at Nu −255.549), a negative width,
// length or steel area, and in the check a stability factor outside (0, 1] (empty, 0, −0.9,
// 9 typed for 0.9). Example 6 otherwise checks at Nu 491.888; M 0, l0 0 and φ 1 are members.
TEST(RectangularEccentric, MembersOutsideTheModelAreRefused)
{
    struct Case {
        const char* name;
        void (*change)(RectInputs&);
        bool refused;        // by the check
        bool designRefused;  // by the designs, which take no Ag and no φ
    };
    const Case cases[] = {
        {"N -500", [](RectInputs& in) { in.N = -500; }, true, true},
        {"M -400", [](RectInputs& in) { in.M = -400; }, true, true},
        {"N -500, M -400", [](RectInputs& in) { in.N = -500, in.M = -400; }, true, true},
        {"b -0.4", [](RectInputs& in) { in.b = -0.4; }, true, true},
        {"l0 -6", [](RectInputs& in) { in.l0 = -6; }, true, true},
        {"Ag -25", [](RectInputs& in) { in.Ag = -0.0025; }, true, false},
        {"A'g -11", [](RectInputs& in) { in.Apg = -0.0011; }, true, true},
        {"phi 0", [](RectInputs& in) { in.phi = 0; }, true, false},
        {"phi -0.9", [](RectInputs& in) { in.phi = -0.9; }, true, false},
        {"phi 1.01", [](RectInputs& in) { in.phi = 1.01; }, true, false},
        {"phi 9", [](RectInputs& in) { in.phi = 9; }, true, false},
        {"M 0", [](RectInputs& in) { in.M = 0; }, false, false},
        {"l0 0", [](RectInputs& in) { in.l0 = 0; }, false, false},
        {"phi 1", [](RectInputs& in) { in.phi = 1; }, false, false},
    };
    for (const Case& k : cases) {
        RectInputs check = example(500, 400, 11, 25);
        k.change(check);
        if (k.refused)
            EXPECT_THROW(rectCheck(check), kc::CalcError) << k.name;
        else
            EXPECT_TRUE(rectCheck(check).ok()) << k.name;
        // The designs: no Ag, no φ, A'g designed unless a negative one is given.
        RectInputs in = check;
        in.Ag = 0;
        in.phi = 0;
        in.Apg = in.Apg < 0 ? in.Apg : 0;
        for (bool symmetric : {false, true}) {
            if (k.designRefused)
                EXPECT_THROW(rectDesign(in, symmetric), kc::CalcError) << k.name << " " << symmetric;
            else
                EXPECT_NO_THROW(rectDesign(in, symmetric)) << k.name << " " << symmetric;
        }
    }
    EXPECT_NEAR(rectCheck(example(500, 400, 11, 25))->Nu, 491.888, 0.001);
}

// A given A'g far too small for the moment is the same case as one a little too small: the
// message, and both areas designed as if none had been given. 20号, Rg = R'g 340, a = a' 5,
// b 60, h 150, l0 675 cm (η 1), N 3635, M 5980: A'g 100 gives A0 0.465 (ξ 0.735), A'g 34
// A0 0.692 (no depth of the section); both design Ag 133.53, A'g 119.394.
// rectangular_eccentric_reference.py
namespace {

RectInputs tallColumn(double ApgCm2)
{
    RectInputs in;
    const RectConcreteGrade g = *rectConcreteGrade(QStringLiteral("20号"));
    in.Ra = g.Ra;
    in.Eh = g.Eh;
    in.steel = rectSteelRow(340);
    in.Rg = in.Rpg = 340000;
    in.a = in.ap = 0.05;
    in.b = 0.6;
    in.h = 1.5;
    in.l0 = 6.75;
    in.N = 3635;
    in.M = 5980;
    in.Apg = ApgCm2 / 10000;
    return in;
}

}  // namespace

TEST(RectangularEccentric, GivenSteelFarTooSmallIsDesignedAsUnknown)
{
    for (double given : {100.0, 34.0, 1.0}) {
        Messages m;
        const RectDesign d = design(tallColumn(given), false, &m);
        EXPECT_EQ(m.shown, QStringList{RectGivenSteelTooSmallMessage}) << given;
        EXPECT_EQ(d.AgCm2, 133.53) << given;
        EXPECT_EQ(d.ApgCm2, 119.394) << given;
    }
    // Over the whole range of given areas, from a trace to more than the section holds: a
    // design or the notice that the section is too small, never a failed computation.
    for (double given = 0.5; given < 1000; given *= 1.25) {
        Result<RectDesign> r = kc::notice(QString());
        ASSERT_NO_THROW(r = rectDesign(tallColumn(given), false)) << given;
        if (!r.ok())
            EXPECT_EQ(r.failure().text, RectSectionTooSmallMessage) << given;
    }
}

// A nearly axial short column: 50号, Rg = R'g 240, a 8, a' 5, b 100, h 60, l0 164 cm, N 1259,
// M 16 (e0 1.3 cm). The concrete alone needs x 5.81 cm < 2a', and the force lies between the
// two layers: moments about the compression steel leave the far layer no tension (−34.849
// cm² of it), so both faces take the least area 10.4 cm², whose check gives Nu 12,809.55.
// rectangular_eccentric_reference.py
TEST(RectangularEccentric, NearlyAxialSymmetricColumnTakesTheLeastArea)
{
    RectInputs in;
    const RectConcreteGrade g = *rectConcreteGrade(QStringLiteral("50号"));
    in.Ra = g.Ra;
    in.Eh = g.Eh;
    in.steel = rectSteelRow(240);
    in.Rg = in.Rpg = 240000;
    in.a = 0.08;
    in.ap = 0.05;
    in.b = 1.0;
    in.h = 0.6;
    in.l0 = 1.64;
    in.N = 1259;
    in.M = 16;
    const RectDesign d = design(in, true);
    EXPECT_EQ(d.AgCm2, 10.4);
    EXPECT_EQ(d.ApgCm2, 10.4);
    in.Ag = in.Apg = 10.4 / 10000;
    in.phi = 1;
    const Result<RectCheck> r = rectCheck(in);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r->Nu, 12809.552, 0.01);
    EXPECT_TRUE(r->passes);
}

namespace {

// A member of any grade and steel (kN, m, kPa), for the cases below.
RectInputs column(const char* grade, double typedRg, double typedRpg, double a, double ap, double b, double h,
                  double l0, double N, double M)
{
    RectInputs in;
    const RectConcreteGrade g = *rectConcreteGrade(QString::fromUtf8(grade));
    in.Ra = g.Ra;
    in.Eh = g.Eh;
    in.steel = rectSteelRow(typedRg);
    in.Rg = typedRg * 1000;
    in.Rpg = typedRpg * 1000;
    in.a = a;
    in.ap = ap;
    in.b = b;
    in.h = h;
    in.l0 = l0;
    in.N = N;
    in.M = M;
    return in;
}

// The check of the areas a design shows, with φ = 1.
Result<RectCheck> checkOfDesign(RectInputs in, const RectDesign& d)
{
    in.Ag = d.AgCm2 / 10000;
    in.Apg = d.ApgCm2 / 10000;
    in.phi = 1;
    return rectCheck(in);
}

}  // namespace

// Covers deep for the section: 60号, Rg = R'g 240 (ξjg 0.65), a 8, a' 11, b 37, h 37, l0 590
// cm, N 1730, M 116.5. The limit depth ξjg·h0 = 18.85 cm lies within 2a' = 22 cm and the force
// beyond the compression steel: the compression steel does not reach its strength there.
// Step 5.2 alone gives Ag 11.024, A'g 11.424, whose check gives only 1585.917 (the zone within
// 2a'); the tension steel of the moments about the compression steel, 19.288, passes with
// Nu 1782.843. rectangular_eccentric_reference.py
TEST(RectangularEccentric, DeepCoversTakeTheTensionSteelAboutTheCompressionSteel)
{
    const RectInputs in = column("60号", 240, 240, 0.08, 0.11, 0.37, 0.37, 5.9, 1730, 116.5);
    const RectDesign d = design(in, false);
    EXPECT_TRUE(d.large);
    EXPECT_EQ(d.AgCm2, 19.288);
    EXPECT_EQ(d.ApgCm2, 11.424);
    const Result<RectCheck> r = checkOfDesign(in, d);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r->Nu, 1782.843, 0.5);
    EXPECT_TRUE(r->passes);
}

// An axial force on a short column (25号, Rg = R'g 240, a 6.5, a' 9, b 115, h 30.5, l0 510 cm,
// N 2285, M 0) whose symmetric balance needs a depth beyond the section: the whole section is
// compressed, and the areas at x = h (force −48.944, moment −50.538 cm²) leave the least area
// 5.52 cm² a face, whose check gives 4040.196. rectangular_eccentric_reference.py
TEST(RectangularEccentric, AxialColumnNeedingTheWholeSectionIsDesigned)
{
    const RectInputs in = column("25号", 240, 240, 0.065, 0.09, 1.15, 0.305, 5.1, 2285, 0);
    const RectDesign d = design(in, true);
    EXPECT_FALSE(d.large);
    EXPECT_EQ(d.x, in.h);
    EXPECT_EQ(d.AgCm2, 5.52);
    EXPECT_EQ(d.ApgCm2, 5.52);
    const Result<RectCheck> r = checkOfDesign(in, d);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r->Nu, 4040.196, 0.5);
    EXPECT_TRUE(r->passes);
}

// A given A'g that the design does not keep (small eccentricity) leaves the member's magnifier
// as it is: a given 133.4 cm² on 90.5 × 42.8 cm is a steel ratio of 4 %, which would take
// 1.2·I and a smaller η than the designed member has. 40号, Rg 340, R'g 240, a 6.1, a' 3.3,
// l0 856 cm, N 4214.85, M 203: the same design as with none given, and it passes its check.
TEST(RectangularEccentric, GivenSteelNotKeptLeavesTheMagnifier)
{
    RectInputs in = column("40号", 340, 240, 0.061, 0.033, 0.905, 0.428, 8.56, 4214.85, 203);
    const RectDesign none = design(in, false);
    in.Apg = 0.01334;
    const RectDesign given = design(in, false);
    EXPECT_FALSE(given.large);
    EXPECT_EQ(given.AgCm2, none.AgCm2);
    EXPECT_EQ(given.ApgCm2, none.ApgCm2);
    const Result<RectCheck> r = checkOfDesign(in, given);
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r->passes);
}

// A deep tension cover on a small-eccentricity member: 60号, Rg 280, R'g 240, a 11, a' 8,
// b 26.5, h 30, l0 440 cm, N 1350, M 31.5. The concrete over h0 alone does not carry the force
// as an axially loaded member, so the compression steel makes it up: Ag 1.007 (the least),
// A'g 4.823, Nφ (φ = 1) 1349.984, and the check passes. rectangular_eccentric_reference.py
TEST(RectangularEccentric, SmallEccentricitySteelCarriesTheAxialForce)
{
    const RectInputs in = column("60号", 280, 240, 0.11, 0.08, 0.265, 0.30, 4.4, 1350, 31.5);
    const RectDesign d = design(in, false);
    EXPECT_FALSE(d.large);
    EXPECT_EQ(d.AgCm2, 1.007);
    EXPECT_EQ(d.ApgCm2, 4.823);
    const Result<RectCheck> r = checkOfDesign(in, d);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r->Nphi, 1349.984, 0.001);
    EXPECT_TRUE(r->passes);
}

// Random members (a fixed seed) through every design of the window and then through its own
// check, with the areas the design shows: every design passes. A member the design refuses
// (η out of range, too much steel, a failed computation) is no design and is skipped.
TEST(RectangularEccentric, EveryDesignPassesItsCheck)
{
    kc::test::RandomDraw draw(20261213);
    auto uniform = [&draw](double low, double high) { return draw.uniform(low, high); };
    auto pick = [&draw](auto list) { return list[draw.index(list.size())]; };
    const std::array<double, 4> strengths = {240, 280, 340, 380};
    int designs = 0, large = 0, small = 0, symmetricTwoStrengths = 0;
    for (int member = 0; member < 900; ++member) {
        RectInputs in;
        const RectConcreteGrade g = pick(rectConcreteGrades());
        in.Ra = g.Ra;
        in.Eh = g.Eh;
        const double typedRg = pick(strengths);
        in.steel = rectSteelRow(typedRg);
        in.Rg = typedRg * 1000;
        const int mode = member % 3;  // unsymmetric; unsymmetric with a given A'g; symmetric
        // A third of the symmetric designs have one steel on both faces; the other members draw
        // the compression steel strength on its own.
        const double typedRpg = pick(strengths);
        in.Rpg = member % 9 == 2 ? in.Rg : typedRpg * 1000;
        in.a = uniform(0.03, 0.07);
        in.ap = uniform(0.03, 0.07);
        in.b = uniform(0.25, 0.8);
        in.h = uniform(0.3, 1.2);
        in.l0 = in.h * uniform(2, 20);
        in.N = uniform(0.03, 0.7) * 0.76 * in.Ra * in.b * in.h;
        in.M = in.N * in.h * (member % 2 == 0 ? uniform(0.02, 0.3) : uniform(0.3, 2));
        if (mode == 1)
            in.Apg = in.b * in.h * uniform(0.001, 0.012);
        const std::string name = "member " + std::to_string(member);
        Result<RectDesign> d = kc::notice(QString());
        try {
            d = rectDesign(in, mode == 2);
        } catch (const kc::CalcError&) {
            continue;
        }
        if (!d.ok())
            continue;
        ++designs;
        (d->large ? large : small) += 1;
        if (mode == 2 && in.Rpg != in.Rg)
            ++symmetricTwoStrengths;
        RectInputs check = in;
        check.Ag = d->AgCm2 / 10000;
        check.Apg = d->ApgCm2 / 10000;
        check.phi = 1;
        Result<RectCheck> r = kc::notice(QString());
        try {
            r = rectCheck(check);
        } catch (const kc::CalcError& e) {
            ADD_FAILURE() << name << ": the check fails (" << e.what() << "): N " << in.N << ", M " << in.M << ", Ra "
                          << in.Ra << ", Rg " << in.Rg << ", R'g " << in.Rpg << ", a " << in.a << ", a' " << in.ap
                          << ", b " << in.b << ", h " << in.h << ", l0 " << in.l0 << ", given A'g " << in.Apg
                          << ", mode " << mode << ": Ag " << d->AgCm2 << ", A'g " << d->ApgCm2;
            continue;
        }
        ASSERT_TRUE(r.ok()) << name;
        EXPECT_TRUE(r->passes) << name << ": N " << in.N << ", M " << in.M << ", Ra " << in.Ra << ", Rg " << in.Rg
                               << ", R'g " << in.Rpg << ", a " << in.a << ", a' " << in.ap << ", b " << in.b
                               << ", h " << in.h << ", l0 " << in.l0 << ", given A'g " << in.Apg << ", mode "
                               << mode << ": Nu " << r->Nu << ", Nφ " << r->Nphi << ", Ag " << d->AgCm2
                               << ", A'g " << d->ApgCm2 << (d->large ? " (large)" : " (small)");
    }
    // The batch reaches both kinds of design.
    EXPECT_GT(designs, 300);
    EXPECT_GT(large, 50);
    EXPECT_GT(small, 50);
    EXPECT_GT(symmetricTwoStrengths, 50);
}

// The edges of the same batch (another seed): covers at and beyond the other face's steel or
// negative (refused in every design and in the check), M = 0, nearly axial columns (e0 up to
// 3 % of h), and given A'g over its whole range (from a trace to more than the section
// holds). Every member with sound covers gets a design or a notice, never a failed
// computation, and every design passes its own check.
TEST(RectangularEccentric, EdgeMembersDesignThenPassTheirCheck)
{
    kc::test::RandomDraw draw(540);
    auto uniform = [&draw](double low, double high) { return draw.uniform(low, high); };
    auto pick = [&draw](auto list) { return list[draw.index(list.size())]; };
    const std::array<double, 4> strengths = {240, 280, 340, 380};
    enum Kind { BadCovers, ZeroMoment, NearlyAxial, GivenSteel, KindCount };
    std::array<int, KindCount> designs{};
    for (int member = 0; member < 3000; ++member) {
        const Kind kind = Kind(member % KindCount);
        RectInputs in;
        const RectConcreteGrade g = pick(rectConcreteGrades());
        in.Ra = g.Ra;
        in.Eh = g.Eh;
        const double typedRg = pick(strengths);
        in.steel = rectSteelRow(typedRg);
        in.Rg = typedRg * 1000;
        in.Rpg = member % 3 == 0 ? in.Rg : pick(strengths) * 1000;
        in.b = uniform(0.25, 1.2);
        in.h = uniform(0.3, 1.5);
        in.a = uniform(0.03, 0.09);
        in.ap = uniform(0.03, 0.09);
        in.l0 = in.h * uniform(2, 20);
        in.N = uniform(0.02, 0.7) * 0.76 * in.Ra * in.b * in.h;
        in.M = in.N * in.h * uniform(0.02, 2);
        const bool symmetric = kind != GivenSteel && (member / KindCount) % 2 == 1;
        if (kind == BadCovers) {
            const int which = (member / KindCount) % 4;
            if (which == 0)
                in.ap = in.h - in.a + uniform(0, 0.3);  // at or beyond the tension steel
            else if (which == 1)
                in.a = in.h - in.ap + uniform(0, 0.3);
            else
                (which == 2 ? in.a : in.ap) = -uniform(0.001, 0.05);
        } else if (kind == ZeroMoment) {
            in.M = 0;
        } else if (kind == NearlyAxial) {
            in.M = in.N * in.h * uniform(0, 0.03);
        } else if (kind == GivenSteel) {
            in.Apg = in.b * in.h * std::exp(uniform(std::log(1e-5), std::log(0.04)));
        } else if (member % 2 == 0 && !symmetric) {
            in.Apg = in.b * in.h * uniform(0.001, 0.012);
        }
        std::ostringstream member_;
        member_ << "member " << member << " (kind " << kind << (symmetric ? ", symmetric" : "") << "): N " << in.N
                << ", M " << in.M << ", Ra " << in.Ra << ", Rg " << in.Rg << ", R'g " << in.Rpg << ", a " << in.a
                << ", a' " << in.ap << ", b " << in.b << ", h " << in.h << ", l0 " << in.l0 << ", given A'g "
                << in.Apg;
        const std::string name = member_.str();
        if (kind == BadCovers) {
            EXPECT_THROW(rectDesign(in, symmetric), kc::CalcError) << name;
            RectInputs check = in;
            check.Ag = check.Apg = 0.002 * in.b * in.h;
            EXPECT_THROW(rectCheck(check), kc::CalcError) << name;
            continue;
        }
        Result<RectDesign> d = kc::notice(QString());
        try {
            d = rectDesign(in, symmetric);
        } catch (const kc::CalcError& e) {
            ADD_FAILURE() << name << ": the design fails (" << e.what() << ")";
            continue;
        }
        if (!d.ok())
            continue;
        ++designs[kind];
        RectInputs check = in;
        check.Ag = d->AgCm2 / 10000;
        check.Apg = d->ApgCm2 / 10000;
        check.phi = 1;
        Result<RectCheck> r = kc::notice(QString());
        try {
            r = rectCheck(check);
        } catch (const kc::CalcError& e) {
            ADD_FAILURE() << name << ": the check fails (" << e.what() << "): Ag " << d->AgCm2 << ", A'g "
                          << d->ApgCm2;
            continue;
        }
        ASSERT_TRUE(r.ok()) << name;
        EXPECT_TRUE(r->passes) << name << ": Nu " << r->Nu << ", Nφ " << r->Nphi << ", Ag " << d->AgCm2 << ", A'g "
                               << d->ApgCm2 << (d->large ? " (large)" : " (small)");
    }
    // Every kind of sound member reaches its check.
    for (int kind = ZeroMoment; kind < KindCount; ++kind)
        EXPECT_GT(designs[kind], 150) << kind;
}

// A compression cover deep in the section, near the tension steel (60号). The steel there
// takes force but hardly any moment about the tension steel, and the least areas the balances
// leave fall short of the check. Symmetric (Rg 240, R'g 380, a 9.7, a' 45.3, b 86, h 57.2,
// l0 414 cm, N 993, M 437.5): the least 8.169 cm² a face checks at 410.229; the least area a
// face whose check passes is 21.773. Unsymmetric (Rg = R'g 320, a 6.3, a' 44, b 30.5, h 51,
// l0 856 cm, N 2143, M 150): with Ag at its least no A'g reaches N/1.05 = 2040.952 (the
// capacity stays at 2006.449 from twice the least on): no area within 3 % makes it pass, the
// notice that the section is too small.
// rectangular_eccentric_reference.py
TEST(RectangularEccentric, DeepCompressionCoverIsDesignedToItsCheckOrRefused)
{
    const RectInputs symmetric = column("60号", 240, 380, 0.097, 0.453, 0.86, 0.572, 4.14, 993, 437.5);
    const RectDesign d = design(symmetric, true);
    EXPECT_EQ(d.AgCm2, d.ApgCm2);
    EXPECT_NEAR(d.AgCm2, 21.773, 0.002);
    const Result<RectCheck> r = checkOfDesign(symmetric, d);
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r->passes) << r->Nu;

    const RectInputs unsymmetric = column("60号", 320, 320, 0.063, 0.44, 0.305, 0.51, 8.56, 2143, 150);
    const Result<RectDesign> refused = rectDesign(unsymmetric, false);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure().text, RectSectionTooSmallMessage);
    // The same column with its compression steel at the compression face is designed.
    RectInputs usual = unsymmetric;
    usual.ap = 0.04;
    const RectDesign u = design(usual, false);
    EXPECT_TRUE(checkOfDesign(usual, u)->passes);
}

// Compression covers from the usual to just short of the tension steel: every design the
// core gives passes its check with φ = 1; a refusal is a failed computation.
TEST(RectangularEccentric, CompressionCoversDownToTheTensionSteelDesignThenPassTheirCheck)
{
    kc::test::RandomDraw draw(5400);
    auto uniform = [&draw](double low, double high) { return draw.uniform(low, high); };
    auto pick = [&draw](auto list) { return list[draw.index(list.size())]; };
    const std::array<double, 5> strengths = {240, 280, 320, 340, 380};
    int designs = 0;
    for (int member = 0; member < 3000; ++member) {
        RectInputs in;
        const RectConcreteGrade g = pick(rectConcreteGrades());
        in.Ra = g.Ra;
        in.Eh = g.Eh;
        const double typedRg = pick(strengths);
        in.steel = rectSteelRow(typedRg);
        in.Rg = typedRg * 1000;
        in.Rpg = member % 3 == 0 ? in.Rg : pick(strengths) * 1000;
        in.b = uniform(0.2, 1.2);
        in.h = uniform(0.3, 1.6);
        in.a = uniform(0.02, 0.1);
        in.ap = (in.h - in.a) * uniform(0.1, 0.999);
        in.l0 = in.h * uniform(2, 25);
        in.N = uniform(0.01, 0.8) * 0.76 * in.Ra * in.b * in.h;
        in.M = in.N * in.h * uniform(0, 2);
        const bool symmetric = member % 2 == 1;
        std::ostringstream member_;
        member_ << "member " << member << (symmetric ? " (symmetric)" : "") << ": N " << in.N << ", M " << in.M
                << ", Ra " << in.Ra << ", Rg " << in.Rg << ", R'g " << in.Rpg << ", a " << in.a << ", a' " << in.ap
                << ", b " << in.b << ", h " << in.h << ", l0 " << in.l0;
        Result<RectDesign> d = kc::notice(QString());
        try {
            d = rectDesign(in, symmetric);
        } catch (const kc::CalcError&) {
            continue;
        }
        if (!d.ok())
            continue;
        ++designs;
        const Result<RectCheck> r = checkOfDesign(in, *d);
        ASSERT_TRUE(r.ok()) << member_.str();
        EXPECT_TRUE(r->passes) << member_.str() << ": Nu " << r->Nu << ", Ag " << d->AgCm2 << ", A'g " << d->ApgCm2;
    }
    EXPECT_GT(designs, 800);
}

// A small eccentricity whose moment-balancing compression steel outweighs the force at every
// depth (50号, Rg 340, R'g 380, a 5, a' 20.6, b 34.6, h 53.8, l0 151 cm, N 3153, M 400): the
// new depth lies below the old one from 0.001 m to h, so the bisection never settled and the
// member was refused as a failed computation. The zone is shallower than any depth tried: the
// message, and the large-eccentricity design, whose areas exceed 3 % (3.22 %): the notice.
// With a' 17 a depth balances, and the design passes its check.
// rectangular_eccentric_reference.py
TEST(RectangularEccentric, SmallEccentricityWithNoBalancingDepthIsDesignedAsLarge)
{
    RectInputs in = column("50号", 340, 380, 0.05, 0.206, 0.346, 0.538, 1.51, 3153, 400);
    Messages m;
    Result<RectDesign> r = kc::notice(QString());
    ASSERT_NO_THROW(r = rectDesign(in, false, m.notify()));
    EXPECT_EQ(m.shown, QStringList{RectNotSmallEccentricityMessage});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failure().text, RectSectionTooSmallMessage);

    in.ap = 0.17;
    const RectDesign d = design(in, false);
    EXPECT_FALSE(d.large);
    EXPECT_TRUE(checkOfDesign(in, d)->passes);
}
