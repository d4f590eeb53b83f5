// The one-step keys that act on the current number alone: +/-, square root, x², 1/x, π, the six
// trigonometric keys (with Deg, Rad and Arc), Log and the three powers; and the function of x^N and HYP,
// which = completes. With the Floating Point box off every function computes exactly from the number the
// display shows and rounds once to 19 fraction digits (floatfn/exact_functions.h), and x² and 1/x are the
// exact product and quotient; with it on they compute on the 80-bit floats, tidied by the float rules.
// Result keys end the calculation under way; π and +/- act like typing and leave it waiting.
#pragma once

#include "engine/calculator_state.h"
#include "engine/command_id.h"
#include "engine/show_result.h"
#include "fixedpoint/fixed_result.h"

#include <variant>

namespace velmora {

enum class Trigonometric : std::uint8_t { Sine, Cosine, Tangent, Cosecant, Secant, Cotangent };
enum class Exponential : std::uint8_t { TwoToX, TenToX, EToX };

// What a function key gives in `modes`: the exact result with the Floating Point box off, the 80-bit float
// (an infinity or a NaN where there is no value) with it on. `key` is √, Log, 2^x, 10^x, e^x, one of the six
// trigonometric keys (its inverse under Arc), x^N or HYP; `x` is the key's argument, and for x^N and HYP
// `first` is the held first operand (the base of x^N).
using FunctionResult = std::variant<FixedResult, Float80>;
FunctionResult functionResult(CommandId key, const Modes& modes, const HeldNumber& x, const HeldNumber& first = {});

// Shows a function's result, or the out-of-range text where it has none.
void showFunctionResult(CalculatorState& state, const FunctionResult& result, LastDigit lastDigit = LastDigit::AsCut);

void changeSign(CalculatorState& state);
void pressSquareRoot(CalculatorState& state);
void pressSquare(CalculatorState& state);
void pressReciprocal(CalculatorState& state);
void pressPi(CalculatorState& state);
void pressTrigonometric(CalculatorState& state, Trigonometric key);
void pressLog(CalculatorState& state);
void pressExponential(CalculatorState& state, Exponential key);

}  // namespace velmora
