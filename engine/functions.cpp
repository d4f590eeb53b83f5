#include "engine/functions.h"

#include "engine/entry_conversion.h"
#include "engine/equals.h"
#include "engine/show_result.h"
#include "fixedpoint/fixed_multiply.h"
#include "fixedpoint/format_fixed.h"
#include "floatfn/exponential_kernels.h"
#include "floatfn/float_text.h"
#include "floatfn/float_functions.h"

#include <algorithm>

namespace velmora {
namespace {

// pi as base 10 shows it, one digit short of what the 80-bit constant holds.
constexpr std::string_view piText = "3.141592653589793238";

bool displayIsEmpty(const CalculatorState& state)
{
    return state.ui.display.empty();
}

// The display's number as a float, read anew; an empty display keeps the float the calculator holds.
Float80 readDisplayedFloat(CalculatorState& state)
{
    if (std::optional<Float80> value = textToFloat(state.ui.display, state.numberBase)) state.floatX = *value;
    return state.floatX;
}

void showExactResult(CalculatorState& state, const FixedResult& result)
{
    if (!result.ok()) {
        showError(state);
        return;
    }
    state.displayText = formatFixed(result.number, state.numberBase).text;
    showResult(state);
}

void pressPi(CalculatorState& state)
{
    state.floatX = pi();
    // Base 10 shows the familiar 18 decimals; the other bases show pi written in their own digits, so that
    // the exact form read from the display is pi in every base.
    std::string shown =
        state.numberBase == 10 ? std::string(piText) : floatToText(state.floatX, state.numberBase, false).displayText;
    const Float80 shownPi = state.floatX;
    showEntry(state, std::move(shown));
    state.floatX = shownPi;
    renewFloatTexts(state);
}

void changeSign(CalculatorState& state)
{
    const std::string& shown = state.ui.display;
    std::string toggled = !shown.empty() && shown.front() == '-' ? shown.substr(1) : "-" + shown;
    // The sign is toggled as text, so it works on a number still being typed; a lone minus reads as -0 and
    // waits for the digits typed after it.
    if (toggled.empty()) {
        state.displayText.clear();
        showDisplay(state, state.displayText);
        return;
    }
    showEntry(state, std::move(toggled));
}

void square(CalculatorState& state)
{
    if (displayIsEmpty(state)) return;
    if (!state.floatMode) {
        state.operandNumber = state.workNumber;
        state.operandIntegerText = state.integerText;
        state.operandFractionText = state.fractionText;
        showExactResult(state, fixedMultiply(state.workNumber, state.workNumber, state.numberBase));
        return;
    }
    const Float80 x = readDisplayedFloat(state);
    showFloatResult(state, multiply(x, x, Rounding::ToNearest));
}

void reciprocal(CalculatorState& state)
{
    if (displayIsEmpty(state)) return;
    // 1 / x as the = key computes it, with 1 as the first operand; the last digit of an unfinished float
    // quotient is raised.
    state.operandNumber = FixedNumber{.integerPart = 1};
    state.operandIntegerText = "1";
    state.operandFractionText.clear();
    state.floatY = Float80::fromInteger(1);
    state.pendingOp = PendingOp::Divide;
    state.reciprocalPending = true;
    finishCalculation(state);
}

void squareRoot(CalculatorState& state)
{
    if (displayIsEmpty(state)) return;
    showFloatResult(state, squareRoot(readDisplayedFloat(state), Rounding::ToNearest));
}

void commonLogarithm(CalculatorState& state)
{
    if (displayIsEmpty(state)) return;
    showFloatResult(state, velmora::commonLogarithm(readDisplayedFloat(state)));
}

void power(CalculatorState& state, CommandId command)
{
    // e^x needs a number; 2^x and 10^x take the float the calculator holds (2^x right after C shows 1).
    if (command == CommandId::EToX && displayIsEmpty(state)) return;
    const Float80 y = readDisplayedFloat(state);
    const Float80 result = command == CommandId::TwoToX   ? powerOfTwo(y)
                           : command == CommandId::TenToX ? powerOfTen(y)
                                                          : powerOfE(y);
    showFloatResult(state, result);
}

Float80 directTrigonometric(CommandId command, Float80 angle, AngleUnit unit)
{
    switch (command) {
    case CommandId::Sin: return sine(angle, unit);
    case CommandId::Cos: return cosine(angle, unit);
    case CommandId::Tan: return tangent(angle, unit);
    case CommandId::Csc: return cosecant(angle, unit);
    case CommandId::Sec: return secant(angle, unit);
    case CommandId::Cot: return cotangent(angle, unit);
    default: return angle;
    }
}

Float80 inverseTrigonometric(CommandId command, Float80 x, AngleUnit unit)
{
    switch (command) {
    case CommandId::Sin: return arcSine(x, unit);
    case CommandId::Cos: return arcCosine(x, unit);
    case CommandId::Tan: return arcTangent(x, unit);
    case CommandId::Csc: return arcCosecant(x, unit);
    case CommandId::Sec: return arcSecant(x, unit);
    case CommandId::Cot: return arcCotangent(x, unit);
    default: return x;
    }
}

void trigonometric(CalculatorState& state, CommandId command)
{
    // The angle is the float the calculator holds; the display is not read again.
    const AngleUnit unit = state.angleMode == AngleMode::Degrees ? AngleUnit::Degrees : AngleUnit::Radians;
    const Float80 result = state.arcMode ? inverseTrigonometric(command, state.floatX, unit)
                                         : directTrigonometric(command, state.floatX, unit);
    // An exact zero shows as 0: the sign that the exact functions give a zero (tan 180° is -0, as is the
    // arcsine of -0) means nothing to the user.
    showFloatResult(state, result.isZero() ? Float80{} : result);
}

}  // namespace

void applyFunction(CalculatorState& state, CommandId command)
{
    switch (command) {
    case CommandId::ChangeSign: changeSign(state); return;
    case CommandId::SquareRoot: squareRoot(state); return;
    case CommandId::Square: square(state); return;
    case CommandId::Reciprocal: reciprocal(state); return;
    case CommandId::Pi: pressPi(state); return;
    case CommandId::Sin:
    case CommandId::Cos:
    case CommandId::Tan:
    case CommandId::Csc:
    case CommandId::Sec:
    case CommandId::Cot: trigonometric(state, command); return;
    case CommandId::Log: commonLogarithm(state); return;
    case CommandId::TwoToX:
    case CommandId::TenToX:
    case CommandId::EToX: power(state, command); return;
    default: return;
    }
}

}  // namespace velmora
