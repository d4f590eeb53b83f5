// How floatfn hands Float80 values to GNU MPFR and takes them back; used only inside floatfn and its tests.
// A Float80 is viewed as an MPFR number of precision 64 whose significand lives in limbs on the stack, so
// that passing one in or taking one out allocates nothing. MPFR computes in its own wide exponent range;
// finishIn80Bits then brings a result into the 80-bit format's range, emulating its subnormal numbers, on the
// rare occasions that it falls outside the normal numbers.
#pragma once

#include <cstdint>  // before mpfr.h, so that it declares its intmax_t functions

#include <mpfr.h>

#include "floatfn/float80.h"

namespace velmora::mpfr {

inline constexpr mpfr_prec_t float80Precision = 64;

// The 80-bit range in MPFR's terms: the largest value is just under 2^16384 = 2^16384 × 1/2 × 2, and the
// smallest subnormal, 2^-16445, is 1/2 × 2^-16444.
inline constexpr mpfr_exp_t smallestExponent = -16444;
inline constexpr mpfr_exp_t largestExponent = 16384;

// While one lives, MPFR's exponent range is that of the 80-bit format, in which mpfr_check_range and
// mpfr_subnormalize give 80-bit results, and a function rounding to precision 64 followed by
// mpfr_subnormalize with its ternary value rounds once to the 80-bit format, subnormals included; the range
// found is put back after.
class ExtendedRange {
public:
    ExtendedRange() : savedMinimum_(mpfr_get_emin()), savedMaximum_(mpfr_get_emax())
    {
        mpfr_set_emin(smallestExponent);
        mpfr_set_emax(largestExponent);
    }
    ~ExtendedRange()
    {
        mpfr_set_emin(savedMinimum_);
        mpfr_set_emax(savedMaximum_);
    }
    ExtendedRange(const ExtendedRange&) = delete;
    ExtendedRange& operator=(const ExtendedRange&) = delete;

private:
    mpfr_exp_t savedMinimum_;
    mpfr_exp_t savedMaximum_;
};

inline mpfr_rnd_t roundingMode(Rounding rounding)
{
    return rounding == Rounding::ToNearest ? MPFR_RNDN : MPFR_RNDZ;
}

// An MPFR number of precision 64 on the stack, holding a Float80 or receiving a result.
class Value {
public:
    Value();  // +0
    explicit Value(Float80 value);
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;

    mpfr_ptr get() { return &number_; }
    mpfr_srcptr get() const { return &number_; }
    operator mpfr_ptr() { return &number_; }
    operator mpfr_srcptr() const { return &number_; }

    // The whole part of a value from 0 up to 2^32, read off the significand.
    unsigned smallWholePart() const;

    // The value as a Float80. It must be an 80-bit value already: precision 64, in the extended range and
    // subnormalised, as finishIn80Bits leaves it. Every NaN comes out as the NaN of invalid operations.
    Float80 toFloat80() const;

private:
    static constexpr int limbCount = (float80Precision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
    mp_limb_t limbs_[limbCount] = {};
    __mpfr_struct number_;
};

// Finishes a result that MPFR rounded to 64 bits in its own exponent range, with the ternary value
// `inexact`: a normal 80-bit number is taken as it is; a result beyond the largest value becomes an
// infinity or the largest value, as `rounding` gives; a result below the smallest normal number is rounded
// again, in the same direction and without a second rounding error, to the fewer bits of a subnormal.
Float80 finishIn80Bits(Value& result, int inexact, mpfr_rnd_t rounding);

// An MPFR function of one argument, such as mpfr_sin, that rounds its exact result once.
using UnaryFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// function(x) rounded once to the nearest 80-bit value.
Float80 nearestOf(UnaryFunction function, Float80 x);

// Rounds `exact` (any precision) once to the nearest 80-bit value.
Float80 roundToNearest80(mpfr_srcptr exact);

// An MPFR number of a chosen precision on the heap, freed at the end of its scope: the working numbers of
// the functions that raise their precision until their rounding is certain.
class WideValue {
public:
    explicit WideValue(mpfr_prec_t precision) { mpfr_init2(number_, precision); }
    ~WideValue() { mpfr_clear(number_); }
    WideValue(const WideValue&) = delete;
    WideValue& operator=(const WideValue&) = delete;

    operator mpfr_ptr() { return number_; }
    operator mpfr_srcptr() const { return number_; }

private:
    mpfr_t number_;
};

}  // namespace velmora::mpfr
