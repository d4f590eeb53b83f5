#include "floatfn/mpfr_bridge.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace velmora::mpfr {
namespace {

// MPFR writes a number as m × 2^e with 1/2 <= m < 1, so a Float80 of biased exponent b (at least 1 for a
// subnormal, whose exponent field is 0) and a significand normalised by `shift` has e = b - 16382 - shift.
constexpr mpfr_exp_t exponentOffset = Float80::exponentBias - 1;
// The smallest normal number, 2^-16382, is 1/2 × 2^-16381.
constexpr mpfr_exp_t smallestNormalExponent = -16381;

}  // namespace

Value::Value()
{
    mpfr_custom_init_set(&number_, MPFR_ZERO_KIND, 0, float80Precision, limbs_);
}

Value::Value(Float80 value)
{
    const int sign = value.signBitSet() ? -1 : 1;
    if (value.isNaN()) {
        mpfr_custom_init_set(&number_, MPFR_NAN_KIND, 0, float80Precision, limbs_);
        return;
    }
    if (value.isInfinite() || value.isZero()) {
        const int kind = value.isInfinite() ? MPFR_INF_KIND : MPFR_ZERO_KIND;
        mpfr_custom_init_set(&number_, sign * kind, 0, float80Precision, limbs_);
        return;
    }
    const int shift = std::countl_zero(value.significand());
    const std::uint64_t significand = value.significand() << shift;
    for (int limb = 0; limb < limbCount; ++limb)
        limbs_[limb] = static_cast<mp_limb_t>(significand >> (GMP_NUMB_BITS * limb));
    const mpfr_exp_t exponent = std::max<mpfr_exp_t>(value.biasedExponent(), 1) - exponentOffset - shift;
    mpfr_custom_init_set(&number_, sign * MPFR_REGULAR_KIND, exponent, float80Precision, limbs_);
}

unsigned Value::smallWholePart() const
{
    if (!mpfr_regular_p(&number_) || mpfr_get_exp(&number_) <= 0) return 0;
    const auto* limbs = static_cast<const mp_limb_t*>(mpfr_custom_get_significand(&number_));
    // The value is 0.m × 2^e with 1 <= e <= 32: its whole part is the top e bits of m.
    return static_cast<unsigned>(limbs[limbCount - 1] >> (GMP_NUMB_BITS - mpfr_get_exp(&number_)));
}

Float80 Value::toFloat80() const
{
    if (mpfr_nan_p(&number_)) return Float80::invalid();
    const bool negative = mpfr_signbit(&number_) != 0;
    if (mpfr_inf_p(&number_)) return Float80::infinity(negative);
    const std::uint16_t sign = negative ? 0x8000 : 0;
    if (mpfr_zero_p(&number_)) return Float80::fromBits(sign, 0);

    std::uint64_t significand = 0;
    const auto* limbs = static_cast<const mp_limb_t*>(mpfr_custom_get_significand(&number_));
    for (int limb = limbCount - 1; limb >= 0; --limb) {
        if constexpr (limbCount > 1) significand <<= GMP_NUMB_BITS;
        significand |= limbs[limb];
    }
    mpfr_exp_t biased = mpfr_get_exp(&number_) + exponentOffset;
    if (biased < 1) {
        // A subnormal: the exponent field is 0 and the significand is shifted to the fixed scale 2^-16445;
        // subnormalising left the bits shifted out at zero.
        significand >>= 1 - biased;
        biased = 0;
    }
    return Float80::fromBits(static_cast<std::uint16_t>(sign | biased), significand);
}

Float80 finishIn80Bits(Value& result, int inexact, mpfr_rnd_t rounding)
{
    const bool normal =
        !mpfr_regular_p(result.get())
        || (mpfr_get_exp(result.get()) >= smallestNormalExponent && mpfr_get_exp(result.get()) <= largestExponent);
    if (!normal) {
        const ExtendedRange range;
        inexact = mpfr_check_range(result, inexact, rounding);
        mpfr_subnormalize(result, inexact, rounding);
    }
    return result.toFloat80();
}

Float80 nearestOf(UnaryFunction function, Float80 x)
{
    const Value argument(x);
    Value result;
    const int inexact = function(result, argument, MPFR_RNDN);
    return finishIn80Bits(result, inexact, MPFR_RNDN);
}

Float80 roundToNearest80(mpfr_srcptr exact)
{
    Value result;
    const int inexact = mpfr_set(result, exact, MPFR_RNDN);
    return finishIn80Bits(result, inexact, MPFR_RNDN);
}

}  // namespace velmora::mpfr
