/*
 * Builds the fixed text pieces of the reports (headings, padded rows, indented blocks, trimmed
 * texts) and works out a grid's row total. The free functions keep no state. PaddedTableText
 * carries a pad count from cell to cell, so its cells must be written in output order.
 */
#include "report_text.h"

#include <cmath>

namespace kc {

QStringList textList(std::initializer_list<const char16_t*> items)
{
    QStringList out;
    for (const char16_t* s : items)
        out << QString::fromUtf16(s);
    return out;
}

QString chineseNumeral(int n)
{
    static const char16_t* const units[] = {u"", u"一", u"二", u"三", u"四", u"五",
                                            u"六", u"七", u"八", u"九", u"十"};
    // 11 to 19 are composed as 十 plus a unit, so 12 gives 十二. For a number outside 1 to 19
    // numberedHeading writes no numeral before the 、.
    if (n < 1 || n > 19)
        return {};
    if (n <= 10)
        return QString::fromUtf16(units[n]);
    return QStringLiteral("十") + QString::fromUtf16(units[n - 10]);
}

QString numberedHeading(int number, const QString& title)
{
    return QStringLiteral("    ") + chineseNumeral(number) + QStringLiteral("、") + title
           + QStringLiteral("计算结果：");
}

QString PaddedTableText::cell(const QString& text)
{
    const int n = int(text.size());
    // With width 8, a 5-character cell gets 3 blanks and a 10-character cell after it also gets 3;
    // a cell of exactly 8 sets the carried count to 0.
    const int pad = n <= width_ ? width_ - n : lastPad_;
    lastPad_ = pad;
    return text + QString(pad, QLatin1Char(' '));
}

QString PaddedTableText::row(const QStringList& cells)
{
    QString line = indent_;
    for (const QString& c : cells)
        line += cell(c);
    return line;
}

QStringList indentedListBlock(const QStringList& listLines)
{
    if (listLines.size() <= 1)
        return {};
    QStringList block{QString()};
    for (const QString& line : listLines)
        block << QStringLiteral("    ") + line;
    block << ReportSeparator;
    return block;
}

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

std::optional<int> gridRowTotal(double count, int fixedRows, double minimumCount)
{
    // Written as a negated >= so that NaN, which fails every ordering test, is refused too.
    if (!(count >= minimumCount))
        return std::nullopt;
    const double total = std::nearbyint(count + fixedRows);  // default mode: half to even
    // The range is tested while the total is still a double, so the cast to int cannot overflow.
    if (!(total >= fixedRows) || total > 100000)
        return std::nullopt;
    return int(total);
}

}  // namespace kc
