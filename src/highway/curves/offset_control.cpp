/*
 * Finds a curve through a given point by starting from a plain circle and correcting it.
 * designByOffsetControl checks the input, solves for the circle and hands its radius to
 * offsetControlFit, which nests three repetitions: matching the abscissa, correcting the radius
 * and, with the harmony rule, refitting the spiral length. The fitted pair then goes to
 * controlDesignElements for the listed values.
 */
#include "highway/curves/offset_control.h"

#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "highway/curves/curve_geometry.h"

#include <cmath>

namespace kc::highway::curves {

OffsetFit offsetControlFit(double R, double Ls, double alpha, double t0, double y0, bool harmony,
                           const OffsetFitLimits& limits)
{
    const double t = halfDeflectionTangent(alpha);
    // The harmony rule overrides the Ls passed in.
    if (harmony)
        Ls = harmonySpiralLength(R, alpha);
    // Takes the shift p off the circle's radius to make room for the spirals: R = 300 with Ls = 60
    // becomes 299.5. Done once only, as later rounds go on from the fitted R.
    R = checkedFinite(R - checkedDiv(Ls * Ls, 24.0 * R));
    int radiusPasses = 0;
    int spiralRounds = 0;
    for (;;) {
        // Radius pass.
        if (++radiusPasses > limits.radiusPasses)
            throw CalcError("offset fit: radius passes do not settle");
        const double p = shiftOneTerm(R, Ls);
        const double q = tangentExtensionOneTerm(Ls);
        const double Th = checkedFinite((R + p) * t + q);
        // t0 is measured from JD but the curve offsets from ZH, so the target abscissa is what
        // remains of Th. It also serves as the first guess for the curve length l.
        const double X0 = Th - t0;
        double l = X0;
        Offsets o;
        for (int step = 0;; ++step) {
            if (step >= limits.abscissaSteps)
                throw CalcError("offset fit: abscissa match does not settle");
            o = l < Ls ? spiralOffsetsTwoTerm(l, R, Ls) : circleOffsets(l, R, Ls, p, q);
            const double dx = checkedFinite(X0 - o.x);
            if (std::fabs(dx) < 0.01)
                break;
            l = checkedFinite(l + dx);
        }
        const double dy = checkedFinite(o.y - y0);
        if (!(std::fabs(dy) < 0.01)) {
            // A positive dy means the curve runs too far inside the point, and a smaller radius
            // brings it closer to the tangent. A dy of 0.05 takes 0.5 off R.
            R = checkedFinite(R - 10.0 * dy);
            continue;
        }
        if (!harmony)
            break;
        const double Ly = checkedFinite(R * alpha - Ls);
        if (std::fabs(Ly - Ls) <= 5.0)
            break;
        if (++spiralRounds > limits.spiralRounds)
            throw CalcError("offset fit: spiral length does not settle");
        // Moves Ls part of the way towards equal thirds, in whole metres: Ly = 100 and Ls = 60
        // give 220/3, cut to 73. R has to be fitted again because p, q and Th depend on Ls.
        Ls = std::floor((Ly + 2.0 * Ls) / 3.0);
    }
    return OffsetFit{R, Ls};
}

DesignResult designByOffsetControl(const OffsetControlInputs& in, const OffsetFitLimits& limits)
{
    if (in.pj == 0 || in.t0 == 0 || in.y0 == 0 || (in.Ls == 0 && !in.harmony))
        return kc::inputError(MissingInputMessage);
    // A negative spiral length is no length.
    if (!in.harmony && in.Ls < 0)
        throw CalcError("negative spiral length");
    const double alpha = kc::dmsSplit(in.pj).radians;
    const double t = halfDeflectionTangent(alpha);
    // For a 90° deflection with t0 = 50 and y0 = 10 the roots are 91.6 and 28.4. The smaller
    // circle touches the tangent only 28.4 from JD, short of the point, so the larger root is the
    // one needed.
    const double R0 = kc::quadraticRoot(t * t, -2.0 * (in.y0 + in.t0 * t),
                                        in.t0 * in.t0 + in.y0 * in.y0).root;
    if (R0 == 0)
        return kc::computeError(NoRadiusMessage);
    const OffsetFit fit = offsetControlFit(R0, in.Ls, alpha, in.t0, in.y0, in.harmony, limits);
    // The corrections of 10·dy have no lower bound, so the sign of R is tested once the fit is
    // over.
    if (!(fit.R > 0))
        throw CalcError("radius not positive");
    const ControlDesign d = controlDesignElements(in.pj, alpha, fit.R, fit.Ls);
    // Spirals longer than R·α leave a negative arc: no curve.
    if (d.Ly < 0)
        throw CalcError("negative arc");
    return d;
}

}  // namespace kc::highway::curves
