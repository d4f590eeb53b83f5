#include "engine/memory.h"

#include "engine/arithmetic.h"
#include "engine/entry.h"
#include "engine/operators.h"
#include "engine/show_result.h"
#include "fixedpoint/format_fixed.h"

#include <string>
#include <optional>
#include <utility>

namespace velmora {
namespace {

// The memory as MR shows it.
std::string memoryText(const CalculatorState& state)
{
    return formatFixed(state.memory.value_or(HeldNumber{}).exact, state.modes.base).text;
}

// MS, and M+ or M- on an empty memory, which store the number as it is; the tape names the key pressed.
void memoryStore(CalculatorState& state, CommandId pressed)
{
    std::optional<TapeEntry> step = beginStep(state, pressed, Operands::One);
    state.memory = currentNumber(state);
    state.ui.memoryIndicator = "M";
    reportStep(state, std::move(step), [&state] { return memoryText(state); });
    static_cast<void>(evaluatePending(state));
}

// M+ and M-: the memory changes in both forms, then a waiting operation completes as after MS. A memory
// sum that does not fit is the overflow error, and the memory stays as it was.
void changeMemory(CalculatorState& state, Operation operation)
{
    const CommandId pressed = operation == Operation::Add ? CommandId::MemoryAdd : CommandId::MemorySubtract;
    if (!state.memory) {
        memoryStore(state, pressed);
        return;
    }
    std::optional<TapeEntry> step = beginStep(state, pressed, Operands::One);
    const HeldNumber& x = currentNumber(state);
    FixedResult sum = fixedOperation(operation, state.memory->exact, x.exact, state.modes.base);
    if (!sum.ok()) {
        showError(state);
        reportShownStep(state, std::move(step));
        return;
    }
    state.memory =
        HeldNumber{sum.number, floatOperation(operation, state.memory->floating, x.floating).value_or(Float80{})};
    state.ui.memoryIndicator = "M";
    reportStep(state, std::move(step), [&state] { return memoryText(state); });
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
    memoryStore(state, CommandId::MemoryStore);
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
