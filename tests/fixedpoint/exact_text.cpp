#include "exact_text.h"

#include "fixedpoint/format_fixed.h"
#include "fixedpoint/parse_fixed.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velmora::testing {

FixedNumber operand(std::string_view text, unsigned base)
{
    const ParseResult parsed = parseFixed(text, base);
    EXPECT_EQ(parsed.status, FixedStatus::Ok) << "operand " << text;
    return parsed.number;
}

std::string shown(const FixedResult& result, unsigned base)
{
    if (result.ok()) return formatFixed(result.number, base).text;
    std::ostringstream name;
    PrintTo(result.status, &name);
    return name.str();
}

}  // namespace velmora::testing
