// Every function key's result against reference values from an independent source: the table
// function_reference.txt, which make_function_reference.py wrote with mpmath at 256 bits (checked at 512),
// each row the exact function of its 80-bit argument rounded once to nearest. The results must match bit
// for bit; a pole may be an infinity of either sign and a zero either zero.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "floatfn/exponential_kernels.h"
#include "floatfn/float_functions.h"
#include "tests/floatfn/float_bits.h"

namespace velmora {
namespace {

using test::bitsOf;
using test::parseValue;

using Unary = std::function<Float80(Float80, AngleUnit)>;

const std::map<std::string, Unary>& unaryFunctions()
{
    static const std::map<std::string, Unary> functions = {
        {"sin", sine},
        {"cos", cosine},
        {"tan", tangent},
        {"csc", cosecant},
        {"sec", secant},
        {"cot", cotangent},
        {"asin", arcSine},
        {"acos", arcCosine},
        {"atan", arcTangent},
        {"acsc", arcCosecant},
        {"asec", arcSecant},
        {"acot", arcCotangent},
        {"log10", [](Float80 x, AngleUnit) { return commonLogarithm(x); }},
        {"exp2", [](Float80 x, AngleUnit) { return powerOfTwo(x); }},
        {"exp10", [](Float80 x, AngleUnit) { return powerOfTen(x); }},
        {"exp", [](Float80 x, AngleUnit) { return powerOfE(x); }},
    };
    return functions;
}

void expectMatches(Float80 result, const std::string& expected)
{
    if (expected == "nan") {
        EXPECT_TRUE(result.isNaN()) << result;
    } else if (expected == "inf") {
        EXPECT_TRUE(result.isInfinite()) << result;
    } else if (expected == "0") {
        EXPECT_TRUE(result.isZero()) << result;
    } else {
        EXPECT_EQ(bitsOf(result), bitsOf(parseValue(expected))) << "got " << result;
    }
}

TEST(FunctionReference, EveryRowMatchesBitForBit)
{
    std::ifstream table(VELMORA_FUNCTION_REFERENCE);
    ASSERT_TRUE(table) << "cannot read " << VELMORA_FUNCTION_REFERENCE;
    int rows = 0;
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line.front() == '#') continue;
        SCOPED_TRACE(line);
        std::istringstream fields(line);
        std::string name, unit, argument;
        fields >> name >> unit >> argument;
        if (name == "pow") {
            std::string exponent, expected;
            fields >> exponent >> expected;
            expectMatches(power(parseValue(argument), parseValue(exponent)), expected);
        } else {
            std::string expected;
            fields >> expected;
            const auto function = unaryFunctions().find(name);
            ASSERT_NE(function, unaryFunctions().end()) << "unknown function " << name;
            const AngleUnit angleUnit = unit == "deg" ? AngleUnit::Degrees : AngleUnit::Radians;
            expectMatches(function->second(parseValue(argument), angleUnit), expected);
        }
        ++rows;
    }
    // A table that failed to parse would pass every row it never read.
    EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace velmora
