// The = and % keys. = completes whatever waits (a basic operation, HYP or x^N) and shows the result;
// % shows a percentage of the held first operand and leaves the waiting operation for = to complete.
#pragma once

#include "engine/calculator_state.h"
#include "engine/show_result.h"

#include <optional>

namespace velmora {

// The handler of =: shows "=" in the operator indicator and completes the calculation.
void pressEquals(CalculatorState& state);

// Completes the waiting basic operation, power or hypotenuse and shows the result; with nothing waiting it
// does nothing. Exact with the Floating Point box off, on the floats with it on; HYP and x^N are functions
// (engine/functions.h), rounded once to 19 fraction digits in the exact mode. 1/x ends a quotient with its
// last digit raised, and reports the step to the tape as its own key on one number rather than as the
// division it computes.
void finishCalculation(CalculatorState& state, LastDigit lastDigit = LastDigit::AsCut,
                       std::optional<CommandId> oneNumberKey = std::nullopt);

// The handler of %: a x b / base² for the held first operand a (0 when none is held) and the current
// number b. The shown percentage counts as a number entered.
void pressPercent(CalculatorState& state);

}  // namespace velmora
