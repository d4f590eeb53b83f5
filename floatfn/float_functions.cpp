#include "floatfn/float_functions.h"

#include <cstdint>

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

// 1 / f(x) for the sine, cosine or tangent in degrees, where x lies within a little over 45 degrees of 0.
// Where f is exactly zero (at x = 0, for the sine and the tangent) the result is a pole, an infinity.
Float80 reciprocalInDegrees(UnaryInUnits function, Float80 x)
{
    const mpfr::Value angle(x);
    return roundOnceBetween([&](mpfr_ptr lower, mpfr_ptr upper) {
        // f(x) lies between its value rounded down and the next value up, which have its sign, since f(x) is
        // small only where x is, and MPFR's wide range holds it then. 1 / v falls as v rises on either side
        // of zero, so the upper bound of f gives the lower one of 1 / f. An exact zero gives two equal poles.
        const int inexact = function(lower, angle, degreesPerTurn, MPFR_RNDD);
        mpfr_ui_div(upper, 1, lower, MPFR_RNDU);
        if (inexact != 0) mpfr_nextabove(lower);
        mpfr_ui_div(lower, 1, lower, MPFR_RNDD);
    });
}

// An angle in degrees as a whole number of quarter turns and the rest: angle = 90n + rest with n the nearest
// whole number (ties to even), so |rest| <= 45, and quarter = n mod 4. The rest is exact: it keeps the last
// place of the angle (or of 1 degree) and is no larger than the angle, so it fits the angle's 64 bits. MPFR's
// own functions of degrees take several times as long within a few units of the last place of a multiple of
// 90 degrees, even at the multiple itself, as they find the small value or the pole there; of the small rest
// they are as quick as of any angle.
struct QuarterTurns {
    unsigned quarter;
    Float80 rest;
};

QuarterTurns inQuarterTurns(Float80 angle)
{
    // Most angles that users type are the rest already.
    if (angle.magnitude() <= Float80::fromInteger(45)) return {0, angle};
    const mpfr::Value argument(angle);
    const mpfr::Value quarterTurn(Float80::fromInteger(90));
    mpfr::Value rest;
    // The low bits of n, with its sign; n and its low bits are the same modulo 4.
    long quarters = 0;
    mpfr_remquo(rest, &quarters, argument, quarterTurn, MPFR_RNDN);
    return {static_cast<unsigned>(quarters % 4 + 4) % 4, rest.toFloat80()};
}

// The six trigonometric ratios; the last three are the reciprocals of the first three.
enum class Ratio : std::uint8_t { Sine, Cosine, Tangent, Cosecant, Secant, Cotangent };

// A ratio of an angle in degrees, from the rest of the angle after whole quarter turns: sin(90q + r) is sin r,
// cos r, -sin r, -cos r for q = 0 to 3; cos(90q + r) is sin(90(q + 1) + r); tan(90q + r) is tan r for even
// q and -1 / tan r for odd q. Changing the sign is exact, so each result is the ratio of the angle itself
// rounded once.
Float80 ratioInDegrees(Ratio ratio, Float80 angle)
{
    if (!angle.isFinite()) return Float80::invalid();
    const auto [quarter, rest] = inQuarterTurns(angle);
    bool reciprocal = ratio == Ratio::Cosecant || ratio == Ratio::Secant || ratio == Ratio::Cotangent;
    UnaryInUnits function = mpfr_tanu;
    bool negative = false;
    if (ratio == Ratio::Tangent || ratio == Ratio::Cotangent) {
        negative = quarter % 2 == 1;
        reciprocal = reciprocal != negative;
    } else {
        const bool ofCosine = ratio == Ratio::Cosine || ratio == Ratio::Secant;
        const unsigned sineQuarter = ofCosine ? quarter + 1 : quarter;
        function = sineQuarter % 2 == 0 ? mpfr_sinu : mpfr_cosu;
        negative = sineQuarter % 4 >= 2;
    }
    const Float80 value = reciprocal ? reciprocalInDegrees(function, rest) : nearestInDegrees(function, rest);
    return negative ? -value : value;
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
    return unit == AngleUnit::Radians ? mpfr::nearestOf(mpfr_sin, angle) : ratioInDegrees(Ratio::Sine, angle);
}

Float80 cosine(Float80 angle, AngleUnit unit)
{
    return unit == AngleUnit::Radians ? mpfr::nearestOf(mpfr_cos, angle) : ratioInDegrees(Ratio::Cosine, angle);
}

Float80 tangent(Float80 angle, AngleUnit unit)
{
    return unit == AngleUnit::Radians ? mpfr::nearestOf(mpfr_tan, angle) : ratioInDegrees(Ratio::Tangent, angle);
}

Float80 cosecant(Float80 angle, AngleUnit unit)
{
    return unit == AngleUnit::Radians ? mpfr::nearestOf(mpfr_csc, angle) : ratioInDegrees(Ratio::Cosecant, angle);
}

Float80 secant(Float80 angle, AngleUnit unit)
{
    return unit == AngleUnit::Radians ? mpfr::nearestOf(mpfr_sec, angle) : ratioInDegrees(Ratio::Secant, angle);
}

Float80 cotangent(Float80 angle, AngleUnit unit)
{
    return unit == AngleUnit::Radians ? mpfr::nearestOf(mpfr_cot, angle) : ratioInDegrees(Ratio::Cotangent, angle);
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
