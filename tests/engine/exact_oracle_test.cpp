// End-to-end oracle of the exact path: random complete calculations (a first number, up to five operators
// chained left to right with their second numbers, then =) run key by key on the engine with the Floating
// Point box off, in every base and with both signs, and every display is checked against an independent
// model: the typing limits cut the entries, GMP's rationals compute each step exactly, and the display rules
// round products half-up and raise unfinished quotients at the nineteenth digit. Division by zero and an
// integer part of 2^128 or more show the out-of-range text, after which every key is ignored.
//
// A failure prints the seed and the whole key line, which velmora-keys replays. VELMORA_PROPERTY_SEED and
// VELMORA_ORACLE_CASES (calculations per base) set up a longer run.
#include "cli/key_script.h"
#include "engine/calculator_state.h"
#include "floatfn/float_text.h"
#include "tests/support/property_seed.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

namespace velmora {
namespace {

constexpr unsigned long defaultCasesPerBase = 2500;

unsigned long casesPerBase()
{
    const char* text = std::getenv("VELMORA_ORACLE_CASES");
    return text != nullptr ? std::strtoul(text, nullptr, 10) : defaultCasesPerBase;
}

mpz_class power(unsigned base, unsigned long exponent)
{
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), base, exponent);
    return result;
}

const mpz_class twoTo128 = mpz_class(1) << 128;

// A number as the model holds it: its magnitude, its sign (a zero may be negative and shows as -0), and the
// fraction digits it keeps, which decide how a sum is written (1.25 + 1.25 shows 2.50).
struct Exact {
    mpq_class magnitude;
    bool negative = false;
    unsigned fractionDigits = 0;
};

// The model's reading of a display text: GMP's own digit reading, not the engine's parser.
Exact readText(const std::string& text, unsigned base)
{
    Exact number;
    std::string digits = text;
    if (!digits.empty() && digits.front() == '-') {
        number.negative = true;
        digits.erase(0, 1);
    }
    const std::size_t point = digits.find('.');
    const std::string integerDigits = digits.substr(0, point);
    const std::string fractionDigits = point == std::string::npos ? "" : digits.substr(point + 1);
    mpz_class whole = integerDigits.empty() ? mpz_class(0) : mpz_class(integerDigits, static_cast<int>(base));
    mpz_class fraction = fractionDigits.empty() ? mpz_class(0) : mpz_class(fractionDigits, static_cast<int>(base));
    number.fractionDigits = static_cast<unsigned>(fractionDigits.size());
    number.magnitude =
        mpq_class(whole * power(base, number.fractionDigits) + fraction, power(base, number.fractionDigits));
    number.magnitude.canonicalize();
    return number;
}

// The display text of a number: the sign, the integer digits (at least one), and, when the fraction is not
// zero, the point and exactly fractionDigits digits.
std::string writeText(const Exact& number, unsigned base)
{
    const mpz_class scaled =
        number.magnitude.get_num() * power(base, number.fractionDigits) / number.magnitude.get_den();
    const mpz_class scale = power(base, number.fractionDigits);
    const mpz_class whole = scaled / scale;
    const mpz_class fraction = scaled % scale;
    std::string text = number.negative ? "-" : "";
    text += whole.get_str(static_cast<int>(base));
    if (fraction != 0) {
        std::string digits = fraction.get_str(static_cast<int>(base));
        text += '.' + std::string(number.fractionDigits - digits.size(), '0') + digits;
    }
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

enum class Op : std::uint8_t { None, Add, Subtract, Multiply, Divide };

// A sum keeps the longer operand's count of fraction digits, zeros that end it included, unless its fraction
// is zero: then it has none. Signs: equal signs keep theirs (so -0 + -0 and -0 - 0 are -0); otherwise the
// larger magnitude's, or, when the magnitudes cancel, the first operand's in a sum (-5 + 5 is -0) and plus
// in a difference (-5 - -5 is 0).
std::optional<Exact> addOrSubtract(const Exact& first, Exact second, Op op)
{
    if (op == Op::Subtract) second.negative = !second.negative;
    Exact sum;
    sum.fractionDigits = std::max(first.fractionDigits, second.fractionDigits);
    if (first.negative == second.negative) {
        sum.magnitude = first.magnitude + second.magnitude;
        sum.negative = first.negative;
    } else {
        const int order = cmp(first.magnitude, second.magnitude);
        sum.magnitude = abs(first.magnitude - second.magnitude);
        sum.negative = order < 0 ? second.negative : order > 0 || op == Op::Add ? first.negative : false;
    }
    if (sum.magnitude.get_den() == 1) sum.fractionDigits = 0;
    if (sum.magnitude >= twoTo128) return std::nullopt;
    return sum;
}

// Products round half-up on the twentieth fraction digit; quotients raise the nineteenth when more digits
// follow. Either then loses the zeros that end its fraction. The sign is negative when exactly one operand
// is, a zero result included.
std::optional<Exact> multiplyOrDivide(const Exact& first, const Exact& second, Op op, unsigned base)
{
    if (op == Op::Divide && second.magnitude == 0) return std::nullopt;
    const mpq_class exact = op == Op::Multiply ? mpq_class(first.magnitude * second.magnitude)
                                               : mpq_class(first.magnitude / second.magnitude);
    const mpq_class scaled = exact * power(base, 19);
    mpz_class units = scaled.get_num() / scaled.get_den();
    const mpq_class rest = scaled - units;
    if (op == Op::Multiply ? rest * 2 >= 1 : rest > 0) ++units;

    Exact result;
    result.negative = first.negative != second.negative;
    result.fractionDigits = 19;
    while (result.fractionDigits > 0 && units % base == 0) {
        units /= base;
        --result.fractionDigits;
    }
    result.magnitude = mpq_class(units, power(base, result.fractionDigits));
    result.magnitude.canonicalize();
    if (result.magnitude >= twoTo128) return std::nullopt;
    return result;
}

std::optional<Exact> apply(Op op, const Exact& first, const Exact& second, unsigned base)
{
    switch (op) {
    case Op::Add:
    case Op::Subtract: return addOrSubtract(first, second, op);
    case Op::Multiply:
    case Op::Divide: return multiplyOrDivide(first, second, op, base);
    case Op::None: break;
    }
    return second;
}

// The longest entry while `pending` waits: 34 characters (28 in base 16), 16 after x, 19 after /.
std::size_t typingLimit(Op pending, unsigned base)
{
    if (pending == Op::Multiply) return 16;
    if (pending == Op::Divide) return 19;
    return base == 16 ? 28 : 34;
}

// What the display shows after the characters of `keys` are typed one by one: a lone zero gives way to the
// next key, a second point is ignored, and each key beyond the limit is cut off again.
std::string typedText(const std::string& keys, std::size_t limit)
{
    std::string text;
    for (char key : keys) {
        if (key == '.' && text.find('.') != std::string::npos) continue;
        if (text == "0") text.clear();
        text += key;
        if (text.size() > limit) text.resize(limit);
    }
    return text;
}

// What the display shows after `text` is pasted with nothing pending: a text that typing could have produced
// (its sign counting toward no length) shows as typed, and a text longer than typing allows shows its number as a
// result does, without the zeros that lead its integer part and with no point when its fraction is zero. (The generated
// fractions are short enough not to round.)
std::string pastedText(const std::string& text, unsigned base)
{
    const bool negative = text.front() == '-';
    if (text.size() - (negative ? 1 : 0) <= typingLimit(Op::None, base)) return text;
    const std::string digits = text.substr(negative ? 1 : 0);
    const std::size_t point = digits.find('.');
    std::string integer = digits.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    if (integer.empty()) integer = "0";
    std::string shown = (negative ? "-" : "") + integer;
    if (fraction.find_first_not_of('0') != std::string::npos) shown += "." + fraction;
    return shown;
}

class CalculationMaker {
public:
    CalculationMaker(std::mt19937_64& random, unsigned base) : random_(random), base_(base) {}

    unsigned pick(unsigned below) { return static_cast<unsigned>(random_() % below); }

    // 0 to 18 integer digits and 0 to 12 fraction digits, sometimes with a point and no digits after it.
    // A third of the numbers are mostly zeros or mostly top digits, where carries and roundings happen.
    std::string digitsText()
    {
        const unsigned style = pick(6);
        const auto digit = [&]() {
            const unsigned value = style == 0   ? (pick(4) == 0 ? pick(base_) : 0)
                                   : style == 1 ? (pick(4) == 0 ? pick(base_) : base_ - 1)
                                                : pick(base_);
            return "0123456789ABCDEF"[value];
        };
        unsigned integerDigits = pick(19);
        const unsigned fractionDigits = pick(3) == 0 ? 0 : pick(13);
        if (integerDigits == 0 && fractionDigits == 0) integerDigits = 1;
        std::string text;
        for (unsigned count = integerDigits; count != 0; --count) text += digit();
        if (fractionDigits != 0 || pick(8) == 0) text += '.';
        for (unsigned count = fractionDigits; count != 0; --count) text += digit();
        return text;
    }

    Op op() { return static_cast<Op>(1 + pick(4)); }

private:
    std::mt19937_64& random_;
    unsigned base_;
};

constexpr const char* baseKeys[] = {"", "", "bin", "", "", "", "", "", "oct", "", "dec", "", "", "", "", "", "hex"};
constexpr const char* opKeys[] = {"", "+", "-", "x", "/"};

class ExactOracle : public ::testing::Test {
protected:
    // Runs one fragment of keys on the calculator and remembers it for the failure report.
    void press(const std::string& keys)
    {
        line_ += line_.empty() ? keys : " " + keys;
        const keys::LineResult result = keys::runLine(state_, keys);
        ASSERT_TRUE(result.ok) << result.unknownKey;
    }

    void expectDisplay(const std::string& expected, const char* when)
    {
        if (state_.ui.display == expected) return;
        ADD_FAILURE() << "base " << base_ << ", " << when << ": shows \"" << state_.ui.display << "\", expected \""
                      << expected << "\"\n  keys: " << line_;
    }

    // The display after a step: the error text once a step has failed, else `shown`.
    std::string shownOr(const std::string& shown) const { return failed_ ? std::string(outOfRangeText) : shown; }

    void runCalculation(CalculationMaker& maker, unsigned base)
    {
        state_ = CalculatorState{};
        line_.clear();
        base_ = base;
        failed_ = false;
        if (base != 10) press(baseKeys[base]);

        // Sometimes a signed number waits in the memory, to be recalled as a second operand.
        std::optional<Exact> memory;
        if (maker.pick(3) == 0) {
            const std::string text = (maker.pick(2) == 0 ? "-" : "") + maker.digitsText();
            press("paste:" + text + " ms clear");
            memory = readText(pastedText(text, base), base);
        }

        // The first number is typed, or pasted with either sign.
        std::string first = maker.digitsText();
        std::string firstShown;
        if (maker.pick(3) == 0) {
            first = (maker.pick(2) == 0 ? "-" : "") + first;
            press("paste:" + first);
            firstShown = pastedText(first, base);
        } else {
            press(first);
            firstShown = typedText(first, typingLimit(Op::None, base));
        }
        expectDisplay(firstShown, "first number");
        Exact current = readText(firstShown, base);

        std::optional<Exact> held;
        Op pending = Op::None;
        const unsigned operations = 1 + maker.pick(5);
        for (unsigned step = 0; step < operations; ++step) {
            // The operator key completes the waiting operation with the number entered since; with nothing
            // entered, +, - and x take the number last entered, and a division waits for its divisor.
            const Op op = maker.op();
            const bool entered = !state_.ui.display.empty();
            press(opKeys[static_cast<unsigned>(op)]);
            if (!failed_) {
                if (!held) {
                    held = current;
                } else if (entered || pending != Op::Divide) {
                    std::optional<Exact> result = apply(pending, *held, current, base);
                    failed_ = !result;
                    if (result) held = *result;
                }
                pending = op;
            }
            expectDisplay(shownOr(""), "after an operator key");

            // The second number: typed (cut by the limit of the waiting operation), recalled, or none.
            const unsigned kind = maker.pick(12);
            if (kind == 0) continue;
            if (kind == 1 && memory) {
                press("mr");
                if (!failed_) current = *memory;
                expectDisplay(shownOr(writeText(*memory, base)), "recalled memory");
                continue;
            }
            const std::string keys = maker.digitsText();
            press(keys);
            const std::string shown = typedText(keys, typingLimit(pending, base));
            if (!failed_) current = readText(shown, base);
            expectDisplay(shownOr(shown), "second number");
        }

        // = completes the waiting operation, with the number last entered when nothing was typed since.
        press("=");
        std::string result;
        if (!failed_) {
            std::optional<Exact> value = apply(pending, *held, current, base);
            failed_ = !value;
            if (value) result = writeText(*value, base);
        }
        expectDisplay(shownOr(result), "result");
    }

    CalculatorState state_;
    std::string line_;
    unsigned base_ = 10;
    bool failed_ = false;
};

TEST_F(ExactOracle, ChainedCalculationsMatchExactRationals)
{
    const std::uint64_t seed = test::propertySeed();
    const unsigned long cases = casesPerBase();
    SCOPED_TRACE(test::propertySeedNote(seed));
    std::mt19937_64 random(seed);
    for (const unsigned base : {10u, 16u, 8u, 2u}) {
        CalculationMaker maker(random, base);
        for (unsigned long index = 0; index < cases && !HasFailure(); ++index) runCalculation(maker, base);
    }
}

}  // namespace
}  // namespace velmora
