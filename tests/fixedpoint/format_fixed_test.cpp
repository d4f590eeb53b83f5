/*
 * Tests formatFixed on hand-built numbers. It writes the sign, then the integer part in the base,
 * then the fraction padded with leading zeros to its digit count. A fraction that is zero is left
 * out.
 */
#include "fixedpoint/format_fixed.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace velmora {
namespace {

struct FormatCase {
    FixedNumber number;
    unsigned base;
    std::string_view expected;
};

TEST(FormatFixed, WritesSignIntegerAndFractionDigits)
{
    const Uint128 maxUint128 = ~Uint128{0};
    const std::string allBinaryOnes(128, '1');
    // The fraction is written as stored, so 0.050 keeps its trailing zero; the all-ones rows check
    // that every base reaches 128 bits, and base 1 yields empty text.
    const FormatCase cases[] = {
        {{}, 10, "0"},
        {{.negative = true}, 10, "-0"},
        {{.fractionPart = 5, .fractionDigits = 2}, 10, "0.05"},
        {{.fractionPart = 50, .fractionDigits = 3}, 10, "0.050"},
        {{.integerPart = 1, .fractionDigits = 3}, 10, "1"},  // a zero fraction is not shown
        {{.fractionPart = 4294967296, .fractionDigits = 10}, 10, "0.4294967296"},
        {{.integerPart = 5}, 2, "101"},
        {{.integerPart = 171}, 16, "AB"},
        {{.integerPart = 255, .fractionPart = 5, .fractionDigits = 1}, 16, "FF.5"},  // 255.5 parsed in base 10
        {{.integerPart = 12, .fractionPart = 5, .fractionDigits = 1, .negative = true}, 10, "-12.5"},
        {{.integerPart = maxUint128}, 10, "340282366920938463463374607431768211455"},
        {{.integerPart = maxUint128}, 16, "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
        {{.integerPart = maxUint128}, 2, allBinaryOnes},
        {{.integerPart = 5}, 1, ""},
    };
    for (const FormatCase& row : cases) {
        // The expected text names the failing row.
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(formatFixed(row.number, row.base).text, row.expected);
    }
}

}  // namespace
}  // namespace velmora
