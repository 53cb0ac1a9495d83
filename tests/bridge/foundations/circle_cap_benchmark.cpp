// A benchmark, run by hand (not a test): the circular member's iterations run to their
// cap of rounds (a design without concrete strength never settles; a check whose steps
// cannot reach the tolerance band) and the time each takes to give up.
#include "bridge/foundations/circular_eccentric.h"
#include "common/calc_error.h"

#include <chrono>
#include <cstdio>

using namespace kc::bridge::foundations;

int main()
{
    CircleInputs in;
    in.Ra = 0;  // no concrete: Nu = 0 at every ξ
    in.Eh = 2.85e7;
    in.Rg = 340000;
    in.Eg = 2e8;
    in.N = 5000;
    in.M = 1500;
    in.d = 1.0;
    in.a = 0.05;
    in.l0 = 5;
    const auto start = std::chrono::steady_clock::now();
    bool capped = false;
    try {
        circleCompute(in);
    } catch (const kc::CalcError&) {
        capped = true;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("design to its cap of %d rounds: %s in %.4f s\n", CircleRoundLimit, capped ? "stopped" : "settled",
                seconds);
    return 0;
}
