/*
 * Judges a series of specimen strengths against the design strength and builds the list lines and
 * the report block. evaluateStrength reads the typed texts, gets mean, minimum and deviation from
 * strengthStatistics, and lets the rule of the chosen kind fill a separate verdict list, which is
 * appended after the common lines. A failure up to the statistics leaves the list untouched, while
 * a later one keeps what was already written. strengthReport works on the finished lines and the
 * typed cells and computes nothing anew.
 */
#include "highway/testing/strength_evaluation.h"

#include "highway/testing/sample_statistics.h"
#include "highway/testing/testing_messages.h"
#include "common/calc_error.h"
#include "common/limit_compare.h"
#include "common/number_rules.h"
#include "common/report_text.h"

#include <cmath>
#include <vector>

namespace kc::highway::testing {

namespace {

QString text(double x)
{
    return numberTextTrimmed(x);
}

// Rounds for display only; the rules compare the unrounded values.
QString text3(double x)
{
    return numberTextTrimmed(roundHalfUp(x, 3));
}

// The values x₁ … xₙ a rule looks at: the stored slots, 0 where no data row filled one.
// Throws when the rule's count reaches past the slots the typed count made.
std::vector<double> ruleValues(const std::vector<double>& values, double slotCount, double count)
{
    // A typed count of 1 ends here: it made one slot, but the statistics raised the count to 2.
    if (count > slotCount)
        throw CalcError("the rule looks past the stored values");
    // Strengths 30, 31, 32 with a count of 5 give 30, 31, 32, 0, 0, so under a positive limit the
    // unfilled slots fail the check on single values.
    std::vector<double> xs(std::size_t(count), 0.0);
    for (std::size_t i = 0; i < values.size() && i < xs.size(); ++i)
        xs[i] = values[i];
    return xs;
}

bool everyAtLeast(const std::vector<double>& xs, double limit)
{
    for (double x : xs)
        if (!reachesLimit(x, limit))
            return false;
    return true;
}

// condition1 judges the mean (less a share of the deviation in the larger compressive series),
// condition2 the single values or their minimum.
struct Verdict {
    bool condition1 = false;
    bool condition2 = false;
};

// The verdict lines of the flexural, shotcrete and mortar kinds.
void addPlainVerdict(QStringList& lines, const Verdict& v, double rx, const QStringList& limitLines)
{
    lines << QString();
    if (v.condition1 && v.condition2)
        lines << QStringLiteral("  试件强度符合评定要求");
    // The two failures are tested independently, so a series that misses both conditions gets both
    // lines.
    if (!v.condition1)
        lines << QStringLiteral("不合格 不符合条件1 ");
    if (!v.condition2)
        lines << QStringLiteral("不合格 不符合条件2 ");
    lines << QStringLiteral("合格判断强度(MPa)RX＝") + text3(rx);
    lines << limitLines;
}

// factor is only the printed form; the caller multiplies separately, so text and multiplier must
// be changed together.
QString limitLine(const char* factor, double value)
{
    return QString::fromUtf8(factor) + QStringLiteral("×Rsz(MPa)     ＝") + text3(value);
}

}  // namespace

ListOutcome evaluateStrength(const StrengthInputs& in)
{
    // Only the first cell is tested for being empty. An empty cell further down reads 0 and enters
    // the mean and the minimum.
    if (in.strengths.isEmpty() || in.strengths.front().isEmpty())
        return failedBeforeList(StrengthEmptyMessage);

    double n = 0;
    double r = 0;
    SeriesStatistics st;
    std::vector<double> values;
    try {
        n = lenientNumber(in.countText);
        r = lenientNumber(in.designText);
        // A count is a whole number of groups: a mean divided by 10.4 is no mean.
        if (!(n >= 1) || n > MostSpecimenGroups || n != std::floor(n) || double(in.strengths.size()) > n)
            return failedBeforeList(StrengthCheckMessage);
        // From here n is whole, within 1 to MostSpecimenGroups and not below the number of
        // strengths, which the later casts to a size and strengthStatistics rely on.
        values.reserve(std::size_t(in.strengths.size()));
        for (const QString& cell : in.strengths)
            values.push_back(lenientNumber(cell));
        // Groups without a strength pull the mean down but not the minimum: 30 and 32 with n = 4
        // give a mean of 7.5 + 8 = 15.5 and a minimum of 30.
        st = strengthStatistics(values, n);
    } catch (const std::exception&) {
        return failedBeforeList(StrengthCheckMessage);
    }

    ListOutcome out;
    const double count = st.count;  // a count of 1 raised to 2
    QStringList& lines = out.lines;
    lines << (in.kind == StrengthKind::Flexural  ? QStringLiteral("    评定水泥砼弯拉强度")
              : in.kind == StrengthKind::Mortar ? QStringLiteral("    评定水泥砂浆强度")
                                                : QStringLiteral("    评定水泥砼抗压强度"));
    try {
        // Not const, because the compressive rule may raise it. The common lines print the value
        // afterwards, so they have to be written after the rule has run.
        double sn = st.deviation;
        const double rn = st.mean;
        const double rmin = st.minimum;
        // Collected apart from lines, so a throw inside a rule drops its half-built verdict and
        // leaves just the heading.
        QStringList verdict;
        switch (in.kind) {
        case StrengthKind::Flexural: {
            const std::vector<double> xs = ruleValues(values, n, count);
            double rx = 1.05 * r;
            Verdict v;
            if (count <= 10) {
                v.condition1 = reachesLimit(rn, 1.05 * r);
            } else {
                // Counts 11 to 14 take 0.75, 15 to 19 take 0.70 and 20 upwards 0.65. With R = 5, a
                // deviation of 0.4 and 16 groups the mean must reach 5 + 0.70 × 0.4 = 5.28.
                const double k = count <= 14 ? 0.75 : count <= 19 ? 0.70 : 0.65;
                rx = checkedFinite(r + k * sn);
                v.condition1 = reachesLimit(rn, rx);
            }
            // Strictly more than 20 groups; at 20 every value must still reach 0.85R. With R = 5
            // one value between 3.75 and 4.25 is tolerated, a second one fails the condition, and
            // a single value under 3.75 fails it outright.
            if (count > 20 && in.otherHighway) {
                int nearLimit = 0;
                bool below = false;
                for (double x : xs) {
                    if (shortOfLimit(x, 0.75 * r))
                        below = true;
                    else if (shortOfLimit(x, 0.85 * r))
                        ++nearLimit;
                }
                v.condition2 = !below && nearLimit <= 1;
            } else {
                v.condition2 = everyAtLeast(xs, 0.85 * r);
            }
            QStringList limits{limitLine("0.85", 0.85 * r)};
            if (in.otherHighway)
                limits << limitLine("0.75", 0.75 * r);
            addPlainVerdict(verdict, v, rx, limits);
            break;
        }
        case StrengthKind::Shotcrete: {
            const std::vector<double> xs = ruleValues(values, n, count);
            // Small series face tighter limits. At R = 20 nine groups need a mean of 21 and every
            // value at 18, ten groups a mean of 20 and every value at 17.
            const bool few = count < 10;
            const double rx = few ? 1.05 * r : r;
            const double factor = few ? 0.9 : 0.85;
            const Verdict v{reachesLimit(rn, rx), everyAtLeast(xs, factor * r)};
            addPlainVerdict(verdict, v, rx, {limitLine(few ? "0.90" : "0.85", factor * r)});
            break;
        }
        // The limits do not depend on the count: at R = 10 the mean must reach 10 and every value
        // 7.5.
        case StrengthKind::Mortar: {
            const std::vector<double> xs = ruleValues(values, n, count);
            const Verdict v{reachesLimit(rn, r), everyAtLeast(xs, 0.75 * r)};
            addPlainVerdict(verdict, v, r, {limitLine("0.75", 0.75 * r)});
            break;
        }
        case StrengthKind::Compressive: {
            verdict << QString();
            // This rule uses only the mean, the deviation and the minimum, never the slots, so a
            // typed count of 1 is judged here instead of throwing.
            if (count >= 10) {
                const double k1 = count <= 14 ? 1.70 : count <= 24 ? 1.65 : 1.60;
                const double k2 = count <= 14 ? 0.90 : 0.85;
                // Keeps a very uniform series from passing on a tiny deviation. With R = 30, 12
                // groups, a mean of 31 and a deviation of 1.2, the deviation becomes 1.8, and 31 −
                // 1.70 × 1.8 = 27.94 still reaches 27.
                if (sn < 0.06 * r)
                    sn = 0.06 * r;
                // The difference is judged relative to the mean it was taken from.
                const Verdict v{reachesLimit(rn - k1 * sn, 0.9 * r, rn), reachesLimit(rmin, k2 * r)};
                // Written as an unevaluated term with the raised deviation; the values above read
                // 31-1.7×1.8.
                const QString difference = text3(rn) + QStringLiteral("-") + text(k1) + QStringLiteral("×") + text3(sn);
                if (v.condition1 && v.condition2) {
                    verdict << QStringLiteral("  试件强度符合评定要求")
                            << QStringLiteral("Rn－K1×Sn≥0.9×R ＝") + difference + QStringLiteral("≥") + text(0.9)
                                   + QStringLiteral("×") + text(r)
                            << QStringLiteral("Rmin      ≥K2×R  ＝") + text(rmin) + QStringLiteral("≥") + text(k2)
                                   + QStringLiteral("×") + text(r);
                }
                if (!v.condition1)
                    verdict << QStringLiteral("不合格 不符合条件1 ＝") + difference + QStringLiteral("＜") + text(0.9)
                                   + QStringLiteral("×") + text(r);
                if (!v.condition2)
                    verdict << QStringLiteral("不合格 不符合条件2 ＝") + text(rmin) + QStringLiteral("＜") + text(k2)
                                   + QStringLiteral("×") + text(r);
                verdict << QStringLiteral("强度判断值0.90×R  ＝") + text3(0.9 * r)
                        << QStringLiteral("K2×R              ＝") + text3(k2 * r);
            } else {
                // Below 10 groups the deviation plays no part and is printed as computed. At R =
                // 30 the mean must reach 34.5 and the minimum 28.5.
                const Verdict v{reachesLimit(rn, 1.15 * r), reachesLimit(rmin, 0.95 * r)};
                if (v.condition1 && v.condition2) {
                    verdict << QStringLiteral("  试件强度符合评定要求")
                            << QStringLiteral("Rn  ≥1.15×R      ＝") + text3(rn) + QStringLiteral("≥") + text(1.15)
                                   + QStringLiteral("×") + text(r)
                            << QStringLiteral("Rmin≥0.95×R      ＝") + text(rmin) + QStringLiteral("≥") + text(0.95)
                                   + QStringLiteral("×") + text(r);
                }
                if (!v.condition1)
                    verdict << QStringLiteral("不合格 不符合条件1 ＝") + text3(rn) + QStringLiteral("＜") + text(1.15)
                                   + QStringLiteral("×") + text(r);
                if (!v.condition2)
                    verdict << QStringLiteral("不合格 不符合条件2 ＝") + text(rmin) + QStringLiteral("＜") + text(0.95)
                                   + QStringLiteral("×") + text(r);
                verdict << QStringLiteral("强度判断值1.15×R  ＝") + text3(1.15 * r)
                        << QStringLiteral("0.95×R            ＝") + text3(0.95 * r);
            }
            break;
        }
        }
        // Design strength and count are echoed as typed, so a count of 1 prints as 1 although the
        // deviation was formed with 2.
        lines << QString() << QStringLiteral("设计强度(MPa)      ＝") + in.designText
              << QStringLiteral("试件组数           ＝") + in.countText
              << QStringLiteral("试件最小值(MPa)    ＝") + text(rmin)
              << QStringLiteral("试件平均值(MPa)    ＝") + numberTextTrimmed(roundHalfUp(rn, 2))
              << QStringLiteral("试件方差  (MPa)    ＝") + text3(sn);
        lines << verdict << QStringLiteral("    ");
    } catch (const std::exception&) {
        // replacesList stays true, so the lines written so far go to the list beside the message.
        out.failure = kc::computeError(StrengthCheckMessage);
    }
    return out;
}

QStringList strengthReport(const QStringList& listLines, const QStringList& strengthCells)
{
    // A list holding just the heading, as a failed rule leaves it, yields an empty block and so no
    // report.
    QStringList block = indentedListBlock(listLines);
    if (block.isEmpty())
        return block;
    // The block with its own title after the empty line and the strengths before the separator.
    block.removeLast();
    block.insert(1, StrengthReportTitle);
    block << QStringLiteral("    强度数据");
    QString data = QStringLiteral("    ");
    // The cells go in as typed, not as the numbers read from them: 30 and 32.50 give "30, 32.50, "
    // after the four blanks.
    for (const QString& cell : strengthCells)
        data += cell + QStringLiteral(", ");
    block << data << ReportSeparator;
    return block;
}

}  // namespace kc::highway::testing
