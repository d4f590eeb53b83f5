// The bit pattern of an 80-bit float, for tests that compare what the processor produced exactly.
#pragma once

#include <cstdint>
#include <cstring>
#include <iomanip>
#include <ostream>

namespace velmora::test {

struct FloatBits {
    std::uint16_t signAndExponent = 0;
    std::uint64_t significand = 0;  // with the explicit integer bit

    friend bool operator==(const FloatBits&, const FloatBits&) = default;
};

inline FloatBits bitsOf(long double value)
{
    FloatBits bits;
    std::memcpy(&bits.significand, &value, sizeof bits.significand);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const unsigned char*>(&value) + sizeof bits.significand,
                sizeof bits.signAndExponent);
    return bits;
}

inline long double fromBits(FloatBits bits)
{
    long double value = 0.0L;
    std::memcpy(&value, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof bits.significand, &bits.signAndExponent,
                sizeof bits.signAndExponent);
    return value;
}

inline void PrintTo(const FloatBits& bits, std::ostream* out)
{
    const auto flags = out->flags();
    *out << std::hex << std::setfill('0') << std::setw(4) << bits.signAndExponent << ':' << std::setw(16)
         << bits.significand;
    out->flags(flags);
}

}  // namespace velmora::test
