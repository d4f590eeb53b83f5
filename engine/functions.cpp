#include "engine/functions.h"

#include "engine/entry.h"
#include "engine/equals.h"
#include "engine/show_result.h"
#include "fixedpoint/fixed_multiply.h"
#include "fixedpoint/parse_fixed.h"
#include "floatfn/exponential_kernels.h"
#include "floatfn/float_text.h"
#include "floatfn/float_functions.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace velmora {
namespace {

// pi as base 10 shows it, one digit short of what the 80-bit constant holds.
constexpr std::string_view piText = "3.141592653589793238";

bool displayIsEmpty(const CalculatorState& state)
{
    return state.ui.display.empty();
}

Float80 displayedFloat(CalculatorState& state)
{
    return functionArgument(state, FloatReading::ShownDigits);
}

}  // namespace

void pressPi(CalculatorState& state)
{
    // Base 10 shows the familiar 18 decimals; the other bases show pi written in their own digits, so that
    // the exact form read from the display is pi in every base. The float stays the full 80-bit pi.
    const unsigned base = state.modes.base;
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
        const Float80 x = displayedFloat(state);
        showFloatResult(state, multiply(x, x, Rounding::ToNearest));
    }
    reportShownStep(state, std::move(step));
}

void pressReciprocal(CalculatorState& state)
{
    if (displayIsEmpty(state)) return;
    // 1 / x as the = key computes it, with 1 as the first operand; the last digit of an unfinished float
    // quotient is raised.
    state.calculation = Calculation{{FixedNumber{.integerPart = 1}, Float80::fromInteger(1)}, Waiting::Divide};
    finishCalculation(state, LastDigit::Raised, CommandId::Reciprocal);
}

void pressSquareRoot(CalculatorState& state)
{
    if (displayIsEmpty(state)) return;
    std::optional<TapeEntry> step = beginStep(state, CommandId::SquareRoot, Operands::One);
    showFloatResult(state, squareRoot(displayedFloat(state), Rounding::ToNearest));
    reportShownStep(state, std::move(step));
}

void pressLog(CalculatorState& state)
{
    if (displayIsEmpty(state)) return;
    std::optional<TapeEntry> step = beginStep(state, CommandId::Log, Operands::One);
    showFloatResult(state, velmora::commonLogarithm(displayedFloat(state)));
    reportShownStep(state, std::move(step));
}

void pressExponential(CalculatorState& state, Exponential key)
{
    // e^x needs a number; 2^x and 10^x take the current number's float (2^x right after C shows 1).
    if (key == Exponential::EToX && displayIsEmpty(state)) return;
    static constexpr CommandId keys[] = {CommandId::TwoToX, CommandId::TenToX, CommandId::EToX};
    std::optional<TapeEntry> step = beginStep(state, keys[static_cast<std::size_t>(key)], Operands::One);
    const Float80 y = displayedFloat(state);
    switch (key) {
    case Exponential::TwoToX: showFloatResult(state, powerOfTwo(y)); break;
    case Exponential::TenToX: showFloatResult(state, powerOfTen(y)); break;
    case Exponential::EToX: showFloatResult(state, powerOfE(y)); break;
    }
    reportShownStep(state, std::move(step));
}

namespace {

Float80 directTrigonometric(Trigonometric key, Float80 angle, AngleUnit unit)
{
    switch (key) {
    case Trigonometric::Sine: return sine(angle, unit);
    case Trigonometric::Cosine: return cosine(angle, unit);
    case Trigonometric::Tangent: return tangent(angle, unit);
    case Trigonometric::Cosecant: return cosecant(angle, unit);
    case Trigonometric::Secant: return secant(angle, unit);
    case Trigonometric::Cotangent: return cotangent(angle, unit);
    }
    return angle;
}

Float80 inverseTrigonometric(Trigonometric key, Float80 x, AngleUnit unit)
{
    switch (key) {
    case Trigonometric::Sine: return arcSine(x, unit);
    case Trigonometric::Cosine: return arcCosine(x, unit);
    case Trigonometric::Tangent: return arcTangent(x, unit);
    case Trigonometric::Cosecant: return arcCosecant(x, unit);
    case Trigonometric::Secant: return arcSecant(x, unit);
    case Trigonometric::Cotangent: return arcCotangent(x, unit);
    }
    return x;
}

}  // namespace

void pressTrigonometric(CalculatorState& state, Trigonometric key)
{
    static constexpr CommandId keys[] = {CommandId::Sin, CommandId::Cos, CommandId::Tan,
                                         CommandId::Csc, CommandId::Sec, CommandId::Cot};
    std::optional<TapeEntry> step = beginStep(state, keys[static_cast<std::size_t>(key)], Operands::One);
    const AngleUnit unit = state.modes.angle == AngleMode::Degrees ? AngleUnit::Degrees : AngleUnit::Radians;
    const Float80 angle = functionArgument(state, FloatReading::WholeNumber);
    const Float80 result =
        state.modes.arc ? inverseTrigonometric(key, angle, unit) : directTrigonometric(key, angle, unit);
    // An exact zero shows as 0: the sign that the exact functions give a zero (tan 180° is -0, as is the
    // arcsine of -0) means nothing to the user.
    showFloatResult(state, result.isZero() ? Float80{} : result);
    reportShownStep(state, std::move(step));
}

}  // namespace velmora
