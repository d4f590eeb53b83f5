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

}  // namespace
}  // namespace velmora
