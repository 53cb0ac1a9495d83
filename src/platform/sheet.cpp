// The worksheet description, shared by the platform layer and the spreadsheet writer module.
#include "platform/spreadsheet.h"

#include <QRegularExpression>

#include <algorithm>

namespace kc::platform {

namespace {

// Font size at which one narrow character counts as one unit of column width; it also stands in
// for cells whose styles set no size.
constexpr double DefaultFontSize = 11;

// An unset field leaves the earlier value alone, so a set false still overrides a true while an
// absent one does not.
template <typename T>
void take(std::optional<T>& into, const std::optional<T>& from)
{
    if (from)
        into = from;
}

// Characters shown double width in a cell: the CJK blocks, Hangul and the full-width forms.
bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
           || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
           || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Counts whole code points, so a character stored as a surrogate pair is measured once; "A中" gives
// 3.
double displayWidth(const QString& text)
{
    double w = 0;
    for (char32_t c : text.toUcs4())
        w += isWide(c) ? 2 : 1;
    return w;
}

}  // namespace

void SheetStyle::mergeFrom(const SheetStyle& later)
{
    take(fontName, later.fontName);
    take(fontSize, later.fontSize);
    take(bold, later.bold);
    take(wrapText, later.wrapText);
    take(thinBorders, later.thinBorders);
    take(centreHorizontally, later.centreHorizontally);
    take(centreVertically, later.centreVertically);
}

QString Sheet::text(int row, int col) const
{
    auto it = cells.find({row, col});
    return it == cells.end() ? QString() : it->second;
}

// Layers column, then row, then range styles in stored order: where two set the same field, the
// later one wins.
SheetStyle Sheet::cellStyle(int row, int col) const
{
    SheetStyle s;
    if (auto it = columnStyles.find(col); it != columnStyles.end())
        s.mergeFrom(it->second);
    if (auto it = rowStyles.find(row); it != rowStyles.end())
        s.mergeFrom(it->second);
    for (const auto& [range, style] : rangeStyles)
        if (range.contains(row, col))
            s.mergeFrom(style);
    return s;
}

// Four wide characters at size 10 measure 8 * 10 / 11, about 7.27, and the column gets 8.27.
double Sheet::fittedWidth(int col) const
{
    double widest = 0;
    for (const auto& [at, text] : cells) {
        if (at.second != col || text.isEmpty())
            continue;
        // Plain copies, because before C++20 a lambda cannot capture a structured binding.
        const int row = at.first, column = at.second;
        const bool merged = std::any_of(merges.begin(), merges.end(),
                                        [&](const SheetRange& m) { return m.contains(row, column); });
        // A merged cell's text can run across several columns, so it must not widen this one.
        if (merged)
            continue;
        const double size = cellStyle(at.first, at.second).fontSize.value_or(DefaultFontSize);
        widest = std::max(widest, displayWidth(text) * size / DefaultFontSize);
    }
    return widest > 0 ? widest + 1 : Sheet::DefaultColumnWidth;
}

std::optional<SheetNumber> sheetNumber(const QString& text)
{
    // A number holds 15 significant decimal digits exactly.
    constexpr qsizetype MostDigits = 15;
    static const QRegularExpression figure(QStringLiteral("^(-?)([0-9]*)(?:\\.([0-9]+))?$"));
    const QRegularExpressionMatch m = figure.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString whole = m.captured(2);
    const QString decimals = m.captured(3);
    // The pattern also matches empty text and a lone "-".
    if (whole.isEmpty() && decimals.isEmpty())
        return std::nullopt;
    if (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        return std::nullopt;
    QString digits = whole + decimals;
    // Leading zeros cost no precision: "0.00123" counts as three digits. Trailing zeros do count.
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (digits.size() > MostDigits)
        return std::nullopt;
    const bool zero = digits.isEmpty();
    // "-0.00" would lose its sign as a number.
    if (zero && !m.captured(1).isEmpty())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    SheetNumber number;
    number.value = zero ? 0.0 : value;
    // Text such as ".50" has no whole part, so its format is ".00" and no zero is added before the
    // point.
    if (!whole.isEmpty())
        number.format = QStringLiteral("0");
    if (!decimals.isEmpty())
        number.format += QLatin1Char('.') + QString(decimals.size(), QLatin1Char('0'));
    return number;
}

}  // namespace kc::platform
