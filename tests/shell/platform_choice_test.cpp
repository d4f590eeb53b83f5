// Where the window opens: the X11 platform whenever an X display answers and the user chose nothing (so
// that the window stays on top inside a Wayland session too), native Wayland where only a compositor
// answers, the user's own choice otherwise, and a one-line refusal where no display can be reached: none
// set, one that does not answer, or a platform that is not installed. The system's answers are the row's.

#include "shell/platform_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::shell {
namespace {

// What the system answers in a row: which X displays and Wayland sockets answer, and which plugin files are
// installed. By default: every display answers, and Qt's own platforms are there, Wayland's too.
struct System {
    bool x11 = true;
    bool wayland = true;
    bool waylandPlugin = true;
    bool offscreenPlugin = true;
};

struct Row {
    const char* situation;
    PlatformEnvironment environment;
    PlatformOutcome outcome;
    std::string_view platform;
    System system = {};
    std::string_view messagePart = {};  // for NoDisplay: words the message must hold
};

// The checks of `system`, recording which questions were asked.
DisplayChecks checksOf(const System& system, std::vector<std::string>& asked)
{
    return {
        [system, &asked](const std::string& socket) {
            asked.push_back("wayland " + socket);
            return system.wayland;
        },
        [system, &asked](std::string_view display) {
            asked.push_back("x11 " + std::string(display));
            return system.x11;
        },
        [system, &asked](std::string_view plugin) {
            asked.push_back("plugin " + std::string(plugin));
            if (plugin == "libqxcb.so") return true;
            if (plugin == "libqoffscreen.so") return system.offscreenPlugin;
            if (plugin == "libqwayland-generic.so") return system.waylandPlugin;
            return false;
        },
    };
}

TEST(PlatformChoice, TakesX11WhereItCanAndKeepsTheUsersChoice)
{
    const Row rows[] = {
        {"an X11 session", {.display = ":0"}, PlatformOutcome::UsePlatform, "xcb"},
        {"a Wayland session with XWayland",
         {.display = ":0", .waylandDisplay = "wayland-0"},
         PlatformOutcome::UsePlatform,
         "xcb"},
        // Qt reads an empty QT_QPA_PLATFORM as no choice.
        {"an empty choice",
         {.qtPlatform = "", .display = ":1", .waylandDisplay = "wayland-0"},
         PlatformOutcome::UsePlatform,
         "xcb"},
        {"an X display named by -display",
         {.displayOption = ":2", .waylandDisplay = "wayland-0"},
         PlatformOutcome::UsePlatform,
         "xcb"},
        {"native Wayland asked for",
         {.qtPlatform = "wayland", .display = ":0", .waylandDisplay = "wayland-0", .runtimeDirectory = "/r"},
         PlatformOutcome::LeaveToToolkit,
         ""},
        {"-platform wayland",
         {.platformOption = "wayland", .display = ":0", .waylandDisplay = "wayland-0", .runtimeDirectory = "/r"},
         PlatformOutcome::LeaveToToolkit,
         ""},
        {"offscreen without a display", {.qtPlatform = "offscreen"}, PlatformOutcome::LeaveToToolkit, ""},
        {"-platform offscreen without a display", {.platformOption = "offscreen"}, PlatformOutcome::LeaveToToolkit, ""},
        // A Wayland session without XWayland: the window opens there natively or not at all.
        {"Wayland alone",
         {.waylandDisplay = "wayland-0", .runtimeDirectory = "/run/user/1000"},
         PlatformOutcome::UsePlatform,
         "wayland"},
        {"Wayland by the socket's path",
         {.waylandDisplay = "/tmp/w/wayland-1"},
         PlatformOutcome::UsePlatform,
         "wayland"},
        // An X display that does not answer (a stale one after ssh) leaves Wayland, if that answers.
        {"a stale X display in a Wayland session",
         {.display = ":9", .waylandDisplay = "wayland-0", .runtimeDirectory = "/run/user/1000"},
         PlatformOutcome::UsePlatform,
         "wayland",
         {.x11 = false}},
        {"a stale X display alone", {.display = ":9"}, PlatformOutcome::NoDisplay, "", {.x11 = false}, ":9"},
        {"a stale X display and no compositor",
         {.display = ":9", .waylandDisplay = "wayland-0", .runtimeDirectory = "/run/user/1000"},
         PlatformOutcome::NoDisplay,
         "",
         {.x11 = false, .wayland = false},
         "wayland-0"},
        {"no compositor",
         {.waylandDisplay = "wayland-0", .runtimeDirectory = "/run/user/1000"},
         PlatformOutcome::NoDisplay,
         "",
         {.wayland = false},
         "wayland-0"},
        {"a compositor's name without its folder",
         {.waylandDisplay = "wayland-0"},
         PlatformOutcome::NoDisplay,
         "",
         {},
         "wayland-0"},
        {"a compositor without Qt's Wayland platform",
         {.waylandDisplay = "wayland-0", .runtimeDirectory = "/run/user/1000"},
         PlatformOutcome::NoDisplay,
         "",
         {.waylandPlugin = false},
         "not installed"},
        {"native Wayland asked for without a compositor",
         {.qtPlatform = "wayland", .display = ":0", .waylandDisplay = "wayland-0", .runtimeDirectory = "/r"},
         PlatformOutcome::NoDisplay,
         "",
         {.wayland = false},
         "wayland-0"},
        {"xcb asked for with a stale display",
         {.qtPlatform = "xcb", .display = ":9"},
         PlatformOutcome::NoDisplay,
         "",
         {.x11 = false},
         ":9"},
        // A platform that is not installed.
        {"a platform that is not installed",
         {.qtPlatform = "vnc", .display = ":0"},
         PlatformOutcome::NoDisplay,
         "",
         {},
         "vnc"},
        {"offscreen not installed",
         {.platformOption = "offscreen"},
         PlatformOutcome::NoDisplay,
         "",
         {.offscreenPlugin = false},
         "offscreen"},
        {"a list whose first platform is not installed",
         {.qtPlatform = "vnc;xcb", .display = ":0"},
         PlatformOutcome::LeaveToToolkit,
         ""},
        {"a platform named in capitals", {.qtPlatform = "OffScreen"}, PlatformOutcome::LeaveToToolkit, ""},
        {"xcb with its display", {.qtPlatform = "xcb", .display = ":0"}, PlatformOutcome::LeaveToToolkit, ""},
        {"xcb with options and -display",
         {.displayOption = ":3", .qtPlatform = "xcb:nomitshm"},
         PlatformOutcome::LeaveToToolkit,
         ""},
        // A list is tried in turn, so a later entry may open without an X display.
        {"a list beginning with xcb", {.qtPlatform = "xcb:nomitshm;offscreen"}, PlatformOutcome::LeaveToToolkit, ""},
        // -platform overrides the environment, as it does in Qt.
        {"-platform offscreen over xcb",
         {.platformOption = "offscreen", .qtPlatform = "xcb"},
         PlatformOutcome::LeaveToToolkit,
         ""},
        {"no display at all", {}, PlatformOutcome::NoDisplay, ""},
        {"empty display variables",
         {.qtPlatform = "", .display = "", .waylandDisplay = ""},
         PlatformOutcome::NoDisplay,
         ""},
        {"xcb without DISPLAY", {.qtPlatform = "xcb", .waylandDisplay = "wayland-0"}, PlatformOutcome::NoDisplay, ""},
        {"xcb with options without DISPLAY", {.qtPlatform = "xcb:nomitshm"}, PlatformOutcome::NoDisplay, ""},
        {"-platform xcb over offscreen without DISPLAY",
         {.platformOption = "xcb", .qtPlatform = "offscreen"},
         PlatformOutcome::NoDisplay,
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        std::vector<std::string> asked;
        const PlatformChoice choice = choosePlatform(row.environment, checksOf(row.system, asked));
        EXPECT_EQ(choice.outcome, row.outcome);
        EXPECT_EQ(choice.platform, row.platform);
        // A refusal is one line that says why.
        EXPECT_EQ(choice.message.empty(), row.outcome != PlatformOutcome::NoDisplay);
        EXPECT_EQ(choice.message.find('\n'), std::string::npos);
        EXPECT_NE(choice.message.find(row.messagePart), std::string::npos) << choice.message;
    }
}

// The system is asked only what the choice needs: nothing for a missing display, no X server where the
// user chose offscreen, and the socket where the compositor's name and folder put it.
TEST(PlatformChoice, AsksTheSystemOnlyWhatTheChoiceNeeds)
{
    struct Case {
        PlatformEnvironment environment;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {{}, {}},
        {{.qtPlatform = "offscreen", .display = ":0"}, {"plugin libqoffscreen.so"}},
        {{.displayOption = ":2", .display = ":0"}, {"x11 :2", "plugin libqxcb.so"}},
        {{.display = ":0", .waylandDisplay = "wayland-0"}, {"x11 ", "plugin libqxcb.so"}},
        {{.waylandDisplay = "wayland-1", .runtimeDirectory = "/run/user/7"},
         {"wayland /run/user/7/wayland-1", "plugin libqwayland-generic.so"}},
    };
    for (const Case& row : cases) {
        std::vector<std::string> asked;
        static_cast<void>(choosePlatform(row.environment, checksOf({}, asked)));
        EXPECT_EQ(asked, row.asked);
    }
}

}  // namespace
}  // namespace velmora::shell
