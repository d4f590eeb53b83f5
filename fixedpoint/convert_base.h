// Rewrites an exact number held in one base as the same value in another base, as the base buttons need it
// for the number on the display, the held operand and the memory. The integer part carries over exactly; the
// fraction is converted by its value, which a fraction with finitely many digits in one base may not have in
// another, so it is rounded to the nineteen digits the engine keeps. It touches no calculator state.
#pragma once

#include "fixedpoint/fixed_result.h"

namespace velmora {

// `number`, well formed in `fromBase`, as the nearest number in `toBase` with at most 19 fraction digits
// (both bases 2 to 16). The integer part is kept exactly and the sign is kept, a negative zero too. The
// fraction's value is rounded to nearest on its nineteenth digit in `toBase`, a tie rounding up (away from
// zero), and a fraction that rounds up to a whole one carries into the integer part (0.FFFFFFFFFFFFFFFFFFF
// from base 16 is 1 in base 10). Trailing zeros are removed, so a typed 0.50 becomes 0.8 in base 16.
//
// Errors: a carry that takes the integer part past 2^128 - 1 gives Overflow; a number that is not well
// formed in `fromBase`, or a base outside 2 to 16, gives Malformed. The number is then zero.
FixedResult convertFixedBase(const FixedNumber& number, unsigned fromBase, unsigned toBase);

}  // namespace velmora
