// Writes an exact number as the text the display shows, in any of the calculator's bases. Every exact number
// that the display shows is written by it: the results, and the numbers shown apart from a calculation (π, a
// recalled memory, a long pasted number, a base switch, a tape line taken back); the engine also reads an
// exact result into a float through its text. It does not tidy or round: the number's own digits are written
// as they are.
#pragma once

#include "fixedpoint/fixed_number.h"

#include <string>

namespace velmora {

// A formatted number.
struct FixedText {
    std::string text;
};

// Writes `number` in `base` (2 to 16; any other base gives an empty text): "-" when the number is negative
// (a zero too, which shows as -0), the integer digits (at least one, so zero is "0"), and, when the fraction
// is not zero, "." followed by the fraction's leading zeros (leadingZeroCount) and the digits of fractionPart.
// Digits above 9 are the capitals A to F. The fraction's digits are those of fractionPart written as a whole
// number in `base`, which is its value only when `base` is the base the number was parsed in (255.5 parsed in
// base 10 is written FF.5 in base 16); convertFixedBase rewrites a number in another base by value. Trailing
// zeros that the number holds are written (2.50 stays 2.50). It cannot fail and allocates only the text.
FixedText formatFixed(const FixedNumber& number, unsigned base);

}  // namespace velmora
