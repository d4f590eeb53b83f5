// The 80-bit value type: its contract (exact integers, the integer conversions, invalid operations, the
// order), and on x86 a seeded comparison with the processor's own 80-bit arithmetic, which the software
// arithmetic must match bit for bit in both rounding directions.
#include "floatfn/float80.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include <mpfr.h>

#include "tests/floatfn/float_bits.h"

namespace velmora {
namespace {

using test::bitsOf;
using test::exactly;
using test::FloatBits;

constexpr Rounding nearest = Rounding::ToNearest;
constexpr Rounding towardZero = Rounding::TowardZero;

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
        EXPECT_EQ(toInt64(Float80::fromInteger(row.integer), nearest), row.integer);
    }
    EXPECT_EQ(bitsOf(Float80::fromUnsigned(~std::uint64_t{0})), (FloatBits{0x403E, ~std::uint64_t{0}}));
}

TEST(Float80, IntegerConversionsRoundAndGiveIndefiniteOutsideTheType)
{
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
    const Float80 ascending[] = {-infinity, -largest,          -exactly(1),    -smallestSubnormal,
                                 Float80{}, smallestSubnormal, smallestNormal, exactly(1),
                                 largest,   infinity};
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        SCOPED_TRACE(testing::Message() << ascending[i] << " < " << ascending[i + 1]);
        EXPECT_LT(ascending[i], ascending[i + 1]);
        EXPECT_GT(ascending[i + 1], ascending[i]);
        EXPECT_NE(ascending[i], ascending[i + 1]);
    }
    EXPECT_EQ(Float80{}, -Float80{});
    EXPECT_FALSE(sameBits(Float80{}, -Float80{}));
    const Float80 nan = Float80::invalid();
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < exactly(1) || nan > exactly(1) || nan <= nan);
}

// ----- The same bits as the x87 unit --------------------------------------------------------------------

bool longDoubleIsX87()
{
    return std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384;
}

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

Float80 fromLongDouble(long double value)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &value, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + sizeof significand,
                sizeof signAndExponent);
    return Float80::fromBits(signAndExponent, significand);
}

// Operands that reach every path: ordinary numbers, numbers a few bits apart (whose sums and differences
// cancel or tie), the edges of the range, subnormals, zeros of both signs and infinities. Half the pairs
// have a second operand made from the first, at the exponent distances where aligning the smaller term
// changes how many bits it loses (none, one, the 63 guard bits and the 64 kept, all of them) and with a
// significand equal or close to the first's, so that sums carry into the next exponent and differences
// cancel to zero or to a few bits.
class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : random_(seed) {}

    std::pair<Float80, Float80> nextPair()
    {
        const Float80 a = next();
        const int exponent = a.biasedExponent();
        if (random_() % 2 == 0 || exponent == 0 || !a.isFinite()) return {a, next()};
        return {a, relatedTo(a)};
    }

private:
    Float80 next()
    {
        const std::uint64_t bits = random_();
        const bool negative = (bits & 1) != 0;
        std::uint64_t significand = randomSignificand((bits >> 1) & 3);
        int exponent = 0;
        switch ((bits >> 3) % 8) {
        case 0: exponent = static_cast<int>(random_() % 0x7FFF); break;       // anywhere
        case 1: exponent = 0x7FFE - static_cast<int>(random_() % 70); break;  // near overflow
        case 2: exponent = static_cast<int>(random_() % 70); break;           // near and in the subnormals
        case 3: return special(bits >> 6);
        default: exponent = 0x3FFF + static_cast<int>(random_() % 140) - 70; break;  // ordinary
        }
        if (exponent == 0) significand >>= 1 + random_() % 63;  // a subnormal
        return Float80::fromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent), significand);
    }

    // A normal significand: anything, or short (exact results and ties are then common), or just above or
    // just below a power of two (products and quotients of these round up into the next exponent).
    std::uint64_t randomSignificand(std::uint64_t shape)
    {
        switch (shape) {
        case 0: return (random_() | Float80::integerBit) & (~std::uint64_t{0} << (random_() % 64));
        case 1: return Float80::integerBit + random_() % 16;
        case 2: return ~std::uint64_t{0} - random_() % 16;
        default: return random_() | Float80::integerBit;
        }
    }

    Float80 relatedTo(Float80 a)
    {
        constexpr int distances[] = {0, 0, 1, 2, 62, 63, 64, 65, 66, 127, 128, 129, 130, 200};
        int distance = distances[random_() % std::size(distances)];
        if (distance == 200) distance += static_cast<int>(random_() % 0x7FFF);
        // Below or above the first operand; whichever stays in the normal range, or the same exponent.
        int exponent = a.biasedExponent() + (random_() % 2 == 0 ? distance : -distance);
        if (exponent < 1 || exponent > 0x7FFE) exponent = 2 * a.biasedExponent() - exponent;
        if (exponent < 1 || exponent > 0x7FFE) exponent = a.biasedExponent();
        std::uint64_t significand = a.significand();
        switch (random_() % 4) {
        case 0: break;
        case 1: significand += random_() % 8 - 4; break;
        default: significand = randomSignificand(random_() % 4); break;
        }
        significand |= Float80::integerBit;
        const bool negative = random_() % 2 == 0;
        return Float80::fromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent), significand);
    }

    static Float80 special(std::uint64_t which)
    {
        const Float80 values[] = {Float80{},      -Float80{}, infinity,    -infinity,      smallestSubnormal,
                                  smallestNormal, largest,    -exactly(1), exactly(1, -1), exactly(3)};
        return values[which % std::size(values)];
    }

    std::mt19937_64 random_;
};

// The seed is fixed so that a run repeats; VELMORA_PROPERTY_SEED tries another.
std::uint64_t propertySeed()
{
    if (const char* text = std::getenv("VELMORA_PROPERTY_SEED")) return std::strtoull(text, nullptr, 10);
    return 20261213;
}

// The correctly rounded result of a + b, a - b, a × b, a / b or √a (op 0 to 4) in the 80-bit format,
// computed by MPFR alone: at precision 64 in the format's exponent range, with its subnormals. It decides
// where the x87 unit and the calculator disagree, so it shares no code with the calculator.
Float80 correctlyRounded(int op, Float80 a, Float80 b, Rounding rounding)
{
    constexpr int bias = Float80::exponentBias;
    const mpfr_exp_t savedMinimum = mpfr_get_emin();
    const mpfr_exp_t savedMaximum = mpfr_get_emax();
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
    const auto toMpfr = [](mpfr_t out, Float80 x) {
        if (x.isInfinite())
            mpfr_set_inf(out, x.signBitSet() ? -1 : 1);
        else if (x.isZero())
            mpfr_set_zero(out, x.signBitSet() ? -1 : 1);
        else
            mpfr_set_uj_2exp(out, x.significand(), (x.biasedExponent() == 0 ? 1 : x.biasedExponent()) - bias - 63,
                             MPFR_RNDN);
        if (x.signBitSet() && !x.isZero() && !x.isInfinite()) mpfr_neg(out, out, MPFR_RNDN);
    };
    MPFR_DECL_INIT(first, 64);
    MPFR_DECL_INIT(second, 64);
    MPFR_DECL_INIT(result, 64);
    toMpfr(first, a);
    toMpfr(second, b);
    const mpfr_rnd_t mode = rounding == nearest ? MPFR_RNDN : MPFR_RNDZ;
    int inexact = 0;
    switch (op) {
    case 0: inexact = mpfr_add(result, first, second, mode); break;
    case 1: inexact = mpfr_sub(result, first, second, mode); break;
    case 2: inexact = mpfr_mul(result, first, second, mode); break;
    case 3: inexact = mpfr_div(result, first, second, mode); break;
    default: inexact = mpfr_sqrt(result, first, mode); break;
    }
    mpfr_subnormalize(result, inexact, mode);
    const bool negative = mpfr_signbit(result) != 0;
    Float80 rounded = Float80::invalid();
    if (mpfr_inf_p(result)) {
        rounded = Float80::infinity(negative);
    } else if (mpfr_zero_p(result)) {
        rounded = negative ? -Float80{} : Float80{};
    } else if (!mpfr_nan_p(result)) {
        // MPFR's exponent e puts the value in [2^(e-1), 2^e); below the normal numbers the significand is
        // the value in units of the smallest subnormal.
        const mpfr_exp_t exponent = mpfr_get_exp(result) - 1 + bias;
        mpfr_abs(result, result, MPFR_RNDN);
        mpfr_mul_2si(result, result, exponent >= 1 ? 63 - (exponent - bias) : bias + 62, MPFR_RNDN);
        const auto field = static_cast<std::uint16_t>(exponent >= 1 ? exponent : 0);
        rounded = Float80::fromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | field),
                                    mpfr_get_uj(result, MPFR_RNDN));
    }
    mpfr_set_emin(savedMinimum);
    mpfr_set_emax(savedMaximum);
    return rounded;
}

// Under qemu (the i386 preset) the x87 unit is emulated in software, and the emulation may round otherwise.
// The emulator says it is there through VELMORA_EMULATOR, which cmake/i686-linux-gnu.cmake has qemu set.
const char* x87Emulator()
{
    return std::getenv("VELMORA_EMULATOR");
}

TEST(Float80, ArithmeticMatchesTheX87UnitBitForBit)
{
    if (!longDoubleIsX87()) GTEST_SKIP() << "long double is not the x87 80-bit type on this processor";
    const std::uint64_t seed = propertySeed();
    constexpr int pairs = 40000;
    OperandSource source(seed);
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
                const Float80 reference = correctlyRounded(op, a, b, rounding);
                testing::Message what;
                what << "seed " << seed << " (VELMORA_PROPERTY_SEED), pair " << pair << ": " << a << ' ' << names[op]
                     << ' ' << b << (rounding == nearest ? " to nearest" : " toward zero") << " gives " << software[op]
                     << ", the x87 unit " << fromLongDouble(hardware[op]) << ", MPFR " << reference;
                if (sameBits(software[op], reference) && x87Emulator() != nullptr) {
                    if (emulationFaults++ == 0) firstEmulationFault = what.GetString();
                    continue;
                }
                ADD_FAILURE() << what;
                return;
            }
        }
    }
    if (emulationFaults > 0) {
        GTEST_SKIP() << "the x87 unit that " << x87Emulator() << " emulates rounded " << emulationFaults
                     << " results otherwise than MPFR and the calculator, which agreed on each (the first: "
                     << firstEmulationFault << ")";
    }
}

}  // namespace
}  // namespace velmora
