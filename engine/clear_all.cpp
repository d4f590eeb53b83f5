#include "engine/clear_all.h"

#include "engine/current_number.h"

namespace velmora {

void clearAll(CalculatorState& state)
{
    state.calculation.reset();
    state.errorShown = false;
    state.ui.show("");
    keepCurrentNumber(state, HeldNumber{});
    state.ui.focusRequested = true;
    state.ui.operatorIndicator = blankText;
}

}  // namespace velmora
