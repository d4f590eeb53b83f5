#include "engine/control_id.h"

#include "engine/window_commands.h"

namespace velmora {

void runControl(CalculatorState& state, ControlId control, std::string_view pasted,
                const NumberConventions& conventions)
{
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

}  // namespace velmora
