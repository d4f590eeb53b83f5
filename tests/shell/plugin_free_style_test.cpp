// The window's style draws exactly what the platform's Fusion style draws, without loading image plugins:
// the titleless group box frame and the menu bar's arrows pixel for pixel, and a window that is built,
// painted and given its icon leaves every image plugin unloaded.

#include "shell/main_window.h"
#include "shell/plugin_free_style.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmora::shell::testing {
namespace {

QImage renderedBox(QStyle* style, QSize size)
{
    QGroupBox box;
    box.setStyle(style);
    box.resize(size);
    return box.grab().toImage();
}

TEST(PluginFreeStyleTest, TitlelessGroupBoxFramesAreFusionsOwn)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    PluginFreeStyle ours(QStyleFactory::create(QStringLiteral("fusion")));
    // The sizes of the window's two boxes, and a square one.
    for (QSize size : {QSize(89, 28), QSize(178, 28), QSize(40, 40)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        EXPECT_EQ(renderedBox(&ours, size), renderedBox(fusion.get(), size));
    }
}

TEST(PluginFreeStyleTest, MenuBarArrowsAreFusionsOwn)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    PluginFreeStyle ours(QStyleFactory::create(QStringLiteral("fusion")));
    for (QStyle::StandardPixmap arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(static_cast<int>(arrow));
        const QIcon deferred = static_cast<QStyle&>(ours).standardIcon(arrow);
        const QIcon expected = fusion->standardIcon(arrow);
        EXPECT_FALSE(deferred.isNull());
        EXPECT_EQ(deferred.availableSizes(), expected.availableSizes());
        for (int side : {8, 16, 32})
            EXPECT_EQ(deferred.pixmap(side).toImage(), expected.pixmap(side).toImage()) << side;
    }
}

bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

TEST(PluginFreeStyleTest, WindowOpensWithoutImagePlugins)
{
    // ctest runs every test in a process of its own; run together, an earlier test may have loaded them.
    if (imagePluginLoaded()) GTEST_SKIP() << "an earlier test in this process loaded image plugins";
    const QString previousStyle = QApplication::style()->name();
    QApplication::setStyle(new PluginFreeStyle(QStyleFactory::create(QStringLiteral("fusion"))));
    {
        MainWindow window;
        window.show();
        window.grab();
        EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.windowIcon().isNull(); }));
        EXPECT_FALSE(imagePluginLoaded());
    }
    QApplication::setStyle(QStyleFactory::create(previousStyle));
}

}  // namespace
}  // namespace velmora::shell::testing
