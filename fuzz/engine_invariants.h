// What must hold of the calculator between any two actions, whatever came before: the base is one of the
// four, the error flag agrees with the display, the display shows a number of the current base or the error
// text, the current number is the number shown, a key on the error text changes nothing unless it goes down
// over a selection, and the same actions always give the same displays. Each holds after every action, a key
// released in the display included, without exception. The fuzzer aborts on a breach; the replay test runs
// the kept inputs through the same checks. It reports breaches as text and never changes the engine's
// behaviour.
#pragma once

#include "engine/calculator_state.h"
#include "fuzz/fuzz_actions.h"

#include <string>
#include <string_view>

namespace velmora::fuzz {

// The first breach of the resting invariants in `state`, or an empty text when there is none.
std::string findBreach(const CalculatorState& state);

// Runs every action that `input` decodes to on a fresh calculator, checking the invariants after each, and
// runs the input a second time to check that the displays repeat. Returns the first breach, naming the
// action after which it was seen, or an empty text.
std::string checkInput(std::string_view input);

}  // namespace velmora::fuzz
