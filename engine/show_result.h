// The common ending of every command that produces a result: = and the function keys show the result,
// end everything pending and make the shown text the current number in both forms. An arithmetic error
// ends the same way, with the out-of-range text on the display.
#pragma once

#include "engine/calculator_state.h"

#include <string>

namespace velmora {

// Shows displayText as the result: nothing stays pending, workNumber, the number parts and floatX are read
// from the shown text (zero for the error text), and floatY is zero.
void showResult(CalculatorState& state);

// Shows displayText with the caret where a result leaves it; nothing else changes.
void showResultText(CalculatorState& state);

// Shows `text` and makes it the current number in every form, as if it had been typed: a waiting operation
// stays. Percent, pi and +/- end this way.
void showEntry(CalculatorState& state, std::string text);

// Shows a float result as the display writes it (tidied, the nineteenth digit raised while a reciprocal is
// under way, the out-of-range text when it cannot be shown), then as showResult.
void showFloatResult(CalculatorState& state, Float80 value);

// Shows the out-of-range text as the result of a failed operation: both number forms become zero and
// nothing stays pending. Every key is then ignored until the display is cleared.
void showError(CalculatorState& state);

}  // namespace velmora
