/*
 * Converts points between two plane frames and formats the results as list lines. Both directions
 * take their angle from frameRotation, so they undo each other up to rounding.
 */
#include "highway/alignment/coordinate_transform.h"

#include "common/angles_and_lists.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include <cmath>

namespace kc::highway::alignment {

namespace {

QString rounded4(double v)
{
    // Checked after rounding, so an overflow in the rounding itself is caught too.
    return numberText(checkedFinite(roundHalfUp(v, 4)));
}

}  // namespace

double frameRotation(double theta)
{
    const double magnitude = dmsSplit(theta).radians;
    return theta < 0 ? -magnitude : magnitude;
}

// Shift first, then turn: with the origin at (100, 200) and theta 90, the point (100, 210) gives
// dx 0, dy 10 and so about (10, 0).
PlanePoint toRelative(const Frame& f, PlanePoint p)
{
    const double phi = frameRotation(f.theta);
    const double dx = p.x - f.A0, dy = p.y - f.B0;
    return {checkedFinite(dx * std::cos(phi) + dy * std::sin(phi)),
            checkedFinite(-dx * std::sin(phi) + dy * std::cos(phi))};
}

PlanePoint toBase(const Frame& f, PlanePoint p)
{
    const double phi = frameRotation(f.theta);
    return {checkedFinite(f.A0 + p.x * std::cos(phi) - p.y * std::sin(phi)),
            checkedFinite(f.B0 + p.x * std::sin(phi) + p.y * std::cos(phi))};
}

// The typed texts are echoed unchanged; only the result is rounded.
QStringList relativeLines(const QString& typedX, const QString& typedY, PlanePoint r)
{
    return {QString(), QStringLiteral("    X0=") + typedX + QStringLiteral("    Y0=") + typedY,
            QStringLiteral("    X1=") + rounded4(r.x) + QStringLiteral("  Y1=") + rounded4(r.y)};
}

QStringList baseLines(const QString& typedX, const QString& typedY, PlanePoint r)
{
    return {QString(), QStringLiteral("    X'=") + typedX + QStringLiteral("    Y'=") + typedY,
            QStringLiteral("    X =") + rounded4(r.x) + QStringLiteral("  Y =") + rounded4(r.y)};
}

}  // namespace kc::highway::alignment
