#pragma once
// Radius design of a symmetric spiral-arc-spiral curve from a control value: the radius R
// for which the external distance (or the tangent length) of the curve equals the value
// typed, for a deflection PJ and a spiral length Ls; with the harmony rule the spiral length
// is chosen too. The eight-line result list is shared with the offset-control design.
//
// Units: lengths in metres, PJ as typed d.mmss; α in radians, sign dropped, π = ShortPi.
// The elements use one-term p (Ls²/(24R)) and one-term q (Ls/2).
#include "common/outcome.h"
#include "highway/curves/curves_messages.h"

#include <QString>
#include <QStringList>

namespace kc::highway::curves {

// The curve a radius design lists.
struct ControlDesign {
    double pj = 0;  // deflection as read (echoed with its sign)
    double R = 0, Ls = 0, Th = 0, Eh = 0, Ly = 0, Lh = 0;
};

// A radius design: the designed curve (R > 0), or
// - inputError(MissingInputMessage): a required box reads 0;
// - computeError(NoRadiusMessage): the control equation has no real root (its root reads
//   exactly 0).
using DesignResult = kc::Result<ControlDesign>;

// HarmonyRule: the spiral length Ls = R·α/2 that makes spiral, arc and spiral equally long
// (β0 = α/4, Ly = Ls). The radius designs take it cut to whole metres, Int(R0·α/2).
double harmonySpiralLength(double R, double alpha);

// The elements listed for a designed R and Ls (one-term p and q):
// p = Ls²/(24R); q = Ls/2; Th = (R + p)·tan(α/2) + q; Eh = (R + p)/cos(α/2) − R;
// Ly = R·α − Ls; Lh = 2·Ls + Ly.
ControlDesign controlDesignElements(double pj, double alpha, double R, double Ls);

// ControlDesignLines: an empty line, then PJ (as read, unrounded) and R, Ls, Th, Eh, Ly, Lh
// rounded half up to 3 decimals, each after its label.
QStringList controlDesignLines(const ControlDesign& d);

enum class ControlKind {
    ExternalDistance,  // the control value is the external distance Eh
    TangentLength,     // the control value is the tangent length Th
};

struct RadiusDesignInputs {
    double pj = 0;       // deflection, d.mmss
    double control = 0;  // Eh or Th, m
    double Ls = 0;       // spiral length, m (ignored with the harmony rule)
    bool harmony = false;
};

// External distance: solve Eh = (R + Ls²/(24R))/cos(α/2) − R, i.e.
// (1/cos(α/2) − 1)·R² − Eh·R + Ls²/(24·cos(α/2)) = 0, for its larger root. With the harmony
// rule the starting radius is R0 = Eh/((1 + α²/96)/cos(α/2) − 1) and Ls = Int(R0·α/2).
// Tangent length: solve Th = (R + Ls²/(24R))·tan(α/2) + Ls/2, i.e.
// tan(α/2)·R² + (Ls/2 − Th)·R + Ls²·tan(α/2)/24 = 0; harmony start
// R0 = Th/((1 + α²/96)·tan(α/2) + α/4 − α³/1920).
// Missing input: PJ, the control value, or (without the harmony rule) Ls reading 0.
// Throws kc::CalcError on an arithmetic failure (a deflection of 180° or more included:
// isBelowHalfTurn), on a negative spiral length, when the root is negative (a negative radius is no
// design) and when the arc Ly = R·α − Ls comes out negative (spirals longer than the curve).
DesignResult designRadius(ControlKind kind, const RadiusDesignInputs& in);

}  // namespace kc::highway::curves
