// The keyboard's way to every keypad button that no typed character reaches: a key or a key combination for
// the functions, the memory keys and +/−. The window's own controls take their keys from their table
// (shell/window_controls.h), and both tables come here to turn keys into actions. No plain letter A to F is
// taken, since those type the hexadecimal digits. Every action clicks its control, so a shortcut takes
// exactly the path of a click. The table holds no Qt types; the Info text, the manual page and the README
// list the same keys.
#pragma once

#include "engine/command_id.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

class QAbstractButton;
class QAction;
class QWidget;

namespace velmora::shell {

// Up to two keys, in the portable text of a key sequence ("Ctrl+S", "F5", "^"); an empty text is no key. A
// single letter acts with or without Shift, so that Caps Lock does not matter.
using ShortcutKeys = std::array<std::string_view, 2>;

// Which windows a control's keys act from.
enum class KeyScope : std::uint8_t {
    Window,       // the calculator window, wherever the focus is in it
    Application,  // every window of the program, the About boxes included
};

struct KeyShortcut {
    CommandId command;
    ShortcutKeys keys;
};

inline constexpr std::array<KeyShortcut, 22> keyShortcuts{{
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
}};

// The key sequences that `keys` stand for, with Shift added to a key that has no modifier.
QList<QKeySequence> shortcutSequences(const ShortcutKeys& keys);

// Gives `action` the sequences of `keys`, acting from the windows that `scope` names; an action in a menu
// shows the first one beside its text.
void setShortcuts(QAction& action, const ShortcutKeys& keys, KeyScope scope);

// `toolTip` with a last line that names `keys` ("Key: F2"), or `toolTip` alone for a control without a key.
QString toolTipWithKeys(const QString& toolTip, const ShortcutKeys& keys);

// Makes an action on `window` that clicks `button` on `keys`, and adds the keys to the button's tooltip
// (which screen readers read as its description). Nothing is made for a button without a key.
void installShortcut(QWidget& window, QAbstractButton& button, const ShortcutKeys& keys, KeyScope scope);

// Installs every row of keyShortcuts on the keypad button that `buttonFor` gives, acting while the focus
// is anywhere in `window`.
void installShortcuts(QWidget& window, const std::function<QAbstractButton*(CommandId)>& buttonFor);

}  // namespace velmora::shell
