#include "bridge/design/eccentricity_magnifier.h"

#include "common/calc_error.h"

namespace kc::bridge::design {

double magnifierRatio(double N, double e0, double l0, double h, double Eh, double I, double rho)
{
    const double relative = checkedDiv(e0, h);
    // At e0/h = 1 the formula gives 0.219923: the fixed 0.22 hardly jumps.
    const double alpha = relative >= 1 ? 0.22 : checkedDiv(0.1, relative + 0.3) + 0.143;
    const double inertia = rho > 3 ? 1.2 * I : I;
    // Divided one factor at a time, left to right: the last digits follow this order.
    double q = checkedFinite(1.25 * N * l0 * l0);
    q = checkedDiv(q, 10);
    q = checkedDiv(q, alpha);
    q = checkedDiv(q, Eh);
    q = checkedDiv(q, inertia);
    return checkedDiv(q, 0.95);
}

double eccentricityMagnifier(double N, double e0, double l0, double h, double Eh, double I, double rho, double limit)
{
    if (checkedDiv(l0, h) <= limit)
        return 1;
    return checkedDiv(1, 1 - magnifierRatio(N, e0, l0, h, Eh, I, rho));
}

}  // namespace kc::bridge::design
