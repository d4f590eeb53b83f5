// The exponential kernels: whole powers exact, inexact powers cut toward zero, the control word they leave,
// and the values the keys 2^x and 10^x show. Truncated true values are from mpmath at 100 digits, cut to a
// 64-bit significand.
#include "floatfn/exponential_kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "floatfn/float_text.h"
#include "floatfn/x87.h"
#include "tests/floatfn/float_bits.h"

namespace velmora {
namespace {

using test::bitsOf;
using test::FloatBits;
using test::fromBits;

TEST(PowerOfTwo, WholePowersAreExact)
{
    struct Row {
        long double power;
        long double expected;
    };
    const Row rows[] = {
        {3.0L, 8.0L}, {-1.0L, 0.5L}, {0.0L, 1.0L}, {-0.0L, 1.0L}, {10.0L, 1024.0L}, {-3.0L, 0.125L},
        {62.0L, 0x1p62L}, {-16382.0L, 0x1p-16382L},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "2^" << row.power);
        EXPECT_EQ(bitsOf(powerOfTwo(row.power)), bitsOf(row.expected));
    }
}

// Every step rounds toward zero, so a result may fall an ulp or so short of the true value cut to 64 bits,
// but never exceeds it.
TEST(PowerOfTwo, InexactPowersComeOutSmallNeverLarge)
{
    struct Row {
        long double power;
        FloatBits truncatedTrueValue;
    };
    const Row rows[] = {
        {0.5L, {0x3FFF, 0xB504F333F9DE6484}},  {-0.5L, {0x3FFE, 0xB504F333F9DE6484}},
        {0.25L, {0x3FFF, 0x9837F0518DB8A96F}}, {0.75L, {0x3FFF, 0xD744FCCAD69D6AF4}},
        {-0.25L, {0x3FFE, 0xD744FCCAD69D6AF4}}, {5.5L, {0x4004, 0xB504F333F9DE6484}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "2^" << row.power);
        const FloatBits result = bitsOf(powerOfTwo(row.power));
        EXPECT_EQ(result.signAndExponent, row.truncatedTrueValue.signAndExponent);
        EXPECT_LE(result.significand, row.truncatedTrueValue.significand);
        EXPECT_GE(result.significand, row.truncatedTrueValue.significand - 2);
    }
}

TEST(PowerOfTwo, ValuesBeyondTheRange)
{
    const long double largest = std::numeric_limits<long double>::max();
    const long double inf = std::numeric_limits<long double>::infinity();
    // A cut toward zero never rounds up to an infinity.
    EXPECT_EQ(powerOfTwo(20000.0L), largest);
    EXPECT_EQ(powerOfTwo(16384.0L), largest);
    EXPECT_EQ(powerOfTwo(-20000.0L), 0.0L);
    // The integer part of an infinity is the infinity itself, and ∞ - ∞ is NaN.
    EXPECT_TRUE(std::isnan(powerOfTwo(inf)));
    EXPECT_TRUE(std::isnan(powerOfTwo(-inf)));
    EXPECT_TRUE(std::isnan(powerOfTwo(std::numeric_limits<long double>::quiet_NaN())));
}

TEST(ExponentialKernels, LeaveRoundToNearestLoaded)
{
    for (const std::uint16_t found : {x87::resetControlWord, x87::truncateControlWord}) {
        SCOPED_TRACE(testing::Message() << std::hex << found);
        x87::loadControlWord(found);
        powerOfTwo(0.5L);
        EXPECT_EQ(x87::storedControlWord(), x87::resetControlWord);
        x87::loadControlWord(found);
        powerOfTen(0.5L);
        EXPECT_EQ(x87::storedControlWord(), x87::resetControlWord);
        x87::loadControlWord(found);
        powerOfE(0.5L);
        EXPECT_EQ(x87::storedControlWord(), x87::resetControlWord);
    }
}

// What the keys show, as the digits before tidying.
TEST(ExponentialKernels, DigitsOfKnownPowers)
{
    struct Row {
        const char* name;
        long double (*kernel)(long double);
        long double power;
        const char* digitsBegin;
    };
    const Row rows[] = {
        {"2^0.5", powerOfTwo, 0.5L, "1.41421356237309504"},
        // The 64-bit log2 10 lies below the true value: sixteen nines, not 100.
        {"10^2", powerOfTen, 2.0L, "99.9999999999999999"},
        {"10^1", powerOfTen, 1.0L, "9.99999999999999999"},
        {"e^1", powerOfE, 1.0L, "2.71828182845904523"},
        {"e^-1", powerOfE, -1.0L, "0.36787944117144232"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        x87::resetUnit();
        const std::string text = floatToRawText(row.kernel(row.power), 10).displayText;
        EXPECT_EQ(text.substr(0, std::string_view(row.digitsBegin).size()), row.digitsBegin) << text;
    }
}

}  // namespace
}  // namespace velmora
