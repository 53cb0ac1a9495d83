// The circular eccentric compression core: the worked design and check examples, the
// least steel ratio, the section that must be enlarged, the coefficients against a
// numerical integration over the half ring, the check giving back the design force, the
// approach to the axial capacity as the eccentricity shrinks, the capped iterations, the
// cover outside the section, a check whose steps miss their band, and a batch of random
// members whose every design passes its own check.
#include "bridge/design/eccentricity_magnifier.h"
#include "time_bounds.h"
#include "bridge/foundations/circular_eccentric.h"
#include "bridge/foundations/foundations_messages.h"
#include "common/calc_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <array>
#include <cmath>

using namespace kc::bridge::foundations;
using kc::Result;

namespace {

constexpr double Pi = 3.1415926;
// The window's bar areas of 12 … 36 mm, cm² (28 mm 6.158, 32 mm 8.042; no 24 and 30 mm).
constexpr std::array<double, 11> ListedBarAreas = {1.131, 1.539, 2.011, 2.545, 3.142, 3.801,
                                                   4.909, 6.158, 8.042, 9.079, 10.179};

// 25号 and Ⅱ级 with the given member.
CircleInputs member(double N, double M, double d, double a, double l0, double Ag = 0)
{
    CircleInputs in;
    const CircleGrade c = *circleConcreteGrade(QStringLiteral("25号"));
    const CircleGrade s = *circleSteelGrade(QStringLiteral("Ⅱ级"));
    in.Ra = c.strength;
    in.Eh = c.modulus;
    in.Rg = s.strength;
    in.Eg = s.modulus;
    in.N = N;
    in.M = M;
    in.d = d;
    in.a = a;
    in.l0 = l0;
    in.Ag = Ag;
    return in;
}

double floorDecimalsForTest(double x) { return std::floor(x * 1000) / 1000; }

CircleResult compute(const CircleInputs& in)
{
    const Result<CircleResult> r = circleCompute(in);
    EXPECT_TRUE(r.ok());
    return r.ok() ? r.value() : CircleResult{};
}

// This calculator's check of a design's area (the area shown, typed as the given area); none
// where the check finds a section to enlarge. A check that throws is a failure of the member
// named.
std::optional<CircleCheck> checkOfDesign(const CircleInputs& in, const CircleDesign& design, const std::string& name)
{
    CircleInputs given = in;
    given.Ag = design.As;
    try {
        const Result<CircleResult> r = circleCompute(given);
        if (r.ok())
            return r.value().check;
    } catch (const kc::CalcError& e) {
        ADD_FAILURE() << name << ": the check of " << design.As << " cm² fails: " << e.what();
    }
    return std::nullopt;
}

// A batch member named with its inputs, for the failure messages.
std::string memberName(int i, const CircleInputs& in)
{
    std::ostringstream name;
    name << "member " << i << ": N " << in.N << " M " << in.M << " d " << in.d << " a " << in.a << " l0 " << in.l0
         << " Ra " << in.Ra << " Rg " << in.Rg;
    return name.str();
}

// A member of a concrete and a steel grade drawn from the window's rows (concrete first).
CircleInputs randomGrades(std::mt19937& gen)
{
    const auto& concretes = circleConcreteGrades();
    const auto& steels = circleSteelGrades();
    CircleInputs in;
    const CircleGrade& c = concretes[gen() % concretes.size()];
    const CircleGrade& s = steels[gen() % steels.size()];
    in.Ra = c.strength;
    in.Eh = c.modulus;
    in.Rg = s.strength;
    in.Eg = s.modulus;
    return in;
}

// An independent reference of the coefficient method (tests/reference/
// circular_steel_bound_reference.py, the same model): A and B by integration over the depth of
// the compressed segment, C and D by integration of the clamped bar stress over the half ring;
// the capacity of a ratio at an eccentricity is the largest N at which M/N equals it, and the
// least ratio that carries N is the first of the ratios stepped up from 0 that does.
struct ReferenceForces {
    double N = 0, M = 0;
};

ReferenceForces referenceForces(const CircleInputs& in, double xi, double rho)
{
    const double g = (in.d - 2 * in.a) / in.d, r = in.d / 2;
    const double beta = xi <= 1 ? 0.8 : 1.06667 - 0.26667 * xi;
    const double depth = xi > 1.5 ? 2 : std::min(2.0, 2 * beta * xi);
    double A = 0, B = 0;
    const int m = 240;
    for (int i = 0; i < m; ++i) {
        const double y = 1 - (i + 0.5) * depth / m;
        const double w = 2 * std::sqrt(std::max(0.0, 1 - y * y));
        A += w * depth / m;
        B += w * y * depth / m;
    }
    const double k = 2 * xi * in.Rg / (g * 0.0033 * in.Eg);
    double C = 0, D = 0;
    const int n = 360;
    for (int i = 0; i < n; ++i) {
        const double phi = (i + 0.5) * Pi / n;
        const double f = std::clamp((2 * xi - 1 + g * std::cos(phi)) / (g * k), -1.0, 1.0);
        C += f * Pi / n;
        D += f * std::cos(phi) * Pi / n;
    }
    return {0.95 * (A * r * r * in.Ra + C * rho * r * r * in.Rg) / 1.25,
            0.95 * (B * r * r * r * in.Ra + D * rho * g * r * r * r * in.Rg) / 1.25};
}

double referenceCapacity(const CircleInputs& in, double rho, double e)
{
    double best = 0;
    double prevXi = 0, prevVal = 0;
    bool first = true;
    for (int i = 0; i < 200; ++i) {  // ξ from 0.005 to 12, past every depth of the whole section yielded
        const double xi = 0.005 * std::pow(1.04, i);
        const ReferenceForces f = referenceForces(in, xi, rho);
        const double val = f.M - e * f.N;
        if (!first && (prevVal > 0) != (val > 0)) {
            double lo = prevXi, hi = xi;
            for (int k = 0; k < 40; ++k) {
                const double mid = (lo + hi) / 2;
                const ReferenceForces fm = referenceForces(in, mid, rho);
                ((fm.M - e * fm.N > 0) == (prevVal > 0) ? lo : hi) = mid;
            }
            best = std::max(best, referenceForces(in, (lo + hi) / 2, rho).N);
        }
        first = false;
        prevXi = xi;
        prevVal = val;
    }
    return best;
}

// The least ratio that carries N at the eccentricity (η = 1); none up to `most`. The capacity
// need not grow with the ratio (bars near the centre add force but no moment, and push the
// ray's crossing to a shallower zone): the ratios are stepped up from 0 by 0.25 % to the first
// that carries N, and the last step halved.
std::optional<double> referenceLeastRatio(const CircleInputs& in, double most = 0.1)
{
    const double e = std::fabs(in.M / in.N);
    const double step = 0.0025;
    for (double lo = 0; lo < most; lo += step) {
        const double hi = lo + step;
        if (referenceCapacity(in, hi, e) < in.N)
            continue;
        double below = lo, above = hi;
        if (referenceCapacity(in, lo, e) >= in.N)
            return lo;
        for (int k = 0; k < 20; ++k) {
            const double mid = (below + above) / 2;
            (referenceCapacity(in, mid, e) >= in.N ? above : below) = mid;
        }
        return above;
    }
    return std::nullopt;
}

}  // namespace

TEST(CircularEccentric, Grades)
{
    EXPECT_EQ(circleConcreteGrade(QStringLiteral("60号"))->strength, 32500);
    EXPECT_EQ(circleConcreteGrade(QStringLiteral("60号"))->modulus, 3.65e7);
    EXPECT_EQ(circleSteelGrade(QStringLiteral("Ⅳ级"))->strength, 550000);
    EXPECT_EQ(circleSteelGrade(QStringLiteral("Ⅰ级"))->modulus, 2.1e8);
    EXPECT_FALSE(circleConcreteGrade(QStringLiteral(" ")).has_value());
    EXPECT_FALSE(circleSteelGrade(QStringLiteral("Ⅱ")).has_value());
}

TEST(CircularEccentric, DesignExample)
{
    // N = 5000 kN, M = 1500 kN·m, d = 1.0 m, a = 0.05 m, l0 = 5 m (η = 1).
    const CircleResult r = compute(member(5000, 1500, 1.0, 0.05, 5));
    ASSERT_TRUE(r.design.has_value());
    const CircleDesign& d = *r.design;
    EXPECT_EQ(r.section.eta, 1);
    EXPECT_EQ(d.rounds, 61);
    EXPECT_EQ(d.xi, 0.6364);
    // The iteration finds 95.709 cm², which its check finds 0.02 % short of N (4999.185 kN);
    // the area shown is raised to pass it (tests/reference/verdict_limits_reference.py).
    EXPECT_EQ(d.As, 95.846);
    EXPECT_EQ(d.rho, 0.0122);
    EXPECT_EQ(d.bars, (std::array<double, 11>{85, 63, 48, 38, 31, 26, 20, 16, 12, 11, 10}));
    EXPECT_EQ(d.k.A, 1.60753);
    EXPECT_EQ(d.k.B, 0.66632);
    EXPECT_EQ(d.k.C, 0.72606);
    EXPECT_EQ(d.k.D, 1.64355);
}

TEST(CircularEccentric, DesignWithTheLeastRatio)
{
    // A small moment: the ratio comes out negative, so 0.004 and 0.001·π·d².
    const CircleResult r = compute(member(3000, 900, 1.2, 0.06, 10));
    ASSERT_TRUE(r.design.has_value());
    EXPECT_NEAR(r.section.eta, 1.04372, 5e-6);
    EXPECT_EQ(r.design->rho, 0.004);
    EXPECT_EQ(r.design->As, 45.238);
    EXPECT_EQ(r.design->xi, 0.3495);
    EXPECT_EQ(r.design->bars[0], std::floor(0.001 * Pi * 1.44 * 10000 / 1.131 + 0.9));
}

// The counts never list fewer bars than make up the area: the addend 0.9 would list three
// bars of 36 mm for the least area of a 1.0 m column, 0.001·π·d² = 31.416 cm² (3.086 bars of
// 10.179 cm²), whose 30.537 cm² fall short of the least ratio 0.004. Every other diameter's
// fraction is 0.1 or more, where the addend already rounds up: 31.416/a rounded up.
TEST(CircularEccentric, CountsMakeUpTheArea)
{
    const CircleResult r = compute(member(3000, 300, 1.0, 0.05, 5));
    ASSERT_TRUE(r.design.has_value());
    EXPECT_EQ(r.design->rho, 0.004);
    EXPECT_EQ(r.design->As, 31.415);
    EXPECT_EQ(r.design->bars, (std::array<double, 11>{28, 21, 16, 13, 10, 9, 7, 6, 4, 4, 4}));
}

TEST(CircularEccentric, CheckExamples)
{
    const CircleResult r = compute(member(8000, 1500, 1.0, 0.05, 5, 200));
    ASSERT_TRUE(r.check.has_value());
    EXPECT_EQ(r.check->rho, 0.0254);
    EXPECT_EQ(r.check->xi, 0.81);
    EXPECT_EQ(r.check->Nq, 8613.371);
    EXPECT_EQ(r.check->Mq, 1615.814);
    EXPECT_TRUE(r.check->passes);
    EXPECT_NEAR(r.check->Mq / r.check->Nq, 0.1875, 0.1875 * 0.001);
    const CircleResult r60 = compute(member(8000, 1500, 1.0, 0.05, 5, 60));
    EXPECT_EQ(r60.check->rho, 0.0076);
    EXPECT_EQ(r60.check->Nq, 6097.562);
    EXPECT_FALSE(r60.check->passes);
}

TEST(CircularEccentric, SectionToEnlarge)
{
    // d = 0.8 m, l0 = 30 m, N = 5000 kN, M = 1500 kN·m: η = −0.392.
    const CircleInputs in = member(5000, 1500, 0.8, 0.05, 30);
    const double I = Pi * 0.8 * 0.8 * 0.8 * 0.8 / 64;
    EXPECT_NEAR(kc::bridge::design::eccentricityMagnifier(5000, 0.3, 30, 0.8, 2.85e7, I, 0, 7), -0.392, 5e-4);
    const Result<CircleResult> r = circleCompute(in);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failure().text, CircleEnlargeSectionMessage);
    // l0/d = 7 exactly leaves η = 1.
    EXPECT_EQ(compute(member(5000, 1500, 1.0, 0.05, 7)).section.eta, 1);
}

TEST(CircularEccentric, CoefficientsMatchAnIntegrationOverTheHalfRing)
{
    // C = ∫₀^π f(φ) dφ and D = ∫₀^π f(φ)·cos φ dφ with the bar stress over Rg
    // f = clamp((2ξ − 1 + g·cos φ)/(g·k), −1, 1); A and B the segment of depth 2βξr.
    const double g = 0.9, Rg = 340000, Eg = 2e8;
    for (double xi = 0.05; xi <= 3.0001; xi += 0.05) {
        const CircleCoefficients c = circleCoefficients(xi, g, Rg, Eg);
        const double k = 2 * xi * Rg / (g * 0.0033 * Eg);
        const int n = 200000;
        double C = 0, D = 0;
        for (int i = 0; i < n; ++i) {
            const double phi = (i + 0.5) * Pi / n;
            const double f = std::clamp((2 * xi - 1 + g * std::cos(phi)) / (g * k), -1.0, 1.0);
            C += f * Pi / n;
            D += f * std::cos(phi) * Pi / n;
        }
        EXPECT_NEAR(c.C, C, 1e-6) << xi;
        EXPECT_NEAR(c.D, D, 1e-6) << xi;
        const double beta = xi <= 1 ? 0.8 : 1.06667 - 0.26667 * xi;
        const double depth = xi > 1.5 ? 2 : std::min(2.0, 2 * beta * xi);  // over r
        // The segment of the unit circle above the line y = 1 − depth.
        const double yc = 1 - depth;
        double A = 0, B = 0;
        const int m = 200000;
        for (int i = 0; i < m; ++i) {
            const double y = yc + (i + 0.5) * depth / m;
            const double w = 2 * std::sqrt(std::max(0.0, 1 - y * y));
            A += w * depth / m;
            B += w * y * depth / m;
        }
        EXPECT_NEAR(c.A, A, 1e-6) << xi;
        EXPECT_NEAR(c.B, B, 1e-6) << xi;
    }
}

TEST(CircularEccentric, CheckingTheDesignGivesBackItsForce)
{
    // The area the design example's iteration finds, 95.709 cm², carries 5000 kN at e0 = 0.3 m
    // to the iteration's tolerance.
    const CircleResult r = compute(member(5000, 1500, 1.0, 0.05, 5, 95.709));
    ASSERT_TRUE(r.check.has_value());
    EXPECT_NEAR(r.check->Nq / 5000, 1, 0.001);
}

TEST(CircularEccentric, SmallEccentricityNearsTheAxialCapacity)
{
    // The check example's member with 100 cm²: 0.95·(π·r²·Ra + As·Rg)/1.25.
    const double axial = 0.95 * (Pi * 0.25 * 14500 + 0.01 * 340000) / 1.25;
    const CircleResult r100 = compute(member(8000, 100, 1.0, 0.05, 5, 100));
    const CircleResult r20 = compute(member(8000, 20, 1.0, 0.05, 5, 100));
    EXPECT_GT(r100.check->Nq / axial, 0.97);
    EXPECT_LT(r100.check->Nq / axial, 1.0);
    EXPECT_GT(r20.check->Nq / axial, 0.99);
    EXPECT_LT(r20.check->Nq / axial, 1.0);
    EXPECT_GT(r20.check->Nq, r100.check->Nq);
}

TEST(CircularEccentric, FailuresThrow)
{
    EXPECT_THROW(circleCompute(member(0, 1500, 1.0, 0.05, 5)), kc::CalcError);    // e0 = M/N
    EXPECT_THROW(circleCompute(member(5000, 1500, 0, 0.05, 5)), kc::CalcError);   // d = 0
    CircleInputs noSteel = member(5000, 1500, 1.0, 0.05, 5);
    noSteel.Rg = noSteel.Eg = 0;
    EXPECT_THROW(circleCompute(noSteel), kc::CalcError);
    // No concrete strength: Nu = 0 at every ξ, the design never settles; the cap ends it
    // quickly.
    CircleInputs noConcrete = member(5000, 1500, 1.0, 0.05, 5);
    noConcrete.Ra = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(circleCompute(noConcrete), kc::CalcError);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), kc::test::timeBound(2.0));
}

// A bar circle must lie inside the section and have a radius: 0 <= a < d/2. By hand, d 1.2
// and a 0.7 give g = (1.2 − 1.4)/1.2 = −1/6, a bar circle of radius −0.1 m; a = 0.6 gives
// g = 0. Both are refused, in the design and in the check, as is a bar circle beyond the
// edge (a < 0) and a section of no diameter.
TEST(CircularEccentric, CoverOutsideTheSectionIsRefused)
{
    struct Case {
        double d, a, Ag;
    };
    const Case refused[] = {{1.2, 0.7, 0},  {1.2, 0.7, 50},    {1.2, 0.6, 0},   {1.2, 0.6, 50}, {1.2, 1.3, 0},
                            {1.0, 0.5, 0},  {1.0, 0.5, 80},    {1.2, -0.05, 0}, {1.2, -0.05, 50},
                            {-1.0, 0.05, 0}, {-1.0, -0.6, 0}};
    for (const Case& c : refused)
        EXPECT_THROW(circleCompute(member(3000, 900, c.d, c.a, 5, c.Ag)), kc::CalcError) << c.d << " " << c.a;
    // Inside: bars at the edge, and just inside the half diameter.
    EXPECT_TRUE(circleCompute(member(3000, 900, 1.2, 0, 5)).ok());
    EXPECT_TRUE(circleCompute(member(3000, 900, 1.2, 0, 5, 50)).ok());
}

// A member outside the model is refused in the design and in the check: a tensile or no
// axial force (N −5000 with M −1500 listed the least area 31.415 cm², which "passed" its
// check), a negative length (l0 −5 was taken as a short column), a negative given area. The
// sense of the moment does not matter to a circle: M −1500 is the design example (95.846 cm²)
// and the check example (Ag 200: Nq 8613.371, Mq 1615.814), both refused before.
TEST(CircularEccentric, MembersOutsideTheModelAreRefusedAndTheSenseOfTheMomentIsFree)
{
    const CircleInputs refused[] = {member(-5000, -1500, 1.0, 0.05, 5),     member(-5000, 1500, 1.0, 0.05, 5),
                                    member(-8000, -1500, 1.0, 0.05, 5, 200), member(5000, 1500, 1.0, 0.05, -5),
                                    member(5000, 1500, 1.0, 0.05, -10),      member(8000, 1500, 1.0, 0.05, -5, 200),
                                    member(8000, 1500, 1.0, 0.05, 5, -200)};
    for (const CircleInputs& in : refused)
        EXPECT_THROW(circleCompute(in), kc::CalcError) << in.N << " " << in.M << " " << in.l0 << " " << in.Ag;
    const CircleResult design = compute(member(5000, -1500, 1.0, 0.05, 5));
    ASSERT_TRUE(design.design.has_value());
    EXPECT_EQ(design.design->As, 95.846);
    EXPECT_EQ(design.design->xi, 0.6364);
    const CircleResult check = compute(member(8000, -1500, 1.0, 0.05, 5, 200));
    ASSERT_TRUE(check.check.has_value());
    EXPECT_EQ(check.check->Nq, 8613.371);
    EXPECT_EQ(check.check->Mq, 1615.814);
    EXPECT_TRUE(check.check->passes);
}

// A nearly axial column whose design walk steps back and forth across a pole of its ratio
// (5号 steel, Rg 280 MPa; N 5769, M 108, d 0.98, l0 7.1; a 0.2, 0.35, 0.4 or 0.4055) was
// refused with a division by zero where the halving after the cap met the pole. The least
// area 0.001·π·d² = 30.171 cm² carries it (its check passes), as for a 0.05 and 0.3.
TEST(CircularEccentric, WalkAcrossAPoleListsTheLeastPassingArea)
{
    for (double a : {0.05, 0.2, 0.3, 0.35, 0.4, 0.4055}) {
        CircleInputs in = member(5769, 108, 0.98, a, 7.1);
        const CircleGrade steel = *circleSteelGrade(QStringLiteral("5号"));
        in.Rg = steel.strength;
        in.Eg = steel.modulus;
        const CircleResult r = compute(in);
        ASSERT_TRUE(r.design.has_value()) << a;
        EXPECT_EQ(r.design->As, floorDecimalsForTest(0.001 * Pi * 0.98 * 0.98 * 10000)) << a;
        in.Ag = r.design->As;
        const CircleResult c = compute(in);
        ASSERT_TRUE(c.check.has_value()) << a;
        EXPECT_TRUE(c.check->passes) << a << ": Nq " << c.check->Nq;
    }
}

// Random members through the design and then through the check of the area the design
// shows: every design passes its own check and lists at most 5 % of steel. Members whose
// design is refused for another reason (a section to enlarge, an iteration at its cap) are
// counted, and must stay few.
TEST(CircularEccentric, EveryDesignPassesItsOwnCheck)
{
    std::mt19937 gen(45);
    auto uniform = [&gen](double lo, double hi) { return lo + (hi - lo) * (double(gen()) / 4294967296.0); };
    int designed = 0, aboveTheMostSteel = 0;
    for (int i = 0; i < 400; ++i) {
        CircleInputs in = randomGrades(gen);
        in.d = uniform(0.5, 2.5);
        in.a = uniform(0.03, 0.12);
        in.l0 = uniform(0.5, 14) * in.d;
        const double concreteCapacity = 0.95 * Pi * in.d * in.d / 4 * in.Ra / 1.25;
        in.N = uniform(0.05, 1.3) * concreteCapacity;
        in.M = in.N * uniform(0, 1.2) * in.d;
        const std::string member = memberName(i, in);
        std::optional<CircleDesign> design;
        try {
            const Result<CircleResult> r = circleCompute(in);
            if (r.ok())
                design = r.value().design;
            else
                aboveTheMostSteel += r.failure() == kc::notice(CircleCheckInputsMessage);  // else a section to enlarge
        } catch (const kc::CalcError&) {
            // refused: the design's iteration at its cap
        }
        if (!design)
            continue;
        ++designed;
        EXPECT_LE(design->As, CircleMostSteelRatio * Pi * in.d * in.d / 4 * 10000) << member;
        const std::optional<CircleCheck> check = checkOfDesign(in, *design, member);
        ASSERT_TRUE(check.has_value()) << member;
        EXPECT_TRUE(check->passes) << member << ": As " << design->As << " Nq " << check->Nq;
        // The bars it lists, of each diameter, make up at least the area shown.
        for (size_t k = 0; k < ListedBarAreas.size(); ++k)
            EXPECT_GE(design->bars[k] * ListedBarAreas[k], design->As)
                << member << ": " << design->bars[k] << " bars of " << ListedBarAreas[k];
    }
    // Forces up to 1.3 times the concrete's at eccentricities up to 1.2·d: many need more than
    // 5 % of steel, and are refused as such.
    EXPECT_GT(designed + aboveTheMostSteel, 340);
    EXPECT_GT(designed, 200);
}

// A check whose steps go back and forth across its tolerance band to the cap: the band is
// narrower than the finest spacing of the steps. It is then found between the last ξ on
// either side. tests/reference/circular_check_band_reference.py: 100,000 steps never land
// in it; the band is ξ 0.249672 … 0.249957, where Nq runs from 832.162 to 834.681 (cut).
TEST(CircularEccentric, CheckWhoseStepsMissTheBandFindsIt)
{
    const CircleResult r = compute(member(3000, 2550, 1.0, 0.05, 5, 40));
    ASSERT_TRUE(r.check.has_value());
    const CircleCheck& c = *r.check;
    EXPECT_GT(c.rounds, CircleRoundLimit);
    EXPECT_GE(c.xi, 0.2496);
    EXPECT_LE(c.xi, 0.2499);
    EXPECT_GE(c.Nq, 832.162);
    EXPECT_LE(c.Nq, 834.681);
    EXPECT_NEAR(c.Mq / c.Nq / 0.85, 1, 0.0011);
    EXPECT_FALSE(c.passes);
    EXPECT_EQ(c.rho, 0.005);  // 40 cm² of 7854 cm², cut to 4 decimals
}

// An axially loaded column, and one whose force lies very near the centre: 25号, Ⅱ级, d 1.0,
// a 0.06, l0 5. At M = 0 the walk's ratio is 0/0 once the whole section is compressed, and at
// a small force with a small moment the design's steps jump across the band at a very shallow
// zone; both were refused. The design is the least area 0.001·π·d² = 31.415 cm² (its check
// at the centre 9466.851 kN, the whole section compressed and yielded at ξ 1.93875), and at
// N 12000 kN at the centre the area that carries N wholly compressed, 129.447 cm²
// (tests/reference/circular_check_band_reference.py). The check of 31.415 cm²
// under M 5: Nq 9357.87 by the reference.
TEST(CircularEccentric, AxialAndNearlyAxialColumns)
{
    for (double M : {0.0, 1.0, 5.0, 10.0, 20.0}) {
        const CircleResult r = compute(member(1000, M, 1.0, 0.06, 5));
        ASSERT_TRUE(r.design.has_value()) << M;
        EXPECT_EQ(r.design->As, 31.415) << M;
        EXPECT_EQ(r.design->rho, 0.004) << M;
        const CircleResult c = compute(member(1000, M, 1.0, 0.06, 5, r.design->As));
        ASSERT_TRUE(c.check.has_value()) << M;
        EXPECT_TRUE(c.check->passes) << M;
    }
    const CircleResult centre = compute(member(1000, 0, 1.0, 0.06, 5, 31.415));
    ASSERT_TRUE(centre.check.has_value());
    EXPECT_NEAR(centre.check->Nq, 9466.851, 0.0015);
    EXPECT_EQ(centre.check->Mq, 0);
    EXPECT_EQ(centre.check->xi, 1.9387);
    EXPECT_EQ(centre.check->k.A, 3.14159);
    EXPECT_EQ(centre.check->k.B, 0);
    const CircleResult near = compute(member(1000, 5, 1.0, 0.06, 5, 31.415));
    EXPECT_NEAR(near.check->Nq, 9357.87, 0.05);
    // Moments of a millionth of the diameter and less are carried as at the centre.
    EXPECT_NEAR(compute(member(1000, 1e-6, 1.0, 0.06, 5, 31.415)).check->Nq, 9466.851, 0.0015);
    // (N 30000, 826.042 cm², is 10.5 % of the section: above the most steel a design lists,
    // it is refused; see DesignAboveTheMostSteelIsRefused.)
    for (auto [N, As] : {std::pair{12000.0, 129.447}}) {
        const CircleResult r = compute(member(N, 0, 1.0, 0.06, 5));
        ASSERT_TRUE(r.design.has_value()) << N;
        EXPECT_GE(r.design->As, As - 0.001) << N;
        EXPECT_LE(r.design->As, As + 0.01) << N;
        EXPECT_TRUE(compute(member(N, 0, 1.0, 0.06, 5, r.design->As)).check->passes) << N;
    }
}

// Random columns at the edges (a fixed seed): forces at the centre and very near it, small
// forces with small moments, short and slender, every grade; covers at and beyond the radius
// and negative ones are refused in the design and the check. Every other member is designed
// (no refusal: each has a design under the model) and passes its own check.
TEST(CircularEccentric, AxialColumnsDesignAndPassTheirCheck)
{
    std::mt19937 gen(54);
    auto uniform = [&gen](double lo, double hi) { return lo + (hi - lo) * (double(gen()) / 4294967296.0); };
    int designed = 0, atTheCentre = 0;
    for (int i = 0; i < 100; ++i) {
        CircleInputs in = randomGrades(gen);
        in.d = uniform(0.5, 2.0);
        in.a = uniform(0.03, 0.1);
        in.l0 = uniform(0.5, i % 3 == 0 ? 10 : 7) * in.d;
        const double concreteCapacity = 0.95 * Pi * in.d * in.d / 4 * in.Ra / 1.25;
        in.N = std::round(uniform(0.02, 1.3) * concreteCapacity);
        const int kind = i % 4;
        in.M = kind == 0 ? 0 : kind == 1 ? std::round(uniform(0, 10) * 100) / 100 : std::round(in.N * uniform(0, 0.01) * in.d);
        const std::string name = memberName(i, in);
        if (i % 10 == 9) {  // a cover at or beyond the radius, or negative
            for (double a : {in.d / 2, in.d / 2 * uniform(1, 2), -uniform(0.001, 0.05)}) {
                CircleInputs bad = in;
                bad.a = a;
                EXPECT_THROW(circleCompute(bad), kc::CalcError) << name << " a " << a;
                bad.Ag = 50;
                EXPECT_THROW(circleCompute(bad), kc::CalcError) << name << " a " << a;
            }
            continue;
        }
        std::optional<CircleDesign> design;
        try {
            const Result<CircleResult> r = circleCompute(in);
            if (!r.ok())
                continue;  // a slender member beyond its buckling load: enlarge the section
            design = r.value().design;
        } catch (const kc::CalcError& e) {
            ADD_FAILURE() << name << ": refused: " << e.what();
            continue;
        }
        ASSERT_TRUE(design.has_value()) << name;
        ++designed;
        atTheCentre += in.M == 0;
        const std::optional<CircleCheck> check = checkOfDesign(in, *design, name);
        ASSERT_TRUE(check.has_value()) << name;
        EXPECT_TRUE(check->passes) << name << ": As " << design->As << " Nq " << check->Nq;
        EXPECT_GE(design->As, floorDecimalsForTest(0.001 * Pi * in.d * in.d * 10000)) << name;
    }
    EXPECT_GT(designed, 75);
    EXPECT_GT(atTheCentre, 18);
}

// A cover near the centre: the ratio's pole lists more steel than the section holds (25号,
// Ⅱ级, d 1.0, l0 5, N 5000, M 1500). By the reference (circular_steel_bound_reference.py) the
// least ratio is 4.18 % at a 0.3, 4.617 % at 0.31, 5.128 % at 0.32, 16.29 % at 0.4, and no
// ratio up to 50 % carries it at 0.45 and 0.49. A design above 5 % is refused with the
// window's message (a 0.4 listed 1,281 cm², a 0.49 127,082 cm²); the check of a given area at
// those covers runs as before.
TEST(CircularEccentric, DesignAboveTheMostSteelIsRefused)
{
    for (auto [a, rho] : {std::pair{0.3, 0.0418}, std::pair{0.31, 0.04617}}) {
        const CircleResult r = compute(member(5000, 1500, 1.0, a, 5));
        ASSERT_TRUE(r.design.has_value()) << a;
        EXPECT_NEAR(r.design->rho, rho, 0.0002) << a;
        EXPECT_LE(r.design->As, 0.05 * Pi / 4 * 10000) << a;
        const CircleResult c = compute(member(5000, 1500, 1.0, a, 5, r.design->As));
        ASSERT_TRUE(c.check.has_value()) << a;
        EXPECT_TRUE(c.check->passes) << a;
    }
    for (double a : {0.32, 0.33, 0.4, 0.45, 0.49, 0.4999}) {
        const Result<CircleResult> r = circleCompute(member(5000, 1500, 1.0, a, 5));
        ASSERT_FALSE(r.ok()) << a;
        EXPECT_EQ(r.failure(), kc::notice(CircleCheckInputsMessage)) << a;
        // The check side has no bound: 500 and 1500 cm² are checked at the same covers.
        for (double Ag : {500.0, 1500.0}) {
            const Result<CircleResult> c = circleCompute(member(5000, 1500, 1.0, a, 5, Ag));
            ASSERT_TRUE(c.ok()) << a;
            ASSERT_TRUE(c.value().check.has_value()) << a;
        }
    }
    // A force at the centre, carried wholly compressed with ρ = (1.25·N/(0.95·π·r²) − Ra)/Rg
    // by hand: N 30000 on d 1.0 needs 10.5 % (826.042 cm²) and N 19000 5.097 %: refused;
    // N 18600 needs 4.900 % (384.9 cm²): designed, and passes its check.
    for (double N : {30000.0, 19000.0}) {
        const Result<CircleResult> axial = circleCompute(member(N, 0, 1.0, 0.06, 5));
        ASSERT_FALSE(axial.ok()) << N;
        EXPECT_EQ(axial.failure(), kc::notice(CircleCheckInputsMessage)) << N;
    }
    const CircleResult under = compute(member(18600, 0, 1.0, 0.06, 5));
    ASSERT_TRUE(under.design.has_value());
    EXPECT_NEAR(under.design->As, 0.049003 * Pi / 4 * 10000, 0.5);
    EXPECT_TRUE(compute(member(18600, 0, 1.0, 0.06, 5, under.design->As)).check->passes);
}

// Random columns whose covers run from 0.25·d to just under d/2 (a fixed seed, short columns,
// η = 1), every grade: each design lists at most 5 % of steel and the reference finds that
// ratio enough; each design refused needs, by the reference, more than about 5 %; every
// listed count of every diameter passes the window's check and carries N by the reference.
TEST(CircularEccentric, DeepCoversDesignWithinTheMostSteelAndPassTheirChecks)
{
    std::mt19937 gen(5757);
    auto uniform = [&gen](double lo, double hi) { return lo + (hi - lo) * (double(gen()) / 4294967296.0); };
    int designed = 0, refused = 0, borderline = 0;
    double worst = 2;  // the least reference capacity of a listed area over N
    for (int i = 0; i < 90; ++i) {
        CircleInputs in = randomGrades(gen);
        in.d = std::round(uniform(0.6, 2.0) * 100) / 100;
        const double share = i % 10 == 9 ? uniform(0.499, 0.49999) : uniform(0.25, 0.4999);
        in.a = std::round(share * in.d * 10000) / 10000;
        if (!(in.a < in.d / 2))
            in.a = in.d / 2 - 0.0001;
        in.l0 = std::round(uniform(0.5, 7) * in.d * 10) / 10;
        const double concreteCapacity = 0.95 * Pi * in.d * in.d / 4 * in.Ra / 1.25;
        in.N = std::round(uniform(0.1, 1.1) * concreteCapacity);
        in.M = std::round(in.N * uniform(0, 0.4) * in.d);
        const std::string name = memberName(i, in);
        const std::optional<double> needed = referenceLeastRatio(in);
        std::optional<CircleDesign> design;
        try {
            const Result<CircleResult> r = circleCompute(in);
            if (r.ok())
                design = r.value().design;
            else
                EXPECT_EQ(r.failure(), kc::notice(CircleCheckInputsMessage)) << name;
        } catch (const kc::CalcError& e) {
            ADD_FAILURE() << name << ": refused: " << e.what();
            continue;
        }
        if (!design) {
            ++refused;
            // The reference needs more than the bound (2 % of it left undecided). A bar circle
            // within 1 % of the radius from the centre adds force but no moment: there the ray
            // may cross the section's curve more than once, the reference takes the outer
            // crossing and the window's check the one its walk reaches, and the checks of the
            // listed counts may fall short whatever the area: a refusal, counted.
            const bool aboveTheBound = !needed || *needed > 0.05 * 0.98;
            const double g = (in.d - 2 * in.a) / in.d;
            EXPECT_TRUE(aboveTheBound || g < 0.01) << name << ": needs " << *needed << ", g " << g;
            borderline += !aboveTheBound;
            continue;
        }
        ++designed;
        const double ratio = design->As / 10000 / (Pi * in.d * in.d / 4);
        EXPECT_LE(ratio, 0.05 * (1 + 1e-9)) << name;
        ASSERT_TRUE(needed.has_value()) << name;
        EXPECT_LE(*needed, 0.05 * 1.02) << name;
        const double e = std::fabs(in.M / in.N);
        for (size_t k = 0; k < ListedBarAreas.size(); ++k) {
            const double area = design->bars[k] * ListedBarAreas[k];
            EXPECT_GE(area, design->As) << name << ": " << design->bars[k] << " bars of " << ListedBarAreas[k];
            CircleInputs given = in;
            given.Ag = area;
            const Result<CircleResult> check = circleCompute(given);
            ASSERT_TRUE(check.ok() && check.value().check.has_value()) << name << ": Ag " << area;
            EXPECT_TRUE(check.value().check->passes) << name << ": Ag " << area << " Nq " << check.value().check->Nq;
        }
        const double carried = referenceCapacity(in, ratio, e) / in.N;
        worst = std::min(worst, carried);
        EXPECT_GE(carried, 0.995) << name << ": As " << design->As;
    }
    EXPECT_GT(designed, 30);
    EXPECT_GT(refused, 10);
    EXPECT_LE(borderline, 2);
    std::cout << "deep covers: " << designed << " designed, " << refused << " refused (" << borderline
              << " with the bars at the centre), least capacity over N " << worst << "\n";
}
