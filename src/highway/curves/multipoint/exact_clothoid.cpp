#include "highway/curves/multipoint/exact_clothoid.h"

#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "common/number_rules.h"
#include "highway/curves/multipoint/multipoint_common.h"

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace kc::highway::curves::multipoint {

namespace {

double pw(double x, int n)
{
    return checkedFinite(std::pow(x, n));
}

double rounded5(double x)
{
    return kc::roundHalfUp(x, 5);
}

// Q(θ) and P(θ) of ClothoidSeries: the tangent extension and the shift of a clothoid per unit
// radius at the turn θ (radians) from its inflection point.
struct UnitShifts {
    double Q = 0;
    double P = 0;
};

// Up to this turn the series are summed; their largest term stays below e^θ, so a few units
// of the last place at θ = 4. Beyond it the Fresnel integrals are taken.
constexpr double SeriesTurnLimit = 4.0;
// Bounds of the two sums. At θ = 4 the series vanish after about 15 terms and the continued
// fraction settles after about 50; at larger turns it needs fewer.
constexpr int MaxSeriesTerms = 60;
constexpr int MaxFractionTerms = 1000;

UnitShifts seriesShifts(double t)
{
    UnitShifts u;
    double termQ = t;          // θ^(2n+1)/(2n+1)!
    double termP = t * t / 2;  // θ^(2n+2)/(2n+2)!
    for (int n = 0; n < MaxSeriesTerms; ++n) {
        const double sign = n % 2 ? -1.0 : 1.0;
        const double q = u.Q + sign * termQ / (4 * n + 1);
        const double p = u.P + sign * termP / (4 * n + 3);
        if (q == u.Q && p == u.P)
            return u;
        u.Q = q;
        u.P = p;
        termQ *= t * t / ((2 * n + 2) * (2 * n + 3));
        termP *= t * t / ((2 * n + 3) * (2 * n + 4));
    }
    throw CalcError("clothoid series without end");
}

// The Fresnel integrals C(z) + i·S(z) at πz²/2 = θ are (1 + i)/2 · (1 − erfc(w)) with
// w = √θ·(1 − i)/√2, w² = −iθ. For Re w > 0,
//  erfc(w) = 2w·e^(−w²)/√π / (b0 − a1/(b1 − a2/(b2 − …))), bn = 2w² + 1 + 4n, an = (2n − 1)·2n,
// evaluated from the front by the modified Lentz method. The point of the clothoid at that turn
// is R·√(2πθ)·(C + iS), so Q = √(2πθ)·C − sin θ and P = √(2πθ)·S − (1 − cos θ).
UnitShifts fresnelShifts(double t)
{
    using Complex = std::complex<double>;
    constexpr double tiny = 1e-300;
    const Complex twoW2(0.0, -2.0 * t);
    Complex f = twoW2 + 1.0;
    Complex c = f;
    Complex d = 0.0;
    bool settled = false;
    for (int n = 1; n <= MaxFractionTerms && !settled; ++n) {
        const double an = -(2.0 * n - 1.0) * (2.0 * n);
        const Complex bn = twoW2 + (1.0 + 4.0 * n);
        d = bn + an * d;
        if (d == 0.0)
            d = tiny;
        d = 1.0 / d;
        c = bn + an / c;
        if (c == 0.0)
            c = tiny;
        const Complex delta = c * d;
        f *= delta;
        settled = std::abs(delta - 1.0) < 1e-15;
    }
    if (!settled)
        throw CalcError("Fresnel fraction without end");
    const Complex w = std::sqrt(t / 2.0) * Complex(1.0, -1.0);
    const Complex erfcW = 2.0 * w * std::polar(1.0, t) / std::sqrt(std::numbers::pi) / f;
    const Complex cs = Complex(0.5, 0.5) * (1.0 - erfcW);
    const double k = std::sqrt(2.0 * std::numbers::pi * t);
    const double half = std::sin(t / 2.0);
    UnitShifts u;
    u.Q = checkedFinite(k * cs.real() - std::sin(t));
    u.P = checkedFinite(k * cs.imag() - 2.0 * half * half);
    return u;
}

// The tangent extension q and the shift p at the signed radius R of the clothoid of
// parameter A.
struct ShiftAtRadius {
    double q = 0;
    double p = 0;
};
ShiftAtRadius shiftAt(double A, double R)
{
    const double t = checkedFinite(checkedDiv(A * A, 2.0 * R * R));
    const UnitShifts u = t <= SeriesTurnLimit ? seriesShifts(t) : fresnelShifts(t);
    return {checkedFinite(R * u.Q), checkedFinite(R * u.P)};
}

// The centre distance that the clothoid with the differences sh reaches, less the one wanted.
double centreMiss(const ClothoidShifts& sh, double R1, double R2, double target)
{
    return checkedFinite(std::hypot(sh.dq, (R1 - R2) + sh.dp) - target);
}

// The S-shaped case (R1 < 0): the fixed point of the first terms, then secant steps on the
// centre distance.
void solveSShaped(ExactClothoidResult& r, double R1, double R2, double D)
{
    // The distance wanted between the centres.
    const double target = std::fabs(R1 - R2 - D);

    const double inv1 = checkedDiv(1.0, R1);
    const double inv2 = checkedDiv(1.0, R2);
    const double bracket = checkedFinite((inv1 - inv2) + checkedDiv(R1, 3.0 * (R2 * R2))
                                         - checkedDiv(R2, 3.0 * (R1 * R1)));
    double S = 0, A = 0, Aprev = 0;
    bool settled = false;
    ClothoidShifts sh;
    for (int pass = 1; pass <= MaxClothoidPasses && !settled; ++pass) {
        r.passes = pass;
        Aprev = A;
        const double numerator = checkedFinite(4.0 * D * (2.0 * R1 - 2.0 * R2 - D) + 4.0 * S);
        A = checkedPow(checkedDiv(checkedDiv(numerator, inv2 - inv1), bracket), 0.25);
        const double a = A / R1;
        const double b = A / R2;
        sh = clothoidSeries(A, R1, R2);
        const double dph = checkedFinite(sh.dp - A * (pw(a, 3) - pw(b, 3)) / 24.0);
        const double dqh = checkedFinite(sh.dq - A * (a - b) / 2.0);
        S = checkedFinite(A * A * (inv1 - inv2) * dqh + dqh * dqh + 2.0 * (R1 - R2) * dph
                          + sh.dp * sh.dp);
        settled = std::fabs(Aprev - A) < ClothoidParameterTolerance;
    }
    if (!settled)
        throw CalcError("clothoid fit has not settled");

    // Secant steps from the last two passes until the circles lie at their distance. A value of
    // A that the fixed point repeats to the last place needs none (the touching circles, D = 0).
    if (A != Aprev) {
        double A0 = Aprev;
        double miss0 = centreMiss(clothoidSeries(Aprev, R1, R2), R1, R2, target);
        double miss = centreMiss(sh, R1, R2, target);
        bool met = miss == 0.0;
        for (int step = 1; step <= MaxClothoidSecantSteps && !met; ++step) {
            const double move = checkedDiv(miss * (A - A0), miss - miss0);
            A0 = A;
            miss0 = miss;
            A = checkedFinite(A - move);
            if (!(A > 0))
                throw CalcError("clothoid fit left the positive parameters");
            sh = clothoidSeries(A, R1, R2);
            miss = centreMiss(sh, R1, R2, target);
            met = miss == 0.0 || std::fabs(move) <= ClothoidFitPrecision * A;
        }
        if (!met)
            throw CalcError("clothoid fit has not met the distance");
    }

    const double a = A / R1;
    const double b = A / R2;
    r.R1 = R1;
    r.R2 = R2;
    r.A = A;
    r.dp = sh.dp;
    r.dq = sh.dq;
    // τ, which this case does not list: the heading at right angles to the line of centres,
    // which here runs across the inflection point, so that τ stays within a quarter turn
    // either side.
    const double across = (R1 - R2) + sh.dp;
    r.tau = checkedFinite(std::atan2(sh.dq, -across) * 180.0 / kc::ShortPi);
    r.gamma1 = checkedFinite(r.tau - 90.0 * (a * a) / kc::ShortPi);
    r.gamma2 = checkedFinite(90.0 * (b * b) / kc::ShortPi - r.tau);
    // ε: the sine −Δq/((R2 + D) − R1), with the centre distance reached in place of the one
    // wanted (they agree once the fit has settled), so that it never leaves [−1, 1]; with R1
    // negative, (R2 + D) − R1 is always positive.
    r.s = checkedDiv(-sh.dq, std::hypot(sh.dq, across));
    r.epsilon = checkedFinite(std::atan2(-sh.dq, std::fabs(across)) * 180.0 / kc::ShortPi);
}

// ---- the egg-shaped case: the middle spiral found by its turn -------------------------------
//
// Along a clothoid the centre of the osculating circle moves by dc = n·dR (n the left normal,
// R the radius), so the centres of the circles of radii R1 > R2 lie
//  Δc = ∫ n(θ)·R dw,  w = ln(k/k1) from 0 to ln(R1/R2), R = R1·e^(−w), θ = θ1·e^(2w),
// apart, whatever the length of the spiral before them. Written so, the distance comes from
// the stretch between the two circles alone, not as the difference of two long coordinates
// that nearly cancel when the radii nearly agree. The spiral between the circles turns by
// u = θ2 − θ1; for a given u, A² = 2u·R1²·R2²/((R1 − R2)·(R1 + R2)) and
// θ1 = u·R2²/((R1 − R2)·(R1 + R2)). In the frame turned to the mid heading θm = θ1 + u/2,
// with φ = θ − θm:
//  X = −∫ sin φ·R dw,  Z = ∫ 2·sin²(φ/2)·R dw = (R1 − R2) − ∫ cos φ·R dw,
// so that (R1 − R2)² − |Δc|² = Z·(2·(R1 − R2) − Z) − X², free of cancellation.

// Gauss–Legendre nodes and weights on [−1, 1], found once by Newton's method on P_n.
constexpr int GaussPoints = 16;
struct GaussRule {
    double x[GaussPoints] = {};
    double w[GaussPoints] = {};
};
GaussRule makeGaussRule()
{
    GaussRule g;
    for (int i = 0; i < GaussPoints; ++i) {
        double x = std::cos(std::numbers::pi * (i + 0.75) / (GaussPoints + 0.5));
        double dp = 1;
        for (int pass = 0; pass < 100; ++pass) {
            double p0 = 1, p1 = x;
            for (int n = 2; n <= GaussPoints; ++n) {
                const double p2 = ((2.0 * n - 1.0) * x * p1 - (n - 1.0) * p0) / n;
                p0 = p1;
                p1 = p2;
            }
            dp = GaussPoints * (x * p1 - p0) / (x * x - 1.0);
            const double step = p1 / dp;
            x -= step;
            if (std::fabs(step) < 1e-16)
                break;
        }
        g.x[i] = x;
        g.w[i] = 2.0 / ((1.0 - x * x) * dp * dp);
    }
    return g;
}
const GaussRule& gaussRule()
{
    static const GaussRule rule = makeGaussRule();
    return rule;
}

// Each panel of the quadrature spans at most this much of w = ln(k/k1).
constexpr double EggPanelWidth = 0.25;
constexpr int MaxEggPanels = 100000;

// The middle spiral of the egg-shaped case at the turn u between the circles.
struct EggSpiral {
    double A = 0;
    double theta1 = 0;  // heading at the larger circle, radians from the inflection point
    double u = 0;
    double X = 0, Z = 0;
    double closer = 0;  // (R1 − R2) − |Δc|: how much nearer than R1 − R2 the centres lie
};

EggSpiral eggSpiralAt(double u, double R1, double R2)
{
    const double dR = R1 - R2;
    EggSpiral e;
    e.u = u;
    const double per = checkedFinite(dR * (R1 + R2));
    e.A = checkedFinite(R1 * R2 * checkedSqrt(checkedDiv(2.0 * u, per)));
    e.theta1 = checkedFinite(checkedDiv(u * R2 * R2, per));
    const double L = std::log1p(dR / R2);
    const double panelCount = std::ceil(L / EggPanelWidth);
    if (!(e.theta1 > 0) || !(panelCount >= 1 && panelCount <= MaxEggPanels))
        throw CalcError("radii too far apart for the middle spiral");
    const int panels = static_cast<int>(panelCount);
    const GaussRule& g = gaussRule();
    const double h = L / panels;
    double X = 0, Z = 0;
    for (int k = 0; k < panels; ++k) {
        const double mid = (k + 0.5) * h;
        for (int i = 0; i < GaussPoints; ++i) {
            const double w = mid + 0.5 * h * g.x[i];
            const double weight = 0.5 * h * g.w[i] * R1 * std::exp(-w);
            const double phi = e.theta1 * std::expm1(2.0 * w) - u / 2.0;
            const double half = std::sin(phi / 2.0);
            X -= weight * std::sin(phi);
            Z += weight * 2.0 * half * half;
        }
    }
    e.X = checkedFinite(X);
    e.Z = checkedFinite(Z);
    const double nearer = e.Z * (2.0 * dR - e.Z) - e.X * e.X;  // (R1 − R2)² − |Δc|²
    e.closer = checkedFinite(nearer / (dR + std::hypot(e.X, dR - e.Z)));
    return e;
}

// The shortest middle spiral whose circles lie D nearer than R1 − R2: the turn u is scanned
// upwards up to EggTurnBound and the first step that reaches the gap is closed by regula falsi
// (Illinois) on u², in which the gap grows nearly linearly. steps counts the spirals tried.
EggSpiral fitEggSpiral(double R1, double R2, double D, int& steps)
{
    double lo = 0, fLo = -D;
    double hi = 0, fHi = -D;
    EggSpiral best;
    steps = 0;
    for (int k = 1; k <= EggTurnScanSteps && fHi < 0; ++k) {
        ++steps;
        const double u = EggTurnBound * k / EggTurnScanSteps;
        lo = hi;
        fLo = fHi;
        best = eggSpiralAt(u, R1, R2);
        hi = u * u;
        fHi = best.closer - D;
    }
    if (fHi < 0)
        throw CalcError("no middle spiral within the turn bound");
    // side: the side of the root the last step fell on; repeats: how often in a row. A side
    // that keeps repeating has its far end's value halved (Illinois), and from the third
    // repeat on the step takes the geometric mean of the ends, which brings in an end many
    // orders of magnitude away (a gap very small against R1 − R2) in a few steps.
    int side = 0, repeats = 0;
    for (int step = 1; fHi != 0 && hi - lo > 4.0 * std::numeric_limits<double>::epsilon() * hi; ++step) {
        if (step > MaxEggRootSteps)
            throw CalcError("middle spiral not found within the bound of steps");
        ++steps;
        // The chord's root, measured from the end nearer to it so that a root close to 0 is
        // not lost to rounding.
        double s = 0;
        if (repeats >= 2 && lo > 0)
            s = std::sqrt(lo) * std::sqrt(hi);
        else if (-fLo < fHi)
            s = lo + (hi - lo) * (-fLo / (fHi - fLo));
        else
            s = hi - (hi - lo) * (fHi / (fHi - fLo));
        if (!(s > lo && s < hi))
            s = lo + (hi - lo) / 2.0;
        const EggSpiral e = eggSpiralAt(std::sqrt(s), R1, R2);
        const double f = e.closer - D;
        const int now = f < 0 ? -1 : 1;
        repeats = now == side ? repeats + 1 : 0;
        side = now;
        if (f < 0) {
            lo = s;
            fLo = f;
            if (repeats > 0)
                fHi /= 2.0;
        } else {
            hi = s;
            fHi = f;
            best = e;
            if (repeats > 0)
                fLo /= 2.0;
        }
    }
    return best;
}

// x reduced to (−π, π]; 2π in two parts, so that many whole turns leave the remainder exact.
double withinOneTurn(double x)
{
    constexpr double twoPiHi = 2.0 * std::numbers::pi;
    constexpr double twoPiLo = 2.4492935982947064e-16;
    const double n = std::nearbyint(x / twoPiHi);
    double r = std::fma(-n, twoPiHi, x) - n * twoPiLo;
    if (r <= -std::numbers::pi)
        r += twoPiHi;
    else if (r > std::numbers::pi)
        r -= twoPiHi;
    return r;
}

void solveEggShaped(ExactClothoidResult& r, double R1, double R2, double D)
{
    r.R1 = R1;
    r.R2 = R2;
    if (D == 0) {
        // The circles touch: no spiral, every figure 0.
        r.passes = 1;
        return;
    }
    const EggSpiral e = fitEggSpiral(R1, R2, D, r.passes);
    const double dR = R1 - R2;
    r.A = e.A;
    // The line of centres, in the frame of the mid heading: at ψ from it, within ±u/2.
    const double psi = std::atan2(-e.X, dR - e.Z);
    const double degrees = 180.0 / kc::ShortPi;
    const double mid = withinOneTurn(e.theta1 + e.u / 2.0);
    r.tau = checkedFinite(withinOneTurn(mid + psi) * degrees);
    r.gamma1 = checkedFinite((e.u / 2.0 + psi) * degrees);
    r.gamma2 = checkedFinite((e.u / 2.0 - psi) * degrees);
    // Δq and (R1 − R2) + Δp: the line of centres in the frame of the inflection point.
    const double c = std::cos(mid), s = std::sin(mid);
    r.dq = checkedFinite(e.X * c - (dR - e.Z) * s);
    const double across = e.X * s + (dR - e.Z) * c;
    r.dp = checkedFinite(e.X * s - e.Z * c - 2.0 * dR * std::sin(mid / 2.0) * std::sin(mid / 2.0));
    // ε as in the S-shaped case; here (R2 + D) − R1 < 0.
    r.s = checkedDiv(r.dq, std::hypot(r.dq, across));
    r.epsilon = checkedFinite(std::atan2(r.dq, std::fabs(across)) * degrees);
}

}  // namespace

ClothoidShifts clothoidSeries(double A, double R1, double R2)
{
    const ShiftAtRadius at1 = shiftAt(A, R1);
    const ShiftAtRadius at2 = shiftAt(A, R2);
    ClothoidShifts s;
    s.dp = checkedFinite(at1.p - at2.p);
    s.dq = checkedFinite(at1.q - at2.q);
    return s;
}

ExactClothoidResult solveExactClothoid(const ExactClothoidInputs& in)
{
    ExactClothoidResult r;
    double R1 = 0, R2 = 0;
    if (in.RA > in.RB) {
        R1 = in.RA;
        R2 = in.RB;
    } else if (in.RB > in.RA) {
        R1 = in.RB;
        R2 = in.RA;
    } else {
        throw CalcError("equal radii");
    }
    if (!(R2 > 0))
        throw CalcError("radius not positive");
    const double D = in.D;
    if (!(D >= 0))
        throw CalcError("circles overlap");
    const bool egg = in.kind == ClothoidCase::EggShaped;
    if (egg && !(D < R1 - R2))
        throw CalcError("no smaller circle inside the larger at that gap");
    if (egg)
        solveEggShaped(r, R1, R2, D);
    else
        solveSShaped(r, -R1, R2, D);
    r.lines << QString()
            << QStringLiteral("    半径         （m）  RA ＝  ") + kc::numberText(in.RA)
            << QStringLiteral("    半径         （m）  RB ＝  ") + kc::numberText(in.RB)
            << QStringLiteral("    两圆最小距离  （m） D  ＝  ") + kc::numberText(in.D)
            << QStringLiteral("    缓和曲线参数  （m） A  ＝  ") + kc::numberText3(r.A);
    if (egg) {
        r.lines << QStringLiteral("    中间缓和段角度（°）τ ＝  ") + kc::numberText(rounded5(r.tau))
                << QStringLiteral("    大圆夹角      （°）γ1＝  ") + kc::numberText(rounded5(r.gamma1))
                << QStringLiteral("    小圆夹角      （°）γ2＝  ") + kc::numberText(rounded5(r.gamma2));
    } else {
        r.lines << QStringLiteral("    缓和段夹角    （°）ε ＝  ") + kc::numberText(rounded5(r.epsilon));
    }
    return r;
}

}  // namespace kc::highway::curves::multipoint
