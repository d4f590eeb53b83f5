#include "engine/window_commands.h"

#include "engine/base_conversion.h"
#include "engine/clear_all.h"
#include "engine/command_proc.h"
#include "engine/entry_conversion.h"

namespace velmora {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

void backSpace(CalculatorState& state)
{
    state.entryText = state.ui.display;
    if (state.entryText.empty()) return;
    // A negative one-digit entry is not cut down to a lone minus sign.
    if (state.entryText.size() == 2 && state.entryText.front() == '-') {
        clearAll(state);
        return;
    }
    state.displayText.assign(state.entryText, 0, state.entryText.size() - 1);
    showDisplay(state, state.displayText);
    state.ui.focusRequested = true;
    convertEntry(state);
}

void clearEntry(CalculatorState& state)
{
    // CE forgets the entry's value too, so that the next = or base switch reads zero rather than the number
    // that was just cleared away; the pending operation, the held operand and the memory stay.
    state.displayText.clear();
    showDisplay(state, state.displayText);
    state.workNumber = FixedNumber{};
    state.floatX = Float80{};
    state.integerText = "0";
    state.fractionText.clear();
    state.pointEntered = false;
    state.ui.focusRequested = true;
}

void clearButton(CalculatorState& state)
{
    clearAll(state);
}

void clickDegBox(CalculatorState& state)
{
    // Deg and Rad work as a pair: the clicked box is marked, even when it was marked already.
    state.ui.degChecked = true;
    state.ui.radChecked = false;
    state.targetBase = 0;
    state.angleMode = AngleMode::Degrees;
}

void clickRadBox(CalculatorState& state)
{
    state.ui.radChecked = true;
    state.ui.degChecked = false;
    state.targetBase = 0;
    state.angleMode = AngleMode::Radians;
}

void clickFloatBox(CalculatorState& state)
{
    state.ui.floatChecked = !state.ui.floatChecked;
    state.targetBase = 0;
    state.floatMode = state.ui.floatChecked;
    clearAll(state);
}

void clickArcBox(CalculatorState& state)
{
    state.ui.arcChecked = !state.ui.arcChecked;
    state.targetBase = 0;
    state.arcMode = state.ui.arcChecked;
}

void switchBase(CalculatorState& state, NumberBase base)
{
    unsigned newBase = static_cast<unsigned>(base);
    state.targetBase = 0;
    if (state.numberBase == newBase) return;
    state.previousBase = state.numberBase;
    state.numberBase = newBase;
    state.targetBase = newBase;
    convertDisplayBase(state);
    state.ui.focusRequested = true;
}

void pasteText(CalculatorState& state, std::string_view text)
{
    // On the error text a paste starts a new calculation, as C would: nothing of the failed one is kept.
    if (!state.ui.display.empty() && state.ui.display.front() == '*') clearAll(state);
    text = trimBlanks(text);
    // A refused paste only warns: the entry, the pending operation and the memory stay as they were.
    if (std::optional<std::string> refusal = pasteRefusal(state, text)) {
        warn(state, *refusal);
        return;
    }
    // Otherwise the text replaces the entry only, as CE and then typing it would.
    clearEntry(state);
    showDisplay(state, text);
    commandProc(state, CommandId::PasteCheck, CommandSource::Keyboard);
}

void cutDisplay(CalculatorState& state)
{
    clearAll(state);
}

}  // namespace velmora
