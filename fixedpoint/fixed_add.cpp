#include "fixedpoint/fixed_add.h"

#include "fixedpoint/digits.h"

namespace velmora {
namespace {

// Appends zeros to the fraction until it counts `digits` digits.
void scaleFraction(FixedNumber& number, std::uint32_t digits, unsigned base)
{
    number.fractionPart *= basePower(base, digits - number.fractionDigits);
    number.fractionDigits = digits;
}

// Compares the magnitudes of two aligned numbers: the integer parts first, then the fractions, which count
// the same number of digits and so compare as whole numbers.
bool smallerMagnitude(const FixedNumber& first, const FixedNumber& second)
{
    if (first.integerPart != second.integerPart) return first.integerPart < second.integerPart;
    return first.fractionPart < second.fractionPart;
}

bool equalMagnitudes(const FixedNumber& first, const FixedNumber& second)
{
    return first.integerPart == second.integerPart && first.fractionPart == second.fractionPart;
}

FixedResult finish(FixedNumber result, PointCarry carry, unsigned base)
{
    const FixedStatus status = carryAcrossPoint(result, carry, base);
    if (status != FixedStatus::Ok) return FixedResult::failure(status);
    return {result, FixedStatus::Ok};
}

FixedResult addMagnitudes(const AlignedOperands& operands, bool negative, unsigned base)
{
    const FixedNumber& first = operands.first;
    const FixedNumber& second = operands.second;
    if (first.integerPart > largestInteger - second.integerPart) {
        return FixedResult::failure(FixedStatus::Overflow);
    }
    FixedNumber sum = first;
    sum.integerPart += second.integerPart;
    sum.fractionPart += second.fractionPart;
    sum.negative = negative;
    return finish(sum, PointCarry::AfterAddition, base);
}

FixedResult subtractMagnitudes(const FixedNumber& larger, const FixedNumber& smaller, bool negative, unsigned base)
{
    FixedNumber difference = larger;
    difference.integerPart -= smaller.integerPart;
    difference.fractionPart -= smaller.fractionPart;  // may wrap; carryAcrossPoint settles the borrow
    difference.negative = negative;
    return finish(difference, PointCarry::AfterSubtraction, base);
}

// first + (sign-adjusted) second. `secondNegative` is the sign the second operand enters the sum with, and
// `zeroNegative` the sign of an exact zero from two equal magnitudes of opposite signs.
FixedResult signedSum(const FixedNumber& first, const FixedNumber& second, bool secondNegative, bool zeroNegative,
                      unsigned base)
{
    if (!isWellFormed(first, base) || !isWellFormed(second, base)) return FixedResult::failure(FixedStatus::Malformed);
    const AlignedOperands operands = alignOperands(first, second, base);
    if (first.negative == secondNegative) return addMagnitudes(operands, first.negative, base);
    if (equalMagnitudes(operands.first, operands.second)) {
        return subtractMagnitudes(operands.first, operands.second, zeroNegative, base);
    }
    if (smallerMagnitude(operands.first, operands.second)) {
        return subtractMagnitudes(operands.second, operands.first, secondNegative, base);
    }
    return subtractMagnitudes(operands.first, operands.second, first.negative, base);
}

}  // namespace

AlignedOperands alignOperands(const FixedNumber& first, const FixedNumber& second, unsigned base)
{
    AlignedOperands aligned{first, second};
    if (first.fractionDigits < second.fractionDigits) {
        scaleFraction(aligned.first, second.fractionDigits, base);
    } else if (second.fractionDigits < first.fractionDigits) {
        scaleFraction(aligned.second, first.fractionDigits, base);
    }
    return aligned;
}

FixedStatus carryAcrossPoint(FixedNumber& result, PointCarry carry, unsigned base)
{
    const Uint128 unit = basePower(base, result.fractionDigits);
    if (result.fractionPart >= unit) {
        if (carry == PointCarry::AfterAddition) {
            if (result.integerPart == largestInteger) return FixedStatus::Overflow;
            result.fractionPart -= unit;
            ++result.integerPart;
        } else {
            // The fraction half wrapped around 2^128; adding the unit back wraps it to the true difference.
            result.fractionPart += unit;
            --result.integerPart;
        }
    }
    dropZeroFraction(result);
    return FixedStatus::Ok;
}

FixedResult fixedAdd(const FixedNumber& first, const FixedNumber& second, unsigned base)
{
    return signedSum(first, second, second.negative, first.negative, base);
}

FixedResult fixedSubtract(const FixedNumber& first, const FixedNumber& second, unsigned base)
{
    return signedSum(first, second, !second.negative, false, base);
}

}  // namespace velmora
