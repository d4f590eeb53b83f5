// Small helpers for driving the engine in tests. Keys are pressed by the names velmora-keys reads
// ("1.5 + 2 =", "hex", "ms", "paste:-7"), which call the same engine functions as the window's buttons; a test
// then reads only what the user sees in state.ui.
#pragma once

#include "cli/key_script.h"
#include "engine/calculator_state.h"
#include "floatfn/float_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace velmora::testing {

// Presses `keys` on `state`; the result counts the beeps and holds the last warning they raised (the events
// are taken out of state.ui as the window takes them).
inline keys::LineResult press(CalculatorState& state, std::string_view keys)
{
    keys::LineResult result = keys::runLine(state, keys);
    EXPECT_TRUE(result.ok) << "unknown key '" << result.unknownKey << "' in: " << keys;
    return result;
}

// A new calculator after `keys`.
inline CalculatorState afterKeys(std::string_view keys)
{
    CalculatorState state;
    press(state, keys);
    return state;
}

// What a new calculator shows after `keys`.
inline std::string displayAfter(std::string_view keys)
{
    return afterKeys(keys).ui.display;
}

// The operator indicator without the blanks that pad it.
inline std::string shownOperator(const CalculatorState& state)
{
    std::string shown = state.ui.operatorIndicator;
    shown.erase(shown.find_last_not_of(' ') + 1);
    return shown;
}

inline int countEvents(const CalculatorState& state, UiEvent::Kind kind)
{
    int count = 0;
    for (const UiEvent& event : state.ui.events) count += event.kind == kind ? 1 : 0;
    return count;
}

}  // namespace velmora::testing
