// A new calculator, and the C button, which must leave a busy calculator as a new one with the same modes
// and memory.

#include "engine/calculator_state.h"
#include "engine/window_commands.h"
#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using testing::afterKeys;
using testing::displayAfter;

TEST(CalculatorStart, IsAnEmptyExactDecimalCalculatorInDegrees)
{
    const CalculatorState state;
    EXPECT_EQ(state.ui.display, "");
    EXPECT_EQ(state.ui.memoryIndicator, "");
    EXPECT_EQ(state.ui.operatorIndicator, "");
    EXPECT_TRUE(state.ui.degChecked);
    EXPECT_FALSE(state.ui.radChecked || state.ui.floatChecked || state.ui.arcChecked);

    EXPECT_EQ(displayAfter("9 A"), "9");                          // decimal: no letter digits
    EXPECT_EQ(displayAfter("30 sin"), "0.5");                     // degrees, no arc
    EXPECT_EQ(displayAfter("1 / 3 ="), "0.3333333333333333334");  // exact: 19 decimals, the last rounded up
    EXPECT_EQ(displayAfter("mr"), "0");                           // an empty memory
    EXPECT_EQ(displayAfter("4 ="), "4");                          // nothing pending
}

// The modes and the memory that C keeps, and a calculation in the middle of everything: a power, a
// hypotenuse and a multiplication waiting, a number with a point typed.
const char* const settings[] = {"9 ms clear", "9 ms clear rad arc hex float"};
const std::string busy = "2 x^n 3 hyp 4 x 12.5";

// Keys whose result depends on what C must drop or keep.
const char* const probes[] = {
    "5 =",          // nothing waits
    "+ 5 =",        // no first operand is held
    ". 5",          // the point can be typed
    "ms mr + 1 =",  // the current number is zero in both forms
    "mr",           // the memory stays
    "F",            // the base stays
    "1 / 3 =",      // Floating Point stays
    "0.5 sin",      // the angle mode and Arc stay
    "1 sin",
};

TEST(ClearAll, LeavesANewCalculatorWithTheSameModesAndMemory)
{
    for (const char* setting : settings) {
        SCOPED_TRACE(setting);
        const std::string busyKeys = std::string(setting) + " " + busy;
        CalculatorState state = afterKeys(busyKeys);
        state.ui.focusRequested = false;  // as the window takes the request
        clearButton(state);
        const CalculatorState fresh = afterKeys(setting);

        EXPECT_EQ(state.ui.display, "");
        EXPECT_EQ(state.ui.operatorIndicator, blankText);
        EXPECT_TRUE(state.ui.focusRequested);
        EXPECT_EQ(state.ui.memoryIndicator, "M");
        EXPECT_EQ(state.ui.degChecked, fresh.ui.degChecked);
        EXPECT_EQ(state.ui.radChecked, fresh.ui.radChecked);
        EXPECT_EQ(state.ui.floatChecked, fresh.ui.floatChecked);
        EXPECT_EQ(state.ui.arcChecked, fresh.ui.arcChecked);
        for (const char* probe : probes) {
            SCOPED_TRACE(probe);
            EXPECT_EQ(displayAfter(busyKeys + " clear " + probe), displayAfter(std::string(setting) + " " + probe));
        }
    }
}

}  // namespace
}  // namespace velmora
