/*
 * Forgets the calculation and operator indicator, then clearEntryOnly does the rest.
 */
#include "engine/clear_all.h"

#include "engine/entry.h"

namespace velmora {

void clearAll(CalculatorState& state)
{
    state.calculation.reset();
    state.ui.operatorIndicator = blankText;
    clearEntryOnly(state);
}

}  // namespace velmora
