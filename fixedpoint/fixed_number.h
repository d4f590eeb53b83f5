// The exact number of the calculator: an integer part and the digits of a fraction, both held as whole
// numbers in the base the number was read in, with the checks and digit counts that keep such a number
// consistent. It does no arithmetic itself; parsing, formatting and the operations live in the other files
// of this folder.
#pragma once

#include <cstdint>
#include <ostream>

namespace velmora {

__extension__ typedef unsigned __int128 Uint128;

// The largest integer part, 2^128 - 1.
inline constexpr Uint128 largestInteger = ~Uint128{0};

// The longest fraction the exact engine keeps: a twentieth digit is rounded into the nineteenth.
inline constexpr std::uint32_t maxFractionDigits = 19;

// A fixed-point number in base b (the base it was parsed in, which the number does not record): the value is
//   (integerPart + fractionPart / b^fractionDigits), negated when `negative` is set.
// The fraction is the run of digits after the point read as one whole number, so 0.25 holds 25 and 0.050
// holds 50 with fractionDigits 3 and leadingZeros 1; fractionPart stays below b^fractionDigits. Both halves
// are 128-bit: the integer part reaches 2^128 - 1, and an operation whose integer part would not fit reports
// overflow rather than wrapping. The fraction keeps at most 19 digits; parsing and the products round a
// longer one half-up on its twentieth digit, quotients raise the nineteenth when more digits follow. A zero
// may be negative and then shows as -0. The type is trivially copyable and has no conversion to or from
// floating types.
struct FixedNumber {
    Uint128 integerPart = 0;
    Uint128 fractionPart = 0;
    std::uint32_t integerDigits = 0;   // characters before the point in the parsed text, sign not counted
    std::uint32_t fractionDigits = 0;  // digits after the point in the parsed text
    std::uint32_t leadingZeros = 0;    // zeros between the point and the first non-zero fraction digit
    bool negative = false;

    friend constexpr bool operator==(const FixedNumber&, const FixedNumber&) = default;
};

// True when the value is zero, whatever the sign.
constexpr bool isZero(const FixedNumber& number) { return number.integerPart == 0 && number.fractionPart == 0; }

// True when `base` is 2 to 16, the fraction has at most 19 digits and fits them. The operations refuse
// anything else as malformed, because a fraction of the wrong size would silently shift the point.
bool isWellFormed(const FixedNumber& number, unsigned base);

// Gives a computed result the counts that its own formatted text would give when parsed again: integerDigits
// counts the integer digits (at least one), a zero fraction has no digits at all, and leadingZeros is the
// count of zeros before the fraction's first non-zero digit. fractionDigits of a non-zero fraction is kept,
// so a sum keeps the zeros that end it (0.05 + 0.05 shows 0.10).
void setDigitCounts(FixedNumber& number, unsigned base);

// Adds one unit in the last of the fraction's fractionDigits places, as the rounding of a twentieth digit and
// the raise of an unfinished quotient do; a fraction that reaches base^fractionDigits (nineteen top digits
// raised) becomes one unit of the integer part. Returns false, leaving the number as it was, when the integer
// part would pass 2^128 - 1. The digit counts are not touched.
bool raiseLastFractionDigit(FixedNumber& number, unsigned base);

// Removes the zeros that end the fraction, as an exact product or quotient shows it (2.50 becomes 2.5,
// 3.0 becomes 3), then sets the digit counts as setDigitCounts does.
void dropTrailingZeros(FixedNumber& number, unsigned base);

// GoogleTest and diagnostics print a FixedNumber as its fields in decimal.
void PrintTo(const FixedNumber& number, std::ostream* out);

}  // namespace velmora
