// Typing and pasting an entry: the display text that keys and pastes build, the limits and beeps, and
// what a refused paste leaves.

#include "engine/calculator_state.h"
#include "engine/command_proc.h"
#include "engine/control_id.h"
#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using testing::afterKeys;
using testing::countEvents;
using testing::displayAfter;
using testing::press;

// The keys before the typed ones choose the base, the Floating Point mode and the operation that waits.
struct EntryCase {
    const char* name;
    const char* setting;
    const char* keys;
    std::string display;
    int beeps;
};

const EntryCase entryCases[] = {
    {"digits append", "", "12", "12", 0},
    {"a lone zero is replaced by the next digit", "", "007", "7", 0},
    {"zero after zero stays one zero", "", "00", "0", 0},
    {"a lone zero is replaced by the point", "", "0.", ".", 0},
    {"the point alone", "", ".", ".", 0},
    {"a second point is ignored", "", "1..5.", "1.5", 0},
    {"base 2 takes only 0 and 1", "bin", "1023456789ABCDEF1", "101", 0},
    {"base 8 refuses 8, 9 and letters", "oct", "7089ABCDEF1", "701", 0},
    {"base 10 refuses letters", "", "ABCDEF", "", 0},
    {"base 16 appends upper-case letters", "hex", "1AF", "1AF", 0},
    {"the point in base 2", "bin", "1.1", "1.1", 0},
    {"the point in base 16", "hex", "F.F", "F.F", 0},
    {"the 35th character beeps and is dropped", "", "12345678901234567890123456789012345",
     "1234567890123456789012345678901234", 1},
    {"the 29th character beeps in base 16", "hex", "123456789ABCDEF1234567890ABCD", "123456789ABCDEF1234567890ABC", 1},
    {"a point counts towards the limit", "", "1234567890123456789012345678901234.",
     "1234567890123456789012345678901234", 1},
    {"a multiplication allows 16 characters", "2 x", "12345678901234567", "1234567890123456", 1},
    {"a division allows 19 characters", "2 /", "12345678901234567890", "1234567890123456789", 1},
    {"floating point allows 19 characters", "float", "1234567890123456789012", "1234567890123456789", 3},
    {"an addition keeps the full limit", "2 +", "12345678901234567890", "12345678901234567890", 0},
    // The sign counts toward no length: a key after a signed full entry loses none of its digits.
    {"a digit after a signed full entry", "1234567890123456789012345678901234 +/-", "5",
     "-1234567890123456789012345678901234", 1},
    {"the point after a signed full entry", "1.23456789012345678901234567890123 +/-", ".",
     "-1.23456789012345678901234567890123", 1},
    {"a digit after a signed full Floating Point entry", "float 9418268604014147263 +/-", "5", "-9418268604014147263",
     1},
    {"a key release leaves a signed full Floating Point entry", "float 9418268604014147263 +/-", "release",
     "-9418268604014147263", 0},
    // The point counts as one more character even where the text has its point: it cuts where a digit cuts.
    {"the point on a long percentage cuts where a digit does", "pi x 8784699895901034 %", ".",
     "275979486569537.098303572857183586", 1},
    {"a digit on a long percentage", "pi x 8784699895901034 %", "5", "275979486569537.098303572857183586", 1},
    {"the point after 16 characters while a product waits", "2 x", "1234567890123456.", "1234567890123456", 1},
};

TEST(Entry, KeysBuildTheDisplayText)
{
    for (const EntryCase& row : entryCases) {
        SCOPED_TRACE(row.name);
        CalculatorState state = afterKeys(row.setting);
        const keys::LineResult typed = press(state, row.keys);
        EXPECT_EQ(state.ui.display, row.display);
        EXPECT_EQ(typed.beeps, static_cast<std::size_t>(row.beeps));
        EXPECT_EQ(state.ui.caret, row.display.size());
    }
}

// A result of 39 digits is longer than the display lets an entry be. A digit typed on it while a
// multiplication waits cuts it to the display's 34 characters, not to the multiplication's 16.
TEST(Entry, OnlyTheFirstLimitCutsALongDisplay)
{
    CalculatorState state = afterKeys("10 x^n 38 = x 3 = ms clear 2 x mr");
    EXPECT_EQ(state.ui.display, "3" + std::string(38, '0'));
    const keys::LineResult typed = press(state, "1");
    EXPECT_EQ(state.ui.display, "3" + std::string(33, '0'));
    EXPECT_EQ(typed.beeps, 1U);
}

TEST(Entry, DigitsAfterAShownResultAreAppended)
{
    EXPECT_EQ(displayAfter("2 + 3 = 7"), "57");
}

TEST(Entry, EveryCommandBlanksTheOperatorIndicator)
{
    for (const char* key : {"1", "F", "mc", "mr"}) {
        SCOPED_TRACE(key);
        CalculatorState state = afterKeys("2 +");
        ASSERT_EQ(testing::shownOperator(state), "+");
        press(state, key);
        EXPECT_EQ(state.ui.operatorIndicator, blankText);
    }
}

TEST(Entry, TheErrorTextIgnoresEveryKeyUntilCleared)
{
    CalculatorState state = afterKeys("5 / 0 =");
    ASSERT_EQ(state.ui.display, outOfRangeText);
    for (int id = static_cast<int>(CommandId::Digit0); id <= static_cast<int>(CommandId::EToX); ++id) {
        commandProc(state, static_cast<CommandId>(id));
    }
    commandProc(state, CommandId::PasteCheck);
    EXPECT_EQ(state.ui.display, outOfRangeText);
    EXPECT_EQ(state.ui.memoryIndicator, "");  // MS was ignored too
    EXPECT_TRUE(state.ui.events.empty());

    clearButton(state);
    press(state, "3");
    EXPECT_EQ(state.ui.display, "3");
}

TEST(Entry, ATypedDigitOutsideTheBaseBeepsAndEntersNothing)
{
    struct Row {
        const char* base;
        CommandId digit;
        bool accepted;
    };
    const Row rows[] = {
        {"bin", CommandId::Digit1, true},  {"bin", CommandId::Digit2, false}, {"oct", CommandId::Digit7, true},
        {"oct", CommandId::Digit8, false}, {"dec", CommandId::Digit9, true},  {"dec", CommandId::DigitA, false},
        {"hex", CommandId::DigitF, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.base << ", command " << static_cast<int>(row.digit));
        EXPECT_EQ(isKeyOfCurrentBase(afterKeys(row.base), row.digit), row.accepted);
        for (CommandSource source : {CommandSource::Keyboard, CommandSource::Keypad}) {
            CalculatorState state = afterKeys(std::string(row.base) + " 1");
            commandProc(state, row.digit, source);
            EXPECT_EQ(state.ui.display.size(), row.accepted ? 2U : 1U);
            // Only a typed key beeps: the keypad greys the button instead.
            const bool beeps = !row.accepted && source == CommandSource::Keyboard;
            EXPECT_EQ(countEvents(state, UiEvent::Kind::Beep), beeps ? 1 : 0);
        }
    }
    // Every key that is no digit belongs to every base.
    EXPECT_TRUE(isKeyOfCurrentBase(afterKeys("bin"), CommandId::Point));
    EXPECT_TRUE(isKeyOfCurrentBase(afterKeys("bin"), CommandId::Sin));
}

TEST(Entry, OnlyKeyboardCommandsAskForTheFocus)
{
    CalculatorState state;
    commandProc(state, CommandId::Digit1, CommandSource::Keypad);
    EXPECT_FALSE(state.ui.focusRequested);
    commandProc(state, CommandId::Digit1, CommandSource::Keyboard);
    EXPECT_TRUE(state.ui.focusRequested);
}

struct PasteCase {
    const char* text;
    const char* base;
    std::string display;  // what the display shows afterwards
    const char* sum;      // then =, which adds the pasted number to the waiting 1
};

const PasteCase pasteCases[] = {
    {"ff", "hex", "FF", "100"},
    {"1a", "hex", "1A", "1B"},
    {"12.5", "dec", "12.5", "13.5"},
    {"-5", "dec", "-5", "-4"},
    {"-0.5", "dec", "-0.5", "0.5"},
    {".5", "dec", ".5", "1.5"},
    {"  12.5\r\n", "dec", "12.5", "13.5"},
    {"\t-101\n", "bin", "-101", "-100"},
    {"0", "dec", "0", "1"},  // a pasted zero stays, as typing it leaves it
    {"1234567890123456789012345678901234", "dec", "1234567890123456789012345678901234",
     "1234567890123456789012345678901235"},
    {"1234567890ABCDEF1234567890AB", "hex", "1234567890ABCDEF1234567890AB", "1234567890ABCDEF1234567890AC"},
    // Beyond what typing allows, the number is shown whole as a result shows it.
    {"999999999999999999990000000000000001", "dec", "999999999999999999990000000000000001",
     "999999999999999999990000000000000002"},
    {"340282366920938463463374607431768211454", "dec", "340282366920938463463374607431768211454",
     "340282366920938463463374607431768211455"},
    {"0000000000000000000000000000000000012.5", "dec", "12.5", "13.5"},
    // Nineteen fraction digits are kept, the twentieth rounds them, as the exact mode rounds a result.
    {"0.1234567890123456789123456789012345", "dec", "0.1234567890123456789", "1.1234567890123456789"},
    // The rounded fraction is shown as a rounded result is, without the zeros that end it.
    {"0.1234567890123456789500000000000000", "dec", "0.123456789012345679", "1.123456789012345679"},
    {"1.500000000000000000000000000000000001", "dec", "1.5", "2.5"},
    // The sign counts toward no length: what typing accepts, a paste accepts, and enters as typed.
    {"-1.23456789012345678901234567890123", "dec", "-1.23456789012345678901234567890123", "-0.2345678901234567890"},
    // A decimal exponent: the number is shown whole, rounded as a result is, and never typed.
    {"1e5", "dec", "100000", "100001"},
    {"1E+5", "dec", "100000", "100001"},
    {"6.02E23", "dec", "602000000000000000000000", "602000000000000000000001"},
    {"1.5e-3", "dec", "0.0015", "1.0015"},
    {"1e-30", "dec", "0", "1"},
    {"\u22122,5e3", "dec", "-2500", "-2499"},
    {"1e38", "dec", "1" + std::string(38, '0'), "100000000000000000000000000000000000001"},
    // What other programs write: a plus sign, the minus sign U+2212, a decimal comma, grouping.
    {"+5", "dec", "5", "6"},
    {"\u22125", "dec", "-5", "-4"},
    {"1,5", "dec", "1.5", "2.5"},
    {"1,234.5", "dec", "1234.5", "1235.5"},
    {"0xff", "hex", "FF", "100"},
    {"0b101", "bin", "101", "110"},
};

// A pasted text replaces the entry as CE and typing it would: what was entered goes, and the pending
// addition, its first number and the memory stay.
TEST(Paste, ANumberOfTheBaseReplacesTheEntryOnly)
{
    for (const PasteCase& row : pasteCases) {
        SCOPED_TRACE(::testing::Message() << "paste '" << row.text << "' in " << row.base);
        CalculatorState state = afterKeys(std::string(row.base) + " 1 ms 1 + 11");

        pasteText(state, row.text);
        EXPECT_EQ(state.ui.display, row.display);
        EXPECT_TRUE(state.ui.events.empty());
        EXPECT_EQ(state.ui.memoryIndicator, "M");
        press(state, "=");
        EXPECT_EQ(state.ui.display, row.sum);
    }
}

TEST(Paste, ThePendingOperationGoesOnWithThePastedNumber)
{
    CalculatorState state = afterKeys("2 +");
    pasteText(state, "3");
    press(state, "=");
    EXPECT_EQ(state.ui.display, "5");

    // A pasted point counts: a typed one after it is ignored.
    pasteText(state, "1.5");
    press(state, ".2");
    EXPECT_EQ(state.ui.display, "1.52");
}

struct RefusedPaste {
    const char* name;
    std::string text;
    const char* setting;  // the base and Floating Point mode
    const char* pending;  // pressed after the first 1, before the second is typed; = for none
    std::string warning;
};

const std::string outOfRange = "Your Paste Selection Is Out Of\r\nRange For The Base Setting!";
const std::string notANumber = "Your Paste Selection Is\r\nNot A Number!";
const std::string tooLarge = "Your Paste Selection Is Too\r\nLarge For The Calculator!";
const std::string tooLong = "Your Paste Selection Is Too Long!\r\nA Paste Reads At Most 1000 Characters.";

const RefusedPaste refusedPastes[] = {
    {"a letter", "12x", "", "=", notANumber},
    {"a blank inside", "1 2", "", "=", notANumber},
    {"a line break inside", "1\n2", "", "=", notANumber},
    {"two points", "1.2.3", "", "=", notANumber},
    {"two minus signs", "--5", "", "=", notANumber},
    {"a minus sign after", "5-", "", "=", notANumber},
    {"a lone minus sign", "-", "", "=", notANumber},
    {"8 in octal", "9", "oct", "=", outOfRange},
    {"2 in binary", "2", "bin", "=", outOfRange},
    {"letters in decimal", "ff", "", "=", outOfRange},
    {"g in hexadecimal", "g", "hex", "=", notANumber},
    // A text that starts like the error text is checked like any other (it used to stay on the display).
    {"a star", "*7", "", "=", notANumber},
    {"the error text", "** The output is out of range **", "", "=", notANumber},
    {"a sentence", "The quick brown fox jumps over the lazy dog", "", "=", notANumber},
    // A blank paste is no number either: it used to empty the entry.
    {"nothing", "", "", "+", notANumber},
    {"blanks only", "   ", "", "+", notANumber},
    {"a lone line end", "\n", "", "+", notANumber},
    {"a tab", "\t", "float", "+", notANumber},
    // Typing's limits do not refuse a paste; the calculator's range does.
    {"2^128", "340282366920938463463374607431768211456", "", "x", tooLarge},
    {"2^128 in base 16", "100000000000000000000000000000000", "hex", "=", tooLarge},
    {"beyond the float's display", "123456789012345678901234567890", "float", "-", tooLarge},
    // The size of a number with an exponent is decided from the exponent.
    {"10^39", "1e39", "", "=", tooLarge},
    {"an exponent of a billion", "1e999999999", "", "x", tooLarge},
    {"an exponent of a billion in Floating Point", "1e999999999", "float", "x", tooLarge},
    {"10^19 in Floating Point", "1e19", "float", "=", tooLarge},
    // Only Dec reads an exponent: elsewhere 'e' is Hex's digit, and 0x stays Hex's prefix.
    {"an exponent in octal", "1e5", "oct", "=", outOfRange},
    {"a hex number with e in decimal", "0x1e5", "", "=", outOfRange},
    // More than a thousand characters are not read at all.
    {"1001 digits", std::string(1001, '1'), "", "=", tooLong},
};

TEST(Paste, ARefusedPasteWarnsAndChangesNothing)
{
    for (const RefusedPaste& row : refusedPastes) {
        SCOPED_TRACE(row.name);
        CalculatorState state = afterKeys(std::string(row.setting) + " 1 ms 1 " + row.pending + " 1");
        const CalculatorState before = state;

        pasteText(state, row.text);

        ASSERT_EQ(state.ui.events.size(), 1U);
        EXPECT_EQ(state.ui.events.front().kind, UiEvent::Kind::Warning);
        EXPECT_EQ(state.ui.events.front().caption, "  Velmora Calculator");
        EXPECT_EQ(state.ui.events.front().text, row.warning);
        EXPECT_EQ(state.ui.display, before.ui.display);
        EXPECT_EQ(state.ui.operatorIndicator, before.ui.operatorIndicator);
        EXPECT_EQ(state.ui.memoryIndicator, "M");
        // The calculation goes on as if nothing had been pasted.
        CalculatorState unpasted = before;
        press(state, "=");
        press(unpasted, "=");
        EXPECT_EQ(state.ui.display, unpasted.ui.display);
        press(state, "mr");
        EXPECT_EQ(state.ui.display, "1");
    }
}

// A paste longer than typing allows is a number shown whole, not typed: a digit typed after it is appended
// as after a result, under the limits of typing.
TEST(Paste, TypingLimitsDoNotRefuseAPaste)
{
    CalculatorState state = afterKeys("3 x");
    pasteText(state, "12345678901234567890");
    EXPECT_EQ(state.ui.display, "12345678901234567890");
    EXPECT_EQ(countEvents(state, UiEvent::Kind::Warning), 0);
    press(state, "release =");
    EXPECT_EQ(state.ui.display, "37037036703703703670");

    state = afterKeys("1 / 3 = 2 x");
    pasteText(state, "0.3333333333333333333");
    EXPECT_EQ(state.ui.display, "0.3333333333333333333");
    const keys::LineResult typed = press(state, "7");
    EXPECT_EQ(state.ui.display, "0.33333333333333");
    EXPECT_EQ(typed.beeps, 1U);
}

// Nothing of the failed calculation is kept: the 1 typed after the paste is appended to it, and = finds
// nothing to do.
TEST(Paste, OnTheErrorTextAPasteClearsEverythingFirst)
{
    for (const char* text : {"5", "12x"}) {
        SCOPED_TRACE(text);
        CalculatorState state = afterKeys("2 + 1 / 0 =");
        ASSERT_EQ(state.ui.display, outOfRangeText);

        pasteText(state, text);
        const bool taken = std::string(text) == "5";
        EXPECT_EQ(state.ui.display, taken ? "5" : "");
        EXPECT_EQ(countEvents(state, UiEvent::Kind::Warning), taken ? 0 : 1);
        press(state, "1 =");
        EXPECT_EQ(state.ui.display, taken ? "51" : "1");
    }
}

}  // namespace
}  // namespace velmora
