// Cut, copy and paste through the Edit menu, the shortcuts, the desktop's Insert and Delete chords and the
// display's context menu: copy with and without a selection, a paste replacing only the entry, the warnings
// of a refused paste, a paste read as the desktop's locale writes numbers; the middle click and the primary
// selection; the Edit menu's greying; and the shortcuts acting while an About box is active.

#include "window_fixture.h"

#include "shell/about_box.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMenu>
#include <QTest>

#include <functional>
#include <string>

namespace velmora::shell::testing {
namespace {

// Shortcut is Ctrl with X, C or V; DesktopKey is Shift+Delete, Ctrl+Insert or Shift+Insert.
enum class Route { Menu, Shortcut, DesktopKey, ContextMenu };

const char* routeName(Route route)
{
    switch (route) {
    case Route::Menu: return "Edit menu";
    case Route::Shortcut: return "shortcut";
    case Route::DesktopKey: return "Insert or Delete chord";
    case Route::ContextMenu: return "context menu";
    }
    return "";
}

class ClipboardTest : public WindowTest {
protected:
    void run(Route route, const QString& menuText, const QString& contextText, QKeyCombination shortcut,
             QKeyCombination desktopKey)
    {
        switch (route) {
        case Route::Menu: menuAction(QStringLiteral("&Edit"), menuText)->trigger(); return;
        case Route::Shortcut:
        case Route::DesktopKey: {
            // A closed message box leaves no window active on the offscreen platform, where no window
            // manager hands the activation back; shortcuts act only in an active window.
            ASSERT_TRUE(activate(window.get()));
            const QKeyCombination keys = route == Route::Shortcut ? shortcut : desktopKey;
            typeKey(keys.key(), keys.keyboardModifiers());
            return;
        }
        case Route::ContextMenu: {
            std::unique_ptr<QMenu> menu(display()->createContextMenu());
            for (QAction* action : menu->actions()) {
                if (action->text() == contextText) action->trigger();
            }
            return;
        }
        }
    }
    void cut(Route route)
    {
        run(route, QStringLiteral("&Cut"), QStringLiteral("Cu&t"), Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete);
    }
    void copy(Route route)
    {
        run(route, QStringLiteral("&Copy"), QStringLiteral("&Copy"), Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert);
    }
    void paste(Route route)
    {
        run(route, QStringLiteral("&Paste"), QStringLiteral("&Paste"), Qt::CTRL | Qt::Key_V,
            Qt::SHIFT | Qt::Key_Insert);
    }
    void middleClickDisplay() { QTest::mouseClick(display(), Qt::MiddleButton, Qt::NoModifier, QPoint(20, 10)); }

    void selectInDisplay(int start, int length)
    {
        display()->setFocus();
        display()->setSelection(start, length);
    }
};

constexpr Route routes[] = {Route::Menu, Route::Shortcut, Route::DesktopKey, Route::ContextMenu};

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
        std::string pasted;
        const char* warning;
    };
    // 2^128 is about 3.4 * 10^38: the exact mode holds no integer of 40 digits.
    const Case cases[] = {
        {"not a number", "2+4", "12x", "Your Paste Selection Is\nNot A Number!"},
        {"digits outside the base", "2+4", "12A", "Your Paste Selection Is Out Of\nRange For The Base Setting!"},
        {"more than 1000 characters", "2+4", std::string(1001, '1'),
         "Your Paste Selection Is Too Long!\nA Paste Reads At Most 1000 Characters."},
        {"too large after a multiplication", "2*4", "1" + std::string(39, '0'),
         "Your Paste Selection Is Too\nLarge For The Calculator!"},
    };
    for (Route route : routes) {
        for (const Case& row : cases) {
            SCOPED_TRACE(std::string(routeName(route)) + ", " + row.name);
            click({"Clear"});
            typeKeys(row.first);
            QGuiApplication::clipboard()->setText(QString::fromStdString(row.pasted));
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

// The locale's own writing of a number pastes as that number. Under the C locale that is the English
// writing; the German one ("1.234,5"), which only German conventions read, is checked by a run of this test
// under LC_ALL=de_DE.UTF-8 (tests/shell/CMakeLists.txt).
TEST_F(ClipboardTest, APasteReadsTheNumberAsTheDesktopsLocaleWritesIt)
{
    const QString written = QLocale::system().toString(1234.5, 'f', 1);
    for (Route route : routes) {
        SCOPED_TRACE(std::string(routeName(route)) + ", " + written.toStdString());
        click({"Clear"});
        typeKeys("1+");
        QGuiApplication::clipboard()->setText(written);
        ModalBoxAnswerer answerer;
        paste(route);
        EXPECT_FALSE(answerer.seen().has_value())
            << "refused: " << answerer.seen().value_or(BoxSeen{}).text.toStdString();
        EXPECT_EQ(displayText(), QStringLiteral("1234.5"));
        click({"Equals"});
        EXPECT_EQ(displayText(), QStringLiteral("1235.5"));
    }
}

// On a desktop with a primary selection (X11), a middle click in the display pastes it by the rules of
// Paste: it replaces only the entry, and a refused one warns and changes nothing.
TEST_F(ClipboardTest, AMiddleClickPastesThePrimarySelection)
{
    if (!QGuiApplication::clipboard()->supportsSelection()) GTEST_SKIP() << "this platform has no primary selection";
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    typeKeys("4+");
    QGuiApplication::clipboard()->setText(QStringLiteral("6"), QClipboard::Selection);
    middleClickDisplay();
    EXPECT_EQ(displayText(), QStringLiteral("6"));
    typeKeys("=");
    EXPECT_EQ(displayText(), QStringLiteral("10"));

    typeKeys("2*3");
    QGuiApplication::clipboard()->setText(QStringLiteral("12A"), QClipboard::Selection);
    ModalBoxAnswerer answerer;
    middleClickDisplay();
    ASSERT_TRUE(answerer.seen().has_value());
    EXPECT_EQ(answerer.seen()->text, QStringLiteral("Your Paste Selection Is Out Of\nRange For The Base Setting!"));
    EXPECT_EQ(displayText(), QStringLiteral("3"));
}

// Text selected in the display, by the mouse or the keyboard, is what other programs' middle click pastes.
TEST_F(ClipboardTest, TextSelectedInTheDisplayBecomesThePrimarySelection)
{
    if (!QGuiApplication::clipboard()->supportsSelection()) GTEST_SKIP() << "this platform has no primary selection";
    typeKeys("1234");
    selectInDisplay(1, 2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("23"));
    display()->setCursorPosition(0);
    typeKey(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("1"));
    EXPECT_EQ(displayText(), QStringLiteral("1234"));
}

// Where there is no primary selection (Windows-like platforms, Qt's offscreen one), the middle button does
// nothing: in particular it does not paste the clipboard.
TEST_F(ClipboardTest, WithoutAPrimarySelectionAMiddleClickPastesNothing)
{
    if (QGuiApplication::clipboard()->supportsSelection()) GTEST_SKIP() << "this platform has a primary selection";
    typeKeys("4+7");
    QGuiApplication::clipboard()->setText(QStringLiteral("6"));
    middleClickDisplay();
    EXPECT_EQ(displayText(), QStringLiteral("7"));
    typeKeys("=");
    EXPECT_EQ(displayText(), QStringLiteral("11"));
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
