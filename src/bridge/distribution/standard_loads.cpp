/*
 * Serves the load classes from one shared table, whole or by code, and gives the lane reduction as
 * a factor with a floor for the caller to apply. The lookup uses the code as the index, so a row's
 * position must equal its code.
 */
#include "bridge/distribution/standard_loads.h"

namespace kc::bridge::distribution {

const std::array<LoadClass, LoadClassCount>& loadClasses()
{
    // Built on the first call and kept until program exit, so references and pointers into it stay
    // valid between calls.
    static const std::array<LoadClass, LoadClassCount> classes{{
        {0, QStringLiteral("chkrq"), QStringLiteral("人群荷载"), QStringLiteral("人群"), LoadKind::Crowd,
         LoadGroup::Crowd},
        {1, QStringLiteral("chkq10"), QStringLiteral("汽车-10"), QStringLiteral("汽-10"), LoadKind::Vehicle,
         LoadGroup::Design},
        {2, QStringLiteral("chkq15"), QStringLiteral("汽车-15"), QStringLiteral("汽-15"), LoadKind::Vehicle,
         LoadGroup::Design},
        {3, QStringLiteral("chkq20"), QStringLiteral("汽车-20"), QStringLiteral("汽-20"), LoadKind::Vehicle,
         LoadGroup::Design},
        {4, QStringLiteral("chkld50"), QStringLiteral("履带车－50"), QStringLiteral("履带-50"), LoadKind::Crawler,
         LoadGroup::Checking},
        {5, QStringLiteral("chkg80"), QStringLiteral("挂车-80"), QStringLiteral("挂-80"), LoadKind::Trailer,
         LoadGroup::Checking},
        {6, QStringLiteral("chkg100"), QStringLiteral("挂车-100"), QStringLiteral("挂-100"), LoadKind::Trailer,
         LoadGroup::Checking},
        {7, QStringLiteral("chkg120"), QStringLiteral("挂车-120"), QStringLiteral("挂-120"), LoadKind::Trailer,
         LoadGroup::Checking},
        {8, QStringLiteral("chkq25"), QStringLiteral("汽车-超20"), QStringLiteral("汽-超20"), LoadKind::Vehicle,
         LoadGroup::Design},
    }};
    return classes;
}

const LoadClass* loadClassByCode(int code)
{
    // Tested before the cast: -1 would become a huge unsigned index, and operator[] checks no
    // bounds.
    if (code < 0 || code >= LoadClassCount)
        return nullptr;
    return &loadClasses()[static_cast<std::size_t>(code)];
}

LaneReduction laneReduction(int lanes)
{
    switch (lanes) {
    case 2:
        return {1.0, 1};
    // For example, a three-lane sum of 1.20 reduces to 0.936; a two-lane result of 1.00 would then
    // govern.
    case 3:
        return {0.78, 2};
    case 4:
        return {0.67, 2};  // floored at two lanes, not three
    // One lane lands here too.
    default:
        return {1.0, 0};
    }
}

}  // namespace kc::bridge::distribution
