#include "fuzz/engine_invariants.h"

#include "fixedpoint/digits.h"
#include "fixedpoint/fixed_number.h"
#include "fixedpoint/parse_fixed.h"
#include "floatfn/float_text.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace velmora::fuzz {
namespace {

bool showsErrorText(const CalculatorState& state)
{
    return !state.ui.display.empty() && state.ui.display.front() == '*';
}

// The display's text is the out-of-range text, or what Back Space left of it, or a number: at most one
// leading minus sign, digits of the base as the display writes them (capitals), at most one point.
std::string displayBreach(std::string_view display, unsigned base)
{
    if (!display.empty() && display.front() == '*') {
        if (outOfRangeText.starts_with(display)) return {};
        return "the display starts like the error text but is not it";
    }
    std::string_view digits = display;
    if (digits.starts_with('-')) digits.remove_prefix(1);
    bool point = false;
    for (char c : digits) {
        if (c == '.') {
            if (point) return "the display holds a second point";
            point = true;
        } else if (!isDisplayDigit(c) || digitValue(c) >= base) {
            return "the display holds a character that is no digit of base " + std::to_string(base);
        }
    }
    return {};
}

// What a calculator key may not change while the error text is shown.
struct Observable {
    std::string display;
    std::string memoryIndicator;
    std::size_t events = 0;
    unsigned numberBase = 0;
    bool floatMode = false;
    PendingOp pendingOp = PendingOp::None;
    bool operandHeld = false;
    bool hypPending = false;
    bool powerPending = false;
    bool memoryInUse = false;
    FixedNumber workNumber;
    FixedNumber operandNumber;
    FixedNumber memoryNumber;
    // The floats bit for bit: a NaN or the sign of a zero must repeat too.
    std::array<std::pair<std::uint16_t, std::uint64_t>, 3> floatBits;

    explicit Observable(const CalculatorState& state)
        : display(state.ui.display),
          memoryIndicator(state.ui.memoryIndicator),
          events(state.ui.events.size()),
          numberBase(state.numberBase),
          floatMode(state.floatMode),
          pendingOp(state.pendingOp),
          operandHeld(state.operandHeld),
          hypPending(state.hypPending),
          powerPending(state.powerPending),
          memoryInUse(state.memoryInUse),
          workNumber(state.workNumber),
          operandNumber(state.operandNumber),
          memoryNumber(state.memoryNumber)
    {
        const Float80 values[3] = {state.floatX, state.floatY, state.floatMemory};
        for (int i = 0; i < 3; ++i) floatBits[i] = {values[i].signAndExponent(), values[i].significand()};
    }

    bool operator==(const Observable&) const = default;
};

class CheckedRun {
public:
    // Runs the actions, keeping each display; returns the first breach, or an empty text.
    std::string run(const std::vector<Action>& actions)
    {
        for (std::size_t index = 0; index < actions.size(); ++index) {
            std::string breach = step(actions[index]);
            if (!breach.empty()) {
                return "after action " + std::to_string(index + 1) + " (" + describeAction(actions[index])
                       + "): " + breach + "; display \"" + state_.ui.display + "\"";
            }
            displays_.push_back(state_.ui.display);
        }
        return {};
    }

    const std::vector<std::string>& displays() const { return displays_; }

private:
    std::string step(const Action& action)
    {
        const bool guarded = action.kind == ActionKind::Command && showsErrorText(state_);
        const Observable before(state_);

        runAction(state_, action);

        if (guarded && !(Observable(state_) == before)) return "a calculator key changed the state on the error text";
        // Like a front end, the run takes the events after every action.
        state_.ui.events.clear();
        return findBreach(state_);
    }

    CalculatorState state_;
    std::vector<std::string> displays_;
};

}  // namespace

std::string findBreach(const CalculatorState& state)
{
    if (state.evaluationStage != 0) return "evaluationStage is " + std::to_string(state.evaluationStage);
    if (state.targetBase != 0) return "targetBase is " + std::to_string(state.targetBase);
    if (state.floatFormatting) return "floatFormatting is set";
    if (state.reciprocalPending) return "reciprocalPending is set";
    if (static_cast<unsigned>(state.pendingOp) > 4) {
        return "pendingOp is " + std::to_string(static_cast<unsigned>(state.pendingOp));
    }
    if (state.pendingOp != PendingOp::None && !state.operandHeld) return "an operation waits without a first operand";
    const unsigned base = state.numberBase;
    if (base != 2 && base != 8 && base != 10 && base != 16) return "numberBase is " + std::to_string(base);
    if (state.ui.caret > state.ui.display.size()) return "the caret stands past the end of the display";

    std::string breach = displayBreach(state.ui.display, base);
    if (!breach.empty()) return breach;

    // The next key reads the current value, so while the display shows a number it must be that number.
    if (!state.ui.display.empty() && !showsErrorText(state)) {
        ParseResult shown = parseFixed(state.ui.display, base);
        if (shown.status != FixedStatus::Ok) return "the display does not read as a number";
        if (!sameValue(shown.number, state.workNumber, base)) return "workNumber is not the number shown";
    }
    return {};
}

std::string checkInput(std::string_view input)
{
    const std::vector<Action> actions = decodeActions(input);

    CheckedRun first;
    std::string breach = first.run(actions);
    if (!breach.empty()) return breach;

    CheckedRun second;
    breach = second.run(actions);
    if (!breach.empty()) return "on the second run, " + breach;
    for (std::size_t index = 0; index < actions.size(); ++index) {
        if (first.displays()[index] != second.displays()[index]) {
            return "after action " + std::to_string(index + 1) + " (" + describeAction(actions[index])
                   + ") the second run showed \"" + second.displays()[index] + "\" instead of \""
                   + first.displays()[index] + "\"";
        }
    }
    return {};
}

}  // namespace velmora::fuzz
