// The golden key lines: each runs on a fresh calculator, in process through the key language and through
// the real velmora-keys binary, and must leave exactly the display the file gives.

#include "cli/key_script.h"
#include "keys_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace velmora::keys {
namespace {

// One parsed golden line. lineNumber is the file's own line, blanks and comments counted, so a
// trace points at the real line.
struct GoldenLine {
    int lineNumber;
    std::string keys;
    std::string display;
};

// Reads "KEYS => "DISPLAY"" lines; blank lines and # comments are skipped.
std::vector<GoldenLine> readGolden(const std::string& path)
{
    std::vector<GoldenLine> lines;
    std::ifstream file(path);
    std::string line;
    int number = 0;
    while (std::getline(file, line)) {
        ++number;
        if (line.empty() || line.front() == '#') continue;
        // The separator is space, arrow, space and the opening quote, and the line must end in a
        // quote. A bad line is reported but the rest of the file is still read.
        std::size_t arrow = line.find(" => \"");
        if (arrow == std::string::npos || line.back() != '"') {
            ADD_FAILURE() << path << ":" << number << ": not a golden line: " << line;
            continue;
        }
        // open is the opening quote. For `2 => "2"` (size 8), arrow is 1 and open is 5, so the
        // keys are substr(0, 1) "2" and the display is substr(6, 8-5-2=1) "2", with both quotes
        // dropped.
        std::size_t open = arrow + 4;
        lines.push_back({number, line.substr(0, arrow), line.substr(open + 1, line.size() - open - 2)});
    }
    return lines;
}

// Runs the real velmora-keys with `options` on the key lines, one per line of its standard input.
testing::CommandResult runKeyLines(const std::string& options, const std::vector<std::string>& keyLines)
{
    // The process id in the name keeps test processes that run at once from writing the same file.
    const std::string keysPath = ::testing::TempDir() + "golden_keys_" + std::to_string(getpid()) + ".txt";
    {
        // This sits in its own block so the file is flushed and closed before the command reads
        // it.
        std::ofstream keys(keysPath);
        for (const std::string& line : keyLines) keys << line << '\n';
    }
    // Options are appended right after the command, so they must start with a blank. The quotes
    // keep the path as one shell word.
    testing::CommandResult run = testing::runCommand(testing::keysCommand() + options + " <'" + keysPath + "'");
    // The file is removed whatever the run returned.
    std::remove(keysPath.c_str());
    return run;
}

class Golden : public ::testing::TestWithParam<const char*> {
protected:
    std::string path() const { return std::string(VELMORA_GOLDEN_DIR) + "/" + GetParam(); }
};

TEST_P(Golden, InProcess)
{
    std::vector<GoldenLine> lines = readGolden(path());
    // A missing or unreadable file gives no lines, and this fails rather than passing with nothing
    // checked.
    ASSERT_FALSE(lines.empty());
    for (const GoldenLine& golden : lines) {
        SCOPED_TRACE(::testing::Message() << GetParam() << ":" << golden.lineNumber << ": " << golden.keys);
        // A fresh state for each line, so no line depends on the ones before it.
        CalculatorState state;
        LineResult result = runLine(state, golden.keys);
        ASSERT_TRUE(result.ok) << result.unknownKey;
        EXPECT_EQ(state.ui.display, golden.display);
    }
}

TEST_P(Golden, ThroughVelmoraKeys)
{
    std::vector<GoldenLine> lines = readGolden(path());
    ASSERT_FALSE(lines.empty());
    std::vector<std::string> keyLines;
    for (const GoldenLine& golden : lines) keyLines.push_back(golden.keys);
    // All the lines go through a single run. Its output is then split at line breaks and matched
    // to the golden lines in order.
    const testing::CommandResult run = runKeyLines("", keyLines);
    EXPECT_EQ(run.status, 0);
    const std::string& out = run.out;

    std::size_t start = 0;
    for (const GoldenLine& golden : lines) {
        SCOPED_TRACE(::testing::Message() << GetParam() << ":" << golden.lineNumber << ": " << golden.keys);
        std::size_t end = out.find('\n', start);
        // Stopping here matters: without a line break, `end` is npos and the substr below would
        // take the rest of the output.
        ASSERT_NE(end, std::string::npos) << "velmora-keys printed fewer lines than it was given";
        EXPECT_EQ(out.substr(start, end - start), golden.display);
        start = end + 1;
    }
    // start reaches the output's end only when every printed line was consumed, so any text left
    // over means extra output.
    EXPECT_EQ(start, out.size()) << "velmora-keys printed more lines than it was given";
}

// The tape's golden file: "> KEYS", then the display in quotes, then the tape lines the keys added, each
// indented by two blanks, exactly as velmora-keys --tape prints them.
struct TapeCase {
    // The line of the "> " that opened this case.
    int lineNumber;
    std::string keys;
    std::string output;  // the display and the indented tape lines, each line ended by a line break
};

std::vector<TapeCase> readTapeGolden(const std::string& path)
{
    std::vector<TapeCase> cases;
    std::ifstream file(path);
    std::string line;
    int number = 0;
    // Set after a "> " line: the next line must be the quoted display, whatever it looks like.
    bool displayNext = false;
    while (std::getline(file, line)) {
        ++number;
        if (displayNext) {
            displayNext = false;
            if (line.size() < 2 || line.front() != '"' || line.back() != '"') {
                ADD_FAILURE() << path << ":" << number << ": not a quoted display: " << line;
                continue;
            }
            // A display line that is not quoted leaves this case's output empty, so its checks
            // fail too.
            cases.back().output = line.substr(1, line.size() - 2) + '\n';
        } else if (line.starts_with("> ")) {
            cases.push_back({number, line.substr(2), {}});
            displayNext = true;
        } else if (line.starts_with("  ") && !cases.empty()) {
            cases.back().output += line + '\n';
        } else if (!line.empty() && line.front() != '#') {
            ADD_FAILURE() << path << ":" << number << ": not a tape golden line: " << line;
        }
    }
    return cases;
}

const std::string tapeGoldenPath = std::string(VELMORA_GOLDEN_DIR) + "/tape.txt";

TEST(TapeGolden, InProcess)
{
    std::vector<TapeCase> cases = readTapeGolden(tapeGoldenPath);
    ASSERT_FALSE(cases.empty());
    for (const TapeCase& golden : cases) {
        SCOPED_TRACE(::testing::Message() << "tape.txt:" << golden.lineNumber << ": " << golden.keys);
        CalculatorState state;
        LineResult result = runLine(state, golden.keys, TapeShown::Yes);
        ASSERT_TRUE(result.ok) << result.unknownKey;
        std::string out;
        // What appendOutput writes lacks the final line break that each golden output line
        // carries, so one is added before comparing.
        appendOutput(out, state, result, OutputForm::Plain, TapeShown::Yes);
        EXPECT_EQ(out + '\n', golden.output);
    }
}

TEST(TapeGolden, ThroughVelmoraKeys)
{
    std::vector<TapeCase> cases = readTapeGolden(tapeGoldenPath);
    ASSERT_FALSE(cases.empty());
    std::vector<std::string> keyLines;
    std::string expected;
    for (const TapeCase& golden : cases) {
        keyLines.push_back(golden.keys);
        expected += golden.output;
    }
    // The whole output is compared at once, in the order of the cases.
    const testing::CommandResult run = runKeyLines(" --tape", keyLines);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected);
}

// Each file gets its own InProcess and ThroughVelmoraKeys test.
INSTANTIATE_TEST_SUITE_P(Files, Golden,
                         ::testing::Values("calculations.txt", "functions.txt", "bases.txt", "read_or_keep.txt",
                                           "entry.txt"));

}  // namespace
}  // namespace velmora::keys
