// The four basic operations held against GNU MPFR on every processor. Seeded operand pairs, mostly normal
// numbers with normal results (the case that the arithmetic computes in integers of its own), go through
// +, −, × and ÷ in both rounding directions, and each result must have the bits of MPFR's correctly rounded
// result at 64 bits in the 80-bit format's exponent range with its subnormals. The oracle
// (tests/floatfn/mpfr_oracle.h) shares no code with the arithmetic and, unlike the x87 unit, exists on every
// processor.
#include "floatfn/float80.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <mpfr.h>

#include "tests/floatfn/float_operands.h"
#include "tests/floatfn/mpfr_oracle.h"
#include "tests/support/property_seed.h"

namespace velmora {
namespace {

using test::correctlyRounded;
using test::OperandMix;
using test::OperandSource;
using test::Operation;
using test::propertySeed;
using test::propertySeedNote;

TEST(Float80, ArithmeticMatchesMpfrBitForBit)
{
    struct Operator {
        const char* name;
        Float80 (*arithmetic)(Float80, Float80, Rounding);
        Operation oracle;
    };
    const Operator operators[] = {
        {"+", add, mpfr_add},
        {"-", subtract, mpfr_sub},
        {"×", multiply, mpfr_mul},
        {"/", divide, mpfr_div},
    };
    const std::uint64_t seed = propertySeed();
    constexpr int pairs = 50000;
    OperandSource source(seed, OperandMix::MostlyNormal);
    for (int pair = 0; pair < pairs; ++pair) {
        const auto [a, b] = source.nextPair();
        for (const Rounding rounding : {Rounding::ToNearest, Rounding::TowardZero}) {
            for (const Operator& op : operators) {
                const Float80 result = op.arithmetic(a, b, rounding);
                const Float80 expected = correctlyRounded(op.oracle, a, b, rounding);
                if (sameBits(result, expected)) continue;
                ADD_FAILURE() << propertySeedNote(seed) << ", pair " << pair << ": " << a << ' ' << op.name << ' ' << b
                              << (rounding == Rounding::ToNearest ? " to nearest" : " toward zero") << " gives "
                              << result << ", MPFR " << expected;
                return;
            }
        }
    }
}

}  // namespace
}  // namespace velmora
