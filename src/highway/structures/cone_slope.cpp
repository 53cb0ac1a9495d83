/*
 * Turns eleven typed texts into the fill, stone, footing and surface of a cone slope, then into
 * the lines of a result list. coneSlopeSheet calls coneSlope, which reads the texts, picks the
 * one-cone or two-cone case and builds each cone through pitchedCone. The helpers wrap each
 * intermediate result in f, so the nesting of the formulas also fixes where an overflow is caught.
 * No state is kept between calls.
 */
#include "highway/structures/cone_slope.h"

#include "highway/structures/structures_messages.h"

#include "highway/structures/measured_figures.h"

#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "common/number_rules.h"

namespace kc::highway::structures {

namespace {

// Every product and sum is checked where it is formed, so an overflow fails at its point.
double f(double x)
{
    return checkedFinite(x);
}

double cube(double x)
{
    return f(f(x * x) * x);
}

// A cone under a pitching of thickness tau: its fill, its pitching and its surface.
struct Cone {
    double fill = 0, stone = 0, surface = 0;
};

// The height X is the outer face, and tau shrinks it to the core. With p = q = 0.75 each factor is
// 1.25 / 0.75 = 1.667, so tau = 0.3 takes 0.5 off and X = 6 leaves a core of 5.5. Fill and stone
// together make up the whole cone of height X.
Cone pitchedCone(double p, double q, double X, double tau)
{
    const double core = f(X - f(f(slopeSurfaceFactor(p) + slopeSurfaceFactor(q)) * tau) / 2.0);
    Cone c;
    c.fill = quarterConeVolume(p, q, core);
    c.stone = f(f(f(ShortPi * p) * q) * f(cube(X) - cube(core))) / 12.0;
    c.surface = quarterConeSurface(p, q, X);
    return c;
}

// The ring reaches e outside the semi-axes and is b0 wide inwards from there. A = B = 4, e = 0.5,
// b0 = 1 gives 20.25 − 12.25 = 8 before the factor π·d/4. A and B may be swapped without changing
// the result.
double footingRing(double A, double B, double d, double b0, double e)
{
    const double outer = f(f(A + e) * f(B + e));
    const double inner = f(f(f(A + e) - b0) * f(f(B + e) - b0));
    return f(f(ShortPi * d) * f(outer - inner)) / 4.0;
}

}  // namespace

double slopeSurfaceFactor(double s)
{
    return checkedDiv(checkedSqrt(f(f(s * s) + 1.0)), s);
}

double quarterConeVolume(double p, double q, double X)
{
    return f(f(f(ShortPi * p) * q) * cube(X)) / 12.0;
}

double quarterConeSurface(double p, double q, double X)
{
    const double kp = slopeSurfaceFactor(p);
    const double kq = slopeSurfaceFactor(q);
    const double factor = f(f(kp + kq) + checkedSqrt(f(kp * kq)));
    return f(f(f(f(ShortPi * p) * q) * f(X * X)) * factor) / 12.0;
}

kc::Result<ConeSlope> coneSlope(const ConeSlopeInputs& in)
{
    // All eleven texts are read before the cases part, so the lower-cone boxes are parsed even for
    // a single cone.
    const double H = lenientNumber(in.H);
    const double m = lenientNumber(in.m);
    const double n = lenientNumber(in.n);
    const double H0 = lenientNumber(in.H0);
    const double t = lenientNumber(in.t);
    const double m1 = lenientNumber(in.m1);
    const double n1 = lenientNumber(in.n1);
    const double t1 = lenientNumber(in.t1);
    const double d = lenientNumber(in.d);
    const double b0 = lenientNumber(in.b0);
    const double e = lenientNumber(in.e);

    ConeSlope r;
    // Compares the numbers, not the texts: "5" and "5.0" count as equal heights.
    if (H == H0) {
        const Cone cone = pitchedCone(m, n, H, t);
        r.fill = cone.fill;
        r.stone = cone.stone;
        r.footing = footingRing(f(n * H), f(m * H), d, b0, e);
        r.surface = cone.surface;
        return r;
    }
    if (H < H0)
        return computeError(SlopeFailureMessage);  // the upper cone cannot be higher than the slope

    // The lower slopes carried up to their apex: the virtual lower cone, less its part
    // above the slope break.
    const double Hv = checkedDiv(f(H0 * m), m1);
    // With H0 = 4, m = 1, m1 = 2 and H = 7, Hv is 2 and Hvt is 5. At the break both cones then
    // have the longitudinal semi-axis 4 (m·H0 = m1·Hv).
    const double Hvt = f(Hv + f(H - H0));
    const Cone upper = pitchedCone(m, n, H0, t);
    const Cone lower = pitchedCone(m1, n1, Hvt, t1);
    const Cone above = pitchedCone(m1, n1, Hv, t1);
    r.fill = f(f(upper.fill + lower.fill) - above.fill);
    r.stone = f(f(upper.stone + lower.stone) - above.stone);
    r.footing = footingRing(f(m1 * Hvt), f(n1 * Hvt), d, b0, e);
    r.surface = f(f(upper.surface + lower.surface) - above.surface);
    return r;
}

QStringList coneSlopeEchoLines(const ConeSlopeInputs& in)
{
    // Must keep the order of ConeSlopeCaptions, since the loop pairs caption and text by index
    // alone.
    const std::array<const QString*, 11> typed = {&in.H, &in.m,  &in.n, &in.H0, &in.t, &in.m1,
                                                  &in.n1, &in.t1, &in.d, &in.b0, &in.e};
    QStringList lines{QStringLiteral("《锥形护坡计算》"), QString(), QStringLiteral("－－－－原始数据－－－－")};
    for (size_t i = 0; i < typed.size(); ++i)
        lines << ConeSlopeCaptions[i] + QStringLiteral("  ") + *typed[i];
    return lines;
}

kc::Outcome coneSlopeSheet(const ConeSlopeInputs& in)
{
    const kc::Result<ConeSlope> r = coneSlope(in);
    if (!r)
        return r.failure();
    return coneSlopeEchoLines(in)
           + QStringList{QString(), QStringLiteral("－－－－计算结果－－－－"),
                         QStringLiteral("锥坡填土体积(m3)   ＝") + measuredFigureText(r->fill),
                         QStringLiteral("锥坡片石体积(m3)   ＝") + measuredFigureText(r->stone),
                         QStringLiteral("锥坡基础体积(m3)   ＝") + measuredFigureText(r->footing),
                         QStringLiteral("锥坡表面积(m2)     ＝") + measuredFigureText(r->surface)};
}

}  // namespace kc::highway::structures
