#include "floatfn/float80.h"

#include <cstdint>
#include <limits>
#include <ostream>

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
    return roundedOperation(mpfr_add, a, b, rounding);
}

Float80 subtract(Float80 a, Float80 b, Rounding rounding)
{
    return roundedOperation(mpfr_sub, a, b, rounding);
}

Float80 multiply(Float80 a, Float80 b, Rounding rounding)
{
    return roundedOperation(mpfr_mul, a, b, rounding);
}

Float80 divide(Float80 a, Float80 b, Rounding rounding)
{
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
