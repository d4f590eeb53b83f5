#include "engine/equals.h"

#include "engine/arithmetic.h"
#include "engine/entry.h"
#include "engine/operators.h"
#include "engine/show_result.h"
#include "fixedpoint/fixed_multiply.h"
#include "fixedpoint/format_fixed.h"
#include "fixedpoint/parse_fixed.h"
#include "fixedpoint/power_of_base.h"
#include "floatfn/float_text.h"
#include "floatfn/float_functions.h"

#include <optional>
#include <utility>

namespace velmora {
namespace {

bool isWhole(const FixedNumber& number)
{
    return number.fractionPart == 0;
}

bool isWhole(Float80 value)
{
    return roundToInteger(value, Rounding::ToNearest) == value;
}

bool isOdd(Float80 whole)
{
    return !isWhole(divide(whole, Float80::fromInteger(2), Rounding::ToNearest));
}

// powerBase ^ exponent in floats: |powerBase| ^ exponent rounded once. A negative base takes a whole
// exponent only, and its result is negative for an odd one; zero to a negative power is a division by zero.
// Returns nothing for an error.
std::optional<Float80> floatPower(Float80 powerBase, Float80 exponent)
{
    const Float80 zero;
    if (powerBase == zero) {
        if (exponent < zero) return std::nullopt;
        return exponent == zero ? Float80::fromInteger(1) : zero;
    }
    bool negate = false;
    if (powerBase < zero) {
        if (!isWhole(exponent)) return std::nullopt;
        negate = isOdd(exponent);
        powerBase = -powerBase;
    }
    const Float80 result = power(powerBase, exponent);
    return negate ? -result : result;
}

// Completes `calculation`, the one under way, on the floats. Showing the result or the error ends it, so it is
// read before either is shown.
void evaluateFloatEquals(CalculatorState& state, const Calculation& calculation, LastDigit lastDigit)
{
    const Float80 y = calculation.firstOperand.floating;
    const Float80 x = currentNumber(state).floating;
    std::optional<Float80> result;
    if (std::optional<Operation> operation = basicOperation(calculation.waiting)) {
        result = floatOperation(*operation, y, x);
    } else if (calculation.waiting == Waiting::Power) {
        result = floatPower(y, x);
    } else if (calculation.waiting == Waiting::Hypotenuse) {
        const Float80 sum =
            add(multiply(x, x, Rounding::ToNearest), multiply(y, y, Rounding::ToNearest), Rounding::ToNearest);
        result = squareRoot(sum, Rounding::ToNearest);
    }
    if (!result) {
        showError(state);
        return;
    }
    showFloatResult(state, *result, lastDigit);
}

// Completes `calculation`, the one under way, which showing its result or the error ends: it is read before
// either is shown.
void completeCalculation(CalculatorState& state, const Calculation& calculation, LastDigit lastDigit)
{
    if (!state.modes.floatingPoint) {
        const FixedNumber& x = currentNumber(state).exact;
        const FixedNumber& y = calculation.firstOperand.exact;
        const unsigned base = state.modes.base;
        if (std::optional<Operation> operation = basicOperation(calculation.waiting)) {
            showExactResult(state, fixedOperation(*operation, y, x, base));
            return;
        }
        if (calculation.waiting == Waiting::Power && isWhole(y) && isWhole(x)) {
            // 0^n is 0 whatever the sign of the zero, as in Floating Point: (-0)^3 shows 0, not -0.
            FixedNumber powerBase = y;
            if (isZero(powerBase)) powerBase.negative = false;
            showExactResult(state, powerOfBase(powerBase, x, base));
            return;
        }
    }
    evaluateFloatEquals(state, calculation, lastDigit);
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
