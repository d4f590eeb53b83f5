#include "engine/display_filter.h"

#include "engine/clear_all.h"
#include "engine/command_proc.h"
#include "engine/current_number.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr unsigned keyNumber(DisplayKey key)
{
    return static_cast<unsigned>(key);
}

bool isInRange(DisplayKey key, DisplayKey first, DisplayKey last)
{
    return keyNumber(key) >= keyNumber(first) && keyNumber(key) <= keyNumber(last);
}

// The display's text is cut one character below the dispatcher's own limits, so that the key's command
// that follows still has room for its digit.
void cutLongEntry(CalculatorState& state)
{
    const std::size_t length = std::min(state.ui.display.size(), displayReadLimit);
    const Waiting waiting = state.calculation ? state.calculation->waiting : Waiting::Nothing;
    std::size_t keep = 0;
    if (length > factorEntryLimit && waiting == Waiting::Multiply) {
        keep = factorEntryLimit - 1;
    } else if (length > divisorEntryLimit && (waiting == Waiting::Divide || state.modes.floatingPoint)) {
        keep = divisorEntryLimit - 1;
    }
    if (keep == 0) return;
    state.ui.beep();
    // Only the text is cut: the number stays the one that was shown until the next key changes it.
    showKeepingNumber(state, state.ui.display.substr(0, keep));
}

}  // namespace

std::optional<CommandId> commandForKey(DisplayKey key)
{
    if (isInRange(key, DisplayKey::Digit0, DisplayKey::Digit9)) {
        return digitCommand(keyNumber(key) - keyNumber(DisplayKey::Digit0));
    }
    if (isInRange(key, DisplayKey::Numpad0, DisplayKey::Numpad9)) {
        return digitCommand(keyNumber(key) - keyNumber(DisplayKey::Numpad0));
    }
    if (isInRange(key, DisplayKey::LetterA, DisplayKey::LetterF)) {
        return digitCommand(keyNumber(key) - keyNumber(DisplayKey::LetterA) + 10);
    }
    switch (key) {
    case DisplayKey::NumpadDecimal:
    case DisplayKey::Period: return CommandId::Point;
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
    default: return std::nullopt;
    }
}

std::optional<DisplayKey> keyForCharacter(char32_t character)
{
    if (character == U'+') return DisplayKey::NumpadAdd;
    if (character == U'*') return DisplayKey::NumpadMultiply;
    if (character == U'%') return DisplayKey::PercentSign;
    return std::nullopt;
}

void displayKeyDown(CalculatorState& state, DisplayKey key, DisplaySelection selection)
{
    if (selection == DisplaySelection::Present && key != DisplayKey::Control) clearAll(state);
}

void displayKeyUp(CalculatorState& state, DisplayKey key)
{
    state.ui.focusRequested = true;
    cutLongEntry(state);
    if (std::optional<CommandId> command = commandForKey(key)) {
        commandProc(state, *command, CommandSource::Keyboard);
    }
}

}  // namespace velmora
