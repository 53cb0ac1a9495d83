// The m-method pile core and the two pile computations built on it. Expected values come
// from the worked examples of the pile calculators, hand calculations, and the independent
// computations of tests/reference/pile_reference.py (fixed-term series written afresh,
// converged series, RK4 shooting); some checks are computed here from first principles.
#include "bridge/foundations/multi_row_pile.h"
#include "bridge/foundations/pile_core.h"
#include "bridge/foundations/single_row_pile.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

using namespace kc::bridge::foundations;
using kc::CalcError;

namespace {

std::array<double, 8> asArray(const InfluenceValues& v)
{
    return {v.A3, v.B3, v.C3, v.D3, v.A4, v.B4, v.C4, v.D4};
}

double round6(double x)
{
    return std::round(x * 1e6) / 1e6;
}

// The worked example of the single-row pile foundation.
SingleRowInputs singleRowExample()
{
    SingleRowInputs in;
    in.d = 1.2;
    in.D = 1.0;
    in.L = 3.0;
    in.rows = 1;
    in.n = 2;
    in.B = 4.2;
    in.m = 10000;
    in.grade = 25;
    in.columnTop = 10.0;
    in.pileTop = 5.0;
    in.scourLine = 3.0;
    in.h = 15;
    in.Q = 50;
    in.M = 100;
    in.N = 1000;
    return in;
}

// The worked example of the multi-row pile foundation: two rows of 3 piles at ±1.8 m.
MultiRowInputs multiRowExample()
{
    MultiRowInputs in;
    in.d = 1.2;
    in.L = 3.6;
    in.rows = 2;
    in.n = 3;
    in.B = 8.4;
    in.m = 10000;
    in.grade = 25;
    in.pileTop = 10;
    in.scourLine = 5;
    in.h = 20;
    in.s = 2.4;
    in.phi = 30;
    in.xi = 0.5;
    in.N = 12000;
    in.H = 600;
    in.M = 2400;
    return in;
}

const std::vector<PileRow> TwoRows = {{3, 1.8}, {3, -1.8}};

QString mask(double x, const char* m)
{
    return kc::formatMask(x, QString::fromLatin1(m));
}

}  // namespace

// ---- influence functions and factorials ----------------------------------------------

TEST(PileInfluenceFunctions, AtTheGroundLineOnlyC3AndD4AreOne)
{
    EXPECT_EQ(asArray(pileInfluenceFunctions(0)), (std::array<double, 8>{0, 0, 1, 0, 0, 0, 0, 1}));
}

TEST(PileInfluenceFunctions, AtOneToSixDecimals)
{
    const std::array<double, 8> expected = {-0.166518, -0.083295, 0.975007, 0.994445,
                                            -0.498810, -0.332986, -0.124934, 0.966677};
    const std::array<double, 8> got = asArray(pileInfluenceFunctions(1));
    for (size_t i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(round6(got[i]), expected[i]) << i;
}

TEST(PileInfluenceFunctions, FirstTermsAsTheSeriesBegin)
{
    // A3 begins −z³/6 + 6·z⁸/8!, B4 −2·z³/6 + 14·z⁸/8!; at z = 0.1 the next terms lie below 1e-19.
    const double z = 0.1;
    const InfluenceValues v = pileInfluenceFunctions(z);
    EXPECT_NEAR(v.A3, -std::pow(z, 3) / 6 + 6 * std::pow(z, 8) / 40320, 1e-18);
    EXPECT_NEAR(v.B4, -2 * std::pow(z, 3) / 6 + 14 * std::pow(z, 8) / 40320, 1e-18);
}

TEST(PileInfluenceFunctions, FactorialsExactToFifteenThenTenDigits)
{
    EXPECT_EQ(seriesFactorial(0), 1);
    EXPECT_EQ(seriesFactorial(2), 2);
    EXPECT_EQ(seriesFactorial(15), 1307674368000.0);
    EXPECT_EQ(seriesFactorial(16), 2.092278989e13);  // not 20922789888000
    EXPECT_EQ(seriesFactorial(27), 1.088886945e28);
    EXPECT_EQ(seriesFactorial(34), 2.952327990e38);
    EXPECT_THROW(seriesFactorial(35), CalcError);
}

// The index-4 functions are the z-derivatives of the index-3 ones (central differences).
TEST(PileInfluenceFunctions, IndexFourIsTheDerivativeOfIndexThree)
{
    const double step = 1e-5;
    for (double z = 0.25; z <= 8.0; z += 0.25) {
        const std::array<double, 8> up = asArray(pileInfluenceFunctions(z + step));
        const std::array<double, 8> down = asArray(pileInfluenceFunctions(z - step));
        const std::array<double, 8> at = asArray(pileInfluenceFunctions(z));
        for (int f = 0; f < 4; ++f) {
            const double derivative = (up[f] - down[f]) / (2 * step);
            EXPECT_NEAR(derivative, at[4 + f], 1e-5 * std::max(1.0, std::abs(at[4 + f]))) << "z " << z << " f " << f;
        }
    }
}

// ---- free-tip coefficients -----------------------------------------------------------

TEST(FreeTipCoefficients, WorkedValuesAtThreeAndFour)
{
    struct Case {
        double alphaH, Ax, Bx, Bphi;
    };
    for (const Case& c : {Case{3.0, 2.726608, 1.757523, 1.818453}, Case{4.0, 2.440598, 1.620996, 1.750580}}) {
        const FreeTipCoefficients f = freeTipCoefficients(c.alphaH);
        EXPECT_DOUBLE_EQ(round6(f.Ax), c.Ax);
        EXPECT_DOUBLE_EQ(round6(f.Bx), c.Bx);
        EXPECT_DOUBLE_EQ(round6(f.Aphi), c.Bx);  // Bx = Aφ
        EXPECT_DOUBLE_EQ(round6(f.Bphi), c.Bphi);
    }
}

// A free tip carries neither moment nor shear: at z = αh the moment combinations and the
// same combinations of the index-4 functions vanish.
TEST(FreeTipCoefficients, TipIsFreeOfMomentAndShear)
{
    for (double alphaH : {2.6, 3.0, 4.0, 5.993788, 7.722293, 8.0}) {
        const FreeTipCoefficients c = freeTipCoefficients(alphaH);
        const InfluenceValues v = pileInfluenceFunctions(alphaH);
        EXPECT_NEAR(v.A3 * c.Ax - v.B3 * c.Aphi + v.D3, 0, 1e-9) << alphaH;
        EXPECT_NEAR(v.A3 * c.Bx - v.B3 * c.Bphi + v.C3, 0, 1e-9) << alphaH;
        EXPECT_NEAR(v.A4 * c.Ax - v.B4 * c.Aphi + v.D4, 0, 1e-9) << alphaH;
        EXPECT_NEAR(v.A4 * c.Bx - v.B4 * c.Bphi + v.C4, 0, 1e-9) << alphaH;
    }
}

TEST(FreeTipCoefficients, RangeOfTheSeries)
{
    EXPECT_THROW(freeTipCoefficients(0), CalcError);  // Δ = 0
    EXPECT_THROW(freeTipCoefficients(-1), CalcError);
    EXPECT_NO_THROW(freeTipCoefficients(8.0));
    EXPECT_THROW(freeTipCoefficients(8.0001), CalcError);  // the fixed terms stop representing the functions
    EXPECT_THROW(freeTipCoefficients(std::nan("")), CalcError);
}

TEST(ElasticPileCondition, AboveTwoAndAHalf)
{
    EXPECT_FALSE(elasticPileCondition(2.5));
    EXPECT_TRUE(elasticPileCondition(2.5001));
    EXPECT_FALSE(elasticPileCondition(0));
}

// ---- calculated width and stiffness --------------------------------------------------

TEST(CalculatedWidth, Cases)
{
    struct Case {
        const char* name;
        double d, L, rows, n, B, b1;
    };
    // Hand calculations: h1 = 3·(d + 1), L1 = L − d, b1 = 0.9·(1 + 1/d)·k·d = 0.9·(d + 1)·k.
    const Case cases[] = {
        // L1 = 0.6·h1 exactly (d = 1: h1 = 6, L1 = 3.6): k = 1, b1 = 1.8.
        {"L1 equal to 0.6 h1 gives k 1", 1.0, 4.6, 2, 1, 100, 1.8},
        // d < 1 with L1 < 0.6·h1 (0.7 < 3.24): k = 1, b1 = 0.9·1.8 = 1.62 (one row: no 2d limit).
        {"d 0.8 below the limit gives k 1", 0.8, 1.5, 1, 1, 100, 0.9 * (1 + 1 / 0.8) * 0.8},
        // The same with two rows, d = 0.9 (L1 = 1.1 < 3.42): k = 1, b1 = 0.9·1.9 < 2·d.
        {"d 0.9 two rows gives k 1", 0.9, 2.0, 2, 1, 100, 0.9 * (1 + 1 / 0.9) * 0.9},
        // d = 1.2, L = 2.0, two rows: k = 0.6 + 0.4·0.8/3.96, b1 = 1.98·k = 1.348.
        {"two rows d 1.2 L 2", 1.2, 2.0, 2, 1, 100, 0.9 * (1 + 1 / 1.2) * (0.6 + 0.4 * 0.8 / 3.96) * 1.2},
        // One row below the limit: b2 = 1, k = 1; b1 = 1.98 > 2·0.9 stays (one row never limited).
        {"one row keeps k 1 and no 2d limit", 1.2, 2.0, 1, 1, 100, 0.9 * (1 + 1 / 1.2) * 1.2},
        // d = 1 itself keeps the formula: h1 = 6, L1 = 1, three rows: k = 0.5 + 0.5/3.6.
        {"d 1 keeps the formula", 1.0, 2.0, 3, 1, 100, 1.8 * (0.5 + 0.5 * 1 / 3.6)},
        // rows 2.5 gives b2 = 0: k = L1/(0.6·h1) = 0.8/3.96.
        {"rows 2.5 gives b2 0", 1.2, 2.0, 2.5, 1, 100, 0.9 * (1 + 1 / 1.2) * (0.8 / 3.96) * 1.2},
        // rows 7 counts as four or more: 0.45.
        {"rows 7 gives b2 0.45", 1.2, 2.0, 7, 1, 100, 0.9 * (1 + 1 / 1.2) * (0.45 + 0.55 * 0.8 / 3.96) * 1.2},
        // n·b1 = 2·1.98 = 3.96 > B + 1 = 3: b1 = 3/2.
        {"n b1 above B plus 1", 1.2, 5.0, 1, 2, 2.0, 1.5},
        // n·b1 equal to B + 1 (b1 = 1.8, n = 2, B = 2.6) stays.
        {"n b1 equal to B plus 1 stays", 1.0, 4.6, 1, 2, 2.6, 1.8},
        // two rows, d = 0.5, far apart: b1 = 0.9·1.5 = 1.35 > 2·d = 1: b1 = 1.
        {"two rows limited to 2d", 0.5, 5.0, 2, 1, 100, 1.0},
        // b1 equal to 2·d stays: d = 0.8181…? use d where 0.9·(d + 1) = 2·d: d = 0.9/1.1.
        {"b1 equal to 2d stays", 0.9 / 1.1, 10.0, 2, 1, 100, 0.9 * (1 + 1 / (0.9 / 1.1)) * (0.9 / 1.1)},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(calculatedWidth(c.d, c.L, c.rows, c.n, c.B), c.b1) << c.name;
    EXPECT_THROW(calculatedWidth(0, 2, 1, 1, 10), CalcError);  // 1/d
    EXPECT_THROW(calculatedWidth(1.2, 5, 1, 0, -2), CalcError);  // n = 0 under the limit
}

TEST(DeformationCoefficient, StiffnessAndFailures)
{
    const PileStiffness s = deformationCoefficient(10000, 1.98, 2.85e7, 1.2, 15);
    const double I = 3.1415926 * std::pow(1.2, 4) / 64;
    EXPECT_DOUBLE_EQ(s.I, I);
    EXPECT_DOUBLE_EQ(s.EI, 0.67 * 2.85e7 * I);
    EXPECT_DOUBLE_EQ(round6(s.alpha), 0.399586);
    EXPECT_DOUBLE_EQ(round6(s.alphaH), 5.993788);
    EXPECT_THROW(deformationCoefficient(10000, 1.98, 0, 1.2, 15), CalcError);   // Eh = 0
    EXPECT_THROW(deformationCoefficient(10000, 1.98, 2.85e7, 0, 15), CalcError);  // I = 0
    EXPECT_THROW(deformationCoefficient(-10000, 1.98, 2.85e7, 1.2, 15), CalcError);  // negative root
    EXPECT_EQ(deformationCoefficient(0, 1.98, 2.85e7, 1.2, 15).alphaH, 0);  // m = 0: not elastic, no failure
}

TEST(PileMoment, GroundLineMomentAndFailures)
{
    const FreeTipCoefficients c = freeTipCoefficients(4.0);
    EXPECT_DOUBLE_EQ(pileMomentAt(0, 0.4, 50, 450, c), 450);
    EXPECT_THROW(pileMomentAt(1, 0, 50, 450, c), CalcError);
    EXPECT_THROW(scourLineDisplacement(0, 1e6, 50, 450, c), CalcError);
}

// ---- the single-row pile -------------------------------------------------------------

TEST(SingleRowPile, WorkedExample)
{
    const SingleRowInputs in = singleRowExample();
    const ScourLineLoads loads = scourLineLoads(in);
    EXPECT_EQ(kc::numberTextTrimmed(kc::roundHalfUp(loads.N0, 3)), QStringLiteral("1132.104"));
    EXPECT_EQ(loads.H0, 50);
    EXPECT_EQ(loads.M0, 450);
    const SingleRowStiffness s = singleRowStiffness(in);
    EXPECT_DOUBLE_EQ(s.b1, 1.98);
    EXPECT_TRUE(elasticPileCondition(s.pile.alphaH));
    const SingleRowResults r = singleRowResults(in, s, loads.H0, loads.M0);
    EXPECT_EQ(mask(r.Mmax, "###0.0000"), QStringLiteral("497.6676"));
    EXPECT_EQ(mask(r.Z, "###0.0000"), QStringLiteral("1.5016"));
    EXPECT_EQ(mask(r.alphaZ, "###0.0000"), QStringLiteral("0.6000"));
    EXPECT_EQ(mask(r.x0, "###0.00000"), QStringLiteral("0.00333"));
    EXPECT_EQ(mask(r.phi0, "###0.00000"), QStringLiteral("-0.00127"));
    EXPECT_EQ(mask(r.Xtheta, "###0.00000"), QStringLiteral("0.00409"));
    EXPECT_EQ(mask(r.Xm, "###0.00000"), QStringLiteral("0.00195"));
    EXPECT_EQ(mask(r.X1, "###0.00000"), QStringLiteral("0.01828"));
}

// RK4 shooting on y'''' + z·y = 0 (reduced depth z; EI·y_xx = M, EI·y_xxx = H) with a
// free tip: the example's x0 and φ0 within 0.1 %, and the scan's largest moment at most
// 0.1 % below the integrated one (497.68).
TEST(SingleRowPile, AgreesWithANumericalSolution)
{
    const SingleRowInputs in = singleRowExample();
    const SingleRowStiffness s = singleRowStiffness(in);
    const SingleRowResults r = singleRowResults(in, s, 50, 450);
    const double a = s.pile.alpha;
    const double EI = s.pile.EI;
    const double tip = s.pile.alphaH;
    const int steps = 4000;
    using State = std::array<double, 4>;  // y, y', y'', y''' in z
    auto integrate = [&](State u, const std::function<void(double, const State&)>& visit) {
        const double h = tip / steps;
        auto f = [](double z, const State& v) { return State{v[1], v[2], v[3], -z * v[0]}; };
        double z = 0;
        visit(z, u);
        for (int i = 0; i < steps; ++i) {
            State k1 = f(z, u), t;
            for (int j = 0; j < 4; ++j) t[j] = u[j] + h / 2 * k1[j];
            State k2 = f(z + h / 2, t);
            for (int j = 0; j < 4; ++j) t[j] = u[j] + h / 2 * k2[j];
            State k3 = f(z + h / 2, t);
            for (int j = 0; j < 4; ++j) t[j] = u[j] + h * k3[j];
            State k4 = f(z + h, t);
            for (int j = 0; j < 4; ++j) u[j] += h / 6 * (k1[j] + 2 * k2[j] + 2 * k3[j] + k4[j]);
            z += h;
            visit(z, u);
        }
        return u;
    };
    const auto none = [](double, const State&) {};
    const double y2 = 450 / (a * a * EI), y3 = 50 / (a * a * a * EI);
    // The tip's y'' and y''' are linear in the unknown y(0), y'(0): superpose three runs.
    const State base = integrate({0, 0, y2, y3}, none);
    const State e0 = integrate({1, 0, 0, 0}, none);
    const State e1 = integrate({0, 1, 0, 0}, none);
    const double det = e0[2] * e1[3] - e1[2] * e0[3];
    const double y0 = (-base[2] * e1[3] + e1[2] * base[3]) / det;
    const double y1 = (-e0[2] * base[3] + e0[3] * base[2]) / det;
    double largest = -1e300;
    integrate({y0, y1, y2, y3}, [&](double, const State& u) { largest = std::max(largest, a * a * EI * u[2]); });
    EXPECT_NEAR(r.x0, y0, 1e-3 * std::abs(y0));
    EXPECT_NEAR(r.phi0, a * y1, 1e-3 * std::abs(a * y1));
    EXPECT_LE(r.Mmax, largest);
    EXPECT_GE(r.Mmax, largest * 0.999);
    EXPECT_NEAR(largest, 497.68, 0.005);  // tests/reference/pile_reference.py: 497.6802
}

TEST(SingleRowPile, LargestMomentAtTheScourLine)
{
    // No horizontal force: M(z) = M0·BM(z) falls from M0 = 100 (pile_reference.py).
    SingleRowInputs in = singleRowExample();
    in.Q = 0;
    const SingleRowResults r = singleRowResults(in, singleRowStiffness(in), 0, 100);
    EXPECT_EQ(r.Mmax, 100);
    EXPECT_EQ(r.Z, 0);
    EXPECT_EQ(mask(r.X1, "###0.00000"), QStringLiteral("0.00405"));
}

TEST(SingleRowPile, NegativeMomentsAllAlongGiveTheMostNegative)
{
    // h = 8 (αh 3.1967), H0 = −50 and M0 = −450 typed: every scanned moment is negative;
    // the most negative, −495.9717, lies at 1.5016 m (pile_reference.py).
    SingleRowInputs in = singleRowExample();
    in.h = 8;
    const SingleRowResults r = singleRowResults(in, singleRowStiffness(in), -50, -450);
    EXPECT_EQ(mask(r.Mmax, "###0.0000"), QStringLiteral("-495.9717"));
    EXPECT_EQ(mask(r.Z, "###0.0000"), QStringLiteral("1.5016"));
    EXPECT_EQ(mask(r.Xtheta, "###0.00000"), QStringLiteral("0.00409"));  // from Q, not H0
}

TEST(SingleRowPile, Failures)
{
    for (double grade : {35.0, 0.0, 20.5}) {
        SingleRowInputs in = singleRowExample();
        in.grade = grade;
        EXPECT_THROW(singleRowStiffness(in), CalcError) << grade;
    }
    SingleRowInputs in = singleRowExample();
    in.h = 0;  // αh = 0: not elastic, then Δ = 0
    const SingleRowStiffness s = singleRowStiffness(in);
    EXPECT_FALSE(elasticPileCondition(s.pile.alphaH));
    EXPECT_THROW(singleRowResults(in, s, 50, 450), CalcError);
    in = singleRowExample();
    in.D = 0;  // no column
    EXPECT_THROW(singleRowResults(in, singleRowStiffness(in), 50, 450), CalcError);
    in = singleRowExample();
    in.h = 9 / 0.39958587730442524;  // αh = 9: beyond the series
    EXPECT_THROW(singleRowResults(in, singleRowStiffness(in), 50, 450), CalcError);
    EXPECT_EQ(singleRowConcreteModulus(30), 3.0e7);
    EXPECT_EQ(singleRowConcreteModulus(20), 2.6e7);
}

// ---- the multi-row pile --------------------------------------------------------------

TEST(MultiRowPile, WorkedExample)
{
    const MultiRowInputs in = multiRowExample();
    const MultiRowStiffness s = multiRowStiffness(in);
    EXPECT_DOUBLE_EQ(s.b1, 1.668);
    EXPECT_DOUBLE_EQ(round6(s.pile.alpha), 0.386115);
    EXPECT_DOUBLE_EQ(round6(s.pile.alphaH), 7.722293);
    const MultiRowResults r = multiRowForces(in, s, TwoRows);
    ASSERT_EQ(r.rowForces.size(), 2u);
    EXPECT_EQ(mask(r.rowForces[0], "#####0.000"), QStringLiteral("2446.285"));
    EXPECT_EQ(mask(r.rowForces[1], "#####0.000"), QStringLiteral("1553.715"));
    EXPECT_EQ(mask(r.Q, "####0.000"), QStringLiteral("100.000"));
    EXPECT_EQ(mask(r.Mp, "####0.000"), QStringLiteral("-403.313"));
}

// For every layout, symmetric about the cap centre or not, the pile forces balance the cap
// loads: Σ n_i·N_i = N, Σn·Q = H, Σ n_i·N_i·x_i + Σn·M_p = M.
TEST(MultiRowPile, ForcesBalanceTheCapLoads)
{
    struct Case {
        const char* name;
        std::vector<PileRow> rows;
        double xi, phi, h, H, M;
    };
    const Case cases[] = {
        {"example", TwoRows, 0.5, 30, 20, 600, 2400},
        {"driven, phi 0", TwoRows, 2.0 / 3.0, 0, 20, 600, 2400},
        {"three rows 2 4 2", {{2, -2.0}, {4, 0.0}, {2, 2.0}}, 0.5, 20, 14, 600, 2400},
        {"four rows", {{3, -4.5}, {2, -1.5}, {2, 1.5}, {3, 4.5}}, 0, 25, 18, 600, 2400},
        {"uneven 2 and 3 piles", {{2, -1.5}, {3, 1.5}}, 0.5, 30, 20, 600, 2400},
        {"rows on one side only", {{3, 0.5}, {3, 2.5}}, 0.5, 30, 20, 600, 2400},
        {"three rows 1 2 4", {{1, -3.0}, {2, 0.0}, {4, 2.0}}, 0.5, 20, 14, 600, 2400},
        {"four rows 3 2 2 1", {{3, -4.5}, {2, -1.5}, {2, 1.5}, {1, 4.5}}, 0, 25, 18, 600, 2400},
        {"uneven, loads against", {{4, -1.2}, {2, 2.4}}, 2.0 / 3.0, 30, 20, -250, -1800},
        {"uneven, no moment", {{5, -0.9}, {1, 3.0}}, 0.5, 30, 20, 0, 0},
    };
    for (const Case& c : cases) {
        MultiRowInputs in = multiRowExample();
        in.rows = double(c.rows.size());
        in.xi = c.xi;
        in.phi = c.phi;
        in.h = c.h;
        in.H = c.H;
        in.M = c.M;
        const MultiRowResults r = multiRowForces(in, multiRowStiffness(in), c.rows);
        double sumN = 0, sumNx = 0, count = 0;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            sumN += c.rows[i].count * r.rowForces[i];
            sumNx += c.rows[i].count * r.rowForces[i] * c.rows[i].distance;
            count += c.rows[i].count;
        }
        EXPECT_NEAR(sumN, 12000, 1e-7) << c.name;
        EXPECT_NEAR(count * r.Q, c.H, 1e-9) << c.name;
        EXPECT_NEAR(sumNx + count * r.Mp, c.M, 1e-7) << c.name;
    }
}

// Rows laid out unevenly about the cap centre: each row's force, Q and M_p from the cap's
// three equations solved together by tests/reference/pile_reference.py (numpy).
TEST(MultiRowPile, UnevenLayouts)
{
    struct Case {
        const char* name;
        MultiRowInputs in;
        std::vector<PileRow> rows;
        std::vector<const char*> forces;
        const char *Q, *Mp;
    };
    MultiRowInputs twoAndThree = multiRowExample();  // the 2 + 3 pile cap of the window test
    twoAndThree.L = 3.0;
    twoAndThree.n = 2;
    twoAndThree.B = 4.2;
    twoAndThree.pileTop = 100;
    twoAndThree.scourLine = 96;
    twoAndThree.s = 1.8;
    twoAndThree.N = 8000;
    twoAndThree.H = 300;
    twoAndThree.M = 1500;
    MultiRowInputs threeRows = multiRowExample();
    threeRows.rows = 3;
    threeRows.h = 14;
    threeRows.phi = 20;
    MultiRowInputs against = multiRowExample();
    against.xi = 2.0 / 3.0;
    against.H = -250;
    against.M = -1800;
    const Case cases[] = {
        {"2 piles at -1.5, 3 at +1.5", twoAndThree, {{2, -1.5}, {3, 1.5}}, {"1545.200", "1636.534"}, "60.000", "-245.760"},
        {"rows on one side only", multiRowExample(), {{3, 0.5}, {3, 2.5}}, {"3603.235", "396.765"}, "100.000", "-996.765"},
        {"three rows 1 2 4", threeRows, {{1, -3.0}, {2, 0.0}, {4, 2.0}}, {"2214.646", "1810.509", "1541.084"}, "85.714",
         "-469.248"},
        {"driven, loads against", against, {{4, -1.2}, {2, 2.4}}, {"2186.672", "1626.657"}, "-41.667", "148.012"},
    };
    for (const Case& c : cases) {
        const MultiRowResults r = multiRowForces(c.in, multiRowStiffness(c.in), c.rows);
        ASSERT_EQ(r.rowForces.size(), c.forces.size()) << c.name;
        for (size_t i = 0; i < c.forces.size(); ++i)
            EXPECT_EQ(mask(r.rowForces[i], "#####0.000"), QString::fromLatin1(c.forces[i])) << c.name << " row " << i + 1;
        EXPECT_EQ(mask(r.Q, "####0.000"), QString::fromLatin1(c.Q)) << c.name;
        EXPECT_EQ(mask(r.Mp, "####0.000"), QString::fromLatin1(c.Mp)) << c.name;
    }
}

TEST(MultiRowPile, TipAreaAndPileType)
{
    // pile_reference.py: φ = 0 with neither option gives A0 = π·d²/4 and other forces;
    // driven piles (ξ = 2/3) yet others.
    struct Case {
        const char* name;
        double phi, xi;
        const char *upper, *lower, *moment;
    };
    const Case cases[] = {
        {"phi 0, neither option", 0, 0, "2380.694", "1619.306", "-285.250"},
        {"driven", 30, 2.0 / 3.0, "2443.655", "1556.345", "-398.579"},
    };
    for (const Case& c : cases) {
        MultiRowInputs in = multiRowExample();
        in.phi = c.phi;
        in.xi = c.xi;
        const MultiRowResults r = multiRowForces(in, multiRowStiffness(in), TwoRows);
        EXPECT_EQ(mask(r.rowForces[0], "#####0.000"), QString::fromLatin1(c.upper)) << c.name;
        EXPECT_EQ(mask(r.rowForces[1], "#####0.000"), QString::fromLatin1(c.lower)) << c.name;
        EXPECT_EQ(mask(r.Q, "####0.000"), QStringLiteral("100.000")) << c.name;
        EXPECT_EQ(mask(r.Mp, "####0.000"), QString::fromLatin1(c.moment)) << c.name;
    }
}

TEST(MultiRowPile, Failures)
{
    EXPECT_TRUE(validRowCount(2));
    EXPECT_TRUE(validRowCount(50));
    for (double rows : {0.0, 1.0, 2.5, 51.0, -2.0})
        EXPECT_FALSE(validRowCount(rows)) << rows;
    MultiRowInputs in = multiRowExample();
    const MultiRowStiffness s = multiRowStiffness(in);
    EXPECT_THROW(multiRowForces(in, s, {{0, 1.8}, {0, -1.8}}), CalcError);  // Σn = 0
    EXPECT_THROW(multiRowForces(in, s, {{3, 1.8}}), CalcError);              // fewer rows than counted
    in.s = 0;  // no tip area
    EXPECT_THROW(multiRowForces(in, s, TwoRows), CalcError);
    in = multiRowExample();
    in.grade = 35;
    EXPECT_THROW(multiRowStiffness(in), CalcError);
    EXPECT_EQ(multiRowConcreteModulus(15), 2.3e7);
    EXPECT_EQ(multiRowConcreteModulus(60), 3.65e7);
}

// ---- inputs outside the model of a pile group ----------------------------------------

// A count of piles or rows is a whole number of 1 or more; a member's upper end lies above
// its lower end.
TEST(PileGroup, CountsAndLengths)
{
    for (double count : {1.0, 2.0, 50.0, 1e6})
        EXPECT_TRUE(isPileCount(count)) << count;
    for (double count : {0.0, 0.5, 0.999, 2.5, -3.0, std::nan(""), HUGE_VAL})
        EXPECT_FALSE(isPileCount(count)) << count;
    EXPECT_EQ(memberLength(10, 5), 5);
    EXPECT_EQ(memberLength(5, 5), 0);
    EXPECT_EQ(memberLength(-3, -5.5), 2.5);
    EXPECT_THROW(memberLength(2.5, 3), CalcError);
    EXPECT_THROW(memberLength(1e308, -1e308), CalcError);
}

// No pile count (a row of no piles, 2.5 piles, 2.5 rows) and a pile top below the scour
// line (a negative free length and pile weight: pile_reference.py, the pile top 0.5 m below
// gives −0.500 m and −8.482 kN) are refused; so is a column top below the pile top.
TEST(SingleRowPile, InputsOutsideTheModelAreRefused)
{
    struct Case {
        const char* name;
        std::function<void(SingleRowInputs&)> change;
        bool elevation;  // refused by the loads and the results; else by the stiffness
    };
    const Case cases[] = {
        {"no piles in the row", [](SingleRowInputs& in) { in.n = 0; }, false},
        {"2.5 piles in the row", [](SingleRowInputs& in) { in.n = 2.5; }, false},
        {"-3 piles in the row", [](SingleRowInputs& in) { in.n = -3; }, false},
        {"no rows", [](SingleRowInputs& in) { in.rows = 0; }, false},
        {"1.5 rows", [](SingleRowInputs& in) { in.rows = 1.5; }, false},
        {"pile top below the scour line", [](SingleRowInputs& in) { in.pileTop = 2.5; }, true},
        {"column top below the pile top", [](SingleRowInputs& in) { in.columnTop = 4.5; }, true},
    };
    const SingleRowStiffness good = singleRowStiffness(singleRowExample());
    for (const Case& c : cases) {
        SingleRowInputs in = singleRowExample();
        c.change(in);
        if (c.elevation) {
            EXPECT_THROW(scourLineLoads(in), CalcError) << c.name;
            EXPECT_THROW(singleRowResults(in, good, 50, 450), CalcError) << c.name;
        } else {
            EXPECT_THROW(singleRowStiffness(in), CalcError) << c.name;
        }
    }
}

// The edges inside the model: the pile top at the scour line (no free length), the column
// top at the pile top. pile_reference.py: N0 1137.445, and the results below.
TEST(SingleRowPile, PileTopAtTheScourLine)
{
    SingleRowInputs in = singleRowExample();
    in.pileTop = 3.0;
    const ScourLineLoads loads = scourLineLoads(in);
    EXPECT_EQ(mask(loads.N0, "###0.000"), QStringLiteral("1137.445"));
    EXPECT_EQ(loads.M0, 450);
    const SingleRowResults r = singleRowResults(in, singleRowStiffness(in), loads.H0, loads.M0);
    const std::array<QString, 8> shown = {mask(r.Mmax, "###0.0000"), mask(r.Z, "###0.0000"),
                                          mask(r.alphaZ, "###0.0000"), mask(r.x0, "###0.00000"),
                                          mask(r.phi0, "###0.00000"), mask(r.Xtheta, "###0.00000"),
                                          mask(r.Xm, "###0.00000"), mask(r.X1, "###0.00000")};
    EXPECT_EQ(shown, (std::array<QString, 8>{"497.6676", "1.5016", "0.6000", "0.00333", "-0.00127", "0.00610",
                                             "0.00261", "0.02095"}));
    in = singleRowExample();
    in.columnTop = in.pileTop;
    EXPECT_NO_THROW(singleRowResults(in, singleRowStiffness(in), 50, 450));
}

// A row of no piles, of 2.5 piles, of −3 piles is refused, and so is a pile top below the
// scour line, by the stiffness (before the elastic test) and by the forces.
TEST(MultiRowPile, InputsOutsideTheModelAreRefused)
{
    const MultiRowInputs in = multiRowExample();
    const MultiRowStiffness s = multiRowStiffness(in);
    const std::vector<std::vector<PileRow>> layouts = {
        {{0, 1.8}, {3, -1.8}}, {{3, 1.8}, {2.5, -1.8}}, {{-3, 1.8}, {3, -1.8}}, {{3, 1.8}, {0, 0}}};
    for (const std::vector<PileRow>& rows : layouts)
        EXPECT_THROW(multiRowForces(in, s, rows), CalcError) << rows[0].count << " " << rows[1].count;
    MultiRowInputs below = multiRowExample();
    below.pileTop = 4;  // 1 m below the scour line at 5 m
    EXPECT_THROW(multiRowStiffness(below), CalcError);
    EXPECT_THROW(multiRowForces(below, s, TwoRows), CalcError);
    MultiRowInputs noPiles = multiRowExample();
    noPiles.n = 0;
    EXPECT_THROW(multiRowStiffness(noPiles), CalcError);
    noPiles.n = 2.5;
    EXPECT_THROW(multiRowStiffness(noPiles), CalcError);
}

// Inside the model: the pile top at the scour line, rows of different counts, three rows
// (pile_reference.py).
TEST(MultiRowPile, EdgesInsideTheModel)
{
    struct Case {
        const char* name;
        double pileTop, rows;
        std::vector<PileRow> layout;
        std::vector<const char*> forces;
        const char *Q, *Mp;
    };
    const Case cases[] = {
        {"pile top at the scour line", 5, 2, TwoRows, {"2299.406", "1700.594"}, "100.000", "-138.930"},
        {"rows of 3 and 4 piles", 10, 2, {{3, 1.8}, {4, -1.8}}, {"2419.238", "1185.572"}, "85.714", "-303.967"},
        {"three rows of 3", 10, 3, {{3, 1.8}, {3, -1.8}, {3, 0}}, {"1761.748", "904.919", "1333.333"}, "66.667",
         "-247.431"},
    };
    for (const Case& c : cases) {
        MultiRowInputs in = multiRowExample();
        in.pileTop = c.pileTop;
        in.rows = c.rows;
        const MultiRowResults r = multiRowForces(in, multiRowStiffness(in), c.layout);
        ASSERT_EQ(r.rowForces.size(), c.forces.size()) << c.name;
        for (size_t i = 0; i < c.forces.size(); ++i)
            EXPECT_EQ(mask(r.rowForces[i], "#####0.000"), QString::fromLatin1(c.forces[i])) << c.name;
        EXPECT_EQ(mask(r.Q, "####0.000"), QString::fromLatin1(c.Q)) << c.name;
        EXPECT_EQ(mask(r.Mp, "####0.000"), QString::fromLatin1(c.Mp)) << c.name;
    }
}
