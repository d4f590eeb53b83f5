// The base buttons' rewrite of the calculator's numbers: after a switch the display shows the same value in
// the new base, and the held first operand and the memory hold their values in the new base too, so that a
// calculation goes on across the switch. It computes nothing else: what waits and every float stay as they
// were.
#pragma once

#include "engine/calculator_state.h"

namespace velmora {

// Makes `toBase` the current base (it differs from the current one) and rewrites the current number, the
// held operand and the memory in it by value (convertFixedBase: nineteen fraction digits at most, rounded
// to nearest). The display then shows:
// - with Floating Point off, the converted current number; with it on, its float written in the new base;
//   either way the exact current number is then the shown text's;
// - nothing, while it is empty with an operand held and waits for the second number (the current number is
//   still converted), and a lone minus sign likewise stays; an empty display with no operand held shows the
//   current number, which after C or CE is 0;
// - 0 in place of the error text.
// A number the new base cannot hold (a carry past an integer part of 2^128 - 1, or a float the display
// cannot show) ends the calculation with the error text, as a failed operation does; a memory that cannot be
// held is cleared.
void convertDisplayBase(CalculatorState& state, unsigned toBase);

}  // namespace velmora
