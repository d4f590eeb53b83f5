/*
 * Implements FixedNumber's consistency check, value equality across different scales, its digit
 * counts, and the steps that trim or raise a fraction after an operation. Every function works on
 * the stored halves directly, with the base supplied by the caller.
 */
#include "fixedpoint/fixed_number.h"

#include "fixedpoint/digits.h"

#include <string>

namespace velmora {
namespace {

// Peels the lowest decimal digit and inserts it at the front; zero gives "0".
std::string decimal(Uint128 value)
{
    if (value == 0) return "0";
    std::string digits;
    while (value != 0) {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    }
    return digits;
}

}  // namespace

bool isWellFormed(const FixedNumber& number, unsigned base)
{
    // The fraction must fit its digits: 25 with two digits is fine in base 10, 100 is not, and
    // zero digits allow only a zero fraction.
    return isSupportedBase(base) && number.fractionDigits <= maxFractionDigits
           && number.fractionPart < basePower(base, number.fractionDigits);
}

bool sameValue(const FixedNumber& first, const FixedNumber& second, unsigned base)
{
    if (!isWellFormed(first, base) || !isWellFormed(second, base)) return false;
    if (first.negative != second.negative || first.integerPart != second.integerPart) return false;
    // The shorter fraction, given the longer one's digits, stays below base^19 (2^76 in base 16) and the
    // scaling is exact.
    if (first.fractionDigits < second.fractionDigits) {
        // 0.5 against 0.50 in base 10: 5 x 10 equals 50, so the values match.
        return first.fractionPart * basePower(base, second.fractionDigits - first.fractionDigits)
               == second.fractionPart;
    }
    return first.fractionPart == second.fractionPart * basePower(base, first.fractionDigits - second.fractionDigits);
}

std::uint32_t integerDigitCount(const FixedNumber& number, unsigned base)
{
    const unsigned digits = digitCount(number.integerPart, base);
    return digits == 0 ? 1 : digits;
}

std::uint32_t leadingZeroCount(const FixedNumber& number, unsigned base)
{
    const unsigned digits = digitCount(number.fractionPart, base);
    return digits < number.fractionDigits ? number.fractionDigits - digits : 0;
}

void dropZeroFraction(FixedNumber& number)
{
    if (number.fractionPart == 0) number.fractionDigits = 0;
}

bool raiseLastFractionDigit(FixedNumber& number, unsigned base)
{
    // 0.99 in base 10 raised: 100 reaches 10^2, so the integer part rises and the fraction becomes
    // 0, still counting two digits.
    if (number.fractionPart + 1 < basePower(base, number.fractionDigits)) {
        ++number.fractionPart;
        return true;
    }
    if (number.integerPart == largestInteger) return false;
    number.fractionPart = 0;
    ++number.integerPart;
    return true;
}

void dropTrailingZeros(FixedNumber& number, unsigned base)
{
    // Each closing zero divides out: 2.50 holds 50 of two digits and becomes 5 of one; a zero
    // fraction stops the loop and then loses its digits.
    while (number.fractionPart != 0 && number.fractionPart % base == 0) {
        number.fractionPart /= base;
        --number.fractionDigits;
    }
    dropZeroFraction(number);
}

void PrintTo(const FixedNumber& number, std::ostream* out)
{
    *out << "{integer " << decimal(number.integerPart) << ", fraction " << decimal(number.fractionPart)
         << ", fractionDigits " << number.fractionDigits << (number.negative ? ", negative}" : "}");
}

}  // namespace velmora
