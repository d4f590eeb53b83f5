#include "floatfn/float_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "fixedpoint/digits.h"
#include "fixedpoint/tidy_fraction.h"
#include "floatfn/mpfr_bridge.h"

namespace velmora {
namespace {

// How many fraction digits are developed before tidying.
constexpr std::size_t floatFractionDigits = 19;

// The longest integer part: a sign and 63 binary digits (2^63 and more are out of range).
constexpr std::size_t maxIntegerCharacters = 64;
// An integer part longer than this cannot stand before a fraction on the display.
constexpr std::size_t maxIntegerCharactersWithFraction = 18;
// A fraction below the smallest single-precision value counts as none: the digits are only developed when
// the fraction survives a store to single precision, cut toward zero.
constexpr Float80 smallestFraction = Float80::fromBits(Float80::exponentBias - 149, Float80::integerBit);

char topDigit(unsigned base)
{
    return digitCharacter(base - 1);
}

// Writes the digits of `value` in `base` so that they end just before `end`; returns where they begin.
char* formatWhole(std::uint64_t value, unsigned base, char* end)
{
    char* begin = end;
    do {
        *--begin = digitCharacter(static_cast<unsigned>(value % base));
        value /= base;
    } while (value != 0);
    return begin;
}

FloatText outOfRangeResult()
{
    FloatText text;
    text.displayText = outOfRangeText;
    text.outOfRange = true;
    return text;
}

// The 19th fraction digit was cut toward zero, so a reciprocal's last digit is raised to the next digit of
// the base. The top digit of the base stays: raising it would need a carry that the cut digits do not
// justify.
void raiseLastDigit(std::string& text, unsigned base)
{
    char& last = text.back();
    if (last == topDigit(base)) return;
    last = digitCharacter(digitValue(last) + 1);
}

}  // namespace

std::optional<Float80> textToFloat(std::string_view text, unsigned base)
{
    if (text.empty()) return std::nullopt;
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);

    const Float80 radix = Float80::fromUnsigned(base);
    const std::size_t point = text.find('.');
    const std::string_view integerDigits = text.substr(0, point);
    // Every step is exact while the whole part fits 64 bits, so it is counted in an integer until then and
    // only the digits after that are rounded, one multiplication and one addition each.
    std::uint64_t exactWhole = 0;
    std::size_t digit = 0;
    for (; digit < integerDigits.size(); ++digit) {
        const unsigned value = digitValue(integerDigits[digit]);
        if (exactWhole > (std::numeric_limits<std::uint64_t>::max() - value) / base) break;
        exactWhole = exactWhole * base + value;
    }
    Float80 whole = Float80::fromUnsigned(exactWhole);
    for (; digit < integerDigits.size(); ++digit) {
        whole = multiply(whole, radix, Rounding::ToNearest);
        whole = add(whole, Float80::fromUnsigned(digitValue(integerDigits[digit])), Rounding::ToNearest);
    }
    // The fraction digits accumulate from the last one, so each is divided by the base as often as its
    // place says and the small digits are not lost against the large ones.
    Float80 fraction;
    if (point != std::string_view::npos) {
        const std::string_view digits = text.substr(point + 1);
        for (auto character = digits.rbegin(); character != digits.rend(); ++character) {
            fraction = add(fraction, Float80::fromUnsigned(digitValue(*character)), Rounding::ToNearest);
            fraction = divide(fraction, radix, Rounding::ToNearest);
        }
    }
    const Float80 value = add(whole, fraction, Rounding::ToNearest);
    return negative ? -value : value;
}

namespace {

// The positive normal float `steps` units of the last place above (below, for negative `steps`) the
// positive normal float `magnitude`, or nothing where that leaves the normal numbers. |steps| < 2^63, so
// the move crosses at most one power of two.
std::optional<Float80> moved(Float80 magnitude, std::int64_t steps)
{
    constexpr std::uint64_t binade = Float80::integerBit;
    std::uint16_t exponent = magnitude.biasedExponent();
    std::uint64_t place = magnitude.significand() - binade;  // the bits below the integer bit
    const std::uint64_t distance =
        steps < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(steps) : static_cast<std::uint64_t>(steps);
    if (steps >= 0) {
        place += distance;
        if (place >= binade) {
            place -= binade;
            if (++exponent == Float80::maxBiasedExponent) return std::nullopt;
        }
    } else if (place >= distance) {
        place -= distance;
    } else {
        if (--exponent == 0) return std::nullopt;
        place += binade - distance;
    }
    return Float80::fromBits(exponent, place + binade);
}

// Compares two magnitudes written in the calculator's own form in one base (digits and at most one point,
// no sign): negative, zero or positive as `a` is below, equal to or above `b`.
int compareMagnitudes(std::string_view a, std::string_view b)
{
    const auto integerPart = [](std::string_view text) {
        text = text.substr(0, text.find('.'));
        return text.substr(std::min(text.find_first_not_of('0'), text.size()));
    };
    const auto fractionPart = [](std::string_view text) {
        const std::size_t point = text.find('.');
        return point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    };
    const std::string_view integerA = integerPart(a);
    const std::string_view integerB = integerPart(b);
    if (integerA.size() != integerB.size()) return integerA.size() < integerB.size() ? -1 : 1;
    if (const int order = integerA.compare(integerB); order != 0) return order;
    const std::string_view fractionA = fractionPart(a);
    const std::string_view fractionB = fractionPart(b);
    for (std::size_t at = 0; at < std::max(fractionA.size(), fractionB.size()); ++at) {
        const char digitA = at < fractionA.size() ? fractionA[at] : '0';
        const char digitB = at < fractionB.size() ? fractionB[at] : '0';
        if (digitA != digitB) return digitA < digitB ? -1 : 1;
    }
    return 0;
}

// Where the display of the positive float `magnitude` stands against `shown` (a magnitude in own form), or
// nothing when the float cannot be shown. `raised`: the display as a reciprocal writes it.
std::optional<int> displayAgainst(Float80 magnitude, std::string_view shown, unsigned base, bool raised)
{
    const FloatText text = floatToText(magnitude, base, raised);
    if (text.outOfRange) return std::nullopt;
    return compareMagnitudes(text.displayText, shown);
}

// The float nearest `nearest` whose display is `shown`, searched on the side where the displays approach
// it. The display grows with the float, and cuts its digits toward zero after each of its steps, so a float
// just above a text with many significant digits can still show one unit less in the last digit; the floats
// of one display may lie many units of the last place from the text. The search doubles its step until it
// passes the display, then halves the gap. Nothing when no float shows as `shown`.
std::optional<Float80> searchShown(Float80 nearest, std::string_view shown, unsigned base, bool raised, int side)
{
    const Float80 magnitude = nearest.magnitude();
    // The displays reach `shown` from below (side < 0: the floats above are searched) or from above.
    const std::int64_t direction = side < 0 ? 1 : -1;
    const auto passed = [&](std::int64_t steps) -> std::optional<bool> {
        const std::optional<Float80> candidate = moved(magnitude, direction * steps);
        if (!candidate) return std::nullopt;
        const std::optional<int> order = displayAgainst(*candidate, shown, base, raised);
        if (!order) return std::nullopt;
        return direction > 0 ? *order >= 0 : *order <= 0;
    };
    std::int64_t notYet = 0;     // a step whose display has not reached `shown`
    std::int64_t reachedAt = 1;  // a step whose display has
    for (;; reachedAt *= 2) {
        const std::optional<bool> reached = passed(reachedAt);
        if (!reached || reachedAt >= (std::int64_t{1} << 61)) return std::nullopt;
        if (*reached) break;
        notYet = reachedAt;
    }
    while (reachedAt - notYet > 1) {
        const std::int64_t middle = notYet + (reachedAt - notYet) / 2;
        const std::optional<bool> reached = passed(middle);
        if (!reached) return std::nullopt;
        (*reached ? reachedAt : notYet) = middle;
    }
    const std::optional<Float80> found = moved(magnitude, direction * reachedAt);
    if (!found || displayAgainst(*found, shown, base, raised) != 0) return std::nullopt;
    return nearest.signBitSet() ? -*found : *found;
}

}  // namespace

std::optional<Float80> nearestFloat(std::string_view text, unsigned base)
{
    // MPFR reads a whole text of any length and rounds it once to precision 64. In the 80-bit exponent range
    // that rounding overflows where the format does, and mpfr_subnormalize, told which way it rounded, rounds
    // a tiny value to the subnormal's fewer bits as one rounding of the exact number would.
    const std::string terminated(text);
    const mpfr::ExtendedRange range;
    mpfr::Value nearest;
    char* end = nullptr;
    const int inexact = mpfr_strtofr(nearest, terminated.c_str(), &end, static_cast<int>(base), MPFR_RNDN);
    if (end == terminated.c_str()) return text.starts_with('-') ? -Float80{} : Float80{};
    mpfr_subnormalize(nearest, inexact, MPFR_RNDN);
    if (mpfr_inf_p(nearest)) return std::nullopt;
    return nearest.toFloat80();
}

std::optional<Float80> floatShownAs(std::string_view text, unsigned base)
{
    const std::optional<Float80> nearest = nearestFloat(text, base);
    if (!nearest) return std::nullopt;
    const Float80 value = *nearest;
    const std::string_view magnitude = text.substr(text.starts_with('-') ? 1 : 0);
    // Zeros and the subnormal numbers show as 0. A text with more fraction digits than the display has, or
    // with an exponent, is no display.
    if (value.biasedExponent() == 0) return value;
    const std::size_t point = magnitude.find('.');
    if (point != std::string_view::npos && magnitude.size() - point - 1 > floatFractionDigits) return value;
    if (magnitude.find_first_not_of(".0123456789ABCDEFabcdef") != std::string_view::npos) return value;
    // The display as a float shows, then as a reciprocal shows it, whose last digit may be one no float
    // shows otherwise.
    for (const bool raised : {false, true}) {
        // The text of a float that cannot be shown is no display.
        const std::optional<int> order = displayAgainst(value.magnitude(), magnitude, base, raised);
        if (!order) return value;
        if (*order == 0) return value;
        if (const std::optional<Float80> found = searchShown(value, magnitude, base, raised, *order)) return found;
    }
    return value;
}

FloatText floatTextOf(Float80 value, std::string_view text, unsigned base)
{
    FloatText written = floatToText(value, base, false);
    if (!written.outOfRange && written.displayText != text && floatToText(value, base, true).displayText == text) {
        written.displayText = text;
    }
    return written;
}

namespace {

// A float split as the display writes it: the sign, the whole part cut toward zero, the count of characters
// before the point, and the fraction that remains (which counts as none below the smallest single-precision
// value). Nothing when it cannot be shown.
struct DisplayParts {
    bool negative = false;
    std::uint64_t whole = 0;
    std::size_t integerCharacters = 0;
    Float80 fraction;
    bool hasFraction = false;
};

std::optional<DisplayParts> displayParts(Float80 value, unsigned base)
{
    DisplayParts parts;
    parts.negative = value.signBitSet();
    const Float80 magnitude = value.magnitude();
    // "Integer indefinite" answers a NaN, an infinity and every magnitude of 2^63 or more.
    const std::int64_t whole = toInt64(magnitude, Rounding::TowardZero);
    if (whole == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
    parts.whole = static_cast<std::uint64_t>(whole);
    std::size_t digits = 1;
    for (std::uint64_t rest = parts.whole / base; rest != 0; rest /= base) ++digits;
    // The sign counts toward no length: a number and its negative are shown alike.
    parts.integerCharacters = digits;
    parts.fraction = subtract(magnitude, Float80::fromInteger(whole), Rounding::TowardZero);
    parts.hasFraction = parts.fraction >= smallestFraction;
    if (parts.hasFraction && parts.integerCharacters > maxIntegerCharactersWithFraction) return std::nullopt;
    return parts;
}

}  // namespace

bool canShowFloat(Float80 value, unsigned base)
{
    return displayParts(value, base).has_value();
}

FloatText floatToRawText(Float80 value, unsigned base)
{
    const std::optional<DisplayParts> parts = displayParts(value, base);
    if (!parts) return outOfRangeResult();

    std::array<char, maxIntegerCharacters + 1 + floatFractionDigits> buffer;
    char* const point = buffer.data() + maxIntegerCharacters;
    char* begin = formatWhole(parts->whole, base, point);
    if (parts->negative) *--begin = '-';
    if (!parts->hasFraction) {
        FloatText text;
        text.displayText.assign(begin, point);
        return text;
    }
    const Float80 fraction = parts->fraction;

    char* end = point;
    *end++ = '.';
    // The digit steps on the one MPFR number, as the float operations would do them one by one: the
    // fraction times the base cut to 64 bits, its whole part cut toward zero (the digit), and the exact
    // remainder. The fraction stays between 2^-149 and the base, far inside the normal numbers, so every step
    // is an 80-bit operation as it stands.
    mpfr::Value remaining(fraction);
    for (std::size_t count = 0; count < floatFractionDigits; ++count) {
        mpfr_mul_ui(remaining, remaining, base, MPFR_RNDZ);
        const unsigned digit = remaining.smallWholePart();
        mpfr_sub_ui(remaining, remaining, digit, MPFR_RNDZ);
        // 0 <= fraction < 1 holds here, so the digit is below the base; the test only keeps a wrong digit a digit.
        *end++ = digit < base ? digitCharacter(digit) : '0';
    }
    FloatText text;
    text.displayText.assign(begin, end);
    return text;
}

FloatText floatToText(Float80 value, unsigned base, bool reciprocalPending)
{
    FloatText text = floatToRawText(value, base);
    const std::size_t point = text.displayText.find('.');
    if (text.outOfRange || point == std::string::npos) return text;

    if (reciprocalPending) raiseLastDigit(text.displayText, base);
    tidyFraction(text.displayText, point, base, TidyRules::Float, reciprocalPending);
    return text;
}

}  // namespace velmora
