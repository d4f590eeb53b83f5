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

bool canCopyDisplay(const CalculatorState& state)
{
    return !state.errorShown && !state.ui.display.empty();
}

}  // namespace velmora
