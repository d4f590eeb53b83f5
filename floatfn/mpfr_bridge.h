// How floatfn hands Float80 values to GNU MPFR and takes them back; used only inside floatfn. A Float80 is
// viewed as an MPFR number of precision 64 whose significand lives in limbs on the stack, so that passing one
// in or taking one out allocates nothing. MPFR knows nothing of the x87 format's exponent range: results are
// brought into it by ExtendedRange and finishIn80Bits, which also emulate the subnormal numbers.
#pragma once

#include <cstdint>  // before mpfr.h, so that it declares its intmax_t functions

#include <mpfr.h>

#include "floatfn/float80.h"

namespace velmora::mpfr {

inline constexpr mpfr_prec_t float80Precision = 64;

inline mpfr_rnd_t roundingMode(Rounding rounding)
{
    return rounding == Rounding::ToNearest ? MPFR_RNDN : MPFR_RNDZ;
}

// While one lives, MPFR's exponent range is that of the 80-bit format (with MPFR's significand in [1/2, 1),
// 2^-16445 is 2^-16444 × 1/2 and the largest value is just under 2^16384); the range found is put back after.
// Results computed in this range and finished by finishIn80Bits are 80-bit values.
class ExtendedRange {
public:
    ExtendedRange();
    ~ExtendedRange();
    ExtendedRange(const ExtendedRange&) = delete;
    ExtendedRange& operator=(const ExtendedRange&) = delete;

private:
    mpfr_exp_t savedMinimum_;
    mpfr_exp_t savedMaximum_;
};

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

    // The value as a Float80. It must be an 80-bit value already: precision 64, in the extended range and
    // subnormalised, as finishIn80Bits leaves it. Every NaN comes out as the NaN of invalid operations.
    Float80 toFloat80() const;

private:
    static constexpr int limbCount = (float80Precision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
    mp_limb_t limbs_[limbCount] = {};
    __mpfr_struct number_;
};

// Finishes a result that MPFR rounded to 64 bits inside ExtendedRange with the ternary value `inexact`:
// rounds it again, in the same direction and without a second rounding error, to the fewer bits that a
// subnormal result has. Returns the value as a Float80.
Float80 finishIn80Bits(Value& result, int inexact, mpfr_rnd_t rounding);

// Rounds `exact` (any precision, computed in MPFR's default exponent range) once to the nearest 80-bit
// value, overflowing to an infinity and underflowing to a subnormal or zero as the format does.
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
