/*
 * Carries out the operator keys by folding the waiting operation into the held first operand.
 * evaluatePending completes that operation with the current number, exactly or on floats depending
 * on the Floating Point mode, and then empties the display for the next number. pressOperator sets
 * the new operation only after that. pressHypotenuse and pressPower go through waitFor, which
 * leaves a waiting basic operation or power in place. A failed step shows the error, resets the
 * calculation and reports to the tape, so a caller must check for nullptr before touching the
 * calculation.
 */
#include "engine/operators.h"

#include "engine/arithmetic.h"
#include "engine/entry.h"
#include "engine/show_result.h"
#include "fixedpoint/format_fixed.h"
#include "fixedpoint/parse_fixed.h"
#include "floatfn/float_text.h"

#include <optional>
#include <utility>

namespace velmora {
namespace {

// Tells evaluatePending whether the calculation still exists; on Failed, showError has already
// reset state.calculation.
enum class Evaluation : std::uint8_t {
    Done,    // the held first operand is ready for the next operation
    Failed,  // the operation failed: the error text is shown and nothing is held any more
};

// When basicOperation gives no operation, nothing is computed: only a number typed since the last
// key replaces the float form of the held operand.
Evaluation evaluateFloat(CalculatorState& state, Calculation& calculation, bool numberShown)
{
    const std::optional<Operation> operation = basicOperation(calculation.waiting);
    if (!operation) {
        if (numberShown) calculation.firstOperand.floating = currentNumber(state).floating;
        return Evaluation::Done;
    }
    // The step is begun before the operation runs, so the tape records the operands as they were;
    // it is empty while no tape is wanted.
    std::optional<TapeEntry> step = beginStep(state, waitingKey(calculation.waiting), Operands::Two);
    std::optional<Float80> result =
        floatOperation(*operation, calculation.firstOperand.floating, currentNumber(state).floating);
    // A result the display cannot write in the current base fails the same way as an operation
    // that gives no result.
    if (!result || !canShowFloat(*result, state.modes.base)) {
        showError(state);
        // showError has already put the error text on the display, and reportStep records it
        // because errorShown is set.
        reportShownStep(state, std::move(step));
        return Evaluation::Failed;
    }
    calculation.firstOperand.floating = *result;
    // The operation is used up here; the caller sets the next one to wait.
    calculation.waiting = Waiting::Nothing;
    // The lambda runs only when a tape step exists and no error is shown; it writes the new held
    // operand as the display would.
    reportStep(state, std::move(step), [&] { return numberText(calculation.firstOperand, state.modes); });
    return Evaluation::Done;
}

// Follows evaluateFloat on the exact form, but replaces the whole held operand, so its float form
// follows each exact result through exactOperand.
Evaluation evaluateExact(CalculatorState& state, Calculation& calculation, bool numberShown)
{
    const std::optional<Operation> operation = basicOperation(calculation.waiting);
    if (!operation) {
        if (numberShown) calculation.firstOperand = operandNumber(state);
        return Evaluation::Done;
    }
    // A division by an empty entry waits for its divisor; the held operand stays.
    if (operation == Operation::Divide && !numberShown) return Evaluation::Done;

    std::optional<TapeEntry> step = beginStep(state, waitingKey(calculation.waiting), Operands::Two);
    FixedResult result =
        fixedOperation(*operation, calculation.firstOperand.exact, currentNumber(state).exact, state.modes.base);
    if (!result.ok()) {
        showError(state);
        reportShownStep(state, std::move(step));
        return Evaluation::Failed;
    }
    calculation.firstOperand = exactOperand(result.number, state.modes.base);
    calculation.waiting = Waiting::Nothing;
    reportStep(state, std::move(step), [&] { return numberText(calculation.firstOperand, state.modes); });
    return Evaluation::Done;
}

// HYP or x^N: a basic operation still waiting (a division without its divisor) stays what = completes, and
// x^N stays before HYP.
void waitFor(CalculatorState& state, Waiting step)
{
    // evaluatePending first completes any operation it can; if that fails, nothing is held, so
    // there is nothing to mark.
    Calculation* calculation = evaluatePending(state);
    if (!calculation) return;
    Waiting& waiting = calculation->waiting;
    if (isBasicOperation(waiting) || waiting == Waiting::Power) return;
    waiting = step;
}

}  // namespace

CommandId waitingKey(Waiting waiting)
{
    switch (waiting) {
    case Waiting::Subtract: return CommandId::Subtract;
    case Waiting::Multiply: return CommandId::Multiply;
    case Waiting::Divide: return CommandId::Divide;
    case Waiting::Power: return CommandId::Power;
    case Waiting::Hypotenuse: return CommandId::Hypotenuse;
    case Waiting::Nothing:
    case Waiting::Add: break;
    }
    return CommandId::Add;
}

HeldNumber exactOperand(const FixedNumber& number, unsigned base)
{
    // The float form is read back from the formatted text in the same base; text that cannot be
    // read gives a default Float80.
    return {number, textToFloat(formatFixed(number, base).text, base).value_or(Float80{})};
}

Calculation* evaluatePending(CalculatorState& state)
{
    // This must be read before hideCurrentNumber empties the display: an empty display means no
    // number was typed since the last operator key.
    const bool numberShown = !state.ui.display.empty();
    if (!state.calculation) {
        // The first operator of a chain has nothing to complete, so the current number simply
        // becomes the held operand.
        state.calculation = Calculation{operandNumber(state)};
    } else if (state.modes.floatingPoint) {
        if (evaluateFloat(state, *state.calculation, numberShown) == Evaluation::Failed) return nullptr;
    } else {
        if (evaluateExact(state, *state.calculation, numberShown) == Evaluation::Failed) return nullptr;
    }
    Calculation& calculation = *state.calculation;
    // The display is emptied only on success; after a failure it keeps the error text.
    hideCurrentNumber(state);
    return &calculation;
}

void pressOperator(CalculatorState& state, CommandId command)
{
    struct Operator {
        CommandId command;
        Waiting operation;
        const char* sign;
    };
    // A command that is not in this table changes nothing, not even the indicator.
    static constexpr Operator operators[] = {
        {CommandId::Add, Waiting::Add, "+"},
        {CommandId::Subtract, Waiting::Subtract, "-"},
        {CommandId::Multiply, Waiting::Multiply, "x"},
        {CommandId::Divide, Waiting::Divide, "/"},
    };
    for (const Operator& key : operators) {
        if (key.command != command) continue;
        state.ui.operatorIndicator = key.sign;
        // The sign is set whether or not the evaluation succeeds, but only a calculation that
        // still exists gets the new operation.
        if (Calculation* calculation = evaluatePending(state)) calculation->waiting = key.operation;
        return;
    }
}

void pressHypotenuse(CalculatorState& state)
{
    waitFor(state, Waiting::Hypotenuse);
}

void pressPower(CalculatorState& state)
{
    waitFor(state, Waiting::Power);
}

}  // namespace velmora
