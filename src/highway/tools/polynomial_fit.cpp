#include "highway/tools/polynomial_fit.h"

#include "common/calc_error.h"
#include "common/number_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace kc::highway::tools {

namespace {

// The number of different values among x.
size_t distinctCount(std::vector<double> x)
{
    std::sort(x.begin(), x.end());
    return size_t(std::unique(x.begin(), x.end()) - x.begin());
}

// Extended precision for the solve: the typed figures and every step carry about three
// more decimal digits than a double, so that figures close together (x values 10^-6
// apart) keep the digits the listed coefficients need.
using Wide = long double;

// A typed figure in extended precision: the shortest decimal that reads back as the double
// (the figure as typed, whenever it had at most 15 significant digits), read anew.
Wide typedFigure(double v)
{
    // Written and read with to_chars/from_chars: the same digits in every locale.
    char text[64];
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, v);
    Wide w = v;
    std::from_chars(text, r.ptr, w);
    return w;
}

// The least-squares coefficients B0 … Bn of the polynomial in u through (u[k], y[k]), by
// Householder's orthogonal factorisation of the matrix of the powers u^j (never the normal
// equations, which square its condition). Throws CalcError when the factor R shows the
// columns dependent within the precision of the solve: the data cannot resolve the
// polynomial, and its digits would be wrong.
std::vector<Wide> solveLeastSquares(const std::vector<Wide>& u, const std::vector<Wide>& y, int n)
{
    const size_t rows = u.size();
    const size_t cols = size_t(n) + 1;
    // Column-major matrix of the powers, and the right-hand side.
    std::vector<Wide> a(rows * cols);
    for (size_t k = 0; k < rows; ++k) {
        Wide p = 1;
        for (size_t j = 0; j < cols; ++j) {
            a[j * rows + k] = p;
            p *= u[k];
        }
    }
    std::vector<Wide> b = y;
    Wide largestDiagonal = 0;
    std::vector<Wide> diagonal(cols);
    for (size_t j = 0; j < cols; ++j) {
        Wide* col = &a[j * rows];
        Wide norm = 0;
        for (size_t k = j; k < rows; ++k)
            norm += col[k] * col[k];
        norm = std::sqrt(norm);
        if (norm == 0)
            throw CalcError("the powers are dependent");
        const Wide alpha = col[j] > 0 ? -norm : norm;
        // v = column − alpha·e_j, kept in the column; H = I − 2vvᵀ/vᵀv.
        col[j] -= alpha;
        Wide vv = 0;
        for (size_t k = j; k < rows; ++k)
            vv += col[k] * col[k];
        // The reflection I - 2vvᵀ/vᵀv applied to one column from row j on.
        const auto reflect = [&](Wide* other) {
            Wide dot = 0;
            for (size_t k = j; k < rows; ++k)
                dot += col[k] * other[k];
            const Wide f = 2 * dot / vv;
            for (size_t k = j; k < rows; ++k)
                other[k] -= f * col[k];
        };
        for (size_t c = j + 1; c < cols; ++c)
            reflect(&a[c * rows]);
        reflect(b.data());
        diagonal[j] = alpha;
        largestDiagonal = std::max(largestDiagonal, std::fabs(alpha));
    }
    // A diagonal of R this small beside the largest leaves the solve with fewer than six
    // of its digits: the coefficients would be listed with digits the data do not give.
    const Wide unresolved = largestDiagonal * std::numeric_limits<Wide>::epsilon() * 1e6L * Wide(rows);
    for (Wide d : diagonal)
        if (std::fabs(d) <= unresolved)
            throw CalcError("the data cannot resolve the polynomial");
    // Back substitution R·B = Qᵀy; R is the upper part of a, its diagonal kept aside.
    std::vector<Wide> coefficients(cols);
    for (size_t j = cols; j-- > 0;) {
        Wide s = b[j];
        for (size_t c = j + 1; c < cols; ++c)
            s -= a[c * rows + j] * coefficients[c];
        coefficients[j] = s / diagonal[j];
    }
    return coefficients;
}

// The extremes of the pairs, then of the curve given by value over the scan range.
template <typename Value>
CurveExtremes scanExtremes(const Value& value, const std::vector<double>& x, const std::vector<double>& y)
{
    CurveExtremes e;
    for (size_t k = 0; k < x.size(); ++k) {
        if (y[k] > e.yMax) {
            e.yMax = y[k];
            e.xMax = x[k];
        }
        if (y[k] < e.yMin) {
            e.yMin = y[k];
            e.xMin = x[k];
        }
    }
    if (x.empty())
        return e;
    // The data's x range, from the smallest x to the largest whatever the order of the
    // pairs, and only that range: the curve beyond the data is no fit of them.
    const auto [lo, hi] = std::minmax_element(x.begin(), x.end());
    const double d = checkedFinite(*hi - *lo);
    // Equal x everywhere leaves no range to scan.
    if (d == 0)
        throw CalcError("no range to scan");
    const double step = 1.1 * d / 100;
    // 91 points a step apart from the smallest x (the step taken as a multiple, so that no
    // rounding adds up), then the largest x itself.
    for (int k = 0; k <= 91; ++k) {
        const double t = k <= 90 ? *lo + k * step : *hi;
        if (t > *hi)
            break;
        const double v = value(t);
        if (v < e.yMin) {
            e.yMin = v;
            e.xMin = t;
        }
        if (v > e.yMax) {
            e.yMax = v;
            e.xMax = t;
        }
    }
    return e;
}

}  // namespace

double FittedPolynomial::value(double x) const
{
    return polynomialValue(centred, checkedFinite((x - centre) / halfRange));
}

FittedPolynomial fitPolynomialCentred(const std::vector<double>& x, const std::vector<double>& y, int n)
{
    if (n < 0 || n > MostPolynomialDegree || x.size() != y.size() || x.empty())
        throw CalcError("degree out of range");
    // Fewer distinct x than coefficients leave the polynomial undetermined.
    if (distinctCount(x) < size_t(n) + 1)
        throw CalcError("fewer distinct x than coefficients");
    // The equations are solved in u, but data whose power sums in x overflow (as the
    // normal equations in x would) have no coefficients to show: refused as before.
    double powers = 0, weighted = 0;
    for (size_t k = 0; k < x.size(); ++k) {
        powers += std::pow(std::fabs(x[k]), 2 * n);
        weighted += std::pow(std::fabs(x[k]), n) * std::fabs(y[k]);
    }
    checkedFinite(powers);
    checkedFinite(weighted);
    const auto [lo, hi] = std::minmax_element(x.begin(), x.end());
    FittedPolynomial fit;
    const Wide low = typedFigure(*lo);
    const Wide high = typedFigure(*hi);
    const Wide centre = low + (high - low) / 2;
    fit.centre = double(centre);
    const double half = checkedFinite(double((high - low) / 2));
    // A power of two at least the half range: u = (x − centre)/halfRange lies in [−1, 1]
    // and is formed without a further rounding.
    fit.halfRange = half > 0 ? std::exp2(std::ceil(std::log2(half))) : 1.0;
    std::vector<Wide> u, w;
    u.reserve(x.size());
    w.reserve(y.size());
    for (size_t k = 0; k < x.size(); ++k) {
        u.push_back((typedFigure(x[k]) - centre) / fit.halfRange);
        w.push_back(typedFigure(y[k]));
    }
    const std::vector<Wide> b = solveLeastSquares(u, w, n);
    fit.centred.clear();
    for (Wide v : b)
        fit.centred.push_back(checkedFinite(double(v)));
    // The same polynomial in x: Horner's scheme in u = α·x + β, α = 1/halfRange,
    // β = −centre/halfRange, on the coefficient lists.
    const Wide alpha = 1 / Wide(fit.halfRange);
    const Wide beta = -centre / fit.halfRange;
    std::vector<Wide> p{b[size_t(n)]};
    for (int k = n - 1; k >= 0; --k) {
        std::vector<Wide> next(p.size() + 1, 0.0L);
        for (size_t j = 0; j < p.size(); ++j) {
            next[j] += beta * p[j];
            next[j + 1] += alpha * p[j];
        }
        next[0] += b[size_t(k)];
        p = std::move(next);
    }
    for (Wide v : p)
        fit.coefficients.push_back(checkedFinite(double(v)));
    return fit;
}

std::vector<double> fitPolynomial(const std::vector<double>& x, const std::vector<double>& y, int n)
{
    return fitPolynomialCentred(x, y, n).coefficients;
}

double polynomialValue(const std::vector<double>& coefficients, double t)
{
    double y = coefficients.at(0) + (coefficients.size() > 1 ? coefficients[1] * t : 0.0);
    double power = t;
    for (size_t i = 2; i < coefficients.size(); ++i) {
        power *= t;
        y += coefficients[i] * power;
    }
    return checkedFinite(y);
}

CurveExtremes polynomialExtremes(const std::vector<double>& coefficients, const std::vector<double>& x,
                                 const std::vector<double>& y)
{
    return scanExtremes([&](double t) { return polynomialValue(coefficients, t); }, x, y);
}

kc::Outcome polynomialFitLines(const std::vector<double>& x, const std::vector<double>& y, int n)
{
    if (n < 1 || n > MostPolynomialDegree || x.empty())
        return kc::inputError(CheckInputsText);
    // A degree the points cannot determine is refused before anything is listed.
    if (distinctCount(x) < size_t(n) + 1)
        return kc::inputError(CheckInputsText);
    const FittedPolynomial fit = fitPolynomialCentred(x, y, n);
    const std::vector<double>& coefficients = fit.coefficients;
    QStringList lines{QStringLiteral("拟合曲线为：") + numberText(n) + QStringLiteral("次多项式，各项系数为：")};
    for (int i = 0; i <= n; ++i)
        lines << QStringLiteral("A") + QString::number(i) + QStringLiteral("＝")
                     + numberText(roundHalfUp(coefficients[size_t(i)], 4));
    const CurveExtremes e = scanExtremes([&fit](double t) { return fit.value(t); }, x, y);
    lines << QString() << QStringLiteral("拟合曲线段内Ymax＝") + numberText(roundHalfUp(e.yMax, 3))
          << QStringLiteral("对应的      Xman＝") + numberText(roundHalfUp(e.xMax, 3))
          << QStringLiteral("Y的极小值   Ymin＝") + numberText(roundHalfUp(e.yMin, 3))
          << QStringLiteral("对应的      Xmin＝") + numberText(roundHalfUp(e.xMin, 3));
    return lines;
}

}  // namespace kc::highway::tools
