/*
 * Computes a representative value from a series of measurements and lays out its report. A class
 * text gives a rate and a probability through guaranteeBoxes; compactionRepresentative takes the
 * probability as text again, finds t, forms the statistics and returns finished texts.
 * compactionReport recomputes nothing and lists the texts it is given.
 */
#include "highway/testing/compaction.h"

#include "highway/testing/sample_statistics.h"
#include "highway/testing/testing_messages.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "common/report_text.h"

#include <cmath>
#include <exception>
#include <vector>

namespace kc::highway::testing {

const std::array<QString, 6>& compactionClasses()
{
    static const std::array<QString, 6> classes{
        QStringLiteral("高速公路、一级公路基层"), QStringLiteral("高速公路、一级公路底基层"),
        QStringLiteral("高速公路、一级公路路基"), QStringLiteral("高速公路、一级公路面层"),
        QStringLiteral("其他公路基层、底基层"),   QStringLiteral("其他公路路基、面层"),
    };
    return classes;
}

GuaranteeBoxes guaranteeBoxes(const QString& classText)
{
    // Matched to compactionClasses by position, so both lists must be reordered together. The
    // sixth class gives 90 and so the probability 2·(1 − 0.9) = .2.
    static const int Rates[] = {99, 99, 95, 95, 95, 90};
    int rate = 0;
    bool known = false;
    for (std::size_t i = 0; i < compactionClasses().size(); ++i)
        if (compactionClasses()[i] == classText) {
            rate = Rates[i];
            known = true;
        }
    // The probability that goes with the rate: 2·(1 − rate/100), two-tailed.
    return {numberTextTrimmed(rate) + QStringLiteral("%"), numberTextTrimmed(2 * (1 - rate / 100.0)), known};
}

Result<CompactionBoxes> compactionRepresentative(const CompactionInputs& in)
{
    const Failure failed = kc::computeError(CompactionFailedMessage);
    try {
        if (!guaranteeBoxes(in.classText).known)
            return failed;
        const double p = lenientNumber(in.probabilityText);
        const double n = std::nearbyint(lenientNumber(in.countText));  // half to even
        // Two measurements are the least that leave a degree of freedom. The count is already
        // rounded, so 1.6 passes as 2. The negated comparison also turns away a NaN, and the upper
        // bounds keep the int conversion and the indexing below in range.
        if (!(n >= 2) || n > MostMeasurements || n > double(in.values.size()))
            return failed;
        // The t of the guarantee rate at n − 1 degrees of freedom.
        const std::optional<double> t = studentTTwoTailed(p, n - 1);
        if (!t)
            return failed;
        // Just the first n cells are read: with a count of 5 and 8 filled cells, the last three
        // play no part.
        std::vector<double> xs;
        for (int i = 0; i < int(n); ++i)
            xs.push_back(lenientNumber(in.values[i]));
        const SeriesStatistics st = compactionStatistics(xs);
        const double quotient = *t / std::sqrt(n);
        const double k = representativeValue(st.mean, st.deviation, quotient, UnfavourableSide::Lower);
        // Rounding is for display alone; K was formed from the unrounded t, mean and deviation.
        return CompactionBoxes{numberTextTrimmed(roundHalfUp(*t, 3)), numberTextTrimmed(roundHalfUp(st.mean, 3)),
                               numberTextTrimmed(roundHalfUp(quotient, 4)),
                               numberTextTrimmed(roundHalfUp(st.deviation, 4)), numberTextTrimmed(roundHalfUp(k, 3))};
    } catch (const std::exception&) {
        return failed;
    }
}

std::optional<QStringList> compactionReport(const CompactionReportInputs& in)
{
    // Index 6 is the representative value. An empty list means there is nothing to report, while
    // nullopt below means that building the block failed.
    if (in.resultTexts[6].isEmpty())
        return QStringList();
    try {
        QStringList block{QString(), QStringLiteral("    压实度和厚度计算："), QString(),
                          QStringLiteral("    －－－－－－计算结果－－－－－－"),
                          QStringLiteral("    ") + CompactionClassLabel + QStringLiteral("     ＝") + in.classText,
                          QStringLiteral("    ") + CompactionCountLabel + QStringLiteral("         ＝") + in.countText};
        for (std::size_t i = 0; i < CompactionResultLabels.size(); ++i)
            block << QStringLiteral("    ") + CompactionResultLabels[i] + in.resultTexts[i];
        block << QString() << QStringLiteral("    －－－－－－原始数据－－－－－－") << QStringLiteral("    序号      实测数据");
        // The number column sets how many rows are listed; value(r) gives an empty text past the
        // end of the values, which reads as 0.
        for (int r = 0; r < in.rowNumbers.size(); ++r)
            block << QStringLiteral("    ") + numberTextTrimmed(lenientNumber(in.rowNumbers[r])) + QString(10, QLatin1Char(' '))
                         + numberTextTrimmed(lenientNumber(in.values.value(r)));
        block << ReportSeparator;
        return block;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace kc::highway::testing
