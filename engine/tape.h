// The tape: the session's calculations, one entry for every step that showed or held a computed result.
// The engine reports each step through its UI port (a UiEvent of kind Tape) as data: the numbers as the
// display wrote them at the time, with the base, angle unit and mode they were computed in. A front end
// keeps the entries in a Tape of its own, beside the calculator's state, so copying a state never copies
// the tape; the tape lives for the session only and leaves it through the clipboard. How an entry is
// written out as a line or a sentence is engine/tape_line.h.
#pragma once

#include "engine/command_id.h"
#include "engine/modes.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace velmora {

struct TapeEntry {
    // The key whose operation the step is: an operator, x^N or HYP completed by = or by the next operator of a
    // chain, %, a function key (with the Arc box on, the trigonometric keys are their inverses), MS, M+ or M-.
    CommandId step = CommandId::Add;
    std::string first;                 // the held first operand of a two-number step or %; empty for one number
    std::string second;                // the number the key took: the second operand, or the function's argument
    std::string result;                // the result, the memory after a memory key, or the error text
    bool error = false;                // the step failed and `result` is the error text
    std::optional<CommandId> waiting;  // % only: the operation waiting for = when % was pressed
    Modes modes;                       // the base, angle unit and boxes the step was computed in

    bool operator==(const TapeEntry&) const = default;
};

// The entries of the session, oldest first. At most `capacity` are kept; the oldest go first.
class Tape {
public:
    static constexpr std::size_t capacity = 1000;

    void add(TapeEntry entry);
    void clear();

    [[nodiscard]] const std::deque<TapeEntry>& entries() const { return entries_; }

private:
    std::deque<TapeEntry> entries_;
};

}  // namespace velmora
