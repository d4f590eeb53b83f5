// Text to float and float to text in every base. Bit patterns and digit strings are from an exact-rational
// model of both conversions (Python fractions, every step rounded to a 64-bit significand as the x87 unit
// rounds it), which agreed with this code on 20,000 random values and texts in all four bases.
#include "floatfn/float_text.h"
#include "floatfn/mpfr_bridge.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/floatfn/float_bits.h"

namespace velmora {
namespace {

using test::bitsOf;
using test::exactly;
using test::FloatBits;

Float80 read(std::string_view text, unsigned base = 10)
{
    return textToFloat(text, base).value();
}

std::string rawText(Float80 value, unsigned base)
{
    return floatToRawText(value, base).displayText;
}

constexpr unsigned everyBase[] = {2, 8, 10, 16};

void expectText(const FloatText& text, std::string_view shown)
{
    EXPECT_EQ(text.displayText, shown);
    EXPECT_FALSE(text.outOfRange);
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
        {"17.4", 8, {0x4002, 0xF800000000000000}},   // 15.5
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
        const std::optional<Float80> value = textToFloat(row.text, row.base);
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(bitsOf(*value), row.expected);
    }
}

TEST(TextToFloat, EmptyTextHasNoValue)
{
    EXPECT_FALSE(textToFloat("", 10).has_value());
}

// ----- floatToText -------------------------------------------------------------------------------------

TEST(FloatToText, FractionDigitsAreCutTowardZero)
{
    struct Row {
        Float80 value;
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
        {exactly(0x8000000000000001, -63), 10, "1.0000000000000000001"},
        {exactly(0x8000000000000001, -63), 16, "1.0000000000000002000"},
        // The smallest fraction that survives a store to single precision has its digits, all zeros here;
        // half of it counts as no fraction.
        {exactly(1, -149), 10, "0.0000000000000000000"},
        {exactly(1, -150), 10, "0"},
        // 18 integer characters may stand before a fraction.
        {exactly(262145, -1), 2, "100000000000000000.1000000000000000000"},
        {exactly((std::uint64_t{1} << 52) + 1, -1), 8, "100000000000000000.4000000000000000000"},
        {exactly(246913578024691357, -1), 10, "123456789012345678.5000000000000000000"},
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
        Float80 value;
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
        {exactly(0x8000000000000001, -63), 10, "1"},
        {read("1.00000001"), 10, "1.00000001"},
        // Nine zeros open the fraction: it is no fraction at all.
        {read("0.000000001"), 10, "0"},
        {-exactly(1, -149), 10, "0"},
        // In base 16 the digits of 0.1 repeat 9 without a run of F: they stay.
        {read("0.1"), 16, "0.1999999999999999A"},
        {read("123.456"), 16, "7B.74BC6A7EF9DB23"},
        {exactly(262145, -1), 2, "100000000000000000.1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.shown << " in base " << row.base);
        expectText(floatToText(row.value, row.base, false), row.shown);
        EXPECT_TRUE(canShowFloat(row.value, row.base));
    }
}

TEST(FloatToText, IntegralValuesInEveryBase)
{
    struct Row {
        Float80 value;
        const char* texts[4];  // in bases 2, 8, 10, 16
    };
    const Row rows[] = {
        {exactly(255), {"11111111", "377", "255", "FF"}},
        {-exactly(12), {"-1100", "-14", "-12", "-C"}},
        {Float80{}, {"0", "0", "0", "0"}},
        {-Float80{}, {"-0", "-0", "-0", "-0"}},
        {exactly(5000000000000000000),
         {"100010101100011100100011000001001000100111101000000000000000000", "425434430110475000000",
          "5000000000000000000", "4563918244F40000"}},
        // The longest integer part: a sign and 63 binary digits.
        {-exactly(9223372036854775807),
         {"-111111111111111111111111111111111111111111111111111111111111111", "-777777777777777777777",
          "-9223372036854775807", "-7FFFFFFFFFFFFFFF"}},
    };
    for (const Row& row : rows) {
        for (std::size_t index = 0; index < std::size(everyBase); ++index) {
            SCOPED_TRACE(testing::Message() << row.texts[2] << " in base " << everyBase[index]);
            const FloatText text = floatToText(row.value, everyBase[index], true);
            EXPECT_EQ(text.displayText, row.texts[index]);
            EXPECT_TRUE(canShowFloat(row.value, everyBase[index]));
            EXPECT_FALSE(text.outOfRange);
        }
    }
}

TEST(FloatToText, ValuesThatCannotBeShown)
{
    ASSERT_EQ(outOfRangeText.size(), 44u);
    struct Row {
        const char* name;
        Float80 value;
        unsigned base;  // 0: every base
    };
    const Row rows[] = {
        {"NaN", Float80::fromBits(0x7FFF, 0xC000000000000000), 0},
        {"the NaN of an invalid operation", Float80::invalid(), 0},
        {"infinity", Float80::infinity(false), 0},
        {"-infinity", Float80::infinity(true), 0},
        {"2^63", exactly(1, 63), 0},
        {"-2^63", -exactly(1, 63), 0},
        {"2^100", exactly(1, 100), 0},
        {"the largest value", Float80::fromBits(0x7FFE, ~std::uint64_t{0}), 0},
        // More than 18 integer digits before a fraction; the sign does not count.
        {"262144.5", exactly(524289, -1), 2},
        {"-262144.5", -exactly(524289, -1), 2},
        {"2^54 + 0.5", exactly((std::uint64_t{1} << 55) + 1, -1), 8},
        {"-1234567890123456789.5", -exactly(2469135780246913579, -1), 10},
        {"1234567890123456789.5", exactly(2469135780246913579, -1), 10},
    };
    for (const Row& row : rows) {
        for (const unsigned base : everyBase) {
            if (row.base != 0 && row.base != base) continue;
            for (const bool reciprocalPending : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << row.name << " in base " << base << (reciprocalPending ? " with a reciprocal" : ""));
                const FloatText text = floatToText(row.value, base, reciprocalPending);
                EXPECT_EQ(text.displayText, outOfRangeText);
                EXPECT_FALSE(canShowFloat(row.value, base));
                EXPECT_TRUE(text.outOfRange);
            }
        }
    }
}

// The sign counts toward no length: a negative number shows as its magnitude does, with a minus sign, even
// where 18 integer digits stand before a fraction.
TEST(FloatToText, TheSignCountsTowardNoLength)
{
    struct Row {
        Float80 magnitude;
        unsigned base;
    };
    const Row rows[] = {
        {exactly(262145, -1), 2},               // 131072.5: 18 binary digits
        {exactly(246913578024691357, -1), 10},  // 123456789012345678.5
        {exactly(0x1FFFFFFFFFFFFF, -1), 8},     // 18 octal digits and .4
    };
    for (const Row& row : rows) {
        const FloatText positive = floatToText(row.magnitude, row.base, false);
        SCOPED_TRACE(positive.displayText);
        ASSERT_FALSE(positive.outOfRange);
        expectText(floatToText(-row.magnitude, row.base, false), "-" + positive.displayText);
        EXPECT_TRUE(canShowFloat(-row.magnitude, row.base));
    }
}

// The 19th digit was cut toward zero, so while a reciprocal is under way it is raised to the next digit of
// the base; the top digit of the base stays. Tidying only drops the zero that ends one of the cut texts.
TEST(FloatToText, ReciprocalRaisesTheLastDigitWithinTheBase)
{
    const Float80 third = divide(exactly(1), read("3"), Rounding::ToNearest);
    const Float80 twoThirds = divide(exactly(2), read("3"), Rounding::ToNearest);
    struct Row {
        Float80 value;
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
        {exactly(01234567123456712347, -57), 8, "0.1234567123456712347", "0.1234567123456712347",
         "0.1234567123456712347"},
        {exactly(0x123456789ABCDEF9, -76), 16, "0.000123456789ABCDEF9", "0.000123456789ABCDEF9",
         "0.000123456789ABCDEFA"},
        {exactly(0x123456789ABCDEFE, -76), 16, "0.000123456789ABCDEFE", "0.000123456789ABCDEFE",
         "0.000123456789ABCDEFF"},
        {exactly(0x123456789ABCDEFF, -76), 16, "0.000123456789ABCDEFF", "0.000123456789ABCDEFF",
         "0.000123456789ABCDEFF"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.cut << " in base " << row.base);
        EXPECT_EQ(rawText(row.value, row.base), row.cut);
        EXPECT_EQ(floatToText(row.value, row.base, false).displayText, row.shown);
        expectText(floatToText(row.value, row.base, true), row.raised);
    }
}

// floatToRawText takes each fraction digit as the whole part, cut toward zero, of the fraction scaled by the
// base, read off the MPFR number's significand.
TEST(FractionDigit, IsTheWholePartOfTheScaledFractionCutTowardZero)
{
    struct Row {
        Float80 scaled;
        unsigned base;
        unsigned digit;
    };
    const Row rows[] = {
        {Float80{}, 10, 0},
        // 29.6875 rounded to nearest would be 30: the whole part must come from the cut.
        {exactly(95, -5), 10, 2},                   // 2.96875
        {exactly(0x9FFFFFFFFFFFFFFF, -60), 10, 9},  // the largest value below 10
        {exactly(255, -4), 16, 15},                 // 15.9375
        {exactly(63, -3), 8, 7},                    // 7.875
        {exactly(3, -1), 2, 1},                     // 1.5
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.scaled << " in base " << row.base);
        EXPECT_EQ(mpfr::Value(row.scaled).smallWholePart(), row.digit);
    }
}

}  // namespace
}  // namespace velmora
