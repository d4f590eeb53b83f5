// Which of the toolkit's platforms the window opens on, decided from the environment before the toolkit
// starts. The window stays on top of other windows, and only an X11 server keeps that promise: no Wayland
// protocol lets a client stay on top. So when the user has chosen no platform and an X display can be
// reached (XWayland in a Wayland session), the window takes the X11 platform; a platform the user names is
// kept. Where nothing can open the window (no display, a display that does not answer, a platform that is
// not installed) it says so in one line instead of letting the toolkit abort. The decision is pure: what
// the system answers comes in through DisplayChecks (shell/display_checks.h asks the system itself).
// Nothing here uses Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::shell {

// What the process was started with. An empty value means the same as an unset one, as it does to Qt.
struct PlatformEnvironment {
    std::string_view platformOption = {};    // the value of the -platform option
    std::string_view displayOption = {};     // the value of the -display option (an X display)
    std::string_view qtPlatform = {};        // QT_QPA_PLATFORM
    std::string_view display = {};           // DISPLAY
    std::string_view waylandDisplay = {};    // WAYLAND_DISPLAY
    std::string_view runtimeDirectory = {};  // XDG_RUNTIME_DIR, where a Wayland compositor's socket lies
};

// The questions asked of the system, each only when the choice needs its answer, in the order the toolkit
// would try: the Wayland compositor's socket, the X display, the platform's plugin.
struct DisplayChecks {
    std::function<bool(const std::string& socketPath)> waylandAnswers;  // a compositor listens there
    std::function<bool(std::string_view display)> x11Answers;      // an X server takes a connection ("" is DISPLAY's)
    std::function<bool(std::string_view plugin)> pluginInstalled;  // platforms/<plugin> is on Qt's plugin path
};

enum class PlatformOutcome : std::uint8_t {
    LeaveToToolkit,  // the user's own choice, or the toolkit's default where nothing better is known
    UsePlatform,     // pass `platform` to the toolkit
    NoDisplay,       // the window cannot open: print `message` and end
};

struct PlatformChoice {
    PlatformOutcome outcome = PlatformOutcome::LeaveToToolkit;
    std::string_view platform;  // for UsePlatform: the name of the toolkit's platform plugin
    std::string message;        // for NoDisplay: one line, without the program's name or a line feed
};

// Decides the platform from `environment`, asking `checks`. The -platform option overrides QT_QPA_PLATFORM,
// as it does in Qt; a list of platforms ("wayland;xcb") is tried in turn, as Qt tries it.
PlatformChoice choosePlatform(const PlatformEnvironment& environment, const DisplayChecks& checks);

// The files that may hold the toolkit's platform `name` (any case) in its plugin folder's "platforms": Qt's
// own naming, libq<name>.so, but its Wayland platform lies in libqwayland-generic.so or libqwayland-egl.so.
std::vector<std::string> platformPluginFiles(std::string_view name);

}  // namespace velmora::shell
