#include "engine/take_back.h"

#include "engine/entry.h"
#include "fixedpoint/convert_base.h"
#include "fixedpoint/format_fixed.h"
#include "fixedpoint/parse_fixed.h"
#include "floatfn/float_text.h"

#include <optional>
#include <string>

namespace velmora {
namespace {

// The number a line's result records, in the line's own base, or nothing when its text is no number.
std::optional<HeldNumber> recordedNumber(const TapeEntry& entry)
{
    const unsigned base = entry.modes.base;
    const ParseResult exact = parseFixed(entry.result, base);
    if (exact.status != FixedStatus::Ok) return std::nullopt;
    // A Floating Point line shows its float; an exact line's float is the one nearest its value.
    const std::optional<Float80> floating =
        entry.modes.floatingPoint ? floatShownAs(entry.result, base) : nearestFloat(entry.result, base);
    if (!floating) return std::nullopt;
    return HeldNumber{exact.number, *floating};
}

}  // namespace

void takeBack(CalculatorState& state, const TapeEntry& entry)
{
    if (entry.error) {
        state.ui.beep();
        return;
    }
    std::optional<HeldNumber> number = recordedNumber(entry);
    const unsigned base = state.modes.base;
    std::string shown;
    if (number && state.modes.floatingPoint) {
        // Shown as the float shows in this base; the exact form is then the shown text's, as after a base
        // switch.
        FloatText text = entry.modes.floatingPoint && entry.modes.base == base
                             ? floatTextOf(number->floating, entry.result, base)
                             : floatToText(number->floating, base, false);
        if (text.outOfRange) {
            number.reset();
        } else {
            shown = std::move(text.displayText);
            number->exact = parseFixed(shown, base).number;
        }
    } else if (number) {
        const FixedResult converted = entry.modes.base == base
                                          ? FixedResult{number->exact}
                                          : convertFixedBase(number->exact, entry.modes.base, base);
        if (converted.ok()) {
            number->exact = converted.number;
            shown = formatFixed(converted.number, base).text;
        } else {
            number.reset();
        }
    }
    if (!number) {
        state.ui.warn(takeBackRefusalText);
        return;
    }
    clearEntryOnly(state);
    state.ui.operatorIndicator = blankText;
    showKeptNumber(state, shown, *number);
}

}  // namespace velmora
