// The window's style draws the menu bar's arrows exactly as the platform's Fusion style does, pixel for
// pixel, without loading image plugins, and a window that is built, painted and given its icon leaves every
// image plugin unloaded. drawing_test.cpp checks the group box frames that the style draws itself.

#include "shell/main_window.h"
#include "shell/plugin_free_style.h"

#include <QApplication>
#include <QFile>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmora::shell::testing {
namespace {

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
