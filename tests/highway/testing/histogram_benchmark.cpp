// Times the frequency histogram's computation over 100,000 values, the most its count box
// takes (aim: under 0.5 s).
#include "highway/testing/frequency_histogram.h"

#include <QElapsedTimer>
#include <cstdio>
#include <random>

using namespace kc::highway::testing;

// Fills the inputs with normally distributed values from a fixed seed, runs the computation five
// times and prints the mean time of one run.
int main()
{
    std::mt19937 random(109);
    std::normal_distribution<double> normal(95, 2);
    HistogramInputs in;
    in.countText = QStringLiteral("100000");
    in.upperText = QStringLiteral("100");
    in.lowerText = QStringLiteral("90");
    for (int i = 0; i < 100000; ++i)
        in.values << QString::number(normal(random), 'f', 3);
    // The clock starts after the values are made, so generating and formatting them is not timed.
    QElapsedTimer t;
    t.start();
    const int runs = 5;
    std::size_t lines = 0;
    for (int i = 0; i < runs; ++i)
        lines += frequencyHistogram(in)->lines.size();
    std::printf("histogram over 100000 values: %.1f ms (%zu lines)\n", double(t.nsecsElapsed()) / 1e6 / runs,
                lines / runs);
    return 0;
}
