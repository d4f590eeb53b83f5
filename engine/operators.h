// The operator keys + - x /, and the first step of the two-step keys HYP and x^N. The calculator has no
// precedence: an operator key completes the operation that waits, keeps its result as the held first
// operand and empties the display for the next number. The display never shows such an intermediate.
#pragma once

#include "engine/calculator_state.h"
#include "engine/command_id.h"

namespace velmora {

// Completes the waiting basic operation with the current number as its second operand, or holds the
// current number as the first operand when none is held; then empties the display. With the Floating Point
// box off the operation is exact, with it on it runs on the floats. The current number stays the number
// last entered; the result becomes only the held first operand. An operator that completes nothing never
// loses the held operand: an empty display keeps it, a number typed since replaces it. HYP and x^N are not
// completed here; a division whose divisor is not typed yet goes on waiting.
// Returns the calculation under way, whose held first operand is ready for the next operation, or nullptr
// when the operation failed: the error text is shown and nothing is held any more.
[[nodiscard]] Calculation* evaluatePending(CalculatorState& state);

// An exact number as a held operand. Its float form is read from its text, so that HYP and the float power
// after a chain of exact operations use the running result.
HeldNumber exactOperand(const FixedNumber& number, unsigned base);

// The key of a waiting operation, which names its step on the tape; Nothing never reaches the tape.
CommandId waitingKey(Waiting waiting);

// One of CommandId::Add, Subtract, Multiply, Divide.
void pressOperator(CalculatorState& state, CommandId command);
void pressHypotenuse(CalculatorState& state);
void pressPower(CalculatorState& state);

}  // namespace velmora
