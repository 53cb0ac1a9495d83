/*
 * Sizes a curve of two spirals meeting without an arc from a given external distance or tangent
 * length, solving R directly and passing the finished design on for listing.
 */
#include "highway/curves/multipoint/convex_curve.h"

#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "highway/curves/curve_geometry.h"
#include "highway/curves/multipoint/multipoint_common.h"

#include <cmath>

namespace kc::highway::curves::multipoint {

ConvexResult designConvexCurve(const ConvexInputs& in)
{
    const double alpha = kc::dmsSplit(in.pj).radians;
    const double a2 = alpha * alpha;
    double R = 0;
    if (in.control == ConvexControl::ExternalDistance) {
        // With Ls = R·α the shift is R·α²/24, so the external distance is R times a factor of α
        // alone and one division gives R.
        R = checkedDiv(in.value, checkedDiv(1.0 + a2 / 24.0, halfDeflectionCosine(alpha)) - 1.0);
    } else {
        const double a3 = std::pow(alpha, 3);
        // For α = 0.5 the factor is about 0.5075, so a tangent length of 101.5 gives R near 200.
        R = checkedDiv(in.value,
                       (1.0 + a2 / 24.0) * halfDeflectionTangent(alpha) + alpha / 2.0 - a3 / 240.0);
    }
    requirePositive(R, "radius not positive");
    const double Ls = checkedFinite(R * alpha);

    ConvexResult r;
    ControlDesign& d = r.design;
    d.pj = in.pj;
    d.R = R;
    d.Ls = Ls;
    const double p = shiftOneTerm(R, Ls);
    d.Th = symmetricTangentLength(R, p, tangentExtensionTwoTerm(R, Ls), alpha);
    d.Eh = symmetricExternalDistance(R, p, alpha);
    // Ls equals R·α, so the arc comes out as 0 and Lh as 2·Ls.
    d.Ly = checkedFinite(R * alpha - Ls);
    d.Lh = checkedFinite(2.0 * Ls + d.Ly);
    r.lines = controlDesignLines(d);
    return r;
}

}  // namespace kc::highway::curves::multipoint
