#include "shell/keyboard_filter.h"

#include <algorithm>

namespace velmora::shell {
namespace {

DisplayKey offset(DisplayKey first, int steps)
{
    return static_cast<DisplayKey>(static_cast<int>(first) + steps);
}

// Keys that belong to the window, not to the calculator: they type nothing, and neither act on release
// nor empty a selection in the display. Alt and what it modifies are the menu bar's; a key with Ctrl is a
// shortcut or one of the display's editing keys; Tab and Shift+Tab move the focus; Shift, Ctrl and the
// arrow, Home and End keys move the caret or the selection in the display; Alt, AltGr and Meta alone wait
// for a key to modify. Insert and Delete are the desktop's clipboard keys with Shift or Ctrl (Shift+Insert
// pastes, Shift+Delete cuts the selection) and Delete alone is CE: even where the window's action for one
// of them is greyed, as Cut is without a selection, the key must not empty the entry it would cut from.
bool isWindowKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) != 0;
    }
}

// A key's press and its release must be matched even when Shift changes the key's symbol in between, so
// the physical key (its scan code) is the identity where the platform gives one.
std::uint64_t identityOf(const QKeyEvent& event)
{
    if (event.nativeScanCode() != 0) return event.nativeScanCode();
    const std::uint64_t keypad = (event.modifiers() & Qt::KeypadModifier) ? std::uint64_t{1} << 40 : 0;
    return (std::uint64_t{1} << 32) | keypad | static_cast<std::uint32_t>(event.key());
}

std::optional<char32_t> typedCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.size() != 1) return std::nullopt;
    return text.front().unicode();
}

}  // namespace

DisplayKey displayKeyFor(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return offset(keypad ? DisplayKey::Numpad0 : DisplayKey::Digit0, qtKey - Qt::Key_0);
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_F) return offset(DisplayKey::LetterA, qtKey - Qt::Key_A);
    switch (qtKey) {
    case Qt::Key_Asterisk: return keypad ? DisplayKey::NumpadMultiply : DisplayKey::Other;
    case Qt::Key_Period: return keypad ? DisplayKey::NumpadDecimal : DisplayKey::Period;
    // Wherever ',' is typed it is the point: on a layout with a decimal comma, and from a keypad whose
    // decimal key types ',' without saying it is a keypad key, as on native Wayland.
    case Qt::Key_Comma: return keypad ? DisplayKey::NumpadDecimal : DisplayKey::Comma;
    // Where '^' is a dead key, its press types nothing and waits for a letter to accent; here it is x^N.
    case Qt::Key_Dead_Circumflex: return DisplayKey::Circumflex;
    case Qt::Key_Plus: return keypad ? DisplayKey::NumpadAdd : DisplayKey::Other;
    case Qt::Key_Equal: return DisplayKey::EqualsKey;
    case Qt::Key_Minus: return keypad ? DisplayKey::NumpadSubtract : DisplayKey::MinusKey;
    case Qt::Key_Slash: return keypad ? DisplayKey::NumpadDivide : DisplayKey::Slash;
    case Qt::Key_Semicolon: return DisplayKey::Semicolon;
    case Qt::Key_Return:
    case Qt::Key_Enter: return DisplayKey::Return;
    case Qt::Key_Control: return DisplayKey::Control;
    default: return DisplayKey::Other;
    }
}

bool isCalculatorKey(const QKeyEvent& event)
{
    if (isWindowKey(event)) return false;
    if (commandForKey(displayKeyFor(event.key(), event.modifiers()))) return true;
    const std::optional<char32_t> character = typedCharacter(event);
    return character && keyForCharacter(*character);
}

void KeyboardFilter::keyPressed(const QKeyEvent& event, DisplaySelection selection)
{
    // A held key repeats its press, but like the keypad button it stands for it acts once, on release.
    if (event.isAutoRepeat() || isWindowKey(event)) return;
    const std::uint64_t identity = identityOf(event);
    std::erase_if(held_, [identity](const HeldKey& held) { return held.identity == identity; });

    const DisplayKey key = displayKeyFor(event.key(), event.modifiers());
    displayKeyDown(state_, key, selection);

    const std::optional<char32_t> character = typedCharacter(event);
    const std::optional<DisplayKey> standIn = character ? keyForCharacter(*character) : std::nullopt;
    if (standIn) {
        displayKeyUp(state_, *standIn);
        held_.push_back({identity, std::nullopt});
    } else {
        held_.push_back({identity, key});
    }
}

void KeyboardFilter::keyReleased(const QKeyEvent& event)
{
    if (event.isAutoRepeat()) return;
    const std::uint64_t identity = identityOf(event);
    const auto held =
        std::find_if(held_.begin(), held_.end(), [identity](const HeldKey& h) { return h.identity == identity; });
    // A release whose press went to a shortcut, a menu or another window is none of the calculator's.
    if (held == held_.end()) return;
    const std::optional<DisplayKey> key = held->key;
    held_.erase(held);
    if (key) displayKeyUp(state_, *key);
}

}  // namespace velmora::shell
