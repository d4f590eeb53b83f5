#include "engine/memory.h"

#include "engine/arithmetic.h"
#include "engine/entry.h"
#include "engine/operators.h"
#include "engine/show_result.h"
#include "fixedpoint/format_fixed.h"

namespace velmora {
namespace {

// M+ and M-: the memory changes in both forms, then a waiting operation completes as after MS. A memory
// sum that does not fit is the overflow error, and the memory stays as it was.
void changeMemory(CalculatorState& state, Operation operation)
{
    if (!state.memory) {
        memoryStore(state);
        return;
    }
    const HeldNumber& x = currentNumber(state);
    FixedResult sum = fixedOperation(operation, state.memory->exact, x.exact, state.modes.base);
    if (!sum.ok()) {
        showError(state);
        return;
    }
    state.memory =
        HeldNumber{sum.number, floatOperation(operation, state.memory->floating, x.floating).value_or(Float80{})};
    state.ui.memoryIndicator = "M";
    static_cast<void>(evaluatePending(state));
}

}  // namespace

void memoryClear(CalculatorState& state)
{
    state.memory.reset();
    state.ui.memoryIndicator = blankText;
}

void memoryRecall(CalculatorState& state)
{
    // The memory becomes the current number; a waiting operation and the held operand stay, so the recalled
    // number can be the second operand. The display shows the exact form of the memory.
    const HeldNumber recalled = state.memory.value_or(HeldNumber{});
    showKeptNumber(state, formatFixed(recalled.exact, state.modes.base).text, recalled);
}

void memoryStore(CalculatorState& state)
{
    state.memory = currentNumber(state);
    state.ui.memoryIndicator = "M";
    static_cast<void>(evaluatePending(state));
}

void memoryAdd(CalculatorState& state)
{
    changeMemory(state, Operation::Add);
}

void memorySubtract(CalculatorState& state)
{
    changeMemory(state, Operation::Subtract);
}

}  // namespace velmora
