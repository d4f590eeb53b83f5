#include "engine/functions.h"

#include "engine/entry.h"
#include "engine/equals.h"
#include "engine/function_result.h"
#include "engine/show_result.h"
#include "fixedpoint/fixed_multiply.h"
#include "fixedpoint/parse_fixed.h"
#include "fixedpoint/format_fixed.h"
#include "floatfn/exact_functions.h"
#include "floatfn/float_functions.h"
#include "floatfn/float_text.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace velmora {
namespace {

// π as base 10 shows it in Floating Point, one digit short of what the 80-bit constant holds.
constexpr std::string_view piText = "3.141592653589793238";

bool displayIsEmpty(const CalculatorState& state)
{
    return state.ui.display.empty();
}

// A one-step function key: its argument, as the display shows it, gives the result that ends the
// calculation under way.
void pressFunctionKey(CalculatorState& state, CommandId key, FloatReading reading)
{
    std::optional<TapeEntry> step = beginStep(state, key, Operands::One);
    showFunctionResult(state, functionResult(key, state.modes, functionArgument(state, reading)));
    reportShownStep(state, std::move(step));
}

}  // namespace

void pressPi(CalculatorState& state)
{
    // The exact mode shows the number nearest π with 19 fraction digits of the base, and computes with it.
    // Floating Point shows the familiar 18 decimals in base 10 and π written in their own digits in the other
    // bases, and keeps the full 80-bit π behind them.
    const unsigned base = state.modes.base;
    if (!state.modes.floatingPoint) {
        const FixedNumber nearest = exactPi(base);
        showKeptNumber(state, formatFixed(nearest, base).text, {nearest, pi()});
        return;
    }
    const std::string shown = base == 10 ? std::string(piText) : floatToText(pi(), base, false).displayText;
    showKeptNumber(state, shown, {parseFixed(shown, base).number, pi()});
}

void changeSign(CalculatorState& state)
{
    toggleSign(state);
}

void pressSquare(CalculatorState& state)
{
    if (displayIsEmpty(state)) return;
    std::optional<TapeEntry> step = beginStep(state, CommandId::Square, Operands::One);
    if (!state.modes.floatingPoint) {
        const FixedNumber& x = currentNumber(state).exact;
        showExactResult(state, fixedMultiply(x, x, state.modes.base));
    } else {
        const Float80 x = functionArgument(state, FloatReading::ShownDigits).floating;
        showFloatResult(state, multiply(x, x, Rounding::ToNearest));
    }
    reportShownStep(state, std::move(step));
}

void pressReciprocal(CalculatorState& state)
{
    if (displayIsEmpty(state)) return;
    // 1 / x as the = key computes it, with 1 as the first operand; the last digit of an unfinished quotient
    // is raised.
    state.calculation = Calculation{{FixedNumber{.integerPart = 1}, Float80::fromInteger(1)}, Waiting::Divide};
    finishCalculation(state, LastDigit::Raised, CommandId::Reciprocal);
}

void pressSquareRoot(CalculatorState& state)
{
    if (displayIsEmpty(state)) return;
    pressFunctionKey(state, CommandId::SquareRoot, FloatReading::ShownDigits);
}

void pressLog(CalculatorState& state)
{
    if (displayIsEmpty(state)) return;
    pressFunctionKey(state, CommandId::Log, FloatReading::ShownDigits);
}

void pressExponential(CalculatorState& state, Exponential key)
{
    // e^x needs a number; 2^x and 10^x take the current number (2^x right after C shows 1).
    if (key == Exponential::EToX && displayIsEmpty(state)) return;
    static constexpr CommandId keys[] = {CommandId::TwoToX, CommandId::TenToX, CommandId::EToX};
    pressFunctionKey(state, keys[static_cast<std::size_t>(key)], FloatReading::ShownDigits);
}

void pressTrigonometric(CalculatorState& state, Trigonometric key)
{
    static constexpr CommandId keys[] = {CommandId::Sin, CommandId::Cos, CommandId::Tan,
                                         CommandId::Csc, CommandId::Sec, CommandId::Cot};
    pressFunctionKey(state, keys[static_cast<std::size_t>(key)], FloatReading::WholeNumber);
}

}  // namespace velmora
