#include "fixedpoint/fixed_number.h"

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

void PrintTo(const FixedNumber& number, std::ostream* out)
{
    *out << "{integer " << decimal(number.integerPart) << ", fraction " << decimal(number.fractionPart)
         << ", integerDigits " << number.integerDigits << ", fractionDigits " << number.fractionDigits
         << ", leadingZeros " << number.leadingZeros << (number.negative ? ", negative}" : "}");
}

}  // namespace velmora
