// Tidies the fraction digits of a result text just before it is shown: an exact result only loses the zeros
// that end it, while a float result is also cut at a long run of zeros and rounded at a long run of the
// base's top digit, which is how the last bits of an 80-bit value stay off the display. It edits text only:
// it never parses the number, and it reads none of the calculator's state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora {

// Which clean-up a result gets: Float for every result computed in 80-bit floats (floatToText applies it),
// whatever the Floating Point box says. Exact is rule d alone; only the tests call it, since the exact
// products and quotients lose the zeros that end them in fixed_multiply and the engine tidies a long exact
// paste itself.
enum class TidyRules : std::uint8_t { Exact, Float };

// Tidies `text` in place. The text is a whole result: an optional "-", the integer digits, the character at
// `point` (the point), and the fraction digits from point + 1 to the end, all digits of `base` (2 to 16).
// Fraction digits are numbered from 1. When `point` is past the end of the text or does not hold ".", there
// is no fraction and nothing changes.
//
// Exact rules: the zeros that end the fraction go, and the point goes with them when no digit is left
// (5.0 becomes 5, 2.50 becomes 2.5). Nothing else changes; 0.0000000001 stays, and so does the sign of -0.0,
// which becomes -0.
//
// Float rules, in this order:
//  a. When digits 1 to 9 are all "0" and no reciprocal is under way (`reciprocalPending` false), the point
//     and the whole fraction go: 0.0000000001 becomes 0. A reciprocal keeps them, so 1/x of a large number
//     still shows its first digit.
//  b./c. Otherwise the fraction is scanned from digit 1 to the right; the first position where one of these
//     applies decides, and the scan ends:
//     b. at digit 4 or later, nine "0" in a row end the fraction where that run of zeros begins
//        (.2500000000000000000 becomes .25);
//     c. at any digit, nine or more of the base's top digit in a row ("9", "F", "7" or "1") round up: the run
//        and all after it go, and one unit is added in the place just before the run, carrying through the
//        digits before it and across the point into the integer part, which may grow by a digit
//        (.1994999999999999999 becomes .1995, 99.99999999999999999 becomes 100). A raised digit always
//        stays inside the base: "9" becomes "A" in base 16 and "F" carries.
//  d. The zeros that end the fraction go, and a bare point goes.
//  e. A negative result whose fraction these rules removed and whose integer digits are all "0" shows 0,
//     not -0 (-0.0000000001 becomes 0).
// Under both rules a text whose fraction went and which has no integer digit (.0000000001) becomes "0",
// so the display never shows an empty number. The point may move right by one when c lengthens the integer
// part; callers that need its position look for it again.
void tidyFraction(std::string& text, std::size_t point, unsigned base, TidyRules rules, bool reciprocalPending);

}  // namespace velmora
