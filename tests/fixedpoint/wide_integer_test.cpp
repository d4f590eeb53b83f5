// The 512-bit integer of the exact engine's intermediates against exact values: tables of sums, differences,
// products, shifts and long divisions computed with Python's integers (wide_integer_cases.py prints them),
// among them the divisions whose quotient limbs need correcting, and seeded random operands of every length
// checked against GMP's integers, an independent implementation.
#include "fixedpoint/wide_integer.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "tests/support/property_seed.h"

namespace velmora {
namespace {

// Reads "0x..." digit by digit, with the type's own shift and sum.
WideInteger fromHex(std::string_view text)
{
    WideInteger value;
    for (char digit : text.substr(2)) {
        const int nibble = digit <= '9' ? digit - '0' : digit - 'a' + 10;
        value = (value << 4) + static_cast<std::uint64_t>(nibble);
    }
    return value;
}

std::string shown(const WideInteger& value)
{
    return ::testing::PrintToString(value);
}

struct ArithmeticCase {
    std::string_view operation;
    std::string_view first;
    std::string_view second;  // the number of bits for "<<"
    std::string_view expected;
};

WideInteger apply(std::string_view operation, const WideInteger& first, std::string_view second)
{
    if (operation == "<<") return first << static_cast<unsigned>(std::stoul(std::string(second)));
    const WideInteger other = fromHex(second);
    if (operation == "+") return first + other;
    if (operation == "-") return first - other;
    return first * other;
}

TEST(WideInteger, SumsDifferencesProductsAndShiftsWrapModulo2To512)
{
    // clang-format off
    const ArithmeticCase rows[] = {
        {"+", "0xffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", "0x1", "0x0"},  // the carry runs through every limb and out
        {"+", "0xffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", "0xffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", "0x1fffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffe"},  // a carry out of every limb
        {"-", "0x0", "0x1", "0xffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"},  // the borrow runs through every limb and out
        {"-", "0x10000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000", "0x100000007", "0xfffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffefffffff9"},  // a borrow through fourteen limbs
        {"x", "0xffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", "0xffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", "0xfffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffe0000000000000000000000000000000000000000000000000000000000000001"},  // the largest product that does not wrap
        {"x", "0x80000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000", "0x2", "0x0"},  // a product of exactly 2^512 wraps to zero
        {"x", "0x1800000000000000000000000000000000000000000000000000000000000000000000003039", "0x100000000000000000000000000000000000000000000000000000000000000063", "0x9480000030390000000000000000000000000000000000000000000000000000000000012a60b"},  // a product whose high limbs wrap
        {"x", "0xffffffff", "0xffffffff", "0xfffffffe00000001"},  // one limb by one limb fills two
        {"<<", "0x1", "511", "0x80000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"},  // the top bit
        {"<<", "0x1000000000000000000000000000000000000000000000000000000000000000000080000003", "100", "0x10000000000000000000000000000000000000000000000000000000000000000000800000030000000000000000000000000"},  // a shift across limbs
        {"<<", "0x10000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001", "128", "0x100000000000000000000000000000000"},  // whole limbs, the top ones dropped
        {"<<", "0x3039", "0", "0x3039"},  // no shift
    };
    // clang-format on
    for (const ArithmeticCase& row : rows) {
        SCOPED_TRACE(std::string(row.first) + " " + std::string(row.operation) + " " + std::string(row.second));
        EXPECT_EQ(shown(apply(row.operation, fromHex(row.first), row.second)), row.expected);
    }
}

struct DivisionCase {
    std::string_view dividend;
    std::string_view divisor;
    std::string_view quotient;
    std::string_view remainder;
};

TEST(WideInteger, LongDivisionGivesQuotientAndRemainder)
{
    // clang-format off
    const DivisionCase rows[] = {
        {"0x10000000000000000", "0x100000001", "0xffffffff", "0x1"},  // the first guess of a quotient limb is a whole limb too large
        {"0xffffffff0000000000000000", "0x80000000ffffffff", "0x1fffffffa", "0x7fffffffa"},  // a guess two too large, corrected against the divisor's second limb
        {"0xffffffff000000000000000000000000", "0x10000000000000001", "0xfffffffeffffffff", "0x100000001"},  // the divisor is added back after the subtraction
        {"0x80000000ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", "0x8000000000000000000000000000000000000000000000000000000000000001", "0x100000001fffffffffffffffffffffffffffffffffffffffffffffffffffffffd", "0x7ffffffe00000000000000000000000000000000000000000000000000000002"},  // a dividend of all sixteen limbs
        {"0xffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", "0xfffffffffffffffffffffffffffffffffffffffffffffffffff", "0x1000000000000000000000000000000000000000000000000001", "0x0"},  // the engine's largest product by its largest divisor
        {"0xffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", "0xffffffff", "0x100000001000000010000000100000001000000010000000100000001000000010000000100000001000000010000", "0xffff"},  // one limb of divisor, all ones
        {"0x4b3b4ca85a86c47a098a223fffffffffb4c4b357a5793b85f675ddc000000000", "0x8ac7230489e80000", "0x8ac7230489e7ffffffffffffffffffff7538dcfb76180000", "0x0"},  // 38 fraction digits by ten to the nineteenth
        {"0x1000000000000000000000000", "0x1000000000000000000000001", "0x0", "0x1000000000000000000000000"},  // a dividend below its divisor
        {"0x1000000000000000000000005", "0x1000000000000000000000005", "0x1", "0x0"},  // a dividend equal to its divisor
        {"0x100000000000000000000000000000000000000000080000000", "0x8000000000000000", "0x20000000000000000000000000000000000", "0x80000000"},  // a divisor whose top bit needs no shift
    };
    // clang-format on
    for (const DivisionCase& row : rows) {
        SCOPED_TRACE(std::string(row.dividend) + " / " + std::string(row.divisor));
        EXPECT_EQ(shown(fromHex(row.dividend) / fromHex(row.divisor)), row.quotient);
        EXPECT_EQ(shown(fromHex(row.dividend) % fromHex(row.divisor)), row.remainder);
    }
}

TEST(WideInteger, ConvertsTo128BitsAndBack)
{
    const Uint128 largest = largestInteger;
    EXPECT_EQ(lowUint128(toWide(largest)), largest);
    EXPECT_EQ(shown(toWide(largest)), "0xffffffffffffffffffffffffffffffff");
    EXPECT_TRUE(fitsUint128(toWide(largest)));
    EXPECT_FALSE(fitsUint128(toWide(largest) + 1));
    const Uint128 mixed = (Uint128{0x0123456789abcdefULL} << 64) | 0xfedcba9876543210ULL;
    EXPECT_EQ(lowUint128(toWide(mixed)), mixed);
    EXPECT_EQ(shown(widePower(10, 38)), "0x4b3b4ca85a86c47a098a224000000000");  // 10^38, by Python
    EXPECT_EQ(shown(widePower(16, 0)), "0x1");
}

// A random number of 1 to `limbs` 32-bit limbs, most of them of the kinds that carries, borrows and quotient
// guesses go wrong on: all ones, a lone top bit, zero.
mpz_class randomOperand(std::mt19937_64& random, int limbs)
{
    constexpr std::uint32_t kinds[] = {0, 1, 0xffffffff, 0x80000000, 0x7fffffff, 0xfffffffe};
    const int count = std::uniform_int_distribution<int>(1, limbs)(random);
    mpz_class value;
    for (int i = 0; i < count; ++i) {
        const std::uint64_t pick = random();
        const std::uint32_t limb = pick % 3 == 0 ? static_cast<std::uint32_t>(pick >> 32) : kinds[(pick >> 8) % 6];
        value = (value << 32) + limb;
    }
    return value;
}

std::string hexOf(const mpz_class& value)
{
    return "0x" + value.get_str(16);
}

TEST(WideInteger, AgreesWithGmpOnSeededRandomOperands)
{
    const std::uint64_t seed = test::propertySeed();
    SCOPED_TRACE(test::propertySeedNote(seed));
    std::mt19937_64 random(seed);
    const mpz_class wrap = mpz_class(1) << 512;
    for (int pair = 0; pair < 20000; ++pair) {
        const mpz_class a = randomOperand(random, 16);
        mpz_class b = randomOperand(random, 16);
        if (b == 0) b = 1;
        const WideInteger wideA = fromHex(hexOf(a));
        const WideInteger wideB = fromHex(hexOf(b));
        const std::string operands = hexOf(a) + " and " + hexOf(b);
        mpz_class sum = (a + b) % wrap;
        mpz_class difference = (a - b + wrap) % wrap;
        mpz_class product = (a * b) % wrap;
        ASSERT_EQ(shown(wideA + wideB), hexOf(sum)) << operands;
        ASSERT_EQ(shown(wideA - wideB), hexOf(difference)) << operands;
        ASSERT_EQ(shown(wideA * wideB), hexOf(product)) << operands;
        ASSERT_EQ(shown(wideA / wideB), hexOf(a / b)) << operands;
        ASSERT_EQ(shown(wideA % wideB), hexOf(a % b)) << operands;
    }
}

}  // namespace
}  // namespace velmora
