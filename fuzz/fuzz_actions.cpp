#include "fuzz/fuzz_actions.h"

#include "fixedpoint/digits.h"

#include <array>
#include <cstdio>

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

// The commands in their numeric order, for bytes that are no mnemonic: the 16 digits, the point, the 28
// operator and function keys, and the paste check.
constexpr std::size_t commandCount = 46;

CommandId commandByIndex(std::size_t index)
{
    if (index < 45) return static_cast<CommandId>(static_cast<unsigned>(CommandId::Digit0) + index);
    return CommandId::PasteCheck;
}

Action commandAction(CommandId command, CommandSource source = CommandSource::Keypad)
{
    Action action;
    action.command = command;
    action.source = source;
    return action;
}

Action controlAction(const Control& control)
{
    Action action;
    action.kind = control.kind;
    action.base = control.base;
    return action;
}

// The action of one byte other than the paste's double quote: an entry key by its character, a mnemonic,
// or else one of the commands and controls chosen by the byte's value.
Action actionOfByte(char c)
{
    if (c == '.') return commandAction(CommandId::Point);
    if (isDisplayDigit(c)) return commandAction(digitCommand(digitValue(c)));
    for (const Mnemonic& mnemonic : commandMnemonics) {
        if (mnemonic.byte == c) return commandAction(mnemonic.command);
    }
    for (const Control& control : controls) {
        if (control.byte == c) return controlAction(control);
    }
    const auto byte = static_cast<unsigned char>(c);
    const std::size_t index = byte % (commandCount + controls.size());
    if (index >= commandCount) return controlAction(controls[index - commandCount]);
    return commandAction(commandByIndex(index), byte >= 0x80 ? CommandSource::Keyboard : CommandSource::Keypad);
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
    case ActionKind::Command: commandProc(state, action.command, action.source); return;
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
    if (action.kind != ActionKind::Command) {
        for (const Control& control : controls) {
            if (control.kind == action.kind && control.base == action.base) return control.name;
        }
        return "?";
    }
    std::string suffix = action.source == CommandSource::Keyboard ? " (typed)" : "";
    if (action.command == CommandId::Point) return "." + suffix;
    auto number = static_cast<unsigned>(action.command);
    if (number <= static_cast<unsigned>(CommandId::DigitF)) {
        return std::string(1, "0123456789ABCDEF"[number - static_cast<unsigned>(CommandId::Digit0)]) + suffix;
    }
    for (const Mnemonic& mnemonic : commandMnemonics) {
        if (mnemonic.command == action.command) return mnemonic.name + suffix;
    }
    return "command " + std::to_string(number) + suffix;
}

}  // namespace velmora::fuzz
