#pragma once
// Least-squares polynomial y = A0 + A1·x + … + An·xⁿ through measured pairs, by the normal
// equations and Gauss-Jordan elimination, and the scan of the fitted curve for its extremes.
//
// Units: x and y in any units; the coefficients follow from them.
#include "common/outcome.h"

#include <QStringList>
#include <vector>

namespace kc::highway::tools {

// The largest degree the fit takes: beyond it the normal equations would be too large to
// solve in a moment (and their power sums overflow for any |x| > 1.5 anyway).
constexpr int MostPolynomialDegree = 1000;

// A least-squares polynomial of degree n through the pairs: its coefficients A0 … An in x,
// and the same polynomial in u = (x − centre)/halfRange, where centre is the middle of the
// x range and halfRange the power of two at least half that range (so u lies in [−1, 1]).
// The fit is solved in u, whose powers keep their digits whatever the x values (years,
// stations); value() evaluates the curve by u too.
struct FittedPolynomial {
    std::vector<double> coefficients;  // A0 … An, the polynomial in x
    std::vector<double> centred;       // B0 … Bn, the polynomial in u
    double centre = 0;
    double halfRange = 1;
    // Σ B_k·u^k at u = (x − centre)/halfRange. Throws kc::CalcError on an overflow.
    double value(double x) const;
};

// The least-squares problem in u (the matrix of the powers u^j, j = 0 … n, one row per
// pair) is solved by Householder's orthogonal factorisation in extended precision, from the
// figures as typed (the shortest decimal of each double), never by the normal equations,
// which square the problem's condition: x values close together (10^-6 apart beside
// others 1 apart) keep the digits the coefficients are listed with. The coefficients in x
// follow by expanding the powers of u. Throws kc::CalcError for fewer distinct x than
// n + 1 (the polynomial is not determined), for data the solve cannot resolve (a diagonal
// of the factor R within 10^6 rounding steps of 0 beside the largest: fewer than six of
// its digits would be right) and for an overflow. n from 0 to MostPolynomialDegree; x and
// y of the same size, not empty.
FittedPolynomial fitPolynomialCentred(const std::vector<double>& x, const std::vector<double>& y, int n);

// jisuan: the coefficients A0 … An of the fit above.
std::vector<double> fitPolynomial(const std::vector<double>& x, const std::vector<double>& y, int n);

// The polynomial at t: A0 + A1·t, then A2·t², A3·t³, … added, the powers by repeated
// multiplication. Throws kc::CalcError on an overflow.
double polynomialValue(const std::vector<double>& coefficients, double t);

struct CurveExtremes {
    double yMax = -90000000000.0;
    double xMax = 0;
    double yMin = 90000000000.0;
    double xMin = 0;
};

// The extremes of the pairs and of the fitted curve: the running maximum and minimum start
// at ∓90000000000 and take the measured pairs in order, then the curve over the data's x
// range, whatever the order of the pairs: 91 points from the smallest x a step of
// 1.1·d/100 apart (d = largest x − smallest x), then the largest x; every comparison
// strict, so the first of equal values stays. d = 0 has no scan range and throws
// kc::CalcError, as does an overflow.
CurveExtremes polynomialExtremes(const std::vector<double>& coefficients, const std::vector<double>& x,
                                 const std::vector<double>& y);

// The whole list of a fit of degree n ≥ 1: the heading "拟合曲线为： 2次多项式，各项系数为：",
// "A0＝ 3.0714" … (rounded half up to 4 decimals), an empty line and the four extreme lines
// (rounded to 3 decimals; the scan evaluates the fitted curve by FittedPolynomial::value).
// The catch-all failure for a degree below 1 or above the limit, for fewer than one pair,
// or for fewer distinct x than n + 1; throws kc::CalcError as the functions above do.
kc::Outcome polynomialFitLines(const std::vector<double>& x, const std::vector<double>& y, int n);

}  // namespace kc::highway::tools
