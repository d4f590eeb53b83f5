// The 128-bit unsigned integer in which the exact engine holds both halves of a number, and its largest
// value. It is a header of its own so that the digit routines (digits.h), which need only the integer,
// and the number type (fixed_number.h), whose routines use the digit routines, do not include each other.
#pragma once

namespace velmora {

__extension__ typedef unsigned __int128 Uint128;

// The largest integer part, 2^128 - 1.
inline constexpr Uint128 largestInteger = ~Uint128{0};

}  // namespace velmora
