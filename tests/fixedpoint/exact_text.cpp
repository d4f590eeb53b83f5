/*
 * Parses each row's operand texts, runs the operation on the two numbers and turns the result back
 * into formatted text or its status name. Each row is then checked with a single string
 * comparison.
 */
#include "exact_text.h"

#include "fixedpoint/format_fixed.h"
#include "fixedpoint/parse_fixed.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velmora::testing {

FixedNumber operand(std::string_view text, unsigned base)
{
    const ParseResult parsed = parseFixed(text, base);
    // A failed parse is only reported, not fatal, so the row still runs with whatever number
    // parseFixed returned.
    EXPECT_EQ(parsed.status, FixedStatus::Ok) << "operand " << text;
    return parsed.number;
}

std::string shown(const FixedResult& result, unsigned base)
{
    if (result.ok()) return formatFixed(result.number, base).text;
    std::ostringstream name;
    // An error result is shown through gtest's PrintTo for the status, so its text is exactly what
    // that printer writes.
    PrintTo(result.status, &name);
    return name.str();
}

void expectRows(std::span<const OperationCase> rows, ExactOperation operation, std::string_view symbol)
{
    for (const OperationCase& row : rows) {
        SCOPED_TRACE(std::string(row.first) + " " + std::string(symbol) + " " + std::string(row.second) + " in base "
                     + std::to_string(row.base));
        EXPECT_EQ(shown(operation(operand(row.first, row.base), operand(row.second, row.base), row.base), row.base),
                  row.expected);
    }
}

}  // namespace velmora::testing
