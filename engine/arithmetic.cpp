/*
 * Turns a waiting operator into one of the four basic operations and runs it in either of two
 * forms. The exact form works in the current base through the fixed-point add and multiply
 * routines. The float form works on 80-bit floats rounded to nearest. Each function returns
 * nothing, or a Malformed result, for any other input.
 */
#include "engine/arithmetic.h"

#include "fixedpoint/fixed_add.h"
#include "fixedpoint/fixed_multiply.h"

namespace velmora {

// Only the four basic operators map to an Operation, so isBasicOperation is false while Power,
// Hypotenuse or nothing waits.
std::optional<Operation> basicOperation(Waiting waiting)
{
    switch (waiting) {
    case Waiting::Add: return Operation::Add;
    case Waiting::Subtract: return Operation::Subtract;
    case Waiting::Multiply: return Operation::Multiply;
    case Waiting::Divide: return Operation::Divide;
    case Waiting::Nothing:
    case Waiting::Power:
    case Waiting::Hypotenuse: return std::nullopt;
    }
    // Reached only for a Waiting value outside its enumerators.
    return std::nullopt;
}

FixedResult fixedOperation(Operation op, const FixedNumber& first, const FixedNumber& second, unsigned base)
{
    switch (op) {
    case Operation::Add: return fixedAdd(first, second, base);
    case Operation::Subtract: return fixedSubtract(first, second, base);
    case Operation::Multiply: return fixedMultiply(first, second, base);
    case Operation::Divide: return fixedDivide(first, second, base);
    }
    // An Operation outside the four enumerators gives the second operand marked Malformed, so the
    // caller sees a failed result.
    return {second, FixedStatus::Malformed};
}

std::optional<Float80> floatOperation(Operation op, Float80 first, Float80 second)
{
    constexpr Rounding nearest = Rounding::ToNearest;
    switch (op) {
    case Operation::Add: return add(first, second, nearest);
    case Operation::Subtract: return subtract(first, second, nearest);
    case Operation::Multiply: return multiply(first, second, nearest);
    case Operation::Divide:
        // Checked before divide is called, so a zero divisor never reaches it.
        if (second.isZero()) return std::nullopt;
        return divide(first, second, nearest);
    }
    return std::nullopt;
}

}  // namespace velmora
