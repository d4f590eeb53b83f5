// The three exponential kernels behind the keys 2^x, 10^x and e^x and the float path of x^N: 2, 10 or e
// raised to an 80-bit power. They split the power into its integer and fractional parts and compute with
// rounding toward zero, so that an inexact power comes out slightly small, never large. They only compute:
// storing the result into the calculator's registers and showing it is the caller's business.
#pragma once

namespace velmora {

// 2^y. Runs under truncateControlWord, whatever it finds, and leaves resetControlWord loaded. Whole powers
// are exact while in range (2^3 is 8, 2^-1 is 0.5). A power too large for the format gives the largest
// finite value (a cut toward zero never reaches an infinity), one too small gives 0, and y = ±∞ or NaN
// gives NaN.
long double powerOfTwo(long double y);

// 10^y as 2^(y × log2 10) and e^y as 2^(y × log2 e), with the unit's 64-bit constants. The product rounds
// by the control word the caller has loaded (round to nearest after the reset the keys perform); then as
// powerOfTwo. Because the 64-bit log2 10 lies below the true value, 10^2 comes out just below 100.
long double powerOfTen(long double y);
long double powerOfE(long double y);

}  // namespace velmora
