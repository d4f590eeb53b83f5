// The tape: what a screen reader says for each kind of step, the cap that keeps the newest entries of a
// long session, and a line's result taken back into a calculation. The lines themselves are in the golden
// file tests/cli/golden/tape.txt.

#include "cli/key_script.h"
#include "engine/calculator_state.h"
#include "engine/take_back.h"
#include "engine/tape.h"
#include "engine/tape_line.h"
#include "engine_test_support.h"

#include <gtest/gtest.h>

#include <optional>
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

// A line is taken back as the number it records, read in its own base and mode, and entered as MR enters
// the memory: the calculation under way (here 1000 +, or x) and the memory (5) stay.
struct TakeBackCase {
    const char* name;
    const char* line;   // the keys whose last tape entry is taken back
    const char* setup;  // on a new calculator with 5 in the memory, before the take back
    std::string shown;  // the display after the take back
    const char* then;   // keys after it
    std::string result;
};

const TakeBackCase takeBackCases[] = {
    {"a hex line in Dec", "hex FF + 1 =", "1000 +", "256", "=", "1256"},
    {"a Dec line in Hex", "9 + 1 =", "hex 1000 +", "A", "=", "100A"},
    {"an exact fraction in another base", "1 / 4 =", "bin 1 +", "0.01", "=", "1.01"},
    {"a Floating Point line is the float it shows", "float 1 / 7 =", "float 7 x", "0.1428571428571428571", "=", "1"},
    {"a Floating Point line in the exact mode takes its shown digits", "float 1 / 3 =", "3 x", "0.3333333333333333333",
     "=", "0.9999999999999999999"},
    {"an exact line in Floating Point takes the float nearest it", "1 / 3 =", "float 3 x", "0.3333333333333333333", "=",
     "1"},
    {"a Floating Point line in another base", "float hex 1 / 3 =", "float 1000 +", "0.3333333333333333333", "=",
     "1000.3333333333333333148"},
    {"a long exact result", "99999999999999999999 x 9999999999999999 =", "1 +", "999999999999999899990000000000000001",
     "=", "999999999999999899990000000000000002"},
};

TEST(TakeBack, ALineIsTakenBackAsTheNumberItRecords)
{
    for (const TakeBackCase& row : takeBackCases) {
        SCOPED_TRACE(row.name);
        const std::vector<TapeEntry> tape = tapeAfter(row.line);
        ASSERT_FALSE(tape.empty());
        const std::string setup = std::string("5 ms clear ") + row.setup;
        CalculatorState state = testing::afterKeys(setup);

        takeBack(state, tape.back());
        EXPECT_EQ(state.ui.display, row.shown);
        EXPECT_TRUE(state.ui.events.empty());
        testing::press(state, row.then);
        EXPECT_EQ(state.ui.display, row.result);
        testing::press(state, "mr");
        EXPECT_EQ(state.ui.display, testing::displayAfter(setup + " mr"));
    }
}

// Refused only when the mode of now cannot hold the number, with a warning that names the tape; a failed
// step's line has no number and only beeps. Neither changes anything.
TEST(TakeBack, ANumberTheModeCannotHoldIsRefusedAndAFailedStepBeeps)
{
    struct Row {
        const char* name;
        const char* line;
        const char* setup;
        std::optional<std::string> warning;  // nothing: a beep
    };
    const Row rows[] = {
        {"10^30 in Floating Point", "10 x^n 30 =", "float 2 +", std::string(takeBackRefusalText)},
        {"a failed step", "1 / 0 =", "2 +", std::nullopt},
        {"a failed step in Floating Point", "float 1 / 0 =", "float 2 +", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<TapeEntry> tape = tapeAfter(row.line);
        ASSERT_FALSE(tape.empty());
        CalculatorState state = testing::afterKeys(std::string(row.setup) + " 3");
        const CalculatorState before = state;

        takeBack(state, tape.back());
        ASSERT_EQ(state.ui.events.size(), 1U);
        const UiEvent& event = state.ui.events.front();
        if (row.warning) {
            EXPECT_EQ(event.kind, UiEvent::Kind::Warning);
            EXPECT_EQ(event.text, *row.warning);
            EXPECT_EQ(event.text.find("Paste"), std::string::npos);
        } else {
            EXPECT_EQ(event.kind, UiEvent::Kind::Beep);
        }
        EXPECT_EQ(state.ui.display, before.ui.display);
        testing::press(state, "=");
        EXPECT_EQ(state.ui.display, "5");
    }
}

}  // namespace
}  // namespace velmora
