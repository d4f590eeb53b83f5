// The exact number of the calculator: an integer part and the digits of a fraction, both held as whole
// numbers in the base the number was read in, with the checks that keep such a number consistent, its
// equality and its digit counts. It does no arithmetic itself; parsing, formatting and the operations live
// in the other files of this folder.
#pragma once

#include "fixedpoint/uint128.h"

#include <cstdint>
#include <ostream>
#include <type_traits>

namespace velmora {

// The longest fraction the exact engine keeps: a twentieth digit is rounded into the nineteenth.
inline constexpr std::uint32_t maxFractionDigits = 19;

// A fixed-point number in base b (the base it was parsed in, which the number does not record): the value is
//   (integerPart + fractionPart / b^fractionDigits), negated when `negative` is set.
// The fraction is the run of digits after the point read as one whole number, so 0.25 holds 25 and 0.050
// holds 50 with fractionDigits 3; fractionPart stays below b^fractionDigits. fractionDigits is the number's
// scale, not derived from its value: it keeps the zeros that end a fraction, which the display shows
// (0.05 + 0.05 is 0.10). The other digit counts follow from the value and the base (integerDigitCount,
// leadingZeroCount). Both halves are 128-bit: the integer part reaches 2^128 - 1, and an operation whose
// integer part would not fit reports overflow rather than wrapping. The fraction keeps at most 19 digits;
// parsing and the products round a longer one half-up on its twentieth digit, quotients raise the nineteenth
// when more digits follow. A zero may be negative and then shows as -0. The type is trivially copyable and
// has no conversion to or from floating types.
//
// Equality: `==` compares the digits held, value and scale, and needs no base: 2.5 == 2.5, but 2.5 != 2.50
// (they show differently), and -0 != 0. Equality of values is sameValue, which takes the base: with the
// number not recording its base, 0.1 and 0.10 are the same value in base 16 (fraction 1 of one digit, 16 of
// two) but 0.1 and 0.16 are not in base 10, and the fields of those two pairs are the same.
struct FixedNumber {
    Uint128 integerPart = 0;
    Uint128 fractionPart = 0;
    std::uint32_t fractionDigits = 0;  // digits after the point, the zeros that end the fraction included
    bool negative = false;

    friend constexpr bool operator==(const FixedNumber&, const FixedNumber&) = default;
};

// The promise of the comment above, held on every processor whichever 128-bit integer it computes with
// (fixedpoint/uint128.h).
static_assert(std::is_trivially_copyable_v<FixedNumber>);

// True when the value is zero, whatever the sign.
constexpr bool isZero(const FixedNumber& number)
{
    return number.integerPart == 0 && number.fractionPart == 0;
}

// True when `base` is 2 to 16, the fraction has at most 19 digits and fits them. The operations refuse
// anything else as malformed, because a fraction of the wrong size would silently shift the point.
bool isWellFormed(const FixedNumber& number, unsigned base);

// Value equality of two numbers read in `base`: the same sign and the same value, whatever zeros end the
// fractions (2.5, 2.50 and 2.500 are one value; 1.000 is 1). The sign counts for a zero too, so -0 and 0
// differ, as the calculator keeps and shows the sign of a zero (-5 + 5 is -0); isZero ignores the sign. A
// number that is not well formed in `base` has no value and equals nothing, itself included.
bool sameValue(const FixedNumber& first, const FixedNumber& second, unsigned base);

// The digits of the integer part in `base`, at least one (zero is written "0"). Leading zeros of a typed
// entry ("007") are not part of the number.
std::uint32_t integerDigitCount(const FixedNumber& number, unsigned base);

// The zeros between the point and the fraction's first non-zero digit in `base`: 1 for 0.050, and all
// fractionDigits when the fraction is zero (3 for 1.000). A number whose fraction has more digits in `base`
// than fractionDigits (one formatted in a base it was not read in) has none.
std::uint32_t leadingZeroCount(const FixedNumber& number, unsigned base);

// A fraction whose value is zero loses its digits, so a computed result shows no point (1.5 + 1.5 is 3,
// not 3.0). A typed 1.000 keeps its three until it is computed with.
void dropZeroFraction(FixedNumber& number);

// Adds one unit in the last of the fraction's fractionDigits places, as the rounding of a twentieth digit and
// the raise of an unfinished quotient do; a fraction that reaches base^fractionDigits (nineteen top digits
// raised) becomes one unit of the integer part. Returns false, leaving the number as it was, when the integer
// part would pass 2^128 - 1. fractionDigits is not touched.
bool raiseLastFractionDigit(FixedNumber& number, unsigned base);

// Removes the zeros that end the fraction, as an exact product or quotient shows it (2.50 becomes 2.5,
// 3.0 becomes 3).
void dropTrailingZeros(FixedNumber& number, unsigned base);

// GoogleTest and diagnostics print a FixedNumber as its fields in decimal.
void PrintTo(const FixedNumber& number, std::ostream* out);

}  // namespace velmora
