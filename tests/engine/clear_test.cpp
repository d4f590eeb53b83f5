#include "engine/calculator_state.h"
#include "engine/clear_all.h"
#include "engine_test_support.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::floatOf;

TEST(CalculatorStart, IsEmptyDecimalDegreesAndExact)
{
    CalculatorState state;
    EXPECT_EQ(state.ui.display, "");
    EXPECT_EQ(state.ui.memoryIndicator, "");
    EXPECT_EQ(state.ui.operatorIndicator, "");
    EXPECT_EQ(state.numberBase, 10u);
    EXPECT_EQ(state.angleMode, AngleMode::Degrees);
    EXPECT_TRUE(state.ui.degChecked);
    EXPECT_FALSE(state.ui.radChecked || state.ui.floatChecked || state.ui.arcChecked);
    EXPECT_FALSE(state.floatMode || state.arcMode || state.operandHeld || state.memoryInUse);
    EXPECT_EQ(state.pendingOp, PendingOp::None);
    EXPECT_EQ(state.floatMemory, floatOf("0.0"));
    EXPECT_EQ(state.memoryNumber, FixedNumber{});
}

// A calculator in the middle of everything: an entry, a pending operation, a held operand, memory, modes.
CalculatorState busyCalculator()
{
    CalculatorState state;
    testing::typeKeys(state, "12.5");
    state.numberBase = 16;
    state.previousBase = 10;
    state.floatMode = true;
    state.arcMode = true;
    state.angleMode = AngleMode::Radians;
    state.pendingOp = PendingOp::Multiply;
    state.operandHeld = true;
    state.hypPending = true;
    state.powerPending = true;
    state.reciprocalPending = true;
    state.pointEntered = true;
    state.floatX = floatOf("12.5");
    state.floatY = floatOf("3.0");
    state.floatMemory = floatOf("7.0");
    state.workNumber.integerPart = 12;
    state.operandNumber.integerPart = 3;
    state.memoryNumber.integerPart = 7;
    state.memoryInUse = true;
    state.ui.memoryIndicator = "M";
    state.ui.operatorIndicator = "x";
    state.formatText = "5";
    state.integerText = "12";
    state.fractionText = "5";
    state.floatIntegerText = "12";
    state.floatFractionText = ".5";
    state.operandIntegerText = "3";
    state.operandFractionText = "25";
    return state;
}

TEST(ClearAll, EmptiesTheEntryAndDropsThePendingCalculation)
{
    CalculatorState state = busyCalculator();
    clearAll(state);

    EXPECT_EQ(state.ui.display, "");
    EXPECT_EQ(state.ui.operatorIndicator, blankText);
    EXPECT_TRUE(state.ui.focusRequested);
    for (const std::string* text : {&state.displayText, &state.entryText, &state.formatText, &state.integerText,
                                    &state.fractionText, &state.floatIntegerText, &state.floatFractionText}) {
        EXPECT_EQ(*text, "");
    }
    EXPECT_EQ(state.pendingOp, PendingOp::None);
    EXPECT_FALSE(state.operandHeld || state.hypPending || state.powerPending || state.reciprocalPending
                 || state.pointEntered);
    EXPECT_EQ(state.workNumber, FixedNumber{});
    EXPECT_EQ(state.floatX, floatOf("0.0"));
    EXPECT_EQ(state.floatY, floatOf("0.0"));
}

TEST(ClearAll, KeepsMemoryModesAndTheHeldOperand)
{
    const CalculatorState before = busyCalculator();
    CalculatorState state = before;
    clearAll(state);

    EXPECT_EQ(state.memoryNumber, before.memoryNumber);
    EXPECT_EQ(state.floatMemory, before.floatMemory);
    EXPECT_TRUE(state.memoryInUse);
    EXPECT_EQ(state.ui.memoryIndicator, "M");
    EXPECT_EQ(state.operandNumber, before.operandNumber);
    EXPECT_EQ(state.operandIntegerText, "3");
    EXPECT_EQ(state.operandFractionText, "25");
    EXPECT_EQ(state.numberBase, 16u);
    EXPECT_EQ(state.previousBase, 10u);
    EXPECT_TRUE(state.floatMode);
    EXPECT_TRUE(state.arcMode);
    EXPECT_EQ(state.angleMode, AngleMode::Radians);
}

}  // namespace
}  // namespace velmora
