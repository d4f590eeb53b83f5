/*
 * Tests exact addition and subtraction. alignOperands first brings both fractions to the longer
 * digit count, the halves are then combined, and carryAcrossPoint moves a full fraction unit into
 * or out of the integer part. Hand-computed rows run through expectRows, so each case is parsed,
 * combined and compared as formatted text, including the Overflow and Malformed status names.
 */
#include "fixedpoint/fixed_add.h"

#include "exact_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace velmora {
namespace {

using testing::operand;
using testing::OperationCase;

// 2^128 - 1, the largest integer part.
constexpr std::string_view largest = "340282366920938463463374607431768211455";

// Only the shorter fraction is rescaled: 0.5 becomes fraction 500 of three digits to match -0.025,
// which comes back unchanged.
TEST(AlignOperands, AppendsZerosToTheShorterFractionOnly)
{
    const AlignedOperands aligned = alignOperands(operand("0.5"), operand("-0.025"), 10);
    EXPECT_EQ(aligned.first, (FixedNumber{.fractionPart = 500, .fractionDigits = 3}));
    EXPECT_EQ(aligned.second, operand("-0.025"));

    // 7.05 aligned to four digits is 0.0500, fraction 500 of four digits, so base 10 counts one
    // leading zero in it.
    const AlignedOperands zeros = alignOperands(operand("7.05"), operand("3.1234"), 10);
    EXPECT_EQ(zeros.first.fractionPart, Uint128{500});
    EXPECT_EQ(zeros.first.fractionDigits, 4u);
    EXPECT_EQ(leadingZeroCount(zeros.first, 10), 1u);
}

TEST(AlignOperands, ScalesNineteenDigitFractionsExactlyInBase16)
{
    // 0.8 brought to nineteen hexadecimal digits is 8 * 16^18 = 2^75, past 64 bits.
    const AlignedOperands aligned = alignOperands(operand("0.8", 16), operand("0.0000000000000000001", 16), 16);
    // The second operand already has nineteen digits, so the first is brought up to that count.
    EXPECT_EQ(aligned.first.fractionPart, Uint128{1} << 75);
    EXPECT_EQ(aligned.first.fractionDigits, 19u);
}

// Rows cover both operand orders, carries into the integer part, mixed signs that become
// subtraction of magnitudes, and trailing zeros kept from the longer fraction; rows without a base
// use 10.
TEST(FixedAdd, AddsAndSubtractsExactlyWithSignsAndCarries)
{
    // Expected values are exact decimal sums, written out by hand.
    const OperationCase sums[] = {
        {"1.5", "2.25", "3.75"},
        {"2.25", "1.5", "3.75"},
        {"0.5", "0.5", "1"},
        {"0.75", "0.5", "1.25"},
        {"0.05", "0.05", "0.10"},  // a sum keeps the zeros that end it
        {"0.095", "0.91", "1.005"},
        {"2.000", "1.5", "3.500"},
        {"1.25", "1.25", "2.50"},
        {"2.5", "-7.25", "-4.75"},
        {"-2.5", "7.25", "4.75"},
        {"-5", "5", "-0"},  // equal magnitudes: the first operand's sign
        {"5", "-5", "0"},
        {"-0", "-0", "-0"},
        {"0.8", "0.8", "1", 16},                                  // the carry is at 16^n
        {"0.FFFFFFFFFFFFFFFFF", "0.00000000000000001", "1", 16},  // seventeen hexadecimal digits align exactly
        {"0.8", "0.0000000000000000001", "0.8000000000000000001", 16},
        {"0.1", "0.1", "1", 2},
        {"340282366920938463463374607431768211454", "1", largest},
    };
    // The symbol only labels failure traces; the function pointer decides what runs.
    testing::expectRows(sums, fixedAdd, "+");
}

TEST(FixedSubtract, TakesTheSmallerMagnitudeFromTheLargerWithBorrows)
{
    // Opposite signs add magnitudes, as in 5.5 - -4.5 = 10, while equal signs subtract the smaller
    // magnitude from the larger, as in 6.82427 - 436.83 = -430.00573; -0 - 0 adds two negative
    // zeros and stays -0.
    const OperationCase differences[] = {
        {"7.25", "2.5", "4.75"},
        {"1.05", "0.1", "0.95"},
        {"10", "0.001", "9.999"},
        {"0.115", "0.114", "0.001"},
        {"1.5", "0.50", "1"},
        {"6.82427", "436.83", "-430.00573"},
        {"0.504", "0.96", "-0.456"},
        {"5", "7", "-2"},
        {"-3", "-5", "2"},
        {"-5", "-3", "-2"},
        {"5.5", "-4.5", "10"},
        {"-5.5", "4.5", "-10"},
        {"5", "5", "0"},  // an exact zero difference is positive
        {"-5", "-5", "0"},
        {"-0", "0", "-0"},
        {"1", "0.0000000000000000001", "0.9999999999999999999"},
        {"10", "0.1", "F.F", 16},
    };
    testing::expectRows(differences, fixedSubtract, "-");
}

// The integer part holds 128 bits, so largest + 1 must report Overflow; the third row shows the
// fraction can grow to .99 without any carry.
TEST(FixedAdd, ReportsAnIntegerPartBeyond128BitsInsteadOfWrapping)
{
    const std::string largestAndAHalf = std::string(largest) + ".5";
    const std::string largestAndMore = std::string(largest) + ".99";
    const OperationCase sums[] = {
        {largest, "1", "Overflow"},
        {largestAndAHalf, "0.5", "Overflow"},  // by the carry across the point
        {largestAndAHalf, "0.49", largestAndMore},
    };
    testing::expectRows(sums, fixedAdd, "+");
    // Subtracting a negative, or a large positive from a negative, adds the magnitudes and
    // overflows the same way.
    const OperationCase differences[] = {
        {largest, "-1", "Overflow"},
        {"-1", largest, "Overflow"},
    };
    testing::expectRows(differences, fixedSubtract, "-");
}

TEST(FixedAdd, RefusesMalformedNumbers)
{
    // Malformed covers a fraction longer than nineteen digits, a fraction at or above base^digits
    // (10 in one decimal digit), and base 1.
    const FixedNumber tooLong{.fractionPart = 1, .fractionDigits = 20};
    const FixedNumber fractionTooLarge{.fractionPart = 10, .fractionDigits = 1};
    EXPECT_EQ(fixedAdd(tooLong, operand("1"), 10).status, FixedStatus::Malformed);
    EXPECT_EQ(fixedSubtract(operand("1"), fractionTooLarge, 10).status, FixedStatus::Malformed);
    EXPECT_EQ(fixedAdd(operand("1"), operand("1"), 1).status, FixedStatus::Malformed);
}

TEST(CarryAcrossPoint, MovesAFullFractionUnitEitherWay)
{
    // 0.7 + 0.6 as plain halves: fraction 13 of one digit carries into the integer part.
    FixedNumber sum{.integerPart = 1, .fractionPart = 13, .fractionDigits = 1};
    // Fraction 13 in one decimal digit reaches 10^1, so one unit moves to the integer part and 3
    // remains.
    EXPECT_EQ(carryAcrossPoint(sum, PointCarry::AfterAddition, 10), FixedStatus::Ok);
    EXPECT_EQ(sum, (FixedNumber{.integerPart = 2, .fractionPart = 3, .fractionDigits = 1}));

    // 3.2 - 1.7 as plain halves: the fraction half wrapped below zero and borrows a unit.
    FixedNumber difference{.integerPart = 2, .fractionPart = Uint128{2} - Uint128{7}, .fractionDigits = 1};
    // Uint128 arithmetic wrapped 2 - 7 to a huge value; AfterSubtraction adds 10 back to get 5 and
    // takes 1 from the integer part.
    EXPECT_EQ(carryAcrossPoint(difference, PointCarry::AfterSubtraction, 10), FixedStatus::Ok);
    EXPECT_EQ(difference, (FixedNumber{.integerPart = 1, .fractionPart = 5, .fractionDigits = 1}));

    // The integer part is already all ones, so the carry from fraction 10 cannot be added and
    // Overflow is returned instead of wrapping.
    FixedNumber full{.integerPart = ~Uint128{0}, .fractionPart = 10, .fractionDigits = 1};
    EXPECT_EQ(carryAcrossPoint(full, PointCarry::AfterAddition, 10), FixedStatus::Overflow);
}

}  // namespace
}  // namespace velmora
