// The base buttons' rewrite of the calculator's numbers: after a switch the display shows the same value in
// the new base, and the held first operand and the memory hold their values in the new base too, so that a
// calculation goes on across the switch. It computes nothing else: the pending operation, floatX, floatY and
// the memory's float form are left as they were.
#pragma once

#include "engine/calculator_state.h"

namespace velmora {

// Rewrites the current number, the held operand and the memory from previousBase into targetBase, which the
// base button has just made numberBase (the two bases differ). The exact forms are converted by value
// (convertFixedBase: nineteen fraction digits at most, rounded to nearest). The display then shows:
// - with Floating Point off, the converted workNumber; with it on, floatX written by floatToText in the new
//   base; either way workNumber, integerText, fractionText and pointEntered follow the new display text;
// - nothing, while it is empty with an operand held and waits for the second number (the current value is
//   still converted), and a lone minus sign likewise stays; an empty display with no operand held shows the
//   current value, which after C or CE is 0;
// - 0 in place of the error text.
// The float texts describe floatX in the new base. A number the new base cannot hold (a carry past an integer
// part of 2^128 - 1, or a float that floatToText cannot show) ends the calculation with the error text, as a
// failed operation does; a memory that cannot be held is cleared. targetBase is 0 afterwards.
void convertDisplayBase(CalculatorState& state);

}  // namespace velmora
