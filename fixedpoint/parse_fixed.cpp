/*
 * Reads a signed text one character at a time into a FixedNumber, building the integer part with
 * an overflow check and the fraction part up to maxFractionDigits digits. The first digit past the
 * kept ones only sets a rounding flag, which is applied once after the whole text has been read.
 * Every failure returns a fresh ParseResult from failure, so its number is zero and pointEntered
 * is false.
 */
#include "fixedpoint/parse_fixed.h"

#include "fixedpoint/digits.h"

namespace velmora {
namespace {

ParseResult failure(FixedStatus status)
{
    ParseResult result;
    result.status = status;
    return result;
}

}  // namespace

ParseResult parseFixed(std::string_view text, unsigned base)
{
    if (!isSupportedBase(base)) return failure(FixedStatus::Malformed);

    ParseResult result;
    FixedNumber& number = result.number;
    if (!text.empty() && text.front() == '-') {
        number.negative = true;
        text.remove_prefix(1);
    }

    std::uint32_t fractionCharacters = 0;
    bool roundUp = false;
    for (const char character : text) {
        if (character == '.') {
            if (result.pointEntered) return failure(FixedStatus::Malformed);
            result.pointEntered = true;
            continue;
        }
        const unsigned value = digitValue(character);
        if (value >= base) return failure(FixedStatus::Malformed);

        if (!result.pointEntered) {
            // Below 2^123 one more digit of base 16 or less cannot pass 2^128 - 1, so the costly 128-bit
            // division is only made for the longest numbers.
            const bool mayOverflow = (number.integerPart >> 123) != 0;
            // The step integerPart * base + value fits exactly when integerPart is at most
            // (largestInteger - value) / base.
            if (mayOverflow && number.integerPart > (largestInteger - value) / base) {
                return failure(FixedStatus::Overflow);
            }
            number.integerPart = number.integerPart * base + value;
            continue;
        }
        ++fractionCharacters;
        if (fractionCharacters <= maxFractionDigits) {
            // Digits past the twentieth are still checked against the base above, so a bad one
            // still gives Malformed, but they change nothing.
            number.fractionPart = number.fractionPart * base + value;
        } else if (fractionCharacters == maxFractionDigits + 1) {
            roundUp = 2 * value >= base;
        }
    }
    // A text with 25 fraction digits records 19.
    number.fractionDigits = fractionCharacters < maxFractionDigits ? fractionCharacters : maxFractionDigits;

    if (roundUp && !raiseLastFractionDigit(number, base)) return failure(FixedStatus::Overflow);
    return result;
}

}  // namespace velmora
