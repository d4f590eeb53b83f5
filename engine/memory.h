// The memory keys MC, MR, MS, M+ and M-. The memory holds a number in both forms, exact and float, so that
// MR gives back exactly what was stored in either mode.
#pragma once

#include "engine/calculator_state.h"

namespace velmora {

void memoryClear(CalculatorState& state);
void memoryRecall(CalculatorState& state);
void memoryStore(CalculatorState& state);
void memoryAdd(CalculatorState& state);
void memorySubtract(CalculatorState& state);

}  // namespace velmora
