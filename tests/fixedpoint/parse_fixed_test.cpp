/*
 * Tests parseFixed, which reads an optional minus, integer digits, at most one point and fraction
 * digits, and reports whether a point was typed. Fractions keep up to nineteen digits. A twentieth
 * digit rounds the nineteenth up when it is at least half the base, and later digits are ignored.
 * An integer part beyond 128 bits, including one reached by that rounding carry, gives Overflow.
 */
#include "fixedpoint/parse_fixed.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace velmora {
namespace {

constexpr Uint128 maxUint128 = ~Uint128{0};

// Expected fields of an Ok parse and whether the text contained a point.
struct ParseCase {
    std::string_view text;
    unsigned base;
    FixedNumber expected;
    bool pointEntered;
};

TEST(ParseFixed, ReadsIntegerFractionAndTheirCounts)
{
    // Empty text, a lone minus or a lone point all parse Ok as zero; the minus gives a negative
    // zero, the point only sets pointEntered, and hex digits are read in either case.
    const ParseCase cases[] = {
        {"", 10, {}, false},
        {"-", 10, {.negative = true}, false},
        {".", 10, {}, true},
        {"1.", 10, {.integerPart = 1}, true},
        {"007", 10, {.integerPart = 7}, false},
        {"-12.5", 10, {.integerPart = 12, .fractionPart = 5, .fractionDigits = 1, .negative = true}, true},
        {"0.050", 10, {.fractionPart = 50, .fractionDigits = 3}, true},
        {"1.000", 10, {.integerPart = 1, .fractionDigits = 3}, true},
        {"ff.8", 16, {.integerPart = 255, .fractionPart = 8, .fractionDigits = 1}, true},
        {"FF.8", 16, {.integerPart = 255, .fractionPart = 8, .fractionDigits = 1}, true},
        {"101.01", 2, {.integerPart = 5, .fractionPart = 1, .fractionDigits = 2}, true},
        // A fraction of exactly nineteen digits is kept as it is.
        {"0.1234567890123456789", 10, {.fractionPart = 1234567890123456789, .fractionDigits = 19}, true},
    };
    for (const ParseCase& row : cases) {
        SCOPED_TRACE(row.text);
        const ParseResult result = parseFixed(row.text, row.base);
        EXPECT_EQ(result.status, FixedStatus::Ok);
        EXPECT_EQ(result.number, row.expected);
        EXPECT_EQ(result.pointEntered, row.pointEntered);
    }
}

TEST(ParseFixed, ReadsTheWholeTextWithoutACharacterLimit)
{
    // 34 digits: the calculator once read only the first 32. The value is 1234567890123456789012345678901234.
    const ParseResult result = parseFixed("1234567890123456789012345678901234", 10);
    ASSERT_EQ(result.status, FixedStatus::Ok);
    // The expected value is built as 12345678901234567 * 10^17 + 89012345678901234, since the
    // whole literal is too wide for a built-in integer constant.
    const Uint128 expected = Uint128{12345678901234567} * Uint128{100000000000000000} + Uint128{89012345678901234};
    EXPECT_EQ(result.number.integerPart, expected);
    EXPECT_EQ(integerDigitCount(result.number, 10), 34u);
}

TEST(ParseFixed, ReportsAnIntegerPartBeyond128BitsAsOverflow)
{
    // 2^128 - 1 is the largest integer part that parses; one more is Overflow.
    EXPECT_EQ(parseFixed("340282366920938463463374607431768211455", 10).number.integerPart, maxUint128);
    EXPECT_EQ(parseFixed("340282366920938463463374607431768211456", 10).status, FixedStatus::Overflow);
    EXPECT_EQ(parseFixed("-FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", 16).status, FixedStatus::Overflow);
    // The rounding carry of a twentieth digit can overflow too.
    EXPECT_EQ(parseFixed("340282366920938463463374607431768211455.99999999999999999999", 10).status,
              FixedStatus::Overflow);
    // On Overflow the returned number is the default one, with every field zero.
    EXPECT_EQ(parseFixed("340282366920938463463374607431768211456", 10).number, FixedNumber{});
}

TEST(ParseFixed, RejectsCharactersOutsideTheBaseAndASecondPoint)
{
    // Each text breaks a rule: a second point, a minus not at the start or doubled, a digit at or
    // above the base, a space or exponent letter, or base 1 or 17.
    const std::pair<std::string_view, unsigned> cases[] = {
        {"1.2.3", 10}, {"1-2", 10}, {"--1", 10}, {"12G", 16}, {"19", 8}, {"2", 2},
        {"1A", 10},    {"1 2", 10}, {"1e5", 10}, {"5", 1},    {"5", 17},
    };
    for (const auto& [text, base] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseFixed(text, base).status, FixedStatus::Malformed);
    }
}

struct RoundingCase {
    std::string_view text;
    unsigned base;
    Uint128 integerPart;
    Uint128 fractionPart;
    std::uint32_t leadingZeros;
};

TEST(ParseFixed, RoundsATwentiethFractionDigitHalfUpByItsValueInEveryBase)
{
    // Every row ends with nineteen fraction digits; a carry out of them, as from twenty nines or
    // 7.FFFFFFFFFFFFFFFFFFF8 in base 16, moves into the integer part and leaves a zero fraction.
    const RoundingCase cases[] = {
        {"0.12345678901234567895", 10, 0, 1234567890123456790, 0},
        {"0.12345678901234567894", 10, 0, 1234567890123456789, 0},
        {"0.00000000000000000005", 10, 0, 1, 18},
        {"0.99999999999999999999", 10, 1, 0, 19},  // twenty nines make a whole unit; the nineteen digits stay
        {"0.99999999999999999994", 10, 0, 9999999999999999999u, 0},
        {"0.12345678901234567891234", 10, 0, 1234567890123456789, 0},  // only the twentieth digit counts
        // Half the base is the threshold, not the character '5'.
        {"0.00000000000000000008", 16, 0, 1, 18},
        {"0.00000000000000000007", 16, 0, 0, 19},
        {"0.00000000000000000004", 8, 0, 1, 18},
        {"0.00000000000000000003", 8, 0, 0, 19},
        {"0.00000000000000000001", 2, 0, 1, 18},
        {"0.00000000000000000000", 2, 0, 0, 19},
        {"7.FFFFFFFFFFFFFFFFFFF8", 16, 8, 0, 19},
    };
    for (const RoundingCase& row : cases) {
        SCOPED_TRACE(row.text);
        const ParseResult result = parseFixed(row.text, row.base);
        ASSERT_EQ(result.status, FixedStatus::Ok);
        EXPECT_EQ(result.number.integerPart, row.integerPart);
        EXPECT_EQ(result.number.fractionPart, row.fractionPart);
        EXPECT_EQ(result.number.fractionDigits, 19u);
        EXPECT_EQ(leadingZeroCount(result.number, row.base), row.leadingZeros);
    }
}

}  // namespace
}  // namespace velmora
