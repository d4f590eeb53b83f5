// The window as screen readers and the window system see it: a top-level window named by its title whose
// parts are the menu bar and the content, with the menu bar across the top and the content right below it,
// nothing around them.

#include "shell/main_window.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace velmora::shell::testing {
namespace {

using WindowFrameTest = WindowTest;

TEST_F(WindowFrameTest, ScreenReadersSeeAWindowNamedByItsTitle)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Window);
    EXPECT_EQ(accessible->text(QAccessible::Name), window->windowTitle());
    ASSERT_EQ(accessible->childCount(), 2);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window->menuBar());
    QAccessibleInterface* content = QAccessible::queryAccessibleInterface(window->centralWidget());
    EXPECT_NE(accessible->indexOfChild(bar), -1);
    EXPECT_NE(accessible->indexOfChild(content), -1);
    EXPECT_EQ(bar->role(), QAccessible::MenuBar);
}

TEST_F(WindowFrameTest, MenuBarSpansTheTopAndTheContentFollowsIt)
{
    const QRect bar = window->menuBar()->geometry();
    EXPECT_EQ(bar.topLeft(), QPoint(0, 0));
    EXPECT_EQ(bar.width(), MainWindow::clientSize.width());
    EXPECT_EQ(window->centralWidget()->geometry(), QRect(QPoint(0, bar.height()), MainWindow::clientSize));
    EXPECT_EQ(window->size(), QSize(MainWindow::clientSize.width(), bar.height() + MainWindow::clientSize.height()));
}

}  // namespace
}  // namespace velmora::shell::testing
