// The common ending of every command that produces a result: = and the function keys show the result, end
// the calculation under way, and the shown text becomes the current number. An arithmetic error ends the
// same way, with the out-of-range text on the display.
#pragma once

#include "engine/calculator_state.h"
#include "fixedpoint/fixed_result.h"

#include <string_view>

namespace velmora {

// Shows `text` as a result: nothing stays held or waiting, and the current number is the shown text's.
void showResult(CalculatorState& state, std::string_view text);

// An exact result in the current base, or the out-of-range text when the operation failed.
void showExactResult(CalculatorState& state, const FixedResult& result);

// A float result as the display writes it: the fraction tidied, its nineteenth digit raised while a
// reciprocal is under way, the out-of-range text when it cannot be shown.
enum class LastDigit : std::uint8_t { AsCut, Raised };
void showFloatResult(CalculatorState& state, Float80 value, LastDigit lastDigit = LastDigit::AsCut);

// Shows the out-of-range text as the result of a failed operation: the current number becomes zero, and
// nothing is held or waits. Every calculator key is then ignored until the display is cleared.
void showError(CalculatorState& state);

}  // namespace velmora
