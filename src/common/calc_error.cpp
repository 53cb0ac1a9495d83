/*
 * Turns failed arithmetic into CalcError: arguments are tested before the call where the domain is
 * limited, overflow afterwards through checkedFinite.
 */
#include "calc_error.h"

#include <cmath>

namespace kc {

double checkedFinite(double x, const char* what)
{
    if (!std::isfinite(x))
        throw CalcError(what);
    return x;
}

double checkedDiv(double a, double b)
{
    if (b == 0.0)
        throw CalcError("division by zero");
    return checkedFinite(a / b);
}

double checkedSqrt(double x)
{
    // Negated so that nan, which fails every ordered comparison, throws too.
    if (!(x >= 0.0))
        throw CalcError("square root of a negative number");
    return checkedFinite(std::sqrt(x));
}

double checkedAsin(double x)
{
    // Rounding is not clamped: 1.0000000000000002 throws. Inside the range the result is finite.
    if (!(x >= -1.0 && x <= 1.0))
        throw CalcError("arcsine argument outside [-1, 1]");
    return std::asin(x);
}

double checkedAcos(double x)
{
    if (!(x >= -1.0 && x <= 1.0))
        throw CalcError("arccosine argument outside [-1, 1]");
    return std::acos(x);
}

double checkedLog(double x)
{
    if (!(x > 0.0))
        throw CalcError("logarithm of a non-positive number");
    return checkedFinite(std::log(x));
}

double checkedPow(double base, double exponent)
{
    // pow(-8, 1.0 / 3) gives nan, so checking the result covers the domain too.
    return checkedFinite(std::pow(base, exponent), "invalid power");
}

double checkedTan(double x)
{
    return checkedFinite(std::tan(x), "invalid tangent");
}

}  // namespace kc
