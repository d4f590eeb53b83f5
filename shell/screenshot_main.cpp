// velmora-screenshot: renders the main window, as it opens, to a PNG file without showing it on any
// screen. scripts/screenshot.sh runs it on Qt's offscreen platform for the README's picture.

#include "shell/main_window.h"
#include "shell/plugin_free_style.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-screenshot FILE.png\n");
        return 2;
    }
    // The same style as the program's, so that the picture is what velmora shows.
    QApplication::setStyle(new velmora::shell::PluginFreeStyle);
    velmora::shell::MainWindow window;
    window.show();
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "velmora-screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
