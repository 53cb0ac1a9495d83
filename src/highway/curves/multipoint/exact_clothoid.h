#pragma once
// The parameter A of the clothoid that joins two given circles of radii RA and RB lying at the
// smallest distance D from each other: the middle spiral of an egg-shaped curve (the smaller
// circle inside the larger, both turning the same way) or the spiral of an S-shaped curve (the
// circles on opposite sides). In the S-shaped case the shift and tangent extension of the
// clothoid are evaluated so that they hold at any length (ClothoidSeries) and A is found by a
// fixed point of at most 20 passes; an A that has not settled by then is refused. In the
// egg-shaped case A is the shortest clothoid whose middle spiral, turning by at most
// EggTurnBound between the circles, brings them to their distance, found from that stretch of
// the spiral alone, so that radii that nearly agree are solved as well as any.
//
// Units: lengths in metres; the angles of the layout in decimal degrees, π = ShortPi.
#include <QStringList>

#include <numbers>

namespace kc::highway::curves::multipoint {

// The fixed point has settled when two values of A lie closer than ClothoidParameterTolerance;
// a fit that has not settled after MaxClothoidPasses passes is refused. From the last two
// passes, secant steps then bring the circles to their distance until a step moves A by no
// more than ClothoidFitPrecision·A (the listed A and angles then hold to their last digit);
// MaxClothoidSecantSteps bounds them, and a fit that has not met the distance by then is
// refused too.
inline constexpr double ClothoidParameterTolerance = 0.001;
inline constexpr int MaxClothoidPasses = 20;
inline constexpr double ClothoidFitPrecision = 1e-9;
inline constexpr int MaxClothoidSecantSteps = 50;
// The egg-shaped case: the middle spiral turns between the two circles by at most a half turn
// (radians), within which the line of centres lies between its headings at the circles; the
// search for it takes at most MaxEggRootSteps steps after the scan of the turn, and an egg
// with no such spiral is refused.
inline constexpr double EggTurnBound = std::numbers::pi;
inline constexpr int EggTurnScanSteps = 16;  // the scan of the turn: the bound in this many steps
inline constexpr int MaxEggRootSteps = 200;

enum class ClothoidCase {
    EggShaped,  // 卵型曲线: both circles turn the same way
    SShaped,    // S型曲线: the circles lie on opposite sides (R1 taken negative)
};

// ClothoidSeries for a clothoid of parameter A through the signed curvatures 1/R1 and 1/R2:
// the differences Δp = p(R1) − p(R2) of the shift and Δq = q(R1) − q(R2) of the tangent
// extension. At a point of radius R the clothoid has turned by θ = A²/(2R²) from its inflection
// point, and q = R·Q(θ), p = R·P(θ) with
//  Q(θ) = Σ (−1)ⁿ θ^(2n+1) / ((4n+1)·(2n+1)!) = θ − θ³/30 + …,
//  P(θ) = Σ (−1)ⁿ θ^(2n+2) / ((4n+3)·(2n+2)!) = θ²/6 − θ⁴/168 + …,
// the shift and tangent-extension series p = L²/(24R) − L⁴/(2688R³) + … and
// q = L/2 − L³/(240R²) + … written for L = A²/R. The series are summed until their terms
// vanish while θ ≤ 4; beyond, where their terms would grow far past the sum, Q and P come
// from the Fresnel integrals, q = x − R·sin θ and p = y − R·(1 − cos θ) with (x, y) the point of
// the clothoid. A negative R lies before the inflection point: q and p change sign with R.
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
    int passes = 0;         // the fixed point's passes, or the egg-shaped spirals tried
    double dp = 0, dq = 0;  // the series at the final A
    double tau = 0;     // angle of the middle spiral, degrees, within (−180, 180]
    double gamma1 = 0;  // angle at the larger circle, degrees
    double gamma2 = 0;  // angle at the smaller circle, degrees
    double s = 0;       // sine of the angle of the transition section
    double epsilon = 0; // that angle, degrees
    QStringList lines;  // τ, γ1, γ2 in the egg-shaped case, ε in the S-shaped case
};

// R1 = the larger, R2 = the smaller of RA and RB (R1 negated in the S-shaped case). The circles'
// centres are to lie T = |R1 − R2 − D| apart: R1 − R2 − D with the smaller circle inside the
// larger, |R1| + R2 + D on opposite sides.
// S-shaped: from S = 0, A = 0, each pass:
//  A = ([4·D·(2·R1 − 2·R2 − D) + 4·S] / (1/R2 − 1/R1) / [(1/R1 − 1/R2) + R1/(3·R2²) − R2/(3·R1²)])^0.25,
//  Δp, Δq by ClothoidSeries, Δph = Δp − A·(a³ − b³)/24, Δqh = Δq − A·(a − b)/2,
//  S = A²·(1/R1 − 1/R2)·Δqh + Δqh² + 2·(R1 − R2)·Δph + Δp²,
// until |Aprev − A| < 0.001. This is T² = Δq² + (R1 − R2 + Δp)² with the first terms of Δq and
// Δp solved for A⁴ and the rest taken from the previous pass. Secant steps on the centre
// distance then finish the fit (see ClothoidFitPrecision); passes counts the fixed point's.
// Egg-shaped: the same condition solved for the turn u of the middle spiral between the
// circles, u ≤ EggTurnBound: the turn is scanned in EggTurnScanSteps steps, and the first
// step that reaches the distance is closed to the last place (A² = 2u·R1²·R2²/((R1 − R2)·(R1 + R2)));
// passes counts the spirals tried. D = 0 lists A and every angle as 0.
// Angles: τ, the heading at right angles to the centre line, by atan2 of −Δq and
// (R1 − R2) + Δp: within one turn, (−180°, 180°]. In the S-shaped case, which lists no τ, by
// atan2 of Δq and −((R1 − R2) + Δp), the line taken the other way; γ1 and γ2, the angles from
// the spiral's heading at the larger circle to τ and from τ to its heading at the smaller
// circle (γ1 = τ − 90·a²/π, γ2 = 90·b²/π − τ with τ counted in the turn of those headings); ε,
// the centre line's angle from the normal at the inflection point, by atan2, its sine
// s = −Δq/((R2 + D) − R1) taken with the centre distance reached. π is ShortPi in the degrees.
// All are computed in both cases.
// Throws kc::CalcError (the catch-all) on equal radii, a radius of 0 or below, a negative gap,
// an egg-shaped gap of R1 − R2 or more (no smaller circle fits inside), an egg-shaped gap that
// no middle spiral within EggTurnBound reaches, a negative number under the fourth root, an
// S-shaped fit that has not settled within MaxClothoidPasses passes or has not met the
// distance within MaxClothoidSecantSteps steps, or a figure beyond the double range.
ExactClothoidResult solveExactClothoid(const ExactClothoidInputs& in);

}  // namespace kc::highway::curves::multipoint
