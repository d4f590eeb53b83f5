// End-to-end checks of the real velmora-keys binary: arguments, standard input, output forms, exit status.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct KeysRun {
    std::string out;
    std::string err;
    int status = -1;
};

// Runs velmora-keys with `arguments` (already quoted for the shell) and `input` on standard input.
KeysRun runKeys(const std::string& arguments, const std::string& input = "")
{
    std::string stem = ::testing::TempDir() + "velmora_keys_" + std::to_string(getpid());
    std::string inPath = stem + ".in";
    std::string errPath = stem + ".err";
    std::ofstream(inPath, std::ios::binary) << input;
    std::string command =
        std::string("'") + VELMORA_KEYS_PATH + "' " + arguments + " <'" + inPath + "' 2>'" + errPath + "'";

    KeysRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    std::size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(errPath, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    std::remove(inPath.c_str());
    std::remove(errPath.c_str());
    return run;
}

TEST(VelmoraKeys, KeyArgumentsPrintOneLine)
{
    struct Case {
        const char* arguments;
        const char* out;
    } cases[] = {
        {"1 2", "12\n"}, {"0 0 7", "7\n"}, {"1 . .", "1.\n"}, {"paste:12x", "\n"}, {"'paste:\" 12.5 \"'", "12.5\n"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.arguments);
        KeysRun run = runKeys(row.arguments);
        EXPECT_EQ(run.out, row.out);
        EXPECT_EQ(run.status, 0);
    }
}

TEST(VelmoraKeys, JsonShowsThePasteWarning)
{
    KeysRun run = runKeys("--json paste:12x");
    EXPECT_EQ(run.out,
              "{\"display\": \"\", \"memory\": \"\", \"operator\": \"\", \"beeps\": 0, \"warning\": "
              "\"Your Paste Selection Is Out Of\\r\\nRange For The Base Setting!\", \"base\": 10, "
              "\"angle\": \"deg\", \"float\": false, \"arc\": false}\n");
    EXPECT_EQ(run.status, 0);
}

TEST(VelmoraKeys, EachInputLineRunsOnAFreshCalculator)
{
    KeysRun run = runKeys("", "1 2\n# a comment\n\n   \nhex\r\nA B\n");
    // A base switch on a fresh calculator shows 0, as after C.
    EXPECT_EQ(run.out, "12\n0\n\n");
    EXPECT_EQ(run.status, 0);
}

TEST(VelmoraKeys, SessionModeGoesOnFromLineToLine)
{
    KeysRun run = runKeys("--session --json", "hex\nA B\n1234567890ABCDEF1234567890ABC\n");
    EXPECT_EQ(
        run.out,
        "{\"display\": \"0\", \"memory\": \"\", \"operator\": \"\", \"beeps\": 0, \"warning\": null, \"base\": 16, "
        "\"angle\": \"deg\", \"float\": false, \"arc\": false}\n"
        "{\"display\": \"AB\", \"memory\": \"\", \"operator\": \"\", \"beeps\": 0, \"warning\": null, \"base\": 16, "
        "\"angle\": \"deg\", \"float\": false, \"arc\": false}\n"
        // The beeps counted are those of this line alone.
        "{\"display\": \"AB1234567890ABCDEF1234567890\", \"memory\": \"\", \"operator\": \"\", \"beeps\": 3, "
        "\"warning\": null, \"base\": 16, \"angle\": \"deg\", \"float\": false, \"arc\": false}\n");
}

TEST(VelmoraKeys, AnUnknownKeyFailsItsLineAndTheRunButNotTheOtherLines)
{
    KeysRun run = runKeys("", "1 nope 2\n3\n");
    EXPECT_EQ(run.out, "error: unknown key 'nope'\n3\n");
    EXPECT_NE(run.err.find("unknown key 'nope'"), std::string::npos);
    EXPECT_EQ(run.status, 2);

    KeysRun json = runKeys("--json nope");
    EXPECT_EQ(json.out, "{\"error\": \"unknown key 'nope'\"}\n");
    EXPECT_EQ(json.status, 2);
}

TEST(VelmoraKeys, OptionsAndUsage)
{
    KeysRun help = runKeys("--help");
    EXPECT_NE(help.out.find("usage: velmora-keys [--json] [--session] [KEY ...]"), std::string::npos);
    EXPECT_EQ(help.status, 0);

    KeysRun version = runKeys("--version");
    EXPECT_EQ(version.out, std::string("velmora-keys ") + VELMORA_VERSION + "\n");

    KeysRun unknown = runKeys("--frobnicate 1");
    EXPECT_EQ(unknown.out, "");
    EXPECT_NE(unknown.err.find("unknown option '--frobnicate'"), std::string::npos);
    EXPECT_EQ(unknown.status, 2);
}

}  // namespace
