// Writing and comparing 80-bit values in tests: the bit pattern of a Float80, and exact values built from an
// integer and a power of two, so that a test states its values without any float type of the compiler.
#pragma once

#include <cstdint>
#include <iomanip>
#include <ostream>

#include "floatfn/float80.h"

namespace velmora::test {

struct FloatBits {
    std::uint16_t signAndExponent = 0;
    std::uint64_t significand = 0;  // with the explicit integer bit

    friend bool operator==(const FloatBits&, const FloatBits&) = default;
};

inline FloatBits bitsOf(Float80 value)
{
    return {value.signAndExponent(), value.significand()};
}

// integer × 2^power, exactly. The result must be zero or a normal number.
constexpr Float80 exactly(std::uint64_t integer, int power = 0)
{
    const Float80 whole = Float80::fromUnsigned(integer);
    if (whole.isZero()) return whole;
    return Float80::fromBits(static_cast<std::uint16_t>(whole.signAndExponent() + power), whole.significand());
}

inline void PrintTo(const FloatBits& bits, std::ostream* out)
{
    const auto flags = out->flags();
    *out << std::hex << std::setfill('0') << std::setw(4) << bits.signAndExponent << ':' << std::setw(16)
         << bits.significand;
    out->flags(flags);
}

}  // namespace velmora::test
