#include "common/limit_compare.h"

#include <algorithm>
#include <cmath>

namespace kc {

LimitSide compareWithLimit(double value, double limit, double scale)
{
    if (std::isnan(value) || std::isnan(limit) || std::isnan(scale))
        return LimitSide::Unordered;
    if (value == limit)
        return LimitSide::At;
    // An infinity is beyond every finite limit: a tolerance scaled by it would swallow all.
    if (std::isinf(value) || std::isinf(limit))
        return value < limit ? LimitSide::Below : LimitSide::Above;
    const double magnitude = std::max({std::fabs(value), std::fabs(limit), std::isinf(scale) ? 0.0 : std::fabs(scale)});
    // The difference of two finite doubles may overflow; halving both keeps it exact enough.
    const double difference = value / 2 - limit / 2;
    if (std::fabs(difference) <= LimitTolerance / 2 * magnitude)
        return LimitSide::At;
    return difference < 0 ? LimitSide::Below : LimitSide::Above;
}

bool reachesLimit(double value, double limit, double scale)
{
    const LimitSide side = compareWithLimit(value, limit, scale);
    return side == LimitSide::At || side == LimitSide::Above;
}

bool withinLimit(double value, double limit, double scale)
{
    const LimitSide side = compareWithLimit(value, limit, scale);
    return side == LimitSide::At || side == LimitSide::Below;
}

bool exceedsLimit(double value, double limit, double scale)
{
    return compareWithLimit(value, limit, scale) == LimitSide::Above;
}

bool shortOfLimit(double value, double limit, double scale)
{
    return compareWithLimit(value, limit, scale) == LimitSide::Below;
}

bool atLimit(double value, double limit, double scale)
{
    return compareWithLimit(value, limit, scale) == LimitSide::At;
}

}  // namespace kc
