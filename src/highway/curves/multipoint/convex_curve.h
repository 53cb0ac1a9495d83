#pragma once
// A symmetric convex curve at one intersection point: two equal spirals meeting at the
// curve's middle with no circular arc, so that Ls = R·α and each spiral turns through α/2.
// The radius R at the meeting point follows in closed form from a controlling external
// distance or tangent length; the curve is listed as the eight radius-design lines.
//
// Units: lengths in metres; PJ as typed d.mmss, converted to α in radians (sign dropped,
// π = ShortPi). Elements: one-term p, two-term q.
#include "highway/curves/radius_design.h"

#include <QStringList>

namespace kc::highway::curves::multipoint {

enum class ConvexControl {
    ExternalDistance,  // 外距控制
    TangentLength,     // 切线长控制
};

struct ConvexInputs {
    double pj = 0;  // deflection, d.mmss (echoed as typed)
    ConvexControl control = ConvexControl::ExternalDistance;
    double value = 0;  // the controlling Eh or Th, m
};

struct ConvexResult {
    ControlDesign design;
    QStringList lines;  // ControlDesignLines
};

// External distance: Eh = (R + p)/cos(α/2) − R with p = Ls²/(24R) = R·α²/24, so
// R = Eh/((1 + α²/24)/cos(α/2) − 1).
// Tangent length: Th = (R + p)·tan(α/2) + q with q = Ls/2 − Ls³/(240R²) = R·α/2 − R·α³/240, so
// R = Th/((1 + α²/24)·tan(α/2) + α/2 − α³/240).
// Then Ls = R·α; p = Ls²/(24R); Th = (R + p)·tan(α/2) + Ls/2 − Ls³/(240R²);
// Eh = (R + p)/cos(α/2) − R; Ly = R·α − Ls (0); Lh = 2·Ls + Ly.
// Throws kc::CalcError on an arithmetic failure (a zero deflection) and when R comes out zero
// or negative (an empty, zero or negative control value).
ConvexResult designConvexCurve(const ConvexInputs& in);

}  // namespace kc::highway::curves::multipoint
