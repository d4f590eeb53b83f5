// The window's own controls: CE, the check boxes, the base buttons and Back Space, seen on the display and
// through the keys pressed after them.

#include "engine/calculator_state.h"
#include "engine/control_id.h"
#include "engine/key_names.h"
#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using testing::afterKeys;
using testing::displayAfter;
using testing::press;

// CE forgets the entry's value, so that = and a base switch read zero rather than the number just cleared
// away; the pending addition, its first number and the memory stay.
TEST(ClearEntry, ForgetsTheEntryButKeepsThePendingCalculation)
{
    CalculatorState state = afterKeys("9 ms clear 2 + 1.5");
    state.ui.focusRequested = false;  // as the window takes the request
    clearEntry(state);
    EXPECT_EQ(state.ui.display, "");
    EXPECT_EQ(state.ui.memoryIndicator, "M");
    EXPECT_TRUE(state.ui.focusRequested);

    struct Row {
        const char* keys;
        const char* display;
    } rows[] = {
        {"2 + 1.5 ce =", "2"},
        {"float 2 + 1.5 ce =", "2"},
        {"2 + 1.5 ce 3 =", "5"},
        {"float 2 + 1.5 ce 3 =", "5"},
        {"1.5 ce hex", "0"},
        {"1.5 ce . 5", ".5"},
        {"9 ms clear 2 + 1.5 ce mr =", "11"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        EXPECT_EQ(displayAfter(row.keys), row.display);
    }
}

TEST(ClearEntry, ClearsTheErrorText)
{
    EXPECT_EQ(displayAfter("5 / 0 = ce 4"), "4");
}

// Copy with nothing selected takes the display's number, and never the error text nor what Back Space has
// left of it.
TEST(Copy, TakesTheDisplayOnlyWhenItShowsANumber)
{
    struct Row {
        const char* keys;
        bool copyable;
    } rows[] = {
        {"", false},
        {"8 9", true},
        {"- 5", true},
        {"1 / 0 =", false},
        {"1 / 0 = back back back back back back back back back back", false},
        {"1 / 0 = clear", false},
        {"1 / 0 = clear 7", true},
        {"2 + 3 =", true},
        {"2 +", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        EXPECT_EQ(canCopyDisplay(afterKeys(row.keys)), row.copyable);
    }
}

// The window marks the ticked boxes and the button of the current base, and nothing else: every other
// control is a button or a menu item.
TEST(MarkedControls, AreTheTickedBoxesAndTheCurrentBase)
{
    struct Row {
        const char* keys;
        const char* marked;  // the marked controls' velmora-keys names, in the order of ControlId
    } rows[] = {
        {"", "deg dec"},
        {"rad", "rad dec"},
        {"rad deg arc hex", "deg arc hex"},
        {"float oct", "deg float oct"},
        {"arc bin rad arc", "rad bin"},
        {"7 / 0 = hex back", "deg hex"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        const CalculatorState state = afterKeys(row.keys);
        std::string marked;
        for (std::size_t index = 0; index < controlCount; ++index) {
            if (!isControlMarked(state, controlByIndex(index))) continue;
            if (!marked.empty()) marked += ' ';
            marked += keyName(controlByIndex(index));
        }
        EXPECT_EQ(marked, row.marked);
    }
}

struct BoxClicks {
    const char* clicks;
    bool degrees;
};

const BoxClicks angleCases[] = {
    {"rad", false},
    {"rad deg", true},
    {"deg", true},  // clicking the marked box keeps it marked
    {"rad rad", false},
};

// sin 30° and sin π/6 are both 0.5, and neither is 0.5 in the other mode.
TEST(AngleBoxes, WorkAsAPair)
{
    for (const BoxClicks& row : angleCases) {
        SCOPED_TRACE(row.clicks);
        const CalculatorState state = afterKeys(row.clicks);
        EXPECT_EQ(state.ui.degChecked, row.degrees);
        EXPECT_EQ(state.ui.radChecked, !row.degrees);
        EXPECT_FALSE(state.ui.focusRequested);
        EXPECT_EQ(displayAfter(std::string(row.clicks) + " 30 sin") == "0.5", row.degrees);
        EXPECT_EQ(displayAfter(std::string(row.clicks) + " pi / 6 = sin") == "0.5", !row.degrees);
    }
}

// Floating Point keeps 19 characters of an entry and rounds 1/3 to the nearest; the click clears the
// calculation, not the memory.
TEST(FloatBox, TogglesTheModeAndClearsTheEntryButNotTheMemory)
{
    const std::string busy = "9 ms clear 42 -";
    CalculatorState state = afterKeys(busy + " float");
    EXPECT_TRUE(state.ui.floatChecked);
    EXPECT_EQ(state.ui.display, "");
    EXPECT_EQ(state.ui.memoryIndicator, "M");
    EXPECT_EQ(displayAfter(busy + " float 5 ="), "5");
    EXPECT_EQ(displayAfter(busy + " float mr + 1 ="), "10");
    EXPECT_EQ(displayAfter("float 12345678901234567890"), "1234567890123456789");
    EXPECT_EQ(displayAfter("float 1 / 3 ="), "0.3333333333333333333");

    press(state, "float");
    EXPECT_FALSE(state.ui.floatChecked);
    EXPECT_EQ(displayAfter("float float 12345678901234567890"), "12345678901234567890");
    EXPECT_EQ(displayAfter("float float 1 / 3 ="), "0.3333333333333333334");
}

// With Arc, sin gives the angle whose sine the display holds.
TEST(ArcBox, TogglesOnlyTheArcMode)
{
    CalculatorState state = afterKeys("0.5 arc");
    EXPECT_TRUE(state.ui.arcChecked);
    EXPECT_EQ(state.ui.display, ".5");
    press(state, "sin");
    EXPECT_EQ(state.ui.display, "30");

    state = afterKeys("arc arc");
    EXPECT_FALSE(state.ui.arcChecked);
    press(state, "30 sin");
    EXPECT_EQ(state.ui.display, "0.5");
}

TEST(BaseButtons, TheSelectedBaseChangesNothing)
{
    CalculatorState state = afterKeys("0.50 dec");
    EXPECT_EQ(state.ui.display, ".50");
    EXPECT_FALSE(state.ui.focusRequested);

    press(state, "hex");
    EXPECT_EQ(state.ui.display, "0.8");
    EXPECT_TRUE(state.ui.focusRequested);
}

// Back Space with an addition pending: the shortened entry is the second number, and the pending addition
// stays, except where the entry was a negative digit, which is never cut to a lone minus sign: the
// calculator is cleared instead.
TEST(BackSpace, DropsTheLastCharacter)
{
    struct Row {
        const char* entry;
        const char* after;
        const char* thenKeys;
        const char* result;
    } rows[] = {
        {"", "", "2 =", "3"},       {"7", "", "2 =", "3"},        {"paste:-75", "-7", "=", "-6"},
        {"12.5", "12.", "=", "13"}, {"paste:-7", "", "2 =", "2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        CalculatorState state = afterKeys(std::string("1 + ") + row.entry);
        backSpace(state);
        EXPECT_EQ(state.ui.display, row.after);
        press(state, row.thenKeys);
        EXPECT_EQ(state.ui.display, row.result);
    }
}

TEST(BackSpace, ThePointCanBeTypedAgainAfterItWasRemoved)
{
    EXPECT_EQ(displayAfter("1. back .5"), "1.5");
}

}  // namespace
}  // namespace velmora
