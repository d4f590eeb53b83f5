// The base buttons: what the display shows after a switch, and that the current number, the held operand,
// the pending operation and the memory go on with their values, seen through the keys pressed after the
// switch. The golden file bases.txt runs the same behaviour as key lines.
#include "engine/calculator_state.h"
#include "engine/control_id.h"
#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace velmora {
namespace {

using testing::afterKeys;
using testing::displayAfter;
using testing::press;

const char* const modes[] = {"", "float "};

// The display after a switch is the current number in both its forms: stored and recalled it shows again,
// and added to zero (in Floating Point mode from the float form) it shows again.
void expectCurrentNumberIsTheDisplay(const CalculatorState& switched)
{
    CalculatorState state = switched;
    const std::string shown = state.ui.display;
    press(state, "ms clear mr");
    EXPECT_EQ(state.ui.display, shown) << "recalled";
    press(state, "+ 0 =");
    EXPECT_EQ(state.ui.display, shown) << "added to zero";
}

struct SwitchCase {
    const char* keys;
    const char* display;
    const char* thenPoint;  // after . 1: the point is typed only where the new display has none
};

// Values worked by hand: 10.75 = A + 12/16; 0.05 in base 16 is 0.0CCCC..., cut to 19 digits by the float
// rules in Floating Point mode; 7.001 in base 2 is 111.0000000001..., which the float rules tidy to 111.
TEST(BaseSwitch, TheCurrentNumberFollowsTheNewDisplay)
{
    const SwitchCase cases[] = {
        {"0.5 hex", "0.8", "0.81"},
        {"10.75 hex", "A.C", "A.C1"},
        {"0.50 hex", "0.8", "0.81"},
        {"1. hex", "1", "1.1"},
        {"paste:-12 hex", "-C", "-C.1"},
        {"hex FF dec", "255", "255.1"},
        {"123456.789 bin", "11110001001000000.1100100111111011111", nullptr},
        {"float 0.05 hex", "0.0CCCCCCCCCCCCCCCD", nullptr},  // as long as Floating Point lets an entry be
        {"float 7.001 bin", "111", "111.1"},
        {"float paste:-12 hex", "-C", "-C.1"},
    };
    for (const SwitchCase& row : cases) {
        SCOPED_TRACE(row.keys);
        const CalculatorState state = afterKeys(row.keys);
        EXPECT_EQ(state.ui.display, row.display);
        EXPECT_EQ(state.ui.caret, std::min<std::size_t>(33, state.ui.display.size()));
        EXPECT_TRUE(state.ui.focusRequested);
        expectCurrentNumberIsTheDisplay(state);
        if (row.thenPoint != nullptr) {
            EXPECT_EQ(displayAfter(std::string(row.keys) + " . 1"), row.thenPoint);
        }
    }
}

// The exact forms go through the other base's digits, but the float forms are not touched: had they been
// read back from the binary display, 0.3 and 0.4 would come back as 0.2999992... and 0.3999996... Without
// Floating Point every key computes with the exact forms, the hypotenuse too: √(0.299999237060546875² +
// 0.3999996185302734375²) rounded to 19 digits (mpmath at 300 bits).
TEST(BaseSwitch, LeavesTheFloatFormsAndThePendingOperationAlone)
{
    struct Row {
        const char* keys;
        const char* display;
    } rows[] = {
        {"float 0.05 ms 0.1 + 0.3 hex bin dec", "0.3"},
        {"float 0.05 ms 0.1 + 0.3 hex bin dec =", "0.4"},
        {"float 0.05 ms clear hex bin dec mr + 0 =", "0.05"},
        {"float 0.3 hyp 0.4 hex bin dec =", "0.5"},
        {"float 0.05 ms clear hex bin dec mr hyp 0 =", "0.05"},
        {"0.3 hyp 0.4 hex bin dec", "0.3999996185302734375"},
        {"0.3 hyp 0.4 hex bin dec =", "0.4999992370606923944"},
        {"0.05 ms clear hex bin dec mr", "0.049999237060546875"},
        {"0.05 ms clear hex bin dec mr hyp 0 =", "0.049999237060546875"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        EXPECT_EQ(displayAfter(row.keys), row.display);
    }
    for (const char* mode : modes) {
        SCOPED_TRACE(mode);
        const CalculatorState state = afterKeys(std::string(mode) + "0.05 ms 0.1 + 0.3 hex bin");
        EXPECT_EQ(state.ui.memoryIndicator, "M");
    }
}

// 1.5 is 1.8 in base 16, and 0.05 rounds to 0.0CCCCCCCCCCCCCCCCCD. The display waits for the second
// number; the current value (the 1.5 just entered) is converted too, so = adds it to itself.
TEST(BaseSwitch, TheHeldOperandAndTheMemoryKeepTheirValues)
{
    struct Row {
        const char* keys;
        const char* exact;
        const char* floatingPoint;
    } rows[] = {
        {"", "", ""},
        {"=", "3", "3"},
        {"2 + 3 =", "6.8", "6.8"},  // the held 1.5 starts the chain
        {". 8", ".8", ".8"},
        {"mr", "0.0CCCCCCCCCCCCCCCCCD", "0.0CCCCCCCCCCCCCCCCCD"},
        // The float sum 1.55 = 1.8CCC... keeps 16 hexadecimal digits of its 64-bit significand.
        {"mr =", "1.8CCCCCCCCCCCCCCCCCD", "1.8CCCCCCCCCCCCCCC"},
    };
    for (const char* mode : modes) {
        const std::string switched = std::string(mode) + "0.05 ms clear 1.5 + hex ";
        EXPECT_EQ(afterKeys(switched).ui.memoryIndicator, "M") << mode;
        for (const Row& row : rows) {
            SCOPED_TRACE(switched + row.keys);
            EXPECT_EQ(displayAfter(switched + row.keys), *mode == '\0' ? row.exact : row.floatingPoint);
        }
    }
}

struct RoundTrip {
    const char* typed;
    const char* backFromHex;
    const char* backFromOct;
};

// Fixed mode. Back from base 16 every decimal of up to 19 fraction digits returns, because 16^-19 is finer
// than half of 10^-19. Nineteen octal digits are coarser, so a decimal fraction without an exact octal form
// returns rounded; the values are the exact rationals (checked with Python's fractions).
const RoundTrip fixedTrips[] = {
    {"0.5", "0.5", "0.5"},
    {"10.75", "10.75", "10.75"},
    {"255", "255", "255"},
    {"paste:-12", "-12", "-12"},
    {"0.50", "0.5", "0.5"},
    {"0.05", "0.05", "0.0500000000000000028"},
    {"0.1", "0.1", "0.0999999999999999986"},
    {"0.3333333333333333333", "0.3333333333333333333", "0.3333333333333333356"},
    {"123456789.987654321", "123456789.987654321", "123456789.9876543210000000017"},
    {"0.0000000000000000001", "0.0000000000000000001", "0"},
    {"paste:-7.125", "-7.125", "-7.125"},
};

// Floating Point mode keeps the float, so the way back shows its text again whatever the other base showed.
const char* const floatTrips[] = {"0.5",   "0.05",   "0.1",        "10.75",           "255",
                                  "7.001", "1.1995", "123456.789", "3.14159265358979"};

void expectTrip(const std::string& typed, const char* through, std::string_view expected)
{
    SCOPED_TRACE(through);
    const CalculatorState state = afterKeys(typed + " " + through + " dec");
    EXPECT_EQ(state.ui.display, expected);
    expectCurrentNumberIsTheDisplay(state);
}

TEST(BaseSwitch, RoundTripsThroughHexAndOctal)
{
    for (const RoundTrip& row : fixedTrips) {
        SCOPED_TRACE(row.typed);
        expectTrip(row.typed, "hex", row.backFromHex);
        expectTrip(row.typed, "oct", row.backFromOct);
    }
    for (const char* value : floatTrips) {
        SCOPED_TRACE(value);
        for (const char* through : {"hex", "oct", "bin"}) expectTrip(std::string("float ") + value, through, value);
    }
}

// Typed in Floating Point mode, 0.3333333333333333333 is cut to 19 characters and is then a float whose own
// text is another: the way back shows that text, the one = shows, and from then on every trip shows it.
TEST(BaseSwitch, FloatingPointShowsTheSameNumberOnEveryTrip)
{
    CalculatorState state = afterKeys("float 0.3333333333333333333 hex dec");
    const std::string back = state.ui.display;
    EXPECT_EQ(back, displayAfter("float 0.3333333333333333333 + 0 ="));
    EXPECT_NE(back, displayAfter("float 0.3333333333333333333"));
    press(state, "oct dec bin dec hex dec");
    EXPECT_EQ(state.ui.display, back);
}

struct WaitingCase {
    const char* keys;
    const char* shownAfterSwitch;
    const char* thenKeys;
    const char* shownAfter;
};

// An empty display after an operator, or a lone minus sign, waits for digits and stays as it is, so that the
// next digit or point starts the number instead of extending an old one.
TEST(BaseSwitch, AnEntryThatWaitsForDigitsStaysAsItIs)
{
    const WaitingCase cases[] = {
        // clang-format off
        {"1.5 +", "", "2 =", "3.8"},
        {"1.5 +", "", ". 8 =", "2"},
        {"1.5 + +/-", "-", "A =", "-8.8"},  // 1.5 - 10 = -8.5
        {"1.5 + +/-", "-", ". 8 =", "1"},
        {"+/-", "-", "1 x 2 =", "-2"},
        {"3 hyp", "", "4 =", "5"},
        {"1.5 x^n", "", "2 =", "2.4"},  // 1.5^2 = 2.25
        // clang-format on
    };
    for (const WaitingCase& row : cases) {
        SCOPED_TRACE(std::string(row.keys) + " hex " + row.thenKeys);
        CalculatorState state = afterKeys(std::string(row.keys) + " hex");
        EXPECT_EQ(state.ui.display, row.shownAfterSwitch);
        press(state, row.thenKeys);
        EXPECT_EQ(state.ui.display, row.shownAfter);
    }
}

// 2^128 - 1 + (1 - 16^-19): the largest integer part with nineteen hexadecimal F after the point. In base 10
// it rounds to 2^128, one past the largest integer part.
const std::string huge = "FFFFFFFFFFFFFFFFFFFFFFFFFFFF x 10000 + FFFF + .FFFFFFFFFFFFFFFFFFF =";

struct CannotHoldCase {
    const char* name;
    std::string keys;  // in base 16, before the switch to base 10
    bool endsWithError;
    const char* recalled;  // what MR shows after the switch (and CE)
};

// Only a number in use ends the calculation; an operand that no calculation holds any longer is simply
// dropped. A memory kept in the old base's digits would recall a wrong value; it is cleared instead.
TEST(BaseSwitch, ANumberTheNewBaseCannotHoldEndsTheCalculation)
{
    const CannotHoldCase cases[] = {
        {"display", "5 ms clear " + huge, true, "5"},
        {"held operand", "5 ms clear " + huge + " - 2", true, "5"},
        {"memory", huge + " ms clear 1 + 2", true, "0"},
        {"operand of a finished calculation", "5 ms clear " + huge + " + 0 = clear 3", false, "5"},
    };
    EXPECT_EQ(displayAfter("hex " + huge), "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF.FFFFFFFFFFFFFFFFFFF");
    for (const CannotHoldCase& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string switched = "hex " + row.keys + " dec";
        const CalculatorState state = afterKeys(switched);
        EXPECT_EQ(state.ui.memoryIndicator, std::string(row.recalled) == "0" ? blankText : "M");
        EXPECT_EQ(displayAfter(switched + " ce mr"), row.recalled);
        if (!row.endsWithError) {
            EXPECT_EQ(state.ui.display, "3");
            continue;
        }
        EXPECT_EQ(state.ui.display, outOfRangeText);
        // Nothing of the calculation waits: no operation, no first operand.
        EXPECT_EQ(displayAfter(switched + " ce 4 ="), "4");
        EXPECT_EQ(displayAfter(switched + " ce + 4 ="), "4");
    }
}

}  // namespace
}  // namespace velmora
