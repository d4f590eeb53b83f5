/*
 * Turns key events from the display into calculator commands. commandForKey maps a key to its
 * command by its place in the enum, and keyForCharacter maps four typed characters onto keys that
 * have commands. displayKeyDown and displayKeyUp are meant to bracket each key: the down empties
 * the entry over a selection, and the up cuts an overlong typed entry before the key's command
 * runs with the Keyboard source.
 */
#include "engine/display_filter.h"

#include "engine/clear_all.h"
#include "engine/command_proc.h"
#include "engine/entry.h"

namespace velmora {
namespace {

// The key's numeric value, so that a digit's offset can be taken from the first key of its run.
constexpr unsigned keyNumber(DisplayKey key)
{
    return static_cast<unsigned>(key);
}

}  // namespace

std::optional<CommandId> commandForKey(DisplayKey key)
{
    switch (key) {
    case DisplayKey::Digit0:
    case DisplayKey::Digit1:
    case DisplayKey::Digit2:
    case DisplayKey::Digit3:
    case DisplayKey::Digit4:
    case DisplayKey::Digit5:
    case DisplayKey::Digit6:
    case DisplayKey::Digit7:
    case DisplayKey::Digit8:
    // Digit7 is 0x37, and 0x37 - 0x30 gives digit 7.
    case DisplayKey::Digit9: return digitCommand(keyNumber(key) - keyNumber(DisplayKey::Digit0));
    case DisplayKey::Numpad0:
    case DisplayKey::Numpad1:
    case DisplayKey::Numpad2:
    case DisplayKey::Numpad3:
    case DisplayKey::Numpad4:
    case DisplayKey::Numpad5:
    case DisplayKey::Numpad6:
    case DisplayKey::Numpad7:
    case DisplayKey::Numpad8:
    case DisplayKey::Numpad9: return digitCommand(keyNumber(key) - keyNumber(DisplayKey::Numpad0));
    case DisplayKey::LetterA:
    case DisplayKey::LetterB:
    case DisplayKey::LetterC:
    case DisplayKey::LetterD:
    case DisplayKey::LetterE:
    // Letters carry on past 9: LetterC is 0x43, and 0x43 - 0x41 + 10 gives digit 12.
    case DisplayKey::LetterF: return digitCommand(keyNumber(key) - keyNumber(DisplayKey::LetterA) + 10);
    case DisplayKey::NumpadDecimal:
    case DisplayKey::Period:
    case DisplayKey::Comma: return CommandId::Point;
    case DisplayKey::NumpadAdd: return CommandId::Add;
    case DisplayKey::NumpadSubtract:
    case DisplayKey::MinusKey: return CommandId::Subtract;
    case DisplayKey::NumpadMultiply:
    case DisplayKey::Semicolon: return CommandId::Multiply;
    case DisplayKey::NumpadDivide:
    case DisplayKey::Slash: return CommandId::Divide;
    case DisplayKey::Return:
    case DisplayKey::EqualsKey: return CommandId::Equals;
    case DisplayKey::PercentSign: return CommandId::Percent;
    case DisplayKey::Circumflex: return CommandId::Power;
    // Ctrl and the keys outside the table give no command.
    case DisplayKey::Control:
    case DisplayKey::Other: return std::nullopt;
    }
    // Reached only by a value outside the enumerators, since the switch names every one of them.
    return std::nullopt;
}

std::optional<DisplayKey> keyForCharacter(char32_t character)
{
    if (character == U'+') return DisplayKey::NumpadAdd;
    if (character == U'*') return DisplayKey::NumpadMultiply;
    if (character == U'%') return DisplayKey::PercentSign;
    if (character == U'^') return DisplayKey::Circumflex;
    return std::nullopt;
}

void displayKeyDown(CalculatorState& state, DisplayKey key, DisplaySelection selection)
{
    if (selection == DisplaySelection::Present && key != DisplayKey::Control) clearAll(state);
}

void displayKeyUp(CalculatorState& state, DisplayKey key)
{
    state.ui.focusRequested = true;
    // The cut comes before the command, one character below the limit, so the released digit key
    // still has room.
    cutTypedEntry(state);
    if (std::optional<CommandId> command = commandForKey(key)) {
        commandProc(state, *command, CommandSource::Keyboard);
    } else {
        // A key with no command still ends the lone minus, so a later +/- cannot bring back the
        // number kept before it.
        forgetNumberBeforeLoneMinus(state);
    }
}

}  // namespace velmora
