#include "engine/current_number.h"

#include "fixedpoint/parse_fixed.h"
#include "floatfn/float_text.h"

namespace velmora {
namespace {

// Entry keys only let digits of the base, one point and a leading minus onto the display, and a result is
// written by the calculator itself, so the exact reading cannot fail there; the error text never reaches
// this, because it is shown with its own value of zero.
HeldNumber readDisplay(const CalculatorState& state)
{
    const std::string& text = state.ui.display;
    return {parseFixed(text, state.modes.base).number,
            textToFloat(text, state.modes.base).value_or(state.current.value.floating)};
}

}  // namespace

const HeldNumber& currentNumber(CalculatorState& state)
{
    if (state.current.unread) {
        state.current.value = readDisplay(state);
        state.current.unread = false;
    }
    return state.current.value;
}

HeldNumber peekCurrentNumber(const CalculatorState& state)
{
    return state.current.unread ? readDisplay(state) : state.current.value;
}

void showTypedNumber(CalculatorState& state, std::string_view text)
{
    // An empty text keeps the float of the text before it, so that text is read first.
    if (text.empty()) currentNumber(state);
    state.ui.show(text);
    state.current.unread = true;
}

void showKeepingNumber(CalculatorState& state, std::string_view text)
{
    currentNumber(state);
    state.ui.show(text);
}

void keepCurrentNumber(CalculatorState& state, const HeldNumber& number)
{
    state.current = {number, false};
}

}  // namespace velmora
