#pragma once
// Pieces shared by the special-curve calculators: the bound on the fitting loops, the refusal of a design that is no curve, and two tangent-geometry formulas
// of a curve whose arc touches a straight base line between two intersection points.
//
// Units: lengths in metres, angles in radians (deflections converted from d.mmss with the
// sign dropped and π taken as ShortPi).
#include <QString>

namespace kc::highway::curves::multipoint {

// The fitting loops (the radius-ratio loop of the compound curve, the reverse-curve fit of
// the S-curve with its fixed point, the shift fit of the egg-shaped curve) settle within a
// few dozen passes on any sensible input. A loop that has not settled after this many passes
// is given up with the catch-all failure instead of keeping the window busy for ever.
inline constexpr int MaxFitPasses = 10000;

// A designed radius or spiral length must be positive: a value that comes out zero or
// negative is no design. Throws kc::CalcError (the catch-all) unless v > 0; returns v.
double requirePositive(double v, const char* what);
// A typed spiral length (or any length that may be 0) must not be negative: a negative length
// enters the formulas as nonsense. Throws kc::CalcError unless v >= 0; returns v.
double requireLength(double v, const char* what);

// The distance along the base line from the intersection point to the point T where an arc
// of radius R with a shift p (the arc's centre lies R + p from the tangent through the
// point and R from the base line) touches the base line; α is the deflection there:
// ((R + p) − R·cos α)/sin α. A zero sine throws kc::CalcError.
double touchPointDistance(double R, double p, double alpha);

// The tangent length from that intersection point back along the tangent to the start of the
// entry spiral (ZH), for an arc of radius R that touches the base line with no spiral on
// the base-line side: (R − (R + p)·cos α)/sin α + q. It is the entry tangent length of the
// asymmetric curve with the second shift 0. A zero sine throws kc::CalcError.
double baseLineTangentLength(double R, double p, double q, double alpha);

}  // namespace kc::highway::curves::multipoint
