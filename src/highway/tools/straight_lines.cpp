/*
 * Builds a straight line from two points or from a point and a slope, then reads it in either
 * direction. The builders fill the numbers and the display text together, so the equation shown
 * belongs to the numbers that lineY and lineX use later. Both readers test verticalX first,
 * because a vertical line leaves k and b at 0. Computed values pass through checkedFinite or
 * checkedDiv, so an overflow ends in an exception rather than in a line.
 */
#include "highway/tools/straight_lines.h"

#include "common/calc_error.h"
#include "common/number_rules.h"
#include "common/report_text.h"

namespace kc::highway::tools {

namespace {

const QString Indent = QStringLiteral("    ");

// "    Y=" K "X" "+" B: a negative B keeps its minus right after the "+" ("Y=2X+-1").
QString slopeInterceptLine(double k, double b)
{
    return Indent + QStringLiteral("Y=") + numberTextTrimmed(k) + QStringLiteral("X+") + numberTextTrimmed(b);
}

}  // namespace

QStringList lineEchoLines(const QList<std::pair<QString, QString>>& captionsAndTexts)
{
    QStringList lines{QStringLiteral("    －－－－原始数据－－－－")};
    for (const auto& [caption, text] : captionsAndTexts)
        lines << Indent + caption + text;
    lines << QString() << QStringLiteral("    ～～～～线性方程～～～～");
    return lines;
}

StraightLine lineFromTwoPoints(double x1, double y1, double x2, double y2)
{
    const double dx = checkedFinite(x2 - x1);
    const double dy = checkedFinite(y2 - y1);
    StraightLine line;
    if (dx != 0 && dy != 0) {
        line.k = checkedDiv(dy, dx);
        // For (1, 3) and (3, 7), dx = 2 and dy = 4 give k = 2 and b = 7 − 2·3 = 1, listed as
        // Y=2X+1.
        line.b = checkedFinite(y2 - line.k * x2);
        line.equation = slopeInterceptLine(line.k, line.b);
    } else if (dy != 0) {
        line.verticalX = x1;
        line.equation = Indent + QStringLiteral("X=") + numberTextTrimmed(x1);
    } else if (dx != 0) {
        // k stays 0, so lineY returns y1 for every finite x.
        line.b = y1;
        line.equation = Indent + QStringLiteral("Y=") + numberTextTrimmed(y1);
    } else {
        line.equation = Indent + QStringLiteral("为个一点");
    }
    return line;
}

StraightLine lineFromPointAndSlope(double x1, double y1, double k)
{
    StraightLine line;
    line.k = k;
    line.b = checkedFinite(y1 - k * x1);
    line.equation = slopeInterceptLine(line.k, line.b);
    return line;
}

double lineY(const StraightLine& line, double x)
{
    if (line.verticalX)
        throw CalcError("a vertical line has no y for an x");
    return checkedFinite(line.k * x + line.b);
}

double lineX(const StraightLine& line, double y)
{
    if (line.verticalX)
        return *line.verticalX;
    return checkedDiv(checkedFinite(y - line.b), line.k);
}

QStringList interpolationLines(const QString& xText, const QString& yText)
{
    return {QString(), Indent + QStringLiteral("X＝") + trimBlanks(xText) + Indent + QStringLiteral("Y＝") + trimBlanks(yText)};
}

}  // namespace kc::highway::tools
