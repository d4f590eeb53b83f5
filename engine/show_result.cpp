#include "engine/show_result.h"

#include "engine/entry.h"
#include "fixedpoint/format_fixed.h"
#include "floatfn/float_text.h"

#include <utility>

namespace velmora {
namespace {

// A result or an error ends the calculation under way; the current number is zero until the shown text
// says otherwise.
void endCalculation(CalculatorState& state)
{
    state.calculation.reset();
    keepCurrentNumber(state, HeldNumber{});
}

}  // namespace

void showResult(CalculatorState& state, std::string_view text)
{
    endCalculation(state);
    showNumberText(state, text);
}

void showExactResult(CalculatorState& state, const FixedResult& result)
{
    if (!result.ok()) {
        showError(state);
        return;
    }
    showResult(state, formatFixed(result.number, state.modes.base).text);
}

void showFloatResult(CalculatorState& state, Float80 value, LastDigit lastDigit)
{
    const FloatText text = floatToText(value, state.modes.base, lastDigit == LastDigit::Raised);
    if (text.outOfRange) {
        showError(state);
        return;
    }
    showResult(state, text.displayText);
}

std::string numberText(const HeldNumber& number, const Modes& modes)
{
    // A typed number that Floating Point cannot show (19 digits at 2^63 or more) is written with the digits
    // it was typed with, which its exact form holds: the error text is no number.
    if (modes.floatingPoint && canShowFloat(number.floating, modes.base)) {
        return floatToText(number.floating, modes.base, false).displayText;
    }
    return formatFixed(number.exact, modes.base).text;
}

std::optional<TapeEntry> beginStep(CalculatorState& state, CommandId key, Operands operands)
{
    if (!state.ui.tapeWanted) return std::nullopt;
    TapeEntry entry;
    entry.step = key;
    entry.modes = state.modes;
    if (operands == Operands::Two && state.calculation) {
        entry.first = numberText(state.calculation->firstOperand, state.modes);
    }
    // Written as the display writes a result, so that a typed ".5" reads 0.5 and an empty display still
    // gives the number that the key takes: the one last entered.
    entry.second = numberText(currentNumber(state), state.modes);
    return entry;
}

void reportShownStep(CalculatorState& state, std::optional<TapeEntry>&& step)
{
    reportStep(state, std::move(step), [&state] { return state.ui.display; });
}

void showError(CalculatorState& state)
{
    endCalculation(state);
    // The error text has no value: the current number behind it is zero.
    showKeptNumber(state, outOfRangeText, HeldNumber{});
    state.errorShown = true;
}

}  // namespace velmora
