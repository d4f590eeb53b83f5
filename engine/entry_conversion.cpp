#include "engine/entry_conversion.h"

#include "fixedpoint/format_fixed.h"
#include "fixedpoint/parse_fixed.h"
#include "floatfn/float_text.h"

namespace velmora {

void renewNumberParts(CalculatorState& state)
{
    FixedText text = formatFixed(state.workNumber, state.numberBase);
    state.integerText = text.integerText();
    state.fractionText = text.fractionText();
}

void parseDisplayedNumber(CalculatorState& state, std::string_view text)
{
    // Entry keys only let digits of the base, one point and a leading minus onto the display, so the parse
    // fails only for the error text, which reads as zero like an empty display.
    ParseResult parsed = parseFixed(text, state.numberBase);
    state.workNumber = parsed.number;
    state.pointEntered = parsed.status == FixedStatus::Ok && parsed.pointEntered;
    state.parsedBase = state.numberBase;
}

void renewFloatTexts(CalculatorState& state)
{
    // A number keeps its float value even when the float texts cannot show it (19 nines in Floating Point
    // mode): zeroing it would make the next operation compute with 0 instead of the number on the display.
    // The operation's result is then the one that cannot be shown.
    FloatText text = floatToText(state.floatX, state.numberBase, state.reciprocalPending);
    state.floatIntegerText = std::move(text.floatIntegerText);
    state.floatFractionText = std::move(text.floatFractionText);
}

void convertEntry(CalculatorState& state)
{
    parseDisplayedNumber(state, state.displayText);
    if (std::optional<Float80> value = textToFloat(state.displayText, state.numberBase)) state.floatX = *value;
    renewFloatTexts(state);
    renewNumberParts(state);
}

}  // namespace velmora
