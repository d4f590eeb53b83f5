// The 128-bit unsigned integer in which the exact engine holds both halves of a number, and its largest
// value. Where the compiler has a 128-bit integer of its own (every 64-bit processor) it is that; on 32-bit
// Arm and x86, where it has none, it is abseil's absl::uint128, which computes the same values in two 64-bit
// halves. It is a header of its own so that the digit routines (digits.h), which need only the integer, and
// the number type (fixed_number.h), whose routines use the digit routines, do not include each other.
#pragma once

// VELMORA_PORTABLE_UINT128 is defined by the build (fixedpoint/CMakeLists.txt) when the compiler has no
// 128-bit integer, or when the option of that name asks for abseil's type everywhere to compare the two.
#if defined(__SIZEOF_INT128__) && !defined(VELMORA_PORTABLE_UINT128)
#define VELMORA_NATIVE_UINT128 1
#else
#include <absl/numeric/int128.h>
#endif

#include <cstdint>
#include <type_traits>

namespace velmora {

#ifdef VELMORA_NATIVE_UINT128
__extension__ typedef unsigned __int128 Uint128;
#else
using Uint128 = absl::uint128;
#endif

// The number types that hold a Uint128 promise to be trivially copyable, so this one must be.
static_assert(std::is_trivially_copyable_v<Uint128>);
static_assert(sizeof(Uint128) == 16);

// The largest integer part, 2^128 - 1.
inline constexpr Uint128 largestInteger = ~Uint128{0};

// Sets `product` to a × b modulo 2^128 and tells whether the true product is larger than that, as GCC's
// __builtin_mul_overflow does for its own integers.
inline bool multiplyOverflows(Uint128 a, Uint128 b, Uint128& product)
{
#ifdef VELMORA_NATIVE_UINT128
    return __builtin_mul_overflow(a, b, &product);
#else
    // With a = aHigh·2^64 + aLow and b likewise, the product fits only if at most one high half is nonzero,
    // the cross term aHigh·bLow + aLow·bHigh (one of its two products is then zero) fits 64 bits, and adding
    // it, shifted up by 64, to aLow·bLow does not carry out of 128 bits.
    const std::uint64_t aHigh = absl::Uint128High64(a);
    const std::uint64_t bHigh = absl::Uint128High64(b);
    const std::uint64_t aLow = absl::Uint128Low64(a);
    const std::uint64_t bLow = absl::Uint128Low64(b);
    const Uint128 low = Uint128{aLow} * bLow;
    const Uint128 cross = Uint128{aHigh} * bLow + Uint128{aLow} * bHigh;
    product = low + (cross << 64);
    return (aHigh != 0 && bHigh != 0) || absl::Uint128High64(cross) != 0 || product < low;
#endif
}

}  // namespace velmora
