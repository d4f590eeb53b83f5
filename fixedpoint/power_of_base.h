// Whole powers of whole numbers in the exact engine, the x^N key with the Floating Point box off. Powers are
// built by repeated squaring, so even an exponent of four billion takes a few dozen steps, and a negative
// exponent gives an exact quotient. Fractional bases or exponents belong to the float functions.
#pragma once

#include "fixedpoint/fixed_result.h"

namespace velmora {

// powerBase^exponent for two whole numbers (fraction zero; zeros after a point, as in 2.0, are allowed)
// read in `numberBase`, exponent up to 2^128 - 1.
// A negative base gives a negative result exactly when the exponent is odd. A negative exponent gives the
// exact quotient 1 / powerBase^|exponent| by divideWide's rule (2^-3 is 0.125; a power beyond 128 bits
// leaves only a raised nineteenth digit, 0.0000000000000000001). 0^0 is 1.
// Errors: Overflow when a power with a positive exponent does not fit 128 bits (10^39 and beyond);
// DivisionByZero for zero raised to a negative power; Malformed when either number has a fraction or is
// not well formed.
FixedResult powerOfBase(const FixedNumber& powerBase, const FixedNumber& exponent, unsigned numberBase);

}  // namespace velmora
