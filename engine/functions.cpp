#include "engine/functions.h"

#include "engine/entry_conversion.h"
#include "engine/equals.h"
#include "engine/show_result.h"
#include "fixedpoint/fixed_multiply.h"
#include "fixedpoint/format_fixed.h"
#include "floatfn/exponential_kernels.h"
#include "floatfn/float_text.h"
#include "floatfn/x87.h"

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
long double readDisplayedFloat(CalculatorState& state)
{
    x87::resetUnit();
    if (std::optional<long double> value = textToFloat(state.ui.display, state.numberBase)) state.floatX = *value;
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
    x87::resetUnit();
    state.floatX = x87::pi();
    // Base 10 shows the familiar 18 decimals; the other bases show pi written in their own digits, so that
    // the exact form read from the display is pi in every base.
    std::string shown =
        state.numberBase == 10 ? std::string(piText) : floatToText(state.floatX, state.numberBase, false).displayText;
    long double pi = state.floatX;
    showEntry(state, std::move(shown));
    state.floatX = pi;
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
    long double x = readDisplayedFloat(state);
    showFloatResult(state, x * x);
}

void reciprocal(CalculatorState& state)
{
    if (displayIsEmpty(state)) return;
    // 1 / x as the = key computes it, with 1 as the first operand; the last digit of an unfinished float
    // quotient is raised.
    state.operandNumber = FixedNumber{1, 0, 1, 0, 0, false};
    state.operandIntegerText = "1";
    state.operandFractionText.clear();
    state.floatY = 1.0L;
    state.pendingOp = PendingOp::Divide;
    state.reciprocalPending = true;
    finishCalculation(state);
}

void squareRoot(CalculatorState& state)
{
    if (displayIsEmpty(state)) return;
    showFloatResult(state, x87::squareRoot(readDisplayedFloat(state)));
}

void commonLogarithm(CalculatorState& state)
{
    if (displayIsEmpty(state)) return;
    long double x = readDisplayedFloat(state);
    long double log2 = x87::timesLog2(1.0L, x);
    showFloatResult(state, log2 / x87::log2Ten());
}

void power(CalculatorState& state, CommandId command)
{
    // e^x needs a number; 2^x and 10^x take the float the calculator holds (2^x right after C shows 1).
    if (command == CommandId::EToX && displayIsEmpty(state)) return;
    long double y = readDisplayedFloat(state);
    long double result = command == CommandId::TwoToX   ? powerOfTwo(y)
                         : command == CommandId::TenToX ? powerOfTen(y)
                                                        : powerOfE(y);
    showFloatResult(state, result);
}

long double directTrigonometric(CommandId command, long double a)
{
    switch (command) {
    case CommandId::Sin: return x87::sine(a);
    case CommandId::Cos: return x87::cosine(a);
    case CommandId::Tan: return x87::partialTangent(a);
    case CommandId::Csc: return 1.0L / x87::sine(a);
    case CommandId::Sec: return 1.0L / x87::cosine(a);
    case CommandId::Cot: {
        x87::SineCosine both = x87::sineCosine(a);
        return both.cosine / both.sine;
    }
    default: return a;
    }
}

// The inverse functions through the two-argument arctangent. Arcsine, arccosine, arccosecant and arcsecant
// work on x², so their formula gives the angle of |x|; the sign of a negative argument is then put back so
// that each gives its principal value: arcsine and arccosecant are odd, arccosine and arcsecant are
// mirrored about a right angle.
long double inverseTrigonometric(CommandId command, long double x)
{
    const long double s = x * x;
    long double r = 0.0L;
    switch (command) {
    case CommandId::Sin: r = x87::arcTangent(x87::squareRoot(s / (1.0L - s)), 1.0L); break;
    case CommandId::Cos: r = x87::arcTangent(x87::squareRoot((1.0L - s) / s), 1.0L); break;
    case CommandId::Tan: return x87::arcTangent(x, 1.0L);
    case CommandId::Csc: r = x87::arcTangent(x87::squareRoot(1.0L / (s - 1.0L)), 1.0L); break;
    case CommandId::Sec: r = x87::arcTangent(x87::squareRoot(s - 1.0L), 1.0L); break;
    case CommandId::Cot: return x87::arcTangent(1.0L, x);
    default: return x;
    }
    if (x < 0.0L) {
        bool odd = command == CommandId::Sin || command == CommandId::Csc;
        r = odd ? -r : x87::pi() - r;
    }
    return r;
}

void trigonometric(CalculatorState& state, CommandId command)
{
    // The angle is the float the calculator holds; the display is not read again.
    x87::resetUnit();
    const long double halfTurn = 180.0L;
    const long double pi = x87::pi();
    long double r = 0.0L;
    if (!state.arcMode) {
        long double a = state.floatX;
        if (state.angleMode == AngleMode::Degrees) a *= pi / halfTurn;
        r = directTrigonometric(command, a);
    } else {
        r = inverseTrigonometric(command, state.floatX);
        if (state.angleMode == AngleMode::Degrees) r *= halfTurn / pi;
    }
    showFloatResult(state, r);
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
