// The entry conversion: after every entry key and after Back Space the text on the display is turned into
// the other forms of the current number, so that whatever command follows finds them ready. The pieces are
// shared with the commands that show a result, which convert the shown text the same way.
#pragma once

#include "engine/calculator_state.h"

#include <string_view>

namespace velmora {

// Derives the current number's forms from displayText (the whole text the display shows): workNumber,
// pointEntered and parsedBase from the exact parse, floatX from the float reading (an empty text keeps
// floatX), the float texts, and integerText and fractionText as the exact form writes them.
void convertEntry(CalculatorState& state);

// workNumber, pointEntered and parsedBase from a text in the current base; a text that is no number (the
// error text) reads as zero.
void parseDisplayedNumber(CalculatorState& state, std::string_view text);

// integerText and fractionText: the two parts of workNumber written in the current base.
void renewNumberParts(CalculatorState& state);

// floatIntegerText and floatFractionText from floatX; floatX itself is kept.
void renewFloatTexts(CalculatorState& state);

}  // namespace velmora
