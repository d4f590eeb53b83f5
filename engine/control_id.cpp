#include "engine/control_id.h"

#include "engine/base_conversion.h"
#include "engine/clear_all.h"
#include "engine/entry.h"

namespace velmora {

void runControl(CalculatorState& state, ControlId control, std::string_view pasted,
                const NumberConventions& conventions)
{
    if (control != ControlId::BackSpace) forgetNumberBeforeLoneMinus(state);
    switch (control) {
    case ControlId::BackSpace: backSpace(state); return;
    case ControlId::ClearEntry: clearEntry(state); return;
    case ControlId::Clear: clearButton(state); return;
    case ControlId::Degrees: clickDegBox(state); return;
    case ControlId::Radians: clickRadBox(state); return;
    case ControlId::Arc: clickArcBox(state); return;
    case ControlId::FloatingPoint: clickFloatBox(state); return;
    case ControlId::Decimal: switchBase(state, NumberBase::Decimal); return;
    case ControlId::Hexadecimal: switchBase(state, NumberBase::Hexadecimal); return;
    case ControlId::Octal: switchBase(state, NumberBase::Octal); return;
    case ControlId::Binary: switchBase(state, NumberBase::Binary); return;
    case ControlId::Cut: cutDisplay(state); return;
    case ControlId::Copy: return;
    case ControlId::Paste: pasteText(state, pasted, conventions); return;
    case ControlId::Count: return;
    }
}

bool isControlMarked(const CalculatorState& state, ControlId control)
{
    const auto isBase = [&state](NumberBase base) { return state.modes.base == static_cast<unsigned>(base); };
    switch (control) {
    case ControlId::Degrees: return state.ui.degChecked;
    case ControlId::Radians: return state.ui.radChecked;
    case ControlId::Arc: return state.ui.arcChecked;
    case ControlId::FloatingPoint: return state.ui.floatChecked;
    case ControlId::Decimal: return isBase(NumberBase::Decimal);
    case ControlId::Hexadecimal: return isBase(NumberBase::Hexadecimal);
    case ControlId::Octal: return isBase(NumberBase::Octal);
    case ControlId::Binary: return isBase(NumberBase::Binary);
    case ControlId::BackSpace:
    case ControlId::ClearEntry:
    case ControlId::Clear:
    case ControlId::Cut:
    case ControlId::Copy:
    case ControlId::Paste:
    case ControlId::Count: return false;
    }
    return false;
}

bool canCopyDisplay(const CalculatorState& state)
{
    return !state.errorShown && !state.ui.display.empty();
}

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
