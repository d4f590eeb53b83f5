// The common ending of every command that produces a result: = and the function keys show the result, end
// the calculation under way, and the shown text becomes the current number. An arithmetic error ends the
// same way, with the out-of-range text on the display.
#pragma once

#include "engine/calculator_state.h"
#include "fixedpoint/fixed_result.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

// Shows `text` as a result: nothing stays held or waiting, and the current number is the shown text's.
void showResult(CalculatorState& state, std::string_view text);

// An exact result in the current base, or the out-of-range text when the operation failed.
void showExactResult(CalculatorState& state, const FixedResult& result);

// A float result as the display writes it: the fraction tidied, its nineteenth digit raised while a
// reciprocal is under way, the out-of-range text when it cannot be shown.
enum class LastDigit : std::uint8_t { AsCut, Raised };
void showFloatResult(CalculatorState& state, Float80 value, LastDigit lastDigit = LastDigit::AsCut);

// ---- The tape

// A number as the display writes it in `modes`: the exact form, or the float with the Floating Point box on
// (a float that the display cannot show by its exact form, the digits it was typed with).
std::string numberText(const HeldNumber& number, const Modes& modes);

// What a step starts from, taken before it runs: the number its key takes, and the held first operand for
// two numbers, each written as the display writes a number in the modes of the time. Nothing while no tape
// is wanted.
enum class Operands : std::uint8_t { One, Two };
std::optional<TapeEntry> beginStep(CalculatorState& state, CommandId key, Operands operands);

// Reports a step that ended with the result that `writeResult()` writes, or with the error text when it
// failed. Nothing is written while no tape is wanted.
template <typename WriteResult>
void reportStep(CalculatorState& state, std::optional<TapeEntry>&& step, WriteResult writeResult)
{
    if (!step) return;
    step->error = state.errorShown;
    step->result = step->error ? state.ui.display : std::string(writeResult());
    state.ui.report(std::move(*step));
}

// Reports a step whose result is on the display, as = and the function keys show it.
void reportShownStep(CalculatorState& state, std::optional<TapeEntry>&& step);

// Shows the out-of-range text as the result of a failed operation: the current number becomes zero, and
// nothing is held or waits. Every calculator key is then ignored until the display is cleared.
void showError(CalculatorState& state);

}  // namespace velmora
