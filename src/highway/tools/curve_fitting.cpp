/*
 * Fits a curve by mapping each pair to a point on a straight line, solving that line by least
 * squares and converting its intercept and slope back into the curve's coefficients. fitCurve does
 * this through transformPair and leaves a CurveFit, which evaluateCurve and curveFitLines then
 * work from. Evaluation rewrites the derived coefficients in the struct it is given, so that
 * struct is shared, writable state. Too few or degenerate data come back as an input error, while
 * arithmetic failures leave as exceptions.
 */
#include "highway/tools/curve_fitting.h"

#include "common/calc_error.h"
#include "common/number_rules.h"

#include <array>
#include <cmath>
#include <limits>

namespace kc::highway::tools {

namespace {

double checkedExp(double x)
{
    // Overflow to infinity is caught here; underflow to 0 passes as a value.
    return checkedFinite(std::exp(x));
}

// The first step of xian: a and b of the family from A and B.
void updateCoefficients(int family, CurveCoefficients& k)
{
    switch (family) {
    case 1:
    case 2:
    case 3:
        // The line was fitted to ln y, so its intercept is ln a; b is already the slope.
        k.coefA = checkedExp(k.lineIntercept);
        break;
    case 7:
        // The fitted line is a·b − b·x, so the slope is −b and the intercept a·b. A = 1 and B =
        // −0.5 give a = 2 and b = 0.5; a zero slope fails in the division.
        k.coefA = -checkedDiv(k.lineIntercept, k.lineSlope);
        k.coefB = -k.lineSlope;
        break;
    default:
        break;
    }
}

}  // namespace

QString curveFamilyCaption(int family)
{
    static const std::array<const char*, CurveFamilies> captions = {
        "y=a+b*x", "y=a*x^b", "y=a*e^(bx)", "y=a*e^(b/x)", "y=a+b*ln(x)", "y=x/(a*x+b)", "y=c/(1+e^(a+b*x))",
        "y=c*〔1-e^(a*b-b*x)〕"};
    return family >= 0 && family < CurveFamilies ? QString::fromUtf8(captions[size_t(family)]) : QString();
}

CurvePair transformPair(int family, double x, double y, double c)
{
    switch (family) {
    case 1: return {checkedLog(x), checkedLog(y)};
    case 2: return {x, checkedLog(y)};
    case 3: return {checkedDiv(1, x), checkedLog(y)};
    case 4: return {checkedLog(x), y};
    case 5: return {checkedDiv(1, x), checkedDiv(1, y)};
    // For positive c the logarithm exists only when y lies strictly between 0 and c: c = 10 and y
    // = 2 give ln 4.
    case 6: return {x, checkedLog(checkedDiv(c, y) - 1)};
    case 7: return {x, checkedLog(1 - checkedDiv(y, c))};
    default: return {x, y};
    }
}

double evaluateCurve(int family, CurveCoefficients& k, double x)
{
    // Both are derived again from the line on each call, so a coefA changed by hand does not
    // survive in families 1, 2, 3 and 7.
    updateCoefficients(family, k);
    const double a = k.coefA;
    const double b = k.coefB;
    const double c = k.constC;
    switch (family) {
    case 1: return checkedFinite(a * checkedPow(x, b));
    case 2: return checkedFinite(a * checkedExp(checkedFinite(b * x)));
    case 3: return checkedFinite(a * checkedExp(checkedDiv(b, x)));
    case 4: return checkedFinite(a + b * checkedLog(x));
    case 5: return checkedDiv(x, checkedFinite(a * x + b));
    case 6: return checkedDiv(c, checkedFinite(1 + checkedExp(checkedFinite(a + b * x))));
    case 7: return checkedFinite(c * (1 - checkedExp(checkedFinite(a * b - b * x))));
    default: return checkedFinite(a + b * x);
    }
}

kc::Result<CurveFit> fitCurve(int family, const std::vector<double>& x, const std::vector<double>& y, double c)
{
    const size_t count = x.size();
    // Two points would leave n − 2 = 0 degrees of freedom for F.
    if (count < 3 || y.size() != count)
        return kc::inputError(CheckInputsText);
    const double n = double(count);
    std::vector<CurvePair> pairs;
    pairs.reserve(count);
    double sx = 0, sy = 0;
    for (size_t i = 0; i < count; ++i) {
        // One pair outside the family's domain throws and ends the whole fit; pairs are not
        // skipped.
        pairs.push_back(transformPair(family, x[i], y[i], c));
        sx += pairs.back().x;
        sy += pairs.back().y;
    }
    // The sums of squares and products are taken about the means: summed from 0 they lose
    // the digits that x′ and y′ share (years, stations) before the difference is formed.
    const double mx = checkedFinite(sx / n);
    const double my = checkedFinite(sy / n);
    double lxx = 0, lyy = 0, lxy = 0;
    for (const CurvePair& p : pairs) {
        const double dx = p.x - mx;
        const double dy = p.y - my;
        lxx += dx * dx;
        lyy += dy * dy;
        lxy += dx * dy;
    }
    // Checking once after the loop is enough, because an infinity or NaN persists through the
    // later additions.
    checkedFinite(lxx);
    checkedFinite(lyy);
    checkedFinite(lxy);
    // Lxx and Lyy are sums of squares: all x′ (or all y′) equal makes them 0.
    if (!(lxx > 0) || !(lyy > 0))
        return kc::inputError(CheckInputsText);
    CurveFit fit;
    CurveCoefficients& k = fit.coefficients;
    k.constC = c;
    k.lineSlope = checkedDiv(lxy, lxx);
    k.lineIntercept = checkedFinite(my - k.lineSlope * mx);
    // Line values serve as a and b for families 0, 4, 5 and 6; updateCoefficients below replaces
    // them where the family needs it, so it must run after these assignments.
    k.coefA = k.lineIntercept;
    k.coefB = k.lineSlope;
    const double u = checkedFinite(k.lineSlope * lxy);
    const double q = lyy - u;
    // The pairs lie on the line when no residual spread is left beyond the rounding of the
    // sums (a few units of the last digit of Lyy per pair): F has no value then.
    if (!(q > 64 * n * std::numeric_limits<double>::epsilon() * lyy))
        return kc::inputError(CheckInputsText);
    // The root drops the direction: a falling line gives a positive R too, and only the slope's
    // sign tells them apart.
    fit.correlation = checkedSqrt(checkedDiv(u, lyy));
    // With n = 5, Lyy = 10 and U = 9, Q is 1 and F is 3 · 9 / 1 = 27.
    fit.fValue = checkedDiv((n - 2) * u, q);
    updateCoefficients(family, k);
    return fit;
}

QStringList curveFitLines(int family, CurveFit& fit, const std::vector<double>& x, const std::vector<double>& y)
{
    const CurveCoefficients& k = fit.coefficients;
    QStringList lines{QStringLiteral("回归系数  B＝") + numberText(roundHalfUp(k.coefB, 4)),
                      QStringLiteral("常数项    A＝") + numberText(roundHalfUp(k.coefA, 4)),
                      QStringLiteral("相关系数  R＝") + numberText(roundHalfUp(fit.correlation, 4)),
                      QStringLiteral("复相关系数F＝") + numberText(roundHalfUp(fit.fValue, 4)),
                      QString(),
                      QStringLiteral("序号 数据Xi Yi 拟合值(Y) 差值Y-(Y)")};
    const QString gap = QStringLiteral("  ");
    for (size_t i = 0; i < x.size(); ++i) {
        // y must hold at least as many values as x. The difference is taken from the unrounded
        // fitted value, so the two rounded columns need not add up exactly to y.
        const double fitted = evaluateCurve(family, fit.coefficients, x[i]);
        lines << numberText(double(i + 1)) + gap + numberText(x[i]) + gap + numberText(y[i]) + gap
                     + numberText(roundHalfUp(fitted, 3)) + gap + numberText(roundHalfUp(checkedFinite(y[i] - fitted), 3));
    }
    lines << QString();
    return lines;
}

QString curvePredictionLine(double x, double fitted)
{
    return QStringLiteral("    X=") + numberText(x) + QStringLiteral("    y=") + numberText(roundHalfUp(fitted, 3));
}

}  // namespace kc::highway::tools
