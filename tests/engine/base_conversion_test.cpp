// The base buttons on the engine's state: what the display, the current number's forms, the held operand
// and the memory hold after a switch. The golden file bases.txt runs the same behaviour as key lines.
#include "cli/key_script.h"
#include "engine/calculator_state.h"
#include "engine/window_commands.h"
#include "engine_test_support.h"
#include "fixedpoint/format_fixed.h"
#include "fixedpoint/parse_fixed.h"
#include "floatfn/float_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace velmora {
namespace {

void run(CalculatorState& state, std::string_view keys)
{
    SCOPED_TRACE(keys);
    keys::LineResult result = keys::runLine(state, keys);
    ASSERT_TRUE(result.ok) << result.unknownKey;
}

FixedNumber read(std::string_view text, unsigned base)
{
    ParseResult parsed = parseFixed(text, base);
    EXPECT_EQ(parsed.status, FixedStatus::Ok) << text;
    return parsed.number;
}

// The exact form of `state` must be its display read in the current base, and the float texts floatX
// written in that base: what the next operation or switch reads.
void expectFormsFollowTheDisplay(const CalculatorState& state)
{
    EXPECT_EQ(state.workNumber, read(state.ui.display, state.numberBase));
    EXPECT_EQ(state.parsedBase, state.numberBase);
    EXPECT_EQ(state.pointEntered, state.ui.display.find('.') != std::string::npos);
    FloatText floatText = floatToText(state.floatX, state.numberBase, false);
    EXPECT_EQ(state.floatIntegerText, floatText.floatIntegerText);
    EXPECT_EQ(state.floatFractionText, floatText.floatFractionText);
}

struct SwitchCase {
    const char* keys;
    const char* display;
    const char* integerText;
    const char* fractionText;
};

// Values worked by hand: 10.75 = A + 12/16; 0.05 in base 16 is 0.0CCCC..., cut to 19 digits by the float
// rules in Floating Point mode; 7.001 in base 2 is 111.0000000001..., which the float rules tidy to 111.
TEST(BaseSwitch, TheCurrentNumberFollowsTheNewDisplay)
{
    const SwitchCase cases[] = {
        {"0.5 hex", "0.8", "0", "8"},
        {"10.75 hex", "A.C", "A", "C"},
        {"0.50 hex", "0.8", "0", "8"},
        {"1. hex", "1", "1", ""},
        {"paste:-12 hex", "-C", "-C", ""},
        {"hex FF dec", "255", "255", ""},
        {"123456.789 bin", "11110001001000000.1100100111111011111", "11110001001000000", "1100100111111011111"},
        {"float 0.05 hex", "0.0CCCCCCCCCCCCCCCD", "0", "0CCCCCCCCCCCCCCCD"},
        {"float 7.001 bin", "111", "111", ""},
        {"float paste:-12 hex", "-C", "-C", ""},
    };
    for (const SwitchCase& row : cases) {
        SCOPED_TRACE(row.keys);
        CalculatorState state;
        run(state, row.keys);
        EXPECT_EQ(state.ui.display, row.display);
        EXPECT_EQ(state.integerText, row.integerText);
        EXPECT_EQ(state.fractionText, row.fractionText);
        expectFormsFollowTheDisplay(state);
        EXPECT_EQ(state.ui.caret, std::min<std::size_t>(33, state.ui.display.size()));
        EXPECT_TRUE(state.ui.focusRequested);
        EXPECT_EQ(state.targetBase, 0u);
    }
}

TEST(BaseSwitch, LeavesTheFloatFormsAndThePendingOperationAlone)
{
    for (const char* mode : {"", "float "}) {
        SCOPED_TRACE(mode);
        CalculatorState state;
        run(state, std::string(mode) + "0.05 ms 0.1 + 0.3");
        const Float80 floatX = state.floatX;
        const Float80 floatY = state.floatY;
        const Float80 floatMemory = state.floatMemory;

        switchBase(state, NumberBase::Hexadecimal);
        switchBase(state, NumberBase::Binary);
        // Compared bit for bit: the switch must not even round them.
        EXPECT_TRUE(sameBits(state.floatX, floatX));
        EXPECT_TRUE(sameBits(state.floatY, floatY));
        EXPECT_TRUE(sameBits(state.floatMemory, floatMemory));
        EXPECT_EQ(state.pendingOp, PendingOp::Add);
        EXPECT_TRUE(state.operandHeld);
        EXPECT_EQ(state.ui.memoryIndicator, "M");
    }
}

// 1.5 is 1.8 in base 16, and 0.05 rounds to 0.0CCCCCCCCCCCCCCCCCD. The float forms are checked above.
TEST(BaseSwitch, TheHeldOperandAndTheMemoryKeepTheirValues)
{
    for (const char* mode : {"", "float "}) {
        SCOPED_TRACE(mode);
        CalculatorState state;
        run(state, std::string(mode) + "0.05 ms clear 1.5 + hex");
        EXPECT_EQ(state.operandNumber, read("1.8", 16));
        EXPECT_EQ(state.operandIntegerText, "1");
        EXPECT_EQ(state.operandFractionText, "8");
        EXPECT_EQ(state.memoryNumber, read("0.0CCCCCCCCCCCCCCCCCD", 16));
        // The display waits for the second number; the current value (the 1.5 just entered) is converted too.
        EXPECT_EQ(state.ui.display, "");
        EXPECT_EQ(state.workNumber, read("1.8", 16));
        EXPECT_EQ(state.integerText, "1");
        EXPECT_EQ(state.fractionText, "8");
        EXPECT_FALSE(state.pointEntered);
        EXPECT_EQ(state.parsedBase, 16u);

        run(state, "mr");
        EXPECT_EQ(state.ui.display, "0.0CCCCCCCCCCCCCCCCCD");
        run(state, "=");
        // The float sum 1.55 = 1.8CCC... keeps 16 hexadecimal digits of its 64-bit significand.
        EXPECT_EQ(state.ui.display, state.floatMode ? "1.8CCCCCCCCCCCCCCC" : "1.8CCCCCCCCCCCCCCCCCD");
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

// Floating Point mode keeps floatX, so the way back shows its text again whatever the other base showed.
const char* const floatTrips[] = {"0.5",   "0.05",   "0.1",        "10.75",           "255",
                                  "7.001", "1.1995", "123456.789", "3.14159265358979"};

void expectTrip(std::string_view typed, NumberBase through, std::string_view expected)
{
    CalculatorState state;
    run(state, typed);
    switchBase(state, through);
    switchBase(state, NumberBase::Decimal);
    EXPECT_EQ(state.ui.display, expected);
    expectFormsFollowTheDisplay(state);
}

TEST(BaseSwitch, RoundTripsThroughHexAndOctal)
{
    for (const RoundTrip& row : fixedTrips) {
        SCOPED_TRACE(row.typed);
        expectTrip(row.typed, NumberBase::Hexadecimal, row.backFromHex);
        expectTrip(row.typed, NumberBase::Octal, row.backFromOct);
    }
    for (const char* value : floatTrips) {
        SCOPED_TRACE(value);
        for (NumberBase through : {NumberBase::Hexadecimal, NumberBase::Octal, NumberBase::Binary}) {
            expectTrip(std::string("float ") + value, through, value);
        }
    }
}

// A typed text that is not the float's own text returns as the float's text, and from then on unchanged.
TEST(BaseSwitch, FloatingPointShowsTheSameNumberOnEveryTrip)
{
    CalculatorState state;
    run(state, "float 0.3333333333333333333 hex dec");
    const std::string back = state.ui.display;
    EXPECT_EQ(back, floatToText(state.floatX, 10, false).displayText);
    run(state, "oct dec bin dec hex dec");
    EXPECT_EQ(state.ui.display, back);
}

struct WaitingCase {
    const char* keys;
    const char* shownAfterSwitch;
    const char* thenKeys;
    const char* shownAfter;
};

// An empty display after an operator, or a lone minus sign, waits for digits and stays as it is, so that the
// next digit starts the number instead of extending an old one.
TEST(BaseSwitch, AnEntryThatWaitsForDigitsStaysAsItIs)
{
    const WaitingCase cases[] = {
        // clang-format off
        {"1.5 +", "", "2 =", "3.8"},
        {"1.5 +", "-", "A =", "-8.8"},  // 1.5 - 10 = -8.5
        {"", "-", "1 x 2 =", "-2"},
        {"3 hyp", "", "4 =", "5"},
        {"1.5 x^n", "", "2 =", "2.4"},  // 1.5^2 = 2.25
        // clang-format on
    };
    for (const WaitingCase& row : cases) {
        SCOPED_TRACE(std::string(row.keys) + " / " + row.shownAfterSwitch);
        CalculatorState state;
        run(state, row.keys);
        if (std::string_view(row.shownAfterSwitch) == "-") state.ui.display = "-";
        switchBase(state, NumberBase::Hexadecimal);
        EXPECT_EQ(state.ui.display, row.shownAfterSwitch);
        EXPECT_FALSE(state.pointEntered);
        run(state, row.thenKeys);
        EXPECT_EQ(state.ui.display, row.shownAfter);
    }
}

enum class Holder { Display, HeldOperand, Memory, StaleOperand };

struct CannotHoldCase {
    const char* name;
    Holder holder;
    bool endsWithError;
};

// 2^128 - 1 + (1 - 16^-19) rounds to 2^128 in base 10, one past the largest integer part. Only a number in use
// ends the calculation; an operand that no calculation holds any longer is simply dropped.
TEST(BaseSwitch, ANumberTheNewBaseCannotHoldEndsTheCalculation)
{
    const CannotHoldCase cases[] = {
        {"display", Holder::Display, true},
        {"held operand", Holder::HeldOperand, true},
        {"memory", Holder::Memory, true},
        {"operand of a finished calculation", Holder::StaleOperand, false},
    };
    const FixedNumber huge = read("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF.FFFFFFFFFFFFFFFFFFF", 16);
    for (const CannotHoldCase& row : cases) {
        SCOPED_TRACE(row.name);
        CalculatorState state;
        run(state, "hex 5 ms 1 + 2");
        if (row.holder == Holder::StaleOperand) run(state, "=");
        switch (row.holder) {
        case Holder::Display:
            state.workNumber = huge;
            state.ui.display = formatFixed(huge, 16).text;
            break;
        case Holder::HeldOperand:
        case Holder::StaleOperand: state.operandNumber = huge; break;
        case Holder::Memory: state.memoryNumber = huge; break;
        }

        switchBase(state, NumberBase::Decimal);
        if (!row.endsWithError) {
            EXPECT_EQ(state.ui.display, "3");
            EXPECT_EQ(state.operandNumber, FixedNumber{});
            continue;
        }
        EXPECT_EQ(state.ui.display, outOfRangeText);
        EXPECT_EQ(state.pendingOp, PendingOp::None);
        EXPECT_FALSE(state.operandHeld);
        EXPECT_EQ(state.workNumber, FixedNumber{});
        EXPECT_EQ(state.targetBase, 0u);
        // A memory kept in the old base's digits would recall a wrong value; it is cleared instead.
        EXPECT_EQ(state.memoryInUse, row.holder != Holder::Memory);
        EXPECT_EQ(state.memoryNumber, row.holder == Holder::Memory ? FixedNumber{} : read("5", 10));
    }
}

}  // namespace
}  // namespace velmora
