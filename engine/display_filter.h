// The calculator's half of the display's keyboard filter: which key gives which command, the two characters
// that stand for a key, the emptying of the entry when a key is pressed over a selection, and the length
// cuts that every key release makes before its command runs. It knows keys only by their identities below;
// the window maps its toolkit's key events onto them and renders the state afterwards.
#pragma once

#include "engine/calculator_state.h"
#include "engine/command_id.h"

#include <cstdint>
#include <optional>

namespace velmora {

// The identity of a key, numbered as the historic virtual-key codes of a US layout so that the table reads
// as it always has. A key is named by the character it types: Shift with the 5 key of a US layout types
// "%" and is no digit key, and a character outside the table, such as "(", is Other. Keys outside the
// table that matter to nobody are Other.
enum class DisplayKey : std::uint8_t {
    Other = 0x00,
    Return = 0x0D,  // both Enter keys
    Control = 0x11,
    PercentSign = 0x25,  // no key of its own: the "%" character, numbered by its code
    Digit0 = 0x30,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    LetterA = 0x41,
    LetterB,
    LetterC,
    LetterD,
    LetterE,
    LetterF,
    Circumflex = 0x5E,  // no key of its own on a US layout: the "^" character, or a layout's dead circumflex
    Numpad0 = 0x60,
    Numpad1,
    Numpad2,
    Numpad3,
    Numpad4,
    Numpad5,
    Numpad6,
    Numpad7,
    Numpad8,
    Numpad9,
    NumpadMultiply = 0x6A,
    NumpadAdd = 0x6B,
    NumpadSubtract = 0x6D,
    NumpadDecimal = 0x6E,
    NumpadDivide = 0x6F,
    Semicolon = 0xBA,
    EqualsKey = 0xBB,
    Comma = 0xBC,  // the decimal comma of the main keyboard, or of a keypad that does not say it is one
    MinusKey = 0xBD,
    Period = 0xBE,
    Slash = 0xBF,
};

// Whether the display has text selected when a key goes down.
enum class DisplaySelection : std::uint8_t { Empty, Present };

// The command a key gives on its release, or nothing for a key outside the table. Letters A to F are
// mapped in every base; the dispatcher refuses the digits that the base does not have. The comma is the
// point as the full stop is, so that a layout whose decimal key types ',' enters a fraction; the circumflex
// is x^N, so that "2 ^ 10 =" works where '^' is a dead key.
std::optional<CommandId> commandForKey(DisplayKey key);

// "+", "*", "%" and "^" typed with any key stand for the keypad's add and multiply keys, the percent key and
// the circumflex, so that they act as soon as they are typed and Shift with the equals key adds rather than
// equals. Every other character is nothing.
std::optional<DisplayKey> keyForCharacter(char32_t character);

// A key went down while the keyboard acts on the display. Over a selection every key but Ctrl empties
// the whole entry first; Ctrl is spared so that the selection survives for Ctrl+C and Ctrl+X.
void displayKeyDown(CalculatorState& state, DisplayKey key, DisplaySelection selection);

// A key came up (or a "+" or "*" was typed). The focus returns to the window; a typed entry too long for
// the pending multiplication or division is cut with a beep (cutTypedEntry in engine/entry.h); then the
// key's command, if it has one, runs.
void displayKeyUp(CalculatorState& state, DisplayKey key);

}  // namespace velmora
