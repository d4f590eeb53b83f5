// The = and % keys: they finish the pending calculation and show its result.
#pragma once

#include "engine/calculator_state.h"

namespace velmora {

void pressEquals(CalculatorState& state);
void pressPercent(CalculatorState& state);

}  // namespace velmora
