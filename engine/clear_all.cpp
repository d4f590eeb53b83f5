#include "engine/clear_all.h"

#include "engine/entry.h"

namespace velmora {

void clearAll(CalculatorState& state)
{
    state.calculation.reset();
    state.ui.operatorIndicator = blankText;
    clearEntryOnly(state);
}

void clearEntryOnly(CalculatorState& state)
{
    state.errorShown = false;
    state.ui.show("");
    keepCurrentNumber(state, HeldNumber{});
    state.ui.focusRequested = true;
}

}  // namespace velmora
