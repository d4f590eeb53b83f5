#include "floatfn/exponential_kernels.h"

#include "floatfn/mpfr_bridge.h"

namespace velmora {
namespace {

Float80 nearestPower(int (*power)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), Float80 y)
{
    const mpfr::Value exponent(y);
    mpfr::Value result;
    const int inexact = power(result, exponent, MPFR_RNDN);
    return mpfr::finishIn80Bits(result, inexact, MPFR_RNDN);
}

}  // namespace

Float80 powerOfTwo(Float80 y)
{
    return nearestPower(mpfr_exp2, y);
}

Float80 powerOfTen(Float80 y)
{
    return nearestPower(mpfr_exp10, y);
}

Float80 powerOfE(Float80 y)
{
    return nearestPower(mpfr_exp, y);
}

}  // namespace velmora
