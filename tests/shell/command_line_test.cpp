// velmora's command line: --help and --version, the Qt toolkit's own options that pass through to
// QApplication, and the errors for anything else; and what the real binary prints for --version, without
// a display. scripts/check-package.sh checks the installed program's answers as well.

#include "shell/command_line.h"

#include "engine/licence_notice.h"
#include "tests/cli/shell_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::shell {
namespace {

struct Row {
    std::vector<const char*> arguments;
    CommandLineAction action;
    std::string error;
    std::string platform = {};  // -platform's value, which decides where the window opens
    std::string display = {};   // -display's value
};

std::string joined(const std::vector<const char*>& arguments)
{
    std::string text;
    for (const char* argument : arguments) text += std::string(text.empty() ? "" : " ") + argument;
    return text;
}

TEST(CommandLine, ReadsHelpVersionToolkitOptionsAndErrors)
{
    const Row rows[] = {
        {{}, CommandLineAction::Run, ""},
        {{"--help"}, CommandLineAction::Help, ""},
        {{"-h"}, CommandLineAction::Help, ""},
        {{"--version"}, CommandLineAction::Version, ""},
        // The first of --help and --version wins, as in velmora-keys.
        {{"--version", "--help"}, CommandLineAction::Version, ""},
        // A session manager restores the program with -session; the value is not read as an argument.
        {{"-session", "1234abc"}, CommandLineAction::Run, ""},
        {{"-platform", "offscreen", "--style", "fusion", "-reverse"}, CommandLineAction::Run, "", "offscreen"},
        // Qt takes the last of a repeated option, with one dash or two.
        {{"--platform", "wayland", "-display", ":1", "-platform", "xcb"}, CommandLineAction::Run, "", "xcb", ":1"},
        {{"-display", ":2", "-platform", "xcb", "--display", ":3"}, CommandLineAction::Run, "", "xcb", ":3"},
        {{"-style=fusion"}, CommandLineAction::Run, ""},
        {{"-platform", "xcb", "--version"}, CommandLineAction::Version, ""},
        {{"-platform"}, CommandLineAction::Error, "option '-platform' needs a value"},
        {{"--verbose"}, CommandLineAction::Error, "unknown option '--verbose'"},
        {{"-v"}, CommandLineAction::Error, "unknown option '-v'"},
        {{"-platform=xcb"}, CommandLineAction::Error, "unknown option '-platform=xcb'"},
        {{"notes.txt"}, CommandLineAction::Error, "unexpected argument 'notes.txt'"},
        // An error before --help is reported: the command line as a whole is wrong.
        {{"--bogus", "--help"}, CommandLineAction::Error, "unknown option '--bogus'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(joined(row.arguments));
        const CommandLine read = readCommandLine(row.arguments);
        EXPECT_EQ(read.action, row.action);
        EXPECT_EQ(read.error, row.error);
        EXPECT_EQ(read.platform, row.platform);
        EXPECT_EQ(read.display, row.display);
    }
}

TEST(CommandLine, VersionNamesTheLicence)
{
    // No display: the answer comes before the toolkit starts.
    const velmora::testing::CommandResult version =
        velmora::testing::runCommand(std::string("env -u DISPLAY -u WAYLAND_DISPLAY '") + VELMORA_PATH + "' --version");
    // The notice's words are checked where velmora-keys prints them (tests/cli/velmora_keys_test.cpp).
    EXPECT_EQ(version.out, std::string("velmora ") + VELMORA_VERSION + "\n" + std::string(velmora::licenceNotice));
    EXPECT_EQ(version.status, 0);
}

TEST(CommandLine, WithoutADisplayTheWindowSaysSoInOneLine)
{
    struct Case {
        const char* environment;
        const char* saying;
    };
    // Without this, Qt aborts (status 134) and advises reinstalling the program. No X server answers on
    // display 9999, and no compositor in an empty folder.
    const Case cases[] = {
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"env -u DISPLAY WAYLAND_DISPLAY= QT_QPA_PLATFORM=", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"env -u DISPLAY WAYLAND_DISPLAY=wayland-velmora-none QT_QPA_PLATFORM=xcb", "DISPLAY is not set"},
        // A stale X display, as after ssh.
        {"env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9999", "the X display :9999 does not answer"},
        {"env -u WAYLAND_DISPLAY DISPLAY=:9999 QT_QPA_PLATFORM=xcb", "the X display :9999 does not answer"},
        // A Wayland display that names no running compositor, with no X display or a stale one.
        {"env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-velmora-none XDG_RUNTIME_DIR=/nonexistent",
         "no Wayland compositor answers at wayland-velmora-none"},
        {"env -u QT_QPA_PLATFORM DISPLAY=:9999 WAYLAND_DISPLAY=/nonexistent/wayland-0",
         "no Wayland compositor answers at /nonexistent/wayland-0"},
        // A platform that is not installed.
        {"env QT_QPA_PLATFORM=velmora-none", "the platform velmora-none is not installed"},
        {"env QT_QPA_PLATFORM='velmora-none;velmora-neither'", "the platform velmora-neither is not installed"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.environment);
        // Standard error only: standard output goes nowhere.
        const velmora::testing::CommandResult run =
            velmora::testing::runCommand(std::string(row.environment) + " '" + VELMORA_PATH + "' 2>&1 >/dev/null");
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.out.starts_with("velmora: ")) << run.out;
        EXPECT_NE(run.out.find(row.saying), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << "not one line: " << run.out;
    }
}

}  // namespace
}  // namespace velmora::shell
