// The one-step keys that act on the current number alone: +/-, square root, x², 1/x, π, the six
// trigonometric keys (with Deg, Rad and Arc), Log and the three powers. With the Floating Point box off
// every function computes exactly from the number the display shows and rounds once to 19 fraction digits
// (floatfn/exact_functions.h), and x² and 1/x are the exact product and quotient; with it on they compute on
// the 80-bit floats, tidied by the float rules. Result keys end the calculation under way; π and +/- act
// like typing and leave it waiting. What each key computes, apart from when and on which number, is
// engine/function_result.h.
#pragma once

#include "engine/calculator_state.h"

#include <cstdint>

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
