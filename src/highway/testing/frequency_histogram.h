#pragma once
// The frequency histogram of a measured series against its tolerance band (the window
// `frmplfbzft`): extremes, range, mean, standard deviation, coefficient of variation, the
// process capability index with its verdict, the expected defect rate, and a frequency
// table of k + 1 equal classes whose relative frequencies also feed a chart.
//
// Values and limits are in the measured quantity's own unit, any sign, read from their
// texts by kc::lenientNumber (empty reads 0; a text that is no number is refused).
#include "common/outcome.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kc::highway::testing {

// The largest count of values; a larger count leaves the grid as it is and is refused.
inline constexpr double MostHistogramValues = 100000;

struct HistogramInputs {
    QString countText;   // N, a whole number from 2 to MostHistogramValues
    QString upperText;   // TU, upper tolerance limit
    QString lowerText;   // TL, lower tolerance limit
    QStringList values;  // the value cells of grid rows 1 … last, as typed (at most N)
};

struct Histogram {
    QStringList lines;                // the result list
    std::vector<double> frequencies;  // p(1) … p(k + 1), each rounded to 3 decimals
};

// The class parameter k: Int(0.07·N + 3), but 24 when N > 300; the table has k + 1 classes.
int histogramClassParameter(double n);

// feipin: the upper-tail probability of the standard normal distribution at the deviate k
// (any sign), by a midpoint sum over six standard deviations: z from k + 0.0249 in 120
// steps of 0.05, Σ 0.05·exp(−z²/2), times 0.398942. feipin(0) ≈ 0.50004.
double feipin(double k);

// CapabilityIndex Cp = T·(1 − 2·|M − mean|/T)/(6·S), T = TU − TL, M = TL + T/2.
// Throws kc::CalcError for T = 0 or S = 0.
double capabilityIndex(double upper, double lower, double mean, double deviation);

// The verdict line on the unrounded Cp: > 1.333 "    工序能力充分"; exactly 1.333
// "    工序能力理想"; from 1 "    工序能力较理想"; below 0.667 "    工序能力非常不足"; else
// "    工序能力不够". Each bound compared by the limit comparison (common/limit_compare.h),
// so a Cp that is 1.333, 1 or 0.667 in the typed decimals is that bound.
QString capabilityVerdict(double cp);

// The whole computation. The values are sorted ascending (their sum taken as read); the
// boundaries b(1) = Xmin − h/2, b(c) = b(c − 1) + h, h = R/k, accumulated and used
// unrounded for the counting, a value on a boundary going to the lower class; then rounded
// to 3 decimals for the table. Fails with the histogram's message for a count that is not
// a whole number from 2 to MostHistogramValues, more values than N, N of 0 or 1, S = 0
// (all values equal), TU = TL, a mean of 0 and a number too large to handle.
Result<Histogram> frequencyHistogram(const HistogramInputs& in);

// The report block on closing, built whole: nothing when the list holds one line or none;
// else an empty line, the list lines unchanged, an empty line, "    原始数据：", one line
// per grid row whose column-0 text has 1 to 4 characters ("    ", that text, 6 − length
// blanks, the column-1 text as typed), and the separator. rowNumbers and values: columns
// 0 and 1 of every grid row from the heading row on.
QStringList histogramReport(const QStringList& listLines, const QStringList& rowNumbers, const QStringList& values);

}  // namespace kc::highway::testing
