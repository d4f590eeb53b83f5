// What each function key computes, apart from when it is pressed and on which number: √, Log, the three
// powers, the six trigonometric keys and their inverses under Arc, and the functions of x^N and HYP, exactly
// with the Floating Point box off (floatfn/exact_functions.h, rounded once to 19 fraction digits) and on the
// 80-bit floats with it on. The keys themselves are engine/functions.h; = completes x^N and HYP
// (engine/equals.h).
#pragma once

#include "engine/calculator_state.h"
#include "engine/command_id.h"
#include "engine/show_result.h"
#include "fixedpoint/fixed_result.h"

#include <variant>

namespace velmora {

// What a function key gives in `modes`: the exact result with the Floating Point box off, the 80-bit float
// (an infinity or a NaN where there is no value) with it on. `key` is √, Log, 2^x, 10^x, e^x, one of the six
// trigonometric keys (its inverse under Arc), x^N or HYP; `x` is the key's argument, and for x^N and HYP
// `first` is the held first operand (the base of x^N).
using FunctionResult = std::variant<FixedResult, Float80>;
FunctionResult functionResult(CommandId key, const Modes& modes, const HeldNumber& x, const HeldNumber& first = {});

// Shows a function's result, or the out-of-range text where it has none.
void showFunctionResult(CalculatorState& state, const FunctionResult& result, LastDigit lastDigit = LastDigit::AsCut);

}  // namespace velmora
