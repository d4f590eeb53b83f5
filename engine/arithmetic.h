// The four basic operations on the held first operand and the current value, in the exact form and in the
// float form. The operator keys, =, percent and the memory sums all compute through these two, so a
// division by zero or an overflow is recognised the same way everywhere.
#pragma once

#include "engine/calculator_state.h"
#include "fixedpoint/fixed_result.h"

#include <optional>

namespace velmora {

// first op second, exact, in `base`. PendingOp::None is not an operation and gives `second` unchanged.
FixedResult fixedOperation(PendingOp op, const FixedNumber& first, const FixedNumber& second, unsigned base);

// first op second on 80-bit floats, rounded to nearest. Returns nothing for a division by zero.
// PendingOp::None gives `second` unchanged.
std::optional<Float80> floatOperation(PendingOp op, Float80 first, Float80 second);

// True when the float texts cannot show `value` (an infinity, a NaN, a magnitude of 2^63 or more, or too
// long an integer part with a fraction): such an intermediate is an error at once.
bool cannotShow(Float80 value, unsigned base);

}  // namespace velmora
