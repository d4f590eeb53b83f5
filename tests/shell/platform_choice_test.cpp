// Where the window opens: the X11 platform whenever an X display is there and the user chose nothing (so
// that the window stays on top inside a Wayland session too), the user's own choice otherwise, and a
// one-line refusal where no display can be reached.

#include "shell/platform_choice.h"

#include <gtest/gtest.h>

namespace velmora::shell {
namespace {

struct Row {
    const char* situation;
    PlatformEnvironment environment;
    PlatformOutcome outcome;
    std::string_view platform;
};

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
         {.qtPlatform = "wayland", .display = ":0", .waylandDisplay = "wayland-0"},
         PlatformOutcome::LeaveToToolkit,
         ""},
        {"-platform wayland",
         {.platformOption = "wayland", .display = ":0", .waylandDisplay = "wayland-0"},
         PlatformOutcome::LeaveToToolkit,
         ""},
        {"offscreen without a display", {.qtPlatform = "offscreen"}, PlatformOutcome::LeaveToToolkit, ""},
        {"-platform offscreen without a display", {.platformOption = "offscreen"}, PlatformOutcome::LeaveToToolkit, ""},
        // A Wayland session without XWayland: the window opens there natively or not at all.
        {"Wayland alone", {.waylandDisplay = "wayland-0"}, PlatformOutcome::LeaveToToolkit, ""},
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
        const PlatformChoice choice = choosePlatform(row.environment);
        EXPECT_EQ(choice.outcome, row.outcome);
        EXPECT_EQ(choice.platform, row.platform);
        // A refusal is one line that says why.
        EXPECT_EQ(choice.message.empty(), row.outcome != PlatformOutcome::NoDisplay);
        EXPECT_EQ(choice.message.find('\n'), std::string_view::npos);
    }
}

}  // namespace
}  // namespace velmora::shell
