#include "highway/tools/common_formulas.h"

#include "common/angles_and_lists.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "common/report_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kc::highway::tools {

namespace {

const QString SevenBlanks = QStringLiteral("       ");

// One cell of a rebar table row: padded to its column's width; a longer cell followed by the
// column's own count of blanks, an empty one by two.
QString rebarCell(const QString& text, int width, int afterLong)
{
    const int n = int(text.size());
    if (n == 0)
        return QStringLiteral("  ");
    return text + QString(n <= width ? width - n : afterLong, QLatin1Char(' '));
}

}  // namespace

std::optional<PlanePoint> intersectTwoLines(double x1, double y1, double x2, double y2, double x3, double y3,
                                            double x4, double y4)
{
    const bool vertical1 = x1 == x2;
    const bool vertical2 = x3 == x4;
    if (vertical1 && vertical2)
        return std::nullopt;
    // Lines parallel within the rounding of their figures have no point to show (the
    // slopes below would give one 10^12 m away or more).
    if (parallelWithinRounding(directionBetween(x1, y1, x2, y2), directionBetween(x3, y3, x4, y4)))
        throw CalcError("the lines are parallel");
    double k1 = 0, b1 = 0, k2 = 0, b2 = 0;
    if (!vertical1) {
        k1 = checkedDiv(y1 - y2, x1 - x2);
        b1 = checkedFinite(y1 - k1 * x1);
    }
    if (!vertical2) {
        k2 = checkedDiv(y3 - y4, x3 - x4);
        b2 = checkedFinite(y3 - k2 * x3);
    }
    if (vertical1)
        return PlanePoint{x1, checkedFinite(k2 * x1 + b2)};
    if (vertical2)
        return PlanePoint{x3, checkedFinite(k1 * x3 + b1)};
    // Equal slopes: parallel lines, or one line twice; no single point.
    const double x = checkedDiv(b2 - b1, k1 - k2);
    return PlanePoint{x, checkedFinite(x * k1 + b1)};
}

double degreesToRadians(double degrees)
{
    return checkedFinite(degrees * ShortPi / 180);
}

double radiansToDegrees(double radians)
{
    return checkedFinite(radians * 180 / ShortPi);
}

double celsiusToFahrenheit(double celsius)
{
    return checkedFinite(celsius * 9 / 5 + 32);
}

double fahrenheitToCelsius(double fahrenheit)
{
    return checkedFinite((fahrenheit - 32) * 5 / 9);
}

QString sixDecimalText(double x)
{
    return numberTextTrimmed(lenientNumber(formatMask(x, QStringLiteral("###0.000000"))));
}

double rebarWeight(double diameterMm, double lengthCm, double count)
{
    const double d = diameterMm / 1000;
    const double length = lengthCm / 100;
    return checkedFinite(7850 * count * length * (ShortPi * d * d / 4));
}

QString rebarWeightCell(double weight)
{
    return weight == 0 ? QString() : plainNumberText(roundHalfUp(weight, 3));
}

QString rebarTotalCaption(double total)
{
    return QStringLiteral("钢筋重量(kg)＝") + numberTextTrimmed(roundWithBias(total, 3, 0.50001));
}

double ringSectorArea(double outerRadius, double innerRadius, double degrees)
{
    if (!(outerRadius >= 0 && innerRadius >= 0 && innerRadius <= outerRadius && degrees >= 0 && degrees <= 360))
        throw CalcError("no ring sector of these radii and angle");
    return checkedFinite((outerRadius * outerRadius - innerRadius * innerRadius) * ShortPi * degrees / 360);
}

QString ringSectorText(double area)
{
    return numberTextTrimmed(roundHalfUp(area, 3));
}

double segmentArea(double radius, double degrees)
{
    // The angle is half the central angle: 0 to 180 degrees.
    if (!(radius >= 0 && degrees >= 0 && degrees <= 180))
        throw CalcError("no segment of this radius and angle");
    const double alpha = checkedFinite(degrees * ShortPi / 180);
    return checkedFinite(radius * radius * (2 * alpha - std::sin(2 * alpha)) / 2);
}

QString segmentText(double area)
{
    return numberTextTrimmed(roundWithBias(area, 4, 0.50001));
}

QStringList rebarReportBlock(const QList<QStringList>& rows, const QString& totalCaption)
{
    static constexpr std::array<int, 4> Widths = {9, 13, 16, 12};
    static constexpr std::array<int, 4> AfterLong = {6, 10, 7, 8};
    QStringList block{QString(), SevenBlanks + QStringLiteral("《钢筋重量》"), QString(),
                      QStringLiteral("　　　　－－－－原始数据－－－－"), QString()};
    // The last data row with any figure in it (the total sums every row).
    qsizetype lastFilled = 0;
    for (qsizetype r = 1; r < rows.size(); ++r)
        for (qsizetype c = 1; c < std::min<qsizetype>(rows[r].size(), 5); ++c)
            if (!rows[r][c].isEmpty())
                lastFilled = r;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QStringList cells = rows[r];
        while (cells.size() < 5)
            cells << QString();
        if (r == 0) {
            block << SevenBlanks + cells.mid(0, 5).join(QStringLiteral("  "));
            continue;
        }
        QString line = SevenBlanks;
        for (size_t c = 0; c < 4; ++c)
            line += rebarCell(cells[qsizetype(c)], Widths[c], AfterLong[c]);
        block << line + cells[4];
        // A row without diameter and weight ends the table once no row below it holds
        // any figure: a row left empty in between never hides the rows after it.
        if (cells[1].isEmpty() && cells[4].isEmpty() && r >= lastFilled)
            break;
    }
    block << QString() << QStringLiteral("　　　　－－－－计算结果－－－－") << QString() << SevenBlanks + totalCaption
          << WideReportSeparator;
    return block;
}

QStringList areaReportBlock(const QString& title, const QList<std::pair<QString, QString>>& captionsAndTexts)
{
    QStringList block{QString(), SevenBlanks + title, QString()};
    for (const auto& [caption, text] : captionsAndTexts)
        block << SevenBlanks + caption + trimBlanks(text);
    block << QString() << WideReportSeparator;
    return block;
}

}  // namespace kc::highway::tools
