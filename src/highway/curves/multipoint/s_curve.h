#pragma once
// An S-shaped reverse curve between two neighbouring intersection points A and B: a
// spiral-arc-spiral curve at A (radius RA, spirals Ls1) and one at B (radius RB, spirals Ls2),
// both with AB as tangent, their tangent lengths along AB adding up to AB. RB is found by the
// fitting loop ReverseCurveFit; on request RA is adjusted until the clothoid parameters
// A1 = √(Ls1·RA) and A2 = √(Ls2·RB) differ by at most a factor of 1.5.
//
// Units: lengths in metres; PJa, PJb as typed d.mmss, converted to radians (sign dropped,
// π = ShortPi).
#include "highway/curves/multipoint/multipoint_messages.h"
#include "highway/curves/radius_design.h"

#include <QString>
#include <QStringList>

namespace kc::highway::curves::multipoint {


// The fixed point on RB ends when two values lie within this of each other.
inline constexpr double SCurveRadiusTolerance = 0.01;
// The ratio the clothoid parameters may differ by when RA may be adjusted (exactly it allowed).
inline constexpr double SCurveParameterRatio = 1.5;

struct SCurveInputs {
    double pja = 0;  // deflection at A, d.mmss (echoed as typed)
    double pjb = 0;  // deflection at B, d.mmss
    double AB = 0;   // distance between the intersection points, m
    double Ls1 = 0;  // spirals of the curve at A, m
    double Ls2 = 0;  // spirals of the curve at B, m
    double RA = 0;   // radius of the curve at A, m
    bool adjustRA = false;
};

struct SCurveResult {
    double RA = 0, RB = 0;
    // The two curves' reported elements (one-term p and one-term q): Th, Eh, Ly = R·α − Ls,
    // Lh = 2·Ls + Ly.
    ControlDesign curveA, curveB;
    int passes = 0;  // passes of the outer loop
    QStringList lines;
};

// ReverseCurveFit, each pass:
//  tA = (RA + Ls1²/(24·RA))·tan(αa/2) + Ls1/2 − Ls1³/(240·RA²) (one-term p, two-term q);
//  tB = AB − tA;
//  RB = the root of tan(αb/2)·RB² + (Ls2/2 − tB)·RB + Ls2²·tan(αb/2)/24 = 0 (0: NoRadius);
//  while |RB − RBprev| > 0.01: RBprev = RB, RB = (tB − q(RBprev))/tan(αb/2) − p(RBprev) with
//  one-term p and two-term q (RBprev starts at 0 and carries over from pass to pass);
//  without adjustment the loop ends; with it, A1/A2 > 1.5 sets RA = 2.25·A2²/Ls1, A2/A1 > 1.5
//  sets RA = A2²/(2.25·Ls1), and either starts the next pass; otherwise the loop ends.
// The reported elements leave out the cubic term of q, so TA + TB exceeds AB by
// Ls1³/(240·RA²) + Ls2³/(240·RB²) once the fit has converged.
// Throws kc::CalcError on an arithmetic failure (with adjustment Ls1 = 0 or Ls2 = 0; a
// deflection of 180° or more), on an RA that is not positive, on a negative spiral length, on an RB
// that comes out zero or negative, and when a loop has not settled in MaxFitPasses.
// SCurveResult comes back inside a kc::Result: NoRadius, and a negative arc Lya or Lyb (spirals
// longer than the deflection allows), are computeError(SCurveNoRadiusMessage).
kc::Result<SCurveResult> designSCurve(const SCurveInputs& in);

}  // namespace kc::highway::curves::multipoint
