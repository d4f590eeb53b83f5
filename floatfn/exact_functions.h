// The function keys of the exact mode: √, log, 2^x, 10^x, e^x, the six trigonometric functions and their
// inverses in degrees or radians, x^N, the hypotenuse and π. Each takes the exact number the display shows,
// never a float rounded from it, and rounds the exact function once to the nearest number with 19 fraction
// digits in the current base, so every digit shown is true. It computes on GMP's rationals and MPFR, and
// keeps nothing between calls. The Floating Point mode's 80-bit functions are in floatfn/float_functions.h.
#pragma once

#include "fixedpoint/fixed_result.h"
#include "floatfn/float_functions.h"

#include <cstdint>

namespace velmora {

enum class ExactFunction : std::uint8_t {
    SquareRoot,
    CommonLogarithm,
    TwoToX,
    TenToX,
    EToX,
    Sine,
    Cosine,
    Tangent,
    Cosecant,
    Secant,
    Cotangent,
    ArcSine,
    ArcCosine,
    ArcTangent,
    ArcCosecant,
    ArcSecant,
    ArcCotangent,
};

// How far a result may raise its working precision. An irrational result is bounded from below and above
// at a working precision, and the precision doubles until both bounds round to the same number; only a
// result that lies within 2^-capBits (relatively) of a point halfway between two shown numbers can need more,
// and no key reaches that: results that can lie on such a point are exact rationals and are rounded without
// MPFR. Should a result still reach the cap, it is refused with Undecided, which the calculator shows as the
// out-of-range text, rather than showing a last digit that is not sure. Tests lower the cap to reach it.
struct ExactPrecision {
    std::int64_t capBits = std::int64_t{1} << 16;
};

// A result: the number on the grid of 19 fraction digits in `base`, with the zeros that end its fraction
// dropped (sin 30° is 0.5 with one digit, a whole result has none) and no sign on a zero; or the reason
// there is none:
//   OutsideDomain   √ of a negative number, log of zero or less, Arc sin and Arc cos beyond ±1, Arc csc and
//                   Arc sec within it, a negative base with an exponent that is not whole;
//   DivisionByZero  a pole (tan 90°, csc 0, cot 180°) and zero to a negative power;
//   Overflow        an integer part beyond 2^128 - 1;
//   Undecided       the precision cap was reached;
//   Malformed       an argument that is not well formed in `base`.
// A tie between two shown numbers, which only an exact result can make, rounds away from zero. In degrees
// the angle is reduced modulo 360 exactly, so that multiples of 90° give exact zeros, ones and poles; radians
// of any size are reduced exactly. The Arc keys give the principal values, in degrees under `unit` Degrees:
// Arc sin and Arc csc in [-90°, 90°], Arc cos and Arc sec in [0°, 180°], Arc tan in (-90°, 90°) and Arc cot,
// atan2(1, x), in (0°, 180°).
FixedResult exactFunction(ExactFunction function, const FixedNumber& x, unsigned base, AngleUnit unit,
                          ExactPrecision precision = {});

// powerBase ^ exponent, rounded once like every other function whatever the exponent. A negative base takes a
// whole exponent only, and its result is negative for an odd one; 0^0 is 1.
FixedResult exactPower(const FixedNumber& powerBase, const FixedNumber& exponent, unsigned base,
                       ExactPrecision precision = {});

// √(a² + b²), with a² + b² exact.
FixedResult exactHypotenuse(const FixedNumber& a, const FixedNumber& b, unsigned base, ExactPrecision precision = {});

// The number nearest π with 19 fraction digits in `base`: 3.1415926535897932385 in base 10 (zero for a base
// the calculator does not have).
FixedNumber exactPi(unsigned base);

}  // namespace velmora
