// The memory keys MC, MR, MS, M+ and M-. The memory is kept in both number forms side by side.
#pragma once

#include "engine/calculator_state.h"

namespace velmora {

void memoryClear(CalculatorState& state);
void memoryRecall(CalculatorState& state);
void memoryStore(CalculatorState& state);
void memoryAdd(CalculatorState& state);
void memorySubtract(CalculatorState& state);

}  // namespace velmora
