/*
 * Divides once for the integer quotient, then scales the remainder by base^19 and divides again to
 * get the nineteen fraction digits. The last digit is raised when a remainder is still left, and
 * the trailing zeros are dropped after that.
 */
#include "fixedpoint/wide_division.h"

namespace velmora {

FixedResult divideWide(const WideInteger& dividend, const WideInteger& divisor, unsigned base)
{
    if (divisor == 0) return FixedResult::failure(FixedStatus::DivisionByZero);
    const WideInteger integerQuotient = dividend / divisor;
    // This check must come before lowUint128, which keeps only the low 128 bits.
    if (!fitsUint128(integerQuotient)) return FixedResult::failure(FixedStatus::Overflow);

    // The nineteen fraction digits in one step: the remainder scaled by base^19, divided once more.
    const WideInteger scaledRemainder = (dividend % divisor) * widePower(base, maxFractionDigits);
    FixedResult result;
    FixedNumber& quotient = result.number;
    quotient.integerPart = lowUint128(integerQuotient);
    quotient.fractionPart = lowUint128(scaledRemainder / divisor);
    quotient.fractionDigits = maxFractionDigits;
    // The raise can carry into integerPart, so it can overflow even when the integer quotient
    // fitted.
    if (scaledRemainder % divisor != 0 && !raiseLastFractionDigit(quotient, base)) {
        return FixedResult::failure(FixedStatus::Overflow);
    }
    dropTrailingZeros(quotient, base);
    return result;
}

}  // namespace velmora
