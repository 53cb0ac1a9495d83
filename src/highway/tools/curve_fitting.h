#pragma once
// Least-squares fitting of one of eight two-parameter curve families to measured pairs
// (x, y), each family linearised as y′ = A + B·x′ (ln is the natural logarithm, c a constant
// typed with the data, used by families 6 and 7 only):
//
//   family  curve                  x′      y′             a, b from A, B
//   0       y = a + b·x            x       y              a = A, b = B
//   1       y = a·x^b              ln x    ln y           a = e^A, b = B
//   2       y = a·e^(b·x)          x       ln y           a = e^A, b = B
//   3       y = a·e^(b/x)          1/x     ln y           a = e^A, b = B
//   4       y = a + b·ln x         ln x    y              a = A, b = B
//   5       y = x/(a·x + b)        1/x     1/y            a = A, b = B
//   6       y = c/(1 + e^(a+b·x))  x       ln(c/y − 1)    a = A, b = B
//   7       y = c·(1 − e^(a·b−b·x)) x      ln(1 − y/c)    a = −A/B, b = −B
//
// The line through the n transformed pairs, with the sums taken about the means x̄′ and ȳ′:
// Lxx = Σ(x′ − x̄′)², Lyy = Σ(y′ − ȳ′)², Lxy = Σ(x′ − x̄′)(y′ − ȳ′), B = Lxy/Lxx,
// A = ȳ′ − B·x̄′; regression sum U = B·Lxy, residual sum Q = Lyy − U, correlation
// R = √(U/Lyy), F = (n − 2)·U/Q.
//
// Outside the valid range every function throws kc::CalcError: a logarithm of a number not
// above 0, a division by zero, a fractional power of a negative number, an overflow. The
// fit itself fails with the catch-all text for n < 3, Lxx = 0, Lyy = 0 and a Q within the
// rounding of the sums (64·n·ε·Lyy, ε the double precision), as pairs exactly on the line
// give.
#include "common/outcome.h"

#include <QStringList>
#include <vector>

namespace kc::highway::tools {

constexpr int CurveFamilies = 8;

// The caption of each family's option button, family 0 to 7.
QString curveFamilyCaption(int family);

// What a fit leaves for later evaluations: the line y′ = A + B·x′, the family's
// coefficients a and b as last brought up to date, and the constant c.
struct CurveCoefficients {
    double lineIntercept = 0;  // A
    double lineSlope = 0;      // B
    double coefA = 0;          // a
    double coefB = 0;          // b
    double constC = 0;         // c
};

// yian: the transformed pair (x′, y′) of family 0 … 7 (family 0 leaves it unchanged).
struct CurvePair {
    double x = 0;
    double y = 0;
};
CurvePair transformPair(int family, double x, double y, double c);

// xian: brings a and b up to date from A and B (families 1 to 3: a = e^A; family 7:
// a = −A/B, b = −B; the others leave them), then gives ŷ(x) of the family.
double evaluateCurve(int family, CurveCoefficients& coefficients, double x);

struct CurveFit {
    CurveCoefficients coefficients;
    double correlation = 0;  // R, never negative
    double fValue = 0;       // F
};

// The fit of family to the pairs (x[i], y[i]); n = x.size() (y the same size). The
// catch-all failure for n < 3, Lxx = 0, Lyy = 0 and no residual spread (see above).
kc::Result<CurveFit> fitCurve(int family, const std::vector<double>& x, const std::vector<double>& y, double c);

// The list of a fit: the four numbers B, A, R and F ("回归系数  B＝ 2.1", rounded half up to 4
// decimals), an empty line, the heading, one line per pair (i, x, y, ŷ and y − ŷ rounded to 3
// decimals, each NumberText, joined by two blanks) and an empty line. fit's a and b are
// brought up to date on the way.
QStringList curveFitLines(int family, CurveFit& fit, const std::vector<double>& x, const std::vector<double>& y);

// The line of one prediction: "    X=", x, four blanks, "y=", ŷ rounded to 3 decimals.
QString curvePredictionLine(double x, double fitted);

}  // namespace kc::highway::tools
