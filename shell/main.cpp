// velmora: the desktop calculator. It keeps no settings and has no options but --help and --version; it
// opens the one main window and runs until that window is closed, with exit status 0. Without a display to
// open it on (none set, one that does not answer, or a platform that is not installed), it says so in one
// line and ends with status 1.

#include "shell/command_line.h"
#include "shell/display_checks.h"
#include "shell/main_window.h"
#include "shell/platform_choice.h"
#include "shell/plugin_free_style.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string_view environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

int main(int argc, char** argv)
{
    // Before the toolkit starts, so that --help and --version answer at once and without a display.
    const velmora::shell::CommandLine commandLine = velmora::shell::readCommandLine(argc, argv);
    if (const std::optional<int> status = velmora::shell::answerCommandLine(commandLine)) return *status;

    using velmora::shell::PlatformOutcome;
    velmora::shell::SystemDisplayChecks system;
    const velmora::shell::PlatformChoice platform = velmora::shell::choosePlatform(
        {
            .platformOption = commandLine.platform,
            .displayOption = commandLine.display,
            .qtPlatform = environmentValue("QT_QPA_PLATFORM"),
            .display = environmentValue("DISPLAY"),
            .waylandDisplay = environmentValue("WAYLAND_DISPLAY"),
            .runtimeDirectory = environmentValue("XDG_RUNTIME_DIR"),
        },
        system.checks());
    if (platform.outcome == PlatformOutcome::NoDisplay) {
        std::fprintf(stderr, "velmora: %s\n", platform.message.c_str());
        return 1;
    }
    // The platform goes to the toolkit as a -platform option rather than through QT_QPA_PLATFORM, so that
    // the programs the window starts (the web browser of the About box's link) choose their own.
    std::vector<char*> arguments(argv, argv + argc);
    std::string platformOption = "-platform";
    std::string platformName(platform.platform);
    if (platform.outcome == PlatformOutcome::UsePlatform) {
        arguments.push_back(platformOption.data());
        arguments.push_back(platformName.data());
    }
    int argumentCount = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    // The window paints with the raster engine only; without this the X11 platform would load and probe
    // the OpenGL integration at start-up for nothing.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argumentCount, arguments.data());
    // The toolkit holds its own connection to the display now.
    system.release();
    QApplication::setApplicationName(QStringLiteral("Velmora Calculator"));
    QApplication::setDesktopFileName(QStringLiteral("velmora"));
    // The platform's style, drawn without loading any image plugin (see PluginFreeStyle); the application
    // takes the style over and deletes it at the end.
    QApplication::setStyle(new velmora::shell::PluginFreeStyle);

    velmora::shell::MainWindow window;
    window.show();
    return QApplication::exec();
}
