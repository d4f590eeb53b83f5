// Seeded operand pairs for the tests that hold the 80-bit arithmetic against an oracle. The pairs reach
// every path of the arithmetic: ordinary numbers, pairs a chosen number of bits apart (whose sums carry,
// cancel or tie), the edges of the range, subnormals, zeros and infinities. How often each kind comes up is a
// choice of the test, so that one aimed at the common case spends its pairs there.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

#include "floatfn/float80.h"

namespace velmora::test {

// How often each kind of first operand comes up. Every path weighs the kinds as the comparison with the x87
// unit always has; mostly normal spends most pairs on normal operands a moderate distance apart, whose
// results are normal too, and keeps a few of every other kind.
enum class OperandMix : std::uint8_t { EveryPath, MostlyNormal };

// Half the pairs have a second operand made from the first, at the exponent distances where aligning the
// smaller term changes how many bits it loses (none, one, the 63 guard bits and the 64 kept, all of them)
// and with a significand equal or close to the first's, so that sums carry into the next exponent and
// differences cancel to zero or to a few bits. The sequence depends only on the seed and the mix.
class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed, OperandMix mix = OperandMix::EveryPath)
        : random_(seed), weights_(mix == OperandMix::EveryPath ? &everyPath : &mostlyNormal)
    {
    }

    std::pair<Float80, Float80> nextPair()
    {
        const Float80 a = next();
        const int exponent = a.biasedExponent();
        if (random_() % 2 == 0 || exponent == 0 || !a.isFinite()) return {a, next()};
        return {a, relatedTo(a)};
    }

private:
    // The kinds of operand, in the order of the weights below.
    enum Kind : std::uint8_t { Anywhere, NearOverflow, NearSubnormals, Special, Ordinary, kindCount };
    using Weights = std::array<int, kindCount>;
    static constexpr Weights everyPath = {1, 1, 1, 1, 4};
    static constexpr Weights mostlyNormal = {2, 1, 1, 1, 27};

    Kind kindOf(std::uint64_t bits) const
    {
        int total = 0;
        for (const int weight : *weights_) total += weight;
        auto pick = static_cast<int>(bits % static_cast<std::uint64_t>(total));
        int kind = 0;
        while (pick >= (*weights_)[kind]) pick -= (*weights_)[kind++];
        return static_cast<Kind>(kind);
    }

    Float80 next()
    {
        const std::uint64_t bits = random_();
        const bool negative = (bits & 1) != 0;
        std::uint64_t significand = randomSignificand((bits >> 1) & 3);
        int exponent = 0;
        switch (kindOf(bits >> 3)) {
        case Anywhere: exponent = static_cast<int>(random_() % 0x7FFF); break;
        case NearOverflow: exponent = 0x7FFE - static_cast<int>(random_() % 70); break;
        case NearSubnormals: exponent = static_cast<int>(random_() % 70); break;
        case Special: return special(bits >> 8);
        case Ordinary:
        case kindCount: exponent = 0x3FFF + static_cast<int>(random_() % 140) - 70; break;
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
        const Float80 infinity = Float80::infinity(false);
        const Float80 values[] = {Float80{},
                                  -Float80{},
                                  infinity,
                                  -infinity,
                                  Float80::fromBits(0x0000, 1),
                                  Float80::fromBits(0x0001, Float80::integerBit),
                                  Float80::fromBits(0x7FFE, ~std::uint64_t{0}),
                                  Float80::fromBits(0xBFFF, Float80::integerBit),
                                  Float80::fromBits(0x3FFE, Float80::integerBit),
                                  Float80::fromBits(0x4000, 0xC000000000000000)};
        return values[which % std::size(values)];
    }

    std::mt19937_64 random_;
    const Weights* weights_;
};

}  // namespace velmora::test
