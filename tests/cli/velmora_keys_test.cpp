// End-to-end checks of the real velmora-keys binary: arguments, standard input, output forms, exit status.

#include "engine/key_names.h"
#include "keys_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct KeysRun {
    std::string out;
    std::string err;
    int status = -1;
};

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Runs velmora-keys with `arguments` (already quoted for the shell) and `input` on standard input. `output`
// is the shell's handling of its standard output: by default this process reads it; ">&-" closes it, and
// "| head -c 0" gives it a reader that goes away at once. The status is velmora-keys' own in every case, or
// -1 when it was ended by a signal.
KeysRun runKeys(const std::string& arguments, const std::string& input = "", const std::string& output = "")
{
    std::string stem = ::testing::TempDir() + "velmora_keys_" + std::to_string(getpid());
    std::string inPath = stem + ".in";
    std::string errPath = stem + ".err";
    std::string statusPath = stem + ".status";
    std::ofstream(inPath, std::ios::binary) << input;
    std::string command = velmora::testing::keysCommand() + " " + arguments + " <'" + inPath + "' 2>'" + errPath + "'";
    if (!output.empty()) {
        // The shell reports a death by a signal as a status above 128.
        command = "{ " + command + " " + (output == ">&-" ? output : "") + "; echo $? >'" + statusPath + "'; } "
                  + (output == ">&-" ? "" : output);
    }

    velmora::testing::CommandResult result = velmora::testing::runCommand(command);
    KeysRun run{std::move(result.out), "", result.status};
    if (!output.empty()) {
        int shellStatus = std::stoi(readFile(statusPath));
        run.status = shellStatus > 128 ? -1 : shellStatus;
    }
    run.err = readFile(errPath);
    std::remove(inPath.c_str());
    std::remove(errPath.c_str());
    std::remove(statusPath.c_str());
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
    KeysRun run = runKeys("--json paste:12A");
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
    EXPECT_EQ(version.out, std::string("velmora-keys ") + VELMORA_VERSION
                               + "\n"
                                 "Copyright (C) 2026 Velmora Calculator developers\n"
                                 "License GPL-3.0-or-later: GNU GPL version 3 or later "
                                 "<https://www.gnu.org/licenses/gpl.html>\n"
                                 "This is free software: you are free to change and redistribute it.\n"
                                 "There is NO WARRANTY, to the extent permitted by law.\n");
    EXPECT_EQ(version.status, 0);

    KeysRun unknown = runKeys("--frobnicate 1");
    EXPECT_EQ(unknown.out, "");
    EXPECT_NE(unknown.err.find("unknown option '--frobnicate'"), std::string::npos);
    EXPECT_EQ(unknown.status, 2);
}

TEST(VelmoraKeys, TheTapeShowsWhatEachLineAdded)
{
    // In a session each line prints only the entries it added; a line that computes nothing adds none.
    KeysRun session = runKeys("--tape --session", "1 + 2 =\n+ 3 =\n7\n");
    EXPECT_EQ(session.out, "3\n  1 + 2 = 3\n6\n  3 + 3 = 6\n67\n");
    EXPECT_EQ(session.status, 0);

    KeysRun json = runKeys("--tape --json", "200 + 10 %\n4 +/- sqrt\n");
    EXPECT_EQ(json.out,
              "{\"display\": \"20\", \"memory\": \"\", \"operator\": \"\", \"beeps\": 0, \"warning\": null, "
              "\"base\": 10, \"angle\": \"deg\", \"float\": false, \"arc\": false, \"tape\": [{\"line\": "
              "\"200 + 10 % = 20\", \"step\": \"%\", \"first\": \"200\", \"waiting\": \"+\", \"second\": "
              "\"10\", \"result\": \"20\", \"error\": false, \"base\": 10, \"angle\": \"deg\", \"float\": "
              "false, \"arc\": false}]}\n"
              "{\"display\": \"** The output is out of range **            \", \"memory\": \"\", \"operator\": "
              "\"\", \"beeps\": 0, \"warning\": null, \"base\": 10, \"angle\": \"deg\", \"float\": false, "
              "\"arc\": false, \"tape\": [{\"line\": \"sqrt -4 = ** The output is out of range **\", \"step\": "
              "\"sqrt\", \"first\": null, \"waiting\": null, \"second\": \"-4\", \"result\": \"** The output "
              "is out of range **            \", \"error\": true, \"base\": 10, \"angle\": \"deg\", \"float\": "
              "false, \"arc\": false}]}\n");

    // Without --tape the output is as it always was.
    EXPECT_EQ(runKeys("", "1 + 2 + 3 =\n").out, "6\n");
    EXPECT_EQ(runKeys("--json", "1 + 2 =\n").out.find("tape"), std::string::npos);
}

// The names that the help's list of keys gives, in its first column: every word before the gap that starts
// the description.
std::set<std::string> namesInHelp(const std::string& help)
{
    std::set<std::string> names;
    const std::size_t start = help.find("Keys (");
    const std::size_t end = help.find("\nOptions:");
    std::istringstream lines(help.substr(start, end - start));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first != 2) continue;  // a description on a line of its own
        std::istringstream words(line.substr(first, line.find("  ", first) - first));
        for (std::string word; words >> word;) names.insert(word);
    }
    return names;
}

TEST(VelmoraKeys, TheHelpListsEveryKeyName)
{
    std::set<std::string> expected;
    for (const velmora::KeyName& entry : velmora::keyNames) {
        expected.insert(std::string(entry.name)
                        + (entry.key == velmora::NamedKey{velmora::ControlId::Paste} ? ":TEXT" : ""));
    }
    EXPECT_EQ(namesInHelp(runKeys("--help").out), expected);
}

TEST(VelmoraKeysInput, AnyBytesGiveADefinedLinePerCase)
{
    struct Case {
        const char* name;
        std::string arguments;
        std::string input;
        std::string out;
        int status;
        const char* err;  // a part of the message on standard error, or nothing
    } cases[] = {
        {"empty input", "", "", "", 0, nullptr},
        {"only comments and blank lines", "", "# a\n\n \t\n", "", 0, nullptr},
        {"no line break at the end", "", "1 2\n3", "12\n3\n", 0, nullptr},
        {"a NUL byte in a key", "", std::string("1\0 2\n3\n", 7), std::string("error: unknown key '1\0'\n3\n", 26), 2,
         "line 1: unknown key '1\\x00'"},
        {"a NUL byte alone", "", std::string("\0\n", 2), std::string("error: unknown key '\0'\n", 23), 2,
         "unknown key '\\x00'"},
        {"invalid UTF-8, plain", "", "\xFF\xFE 1\n", "error: unknown key '\xFF\xFE'\n", 2, "'\\xFF\\xFE'"},
        {"invalid UTF-8, JSON", "--json", "\xC3\xA9\xED\xA0\x80\xC0\xAF\xF4\x90\x80\x80\xE2\x82\n",
         // é stays; a surrogate, an overlong form, a code point above U+10FFFF and a cut sequence do not.
         "{\"error\": \"unknown key '\xC3\xA9\\ufffd\\ufffd\\ufffd\\ufffd\\ufffd\\ufffd\\ufffd\\ufffd\\ufffd\\ufffd"
         "\\ufffd'\"}\n",
         2, nullptr},
        {"control characters, JSON", "--json", "\x01\x1F\n", "{\"error\": \"unknown key '\\u0001\\u001f'\"}\n", 2,
         nullptr},
        {"an unterminated quote", "", "paste:\"12\n7\n", "error: unknown key 'paste:\"12'\n7\n", 2, nullptr},
        {"an escape at the end", "", "paste:\"12\\\n", "error: unknown key 'paste:\"12\\'\n", 2, nullptr},
        {"an unknown escape", "", "paste:\"1\\q\"\n", "error: unknown key 'paste:\"1\\q\"'\n", 2, nullptr},
        {"a pasted NUL byte is rejected", "", std::string("paste:1\0002\n", 10), "\n", 0, nullptr},
        {"a paste starting with the error text's star", "--json", "paste:*7\n",
         "{\"display\": \"\", \"memory\": \"\", \"operator\": \"\", \"beeps\": 0, \"warning\": \"Your Paste "
         "Selection Is\\r\\nNot A Number!\", \"base\": 10, \"angle\": \"deg\", \"float\": "
         "false, \"arc\": false}\n",
         0, nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        KeysRun run = runKeys(row.arguments, row.input);
        EXPECT_EQ(run.out, row.out);
        EXPECT_EQ(run.status, row.status);
        if (row.err != nullptr) {
            EXPECT_NE(run.err.find(row.err), std::string::npos) << run.err;
        }
    }
}

TEST(VelmoraKeysInput, TenMegabyteLinesRunWhole)
{
    const std::string digits(10'000'000, '7');
    const std::string blanks(10'000'000, ' ');

    // The output line names a long unknown key whole; the message on standard error shows its start.
    KeysRun unknown = runKeys("", "x" + digits + "\n2\n");
    EXPECT_EQ(unknown.out, "error: unknown key 'x" + digits + "'\n2\n");
    EXPECT_NE(unknown.err.find("unknown key 'x7777777777"), std::string::npos);
    EXPECT_NE(unknown.err.find("... (10000001 bytes)"), std::string::npos);
    EXPECT_LT(unknown.err.size(), 200u);
    EXPECT_EQ(unknown.status, 2);

    // A paste of more than 1000 characters is refused whole before it is read, blanks around it or not.
    KeysRun paste = runKeys("--json", "paste:" + digits + "\n" + "paste:\"" + blanks + digits + "\"\n");
    const std::string refused =
        "{\"display\": \"\", \"memory\": \"\", \"operator\": \"\", \"beeps\": 0, \"warning\": "
        "\"Your Paste Selection Is Too Long!\\r\\nA Paste Reads At Most 1000 Characters.\", "
        "\"base\": 10, \"angle\": \"deg\", \"float\": false, \"arc\": false}\n";
    EXPECT_EQ(paste.out, refused + refused);
    EXPECT_EQ(paste.status, 0);

    KeysRun unterminated = runKeys("", "paste:\"" + digits + "\n");
    EXPECT_EQ(unterminated.out, "error: unknown key 'paste:\"" + digits + "'\n");
    EXPECT_EQ(unterminated.status, 2);

    KeysRun spaced = runKeys("--json", blanks + "1" + blanks + "+" + blanks + "2 =" + blanks + "\n");
    EXPECT_NE(spaced.out.find("\"display\": \"3\""), std::string::npos) << spaced.out.substr(0, 200);
    EXPECT_EQ(spaced.status, 0);
}

TEST(VelmoraKeysInput, AClosedOutputEndsTheRunWithStatusOne)
{
    std::string lines;
    for (int line = 0; line < 100'000; ++line) lines += "1 + 2 =\n";
    for (const char* output : {">&-", "| head -c 0"}) {
        SCOPED_TRACE(output);
        KeysRun run = runKeys("", lines, output);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("velmora-keys: cannot write the output"), std::string::npos) << run.err;
    }
    KeysRun help = runKeys("--help", "", ">&-");
    EXPECT_EQ(help.status, 1);
    KeysRun keys = runKeys("1 2", "", ">&-");
    EXPECT_EQ(keys.status, 1);
}

TEST(VelmoraKeysInput, EachLineIsAnsweredBeforeTheInputEnds)
{
    // A program that drives a session writes a line and waits for its answer with the input still open.
    int toKeys[2];
    int fromKeys[2];
    ASSERT_EQ(pipe(toKeys), 0);
    ASSERT_EQ(pipe(fromKeys), 0);
    std::vector<std::string> words = velmora::testing::keysWords();
    words.push_back("--session");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        dup2(toKeys[0], STDIN_FILENO);
        dup2(fromKeys[1], STDOUT_FILENO);
        close(toKeys[1]);
        close(fromKeys[0]);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    // A failed assertion returns early: the child must not outlive the test, or it would keep the test
    // runner's output open and the whole run would wait for it.
    struct EndChildOnReturn {
        pid_t pid;
        ~EndChildOnReturn()
        {
            if (pid > 0) {
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
        }
    } endChild{child};
    close(toKeys[0]);
    close(fromKeys[1]);

    std::string answers;
    std::ptrdiff_t lines = 0;
    for (const std::string line : {"1 2 +\n", "3 =\n"}) {
        ASSERT_EQ(write(toKeys[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
        ++lines;
        while (std::count(answers.begin(), answers.end(), '\n') < lines) {
            // The generous wait only keeps a broken build from hanging the test run.
            pollfd ready{fromKeys[0], POLLIN, 0};
            ASSERT_EQ(poll(&ready, 1, 30'000), 1) << "no answer to " << line;
            char buffer[256];
            ssize_t got = read(fromKeys[0], buffer, sizeof buffer);
            ASSERT_GT(got, 0);
            answers.append(buffer, static_cast<std::size_t>(got));
        }
    }
    EXPECT_EQ(answers, "\n15\n");
    close(toKeys[1]);
    close(fromKeys[0]);
    int raw = 0;
    waitpid(child, &raw, 0);
    endChild.pid = 0;
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0);
}

TEST(VelmoraKeysInput, AnUnreadableInputEndsTheRunWithStatusOne)
{
    // A folder opens for reading but cannot be read.
    velmora::testing::CommandResult run = velmora::testing::runCommand(velmora::testing::keysCommand() + " </ 2>&1");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("velmora-keys: cannot read standard input"), std::string::npos) << run.out;
}

}  // namespace
