#include "fixedpoint/wide_integer.h"

#include "fixedpoint/digits.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdio>
#include <ostream>

namespace velmora {
namespace {

constexpr unsigned halfBits = 64;
constexpr std::uint64_t limbBase = std::uint64_t{1} << 32;

std::uint32_t low32(std::uint64_t value)
{
    return static_cast<std::uint32_t>(value);
}

}  // namespace

int WideInteger::usedLimbs() const
{
    int used = limbCount;
    while (used > 0 && limbs_[used - 1] == 0) --used;
    return used;
}

WideInteger operator+(const WideInteger& a, const WideInteger& b)
{
    WideInteger sum;
    std::uint64_t carry = 0;
    for (int i = 0; i < WideInteger::limbCount; ++i) {
        const std::uint64_t limb = std::uint64_t{a.limbs_[i]} + b.limbs_[i] + carry;
        sum.limbs_[i] = low32(limb);
        carry = limb >> WideInteger::limbBits;
    }
    return sum;
}

WideInteger operator-(const WideInteger& a, const WideInteger& b)
{
    WideInteger difference;
    std::uint64_t borrow = 0;
    for (int i = 0; i < WideInteger::limbCount; ++i) {
        const std::uint64_t limb = std::uint64_t{a.limbs_[i]} - b.limbs_[i] - borrow;
        difference.limbs_[i] = low32(limb);
        // A limb that went below zero wrapped into the top half of the 64 bits.
        borrow = limb >> (2 * WideInteger::limbBits - 1);
    }
    return difference;
}

WideInteger operator*(const WideInteger& a, const WideInteger& b)
{
    // Long multiplication over the limbs in use only: the engine's operands fill at most seven of sixteen.
    WideInteger product;
    const int aUsed = a.usedLimbs();
    const int bUsed = b.usedLimbs();
    for (int i = 0; i < aUsed; ++i) {
        const std::uint64_t factor = a.limbs_[i];
        if (factor == 0) continue;
        std::uint64_t carry = 0;
        int j = 0;
        // (2^32 - 1)^2 plus two limbs of 2^32 - 1 is 2^64 - 1: the sum never leaves 64 bits.
        for (; j < bUsed && i + j < WideInteger::limbCount; ++j) {
            const std::uint64_t limb = factor * b.limbs_[j] + product.limbs_[i + j] + carry;
            product.limbs_[i + j] = low32(limb);
            carry = limb >> WideInteger::limbBits;
        }
        // No earlier row reached this limb, so the carry is all of it.
        if (i + j < WideInteger::limbCount) product.limbs_[i + j] = low32(carry);
    }
    return product;
}

WideInteger operator<<(const WideInteger& value, unsigned shift)
{
    assert(shift < WideInteger::bits);
    const int limbShift = static_cast<int>(shift / WideInteger::limbBits);
    const unsigned bitShift = shift % WideInteger::limbBits;
    WideInteger shifted;
    for (int i = WideInteger::limbCount - 1; i >= limbShift; --i) {
        std::uint32_t limb = value.limbs_[i - limbShift] << bitShift;
        if (bitShift != 0 && i - limbShift > 0) {
            limb |= value.limbs_[i - limbShift - 1] >> (WideInteger::limbBits - bitShift);
        }
        shifted.limbs_[i] = limb;
    }
    return shifted;
}

// Long division by limbs, as Knuth gives it (The Art of Computer Programming, volume 2, 4.3.1, algorithm D):
// the divisor is shifted until its top bit is set, so that each quotient limb guessed from the top two limbs
// of the remainder is at most two too large; the guess is corrected against the next limb, and the rare
// guess still one too large is found when the remainder goes below zero, and added back.
void WideInteger::divide(const WideInteger& dividend, const WideInteger& divisor, WideInteger* quotient,
                         WideInteger* remainder)
{
    const int divisorUsed = divisor.usedLimbs();
    const int dividendUsed = dividend.usedLimbs();
    assert(divisorUsed > 0 && "division by zero");
    WideInteger q;
    if (dividendUsed < divisorUsed) {
        if (quotient != nullptr) *quotient = q;
        if (remainder != nullptr) *remainder = dividend;
        return;
    }
    if (divisorUsed == 1) {
        const std::uint64_t single = divisor.limbs_[0];
        std::uint64_t rest = 0;
        for (int j = dividendUsed - 1; j >= 0; --j) {
            const std::uint64_t part = (rest << limbBits) | dividend.limbs_[j];
            q.limbs_[j] = low32(part / single);
            rest = part % single;
        }
        if (quotient != nullptr) *quotient = q;
        if (remainder != nullptr) *remainder = WideInteger(rest);
        return;
    }

    const int n = divisorUsed;
    const int m = dividendUsed - divisorUsed;
    const auto shift = static_cast<unsigned>(std::countl_zero(divisor.limbs_[n - 1]));
    // The limb below `limbs[i]` that a left shift by `shift` brings up into it.
    auto carriedIn = [shift](const Limbs& limbs, int i) -> std::uint32_t {
        return shift == 0 || i == 0 ? 0 : limbs[i - 1] >> (limbBits - shift);
    };
    Limbs v{};
    for (int i = 0; i < n; ++i) v[i] = (divisor.limbs_[i] << shift) | carriedIn(divisor.limbs_, i);
    std::array<std::uint32_t, limbCount + 1> u{};
    for (int i = 0; i < m + n; ++i) u[i] = (dividend.limbs_[i] << shift) | carriedIn(dividend.limbs_, i);
    u[m + n] = shift == 0 ? 0 : dividend.limbs_[m + n - 1] >> (limbBits - shift);

    for (int j = m; j >= 0; --j) {
        const std::uint64_t top = (std::uint64_t{u[j + n]} << limbBits) | u[j + n - 1];
        std::uint64_t guess = top / v[n - 1];
        std::uint64_t guessRest = top % v[n - 1];
        // guess < limbBase is tested first, so the product below stays within 64 bits.
        while (guess >= limbBase || guess * v[n - 2] > ((guessRest << limbBits) | u[j + n - 2])) {
            --guess;
            guessRest += v[n - 1];
            if (guessRest >= limbBase) break;
        }
        // u[j .. j+n] -= guess * v, limb by limb.
        std::uint64_t carry = 0;
        std::uint64_t borrow = 0;
        for (int i = 0; i < n; ++i) {
            const std::uint64_t product = guess * v[i] + carry;
            carry = product >> limbBits;
            const std::uint64_t limb = std::uint64_t{u[i + j]} - low32(product) - borrow;
            u[i + j] = low32(limb);
            borrow = limb >> (2 * limbBits - 1);
        }
        const std::uint64_t last = std::uint64_t{u[j + n]} - carry - borrow;
        u[j + n] = low32(last);
        if ((last >> (2 * limbBits - 1)) != 0) {
            // The guess was one too large: the remainder went below zero, and one divisor goes back.
            --guess;
            std::uint64_t sumCarry = 0;
            for (int i = 0; i < n; ++i) {
                const std::uint64_t limb = std::uint64_t{u[i + j]} + v[i] + sumCarry;
                u[i + j] = low32(limb);
                sumCarry = limb >> limbBits;
            }
            u[j + n] = low32(u[j + n] + sumCarry);
        }
        q.limbs_[j] = low32(guess);
    }
    if (quotient != nullptr) *quotient = q;
    if (remainder != nullptr) {
        WideInteger r;
        for (int i = 0; i < n; ++i) {
            r.limbs_[i] = (u[i] >> shift) | (shift == 0 ? 0 : u[i + 1] << (limbBits - shift));
        }
        *remainder = r;
    }
}

WideInteger operator/(const WideInteger& dividend, const WideInteger& divisor)
{
    WideInteger quotient;
    WideInteger::divide(dividend, divisor, &quotient, nullptr);
    return quotient;
}

WideInteger operator%(const WideInteger& dividend, const WideInteger& divisor)
{
    WideInteger remainder;
    WideInteger::divide(dividend, divisor, nullptr, &remainder);
    return remainder;
}

void PrintTo(const WideInteger& value, std::ostream* out)
{
    *out << "0x";
    int limb = std::max(value.usedLimbs(), 1) - 1;
    char digits[9];
    std::snprintf(digits, sizeof digits, "%x", static_cast<unsigned>(value.limbs_[limb]));
    *out << digits;
    while (--limb >= 0) {
        std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(value.limbs_[limb]));
        *out << digits;
    }
}

WideInteger toWide(Uint128 value)
{
    WideInteger wide;
    for (int i = 0; i < 4; ++i) {
        wide.limbs_[i] = static_cast<std::uint32_t>(static_cast<std::uint64_t>(value >> (32 * i)));
    }
    return wide;
}

bool fitsUint128(const WideInteger& value)
{
    return value.usedLimbs() <= 4;
}

Uint128 lowUint128(const WideInteger& value)
{
    const std::uint64_t high = (std::uint64_t{value.limbs_[3]} << 32) | value.limbs_[2];
    const std::uint64_t low = (std::uint64_t{value.limbs_[1]} << 32) | value.limbs_[0];
    return (Uint128{high} << halfBits) | low;
}

WideInteger widePower(unsigned base, unsigned exponent)
{
    // 16^31 is 2^124: up to that exponent every base's power is a 128-bit integer, computed in the
    // processor's own multiplications; the wide steps are left for the few above it.
    constexpr unsigned exponentIn128Bits = 31;
    const unsigned narrow = std::min(exponent, exponentIn128Bits);
    WideInteger power = toWide(basePower(base, narrow));
    for (unsigned step = narrow; step < exponent; ++step) power *= base;
    return power;
}

WideInteger wholeDigits(const FixedNumber& number, unsigned base)
{
    return toWide(number.integerPart) * widePower(base, number.fractionDigits) + toWide(number.fractionPart);
}

}  // namespace velmora
