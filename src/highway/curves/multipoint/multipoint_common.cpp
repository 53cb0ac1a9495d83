/*
 * Guards lengths and works out two tangent distances, with failures raised as exceptions so that
 * callers get either a usable number or none.
 */
#include "highway/curves/multipoint/multipoint_common.h"

#include "common/calc_error.h"
#include "common/number_rules.h"
#include "highway/curves/curve_geometry.h"

#include <cmath>

namespace kc::highway::curves::multipoint {

double requirePositive(double v, const char* what)
{
    // Written as a negated comparison so that NaN, which fails v > 0, is refused too.
    if (!(v > 0.0))
        throw CalcError(what);
    return v;
}

double requireLength(double v, const char* what)
{
    if (!(v >= 0.0))
        throw CalcError(what);
    return v;
}

double touchPointDistance(double R, double p, double alpha)
{
    // With R = 100, p = 1 and α = 60°: (101 − 50)/0.866 ≈ 58.89.
    return checkedDiv((R + p) - R * std::cos(alpha), deflectionSine(alpha));
}

double baseLineTangentLength(double R, double p, double q, double alpha)
{
    // The outer check covers the sum, since q is added after the checked division.
    return checkedFinite(checkedDiv(R - (R + p) * std::cos(alpha), deflectionSine(alpha)) + q);
}

}  // namespace kc::highway::curves::multipoint
