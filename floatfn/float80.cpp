#include "floatfn/float80.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <utility>

#include "fixedpoint/uint128.h"
#include "floatfn/mpfr_bridge.h"

namespace velmora {
namespace {

using BinaryOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

Float80 roundedOperation(BinaryOperation operation, Float80 a, Float80 b, Rounding rounding)
{
    const mpfr::Value first(a);
    const mpfr::Value second(b);
    mpfr::Value result;
    const mpfr_rnd_t mode = mpfr::roundingMode(rounding);
    const int inexact = operation(result, first, second, mode);
    return mpfr::finishIn80Bits(result, inexact, mode);
}

// ----- The common case in integers ----------------------------------------------------------------------
// Most operations take two normal numbers to a normal result. The routines below compute those exactly in
// 128-bit integers and round once; they answer nothing (std::nullopt) for every other case, which MPFR then
// takes: NaNs, infinities, subnormal and unnormal operands, zero divisors, and results that overflow or fall
// below the normal numbers.

using Wide = Uint128;

constexpr int largestNormalExponent = Float80::maxBiasedExponent - 1;

bool isNormal(Float80 x)
{
    return x.biasedExponent() >= 1 && x.biasedExponent() <= largestNormalExponent
           && (x.significand() & Float80::integerBit) != 0;
}

// A zero with a zero exponent field, not a pseudo-zero.
bool isTrueZero(Float80 x)
{
    return x.biasedExponent() == 0 && x.significand() == 0;
}

int leadingZeros(Wide wide)
{
    const auto high = static_cast<std::uint64_t>(wide >> 64);
    return high != 0 ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<std::uint64_t>(wide));
}

// Rounds the nonzero `wide` to a 64-bit significand, where `exponent` is the biased exponent that the result
// has if bit 127 of `wide` is its integer bit. The bits below the 64 kept decide the rounding: to nearest
// rounds up when they are above one half of the last place, or exactly one half with an odd last place
// (ties to even); toward zero drops them. A caller that drops bits of the exact result must leave bit 0 set
// in their place ("sticky"), at least two places below the round bit once normalised, so that a result just
// above or below a half or a whole place never looks exact. Rounding up past the largest significand makes
// it 2^63 with the next exponent. A result below the normal numbers (tested before rounding, as the x87
// unit does) or above them (after) gives nothing.
std::optional<Float80> roundToNormal(bool negative, int exponent, Wide wide, Rounding rounding)
{
    const int shift = leadingZeros(wide);
    wide <<= shift;
    exponent -= shift;
    if (exponent < 1) return std::nullopt;
    auto significand = static_cast<std::uint64_t>(wide >> 64);
    const auto rest = static_cast<std::uint64_t>(wide);
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    if (rounding == Rounding::ToNearest && (rest > half || (rest == half && (significand & 1) != 0))) {
        if (++significand == 0) {
            significand = Float80::integerBit;
            ++exponent;
        }
    }
    if (exponent > largestNormalExponent) return std::nullopt;
    return Float80::fromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent), significand);
}

// a + b. A sum with a zero is the other term exactly, and two zeros give -0 only when both are -0. Otherwise
// the smaller magnitude is aligned to the larger one with 63 bits below its last place and the bits shifted
// out of those kept as the sticky bit 0; the magnitudes are then added or the smaller subtracted, which is
// exact apart from that bit. A difference that cancels to exactly zero is +0 in both rounding directions.
std::optional<Float80> nativeSum(Float80 a, Float80 b, Rounding rounding)
{
    if (isTrueZero(a) && isTrueZero(b)) return a.signBitSet() && b.signBitSet() ? a : Float80{};
    if (isTrueZero(b) && isNormal(a)) return a;
    if (isTrueZero(a) && isNormal(b)) return b;
    if (!isNormal(a) || !isNormal(b)) return std::nullopt;
    if (b.magnitude() > a.magnitude()) std::swap(a, b);
    const int distance = a.biasedExponent() - b.biasedExponent();
    const Wide larger = Wide{a.significand()} << 63;
    Wide smaller = Wide{b.significand()} << 63;
    if (distance > 126) {
        smaller = 1;  // entirely below the guard bits
    } else if (distance > 0) {
        const bool sticky = (smaller & ((Wide{1} << distance) - 1)) != 0;
        smaller = (smaller >> distance) | Wide{sticky};
    }
    const Wide sum = a.signBitSet() == b.signBitSet() ? larger + smaller : larger - smaller;
    if (sum == 0) return Float80{};
    return roundToNormal(a.signBitSet(), a.biasedExponent() + 1, sum, rounding);
}

// a × b: the 128-bit product of the significands is exact, and rounding normalises it by at most one bit.
std::optional<Float80> nativeProduct(Float80 a, Float80 b, Rounding rounding)
{
    if (!isNormal(a) || !isNormal(b)) return std::nullopt;
    const Wide product = Wide{a.significand()} * b.significand();
    const int exponent = a.biasedExponent() + b.biasedExponent() - Float80::exponentBias + 1;
    return roundToNormal(a.signBitSet() != b.signBitSet(), exponent, product, rounding);
}

// a / b: the dividend's significand, shifted so that the quotient has exactly 64 bits, is divided by the
// divisor's. The remainder r then places the exact quotient against the midpoint of its last place: 2r above,
// at or below the divisor gives the bits below the quotient as just over a half, a half, or (r > 0) a sticky
// bit alone.
std::optional<Float80> nativeQuotient(Float80 a, Float80 b, Rounding rounding)
{
    if (!isNormal(a) || !isNormal(b)) return std::nullopt;
    const std::uint64_t divisor = b.significand();
    const int shift = a.significand() < divisor ? 64 : 63;
    const Wide dividend = Wide{a.significand()} << shift;
    const auto quotient = static_cast<std::uint64_t>(dividend / divisor);
    const std::uint64_t remainder = static_cast<std::uint64_t>(dividend) - quotient * divisor;
    constexpr std::uint64_t half = std::uint64_t{1} << 63;
    std::uint64_t below = 0;
    if (remainder > divisor - remainder) {
        below = half | 1;
    } else if (remainder == divisor - remainder) {
        // Never taken: an exact midpoint needs 2 × dividend = an odd number × divisor, so the divisor would
        // carry all of the 64 or more trailing zero bits of 2 × dividend, which no non-zero 64-bit significand
        // has.
        below = half;
    } else if (remainder != 0) {
        below = 1;
    }
    const int exponent = a.biasedExponent() - b.biasedExponent() + Float80::exponentBias + 63 - shift;
    return roundToNormal(a.signBitSet() != b.signBitSet(), exponent, (Wide{quotient} << 64) | below, rounding);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, Float80 value)
{
    constexpr char hex[] = "0123456789abcdef";
    char pattern[4 + 1 + 16 + 1] = {};
    for (int digit = 0; digit < 4; ++digit) pattern[digit] = hex[(value.signAndExponent() >> (12 - 4 * digit)) & 15];
    pattern[4] = ':';
    for (int digit = 0; digit < 16; ++digit) pattern[5 + digit] = hex[(value.significand() >> (60 - 4 * digit)) & 15];
    out << pattern;
    if (value.isNaN()) return out << " (NaN)";
    char decimal[64];
    const mpfr::Value number(value);
    mpfr_snprintf(decimal, sizeof decimal, "%.21Rg", number.get());
    return out << " (" << decimal << ')';
}

Float80 add(Float80 a, Float80 b, Rounding rounding)
{
    if (const auto sum = nativeSum(a, b, rounding)) return *sum;
    return roundedOperation(mpfr_add, a, b, rounding);
}

Float80 subtract(Float80 a, Float80 b, Rounding rounding)
{
    if (const auto difference = nativeSum(a, -b, rounding)) return *difference;
    return roundedOperation(mpfr_sub, a, b, rounding);
}

Float80 multiply(Float80 a, Float80 b, Rounding rounding)
{
    if (const auto product = nativeProduct(a, b, rounding)) return *product;
    return roundedOperation(mpfr_mul, a, b, rounding);
}

Float80 divide(Float80 a, Float80 b, Rounding rounding)
{
    if (const auto quotient = nativeQuotient(a, b, rounding)) return *quotient;
    return roundedOperation(mpfr_div, a, b, rounding);
}

Float80 squareRoot(Float80 x, Rounding rounding)
{
    const mpfr::Value argument(x);
    mpfr::Value result;
    const mpfr_rnd_t mode = mpfr::roundingMode(rounding);
    const int inexact = mpfr_sqrt(result, argument, mode);
    return mpfr::finishIn80Bits(result, inexact, mode);
}

Float80 roundToInteger(Float80 x, Rounding rounding)
{
    if (!x.isFinite() || x.isZero()) return x;
    const mpfr::Value argument(x);
    mpfr::Value result;
    // An integer near a 64-bit value needs at most 64 bits, so this is exact once rounded to an integer.
    mpfr_rint(result, argument, mpfr::roundingMode(rounding));
    return result.toFloat80();
}

std::int64_t toInt64(Float80 x, Rounding rounding)
{
    constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
    if (!x.isFinite()) return indefinite;
    const mpfr::Value argument(x);
    const mpfr_rnd_t mode = mpfr::roundingMode(rounding);
    if (!mpfr_fits_intmax_p(argument, mode)) return indefinite;
    return static_cast<std::int64_t>(mpfr_get_sj(argument, mode));
}

std::int32_t toInt32(Float80 x, Rounding rounding)
{
    const std::int64_t wide = toInt64(x, rounding);
    constexpr std::int32_t indefinite = std::numeric_limits<std::int32_t>::min();
    if (wide < indefinite || wide > std::numeric_limits<std::int32_t>::max()) return indefinite;
    return static_cast<std::int32_t>(wide);
}

}  // namespace velmora
