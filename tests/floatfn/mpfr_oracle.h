// The 80-bit format's correctly rounded + − × ÷ and √, computed by GNU MPFR alone: at precision 64, in the
// format's exponent range, with its subnormals. It is built from MPFR's own functions and the format's
// definition, so it shares no code with the calculator's arithmetic, and unlike the x87 unit it exists on
// every processor. The float tests hold the arithmetic against it, and it decides where the x87 unit and the
// calculator disagree.
#pragma once

#include "floatfn/float80.h"

#include <cstdint>  // before mpfr.h, so that it declares its intmax_t functions

#include <mpfr.h>

namespace velmora::test {

inline constexpr int exponentBias = Float80::exponentBias;

// A number of MPFR's at the 80-bit format's precision.
class Number {
public:
    Number() { mpfr_init2(number_, 64); }
    ~Number() { mpfr_clear(number_); }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    operator mpfr_ptr() { return number_; }
    operator mpfr_srcptr() const { return number_; }

private:
    mpfr_t number_;
};

// While one lives, MPFR rounds every result into the 80-bit format's exponent range: MPFR writes a value as
// m × 2^e with 1/2 <= m < 1, so the largest finite value, just under 2^16384, has e = 16384 and the smallest
// subnormal, 2^-16445, has e = -16444. The range found is put back after, for the other tests.
class EightyBitRange {
public:
    EightyBitRange() : savedMinimum_(mpfr_get_emin()), savedMaximum_(mpfr_get_emax())
    {
        mpfr_set_emin(-16444);
        mpfr_set_emax(16384);
    }
    ~EightyBitRange()
    {
        mpfr_set_emin(savedMinimum_);
        mpfr_set_emax(savedMaximum_);
    }
    EightyBitRange(const EightyBitRange&) = delete;
    EightyBitRange& operator=(const EightyBitRange&) = delete;

private:
    mpfr_exp_t savedMinimum_;
    mpfr_exp_t savedMaximum_;
};

// The exact value of an 80-bit number: significand × 2^(exponent - 16383 - 63), where a subnormal's zero
// exponent field counts as 1.
inline void setExactly(mpfr_ptr target, Float80 value)
{
    const int sign = value.signBitSet() ? -1 : 1;
    if (value.isNaN()) {
        mpfr_set_nan(target);
    } else if (value.isInfinite()) {
        mpfr_set_inf(target, sign);
    } else if (value.isZero()) {
        mpfr_set_zero(target, sign);
    } else {
        const int exponent = (value.biasedExponent() == 0 ? 1 : value.biasedExponent()) - exponentBias - 63;
        mpfr_set_uj_2exp(target, value.significand(), exponent, MPFR_RNDN);
        if (sign < 0) mpfr_neg(target, target, MPFR_RNDN);
    }
}

// The 80-bit encoding of an MPFR result that is already a value of the format. Every NaN is the one that
// invalid operations give.
inline Float80 encodingOf(mpfr_srcptr value)
{
    if (mpfr_nan_p(value)) return Float80::invalid();
    const bool negative = mpfr_signbit(value) != 0;
    if (mpfr_inf_p(value)) return Float80::infinity(negative);
    const std::uint16_t sign = negative ? 0x8000 : 0;
    if (mpfr_zero_p(value)) return Float80::fromBits(sign, 0);
    // The significand is m × 2^64 as an integer, read from a copy moved to that scale.
    Number scaled;
    mpfr_abs(scaled, value, MPFR_RNDN);
    mpfr_set_exp(scaled, 64);
    std::uint64_t significand = mpfr_get_uj(scaled, MPFR_RNDN);
    long biased = mpfr_get_exp(value) + exponentBias - 1;
    if (biased < 1) {
        significand >>= 1 - biased;
        biased = 0;
    }
    return Float80::fromBits(static_cast<std::uint16_t>(sign | biased), significand);
}

using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// a op b rounded once to the 80-bit format, in the direction given.
inline Float80 correctlyRounded(Operation operation, Float80 a, Float80 b, Rounding rounding)
{
    const EightyBitRange range;
    Number x;
    Number y;
    Number result;
    setExactly(x, a);
    setExactly(y, b);
    const mpfr_rnd_t mode = rounding == Rounding::ToNearest ? MPFR_RNDN : MPFR_RNDZ;
    const int inexact = operation(result, x, y, mode);
    mpfr_subnormalize(result, inexact, mode);
    return encodingOf(result);
}

// √a rounded once to the 80-bit format, in the direction given.
inline Float80 correctlyRoundedSquareRoot(Float80 a, Rounding rounding)
{
    const EightyBitRange range;
    Number x;
    Number result;
    setExactly(x, a);
    const mpfr_rnd_t mode = rounding == Rounding::ToNearest ? MPFR_RNDN : MPFR_RNDZ;
    const int inexact = mpfr_sqrt(result, x, mode);
    mpfr_subnormalize(result, inexact, mode);
    return encodingOf(result);
}

}  // namespace velmora::test
