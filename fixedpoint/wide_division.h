// The exact engine's long division: the integer quotient of two wide (512-bit) whole numbers and its first
// nineteen fraction digits in the calculator's base. Every fixed-point quotient comes from here, whatever the size
// of its divisor, so one rounding rule holds for all of them. Signs and points are the callers' business.
#pragma once

#include "fixedpoint/fixed_result.h"
#include "fixedpoint/wide_integer.h"

namespace velmora {

// dividend / divisor as a positive exact number in `base` (2 to 16). The fraction holds the first 19 digits
// of the exact quotient; when the division does not end there, the nineteenth is raised by one whatever
// the digits after it, the raise carrying through the digits and into the integer part like an addition
// (1 / 3 is 0.3333333333333333334, 1 / 13 is 0.0769230769230769231). Only then do the zeros that end the
// fraction go (10 / 4 is 2.5). DivisionByZero for a zero divisor; Overflow when the integer quotient, raise
// included, does not fit 128 bits. The divisor must be below 2^400 so that a remainder times base^19 fits
// the wide integer; the engine's divisors stay below 2^204.
FixedResult divideWide(const WideInteger& dividend, const WideInteger& divisor, unsigned base);

}  // namespace velmora
