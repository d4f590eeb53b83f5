#include "shell/platform_choice.h"

#include <algorithm>
#include <cctype>

namespace velmora::shell {
namespace {

constexpr std::string_view x11Platform = "xcb";
constexpr std::string_view waylandPlatform = "wayland";

// Qt names a platform in any case, and may follow its name with options after a colon ("xcb:nomitshm").
std::string platformName(std::string_view entry)
{
    std::string name(entry.substr(0, entry.find(':')));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return name;
}

// Where a Wayland compositor of that name listens: a path as it stands, else a name in the runtime folder.
// Without the folder there is no socket to find, as for the toolkit.
std::string waylandSocket(const PlatformEnvironment& environment)
{
    const std::string_view name = environment.waylandDisplay;
    if (name.starts_with('/')) return std::string(name);
    if (environment.runtimeDirectory.empty()) return {};
    return std::string(environment.runtimeDirectory) + '/' + std::string(name);
}

bool pluginInstalled(std::string_view name, const DisplayChecks& checks)
{
    const std::vector<std::string> files = platformPluginFiles(name);
    return std::any_of(files.begin(), files.end(),
                       [&checks](const std::string& file) { return checks.pluginInstalled(file); });
}

// Why the one platform `name` cannot open the window, or nothing when it can.
std::string whyNot(std::string_view name, const PlatformEnvironment& environment, const DisplayChecks& checks)
{
    const std::string_view xDisplay =
        environment.displayOption.empty() ? environment.display : environment.displayOption;
    if (name == x11Platform) {
        if (xDisplay.empty()) return "the X11 platform (xcb) was chosen, but DISPLAY is not set";
        if (!checks.x11Answers(environment.displayOption))
            return "the X display " + std::string(xDisplay) + " does not answer";
    }
    if (name.starts_with(waylandPlatform)) {
        if (environment.waylandDisplay.empty())
            return "the Wayland platform was chosen, but WAYLAND_DISPLAY is not set";
        const std::string socket = waylandSocket(environment);
        if (socket.empty() || !checks.waylandAnswers(socket))
            return "no Wayland compositor answers at " + std::string(environment.waylandDisplay);
    }
    if (!pluginInstalled(name, checks)) return "the platform " + std::string(name) + " is not installed";
    return {};
}

}  // namespace

std::vector<std::string> platformPluginFiles(std::string_view name)
{
    const std::string lower = platformName(name);
    if (lower == waylandPlatform) return {"libqwayland-generic.so", "libqwayland-egl.so"};
    return {"libq" + lower + ".so"};
}

PlatformChoice choosePlatform(const PlatformEnvironment& environment, const DisplayChecks& checks)
{
    const std::string_view chosen =
        environment.platformOption.empty() ? environment.qtPlatform : environment.platformOption;
    if (!chosen.empty()) {
        // The toolkit tries the names in turn and takes the first that opens.
        std::string reasons;
        for (std::string_view rest = chosen;;) {
            const std::size_t end = rest.find(';');
            const std::string name = platformName(rest.substr(0, end));
            if (!name.empty()) {
                const std::string reason = whyNot(name, environment, checks);
                if (reason.empty()) return {};
                reasons += (reasons.empty() ? "" : "; ") + reason;
            }
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
        // A list of nothing but separators names no platform: the choice below is made as without one.
        if (!reasons.empty()) return {PlatformOutcome::NoDisplay, {}, reasons};
    }

    // XWayland sets DISPLAY inside a Wayland session, and only there does the window stay on top. Where it
    // does not answer, a Wayland compositor may still take the window natively, though not on top.
    const bool x11Display = !environment.display.empty() || !environment.displayOption.empty();
    const bool waylandDisplay = !environment.waylandDisplay.empty();
    if (!x11Display && !waylandDisplay) {
        return {PlatformOutcome::NoDisplay,
                {},
                "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                "velmora-keys runs the calculator without one"};
    }
    std::string reasons;
    if (x11Display) {
        reasons = whyNot(x11Platform, environment, checks);
        if (reasons.empty()) return {PlatformOutcome::UsePlatform, x11Platform, {}};
    }
    if (waylandDisplay) {
        const std::string reason = whyNot(waylandPlatform, environment, checks);
        if (reason.empty()) return {PlatformOutcome::UsePlatform, waylandPlatform, {}};
        reasons += (reasons.empty() ? "" : "; ") + reason;
    }
    return {PlatformOutcome::NoDisplay, {}, reasons};
}

}  // namespace velmora::shell
