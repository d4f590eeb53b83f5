/*
 * Each power is MPFR's matching exponential, applied to the 80-bit argument and rounded to 80 bits
 * by mpfr::nearestOf.
 */
#include "floatfn/exponential_kernels.h"

#include "floatfn/mpfr_bridge.h"

namespace velmora {

Float80 powerOfTwo(Float80 y)
{
    return mpfr::nearestOf(mpfr_exp2, y);
}

Float80 powerOfTen(Float80 y)
{
    return mpfr::nearestOf(mpfr_exp10, y);
}

Float80 powerOfE(Float80 y)
{
    return mpfr::nearestOf(mpfr_exp, y);
}

}  // namespace velmora
