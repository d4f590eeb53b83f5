// The dispatcher: the one place where every calculator key is carried out.
//
// A keystroke flows like this. The keypad button, the typed key, a paste or a velmora-keys token becomes
// one CommandId and enters commandProc. Its prologue blanks the operator indicator, reads the display
// (at most 34 characters) into displayText and entryText, and ignores the command while the display shows
// the error text. An entry key (a digit of the current base, the point, a paste check) appends to the
// display text, enforces the length limits with a beep, and runs the entry conversion so that the exact
// and float forms follow the text. Every other key runs exactly one handler (operators, equals and
// percent, memory, functions), which computes and shows its result. The front end then renders the
// state's UiPort.
#pragma once

#include "engine/calculator_state.h"
#include "engine/command_id.h"

#include <string_view>

namespace velmora {

enum class CommandSource : std::uint8_t {
    Keypad,    // a click on a keypad button: the focus stays where the click left it
    Keyboard,  // a typed key or a paste check handed over by the display: the focus returns to the window
};

void commandProc(CalculatorState& state, CommandId command, CommandSource source = CommandSource::Keypad);

// The longest display text allowed after an entry key, or 0 when none of the limits is exceeded by a text
// of `length` characters. Only the first limit that the text exceeds applies.
std::size_t entryLengthLimit(const CalculatorState& state, std::size_t length);

}  // namespace velmora
