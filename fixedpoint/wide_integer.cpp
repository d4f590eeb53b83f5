#include "fixedpoint/wide_integer.h"

#include <cstdint>

namespace velmora {
namespace {

constexpr unsigned halfBits = 64;

}  // namespace

WideInteger toWide(Uint128 value)
{
    WideInteger wide = static_cast<std::uint64_t>(value >> halfBits);
    wide <<= halfBits;
    wide |= static_cast<std::uint64_t>(value);
    return wide;
}

bool fitsUint128(const WideInteger& value)
{
    return (value >> (2 * halfBits)) == 0;
}

Uint128 lowUint128(const WideInteger& value)
{
    const WideInteger lowMask = (WideInteger(1) << halfBits) - 1;
    const auto high = static_cast<std::uint64_t>((value >> halfBits) & lowMask);
    const auto low = static_cast<std::uint64_t>(value & lowMask);
    return (Uint128{high} << halfBits) | low;
}

WideInteger widePower(unsigned base, unsigned exponent)
{
    WideInteger power = 1;
    for (unsigned step = 0; step < exponent; ++step) power *= base;
    return power;
}

WideInteger wholeDigits(const FixedNumber& number, unsigned base)
{
    return toWide(number.integerPart) * widePower(base, number.fractionDigits) + toWide(number.fractionPart);
}

}  // namespace velmora
