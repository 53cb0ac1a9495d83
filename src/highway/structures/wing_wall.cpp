#include "highway/structures/wing_wall.h"

#include "highway/structures/measured_figures.h"

#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "common/number_rules.h"

#include <cmath>

namespace kc::highway::structures {

namespace {

// Every product and sum is checked where it is formed: an overflow must fail here, not
// turn into a silent 0 by a later division.
double f(double x)
{
    return checkedFinite(x);
}

}  // namespace

WingWall wingWall(const WingWallInputs& in)
{
    const double m = lenientNumber(in.m);
    const double typedBeta = lenientNumber(in.beta);
    const double H = lenientNumber(in.H);
    const double h = lenientNumber(in.h);
    const double a = lenientNumber(in.a);
    const double n = lenientNumber(in.n);
    const double d = lenientNumber(in.d);
    const double e = lenientNumber(in.e);

    // The angle is split by its magnitude; a wall splayed the other way keeps the sign.
    const DmsParts split = dmsSplit(std::fabs(typedBeta));
    const double magnitude = f(split.radians);
    const double beta = typedBeta < 0 ? -magnitude : magnitude;
    // A wall splayed a right angle or more lies along the culvert's face: no wall to measure.
    if (split.decimalDegrees >= 90)
        throw CalcError("splay angle of a right angle or more");
    const double sinB = std::sin(beta);
    const double cosB = std::cos(beta);

    WingWall w;
    w.n0 = f((checkedDiv(sinB, m) + n) * cosB);
    w.aAlong = checkedDiv(a, cosB);

    const double H2h2 = f(f(H * H) - f(h * h));
    const double H3h3 = f(f(f(H * H) * H) - f(f(h * h) * h));
    w.wallVolume = f(f(f(H2h2 * w.aAlong) * m) / 2.0 + checkedDiv(f(m * H3h3), f(6.0 * w.n0)));

    w.e1 = checkedDiv(e, cosB);
    w.gamma = std::atan(f(checkedTan(beta) - checkedDiv(1.0, f(m * w.n0))));
    w.e2 = checkedDiv(e, std::cos(w.gamma));

    const double ledgeRun = f(f(f(f(w.e1 + w.aAlong) + w.e2) * m) * (H - h));
    const double slopeWedge = checkedDiv(f(f(H2h2 * m) * d), f(2.0 * w.n0));
    const double ledgeEnd = f(f(d * e) * f(f(f(w.e1 + w.e2) + w.aAlong) + checkedDiv(h, w.n0)));
    w.footingVolume = f(f(f(ledgeRun * d) + slopeWedge) + ledgeEnd);

    w.topArea = f(f((H - h) * w.aAlong) * checkedSqrt(f(f(m * m) + 1.0)));
    return w;
}

QStringList wingWallSheet(const WingWallInputs& in)
{
    const WingWall w = wingWall(in);
    const std::array<const QString*, 8> typed = {&in.m, &in.beta, &in.H, &in.h, &in.a, &in.n, &in.d, &in.e};
    QStringList lines{QStringLiteral("《八字翼墙计算》")};
    for (size_t i = 0; i < typed.size(); ++i)
        lines << WingWallCaptions[i] + QStringLiteral("  ") + *typed[i];
    lines << QStringLiteral("一个墙身体积(m3)  ＝") + measuredFigureText(w.wallVolume)
          << QStringLiteral("一个基础体积(m3)  ＝") + measuredFigureText(w.footingVolume)
          << QStringLiteral("一个翼墙顶面积(m2)＝") + measuredFigureText(w.topArea);
    return lines;
}

}  // namespace kc::highway::structures
