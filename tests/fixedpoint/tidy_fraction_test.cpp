#include "fixedpoint/tidy_fraction.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

namespace velmora {
namespace {

struct TidyCase {
    std::string_view text;
    unsigned base;
    std::string_view expected;
};

// The point is wherever the text has it, as the callers pass it.
std::string tidied(std::string_view text, unsigned base, TidyRules rules, bool reciprocalPending = false)
{
    std::string result(text);
    tidyFraction(result, result.find('.'), base, rules, reciprocalPending);
    return result;
}

void expectTidied(std::span<const TidyCase> rows, TidyRules rules)
{
    for (const TidyCase& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " in base " + std::to_string(row.base));
        EXPECT_EQ(tidied(row.text, row.base, rules), row.expected);
    }
}

TEST(TidyFractionExact, RemovesOnlyTheZerosThatEndTheFraction)
{
    const TidyCase cases[] = {
        {"1.5020", 10, "1.502"},
        {"0.010", 10, "0.01"},
        {"2.50", 10, "2.5"},
        {".25", 10, ".25"},
        {"5.0", 10, "5"},  // no bare point is left
        {"0.000", 10, "0"},
        {"-0.0", 10, "-0"},                    // an exact negative zero keeps its sign
        {"0.0000000001", 10, "0.0000000001"},  // the nine-leading-zeros cut is for float results only
        {"10.0000000001", 10, "10.0000000001"},
        {"0.2999999999999999999", 10, "0.2999999999999999999"},  // no rounding of nines either
        {"1.000000000000000000", 10, "1"},
        {"FF.A0", 16, "FF.A"},
        {"12", 10, "12"},  // no point, nothing to do
    };
    expectTidied(cases, TidyRules::Exact);
}

TEST(TidyFractionFloat, CutsAtNineLeadingZerosUnlessAReciprocalIsUnderWay)
{
    EXPECT_EQ(tidied("0.0000000001", 10, TidyRules::Float), "0");
    EXPECT_EQ(tidied("5.000000000123", 10, TidyRules::Float), "5");
    EXPECT_EQ(tidied("-0.0000000001", 10, TidyRules::Float), "0");        // and the zero loses its sign
    EXPECT_EQ(tidied(".0000000001", 10, TidyRules::Float), "0");          // never an empty display
    EXPECT_EQ(tidied("0.00000001", 10, TidyRules::Float), "0.00000001");  // eight zeros are not enough

    EXPECT_EQ(tidied("0.0000000001", 10, TidyRules::Float, true), "0.0000000001");
    EXPECT_EQ(tidied("-0.0000000001", 10, TidyRules::Float, true), "-0.0000000001");
}

TEST(TidyFractionFloat, EndsTheFractionAtNineZerosFromTheFourthDigitOn)
{
    const TidyCase cases[] = {
        {".2500000000000000000", 10, ".25"},
        {"2.5000000000000000001", 10, "2.5"},          // the run is found at digit 4 but begins at digit 2
        {"1.23400000000045", 10, "1.234"},             // nine zeros from digit 4
        {"1.2300000000045", 10, "1.2300000000045"},    // nine zeros from digit 3, and none from digit 4 on
        {".5000000000100000000", 10, ".50000000001"},  // no later run of nine; the closing zeros still go
        {"3.14159000000000", 10, "3.14159"},
    };
    expectTidied(cases, TidyRules::Float);
}

TEST(TidyFractionFloat, RoundsUpAtNineTopDigitsAndCarriesAcrossThePoint)
{
    const TidyCase cases[] = {
        {".2999999999999999999", 10, ".3"},
        {".1994999999999999999", 10, ".1995"},
        {"0.9999999999999999999", 10, "1"},
        {"99.99999999999999999", 10, "100"},
        {"-0.9999999999999999999", 10, "-1"},
        {"-99.9999999999", 10, "-100"},
        {".9999999999", 10, "1"},
        {"0.12399999999", 10, "0.12399999999"},  // eight nines do not round
        // Real digits are never rounded away (log 2 and 0.1995 used to lose theirs to a two-nines rule).
        {"0.3010299956639811952", 10, "0.3010299956639811952"},
        {"0.1995", 10, "0.1995"},
        // In base 16 the top digit is F: nines are ordinary digits there.
        {".1999999999999999999", 16, ".1999999999999999999"},
        {".1FFFFFFFFFFFFFFFF00", 16, ".2"},
        {".9FFFFFFFFF", 16, ".A"},  // a raised 9 stays a digit of the base
        {"0.EFFFFFFFFF", 16, "0.F"},
        {"F.FFFFFFFFF", 16, "10"},
        {"7.777777777", 8, "10"},
        {"1.111111111", 2, "10"},
        {"0.0111111111", 2, "0.1"},
        {"0.1F9FFFFFFFFF", 16, "0.1FA"},
        {"1F.FFFFFFFFF", 16, "20"},  // the carry runs through the integer digits
        {"19.9999999999", 10, "20"},
    };
    expectTidied(cases, TidyRules::Float);
}

TEST(TidyFractionFloat, TheFirstRunFromTheLeftDecides)
{
    // Zeros first: the nines after them are cut off with the rest.
    EXPECT_EQ(tidied("0.1230000000009999999999", 10, TidyRules::Float), "0.123");
    // Nines first: the rounding removes the zeros after them.
    EXPECT_EQ(tidied("0.1239999999990000000000", 10, TidyRules::Float), "0.124");
}

TEST(TidyFractionFloat, DropsClosingZerosAndTheSignOfAZero)
{
    EXPECT_EQ(tidied("1.250", 10, TidyRules::Float), "1.25");
    EXPECT_EQ(tidied("-0.000", 10, TidyRules::Float), "0");
    EXPECT_EQ(tidied("-2.000", 10, TidyRules::Float), "-2");
    EXPECT_EQ(tidied("-0", 10, TidyRules::Float), "-0");  // no fraction was removed: nothing to tidy
}

}  // namespace
}  // namespace velmora
