/*
 * Reduces a measured series to its mean and sample deviation in four variants, and derives a
 * representative value and a Student t. Each variant fixes its mean first, hands it to
 * sumOfSquares, then divides by one less than its count. They differ in how the mean is summed and
 * whether a count of 1 is raised, so they cannot stand in for one another. No state is shared
 * between calls.
 */
#include "highway/testing/sample_statistics.h"

#include "common/calc_error.h"

#include <boost/math/distributions/students_t.hpp>

#include <cmath>

namespace kc::highway::testing {

namespace {

// Slots past the end of values count as 0: three values with a count of 5 add mean² twice more.
double sumOfSquares(const std::vector<double>& values, double mean, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = i < values.size() ? values[i] : 0.0;
        sum += (mean - x) * (mean - x);
    }
    return checkedFinite(sum);
}

double plainSum(const std::vector<double>& values)
{
    double sum = 0;
    for (double x : values)
        sum += x;
    return checkedFinite(sum);
}

}  // namespace

SeriesStatistics strengthStatistics(const std::vector<double>& values, double count)
{
    SeriesStatistics s;
    // The negated test also refuses nan, which count < 1 would let through.
    if (values.empty() || !(count >= 1) || double(values.size()) > count)
        throw CalcError("no slot for a value");
    s.minimum = values.front();
    for (double x : values) {
        if (x < s.minimum)
            s.minimum = x;
        // Each value is divided by the count before it is added, in row order.
        s.mean += checkedDiv(x, count);
    }
    checkedFinite(s.mean);
    const double squares = sumOfSquares(values, s.mean, std::size_t(count));
    // Raised only after the mean and squares are formed. A single 30 keeps its mean of 30 and gets
    // 0/1; raising earlier would halve the mean to 15.
    s.count = count == 1 ? 2 : count;
    s.deviation = checkedSqrt(checkedDiv(squares, s.count - 1));
    return s;
}

SeriesStatistics deflectionStatistics(const std::vector<double>& points)
{
    SeriesStatistics s;
    const double n = double(points.size());
    s.mean = checkedDiv(plainSum(points), n);
    const double squares = sumOfSquares(points, s.mean, points.size());
    // Only a single point gets this far with n <= 1, since an empty series has already thrown at
    // the mean.
    s.count = n <= 1 ? 2 : n;
    s.deviation = checkedSqrt(checkedDiv(squares, s.count - 1));
    return s;
}

SeriesStatistics compactionStatistics(const std::vector<double>& values)
{
    SeriesStatistics s;
    s.count = double(values.size());
    s.mean = checkedDiv(plainSum(values), s.count);
    s.deviation = checkedSqrt(checkedDiv(sumOfSquares(values, s.mean, values.size()), s.count - 1));
    return s;
}

SeriesStatistics histogramStatistics(const std::vector<double>& sorted, double sum)
{
    SeriesStatistics s;
    s.count = double(sorted.size());
    s.mean = checkedDiv(sum, s.count);
    s.deviation = checkedSqrt(checkedDiv(sumOfSquares(sorted, s.mean, sorted.size()), s.count - 1));
    s.minimum = sorted.empty() ? 0.0 : sorted.front();
    return s;
}

double representativeValue(double mean, double deviation, double coefficient, UnfavourableSide side)
{
    const double shift = coefficient * deviation;
    return checkedFinite(side == UnfavourableSide::Upper ? mean + shift : mean - shift);
}

std::optional<double> studentTTwoTailed(double p, double degreesOfFreedom)
{
    // Written as negations so that nan fails them too.
    if (!(degreesOfFreedom >= 1) || !std::isfinite(degreesOfFreedom) || !(p > 0) || !(p <= 1))
        return std::nullopt;
    // Boost's default policy throws on domain errors and overflow; both end as no value.
    try {
        const boost::math::students_t distribution(degreesOfFreedom);
        // The upper-tail quantile at p/2: P(T >= t) = p/2, so P(|T| >= t) = p.
        const double t = boost::math::quantile(boost::math::complement(distribution, p / 2));
        if (!std::isfinite(t))
            return std::nullopt;
        return t;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace kc::highway::testing
