// The nearest 80-bit value of a text of any length, against nearest_float_reference.txt, which
// make_nearest_float_reference.py wrote with Python's exact fractions: each row the exact number of its text
// rounded once to nearest, ties to even, with subnormals and overflow. The results must match bit for bit,
// the sign of a zero included.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "floatfn/float_text.h"
#include "tests/floatfn/float_bits.h"

namespace velmora {
namespace {

using test::bitsOf;
using test::parseValue;

TEST(NearestFloat, EveryReferenceRowMatchesBitForBit)
{
    std::ifstream table(VELMORA_NEAREST_FLOAT_REFERENCE);
    ASSERT_TRUE(table) << "cannot read " << VELMORA_NEAREST_FLOAT_REFERENCE;
    int rows = 0;
    int lineNumber = 0;
    std::string line;
    while (std::getline(table, line)) {
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        std::istringstream fields(line);
        unsigned base = 0;
        std::string text, expected;
        fields >> base >> text >> expected;
        SCOPED_TRACE(::testing::Message() << "line " << lineNumber << ", base " << base << ", " << text.size()
                                          << " characters: " << text.substr(0, 60));
        const std::optional<Float80> nearest = nearestFloat(text, base);
        if (expected == "overflow") {
            EXPECT_FALSE(nearest.has_value()) << "got " << *nearest;
        } else if (!nearest) {
            ADD_FAILURE() << "overflowed";
        } else {
            EXPECT_EQ(bitsOf(*nearest), bitsOf(parseValue(expected))) << "got " << *nearest;
        }
        ++rows;
    }
    // A table that failed to parse would pass every row it never read.
    EXPECT_GT(rows, 0);
}

TEST(NearestFloat, ATextWithoutDigitsIsAZeroOfItsSign)
{
    struct Row {
        const char* text;
        unsigned base;
        Float80 zero;
    };
    const Row rows[] = {{"-", 10, -Float80{}}, {"-.", 16, -Float80{}}, {".", 2, Float80{}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const std::optional<Float80> nearest = nearestFloat(row.text, row.base);
        ASSERT_TRUE(nearest.has_value());
        EXPECT_EQ(bitsOf(*nearest), bitsOf(row.zero));
    }
}

// A shown number pastes back as the float behind it: floatShownAs finds a float whose display is the text,
// and takes the nearest float only when none has that display. The display cuts toward zero at every step
// of its digits, so the float found can lie many units of the last place above the text.
TEST(FloatShownAs, FindsAFloatWhoseDisplayIsTheText)
{
    struct Row {
        const char* text;
        unsigned base;
        const char* shown;  // the display of the float found
    };
    const Row rows[] = {
        // float 1 / 7 =; the nearest float shows 0.142857142857142857
        {"0.1428571428571428571", 10, "0.1428571428571428571"},
        // float 1 / 3 =; the nearest float, two ulps below, shows ...332
        {"0.3333333333333333333", 10, "0.3333333333333333333"},
        {"-0.3333333333333333333", 10, "-0.3333333333333333333"},
        // Far below 1 a display holds many floats, and those just above the text still show one unit less.
        {"0.0000000108461582647", 10, "0.0000000108461582647"},
        {"0.000445650117423145", 10, "0.000445650117423145"},
        // A reciprocal's raised last digit, which no float shows otherwise, is the display of the float below.
        {"1.21D0115D2C363626001", 16, "1.21D0115D2C363626001"},
        {"0.002C3C4F1995E841809", 16, "0.002C3C4F1995E841809"},
        // No display: more digits than the display has, or no float shows it. The nearest float is taken.
        {"0.33333333333333333333", 10, "0.3333333333333333333"},
        {"1.0000000000000000001", 10, "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.text << " in base " << row.base);
        const std::optional<Float80> found = floatShownAs(row.text, row.base);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(floatTextOf(*found, row.text, row.base).displayText, row.shown);
        if (std::string_view(row.text) != row.shown) {
            EXPECT_EQ(bitsOf(*found), bitsOf(*nearestFloat(row.text, row.base)));
        }
    }
}

// Of the floats whose display is the text, the one nearest it: the float one unit nearer the text's nearest
// float shows something else.
TEST(FloatShownAs, TakesTheFloatOfTheDisplayNearestTheText)
{
    for (const char* text : {"0.1428571428571428571", "0.0000000108461582647", "0.000445650117423145"}) {
        SCOPED_TRACE(text);
        const Float80 found = *floatShownAs(text, 10);
        const Float80 nearest = *nearestFloat(text, 10);
        ASSERT_FALSE(bitsOf(found) == bitsOf(nearest));
        const bool above = found > nearest;
        const Float80 nearer = Float80::fromBits(found.signAndExponent(), found.significand() + (above ? -1 : 1));
        EXPECT_NE(floatToText(nearer, 10, false).displayText, text);
    }
}

}  // namespace
}  // namespace velmora
