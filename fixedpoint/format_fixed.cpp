#include "fixedpoint/format_fixed.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "fixedpoint/digits.h"

namespace velmora {
namespace {

// Appends `value` in `base`, most significant digit first; zero is appended as nothing.
void appendDigits(std::string& text, Uint128 value, unsigned base)
{
    char reversed[128];  // 2^128 - 1 has 128 binary digits, the most of any base
    std::size_t count = 0;
    for (; value > UINT64_MAX; value /= base) reversed[count++] = digitCharacter(static_cast<unsigned>(value % base));
    // The digits below 2^64 come from 64-bit divisions, several times cheaper than 128-bit ones.
    for (auto small = static_cast<std::uint64_t>(value); small != 0; small /= base) {
        reversed[count++] = digitCharacter(static_cast<unsigned>(small % base));
    }
    text.append(std::make_reverse_iterator(reversed + count), std::make_reverse_iterator(reversed));
}

}  // namespace

FixedText formatFixed(const FixedNumber& number, unsigned base)
{
    FixedText result;
    if (!isSupportedBase(base)) return result;

    std::string& text = result.text;
    text.reserve(48);
    if (number.negative) text.push_back('-');
    if (number.integerPart == 0) {
        text.push_back('0');
    } else {
        appendDigits(text, number.integerPart, base);
    }
    if (number.fractionPart != 0) {
        text.push_back('.');
        text.append(leadingZeroCount(number, base), '0');
        appendDigits(text, number.fractionPart, base);
    }
    return result;
}

}  // namespace velmora
