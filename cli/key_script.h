// velmora-keys' language: a line of white-space separated key names, run on a calculator through the same
// engine calls as the desktop window's buttons, and the two output forms of a line (the display text, or
// one JSON object). It does no I/O; main.cpp reads the lines and writes the results.
#pragma once

#include "engine/calculator_state.h"

#include <string>
#include <string_view>

namespace velmora::keys {

enum class OutputForm : std::uint8_t { Plain, Json };

struct LineResult {
    bool ok = true;
    std::string unknownKey;  // the first key that was not understood; the line's later keys did not run
};

// Runs the keys of one line on `state`. The beeps and warnings that the keys raise are left in state.ui.events.
LineResult runLine(CalculatorState& state, std::string_view line);

// Appends the output line for a finished line (without its line break) to `out`.
void appendOutput(std::string& out, const CalculatorState& state, const LineResult& result, OutputForm form);

}  // namespace velmora::keys
