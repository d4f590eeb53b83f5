// The = and % keys. = completes whatever waits (a basic operation, HYP or x^N) and shows the result;
// % shows a percentage of the held first operand and leaves the waiting operation for = to complete.
#pragma once

#include "engine/calculator_state.h"

namespace velmora {

// The handler of =: exact with the Floating Point box off, on the float registers with it on; HYP always
// and x^N of a number with a fraction use the float registers. With nothing waiting it only shows "=".
void evaluateEquals(CalculatorState& state);

// = without its sign in the operator indicator, also the second half of 1/x: completes the waiting basic
// operation, power or hypotenuse and shows the result; with nothing waiting it does nothing.
void finishCalculation(CalculatorState& state);

// The float path of finishCalculation: floatY op floatX, the power or the hypotenuse.
void evaluateFloatEquals(CalculatorState& state);

// The handler of %: a x b / base² for the held first operand a (0 when none is held) and the current
// value b. The shown percentage counts as a number entered.
void pressPercent(CalculatorState& state);

inline void pressEquals(CalculatorState& state)
{
    evaluateEquals(state);
}

}  // namespace velmora
