#include "highway/tools/polynomial_fit.h"

#include "common/calc_error.h"
#include "common/number_rules.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kc::highway::tools {

namespace {

// An (N + 1) × (N + 2) matrix indexed from 1, as the equations are written.
class NormalMatrix {
public:
    explicit NormalMatrix(int n) : cols_(size_t(n) + 2), cells_((size_t(n) + 1) * cols_, 0.0) {}
    double& operator()(int r, int c) { return cells_[size_t(r) * cols_ + size_t(c)]; }
    void swapRows(int r1, int r2, int lastCol)
    {
        for (int c = 1; c <= lastCol; ++c)
            std::swap((*this)(r1, c), (*this)(r2, c));
    }

private:
    size_t cols_;
    std::vector<double> cells_;
};

// Σ u^p (p ≥ 1) and Σ u^p·y, summed from 0.
double powerSum(const std::vector<double>& u, int p)
{
    double s = 0;
    for (double v : u)
        s += std::pow(v, p);
    return checkedFinite(s);
}

double weightedPowerSum(const std::vector<double>& u, const std::vector<double>& y, int p)
{
    double s = 0;
    for (size_t k = 0; k < u.size(); ++k)
        s += std::pow(u[k], p) * y[k];
    return checkedFinite(s);
}

// The number of different values among x.
size_t distinctCount(std::vector<double> x)
{
    std::sort(x.begin(), x.end());
    return size_t(std::unique(x.begin(), x.end()) - x.begin());
}

// The coefficients B0 … Bn of the least-squares polynomial in u through (u[k], y[k]): the
// normal equations filled row 1 first and then along the anti-diagonals, and solved by
// Gauss-Jordan elimination with partial pivoting.
std::vector<double> solveNormalEquations(const std::vector<double>& u, const std::vector<double>& y, int n)
{
    const int N = n + 1;
    NormalMatrix a(N);
    a(1, 1) = double(u.size());
    for (int j = 2; j <= N; ++j) {
        a(1, j) = powerSum(u, j - 1);
        a(j, N) = powerSum(u, j + N - 2);
    }
    // The power sums along the anti-diagonals: a(r, c) depends on r + c only.
    for (int i = 2; i <= N; ++i)
        for (int j = 1; j <= i - 1; ++j) {
            a(j + 1, i - j) = a(1, i);
            a(N + 1 - i + j, N - j) = a(N + 1 - i, N);
        }
    double sy = 0;
    for (double v : y)
        sy += v;
    a(1, N + 1) = checkedFinite(sy);
    for (int i = 2; i <= N; ++i)
        a(i, N + 1) = weightedPowerSum(u, y, i - 1);

    for (int i = 1; i <= N; ++i) {
        if (i < N) {
            int p = i;
            for (int r = i + 1; r <= N; ++r)
                if (std::fabs(a(r, i)) > std::fabs(a(p, i)))
                    p = r;
            if (p != i)
                a.swapRows(i, p, N + 1);
        }
        const double pivot = a(i, i);
        if (pivot == 0)
            throw CalcError("singular normal equations");
        for (int c = i + 1; c <= N + 1; ++c)
            a(i, c) = checkedFinite(a(i, c) / pivot);
        for (int r = 1; r <= N; ++r) {
            const double factor = a(r, i);
            if (r == i || factor == 0)
                continue;
            for (int c = i + 1; c <= N + 1; ++c)
                a(r, c) = checkedFinite(a(r, c) - a(i, c) * factor);
        }
    }
    std::vector<double> coefficients(static_cast<size_t>(N), 0.0);
    for (int k = 1; k <= N; ++k)
        coefficients[size_t(k - 1)] = a(k, N + 1);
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
    const double x1 = x.front();
    const double d = checkedFinite(x.back() - x1);
    // A last x equal to the first leaves no range to scan (a step of 0 would never end).
    if (d == 0)
        throw CalcError("no range to scan");
    const double end = checkedFinite(x1 + 1.01 * d);
    const double step = 1.1 * d / 100;
    // 92 points for d > 0; the bound only guards against a step lost in rounding.
    int points = 0;
    for (double t = x1; t <= end && points < 1000; t += step, ++points) {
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
    if (points >= 1000)
        throw CalcError("the scan did not end");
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
    fit.centre = *lo + (*hi - *lo) / 2;
    const double half = checkedFinite(*hi - *lo) / 2;
    // A power of two at least the half range: u = (x − centre)/halfRange lies in [−1, 1]
    // and is formed without a further rounding.
    fit.halfRange = half > 0 ? std::exp2(std::ceil(std::log2(half))) : 1.0;
    std::vector<double> u;
    u.reserve(x.size());
    for (double v : x)
        u.push_back(checkedFinite((v - fit.centre) / fit.halfRange));
    fit.centred = solveNormalEquations(u, y, n);
    // The same polynomial in x: Horner's scheme in u = α·x + β, α = 1/halfRange,
    // β = −centre/halfRange, on the coefficient lists.
    const double alpha = 1 / fit.halfRange;
    const double beta = checkedFinite(-fit.centre / fit.halfRange);
    std::vector<double> p{fit.centred[size_t(n)]};
    for (int k = n - 1; k >= 0; --k) {
        std::vector<double> next(p.size() + 1, 0.0);
        for (size_t j = 0; j < p.size(); ++j) {
            next[j] = checkedFinite(next[j] + beta * p[j]);
            next[j + 1] = checkedFinite(next[j + 1] + alpha * p[j]);
        }
        next[0] = checkedFinite(next[0] + fit.centred[size_t(k)]);
        p = std::move(next);
    }
    fit.coefficients = std::move(p);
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
