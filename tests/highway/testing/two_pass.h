#pragma once
// The mean and sample standard deviation (divisor n − 1) by the two-pass formula: the
// independent check the statistics tests compare with.
#include <cmath>
#include <vector>

namespace kc::test {

struct TwoPass {
    double mean = 0;
    double deviation = 0;
};

inline TwoPass twoPass(const std::vector<double>& xs)
{
    TwoPass r;
    for (double x : xs)
        r.mean += x;
    r.mean /= double(xs.size());
    double squares = 0;
    for (double x : xs)
        squares += (x - r.mean) * (x - r.mean);
    r.deviation = std::sqrt(squares / double(xs.size() - 1));
    return r;
}

}  // namespace kc::test
