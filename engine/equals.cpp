#include "engine/equals.h"

#include "engine/arithmetic.h"
#include "engine/entry_conversion.h"
#include "engine/operators.h"
#include "engine/show_result.h"
#include "fixedpoint/fixed_multiply.h"
#include "fixedpoint/format_fixed.h"
#include "fixedpoint/parse_fixed.h"
#include "fixedpoint/power_of_base.h"
#include "floatfn/exponential_kernels.h"
#include "floatfn/float_text.h"
#include "floatfn/x87.h"

namespace velmora {
namespace {

bool isWhole(const FixedNumber& number)
{
    return number.fractionPart == 0;
}

// A whole number as the exact power takes it: without the zeros after a point (2.0 is 2).
FixedNumber wholePart(FixedNumber number)
{
    number.fractionDigits = 0;
    number.leadingZeros = 0;
    return number;
}

bool isOdd(long double whole)
{
    long double half = whole / 2;
    return x87::roundToInteger(half) != half;
}

// powerBase ^ exponent on the float registers, as one y × log2 x step and a power of two. A negative base
// takes a whole exponent only, and its result is negative for an odd one; zero to a negative power is a
// division by zero. Returns nothing for an error.
std::optional<long double> floatPower(long double powerBase, long double exponent)
{
    x87::resetUnit(powerBase, exponent);
    if (powerBase == 0.0L) {
        if (exponent < 0.0L) return std::nullopt;
        return exponent == 0.0L ? 1.0L : 0.0L;
    }
    bool negate = false;
    if (powerBase < 0.0L) {
        if (x87::roundToInteger(exponent) != exponent) return std::nullopt;
        negate = isOdd(exponent);
        powerBase = -powerBase;
    }
    long double result = powerOfTwo(x87::timesLog2(exponent, powerBase));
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
    std::optional<long double> result = state.floatY;
    if (state.pendingOp != PendingOp::None) {
        result = floatOperation(state.pendingOp, state.floatY, state.floatX);
    } else if (state.powerPending) {
        result = floatPower(state.floatY, state.floatX);
    } else if (state.hypPending) {
        x87::resetUnit();
        long double y = state.floatY * state.floatY;
        long double x = state.floatX * state.floatX;
        result = x87::squareRoot(x + y);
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
            showExact(state,
                      powerOfBase(wholePart(state.operandNumber), wholePart(state.workNumber), state.numberBase));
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
        state.floatY = 0.0L;
    }

    std::string shown;
    if (state.floatMode) {
        long double product = state.floatY;
        long double scale = static_cast<long double>(state.numberBase * state.numberBase);
        x87::resetUnit(product, scale);
        product = ofNothing ? 0.0L : product * state.floatX;
        long double percentage = product / scale;
        x87::pin(percentage);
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
