/*
 * Sums signed trapezoids between the sides and the x axis for a polygon's area, and prepares the
 * vertex count and result text around it.
 */
#include "highway/tools/polygon_area.h"

#include "common/calc_error.h"
#include "common/number_rules.h"
#include "highway/tools/tools_grid.h"

#include <cmath>

namespace kc::highway::tools {

double polygonArea(const std::vector<double>& x, const std::vector<double>& y)
{
    const size_t n = x.size();
    if (n == 0 || y.size() != n)
        throw CalcError("a polygon needs its vertices");
    double s = 0;
    for (size_t i = 0; i + 1 < n; ++i)
        s += (x[i + 1] - x[i]) * (y[i] + y[i + 1]) / 2;
    s += (x[0] - x[n - 1]) * (y[n - 1] + y[0]) / 2;  // the closing side
    // The sign depends on the direction of travel: (0, 0), (0, 2), (2, 2), (2, 0) sum to 4, the
    // reverse order to −4.
    return std::fabs(checkedFinite(s));
}

std::optional<int> polygonVertexCount(double count, int vertexRows)
{
    const double n = dataRowsForCount(count);
    // Written as a negation so that a NaN count is refused too.
    if (!(n >= 1) || n > vertexRows)
        return std::nullopt;
    return int(n);
}

QString polygonAreaLine(const QString& station, double area)
{
    return QStringLiteral("    ") + station + QStringLiteral("    ") + numberText(roundHalfUp(area, 3));
}

}  // namespace kc::highway::tools
