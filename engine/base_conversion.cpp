#include "engine/base_conversion.h"

#include "engine/entry.h"
#include "engine/memory.h"
#include "engine/show_result.h"
#include "fixedpoint/convert_base.h"
#include "fixedpoint/format_fixed.h"
#include "fixedpoint/parse_fixed.h"
#include "floatfn/float_text.h"

#include <optional>

namespace velmora {
namespace {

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
    bool operandKept = !state.calculation || convertHeld(state.calculation->firstOperand.exact, fromBase, toBase);
    if (!state.memory || convertHeld(state.memory->exact, fromBase, toBase)) return operandKept;
    memoryClear(state);
    return false;
}

// The text the display shows for the current number in the new base, or nothing when it cannot be shown.
std::optional<std::string> convertedDisplay(const CalculatorState& state, const FixedResult& value, Float80 floating,
                                            unsigned toBase)
{
    if (state.modes.floatingPoint) {
        // Floating Point shows the float itself by the float rules, so a switch there and back shows the
        // same text again.
        FloatText text = floatToText(floating, toBase, false);
        if (text.outOfRange) return std::nullopt;
        return std::move(text.displayText);
    }
    if (!value.ok()) return std::nullopt;
    return formatFixed(value.number, toBase).text;
}

}  // namespace

void convertDisplayBase(CalculatorState& state, unsigned toBase)
{
    const unsigned fromBase = state.modes.base;
    // The error text has no value; the switch starts again from zero.
    const HeldNumber current = state.errorShown ? HeldNumber{} : currentNumber(state);
    const std::string_view shown = state.ui.display;
    // Right after an operator key, HYP, x^N or a memory key the empty display waits for the second number, and
    // a lone minus sign waits for its digits: the next digit must start a number, not extend a shown one.
    const bool entryWaits = !state.errorShown && (shown == "-" || (shown.empty() && state.calculation));
    state.modes.base = toBase;

    bool kept = convertHeldNumbers(state, fromBase, toBase);
    const FixedResult value = convertFixedBase(current.exact, fromBase, toBase);
    if (entryWaits) {
        kept = kept && value.ok();
        keepCurrentNumber(state, {value.number, current.floating});
    } else if (std::optional<std::string> text = convertedDisplay(state, value, current.floating, toBase);
               text && kept) {
        state.errorShown = false;
        showKeptNumber(state, *text, {parseFixed(*text, toBase).number, current.floating});
    } else {
        kept = false;
    }
    if (!kept) showError(state);
}

}  // namespace velmora
