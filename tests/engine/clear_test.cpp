// A new calculator, and the C button, which must leave a busy calculator as a new one with the same modes
// and memory.

#include "engine/calculator_state.h"
#include "engine/control_id.h"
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

// A calculation in the middle of everything: a power, a hypotenuse and a multiplication waiting, a number
// with a point typed. C must leave the modes and the memory (9) set before it.
const std::string busy = "2 x^n 3 hyp 4 x 12.5";

// Keys whose result tells what C dropped or kept, and what they show after C in base 10 (exact, Deg) and
// in base 16 (Floating Point, Rad, Arc).
struct Probe {
    const char* keys;
    const char* decimal;
    const char* hexadecimal;
};

const Probe probes[] = {
    {"5 =", "5", "5"},          // no operation or power waits
    {"5 +/- =", "-5", "-5"},    // no hypotenuse waits
    {"+ 5 =", "5", "5"},        // no first operand is held
    {". 5", ".5", ".5"},        // the point can be typed again
    {"ms mr + 1 =", "1", "1"},  // the current number is zero in both forms
    {"mr", "9", "9"},           // the memory stays
    {"F", "", "F"},             // the base stays
    {"12345678901234567890", "12345678901234567890", "1234567890123456789"},  // Floating Point stays
    {"30 sin", "0.5", "** The output is out of range **            "},        // Arc stays: 48 is no sine
    // sin 1 degree (bc -l), and with Arc in Rad the arcsine of 1: pi / 2, pi being 3.243F6A8885A308D3...
    {"1 sin", "0.0174524064372835128", "1.921FB54442D1846A"},
};

TEST(ClearAll, LeavesANewCalculatorWithTheSameModesAndMemory)
{
    struct Setting {
        const char* keys;
        bool changedModes;  // Rad, Arc, base 16 and Floating Point
    } settings[] = {{"9 ms clear", false}, {"9 ms clear rad arc hex float", true}};
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.keys);
        const std::string busyKeys = std::string(setting.keys) + " " + busy;
        CalculatorState state = afterKeys(busyKeys);
        state.ui.focusRequested = false;  // as the window takes the request
        clearButton(state);

        EXPECT_EQ(state.ui.display, "");
        EXPECT_EQ(state.ui.operatorIndicator, blankText);
        EXPECT_TRUE(state.ui.focusRequested);
        EXPECT_EQ(state.ui.memoryIndicator, "M");
        EXPECT_EQ(state.ui.degChecked, !setting.changedModes);
        EXPECT_EQ(state.ui.radChecked, setting.changedModes);
        EXPECT_EQ(state.ui.floatChecked, setting.changedModes);
        EXPECT_EQ(state.ui.arcChecked, setting.changedModes);
        for (const Probe& probe : probes) {
            SCOPED_TRACE(probe.keys);
            EXPECT_EQ(displayAfter(busyKeys + " clear " + probe.keys),
                      setting.changedModes ? probe.hexadecimal : probe.decimal);
        }
    }
}

}  // namespace
}  // namespace velmora
