// The encodings that no key produces: unnormals, pseudo-zeros, pseudo-denormals, pseudo-infinities and
// pseudo-NaNs. The arithmetic reads each as the number its fields spell and answers with the encoding that
// it gives that number, so such an operand can never pass through an operation unchanged.
#include "floatfn/float80.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/floatfn/float_bits.h"

namespace velmora {
namespace {

using test::bitsOf;
using test::exactly;

TEST(Float80, EncodingsThatNoKeyProducesReadAsTheNumberTheySpell)
{
    struct Row {
        const char* name;
        Float80 encoding;
        Float80 sameNumber;  // the encoding that arithmetic gives the number
    };
    const Row rows[] = {
        {"unnormal 0.5", Float80::fromBits(0x3FFF, 0x4000000000000000), exactly(1, -1)},
        {"unnormal -3 × 2^-62", Float80::fromBits(0xC000, 3), -exactly(3, -62)},
        {"unnormal in the subnormal range", Float80::fromBits(0x0001, 0x4000000000000000),
         Float80::fromBits(0x0000, 0x4000000000000000)},
        {"pseudo-zero", Float80::fromBits(0x4000, 0), Float80{}},
        {"negative pseudo-zero", Float80::fromBits(0xC000, 0), -Float80{}},
        // The x87 unit too reads a pseudo-denormal with the exponent of the smallest normal numbers.
        {"pseudo-denormal", Float80::fromBits(0x0000, 0xC000000000000000),
         Float80::fromBits(0x0001, 0xC000000000000000)},
        {"pseudo-infinity", Float80::fromBits(0xFFFF, 0), Float80::infinity(true)},
        {"pseudo-NaN", Float80::fromBits(0x7FFF, 0x4000000000000000), Float80::invalid()},
    };
    const Float80 partners[] = {Float80{},
                                -Float80{},
                                exactly(1),
                                exactly(3),
                                -exactly(3, -2),
                                Float80::fromBits(0x0000, 1),
                                Float80::fromBits(0x7FFE, ~std::uint64_t{0})};
    using Operation = Float80 (*)(Float80, Float80, Rounding);
    const Operation operations[] = {add, subtract, multiply, divide};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (const Rounding rounding : {Rounding::ToNearest, Rounding::TowardZero}) {
            EXPECT_EQ(bitsOf(squareRoot(row.encoding, rounding)), bitsOf(squareRoot(row.sameNumber, rounding)));
            for (const Float80 partner : partners) {
                SCOPED_TRACE(testing::Message() << "with " << partner);
                for (const Operation operation : operations) {
                    EXPECT_EQ(bitsOf(operation(row.encoding, partner, rounding)),
                              bitsOf(operation(row.sameNumber, partner, rounding)));
                    EXPECT_EQ(bitsOf(operation(partner, row.encoding, rounding)),
                              bitsOf(operation(partner, row.sameNumber, rounding)));
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmora
