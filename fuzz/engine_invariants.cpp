#include "fuzz/engine_invariants.h"

#include "engine/entry.h"
#include "engine/tape_line.h"
#include "fixedpoint/digits.h"
#include "fixedpoint/fixed_number.h"
#include "fixedpoint/parse_fixed.h"
#include "floatfn/float_text.h"

#include <cstdint>
#include <cstring>
#include <optional>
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

// A float bit for bit: a NaN or the sign of a zero must repeat too.
std::pair<std::uint16_t, std::uint64_t> bitsOf(Float80 value)
{
    return {value.signAndExponent(), value.significand()};
}

struct ObservableNumber {
    FixedNumber exact;
    std::pair<std::uint16_t, std::uint64_t> floating;

    explicit ObservableNumber(const HeldNumber& number) : exact(number.exact), floating(bitsOf(number.floating)) {}
    bool operator==(const ObservableNumber&) const = default;
};

// What a calculator key may not change while the error text is shown.
struct Observable {
    std::string display;
    std::string memoryIndicator;
    std::size_t events = 0;
    unsigned base = 0;
    bool floatingPoint = false;
    bool errorShown = false;
    ObservableNumber current;
    std::optional<std::pair<ObservableNumber, Waiting>> calculation;
    std::optional<ObservableNumber> memory;

    explicit Observable(const CalculatorState& state)
        : display(state.ui.display),
          memoryIndicator(state.ui.memoryIndicator),
          events(state.ui.events.size()),
          base(state.modes.base),
          floatingPoint(state.modes.floatingPoint),
          errorShown(state.errorShown),
          current(peekCurrentNumber(state))
    {
        if (state.calculation) {
            calculation.emplace(ObservableNumber(state.calculation->firstOperand), state.calculation->waiting);
        }
        if (state.memory) memory.emplace(*state.memory);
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
        // A key that goes down over a selection empties the display first, the error text too; every other
        // calculator key, clicked, typed or only released, leaves the error text and all behind it as they are.
        const bool calculatorKey = action.kind == ActionKind::Command || action.kind == ActionKind::Release
                                   || (action.kind == ActionKind::Typed && action.selection == DisplaySelection::Empty);
        const bool guarded = calculatorKey && showsErrorText(state_);
        const Observable before(state_);

        runAction(state_, action);

        if (guarded && !(Observable(state_) == before)) return "a calculator key changed the state on the error text";
        std::string breach = tapeBreach(state_);
        // Like a front end, the run takes the events after every action.
        state_.ui.events.clear();
        return breach.empty() ? findBreach(state_) : breach;
    }

    // A tape entry tells a step as it ended: a failed one ends on the error text, which nothing computed after
    // it in the same action can hide, and every entry writes a line.
    static std::string tapeBreach(const CalculatorState& state)
    {
        for (const UiEvent& event : state.ui.events) {
            if (event.kind != UiEvent::Kind::Tape) continue;
            const TapeEntry& entry = event.tape;
            if (entry.error != (entry.result == outOfRangeText))
                return "a tape entry's error flag disagrees with its result";
            if (entry.error && !state.errorShown) return "a failed step left no error text on the display";
            if (entry.second.empty() || entry.result.empty() || tapeLine(entry).empty())
                return "a tape entry lacks a number";
        }
        return {};
    }

    CalculatorState state_ = [] {
        CalculatorState state;
        state.ui.tapeWanted = true;
        return state;
    }();
    std::vector<std::string> displays_;
};

}  // namespace

std::string findBreach(const CalculatorState& state)
{
    const unsigned base = state.modes.base;
    if (base != 2 && base != 8 && base != 10 && base != 16) return "the base is " + std::to_string(base);
    if (state.ui.caret > state.ui.display.size()) return "the caret stands past the end of the display";
    if (state.errorShown != showsErrorText(state)) return "the error flag disagrees with the display";
    if (state.errorShown && state.calculation) return "a calculation is held on the error text";

    std::string breach = displayBreach(state.ui.display, base);
    if (!breach.empty()) return breach;

    // The next key reads the current number, so while the display shows a number it must be that number.
    if (!state.ui.display.empty() && !state.errorShown) {
        ParseResult shown = parseFixed(state.ui.display, base);
        if (shown.status != FixedStatus::Ok) return "the display does not read as a number";
        if (!sameValue(shown.number, peekCurrentNumber(state).exact, base)) {
            return "the current number is not the number shown";
        }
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
