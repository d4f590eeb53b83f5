#include "fuzz/fuzz_actions.h"

#include "engine/key_names.h"
#include "fixedpoint/digits.h"

#include <array>
#include <cstdio>
#include <optional>

namespace velmora::fuzz {
namespace {

struct Mnemonic {
    char byte;
    CommandId command;
};

// Every command the dispatcher knows but the entry keys, with the byte that stands for it in a readable
// input. The digits and the point are mapped by their own characters.
constexpr std::array<Mnemonic, 30> commandMnemonics{{
    {'+', CommandId::Add},
    {'-', CommandId::Subtract},
    {'x', CommandId::Multiply},
    {'*', CommandId::Multiply},
    {'/', CommandId::Divide},
    {'=', CommandId::Equals},
    {'%', CommandId::Percent},
    {'~', CommandId::ChangeSign},
    {'r', CommandId::SquareRoot},
    {'q', CommandId::Square},
    {'i', CommandId::Reciprocal},
    {'^', CommandId::Power},
    {'h', CommandId::Hypotenuse},
    {'p', CommandId::Pi},
    {'s', CommandId::Sin},
    {'c', CommandId::Cos},
    {'t', CommandId::Tan},
    {'u', CommandId::Csc},
    {'v', CommandId::Sec},
    {'w', CommandId::Cot},
    {'l', CommandId::Log},
    {'T', CommandId::TwoToX},
    {'X', CommandId::TenToX},
    {'e', CommandId::EToX},
    {'m', CommandId::MemoryClear},
    {'R', CommandId::MemoryRecall},
    {'M', CommandId::MemoryStore},
    {'P', CommandId::MemoryAdd},
    {'Q', CommandId::MemorySubtract},
    {'?', CommandId::PasteCheck},
}};

struct ControlByte {
    char byte;
    ControlId control;
};

// The controls that a byte clicks. Their order is part of the byte map: a byte that is no mnemonic chooses
// a command or, past the commands, one of these by its place here. Copy changes nothing in the calculator
// and has no byte; Paste is the double quote.
constexpr std::array<ControlByte, 12> controls{{
    {'@', ControlId::Clear},
    {'#', ControlId::ClearEntry},
    {'<', ControlId::BackSpace},
    {'d', ControlId::Decimal},
    {'H', ControlId::Hexadecimal},
    {'o', ControlId::Octal},
    {'b', ControlId::Binary},
    {'g', ControlId::Degrees},
    {'a', ControlId::Radians},
    {'k', ControlId::Arc},
    {'f', ControlId::FloatingPoint},
    {'!', ControlId::Cut},
}};

// A key released in the display with no command of its own, as velmora-keys names it.
constexpr char releaseByte = '`';

// The commands in their numeric order, for bytes that are no mnemonic: the 16 digits, the point, the 28
// operator and function keys, and the paste check.
constexpr std::size_t commandCount = 46;

CommandId commandByIndex(std::size_t index)
{
    if (index < 45) return static_cast<CommandId>(static_cast<unsigned>(CommandId::Digit0) + index);
    return CommandId::PasteCheck;
}

Action commandAction(CommandId command)
{
    Action action;
    action.command = command;
    return action;
}

// A byte from 0x80 up: its low six bits choose the command, wrapping past the last so that the digits, the
// point and +/- come twice; its second-highest bit types it over a selection.
Action typedAction(unsigned char byte)
{
    Action action = commandAction(commandByIndex((byte & 0x3Fu) % commandCount));
    action.kind = ActionKind::Typed;
    action.selection = byte >= 0xC0 ? DisplaySelection::Present : DisplaySelection::Empty;
    return action;
}

Action controlAction(ControlId control)
{
    Action action;
    action.kind = ActionKind::Control;
    action.control = control;
    return action;
}

// The action of one byte other than the paste's double quote: a typed command, an entry key by its
// character, a mnemonic, or else one of the commands and controls chosen by the byte's value.
Action actionOfByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) return typedAction(byte);
    if (c == releaseByte) {
        Action release;
        release.kind = ActionKind::Release;
        return release;
    }
    if (c == '.') return commandAction(CommandId::Point);
    if (isDisplayDigit(c)) return commandAction(digitCommand(digitValue(c)));
    for (const Mnemonic& mnemonic : commandMnemonics) {
        if (mnemonic.byte == c) return commandAction(mnemonic.command);
    }
    for (const ControlByte& control : controls) {
        if (control.byte == c) return controlAction(control.control);
    }
    const std::size_t index = byte % (commandCount + controls.size());
    if (index >= commandCount) return controlAction(controls[index - commandCount].control);
    return commandAction(commandByIndex(index));
}

// The display key whose release gives `command`, the lowest-numbered where several do (Return for =, the
// keypad's keys for the point and + - x /), or nothing for a command that only a window shortcut reaches.
std::optional<DisplayKey> keyOfCommand(CommandId command)
{
    for (unsigned number = 0; number <= 0xFF; ++number) {
        const auto key = static_cast<DisplayKey>(number);
        if (commandForKey(key) == command) return key;
    }
    return std::nullopt;
}

// A command typed in the display goes through its filter as the window's key events do: the key goes down,
// emptying the entry over a selection, and comes up, cutting a long typed entry and giving its command. A
// function key's shortcut gives its command between the going down and the coming up of a key that the
// filter knows as no calculator key.
void typeCommand(CalculatorState& state, const Action& action)
{
    // Only text can be selected: over an empty display the key goes down as over no selection.
    const DisplaySelection selection = state.ui.display.empty() ? DisplaySelection::Empty : action.selection;
    if (const std::optional<DisplayKey> key = keyOfCommand(action.command)) {
        displayKeyDown(state, *key, selection);
        displayKeyUp(state, *key);
        return;
    }
    displayKeyDown(state, DisplayKey::Other, selection);
    commandProc(state, action.command, CommandSource::Keyboard);
    displayKeyUp(state, DisplayKey::Other);
}

std::string commandName(CommandId command)
{
    const std::string_view name = keyName(command);
    return name.empty() ? "command " + std::to_string(static_cast<unsigned>(command)) : std::string(name);
}

}  // namespace

std::vector<Action> decodeActions(std::string_view input)
{
    std::vector<Action> actions;
    while (!input.empty()) {
        char byte = input.front();
        input.remove_prefix(1);
        if (byte == '"') {
            std::size_t end = input.find('"');
            Action paste = controlAction(ControlId::Paste);
            paste.pasted = input.substr(0, end);
            input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
            actions.push_back(paste);
            continue;
        }
        actions.push_back(actionOfByte(byte));
    }
    return actions;
}

void runAction(CalculatorState& state, const Action& action)
{
    switch (action.kind) {
    case ActionKind::Command: commandProc(state, action.command); return;
    case ActionKind::Control: runControl(state, action.control, action.pasted); return;
    case ActionKind::Typed: typeCommand(state, action); return;
    case ActionKind::Release: displayKeyUp(state, DisplayKey::Other); return;
    }
}

std::string describeAction(const Action& action)
{
    if (action.kind == ActionKind::Control && action.control == ControlId::Paste) {
        std::string text = "paste:\"";
        for (char c : action.pasted) {
            auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
                text += c;
            } else {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
                text += escaped;
            }
        }
        return text + '"';
    }
    if (action.kind == ActionKind::Command) return commandName(action.command);
    if (action.kind == ActionKind::Typed) {
        return commandName(action.command)
               + (action.selection == DisplaySelection::Present ? " (typed over a selection)" : " (typed)");
    }
    if (action.kind == ActionKind::Release) return std::string(keyName(DisplayRelease{}));
    return std::string(keyName(action.control));
}

}  // namespace velmora::fuzz
