// Copy then Paste: whatever number the calculator shows, pasted into a fresh calculator in the same mode and
// base, shows the same display. Seeded random calculations reach the long results, the 19 fraction digits,
// the negatives and the large integers that a user copies; each display is also taken with its sign changed,
// which makes it one character longer than typing or the result made it, and entries typed to the full
// length are signed too.

#include "engine/calculator_state.h"
#include "engine/control_id.h"
#include "engine_test_support.h"
#include "tests/support/property_seed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace velmora {
namespace {

using testing::afterKeys;
using testing::press;

constexpr const char* baseKeys[] = {"dec", "hex", "oct", "bin"};
constexpr unsigned bases[] = {10, 16, 8, 2};

class CalculationMaker {
public:
    CalculationMaker(std::mt19937_64& random, unsigned base) : random_(random), base_(base) {}

    unsigned pick(unsigned below) { return static_cast<unsigned>(random_() % below); }

    // Up to 24 integer digits and up to 19 fraction digits of the base.
    std::string number()
    {
        static constexpr char digits[] = "0123456789ABCDEF";
        std::string text;
        const unsigned integerDigits = 1 + pick(24);
        const unsigned fractionDigits = pick(3) == 0 ? 0 : 1 + pick(19);
        for (unsigned i = 0; i < integerDigits; ++i) text += digits[pick(base_)];
        if (fractionDigits > 0) text += '.';
        for (unsigned i = 0; i < fractionDigits; ++i) text += digits[pick(base_)];
        return text;
    }

    // An entry typed to the longest that typing allows: 34 characters, 28 in Hex, 19 in Floating Point.
    std::string fullEntry(bool floatingPoint)
    {
        static constexpr char digits[] = "123456789ABCDEF";
        const unsigned length = floatingPoint ? 19 : base_ == 16 ? 28 : 34;
        const unsigned point = pick(length);
        std::string text;
        for (unsigned i = 0; i < length; ++i) text += i == point && i > 0 ? '.' : digits[pick(base_ - 1)];
        return text;
    }

    // A calculation whose result a user might copy: one operation of two numbers, a power, a function, or
    // a long typed entry.
    std::string calculation(bool floatingPoint)
    {
        static constexpr const char* operators[] = {"+", "-", "x", "/"};
        static constexpr const char* functions[] = {"sqrt", "x^2", "1/x", "log", "e^x",
                                                    "sin",  "2^x", "tan", "pi",  "hyp 1 ="};
        static constexpr const char* exponents[] = {"2", "3", "4", "0.1", "2 +/-"};
        std::string keys = number() + (pick(4) == 0 ? " +/-" : "");
        switch (pick(6)) {
        case 0: return keys + " " + functions[pick(std::size(functions))];
        case 1: return keys + " x^n " + exponents[pick(std::size(exponents))] + " =";
        case 2: return fullEntry(floatingPoint);
        default: return keys + " " + operators[pick(4)] + " " + number() + " =";
        }
    }

private:
    std::mt19937_64& random_;
    unsigned base_;
};

TEST(PasteRoundTrip, EveryShownNumberPastesBackToTheSameDisplay)
{
    const std::uint64_t seed = test::propertySeed();
    SCOPED_TRACE(test::propertySeedNote(seed));
    std::mt19937_64 random(seed);
    int pasted = 0;
    for (bool floatingPoint : {false, true}) {
        for (std::size_t b = 0; b < std::size(bases); ++b) {
            CalculationMaker maker(random, bases[b]);
            const std::string mode = std::string(floatingPoint ? "float " : "") + baseKeys[b];
            for (int round = 0; round < 300; ++round) {
                const std::string calculation = mode + " " + maker.calculation(floatingPoint);
                for (const std::string& keys : {calculation, calculation + " +/-"}) {
                    const CalculatorState calculated = afterKeys(keys);
                    if (calculated.errorShown || calculated.ui.display.empty()) continue;
                    const std::string copied = calculated.ui.display;
                    SCOPED_TRACE(keys + " showed " + copied);

                    CalculatorState fresh = afterKeys(mode);
                    pasteText(fresh, copied);
                    EXPECT_TRUE(fresh.ui.events.empty()) << "the paste was refused";
                    EXPECT_EQ(fresh.ui.display, copied);
                    ++pasted;
                }
            }
        }
    }
    std::printf("pasted back: %d displays\n", pasted);
}

}  // namespace
}  // namespace velmora
