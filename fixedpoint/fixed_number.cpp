#include "fixedpoint/fixed_number.h"

#include "fixedpoint/digits.h"

#include <string>

namespace velmora {
namespace {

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
    return isSupportedBase(base) && number.fractionDigits <= maxFractionDigits &&
           number.fractionPart < basePower(base, number.fractionDigits);
}

void setDigitCounts(FixedNumber& number, unsigned base)
{
    const unsigned integerDigits = digitCount(number.integerPart, base);
    number.integerDigits = integerDigits == 0 ? 1 : integerDigits;
    if (number.fractionPart == 0) {
        number.fractionDigits = 0;
        number.leadingZeros = 0;
    } else {
        number.leadingZeros = number.fractionDigits - digitCount(number.fractionPart, base);
    }
}

bool raiseLastFractionDigit(FixedNumber& number, unsigned base)
{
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
    while (number.fractionPart != 0 && number.fractionPart % base == 0) {
        number.fractionPart /= base;
        --number.fractionDigits;
    }
    setDigitCounts(number, base);
}

void PrintTo(const FixedNumber& number, std::ostream* out)
{
    *out << "{integer " << decimal(number.integerPart) << ", fraction " << decimal(number.fractionPart)
         << ", integerDigits " << number.integerDigits << ", fractionDigits " << number.fractionDigits
         << ", leadingZeros " << number.leadingZeros << (number.negative ? ", negative}" : "}");
}

}  // namespace velmora
