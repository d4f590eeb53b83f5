#include "fuzz/fuzz_actions.h"

#include "fixedpoint/digits.h"

#include <array>
#include <cstdio>
#include <optional>

namespace velmora::fuzz {
namespace {

struct Mnemonic {
    char byte;
    CommandId command;
    const char* name;
};

// Every command the dispatcher knows, with the byte that stands for it in a readable input and the name
// velmora-keys gives it. The digits and the point are mapped by their own characters.
constexpr std::array<Mnemonic, 30> commandMnemonics{{
    {'+', CommandId::Add, "+"},
    {'-', CommandId::Subtract, "-"},
    {'x', CommandId::Multiply, "x"},
    {'*', CommandId::Multiply, "x"},
    {'/', CommandId::Divide, "/"},
    {'=', CommandId::Equals, "="},
    {'%', CommandId::Percent, "%"},
    {'~', CommandId::ChangeSign, "+/-"},
    {'r', CommandId::SquareRoot, "sqrt"},
    {'q', CommandId::Square, "x^2"},
    {'i', CommandId::Reciprocal, "1/x"},
    {'^', CommandId::Power, "x^n"},
    {'h', CommandId::Hypotenuse, "hyp"},
    {'p', CommandId::Pi, "pi"},
    {'s', CommandId::Sin, "sin"},
    {'c', CommandId::Cos, "cos"},
    {'t', CommandId::Tan, "tan"},
    {'u', CommandId::Csc, "csc"},
    {'v', CommandId::Sec, "sec"},
    {'w', CommandId::Cot, "cot"},
    {'l', CommandId::Log, "log"},
    {'T', CommandId::TwoToX, "2^x"},
    {'X', CommandId::TenToX, "10^x"},
    {'e', CommandId::EToX, "e^x"},
    {'m', CommandId::MemoryClear, "mc"},
    {'R', CommandId::MemoryRecall, "mr"},
    {'M', CommandId::MemoryStore, "ms"},
    {'P', CommandId::MemoryAdd, "m+"},
    {'Q', CommandId::MemorySubtract, "m-"},
    {'?', CommandId::PasteCheck, "paste-check"},
}};

struct Control {
    char byte;
    ActionKind kind;
    NumberBase base;
    const char* name;
};

constexpr std::array<Control, 12> controls{{
    {'@', ActionKind::Clear, NumberBase::Decimal, "clear"},
    {'#', ActionKind::ClearEntry, NumberBase::Decimal, "ce"},
    {'<', ActionKind::BackSpace, NumberBase::Decimal, "back"},
    {'d', ActionKind::Base, NumberBase::Decimal, "dec"},
    {'H', ActionKind::Base, NumberBase::Hexadecimal, "hex"},
    {'o', ActionKind::Base, NumberBase::Octal, "oct"},
    {'b', ActionKind::Base, NumberBase::Binary, "bin"},
    {'g', ActionKind::DegBox, NumberBase::Decimal, "deg"},
    {'a', ActionKind::RadBox, NumberBase::Decimal, "rad"},
    {'k', ActionKind::ArcBox, NumberBase::Decimal, "arc"},
    {'f', ActionKind::FloatBox, NumberBase::Decimal, "float"},
    {'!', ActionKind::Cut, NumberBase::Decimal, "cut"},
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

Action controlAction(const Control& control)
{
    Action action;
    action.kind = control.kind;
    action.base = control.base;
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
    for (const Control& control : controls) {
        if (control.byte == c) return controlAction(control);
    }
    const std::size_t index = byte % (commandCount + controls.size());
    if (index >= commandCount) return controlAction(controls[index - commandCount]);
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
    if (command == CommandId::Point) return ".";
    auto number = static_cast<unsigned>(command);
    if (number <= static_cast<unsigned>(CommandId::DigitF)) {
        return std::string(1, "0123456789ABCDEF"[number - static_cast<unsigned>(CommandId::Digit0)]);
    }
    for (const Mnemonic& mnemonic : commandMnemonics) {
        if (mnemonic.command == command) return mnemonic.name;
    }
    return "command " + std::to_string(number);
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
            Action paste;
            paste.kind = ActionKind::Paste;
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
    case ActionKind::Clear: clearButton(state); return;
    case ActionKind::ClearEntry: clearEntry(state); return;
    case ActionKind::BackSpace: backSpace(state); return;
    case ActionKind::Base: switchBase(state, action.base); return;
    case ActionKind::DegBox: clickDegBox(state); return;
    case ActionKind::RadBox: clickRadBox(state); return;
    case ActionKind::FloatBox: clickFloatBox(state); return;
    case ActionKind::ArcBox: clickArcBox(state); return;
    case ActionKind::Cut: cutDisplay(state); return;
    case ActionKind::Paste: pasteText(state, action.pasted); return;
    case ActionKind::Typed: typeCommand(state, action); return;
    case ActionKind::Release: displayKeyUp(state, DisplayKey::Other); return;
    }
}

std::string describeAction(const Action& action)
{
    if (action.kind == ActionKind::Paste) {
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
    if (action.kind == ActionKind::Release) return "release";
    for (const Control& control : controls) {
        if (control.kind == action.kind && control.base == action.base) return control.name;
    }
    return "?";
}

}  // namespace velmora::fuzz
