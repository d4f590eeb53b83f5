// Fixed-width integers wider than 128 bits for the intermediates of exact products and quotients: a number's
// digits read as one whole number reach 2^204 (a 128-bit integer part and nineteen base-16 fraction digits),
// a product of two of them 2^408. Boost.Multiprecision's 512-bit unsigned integer holds all of them without
// allocating. Only the exact engine's products, quotients, powers and base conversion use them.
#pragma once

#include "fixedpoint/fixed_number.h"

#include <boost/multiprecision/cpp_int.hpp>

namespace velmora {

using WideInteger = boost::multiprecision::uint512_t;

WideInteger toWide(Uint128 value);

bool fitsUint128(const WideInteger& value);

// The low 128 bits; callers check fitsUint128 first.
Uint128 lowUint128(const WideInteger& value);

// base^exponent, exact for every exponent the engine uses (up to 38: the fraction digits of a product).
WideInteger widePower(unsigned base, unsigned exponent);

// All the digits of `number`, its point dropped, read as one whole number in `base`: the magnitude times
// base^fractionDigits (1.25 gives 125).
WideInteger wholeDigits(const FixedNumber& number, unsigned base);

}  // namespace velmora
