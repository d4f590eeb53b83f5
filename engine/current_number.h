// The current number and the display text it comes from. Typing a digit only changes the text; the exact
// number and the float are read from it once, by the first command that needs them. Whatever else changes
// the display either makes the new text the number (a result, a percentage, π, +/-, Back Space) or keeps
// the number apart from the text (an operator key emptying the display, MR, CE, a base switch).
#pragma once

#include "engine/calculator_state.h"

#include <string_view>

namespace velmora {

// The current number, read from the display text when it has not been read since it was shown: exactly, and as
// textToFloat reads it. An empty text reads as an exact zero and keeps the float the calculator had, so Back
// Space down to nothing leaves the float of the last digit.
const HeldNumber& currentNumber(CalculatorState& state);

// The same number without storing what was read, for a check that must not change the state.
HeldNumber peekCurrentNumber(const CalculatorState& state);

// Shows `text` as the number now entered: the current number is the text's, read when first needed.
void showTypedNumber(CalculatorState& state, std::string_view text);

// Shows `text` while the current number stays what it was: it is read from the old text first if need be.
void showKeepingNumber(CalculatorState& state, std::string_view text);

// Makes `number` the current number, apart from whatever the display shows.
void keepCurrentNumber(CalculatorState& state, const HeldNumber& number);

}  // namespace velmora
