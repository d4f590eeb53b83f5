// Text to float and float to text in every base. Bit patterns and digit strings are from an exact-rational
// model of both conversions (Python fractions, every step rounded to a 64-bit significand as the unit
// rounds it), which agreed with this code on 20,000 random values and texts in all four bases.
// floatToText's tidying is not merged yet, so its cases here are ones the float tidy rules leave alone.
#include "floatfn/float_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "floatfn/x87.h"
#include "tests/floatfn/float_bits.h"

namespace velmora {
namespace {

using test::bitsOf;
using test::FloatBits;

long double read(std::string_view text, unsigned base = 10)
{
    return textToFloat(text, base).value();
}

std::string rawText(long double value, unsigned base)
{
    return floatToRawText(value, base).displayText;
}

constexpr unsigned everyBase[] = {2, 8, 10, 16};

// A float text must be `shown`, split at its point into the integer text and the fraction text.
void expectText(const FloatText& text, std::string_view shown)
{
    EXPECT_EQ(text.displayText, shown);
    const std::size_t point = shown.find('.');
    EXPECT_EQ(text.floatIntegerText, shown.substr(0, point));
    EXPECT_EQ(text.floatFractionText, point == shown.npos ? "" : shown.substr(point));
}

// ----- textToFloat -------------------------------------------------------------------------------------

TEST(TextToFloat, ReadsEveryBase)
{
    struct Row {
        const char* text;
        unsigned base;
        FloatBits expected;
    };
    const Row rows[] = {
        {"0.75", 10, {0x3FFE, 0xC000000000000000}},
        {"-12", 10, {0xC002, 0xC000000000000000}},
        {"FF.8", 16, {0x4006, 0xFF80000000000000}},  // 255.5
        {"ff.8", 16, {0x4006, 0xFF80000000000000}},
        {"7FFFFFFFFFFFFFFF", 16, {0x403D, 0xFFFFFFFFFFFFFFFE}},
        {"17.4", 8, {0x4002, 0xF800000000000000}},  // 15.5
        {"101.1", 2, {0x4001, 0xB000000000000000}},  // 5.5
        {".5", 10, {0x3FFE, 0x8000000000000000}},
        {"5.", 10, {0x4001, 0xA000000000000000}},
        {"0", 10, {0x0000, 0x0000000000000000}},
        {"-0", 10, {0x8000, 0x0000000000000000}},
        {"-", 10, {0x8000, 0x0000000000000000}},  // a lone sign is -0
        {"-", 16, {0x8000, 0x0000000000000000}},
        {"0.1", 10, {0x3FFB, 0xCCCCCCCCCCCCCCCD}},  // each step rounds to nearest
        {"0.1995", 10, {0x3FFC, 0xCC49BA5E353F7CEE}},
        {"1234567890123456789012345678901234", 10, {0x406C, 0xF379BFFE5CCB7A08}},  // read whole
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.text << " in base " << row.base);
        const std::optional<long double> value = textToFloat(row.text, row.base);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(bitsOf(*value), row.expected);
    }
}

TEST(TextToFloat, EmptyTextHasNoValueAndLeavesTheUnitAlone)
{
    x87::loadControlWord(x87::truncateControlWord);
    EXPECT_FALSE(textToFloat("", 10).has_value());
    EXPECT_EQ(x87::storedControlWord(), x87::truncateControlWord);
}

// The digits that the last floatToText left cut toward zero must not leak into the next entry.
TEST(TextToFloat, ResetsTheUnitBeforeReading)
{
    struct Row {
        const char* text;
        FloatBits expected;
    };
    const Row rows[] = {
        {"0.1", {0x3FFB, 0xCCCCCCCCCCCCCCCD}},  // cut toward zero it would end in C
        {"-", {0x8000, 0x0000000000000000}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        x87::loadControlWord(x87::truncateControlWord);
        const long double value = read(row.text);
        EXPECT_EQ(x87::storedControlWord(), x87::resetControlWord);
        EXPECT_EQ(bitsOf(value), row.expected);
    }
}

// ----- floatToText -------------------------------------------------------------------------------------

TEST(FloatToText, FractionDigitsAreCutTowardZero)
{
    struct Row {
        long double value;
        unsigned base;
        const char* digits;
    };
    const Row rows[] = {
        {read("0.1"), 10, "0.1000000000000000000"},
        {read("0.1"), 16, "0.1999999999999999A00"},
        {read("0.1"), 8, "0.0631463146314631463"},
        {read("0.1"), 2, "0.0001100110011001100"},
        {read("0.1995"), 10, "0.1994999999999999999"},
        {read("0.7"), 10, "0.6999999999999999999"},
        {read("2.675"), 10, "2.6749999999999999999"},
        {read("123.456"), 10, "123.4560000000000000025"},
        {read("123.456"), 16, "7B.74BC6A7EF9DB2300000"},
        {read("123.456"), 8, "173.3513615237574733106"},
        {read("123.456"), 2, "1111011.0111010010111100011"},
        {read("0.000000001"), 10, "0.0000000009999999999"},
        {read("1.00000001"), 10, "1.0000000100000000000"},
        {read("-0.5"), 10, "-0.5000000000000000000"},
        {read("-0.5"), 16, "-0.8000000000000000000"},
        {1.0L + 0x1p-63L, 10, "1.0000000000000000001"},
        {1.0L + 0x1p-63L, 16, "1.0000000000000002000"},
        // The smallest fraction that survives a store to single precision has its digits, all zeros here;
        // half of it counts as no fraction.
        {0x1p-149L, 10, "0.0000000000000000000"},
        {0x1p-150L, 10, "0"},
        // 18 integer characters may stand before a fraction.
        {131072.5L, 2, "100000000000000000.1000000000000000000"},
        {0x1p51L + 0.5L, 8, "100000000000000000.4000000000000000000"},
        {123456789012345678.5L, 10, "123456789012345678.5000000000000000000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.digits << " in base " << row.base);
        const FloatText text = floatToRawText(row.value, row.base);
        expectText(text, row.digits);
        EXPECT_FALSE(text.outOfRange);
    }
}

// What the display shows of the same values: the cut digits tidied by the float rules, so that the value
// read from a short decimal shows that decimal again and the last bits of the 80-bit value stay hidden.
TEST(FloatToText, TidiesTheCutDigits)
{
    struct Row {
        long double value;
        unsigned base;
        const char* shown;
    };
    const Row rows[] = {
        {read("0.1"), 10, "0.1"},
        {read("0.1995"), 10, "0.1995"},
        {read("0.7"), 10, "0.7"},
        {read("2.675"), 10, "2.675"},
        {read("123.456"), 10, "123.456"},
        {read("-0.5"), 16, "-0.8"},
        {1.0L + 0x1p-63L, 10, "1"},
        {read("1.00000001"), 10, "1.00000001"},
        // Nine zeros open the fraction: it is no fraction at all.
        {read("0.000000001"), 10, "0"},
        {-0x1p-149L, 10, "0"},
        // In base 16 the digits of 0.1 repeat 9 without a run of F: they stay.
        {read("0.1"), 16, "0.1999999999999999A"},
        {read("123.456"), 16, "7B.74BC6A7EF9DB23"},
        {131072.5L, 2, "100000000000000000.1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.shown << " in base " << row.base);
        expectText(floatToText(row.value, row.base, false), row.shown);
    }
}

TEST(FloatToText, IntegralValuesInEveryBase)
{
    struct Row {
        long double value;
        const char* texts[4];  // in bases 2, 8, 10, 16
    };
    const Row rows[] = {
        {255.0L, {"11111111", "377", "255", "FF"}},
        {-12.0L, {"-1100", "-14", "-12", "-C"}},
        {0.0L, {"0", "0", "0", "0"}},
        {-0.0L, {"-0", "-0", "-0", "-0"}},
        {5000000000000000000.0L,
         {"100010101100011100100011000001001000100111101000000000000000000", "425434430110475000000",
          "5000000000000000000", "4563918244F40000"}},
        // The longest integer part: a sign and 63 binary digits.
        {-9223372036854775807.0L,
         {"-111111111111111111111111111111111111111111111111111111111111111", "-777777777777777777777",
          "-9223372036854775807", "-7FFFFFFFFFFFFFFF"}},
    };
    for (const Row& row : rows) {
        for (std::size_t index = 0; index < std::size(everyBase); ++index) {
            SCOPED_TRACE(testing::Message() << row.texts[2] << " in base " << everyBase[index]);
            const FloatText text = floatToText(row.value, everyBase[index], true);
            EXPECT_EQ(text.displayText, row.texts[index]);
            EXPECT_EQ(text.floatIntegerText, row.texts[index]);
            EXPECT_EQ(text.floatFractionText, "");
            EXPECT_FALSE(text.outOfRange);
        }
    }
}

TEST(FloatToText, ValuesThatCannotBeShown)
{
    ASSERT_EQ(outOfRangeText.size(), 44u);
    const long double inf = std::numeric_limits<long double>::infinity();
    x87::resetUnit();
    const long double invalid = x87::squareRoot(-1.0L);  // the unit's NaN, with its sign bit set
    struct Row {
        const char* name;
        long double value;
        unsigned base;  // 0: every base
    };
    const Row rows[] = {
        {"NaN", std::numeric_limits<long double>::quiet_NaN(), 0},
        {"the NaN of an invalid operation", invalid, 0},
        {"infinity", inf, 0},
        {"-infinity", -inf, 0},
        {"2^63", 0x1p63L, 0},
        {"-2^63", -0x1p63L, 0},
        {"1e30", 1e30L, 0},
        {"the largest value", LDBL_MAX, 0},
        // More than 18 integer characters before a fraction; the sign counts.
        {"262144.5", 262144.5L, 2},
        {"-131072.5", -131072.5L, 2},
        {"2^54 + 0.5", 0x1p54L + 0.5L, 8},
        {"-123456789012345678.5", -123456789012345678.5L, 10},
        {"1234567890123456789.5", 1234567890123456789.5L, 10},
    };
    for (const Row& row : rows) {
        for (const unsigned base : everyBase) {
            if (row.base != 0 && row.base != base) continue;
            for (const bool reciprocalPending : {false, true}) {
                SCOPED_TRACE(testing::Message() << row.name << " in base " << base
                                                << (reciprocalPending ? " with a reciprocal" : ""));
                const FloatText text = floatToText(row.value, base, reciprocalPending);
                EXPECT_EQ(text.displayText, outOfRangeText);
                EXPECT_EQ(text.floatIntegerText, "");
                EXPECT_EQ(text.floatFractionText, "");
                EXPECT_TRUE(text.outOfRange);
            }
        }
    }
}

// The 19th digit was cut toward zero, so while a reciprocal is under way it is raised to the next digit of
// the base; the top digit of the base stays. Tidying only drops the zero that ends one of the cut texts.
TEST(FloatToText, ReciprocalRaisesTheLastDigitWithinTheBase)
{
    x87::resetUnit();
    const long double third = 1.0L / read("3");
    const long double twoThirds = 2.0L / read("3");
    struct Row {
        long double value;
        unsigned base;
        const char* cut;
        const char* shown;  // without a reciprocal: the cut digits, tidied
        const char* raised;
    };
    const Row rows[] = {
        {third, 10, "0.3333333333333333333", "0.3333333333333333333", "0.3333333333333333334"},
        {-third, 10, "-0.3333333333333333333", "-0.3333333333333333333", "-0.3333333333333333334"},
        {read("0.12345678901234567"), 10, "0.1234567890123456699", "0.1234567890123456699", "0.1234567890123456699"},
        {third, 2, "0.0101010101010101010", "0.010101010101010101", "0.0101010101010101011"},
        {twoThirds, 2, "0.1010101010101010101", "0.1010101010101010101", "0.1010101010101010101"},
        {third, 8, "0.2525252525252525252", "0.2525252525252525252", "0.2525252525252525253"},
        {01234567123456712347 * 0x1p-57L, 8, "0.1234567123456712347", "0.1234567123456712347", "0.1234567123456712347"},
        {0x123456789ABCDEF9p-76L, 16, "0.000123456789ABCDEF9", "0.000123456789ABCDEF9", "0.000123456789ABCDEFA"},
        {0x123456789ABCDEFEp-76L, 16, "0.000123456789ABCDEFE", "0.000123456789ABCDEFE", "0.000123456789ABCDEFF"},
        {0x123456789ABCDEFFp-76L, 16, "0.000123456789ABCDEFF", "0.000123456789ABCDEFF", "0.000123456789ABCDEFF"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.cut << " in base " << row.base);
        EXPECT_EQ(rawText(row.value, row.base), row.cut);
        EXPECT_EQ(floatToText(row.value, row.base, false).displayText, row.shown);
        expectText(floatToText(row.value, row.base, true), row.raised);
    }
}

TEST(FloatToText, LeavesTheDigitsCutTowardZero)
{
    const long double seventenths = read("0.7");
    for (const long double value : {seventenths, 0x1p63L}) {
        SCOPED_TRACE(testing::Message() << value);
        x87::resetUnit();
        floatToText(value, 10, false);
        EXPECT_EQ(x87::storedControlWord(), x87::truncateControlWord);
    }
    // Called under round to nearest the digits are still cut: rounded to nearest they would be 0.7000...
    x87::resetUnit();
    EXPECT_EQ(rawText(seventenths, 10), "0.6999999999999999999");
}

TEST(NextFractionDigit, WholePartOfTheScaledFraction)
{
    struct Row {
        long double scaled;
        unsigned base;
        std::uint16_t controlWord;
        unsigned digit;
    };
    const Row rows[] = {
        {0.0L, 10, x87::truncateControlWord, 0},
        {2.96875L, 10, x87::truncateControlWord, 2},
        {10.0L - 0x1p-60L, 10, x87::truncateControlWord, 9},  // the largest value below 10
        {15.9375L, 16, x87::truncateControlWord, 15},
        {7.875L, 8, x87::truncateControlWord, 7},
        {1.5L, 2, x87::truncateControlWord, 1},
        // Why it needs the cut: rounded to nearest, 29.6875 becomes 30.
        {2.96875L, 10, x87::resetControlWord, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.scaled << " in base " << row.base);
        x87::loadControlWord(row.controlWord);
        EXPECT_EQ(nextFractionDigit(row.scaled, row.base), row.digit);
    }
    x87::resetUnit();
}

}  // namespace
}  // namespace velmora
