#include "fixedpoint/convert_base.h"

#include "fixedpoint/digits.h"
#include "fixedpoint/wide_integer.h"

namespace velmora {

FixedResult convertFixedBase(const FixedNumber& number, unsigned fromBase, unsigned toBase)
{
    if (!isWellFormed(number, fromBase) || !isSupportedBase(toBase))
        return FixedResult::failure(FixedStatus::Malformed);

    FixedNumber converted{.integerPart = number.integerPart, .negative = number.negative};
    if (number.fractionPart != 0) {
        // The fraction is fractionPart / fromBase^fractionDigits; in units of toBase^-19 it is that times
        // toBase^19, rounded to nearest with a tie going up: floor((2 * scaled + denominator) / (2 * denominator)).
        // The widest numerator, 16^19 * 16^19, is 2^152 and fits the wide integers easily.
        const WideInteger denominator = widePower(fromBase, number.fractionDigits);
        const WideInteger scaled = toWide(number.fractionPart) * widePower(toBase, maxFractionDigits);
        const WideInteger units = (2 * scaled + denominator) / (2 * denominator);
        converted.fractionPart = lowUint128(units);
        converted.fractionDigits = maxFractionDigits;
        if (converted.fractionPart == basePower(toBase, maxFractionDigits)) {
            if (converted.integerPart == largestInteger) return FixedResult::failure(FixedStatus::Overflow);
            ++converted.integerPart;
            converted.fractionPart = 0;
        }
    }
    dropTrailingZeros(converted, toBase);
    return {converted, FixedStatus::Ok};
}

}  // namespace velmora
