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

bool isTrigonometric(CommandId key)
{
    return key >= CommandId::Sin && key <= CommandId::Cot;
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

Float80 floatHypotenuse(Float80 a, Float80 b)
{
    constexpr Rounding nearest = Rounding::ToNearest;
    return squareRoot(add(multiply(a, a, nearest), multiply(b, b, nearest), nearest), nearest);
}

// The function of each key of one number, in the exact mode and in Floating Point, and its inverse under Arc
// (the same function for the keys that have no inverse).
using FloatFunction = Float80 (*)(Float80, AngleUnit);
struct KeyFunction {
    CommandId key;
    ExactFunction exact;
    ExactFunction exactUnderArc;
    FloatFunction floating;
    FloatFunction floatingUnderArc;
};

constexpr FloatFunction floatSquareRoot = [](Float80 x, AngleUnit) { return squareRoot(x, Rounding::ToNearest); };
constexpr FloatFunction floatLogarithm = [](Float80 x, AngleUnit) { return commonLogarithm(x); };
constexpr FloatFunction floatTwoToX = [](Float80 x, AngleUnit) { return powerOfTwo(x); };
constexpr FloatFunction floatTenToX = [](Float80 x, AngleUnit) { return powerOfTen(x); };
constexpr FloatFunction floatEToX = [](Float80 x, AngleUnit) { return powerOfE(x); };

constexpr KeyFunction keyFunctions[] = {
    {CommandId::SquareRoot, ExactFunction::SquareRoot, ExactFunction::SquareRoot, floatSquareRoot, floatSquareRoot},
    {CommandId::Log, ExactFunction::CommonLogarithm, ExactFunction::CommonLogarithm, floatLogarithm, floatLogarithm},
    {CommandId::TwoToX, ExactFunction::TwoToX, ExactFunction::TwoToX, floatTwoToX, floatTwoToX},
    {CommandId::TenToX, ExactFunction::TenToX, ExactFunction::TenToX, floatTenToX, floatTenToX},
    {CommandId::EToX, ExactFunction::EToX, ExactFunction::EToX, floatEToX, floatEToX},
    {CommandId::Sin, ExactFunction::Sine, ExactFunction::ArcSine, sine, arcSine},
    {CommandId::Cos, ExactFunction::Cosine, ExactFunction::ArcCosine, cosine, arcCosine},
    {CommandId::Tan, ExactFunction::Tangent, ExactFunction::ArcTangent, tangent, arcTangent},
    {CommandId::Csc, ExactFunction::Cosecant, ExactFunction::ArcCosecant, cosecant, arcCosecant},
    {CommandId::Sec, ExactFunction::Secant, ExactFunction::ArcSecant, secant, arcSecant},
    {CommandId::Cot, ExactFunction::Cotangent, ExactFunction::ArcCotangent, cotangent, arcCotangent},
};

const KeyFunction* keyFunction(CommandId key)
{
    for (const KeyFunction& function : keyFunctions) {
        if (function.key == key) return &function;
    }
    return nullptr;
}

FixedResult exactResult(CommandId key, const Modes& modes, const FixedNumber& x, const FixedNumber& first)
{
    const unsigned base = modes.base;
    if (key == CommandId::Power) return exactPower(first, x, base);
    if (key == CommandId::Hypotenuse) return exactHypotenuse(first, x, base);
    const KeyFunction* function = keyFunction(key);
    if (function == nullptr) return FixedResult::failure(FixedStatus::Malformed);
    const AngleUnit unit = modes.angle == AngleMode::Degrees ? AngleUnit::Degrees : AngleUnit::Radians;
    return exactFunction(modes.arc ? function->exactUnderArc : function->exact, x, base, unit);
}

Float80 floatResult(CommandId key, const Modes& modes, Float80 x, Float80 first)
{
    if (key == CommandId::Power) return floatPower(first, x);
    if (key == CommandId::Hypotenuse) return floatHypotenuse(x, first);
    const KeyFunction* function = keyFunction(key);
    if (function == nullptr) return Float80::invalid();
    const AngleUnit unit = modes.angle == AngleMode::Degrees ? AngleUnit::Degrees : AngleUnit::Radians;
    const Float80 result = (modes.arc ? function->floatingUnderArc : function->floating)(x, unit);
    // An exact zero of a trigonometric key shows as 0: the sign that the exact functions give a zero (tan
    // 180° is -0, as is the arcsine of -0) means nothing to the user.
    return isTrigonometric(key) && result.isZero() ? Float80{} : result;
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
