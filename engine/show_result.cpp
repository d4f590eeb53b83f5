#include "engine/show_result.h"

#include "engine/entry.h"
#include "fixedpoint/format_fixed.h"
#include "floatfn/float_text.h"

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

void showError(CalculatorState& state)
{
    endCalculation(state);
    // The error text has no value: the current number behind it is zero.
    showKeptNumber(state, outOfRangeText, HeldNumber{});
    state.errorShown = true;
}

}  // namespace velmora
