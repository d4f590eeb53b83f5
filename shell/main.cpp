// velmora: the desktop calculator. It keeps no settings and has no options but --help and --version; it
// opens the one main window and runs until that window is closed, always with exit status 0.

#include "shell/command_line.h"
#include "shell/plugin_free_style.h"
#include "shell/main_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Before the toolkit starts, so that --help and --version answer at once and without a display.
    if (const std::optional<int> status = velmora::shell::answerCommandLine(argc, argv)) return *status;

    // The window paints with the raster engine only; without this the X11 platform would load and probe
    // the OpenGL integration at start-up for nothing.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora Calculator"));
    QApplication::setDesktopFileName(QStringLiteral("velmora"));
    // The platform's style, drawn without loading any image plugin (see PluginFreeStyle); the application
    // takes the style over and deletes it at the end.
    QApplication::setStyle(new velmora::shell::PluginFreeStyle);

    velmora::shell::MainWindow window;
    window.show();
    return QApplication::exec();
}
