// The keyboard's way to every control that no typed character reaches: a key or a key combination for each
// keypad button beyond the digits, the point, + - × ÷ = and % (the functions, the memory keys, +/−), and for
// C, CE and the window's boxes and base buttons. No plain letter A to F is taken, since those type the
// hexadecimal digits. The window makes one action for each row that clicks the control, so a shortcut takes
// exactly the path of a click. The table holds no Qt types; the Info text, the manual page and the README
// list the same keys.
#pragma once

#include "engine/command_id.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <variant>

class QAbstractButton;
class QWidget;

namespace velmora::shell {

// The window's own controls, besides the keypad, that a shortcut can press. Back Space is left out: the
// Backspace key has always been its shortcut.
enum class WindowControl : std::uint8_t {
    Clear,
    ClearEntry,
    Degrees,
    Radians,
    Arc,
    FloatingPoint,
    Decimal,
    Hexadecimal,
    Octal,
    Binary,
};

using ShortcutTarget = std::variant<CommandId, WindowControl>;

struct KeyShortcut {
    ShortcutTarget target;
    // In the portable text of a key sequence ("Ctrl+S", "F5", "^"). A single letter acts with or without
    // Shift, so that Caps Lock does not matter.
    std::array<std::string_view, 2> keys;
};

inline constexpr std::array<KeyShortcut, 32> keyShortcuts{{
    {CommandId::Sin, {"S", ""}},
    {CommandId::Cos, {"O", ""}},
    {CommandId::Tan, {"T", ""}},
    // Ctrl with the letter of sine, cosine or tangent gives its reciprocal function.
    {CommandId::Csc, {"Ctrl+S", ""}},
    {CommandId::Sec, {"Ctrl+O", ""}},
    {CommandId::Cot, {"Ctrl+T", ""}},
    {CommandId::Log, {"L", ""}},
    // Ctrl with L gives the inverse of the logarithm.
    {CommandId::TenToX, {"Ctrl+L", ""}},
    {CommandId::TwoToX, {"W", ""}},
    {CommandId::EToX, {"N", ""}},
    {CommandId::SquareRoot, {"R", ""}},
    {CommandId::Square, {"Q", ""}},
    {CommandId::Reciprocal, {"I", ""}},
    {CommandId::Power, {"Y", "^"}},
    {CommandId::Hypotenuse, {"H", ""}},
    {CommandId::Pi, {"P", ""}},
    {CommandId::ChangeSign, {"F9", ""}},
    {CommandId::MemoryClear, {"Ctrl+Del", ""}},
    {CommandId::MemoryRecall, {"Ctrl+R", ""}},
    {CommandId::MemoryStore, {"Ctrl+M", ""}},
    {CommandId::MemoryAdd, {"Ctrl+P", ""}},
    {CommandId::MemorySubtract, {"Ctrl+N", ""}},
    {WindowControl::Clear, {"Esc", ""}},
    {WindowControl::ClearEntry, {"Del", ""}},
    {WindowControl::Degrees, {"F2", ""}},
    {WindowControl::Radians, {"F3", ""}},
    {WindowControl::Arc, {"F4", ""}},
    {WindowControl::Hexadecimal, {"F5", ""}},
    {WindowControl::Decimal, {"F6", ""}},
    {WindowControl::Octal, {"F7", ""}},
    {WindowControl::Binary, {"F8", ""}},
    // F10 is the desktop's key for the menu bar; Floating Point clears the calculation, so it takes a chord.
    {WindowControl::FloatingPoint, {"Ctrl+Shift+F", ""}},
}};

// Makes an action on `window` for every shortcut that clicks the control `buttonFor` names, acting while
// the focus is anywhere in that window, and adds the keys to the control's tooltip (which screen readers
// read as its description).
void installShortcuts(QWidget& window, const std::function<QAbstractButton*(ShortcutTarget)>& buttonFor);

}  // namespace velmora::shell
