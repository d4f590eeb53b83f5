// Writing and comparing 80-bit values in tests: the bit pattern of a Float80, and exact values built from an
// integer and a power of two, so that a test states its values without any float type of the compiler.
#pragma once

#include <cstdint>
#include <iomanip>
#include <ostream>
#include <string>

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

// "+3fff:8000000000000000", as the reference tables write a value: the sign, the biased exponent in 4 hex
// digits, a colon and the significand with its integer bit in 16 hex digits.
inline Float80 parseValue(const std::string& text)
{
    const bool negative = text.at(0) == '-';
    const auto exponent = static_cast<std::uint16_t>(std::stoul(text.substr(1, 4), nullptr, 16));
    const std::uint64_t significand = std::stoull(text.substr(6, 16), nullptr, 16);
    return Float80::fromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent), significand);
}

inline void PrintTo(const FloatBits& bits, std::ostream* out)
{
    const auto flags = out->flags();
    *out << std::hex << std::setfill('0') << std::setw(4) << bits.signAndExponent << ':' << std::setw(16)
         << bits.significand;
    out->flags(flags);
}

}  // namespace velmora::test
