// The calculator's 80-bit floating-point number and its basic arithmetic, computed in software so that every
// processor gives the same bits. A Float80 has the layout of the x87 extended format: a sign, a 15-bit
// exponent and a 64-bit significand with an explicit integer bit, normal numbers from 2^-16382 to just under
// 2^16384 and subnormals down to 2^-16445. Each operation below is one correctly rounded step in the rounding
// direction it is given, as the x87 unit computes it with a 64-bit significand, so results are identical to
// that hardware bit for bit. The functions of the scientific keys are in floatfn/float_functions.h.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <type_traits>
#include <utility>

namespace velmora {

// How an inexact result is rounded: to the nearest value (ties to even), or toward zero (cut).
enum class Rounding : std::uint8_t { ToNearest, TowardZero };

// A trivially copyable value of 16 bytes that owns nothing, so a copy of the calculator's state shares
// nothing. The default value is +0. Invalid operations give the x87's "real indefinite" NaN, whose sign bit
// is set; overflow and division by zero give infinities. Comparisons follow IEEE rules: -0 == +0, and a NaN
// is unordered with everything, itself included. sameBits compares the patterns.
//
// The values are the encodings that arithmetic produces: zeros and subnormals (exponent field 0, integer bit
// clear), normal numbers (integer bit set), the two infinities (exponent 7FFF, significand 2^63) and NaNs
// (exponent 7FFF, integer bit set, the rest not 0). fromBits takes any pattern, but no key, conversion or
// operation makes the others: unnormals and pseudo-zeros (exponent 1 to 7FFE, integer bit clear),
// pseudo-denormals (exponent 0, integer bit set), pseudo-infinities and pseudo-NaNs (exponent 7FFF, integer
// bit clear). The promises below, the x87's bits and the order, are made for the produced encodings alone.
// Given one of the others, + − × ÷ and √ read the number its fields spell (an exponent field of 0 counting as
// 1, and 7FFF an infinity when the significand is otherwise 0 and a NaN when not) and answer as for the
// produced encoding of that number, where the x87 unit refuses unnormals and pseudo-infinities as invalid.
class Float80 {
public:
    static constexpr std::uint16_t exponentBias = 16383;
    static constexpr std::uint16_t maxBiasedExponent = 0x7FFF;  // infinities and NaNs
    static constexpr std::uint64_t integerBit = std::uint64_t{1} << 63;

    constexpr Float80() = default;

    // The value with this sign-and-exponent word (the sign in its top bit) and this significand, kept as given,
    // whether or not arithmetic produces that encoding.
    static constexpr Float80 fromBits(std::uint16_t signAndExponent, std::uint64_t significand)
    {
        Float80 value;
        value.signAndExponent_ = signAndExponent;
        value.significand_ = significand;
        return value;
    }

    // An integer, exactly: every 64-bit integer fits the significand.
    static constexpr Float80 fromInteger(std::int64_t integer)
    {
        const bool negative = integer < 0;
        const std::uint64_t magnitude =
            negative ? std::uint64_t{0} - static_cast<std::uint64_t>(integer) : static_cast<std::uint64_t>(integer);
        return fromMagnitude(negative, magnitude);
    }
    static constexpr Float80 fromUnsigned(std::uint64_t integer) { return fromMagnitude(false, integer); }

    static constexpr Float80 infinity(bool negative)
    {
        return fromBits(static_cast<std::uint16_t>(signBit(negative) | maxBiasedExponent), integerBit);
    }
    // The NaN that an invalid operation produces (sign set, top two significand bits set).
    static constexpr Float80 invalid() { return fromBits(0x8000 | maxBiasedExponent, 0xC000000000000000); }

    constexpr std::uint16_t signAndExponent() const { return signAndExponent_; }
    constexpr std::uint64_t significand() const { return significand_; }
    constexpr std::uint16_t biasedExponent() const { return signAndExponent_ & maxBiasedExponent; }
    // The sign bit: set for negative numbers, -0 and the NaN of invalid operations.
    constexpr bool signBitSet() const { return (signAndExponent_ & 0x8000) != 0; }

    constexpr bool isNaN() const { return biasedExponent() == maxBiasedExponent && (significand_ << 1) != 0; }
    constexpr bool isInfinite() const { return biasedExponent() == maxBiasedExponent && (significand_ << 1) == 0; }
    constexpr bool isFinite() const { return biasedExponent() != maxBiasedExponent; }
    constexpr bool isZero() const { return isFinite() && significand_ == 0; }

    // Changing or dropping the sign is exact and never rounds.
    constexpr Float80 operator-() const { return fromBits(signAndExponent_ ^ 0x8000, significand_); }
    constexpr Float80 magnitude() const { return fromBits(biasedExponent(), significand_); }

    friend constexpr std::partial_ordering operator<=>(Float80 a, Float80 b)
    {
        if (a.isNaN() || b.isNaN()) return std::partial_ordering::unordered;
        if (a.isZero() && b.isZero()) return std::partial_ordering::equivalent;
        if (a.signBitSet() != b.signBitSet())
            return a.signBitSet() ? std::partial_ordering::less : std::partial_ordering::greater;
        // The exponent and then the significand order the magnitudes, subnormals and infinities included; a
        // negative number is the smaller the larger its magnitude.
        const auto magnitudeOf = [](Float80 value) { return std::pair{value.biasedExponent(), value.significand_}; };
        return a.signBitSet() ? magnitudeOf(b) <=> magnitudeOf(a) : magnitudeOf(a) <=> magnitudeOf(b);
    }
    friend constexpr bool operator==(Float80 a, Float80 b) { return std::is_eq(a <=> b); }

private:
    static constexpr std::uint16_t signBit(bool negative) { return negative ? 0x8000 : 0; }

    static constexpr Float80 fromMagnitude(bool negative, std::uint64_t magnitude)
    {
        if (magnitude == 0) return fromBits(signBit(negative), 0);
        const int shift = std::countl_zero(magnitude);
        const auto exponent = static_cast<std::uint16_t>(exponentBias + 63 - shift);
        return fromBits(static_cast<std::uint16_t>(signBit(negative) | exponent), magnitude << shift);
    }

    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

// The promise of the class comment, held by the compiler: a copy is its bytes and shares nothing.
static_assert(std::is_trivially_copyable_v<Float80>);

constexpr bool sameBits(Float80 a, Float80 b)
{
    return a.signAndExponent() == b.signAndExponent() && a.significand() == b.significand();
}

// Prints the pattern and an approximate decimal value, for test messages.
std::ostream& operator<<(std::ostream& out, Float80 value);

// ----- Correctly rounded arithmetic ---------------------------------------------------------------------

// a + b, a - b, a × b, a / b, each the exact result rounded once. x / 0 is an infinity of the sign of x
// (a NaN for 0 / 0), ∞ - ∞ and 0 × ∞ are invalid. An exact zero sum is +0, or -0 when both terms are -0
// or when rounding toward minus infinity (never used here). The common case, normal operands with a normal
// result (and a sum with a zero), is computed in 128-bit integers; subnormals, infinities, NaNs, zero
// divisors, overflow and underflow go to MPFR. Both give the same bits, and neither reads or leaves any state.
Float80 add(Float80 a, Float80 b, Rounding rounding);
Float80 subtract(Float80 a, Float80 b, Rounding rounding);
Float80 multiply(Float80 a, Float80 b, Rounding rounding);
Float80 divide(Float80 a, Float80 b, Rounding rounding);

// √x rounded once; -0 for -0, invalid for x < 0.
Float80 squareRoot(Float80 x, Rounding rounding);

// x rounded to an integer in the direction given (halves to even when to nearest); exact for integers,
// infinities and zeros, which keep their sign.
Float80 roundToInteger(Float80 x, Rounding rounding);

// x rounded to a signed integer in the direction given. A NaN, an infinity or a result outside the type
// gives the "integer indefinite" that the x87 stores: the lowest value of the type, only its top bit set.
std::int64_t toInt64(Float80 x, Rounding rounding);
std::int32_t toInt32(Float80 x, Rounding rounding);

}  // namespace velmora
