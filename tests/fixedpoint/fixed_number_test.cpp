/*
 * Tests how fixed numbers compare and count their digits. sameValue compares the values the fields
 * stand for in a given base, so 2.5 and 2.50 match, while operator== also needs the same fraction
 * digit count. integerDigitCount and leadingZeroCount are checked against parsed texts in several
 * bases.
 */
#include "fixedpoint/fixed_number.h"

#include "exact_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace velmora {
namespace {

using testing::operand;

// One row of the equality table; both texts are parsed in `base`.
struct EqualityCase {
    std::string_view first;
    std::string_view second;
    unsigned base;
    bool sameValue;   // value equality in `base`
    bool sameDigits;  // operator==: value and fraction digits
};

TEST(FixedNumberEquality, ComparesValuesInTheirBaseAndDigitsWithout)
{
    const EqualityCase cases[] = {
        {"2.5", "2.5", 10, true, true},
        {"2.5", "2.50", 10, true, false},
        {"2.50", "2.500", 10, true, false},
        {"1.000", "1", 10, true, false},
        {"007", "7", 10, true, true},
        {"2.5", "2.05", 10, false, false},
        {"3.5", "2.5", 10, false, false},
        // The fields of these two pairs are the same (fraction 1 of one digit, 16 of two): only the base
        // tells the values apart.
        {"0.1", "0.16", 10, false, false},
        {"0.1", "0.10", 16, true, false},
        {"0.8", "0.8000000000000000000", 16, true, false},  // scaled by 16^18, past 64 bits
        {"0.0000000000000000001", "0.0000000000000000001", 16, true, true},
        {"340282366920938463463374607431768211455.5", "340282366920938463463374607431768211455.50", 10, true, false},
        // The sign counts, for a zero too: the calculator keeps and shows -0.
        {"-2.5", "2.5", 10, false, false},
        {"-0", "0", 10, false, false},
        {"-0", "-0.00", 10, true, false},
        {"0.0", "0", 2, true, false},
    };
    for (const EqualityCase& row : cases) {
        SCOPED_TRACE(std::string(row.first) + " against " + std::string(row.second) + " in base "
                     + std::to_string(row.base));
        const FixedNumber first = operand(row.first, row.base);
        const FixedNumber second = operand(row.second, row.base);
        // Each relation is checked in both orders to catch a comparison that holds one way only.
        EXPECT_EQ(sameValue(first, second, row.base), row.sameValue);
        EXPECT_EQ(sameValue(second, first, row.base), row.sameValue);
        EXPECT_EQ(first == second, row.sameDigits);
        EXPECT_EQ(second == first, row.sameDigits);
    }
}

TEST(FixedNumberEquality, ANumberNotWellFormedEqualsNothing)
{
    const FixedNumber fractionTooLarge{.fractionPart = 100, .fractionDigits = 2};
    const FixedNumber tooLong{.fractionPart = 1, .fractionDigits = 20};
    // sameValue is false for a malformed number even against itself: fraction 100 of two digits
    // reaches 10^2, twenty digits exceed nineteen, and base 17 is refused.
    EXPECT_FALSE(sameValue(fractionTooLarge, fractionTooLarge, 10));
    EXPECT_FALSE(sameValue(tooLong, operand("0"), 10));
    EXPECT_FALSE(sameValue(operand("1"), operand("1"), 17));
}

// Expected digit counts for a text parsed in its base.
struct CountCase {
    std::string_view text;
    unsigned base;
    std::uint32_t integerDigits;
    std::uint32_t leadingZeros;
};

TEST(FixedNumberCounts, FollowFromTheValueAndTheBase)
{
    // An empty text parses as zero, which still has one integer digit; leading zeros count the
    // zeros that open the stored fraction, so 1.000 has three and 0.0000000000000000001 has
    // eighteen.
    const CountCase cases[] = {
        {"", 10, 1, 0},
        {"007", 10, 1, 0},
        {"0.050", 10, 1, 1},
        {"1.000", 10, 1, 3},
        {"12345.5", 10, 5, 0},
        {"FF.08", 16, 2, 1},
        {"101.001", 2, 3, 2},
        {"0.0000000000000000001", 10, 1, 18},
        {std::string_view("340282366920938463463374607431768211455"), 10, 39, 0},
        {std::string_view("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"), 16, 32, 0},
    };
    for (const CountCase& row : cases) {
        SCOPED_TRACE(row.text);
        const FixedNumber number = operand(row.text, row.base);
        EXPECT_EQ(integerDigitCount(number, row.base), row.integerDigits);
        EXPECT_EQ(leadingZeroCount(number, row.base), row.leadingZeros);
    }
}

}  // namespace
}  // namespace velmora
