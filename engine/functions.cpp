#include "engine/functions.h"

#include "engine/entry.h"
#include "engine/equals.h"
#include "engine/show_result.h"
#include "fixedpoint/fixed_multiply.h"
#include "fixedpoint/parse_fixed.h"
#include "fixedpoint/format_fixed.h"
#include "floatfn/exact_functions.h"
#include "floatfn/exponential_kernels.h"
#include "floatfn/float_text.h"
#include "floatfn/float_functions.h"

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

// The six trigonometric keys in the order of their ids, Sin to Cot.
std::size_t trigonometricIndex(CommandId key)
{
    return static_cast<std::size_t>(key) - static_cast<std::size_t>(CommandId::Sin);
}

bool isTrigonometric(CommandId key)
{
    return key >= CommandId::Sin && key <= CommandId::Cot;
}

FixedResult exactResult(CommandId key, const Modes& modes, const FixedNumber& x, const FixedNumber& first)
{
    const unsigned base = modes.base;
    const AngleUnit unit = modes.angle == AngleMode::Degrees ? AngleUnit::Degrees : AngleUnit::Radians;
    if (isTrigonometric(key)) {
        static constexpr ExactFunction direct[] = {ExactFunction::Sine,     ExactFunction::Cosine,
                                                   ExactFunction::Tangent,  ExactFunction::Cosecant,
                                                   ExactFunction::Secant,   ExactFunction::Cotangent};
        static constexpr ExactFunction inverse[] = {ExactFunction::ArcSine,     ExactFunction::ArcCosine,
                                                    ExactFunction::ArcTangent,  ExactFunction::ArcCosecant,
                                                    ExactFunction::ArcSecant,   ExactFunction::ArcCotangent};
        const std::size_t index = trigonometricIndex(key);
        return exactFunction(modes.arc ? inverse[index] : direct[index], x, base, unit);
    }
    switch (key) {
    case CommandId::SquareRoot: return exactFunction(ExactFunction::SquareRoot, x, base, unit);
    case CommandId::Log: return exactFunction(ExactFunction::CommonLogarithm, x, base, unit);
    case CommandId::TwoToX: return exactFunction(ExactFunction::TwoToX, x, base, unit);
    case CommandId::TenToX: return exactFunction(ExactFunction::TenToX, x, base, unit);
    case CommandId::EToX: return exactFunction(ExactFunction::EToX, x, base, unit);
    case CommandId::Power: return exactPower(first, x, base);
    case CommandId::Hypotenuse: return exactHypotenuse(first, x, base);
    default: return FixedResult::failure(FixedStatus::Malformed);
    }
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
// The NaN of invalid operations for an error.
Float80 floatPower(Float80 powerBase, Float80 exponent)
{
    const Float80 zero;
    if (powerBase == zero) {
        if (exponent < zero) return Float80::invalid();
        return exponent == zero ? Float80::fromInteger(1) : zero;
    }
    bool negate = false;
    if (powerBase < zero) {
        if (!isWhole(exponent)) return Float80::invalid();
        negate = isOdd(exponent);
        powerBase = -powerBase;
    }
    const Float80 result = power(powerBase, exponent);
    return negate ? -result : result;
}

Float80 floatTrigonometric(std::size_t index, bool arc, Float80 x, AngleUnit unit)
{
    using Function = Float80 (*)(Float80, AngleUnit);
    static constexpr Function direct[] = {sine, cosine, tangent, cosecant, secant, cotangent};
    static constexpr Function inverse[] = {arcSine, arcCosine, arcTangent, arcCosecant, arcSecant, arcCotangent};
    const Float80 result = (arc ? inverse : direct)[index](x, unit);
    // An exact zero shows as 0: the sign that the exact functions give a zero (tan 180° is -0, as is the
    // arcsine of -0) means nothing to the user.
    return result.isZero() ? Float80{} : result;
}

Float80 floatResult(CommandId key, const Modes& modes, Float80 x, Float80 first)
{
    const AngleUnit unit = modes.angle == AngleMode::Degrees ? AngleUnit::Degrees : AngleUnit::Radians;
    if (isTrigonometric(key)) return floatTrigonometric(trigonometricIndex(key), modes.arc, x, unit);
    switch (key) {
    case CommandId::SquareRoot: return squareRoot(x, Rounding::ToNearest);
    case CommandId::Log: return commonLogarithm(x);
    case CommandId::TwoToX: return powerOfTwo(x);
    case CommandId::TenToX: return powerOfTen(x);
    case CommandId::EToX: return powerOfE(x);
    case CommandId::Power: return floatPower(first, x);
    case CommandId::Hypotenuse: {
        constexpr Rounding nearest = Rounding::ToNearest;
        return squareRoot(add(multiply(x, x, nearest), multiply(first, first, nearest), nearest), nearest);
    }
    default: return Float80::invalid();
    }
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

FunctionResult functionResult(CommandId key, const Modes& modes, const HeldNumber& x, const HeldNumber& first)
{
    if (!modes.floatingPoint) return exactResult(key, modes, x.exact, first.exact);
    return floatResult(key, modes, x.floating, first.floating);
}

void showFunctionResult(CalculatorState& state, const FunctionResult& result, LastDigit lastDigit)
{
    if (const FixedResult* exact = std::get_if<FixedResult>(&result)) {
        showExactResult(state, *exact);
    } else {
        showFloatResult(state, std::get<Float80>(result), lastDigit);
    }
}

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
