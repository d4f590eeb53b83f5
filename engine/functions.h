// The one-step keys that act on the current number alone: +/-, square root, x^2, 1/x, pi, the six
// trigonometric keys (with Deg, Rad and Arc), Log and the three powers. Except for the exact x^2 and 1/x
// with the Floating Point box off they compute on the 80-bit registers, and every result is tidied by the
// float rules. Result keys end everything pending; pi and +/- act like typing and leave it waiting.
#pragma once

#include "engine/calculator_state.h"
#include "engine/command_id.h"

namespace velmora {

// One of ChangeSign, SquareRoot, Square, Reciprocal, Pi, Sin to Cot, Log, TwoToX, TenToX, EToX.
void applyFunction(CalculatorState& state, CommandId command);

}  // namespace velmora
