#include "engine/calculator_state.h"
#include "engine/command_proc.h"
#include "engine/window_commands.h"
#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using testing::countEvents;
using testing::typeKeys;

struct EntryCase {
    const char* name;
    unsigned base;
    PendingOp pending;
    bool floatMode;
    const char* keys;
    std::string display;
    int beeps;
};

const EntryCase entryCases[] = {
    {"digits append", 10, PendingOp::None, false, "12", "12", 0},
    {"a lone zero is replaced by the next digit", 10, PendingOp::None, false, "007", "7", 0},
    {"zero after zero stays one zero", 10, PendingOp::None, false, "00", "0", 0},
    {"a lone zero is replaced by the point", 10, PendingOp::None, false, "0.", ".", 0},
    {"the point alone", 10, PendingOp::None, false, ".", ".", 0},
    {"a second point is ignored", 10, PendingOp::None, false, "1..5.", "1.5", 0},
    {"base 2 takes only 0 and 1", 2, PendingOp::None, false, "1023456789ABCDEF1", "101", 0},
    {"base 8 refuses 8, 9 and letters", 8, PendingOp::None, false, "7089ABCDEF1", "701", 0},
    {"base 10 refuses letters", 10, PendingOp::None, false, "ABCDEF", "", 0},
    {"base 16 appends upper-case letters", 16, PendingOp::None, false, "1AF", "1AF", 0},
    {"the point in base 2", 2, PendingOp::None, false, "1.1", "1.1", 0},
    {"the point in base 16", 16, PendingOp::None, false, "F.F", "F.F", 0},
    {"the 35th character beeps and is dropped", 10, PendingOp::None, false, "12345678901234567890123456789012345",
     "1234567890123456789012345678901234", 1},
    {"the 29th character beeps in base 16", 16, PendingOp::None, false, "123456789ABCDEF1234567890ABCD",
     "123456789ABCDEF1234567890ABC", 1},
    {"a point counts towards the limit", 10, PendingOp::None, false, "1234567890123456789012345678901234.",
     "1234567890123456789012345678901234", 1},
    {"a multiplication allows 16 characters", 10, PendingOp::Multiply, false, "12345678901234567", "1234567890123456",
     1},
    {"a division allows 19 characters", 10, PendingOp::Divide, false, "12345678901234567890", "1234567890123456789", 1},
    {"floating point allows 19 characters", 10, PendingOp::None, true, "1234567890123456789012", "1234567890123456789",
     3},
    {"an addition keeps the full limit", 10, PendingOp::Add, false, "12345678901234567890", "12345678901234567890", 0},
};

TEST(Entry, KeysBuildTheDisplayText)
{
    for (const EntryCase& row : entryCases) {
        SCOPED_TRACE(row.name);
        CalculatorState state;
        state.numberBase = row.base;
        state.pendingOp = row.pending;
        state.floatMode = row.floatMode;
        typeKeys(state, row.keys);
        EXPECT_EQ(state.ui.display, row.display);
        EXPECT_EQ(countEvents(state, UiEvent::Kind::Beep), row.beeps);
        EXPECT_EQ(state.ui.caret, row.display.size());
    }
}

TEST(Entry, OnlyTheFirstLimitCutsALongDisplay)
{
    // A long result on the display is cut to the display limit, not to the pending multiplication's 16.
    CalculatorState state;
    state.ui.display = std::string(40, '7');
    state.pendingOp = PendingOp::Multiply;
    typeKeys(state, "1");
    EXPECT_EQ(state.ui.display, std::string(34, '7'));
    EXPECT_EQ(countEvents(state, UiEvent::Kind::Beep), 1);
}

TEST(Entry, DigitsAfterAShownResultAreAppended)
{
    CalculatorState state;
    state.ui.display = "5";
    typeKeys(state, "7");
    EXPECT_EQ(state.ui.display, "57");
}

TEST(Entry, EveryCommandBlanksTheOperatorIndicator)
{
    for (CommandId command : {CommandId::Digit1, CommandId::DigitF, CommandId::MemoryClear, CommandId::MemoryRecall}) {
        SCOPED_TRACE(static_cast<int>(command));
        CalculatorState state;
        state.ui.operatorIndicator = "+";
        commandProc(state, command);
        EXPECT_EQ(state.ui.operatorIndicator, blankText);
    }
}

TEST(Entry, TheErrorTextIgnoresEveryKeyUntilCleared)
{
    CalculatorState state;
    state.ui.display = outOfRangeText;
    for (int id = static_cast<int>(CommandId::Digit0); id <= static_cast<int>(CommandId::EToX); ++id) {
        commandProc(state, static_cast<CommandId>(id));
    }
    commandProc(state, CommandId::PasteCheck);
    EXPECT_EQ(state.ui.display, outOfRangeText);
    EXPECT_TRUE(state.ui.events.empty());

    clearButton(state);
    typeKeys(state, "3");
    EXPECT_EQ(state.ui.display, "3");
}

TEST(Entry, ATypedDigitOutsideTheBaseBeepsAndEntersNothing)
{
    struct Row {
        unsigned base;
        CommandId digit;
        bool accepted;
    };
    const Row rows[] = {
        {2, CommandId::Digit1, true},  {2, CommandId::Digit2, false}, {8, CommandId::Digit7, true},
        {8, CommandId::Digit8, false}, {10, CommandId::Digit9, true}, {10, CommandId::DigitA, false},
        {16, CommandId::DigitF, true},
    };
    auto inBase = [](unsigned base) {
        CalculatorState state;
        state.numberBase = base;
        return state;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "base " << row.base << ", command " << static_cast<int>(row.digit));
        EXPECT_EQ(isKeyOfCurrentBase(inBase(row.base), row.digit), row.accepted);
        for (CommandSource source : {CommandSource::Keyboard, CommandSource::Keypad}) {
            CalculatorState state;
            state.numberBase = row.base;
            typeKeys(state, "1");
            commandProc(state, row.digit, source);
            EXPECT_EQ(state.ui.display.size(), row.accepted ? 2U : 1U);
            // Only a typed key beeps: the keypad greys the button instead.
            const bool beeps = !row.accepted && source == CommandSource::Keyboard;
            EXPECT_EQ(countEvents(state, UiEvent::Kind::Beep), beeps ? 1 : 0);
        }
    }
    // Every key that is no digit belongs to every base.
    EXPECT_TRUE(isKeyOfCurrentBase(inBase(2), CommandId::Point));
    EXPECT_TRUE(isKeyOfCurrentBase(inBase(2), CommandId::Sin));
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
    unsigned base;
    std::string display;  // what the display shows afterwards, or "" when the paste is refused
    int beeps;
};

const PasteCase pasteCases[] = {
    {"ff", 16, "FF", 0},
    {"1a", 16, "1A", 0},
    {"12.5", 10, "12.5", 0},
    {"-5", 10, "-5", 0},
    {"-0.5", 10, "-0.5", 0},
    {".5", 10, ".5", 0},
    {"  12.5\r\n", 10, "12.5", 0},
    {"\t-101\n", 2, "-101", 0},
    {"0", 10, "", 0},
    {"", 10, "", 0},
    {"1234567890123456789012345678901234", 10, "1234567890123456789012345678901234", 0},
    {"1234567890ABCDEF1234567890AB", 16, "1234567890ABCDEF1234567890AB", 0},
};

// A pasted text replaces the entry as CE and typing it would: what was entered goes, and the pending
// addition, its first number and the memory stay.
TEST(Paste, ANumberOfTheBaseReplacesTheEntryOnly)
{
    for (const PasteCase& row : pasteCases) {
        SCOPED_TRACE(::testing::Message() << "paste '" << row.text << "' in base " << row.base);
        CalculatorState state;
        state.numberBase = row.base;
        typeKeys(state, "1");
        commandProc(state, CommandId::MemoryStore);
        typeKeys(state, "1");
        commandProc(state, CommandId::Add);
        typeKeys(state, "11");
        state.ui.events.clear();

        pasteText(state, row.text);
        EXPECT_EQ(state.ui.display, row.display);
        EXPECT_EQ(countEvents(state, UiEvent::Kind::Beep), row.beeps);
        EXPECT_EQ(countEvents(state, UiEvent::Kind::Warning), 0);
        EXPECT_EQ(state.pendingOp, PendingOp::Add);
        EXPECT_EQ(state.ui.memoryIndicator, "M");
    }
}

TEST(Paste, ThePendingOperationGoesOnWithThePastedNumber)
{
    CalculatorState state;
    typeKeys(state, "2");
    commandProc(state, CommandId::Add);
    pasteText(state, "3");
    commandProc(state, CommandId::Equals);
    EXPECT_EQ(state.ui.display, "5");

    // A pasted point counts: a typed one after it is ignored.
    pasteText(state, "1.5");
    typeKeys(state, ".2");
    EXPECT_EQ(state.ui.display, "1.52");
}

struct RefusedPaste {
    const char* name;
    const char* text;
    unsigned base;
    bool floatMode;
    CommandId pending;  // pressed after the first 1, before the second is typed; Equals for none
    std::string warning;
};

const std::string outOfRange = "Your Paste Selection Is Out Of\r\nRange For The Base Setting!";

std::string tooLong(int limit)
{
    return "Your Paste Selection Is Too Long!\r\nThe Entry Holds At Most " + std::to_string(limit) + " Characters.";
}

const RefusedPaste refusedPastes[] = {
    {"a letter", "12x", 10, false, CommandId::Equals, outOfRange},
    {"a blank inside", "1 2", 10, false, CommandId::Equals, outOfRange},
    {"a line break inside", "1\n2", 10, false, CommandId::Equals, outOfRange},
    {"two points", "1.2.3", 10, false, CommandId::Equals, outOfRange},
    {"two minus signs", "--5", 10, false, CommandId::Equals, outOfRange},
    {"a minus sign after", "5-", 10, false, CommandId::Equals, outOfRange},
    {"a lone minus sign", "-", 10, false, CommandId::Equals, outOfRange},
    {"a plus sign", "+5", 10, false, CommandId::Equals, outOfRange},
    {"8 in octal", "9", 8, false, CommandId::Equals, outOfRange},
    {"2 in binary", "2", 2, false, CommandId::Equals, outOfRange},
    {"letters in decimal", "ff", 10, false, CommandId::Equals, outOfRange},
    {"g in hexadecimal", "g", 16, false, CommandId::Equals, outOfRange},
    // A text that starts like the error text is checked like any other (it used to stay on the display).
    {"a star", "*7", 10, false, CommandId::Equals, outOfRange},
    {"the error text", "** The output is out of range **", 10, false, CommandId::Equals, outOfRange},
    // No number at all is out of range, however long.
    {"a long text", "The quick brown fox jumps over the lazy dog", 10, false, CommandId::Equals, outOfRange},
    // The limits of typing: 34 characters, 28 in base 16, 19 after a division or in Floating Point mode,
    // 16 after a multiplication. Sign and point count.
    {"35 characters", "1234567890123456789012345678901234.", 10, false, CommandId::Equals, tooLong(34)},
    {"35 with the sign", "-1234567890123456789012345678901234", 10, false, CommandId::Add, tooLong(34)},
    {"29 in base 16", "1234567890ABCDEF1234567890ABC", 16, false, CommandId::Equals, tooLong(28)},
    {"20 after a division", "12345678901234567890", 10, false, CommandId::Divide, tooLong(19)},
    {"20 in Floating Point", "1234567890.123456789", 10, true, CommandId::Subtract, tooLong(19)},
    {"17 after a multiplication", "12345678901234567", 10, false, CommandId::Multiply, tooLong(16)},
    {"17 after a multiplication in Floating Point", "-1234567890123456", 10, true, CommandId::Multiply, tooLong(16)},
};

TEST(Paste, ARefusedPasteWarnsAndChangesNothing)
{
    for (const RefusedPaste& row : refusedPastes) {
        SCOPED_TRACE(row.name);
        CalculatorState state;
        state.numberBase = row.base;
        state.floatMode = row.floatMode;
        state.ui.floatChecked = row.floatMode;
        typeKeys(state, "1");
        commandProc(state, CommandId::MemoryStore);
        typeKeys(state, "1");
        commandProc(state, row.pending);
        typeKeys(state, "1");
        state.ui.events.clear();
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
        commandProc(state, CommandId::Equals);
        commandProc(unpasted, CommandId::Equals);
        EXPECT_EQ(state.ui.display, unpasted.ui.display);
        commandProc(state, CommandId::MemoryRecall);
        EXPECT_EQ(state.ui.display, "1");
    }
}

TEST(Paste, TheLimitIsThatOfTypingAtTheTimeOfThePaste)
{
    // Exactly the limit is taken; the pending multiplication's 16 holds until its second number is done.
    CalculatorState state;
    typeKeys(state, "3");
    commandProc(state, CommandId::Multiply);
    pasteText(state, "1234567890123456");
    EXPECT_EQ(state.ui.display, "1234567890123456");
    EXPECT_EQ(countEvents(state, UiEvent::Kind::Warning), 0);
    commandProc(state, CommandId::Equals);
    EXPECT_EQ(state.ui.display, "3703703670370368");

    pasteText(state, "12345678901234567890");
    EXPECT_EQ(state.ui.display, "12345678901234567890");
    EXPECT_EQ(countEvents(state, UiEvent::Kind::Warning), 0);
}

TEST(Paste, OnTheErrorTextAPasteClearsEverythingFirst)
{
    for (const char* text : {"5", "12x"}) {
        SCOPED_TRACE(text);
        CalculatorState state;
        typeKeys(state, "2");
        commandProc(state, CommandId::Add);
        typeKeys(state, "1");
        commandProc(state, CommandId::Divide);
        typeKeys(state, "0");
        commandProc(state, CommandId::Equals);
        ASSERT_EQ(state.ui.display.front(), '*');

        pasteText(state, text);
        const bool taken = std::string(text) == "5";
        EXPECT_EQ(state.ui.display, taken ? "5" : "");
        EXPECT_EQ(countEvents(state, UiEvent::Kind::Warning), taken ? 0 : 1);
        // Nothing of the failed calculation is pending.
        EXPECT_EQ(state.pendingOp, PendingOp::None);
        typeKeys(state, "1");
        commandProc(state, CommandId::Equals);
        EXPECT_EQ(state.ui.display, taken ? "51" : "1");
    }
}

}  // namespace
}  // namespace velmora
