#include "engine/entry.h"

#include "fixedpoint/digits.h"
#include "fixedpoint/format_fixed.h"
#include "fixedpoint/parse_fixed.h"
#include "floatfn/float_text.h"

#include <algorithm>
#include <array>

namespace velmora {
namespace {

// Where the caret stands after a result, MR or a base switch: the 33rd character, or the end of a shorter
// text.
constexpr std::size_t resultCaret = 33;

void placeResultCaret(CalculatorState& state)
{
    state.ui.caret = std::min(resultCaret, state.ui.display.size());
}

// One limit on the length of an entry. The three callers apply the table differently: a typed key cuts the
// text at the first limit it exceeds; a paste is entered as typed only when it is within every limit; and
// a key release in the display cuts a typed entry one character below the first limit of a waiting operand
// that it exceeds, so that the key's own digit still fits.
struct LengthRule {
    std::size_t limit = 0;
    bool cutOnKeyRelease = false;
};

struct LengthRules {
    std::array<LengthRule, 3> rules{};
    std::size_t count = 0;

    const LengthRule* begin() const { return rules.data(); }
    const LengthRule* end() const { return rules.data() + count; }
};

// The rules that apply now, in the order they are checked.
LengthRules lengthRules(const CalculatorState& state)
{
    LengthRules applying;
    const auto add = [&applying](LengthRule rule) { applying.rules[applying.count++] = rule; };
    add({state.modes.base == 16 ? hexadecimalEntryLimit : displayEntryLimit, false});
    const Waiting waiting = state.calculation ? state.calculation->waiting : Waiting::Nothing;
    if (waiting == Waiting::Multiply) add({factorEntryLimit, true});
    if (waiting == Waiting::Divide || state.modes.floatingPoint) add({divisorEntryLimit, true});
    return applying;
}

// The length a text of `length` characters must be cut to after a typed key, or nothing when it fits. Only
// the first limit it exceeds cuts.
std::optional<std::size_t> typedKeyCut(const CalculatorState& state, std::size_t length)
{
    for (const LengthRule& rule : lengthRules(state)) {
        if (length > rule.limit) return rule.limit;
    }
    return std::nullopt;
}

// Whether typing could have produced a text of `length` characters now: within every limit that applies.
bool fitsTyping(const CalculatorState& state, std::size_t length)
{
    return !typedKeyCut(state, length);
}

// A leading minus sign counts toward no length, so that +/- never makes a number too long to type on or
// to paste back: the characters before the ones that count.
std::size_t signLength(std::string_view text)
{
    return text.starts_with('-') ? 1 : 0;
}

// The characters of `text` that count toward a length.
std::size_t countedLength(std::string_view text)
{
    return text.size() - signLength(text);
}

// A text the calculator or the user wrote, read exactly and as textToFloat reads it.
HeldNumber readText(std::string_view text, unsigned base)
{
    return {parseFixed(text, base).number, textToFloat(text, base).value_or(Float80{})};
}

// The display's text, just edited, is the number, to be read when a command needs it.
void markTyped(CalculatorState& state)
{
    state.current = {NumberSource::Typed, std::nullopt, std::nullopt};
}

// Shows `text` as the typed number. An empty text has nothing to read: it is zero with the float of the
// number before it, so Back Space down to nothing leaves the float of the last digit.
void showTypedText(CalculatorState& state, std::string_view text)
{
    if (text.empty()) {
        const Float80 before = currentNumber(state).floating;
        state.ui.show(text);
        keepCurrentNumber(state, {FixedNumber{}, before});
        return;
    }
    state.ui.show(text);
    markTyped(state);
}

// Takes away the lone minus that +/- put on an empty display, when no other key has come since: the number
// kept before it is the current number again, behind the empty display.
bool takeAwayLoneMinus(CalculatorState& state)
{
    if (state.ui.display != "-" || !state.current.beforeLoneMinus) return false;
    const HeldNumber before = *state.current.beforeLoneMinus;
    state.ui.show("");
    keepCurrentNumber(state, before);
    return true;
}

// The most decimal digits an exact integer part has: 2^128 - 1 has 39.
constexpr std::int64_t widestExactInteger = 39;
// The exact reading rounds a fraction on its twentieth digit and looks no further.
constexpr std::int64_t exactFractionRead = 20;

// The decimal own form `text` times 10^`exponent`, written out as far as the exact mode reads it: nothing
// when its integer part has more digits than the exact mode holds, and a number too small to reach the
// rounding digit as zeros that do not reach it either. So an exponent of any size costs no more than the
// digits pasted.
std::optional<std::string> scaledDecimal(std::string_view text, std::int32_t exponent)
{
    std::string scaled(text.substr(0, signLength(text)));
    text.remove_prefix(scaled.size());
    const std::size_t point = text.find('.');
    std::string digits(text.substr(0, point));
    if (point != std::string_view::npos) digits += text.substr(point + 1);
    const std::size_t firstDigit = digits.find_first_not_of('0');
    if (firstDigit == std::string::npos) return scaled + '0';
    digits.erase(0, firstDigit);
    // How many of the digits stand before the point; zero or less puts zeros between the point and them.
    const std::int64_t integerDigits =
        static_cast<std::int64_t>(std::min(point, text.size())) + exponent - static_cast<std::int64_t>(firstDigit);
    if (integerDigits > widestExactInteger) return std::nullopt;
    if (integerDigits <= 0) {
        scaled += "0.";
        scaled.append(static_cast<std::size_t>(std::min(-integerDigits, exactFractionRead)), '0');
        scaled += digits;
    } else if (static_cast<std::size_t>(integerDigits) >= digits.size()) {
        scaled += digits;
        scaled.append(static_cast<std::size_t>(integerDigits) - digits.size(), '0');
    } else {
        const auto split = static_cast<std::size_t>(integerDigits);
        scaled += digits.substr(0, split) + '.' + digits.substr(split);
    }
    return scaled;
}

// Whether the exact mode rounds `text`'s fraction: it has more digits than the mode keeps.
bool fractionRounded(std::string_view text)
{
    const std::size_t point = text.find('.');
    return point != std::string_view::npos && text.size() - point - 1 > maxFractionDigits;
}

// A paste longer than typing allows, or written with an exponent, shown whole as the mode shows a result.
// Returns TooLarge, changing nothing, when the mode cannot hold its integer part.
PasteRefusal showLongPaste(CalculatorState& state, const PastedNumber& pasted)
{
    const unsigned base = state.modes.base;
    std::string shown;
    std::optional<HeldNumber> floatKept;  // Floating Point keeps the float behind its text
    if (state.modes.floatingPoint) {
        // A long text is rounded once to the float whose display it is, or else to the float nearest it,
        // and shown as that float shows. MPFR reads the exponent as it stands, however large.
        const std::string text = pasted.exponent ? pasted.text + 'e' + std::to_string(*pasted.exponent) : pasted.text;
        const std::optional<Float80> nearest = floatShownAs(text, base);
        if (!nearest) return PasteRefusal::TooLarge;
        FloatText written = floatTextOf(*nearest, text, base);
        if (written.outOfRange) return PasteRefusal::TooLarge;
        shown = std::move(written.displayText);
        floatKept = HeldNumber{parseFixed(shown, base).number, *nearest};
    } else {
        const std::optional<std::string> text =
            pasted.exponent ? scaledDecimal(pasted.text, *pasted.exponent) : pasted.text;
        if (!text) return PasteRefusal::TooLarge;
        const ParseResult parsed = parseFixed(*text, base);
        if (parsed.status != FixedStatus::Ok) return PasteRefusal::TooLarge;
        // A rounded number is shown as a rounded result is, ending with its last significant digit; a number
        // whose digits all stay keeps them, so that a shown result pastes back as it was.
        FixedNumber number = parsed.number;
        if (fractionRounded(*text)) dropTrailingZeros(number, base);
        shown = formatFixed(number, base).text;
    }
    clearEntryOnly(state);
    state.ui.operatorIndicator = blankText;
    // The exact mode keeps what the display reads, as after a result: a fraction of zeros is not shown, so
    // it is not kept either.
    if (floatKept) {
        showKeptNumber(state, shown, *floatKept);
    } else {
        showNumberText(state, shown);
    }
    return PasteRefusal::None;
}

}  // namespace

const HeldNumber& currentNumber(CalculatorState& state)
{
    CurrentNumber& current = state.current;
    if (!current.number) current.number = readText(state.ui.display, state.modes.base);
    return *current.number;
}

HeldNumber peekCurrentNumber(const CalculatorState& state)
{
    const CurrentNumber& current = state.current;
    if (!current.number) return readText(state.ui.display, state.modes.base);
    return *current.number;
}

HeldNumber operandNumber(CalculatorState& state)
{
    // A number kept apart from its text is taken as the display shows it; with Floating Point on, whole.
    const bool keptApart = state.current.source == NumberSource::Kept;
    HeldNumber operand = currentNumber(state);
    if (keptApart && !state.modes.floatingPoint) operand.exact = parseFixed(state.ui.display, state.modes.base).number;
    return operand;
}

HeldNumber functionArgument(CalculatorState& state, FloatReading reading)
{
    const bool displayEmpty = state.ui.display.empty();
    HeldNumber argument = displayEmpty ? currentNumber(state) : operandNumber(state);
    const bool shownIsNumber = state.current.source == NumberSource::Typed || displayEmpty;
    if (reading == FloatReading::WholeNumber || shownIsNumber) {
        argument.floating = currentNumber(state).floating;
    } else {
        argument.floating = textToFloat(state.ui.display, state.modes.base).value_or(Float80{});
    }
    return argument;
}

void typeEntryKey(CalculatorState& state, CommandId key)
{
    // The text is edited in place: a key is typed hundreds of thousands of times in a script.
    std::string& text = state.ui.display;
    char typed = 0;
    if (key == CommandId::Point) {
        // A second point is ignored, even one beyond what the display reads.
        if (text.find('.') == std::string::npos) typed = '.';
    } else if (key != CommandId::PasteCheck) {
        typed = digitCharacter(static_cast<unsigned>(key) - static_cast<unsigned>(CommandId::Digit0));
    }
    if (text.empty() && typed == 0) {
        showTypedText(state, {});
        return;
    }
    const std::size_t sign = signLength(text);
    if (text.size() > sign + displayEntryLimit) text.resize(sign + displayEntryLimit);
    // A lone zero is replaced by whatever is typed next; a pasted zero stays, as typing it would have left it.
    if (typed != 0) {
        if (text == "0") text.clear();
        text += typed;
    }
    // The point is one more character, as a digit is, even where the text has its point already and the key
    // adds nothing: it cuts where a digit would have cut.
    const bool pointIgnored = key == CommandId::Point && typed == 0;
    if (const std::optional<std::size_t> cut = typedKeyCut(state, countedLength(text) + (pointIgnored ? 1 : 0))) {
        state.ui.beep();
        text.resize(std::min(text.size(), sign + *cut));
    }
    markTyped(state);
    state.ui.caret = std::min(sign + displayEntryLimit, text.size());
}

void toggleSign(CalculatorState& state)
{
    if (takeAwayLoneMinus(state)) return;
    const std::string& shown = state.ui.display;
    const std::string toggled = !shown.empty() && shown.front() == '-' ? shown.substr(1) : "-" + shown;
    if (toggled.empty()) {
        // Another key came after the lone minus: it goes, and the -0 it read as stays the number.
        hideCurrentNumber(state);
        return;
    }
    if (state.current.source == NumberSource::Typed) {
        showTypedText(state, toggled);
        placeResultCaret(state);
        return;
    }
    // An empty display keeps its number behind it (an operand waits, or C or CE made it zero): the lone
    // minus is put over it, and the number kept aside until the next key.
    std::optional<HeldNumber> before;
    if (shown.empty()) before = currentNumber(state);
    showNumberText(state, toggled);
    state.current.beforeLoneMinus = before;
}

void eraseLastCharacter(CalculatorState& state)
{
    const std::string& shown = state.ui.display;
    if (shown.empty() || takeAwayLoneMinus(state)) return;
    showTypedText(state, std::string_view(shown).substr(0, shown.size() - 1));
}

void forgetNumberBeforeLoneMinus(CalculatorState& state)
{
    state.current.beforeLoneMinus.reset();
}

void clearEntryOnly(CalculatorState& state)
{
    state.errorShown = false;
    state.ui.show("");
    keepCurrentNumber(state, HeldNumber{});
    state.ui.focusRequested = true;
}

void cutTypedEntry(CalculatorState& state)
{
    if (state.current.source != NumberSource::Typed) return;
    const std::string_view shown = state.ui.display;
    const std::size_t length = std::min(countedLength(shown), displayEntryLimit);
    for (const LengthRule& rule : lengthRules(state)) {
        if (!rule.cutOnKeyRelease || length <= rule.limit) continue;
        state.ui.beep();
        showTypedText(state, std::string(shown.substr(0, signLength(shown) + rule.limit - 1)));
        return;
    }
}

void pasteNumber(CalculatorState& state, std::string_view text, const NumberConventions& conventions)
{
    PastedNumber pasted = readPastedNumber(text, state.modes.base, conventions);
    if (pasted.refusal == PasteRefusal::None && !pasted.exponent && fitsTyping(state, countedLength(pasted.text))) {
        // What typing could have produced is entered as typed: CE, then the text, taken as the paste check
        // takes it, as a key typed in the display is: the operator indicator blanks and the focus returns to
        // the window (CE has asked for it).
        clearEntryOnly(state);
        state.ui.operatorIndicator = blankText;
        state.ui.show(pasted.text);
        typeEntryKey(state, CommandId::PasteCheck);
        // In Floating Point the text is the display of the float it enters, as a copied result is; typing
        // on makes the digits the number again.
        if (state.modes.floatingPoint && isEntryTyped(state)) {
            const std::string& shown = state.ui.display;
            const std::optional<Float80> floating = floatShownAs(shown, state.modes.base);
            if (floating)
                state.current = {NumberSource::Typed, HeldNumber{parseFixed(shown, state.modes.base).number, *floating},
                                 std::nullopt};
        }
        return;
    }
    if (pasted.refusal == PasteRefusal::None) pasted.refusal = showLongPaste(state, pasted);
    if (pasted.refusal != PasteRefusal::None) state.ui.warn(pasteRefusalText(pasted.refusal));
}

bool isEntryTyped(const CalculatorState& state)
{
    return state.current.source == NumberSource::Typed;
}

void showNumberText(CalculatorState& state, std::string_view text)
{
    state.ui.show(text);
    placeResultCaret(state);
    state.current = {NumberSource::ShownResult, std::nullopt, std::nullopt};
}

void showKeptNumber(CalculatorState& state, std::string_view text, const HeldNumber& number)
{
    state.ui.show(text);
    placeResultCaret(state);
    keepCurrentNumber(state, number);
}

void hideCurrentNumber(CalculatorState& state)
{
    currentNumber(state);
    state.ui.show("");
    state.current.source = NumberSource::Kept;
}

void keepCurrentNumber(CalculatorState& state, const HeldNumber& number)
{
    state.current = {NumberSource::Kept, number, std::nullopt};
}

}  // namespace velmora
