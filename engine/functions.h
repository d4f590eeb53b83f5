// The one-step keys that act on the current number alone: +/-, square root, x², 1/x, π, the six
// trigonometric keys (with Deg, Rad and Arc), Log and the three powers. Except for the exact x² and 1/x
// with the Floating Point box off they compute on the 80-bit floats, and every result is tidied by the
// float rules. Result keys end the calculation under way; π and +/- act like typing and leave it waiting.
#pragma once

#include "engine/calculator_state.h"

namespace velmora {

enum class Trigonometric : std::uint8_t { Sine, Cosine, Tangent, Cosecant, Secant, Cotangent };
enum class Exponential : std::uint8_t { TwoToX, TenToX, EToX };

void changeSign(CalculatorState& state);
void pressSquareRoot(CalculatorState& state);
void pressSquare(CalculatorState& state);
void pressReciprocal(CalculatorState& state);
void pressPi(CalculatorState& state);
void pressTrigonometric(CalculatorState& state, Trigonometric key);
void pressLog(CalculatorState& state);
void pressExponential(CalculatorState& state, Exponential key);

}  // namespace velmora
