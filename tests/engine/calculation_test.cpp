// What the calculator remembers between keys without showing it: the typed number as the next operation
// reads it, the running result of a chain, what an error or a percentage leaves, and the memory. Each is
// seen through the keys that read it next.

#include "engine/calculator_state.h"
#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using testing::afterKeys;
using testing::displayAfter;

const char* const modes[] = {"", "float "};

TEST(EntryConversion, TheNextOperationReadsTheTypedNumber)
{
    struct Row {
        const char* base;
        const char* typed;
        const char* doubled;    // 2 x the typed number =
        const char* thenPoint;  // the typed number, then . 1: a point already typed is not typed again
    } rows[] = {
        {"", "2.25", "4.5", "2.251"}, {"", "paste:007", "14", "007.1"},  // typed, the lone zeros would give way
        {"", ".", "0", ".1"},         {"", "1.050", "2.1", "1.0501"},
        {"hex", "F.8", "1F", "F.81"}, {"", "paste:-12.5", "-25", "-12.51"},
    };
    for (const char* mode : modes) {
        for (const Row& row : rows) {
            const std::string start = std::string(mode) + row.base + " ";
            SCOPED_TRACE(start + row.typed);
            EXPECT_EQ(displayAfter(start + "2 x " + row.typed + " ="), row.doubled);
            EXPECT_EQ(displayAfter(start + row.typed + " . 1"), row.thenPoint);
        }
    }
}

TEST(EntryConversion, ReadsTheWholeTypedText)
{
    EXPECT_EQ(displayAfter("1 + 1234567890123456789012345678901234 ="), "1234567890123456789012345678901235");
}

// Back Space down to an empty display leaves the exact number zero, but the float keeps the last value it
// could read: in Floating Point mode the emptied entry still counts as 7.
TEST(EntryConversion, BackSpaceKeepsTheFloatOfAnEmptiedEntry)
{
    struct Row {
        const char* keys;
        const char* display;
    } rows[] = {
        {"2 + 7 back", ""},      {"2 + 7 back =", "2"},         {"float 2 + 7 back =", "9"},
        {"2 + 7 5 back =", "9"}, {"float 2 + 7 5 back =", "9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        EXPECT_EQ(displayAfter(row.keys), row.display);
    }
}

// Nineteen nines are more than the Floating Point display can show, yet the number keeps its value: the
// operation computes with it, and only a result that cannot be shown is the error.
TEST(EntryConversion, AFloatTooLongToShowKeepsItsValue)
{
    EXPECT_EQ(displayAfter("float 9999999999999999999"), "9999999999999999999");
    EXPECT_EQ(displayAfter("float 9999999999999999999 / 9999999999999999999 ="), "1");
    EXPECT_EQ(displayAfter("float 9999999999999999999 + 0 ="), outOfRangeText);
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
        EXPECT_EQ(testing::shownOperator(afterKeys(row.keys)), row.indicator);
    }
}

// A second operator completes the first: the running result is held and the display waits, while the
// number just typed stays the current one, so that = at once adds it again.
TEST(Operators, AChainHoldsTheRunningResultAndKeepsTheEntry)
{
    struct Row {
        const char* keys;
        const char* display;
    } rows[] = {
        {"2 + 3 +", ""},
        {"2 + 3 + 4 =", "9"},
        {"2 + 3 + =", "8"},
        {"2 + 3 x 4 =", "20"},
    };
    for (const char* mode : modes) {
        for (const Row& row : rows) {
            const std::string keys = std::string(mode) + row.keys;
            SCOPED_TRACE(keys);
            EXPECT_EQ(displayAfter(keys), row.display);
        }
    }
}

// After the error text and CE nothing of the failed calculation is left: no operation, power or
// hypotenuse waits, and no first operand is held.
TEST(Operators, AnErrorLeavesNothingPending)
{
    for (const char* keys : {"5 / 0 =", "float 5 / 0 =", "5 / 0 +", "float 5 / 0 x",
                             "10 x^n 40 =", "10 x^n 38 = x 10 =", "3 hyp 0 / 0 ="}) {
        SCOPED_TRACE(keys);
        const std::string failed = keys;
        EXPECT_EQ(displayAfter(failed), outOfRangeText);
        EXPECT_EQ(displayAfter(failed + " ce 4 ="), "4");
        EXPECT_EQ(displayAfter(failed + " ce + 4 ="), "4");
    }
}

// A percentage of the first operand is shown and counts as the entry: the waiting addition goes on with it.
TEST(Percent, LeavesTheWaitingOperationAndCountsAsEntered)
{
    for (const char* mode : modes) {
        SCOPED_TRACE(mode);
        const std::string start = std::string(mode) + "200 + 10 %";
        EXPECT_EQ(displayAfter(start), "20");
        EXPECT_EQ(displayAfter(start + " ="), "220");
    }
    EXPECT_EQ(displayAfter("3 + 10 % ."), "0.3");  // the point key knows the percentage holds a point
}

TEST(Memory, RecallIsTheSecondOperandOfTheRunningCalculation)
{
    for (const char* mode : modes) {
        SCOPED_TRACE(mode);
        const std::string start = std::string(mode) + "4 ms clear 2 + 3 x mr";
        EXPECT_EQ(displayAfter(start), "4");
        EXPECT_EQ(displayAfter(start + " ="), "20");
    }
}

// MS keeps the number in both forms: Floating Point mode computes with the float one, though MR shows the
// exact one. MC empties both.
TEST(Memory, StoreKeepsBothFormsAndClearEmptiesThem)
{
    CalculatorState stored = afterKeys("1.5 ms");
    EXPECT_EQ(stored.ui.memoryIndicator, "M");
    EXPECT_EQ(displayAfter("1.5 ms mr"), "1.5");
    EXPECT_EQ(displayAfter("1.5 ms float mr"), "1.5");
    EXPECT_EQ(displayAfter("1.5 ms float mr + 1 ="), "2.5");

    CalculatorState cleared = afterKeys("1.5 ms mc");
    EXPECT_EQ(cleared.ui.memoryIndicator, blankText);
    EXPECT_EQ(displayAfter("1.5 ms mc mr"), "0");
    EXPECT_EQ(displayAfter("float 1.5 ms mc mr + 1 ="), "1");
}

// 2.56 x 10^38 doubled passes the largest integer part. Its fourth root is exactly 4 x 10^9 and, being no
// whole power, is taken from the memory's float form.
TEST(Memory, AnOverflowingSumIsAnErrorAndLeavesTheMemory)
{
    const std::string overflow = "10 x^n 36 = x 256 = ms m+";
    CalculatorState state = afterKeys(overflow);
    EXPECT_EQ(state.ui.display, outOfRangeText);
    EXPECT_EQ(state.ui.memoryIndicator, "M");
    EXPECT_EQ(displayAfter(overflow + " clear mr"), "256000000000000000000000000000000000000");
    EXPECT_EQ(displayAfter(overflow + " clear mr x^n 0.25 ="), "4000000000");
}

}  // namespace
}  // namespace velmora
