#pragma once
// Random members for the batches that run designs through their checks: draws from one
// engine with a fixed seed, so that a batch is the same members on every run.
#include <cstddef>
#include <random>

namespace kc::test {

class RandomDraw {
public:
    explicit RandomDraw(unsigned seed) : engine_(seed) {}
    // A value in [low, high).
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(engine_); }
    // An index in [0, size).
    std::size_t index(std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(engine_); }

private:
    std::mt19937 engine_;
};

}  // namespace kc::test
