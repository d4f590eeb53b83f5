// Test helpers that let the exact-arithmetic tests speak in display texts: operands are parsed from text
// and a result is shown as its formatted text, or as the name of the error it reports.
#pragma once

#include "fixedpoint/fixed_result.h"

#include <span>
#include <string>
#include <string_view>

namespace velmora::testing {

// The operand that `text` reads as in `base`; the test fails if it does not parse.
FixedNumber operand(std::string_view text, unsigned base = 10);

// The formatted number of an Ok result, or "Overflow", "DivisionByZero" or "Malformed".
std::string shown(const FixedResult& result, unsigned base = 10);

// One binary operation as a row of a table: first and second operand, base, and the expected text.
struct OperationCase {
    std::string_view first;
    std::string_view second;
    std::string_view expected;
    unsigned base = 10;
};

// Any of the exact binary operations: fixedAdd, fixedSubtract, fixedMultiply, fixedDivide, powerOfBase.
using ExactOperation = FixedResult (*)(const FixedNumber&, const FixedNumber&, unsigned);

// Runs `operation` on each row's operands and expects the row's text; a failure names the row as
// "first <symbol> second".
void expectRows(std::span<const OperationCase> rows, ExactOperation operation, std::string_view symbol);

}  // namespace velmora::testing
