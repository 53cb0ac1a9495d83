// Not a test: the exhaustive run of the d.mmss split. Every typed d.mmss with whole seconds
// for degrees 0 to 99,999, and with tenths and hundredths of a second for degrees 0 to 359,
// must split to exactly its typed parts. The typed value is the double nearest the decimal
// text: the whole-number digit string divided by its power of ten (one correctly rounded
// division). Prints the number of cases and of wrong splits.
#include "common/angles_and_lists.h"

#include <chrono>
#include <cmath>
#include <cstdio>

int main()
{
    using kc::DmsParts;
    const auto start = std::chrono::steady_clock::now();
    long long cases = 0, wrong = 0;
    for (int d = 0; d < 100000; ++d)
        for (int m = 0; m < 60; ++m)
            for (int s = 0; s < 60; ++s) {
                const DmsParts p = kc::dmsSplit((d * 10000.0 + m * 100 + s) / 10000.0);
                ++cases;
                wrong += p.degrees != d || p.minutes != m || p.seconds != s;
            }
    std::printf("whole seconds, degrees 0-99999: %lld cases, %lld wrong\n", cases, wrong);
    long long cases2 = 0, wrong2 = 0;
    for (int d = 0; d < 360; ++d)
        for (int m = 0; m < 60; ++m) {
            for (int t = 0; t < 600; ++t) {
                const DmsParts p = kc::dmsSplit((d * 100000.0 + m * 1000 + t) / 100000.0);
                ++cases2;
                wrong2 += p.degrees != d || p.minutes != m || std::fabs(p.seconds - t / 10.0) > 1e-6;
            }
            for (int h = 0; h < 6000; ++h) {
                const DmsParts p = kc::dmsSplit((d * 1000000.0 + m * 10000 + h) / 1000000.0);
                ++cases2;
                wrong2 += p.degrees != d || p.minutes != m || std::fabs(p.seconds - h / 100.0) > 1e-6;
            }
        }
    std::printf("tenths and hundredths of a second, degrees 0-359: %lld cases, %lld wrong\n", cases2, wrong2);
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.1f s\n", secs);
    return wrong + wrong2 == 0 ? 0 : 1;
}
