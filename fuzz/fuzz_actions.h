// Turns arbitrary bytes into a sequence of calculator actions and runs them on one calculator through the
// calls that the desktop window and velmora-keys make: commandProc for every CommandId, the display's
// keyboard filter (a key going down, perhaps over a selection, and coming up), and the window's own controls
// (C, CE, Back Space, the base buttons, the four boxes, cut and paste). It decides nothing about right or
// wrong; engine_invariants.h checks what the actions leave behind.
//
// The byte map keeps the seed inputs readable. "0"-"9", "A"-"F" and "." are the entry keys; + - x * / = % the
// operators; ~ +/-, r square root, q x^2, i 1/x, ^ x^N, h HYP, p pi, s c t sin cos tan, u v w csc sec cot,
// l log, T 2^x, X 10^x, e e^x; m MC, R MR, M MS, P M+, Q M-; ? the paste check; @ C, # CE, < Back Space,
// d H o b the bases dec hex oct bin, g Deg, a Rad, k Arc, f Floating Point, ! cut; ` a key released in the
// display that gives no command (the filter's length cut alone). A double quote pastes the bytes up to the
// next double quote or the end of the input. Every other byte below 0x80 is a command or control chosen by
// its value and clicked. A byte from 0x80 up is a command typed on the keyboard, chosen by its low six bits
// (0x80 + n types the n-th command in CommandId order: 0x80-0x8F the digits 0-F, 0x90 the point, 0x92 +, 0x96
// =): from 0x80 to 0xBF with nothing selected, from 0xC0 up over the whole display selected (as over
// nothing while the display is empty).
#pragma once

#include "engine/calculator_state.h"
#include "engine/command_id.h"
#include "engine/command_proc.h"
#include "engine/control_id.h"
#include "engine/display_filter.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora::fuzz {

enum class ActionKind : std::uint8_t {
    Command,
    Control,  // one of the window's own controls; a paste takes its text as well
    Typed,    // a command typed on the keyboard, through the display's filter
    Release,  // a key released in the display that gives no command
};

struct Action {
    ActionKind kind = ActionKind::Command;
    CommandId command = CommandId::Digit0;
    DisplaySelection selection = DisplaySelection::Empty;  // Typed only: whether the whole display is selected
    ControlId control = ControlId::Clear;
    std::string_view pasted;  // Paste only: a view into the decoded input, which must outlive the action
};

// The actions that `input` stands for, in order. Every byte takes part, so any input is a valid sequence.
std::vector<Action> decodeActions(std::string_view input);

// Carries out one action on `state` exactly as the front ends do.
void runAction(CalculatorState& state, const Action& action);

// A short readable name of the action for failure reports ("7", "+", "hex", "paste:\"1x\"", "7 (typed)",
// "7 (typed over a selection)", "release").
std::string describeAction(const Action& action);

}  // namespace velmora::fuzz
