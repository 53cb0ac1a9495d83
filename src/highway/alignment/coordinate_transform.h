#pragma once
// Plane coordinate transformation between a base frame and a relative frame whose origin
// lies at (A0, B0) of the base frame and whose axes are turned counter-clockwise by θ.
//
// Coordinates in metres. θ is typed as d.mmss (23.1545 is 23°15′45″), counter-clockwise
// positive; its minutes and seconds are taken as typed (dmsSplit: 1.13 is 1°13′00″,
// −30.1530 is −30°15′30″) and converted with ShortPi.
#include "highway/alignment/plane_point.h"

#include <QString>
#include <QStringList>

namespace kc::highway::alignment {

struct Frame {
    double A0 = 0;     // X of the relative origin in the base frame, m
    double B0 = 0;     // Y of the relative origin in the base frame, m
    double theta = 0;  // rotation of the relative axes, d.mmss, counter-clockwise positive
};

// φ in radians: the sign of θ times its split degrees·ShortPi/180.
double frameRotation(double theta);

// Base frame to relative frame: x1 = (X − A0)·cos φ + (Y − B0)·sin φ,
// y1 = −(X − A0)·sin φ + (Y − B0)·cos φ. Throws kc::CalcError on an overflow.
PlanePoint toRelative(const Frame& frame, PlanePoint base);

// Relative frame to base frame: X = A0 + x′·cos φ − y′·sin φ, Y = B0 + x′·sin φ + y′·cos φ.
// Throws kc::CalcError on an overflow.
PlanePoint toBase(const Frame& frame, PlanePoint relative);

// The three list lines of a conversion: an empty line, the point as typed, the converted
// point rounded half up to 4 decimals as NumberText.
//   toRelative: "    X0=" X "    Y0=" Y, then "    X1=" x1 "  Y1=" y1;
//   toBase:     "    X'=" x′ "    Y'=" y′, then "    X =" X "  Y =" Y.
QStringList relativeLines(const QString& typedX, const QString& typedY, PlanePoint result);
QStringList baseLines(const QString& typedX, const QString& typedY, PlanePoint result);

}  // namespace kc::highway::alignment
