#include "fixedpoint/fixed_multiply.h"

#include "fixedpoint/wide_division.h"
#include "exact_text.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using testing::OperationCase;
using testing::shown;

TEST(FixedMultiply, MultipliesWholeNumbersAndFractionsExactly)
{
    // Exact decimal products, by hand.
    const OperationCase
        rows[] =
            {
                {"12", "34", "408"},        {"-3", "4", "-12"},
                {"-5", "0", "-0"},  // the sign follows the operands, also for zero
                {"0.5", "0.5", "0.25"},     {"1.25", "1.25", "1.5625"},
                {"1.5", "2.25", "3.375"},   {"0.05", "0.5", "0.025"},
                {"-0.05", "0.5", "-0.025"}, {"-0.05", "-0.5", "0.025"},
                {"2.000", "1.5", "3"},                                   // the zeros that end the product go
                {"0.5", "0", "0"},          {"1.5", "FF", "14E.B", 16},  // 1.3125 x 255 = 334.6875
            };
    testing::expectRows(rows, fixedMultiply, "x");
}

TEST(FixedMultiply, KeepsEveryDigitOfLongFactors)
{
    const OperationCase rows[] = {
        // Twenty characters in the first factor are no longer rounded to nineteen.
        {"1234567890123456789.5", "2", "2469135780246913579"},
        // 23 digits times 1.5 (exact rational 37037036703703703670369/2).
        {"12345678901234567890123", "1.5", "18518518351851851835184.5"},
        // A second factor of 17 hexadecimal digits is not cut to 64 bits.
        {"1234567", "10000000000000001", "12345670000000001234567", 16},
        {"0.8", "0.10000000000000001", "0.080000000000000008", 16},
        // Exact results keep a fraction that opens with nine zeros.
        {"10", "1.00000000001", "10.0000000001"},
        {"0.5", "0.0000000002", "0.0000000001"},
    };
    testing::expectRows(rows, fixedMultiply, "x");
}

TEST(FixedMultiply, RoundsTheProductFractionHalfUpOnItsTwentiethDigit)
{
    const OperationCase rows[] = {
        {"0.000000001", "0.00000000005", "0.0000000000000000001"},  // 5e-20: twentieth digit 5 rounds up
        {"0.000000001", "0.00000000004", "0"},                      // 4e-20 rounds down to zero
        {"0.0000000001", "0.0000000000055", "0"},  // 5.5e-22: only the twentieth digit counts, and it is 0
        {"-0.000000001", "0.00000000004", "-0"},
        {"0.9999999999999999999", "0.9999999999999999999", "0.9999999999999999998"},
        {"0.5", "1.9999999999999999999", "1"},  // 0.99999999999999999995 rounds into the integer part
        {"0.0000000001", "0.0000000008", "0.0000000000000000001", 16},  // 8 is half of 16
        {"0.0000000001", "0.0000000007", "0", 16},
    };
    testing::expectRows(rows, fixedMultiply, "x");
}

TEST(FixedMultiply, ReportsAProductBeyond128BitsAsOverflow)
{
    const OperationCase rows[] = {
        {"18446744073709551616", "18446744073709551616", "Overflow"},  // 2^64 squared is 2^128
        {"18446744073709551616", "18446744073709551615", "340282366920938463444927863358058659840"},
        // Products of whole numbers that overflow with only one high 64-bit half nonzero: 2^100 × 2^30, whose
        // cross term is 2^66, and (2^65 - 1) × (2^64 - 1), whose cross term fits but carries out when added to
        // the low product. (2^64 + 1) × (2^64 - 1) is 2^128 - 1 and fits.
        {"1267650600228229401496703205376", "1073741824", "Overflow"},
        {"36893488147419103231", "18446744073709551615", "Overflow"},
        {"18446744073709551617", "18446744073709551615", "340282366920938463463374607431768211455"},
        {"340282366920938463463374607431768211455", "1.5", "Overflow"},
        {"340282366920938463463374607431768211455", "0.5", "170141183460469231731687303715884105727.5"},
        {"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF.8", "1.0000000000000000001", "Overflow", 16},
    };
    testing::expectRows(rows, fixedMultiply, "x");
}

TEST(FixedDivide, ShowsNineteenDigitsAndRaisesTheLastWhenMoreFollow)
{
    // Golden quotients from exact rationals: the first 19 fraction digits, plus one in the 19th place when
    // the rational has more digits (checked with Python's fractions and with bc).
    const OperationCase rows[] = {
        {"10", "4", "2.5"},
        {"10", "3", "3.3333333333333333334"},
        {"1", "3", "0.3333333333333333334"},
        {"100", "7", "14.2857142857142857143"},
        {"22", "7", "3.1428571428571428572"},
        {"1", "13", "0.0769230769230769231"},
        {"12299999999999977", "99999999999999813", "0.1230000000000000001"},
        {"0.1", "3", "0.0333333333333333334"},
        {"1", "30", "0.0333333333333333334"},
        {"1", "10000000000", "0.0000000001"},
        {"7", "4294967295", "0.000000001629814506"},
        {"10", "4294967295.5", "0.0000000023283064369"},          // a divisor beyond 32 bits stays exact
        {"100000000000000000000", "100000000000000000001", "1"},  // the raise carries into the integer part
        {"7.5", "2.5", "3"},
        {"1", "0.5", "2"},
        {"1.5", "3", "0.5"},
        {"1", "0.3", "3.3333333333333333334"},
        {"0.001", "0.00001", "100"},
        {"-10", "4", "-2.5"},
        {"-1", "-3", "0.3333333333333333334"},
        {"0", "-5", "-0"},
        {"1", "3", "0.5555555555555555556", 16},
        {"1", "3", "0.2525252525252525253", 8},
        {"1", "11", "0.0101010101010101011", 2},
        {"1", "0.0000000000000000003", "3333333333333333333.3333333333333333334"},
    };
    testing::expectRows(rows, fixedDivide, "/");
}

TEST(FixedDivide, ReportsAZeroDivisorAndAnOversizedQuotient)
{
    const OperationCase rows[] = {
        {"5", "0", "DivisionByZero"},
        {"5", "-0.000", "DivisionByZero"},
        {"0", "0", "DivisionByZero"},
        {"340282366920938463463374607431768211455", "0.5", "Overflow"},
        {"340282366920938463463374607431768211455", "1", "340282366920938463463374607431768211455"},
        {"170141183460469231731687303715884105728", "0.5", "Overflow"},  // exactly 2^128
    };
    testing::expectRows(rows, fixedDivide, "/");
}

TEST(DivideWide, OverflowsWhenTheRaiseCarriesPastTheLargestInteger)
{
    // (2^128 * 10^20 - 1) / 10^20: integer part 2^128 - 1, fraction twenty nines, so the raise reaches 2^128.
    const WideInteger divisor = widePower(10, 20);
    const WideInteger dividend = (WideInteger(1) << 128) * divisor - 1;
    EXPECT_EQ(divideWide(dividend, divisor, 10).status, FixedStatus::Overflow);
    EXPECT_EQ(shown(divideWide(dividend - divisor, divisor, 10)), "340282366920938463463374607431768211455");
}

}  // namespace
}  // namespace velmora
