// The exact number of the calculator: an integer part and the digits of a fraction, both held as whole
// numbers in the base the number was read in. It does no arithmetic itself; parsing, formatting and the
// four operations live in the other files of this folder.
#pragma once

#include <cstdint>
#include <ostream>

namespace velmora {

__extension__ typedef unsigned __int128 Uint128;

// A fixed-point number in base b (the base it was parsed in): the value is
//   (integerPart + fractionPart / b^fractionDigits), negated when `negative` is set.
// The fraction is the run of digits after the point read as one whole number, so 0.25 holds 25 and 0.050
// holds 50 with fractionDigits 3 and leadingZeros 1. Both halves are 128-bit; overflow of the integer part
// wraps silently, as the calculator's exact mode has always done. A zero may be negative and then shows
// as -0. The type is trivially copyable and has no conversion to or from floating types.
struct FixedNumber {
    Uint128 integerPart = 0;
    Uint128 fractionPart = 0;
    std::uint32_t integerDigits = 0;   // characters before the point in the parsed text, sign not counted
    std::uint32_t fractionDigits = 0;  // digits after the point in the parsed text
    std::uint32_t leadingZeros = 0;    // zeros between the point and the first non-zero fraction digit
    bool negative = false;

    friend constexpr bool operator==(const FixedNumber&, const FixedNumber&) = default;
};

// GoogleTest and diagnostics print a FixedNumber as its fields in decimal.
void PrintTo(const FixedNumber& number, std::ostream* out);

}  // namespace velmora
