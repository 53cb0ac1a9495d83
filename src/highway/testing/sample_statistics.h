#pragma once
// The statistics of a measured series that the testing calculators share: the minimum, the
// mean and the sample standard deviation (divisor n − 1), each calculator with its own
// variant, the representative value of a road section, and the two-tailed Student-t value.
//
// Every function throws kc::CalcError where the arithmetic breaks down (a division by a
// count of 0, the root of a negative sum, an overflow); no inf or nan comes back.
#include <optional>
#include <vector>

namespace kc::highway::testing {

struct SeriesStatistics {
    double minimum = 0;    // the smallest value (0 where a variant forms no minimum)
    double mean = 0;
    double deviation = 0;  // sample standard deviation S, divisor count − 1
    double count = 0;      // the count the deviation was formed with (after any raise)
};

// The strength evaluation's form. values: the strengths of the grid's data rows 1 … m in
// row order (MPa, any sign). count: the number of specimen groups n as typed, a whole
// number from 1 with m <= n (the caller refuses other counts); slots m + 1 … n hold 0.
// minimum: over the m values; mean: Σ(xᵢ/n) in row order, each value divided by the count;
// the squares (mean − xᵢ)² over slots 1 … n; then a count of 1 is raised to 2, so one
// value gives a deviation of 0.
SeriesStatistics strengthStatistics(const std::vector<double>& values, double count);

// The deflection form. points: the rebound deflections of the counted points (0.01 mm).
// mean = sum/n (throws for no point); squares over every point; a count n <= 1 is taken
// as 2 for the divisor, so a single point gives 0. No minimum is formed.
SeriesStatistics deflectionStatistics(const std::vector<double>& points);

// The compaction form. values: x₁ … xₙ. mean = sum/n, divided once; no raise of the
// count, so one value throws (divisor 0); no minimum is formed.
SeriesStatistics compactionStatistics(const std::vector<double>& values);

// The histogram form. sorted: the values in ascending order; sum: their sum in the order
// read. mean = sum/N, divided once; no raise (N = 1 throws); minimum = the first value.
SeriesStatistics histogramStatistics(const std::vector<double>& sorted, double sum);

// RepresentativeValue: the value that stands for a road section's sample, its mean moved
// toward the unfavourable side by coefficient × S. coefficient: non-negative.
enum class UnfavourableSide {
    Upper,  // larger values are worse: mean + c·S
    Lower,  // smaller values are worse: mean − c·S
};
double representativeValue(double mean, double deviation, double coefficient, UnfavourableSide side);

// The two-tailed inverse of Student's t-distribution: the t >= 0 with P(|T| >= t) = p at
// df degrees of freedom. p in (0, 1], df >= 1 (df need not be whole); nothing outside.
// p = 1 gives 0.
std::optional<double> studentTTwoTailed(double p, double degreesOfFreedom);

}  // namespace kc::highway::testing
