// The powers behind the keys 2^x, 10^x and e^x: 2, 10 or e raised to an 80-bit power, each the exact power
// rounded once to the nearest 80-bit value. Whole powers are exact while in range (10^15 is 1000000000000000,
// 2^-1 is 0.5). A power too large for the format is an infinity, one too small a subnormal or 0, and a NaN
// power gives the NaN of invalid operations. They only compute: keeping the result and showing it is the
// caller's business.
#pragma once

#include "floatfn/float80.h"

namespace velmora {

Float80 powerOfTwo(Float80 y);
Float80 powerOfTen(Float80 y);
Float80 powerOfE(Float80 y);

}  // namespace velmora
