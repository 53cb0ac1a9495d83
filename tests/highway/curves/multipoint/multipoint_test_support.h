#pragma once
// Helpers of the special-curve tests: the kit's expected lines, and plane geometry written
// here (points, lines, a clothoid by numerical integration) for checks that do not go
// through the series of the code under test.
#include "gtest_lines.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <ostream>

namespace multipoint_test {

using kc::test::expectLines;
using kc::test::lines;

// The typed d.mmss angle in radians, from its digits (whole degrees, minutes and seconds only).
inline double radiansOf(int degrees, int minutes = 0, int seconds = 0)
{
    return (degrees + minutes / 60.0 + seconds / 3600.0) * 3.1415926 / 180.0;
}

struct Vec {
    double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
inline double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
inline double length(Vec a) { return std::sqrt(dot(a, a)); }
// The unit vector of direction θ, and its left normal.
inline Vec unit(double theta) { return {std::cos(theta), std::sin(theta)}; }
inline Vec leftNormal(double theta) { return {-std::sin(theta), std::cos(theta)}; }

// The point where the line through p with direction u meets the line through q with direction v.
inline Vec intersect(Vec p, Vec u, Vec q, Vec v)
{
    const double t = cross(q - p, v) / cross(u, v);
    return p + t * u;
}

// The distance of point x from the line through p with unit direction u.
inline double distanceFromLine(Vec x, Vec p, Vec u)
{
    return std::fabs(cross(u, x - p));
}

// A route turning left at each point: it arrives heading 0 at the first point and turns by
// the given deflections (radians) at each point in turn, running the given lengths between.
struct Polyline {
    Vec points[3];
    double headings[4];  // before the first point, after the first, after the second, after the third
};
inline Polyline route(const double* deflections, const double* legs, int count)
{
    Polyline r{};
    r.headings[0] = 0;
    for (int i = 0; i < count; ++i) {
        r.headings[i + 1] = r.headings[i] + deflections[i];
        if (i + 1 < count)
            r.points[i + 1] = r.points[i] + legs[i] * unit(r.headings[i + 1]);
    }
    return r;
}

// The clothoid of parameter A (curvature s/A², direction s²/(2A²)) from its inflection point at
// the origin heading 0, to the signed arc length s, by composite Simpson's rule.
inline Vec clothoidPoint(double A, double s, int steps = 20000)
{
    const double h = s / steps;
    double sx = 0, sy = 0;
    for (int i = 0; i <= steps; ++i) {
        const double t = i * h;
        const double th = t * t / (2.0 * A * A);
        const double w = (i == 0 || i == steps) ? 1.0 : (i % 2 ? 4.0 : 2.0);
        sx += w * std::cos(th);
        sy += w * std::sin(th);
    }
    return {sx * h / 3.0, sy * h / 3.0};
}

// The centre of the osculating circle of that clothoid at the point of signed radius R
// (s = A²/R; a negative R lies before the inflection point, curving the other way).
inline Vec clothoidCentre(double A, double R)
{
    const double s = A * A / R;
    const double th = s * s / (2.0 * A * A);
    return clothoidPoint(A, s) + R * leftNormal(th);
}

}  // namespace multipoint_test
