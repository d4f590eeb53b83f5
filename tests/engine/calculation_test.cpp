// What the number forms and the pending state hold after entries and calculations: the parts of the state
// that the display does not show but the next key reads.

#include "cli/key_script.h"
#include "engine/calculator_state.h"
#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using testing::floatOf;

// Runs `keys` on a new calculator through keys::runLine. A failed line reports the unknown key but
// still returns the state, so the later checks in that test also run.
CalculatorState afterKeys(const char* keys)
{
    CalculatorState state;
    keys::LineResult result = keys::runLine(state, keys);
    EXPECT_TRUE(result.ok) << result.unknownKey;
    return state;
}

// Builds a non-negative FixedNumber. fractionDigits counts the typed fraction digits, including
// leading and trailing zeros. That is why "1.050" is {1, 50, 3} and differs from "1.05", which
// would be {1, 5, 2}.
FixedNumber fixed(unsigned integer, unsigned fraction, std::uint32_t fractionDigits)
{
    return FixedNumber{integer, fraction, fractionDigits, false};
}

TEST(EntryConversion, EveryFormFollowsTheTypedText)
{
    struct Row {
        const char* keys;
        FixedNumber work;
        Float80 floatX;
        const char* integerText;
        const char* fractionText;
        bool pointEntered;
    } rows[] = {
        {"2.25", fixed(2, 25, 2), floatOf("2.25"), "2", "25", true},
        {"paste:007", fixed(7, 0, 0), floatOf("7.0"), "7", "", false},  // typed, the lone zeros would give way
        {".", fixed(0, 0, 0), floatOf("0.0"), "0", "", true},
        {"1.050", fixed(1, 50, 3), floatOf("1.05"), "1", "050", true},
        {"hex F.8", fixed(15, 8, 1), floatOf("15.5"), "F", "8", true},
        {"paste:-12.5", FixedNumber{12, 5, 1, true}, floatOf("-12.5"), "-12", "5", true},
    };
    // Each row starts from a new calculator and checks the exact number, the float and the texts
    // together, so one form cannot drift from the others.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        CalculatorState state = afterKeys(row.keys);
        EXPECT_EQ(state.workNumber, row.work);
        EXPECT_EQ(state.floatX, row.floatX);
        EXPECT_EQ(state.integerText, row.integerText);
        EXPECT_EQ(state.fractionText, row.fractionText);
        EXPECT_EQ(state.pointEntered, row.pointEntered);
    }
}

TEST(EntryConversion, ReadsTheWholeTypedText)
{
    // 34 characters is the longest entry typing accepts. The exact number must hold every digit,
    // where a float would keep only about 19.
    CalculatorState state = afterKeys("1234567890123456789012345678901234");
    EXPECT_EQ(state.integerText, "1234567890123456789012345678901234");
    EXPECT_EQ(integerDigitCount(state.workNumber, 10), 34u);
}

TEST(EntryConversion, BackSpaceKeepsTheFloatOfAnEmptiedEntry)
{
    // Back Space on the only digit empties the display and zeroes the exact number, but floatX
    // stays 7.0.
    CalculatorState state = afterKeys("7 back");
    EXPECT_EQ(state.ui.display, "");
    EXPECT_EQ(state.floatX, floatOf("7.0"));
    EXPECT_EQ(state.workNumber, FixedNumber{});

    // With "7 5 back", floatX is again 7.0 and agrees with the shortened text "7".
    state = afterKeys("7 5 back");
    EXPECT_EQ(state.floatX, floatOf("7.0"));
    EXPECT_EQ(state.integerText, "7");
}

TEST(EntryConversion, FloatTextsDescribeTheEntry)
{
    // In Floating Point, the fraction text carries its leading point.
    CalculatorState state = afterKeys("float 0 . 1 9 9 5");
    EXPECT_EQ(state.floatIntegerText, "0");
    EXPECT_EQ(state.floatFractionText, ".1995");

    // A number the float texts cannot show keeps its value for the next operation.
    state = afterKeys("float 9999999999999999999");
    // The value has 19 digits, so the integer text stays empty while floatX still holds the
    // number.
    EXPECT_EQ(state.floatX, floatOf("9999999999999999999.0"));
    EXPECT_EQ(state.floatIntegerText, "");
}

TEST(Operators, IndicatorShowsTheKeyJustPressed)
{
    struct Row {
        const char* keys;
        const char* indicator;
    } rows[] = {
        {"2 +", "+"},     {"2 -", "-"},  {"2 x", "x"},  {"2 /", "/"},
        {"2 + 3 =", "="}, {"2 hyp", ""}, {"2 x^n", ""}, {"2 + 3", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        CalculatorState state = afterKeys(row.keys);
        std::string shown = state.ui.operatorIndicator;
        // Strips the trailing pad blanks. On an all-blank indicator, find_last_not_of returns
        // npos, npos + 1 wraps to 0, and the whole string is erased, giving the "" these rows
        // expect.
        shown.erase(shown.find_last_not_of(' ') + 1);
        EXPECT_EQ(shown, row.indicator);
    }
}

TEST(Operators, ChainHoldsTheRunningResultInBothFormsAndKeepsTheEntry)
{
    for (const char* keys : {"2 + 3 +", "float 2 + 3 +"}) {
        SCOPED_TRACE(keys);
        // The second + adds 2 + 3 into floatY and leaves the entry 3 as the current number, in
        // both modes.
        CalculatorState state = afterKeys(keys);
        EXPECT_TRUE(state.operandHeld);
        EXPECT_EQ(state.pendingOp, PendingOp::Add);
        EXPECT_EQ(state.floatY, floatOf("5.0"));
        EXPECT_EQ(state.floatX, floatOf("3.0"));
        EXPECT_EQ(state.workNumber.integerPart, 3u);
        EXPECT_EQ(state.ui.display, "");
    }
    // Only the exact mode also keeps the held operand as a FixedNumber and as its text.
    CalculatorState exact = afterKeys("2 + 3 +");
    EXPECT_EQ(exact.operandNumber.integerPart, 5u);
    EXPECT_EQ(exact.operandIntegerText, "5");
}

TEST(Operators, AnErrorLeavesNothingPendingAndBothFormsZero)
{
    // Each line ends in a result out of range: a division by zero, 10^40, or 10^38 × 10.
    for (const char* keys :
         {"5 / 0 =", "float 5 / 0 =", "5 / 0 +", "float 5 / 0 x", "10 x^n 40 =", "10 x^n 38 = x 10 ="}) {
        SCOPED_TRACE(keys);
        CalculatorState state = afterKeys(keys);
        // The error text is padded with blanks to a fixed width.
        EXPECT_EQ(state.ui.display, "** The output is out of range **            ");
        EXPECT_EQ(state.pendingOp, PendingOp::None);
        EXPECT_FALSE(state.operandHeld || state.hypPending || state.powerPending);
        EXPECT_EQ(state.workNumber, FixedNumber{});
        EXPECT_EQ(state.floatX, floatOf("0.0"));
        EXPECT_EQ(state.floatY, floatOf("0.0"));
    }
}

TEST(Percent, LeavesTheWaitingOperationAndCountsAsEntered)
{
    for (const char* keys : {"200 + 10 %", "float 200 + 10 %"}) {
        SCOPED_TRACE(keys);
        CalculatorState state = afterKeys(keys);
        EXPECT_EQ(state.pendingOp, PendingOp::Add);
        // 10 % of the held 200 is 20. It replaces the entry, while the addition stays pending.
        EXPECT_EQ(state.floatX, floatOf("20.0"));
        EXPECT_EQ(state.integerText, "20");
    }
    // 10 % of 3 gives 0.3. The following point is ignored, so the display stays "0.3".
    CalculatorState state = afterKeys("3 + 10 % .");
    EXPECT_EQ(state.ui.display, "0.3");  // the point key knows the percentage holds a point
}

TEST(Memory, RecallKeepsTheRunningFloatResultAndStoresBothForms)
{
    // Clear keeps the memory. The x then completes 2 + 3 into floatY, and mr replaces the entry
    // with the stored 4.
    CalculatorState state = afterKeys("float 4 ms clear 2 + 3 x mr");
    EXPECT_EQ(state.floatY, floatOf("5.0"));
    EXPECT_EQ(state.floatX, floatOf("4.0"));
    EXPECT_EQ(state.ui.display, "4");

    state = afterKeys("1.5 ms");
    EXPECT_TRUE(state.memoryInUse);
    EXPECT_EQ(state.floatMemory, floatOf("1.5"));
    EXPECT_EQ(state.memoryNumber, fixed(1, 5, 1));
    EXPECT_EQ(state.ui.memoryIndicator, "M");

    state = afterKeys("1.5 ms mc");
    EXPECT_FALSE(state.memoryInUse);
    EXPECT_EQ(state.floatMemory, floatOf("0.0"));
    EXPECT_EQ(state.memoryNumber, FixedNumber{});
    // A cleared memory indicator is 50 blanks, not an empty string.
    EXPECT_EQ(state.ui.memoryIndicator, std::string(50, ' '));
}

TEST(Memory, AnOverflowingSumIsAnErrorAndLeavesTheMemory)
{
    // 10^38 × 3 is 3 × 10^38, which has 39 digits. M+ would double it to 6 × 10^38, beyond the
    // range that ends below 2^128 (about 3.4 × 10^38). The memory must therefore equal what a
    // separate run stored before the M+.
    const CalculatorState stored = afterKeys("10 x^n 38 = x 3 = ms");
    CalculatorState state = afterKeys("10 x^n 38 = x 3 = ms m+");
    EXPECT_EQ(state.ui.display, "** The output is out of range **            ");
    EXPECT_EQ(state.memoryNumber, stored.memoryNumber);
    EXPECT_EQ(integerDigitCount(state.memoryNumber, 10), 39u);
    EXPECT_EQ(state.floatMemory, stored.floatMemory);
}

}  // namespace
}  // namespace velmora
