// Taking a tape line back: the line's result becomes the current number, read as the number the line records
// (in the base and mode it was computed in), not as a text to paste in the base and mode of now. It is entered
// as MR enters the memory, kept and shown whole, while the calculation under way and the memory stay. The
// tape window asks for it; nothing here knows of windows.
#pragma once

#include "engine/calculator_state.h"
#include "engine/tape.h"

#include <string_view>

namespace velmora {

// Takes back `entry`'s result. An exact line is its exact value, a Floating Point line the float that its
// text is the display of; another base than the line's gets the value as a base switch converts it, the
// Floating Point mode the float nearest an exact value, and the exact mode a Floating Point line's shown
// digits. A number the current mode cannot hold is refused with takeBackRefusalText and changes nothing; a
// failed step's line has no number, and only beeps.
void takeBack(CalculatorState& state, const TapeEntry& entry);

inline constexpr std::string_view takeBackRefusalText = "This Tape Line Is Too\r\nLarge For The Calculator!";

}  // namespace velmora
