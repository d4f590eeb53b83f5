#include "engine/command_proc.h"

#include "engine/current_number.h"
#include "engine/equals.h"
#include "engine/functions.h"
#include "engine/memory.h"
#include "engine/operators.h"
#include "fixedpoint/digits.h"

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
        } else if (isDisplayDigit(c) && isDigitOfBase(digitValue(c), base)) {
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

// An entry key: the digit or the point is appended to the display's text, or a pasted text that the display
// already shows is checked. Typing changes nothing but the text; the number is read from it when needed.
void typeEntry(CalculatorState& state, CommandId command)
{
    std::string text(state.ui.display, 0, displayReadLimit);
    char typed = 0;
    if (command == CommandId::PasteCheck) {
        upperCasePaste(text);
        if (std::optional<std::string> refusal = pasteRefusal(state, text)) {
            state.ui.warn(*refusal);
            return;
        }
    } else if (command == CommandId::Point) {
        // A second point is ignored, even one beyond what the display reads.
        if (state.ui.display.find('.') == std::string::npos) typed = '.';
    } else {
        typed = digitCharacter(commandNumber(command) - commandNumber(CommandId::Digit0));
    }
    // A lone zero is replaced by whatever is typed next, a pasted zero too.
    if (text == "0") text.clear();
    if (typed != 0) text += typed;
    if (std::size_t limit = entryLengthLimit(state, text.size()); limit != 0) {
        state.ui.beep();
        text.resize(limit);
    }
    showTypedNumber(state, text);
    state.ui.caret = std::min(displayReadLimit, state.ui.display.size());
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
    case CommandId::ChangeSign: changeSign(state); return;
    case CommandId::SquareRoot: pressSquareRoot(state); return;
    case CommandId::Square: pressSquare(state); return;
    case CommandId::Reciprocal: pressReciprocal(state); return;
    case CommandId::Pi: pressPi(state); return;
    case CommandId::Sin: pressTrigonometric(state, Trigonometric::Sine); return;
    case CommandId::Cos: pressTrigonometric(state, Trigonometric::Cosine); return;
    case CommandId::Tan: pressTrigonometric(state, Trigonometric::Tangent); return;
    case CommandId::Csc: pressTrigonometric(state, Trigonometric::Cosecant); return;
    case CommandId::Sec: pressTrigonometric(state, Trigonometric::Secant); return;
    case CommandId::Cot: pressTrigonometric(state, Trigonometric::Cotangent); return;
    case CommandId::Log: pressLog(state); return;
    case CommandId::TwoToX: pressExponential(state, Exponential::TwoToX); return;
    case CommandId::TenToX: pressExponential(state, Exponential::TenToX); return;
    case CommandId::EToX: pressExponential(state, Exponential::EToX); return;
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
    return !isDigitKey(command) || isEntryKey(command, state.modes.base);
}

Waiting waitingOperation(const CalculatorState& state)
{
    return state.calculation ? state.calculation->waiting : Waiting::Nothing;
}

std::size_t typingLimit(const CalculatorState& state)
{
    std::size_t limit = state.modes.base == 16 ? hexadecimalEntryLimit : displayEntryLimit;
    const Waiting waiting = waitingOperation(state);
    if (waiting == Waiting::Divide || state.modes.floatingPoint) limit = std::min(limit, divisorEntryLimit);
    if (waiting == Waiting::Multiply) limit = std::min(limit, factorEntryLimit);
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
    if (!isPastableNumber(upperCased, state.modes.base)) return std::string(pasteWarningText);
    if (std::size_t limit = typingLimit(state); upperCased.size() > limit) return pasteTooLongText(limit);
    return std::nullopt;
}

std::size_t entryLengthLimit(const CalculatorState& state, std::size_t length)
{
    const std::size_t displayLimit = state.modes.base == 16 ? hexadecimalEntryLimit : displayEntryLimit;
    const Waiting waiting = waitingOperation(state);
    if (length > displayLimit) return displayLimit;
    if (waiting == Waiting::Multiply && length > factorEntryLimit) return factorEntryLimit;
    if ((waiting == Waiting::Divide || state.modes.floatingPoint) && length > divisorEntryLimit)
        return divisorEntryLimit;
    return 0;
}

void commandProc(CalculatorState& state, CommandId command, CommandSource source)
{
    state.ui.operatorIndicator = blankText;
    if (source == CommandSource::Keyboard) state.ui.focusRequested = true;
    // While the display shows the error text every key is ignored until it is cleared.
    if (state.errorShown) return;

    if (isEntryKey(command, state.modes.base)) {
        typeEntry(state, command);
        return;
    }
    // A digit that the base does not have does nothing; typed, it beeps, since its keypad button is greyed
    // and the key gives no other sign that it was refused.
    if (isDigitKey(command) && source == CommandSource::Keyboard) state.ui.beep();
    runHandler(state, command);
}

}  // namespace velmora
