#include "engine/memory.h"

namespace velmora {

// FIXME: the memory arrives with the complete calculations; until then its keys change nothing.
void memoryClear(CalculatorState&) {}
void memoryRecall(CalculatorState&) {}
void memoryStore(CalculatorState&) {}
void memoryAdd(CalculatorState&) {}
void memorySubtract(CalculatorState&) {}

}  // namespace velmora
