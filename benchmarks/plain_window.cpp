// velmora-plain-window: the lightest window Qt 6 Widgets can open that looks like a calculator, 36 plain
// push buttons in a grid and nothing else. The start-up benchmark measures it beside velmora as the floor
// that the toolkit itself sets: what velmora costs above it is velmora's own.

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    // Raster painting only, as velmora does, so that the two differ in nothing but the window's contents.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain window"));
    constexpr int columns = 6;
    for (int i = 0; i < 36; ++i) {
        auto* button = new QPushButton(QString::number(i), &window);
        button->setGeometry(i % columns * 40, i / columns * 30, 38, 28);
    }
    window.setFixedSize(columns * 40, 6 * 30);
    window.show();
    return QApplication::exec();
}
