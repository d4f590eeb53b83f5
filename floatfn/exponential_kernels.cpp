#include "floatfn/exponential_kernels.h"

#include "floatfn/x87.h"

namespace velmora {

long double powerOfTwo(long double y)
{
    x87::loadControlWord(x87::truncateControlWord, y);
    // The unit's 2^f - 1 takes only -1 <= f <= 1, so the integer part goes to the exponent by scaling.
    const long double whole = x87::roundToInteger(y);
    const long double fraction = y - whole;
    const long double power = x87::twoToPowerMinusOne(fraction) + 1.0L;
    long double result = x87::scale(1.0L, whole) * power;
    x87::loadControlWord(x87::resetControlWord, result);
    return result;
}

long double powerOfTen(long double y)
{
    long double exponent = y * x87::log2Ten();
    return powerOfTwo(exponent);
}

long double powerOfE(long double y)
{
    long double exponent = y * x87::log2E();
    return powerOfTwo(exponent);
}

}  // namespace velmora
