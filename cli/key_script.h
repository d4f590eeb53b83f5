// velmora-keys' language: a line of white-space separated key names, run on a calculator through the same
// engine calls as the desktop window's buttons, and the two output forms of a line (the display text, or
// one JSON object). It does no I/O; main.cpp reads the lines and writes the results.
#pragma once

#include "engine/calculator_state.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::keys {

enum class OutputForm : std::uint8_t { Plain, Json };

// Whether the output shows the tape entries that each line added (--tape).
enum class TapeShown : std::uint8_t { No, Yes };

struct LineResult {
    bool ok = true;
    // The first key that was not understood; the line's later keys did not run.
    std::string unknownKey;
    // The beeps that the line's keys raised, and the text of the last warning.
    std::size_t beeps = 0;
    std::optional<std::string> warning;
    // The tape entries the line's keys added, oldest first, when asked for.
    std::vector<TapeEntry> tape;
};

// Runs the keys of one line on `state`. Like a window, it takes the beeps and warnings out of state.ui.events
// after every key and counts them in the result, so that a line of any length holds no growing list; with
// the tape shown it keeps the line's tape entries too.
LineResult runLine(CalculatorState& state, std::string_view line, TapeShown tape = TapeShown::No);

// Appends the output for a finished line (without its last line break) to `out`. The plain form writes the
// display, or the unknown key, byte for byte, and with the tape shown each of the line's tape entries on a
// line of its own after it, indented by two blanks. The JSON form is one object, with a "tape" array of the
// entries when the tape is shown, and writes a byte that is no part of valid UTF-8 as U+FFFD, so that its
// output always parses.
void appendOutput(std::string& out, const CalculatorState& state, const LineResult& result, OutputForm form,
                  TapeShown tape = TapeShown::No);

// The help's list of keys: a line for each group of key names, every name the keys are known by, and what
// the group's keys do.
std::string keyHelp();

}  // namespace velmora::keys
