// Clear-all: the C button's whole effect, and the first step of a cut, a switch of the Floating Point box
// and a paste over the error text. It empties the entry and drops the pending calculation; the memory, the modes and
// the held first operand stay as they were.
#pragma once

#include "engine/calculator_state.h"

namespace velmora {

// Empties every entry text and the display, blanks the operator indicator, zeroes the current value in
// both forms and floatY, ends every pending operation and asks for the focus.
void clearAll(CalculatorState& state);

}  // namespace velmora
