#pragma once
// An independent reference for the curve tests: the exact clothoid by numerical
// integration of its direction, θ(s) = s²/(2·R·Ls), and the exact spiral-arc-spiral curve
// built from it. Nothing here uses the series of the code under test.
#include <cmath>

namespace curves_reference {

struct Point {
    double x = 0;
    double y = 0;
};

// ∫0..l (cos θ, sin θ) ds with θ = s²/(2·R·Ls), by composite Simpson's rule.
inline Point clothoid(double l, double R, double Ls, int steps = 4000)
{
    const double h = l / steps;
    Point sum;
    for (int i = 0; i <= steps; ++i) {
        const double s = i * h;
        const double theta = s * s / (2.0 * R * Ls);
        const double w = (i == 0 || i == steps) ? 1.0 : (i % 2 ? 4.0 : 2.0);
        sum.x += w * std::cos(theta);
        sum.y += w * std::sin(theta);
    }
    return Point{sum.x * h / 3.0, sum.y * h / 3.0};
}

// The exact shift and tangent extension of a spiral of length Ls ending with radius R:
// the arc's centre lies at (q, R + p) in the spiral's frame.
struct ShiftExtension {
    double p = 0;
    double q = 0;
};
inline ShiftExtension exactShiftExtension(double R, double Ls)
{
    const Point e = clothoid(Ls, R, Ls);
    const double beta = Ls / (2.0 * R);
    return ShiftExtension{e.y - R * (1.0 - std::cos(beta)), e.x - R * std::sin(beta)};
}

// The point at distance s from ZH on an exact symmetric curve (radius R, spirals Ls,
// deflection alpha), in the frame of ZH: x along the entry tangent, y inwards.
// Also its tangent length.
struct ExactCurve {
    double R, Ls, alpha;
    double p, q, Th, Lh;
    ExactCurve(double r, double ls, double a) : R(r), Ls(ls), alpha(a)
    {
        const ShiftExtension pq = exactShiftExtension(R, Ls);
        p = pq.p;
        q = pq.q;
        Th = (R + p) * std::tan(alpha / 2.0) + q;
        Lh = R * (alpha - Ls / R) + 2.0 * Ls;
    }
    // In the ZH frame.
    Point at(double s) const
    {
        if (s <= Ls)
            return clothoid(s, R, Ls);
        if (s <= Lh - Ls) {
            const double theta = Ls / (2.0 * R) + (s - Ls) / R;
            return Point{q + R * std::sin(theta), p + R * (1.0 - std::cos(theta))};
        }
        const Point o = clothoid(Lh - s, R, Ls);  // from HZ, in the HZ frame
        const double ca = std::cos(alpha), sa = std::sin(alpha);
        const Point hz{Th + Th * ca, Th * sa};
        return Point{hz.x - o.x * ca - o.y * sa, hz.y - o.x * sa + o.y * ca};
    }
    // The same point in the frame of HZ (x along the exit tangent towards JD, y inwards).
    Point inHzFrame(double s) const
    {
        const Point z = at(s);
        const double ca = std::cos(alpha), sa = std::sin(alpha);
        const Point hz{Th + Th * ca, Th * sa};
        const double dx = z.x - hz.x, dy = z.y - hz.y;
        // unit vector from HZ towards JD: (-cos α, -sin α); inward normal: (-sin α, cos α)
        return Point{-(dx * ca + dy * sa), -dx * sa + dy * ca};
    }
};

}  // namespace curves_reference
