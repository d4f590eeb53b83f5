// The dispatcher: the one place where every calculator key is carried out.
//
// A keystroke flows like this. The keypad button, the typed key, a paste or a velmora-keys token becomes
// one CommandId and enters commandProc. Its prologue blanks the operator indicator and ignores the command
// while the error text is shown. An entry key (a digit of the current base, the point, a paste check)
// appends to the display text and enforces the length limits with a beep; nothing else happens until a
// command reads the number from the text. Every other key runs exactly one handler (operators, equals and
// percent, memory, functions), which computes and shows its result. The front end then renders the state's
// UiPort.
#pragma once

#include "engine/calculator_state.h"
#include "engine/command_id.h"

#include <optional>
#include <string>
#include <string_view>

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

// How many characters an entry may hold: the display's own limit, shorter in base 16, and the shorter limits
// of a number that a division (or the Floating Point mode) or a multiplication waits for.
inline constexpr std::size_t displayEntryLimit = 34;
inline constexpr std::size_t hexadecimalEntryLimit = 28;
inline constexpr std::size_t divisorEntryLimit = 19;
inline constexpr std::size_t factorEntryLimit = 16;

// The most characters that typing can leave on the display now: the least of the limits above that apply.
std::size_t typingLimit(const CalculatorState& state);

// The warning of a paste longer than typingLimit(), naming the limit.
std::string pasteTooLongText(std::size_t limit);

// Why `text` cannot be pasted as the entry, as the warning to show; nothing when it can. A pasted number is
// digits of the current base (letters of either case), at most one point and one leading minus sign, and
// no longer than typing allows; a text that is no such number is out of range however long it is.
std::optional<std::string> pasteRefusal(const CalculatorState& state, std::string_view text);

// The longest display text allowed after an entry key, or 0 when none of the limits is exceeded by a text
// of `length` characters. Only the first limit that the text exceeds applies.
std::size_t entryLengthLimit(const CalculatorState& state, std::size_t length);

}  // namespace velmora
