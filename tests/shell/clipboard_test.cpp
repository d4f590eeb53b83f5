// Cut, copy and paste through the Edit menu, the shortcuts and the display's context menu; a rejected
// paste's warning; the Edit menu's greying; and the shortcuts acting while an About box is active.

#include "window_fixture.h"

#include "shell/about_box.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include <functional>

namespace velmora::shell::testing {
namespace {

enum class Route { Menu, Shortcut, ContextMenu };

const char* routeName(Route route)
{
    switch (route) {
    case Route::Menu: return "Edit menu";
    case Route::Shortcut: return "shortcut";
    case Route::ContextMenu: return "context menu";
    }
    return "";
}

class ClipboardTest : public WindowTest {
protected:
    void run(Route route, const QString& menuText, const QString& contextText, Qt::Key key)
    {
        switch (route) {
        case Route::Menu: menuAction(QStringLiteral("&Edit"), menuText)->trigger(); return;
        case Route::Shortcut:
            // A closed message box leaves no window active on the offscreen platform, where no window
            // manager hands the activation back; shortcuts act only in an active window.
            ASSERT_TRUE(activate(window.get()));
            typeKey(key, Qt::ControlModifier);
            return;
        case Route::ContextMenu: {
            std::unique_ptr<QMenu> menu(display()->createContextMenu());
            for (QAction* action : menu->actions()) {
                if (action->text() == contextText) action->trigger();
            }
            return;
        }
        }
    }
    void cut(Route route) { run(route, QStringLiteral("&Cut\tCtrl+x"), QStringLiteral("Cu&t"), Qt::Key_X); }
    void copy(Route route) { run(route, QStringLiteral("&Copy\tCtrl+c"), QStringLiteral("&Copy"), Qt::Key_C); }
    void paste(Route route) { run(route, QStringLiteral("&Paste\tCtrl+v"), QStringLiteral("&Paste"), Qt::Key_V); }

    void selectInDisplay(int start, int length)
    {
        display()->setFocus();
        display()->setSelection(start, length);
    }
};

constexpr Route routes[] = {Route::Menu, Route::Shortcut, Route::ContextMenu};

TEST_F(ClipboardTest, CopyPutsTheSelectionOnTheClipboardAndChangesNothing)
{
    for (Route route : routes) {
        SCOPED_TRACE(routeName(route));
        QGuiApplication::clipboard()->clear();
        click({"Clear", "One", "Two", "Three", "Four"});
        selectInDisplay(1, 2);
        copy(route);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("23"));
        EXPECT_EQ(displayText(), QStringLiteral("1234"));
    }
}

TEST_F(ClipboardTest, CutPutsTheSelectionOnTheClipboardAndEmptiesTheEntry)
{
    for (Route route : routes) {
        SCOPED_TRACE(routeName(route));
        QGuiApplication::clipboard()->clear();
        click({"Clear", "Five", "Six", "Seven"});
        selectInDisplay(0, 2);
        cut(route);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("56"));
        EXPECT_EQ(displayText(), QString());
        EXPECT_EQ(QApplication::focusWidget(), window.get());
    }
}

TEST_F(ClipboardTest, PasteReplacesTheEntryWithTheClipboardsNumber)
{
    click({"Hexadecimal"});
    for (Route route : routes) {
        SCOPED_TRACE(routeName(route));
        click({"Clear", "Nine", "Nine"});
        QGuiApplication::clipboard()->setText(QStringLiteral("ff"));
        paste(route);
        EXPECT_EQ(displayText(), QStringLiteral("FF"));
    }
}

TEST_F(ClipboardTest, ARejectedPasteWarnsAndLeavesTheCalculatorCleared)
{
    for (Route route : routes) {
        SCOPED_TRACE(routeName(route));
        click({"Clear", "Four"});
        QGuiApplication::clipboard()->setText(QStringLiteral("12x"));
        ModalBoxAnswerer answerer;
        paste(route);
        ASSERT_TRUE(answerer.seen().has_value());
        EXPECT_EQ(answerer.seen()->title, QStringLiteral("  Velmora Calculator"));
        EXPECT_EQ(answerer.seen()->text, QStringLiteral("Your Paste Selection Is Out Of\nRange For The Base Setting!"));
        EXPECT_EQ(answerer.seen()->icon, QMessageBox::Warning);
        EXPECT_EQ(displayText(), QString());
    }
}

TEST_F(ClipboardTest, CutAndCopyAreGreyedWithoutASelectionAndPasteNever)
{
    QAction* cutItem = menuAction(QStringLiteral("&Edit"), QStringLiteral("&Cut\tCtrl+x"));
    QAction* copyItem = menuAction(QStringLiteral("&Edit"), QStringLiteral("&Copy\tCtrl+c"));
    QAction* pasteItem = menuAction(QStringLiteral("&Edit"), QStringLiteral("&Paste\tCtrl+v"));
    QMenu* edit = cutItem->menu() != nullptr ? cutItem->menu() : qobject_cast<QMenu*>(cutItem->parent());
    ASSERT_NE(edit, nullptr);

    click({"Eight", "Nine"});
    Q_EMIT edit->aboutToShow();
    EXPECT_FALSE(cutItem->isEnabled());
    EXPECT_FALSE(copyItem->isEnabled());
    EXPECT_TRUE(pasteItem->isEnabled());

    // Without a selection the shortcut does nothing either, as the greyed item would.
    typeKey(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(displayText(), QStringLiteral("89"));

    selectInDisplay(0, 1);
    Q_EMIT edit->aboutToShow();
    EXPECT_TRUE(cutItem->isEnabled());
    EXPECT_TRUE(copyItem->isEnabled());
    EXPECT_TRUE(pasteItem->isEnabled());

    std::unique_ptr<QMenu> context(display()->createContextMenu());
    QStringList texts;
    for (QAction* action : context->actions()) {
        if (!action->isSeparator()) texts << action->text();
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Cu&t"), QStringLiteral("&Copy"), QStringLiteral("&Paste"),
                                  QStringLiteral("Select &All")}));
}

TEST_F(ClipboardTest, ShortcutsActOnTheMainWindowWhileAnAboutBoxIsActive)
{
    click({"One", "Two", "Three"});
    display()->setFocus();
    display()->selectAll();
    menuAction(QStringLiteral("&Information"), QStringLiteral("&About"))->trigger();
    auto* about = window->findChild<AboutBox*>();
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(activate(about));

    QTest::keyClick(about, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("123"));
    EXPECT_EQ(displayText(), QStringLiteral("123"));

    QTest::keyClick(about, Qt::Key_Backspace);
    EXPECT_EQ(displayText(), QStringLiteral("12"));

    QGuiApplication::clipboard()->setText(QStringLiteral("77"));
    QTest::keyClick(about, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(displayText(), QStringLiteral("77"));
    EXPECT_TRUE(about->isVisible());
}

}  // namespace
}  // namespace velmora::shell::testing
