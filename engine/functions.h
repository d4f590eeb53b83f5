// The one-step function keys: +/-, square root, x^2, 1/x, pi, the six trigonometric keys, Log and the
// three powers. They compute on the float form of the current number.
#pragma once

#include "engine/calculator_state.h"
#include "engine/command_id.h"

namespace velmora {

// One of ChangeSign, SquareRoot, Square, Reciprocal, Pi, Sin to Cot, Log, TwoToX, TenToX, EToX.
void applyFunction(CalculatorState& state, CommandId command);

}  // namespace velmora
