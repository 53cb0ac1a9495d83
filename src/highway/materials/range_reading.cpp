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
    double a = 0;
    double b = 0;
    double m = 0;
    if (const auto sides = splitRange(text, QString(FullWidthTilde), SplittingTilde::First)) {
        a = lenientNumber(sides->low);
        b = lenientNumber(sides->high);
        m = checkedFinite((a + b) / 2);
    }
    if (a == 0 && b == 0)
        m = lenientNumber(text);
    return m;
}

double rangeMidpoint(const QString& text)
{
    const QString tildes = QString(FullWidthTilde) + HalfWidthTilde;
    if (const auto sides = splitRange(text, tildes, SplittingTilde::Last)) {
        const double low = lenientNumber(sides->low);
        const double high = lenientNumber(sides->high);
        // A side reading 0 (empty, not a number) makes the whole text count.
        if (low != 0 && high != 0)
            return checkedFinite((low + high) / 2);
    }
    return lenientNumber(text);
}

}  // namespace kc::highway::materials
