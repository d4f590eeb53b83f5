// The calculator's half of the main window's own controls: Back Space, CE, C, the Deg and Rad boxes, the
// base buttons, the Floating Point and Arc boxes, and taking a pasted text. The desktop window and
// velmora-keys call these and then render the state; nothing here knows a toolkit.
#pragma once

#include "engine/calculator_state.h"
#include "engine/number_reader.h"

#include <string_view>

namespace velmora {

enum class NumberBase : std::uint8_t { Binary = 2, Octal = 8, Decimal = 10, Hexadecimal = 16 };

void backSpace(CalculatorState& state);
void clearEntry(CalculatorState& state);
void clearButton(CalculatorState& state);

// A click on the Deg or Rad box marks it and clears the other; the angle mode follows.
void clickDegBox(CalculatorState& state);
void clickRadBox(CalculatorState& state);
// A click on the Floating Point or Arc box toggles its mark, and the mode follows the mark.
void clickFloatBox(CalculatorState& state);
void clickArcBox(CalculatorState& state);

// A base button: a click on the base already selected changes nothing; another base becomes current and the
// display, the held operand and the memory are rewritten in it by value (convertDisplayBase).
void switchBase(CalculatorState& state, NumberBase base);

// Paste: the text, read with the desktop's number conventions, replaces the entry only; the pending
// operation, the held operand and the memory stay (pasteNumber in engine/entry.h). A refused paste warns and
// changes nothing. On the error text the calculator is cleared first, as by C.
void pasteText(CalculatorState& state, std::string_view text, const NumberConventions& conventions = {});

// Cut: the display has already put its selection on the clipboard; the calculator is cleared, as by C.
void cutDisplay(CalculatorState& state);

}  // namespace velmora
