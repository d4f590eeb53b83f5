// Reads a number written in one of the calculator's bases into the exact form. It is the only way a text
// becomes an exact number: the engine reads the display's number with it when a key first needs its value
// (an operator, =, a function), not after each entry key, and reads the texts it shows apart from typing
// (a pasted number, π, a recalled memory, a base switch, a tape line taken back). It does not validate a
// whole entry (the digit keys and the paste check do that) and keeps no state between calls.
#pragma once

#include "fixedpoint/fixed_result.h"

#include <string_view>

namespace velmora {

struct ParseResult {
    FixedNumber number;         // zero unless status is Ok
    bool pointEntered = false;  // the text holds a point, even one without digits after it
    FixedStatus status = FixedStatus::Ok;
};

// Reads `text`, whole, in `base` (2 to 16): an optional "-" as the first character, digits '0'-'9' and
// 'A'-'F' or 'a'-'f' below the base, and at most one ".". An empty text reads as zero, "-" as a negative zero,
// "." as zero with pointEntered set; "1." is 1 without fraction digits. fractionDigits counts the digits
// after the point, the zeros that end them too (1.000 has fraction 0 with three digits); zeros before the
// integer digits are read and forgotten ("007" is 7).
//
// Rounding: a fraction longer than 19 digits keeps 19, and a twentieth digit of at least half the base
// (5 in base 10, 8 in 16, 4 in 8, 1 in 2) raises the nineteenth, carrying into the integer part when all
// nineteen were top digits. Later digits are not looked at.
//
// Errors: an integer part of 2^128 or more, also through that carry, gives Overflow; any other character, a
// digit at or above the base, a second point or sign, or a base outside 2 to 16 gives Malformed. The number
// is then zero.
ParseResult parseFixed(std::string_view text, unsigned base);

}  // namespace velmora
