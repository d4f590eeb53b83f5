#include "engine/arithmetic.h"

#include "fixedpoint/fixed_add.h"
#include "fixedpoint/fixed_multiply.h"
#include "floatfn/float_text.h"
#include "floatfn/x87.h"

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

std::optional<long double> floatOperation(PendingOp op, long double first, long double second)
{
    x87::resetUnit(first, second);
    long double result = second;
    switch (op) {
    case PendingOp::Add: result = first + second; break;
    case PendingOp::Subtract: result = first - second; break;
    case PendingOp::Multiply: result = first * second; break;
    case PendingOp::Divide:
        if (second == 0.0L) return std::nullopt;
        result = first / second;
        break;
    case PendingOp::None: break;
    }
    x87::pin(result);
    return result;
}

bool cannotShow(long double value, unsigned base)
{
    return floatToRawText(value, base).outOfRange;
}

}  // namespace velmora
