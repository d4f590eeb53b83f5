#include "fixedpoint/power_of_base.h"

#include "exact_text.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

using testing::OperationCase;

TEST(PowerOfBase, RaisesWholeNumbersWithSignsAndNegativeExponents)
{
    // Rows are base, exponent, expected; powers by hand, quotients by the nineteen-digit rule.
    const std::string tenTo38 = "1" + std::string(38, '0');
    const std::string sixteenTo31 = "1" + std::string(31, '0');
    const OperationCase rows[] = {
        {"2", "10", "1024"},
        {"7", "0", "1"},
        {"0", "0", "1"},
        {"0", "5", "0"},
        {"10", "38", tenTo38},
        {"2", "127", "170141183460469231731687303715884105728"},
        {"-2", "3", "-8"},
        {"-2", "4", "16"},
        {"-1", "4294967295", "-1"},
        {"1", "340282366920938463463374607431768211455", "1"},
        {"2", "-3", "0.125"},
        {"-2", "-3", "-0.125"},
        {"3", "-1", "0.3333333333333333334"},
        {"10", "-19", "0.0000000000000000001"},
        {"10", "-20", "0.0000000000000000001"},  // more digits follow nineteen zeros: the last is raised
        {"2", "-200", "0.0000000000000000001"},  // 2^200 does not fit, the quotient's rule still holds
        {"-2", "-201", "-0.0000000000000000001"},
        {"10", "1F", sixteenTo31, 16},
        {"10", "-1", "0.1", 2},
        // Zeros after a point leave a whole number whole.
        {"2.0", "3.00", "8"},
        {"2.0", "-1.0", "0.5"},
    };
    testing::expectRows(rows, powerOfBase, "^");
}

TEST(PowerOfBase, ReportsOverflowDivisionByZeroAndFractions)
{
    const OperationCase rows[] = {
        {"10", "40", "Overflow"},      {"10", "39", "Overflow"},        {"2", "128", "Overflow"},
        {"-2", "128", "Overflow"},     {"2", "4294967296", "Overflow"},  // stops at once instead of looping
        {"10", "20", "Overflow", 16},                                    // 16^32 is 2^128
        {"0", "-1", "DivisionByZero"}, {"-0", "-3", "DivisionByZero"},  {"2.5", "2", "Malformed"},
        {"2", "0.5", "Malformed"},
    };
    testing::expectRows(rows, powerOfBase, "^");
}

}  // namespace
}  // namespace velmora
