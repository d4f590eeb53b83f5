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
    if (modes.floatingPoint) return floatToText(number.floating, modes.base, false).displayText;
    return formatFixed(number.exact, modes.base).text;
}

TapeEntry beginStep(CalculatorState& state, TapeStep step, Operands operands)
{
    TapeEntry entry;
    entry.step = step;
    entry.modes = state.modes;
    if (operands == Operands::Two && state.calculation)
        entry.first = numberText(state.calculation->firstOperand, state.modes);
    // An empty display still has a current number: the one last entered, which the key takes.
    entry.second = state.ui.display.empty() ? numberText(currentNumber(state), state.modes) : state.ui.display;
    return entry;
}

void reportStep(CalculatorState& state, TapeEntry step, std::string result)
{
    step.error = state.errorShown;
    step.result = step.error ? state.ui.display : std::move(result);
    state.ui.report(std::move(step));
}

void reportShownStep(CalculatorState& state, TapeEntry step)
{
    std::string shown = state.ui.display;
    reportStep(state, std::move(step), std::move(shown));
}

void showError(CalculatorState& state)
{
    endCalculation(state);
    // The error text has no value: the current number behind it is zero.
    showKeptNumber(state, outOfRangeText, HeldNumber{});
    state.errorShown = true;
}

}  // namespace velmora
