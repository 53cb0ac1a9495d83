/*
 * Finds where a line through two points meets a line given by a point and a run per unit rise, and
 * lists such a case as text. Both lines first become directions with error bounds, and the
 * coordinates are divided out after the parallel test on these has passed. The list entry is built
 * from texts alone and computes nothing.
 */
#include "highway/tools/line_intersection.h"

#include "common/calc_error.h"
#include "common/number_rules.h"

#include <cmath>

namespace kc::highway::tools {

namespace {

// The relative rounding of a double: a typed figure and the double read from it differ by
// at most this fraction of the figure.
constexpr double Rounding = 0x1p-53;

}  // namespace

LineDirection directionBetween(double x1, double y1, double x2, double y2)
{
    LineDirection d;
    d.dx = checkedFinite(x2 - x1);
    d.dy = checkedFinite(y2 - y1);
    // The size of the coordinates counts, not just their difference: 1000000 and 1000001 give dx =
    // 1 but an error bound of about 2000002 · 2^-53.
    d.errX = Rounding * (std::fabs(x1) + std::fabs(x2) + std::fabs(d.dx));
    d.errY = Rounding * (std::fabs(y1) + std::fabs(y2) + std::fabs(d.dy));
    return d;
}

LineDirection directionOfSlope(double u)
{
    if (u == 0)
        return {1, 0, 0, 0};
    return {u, 1, Rounding * std::fabs(u), 0};
}

bool parallelWithinRounding(const LineDirection& a, const LineDirection& b)
{
    const double p1 = checkedFinite(a.dx * b.dy);
    const double p2 = checkedFinite(a.dy * b.dx);
    const double cross = checkedFinite(p1 - p2);
    // First-order error of each product from the errors of its factors, their product,
    // and one rounding of each product and of their difference.
    const double bound = checkedFinite(std::fabs(a.dx) * b.errY + std::fabs(b.dy) * a.errX + a.errX * b.errY
                                       + std::fabs(a.dy) * b.errX + std::fabs(b.dx) * a.errY + a.errY * b.errX
                                       + Rounding * (std::fabs(p1) + std::fabs(p2) + std::fabs(cross)));
    // Equality must count as parallel: two equal points at the origin with u = 0 give both a cross
    // product and a bound of 0.
    return std::fabs(cross) <= 2 * bound;
}

PlanePoint intersectLineWithSlope(double x1, double y1, double x2, double y2, double x3, double y3, double u)
{
    if (parallelWithinRounding(directionBetween(x1, y1, x2, y2), directionOfSlope(u)))
        throw CalcError("the lines are parallel");
    const double k = u != 0 ? checkedDiv(1.0, u) : 0.0;
    const double dx = checkedFinite(x2 - x1);
    const double dy = checkedFinite(y2 - y1);
    const double numerator = checkedFinite((y3 - k * x3) * dx - dx * y1 + x1 * dy);
    const double x = checkedDiv(numerator, checkedFinite(dy - k * dx));
    return {x, checkedFinite(y3 + k * (x - x3))};
}

QStringList intersectionEntry(int n, const QList<std::pair<QString, QString>>& captionsAndTexts)
{
    const QString indent = QStringLiteral("    ");
    auto parameters = [&](qsizetype first, qsizetype count) {
        QStringList out;
        // A list of fewer than nine pairs gives a shorter entry instead of a read past its end.
        for (qsizetype i = first; i < first + count && i < captionsAndTexts.size(); ++i)
            out << indent + captionsAndTexts[i].first + captionsAndTexts[i].second;
        return out;
    };
    QStringList lines{QStringLiteral("    －－－－交点 ") + numberTextTrimmed(n) + QStringLiteral("－－－－"), QString(),
                      QStringLiteral("    方程1参数")};
    lines << parameters(0, 4) << QString() << QStringLiteral("    方程2参数") << parameters(4, 3) << QString()
          << QStringLiteral("    交点坐标") << parameters(7, 2) << QString();
    return lines;
}

}  // namespace kc::highway::tools
