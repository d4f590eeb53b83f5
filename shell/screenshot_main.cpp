// velmora-screenshot: renders the main window, as it opens, to a PNG file without showing it on any
// screen. scripts/screenshot.sh runs it on Qt's offscreen platform for the README's pictures; with --dark
// the window is drawn in the colours of a dark desktop theme, and with --points N under a desktop font of N
// points.

#include "shell/main_window.h"
#include "shell/plugin_free_style.h"

#include <QApplication>
#include <QPalette>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The colours of a common dark desktop theme: grey-blue windows and buttons, near-white text.
QPalette darkPalette()
{
    const QColor window(49, 54, 59);
    const QColor text(239, 240, 241);
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::Base, QColor(35, 38, 41));
    palette.setColor(QPalette::AlternateBase, QColor(49, 54, 59));
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ToolTipBase, QColor(49, 54, 59));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Link, QColor(41, 128, 185));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, QColor(110, 113, 116));
    return palette;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool dark = argc == 3 && std::strcmp(argv[1], "--dark") == 0;
    const bool points = argc == 4 && std::strcmp(argv[1], "--points") == 0;
    if (argc != 2 && !dark && !points) {
        std::fprintf(stderr, "usage: velmora-screenshot [--dark | --points N] FILE.png\n");
        return 2;
    }
    if (points) {
        QFont desktop = QApplication::font();
        desktop.setPointSize(std::atoi(argv[2]));
        QApplication::setFont(desktop);
    }
    const char* file = argv[argc - 1];
    // The same style as the program's, so that the picture is what velmora shows.
    QApplication::setStyle(new velmora::shell::PluginFreeStyle);
    if (dark) QApplication::setPalette(darkPalette());
    velmora::shell::MainWindow window;
    window.show();
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(file), "PNG")) {
        std::fprintf(stderr, "velmora-screenshot: cannot write %s\n", file);
        return 1;
    }
    return 0;
}
