#include "fixedpoint/convert_base.h"

#include "exact_text.h"
#include "fixedpoint/parse_fixed.h"

#include <gtest/gtest.h>

#include <span>
#include <string_view>

namespace velmora {
namespace {

using testing::operand;
using testing::shown;

struct ConversionCase {
    std::string_view text;
    unsigned fromBase;
    unsigned toBase;
    std::string_view expected;
};

void expectConversions(std::span<const ConversionCase> cases)
{
    for (const ConversionCase& row : cases) {
        SCOPED_TRACE(std::string(row.text) + " from base " + std::to_string(row.fromBase) + " to base "
                     + std::to_string(row.toBase));
        EXPECT_EQ(shown(convertFixedBase(operand(row.text, row.fromBase), row.fromBase, row.toBase), row.toBase),
                  row.expected);
    }
}

// Expected texts are the exact rational value rounded to nineteen digits of the new base, worked by hand
// (0.05 = 0.0CCCC... in base 16, so the nineteenth digit C is raised by the C after it) and checked with
// Python's fractions.
TEST(ConvertFixedBase, KeepsTheValueToNineteenDigitsOfTheNewBase)
{
    const ConversionCase cases[] = {
        {"255", 10, 16, "FF"},
        {"255", 10, 8, "377"},
        {"255", 10, 2, "11111111"},
        {"FF", 16, 10, "255"},
        {"-12", 10, 16, "-C"},
        {"0.5", 10, 16, "0.8"},
        {"0.5", 10, 8, "0.4"},
        {"0.5", 10, 2, "0.1"},
        {"0.25", 10, 16, "0.4"},
        {"10.75", 10, 16, "A.C"},
        {"0.50", 10, 16, "0.8"},  // the typed trailing zero says nothing about the value
        {"1.000", 10, 16, "1"},
        {"0.05", 10, 16, "0.0CCCCCCCCCCCCCCCCCD"},
        {"0.0CCCCCCCCCCCCCCCCCD", 16, 10, "0.05"},
        {"0.05", 10, 8, "0.0314631463146314632"},
        {"0.1", 10, 2, "0.0001100110011001101"},
        // Nineteen binary digits resolve only 2^-19, so 0.1 does not come back from base 2.
        {"0.0001100110011001101", 2, 10, "0.1000003814697265625"},
        {"0.1111111111111111111", 2, 16, "0.FFFFE"},
        {"-0.0000000000000000001", 10, 16, "-0.0000000000000001D84"},
        {"0.0000000000000000001", 10, 2, "0"},  // below half of 2^-19
        {"-1.5", 10, 10, "-1.5"},
        {"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF.8", 16, 10, "340282366920938463463374607431768211455.5"},
    };
    expectConversions(cases);
}

// A tie needs a value that ends exactly half a unit past the nineteenth digit: 2^-20 has twenty decimal digits
// ending in 5, and 2^-58 is half of 8^-19.
TEST(ConvertFixedBase, RoundsATieUpAndCarriesIntoTheIntegerPart)
{
    const ConversionCase cases[] = {
        {"0.00001", 16, 10, "0.0000009536743164063"},  // 0.00000095367431640625 exactly
        {"0.000000000000004", 16, 8, "0.0000000000000000001"},
        {"-0.000000000000004", 16, 8, "-0.0000000000000000001"},  // away from zero
        {"0.000000000000003", 16, 8, "0"},                        // three quarters of half a unit
        {"0.FFFFFFFFFFFFFFFFFFF", 16, 10, "1"},                   // 1 - 16^-19 is nearer 1 than 0.9999999999999999999
        {"7.7777777777777777777", 8, 2, "1000"},
        {"-0.9999999", 10, 2, "-1"},
    };
    expectConversions(cases);
}

// The counts matter to the operations that follow (alignOperands scales by fractionDigits).
TEST(ConvertFixedBase, GivesTheDigitCountsOfItsOwnText)
{
    const ConversionCase cases[] = {{"0.05", 10, 16, "0.0CCCCCCCCCCCCCCCCCD"},
                                    {"10.50", 10, 8, "12.4"},
                                    {"-0.00001", 16, 10, "-0.0000009536743164063"}};
    for (const ConversionCase& row : cases) {
        SCOPED_TRACE(row.text);
        const FixedResult converted = convertFixedBase(operand(row.text, row.fromBase), row.fromBase, row.toBase);
        ASSERT_TRUE(converted.ok());
        EXPECT_EQ(converted.number, operand(row.expected, row.toBase));
    }
}

TEST(ConvertFixedBase, ReportsOverflowAndMalformedArguments)
{
    EXPECT_EQ(shown(convertFixedBase(operand("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF.FFFFFFFFFFFFFFFFFFF", 16), 16, 10)),
              "Overflow");
    EXPECT_EQ(shown(convertFixedBase({.fractionPart = 10, .fractionDigits = 1}, 10, 16)), "Malformed");
    EXPECT_EQ(shown(convertFixedBase({.fractionPart = 1, .fractionDigits = 20}, 10, 16)), "Malformed");
    EXPECT_EQ(shown(convertFixedBase(operand("5"), 10, 17)), "Malformed");
    EXPECT_EQ(shown(convertFixedBase(operand("5"), 1, 10)), "Malformed");
}

}  // namespace
}  // namespace velmora
