#pragma once
// Time bounds of the tests that check that something is quick: the checking build's
// sanitizers slow every call several times over, so its bounds are stretched.

namespace kc::test {

#ifdef KC_CHECKING_BUILD
inline constexpr double TimeBoundScale = 10;
#else
inline constexpr double TimeBoundScale = 1;
#endif

// A bound of `seconds` in the plain build, stretched in the checking build.
constexpr double timeBound(double seconds)
{
    return seconds * TimeBoundScale;
}

}  // namespace kc::test
