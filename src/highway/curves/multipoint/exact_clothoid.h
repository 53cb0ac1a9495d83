#pragma once
// The parameter A of the clothoid that joins two given circles of radii RA and RB lying at the
// smallest distance D from each other: the middle spiral of an egg-shaped curve (the smaller
// circle inside the larger, both turning the same way) or the spiral of an S-shaped curve (the
// circles on opposite sides). The shift and tangent extension of the clothoid are taken from
// five-term series (ClothoidSeries); A is found by a fixed point of at most 20 passes.
//
// Units: lengths in metres; the angles of the layout in decimal degrees, π = ShortPi.
#include <QStringList>

namespace kc::highway::curves::multipoint {

// The fixed point ends when two values of A lie closer than this, or after MaxClothoidPasses
// passes, when the last value is taken as it stands.
inline constexpr double ClothoidParameterTolerance = 0.001;
inline constexpr int MaxClothoidPasses = 20;

enum class ClothoidCase {
    EggShaped,  // 卵型曲线: both circles turn the same way
    SShaped,    // S型曲线: the circles lie on opposite sides (R1 taken negative)
};

// ClothoidSeries for a clothoid of parameter A through the curvatures 1/R1 and 1/R2, with
// a = A/R1 and b = A/R2: the differences of the shift and of the tangent extension,
//  Δp = A·[(a³ − b³)/24 − (a⁷ − b⁷)/2688 + (a¹¹ − b¹¹)/506880 − (a¹⁵ − b¹⁵)/154828800
//          + (a¹⁹ − b¹⁹)/70601932800],
//  Δq = A·[(a − b)/2 − (a⁵ − b⁵)/240 + (a⁹ − b⁹)/34560 − (a¹³ − b¹³)/8386560
//          + (a¹⁷ − b¹⁷)/3158507520],
// the shift and tangent-extension series p = L²/(24R) − L⁴/(2688R³) + … and
// q = L/2 − L³/(240R²) + … written for L = A²/R and carried to five terms.
struct ClothoidShifts {
    double dp = 0;
    double dq = 0;
};
ClothoidShifts clothoidSeries(double A, double R1, double R2);

struct ExactClothoidInputs {
    double RA = 0;  // one radius, m (echoed as typed)
    double RB = 0;  // the other radius, m
    double D = 0;   // smallest distance between the circles, m
    ClothoidCase kind = ClothoidCase::EggShaped;
};

struct ExactClothoidResult {
    double R1 = 0, R2 = 0;  // the larger (negative in the S-shaped case) and the smaller radius
    double A = 0;
    int passes = 0;
    double dp = 0, dq = 0;  // the series at the final A
    double tau = 0;     // angle of the middle spiral, degrees
    double gamma1 = 0;  // angle at the larger circle, degrees
    double gamma2 = 0;  // angle at the smaller circle, degrees
    double s = 0;       // sine of the angle of the transition section
    double epsilon = 0; // that angle, degrees
    QStringList lines;  // τ, γ1, γ2 in the egg-shaped case, ε in the S-shaped case
};

// R1 = the larger, R2 = the smaller of RA and RB (R1 negated in the S-shaped case). From S = 0,
// A = 0, each pass:
//  A = ([4·D·(2·R1 − 2·R2 − D) + 4·S] / (1/R2 − 1/R1) / [(1/R1 − 1/R2) + R1/(3·R2²) − R2/(3·R1²)])^0.25,
//  Δp, Δq by ClothoidSeries, Δph = Δp − A·(a³ − b³)/24, Δqh = Δq − A·(a − b)/2,
//  S = A²·(1/R1 − 1/R2)·Δqh + Δqh² + 2·(R1 − R2)·Δph + Δp²,
// until |Aprev − A| < 0.001 or 20 passes. This is (R1 − R2 − D)² = Δq² + (R1 − R2 + Δp)² with
// the first terms of Δq and Δp solved for A⁴ and the rest taken from the previous pass.
// Angles: τ = arctan(−Δq/((R1 − R2) + Δp))·180/π; γ1 = τ − 90·a²/π; γ2 = 90·b²/π − τ;
// s = −Δq/((R2 + D) − R1); ε = arctan(s/√(1 − s²))·180/π. All are computed in both cases.
// Throws kc::CalcError on an arithmetic failure: equal radii or a radius of 0, a negative
// number under the fourth root, terms beyond the double range, R2 + D = R1 or |s| >= 1.
ExactClothoidResult solveExactClothoid(const ExactClothoidInputs& in);

}  // namespace kc::highway::curves::multipoint
