#include "floatfn/exact_functions.h"

#include "fixedpoint/digits.h"
#include "floatfn/mpfr_bridge.h"

#include <gmp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace velmora {
namespace {

using mpfr::WideValue;

// ---- GMP's integers and rationals, freed at the end of their scope

class Integer {
public:
    Integer() { mpz_init(value_); }
    ~Integer() { mpz_clear(value_); }
    Integer(const Integer&) = delete;
    Integer& operator=(const Integer&) = delete;

    operator mpz_ptr() { return value_; }
    operator mpz_srcptr() const { return value_; }

private:
    mpz_t value_;
};

class Rational {
public:
    Rational() { mpq_init(value_); }
    ~Rational() { mpq_clear(value_); }
    Rational(const Rational&) = delete;
    Rational& operator=(const Rational&) = delete;

    operator mpq_ptr() { return value_; }
    operator mpq_srcptr() const { return value_; }
    mpz_ptr numerator() { return mpq_numref(value_); }
    mpz_srcptr numerator() const { return mpq_numref(value_); }
    mpz_ptr denominator() { return mpq_denref(value_); }
    mpz_srcptr denominator() const { return mpq_denref(value_); }

private:
    mpq_t value_;
};

// The 128-bit halves go through 64-bit words, least significant first: Uint128 is abseil's type on the
// 32-bit processors, which GMP knows nothing of.
void setInteger(mpz_ptr integer, Uint128 value)
{
    const std::uint64_t words[2] = {static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(value >> 64)};
    mpz_import(integer, 2, -1, sizeof(std::uint64_t), 0, 0, words);
}

Uint128 toUint128(mpz_srcptr integer)  // integer must be below 2^128 and not negative
{
    std::uint64_t words[2] = {0, 0};
    mpz_export(words, nullptr, -1, sizeof(std::uint64_t), 0, 0, integer);
    return (Uint128{words[1]} << 64) | Uint128{words[0]};
}

// The exact value of `number` read in `base`: (integerPart · base^d + fractionPart) / base^d.
void setRational(mpq_ptr rational, const FixedNumber& number, unsigned base)
{
    Integer scale;
    Integer fraction;
    mpz_ui_pow_ui(scale, base, number.fractionDigits);
    setInteger(mpq_numref(rational), number.integerPart);
    mpz_mul(mpq_numref(rational), mpq_numref(rational), scale);
    setInteger(fraction, number.fractionPart);
    mpz_add(mpq_numref(rational), mpq_numref(rational), fraction);
    mpz_set(mpq_denref(rational), scale);
    mpq_canonicalize(rational);
    if (number.negative) mpq_neg(rational, rational);
}

bool isInteger(mpq_srcptr rational)
{
    return mpz_cmp_ui(mpq_denref(rational), 1) == 0;
}

// ---- The grid of 19 fraction digits

// The bits of one unit of the grid's last place: 19·log2(base), rounded up.
long gridBits(unsigned base)
{
    return static_cast<long>(std::ceil(maxFractionDigits * std::log2(static_cast<double>(base))));
}

// A number on the grid, given as its value times base^19 (a whole number): split into the integer part and
// the fraction's digits, the zeros that end the fraction dropped. Overflow when the integer part passes
// 2^128 - 1.
FixedResult fromScaled(mpz_srcptr scaled, unsigned base)
{
    Integer scale;
    Integer whole;
    Integer fraction;
    mpz_ui_pow_ui(scale, base, maxFractionDigits);
    mpz_tdiv_qr(whole, fraction, scaled, scale);
    mpz_abs(whole, whole);
    mpz_abs(fraction, fraction);
    if (mpz_sizeinbase(whole, 2) > 128) return FixedResult::failure(FixedStatus::Overflow);
    FixedNumber number;
    number.integerPart = toUint128(whole);
    number.negative = mpz_sgn(scaled) < 0;
    std::uint32_t digits = maxFractionDigits;
    while (digits > 0 && mpz_divisible_ui_p(fraction, base)) {
        mpz_divexact_ui(fraction, fraction, base);
        --digits;
    }
    if (mpz_sgn(static_cast<mpz_srcptr>(fraction)) == 0) digits = 0;
    number.fractionPart = toUint128(fraction);
    number.fractionDigits = digits;
    return {number, FixedStatus::Ok};
}

// An exact rational rounded to the grid: nearest, a tie away from zero.
FixedResult roundRational(mpq_srcptr value, unsigned base)
{
    // round(|n| · b^19 / d) = floor((2 · |n| · b^19 + d) / (2 · d))
    Integer scaled;
    Integer twiceDenominator;
    mpz_ui_pow_ui(scaled, base, maxFractionDigits);
    mpz_mul(scaled, scaled, mpq_numref(value));
    mpz_abs(scaled, scaled);
    mpz_mul_2exp(scaled, scaled, 1);
    mpz_add(scaled, scaled, mpq_denref(value));
    mpz_mul_2exp(twiceDenominator, mpq_denref(value), 1);
    mpz_fdiv_q(scaled, scaled, twiceDenominator);
    if (mpq_sgn(value) < 0) mpz_neg(scaled, scaled);
    return fromScaled(scaled, base);
}

// True when the whole interval [lower, upper] lies at or beyond 2^128 in magnitude on one side of zero:
// its integer part cannot be held, however it rounds.
bool beyondLargestInteger(mpfr_srcptr lower, mpfr_srcptr upper)
{
    const auto large = [](mpfr_srcptr value) {
        return mpfr_inf_p(value) || (mpfr_regular_p(value) && mpfr_get_exp(value) > 128);
    };
    const bool positive = mpfr_sgn(lower) > 0;
    const bool negative = mpfr_sgn(upper) < 0;
    return large(lower) && large(upper) && (positive || negative);
}

// Ziv's strategy on the grid. `bound(precision, lower, upper)` sets, at that working precision, a lower and
// an upper bound of the exact result, the evaluation's own rounding included, or returns false when it
// cannot bound it there (a pole still inside the argument's interval). Both bounds are scaled by base^19
// outward and rounded to the nearest whole number, a tie away from zero; when the two agree, the exact result
// between them rounds to the same. Otherwise the precision doubles, up to the cap.
template <typename Bound>
FixedResult roundBetweenBounds(unsigned base, long precision, const ExactPrecision& limits, Bound bound)
{
    Integer scale;
    mpz_ui_pow_ui(scale, base, maxFractionDigits);
    for (;; precision *= 2) {
        if (precision > limits.capBits) return FixedResult::failure(FixedStatus::Undecided);
        WideValue lower(precision);
        WideValue upper(precision);
        if (!bound(static_cast<mpfr_prec_t>(precision), lower, upper)) continue;
        if (beyondLargestInteger(lower, upper)) return FixedResult::failure(FixedStatus::Overflow);
        if (!mpfr_number_p(lower) || !mpfr_number_p(upper)) continue;
        mpfr_mul_z(lower, lower, scale, MPFR_RNDD);
        mpfr_mul_z(upper, upper, scale, MPFR_RNDU);
        mpfr_round(lower, lower);
        mpfr_round(upper, upper);
        if (!mpfr_equal_p(lower, upper)) continue;
        Integer scaled;
        mpfr_get_z(scaled, lower, MPFR_RNDZ);
        return fromScaled(scaled, base);
    }
}

// The first working precision: the grid's bits, the bits of the result's integer part (`resultBits`, an
// estimate) and of whatever else the argument's rounding is multiplied by (`extraBits`), and a margin that
// makes a second try rare.
long firstPrecision(unsigned base, long resultBits, long extraBits)
{
    constexpr long margin = 40;
    return gridBits(base) + std::max(resultBits, 0L) + std::max(extraBits, 0L) + margin;
}

// The bits of the integer part of |value|.
long integerBits(mpq_srcptr value)
{
    Integer whole;
    mpz_tdiv_q(whole, mpq_numref(value), mpq_denref(value));
    return mpz_sgn(static_cast<mpz_srcptr>(whole)) == 0 ? 0 : static_cast<long>(mpz_sizeinbase(whole, 2));
}

// ---- Bounds of monotonic functions

// An interval [lower, upper] at a working precision.
struct Interval {
    explicit Interval(mpfr_prec_t precision) : lower(precision), upper(precision) {}
    WideValue lower;
    WideValue upper;
};

// The argument at a working precision: rounded down and up, the same when it is a binary fraction that fits.
struct ArgumentBounds : Interval {
    ArgumentBounds(mpq_srcptr value, mpfr_prec_t precision) : Interval(precision)
    {
        exact = mpfr_set_q(lower, value, MPFR_RNDD) == 0;
        if (exact) {
            mpfr_set(upper, lower, MPFR_RNDN);
        } else {
            mpfr_set_q(upper, value, MPFR_RNDU);
        }
    }
    bool exact = false;
};

// Bounds from one correctly rounded evaluation of an exact argument, `lower` holding the value rounded to
// nearest and `inexact` its ternary value: the exact result is that value, or lies between it and its
// neighbour on the side the ternary value names.
void boundsAroundNearest(mpfr_ptr lower, mpfr_ptr upper, int inexact)
{
    mpfr_set(upper, lower, MPFR_RNDN);
    if (inexact > 0) mpfr_nextbelow(lower);
    if (inexact < 0) mpfr_nextabove(upper);
}

// The least of f(a, b) rounded down and the greatest rounded up, over the ends a of `first` and b of
// `second`: bounds of f over the whole box when f is monotonic in each argument, whichever way.
template <typename Evaluate>
void cornerBounds(mpfr_ptr lower, mpfr_ptr upper, const Interval& first, const Interval& second, Evaluate evaluate)
{
    WideValue corner(mpfr_get_prec(lower));
    bool none = true;
    for (mpfr_srcptr a : {static_cast<mpfr_srcptr>(first.lower), static_cast<mpfr_srcptr>(first.upper)}) {
        for (mpfr_srcptr b : {static_cast<mpfr_srcptr>(second.lower), static_cast<mpfr_srcptr>(second.upper)}) {
            evaluate(corner, a, b, MPFR_RNDD);
            if (none || mpfr_less_p(corner, lower)) mpfr_set(lower, corner, MPFR_RNDD);
            evaluate(corner, a, b, MPFR_RNDU);
            if (none || mpfr_greater_p(corner, upper)) mpfr_set(upper, corner, MPFR_RNDU);
            none = false;
        }
    }
}

enum class Direction : std::uint8_t { Rising, Falling };

// Bounds of f(x) for an f that is monotonic over the argument's interval. `evaluate(result, argument,
// rounding)` is a correctly rounded MPFR function returning its ternary value. An exact argument needs one
// evaluation rounded to nearest: the exact result lies between it and its neighbour on the side its ternary
// value names, or is it.
template <typename Evaluate>
bool monotonicBounds(mpq_srcptr x, Direction direction, mpfr_prec_t precision, mpfr_ptr lower, mpfr_ptr upper,
                     Evaluate evaluate)
{
    ArgumentBounds argument(x, precision);
    if (argument.exact) {
        boundsAroundNearest(lower, upper, evaluate(lower, argument.lower, MPFR_RNDN));
        return true;
    }
    const bool rising = direction == Direction::Rising;
    evaluate(lower, rising ? argument.lower : argument.upper, MPFR_RNDD);
    evaluate(upper, rising ? argument.upper : argument.lower, MPFR_RNDU);
    return true;
}

// An MPFR function of one argument.
using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
constexpr unsigned long degreesPerTurn = 360;

FixedResult monotonicFunction(mpq_srcptr x, Direction direction, unsigned base, long precision,
                              const ExactPrecision& limits, Unary function)
{
    return roundBetweenBounds(base, precision, limits, [&](mpfr_prec_t working, mpfr_ptr lower, mpfr_ptr upper) {
        return monotonicBounds(x, direction, working, lower, upper, function);
    });
}

// ---- The trigonometric functions

// Widens the value v, rounded to nearest from a result whose argument was off by at most `argumentError`, to
// an interval: v ± (argumentError + one unit of v's last place). The trigonometric functions' slopes are at
// most 1 in radians and 2π/360 in degrees, so the argument's error moves them by no more than itself.
void widen(Interval& interval, mpfr_srcptr value, mpfr_srcptr argumentError)
{
    const mpfr_prec_t precision = mpfr_get_prec(value);
    WideValue error(precision);
    mpfr_set(error, argumentError, MPFR_RNDU);
    if (mpfr_regular_p(value)) {
        WideValue unit(precision);
        mpfr_set_ui_2exp(unit, 1, mpfr_get_exp(value) - precision, MPFR_RNDU);
        mpfr_add(error, error, unit, MPFR_RNDU);
    }
    mpfr_sub(interval.lower, value, error, MPFR_RNDD);
    mpfr_add(interval.upper, value, error, MPFR_RNDU);
}

// [a, b] / [c, d] into `lower` and `upper`, or false when [c, d] holds zero.
bool divideIntervals(mpfr_ptr lower, mpfr_ptr upper, const Interval& dividend, const Interval& divisor)
{
    const mpfr_srcptr divisorLower = divisor.lower;
    const mpfr_srcptr divisorUpper = divisor.upper;
    if (mpfr_sgn(divisorLower) <= 0 && mpfr_sgn(divisorUpper) >= 0) return false;
    cornerBounds(lower, upper, dividend, divisor, mpfr_div);
    return true;
}

// Each direct function as a quotient of the sine, the cosine and one, in the order of ExactFunction from
// Sine: sin = sin / 1, cos = cos / 1, tan = sin / cos, csc = 1 / sin, sec = 1 / cos, cot = cos / sin.
enum class Part : std::uint8_t { One, Sine, Cosine };
struct Quotient {
    Part numerator;
    Part denominator;
};
constexpr Quotient quotients[] = {
    {Part::Sine, Part::One}, {Part::Cosine, Part::One}, {Part::Sine, Part::Cosine},
    {Part::One, Part::Sine}, {Part::One, Part::Cosine}, {Part::Cosine, Part::Sine},
};

const Quotient& quotientOf(ExactFunction function)
{
    return quotients[static_cast<std::size_t>(function) - static_cast<std::size_t>(ExactFunction::Sine)];
}

// A direct function at a multiple of 90°: 0, 1 or -1, or a pole.
FixedResult atRightAngle(ExactFunction function, unsigned long quarterTurns)
{
    static constexpr int sines[] = {0, 1, 0, -1};
    static constexpr int cosines[] = {1, 0, -1, 0};
    const auto value = [&](Part part) {
        return part == Part::One ? 1 : part == Part::Sine ? sines[quarterTurns] : cosines[quarterTurns];
    };
    const Quotient& quotient = quotientOf(function);
    const int denominator = value(quotient.denominator);
    if (denominator == 0) return FixedResult::failure(FixedStatus::DivisionByZero);
    const int result = value(quotient.numerator) / denominator;  // both are 0 or ±1
    FixedNumber number;
    number.integerPart = static_cast<unsigned>(result < 0 ? -result : result);
    number.negative = result < 0;
    return {number, FixedStatus::Ok};
}

FixedResult directTrigonometric(ExactFunction function, mpq_srcptr x, unsigned base, AngleUnit unit,
                                const ExactPrecision& limits)
{
    // In degrees the angle is first reduced modulo 360 exactly, which decides the multiples of 90°.
    Rational angle;
    long angleBits = 0;
    if (unit == AngleUnit::Degrees) {
        Integer turn;
        mpz_mul_ui(turn, mpq_denref(x), degreesPerTurn);
        mpz_fdiv_r(angle.numerator(), mpq_numref(x), turn);
        mpz_set(angle.denominator(), mpq_denref(x));
        mpq_canonicalize(angle);
        Rational quarters;
        Rational quarterTurn;
        mpq_set_ui(quarterTurn, degreesPerTurn / 4, 1);
        mpq_div(quarters, angle, quarterTurn);
        if (isInteger(quarters)) return atRightAngle(function, mpz_get_ui(quarters.numerator()));
        angleBits = 9;
    } else {
        if (mpq_sgn(x) == 0) return atRightAngle(function, 0);
        mpq_set(angle, x);
        angleBits = integerBits(angle);
    }

    const Quotient& quotient = quotientOf(function);
    const auto uses = [&quotient](Part part) { return quotient.numerator == part || quotient.denominator == part; };
    const long precision = firstPrecision(base, 2, angleBits);
    return roundBetweenBounds(base, precision, limits, [&](mpfr_prec_t working, mpfr_ptr lower, mpfr_ptr upper) {
        // The angle rounded to nearest is off by at most one unit of its last place.
        WideValue centre(working);
        WideValue argumentError(working);
        const bool exactAngle = mpfr_set_q(centre, angle, MPFR_RNDN) == 0;
        if (exactAngle) {
            mpfr_set_zero(argumentError, 1);
        } else {
            mpfr_set_ui_2exp(argumentError, 1, mpfr_get_exp(centre) - working, MPFR_RNDU);
        }
        WideValue sine(working);
        WideValue cosine(working);
        if (unit == AngleUnit::Radians && uses(Part::Sine) && uses(Part::Cosine)) {
            mpfr_sin_cos(sine, cosine, centre, MPFR_RNDN);
        } else if (unit == AngleUnit::Radians) {
            if (uses(Part::Sine)) mpfr_sin(sine, centre, MPFR_RNDN);
            if (uses(Part::Cosine)) mpfr_cos(cosine, centre, MPFR_RNDN);
        } else {
            if (uses(Part::Sine)) mpfr_sinu(sine, centre, degreesPerTurn, MPFR_RNDN);
            if (uses(Part::Cosine)) mpfr_cosu(cosine, centre, degreesPerTurn, MPFR_RNDN);
        }
        Interval sines(working);
        Interval cosines(working);
        Interval one(working);
        if (uses(Part::Sine)) widen(sines, sine, argumentError);
        if (uses(Part::Cosine)) widen(cosines, cosine, argumentError);
        mpfr_set_ui(one.lower, 1, MPFR_RNDN);
        mpfr_set_ui(one.upper, 1, MPFR_RNDN);
        const auto interval = [&](Part part) -> const Interval& {
            return part == Part::One ? one : part == Part::Sine ? sines : cosines;
        };
        // Dividing by one is exact, so sin and cos keep their intervals.
        return divideIntervals(lower, upper, interval(quotient.numerator), interval(quotient.denominator));
    });
}

// An inverse trigonometric function of MPFR, in radians (0 units per turn) or in units per turn.
using InverseFunction = int (*)(mpfr_ptr, mpfr_srcptr, unsigned long, mpfr_rnd_t);

int arcSineOf(mpfr_ptr y, mpfr_srcptr x, unsigned long unitsPerTurn, mpfr_rnd_t rounding)
{
    return unitsPerTurn == 0 ? mpfr_asin(y, x, rounding) : mpfr_asinu(y, x, unitsPerTurn, rounding);
}

int arcCosineOf(mpfr_ptr y, mpfr_srcptr x, unsigned long unitsPerTurn, mpfr_rnd_t rounding)
{
    return unitsPerTurn == 0 ? mpfr_acos(y, x, rounding) : mpfr_acosu(y, x, unitsPerTurn, rounding);
}

int arcTangentOf(mpfr_ptr y, mpfr_srcptr x, unsigned long unitsPerTurn, mpfr_rnd_t rounding)
{
    return unitsPerTurn == 0 ? mpfr_atan(y, x, rounding) : mpfr_atanu(y, x, unitsPerTurn, rounding);
}

// atan2(1, x), which falls from 180° to 0° as x rises.
int arcCotangentOf(mpfr_ptr y, mpfr_srcptr x, unsigned long unitsPerTurn, mpfr_rnd_t rounding)
{
    const mpfr::Value one(Float80::fromInteger(1));
    return unitsPerTurn == 0 ? mpfr_atan2(y, one, x, rounding) : mpfr_atan2u(y, one, x, unitsPerTurn, rounding);
}

// The inverses in the order of ExactFunction from ArcSine. Arc csc and Arc sec are Arc sin and Arc cos of the
// exact reciprocal; all but Arc tan and Arc cot take arguments within ±1 only.
struct Inverse {
    InverseFunction evaluate;
    Direction direction;
    bool ofReciprocal;
    bool withinOne;
};
constexpr Inverse inverses[] = {
    {arcSineOf, Direction::Rising, false, true},     {arcCosineOf, Direction::Falling, false, true},
    {arcTangentOf, Direction::Rising, false, false}, {arcSineOf, Direction::Rising, true, true},
    {arcCosineOf, Direction::Falling, true, true},   {arcCotangentOf, Direction::Falling, false, false},
};

FixedResult inverseTrigonometric(ExactFunction function, mpq_srcptr x, unsigned base, AngleUnit unit,
                                 const ExactPrecision& limits)
{
    const Inverse& inverse =
        inverses[static_cast<std::size_t>(function) - static_cast<std::size_t>(ExactFunction::ArcSine)];
    Rational argument;
    if (inverse.ofReciprocal) {
        if (mpq_sgn(x) == 0) return FixedResult::failure(FixedStatus::OutsideDomain);
        mpq_inv(argument, x);
    } else {
        mpq_set(argument, x);
    }
    if (inverse.withinOne) {
        Rational magnitude;
        mpq_abs(magnitude, argument);
        if (mpz_cmp(magnitude.numerator(), magnitude.denominator()) > 0) {
            return FixedResult::failure(FixedStatus::OutsideDomain);
        }
    }
    const unsigned long unitsPerTurn = unit == AngleUnit::Degrees ? degreesPerTurn : 0;
    return roundBetweenBounds(base, firstPrecision(base, 8, 0), limits,
                              [&](mpfr_prec_t working, mpfr_ptr lower, mpfr_ptr upper) {
                                  return monotonicBounds(argument, inverse.direction, working, lower, upper,
                                                         [&](mpfr_ptr y, mpfr_srcptr a, mpfr_rnd_t rounding) {
                                                             return inverse.evaluate(y, a, unitsPerTurn, rounding);
                                                         });
                              });
}

// ---- √, log and the powers of x

FixedResult oneResult()
{
    return {FixedNumber{.integerPart = 1}, FixedStatus::Ok};
}

FixedResult squareRoot(mpq_srcptr x, unsigned base, const ExactPrecision& limits)
{
    if (mpq_sgn(x) < 0) return FixedResult::failure(FixedStatus::OutsideDomain);
    return monotonicFunction(x, Direction::Rising, base, firstPrecision(base, integerBits(x) / 2 + 1, 0), limits,
                             mpfr_sqrt);
}

FixedResult commonLogarithm(mpq_srcptr x, unsigned base, const ExactPrecision& limits)
{
    if (mpq_sgn(x) <= 0) return FixedResult::failure(FixedStatus::OutsideDomain);
    return monotonicFunction(x, Direction::Rising, base, firstPrecision(base, 8, 0), limits, mpfr_log10);
}

// The bits of a result's integer part below which it rounds to zero whatever its digits: less than a quarter
// of the grid's last unit.
long vanishingBits(unsigned base)
{
    return -(gridBits(base) + 3);
}

FixedResult exponential(ExactFunction function, mpq_srcptr x, unsigned base, const ExactPrecision& limits)
{
    if (mpq_sgn(x) == 0) return oneResult();
    // The result's size from the exponent, roughly, decides overflow and a result too small to show.
    const unsigned long powerBase = function == ExactFunction::TwoToX ? 2 : 10;
    const double bitsPerUnit =
        function == ExactFunction::EToX ? std::log2(std::exp(1.0)) : std::log2(static_cast<double>(powerBase));
    const double resultBits = mpq_get_d(x) * bitsPerUnit;
    if (resultBits > 130) return FixedResult::failure(FixedStatus::Overflow);
    if (resultBits < static_cast<double>(vanishingBits(base))) return {};
    // 2^k and 10^k are exact rationals, and can lie halfway between two shown numbers (2^-20 in base 10).
    if (function != ExactFunction::EToX && isInteger(x)) {
        Rational power;
        mpz_ui_pow_ui(power.numerator(), powerBase, mpz_get_ui(mpq_numref(x)));
        if (mpq_sgn(x) < 0) mpq_inv(power, power);
        return roundRational(power, base);
    }
    const Unary evaluate = function == ExactFunction::TwoToX   ? mpfr_exp2
                           : function == ExactFunction::TenToX ? mpfr_exp10
                                                               : mpfr_exp;
    // The argument's rounding error is multiplied by the result and by x's size.
    const long precision = firstPrecision(base, static_cast<long>(resultBits) + 1, integerBits(x) + 4);
    return monotonicFunction(x, Direction::Rising, base, precision, limits, evaluate);
}

// Sets `root` to the q-th root of `value` and returns true when it is whole.
bool perfectRoot(mpz_ptr root, mpz_srcptr value, mpz_srcptr q)
{
    if (mpz_cmp_ui(value, 1) == 0) {
        mpz_set_ui(root, 1);
        return true;
    }
    // A whole root of 2 or more makes a q-th power of at least 2^q.
    if (mpz_cmp_ui(q, mpz_sizeinbase(value, 2)) >= 0) return false;
    return mpz_root(root, value, mpz_get_ui(q)) != 0;
}

// Bounds of y^x for y > 0 and x not 0, with y and x each rounded down and up: y^x rises with y for x > 0,
// and with x for y > 1. Where the base's interval holds 1, the four corners decide.
bool powerBounds(mpq_srcptr y, mpq_srcptr x, mpfr_prec_t precision, mpfr_ptr lower, mpfr_ptr upper)
{
    ArgumentBounds bases(y, precision);
    ArgumentBounds exponents(x, precision);
    if (bases.exact && exponents.exact) {
        boundsAroundNearest(lower, upper, mpfr_pow(lower, bases.lower, exponents.lower, MPFR_RNDN));
        return true;
    }
    const bool risingWithBase = mpq_sgn(x) > 0;
    const bool baseAboveOne = mpfr_cmp_ui(bases.lower, 1) > 0;
    const bool baseBelowOne = mpfr_cmp_ui(bases.upper, 1) < 0;
    if (baseAboveOne || baseBelowOne) {
        mpfr_srcptr lowBase = risingWithBase ? bases.lower : bases.upper;
        mpfr_srcptr highBase = risingWithBase ? bases.upper : bases.lower;
        mpfr_srcptr lowExponent = baseAboveOne ? exponents.lower : exponents.upper;
        mpfr_srcptr highExponent = baseAboveOne ? exponents.upper : exponents.lower;
        mpfr_pow(lower, lowBase, lowExponent, MPFR_RNDD);
        mpfr_pow(upper, highBase, highExponent, MPFR_RNDU);
        return true;
    }
    cornerBounds(lower, upper, bases, exponents, mpfr_pow);
    return true;
}

// log2 y for y > 0, to a double's relative precision also near 1: there it is taken from y - 1, since
// mpq_get_d truncates a base one unit of the last place below 1 to 1 - 2^-53, whose logarithm times a
// 19-digit exponent is thousands of bits off.
double binaryLogarithm(mpq_srcptr y)
{
    Rational offset;
    mpq_set_ui(offset, 1, 1);
    mpq_sub(offset, y, offset);
    const double nearOne = mpq_get_d(offset);
    if (std::fabs(nearOne) < 0.5) return std::log1p(nearOne) / std::log(2.0);
    return std::log2(mpq_get_d(y));
}

// y^x for y > 0 and x not 0.
FixedResult positivePower(mpq_srcptr y, mpq_srcptr x, unsigned base, const ExactPrecision& limits)
{
    if (mpq_cmp_ui(y, 1, 1) == 0) return oneResult();
    const double resultBits = mpq_get_d(x) * binaryLogarithm(y);
    if (resultBits > 140) return FixedResult::failure(FixedStatus::Overflow);
    if (resultBits < static_cast<double>(vanishingBits(base))) return {};

    // With x = p/q, y^x is rational exactly when y's numerator and denominator are perfect q-th powers; it is
    // then worked out exactly, since it may lie on or halfway between two shown numbers, but only while its
    // size stays small: a rational that may tie has a denominator dividing 2·base^19, and one that does not
    // tie needs no exact form. So a 39-digit exponent never builds its power.
    Rational root;
    const bool rationalRoot = isInteger(x) ? (mpq_set(root, y), true)
                                           : perfectRoot(root.numerator(), mpq_numref(y), mpq_denref(x))
                                                 && perfectRoot(root.denominator(), mpq_denref(y), mpq_denref(x));
    constexpr std::size_t exactBitsLimit = 4096;
    if (rationalRoot) {
        Integer wholeExponent;
        mpz_abs(wholeExponent, mpq_numref(x));
        const std::size_t rootBits =
            std::max(mpz_sizeinbase(root.numerator(), 2), mpz_sizeinbase(root.denominator(), 2));
        if (mpz_cmp_ui(static_cast<mpz_srcptr>(wholeExponent), exactBitsLimit) <= 0
            && mpz_get_ui(wholeExponent) * rootBits <= exactBitsLimit) {
            Rational power;
            mpz_pow_ui(power.numerator(), root.numerator(), mpz_get_ui(wholeExponent));
            mpz_pow_ui(power.denominator(), root.denominator(), mpz_get_ui(wholeExponent));
            if (mpq_sgn(x) < 0) mpq_inv(power, power);
            return roundRational(power, base);
        }
    }
    // The exponent's rounding error is multiplied by the result and by log y; the base's by x.
    const long precision = firstPrecision(base, static_cast<long>(resultBits) + 1, integerBits(x) + 8);
    return roundBetweenBounds(base, precision, limits, [&](mpfr_prec_t working, mpfr_ptr lower, mpfr_ptr upper) {
        return powerBounds(y, x, working, lower, upper);
    });
}

}  // namespace

FixedResult exactFunction(ExactFunction function, const FixedNumber& x, unsigned base, AngleUnit unit,
                          ExactPrecision precision)
{
    if (!isWellFormed(x, base)) return FixedResult::failure(FixedStatus::Malformed);
    Rational value;
    setRational(value, x, base);
    switch (function) {
    case ExactFunction::SquareRoot: return squareRoot(value, base, precision);
    case ExactFunction::CommonLogarithm: return commonLogarithm(value, base, precision);
    case ExactFunction::TwoToX:
    case ExactFunction::TenToX:
    case ExactFunction::EToX: return exponential(function, value, base, precision);
    case ExactFunction::Sine:
    case ExactFunction::Cosine:
    case ExactFunction::Tangent:
    case ExactFunction::Cosecant:
    case ExactFunction::Secant:
    case ExactFunction::Cotangent: return directTrigonometric(function, value, base, unit, precision);
    case ExactFunction::ArcSine:
    case ExactFunction::ArcCosine:
    case ExactFunction::ArcTangent:
    case ExactFunction::ArcCosecant:
    case ExactFunction::ArcSecant:
    case ExactFunction::ArcCotangent: return inverseTrigonometric(function, value, base, unit, precision);
    }
    return FixedResult::failure(FixedStatus::Malformed);
}

FixedResult exactPower(const FixedNumber& powerBase, const FixedNumber& exponent, unsigned base,
                       ExactPrecision precision)
{
    if (!isWellFormed(powerBase, base) || !isWellFormed(exponent, base)) {
        return FixedResult::failure(FixedStatus::Malformed);
    }
    Rational y;
    Rational x;
    setRational(y, powerBase, base);
    setRational(x, exponent, base);
    const int exponentSign = mpq_sgn(static_cast<mpq_srcptr>(x));
    const int baseSign = mpq_sgn(static_cast<mpq_srcptr>(y));
    if (exponentSign == 0) return oneResult();  // 0^0 too
    if (baseSign == 0) return exponentSign < 0 ? FixedResult::failure(FixedStatus::DivisionByZero) : FixedResult{};
    bool negative = false;
    if (baseSign < 0) {
        if (!isInteger(x)) return FixedResult::failure(FixedStatus::OutsideDomain);
        negative = mpz_odd_p(x.numerator()) != 0;
        mpq_neg(y, y);
    }
    FixedResult result = positivePower(y, x, base, precision);
    if (negative && result.ok() && !isZero(result.number)) result.number.negative = true;
    return result;
}

FixedResult exactHypotenuse(const FixedNumber& a, const FixedNumber& b, unsigned base, ExactPrecision precision)
{
    if (!isWellFormed(a, base) || !isWellFormed(b, base)) return FixedResult::failure(FixedStatus::Malformed);
    Rational first;
    Rational second;
    setRational(first, a, base);
    setRational(second, b, base);
    mpq_mul(first, first, first);
    mpq_mul(second, second, second);
    mpq_add(first, first, second);
    return squareRoot(first, base, precision);
}

FixedNumber exactPi(unsigned base)
{
    // π on the grid of each base is worked out once, the first time it is asked for: the key then costs no
    // more than its Floating Point form, which copies a constant.
    static const std::array<FixedNumber, largestBase + 1> rounded = [] {
        std::array<FixedNumber, largestBase + 1> table{};
        for (unsigned each = smallestBase; each <= largestBase; ++each) {
            const auto bound = [](mpfr_prec_t, mpfr_ptr lower, mpfr_ptr upper) {
                mpfr_const_pi(lower, MPFR_RNDD);
                mpfr_const_pi(upper, MPFR_RNDU);
                return true;
            };
            table[each] = roundBetweenBounds(each, firstPrecision(each, 2, 0), ExactPrecision{}, bound).number;
        }
        return table;
    }();
    return isSupportedBase(base) ? rounded[base] : FixedNumber{};
}

}  // namespace velmora
