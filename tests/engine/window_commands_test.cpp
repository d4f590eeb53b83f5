/*
 * Tests the window's direct commands (Clear Entry, the angle, Float and Arc boxes, the base
 * buttons and Back Space) by calling each on a CalculatorState and reading the fields and ui flags
 * it leaves. Several tests set the pending operation, held operand and memory by hand first, so
 * that each check shows what a command resets and what it leaves alone. Typed keys come from
 * typeKeys, so the entry's text state is the one real typing builds.
 */
#include "engine/calculator_state.h"
#include "engine/window_commands.h"
#include "engine_test_support.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::floatOf;

using testing::typeKeys;

TEST(ClearEntry, ForgetsTheEntrysValueButKeepsThePendingCalculation)
{
    CalculatorState state;
    typeKeys(state, "1.5");
    // A pending 2 + and an in-use memory are planted by hand; clearEntry must reset only the entry
    // (display, work number, float value and digit texts) and leave these as they were.
    state.pendingOp = PendingOp::Add;
    state.operandHeld = true;
    state.operandNumber.integerPart = 2;
    state.floatX = floatOf("1.5");
    state.workNumber.integerPart = 1;
    state.workNumber.fractionPart = 5;
    state.memoryInUse = true;
    state.ui.memoryIndicator = "M";

    clearEntry(state);

    EXPECT_EQ(state.ui.display, "");
    EXPECT_EQ(state.workNumber, FixedNumber{});
    EXPECT_EQ(state.floatX, floatOf("0.0"));
    EXPECT_EQ(state.integerText, "0");
    EXPECT_EQ(state.fractionText, "");
    // Clear Entry asks for focus; the angle boxes below must not, while a real base change does.
    EXPECT_TRUE(state.ui.focusRequested);
    EXPECT_EQ(state.pendingOp, PendingOp::Add);
    EXPECT_TRUE(state.operandHeld);
    EXPECT_EQ(state.operandNumber.integerPart, 2u);
    EXPECT_EQ(state.ui.memoryIndicator, "M");
}

TEST(ClearEntry, LetsANewPointBeTyped)
{
    CalculatorState state;
    typeKeys(state, "1.5");
    clearEntry(state);
    typeKeys(state, ".5");
    EXPECT_EQ(state.ui.display, ".5");
}

TEST(ClearEntry, ClearsTheErrorText)
{
    CalculatorState state;
    // With the error text shown, the next digit must start a new entry rather than append to the
    // error text.
    state.ui.display = outOfRangeText;
    clearEntry(state);
    typeKeys(state, "4");
    EXPECT_EQ(state.ui.display, "4");
}

// One row of clicks: the expected angle mode and the marks both boxes must show afterwards.
struct BoxClicks {
    const char* name;
    void (*clicks)(CalculatorState&);
    AngleMode angle;
    bool degMarked;
    bool radMarked;
};

const BoxClicks angleCases[] = {
    {"Rad", [](CalculatorState& s) { clickRadBox(s); }, AngleMode::Radians, false, true},
    {"Rad, Deg",
     [](CalculatorState& s) {
         clickRadBox(s);
         clickDegBox(s);
     },
     AngleMode::Degrees, true, false},
    // Clicking the marked box keeps it marked.
    {"Deg while marked", [](CalculatorState& s) { clickDegBox(s); }, AngleMode::Degrees, true, false},
    {"Rad twice",
     [](CalculatorState& s) {
         clickRadBox(s);
         clickRadBox(s);
     },
     AngleMode::Radians, false, true},
};

TEST(AngleBoxes, WorkAsAPair)
{
    for (const BoxClicks& row : angleCases) {
        SCOPED_TRACE(row.name);
        CalculatorState state;
        // A new state starts in degrees with Deg marked, which is why a lone Deg click changes
        // nothing.
        row.clicks(state);
        EXPECT_EQ(state.angleMode, row.angle);
        EXPECT_EQ(state.ui.degChecked, row.degMarked);
        EXPECT_EQ(state.ui.radChecked, row.radMarked);
        EXPECT_FALSE(state.ui.focusRequested);
    }
}

TEST(FloatBox, TogglesTheModeAndClearsTheEntryButNotTheMemory)
{
    CalculatorState state;
    typeKeys(state, "42");
    state.pendingOp = PendingOp::Subtract;
    state.operandHeld = true;
    state.memoryInUse = true;
    state.ui.memoryIndicator = "M";
    state.floatMemory = floatOf("9.0");

    // Unlike Clear Entry, switching mode also drops the pending subtraction and the held operand;
    // the M indicator and the float memory survive.
    clickFloatBox(state);
    EXPECT_TRUE(state.floatMode);
    EXPECT_TRUE(state.ui.floatChecked);
    EXPECT_EQ(state.ui.display, "");
    EXPECT_EQ(state.pendingOp, PendingOp::None);
    EXPECT_FALSE(state.operandHeld);
    EXPECT_EQ(state.ui.memoryIndicator, "M");
    EXPECT_EQ(state.floatMemory, floatOf("9.0"));

    clickFloatBox(state);
    EXPECT_FALSE(state.floatMode);
    EXPECT_FALSE(state.ui.floatChecked);
}

TEST(ArcBox, TogglesOnlyTheArcMode)
{
    CalculatorState state;
    typeKeys(state, "42");
    clickArcBox(state);
    EXPECT_TRUE(state.arcMode);
    EXPECT_TRUE(state.ui.arcChecked);
    EXPECT_EQ(state.ui.display, "42");
    clickArcBox(state);
    EXPECT_FALSE(state.arcMode);
}

TEST(BaseButtons, TheSelectedBaseChangesNothing)
{
    CalculatorState state;
    typeKeys(state, "42");
    // Selecting the base already in use leaves previousBase at 0 and requests no focus; only the
    // switch to hex records 10 as the previous base.
    switchBase(state, NumberBase::Decimal);
    EXPECT_EQ(state.numberBase, 10u);
    EXPECT_EQ(state.previousBase, 0u);
    EXPECT_FALSE(state.ui.focusRequested);

    switchBase(state, NumberBase::Hexadecimal);
    EXPECT_EQ(state.numberBase, 16u);
    EXPECT_EQ(state.previousBase, 10u);
    EXPECT_EQ(state.targetBase, 0u);
    EXPECT_TRUE(state.ui.focusRequested);
}

struct BackSpaceCase {
    const char* display;
    const char* after;
    bool clearsPending;
};

const BackSpaceCase backSpaceCases[] = {
    {"", "", false},        {"7", "", false}, {"-75", "-7", false},
    {"12.5", "12.", false}, {"-7", "", true},  // never a lone minus sign: the calculator is cleared
};

TEST(BackSpace, DropsTheLastCharacter)
{
    for (const BackSpaceCase& row : backSpaceCases) {
        SCOPED_TRACE(row.display);
        CalculatorState state;
        state.ui.display = row.display;
        // Each row starts with an addition pending, so it shows whether Back Space clears the
        // calculation too; only the "-7" row does.
        state.pendingOp = PendingOp::Add;
        backSpace(state);
        EXPECT_EQ(state.ui.display, row.after);
        EXPECT_EQ(state.pendingOp, row.clearsPending ? PendingOp::None : PendingOp::Add);
    }
}

TEST(BackSpace, ThePointCanBeTypedAgainAfterItWasRemoved)
{
    CalculatorState state;
    typeKeys(state, "1.");
    // Removing the point from "1." must let a point be typed again, so ".5" gives "1.5".
    backSpace(state);
    typeKeys(state, ".5");
    EXPECT_EQ(state.ui.display, "1.5");
}

}  // namespace
}  // namespace velmora
