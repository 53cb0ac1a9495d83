#pragma once
// The one comparison behind every verdict that sets a computed figure against its limit
// (a strength against its acceptance value, a capability index against its class bounds,
// a stress against its allowable value, a capacity against its load).
//
// What it decides: the figures are formed in binary floating point from decimals the user
// typed (and from decimal constants such as 1.05 or 0.85), so a figure that is exactly its
// limit in those decimals often lands one or two units in the last place beside it: seven
// strengths of 46 sum to a mean of 45.99999999999999, 1.05 × 4.5 is 4.7250000000000005,
// and 4.002 / 6 is 0.6669999999999999. A plain < or >= then decides on that rounding noise,
// against what the window prints and what the typed decimals say. Here a figure within a
// relative LimitTolerance of its limit is AT the limit, and the caller's verdict then does
// what its rule says for equality ("equality passes", "exactly 1.333 is ideal").
//
// Why 1e-9 of the larger magnitude: every figure is the result of at most some thousands of
// roundings of half a unit in the last place (1.1e-16 relative each), so its binary error
// stays far below 1e-9 of its size; no typed or printed figure of these programs carries
// nine significant digits, so two figures that differ in a digit the user can see or type
// (45.999 against 46, 1.3330001 against 1.333) always differ by far more than 1e-9 and are
// decided as they stand. Differences of less than one part in 10⁹ are not decided: they
// count as equal.
//
// Where the figure is a difference of larger terms (a mean less a multiple of a deviation,
// a sum that cancels to about 0), its rounding error is relative to those terms, not to the
// small result: pass the largest magnitude among them as `scale`, and the tolerance is taken
// relative to that as well.
//
// Non-finite operands (which the calculators refuse before any verdict) compare as the
// built-in operators do: a NaN is neither at, below nor above anything, and an infinity is
// beyond every finite limit.

#include <initializer_list>

namespace kc {

// Relative width of "equal" (see above).
inline constexpr double LimitTolerance = 1e-9;

enum class LimitSide { Below, At, Above, Unordered /* a NaN operand */ };

// Where value stands to limit: At when |value − limit| <= LimitTolerance ·
// max(|value|, |limit|, |scale|), otherwise Below or Above as the numbers stand.
LimitSide compareWithLimit(double value, double limit, double scale = 0);

// value ≥ limit, a value at the limit included ("equality passes").
bool reachesLimit(double value, double limit, double scale = 0);
// value ≤ limit, a value at the limit included.
bool withinLimit(double value, double limit, double scale = 0);
// value > limit, a value at the limit excluded.
bool exceedsLimit(double value, double limit, double scale = 0);
// value < limit, a value at the limit excluded.
bool shortOfLimit(double value, double limit, double scale = 0);
// value at the limit.
bool atLimit(double value, double limit, double scale = 0);

// Where a sum of typed figures stands to a typed limit, decided exactly in the decimals the
// figures were typed as: each figure is taken as the shortest decimal that reads back as the
// same double (for every typed decimal of up to 15 significant digits, the decimal typed),
// the limit is multiplied by 10^limitShift (a change of unit: 2 for metres against
// centimetres), and the sum is formed and compared without rounding. For a bound between
// inputs alone (two covers against a depth), where no tolerance is wanted: 6.9 + 68.1 is
// exactly 100 × 0.75, and 6.9 + 68.0999999999 is below it. A NaN is Unordered; an infinity
// stands as in compareWithLimit.
LimitSide compareTypedDecimals(std::initializer_list<double> terms, double limit, int limitShift = 0);

}  // namespace kc
