#include "engine/window_commands.h"

#include "engine/base_conversion.h"
#include "engine/clear_all.h"
#include "engine/entry.h"

namespace velmora {

void backSpace(CalculatorState& state)
{
    const std::string& shown = state.ui.display;
    if (shown.empty()) return;
    // A negative one-digit entry is not cut down to a lone minus sign.
    if (shown.size() == 2 && shown.front() == '-') {
        clearAll(state);
        return;
    }
    state.ui.focusRequested = true;
    if (state.errorShown) {
        // What is left of the error text has no value either; once it is all gone, keys work again.
        const std::string cut = shown.substr(0, shown.size() - 1);
        state.ui.show(cut);
        state.errorShown = !cut.empty();
        return;
    }
    eraseLastCharacter(state);
}

void clearEntry(CalculatorState& state)
{
    // CE forgets the entry's number too, so that the next = or base switch reads zero rather than the number
    // that was just cleared away; the calculation under way and the memory stay.
    clearEntryOnly(state);
}

void clearButton(CalculatorState& state)
{
    clearAll(state);
}

void clickDegBox(CalculatorState& state)
{
    // Deg and Rad work as a pair: the clicked box is marked, even when it was marked already.
    state.ui.degChecked = true;
    state.ui.radChecked = false;
    state.modes.angle = AngleMode::Degrees;
}

void clickRadBox(CalculatorState& state)
{
    state.ui.radChecked = true;
    state.ui.degChecked = false;
    state.modes.angle = AngleMode::Radians;
}

void clickFloatBox(CalculatorState& state)
{
    state.ui.floatChecked = !state.ui.floatChecked;
    state.modes.floatingPoint = state.ui.floatChecked;
    clearAll(state);
}

void clickArcBox(CalculatorState& state)
{
    state.ui.arcChecked = !state.ui.arcChecked;
    state.modes.arc = state.ui.arcChecked;
}

void switchBase(CalculatorState& state, NumberBase base)
{
    const unsigned newBase = static_cast<unsigned>(base);
    if (state.modes.base == newBase) return;
    convertDisplayBase(state, newBase);
    state.ui.focusRequested = true;
}

void pasteText(CalculatorState& state, std::string_view text, const NumberConventions& conventions)
{
    // On the error text a paste starts a new calculation, as C would: nothing of the failed one is kept.
    if (state.errorShown) clearAll(state);
    pasteNumber(state, text, conventions);
}

void cutDisplay(CalculatorState& state)
{
    clearAll(state);
}

}  // namespace velmora
