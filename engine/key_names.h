// The names of the keys in velmora-keys' language: every calculator key (CommandId), every control of the
// window (ControlId) and a key released in the display that gives no command. velmora-keys reads its lines
// and writes its help from this one table, and the fuzzer names the actions of a failing input by it. A
// key may have several names; the first one is the key's own, and the others are accepted too.
#pragma once

#include "engine/command_id.h"
#include "engine/control_id.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace velmora {

// A key released in the display that gives no command: the display's length cut runs alone.
struct DisplayRelease {
    constexpr bool operator==(const DisplayRelease&) const = default;
};

using NamedKey = std::variant<CommandId, ControlId, DisplayRelease>;

// The lines of velmora-keys' help, in the order they are printed.
enum class KeyGroup : std::uint8_t {
    Entry,
    Operators,
    Functions,
    Memory,
    Buttons,
    Bases,
    Boxes,
    Clipboard,
    Paste,
    PasteCheck,
    Release,
};

struct KeyName {
    std::string_view name;
    NamedKey key;
    KeyGroup group;
};

inline constexpr std::array keyNames{
    KeyName{"0", CommandId::Digit0, KeyGroup::Entry},
    KeyName{"1", CommandId::Digit1, KeyGroup::Entry},
    KeyName{"2", CommandId::Digit2, KeyGroup::Entry},
    KeyName{"3", CommandId::Digit3, KeyGroup::Entry},
    KeyName{"4", CommandId::Digit4, KeyGroup::Entry},
    KeyName{"5", CommandId::Digit5, KeyGroup::Entry},
    KeyName{"6", CommandId::Digit6, KeyGroup::Entry},
    KeyName{"7", CommandId::Digit7, KeyGroup::Entry},
    KeyName{"8", CommandId::Digit8, KeyGroup::Entry},
    KeyName{"9", CommandId::Digit9, KeyGroup::Entry},
    KeyName{"A", CommandId::DigitA, KeyGroup::Entry},
    KeyName{"B", CommandId::DigitB, KeyGroup::Entry},
    KeyName{"C", CommandId::DigitC, KeyGroup::Entry},
    KeyName{"D", CommandId::DigitD, KeyGroup::Entry},
    KeyName{"E", CommandId::DigitE, KeyGroup::Entry},
    KeyName{"F", CommandId::DigitF, KeyGroup::Entry},
    KeyName{".", CommandId::Point, KeyGroup::Entry},
    KeyName{"+", CommandId::Add, KeyGroup::Operators},
    KeyName{"-", CommandId::Subtract, KeyGroup::Operators},
    KeyName{"x", CommandId::Multiply, KeyGroup::Operators},
    KeyName{"*", CommandId::Multiply, KeyGroup::Operators},
    KeyName{"/", CommandId::Divide, KeyGroup::Operators},
    KeyName{"=", CommandId::Equals, KeyGroup::Operators},
    KeyName{"%", CommandId::Percent, KeyGroup::Operators},
    KeyName{"sqrt", CommandId::SquareRoot, KeyGroup::Functions},
    KeyName{"x^2", CommandId::Square, KeyGroup::Functions},
    KeyName{"1/x", CommandId::Reciprocal, KeyGroup::Functions},
    KeyName{"+/-", CommandId::ChangeSign, KeyGroup::Functions},
    KeyName{"pi", CommandId::Pi, KeyGroup::Functions},
    KeyName{"sin", CommandId::Sin, KeyGroup::Functions},
    KeyName{"cos", CommandId::Cos, KeyGroup::Functions},
    KeyName{"tan", CommandId::Tan, KeyGroup::Functions},
    KeyName{"csc", CommandId::Csc, KeyGroup::Functions},
    KeyName{"sec", CommandId::Sec, KeyGroup::Functions},
    KeyName{"cot", CommandId::Cot, KeyGroup::Functions},
    KeyName{"log", CommandId::Log, KeyGroup::Functions},
    KeyName{"2^x", CommandId::TwoToX, KeyGroup::Functions},
    KeyName{"10^x", CommandId::TenToX, KeyGroup::Functions},
    KeyName{"e^x", CommandId::EToX, KeyGroup::Functions},
    KeyName{"hyp", CommandId::Hypotenuse, KeyGroup::Functions},
    KeyName{"x^n", CommandId::Power, KeyGroup::Functions},
    KeyName{"mc", CommandId::MemoryClear, KeyGroup::Memory},
    KeyName{"mr", CommandId::MemoryRecall, KeyGroup::Memory},
    KeyName{"ms", CommandId::MemoryStore, KeyGroup::Memory},
    KeyName{"m+", CommandId::MemoryAdd, KeyGroup::Memory},
    KeyName{"m-", CommandId::MemorySubtract, KeyGroup::Memory},
    KeyName{"clear", ControlId::Clear, KeyGroup::Buttons},
    KeyName{"ce", ControlId::ClearEntry, KeyGroup::Buttons},
    KeyName{"back", ControlId::BackSpace, KeyGroup::Buttons},
    KeyName{"dec", ControlId::Decimal, KeyGroup::Bases},
    KeyName{"hex", ControlId::Hexadecimal, KeyGroup::Bases},
    KeyName{"oct", ControlId::Octal, KeyGroup::Bases},
    KeyName{"bin", ControlId::Binary, KeyGroup::Bases},
    KeyName{"deg", ControlId::Degrees, KeyGroup::Boxes},
    KeyName{"rad", ControlId::Radians, KeyGroup::Boxes},
    KeyName{"arc", ControlId::Arc, KeyGroup::Boxes},
    KeyName{"float", ControlId::FloatingPoint, KeyGroup::Boxes},
    KeyName{"cut", ControlId::Cut, KeyGroup::Clipboard},
    KeyName{"copy", ControlId::Copy, KeyGroup::Clipboard},
    // Written with its text after a colon: paste:TEXT.
    KeyName{"paste", ControlId::Paste, KeyGroup::Paste},
    KeyName{"paste-check", CommandId::PasteCheck, KeyGroup::PasteCheck},
    KeyName{"release", DisplayRelease{}, KeyGroup::Release},
};

// The key's own name: the first one the table gives it, or an empty text for a key the table lacks.
constexpr std::string_view keyName(NamedKey key)
{
    for (const KeyName& entry : keyNames) {
        if (entry.key == key) return entry.name;
    }
    return {};
}

// The key that `name` stands for, if any. Most names are one or two characters, so the first character
// decides before the whole name is compared: a script looks up a key for every operator it presses.
constexpr std::optional<NamedKey> keyNamed(std::string_view name)
{
    if (name.empty()) return std::nullopt;
    for (const KeyName& entry : keyNames) {
        if (entry.name.front() == name.front() && entry.name == name) return entry.key;
    }
    return std::nullopt;
}

}  // namespace velmora
