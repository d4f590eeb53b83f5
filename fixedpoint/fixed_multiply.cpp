/*
 * Multiplies or divides two fixed-point numbers by turning each into the whole number of all its
 * digits (wholeDigits), combining them exactly in wide integers, and putting the point back:
 * placeProductPoint for a product, divideWide for a quotient. Two whole numbers skip this and
 * multiply directly in 128 bits. Each entry point checks that both numbers are well formed in the
 * base before any arithmetic.
 */
#include "fixedpoint/fixed_multiply.h"

#include "fixedpoint/uint128.h"
#include "fixedpoint/wide_division.h"
#include "fixedpoint/wide_integer.h"

#include <algorithm>

namespace velmora {
namespace {

// Puts the point back into an exact product of `fractionDigits` fraction digits (up to 38), rounding the
// fraction to 19 digits on the twentieth.
FixedResult placeProductPoint(const WideInteger& product, unsigned fractionDigits, unsigned base)
{
    // The unit is base^fractionDigits, so quotient and remainder split the product at the point:
    // 1.5 x 2.5 in base 10 is 15 x 25 = 375 over 10^2, integer 3 and fraction 75.
    const WideInteger unit = widePower(base, fractionDigits);
    const WideInteger integerPart = product / unit;
    if (!fitsUint128(integerPart)) return FixedResult::failure(FixedStatus::Overflow);

    FixedResult result;
    FixedNumber& number = result.number;
    number.integerPart = lowUint128(integerPart);
    WideInteger fraction = product % unit;
    bool roundUp = false;
    // Past 19 digits the fraction keeps its top 19, and the twentieth digit, isolated by dividing
    // by base^(extra - 1) and taking it modulo the base, decides the rounding: 2 * digit >= base
    // means at least half.
    if (fractionDigits > maxFractionDigits) {
        const WideInteger belowTwentieth = widePower(base, fractionDigits - maxFractionDigits - 1);
        const WideInteger kept = fraction / (belowTwentieth * base);
        const auto twentiethDigit = static_cast<unsigned>(lowUint128((fraction / belowTwentieth) % base));
        roundUp = 2 * twentiethDigit >= base;
        fraction = kept;
        fractionDigits = maxFractionDigits;
    }
    number.fractionPart = lowUint128(fraction);
    number.fractionDigits = fractionDigits;
    // The raise fails only when a carry would take the integer part past 2^128 - 1.
    if (roundUp && !raiseLastFractionDigit(number, base)) return FixedResult::failure(FixedStatus::Overflow);
    dropTrailingZeros(number, base);
    return result;
}

}  // namespace

FixedResult scaledMultiplyDivide(const FixedNumber& first, const FixedNumber& second, ScaledOperation operation,
                                 unsigned base)
{
    if (!isWellFormed(first, base) || !isWellFormed(second, base)) return FixedResult::failure(FixedStatus::Malformed);

    FixedResult result;
    if (operation == ScaledOperation::Multiply) {
        result = placeProductPoint(wholeDigits(first, base) * wholeDigits(second, base),
                                   first.fractionDigits + second.fractionDigits, base);
    } else {
        // Scaling the shorter fraction to the longer makes both digit strings count the same fraction
        // digits, so their quotient is the quotient of the two numbers.
        const std::uint32_t digits = std::max(first.fractionDigits, second.fractionDigits);
        result = divideWide(wholeDigits(first, base) * widePower(base, digits - first.fractionDigits),
                            wholeDigits(second, base) * widePower(base, digits - second.fractionDigits), base);
    }
    // The sign is set only on success, so a zero result still takes it when exactly one operand is
    // negative.
    if (result.ok()) result.number.negative = first.negative != second.negative;
    return result;
}

FixedResult fixedMultiply(const FixedNumber& first, const FixedNumber& second, unsigned base)
{
    if (!isWellFormed(first, base) || !isWellFormed(second, base)) return FixedResult::failure(FixedStatus::Malformed);
    // Any fraction takes the scaled path; otherwise the integer parts are multiplied in 128 bits.
    if (first.fractionPart != 0 || second.fractionPart != 0) {
        return scaledMultiplyDivide(first, second, ScaledOperation::Multiply, base);
    }
    FixedResult result;
    if (multiplyOverflows(first.integerPart, second.integerPart, result.number.integerPart)) {
        return FixedResult::failure(FixedStatus::Overflow);
    }
    result.number.negative = first.negative != second.negative;
    return result;
}

FixedResult fixedDivide(const FixedNumber& first, const FixedNumber& second, unsigned base)
{
    // Division always takes the scaled path, which checks both numbers itself.
    return scaledMultiplyDivide(first, second, ScaledOperation::Divide, base);
}

}  // namespace velmora
