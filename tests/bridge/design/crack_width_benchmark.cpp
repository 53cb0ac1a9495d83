// A benchmark, run by hand (not a test): the crack-width count search run to its bound
// (a typed exposure text, k = 0, with a positive service moment), timed over a few runs.
#include "bridge/design/crack_width.h"

#include <chrono>
#include <cstdio>

int main()
{
    using namespace kc::bridge::design;
    CrackInputs in;
    in.exposure = 0;
    in.diameter = 25;
    in.permanent = 500;
    in.vehicle = 300;
    in.trailer = 400;
    in.depth = 100;
    in.web = 20;
    double worst = 0;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const CrackSearch s = crackCheck(in);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (s.found)
            return 1;
        if (seconds > worst)
            worst = seconds;
    }
    std::printf("search to %d bars: worst of 5 runs %.4f s\n", MaxCrackBarCount, worst);
    return worst < 0.1 ? 0 : 1;
}
