// The trigonometric keys in Deg and Rad, direct and with Arc, at the angles whose values are known: each
// shown value must begin with the known digits (bc -l), and an exact value must show exactly.

#include "cli/key_script.h"
#include "engine/calculator_state.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

constexpr const char* error = "** The output is out of range **            ";

std::string display(const std::string& keys)
{
    CalculatorState state;
    keys::LineResult result = keys::runLine(state, keys);
    EXPECT_TRUE(result.ok) << result.unknownKey;
    return state.ui.display;
}

struct Angle {
    const char* degrees;  // keys that enter the angle in Deg mode
    const char* radians;  // keys that enter it in Rad mode
};

const Angle angles[] = {
    {"0", "0"},         {"30", "pi / 6 ="}, {"45", "pi / 4 ="},         {"60", "pi / 3 ="},
    {"90", "pi / 2 ="}, {"180", "pi"},      {"45 +/-", "pi / 4 = +/-"},
};

// Values at the angles above, in their order. A value with fewer than 17 digits is exact and must show
// exactly; longer ones are the known first 17 characters of an irrational value.
struct Function {
    const char* key;
    const char* values[7];
};

const Function functions[] = {
    {"sin", {"0", "0.5", "0.707106781186547", "0.866025403784438", "1", "0", "-0.70710678118654"}},
    {"cos", {"1", "0.866025403784438", "0.707106781186547", "0.5", "0", "-1", "0.707106781186547"}},
    {"tan", {"0", "0.577350269189625", "1", "1.732050807568877", error, "0", "-1"}},
    {"csc", {error, "2", "1.414213562373095", "1.154700538379251", "1", error, "-1.41421356237309"}},
    {"sec", {"1", "1.154700538379251", "1.414213562373095", "2", error, "-1", "1.414213562373095"}},
    {"cot", {error, "1.732050807568877", "1", "0.577350269189625", "0", error, "-1"}},
};

void expectShows(const std::string& keys, const std::string& expected)
{
    SCOPED_TRACE(keys);
    std::string shown = display(keys);
    if (expected.size() < 17) {
        EXPECT_EQ(shown, expected);
    } else {
        EXPECT_EQ(shown.substr(0, expected.size()), expected);
        EXPECT_GE(shown.size(), 19u) << "an irrational value shows all its digits";
    }
}

// Rad is tried in Floating Point, where π keeps its 80-bit value behind the decimals shown, so that the angles
// are π's 80-bit multiples and the values are those of the degrees. π / 2 lies about 2.5 × 10^-20 above the
// exact right angle, where tan and sec are near -4 × 10^19, beyond what Floating Point shows: the out-of-range
// text, as at the poles in degrees. Without Floating Point the angles would be the decimals shown, which the
// exact functions take as they are (the reference table of tests/floatfn has those).
TEST(Trigonometry, DirectFunctionsInDegreesAndRadians)
{
    for (const Function& function : functions) {
        for (std::size_t i = 0; i < std::size(angles); ++i) {
            expectShows(std::string(angles[i].degrees) + " " + function.key, function.values[i]);
            expectShows(std::string("float rad ") + angles[i].radians + " " + function.key, function.values[i]);
        }
    }
}

TEST(Trigonometry, InverseFunctionsGivePrincipalValues)
{
    struct Row {
        const char* argument;
        const char* key;
        const char* degrees;
        const char* radians;
    } rows[] = {
        {"0.5", "sin", "30", "0.523598775598298873"},
        {"0.5 +/-", "sin", "-30", "-0.523598775598298873"},
        {"1", "sin", "90", "1.5707963267948966192"},
        {"0.5", "cos", "60", "1.047197551196597746"},
        {"0.5 +/-", "cos", "120", "2.094395102393195492"},
        {"1 +/-", "cos", "180", "3.14159265358979323"},
        {"1", "tan", "45", "0.7853981633974483096"},
        {"1 +/-", "tan", "-45", "-0.785398163397448309"},
        {"2", "csc", "30", "0.523598775598298873"},
        {"2 +/-", "csc", "-30", "-0.523598775598298873"},
        {"2", "sec", "60", "1.047197551196597746"},
        {"2 +/-", "sec", "120", "2.094395102393195492"},
        {"1", "cot", "45", "0.7853981633974483096"},
        {"1 +/-", "cot", "135", "2.35619449019234492"},
        {"2", "sin", error, error},
        {"0.5", "csc", error, error},
    };
    for (const Row& row : rows) {
        expectShows(std::string("arc ") + row.argument + " " + row.key, row.degrees);
        expectShows(std::string("arc rad ") + row.argument + " " + row.key, row.radians);
    }
}

}  // namespace
}  // namespace velmora
