// What an exact operation hands back: its number, or the reason it has none. The engine shows every
// reason the same way, as the out-of-range text with both number forms reset; the reasons are kept apart
// for tests and diagnostics.
#pragma once

#include "fixedpoint/fixed_number.h"

#include <cstdint>
#include <ostream>

namespace velmora {

enum class FixedStatus : std::uint8_t {
    Ok,
    Overflow,        // the integer part of the result does not fit 128 bits
    DivisionByZero,  // a divisor, or zero raised to a negative power
    Malformed,       // an argument breaks the contract: a bad character, base or fraction
    OutsideDomain,   // a function has no value there: the square root of a negative number, log 0
    Undecided,       // a function's rounding was not sure within its precision cap (floatfn/exact_functions.h)
};

struct FixedResult {
    FixedNumber number;  // zero unless status is Ok
    FixedStatus status = FixedStatus::Ok;

    constexpr bool ok() const { return status == FixedStatus::Ok; }

    // The result of an operation that failed for `reason`: a zero number with that status.
    static constexpr FixedResult failure(FixedStatus reason) { return {FixedNumber{}, reason}; }
};

inline void PrintTo(FixedStatus status, std::ostream* out)
{
    constexpr const char* names[] = {"Ok", "Overflow", "DivisionByZero", "Malformed", "OutsideDomain", "Undecided"};
    *out << names[static_cast<unsigned>(status)];
}

}  // namespace velmora
