#include "engine/memory.h"

#include "engine/arithmetic.h"
#include "engine/entry_conversion.h"
#include "engine/operators.h"
#include "engine/show_result.h"
#include "fixedpoint/format_fixed.h"

#include <algorithm>

namespace velmora {
namespace {

void storeCurrentValue(CalculatorState& state)
{
    state.memoryInUse = true;
    state.floatMemory = state.floatX;
    state.memoryNumber = state.workNumber;
    state.ui.memoryIndicator = "M";
}

// M+ and M-: the memory changes in both forms, then a waiting operation completes as after MS. A memory
// sum that does not fit is the overflow error, and the memory stays as it was.
void changeMemory(CalculatorState& state, PendingOp op)
{
    if (!state.memoryInUse) {
        memoryStore(state);
        return;
    }
    FixedResult sum = fixedOperation(op, state.memoryNumber, state.workNumber, state.numberBase);
    if (!sum.ok()) {
        showError(state);
        return;
    }
    state.floatMemory = floatOperation(op, state.floatMemory, state.floatX).value_or(Float80{});
    state.memoryNumber = sum.number;
    state.ui.memoryIndicator = "M";
    static_cast<void>(evaluatePending(state));
}

}  // namespace

void memoryClear(CalculatorState& state)
{
    state.memoryInUse = false;
    state.floatMemory = Float80{};
    state.memoryNumber = FixedNumber{};
    state.ui.memoryIndicator = blankText;
}

void memoryRecall(CalculatorState& state)
{
    // The memory becomes the current value; a waiting operation and the held operand stay, so the recalled
    // value can be the second operand. The display shows the exact form of the memory.
    state.floatX = state.floatMemory;
    renewFloatTexts(state);
    state.workNumber = state.memoryNumber;
    FixedText text = formatFixed(state.workNumber, state.numberBase);
    state.displayText = text.text;
    state.integerText = text.integerText();
    state.fractionText = text.fractionText();
    state.pointEntered = text.pointPosition != std::string::npos;
    showResultText(state);
}

void memoryStore(CalculatorState& state)
{
    storeCurrentValue(state);
    static_cast<void>(evaluatePending(state));
}

void memoryAdd(CalculatorState& state)
{
    changeMemory(state, PendingOp::Add);
}

void memorySubtract(CalculatorState& state)
{
    changeMemory(state, PendingOp::Subtract);
}

}  // namespace velmora
