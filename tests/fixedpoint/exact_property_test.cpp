// Property test of the exact engine against GMP's rationals, an independent exact computation: for seeded
// random operands in every base, + and - must be exact, and x, / and whole powers must match the exact
// rational result under the nineteen-digit rules (products rounded half-up on the twentieth digit, quotients
// with the nineteenth digit raised when more follow), with an error exactly where the integer part passes
// 128 bits or the divisor is zero. A base conversion must give the value rounded half-up on the nineteenth
// digit of the new base, and a trip through base 16 must bring back every number of bases 2, 8 and 10.
#include "fixedpoint/convert_base.h"
#include "fixedpoint/fixed_add.h"
#include "fixedpoint/fixed_multiply.h"
#include "fixedpoint/format_fixed.h"
#include "fixedpoint/parse_fixed.h"
#include "fixedpoint/power_of_base.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "tests/support/display_value.h"
#include "tests/support/property_seed.h"

namespace velmora {
namespace {

using test::integerPower;
using test::valueOf;

constexpr unsigned bases[] = {2, 8, 10, 16};
constexpr int pairsPerBase = 5000;

const mpz_class twoTo128 = mpz_class(1) << 128;

struct Operand {
    std::string text;
    FixedNumber number;
    mpq_class value;
};

// Both signs, 0 to 18 integer digits and 0 to 19 fraction digits. A third of the operands are made mostly of
// zeros or mostly of top digits, where carries, borrows and roundings happen.
Operand randomOperand(std::mt19937_64& random, unsigned base)
{
    const auto pick = [&random](unsigned below) { return static_cast<unsigned>(random() % below); };
    const unsigned style = pick(6);
    const auto digit = [&]() {
        const unsigned value = style == 0   ? (pick(4) == 0 ? pick(base) : 0)
                               : style == 1 ? (pick(4) == 0 ? pick(base) : base - 1)
                                            : pick(base);
        return "0123456789ABCDEF"[value];
    };
    Operand operand;
    if (pick(2) == 0) operand.text += '-';
    for (unsigned count = pick(19); count != 0; --count) operand.text += digit();
    const unsigned fractionDigits = pick(20);
    if (fractionDigits != 0) operand.text += '.';
    for (unsigned count = fractionDigits; count != 0; --count) operand.text += digit();

    const ParseResult parsed = parseFixed(operand.text, base);
    EXPECT_EQ(parsed.status, FixedStatus::Ok) << operand.text;
    operand.number = parsed.number;
    operand.value = valueOf(operand.text, base);
    return operand;
}

// The exact magnitude rounded to 19 fraction digits as the engine rounds it, in units of base^-19.
enum class Rounding { HalfUpOnTwentiethDigit, RaiseWhenMoreDigits };

mpz_class unitsOf19thDigit(const mpq_class& magnitude, unsigned base, Rounding rounding)
{
    const mpq_class scaled = magnitude * integerPower(base, 19);
    mpz_class units = scaled.get_num() / scaled.get_den();  // floor, the value being positive
    const mpq_class rest = scaled - units;
    if (rounding == Rounding::RaiseWhenMoreDigits ? rest > 0 : rest * 2 >= 1) ++units;
    return units;
}

class ExactProperty : public ::testing::Test {
protected:
    // Checks one result against the exact rational `expected` (already rounded), or the error it implies.
    void expectResult(const FixedResult& result, const mpq_class& expected, unsigned base)
    {
        if (abs(expected) >= twoTo128) {
            EXPECT_EQ(result.status, FixedStatus::Overflow);
            return;
        }
        ASSERT_EQ(result.status, FixedStatus::Ok);
        const std::string text = formatFixed(result.number, base).text;
        EXPECT_EQ(valueOf(text, base), expected) << "shown " << text;
        // A result reads back as the same number: its digit counts are those of its own text.
        EXPECT_EQ(parseFixed(text, base).number, result.number) << "shown " << text;
    }

    void checkPair(const Operand& a, const Operand& b, unsigned base)
    {
        SCOPED_TRACE("base " + std::to_string(base) + ": " + a.text + " and " + b.text);
        expectResult(fixedAdd(a.number, b.number, base), a.value + b.value, base);
        expectResult(fixedSubtract(a.number, b.number, base), a.value - b.value, base);

        const bool negative = a.number.negative != b.number.negative;
        const auto rounded = [&](const mpq_class& exact, Rounding rounding) {
            const mpq_class magnitude(mpq_class(unitsOf19thDigit(abs(exact), base, rounding)) / integerPower(base, 19));
            return negative ? mpq_class(-magnitude) : magnitude;
        };
        const FixedResult product = fixedMultiply(a.number, b.number, base);
        expectResult(product, rounded(a.value * b.value, Rounding::HalfUpOnTwentiethDigit), base);
        if (product.ok()) {
            EXPECT_EQ(product.number.negative, negative);
        }

        const FixedResult quotient = fixedDivide(a.number, b.number, base);
        if (b.value == 0) {
            EXPECT_EQ(quotient.status, FixedStatus::DivisionByZero);
        } else {
            expectResult(quotient, rounded(a.value / b.value, Rounding::RaiseWhenMoreDigits), base);
            if (quotient.ok()) {
                EXPECT_EQ(quotient.number.negative, negative);
            }
        }
    }
};

TEST_F(ExactProperty, OperationsMatchExactRationals)
{
    const std::uint64_t seed = test::propertySeed();
    SCOPED_TRACE(test::propertySeedNote(seed));
    std::mt19937_64 random(seed);
    for (const unsigned base : bases) {
        for (int pair = 0; pair < pairsPerBase && !HasFailure(); ++pair) {
            checkPair(randomOperand(random, base), randomOperand(random, base), base);
        }
    }
}

TEST_F(ExactProperty, WholePowersMatchExactRationals)
{
    const std::uint64_t seed = test::propertySeed();
    SCOPED_TRACE(test::propertySeedNote(seed));
    std::mt19937_64 random(seed);
    for (const unsigned base : bases) {
        for (int trial = 0; trial < 300 && !HasFailure(); ++trial) {
            const long x = static_cast<long>(random() % 41) - 20;
            const long n = static_cast<long>(random() % 201) - 100;
            SCOPED_TRACE("base " + std::to_string(base) + ": " + std::to_string(x) + " ^ " + std::to_string(n));
            const FixedNumber powerBase{.integerPart = static_cast<Uint128>(x < 0 ? -x : x), .negative = x < 0};
            const FixedNumber exponent{.integerPart = static_cast<Uint128>(n < 0 ? -n : n), .negative = n < 0};
            const FixedResult result = powerOfBase(powerBase, exponent, base);
            if (x == 0 && n < 0) {
                EXPECT_EQ(result.status, FixedStatus::DivisionByZero);
                continue;
            }
            mpz_class whole;
            mpz_pow_ui(whole.get_mpz_t(), mpz_class(x).get_mpz_t(), static_cast<unsigned long>(n < 0 ? -n : n));
            if (n >= 0) {
                expectResult(result, mpq_class(whole), base);
                continue;
            }
            const mpz_class units = unitsOf19thDigit(mpq_class(1, abs(whole)), base, Rounding::RaiseWhenMoreDigits);
            mpq_class magnitude(units, integerPower(base, 19));
            magnitude.canonicalize();
            expectResult(result, whole < 0 ? mpq_class(-magnitude) : magnitude, base);
        }
    }
}

TEST_F(ExactProperty, BaseConversionsMatchExactRationals)
{
    const std::uint64_t seed = test::propertySeed();
    SCOPED_TRACE(test::propertySeedNote(seed));
    std::mt19937_64 random(seed);
    for (const unsigned fromBase : bases) {
        for (int trial = 0; trial < pairsPerBase && !HasFailure(); ++trial) {
            const Operand number = randomOperand(random, fromBase);
            for (const unsigned toBase : bases) {
                SCOPED_TRACE(number.text + " from base " + std::to_string(fromBase) + " to base "
                             + std::to_string(toBase));
                const FixedResult converted = convertFixedBase(number.number, fromBase, toBase);
                mpq_class magnitude(unitsOf19thDigit(abs(number.value), toBase, Rounding::HalfUpOnTwentiethDigit),
                                    integerPower(toBase, 19));
                magnitude.canonicalize();
                expectResult(converted, number.number.negative ? mpq_class(-magnitude) : magnitude, toBase);
                if (converted.ok()) {
                    EXPECT_EQ(converted.number.negative, number.number.negative);
                }
            }
            // Nineteen base-16 digits resolve 2^-76, finer than half of 10^-19 and than 19 octal or binary
            // digits, so the trip back rounds to the number itself.
            if (fromBase != 16) {
                const FixedResult there = convertFixedBase(number.number, fromBase, 16);
                ASSERT_TRUE(there.ok());
                const FixedResult back = convertFixedBase(there.number, 16, fromBase);
                ASSERT_TRUE(back.ok());
                EXPECT_EQ(valueOf(formatFixed(back.number, fromBase).text, fromBase), number.value)
                    << number.text << " in base " << fromBase;
            }
        }
    }
}

}  // namespace
}  // namespace velmora
