#include "fixedpoint/parse_fixed.h"

#include "fixedpoint/digits.h"

#include <limits>

namespace velmora {
namespace {

constexpr Uint128 largestInteger = std::numeric_limits<Uint128>::max();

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

    bool inLeadingZeros = true;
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
            if (number.integerPart > (largestInteger - value) / base) return failure(FixedStatus::Overflow);
            number.integerPart = number.integerPart * base + value;
            ++number.integerDigits;
            continue;
        }
        ++fractionCharacters;
        if (fractionCharacters <= maxFractionDigits) {
            number.fractionPart = number.fractionPart * base + value;
            inLeadingZeros = inLeadingZeros && value == 0;
            if (inLeadingZeros) ++number.leadingZeros;
        } else if (fractionCharacters == maxFractionDigits + 1) {
            roundUp = 2 * value >= base;
        }
    }
    number.fractionDigits = fractionCharacters < maxFractionDigits ? fractionCharacters : maxFractionDigits;

    if (roundUp) {
        ++number.fractionPart;
        if (number.fractionPart == basePower(base, maxFractionDigits)) {
            // Nineteen top digits rounded up: the fraction becomes a unit of the integer part.
            number.fractionPart = 0;
            if (number.integerPart == largestInteger) return failure(FixedStatus::Overflow);
            ++number.integerPart;
        } else {
            number.leadingZeros = maxFractionDigits - digitCount(number.fractionPart, base);
        }
    }
    return result;
}

}  // namespace velmora
