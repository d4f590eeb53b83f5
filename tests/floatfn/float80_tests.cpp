// The 80-bit value type: its contract (exact integers, the integer conversions, invalid operations, the
// order), and on x86 a seeded comparison with the processor's own 80-bit arithmetic, which the software
// arithmetic must match bit for bit in both rounding directions.
#include "floatfn/float80.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <cstdlib>
#include <limits>
#include <string>

#include <mpfr.h>

#include "tests/floatfn/float_bits.h"
#include "tests/floatfn/float_operands.h"
#include "tests/floatfn/mpfr_oracle.h"
#include "tests/support/property_seed.h"

namespace velmora {
namespace {

using test::bitsOf;
using test::correctlyRounded;
using test::correctlyRoundedSquareRoot;
using test::exactly;
using test::FloatBits;
using test::OperandSource;
using test::propertySeed;
using test::propertySeedNote;

constexpr Rounding nearest = Rounding::ToNearest;
constexpr Rounding towardZero = Rounding::TowardZero;

// The largest finite value has biased exponent 0x7FFE with all 64 significand bits set; the
// smallest subnormal has exponent field 0 and only the lowest bit; the smallest normal has
// exponent 1 and just the integer bit, 2^-16382.
const Float80 largest = Float80::fromBits(0x7FFE, ~std::uint64_t{0});
const Float80 smallestSubnormal = Float80::fromBits(0x0000, 1);
const Float80 smallestNormal = Float80::fromBits(0x0001, Float80::integerBit);
const Float80 infinity = Float80::infinity(false);

TEST(Float80, IntegersAreExact)
{
    struct Row {
        std::int64_t integer;
        FloatBits expected;
    };
    // 2^63 - 1 has 63 significant bits, so its exponent is 0x3FFF + 62 = 0x403D and its
    // significand is shifted left once, leaving the last bit 0. -2^63 is the sign bit plus 0x3FFF
    // + 63 = 0xC03E.
    const Row rows[] = {
        {0, {0x0000, 0}},
        {1, {0x3FFF, 0x8000000000000000}},
        {-12, {0xC002, 0xC000000000000000}},
        {std::numeric_limits<std::int64_t>::max(), {0x403D, 0xFFFFFFFFFFFFFFFE}},
        {std::numeric_limits<std::int64_t>::min(), {0xC03E, 0x8000000000000000}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.integer);
        EXPECT_EQ(bitsOf(Float80::fromInteger(row.integer)), row.expected);
        // Each integer here is exact in 64 bits, so converting back to nearest must return it
        // unchanged.
        EXPECT_EQ(toInt64(Float80::fromInteger(row.integer), nearest), row.integer);
    }
    // All 64 bits set needs the whole significand, so the exponent is 0x3FFF + 63 = 0x403E.
    EXPECT_EQ(bitsOf(Float80::fromUnsigned(~std::uint64_t{0})), (FloatBits{0x403E, ~std::uint64_t{0}}));
}

TEST(Float80, IntegerConversionsRoundAndGiveIndefiniteOutsideTheType)
{
    // The int64 minimum doubles as the answer for anything outside the type, including infinity
    // and NaN, so 2^63, one past the largest int64, gives it too.
    constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
    struct Row {
        const char* name;
        Float80 value;
        Rounding rounding;
        std::int64_t expected;
    };
    const Row rows[] = {
        {"2.5 to nearest", exactly(5, -1), nearest, 2},  // halves go to even
        {"3.5 to nearest", exactly(7, -1), nearest, 4},
        {"-2.5 toward zero", -exactly(5, -1), towardZero, -2},
        {"-2.75 to nearest", -exactly(11, -2), nearest, -3},
        {"2^63", exactly(1, 63), towardZero, indefinite},
        {"2^63 - 1/2 to nearest", exactly((std::uint64_t{1} << 63) - 1, 0), nearest, 9223372036854775807},
        {"infinity", infinity, towardZero, indefinite},
        {"NaN", Float80::invalid(), towardZero, indefinite},
        {"the smallest subnormal", smallestSubnormal, nearest, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(toInt64(row.value, row.rounding), row.expected);
    }
    // 2^31 is out of range and gives the int32 minimum, while -2^31 is in range and converts to
    // the same value exactly, so the two cannot be told apart by the result.
    EXPECT_EQ(toInt32(exactly(1, 31), towardZero), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(toInt32(-exactly(1, 31), towardZero), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(toInt32(exactly(0x7FFFFFFF), towardZero), 0x7FFFFFFF);
}

TEST(Float80, RoundToIntegerKeepsSignsAndTiesToEven)
{
    struct Row {
        Float80 value;
        Rounding rounding;
        Float80 expected;
    };
    // The negative fractions that round to zero must keep their sign as -0, and 2^70 is already an
    // integer, so it comes back unchanged.
    const Row rows[] = {
        {exactly(5, -1), nearest, exactly(2)},     {exactly(7, -1), nearest, exactly(4)},
        {exactly(7, -1), towardZero, exactly(3)},  {-exactly(1, -2), nearest, -Float80{}},
        {-exactly(3, -2), towardZero, -Float80{}}, {exactly(1, 70), nearest, exactly(1, 70)},
        {-infinity, nearest, -infinity},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.value);
        EXPECT_EQ(bitsOf(roundToInteger(row.value, row.rounding)), bitsOf(row.expected));
    }
}

TEST(Float80, SpecialResults)
{
    const Float80 zero;
    struct Row {
        const char* name;
        Float80 result;
        Float80 expected;
    };
    // A subnormal is its significand times 2^-16445, so 2^-16382 / 8 = 2^-16385 has significand
    // 2^60. Half the smallest subnormal lies exactly between 0 and it and ties to the even 0, and
    // 1.5 of it ties between 1 and 2 and goes to 2. Toward zero, an overflow stops at the largest
    // finite value instead of infinity.
    const Row rows[] = {
        {"0 / 0", divide(zero, zero, nearest), Float80::invalid()},
        {"∞ - ∞", subtract(infinity, infinity, nearest), Float80::invalid()},
        {"0 × ∞", multiply(zero, infinity, nearest), Float80::invalid()},
        {"√-1", squareRoot(-exactly(1), nearest), Float80::invalid()},
        {"√-0", squareRoot(-zero, nearest), -zero},
        {"1 / -0", divide(exactly(1), -zero, nearest), -infinity},
        {"1 - 1", subtract(exactly(1), exactly(1), towardZero), zero},
        {"-0 + -0", add(-zero, -zero, nearest), -zero},
        {"overflow to nearest", multiply(largest, exactly(2), nearest), infinity},
        {"overflow toward zero", multiply(largest, exactly(2), towardZero), largest},
        {"gradual underflow", divide(smallestNormal, exactly(1, 3), nearest), Float80::fromBits(0, 1ull << 60)},
        {"half the smallest subnormal ties to 0", divide(smallestSubnormal, exactly(2), nearest), zero},
        {"three halves of it round to even", multiply(smallestSubnormal, exactly(3, -1), nearest),
         Float80::fromBits(0, 2)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(bitsOf(row.result), bitsOf(row.expected));
    }
}

TEST(Float80, OrdersLikeTheNumbers)
{
    // Each neighbouring pair must compare strictly in all three ways, so the order includes the
    // signed infinities and the subnormals on both sides of zero.
    const Float80 ascending[] = {-infinity, -largest,          -exactly(1),    -smallestSubnormal,
                                 Float80{}, smallestSubnormal, smallestNormal, exactly(1),
                                 largest,   infinity};
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        SCOPED_TRACE(testing::Message() << ascending[i] << " < " << ascending[i + 1]);
        EXPECT_LT(ascending[i], ascending[i + 1]);
        EXPECT_GT(ascending[i + 1], ascending[i]);
        EXPECT_NE(ascending[i], ascending[i + 1]);
    }
    // +0 and -0 compare equal although their bits differ, which is why the other tests compare
    // with bitsOf or sameBits.
    EXPECT_EQ(Float80{}, -Float80{});
    EXPECT_FALSE(sameBits(Float80{}, -Float80{}));
    const Float80 nan = Float80::invalid();
    EXPECT_FALSE(nan == nan);
    // NaN is unordered: no comparison with it holds, not even with itself.
    EXPECT_FALSE(nan < exactly(1) || nan > exactly(1) || nan <= nan);
}

// ----- The same bits as the x87 unit --------------------------------------------------------------------

bool longDoubleIsX87()
{
    // These limits are those of the x87 extended format, a 64-bit significand with an exponent
    // reaching 16384, so the tests below may reinterpret its bytes.
    return std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;
}

// Builds the long double from its first ten bytes in x86 order: the 8-byte significand first, then
// the 2-byte sign and exponent.
long double toLongDouble(Float80 value)
{
    long double result = 0.0L;
    const std::uint64_t significand = value.significand();
    const std::uint16_t signAndExponent = value.signAndExponent();
    std::memcpy(&result, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&result) + sizeof significand, &signAndExponent,
                sizeof signAndExponent);
    return result;
}

// The inverse of toLongDouble; it reads only the first ten bytes and ignores any padding.
Float80 fromLongDouble(long double value)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + sizeof significand,
                sizeof signAndExponent);
    return Float80::fromBits(signAndExponent, significand);
}

// Under qemu (the i386 preset) the x87 unit is emulated in software, and the emulation may round otherwise.
// The emulator says it is there through VELMORA_EMULATOR, which cmake/i686-linux-gnu.cmake has qemu set.
const char* x87Emulator()
{
    // Null when the variable is unset, that is, when the tests run on real hardware.
    return std::getenv("VELMORA_EMULATOR");
}

TEST(Float80, ArithmeticMatchesTheX87UnitBitForBit)
{
    // Without the x87 format, the memcpy layout of toLongDouble and fromLongDouble would be
    // meaningless, so the test is skipped.
    if (!longDoubleIsX87()) GTEST_SKIP() << "long double is not the x87 80-bit type on this processor";
    const std::uint64_t seed = propertySeed();
    constexpr int pairs = 40000;
    OperandSource source(seed);
    // The mode in force before the test is put back right after the hardware operations, so the
    // software arithmetic and gtest run under it.
    const int savedRounding = std::fegetround();
    int emulationFaults = 0;
    std::string firstEmulationFault;
    for (int pair = 0; pair < pairs; ++pair) {
        const auto [a, b] = source.nextPair();
        for (const Rounding rounding : {nearest, towardZero}) {
            std::fesetround(rounding == nearest ? FE_TONEAREST : FE_TOWARDZERO);
            // Every operand and result passes through volatile memory, so that the compiler computes each
            // result here, under the rounding just set, and not after it is set back.
            volatile long double x = toLongDouble(a);
            volatile long double y = toLongDouble(b);
            // The square root takes only the first operand, as squareRoot(a) does below.
            volatile long double results[] = {x + y, x - y, x * y, x / y, __builtin_sqrtl(x)};
            std::fesetround(savedRounding);
            const long double hardware[] = {results[0], results[1], results[2], results[3], results[4]};
            const Float80 software[] = {add(a, b, rounding), subtract(a, b, rounding), multiply(a, b, rounding),
                                        divide(a, b, rounding), squareRoot(a, rounding)};
            const char* names[] = {"+", "-", "×", "/", "√"};
            for (int op = 0; op < 5; ++op) {
                if (sameBits(fromLongDouble(hardware[op]), software[op])) continue;
                // Where they disagree, the correctly rounded result decides: a calculator that has it is right,
                // and only an emulated unit may then be wrong.
                const test::Operation operations[] = {mpfr_add, mpfr_sub, mpfr_mul, mpfr_div};
                // Only the four binary operations have an MPFR counterpart in the operations
                // table, so the fifth, the square root, uses its own oracle.
                const Float80 reference =
                    op < 4 ? correctlyRounded(operations[op], a, b, rounding) : correctlyRoundedSquareRoot(a, rounding);
                testing::Message what;
                what << propertySeedNote(seed) << ", pair " << pair << ": " << a << ' ' << names[op] << ' ' << b
                     << (rounding == nearest ? " to nearest" : " toward zero") << " gives " << software[op]
                     << ", the x87 unit " << fromLongDouble(hardware[op]) << ", MPFR " << reference;
                // A disagreement is excused only when the software matches MPFR and an emulator is
                // present; any other mismatch fails the test and ends it at the first offending
                // pair.
                if (sameBits(software[op], reference) && x87Emulator() != nullptr) {
                    // Only the message of the first excused disagreement is kept, to report with
                    // the count.
                    if (emulationFaults++ == 0) firstEmulationFault = what.GetString();
                    continue;
                }
                ADD_FAILURE() << what;
                return;
            }
        }
    }
    // Excused disagreements make the test skip instead of pass, so an emulated run never counts as
    // a full match.
    if (emulationFaults > 0) {
        GTEST_SKIP() << "the x87 unit that " << x87Emulator() << " emulates rounded " << emulationFaults
                     << " results otherwise than MPFR and the calculator, which agreed on each (the first: "
                     << firstEmulationFault << ")";
    }
}

}  // namespace
}  // namespace velmora
