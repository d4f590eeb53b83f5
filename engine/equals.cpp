#include "engine/equals.h"

#include "engine/arithmetic.h"
#include "engine/entry_conversion.h"
#include "engine/operators.h"
#include "engine/show_result.h"
#include "fixedpoint/fixed_multiply.h"
#include "fixedpoint/format_fixed.h"
#include "fixedpoint/parse_fixed.h"
#include "fixedpoint/power_of_base.h"
#include "floatfn/float_text.h"
#include "floatfn/float_functions.h"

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

void showExact(CalculatorState& state, const FixedResult& result)
{
    if (!result.ok()) {
        showError(state);
        return;
    }
    state.displayText = formatFixed(result.number, state.numberBase).text;
    showResult(state);
}

}  // namespace

void evaluateFloatEquals(CalculatorState& state)
{
    std::optional<Float80> result = state.floatY;
    if (state.pendingOp != PendingOp::None) {
        result = floatOperation(state.pendingOp, state.floatY, state.floatX);
    } else if (state.powerPending) {
        result = floatPower(state.floatY, state.floatX);
    } else if (state.hypPending) {
        const Float80 y = multiply(state.floatY, state.floatY, Rounding::ToNearest);
        const Float80 x = multiply(state.floatX, state.floatX, Rounding::ToNearest);
        result = squareRoot(add(x, y, Rounding::ToNearest), Rounding::ToNearest);
    }
    if (!result) {
        showError(state);
        return;
    }
    showFloatResult(state, *result);
}

void evaluateEquals(CalculatorState& state)
{
    state.ui.operatorIndicator = "=";
    finishCalculation(state);
}

void finishCalculation(CalculatorState& state)
{
    bool anythingPending = state.pendingOp != PendingOp::None || state.powerPending || state.hypPending;
    if (!anythingPending) return;

    if (!state.floatMode) {
        if (state.pendingOp != PendingOp::None) {
            showExact(state, fixedOperation(state.pendingOp, state.operandNumber, state.workNumber, state.numberBase));
            return;
        }
        if (state.powerPending && isWhole(state.operandNumber) && isWhole(state.workNumber)) {
            showExact(state, powerOfBase(state.operandNumber, state.workNumber, state.numberBase));
            return;
        }
    }
    evaluateFloatEquals(state);
}

void pressPercent(CalculatorState& state)
{
    PendingOp waiting = state.pendingOp;
    // Without a first operand the percentage is of nothing: 0 (never -0), held as the first operand.
    const bool ofNothing = !state.operandHeld;
    if (ofNothing) {
        state.operandHeld = true;
        state.operandNumber = FixedNumber{};
        state.operandIntegerText = "0";
        state.operandFractionText.clear();
        state.floatY = Float80{};
    }

    std::string shown;
    if (state.floatMode) {
        const Float80 scale = Float80::fromUnsigned(std::uint64_t{state.numberBase} * state.numberBase);
        const Float80 product = ofNothing ? Float80{} : multiply(state.floatY, state.floatX, Rounding::ToNearest);
        const Float80 percentage = divide(product, scale, Rounding::ToNearest);
        if (cannotShow(product, state.numberBase)) {
            showError(state);
            return;
        }
        if (waiting == PendingOp::None) state.floatY = product;
        FloatText text = floatToText(percentage, state.numberBase, false);
        if (text.outOfRange) {
            showError(state);
            return;
        }
        shown = std::move(text.displayText);
    } else {
        FixedResult product =
            ofNothing ? FixedResult{} : fixedMultiply(state.operandNumber, state.workNumber, state.numberBase);
        // ".01" read in the current base: 1/100 in base 10, 1/256 in base 16, 1/64 in base 8, 1/4 in base 2.
        FixedNumber hundredth = parseFixed(".01", state.numberBase).number;
        FixedResult percentage = product.ok() ? fixedMultiply(product.number, hundredth, state.numberBase) : product;
        if (!percentage.ok()) {
            showError(state);
            return;
        }
        if (waiting == PendingOp::None) {
            // With nothing waiting the product becomes the held first operand.
            holdExactOperand(state, product.number);
        }
        shown = formatFixed(percentage.number, state.numberBase).text;
    }

    // The percentage counts as a number entered: every form of the current number follows the shown text.
    showEntry(state, std::move(shown));
}

}  // namespace velmora
