// Small helpers for driving the engine in tests: press keys by their faces and read what the user sees.
#pragma once

#include "engine/calculator_state.h"
#include "engine/command_id.h"
#include "engine/command_proc.h"
#include "floatfn/float_text.h"

#include <string_view>

namespace velmora::testing {

// Presses each character of `keys` as a keypad button: 0-9, A-F and the point. Blanks are skipped.
inline void typeKeys(CalculatorState& state, std::string_view keys)
{
    for (char c : keys) {
        if (c == ' ') continue;
        if (c == '.') {
            commandProc(state, CommandId::Point);
        } else if (c >= '0' && c <= '9') {
            commandProc(state, digitCommand(static_cast<unsigned>(c - '0')));
        } else {
            commandProc(state, digitCommand(static_cast<unsigned>(c - 'A' + 10)));
        }
    }
}

// The 80-bit value of a decimal text, as typing it would give.
inline Float80 floatOf(std::string_view text)
{
    return textToFloat(text, 10).value();
}

inline int countEvents(const CalculatorState& state, UiEvent::Kind kind)
{
    int count = 0;
    for (const UiEvent& event : state.ui.events) count += event.kind == kind ? 1 : 0;
    return count;
}

}  // namespace velmora::testing
