#include "engine/show_result.h"

#include "engine/entry_conversion.h"
#include "floatfn/float_text.h"

#include <algorithm>

namespace velmora {
namespace {

// Where the caret stands after a result: the 33rd character, or the end of a shorter text.
constexpr std::size_t resultCaret = 33;

}  // namespace

void showResultText(CalculatorState& state)
{
    showDisplay(state, state.displayText);
    state.ui.caret = std::min(resultCaret, state.ui.display.size());
}

void showEntry(CalculatorState& state, std::string text)
{
    state.displayText = std::move(text);
    showResultText(state);
    convertEntry(state);
}

void showResult(CalculatorState& state)
{
    showResultText(state);

    state.operandHeld = false;
    state.hypPending = false;
    state.powerPending = false;
    state.reciprocalPending = false;
    state.pendingOp = PendingOp::None;

    std::string_view shown = state.ui.display;
    if (shown.starts_with('*')) shown = {};
    parseDisplayedNumber(state, shown);
    renewNumberParts(state);
    state.floatY = Float80{};
    state.floatX = textToFloat(shown, state.numberBase).value_or(Float80{});
}

void showFloatResult(CalculatorState& state, Float80 value)
{
    state.displayText = floatToText(value, state.numberBase, state.reciprocalPending).displayText;
    showResult(state);
}

void showError(CalculatorState& state)
{
    state.displayText = outOfRangeText;
    showResult(state);
}

}  // namespace velmora
