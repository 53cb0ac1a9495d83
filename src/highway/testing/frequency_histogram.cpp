/*
 * Turns a count, two tolerance limits and a column of value texts into result lines and class
 * frequencies, and later wraps those lines into a report block. frequencyHistogram reads and
 * checks the texts, sorts the values, takes the statistics, passes them to capabilityIndex and
 * feipin, and then lays out and fills the classes. An exception on the way ends in the same
 * failure as a refused count, so the caller gets a whole Histogram or none. Nothing is kept
 * between calls, and histogramReport recalculates nothing.
 */
#include "highway/testing/frequency_histogram.h"

#include "highway/testing/sample_statistics.h"
#include "highway/testing/testing_messages.h"
#include "common/calc_error.h"
#include "common/limit_compare.h"
#include "common/number_rules.h"
#include "common/report_text.h"

#include <algorithm>
#include <cmath>

namespace kc::highway::testing {

namespace {

// NumberText of a value rounded to 3 decimals, leading blank kept as in the table rows.
QString text3(double x)
{
    return numberText(roundHalfUp(x, 3));
}

const QString TableRule = QStringLiteral("    -----------------------------");

}  // namespace

int histogramClassParameter(double n)
{
    // The formula gives 24.07 at n = 301, so the cap joins on without a jump and only stops
    // further growth. For n = 50 it is 0.07·50 + 3 = 6.5, hence k = 6 and seven classes.
    if (n > 300)
        return 24;
    return int(std::floor(0.07 * n + 3));
}

double feipin(double k)
{
    double p = 0;
    double z = k + 0.0249;
    for (int i = 0; i < 120; ++i) {
        p += 0.05 * std::exp(-z * z / 2);
        z += 0.05;
    }
    return p * 0.398942;
}

double capabilityIndex(double upper, double lower, double mean, double deviation)
{
    // Upper 10, lower 4, mean 8 and deviation 0.5 give t = 6, centre 7, a factor of 1 − 2·1/6 =
    // 0.667 and Cp = 4/3 = 1.333. A mean outside the band makes the factor negative, and with it
    // the index.
    const double t = checkedFinite(upper - lower);
    const double centre = lower + t / 2;
    return checkedDiv(t * (1 - 2 * checkedDiv(std::fabs(centre - mean), t)), 6 * deviation);
}

QString capabilityVerdict(double cp)
{
    // The order of the tests matters: an index of 1.4 also reaches 1, so the looser test may only
    // run once the two upper bounds are ruled out. What falls through lies from 0.667 up to just
    // below 1.
    if (exceedsLimit(cp, 1.333))
        return QStringLiteral("    工序能力充分");
    if (atLimit(cp, 1.333))
        return QStringLiteral("    工序能力理想");
    if (reachesLimit(cp, 1))
        return QStringLiteral("    工序能力较理想");
    if (shortOfLimit(cp, 0.667))
        return QStringLiteral("    工序能力非常不足");
    return QStringLiteral("    工序能力不够");
}

Result<Histogram> frequencyHistogram(const HistogramInputs& in)
{
    const Failure failed = kc::computeError(HistogramFailedMessage);
    try {
        const double n = lenientNumber(in.countText);
        const double upper = lenientNumber(in.upperText);
        const double lower = lenientNumber(in.lowerText);
        // N of 0 or 1 divides by zero; a fractional N is no count of values.
        if (!(n >= 2) || n > MostHistogramValues || n != std::floor(n) || double(in.values.size()) > n)
            return failed;
        const int k = histogramClassParameter(n);

        // The check above leaves n whole and no smaller than the number of values, so the
        // conversion is exact and each index fits. With N = 5 and three values, two zeros enter
        // the sum, the extremes and the counts.
        std::vector<double> x(std::size_t(n), 0.0);  // slots without a grid row hold 0
        double sum = 0;
        for (int i = 0; i < in.values.size(); ++i)
            x[std::size_t(i)] = lenientNumber(in.values[i]);
        for (double v : x)
            sum += v;
        checkedFinite(sum);
        // Sorting puts the extremes at the two ends and is what the counting walk below depends
        // on. It follows the summing because the result of a floating-point sum can change with
        // the order of its terms.
        std::sort(x.begin(), x.end());

        const SeriesStatistics st = histogramStatistics(x, sum);
        const double xmax = x.back();
        const double xmin = x.front();
        const double range = checkedFinite(xmax - xmin);
        // Equal values would make h zero, but the capability index then has a zero deviation to
        // divide by and throws, so classes of zero width are not laid out.
        const double h = range / k;
        const double cv = checkedDiv(100 * st.deviation, st.mean);
        const double cp = capabilityIndex(upper, lower, st.mean, st.deviation);
        // feipin gives an upper tail; by symmetry it serves the lower limit too, once the distance
        // is taken as a magnitude in deviations. Limits two deviations away on both sides give
        // about 4.55 %.
        const double p = 100 * (feipin(checkedDiv(std::fabs(upper - st.mean), st.deviation))
                                + feipin(checkedDiv(std::fabs(lower - st.mean), st.deviation)));

        Histogram out;
        QStringList& lines = out.lines;
        lines << QStringLiteral("    《频数分布直方图计算结果》") << QString()
              << QStringLiteral("    最大值    Xmax＝") + text3(xmax)
              << QStringLiteral("    最小值    Xmin＝") + text3(xmin)
              << QStringLiteral("    级差         R＝") + text3(range)
              << QStringLiteral("    平均值       X＝") + text3(st.mean)
              << QStringLiteral("    标准偏差     S＝") + text3(st.deviation)
              << QStringLiteral("    变异系数    CV＝") + text3(cv) + QStringLiteral("%")
              << QStringLiteral("    工序能力指数Cp＝") + text3(cp)
              << QStringLiteral("    可能的次品率 P＝") + text3(p) + QStringLiteral("%") << capabilityVerdict(cp);

        // Boundaries b(1) … b(k + 2), accumulated from the first as the classes are laid out.
        const int classes = k + 1;
        std::vector<double> b(std::size_t(classes + 1));
        // Half a class below the minimum centres the first class on Xmin and the last on Xmax,
        // which is why k steps need k + 1 classes. Xmin 10, Xmax 16 and k = 6 give h = 1 and
        // boundaries from 9.5 to 16.5.
        b[0] = xmin - h / 2;
        for (int c = 1; c <= classes; ++c)
            b[std::size_t(c)] = b[std::size_t(c - 1)] + h;
        // Counting on the unrounded boundaries: the first class whose upper boundary is not
        // below the value. The values are sorted, so one walk serves; a value beyond the
        // last boundary (rounding far out in the digits) stays in the last class.
        std::vector<long> f(std::size_t(classes), 0);
        int c = 0;
        for (double v : x) {
            while (c < classes - 1 && !(v <= b[std::size_t(c + 1)]))
                ++c;
            ++f[std::size_t(c)];
        }

        lines << QString() << QString() << QStringLiteral("    频率分布统计表：") << QString()
              << QStringLiteral("    =============================")
              << QStringLiteral("    |编号| 分 组 区 号 |频数|相对频数|") << TableRule;
        for (int i = 0; i < classes; ++i) {
            // The rounded share goes to both the chart and the table row, so a bar and its printed
            // figure agree.
            const double pc = roundHalfUp(double(f[std::size_t(i)]) / n, 3);
            out.frequencies.push_back(pc);
            lines << (i + 1 < 10 ? QStringLiteral("    |  ") : QStringLiteral("    | ")) + numberText(i + 1)
                         + QStringLiteral("|") + text3(b[std::size_t(i)]) + QStringLiteral("～")
                         + text3(b[std::size_t(i + 1)]) + QStringLiteral("|") + numberText(double(f[std::size_t(i)]))
                         + QStringLiteral("|") + numberText(pc) + QStringLiteral("|")
                  << TableRule;
        }
        lines << QStringLiteral("    |合计|           ") + numberText(n) + QStringLiteral("|1.00|");
        return out;
    } catch (const std::exception&) {
        return failed;
    }
}

QStringList histogramReport(const QStringList& listLines, const QStringList& rowNumbers, const QStringList& values)
{
    if (listLines.size() <= 1)
        return {};
    QStringList block{QString()};
    block << listLines << QString() << QStringLiteral("    原始数据：");
    for (int r = 0; r < rowNumbers.size(); ++r) {
        const QString& t = rowNumbers[r];
        if (t.isEmpty() || t.size() > 4)
            continue;
        // Number and blanks together fill six characters, so "12" gets four blanks and the values
        // line up. value(r) yields an empty text where the value list is the shorter one.
        block << QStringLiteral("    ") + t + QString(6 - t.size(), QLatin1Char(' ')) + values.value(r);
    }
    block << ReportSeparator;
    return block;
}

}  // namespace kc::highway::testing
