#pragma once
// Radius design by offset control: the symmetric spiral-arc-spiral curve at JD that passes
// through a control point given by its offsets from the back tangent: t0 along the tangent,
// from JD back towards the start of the curve, and y0 square to it, towards the inside.
//
// Units: metres; PJ as typed d.mmss, α in radians with the sign dropped (π = ShortPi).
// The fit and the listed elements take one-term p and one-term q; points on the spirals take
// the two-term spiral offsets.
#include "highway/curves/radius_design.h"

namespace kc::highway::curves {

struct OffsetControlInputs {
    double pj = 0;  // deflection, d.mmss
    double t0 = 0;  // tangential offset of the control point from JD, m
    double y0 = 0;  // normal offset of the control point from the tangent, m
    double Ls = 0;  // spiral length, m (chosen by the fit with the harmony rule)
    bool harmony = false;
};

// Bounds of the three loops of the fit. None of the loops has a bound of its own; a fit that
// has not settled within these is given up (kc::CalcError). Fits that settle stay unchanged:
// the bounds lie far beyond what a fit of any sensible input takes.
struct OffsetFitLimits {
    int abscissaSteps = 1000;    // steps of one abscissa match
    // Small deflections shrink dy by little per pass: fits needing well over 100 000
    // passes settle all the same (a pass costs a fraction of a microsecond).
    int radiusPasses = 10000000;  // radius passes of the whole fit
    int spiralRounds = 1000;     // spiral-length refits with the harmony rule
};

struct OffsetFit {
    double R = 0;
    double Ls = 0;
};

// OffsetControlFit from a starting radius R (the simple circle through the point):
// 1. harmony: Ls = R·α/2 (not cut);
// 2. R = R − Ls²/(24R);
// 3. radius pass: p = Ls²/(24R), q = Ls/2, Th = (R + p)·tan(α/2) + q, X0 = Th − t0, l = X0;
// 4. abscissa match: the point at curve length l from ZH (spiral offsets for l < Ls, else the
//    arc with this pass's p and q); dx = X0 − x; until |dx| < 0.01: l = l + dx;
// 5. dy = y − y0; unless |dy| < 0.01: R = R − 10·dy and back to 3;
// 6. without harmony: done;
// 7. harmony: Ly = R·α − Ls; done when |Ly − Ls| <= 5, else Ls = Int((Ly + 2·Ls)/3) and
//    back to 3 with the same R.
// Throws kc::CalcError on an arithmetic failure, a value running away to infinity, or a loop
// passing its limit.
OffsetFit offsetControlFit(double R, double Ls, double alpha, double t0, double y0, bool harmony,
                           const OffsetFitLimits& limits = {});

// The whole design: missing input (PJ, t0, y0 or, without harmony, Ls reading 0); the starting
// circle (R·tan(α/2) − t0)² + (R − y0)² = R², i.e. tan²(α/2)·R² − 2·(y0 + t0·tan(α/2))·R +
// t0² + y0² = 0, its larger root, exactly 0 meaning no real root; the fit; the elements.
// A fitted radius that is not positive, a negative spiral length, an arc that comes out
// negative and a deflection of 180° or more (isBelowHalfTurn) are no design: kc::CalcError.
DesignResult designByOffsetControl(const OffsetControlInputs& in, const OffsetFitLimits& limits = {});

}  // namespace kc::highway::curves
