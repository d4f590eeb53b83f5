#include "engine/clear_all.h"

namespace velmora {

void clearAll(CalculatorState& state)
{
    state.displayText.clear();
    state.formatText.clear();
    state.entryText.clear();
    state.integerText.clear();
    state.fractionText.clear();
    state.floatIntegerText.clear();
    state.floatFractionText.clear();

    state.hypPending = false;
    state.powerPending = false;
    state.reciprocalPending = false;
    state.pendingOp = PendingOp::None;
    state.pointEntered = false;

    showDisplay(state, state.displayText);
    state.ui.focusRequested = true;
    state.ui.operatorIndicator = blankText;

    state.workNumber = FixedNumber{};
    state.operandHeld = false;
    state.floatX = Float80{};
    state.floatY = Float80{};
}

}  // namespace velmora
