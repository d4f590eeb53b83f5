#include "engine/command_proc.h"

#include "engine/clear_all.h"
#include "engine/entry_conversion.h"
#include "engine/equals.h"
#include "engine/functions.h"
#include "engine/memory.h"
#include "engine/operators.h"

#include <algorithm>

namespace velmora {
namespace {

constexpr unsigned commandNumber(CommandId command)
{
    return static_cast<unsigned>(command);
}

bool isDigitOfBase(unsigned value, unsigned base)
{
    return value < base;
}

// The value of a digit character, or 16 when it is none.
unsigned digitValue(char c)
{
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    return 16;
}

// A pasted text must read as a number of the current base: digits, at most one point, and one minus
// sign in front of at least one digit. Letters come here already upper-cased.
bool isPastableNumber(std::string_view text, unsigned base)
{
    bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    bool point = false;
    bool digit = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (isDigitOfBase(digitValue(c), base)) {
            digit = true;
        } else {
            return false;
        }
    }
    return digit || !negative;
}

// Letters a to f (and everything else above Z) are upper-cased the old way, by subtracting 0x20.
void upperCasePaste(std::string& text)
{
    for (char& c : text) {
        if (static_cast<unsigned char>(c) > 'Z') c = static_cast<char>(static_cast<unsigned char>(c) - 0x20);
    }
}

// Decides what an entry key appends; returns false when the paste was refused and nothing is appended.
bool composeEntry(CalculatorState& state, CommandId command)
{
    if (command == CommandId::PasteCheck) {
        state.formatText.clear();
        upperCasePaste(state.entryText);
        upperCasePaste(state.displayText);
        if (std::optional<std::string> refusal = pasteRefusal(state, state.entryText)) {
            warn(state, *refusal);
            return false;
        }
    } else if (command == CommandId::Point) {
        // A second point is ignored.
        state.formatText.assign(state.pointEntered ? 0 : 1, '.');
    } else {
        unsigned value = commandNumber(command) - commandNumber(CommandId::Digit0);
        state.formatText.assign(1, "0123456789ABCDEF"[value]);
    }
    return true;
}

void appendEntry(CalculatorState& state)
{
    // A lone zero is replaced by whatever is typed next.
    if (state.displayText == "0") state.displayText.clear();
    state.displayText += state.formatText;
    showDisplay(state, state.displayText);

    if (std::size_t limit = entryLengthLimit(state, state.displayText.size()); limit != 0) {
        beep(state);
        state.displayText.resize(limit);
        showDisplay(state, state.displayText);
    }
    state.ui.caret = std::min(displayReadLimit, state.ui.display.size());
    convertEntry(state);
}

bool isDigitKey(CommandId command)
{
    unsigned number = commandNumber(command);
    return number >= commandNumber(CommandId::Digit0) && number <= commandNumber(CommandId::DigitF);
}

bool isEntryKey(CommandId command, unsigned base)
{
    if (command == CommandId::Point || command == CommandId::PasteCheck) return true;
    return isDigitKey(command) && isDigitOfBase(commandNumber(command) - commandNumber(CommandId::Digit0), base);
}

void runHandler(CalculatorState& state, CommandId command)
{
    switch (command) {
    case CommandId::Add:
    case CommandId::Subtract:
    case CommandId::Multiply:
    case CommandId::Divide: pressOperator(state, command); return;
    case CommandId::Hypotenuse: pressHypotenuse(state); return;
    case CommandId::Power: pressPower(state); return;
    case CommandId::Equals: pressEquals(state); return;
    case CommandId::Percent: pressPercent(state); return;
    case CommandId::MemoryClear: memoryClear(state); return;
    case CommandId::MemoryRecall: memoryRecall(state); return;
    case CommandId::MemoryStore: memoryStore(state); return;
    case CommandId::MemoryAdd: memoryAdd(state); return;
    case CommandId::MemorySubtract: memorySubtract(state); return;
    case CommandId::ChangeSign:
    case CommandId::SquareRoot:
    case CommandId::Square:
    case CommandId::Reciprocal:
    case CommandId::Pi:
    case CommandId::Sin:
    case CommandId::Cos:
    case CommandId::Tan:
    case CommandId::Csc:
    case CommandId::Sec:
    case CommandId::Cot:
    case CommandId::Log:
    case CommandId::TwoToX:
    case CommandId::TenToX:
    case CommandId::EToX: applyFunction(state, command); return;
    // Digits outside the current base run no handler; entry keys never reach this switch.
    case CommandId::Digit0:
    case CommandId::Digit1:
    case CommandId::Digit2:
    case CommandId::Digit3:
    case CommandId::Digit4:
    case CommandId::Digit5:
    case CommandId::Digit6:
    case CommandId::Digit7:
    case CommandId::Digit8:
    case CommandId::Digit9:
    case CommandId::DigitA:
    case CommandId::DigitB:
    case CommandId::DigitC:
    case CommandId::DigitD:
    case CommandId::DigitE:
    case CommandId::DigitF:
    case CommandId::Point:
    case CommandId::PasteCheck: return;
    }
}

}  // namespace

bool isKeyOfCurrentBase(const CalculatorState& state, CommandId command)
{
    return !isDigitKey(command) || isEntryKey(command, state.numberBase);
}

std::size_t typingLimit(const CalculatorState& state)
{
    std::size_t limit = state.numberBase == 16 ? hexadecimalEntryLimit : displayEntryLimit;
    if (state.pendingOp == PendingOp::Divide || state.floatMode) limit = std::min(limit, divisorEntryLimit);
    if (state.pendingOp == PendingOp::Multiply) limit = std::min(limit, factorEntryLimit);
    return limit;
}

std::string pasteTooLongText(std::size_t limit)
{
    return "Your Paste Selection Is Too Long!\r\nThe Entry Holds At Most " + std::to_string(limit) + " Characters.";
}

std::optional<std::string> pasteRefusal(const CalculatorState& state, std::string_view text)
{
    std::string upperCased(text);
    upperCasePaste(upperCased);
    // A text that is no number at all is out of range, however long it is.
    if (!isPastableNumber(upperCased, state.numberBase)) return std::string(pasteWarningText);
    if (std::size_t limit = typingLimit(state); upperCased.size() > limit) return pasteTooLongText(limit);
    return std::nullopt;
}

std::size_t entryLengthLimit(const CalculatorState& state, std::size_t length)
{
    std::size_t displayLimit = state.numberBase == 16 ? hexadecimalEntryLimit : displayEntryLimit;
    if (length > displayLimit) return displayLimit;
    if (state.pendingOp == PendingOp::Multiply && length > factorEntryLimit) return factorEntryLimit;
    if ((state.pendingOp == PendingOp::Divide || state.floatMode) && length > divisorEntryLimit)
        return divisorEntryLimit;
    return 0;
}

void commandProc(CalculatorState& state, CommandId command, CommandSource source)
{
    state.ui.operatorIndicator = blankText;
    if (source == CommandSource::Keyboard) state.ui.focusRequested = true;

    state.displayText.assign(state.ui.display, 0, displayReadLimit);
    state.entryText = state.displayText;
    // While the display shows the error text every key is ignored until it is cleared.
    if (!state.entryText.empty() && state.entryText.front() == '*') return;

    if (isEntryKey(command, state.numberBase)) {
        if (composeEntry(state, command)) appendEntry(state);
        return;
    }
    // A digit that the base does not have does nothing; typed, it beeps, since its keypad button is greyed
    // and the key gives no other sign that it was refused.
    if (isDigitKey(command) && source == CommandSource::Keyboard) beep(state);
    runHandler(state, command);
}

}  // namespace velmora
