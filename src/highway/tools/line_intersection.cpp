#include "highway/tools/line_intersection.h"

#include "common/calc_error.h"
#include "common/number_rules.h"

namespace kc::highway::tools {

PlanePoint intersectLineWithSlope(double x1, double y1, double x2, double y2, double x3, double y3, double u)
{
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
