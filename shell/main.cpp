// velmora: the desktop calculator. It takes no options and keeps no settings; it opens the one main window
// and runs until that window is closed, always with exit status 0.

#include "shell/plugin_free_style.h"
#include "shell/main_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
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
