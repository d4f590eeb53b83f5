// The exact mode's function keys against truths that share no code with them. The table
// exact_reference.txt, written by make_exact_reference.py with mpmath at 256 bits (checked at 512) and with
// Python's exact rationals wherever a result is rational, holds the text each key must show in every base
// and angle unit: the ties, the exact results, the poles, the domain edges and the largest integer part. A
// seeded property test holds random arguments against plain MPFR at a fixed 1280 bits, within half a unit of
// the nineteenth fraction digit.
#include "floatfn/exact_functions.h"

#include "fixedpoint/format_fixed.h"
#include "fixedpoint/parse_fixed.h"

#include <cstdint>  // before mpfr.h, so that it declares its intmax_t functions

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/display_value.h"
#include "tests/support/property_seed.h"

namespace velmora {
namespace {

using test::valueOf;

FixedNumber parsed(const std::string& text, unsigned base)
{
    const ParseResult result = parseFixed(text, base);
    EXPECT_EQ(result.status, FixedStatus::Ok) << text;
    return result.number;
}

const std::map<std::string, ExactFunction>& unaryKeys()
{
    static const std::map<std::string, ExactFunction> keys = {
        {"sqrt", ExactFunction::SquareRoot},   {"log10", ExactFunction::CommonLogarithm},
        {"exp2", ExactFunction::TwoToX},       {"exp10", ExactFunction::TenToX},
        {"exp", ExactFunction::EToX},          {"sin", ExactFunction::Sine},
        {"cos", ExactFunction::Cosine},        {"tan", ExactFunction::Tangent},
        {"csc", ExactFunction::Cosecant},      {"sec", ExactFunction::Secant},
        {"cot", ExactFunction::Cotangent},     {"asin", ExactFunction::ArcSine},
        {"acos", ExactFunction::ArcCosine},    {"atan", ExactFunction::ArcTangent},
        {"acsc", ExactFunction::ArcCosecant},  {"asec", ExactFunction::ArcSecant},
        {"acot", ExactFunction::ArcCotangent},
    };
    return keys;
}

// ---- The reference table

TEST(ExactReference, EveryRowShowsTheReferenceText)
{
    std::ifstream table(VELMORA_EXACT_REFERENCE);
    ASSERT_TRUE(table) << "cannot read " << VELMORA_EXACT_REFERENCE;
    int rows = 0;
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line.front() == '#') continue;
        SCOPED_TRACE(line);
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;) words.push_back(word);
        ASSERT_GE(words.size(), 4u);
        const std::string& name = words[0];
        const AngleUnit unit = words[1] == "deg" ? AngleUnit::Degrees : AngleUnit::Radians;
        const unsigned base = static_cast<unsigned>(std::stoul(words[2]));
        const std::string& expected = words.back();
        std::vector<FixedNumber> arguments;
        for (std::size_t i = 3; i + 1 < words.size(); ++i) arguments.push_back(parsed(words[i], base));

        FixedResult result;
        if (name == "pi") {
            ASSERT_EQ(arguments.size(), 0u);
            result = {exactPi(base), FixedStatus::Ok};
        } else if (name == "pow" || name == "hypot") {
            ASSERT_EQ(arguments.size(), 2u);
            result = name == "pow" ? exactPower(arguments[0], arguments[1], base)
                                   : exactHypotenuse(arguments[0], arguments[1], base);
        } else {
            ASSERT_EQ(arguments.size(), 1u);
            const auto key = unaryKeys().find(name);
            ASSERT_NE(key, unaryKeys().end()) << "unknown function " << name;
            result = exactFunction(key->second, arguments[0], base, unit);
        }

        const std::string text = formatFixed(result.number, base).text;
        if (expected == "error") {
            EXPECT_FALSE(result.ok()) << "shows " << text;
        } else {
            EXPECT_TRUE(result.ok()) << testing::PrintToString(result.status);
            EXPECT_EQ(text, expected);
            // No digits held beyond those shown: the zeros that end the fraction are dropped, a zero has no sign.
            EXPECT_EQ(parseFixed(text, base).number, result.number);
        }
        ++rows;
    }
    // A table that failed to parse would pass every row it never read.
    EXPECT_GT(rows, 0);
}

// ---- The reason given when there is no value

struct ErrorCase {
    const char* what;
    std::function<FixedResult()> call;
    FixedStatus status;
};

FixedResult unary(ExactFunction function, const char* x, AngleUnit unit = AngleUnit::Radians)
{
    return exactFunction(function, parsed(x, 10), 10, unit);
}

FixedResult power(const char* y, const char* x)
{
    return exactPower(parsed(y, 10), parsed(x, 10), 10);
}

TEST(ExactErrors, EachHasItsReason)
{
    using enum ExactFunction;
    constexpr auto degrees = AngleUnit::Degrees;
    // A fraction that does not fit its digits: 10 in one decimal place.
    const FixedNumber malformed{.fractionPart = 10, .fractionDigits = 1};
    const FixedNumber one{.integerPart = 1};
    const ErrorCase cases[] = {
        {"sqrt -0.0000000000000000001", [] { return unary(SquareRoot, "-0.0000000000000000001"); },
         FixedStatus::OutsideDomain},
        {"log 0", [] { return unary(CommonLogarithm, "0"); }, FixedStatus::OutsideDomain},
        {"log -2", [] { return unary(CommonLogarithm, "-2"); }, FixedStatus::OutsideDomain},
        {"asin 1.0000000000000000001", [] { return unary(ArcSine, "1.0000000000000000001"); },
         FixedStatus::OutsideDomain},
        {"acos -1.0000000000000000001", [] { return unary(ArcCosine, "-1.0000000000000000001"); },
         FixedStatus::OutsideDomain},
        {"acsc 0.9999999999999999999", [] { return unary(ArcCosecant, "0.9999999999999999999"); },
         FixedStatus::OutsideDomain},
        {"asec 0", [] { return unary(ArcSecant, "0"); }, FixedStatus::OutsideDomain},
        {"(-8)^0.5", [] { return power("-8", "0.5"); }, FixedStatus::OutsideDomain},
        {"tan 90 degrees", [] { return unary(Tangent, "90", degrees); }, FixedStatus::DivisionByZero},
        {"sec -270 degrees", [] { return unary(Secant, "-270", degrees); }, FixedStatus::DivisionByZero},
        {"cot 180 degrees", [] { return unary(Cotangent, "180", degrees); }, FixedStatus::DivisionByZero},
        {"csc 0 radians", [] { return unary(Cosecant, "0"); }, FixedStatus::DivisionByZero},
        {"0^-1", [] { return power("0", "-1"); }, FixedStatus::DivisionByZero},
        {"2^128", [] { return unary(TwoToX, "128"); }, FixedStatus::Overflow},
        {"10^38.6", [] { return unary(TenToX, "38.6"); }, FixedStatus::Overflow},
        {"e^89", [] { return unary(EToX, "89"); }, FixedStatus::Overflow},
        {"(2^64)^2", [] { return power("18446744073709551616", "2"); }, FixedStatus::Overflow},
        {"(-2)^129", [] { return power("-2", "129"); }, FixedStatus::Overflow},
        // Within 10^-29 below 2^128, so it rounds up to 2^128 (make_exact_reference.py's acrossLargest).
        {"HYP just below 2^128",
         [] {
             return exactHypotenuse(parsed("340282366920938463463374607431768211455", 10),
                                    parsed("26087635650665564424.6991436125", 10), 10);
         },
         FixedStatus::Overflow},
        {"sin of a malformed number", [&] { return exactFunction(Sine, malformed, 10, degrees); },
         FixedStatus::Malformed},
        {"malformed base of a power", [&] { return exactPower(malformed, one, 10); }, FixedStatus::Malformed},
        {"malformed exponent", [&] { return exactPower(one, malformed, 10); }, FixedStatus::Malformed},
        {"malformed leg", [&] { return exactHypotenuse(one, malformed, 10); }, FixedStatus::Malformed},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        const FixedResult result = c.call();
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.number, FixedNumber{});
    }
}

// ---- The precision cap

constexpr ExactPrecision lowCap{.capBits = 64};

struct CapCase {
    const char* what;
    std::function<FixedResult(ExactPrecision)> call;
};

TEST(ExactPrecisionCap, AnIrrationalResultPastTheCapIsUndecided)
{
    using enum ExactFunction;
    const auto key = [](ExactFunction function, const char* x, AngleUnit unit) {
        return [=](ExactPrecision cap) { return exactFunction(function, parsed(x, 10), 10, unit, cap); };
    };
    constexpr auto radians = AngleUnit::Radians;
    const CapCase cases[] = {
        {"sqrt 2", key(SquareRoot, "2", radians)},
        {"log 2", key(CommonLogarithm, "2", radians)},
        {"2^0.5", key(TwoToX, "0.5", radians)},
        {"e^1", key(EToX, "1", radians)},
        {"sin 1 radian", key(Sine, "1", radians)},
        {"tan 1 degree", key(Tangent, "1", AngleUnit::Degrees)},
        {"asin 0.5 radians", key(ArcSine, "0.5", radians)},
        {"acot 2 degrees", key(ArcCotangent, "2", AngleUnit::Degrees)},
        {"6768^2.5", [](ExactPrecision cap) { return exactPower(parsed("6768", 10), parsed("2.5", 10), 10, cap); }},
        {"HYP 1 1", [](ExactPrecision cap) { return exactHypotenuse(parsed("1", 10), parsed("1", 10), 10, cap); }},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.call(lowCap).status, FixedStatus::Undecided);
        EXPECT_EQ(c.call(ExactPrecision{}).status, FixedStatus::Ok);
    }
}

// The results that can lie halfway between two shown numbers are exact rationals, rounded without raising
// a precision, so no cap refuses them; neither are the exact values and poles of multiples of 90 degrees.
TEST(ExactPrecisionCap, ExactResultsAreDecidedWhateverTheCap)
{
    const auto unaryIn = [](ExactFunction function, const char* x, unsigned base, AngleUnit unit) {
        return [=](ExactPrecision cap) { return exactFunction(function, parsed(x, base), base, unit, cap); };
    };
    const auto powerIn = [](const char* y, const char* x, unsigned base) {
        return [=](ExactPrecision cap) { return exactPower(parsed(y, base), parsed(x, base), base, cap); };
    };
    const CapCase cases[] = {
        {"2^-20 in base 10", unaryIn(ExactFunction::TwoToX, "-20", 10, AngleUnit::Radians)},
        {"10^-3 in base 16", unaryIn(ExactFunction::TenToX, "-3", 16, AngleUnit::Radians)},
        {"0.00000025^2.5", powerIn("0.00000025", "2.5", 10)},
        {"(-0.8)^4D in base 16", powerIn("-0.8", "4D", 16)},
        {"16^0.75", powerIn("16", "0.75", 10)},
        {"cos 36000000 degrees", unaryIn(ExactFunction::Cosine, "36000000", 10, AngleUnit::Degrees)},
        {"tan 270 degrees", unaryIn(ExactFunction::Tangent, "270", 10, AngleUnit::Degrees)},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.what);
        const FixedResult capped = c.call(lowCap);
        const FixedResult free = c.call(ExactPrecision{});
        EXPECT_NE(free.status, FixedStatus::Undecided);
        EXPECT_EQ(capped.status, free.status);
        EXPECT_EQ(capped.number, free.number);
    }
}

// ---- The property test against MPFR alone

// The truth's precision: far beyond the grid's 76 bits, so that rounding the arguments (a decimal fraction
// has no exact binary form) moves a result below 2^128 by less than the slack below, however far e^x or x^N
// magnifies it.
constexpr mpfr_prec_t truthBits = 1280;
constexpr long slackExponent = -900;

class Real {
public:
    Real() { mpfr_init2(value_, truthBits); }
    ~Real() { mpfr_clear(value_); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;

    operator mpfr_ptr() { return value_; }
    operator mpfr_srcptr() const { return value_; }

private:
    mpfr_t value_;
};

void setExactly(mpfr_ptr target, const mpq_class& value)
{
    mpfr_set_q(target, value.get_mpq_t(), MPFR_RNDN);
}

// A key of the property test, with the largest integer part of its random arguments in bits: exp2 up to
// ±2^7 passes the largest integer part and falls below the grid, radians reach 30 decimal digits, degrees and
// the Arc keys that take any number the whole 128 bits, and x^N keeps to bases below 2^8 and exponents below
// 2^5, where most results are neither too large nor zero.
enum class Shape : std::uint8_t { Unary, Power, Hypotenuse };

struct PropertyKey {
    const char* name;
    Shape shape;
    ExactFunction function;  // of a Unary key
    double radianBits;       // the first argument's, in radians or for a key without a unit
    double degreeBits;       // the first argument's in degrees; 0 for a key without a unit
    double secondBits = 0;
};

constexpr PropertyKey propertyKeys[] = {
    {"sqrt", Shape::Unary, ExactFunction::SquareRoot, 128, 0},
    {"log10", Shape::Unary, ExactFunction::CommonLogarithm, 128, 0},
    {"exp2", Shape::Unary, ExactFunction::TwoToX, 7, 0},
    {"exp10", Shape::Unary, ExactFunction::TenToX, 6, 0},
    {"exp", Shape::Unary, ExactFunction::EToX, 7, 0},
    {"sin", Shape::Unary, ExactFunction::Sine, 100, 128},
    {"cos", Shape::Unary, ExactFunction::Cosine, 100, 128},
    {"tan", Shape::Unary, ExactFunction::Tangent, 100, 128},
    {"csc", Shape::Unary, ExactFunction::Cosecant, 100, 128},
    {"sec", Shape::Unary, ExactFunction::Secant, 100, 128},
    {"cot", Shape::Unary, ExactFunction::Cotangent, 100, 128},
    {"asin", Shape::Unary, ExactFunction::ArcSine, 1, 1},
    {"acos", Shape::Unary, ExactFunction::ArcCosine, 1, 1},
    {"atan", Shape::Unary, ExactFunction::ArcTangent, 128, 128},
    {"acsc", Shape::Unary, ExactFunction::ArcCosecant, 8, 8},
    {"asec", Shape::Unary, ExactFunction::ArcSecant, 8, 8},
    {"acot", Shape::Unary, ExactFunction::ArcCotangent, 128, 128},
    {"pow", Shape::Power, ExactFunction::SquareRoot, 8, 0, 5},
    {"hypot", Shape::Hypotenuse, ExactFunction::SquareRoot, 128, 0, 70},
};

// x in radians: reduced modulo 360 exactly when it is in degrees.
void setAngle(mpfr_ptr radians, const mpq_class& x, AngleUnit unit)
{
    if (unit == AngleUnit::Radians) {
        setExactly(radians, x);
        return;
    }
    mpz_class turns;
    mpz_fdiv_q(turns.get_mpz_t(), x.get_num_mpz_t(), mpz_class(x.get_den() * 360).get_mpz_t());
    const mpq_class angle = x - mpq_class(turns * 360);
    Real pi;
    mpfr_const_pi(pi, MPFR_RNDN);
    setExactly(radians, angle);
    mpfr_mul(radians, radians, pi, MPFR_RNDN);
    mpfr_div_ui(radians, radians, 180, MPFR_RNDN);
}

// An angle in radians, written in `unit`.
void inUnit(mpfr_ptr angle, AngleUnit unit)
{
    if (unit == AngleUnit::Radians) return;
    Real pi;
    mpfr_const_pi(pi, MPFR_RNDN);
    mpfr_mul_ui(angle, angle, 180, MPFR_RNDN);
    mpfr_div(angle, angle, pi, MPFR_RNDN);
}

// The true value, NaN outside the domain and an infinity or a huge value at a pole.
void truth(mpfr_ptr result, const PropertyKey& key, AngleUnit unit, const mpq_class& a, const mpq_class& b)
{
    Real x;
    Real y;
    switch (key.shape) {
    case Shape::Power:
        setExactly(x, a);
        setExactly(y, b);
        mpfr_pow(result, x, y, MPFR_RNDN);
        return;
    case Shape::Hypotenuse:
        setExactly(x, a);
        setExactly(y, b);
        mpfr_hypot(result, x, y, MPFR_RNDN);
        return;
    case Shape::Unary: break;
    }
    const bool reciprocal = key.function == ExactFunction::ArcCosecant || key.function == ExactFunction::ArcSecant;
    if (reciprocal && a == 0) {
        mpfr_set_nan(result);
        return;
    }
    setExactly(x, reciprocal ? mpq_class(1 / a) : a);
    switch (key.function) {
    case ExactFunction::SquareRoot: mpfr_sqrt(result, x, MPFR_RNDN); return;
    case ExactFunction::CommonLogarithm: mpfr_log10(result, x, MPFR_RNDN); return;
    case ExactFunction::TwoToX: mpfr_exp2(result, x, MPFR_RNDN); return;
    case ExactFunction::TenToX: mpfr_exp10(result, x, MPFR_RNDN); return;
    case ExactFunction::EToX: mpfr_exp(result, x, MPFR_RNDN); return;
    case ExactFunction::Sine:
    case ExactFunction::Cosine:
    case ExactFunction::Tangent:
    case ExactFunction::Cosecant:
    case ExactFunction::Secant:
    case ExactFunction::Cotangent: {
        setAngle(x, a, unit);
        using Function = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
        constexpr Function functions[] = {mpfr_sin, mpfr_cos, mpfr_tan, mpfr_csc, mpfr_sec, mpfr_cot};
        functions[static_cast<int>(key.function) - static_cast<int>(ExactFunction::Sine)](result, x, MPFR_RNDN);
        return;
    }
    case ExactFunction::ArcSine:
    case ExactFunction::ArcCosecant: mpfr_asin(result, x, MPFR_RNDN); break;
    case ExactFunction::ArcCosine:
    case ExactFunction::ArcSecant: mpfr_acos(result, x, MPFR_RNDN); break;
    case ExactFunction::ArcTangent: mpfr_atan(result, x, MPFR_RNDN); break;
    case ExactFunction::ArcCotangent:
        mpfr_set_ui(y, 1, MPFR_RNDN);
        mpfr_atan2(result, y, x, MPFR_RNDN);
        break;
    }
    inUnit(result, unit);
}

struct Argument {
    std::string text;
    FixedNumber number;
    mpq_class value;
};

// Either sign, up to `integerBits` bits of integer part and 0 to 19 fraction digits. A third of the
// arguments are made mostly of zeros or mostly of top digits: near 1 for the Arc keys, near whole numbers
// and the edges of the domains.
Argument randomArgument(std::mt19937_64& random, unsigned base, double integerBits)
{
    const auto pick = [&random](unsigned below) { return static_cast<unsigned>(random() % below); };
    const unsigned style = pick(6);
    const auto digit = [&]() {
        const unsigned value = style == 0   ? (pick(4) == 0 ? pick(base) : 0)
                               : style == 1 ? (pick(4) == 0 ? pick(base) : base - 1)
                                            : pick(base);
        return "0123456789ABCDEF"[value];
    };
    // Enough digits to reach 2^integerBits, but no more than any number below 2^128 can have.
    const double bitsPerDigit = std::log2(static_cast<double>(base));
    const auto maxIntegerDigits =
        static_cast<unsigned>(std::min(std::ceil(integerBits / bitsPerDigit), std::floor(128 / bitsPerDigit)));
    Argument argument;
    if (pick(2) == 0) argument.text += '-';
    for (unsigned count = pick(maxIntegerDigits + 1); count != 0; --count) argument.text += digit();
    const unsigned fractionDigits = pick(20);
    if (fractionDigits != 0) argument.text += '.';
    for (unsigned count = fractionDigits; count != 0; --count) argument.text += digit();
    argument.number = parsed(argument.text, base);
    argument.value = valueOf(argument.text, base);
    return argument;
}

// True when the key has no value to show: outside the domain, at a pole, or too large for the integer part
// however it rounds (at least 2^128 less half a unit of the last place).
bool hasNoValue(mpfr_srcptr value, mpfr_srcptr halfUnit)
{
    if (!mpfr_number_p(value)) return true;
    Real limit;
    mpfr_set_ui_2exp(limit, 1, 128, MPFR_RNDN);
    mpfr_sub(limit, limit, halfUnit, MPFR_RNDN);
    return mpfr_cmpabs(value, limit) >= 0;
}

constexpr unsigned bases[] = {2, 8, 10, 16};
constexpr int propertyCases = 1500;

TEST(ExactProperty, EveryResultIsWithinHalfAUnitOfTheLastPlace)
{
    const std::uint64_t seed = test::propertySeed();
    SCOPED_TRACE(test::propertySeedNote(seed));
    std::mt19937_64 random(seed);
    for (int i = 0; i < propertyCases; ++i) {
        const PropertyKey& key = propertyKeys[random() % std::size(propertyKeys)];
        const unsigned base = bases[random() % std::size(bases)];
        const bool inDegrees = key.degreeBits != 0 && random() % 2 == 0;
        const AngleUnit unit = inDegrees ? AngleUnit::Degrees : AngleUnit::Radians;
        const Argument a = randomArgument(random, base, inDegrees ? key.degreeBits : key.radianBits);
        const Argument b = key.shape == Shape::Unary ? Argument{} : randomArgument(random, base, key.secondBits);
        SCOPED_TRACE(std::string(key.name) + (inDegrees ? " deg" : " rad") + " base " + std::to_string(base) + ": "
                     + a.text + " " + b.text);

        const FixedResult result = key.shape == Shape::Power        ? exactPower(a.number, b.number, base)
                                   : key.shape == Shape::Hypotenuse ? exactHypotenuse(a.number, b.number, base)
                                                                    : exactFunction(key.function, a.number, base, unit);
        Real expected;
        truth(expected, key, unit, a.value, b.value);
        // Half a unit of the nineteenth fraction digit.
        Real halfUnit;
        mpfr_set_ui(halfUnit, base, MPFR_RNDN);
        mpfr_pow_si(halfUnit, halfUnit, -19, MPFR_RNDN);
        mpfr_div_2ui(halfUnit, halfUnit, 1, MPFR_RNDN);
        if (hasNoValue(expected, halfUnit)) {
            EXPECT_FALSE(result.ok()) << "shows " << formatFixed(result.number, base).text;
            continue;
        }
        ASSERT_TRUE(result.ok()) << testing::PrintToString(result.status);
        const std::string text = formatFixed(result.number, base).text;
        Real error;
        setExactly(error, valueOf(text, base));
        mpfr_sub(error, error, expected, MPFR_RNDN);
        mpfr_abs(error, error, MPFR_RNDN);
        Real bound;
        mpfr_set_ui_2exp(bound, 1, slackExponent, MPFR_RNDN);
        mpfr_add(bound, bound, halfUnit, MPFR_RNDN);
        EXPECT_LE(mpfr_cmp(error, bound), 0) << "shows " << text << ", off by " << mpfr_get_d(error, MPFR_RNDN);
    }
}

}  // namespace
}  // namespace velmora
