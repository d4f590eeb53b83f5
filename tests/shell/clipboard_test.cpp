// Cut, copy and paste through the Edit menu, the shortcuts and the display's context menu: copy with and
// without a selection, a paste replacing only the entry, the warnings of a refused paste; the Edit menu's
// greying; and the shortcuts acting while an About box is active.

#include "window_fixture.h"

#include "shell/about_box.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include <functional>
#include <string>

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
    void cut(Route route) { run(route, QStringLiteral("&Cut"), QStringLiteral("Cu&t"), Qt::Key_X); }
    void copy(Route route) { run(route, QStringLiteral("&Copy"), QStringLiteral("&Copy"), Qt::Key_C); }
    void paste(Route route) { run(route, QStringLiteral("&Paste"), QStringLiteral("&Paste"), Qt::Key_V); }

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

TEST_F(ClipboardTest, CopyWithoutASelectionCopiesTheWholeDisplay)
{
    for (Route route : routes) {
        SCOPED_TRACE(routeName(route));
        QGuiApplication::clipboard()->clear();
        click({"Clear"});
        typeKeys("1.5+2.25=");
        ASSERT_FALSE(display()->hasSelectedText());
        copy(route);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("3.75"));
        EXPECT_EQ(displayText(), QStringLiteral("3.75"));
    }
}

TEST_F(ClipboardTest, PasteReplacesOnlyTheEntry)
{
    for (Route route : routes) {
        SCOPED_TRACE(routeName(route));
        click({"Clear", "Memory clear", "Nine", "Memory store", "Two", "Add", "Seven"});
        QGuiApplication::clipboard()->setText(QStringLiteral(" 3\n"));
        paste(route);
        EXPECT_EQ(displayText(), QStringLiteral("3"));
        // The pending addition, its first number and the memory stay.
        click({"Equals"});
        EXPECT_EQ(displayText(), QStringLiteral("5"));
        click({"Add", "Memory recall", "Equals"});
        EXPECT_EQ(displayText(), QStringLiteral("14"));
    }
    click({"Hexadecimal", "Clear"});
    QGuiApplication::clipboard()->setText(QStringLiteral("ff"));
    paste(Route::Shortcut);
    EXPECT_EQ(displayText(), QStringLiteral("FF"));
}

// The calculator takes back what it showed, however long: a paste beyond the typing limits is shown whole
// and computed with, not refused.
TEST_F(ClipboardTest, ALongPasteIsShownWholeAndComputedWith)
{
    for (Route route : routes) {
        SCOPED_TRACE(routeName(route));
        click({"Clear"});
        typeKeys("2*");
        QGuiApplication::clipboard()->setText(QStringLiteral("999999999999999899990000000000000001"));
        paste(route);
        EXPECT_EQ(displayText(), QStringLiteral("999999999999999899990000000000000001"));
        click({"Equals"});
        EXPECT_EQ(displayText(), QStringLiteral("1999999999999999799980000000000000002"));
    }
}

TEST_F(ClipboardTest, ARefusedPasteWarnsAndChangesNothing)
{
    struct Case {
        const char* name;
        const char* first;  // typed before the paste: a number and an operator
        const char* pasted;
        const char* warning;  // the start of the warning's text
    };
    const std::string longText(1001, '1');
    const Case cases[] = {
        {"not a number", "2+4", "12x", "Your Paste Selection Is\nNot A Number!"},
        {"a digit outside the base", "2+4", "12A", "Your Paste Selection Is Out Of\nRange For The Base Setting!"},
        {"more than 1000 characters", "2+4", longText.c_str(),
         "Your Paste Selection Is Too Long!\nA Paste Reads At Most 1000 Characters."},
        {"beyond the largest number", "2*4", "1234567890123456789012345678901234567890",
         "Your Paste Selection Is Too\nLarge For The Calculator!"},
    };
    for (Route route : routes) {
        for (const Case& row : cases) {
            SCOPED_TRACE(std::string(routeName(route)) + ", " + row.name);
            click({"Clear"});
            typeKeys(row.first);
            QGuiApplication::clipboard()->setText(QString::fromUtf8(row.pasted));
            ModalBoxAnswerer answerer;
            paste(route);
            ASSERT_TRUE(answerer.seen().has_value());
            EXPECT_EQ(answerer.seen()->title, QStringLiteral("  Velmora Calculator"));
            EXPECT_EQ(answerer.seen()->text, QString::fromUtf8(row.warning));
            EXPECT_EQ(answerer.seen()->icon, QMessageBox::Warning);
            EXPECT_EQ(displayText(), QStringLiteral("4"));
            click({"Equals"});
            EXPECT_EQ(displayText(), QString::fromLatin1(row.first[1] == '+' ? "6" : "8"));
        }
    }
}

TEST_F(ClipboardTest, APasteOnTheErrorTextStartsANewCalculation)
{
    typeKeys("2/0=");
    ASSERT_TRUE(displayText().startsWith(QLatin1Char('*')));
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    paste(Route::Shortcut);
    EXPECT_EQ(displayText(), QStringLiteral("5"));
    typeKeys("+1=");
    EXPECT_EQ(displayText(), QStringLiteral("6"));
}

TEST_F(ClipboardTest, CutNeedsASelectionAndCopyANumberPasteNothing)
{
    QAction* cutItem = menuAction(QStringLiteral("&Edit"), QStringLiteral("&Cut"));
    QAction* copyItem = menuAction(QStringLiteral("&Edit"), QStringLiteral("&Copy"));
    QAction* pasteItem = menuAction(QStringLiteral("&Edit"), QStringLiteral("&Paste"));
    auto* edit = qobject_cast<QMenu*>(cutItem->parent());
    ASSERT_NE(edit, nullptr);
    auto contextCopyEnabled = [this] {
        std::unique_ptr<QMenu> context(display()->createContextMenu());
        return context->actions().at(1)->isEnabled();
    };

    // An empty display has nothing to copy.
    Q_EMIT edit->aboutToShow();
    EXPECT_FALSE(cutItem->isEnabled());
    EXPECT_FALSE(copyItem->isEnabled());
    EXPECT_FALSE(contextCopyEnabled());
    EXPECT_TRUE(pasteItem->isEnabled());

    click({"Eight", "Nine"});
    Q_EMIT edit->aboutToShow();
    EXPECT_FALSE(cutItem->isEnabled());
    EXPECT_TRUE(copyItem->isEnabled());
    EXPECT_TRUE(contextCopyEnabled());
    // Without a selection the Cut shortcut does nothing, as the greyed item would.
    typeKey(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(displayText(), QStringLiteral("89"));

    selectInDisplay(0, 1);
    Q_EMIT edit->aboutToShow();
    EXPECT_TRUE(cutItem->isEnabled());
    EXPECT_TRUE(copyItem->isEnabled());
    EXPECT_TRUE(pasteItem->isEnabled());

    // The error text is no number.
    click({"Clear", "One", "Divide", "Zero", "Equals"});
    ASSERT_TRUE(displayText().startsWith(QLatin1Char('*')));
    Q_EMIT edit->aboutToShow();
    EXPECT_FALSE(copyItem->isEnabled());
    EXPECT_FALSE(contextCopyEnabled());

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
