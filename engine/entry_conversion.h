// The entry conversion: after every entry key and after Back Space the text on the display is turned into
// the other forms of the current number, so that whatever command follows finds them ready.
#pragma once

#include "engine/calculator_state.h"

namespace velmora {

// Derives the current number's forms from displayText (the text the display shows).
void convertEntry(CalculatorState& state);

}  // namespace velmora
