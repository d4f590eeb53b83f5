// The fuzzer's own parts: the kept inputs (the seed corpus and every input that once broke the engine) replay
// without a breach in every preset, the invariant checks notice a broken state, and the byte map drives the
// engine as its table says.
#include "engine/entry.h"
#include "fuzz/engine_invariants.h"
#include "fuzz/fuzz_actions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace velmora::fuzz {
namespace {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class KeptInputs : public ::testing::TestWithParam<const char*> {};

TEST_P(KeptInputs, ReplayWithoutABreach)
{
    const std::filesystem::path folder = std::filesystem::path(VELMORA_FUZZ_DIR) / GetParam();
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(checkInput(readFile(entry.path())), "");
        ++replayed;
    }
    EXPECT_GT(replayed, 0) << "no inputs in " << folder;
}

INSTANTIATE_TEST_SUITE_P(Folders, KeptInputs, ::testing::Values("corpus", "regressions"));

CalculatorState afterInput(std::string_view input)
{
    CalculatorState state;
    for (const Action& action : decodeActions(input)) runAction(state, action);
    return state;
}

TEST(EngineInvariants, ABrokenStateIsNoticed)
{
    struct Breach {
        const char* name;
        std::function<void(CalculatorState&)> damage;
    } breaches[] = {
        {"error flag without the error text", [](CalculatorState& s) { s.errorShown = true; }},
        {"error text without the flag", [](CalculatorState& s) { s.ui.display = "** The output"; }},
        {"base out of range", [](CalculatorState& s) { s.modes.base = 7; }},
        {"second point", [](CalculatorState& s) { s.ui.display = "1.2.3"; }},
        {"second minus", [](CalculatorState& s) { s.ui.display = "--5"; }},
        {"minus inside", [](CalculatorState& s) { s.ui.display = "5-"; }},
        {"digit of another base",
         [](CalculatorState& s) {
             s.ui.display = "19";
             s.modes.base = 8;
         }},
        {"letter", [](CalculatorState& s) { s.ui.display = "1x"; }},
        {"broken error text", [](CalculatorState& s) { s.ui.display = "*7"; }},
        {"number not shown",
         [](CalculatorState& s) {
             keepCurrentNumber(s, peekCurrentNumber(s));
             s.ui.display = "12.6";
         }},
        {"caret past the end", [](CalculatorState& s) { s.ui.caret = 99; }},
    };
    for (const Breach& breach : breaches) {
        SCOPED_TRACE(breach.name);
        CalculatorState state = afterInput("7+12.5");
        ASSERT_EQ(findBreach(state), "");
        breach.damage(state);
        EXPECT_NE(findBreach(state), "");
    }
}

TEST(EngineInvariants, ErrorTextAndWhatBackSpaceLeavesOfItAreAccepted)
{
    EXPECT_EQ(findBreach(afterInput("5/0=")), "");
    EXPECT_EQ(findBreach(afterInput("5/0=<<<")), "");
}

TEST(FuzzActions, BytesDriveTheEngineAsTheTableSays)
{
    struct Case {
        std::string input;
        const char* display;
    } cases[] = {
        {"1.5+2.25=", "3.75"},
        {"2x3x4=", "24"},
        {"100/4/5=", "5"},
        {"HFF+1=", "100"},
        {"b101*11=", "1111"},
        {"7M@R", "7"},                    // MS, C, MR
        {"7M5P@R", "12"},                 // M+
        {"12<", "1"},                     // Back Space
        {"12#3", "3"},                    // CE
        {"\"-12.5\"", "-12.5"},           // a paste
        {"\"12", "12"},                   // a paste that runs to the end of the input
        {std::string("\"1\0\"", 4), ""},  // a NUL byte rejects the paste
        {"1f2", "2"},                     // the Floating Point box clears
        // Typed through the display's filter: 0x80 + n is the n-th command, from 0xC0 over a selection.
        {"\x81\x92\x82\x96", "3"},  // 1 + 2 = typed
        {"9\x97", "3"},             // a function key's shortcut
        {"12+3\xC5=", "5"},         // over the selected 3: the whole entry, 12 + included, goes first
        {"12+\xC5=", "17"},         // nothing to select in the empty display
        {"12345678901234567890M@2xR<`", "123456789012345"},      // a release cuts a typed entry
        {"2x1234567890123456~`", "-1234567890123456"},           // whose sign counts toward no length
        {"12345678901234567890M@2xR`", "12345678901234567890"},  // but not a kept one
        {"12345678901234567890M@2xR`=", "24691357802469135780"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(afterInput(row.input).ui.display, row.display);
    }
}

TEST(FuzzActions, FailureReportsNameTheTypedKeys)
{
    struct Case {
        const char* input;
        const char* name;
    } cases[] = {
        {"7", "7"},
        {"\x87", "7 (typed)"},
        {"\xC7", "7 (typed over a selection)"},
        {"\x90", ". (typed)"},
        {"\xA2", "pi (typed)"},
        {"`", "release"},
        {"H", "hex"},
        {"@", "clear"},
        {"!", "cut"},
        {"*", "x"},
        {"?", "paste-check"},
        {"\"1,5\"", "paste:\"1,5\""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.input);
        const std::vector<Action> actions = decodeActions(row.input);
        ASSERT_EQ(actions.size(), 1u);
        EXPECT_EQ(describeAction(actions.front()), row.name);
    }
}

TEST(FuzzActions, EveryByteIsAnAction)
{
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '"') everyByte += static_cast<char>(byte);
    }
    EXPECT_EQ(decodeActions(everyByte).size(), everyByte.size());
    EXPECT_EQ(checkInput(everyByte), "");
}

}  // namespace
}  // namespace velmora::fuzz
