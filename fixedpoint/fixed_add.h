// Exact addition and subtraction of two fixed-point numbers read in the same base. The fractions are brought
// to a common number of digits, the integer halves and the fraction halves are combined separately, and a
// carry or borrow across the point is settled in a step of its own. Signs are handled outside the digit
// arithmetic, which works on magnitudes. Nothing here formats or reads the calculator's state.
#pragma once

#include "fixedpoint/fixed_result.h"

#include <cstdint>

namespace velmora {

struct AlignedOperands {
    FixedNumber first;
    FixedNumber second;
};

// Brings both fractions to the longer digit count n: the shorter fraction is multiplied by base^(n - its
// digits), so 0.5 against 0.25 becomes 0.50. The scaled fraction stays below base^19 (2^76 in base 16), so
// the scaling is exact in every base. Values and signs do not change; fractionDigits becomes n on both.
// Requires well-formed numbers (isWellFormed).
AlignedOperands alignOperands(const FixedNumber& first, const FixedNumber& second, unsigned base);

enum class PointCarry : std::uint8_t { AfterAddition, AfterSubtraction };

// Completes a sum or a difference of two aligned magnitudes whose integer halves and fraction halves were
// combined as plain 128-bit numbers, with `result.fractionDigits` already n. After an addition a fraction
// half of base^n or more (it stays below 2 * base^n) moves one unit across the point: Overflow when the
// integer part is already 2^128 - 1. After the smaller magnitude was taken from the larger, a fraction half
// that wrapped below zero borrows one unit from the integer part, which the larger magnitude guarantees.
// Finally a sum keeps n fraction digits, zeros that end it included (1.25 + 1.25 is 2.50), and a zero
// fraction has none (1.5 + 1.5 is 3; dropZeroFraction).
FixedStatus carryAcrossPoint(FixedNumber& result, PointCarry carry, unsigned base);

// first + second, exact. With equal signs the magnitudes add and keep the sign; with opposite signs the
// smaller magnitude is taken from the larger and the result has the larger one's sign, or the first
// operand's when the magnitudes are equal (-5 + 5 is -0, 5 + -5 is 0). Overflow when the integer part of the
// sum does not fit 128 bits; Malformed for a number that is not well formed in `base`.
FixedResult fixedAdd(const FixedNumber& first, const FixedNumber& second, unsigned base);

// first - second, exact: first + (-second), except that an exact zero difference is positive
// (-5 - -5 is 0, 5 - 5 is 0). Errors as fixedAdd.
FixedResult fixedSubtract(const FixedNumber& first, const FixedNumber& second, unsigned base);

}  // namespace velmora
