/*
 * Reads numbers out of box texts that may hold a range or a unit. The two range readers share
 * splitRange but differ in the tildes they accept and in which one splits; the figures themselves
 * are read by lenientNumber.
 */
#include "highway/materials/range_reading.h"

#include "common/calc_error.h"
#include "common/number_rules.h"

namespace kc::highway::materials {

std::optional<RangeSides> splitRange(const QString& text, const QString& tildes, SplittingTilde which)
{
    qsizetype at = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!tildes.contains(text[i]))
            continue;
        // Later hits overwrite this position, so without the break the last tilde wins.
        at = i;
        if (which == SplittingTilde::First)
            break;
    }
    if (at < 0)
        return std::nullopt;
    return RangeSides{text.left(at), text.mid(at + 1)};
}

double pavementRangeValue(const QString& text)
{
    // Only the full-width tilde splits here: "30～34" gives (30 + 34) / 2 = 32.
    if (const auto sides = splitRange(text, QString(FullWidthTilde), SplittingTilde::First))
        return checkedFinite((lenientNumber(sides->low) + lenientNumber(sides->high)) / 2);
    return lenientNumber(text);
}

double rangeMidpoint(const QString& text)
{
    const QString tildes = QString(FullWidthTilde) + HalfWidthTilde;
    if (const auto sides = splitRange(text, tildes, SplittingTilde::Last)) {
        const double low = lenientNumber(sides->low);
        const double high = lenientNumber(sides->high);
        // A side reading 0 (empty or zero) leaves the figure before the tilde.
        if (low != 0 && high != 0)
            return checkedFinite((low + high) / 2);
        return low;
    }
    return lenientNumber(text);
}

double megapascalValue(const QString& text)
{
    // Every blank around the unit, as the figure's own reading ignores every blank.
    QString figure = text.trimmed();
    // The match is case-sensitive. Blanks left between figure and unit, as in "4.5  MPa", stay for
    // lenientNumber to ignore.
    if (figure.endsWith(QLatin1String("MPa")))
        figure.chop(3);
    return lenientNumber(figure);
}

}  // namespace kc::highway::materials
