// The four basic operations on the held first operand and the current number, in the exact form and in the
// float form. The operator keys, =, percent and the memory sums all compute through these two, so a
// division by zero or an overflow is recognised the same way everywhere.
#pragma once

#include "engine/calculator_state.h"
#include "fixedpoint/fixed_result.h"

#include <optional>

namespace velmora {

enum class Operation : std::uint8_t { Add, Subtract, Multiply, Divide };

// The basic operation that waits, or nothing while HYP, x^N or nothing waits.
std::optional<Operation> basicOperation(Waiting waiting);

inline bool isBasicOperation(Waiting waiting)
{
    return basicOperation(waiting).has_value();
}

// first op second, exact, in `base`.
FixedResult fixedOperation(Operation op, const FixedNumber& first, const FixedNumber& second, unsigned base);

// first op second on 80-bit floats, rounded to nearest. Returns nothing for a division by zero.
std::optional<Float80> floatOperation(Operation op, Float80 first, Float80 second);

}  // namespace velmora
