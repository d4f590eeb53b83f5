// Exact multiplication and division of two fixed-point numbers read in the same base. Both drop the points:
// each number becomes the whole number of all its digits, the two are multiplied or divided exactly in wide
// integers, and the point is put back by counting digits. No 80-bit float takes part, and nothing here
// formats or reads the calculator's state.
#pragma once

#include "fixedpoint/fixed_result.h"

#include <cstdint>

namespace velmora {

enum class ScaledOperation : std::uint8_t { Multiply, Divide };

// The shared path of fixedMultiply and fixedDivide, for numbers with or without fraction digits.
// Multiply: the product of the two digit strings is exact; its fraction has as many digits as both factors
// together and is rounded to 19, half-up on the twentieth digit (a digit of at least half the base raises the
// nineteenth, carrying into the integer part), then loses the zeros that end it (2.000 x 1.5 is 3).
// Divide: both digit strings are first brought to the same count of fraction digits, then divideWide's
// rule gives the quotient (19 digits, the nineteenth raised when more follow, closing zeros removed).
// The result is negative when exactly one operand is, a zero result included (-5 x 0 is -0).
// Overflow when the integer part does not fit 128 bits; DivisionByZero for a divisor whose whole value is
// zero; Malformed for a number that is not well formed in `base`.
FixedResult scaledMultiplyDivide(const FixedNumber& first, const FixedNumber& second, ScaledOperation operation,
                                 unsigned base);

// first x second, exact, with the product rule of scaledMultiplyDivide (1234567890123456789.5 x 2 is
// 2469135780246913579). Two whole numbers are multiplied directly in 128 bits.
FixedResult fixedMultiply(const FixedNumber& first, const FixedNumber& second, unsigned base);

// first / second with the quotient rule of scaledMultiplyDivide, for divisors of any size
// (10 / 4294967295.5 is exact to 19 digits). A zero divisor is DivisionByZero, never a zero result.
FixedResult fixedDivide(const FixedNumber& first, const FixedNumber& second, unsigned base);

}  // namespace velmora
