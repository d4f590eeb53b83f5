// Clear-all: the C button's whole effect, and the first step of a cut, a switch of the Floating Point box
// and a paste over the error text. It empties the display and forgets the calculation under way, its held
// first operand included; the memory and the modes stay as they were. CE's smaller part, which forgets the
// entry only, is the entry's own (clearEntryOnly in engine/entry.h).
#pragma once

#include "engine/calculator_state.h"

namespace velmora {

// Empties the display (the error text too), blanks the operator indicator, makes the current number zero,
// drops the held operand and whatever waits, and asks for the focus.
void clearAll(CalculatorState& state);

}  // namespace velmora
