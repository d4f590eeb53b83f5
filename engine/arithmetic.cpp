#include "engine/arithmetic.h"

#include "fixedpoint/fixed_add.h"
#include "fixedpoint/fixed_multiply.h"
#include "floatfn/float_text.h"

namespace velmora {

FixedResult fixedOperation(PendingOp op, const FixedNumber& first, const FixedNumber& second, unsigned base)
{
    switch (op) {
    case PendingOp::Add: return fixedAdd(first, second, base);
    case PendingOp::Subtract: return fixedSubtract(first, second, base);
    case PendingOp::Multiply: return fixedMultiply(first, second, base);
    case PendingOp::Divide: return fixedDivide(first, second, base);
    case PendingOp::None: return {second, FixedStatus::Ok};
    }
    return {second, FixedStatus::Ok};
}

std::optional<Float80> floatOperation(PendingOp op, Float80 first, Float80 second)
{
    constexpr Rounding nearest = Rounding::ToNearest;
    switch (op) {
    case PendingOp::Add: return add(first, second, nearest);
    case PendingOp::Subtract: return subtract(first, second, nearest);
    case PendingOp::Multiply: return multiply(first, second, nearest);
    case PendingOp::Divide:
        if (second.isZero()) return std::nullopt;
        return divide(first, second, nearest);
    case PendingOp::None: return second;
    }
    return second;
}

bool cannotShow(Float80 value, unsigned base)
{
    return floatToRawText(value, base).outOfRange;
}

}  // namespace velmora
