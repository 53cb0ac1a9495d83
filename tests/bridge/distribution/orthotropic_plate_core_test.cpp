// The orthotropic-plate method: the plate parameters and coefficients of the example deck,
// independent checks of each harmonic's term (a load over the whole width, reciprocity,
// the m-th term as the first harmonic at m·θ), the load placement fed with known tables,
// the rows, the sheet and the failures. Coefficients of the series come from
// tests/reference/orthotropic_plate_reference.py.
#include "bridge/distribution/distribution_messages.h"
#include "bridge/distribution/orthotropic_plate_core.h"
#include "common/angles_and_lists.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "gtest_lines.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::bridge::distribution;
using kc::FailureKind;
using kc::ShortPi;
using kc::test::lines;

namespace {

// N 5, L 20, LB 1.6, JX 0.02, JY 0.002, JTX+JTY 0.004, XB 7, RB 0.5, DX 0.05.
OrthotropicInputs exampleDeck()
{
    OrthotropicInputs in;
    in.spacing = 0.05;
    in.beamCount = 5;
    in.span = 20;
    in.beamWidth = 1.6;
    in.carriageway = 7;
    in.sidewalk = 0.5;
    in.jx = 0.02;
    in.jy = 0.002;
    in.torsionSum = 0.004;
    return in;
}

OrthotropicPlate examplePlate(double span = 20) { return orthotropicPlate(4, span, 0.02, 0.002, 0.004); }

InfluenceTable exampleTable(double spacing)
{
    const int points = int(std::floor(8 / spacing + 0.1)) + 1;
    return influenceCoefficients(examplePlate(), beamCoordinates(5, 4, 1.6), pointCoordinates(points, 4, spacing));
}

PlateDeck exampleGrid()
{
    return PlateDeck{4, 0.05, 7, 0.5, 161, 2};
}

// The series as it was formerly summed: the first harmonic's edge and load constants
// reused for m = 3, 5, 7 (a transcription of that procedure, kept here as the table the
// placement's own worked example was computed from).
double formerDeflection(const OrthotropicPlate& pl, double y, double x)
{
    const double s = pl.sigma, d = pl.delta, B = pl.halfWidth, th = pl.theta, lam = pl.lambda;
    auto sh = [](double v) { return (std::exp(v) - std::exp(-v)) / 2; };
    auto ch = [](double v) { return (std::exp(v) + std::exp(-v)) / 2; };
    const double P = s * ShortPi * th, Q = d * ShortPi * th;
    const double shP = sh(P), chP = ch(P), sQ = std::sin(Q), cQ = std::cos(Q);
    const double k = 2 * s * s - 2 * d * d;
    const double C1 = chP * shP * d * (k + 1) - cQ * sQ * s * (k - 1);
    const double C2 = chP * shP * d * (k + 1) + cQ * sQ * s * (k - 1);
    const double C3 = s * sQ - d * cQ, C4 = s * cQ + d * sQ;
    const double C5 = s * s * sQ + 2 * s * d * cQ - d * d * sQ, C6 = s * s * cQ - 2 * s * d * sQ - d * d * cQ;
    const double u = ShortPi * x / B, p = u * s * th, q = u * d * th;
    const double E1 = std::cos(q) * ch(p), E2 = std::sin(q) * sh(p), E3 = std::cos(q) * sh(p), E4 = std::sin(q) * ch(p);
    const double D1 = C3 * E1 - C4 * E2, D2 = C3 * E3 - C4 * E4, D3 = C5 * E3 - C6 * E4, D4 = C5 * E1 - C6 * E2;
    const double r = (s * s - d * d) / d, cs = chP - shP;
    double w = 0;
    for (int m : {1, 3, 5, 7}) {
        const double F = 1 / (4 * s * 1 * pl.jy * lam * lam * lam * m * m * m);
        const double A1 = ((sQ * chP * s / d - cQ * shP) * D1 + (2 * s * chP * cQ + sQ * shP * r) * D4) * cs * F / C1;
        const double A2 = ((sQ * shP * s / d - cQ * chP) * D2 + (2 * s * shP * cQ + sQ * chP * r) * D3) * cs * F / C2;
        const double A3 = -((sQ * shP + cQ * chP * s / d) * D2 + (cQ * shP * r - 2 * s * chP * sQ) * D3) * cs * d * F / C2;
        const double A4 = -((sQ * chP + cQ * shP * s / d) * D1 + (cQ * chP * r - 2 * s * shP * sQ) * D4) * cs * d * F / C1;
        const double a = m * lam * s, b = m * lam * d, dd = std::abs(y - x);
        const double t = (((m - 1) / 2) % 2 == 0 ? 1 : -1)
                         * (std::cos(b * y) * ch(a * y) * A1 + std::cos(b * y) * sh(a * y) * A2
                            + std::sin(b * y) * ch(a * y) * A3 / d + std::sin(b * y) * sh(a * y) * A4 / d
                            + (std::cos(b * dd) + std::sin(b * dd) * s / d) * (ch(a * dd) - sh(a * dd)) * F);
        w += t;
        if (std::abs(t / w) < 1e-6)
            break;
    }
    return w;
}

InfluenceTable formerTable()
{
    const OrthotropicPlate pl = examplePlate();
    const std::vector<double> beams = beamCoordinates(5, 4, 1.6);
    const std::vector<double> points = pointCoordinates(161, 4, 0.05);
    InfluenceTable t(5, 161);
    for (int j = 1; j <= 161; ++j) {
        double w[5], sum = 0;
        for (int i = 0; i < 5; ++i)
            sum += w[i] = formerDeflection(pl, beams[i], points[j - 1]);
        for (int i = 0; i < 5; ++i)
            t.set(i + 1, j, w[i] / sum);
    }
    return t;
}

}  // namespace

TEST(OrthotropicPlate, ExampleParameters)
{
    const OrthotropicPlate pl = examplePlate();
    EXPECT_NEAR(pl.alpha, 0.13440, 5e-6);
    EXPECT_NEAR(pl.theta, 0.35566, 5e-6);
    EXPECT_NEAR(pl.sigma, 0.75313, 5e-6);
    EXPECT_NEAR(pl.delta, 0.65788, 5e-6);
    EXPECT_DOUBLE_EQ(pl.halfWidth, 4);
    EXPECT_DOUBLE_EQ(plateSinh(1.5), (std::exp(1.5) - std::exp(-1.5)) / 2);
    EXPECT_THROW(plateCosh(710), kc::CalcError);
}

TEST(OrthotropicPlate, ExampleCoefficients)
{
    // DX 1: nine points at −4 … 4; point 1 and point 5 (reference script).
    const InfluenceTable k = exampleTable(1);
    ASSERT_EQ(k.points(), 9);
    const double point1[] = {0.5055558225, 0.3366532192, 0.1835446999, 0.0483981088, -0.0741518504};
    const double point5[] = {0.1904772104, 0.2042369508, 0.2105716777, 0.2042369508, 0.1904772104};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_NEAR(k.at(i, 1), point1[i - 1], 1e-9) << i;
        EXPECT_NEAR(k.at(i, 5), point5[i - 1], 1e-9) << i;
    }
    // Beam 1 of the deck with L = 12 under a load at the plate edge.
    const OrthotropicPlate short12 = examplePlate(12);
    const std::vector<double> y = beamCoordinates(5, 4, 1.6);
    const InfluenceTable k12 = influenceCoefficients(short12, y, {-4});
    EXPECT_NEAR(k12.at(1, 1), 0.688086167781243, 1e-9);
}

TEST(OrthotropicPlate, SymmetricAndSummingToOne)
{
    const InfluenceTable k = exampleTable(0.05);
    ASSERT_EQ(k.points(), 161);
    for (int j = 1; j <= 161; ++j) {
        double sum = 0;
        for (int i = 1; i <= 5; ++i) {
            sum += k.at(i, j);
            EXPECT_NEAR(k.at(i, j), k.at(6 - i, 162 - j), 1e-9) << i << ' ' << j;
        }
        EXPECT_NEAR(sum, 1, 1e-12) << j;
    }
}

// A load over the whole width bends the free-edged plate cylindrically: ∫ w_m(y, x) dx over
// −B … B is (−1)^((m−1)/2)·L⁴/(E·JX·m⁴·π⁴) at every beam position.
TEST(OrthotropicPlate, WholeWidthLoadBendsThePlateCylindrically)
{
    for (double span : {20.0, 12.0}) {
        const OrthotropicPlate pl = examplePlate(span);
        for (int m : {1, 3, 5, 7}) {
            const double sign = ((m - 1) / 2) % 2 == 0 ? 1 : -1;
            const double exact = sign * std::pow(span, 4) / (0.02 * std::pow(m, 4) * std::pow(ShortPi, 4));
            for (double y : beamCoordinates(5, 4, 1.6)) {
                const int n = 4000;
                const double h = 8.0 / n;
                double s = harmonicTerm(pl, m, y, -4) + harmonicTerm(pl, m, y, 4);
                for (int i = 1; i < n; ++i)
                    s += (i % 2 ? 4 : 2) * harmonicTerm(pl, m, y, -4 + i * h);
                EXPECT_NEAR(s * h / 3 / exact, 1, 1e-6) << "L " << span << " m " << m << " y " << y;
            }
        }
    }
}

TEST(OrthotropicPlate, ReciprocityAndHarmonicsAsFirstHarmonicAtMTheta)
{
    const OrthotropicPlate pl = examplePlate(12);
    const double at[] = {-4, -3.2, -1.05, 0, 0.7, 2.4, 4};
    for (int m : {1, 3, 5, 7}) {
        // The plate with m·θ in place of θ.
        OrthotropicPlate mp = pl;
        mp.theta = m * pl.theta;
        mp.lambda = ShortPi * mp.theta / pl.halfWidth;
        const double sign = ((m - 1) / 2) % 2 == 0 ? 1 : -1;
        for (double y : at) {
            for (double x : at) {
                const double w = harmonicTerm(pl, m, y, x);
                EXPECT_NEAR(w, harmonicTerm(pl, m, x, y), 1e-9 * std::abs(w) + 1e-12) << m << ' ' << y << ' ' << x;
                EXPECT_NEAR(w, sign * harmonicTerm(mp, 1, y, x), 1e-9 * std::abs(w) + 1e-12) << m;
            }
        }
    }
}

TEST(OrthotropicPlate, PlacementOnTheFormerSeriesGivesItsWorkedExample)
{
    const std::vector<PlateBeamCoefficients> c = placePlateLoads(formerTable(), exampleGrid());
    ASSERT_EQ(c.size(), 5u);
    const double expected[5][4] = {{.48137, .26328, .29217, .2494},
                                   {.43624, .23265, .24291, .18952},
                                   {.40476, .20714, .20559, .18299},
                                   {.43624, .23265, .24291, .18952},
                                   {.48137, .26328, .29217, .2494}};
    for (int b = 0; b < 5; ++b) {
        const double got[] = {c[b].vehicles, c[b].trailer, c[b].crawler, c[b].crowd};
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(kc::floorDecimals(got[k], 5), expected[b][k], 1e-12) << b << ' ' << k;
    }
    const std::vector<double> y = beamCoordinates(5, 4, 1.6);
    EXPECT_EQ(plateResultRow(1, y[0], c[0]),
              QStringLiteral("      1    -3.2         .48137            .26328           .29217              .2494"));
    EXPECT_EQ(plateResultRow(3, y[2], c[2]),
              QStringLiteral("      3     0           .40476            .20714           .20559              .18299"));
}

TEST(OrthotropicPlate, PlacementOnAStraightLine)
{
    // K(b, j) = a + s·x with s < 0: the loads stand against the left kerb (−3.5).
    const double a = 0.3, s = -0.03;
    struct Case {
        double carriageway, lanes, vehicles;
    };
    const Case cases[] = {
        {7, 2, 2 * (a + s * (-3.5 + 2.95))},  // two lanes: twice the value at 2.95 m
        {3.2, 1, a + s * (-1.6 + 1.4)},       // one lane: the value at 1.4 m
    };
    for (const Case& c : cases) {
        const std::vector<double> x = pointCoordinates(161, 4, 0.05);
        InfluenceTable k(2, 161);
        for (int j = 1; j <= 161; ++j) {
            k.set(1, j, a + s * x[j - 1]);
            k.set(2, j, -1);
        }
        const double kerb = -c.carriageway / 2;
        const PlateDeck deck{4, 0.05, c.carriageway, 0.5, 161, c.lanes};
        ASSERT_TRUE(placementStaysOnPlate(deck));
        const std::vector<PlateBeamCoefficients> r = placePlateLoads(k, deck);
        EXPECT_NEAR(r[0].vehicles, c.vehicles, 1e-12) << c.carriageway;
        if (c.carriageway >= 5.2) {
            EXPECT_NEAR(r[0].trailer, a + s * (kerb + 2.6), 1e-12);
            EXPECT_NEAR(r[0].crawler, a + s * (kerb + 2.25), 1e-12);
        }
        // Both sidewalk centres, each where positive: 0.3 + 0.03·(3.5 + 0.25) and
        // 0.3 − 0.03·3.75 both positive.
        EXPECT_NEAR(r[0].crowd, 0.5 * ((a + s * (kerb - 0.25)) + (a + s * (-kerb + 0.25))), 1e-12);
        // A line negative everywhere keeps 0.
        EXPECT_EQ(r[1].vehicles, 0);
        EXPECT_EQ(r[1].trailer, 0);
        EXPECT_EQ(r[1].crawler, 0);
        EXPECT_EQ(r[1].crowd, 0);
    }
}

// The rows are read back from the report in the window's test.
TEST(OrthotropicPlate, MendedPlacementOfTheExampleDeck)
{
    const std::vector<PlateBeamCoefficients> c = placePlateLoads(exampleTable(0.05), exampleGrid());
    const double expected[3][4] = {{0.4740751814, 0.2596171799, 0.2874074156, 0.2426693952},
                                   {0.4428919600, 0.2363933121, 0.2478044118, 0.1936359326},
                                   {0.4071001105, 0.2080215115, 0.2065420255, 0.1858626085}};
    ASSERT_EQ(c.size(), 5u);
    for (int b = 0; b < 5; ++b) {
        const double* e = expected[b < 3 ? b : 4 - b];
        EXPECT_NEAR(c[b].vehicles, e[0], 1e-9) << b;
        EXPECT_NEAR(c[b].trailer, e[1], 1e-9) << b;
        EXPECT_NEAR(c[b].crawler, e[2], 1e-9) << b;
        EXPECT_NEAR(c[b].crowd, e[3], 1e-9) << b;
    }
}

// The layouts on a plate of B = 8 m whose one beam has the line a + s·x at every point.
TEST(OrthotropicPlate, Layouts)
{
    const double a = 0.2, s = 0.01;
    const std::vector<double> x = pointCoordinates(321, 8, 0.05);
    InfluenceTable k(1, 321);
    for (int j = 1; j <= 321; ++j)
        k.set(1, j, a + s * x[j - 1]);
    auto placed = [&](double carriageway) {
        const PlateDeck deck{8, 0.05, carriageway, 0.3, 321, plateLaneCount(carriageway)};
        EXPECT_TRUE(placementStaysOnPlate(deck)) << carriageway;
        return placePlateLoads(k, deck).front();
    };
    // XB 5.2: one trailer position, 1.25 m from both kerbs (its resultant on the centre line).
    EXPECT_NEAR(placed(5.2).trailer, a, 1e-12);
    // XB 4.5: one crawler position, its tracks symmetric about the centre line.
    EXPECT_NEAR(placed(4.5).crawler, a, 1e-12);
    // XB 3: one lane, five positions; the last puts the wheels at −0.8 and 1.0.
    EXPECT_NEAR(placed(3).vehicles, a + s * 0.1, 1e-12);
    // XB 2.7: no lane, no vehicle position.
    EXPECT_EQ(placed(2.7).vehicles, 0);
    // XB 12.2: four lanes, three positions; 0.67 × the best eight-wheel half-sum, above the
    // two-lane value (2·(a + s·3.15)). The last position puts the first wheel at −5.5, the
    // eight wheels' mean at −5.5 + 44.4/8 = 0.05.
    EXPECT_NEAR(placed(12.2).vehicles, 0.67 * 4 * (a + s * 0.05), 1e-12);
    // The crowd at both sidewalk centres (±(XB/2 + 0.15)), each positive.
    EXPECT_NEAR(placed(12.2).crowd, 0.3 * 2 * a, 1e-12);
}

TEST(OrthotropicPlate, LaneCount)
{
    const std::pair<double, double> cases[] = {{7, 2}, {9, 3}, {12.2, 4}, {15.2, 4}, {0, 0}, {-1, -1}};
    for (const auto& [xb, lanes] : cases)
        EXPECT_EQ(plateLaneCount(xb), lanes) << xb;
    OrthotropicInputs in = exampleDeck();
    const kc::Outcome out = runOrthotropicPlate(in);
    ASSERT_TRUE(out.ok());
    EXPECT_TRUE(out.lines().contains(QStringLiteral("     行车道宽度(m)XB= 7  ( 2横向布置车道数)")));
}

TEST(OrthotropicPlate, RowCells)
{
    PlateBeamCoefficients c{0, -0.0123, 1.2345678, 0.1};
    // " 0" and "-.0123" padded; " 1.23456" (8 characters) beyond the covered lengths keeps
    // blanks up to the width.
    EXPECT_EQ(plateResultRow(2, 0, c), QStringLiteral("      2     0           0                -.0123            1.23456             .1"));
    PlateBeamCoefficients wide{123.456789, 0, 0, 0};
    EXPECT_EQ(plateResultRow(123456, -123456.789, wide),
              QStringLiteral("      123456 -123456.789  123.45678         0                0                   0"));
}

TEST(OrthotropicPlate, DetailTable)
{
    OrthotropicInputs in = exampleDeck();
    in.detailTable = true;
    const kc::Outcome out = runOrthotropicPlate(in);
    ASSERT_TRUE(out.ok());
    const int at = int(out.lines().indexOf(QStringLiteral("     荷载作用下的影响线坐标")));
    ASSERT_GT(at, 0);
    EXPECT_EQ(out.lines()[at - 1], QString());
    EXPECT_EQ(out.lines()[at - 2], QString());
    EXPECT_EQ(out.lines()[at - 3], QStringLiteral("      5                  3.2"));
    EXPECT_EQ(out.lines()[at + 2], QStringLiteral("     No.    Y（序号）"));
    EXPECT_EQ(out.lines()[at + 3], QStringLiteral("     梁号 1     梁号 2     梁号 3     梁号 4     梁号 5     "));
    EXPECT_EQ(out.lines()[at + 4], QStringLiteral("      1    -4"));
    // Point 32 at −2.45 prints a hundredth low, its coordinate cut from just below.
    EXPECT_TRUE(out.lines().contains(QStringLiteral("      32    -2.46")));
    EXPECT_EQ(out.lines().size(), runOrthotropicPlate(exampleDeck()).lines().size() + 4 + 1 + 2 * 161);

    // DX 1: points 1, 5 and 9, cut to four decimals (reference script).
    in.spacing = 1;
    const kc::Outcome coarse = runOrthotropicPlate(in);
    ASSERT_TRUE(coarse.ok());
    const int first = int(coarse.lines().indexOf(QStringLiteral("      1    -4")));
    ASSERT_GT(first, 0);
    EXPECT_EQ(coarse.lines()[first + 1], QStringLiteral("      .5055      .3366      .1835      .0483     -.0742     "));
    EXPECT_EQ(coarse.lines()[first + 8], QStringLiteral("      5     0"));
    EXPECT_EQ(coarse.lines()[first + 9], QStringLiteral("      .1904      .2042      .2105      .2042      .1904     "));
    EXPECT_EQ(coarse.lines()[first + 17], QStringLiteral("     -.0742      .0483      .1835      .3366      .5055     "));
    EXPECT_EQ(coarse.lines()[first + 18], QString());
}

TEST(OrthotropicPlate, Failures)
{
    struct Case {
        const char* name;
        void (*change)(OrthotropicInputs&);
        FailureKind kind;
        QString text;
    };
    const QString computeText = DistributionComputeErrorMessage;
    const Case cases[] = {
        {"all empty but DX", [](OrthotropicInputs& in) { in = OrthotropicInputs{}; in.spacing = 0.05; },
         FailureKind::InputError, OrthotropicMissingInputMessage},
        {"JY zero", [](OrthotropicInputs& in) { in.jy = 0; }, FailureKind::InputError, OrthotropicMissingInputMessage},
        {"N not whole", [](OrthotropicInputs& in) { in.beamCount = 4.5; }, FailureKind::InputError, WholeBeamCountMessage},
        {"DX zero", [](OrthotropicInputs& in) { in.spacing = 0; }, FailureKind::ComputeError, computeText},
        {"carriageway wider than the plate", [](OrthotropicInputs& in) { in.carriageway = 8.5; },
         FailureKind::InputError, OrthotropicLoadOutsidePlateMessage},
        {"sidewalk beyond the plate", [](OrthotropicInputs& in) { in.sidewalk = 1.2; }, FailureKind::InputError,
         OrthotropicLoadOutsidePlateMessage},
        {"DX negative", [](OrthotropicInputs& in) { in.spacing = -0.05; }, FailureKind::InputError,
         OrthotropicLoadOutsidePlateMessage},
        {"N 16", [](OrthotropicInputs& in) { in.beamCount = 16; }, FailureKind::ComputeError, computeText},
        {"N negative", [](OrthotropicInputs& in) { in.beamCount = -5; in.beamWidth = -1.6; }, FailureKind::ComputeError,
         computeText},
        {"1951 points", [](OrthotropicInputs& in) { in.beamCount = 10; in.beamWidth = 9.75; }, FailureKind::ComputeError,
         computeText},
        {"negative lane count", [](OrthotropicInputs& in) { in.carriageway = -1; }, FailureKind::ComputeError,
         computeText},
        {"alpha one", [](OrthotropicInputs& in) { in.torsionSum = 2 * std::sqrt(0.02 * 0.002) / 0.425; },
         FailureKind::ComputeError, computeText},
        {"alpha above one", [](OrthotropicInputs& in) { in.torsionSum = 1; }, FailureKind::ComputeError, computeText},
        {"JX and JY of opposite signs", [](OrthotropicInputs& in) { in.jy = -0.002; }, FailureKind::ComputeError,
         computeText},
        {"overflow", [](OrthotropicInputs& in) { in.span = 0.001; }, FailureKind::ComputeError, computeText},
    };
    for (const Case& c : cases) {
        OrthotropicInputs in = exampleDeck();
        c.change(in);
        const kc::Outcome out = runOrthotropicPlate(in);
        ASSERT_FALSE(out.ok()) << c.name;
        EXPECT_EQ(out.failure().kind, c.kind) << c.name;
        EXPECT_EQ(out.failure().text, c.text) << c.name;
    }
}

TEST(OrthotropicPlate, MostLoadPoints)
{
    // N·LB = 97.49 m with DX 0.05: 1950 points pass.
    OrthotropicInputs in = exampleDeck();
    in.beamCount = 10;
    in.beamWidth = 9.749;
    EXPECT_TRUE(runOrthotropicPlate(in).ok());
}
