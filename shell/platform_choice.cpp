#include "shell/platform_choice.h"

namespace velmora::shell {
namespace {

constexpr std::string_view x11Platform = "xcb";

// Whether `chosen` names the X11 platform and nothing to fall back on. Qt reads the platform as a name with
// options after a colon ("xcb:nomitshm"), or as a list of names separated by semicolons, tried in turn.
bool namesOnlyX11(std::string_view chosen)
{
    if (chosen.find(';') != std::string_view::npos) return false;
    return chosen.substr(0, chosen.find(':')) == x11Platform;
}

}  // namespace

PlatformChoice choosePlatform(const PlatformEnvironment& environment)
{
    const std::string_view chosen =
        environment.platformOption.empty() ? environment.qtPlatform : environment.platformOption;
    const bool x11Display = !environment.display.empty() || !environment.displayOption.empty();

    if (!chosen.empty()) {
        if (namesOnlyX11(chosen) && !x11Display) {
            return {PlatformOutcome::NoDisplay, {}, "the X11 platform (xcb) was chosen, but DISPLAY is not set"};
        }
        return {};
    }
    // XWayland sets DISPLAY inside a Wayland session, and only there does the window stay on top.
    if (x11Display) return {PlatformOutcome::UsePlatform, x11Platform, {}};
    // A Wayland session without XWayland: the window opens natively if the toolkit can, though not on top.
    if (!environment.waylandDisplay.empty()) return {};
    return {PlatformOutcome::NoDisplay,
            {},
            "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
            "velmora-keys runs the calculator without one"};
}

}  // namespace velmora::shell
