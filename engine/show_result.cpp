#include "engine/show_result.h"

#include "engine/current_number.h"
#include "fixedpoint/format_fixed.h"
#include "floatfn/float_text.h"

#include <algorithm>

namespace velmora {
namespace {

void placeResultCaret(CalculatorState& state)
{
    state.ui.caret = std::min(resultCaret, state.ui.display.size());
}

}  // namespace

void showResult(CalculatorState& state, std::string_view text)
{
    state.calculation.reset();
    keepCurrentNumber(state, HeldNumber{});
    showTypedNumber(state, text);
    placeResultCaret(state);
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

void showError(CalculatorState& state)
{
    state.calculation.reset();
    keepCurrentNumber(state, HeldNumber{});
    state.ui.show(outOfRangeText);
    placeResultCaret(state);
    state.errorShown = true;
}

}  // namespace velmora
