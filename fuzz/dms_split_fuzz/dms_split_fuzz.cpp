// dmsSplit: a d.mmss typed from random parts splits back to exactly those parts; any
// non-negative input gives no negative minute or second.
#include "fuzz_input.h"

#include "common/angles_and_lists.h"
#include "common/calc_error.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kc::fuzz::Input in(data, size);
    const int degrees = in.below(100000);
    const int minutes = in.below(60);
    const int seconds = in.below(60);
    const int fractionDigits = in.byte() % 3;  // whole seconds, tenths or hundredths
    const int fraction = fractionDigits == 0 ? 0 : in.below(fractionDigits == 1 ? 10 : 100);
    char typed[64];
    if (fractionDigits == 0)
        std::snprintf(typed, sizeof typed, "%d.%02d%02d", degrees, minutes, seconds);
    else
        std::snprintf(typed, sizeof typed, "%d.%02d%02d%0*d", degrees, minutes, seconds, fractionDigits, fraction);
    const double value = std::strtod(typed, nullptr);
    const kc::DmsParts p = kc::dmsSplit(in.byte() & 1 ? value : -value);
    const double wantSeconds = seconds + fraction / (fractionDigits == 1 ? 10.0 : fractionDigits == 2 ? 100.0 : 1.0);
    if (p.degrees != degrees || p.minutes != minutes)
        std::abort();
    if (fractionDigits == 0 ? p.seconds != seconds : std::fabs(p.seconds - wantSeconds) > 1e-6)
        std::abort();
    // Any other non-negative value: the parts are never negative.
    const double any = std::fabs(in.rawDouble());
    if (std::isfinite(any)) {
        try {
            const kc::DmsParts q = kc::dmsSplit(any);
            if (q.minutes < 0 || q.seconds < 0 || q.degrees < 0)
                std::abort();
        } catch (const kc::CalcError&) {
            if (std::isfinite(10000.0 * any))
                std::abort();
        }
    }
    return 0;
}
