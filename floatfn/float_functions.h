// The functions of the scientific keys on 80-bit numbers: the six trigonometric functions and their
// inverses in degrees or radians, the common logarithm, a power of two numbers and π. Each result is the
// exact function of its 80-bit argument rounded once to the nearest 80-bit value, so it is right to the last
// bit and the same on every processor. Degrees are exact: the angle is taken with the exact π, so sin 30 is
// 0.5, cos 90 is 0 and tan 90 is a pole. Radians of any size are reduced exactly. Where a function has no
// value (a pole, an argument outside its domain) the result is an infinity or the NaN of invalid
// operations, which the display shows as out of range. The powers 2^x, 10^x and e^x are in
// floatfn/exponential_kernels.h.
#pragma once

#include <cstdint>

#include "floatfn/float80.h"

namespace velmora {

enum class AngleUnit : std::uint8_t { Degrees, Radians };

// The angle's sine, cosine, tangent, cosecant (1 / sin), secant (1 / cos) and cotangent (cos / sin). At a
// pole the result is an infinity (tan 90°, csc 180°, cot 0).
Float80 sine(Float80 angle, AngleUnit unit);
Float80 cosine(Float80 angle, AngleUnit unit);
Float80 tangent(Float80 angle, AngleUnit unit);
Float80 cosecant(Float80 angle, AngleUnit unit);
Float80 secant(Float80 angle, AngleUnit unit);
Float80 cotangent(Float80 angle, AngleUnit unit);

// The principal values of the inverses, in `unit`: arcsine and arccosecant in [-90°, 90°], arccosine and
// arcsecant in [0°, 180°], arctangent in (-90°, 90°) and the arccotangent, atan2(1, x), in (0°, 180°), so
// that acot 0 is 90° and a negative argument gives more than 90°. The NaN of invalid operations where there
// is no value: |x| > 1 for arcsine and arccosine, |x| < 1 for arccosecant and arcsecant.
Float80 arcSine(Float80 x, AngleUnit unit);
Float80 arcCosine(Float80 x, AngleUnit unit);
Float80 arcTangent(Float80 x, AngleUnit unit);
Float80 arcCosecant(Float80 x, AngleUnit unit);
Float80 arcSecant(Float80 x, AngleUnit unit);
Float80 arcCotangent(Float80 x, AngleUnit unit);

// log10 x: -∞ for 0 (either sign), the NaN of invalid operations for x < 0.
Float80 commonLogarithm(Float80 x);

// base ^ exponent for base >= 0, rounded once. The x^N key puts its sign rule and its special cases around
// it (engine/equals.cpp).
Float80 power(Float80 base, Float80 exponent);

// π rounded to nearest.
Float80 pi();

}  // namespace velmora
