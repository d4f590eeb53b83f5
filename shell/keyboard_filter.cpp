#include "shell/keyboard_filter.h"

#include <algorithm>

namespace velmora::shell {
namespace {

DisplayKey offset(DisplayKey first, int steps)
{
    return static_cast<DisplayKey>(static_cast<int>(first) + steps);
}

// Alt turns a key into a menu key of the window, never a calculator key; its press and its release are
// left to the menu bar.
bool isMenuKey(const QKeyEvent& event)
{
    const int key = event.key();
    return (event.modifiers() & Qt::AltModifier) || key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Meta;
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
    case Qt::Key_ParenRight: return DisplayKey::Digit0;
    case Qt::Key_Exclam: return DisplayKey::Digit1;
    case Qt::Key_At: return DisplayKey::Digit2;
    case Qt::Key_NumberSign: return DisplayKey::Digit3;
    case Qt::Key_Dollar: return DisplayKey::Digit4;
    case Qt::Key_Percent: return DisplayKey::Digit5;
    case Qt::Key_AsciiCircum: return DisplayKey::Digit6;
    case Qt::Key_Ampersand: return DisplayKey::Digit7;
    case Qt::Key_Asterisk: return keypad ? DisplayKey::NumpadMultiply : DisplayKey::Digit8;
    case Qt::Key_ParenLeft: return DisplayKey::Digit9;
    case Qt::Key_Period: return keypad ? DisplayKey::NumpadDecimal : DisplayKey::Period;
    case Qt::Key_Comma: return keypad ? DisplayKey::NumpadDecimal : DisplayKey::Other;
    case Qt::Key_Greater: return DisplayKey::Period;
    case Qt::Key_Plus: return keypad ? DisplayKey::NumpadAdd : DisplayKey::EqualsKey;
    case Qt::Key_Equal: return DisplayKey::EqualsKey;
    case Qt::Key_Minus: return keypad ? DisplayKey::NumpadSubtract : DisplayKey::MinusKey;
    case Qt::Key_Underscore: return DisplayKey::MinusKey;
    case Qt::Key_Slash: return keypad ? DisplayKey::NumpadDivide : DisplayKey::Slash;
    case Qt::Key_Question: return DisplayKey::Slash;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return DisplayKey::Semicolon;
    case Qt::Key_Return:
    case Qt::Key_Enter: return DisplayKey::Return;
    case Qt::Key_Control: return DisplayKey::Control;
    default: return DisplayKey::Other;
    }
}

void KeyboardFilter::keyPressed(const QKeyEvent& event, DisplaySelection selection)
{
    // A held key repeats its press, but like the keypad button it stands for it acts once, on release.
    if (event.isAutoRepeat() || isMenuKey(event)) return;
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
