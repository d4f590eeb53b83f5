// The dispatcher: the one place where every calculator key is carried out.
//
// A keystroke flows like this. The keypad button, the typed key, a paste or a velmora-keys token becomes
// one CommandId and enters commandProc. Its prologue blanks the operator indicator and ignores the command
// while the error text is shown. An entry key (a digit of the current base, the point, a paste check) goes to
// the entry (engine/entry.h), which appends to the display text under the length limits; nothing else
// happens until a command asks the entry for its number. Every other key runs exactly one handler (operators, equals
// and percent, memory, functions), which computes and shows its result. The front end then renders the state's UiPort.
#pragma once

#include "engine/calculator_state.h"
#include "engine/command_id.h"

namespace velmora {

enum class CommandSource : std::uint8_t {
    Keypad,    // a click on a keypad button: the focus stays where the click left it
    Keyboard,  // a typed key or a paste check handed over by the display: the focus returns to the window
};

void commandProc(CalculatorState& state, CommandId command, CommandSource source = CommandSource::Keypad);

// False for a digit key that the current base does not have, true for every other key: the keypad greys
// the keys for which it is false, and typed they only beep.
bool isKeyOfCurrentBase(const CalculatorState& state, CommandId command);

// What waits for =, or Waiting::Nothing when no calculation is under way.
Waiting waitingOperation(const CalculatorState& state);

}  // namespace velmora
