// Which of the toolkit's platforms the window opens on, decided from the environment before the toolkit
// starts. The window stays on top of other windows, and only an X11 server keeps that promise: no Wayland
// protocol lets a client stay on top. So when the user has chosen no platform and an X display is there
// (XWayland in a Wayland session), the window takes the X11 platform; a platform the user names is kept.
// Without any display it says so in one line instead of letting the toolkit abort. Nothing here uses Qt.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmora::shell {

// What the process was started with. An empty value means the same as an unset one, as it does to Qt.
struct PlatformEnvironment {
    std::string_view platformOption = {};  // the value of the -platform option
    std::string_view displayOption = {};   // the value of the -display option (an X display)
    std::string_view qtPlatform = {};      // QT_QPA_PLATFORM
    std::string_view display = {};         // DISPLAY
    std::string_view waylandDisplay = {};  // WAYLAND_DISPLAY
};

enum class PlatformOutcome : std::uint8_t {
    LeaveToToolkit,  // the user's own choice, or the toolkit's default where nothing better is known
    UsePlatform,     // pass `platform` to the toolkit
    NoDisplay,       // the window cannot open: print `message` and end
};

struct PlatformChoice {
    PlatformOutcome outcome = PlatformOutcome::LeaveToToolkit;
    std::string_view platform;  // for UsePlatform: the name of the toolkit's platform plugin
    std::string_view message;   // for NoDisplay: one line, without the program's name or a line feed
};

// Decides the platform from `environment`. The -platform option overrides QT_QPA_PLATFORM, as it does in
// Qt. A chosen X11 platform without any X display is no display either: Qt would abort there.
PlatformChoice choosePlatform(const PlatformEnvironment& environment);

}  // namespace velmora::shell
