#include "engine/show_result.h"

#include "engine/current_number.h"
#include "fixedpoint/format_fixed.h"
#include "floatfn/float_text.h"

#include <algorithm>

namespace velmora {
namespace {

// Where the caret stands after a result, MR or a base switch: the 33rd character, or the end of a shorter
// text.
constexpr std::size_t resultCaret = 33;

void placeResultCaret(CalculatorState& state)
{
    state.ui.caret = std::min(resultCaret, state.ui.display.size());
}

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
    showEntry(state, text);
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

void showEntry(CalculatorState& state, std::string_view text)
{
    showTypedNumber(state, text);
    placeResultCaret(state);
}

void showKeptNumber(CalculatorState& state, std::string_view text, const HeldNumber& number)
{
    state.ui.show(text);
    placeResultCaret(state);
    keepCurrentNumber(state, number);
}

void showError(CalculatorState& state)
{
    endCalculation(state);
    state.ui.show(outOfRangeText);
    placeResultCaret(state);
    state.errorShown = true;
}

}  // namespace velmora
