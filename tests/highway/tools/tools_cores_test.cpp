// Independent checks of the tools cores: exact data recovered, least-squares optimality,
// closed-form areas, points on both lines, rebar weights, and a segment against its sector.
#include "highway/tools/common_formulas.h"
#include "highway/tools/curve_fitting.h"
#include "highway/tools/line_intersection.h"
#include "highway/tools/polygon_area.h"
#include "highway/tools/polynomial_fit.h"
#include "common/angles_and_lists.h"
#include "common/calc_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kc::highway::tools;

namespace {

std::vector<double> polynomialPoints(const std::vector<double>& coefficients, const std::vector<double>& x)
{
    std::vector<double> y;
    for (double t : x) {
        double v = 0;
        for (size_t i = coefficients.size(); i-- > 0;)
            v = v * t + coefficients[i];  // Horner, not the code under test
        y.push_back(v);
    }
    return y;
}

}  // namespace

TEST(PolynomialFit, RecoversTheCoefficientsOfExactPoints)
{
    struct Case {
        std::vector<double> coefficients;
        std::vector<double> x;
    };
    const std::vector<Case> cases = {
        {{1.5, -2, 0.25, 0.125}, {-2, -1.5, -1, -0.5, 0, 0.5, 1, 1.5, 2}},
        {{3, 0.5, -1, 0.75, 0.2, -0.1}, {-1, -0.8, -0.6, -0.4, -0.2, 0, 0.2, 0.4, 0.6, 0.8, 1}},
        {{-7, 2}, {10, 11, 12, 13}},
        // Decreasing x and a point out of order: the fit does not depend on the order.
        {{0.5, 0, 1}, {3, 1, 2, 0, -1}},
    };
    for (const Case& c : cases) {
        const std::vector<double> got =
            fitPolynomial(c.x, polynomialPoints(c.coefficients, c.x), int(c.coefficients.size()) - 1);
        ASSERT_EQ(got.size(), c.coefficients.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.coefficients[i], 1e-9) << "coefficient " << i;
    }
}

TEST(PolynomialFit, SingularEquationsAndDegenerateScansFail)
{
    // One point cannot carry a line: the second pivot is exactly 0.
    EXPECT_THROW(fitPolynomial({2}, {3}, 1), kc::CalcError);
    EXPECT_THROW(fitPolynomial({1, 2, 3}, {1, 2, 3}, MostPolynomialDegree + 1), kc::CalcError);
    // Every x the same: no range to scan (a first x equal to the last leaves the range
    // from the smallest x to the largest).
    EXPECT_THROW(polynomialExtremes({0, 1}, {1, 1, 1}, {1, 2, 3}), kc::CalcError);
    EXPECT_NO_THROW(polynomialExtremes({0, 1}, {1, 2, 1}, {1, 2, 3}));
    // A degree below 1 is refused before anything is computed.
    EXPECT_FALSE(polynomialFitLines({1, 2, 3}, {1, 2, 3}, 0).ok());
}

TEST(CurveFitting, TheLineOfEachFamilyMinimisesTheSquaredResiduals)
{
    const double c = 20;
    const std::vector<double> x = {1, 2, 3, 4, 5, 6};
    const std::vector<double> y = {2.1, 3.9, 6.2, 7.8, 10.1, 11.7};
    // The transformed pairs, written out here independently of the code under test.
    auto transformed = [&](int family, double xi, double yi) -> std::pair<double, double> {
        switch (family) {
        case 1: return {std::log(xi), std::log(yi)};
        case 2: return {xi, std::log(yi)};
        case 3: return {1 / xi, std::log(yi)};
        case 4: return {std::log(xi), yi};
        case 5: return {1 / xi, 1 / yi};
        case 6: return {xi, std::log(c / yi - 1)};
        case 7: return {xi, std::log(1 - yi / c)};
        default: return {xi, yi};
        }
    };
    for (int family = 0; family < CurveFamilies; ++family) {
        const kc::Result<CurveFit> fit = fitCurve(family, x, y, c);
        ASSERT_TRUE(fit.ok()) << "family " << family;
        const double a0 = fit->coefficients.lineIntercept;
        const double b0 = fit->coefficients.lineSlope;
        auto ssr = [&](double a, double b) {
            double s = 0;
            for (size_t i = 0; i < x.size(); ++i) {
                const auto [tx, ty] = transformed(family, x[i], y[i]);
                s += (ty - a - b * tx) * (ty - a - b * tx);
            }
            return s;
        };
        const double best = ssr(a0, b0);
        for (double h : {1e-3, 1e-5, -1e-3, -1e-5}) {
            EXPECT_GE(ssr(a0 + h, b0), best) << "family " << family << " A step " << h;
            EXPECT_GE(ssr(a0, b0 + h), best) << "family " << family << " B step " << h;
        }
        EXPECT_GT(fit->correlation, 0.9) << "family " << family;
    }
}

TEST(CurveFitting, FittedValuesFollowTheFamilyFormula)
{
    // Family 7 keeps a = −A/B and b = −B: ŷ = c·(1 − e^(a·b − b·x)) = c·(1 − e^(A + B·x)).
    CurveCoefficients k{0.3, -0.2, 0, 0, 10};
    EXPECT_NEAR(evaluateCurve(7, k, 2), 10 * (1 - std::exp(0.3 - 0.4)), 1e-12);
    EXPECT_DOUBLE_EQ(k.coefA, 1.5);
    EXPECT_DOUBLE_EQ(k.coefB, 0.2);
    // Family 1 at a negative x with a fractional power, family 4 at x = 0: no value.
    CurveCoefficients power{0, 0.5, 1, 0.5, 0};
    EXPECT_THROW(evaluateCurve(1, power, -4), kc::CalcError);
    EXPECT_THROW(evaluateCurve(4, power, 0), kc::CalcError);
}

TEST(PolygonArea, RotatedRectangleAndRegularPolygon)
{
    // A 3 × 4 rectangle turned by 0.7 rad about the origin and shifted by (1000, −250).
    const double t = 0.7;
    std::vector<double> x, y;
    for (const auto& [u, v] : std::vector<std::pair<double, double>>{{0, 0}, {3, 0}, {3, 4}, {0, 4}}) {
        x.push_back(1000 + u * std::cos(t) - v * std::sin(t));
        y.push_back(-250 + u * std::sin(t) + v * std::cos(t));
    }
    EXPECT_NEAR(polygonArea(x, y), 12, 1e-9);
    EXPECT_NEAR(polygonArea({x.rbegin(), x.rend()}, {y.rbegin(), y.rend()}), 12, 1e-9);

    const int n = 1000;
    const double r = 25;
    std::vector<double> px, py;
    for (int i = 0; i < n; ++i) {
        px.push_back(r * std::cos(2 * M_PI * i / n));
        py.push_back(r * std::sin(2 * M_PI * i / n));
    }
    EXPECT_NEAR(polygonArea(px, py), n / 2.0 * r * r * std::sin(2 * M_PI / n), 1e-9);
    EXPECT_THROW(polygonArea({}, {}), kc::CalcError);
}

TEST(LineIntersections, ThePointLiesOnBothLines)
{
    struct Lines {
        double x1, y1, x2, y2, x3, y3, u;
    };
    for (const Lines& l : std::vector<Lines>{{0, 0, 10, 10, 0, 10, -1},
                                              {1.25, -3.5, 7.75, 2.125, 4, 9, 0.75},
                                              {100.5, 200.25, 100.5, 300, 50, 60, -2.5},
                                              {-5, 3, 8, 3.5, 2, -1, 0.1}}) {
        const PlanePoint p = intersectLineWithSlope(l.x1, l.y1, l.x2, l.y2, l.x3, l.y3, l.u);
        const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
        EXPECT_LT(std::fabs((p.x - l.x1) * dy - (p.y - l.y1) * dx) / std::hypot(dx, dy), 1e-9);
        EXPECT_LT(std::fabs(p.y - l.y3 - (p.x - l.x3) / l.u), 1e-9);
    }
    EXPECT_THROW(intersectLineWithSlope(0, 0, 1, 1, 0, 5, 1), kc::CalcError);

    struct FourPoints {
        double x1, y1, x2, y2, x3, y3, x4, y4;
    };
    for (const FourPoints& l : std::vector<FourPoints>{{0, 0, 2, 2, 0, 2, 2, 0},
                                                        {1.5, 2.5, 9.25, -3, -4, -4, 6, 7.5},
                                                        {3, 0, 3, 9, -1, 2, 5, 4},
                                                        {-2, 1, 7, 1.5, 0.5, -8, 0.5, 8}}) {
        const std::optional<PlanePoint> p = intersectTwoLines(l.x1, l.y1, l.x2, l.y2, l.x3, l.y3, l.x4, l.y4);
        ASSERT_TRUE(p);
        auto residual = [&](double ax, double ay, double bx, double by) {
            return std::fabs((p->x - ax) * (by - ay) - (p->y - ay) * (bx - ax)) / std::hypot(bx - ax, by - ay);
        };
        EXPECT_LT(residual(l.x1, l.y1, l.x2, l.y2), 1e-9);
        EXPECT_LT(residual(l.x3, l.y3, l.x4, l.y4), 1e-9);
    }
    EXPECT_FALSE(intersectTwoLines(1, 0, 1, 5, 2, 0, 2, 5));
    EXPECT_THROW(intersectTwoLines(0, 0, 2, 2, 0, 1, 2, 3), kc::CalcError);
}

TEST(CommonFormulas, RebarWeightsPerMetre)
{
    const std::vector<std::pair<double, const char*>> bars = {{6, "0.222"},  {8, "0.395"},  {10, "0.617"}, {12, "0.888"},
                                                              {16, "1.578"}, {20, "2.466"}, {25, "3.853"}};
    for (const auto& [diameter, weight] : bars)
        EXPECT_EQ(rebarWeightCell(rebarWeight(diameter, 100, 1)), QString::fromLatin1(weight)) << diameter;
    EXPECT_EQ(rebarWeightCell(rebarWeight(10, 0, 1)), QString());
}

TEST(CommonFormulas, SegmentPlusTriangleIsTheSector)
{
    for (const auto& [radius, degrees] : std::vector<std::pair<double, double>>{{1, 90}, {2.5, 30}, {10, 75.5}, {3, 170}}) {
        const double alpha = degrees * kc::ShortPi / 180;
        const double triangle = radius * radius * std::sin(2 * alpha) / 2;
        // The sector over the central angle 2α is the ring sector with no inner radius.
        EXPECT_NEAR(segmentArea(radius, degrees) + triangle, ringSectorArea(radius, 0, 2 * degrees), 1e-12);
    }
    EXPECT_EQ(segmentText(segmentArea(1, 90)), QStringLiteral("1.5708"));
    EXPECT_EQ(ringSectorText(ringSectorArea(2, 1, 90)), QStringLiteral("2.356"));
}

// Lines parallel in their typed decimals are refused, however their doubles round; lines
// meeting far away keep their point. Expected values: tests/reference/tools_reference.py.
TEST(LineIntersection, ParallelWithinTheRoundingOfTheTypedFigures)
{
    EXPECT_THROW(intersectTwoLines(3026592.317, 373785.942, 3026609.317, 373809.442, 3026625.09, 373660.605,
                                   3026626.79, 373662.955),
                 kc::CalcError);
    EXPECT_THROW(intersectLineWithSlope(102.5, 3.2, 108.5, 11.2, 122.5, 3.2, 0.75), kc::CalcError);
    const std::optional<PlanePoint> far = intersectTwoLines(0, 0, 100, 1, 0, 0.5, 100, 1.4999);
    ASSERT_TRUE(far);
    EXPECT_NEAR(far->x, 500000, 1e-6);
    EXPECT_NEAR(far->y, 5000, 1e-8);
    const PlanePoint slope = intersectLineWithSlope(0, 0, 4, 3, 10, 0, 1.3334);
    EXPECT_NEAR(slope.x, -200000, 1e-5);
    EXPECT_NEAR(slope.y, -150000, 1e-5);
}

// x values 10^-6 apart beside others 1 apart: the fit keeps the digits it is listed with,
// and the extremes come from the data's x range whatever the order of the pairs. Expected
// values: the exact rational fit of tests/reference/planning_reference.py ("close x",
// "4x-x^2").
TEST(PolynomialFit, CloseXAndTheOrderOfThePairs)
{
    const std::vector<double> a = fitPolynomial({1, 1.000001, 2, 3}, {1, 2, 3, 5}, 3);
    ASSERT_EQ(a.size(), 4u);
    EXPECT_NEAR(a[0], -2999999.49999625, 1e-5);
    EXPECT_NEAR(a[1], 5499999.249993125, 1e-5);
    EXPECT_NEAR(a[2], -2999998.49999625, 1e-5);
    EXPECT_NEAR(a[3], 499999.749999375, 1e-6);
    for (const auto& [x, y] : std::vector<std::pair<std::vector<double>, std::vector<double>>>{
             {{0, 1, 3, 4}, {0, 3, 3, 0}}, {{4, 3, 1, 0}, {0, 3, 3, 0}}, {{3, 0, 4, 1}, {3, 0, 0, 3}}}) {
        const CurveExtremes e = polynomialExtremes({0, 4, -1}, x, y);
        EXPECT_NEAR(e.yMax, 3.9996, 1e-12);
        EXPECT_NEAR(e.xMax, 1.98, 1e-12);
        EXPECT_GE(e.xMin, 0);
        EXPECT_LE(e.xMin, 4);
    }
}
