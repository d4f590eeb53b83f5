// The x87 layer: control-word handling, the compiler kept in order around it, and the unit's operations
// against known values. Exact bit patterns come from an exact-rational model (Python fractions rounding to
// a 64-bit significand); approximate values from mpmath at 100 digits.
#include "floatfn/x87.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "tests/floatfn/float_bits.h"

namespace velmora {
namespace {

using test::bitsOf;
using test::FloatBits;
using test::fromBits;

// Bit 5 of the status word is the precision (inexact) flag. The low six bits, 0x003F, hold all six
// exception flags: invalid, denormal, zero divide, overflow, underflow and precision.
constexpr std::uint16_t precisionFlag = 0x0020;
constexpr std::uint16_t exceptionFlags = 0x003F;

// Bits 11 to 13 of the status word give the register-stack top, 0 to 7. A call that leaves a value
// on the stack moves it, so comparing two readings shows an imbalance.
unsigned stackTop()
{
    return (x87::statusWord() >> 11) & 7u;
}

TEST(ControlWord, ResetRoundsToNearestWithClearedFlags)
{
    x87::loadControlWord(x87::truncateControlWord);
    ASSERT_EQ(x87::storedControlWord(), x87::truncateControlWord);
    // volatile keeps the compiler from folding 1/3 at build time, so the division runs on the unit
    // and sets the flag that resetUnit must then clear.
    volatile long double one = 1.0L;
    volatile long double third = one / 3.0L;  // inexact: raises the precision flag
    static_cast<void>(third);
    ASSERT_NE(x87::statusWord() & precisionFlag, 0);

    x87::resetUnit();
    EXPECT_EQ(x87::storedControlWord(), x87::resetControlWord);
    EXPECT_EQ(x87::statusWord() & exceptionFlags, 0);

    // Loading each word in turn checks that loadControlWord takes effect in both directions, not
    // only from the reset state.
    x87::loadControlWord(x87::truncateControlWord);
    EXPECT_EQ(x87::storedControlWord(), x87::truncateControlWord);
    x87::loadControlWord(x87::resetControlWord);
    EXPECT_EQ(x87::storedControlWord(), x87::resetControlWord);
}

// The two roundings of one quotient, kept as long double so bitsOf sees all 64 significand bits.
struct Quotients {
    long double nearest;
    long double towardZero;
};

// The same division under both control words. Inlined with constant operands: without the pins the
// compiler folds both quotients at build time into one value rounded to nearest.
[[gnu::always_inline]] inline Quotients divideUnderBothWords(long double numerator, long double denominator)
{
    // Passing the operands ties them to after the reset, so the first division runs under the
    // reset word.
    x87::resetUnit(numerator, denominator);
    long double nearest = numerator / denominator;
    // Taking nearest here makes the first division finish before the truncating word is loaded.
    x87::loadControlWord(x87::truncateControlWord, numerator, denominator, nearest);
    long double towardZero = numerator / denominator;
    // Taking towardZero makes the second division finish before rounding goes back to nearest.
    x87::resetUnit(towardZero);
    return {nearest, towardZero};
}

TEST(ControlWord, PinnedArithmeticRoundsByTheWordLoadedBeforeIt)
{
    struct Row {
        const char* name;
        Quotients quotients;
        FloatBits nearest;
        FloatBits towardZero;
    };
    // For 1/3 the significand bits are 1010… repeating, and after the 64th bit comes 1 then 0101…,
    // more than half a unit. So nearest rounds …AA up to …AB, while toward zero keeps …AA. 1/10
    // (1100…) behaves the same way, giving …CD and …CC.
    const Row rows[] = {
        {"1 / 3", divideUnderBothWords(1.0L, 3.0L), {0x3FFD, 0xAAAAAAAAAAAAAAAB}, {0x3FFD, 0xAAAAAAAAAAAAAAAA}},
        {"-1 / 3", divideUnderBothWords(-1.0L, 3.0L), {0xBFFD, 0xAAAAAAAAAAAAAAAB}, {0xBFFD, 0xAAAAAAAAAAAAAAAA}},
        {"2 / 3", divideUnderBothWords(2.0L, 3.0L), {0x3FFE, 0xAAAAAAAAAAAAAAAB}, {0x3FFE, 0xAAAAAAAAAAAAAAAA}},
        {"1 / 10", divideUnderBothWords(1.0L, 10.0L), {0x3FFB, 0xCCCCCCCCCCCCCCCD}, {0x3FFB, 0xCCCCCCCCCCCCCCCC}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(bitsOf(row.quotients.nearest), row.nearest);
        EXPECT_EQ(bitsOf(row.quotients.towardZero), row.towardZero);
    }
}

TEST(Constants, RoundByTheControlWord)
{
    struct Row {
        const char* name;
        long double (*load)();
        FloatBits nearest;
        FloatBits towardZero;
    };
    // log2 10 has a 0 after its 64th bit, so both settings give the value below the true one.
    const Row rows[] = {
        {"pi", x87::pi, {0x4000, 0xC90FDAA22168C235}, {0x4000, 0xC90FDAA22168C234}},
        {"log2 10", x87::log2Ten, {0x4000, 0xD49A784BCD1B8AFE}, {0x4000, 0xD49A784BCD1B8AFE}},
        {"log2 e", x87::log2E, {0x3FFF, 0xB8AA3B295C17F0BC}, {0x3FFF, 0xB8AA3B295C17F0BB}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the reset word, so its first load is rounded to nearest whatever
        // word the previous row left loaded.
        x87::resetUnit();
        EXPECT_EQ(bitsOf(row.load()), row.nearest);
        x87::loadControlWord(x87::truncateControlWord);
        EXPECT_EQ(bitsOf(row.load()), row.towardZero);
    }
    // Put rounding back to nearest for the tests that follow.
    x87::resetUnit();
}

TEST(Operations, ExactResults)
{
    struct Row {
        const char* name;
        std::function<long double()> compute;
        long double expected;
    };
    const long double inf = std::numeric_limits<long double>::infinity();
    // timesLog2(y, x) gives y × log2 x, so 2.5 × log2 16 = 2.5 × 4 = 10. scale cuts its second
    // argument toward zero before scaling, so 3 × 2^-1.9 becomes 3 × 2^-1 = 1.5.
    const Row rows[] = {
        {"log2 8 is 3", [] { return x87::timesLog2(1.0L, 8.0L); }, 3.0L},
        {"2.5 × log2 16", [] { return x87::timesLog2(2.5L, 16.0L); }, 10.0L},
        {"log2 0 is -inf", [] { return x87::timesLog2(1.0L, 0.0L); }, -inf},
        {"2^1 - 1", [] { return x87::twoToPowerMinusOne(1.0L); }, 1.0L},
        {"2^-1 - 1", [] { return x87::twoToPowerMinusOne(-1.0L); }, -0.5L},
        {"2^0 - 1", [] { return x87::twoToPowerMinusOne(0.0L); }, 0.0L},
        {"scale cuts 3.9 to 3", [] { return x87::scale(1.0L, 3.9L); }, 8.0L},
        {"scale cuts -1.9 to -1", [] { return x87::scale(3.0L, -1.9L); }, 1.5L},
        {"sqrt 2", [] { return x87::squareRoot(2.0L); }, fromBits({0x3FFF, 0xB504F333F9DE6484})},
        {"sqrt -0 keeps the sign", [] { return x87::squareRoot(-0.0L); }, -0.0L},
        {"sqrt -1 is the negative default NaN", [] { return x87::squareRoot(-1.0L); },
         fromBits({0xFFFF, 0xC000000000000000})},
        {"atan2(1, 0) is pi/2", [] { return x87::arcTangent(1.0L, 0.0L); }, fromBits({0x3FFF, 0xC90FDAA22168C235})},
        {"atan2(0, -1) is pi", [] { return x87::arcTangent(0.0L, -1.0L); }, fromBits({0x4000, 0xC90FDAA22168C235})},
        {"sin 0", [] { return x87::sine(0.0L); }, 0.0L},
        {"cos 0", [] { return x87::cosine(0.0L); }, 1.0L},
    };
    // The rows run under the reset word, rounding to nearest.
    x87::resetUnit();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Bits are compared rather than values, so that the NaN row can match at all and -0 is
        // told from +0.
        EXPECT_EQ(bitsOf(row.compute()), bitsOf(row.expected));
    }
}

TEST(Operations, TranscendentalsNearKnownValues)
{
    struct Row {
        const char* name;
        std::function<long double()> compute;
        long double expected;  // mpmath, 100 digits
    };
    // atan2(±1, -1) is ±3π/4 ≈ ±2.356, so these rows check that the quadrant is taken from the
    // signs of both arguments.
    const Row rows[] = {
        {"sin 0.5", [] { return x87::sine(0.5L); }, 0.479425538604203000273287935216L},
        {"cos 0.5", [] { return x87::cosine(0.5L); }, 0.877582561890372716116281582604L},
        {"sin of sincos 0.5", [] { return x87::sineCosine(0.5L).sine; }, 0.479425538604203000273287935216L},
        {"cos of sincos 0.5", [] { return x87::sineCosine(0.5L).cosine; }, 0.877582561890372716116281582604L},
        {"tan 0.5", [] { return x87::partialTangent(0.5L); }, 0.546302489843790513255179465780L},
        {"sin pi/6", [] { return x87::sine(x87::pi() / 6.0L); }, 0.5L},
        {"atan2(1, -1) lies in the second quadrant", [] { return x87::arcTangent(1.0L, -1.0L); },
         2.35619449019234492884698253746L},
        {"atan2(-1, -1) lies in the third quadrant", [] { return x87::arcTangent(-1.0L, -1.0L); },
         -2.35619449019234492884698253746L},
    };
    x87::resetUnit();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // LDBL_EPSILON is 2^-63 for the 80-bit format, so each result may differ from the expected
        // value by up to eight times that, relative to its size.
        EXPECT_LE(std::fabs(row.compute() - row.expected), 8 * LDBL_EPSILON * std::fabs(row.expected));
    }
}

// For |x| >= 2^63 the unit does not reduce the argument and pushes no second value; the layer must still
// hand back exactly two values or the register stack would fill up and later arithmetic give NaN.
TEST(Operations, ArgumentsBeyondTwoToThe63KeepTheStackBalanced)
{
    x87::resetUnit();
    // top is read once after the reset. Each of the nine rounds makes four calls, so even one
    // value left behind per call would exceed the eight registers well before the last round.
    const unsigned top = stackTop();
    for (const long double x : {0x1p63L, -0x1p70L, 1e300L}) {
        SCOPED_TRACE(testing::Message() << x);
        for (int round = 0; round < 9; ++round) {
            // Past 2^63 the unit leaves the operand unchanged, so each result is x itself.
            EXPECT_EQ(x87::partialTangent(x), x);
            const x87::SineCosine both = x87::sineCosine(x);
            EXPECT_EQ(both.sine, x);
            EXPECT_EQ(both.cosine, x);
            EXPECT_EQ(x87::sine(x), x);
        }
        EXPECT_EQ(stackTop(), top);
    }
    long double two = 2.0L;
    // pin keeps 2 + 1 from being folded at build time, so the sum is done on the unit after the
    // loop and would come out NaN if the stack had filled.
    x87::pin(two);
    EXPECT_EQ(two + 1.0L, 3.0L);
}

TEST(Operations, IntegerConversionsRoundByTheControlWord)
{
    // The unit's integer indefinite is the most negative integer of the width. A value that is out
    // of range, infinite or NaN converts to it.
    constexpr std::int64_t indefinite64 = std::numeric_limits<std::int64_t>::min();
    constexpr std::int32_t indefinite32 = std::numeric_limits<std::int32_t>::min();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    struct Row {
        long double value;
        std::uint16_t controlWord;
        std::int64_t to64;
        std::int32_t to32;
        long double rounded;
    };
    // 2^31 fits in 64 bits but not in 32, so only toInt32 gives the indefinite. -2^63 is exactly
    // the lowest int64, so its conversion equals the indefinite by value.
    const Row rows[] = {
        {2.5L, x87::resetControlWord, 2, 2, 2.0L},  // ties go to even
        {3.5L, x87::resetControlWord, 4, 4, 4.0L},
        {-2.7L, x87::resetControlWord, -3, -3, -3.0L},
        {3.9L, x87::truncateControlWord, 3, 3, 3.0L},
        {-2.7L, x87::truncateControlWord, -2, -2, -2.0L},
        {0x1p31L, x87::truncateControlWord, 0x80000000, indefinite32, 0x1p31L},
        {-0x1p63L, x87::truncateControlWord, indefinite64, indefinite32, -0x1p63L},  // fits: the lowest value
        {0x1p63L, x87::truncateControlWord, indefinite64, indefinite32, 0x1p63L},
        {inf, x87::truncateControlWord, indefinite64, indefinite32, inf},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.value << " under " << std::hex << row.controlWord);
        // Each row loads its own word, so ties-to-even and truncation are checked on the same
        // three conversions.
        x87::loadControlWord(row.controlWord);
        EXPECT_EQ(x87::toInt64(row.value), row.to64);
        EXPECT_EQ(x87::toInt32(row.value), row.to32);
        EXPECT_EQ(x87::roundToInteger(row.value), row.rounded);
    }
    EXPECT_EQ(x87::toInt64(nan), indefinite64);
    // Read back as a number, the indefinite is -2^63. 2^63 - 1 needs all 64 significand bits, so
    // it converts exactly.
    EXPECT_EQ(x87::fromInt64(indefinite64), -0x1p63L);
    EXPECT_EQ(x87::fromInt64(0x7FFFFFFFFFFFFFFF), 9223372036854775807.0L);
    // Leave the unit rounding to nearest with cleared flags for later tests.
    x87::resetUnit();
}

}  // namespace
}  // namespace velmora
