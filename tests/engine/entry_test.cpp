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
    std::string display;  // what the display shows afterwards
    bool rejected;
    int beeps;
};

const PasteCase pasteCases[] = {
    {"ff", 16, "FF", false, 0},
    {"1a", 16, "1A", false, 0},
    {"12.5", 10, "12.5", false, 0},
    {"-5", 10, "-5", false, 0},
    {"-0.5", 10, "-0.5", false, 0},
    {".5", 10, ".5", false, 0},
    {"  12.5\r\n", 10, "12.5", false, 0},
    {"\t-101\n", 2, "-101", false, 0},
    {"0", 10, "", false, 0},
    {"", 10, "", false, 0},
    {"1234567890123456789012345678901234567890", 10, "1234567890123456789012345678901234", false, 0},
    {"1234567890ABCDEF1234567890ABCDEF", 16, "1234567890ABCDEF1234567890AB", false, 1},
    {"12x", 10, "", true, 0},
    {"1 2", 10, "", true, 0},
    {"1\n2", 10, "", true, 0},
    {"1.2.3", 10, "", true, 0},
    {"--5", 10, "", true, 0},
    {"5-", 10, "", true, 0},
    {"-", 10, "", true, 0},
    {"+5", 10, "", true, 0},
    {"9", 8, "", true, 0},
    {"2", 2, "", true, 0},
    {"ff", 10, "", true, 0},
    {"g", 16, "", true, 0},
    // A text that starts like the error text is checked like any other (it used to stay on the display).
    {"*7", 10, "", true, 0},
    {"** The output is out of range **", 10, "", true, 0},
};

TEST(Paste, TextIsCheckedAgainstTheBase)
{
    for (const PasteCase& row : pasteCases) {
        SCOPED_TRACE(::testing::Message() << "paste '" << row.text << "' in base " << row.base);
        CalculatorState state;
        state.numberBase = row.base;
        pasteText(state, row.text);
        EXPECT_EQ(state.ui.display, row.display);
        EXPECT_EQ(countEvents(state, UiEvent::Kind::Beep), row.beeps);
        ASSERT_EQ(countEvents(state, UiEvent::Kind::Warning), row.rejected ? 1 : 0);
        if (row.rejected) {
            EXPECT_EQ(state.ui.events.back().caption, "  Velmora Calculator");
            EXPECT_EQ(state.ui.events.back().text, "Your Paste Selection Is Out Of\r\nRange For The Base Setting!");
        }
    }
}

TEST(Paste, StartsFromAnEmptyCalculatorAndAPastedPointCounts)
{
    CalculatorState state;
    typeKeys(state, "99");
    state.pendingOp = PendingOp::Add;
    state.operandHeld = true;
    pasteText(state, "1.5");
    EXPECT_EQ(state.ui.display, "1.5");
    EXPECT_EQ(state.pendingOp, PendingOp::None);
    EXPECT_FALSE(state.operandHeld);
    typeKeys(state, ".2");  // the pasted point already counts
    EXPECT_EQ(state.ui.display, "1.52");
}

TEST(Paste, ARejectedPasteLeavesNothingPending)
{
    CalculatorState state;
    state.pendingOp = PendingOp::Divide;
    state.operandHeld = true;
    state.memoryInUse = true;
    state.ui.memoryIndicator = "M";
    pasteText(state, "1 2");
    EXPECT_EQ(state.ui.display, "");
    EXPECT_EQ(state.pendingOp, PendingOp::None);
    EXPECT_FALSE(state.operandHeld);
    EXPECT_TRUE(state.memoryInUse);
    EXPECT_EQ(state.ui.memoryIndicator, "M");
}

}  // namespace
}  // namespace velmora
