#include "engine/equals.h"

#include "engine/arithmetic.h"
#include "engine/entry.h"
#include "engine/function_result.h"
#include "engine/operators.h"
#include "engine/show_result.h"
#include "fixedpoint/fixed_multiply.h"
#include "fixedpoint/format_fixed.h"
#include "fixedpoint/parse_fixed.h"
#include "floatfn/float_text.h"
#include "floatfn/float_functions.h"

#include <optional>
#include <utility>

namespace velmora {
namespace {

// Completes `calculation`, the one under way, which showing its result or the error ends: it is read before
// either is shown. The basic operations take the current number whole; x^N and HYP are functions, which take
// their argument as the function keys do.
void completeCalculation(CalculatorState& state, const Calculation& calculation, LastDigit lastDigit)
{
    if (std::optional<Operation> operation = basicOperation(calculation.waiting)) {
        const HeldNumber& x = currentNumber(state);
        if (!state.modes.floatingPoint) {
            showExactResult(state,
                            fixedOperation(*operation, calculation.firstOperand.exact, x.exact, state.modes.base));
            return;
        }
        const std::optional<Float80> result = floatOperation(*operation, calculation.firstOperand.floating, x.floating);
        if (!result) {
            showError(state);
            return;
        }
        showFloatResult(state, *result, lastDigit);
        return;
    }
    const CommandId key = calculation.waiting == Waiting::Power ? CommandId::Power : CommandId::Hypotenuse;
    const HeldNumber x = functionArgument(state, FloatReading::WholeNumber);
    showFunctionResult(state, functionResult(key, state.modes, x, calculation.firstOperand), lastDigit);
}

// a x b / base² for the held first operand a and the current number b, shown as the current number; the
// waiting operation stays for = to complete.
void showPercentage(CalculatorState& state)
{
    // Without a first operand the percentage is of nothing: 0 (never -0), held as the first operand.
    const bool ofNothing = !state.calculation;
    if (ofNothing) state.calculation = Calculation{};
    Calculation& calculation = *state.calculation;
    // With no basic operation waiting the product becomes the held first operand.
    const bool holdProduct = !isBasicOperation(calculation.waiting);
    const unsigned base = state.modes.base;
    const HeldNumber& x = currentNumber(state);

    std::string shown;
    if (state.modes.floatingPoint) {
        const Float80 scale = Float80::fromUnsigned(std::uint64_t{base} * base);
        const Float80 product =
            ofNothing ? Float80{} : multiply(calculation.firstOperand.floating, x.floating, Rounding::ToNearest);
        const Float80 percentage = divide(product, scale, Rounding::ToNearest);
        // The product must be shown only where it becomes the held first operand; a percentage that can be
        // shown is shown even when the product alone could not be.
        if (holdProduct) {
            if (!canShowFloat(product, base)) {
                showError(state);
                return;
            }
            calculation.firstOperand.floating = product;
        }
        FloatText text = floatToText(percentage, base, false);
        if (text.outOfRange) {
            showError(state);
            return;
        }
        shown = std::move(text.displayText);
    } else {
        FixedResult product = ofNothing ? FixedResult{} : fixedMultiply(calculation.firstOperand.exact, x.exact, base);
        // ".01" read in the current base: 1/100 in base 10, 1/256 in base 16, 1/64 in base 8, 1/4 in base 2.
        const FixedNumber hundredth = parseFixed(".01", base).number;
        FixedResult percentage = product.ok() ? fixedMultiply(product.number, hundredth, base) : product;
        // A product beyond what the exact form holds may still have a percentage that fits: the hundredth of
        // the first operand is taken first then. A product that is to be held must fit itself.
        if (!percentage.ok() && !ofNothing && !holdProduct) {
            const FixedResult part = fixedMultiply(calculation.firstOperand.exact, hundredth, base);
            if (part.ok()) percentage = fixedMultiply(part.number, x.exact, base);
        }
        if (!percentage.ok()) {
            showError(state);
            return;
        }
        if (holdProduct) calculation.firstOperand = exactOperand(product.number, base);
        shown = formatFixed(percentage.number, base).text;
    }

    // The percentage becomes the current number, kept as shown; a waiting operation stays.
    showNumberText(state, shown);
}

}  // namespace

void pressEquals(CalculatorState& state)
{
    state.ui.operatorIndicator = "=";
    finishCalculation(state);
}

void finishCalculation(CalculatorState& state, LastDigit lastDigit, std::optional<CommandId> oneNumberKey)
{
    if (!state.calculation || state.calculation->waiting == Waiting::Nothing) return;
    std::optional<TapeEntry> step = oneNumberKey
                                        ? beginStep(state, *oneNumberKey, Operands::One)
                                        : beginStep(state, waitingKey(state.calculation->waiting), Operands::Two);
    completeCalculation(state, *state.calculation, lastDigit);
    reportShownStep(state, std::move(step));
}

void pressPercent(CalculatorState& state)
{
    std::optional<TapeEntry> step = beginStep(state, CommandId::Percent, Operands::Two);
    if (step && state.calculation && state.calculation->waiting != Waiting::Nothing) {
        step->waiting = waitingKey(state.calculation->waiting);
    }
    showPercentage(state);
    reportShownStep(state, std::move(step));
}

}  // namespace velmora
