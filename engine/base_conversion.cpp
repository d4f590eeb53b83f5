#include "engine/base_conversion.h"

#include "engine/entry_conversion.h"
#include "engine/memory.h"
#include "engine/show_result.h"
#include "fixedpoint/convert_base.h"
#include "fixedpoint/format_fixed.h"
#include "floatfn/float_text.h"

#include <algorithm>
#include <optional>

namespace velmora {
namespace {

// Where the caret stands after the switch: the 33rd character, or the end of a shorter text.
constexpr std::size_t switchCaret = 33;

// Rewrites one exact number by value; a number the new base cannot hold becomes zero.
bool convertHeld(FixedNumber& number, unsigned fromBase, unsigned toBase)
{
    FixedResult converted = convertFixedBase(number, fromBase, toBase);
    number = converted.number;
    return converted.ok();
}

// The held first operand and the memory keep their values. Their float forms already do and stay as they are.
bool convertHeldNumbers(CalculatorState& state, unsigned fromBase, unsigned toBase)
{
    bool operandKept = convertHeld(state.operandNumber, fromBase, toBase) || !state.operandHeld;
    FixedText operandText = formatFixed(state.operandNumber, toBase);
    state.operandIntegerText = operandText.integerText();
    state.operandFractionText = operandText.fractionText();

    if (convertHeld(state.memoryNumber, fromBase, toBase)) return operandKept;
    memoryClear(state);
    return false;
}

// The text the display shows for the current value in the new base, or nothing when it cannot be shown.
std::optional<std::string> convertedDisplay(const CalculatorState& state, const FixedResult& value, unsigned toBase)
{
    if (state.floatMode) {
        // Floating Point shows floatX itself by the float rules, so a switch there and back shows the
        // same text again.
        FloatText text = floatToText(state.floatX, toBase, false);
        if (text.outOfRange) return std::nullopt;
        return std::move(text.displayText);
    }
    if (!value.ok()) return std::nullopt;
    return formatFixed(value.number, toBase).text;
}

}  // namespace

void convertDisplayBase(CalculatorState& state)
{
    const unsigned fromBase = state.previousBase;
    const unsigned toBase = state.targetBase;
    const std::string_view shown = state.ui.display;
    const bool errorShown = shown.starts_with('*');
    if (errorShown) {
        // The error text has no value; the switch starts again from zero.
        state.workNumber = FixedNumber{};
        state.floatX = Float80{};
    }
    // Right after an operator key, HYP, x^N or a memory key the empty display waits for the second number, and
    // a lone minus sign waits for its digits: the next digit must start a number, not extend a shown one.
    const bool entryWaits = !errorShown && (shown == "-" || (shown.empty() && state.operandHeld));

    bool kept = convertHeldNumbers(state, fromBase, toBase);
    const FixedResult value = convertFixedBase(state.workNumber, fromBase, toBase);
    if (entryWaits) {
        kept = kept && value.ok();
        state.workNumber = value.number;
        state.pointEntered = false;
        state.parsedBase = toBase;
    } else if (std::optional<std::string> text = convertedDisplay(state, value, toBase); text && kept) {
        state.displayText = std::move(*text);
        showDisplay(state, state.displayText);
        state.ui.caret = std::min(switchCaret, state.ui.display.size());
        parseDisplayedNumber(state, state.displayText);
    } else {
        kept = false;
    }

    if (kept) {
        renewNumberParts(state);
        renewFloatTexts(state);
    } else {
        showError(state);
    }
    state.targetBase = 0;
}

}  // namespace velmora
