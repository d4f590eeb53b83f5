// Conversions between the display's text and the 80-bit float form of a number, in base 2, 8, 10 or 16.
// textToFloat reads a typed or shown number, nearestFloat a pasted one of any length; floatToText writes a float as the
// display shows it: the whole integer part and at most 19 fraction digits cut toward zero, then tidied. Both are pure
// functions of their arguments; the engine decides what the results become.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "floatfn/float80.h"

namespace velmora {

// Every `base` argument below is 2, 8, 10 or 16.

// What the display shows for a result that cannot be shown: 32 visible characters and 12 spaces.
inline constexpr std::string_view outOfRangeText = "** The output is out of range **            ";

// The value of a text in `base`: an optional leading '-', digits of the base (letters in either case) and
// at most one point; other characters are not checked and give meaningless (but harmless) values. The
// integer digits accumulate from the left and the fraction digits from the right, each step rounded to
// nearest with a 64-bit significand, so 0.75 is ((5 / 10) + 7) / 10. A lone "-" is -0. An empty text has
// no value: the caller keeps the float it had. This is how the calculator reads what was typed and what it
// shows, so those readings repeat bit for bit; it can be an ulp or more from nearestFloat's value, and a
// text beyond the 80-bit range reads as an infinity.
std::optional<Float80> textToFloat(std::string_view text, unsigned base);

// The 80-bit value nearest (ties to even) to the exact number that `text` denotes: an optional leading '-',
// digits of the base (letters in either case) and at most one point, of any length. The number is rounded
// once, as a correctly rounded conversion does, where textToFloat rounds at every digit: a long pasted number
// becomes the float closest to it. A value below the smallest normal number rounds to a subnormal or to a
// zero of its sign, as the 80-bit format does; -0 stays -0. A value that rounds beyond the largest finite
// value (it is at least that value plus half its ulp) has no 80-bit value: the result is empty. A text
// without a digit reads as a zero of its sign; other characters are not checked and end the reading. In
// base 10 the digits may be followed by a decimal exponent ("e-30", "E+5"), of any size.
std::optional<Float80> nearestFloat(std::string_view text, unsigned base);

// The float that the display shows as `text`, so that a shown number pastes back as itself: of the floats
// that floatToText writes as `text`, the one nearest the text's value; failing any, of those that it writes
// as `text` while a reciprocal is under way (whose raised last digit no float may show otherwise). The
// nearest float is often one of them, but not always: the display cuts toward zero, so 0.1428571428571428571
// is the display of a float above the one nearest it, which shows one digit fewer. A text that is no
// float's display (more digits than the display shows, an exponent) gives nearestFloat's value; so does one
// nearer zero than the normal numbers. Empty where nearestFloat is.
std::optional<Float80> floatShownAs(std::string_view text, unsigned base);

// A float written out for the display.
struct FloatText {
    std::string displayText;  // the whole text, or outOfRangeText
    bool outOfRange = false;  // the value cannot be shown
};

// The display text of a float in `base`: the integer part (with '-' when the sign bit is set, -0 and a
// negative NaN included), then a point and 19 fraction digits cut toward zero, unless the fraction is below
// the smallest single-precision value, which counts as none. While a reciprocal is under way the 19th digit
// is raised to the next digit of the base (the cut made ...333 of 1/3), never past the base's top digit;
// then the fraction is tidied by the float rules. A NaN, an infinity, a magnitude of 2^63 or more, or an
// integer part of more than 18 digits with a fraction (the sign does not count) is out of range; an integral
// value below 2^63 is shown whatever its length. Every step rounds toward zero.
FloatText floatToText(Float80 value, unsigned base, bool reciprocalPending);

// How `value`, read from `text` by floatShownAs, is shown again: as `text` where that is one of its displays
// (a reciprocal's included), else as floatToText writes it.
FloatText floatTextOf(Float80 value, std::string_view text, unsigned base);

// False when floatToText would give the out-of-range text; cheaper than writing the digits.
bool canShowFloat(Float80 value, unsigned base);

// floatToText before the reciprocal's raise and tidying: a fraction always has its 19 digits as cut.
// Same out-of-range rules.
FloatText floatToRawText(Float80 value, unsigned base);

}  // namespace velmora
