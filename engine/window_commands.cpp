#include "engine/window_commands.h"

#include "engine/base_conversion.h"
#include "engine/clear_all.h"
#include "engine/command_proc.h"
#include "engine/current_number.h"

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
    const std::string& shown = state.ui.display;
    if (shown.empty()) return;
    // A negative one-digit entry is not cut down to a lone minus sign.
    if (shown.size() == 2 && shown.front() == '-') {
        clearAll(state);
        return;
    }
    const std::string cut = shown.substr(0, shown.size() - 1);
    state.ui.focusRequested = true;
    if (state.errorShown) {
        // What is left of the error text has no value either; once it is all gone, keys work again.
        state.ui.show(cut);
        state.errorShown = !cut.empty();
        return;
    }
    showTypedNumber(state, cut);
}

void clearEntry(CalculatorState& state)
{
    // CE forgets the entry's number too, so that the next = or base switch reads zero rather than the number
    // that was just cleared away; the calculation under way and the memory stay.
    clearEntryOnly(state);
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
    state.modes.angle = AngleMode::Degrees;
}

void clickRadBox(CalculatorState& state)
{
    state.ui.radChecked = true;
    state.ui.degChecked = false;
    state.modes.angle = AngleMode::Radians;
}

void clickFloatBox(CalculatorState& state)
{
    state.ui.floatChecked = !state.ui.floatChecked;
    state.modes.floatingPoint = state.ui.floatChecked;
    clearAll(state);
}

void clickArcBox(CalculatorState& state)
{
    state.ui.arcChecked = !state.ui.arcChecked;
    state.modes.arc = state.ui.arcChecked;
}

void switchBase(CalculatorState& state, NumberBase base)
{
    const unsigned newBase = static_cast<unsigned>(base);
    if (state.modes.base == newBase) return;
    convertDisplayBase(state, newBase);
    state.ui.focusRequested = true;
}

void pasteText(CalculatorState& state, std::string_view text, const NumberConventions& conventions)
{
    // On the error text a paste starts a new calculation, as C would: nothing of the failed one is kept.
    if (state.errorShown) clearAll(state);
    const std::string read = readPastedNumber(trimBlanks(text), state.modes.base, conventions).text;
    text = read;
    // A refused paste only warns: the entry, the calculation under way and the memory stay as they were.
    if (std::optional<std::string> refusal = pasteRefusal(state, text)) {
        state.ui.warn(*refusal);
        return;
    }
    // Otherwise the text replaces the entry only, as CE and then typing it would.
    clearEntry(state);
    state.ui.show(text);
    commandProc(state, CommandId::PasteCheck, CommandSource::Keyboard);
}

void cutDisplay(CalculatorState& state)
{
    clearAll(state);
}

}  // namespace velmora
