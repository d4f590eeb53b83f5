// The tape: what a screen reader says for each kind of step, and the cap that keeps the newest entries of a
// long session. The lines themselves are in the golden file tests/cli/golden/tape.txt.

#include "cli/key_script.h"
#include "engine/calculator_state.h"
#include "engine/tape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// The tape entries that `keys` add on a new calculator.
std::vector<TapeEntry> tapeAfter(const std::string& keys)
{
    CalculatorState state;
    keys::LineResult result = keys::runLine(state, keys, keys::TapeShown::Yes);
    EXPECT_TRUE(result.ok) << result.unknownKey;
    return result.tape;
}

struct SpokenCase {
    const char* keys;
    std::vector<std::string> sentences;  // one for each entry the keys add
};

TEST(Tape, EveryStepReadsAsASentence)
{
    const SpokenCase cases[] = {
        {"12.5 x 4 =", {"12.5 times 4 equals 50"}},
        {"9 - 12 / 2 =", {"9 minus 12 equals -3", "-3 divided by 2 equals -1.5"}},
        {"3 hyp 4 =", {"3 hypotenuse with 4 equals 5"}},
        {"2 x^n 10 =", {"2 to the power of 10 equals 1024"}},
        {"200 + 10 %", {"200 plus 10 percent equals 20"}},
        {"10 %", {"10 percent equals 0"}},
        {"16 sqrt", {"square root of 16 equals 4"}},
        {"3 x^2", {"square of 3 equals 9"}},
        {"4 1/x", {"reciprocal of 4 equals 0.25"}},
        {"100 log", {"logarithm of 100 equals 2"}},
        {"10 2^x", {"2 to the power of 10 equals 1024"}},
        {"3 10^x", {"10 to the power of 3 equals 1000"}},
        {"0 e^x", {"e to the power of 0 equals 1"}},
        {"30 sin", {"sine of 30 degrees equals 0.5"}},
        {"rad 0 cos", {"cosine of 0 radians equals 1"}},
        {"arc 1 tan", {"arc tangent of 1 equals 45 degrees"}},
        {"5 ms 3 m+ 2 m-", {"memory store 5", "memory add 3 equals 8", "memory subtract 2 equals 6"}},
        // The error text's stars are for the eye; a screen reader says its words.
        {"1 / 0 =", {"1 divided by 0 equals The output is out of range"}},
        {"hex FF + 1 =", {"FF plus 1 equals 100, in hexadecimal"}},
        {"oct 7 + 1 =", {"7 plus 1 equals 10, in octal"}},
        {"bin 1 + 1 =", {"1 plus 1 equals 10, in binary"}},
    };
    for (const SpokenCase& spoken : cases) {
        SCOPED_TRACE(spoken.keys);
        std::vector<std::string> sentences;
        for (const TapeEntry& entry : tapeAfter(spoken.keys)) sentences.push_back(spokenLine(entry));
        EXPECT_EQ(sentences, spoken.sentences);
    }
}

TEST(Tape, KeepsTheNewestEntriesUpToItsCap)
{
    // A session of the cap plus ten calculations, each taken into the tape as a window takes its events.
    CalculatorState state;
    Tape tape;
    for (std::size_t i = 0; i < Tape::capacity + 10; ++i) {
        keys::LineResult result = keys::runLine(state, "clear " + std::to_string(i) + " + 1 =", keys::TapeShown::Yes);
        for (TapeEntry& entry : result.tape) tape.add(std::move(entry));
    }
    ASSERT_EQ(tape.entries().size(), Tape::capacity);
    // The first ten are gone, and the rest are intact and in order.
    for (std::size_t i = 0; i < Tape::capacity; ++i) {
        const std::size_t number = i + 10;
        ASSERT_EQ(tapeLine(tape.entries()[i]), std::to_string(number) + " + 1 = " + std::to_string(number + 1))
            << "entry " << i;
    }
    tape.clear();
    EXPECT_TRUE(tape.entries().empty());
}

TEST(Tape, EachLineShowsTheModesItWasComputedIn)
{
    // Arc and Rad, then a switch to hex: the first line keeps its unit, the second its base. π/2 is
    // 1.57079632679489661923...
    std::vector<std::string> lines;
    for (const TapeEntry& entry : tapeAfter("float rad arc 1 sin clear hex 1 + 1 =")) lines.push_back(tapeLine(entry));
    EXPECT_EQ(lines, (std::vector<std::string>{"arc sin 1 = 1.5707963267948966192 rad", "1 + 1 = 2 (hex)"}));
}

}  // namespace
}  // namespace velmora
