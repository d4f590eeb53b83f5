#include "engine/function_result.h"

#include "floatfn/exact_functions.h"
#include "floatfn/exponential_kernels.h"
#include "floatfn/float_functions.h"

namespace velmora {
namespace {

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

}  // namespace velmora
