// Fixed-width integers wider than 128 bits for the intermediates of exact products and quotients: a number's
// digits read as one whole number reach 2^204 (a 128-bit integer part and nineteen base-16 fraction digits),
// a product of two of them 2^408. WideInteger holds 512 bits without allocating and does only what those
// intermediates need: +, -, x, / and % and a left shift. Only the exact engine's products, quotients, powers
// and base conversion use it; it is not a general big-number type and computes nothing in floating point.
#pragma once

#include "fixedpoint/fixed_number.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <type_traits>

namespace velmora {

// An unsigned whole number of 512 bits, a value type like the built-in unsigned integers: +, - and x wrap
// modulo 2^512 (the engine keeps every value below 2^408, so none of its sums or products wraps), / and %
// truncate, and dividing by zero is the caller's error (every caller checks the divisor first). It is
// sixteen 32-bit limbs, so that the same code runs on 32-bit processors, whose widest product is 64 bits.
class WideInteger {
public:
    static constexpr int bits = 512;

    constexpr WideInteger() = default;
    // Not explicit, so that small constants take part in sums and products as they do for built-in integers.
    constexpr WideInteger(std::uint64_t value)
        : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> limbBits)}
    {
    }

    friend bool operator==(const WideInteger&, const WideInteger&) = default;

    friend WideInteger operator+(const WideInteger& a, const WideInteger& b);
    friend WideInteger operator-(const WideInteger& a, const WideInteger& b);
    friend WideInteger operator*(const WideInteger& a, const WideInteger& b);
    // The quotient and the remainder of one long division; the divisor must not be zero.
    friend WideInteger operator/(const WideInteger& dividend, const WideInteger& divisor);
    friend WideInteger operator%(const WideInteger& dividend, const WideInteger& divisor);
    // Shifted left by `shift` bits (below 512), the bits shifted out of the top dropped.
    friend WideInteger operator<<(const WideInteger& value, unsigned shift);

    WideInteger& operator*=(const WideInteger& factor) { return *this = *this * factor; }

    friend WideInteger toWide(Uint128 value);
    friend bool fitsUint128(const WideInteger& value);
    friend Uint128 lowUint128(const WideInteger& value);

    // For GoogleTest: the value in hexadecimal.
    friend void PrintTo(const WideInteger& value, std::ostream* out);

private:
    static constexpr int limbBits = 32;
    static constexpr int limbCount = bits / limbBits;
    using Limbs = std::array<std::uint32_t, limbCount>;

    // The number of limbs up to the highest that is not zero; 0 for zero.
    int usedLimbs() const;
    static void divide(const WideInteger& dividend, const WideInteger& divisor, WideInteger* quotient,
                       WideInteger* remainder);

    Limbs limbs_{};  // least significant first
};

static_assert(std::is_trivially_copyable_v<WideInteger>);

WideInteger toWide(Uint128 value);

bool fitsUint128(const WideInteger& value);

// The low 128 bits; callers check fitsUint128 first.
Uint128 lowUint128(const WideInteger& value);

// base^exponent for a base of 2 to 16, exact for every exponent the engine uses (up to 38: the fraction digits
// of a product).
WideInteger widePower(unsigned base, unsigned exponent);

// All the digits of `number`, its point dropped, read as one whole number in `base`: the magnitude times
// base^fractionDigits (1.25 gives 125).
WideInteger wholeDigits(const FixedNumber& number, unsigned base);

}  // namespace velmora
