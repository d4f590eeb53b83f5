#include "floatfn/float_functions.h"

#include "floatfn/mpfr_bridge.h"

namespace velmora {
namespace {

using mpfr::UnaryFunction;
// MPFR's functions of an angle measured in units of which `unitsPerTurn` make a full turn.
using UnaryInUnits = int (*)(mpfr_ptr, mpfr_srcptr, unsigned long, mpfr_rnd_t);

constexpr unsigned long degreesPerTurn = 360;

// The first working precision of the functions that MPFR cannot round in one step, and the last: each try
// doubles it. An exact result gives equal bounds at once and no other result of these functions lies exactly
// halfway between two 80-bit values, so a few tries are always enough; the limit only bounds the work.
constexpr mpfr_prec_t firstWorkingPrecision = 128;
constexpr mpfr_prec_t lastWorkingPrecision = 1 << 14;

Float80 nearestInDegrees(UnaryInUnits function, Float80 x)
{
    const mpfr::Value argument(x);
    mpfr::Value result;
    const int inexact = function(result, argument, degreesPerTurn, MPFR_RNDN);
    return mpfr::finishIn80Bits(result, inexact, MPFR_RNDN);
}

// Ziv's strategy for a function that MPFR has no single rounded step for: `bracket(lower, upper)` sets, at
// their precision, a lower and an upper bound of the exact result. When both round to the same 80-bit value,
// the exact result, which lies between them, rounds to it too; otherwise the precision is raised. The bounds
// are computed in MPFR's wide exponent range, so no intermediate overflows.
template <typename Bracket>
Float80 roundOnceBetween(Bracket bracket)
{
    for (mpfr_prec_t precision = firstWorkingPrecision;; precision *= 2) {
        mpfr::WideValue lower(precision);
        mpfr::WideValue upper(precision);
        bracket(lower, upper);
        const Float80 low = mpfr::roundToNearest80(lower);
        if (sameBits(low, mpfr::roundToNearest80(upper)) || precision >= lastWorkingPrecision) return low;
    }
}

// 1 / f(x) for the sine, cosine or tangent in degrees: the cosecant, secant and cotangent. Where f is
// exactly zero the result is a pole, an infinity.
Float80 reciprocalInDegrees(UnaryInUnits function, Float80 x)
{
    const mpfr::Value angle(x);
    mpfr::Value value;
    function(value, angle, degreesPerTurn, MPFR_RNDN);
    // f is exactly 0 or infinite at a whole multiple of 90 degrees, and then 1 / f is exact: a pole, or the
    // cotangent's 0 at 90 degrees.
    if (mpfr_zero_p(value.get()) || mpfr_inf_p(value.get())) {
        mpfr_ui_div(value, 1, value, MPFR_RNDN);
        return value.toFloat80();
    }
    return roundOnceBetween([&](mpfr_ptr lower, mpfr_ptr upper) {
        // f(x) lies between its values rounded down and up, which have its sign since it is not zero here;
        // 1 / v falls as v rises on either side of zero, so the upper bound of f gives the lower one of 1 / f.
        mpfr::WideValue low(mpfr_get_prec(lower));
        mpfr::WideValue high(mpfr_get_prec(upper));
        function(low, angle, degreesPerTurn, MPFR_RNDD);
        function(high, angle, degreesPerTurn, MPFR_RNDU);
        mpfr_ui_div(lower, 1, high, MPFR_RNDD);
        mpfr_ui_div(upper, 1, low, MPFR_RNDU);
    });
}

// g(1 / x) for the arcsine or arccosine g, in radians or degrees: the arccosecant and arcsecant. g rises
// (arcsine) or falls (arccosine) with its argument, which decides which bound of 1 / x gives which bound of
// the result.
template <typename Inverse>
Float80 inverseOfReciprocalWith(Inverse inverse, bool rising, Float80 x)
{
    const mpfr::Value argument(x);
    return roundOnceBetween([&](mpfr_ptr lower, mpfr_ptr upper) {
        mpfr::WideValue low(mpfr_get_prec(lower));
        mpfr::WideValue high(mpfr_get_prec(upper));
        mpfr_ui_div(low, 1, argument, MPFR_RNDD);
        mpfr_ui_div(high, 1, argument, MPFR_RNDU);
        inverse(lower, rising ? low : high, MPFR_RNDD);
        inverse(upper, rising ? high : low, MPFR_RNDU);
    });
}

Float80 inverseOfReciprocal(UnaryFunction radians, UnaryInUnits degrees, bool rising, Float80 x, AngleUnit unit)
{
    if (unit == AngleUnit::Radians) return inverseOfReciprocalWith(radians, rising, x);
    return inverseOfReciprocalWith(
        [degrees](mpfr_ptr result, mpfr_srcptr value, mpfr_rnd_t rounding) {
            return degrees(result, value, degreesPerTurn, rounding);
        },
        rising, x);
}

Float80 inUnit(UnaryFunction radians, UnaryInUnits degrees, Float80 x, AngleUnit unit)
{
    return unit == AngleUnit::Radians ? mpfr::nearestOf(radians, x) : nearestInDegrees(degrees, x);
}

}  // namespace

Float80 sine(Float80 angle, AngleUnit unit)
{
    return inUnit(mpfr_sin, mpfr_sinu, angle, unit);
}

Float80 cosine(Float80 angle, AngleUnit unit)
{
    return inUnit(mpfr_cos, mpfr_cosu, angle, unit);
}

Float80 tangent(Float80 angle, AngleUnit unit)
{
    return inUnit(mpfr_tan, mpfr_tanu, angle, unit);
}

Float80 cosecant(Float80 angle, AngleUnit unit)
{
    return unit == AngleUnit::Radians ? mpfr::nearestOf(mpfr_csc, angle) : reciprocalInDegrees(mpfr_sinu, angle);
}

Float80 secant(Float80 angle, AngleUnit unit)
{
    return unit == AngleUnit::Radians ? mpfr::nearestOf(mpfr_sec, angle) : reciprocalInDegrees(mpfr_cosu, angle);
}

Float80 cotangent(Float80 angle, AngleUnit unit)
{
    return unit == AngleUnit::Radians ? mpfr::nearestOf(mpfr_cot, angle) : reciprocalInDegrees(mpfr_tanu, angle);
}

Float80 arcSine(Float80 x, AngleUnit unit)
{
    return inUnit(mpfr_asin, mpfr_asinu, x, unit);
}

Float80 arcCosine(Float80 x, AngleUnit unit)
{
    return inUnit(mpfr_acos, mpfr_acosu, x, unit);
}

Float80 arcTangent(Float80 x, AngleUnit unit)
{
    return inUnit(mpfr_atan, mpfr_atanu, x, unit);
}

Float80 arcCosecant(Float80 x, AngleUnit unit)
{
    return inverseOfReciprocal(mpfr_asin, mpfr_asinu, true, x, unit);
}

Float80 arcSecant(Float80 x, AngleUnit unit)
{
    return inverseOfReciprocal(mpfr_acos, mpfr_acosu, false, x, unit);
}

Float80 arcCotangent(Float80 x, AngleUnit unit)
{
    const mpfr::Value one(Float80::fromInteger(1));
    const mpfr::Value argument(x);
    mpfr::Value result;
    const int inexact = unit == AngleUnit::Radians ? mpfr_atan2(result, one, argument, MPFR_RNDN)
                                                   : mpfr_atan2u(result, one, argument, degreesPerTurn, MPFR_RNDN);
    return mpfr::finishIn80Bits(result, inexact, MPFR_RNDN);
}

Float80 commonLogarithm(Float80 x)
{
    return mpfr::nearestOf(mpfr_log10, x);
}

Float80 power(Float80 base, Float80 exponent)
{
    const mpfr::Value x(base);
    const mpfr::Value n(exponent);
    mpfr::Value result;
    const int inexact = mpfr_pow(result, x, n, MPFR_RNDN);
    return mpfr::finishIn80Bits(result, inexact, MPFR_RNDN);
}

Float80 pi()
{
    mpfr::Value result;
    mpfr_const_pi(result, MPFR_RNDN);
    return result.toFloat80();
}

}  // namespace velmora
