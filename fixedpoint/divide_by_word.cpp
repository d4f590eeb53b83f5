/*
 * Divides one wide integer by another into a non-negative fixed-point quotient: the integer
 * quotient, then nineteen fraction digits whose last is raised when any remainder is left, then
 * closing zeros trimmed.
 */
#include "fixedpoint/divide_by_word.h"

#include "fixedpoint/digits.h"

#include <limits>

namespace velmora {

FixedResult divideByWord(const WideInteger& dividend, const WideInteger& divisor, unsigned base)
{
    FixedResult result;
    // A zero divisor gives DivisionByZero with a zero number, never a quotient.
    if (divisor == 0) {
        result.status = FixedStatus::DivisionByZero;
        return result;
    }
    const WideInteger integerQuotient = dividend / divisor;
    if (!fitsUint128(integerQuotient)) {
        result.status = FixedStatus::Overflow;
        return result;
    }

    // The nineteen fraction digits in one step: the remainder scaled by base^19, divided once more.
    const WideInteger scaledRemainder = (dividend % divisor) * widePower(base, maxFractionDigits);
    FixedNumber& quotient = result.number;
    quotient.integerPart = lowUint128(integerQuotient);
    quotient.fractionPart = lowUint128(scaledRemainder / divisor);
    quotient.fractionDigits = maxFractionDigits;
    // Digits left over raise the nineteenth digit: 1 / 3 in base 10 gives 3333333333333333333,
    // raised to 3333333333333333334.
    if (scaledRemainder % divisor != 0) {
        ++quotient.fractionPart;
        // Nineteen top digits raised carry one into the integer part, which must not pass the
        // 128-bit maximum.
        if (quotient.fractionPart == basePower(base, maxFractionDigits)) {
            quotient.fractionPart = 0;
            if (quotient.integerPart == std::numeric_limits<Uint128>::max()) {
                return {FixedNumber{}, FixedStatus::Overflow};
            }
            ++quotient.integerPart;
        }
    }
    dropTrailingZeros(quotient, base);
    return result;
}

}  // namespace velmora
