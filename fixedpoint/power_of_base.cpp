#include "fixedpoint/power_of_base.h"

#include "fixedpoint/uint128.h"
#include "fixedpoint/wide_division.h"

namespace velmora {
namespace {

// x^n by repeated squaring; false when the power does not fit 128 bits.
bool wholePower(Uint128 x, Uint128 n, Uint128& power)
{
    power = 1;
    while (n != 0) {
        if ((n & 1) != 0 && multiplyOverflows(power, x, power)) return false;
        n >>= 1;
        // A square that overflows is needed only if a higher bit of the exponent is still to come, and then
        // the power would overflow too.
        if (n != 0 && multiplyOverflows(x, x, x)) return false;
    }
    return true;
}

}  // namespace

FixedResult powerOfBase(const FixedNumber& powerBase, const FixedNumber& exponent, unsigned numberBase)
{
    if (!isWellFormed(powerBase, numberBase) || !isWellFormed(exponent, numberBase) || powerBase.fractionPart != 0
        || exponent.fractionPart != 0) {
        return FixedResult::failure(FixedStatus::Malformed);
    }
    const Uint128 n = exponent.integerPart;
    const bool reciprocal = exponent.negative && n != 0;
    const bool negative = powerBase.negative && (n & 1) != 0;

    FixedResult result;
    Uint128 power = 0;
    if (wholePower(powerBase.integerPart, n, power)) {
        result = reciprocal ? divideWide(1, toWide(power), numberBase)
                            : FixedResult{FixedNumber{.integerPart = power}, FixedStatus::Ok};
    } else if (reciprocal) {
        // 1 / x^n with x^n at least 2^128, beyond every base^19: the first nineteen digits are zeros and
        // the quotient goes on, so the nineteenth is raised to 1.
        result.number = FixedNumber{.fractionPart = 1, .fractionDigits = maxFractionDigits};
    } else {
        result = FixedResult::failure(FixedStatus::Overflow);
    }
    if (result.ok()) result.number.negative = negative;
    return result;
}

}  // namespace velmora
