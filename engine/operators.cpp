#include "engine/operators.h"

#include "engine/arithmetic.h"
#include "engine/entry_conversion.h"
#include "engine/show_result.h"
#include "fixedpoint/format_fixed.h"
#include "fixedpoint/parse_fixed.h"
#include "floatfn/float_text.h"

namespace velmora {
namespace {

// The number on the display becomes the held first operand: exactly as shown, and as the float form of
// the entry.
void holdDisplayedOperand(CalculatorState& state)
{
    ParseResult parsed = parseFixed(state.ui.display, state.numberBase);
    FixedText text = formatFixed(parsed.number, state.numberBase);
    state.operandNumber = parsed.number;
    state.operandIntegerText = text.integerText();
    state.operandFractionText = text.fractionText();
    state.floatY = state.floatX;
}

Evaluation captureOperand(CalculatorState& state)
{
    state.operandHeld = true;
    if (state.floatMode) {
        state.operandNumber = state.workNumber;
        state.operandIntegerText = state.integerText;
        state.operandFractionText = state.fractionText;
        state.floatY = state.floatX;
    } else {
        holdDisplayedOperand(state);
    }
    return Evaluation::Done;
}

Evaluation evaluateFloat(CalculatorState& state, bool typedSince)
{
    if (state.pendingOp == PendingOp::None) {
        if (typedSince) state.floatY = state.floatX;
        return Evaluation::Done;
    }
    std::optional<Float80> result = floatOperation(state.pendingOp, state.floatY, state.floatX);
    if (!result || cannotShow(*result, state.numberBase)) {
        showError(state);
        return Evaluation::Failed;
    }
    state.floatY = *result;
    state.pendingOp = PendingOp::None;
    return Evaluation::Done;
}

Evaluation evaluateExact(CalculatorState& state, bool typedSince)
{
    if (state.pendingOp == PendingOp::None) {
        if (typedSince) holdDisplayedOperand(state);
        return Evaluation::Done;
    }
    // A division by an empty entry waits for its divisor; the held operand stays.
    if (state.pendingOp == PendingOp::Divide && !typedSince) return Evaluation::Done;

    FixedResult result = fixedOperation(state.pendingOp, state.operandNumber, state.workNumber, state.numberBase);
    if (!result.ok()) {
        showError(state);
        return Evaluation::Failed;
    }
    holdExactOperand(state, result.number);
    state.pendingOp = PendingOp::None;
    return Evaluation::Done;
}

void emptyDisplay(CalculatorState& state)
{
    state.displayText.clear();
    showDisplay(state, state.displayText);
    state.pointEntered = false;
}

}  // namespace

void holdExactOperand(CalculatorState& state, const FixedNumber& number)
{
    FixedText text = formatFixed(number, state.numberBase);
    state.operandNumber = number;
    state.operandIntegerText = text.integerText();
    state.operandFractionText = text.fractionText();
    state.floatY = textToFloat(text.text, state.numberBase).value_or(Float80{});
}

Evaluation evaluatePending(CalculatorState& state)
{
    bool typedSince = !state.ui.display.empty();
    Evaluation outcome = !state.operandHeld ? captureOperand(state)
                         : state.floatMode  ? evaluateFloat(state, typedSince)
                                            : evaluateExact(state, typedSince);
    if (outcome == Evaluation::Done) emptyDisplay(state);
    return outcome;
}

void pressOperator(CalculatorState& state, CommandId command)
{
    struct Operator {
        CommandId command;
        PendingOp op;
        const char* sign;
    };
    static constexpr Operator operators[] = {
        {CommandId::Add, PendingOp::Add, "+"},
        {CommandId::Subtract, PendingOp::Subtract, "-"},
        {CommandId::Multiply, PendingOp::Multiply, "x"},
        {CommandId::Divide, PendingOp::Divide, "/"},
    };
    for (const Operator& key : operators) {
        if (key.command != command) continue;
        state.ui.operatorIndicator = key.sign;
        if (evaluatePending(state) == Evaluation::Done) state.pendingOp = key.op;
        return;
    }
}

void pressHypotenuse(CalculatorState& state)
{
    if (evaluatePending(state) == Evaluation::Done) state.hypPending = true;
}

void pressPower(CalculatorState& state)
{
    if (evaluatePending(state) == Evaluation::Done) state.powerPending = true;
}

}  // namespace velmora
