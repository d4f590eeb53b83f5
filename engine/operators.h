// The operator keys + - x /, and the first step of the two-step keys HYP and x^N: they hold the first
// operand and chain left to right without precedence.
#pragma once

#include "engine/calculator_state.h"
#include "engine/command_id.h"

namespace velmora {

// One of CommandId::Add, Subtract, Multiply, Divide.
void pressOperator(CalculatorState& state, CommandId command);
void pressHypotenuse(CalculatorState& state);
void pressPower(CalculatorState& state);

}  // namespace velmora
