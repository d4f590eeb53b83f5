// The main window as the user meets it: its frame, menu, start state and layout, the keypad reaching the
// engine, the window's own buttons and boxes, the Info box and closing.

#include "window_fixture.h"

#include "shell/keypad.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <map>
#include <set>

namespace velmora::shell::testing {
namespace {

using StartTest = WindowTest;

TEST_F(StartTest, WindowFrameTitleAndSize)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Calculator v1.0"));
    // The icon is decoded just after the window's first paint.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->windowIcon().isNull(); }));
    // The central widget is measured rather than the frame, so the menu bar and the window
    // manager's decorations stay out of the 232 by 214.
    EXPECT_EQ(window->centralWidget()->size(), QSize(232, 214));
    // Fixed size: the smallest and the largest size are the size.
    EXPECT_EQ(window->minimumSize(), window->size());
    EXPECT_EQ(window->maximumSize(), window->size());

    // Centred on the primary screen, give or take the few pixels of a window frame.
    const QPoint offset = window->frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center();
    // Each axis may be off by at most 4 pixels; the streamed offset is printed only when the check
    // fails.
    EXPECT_LE(std::abs(offset.x()), 4) << offset.x();
    EXPECT_LE(std::abs(offset.y()), 4) << offset.y();

    // Together with the fixed size, the flags give a window that stays on top, can be minimised
    // and closed, but offers no maximise button.
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(StartTest, MenuTextsAndShortcuts)
{
    QStringList bar;
    for (QAction* action : window->menuBar()->actions()) bar << action->text();
    EXPECT_EQ(bar, (QStringList{QStringLiteral("&Close"), QStringLiteral("&Edit"), QStringLiteral("&Information")}));
    // A bar action with no submenu is an item the user triggers straight from the bar.
    EXPECT_EQ(window->menuBar()->actions().front()->menu(), nullptr);  // Close is a plain item on the bar

    // The menu shows each shortcut beside its item; a screen reader names the item without it.
    struct Item {
        const char* menu;
        const char* text;
        QKeySequence keys;
        const char* spokenName;
    };
    // An empty menu name marks an item on the bar itself. About has no shortcut, so its empty key
    // sequence skips the shortcut-context check below.
    const Item items[] = {
        {"", "&Close", QKeySequence(Qt::CTRL | Qt::Key_Q), "Close"},
        {"&Edit", "&Cut", QKeySequence(Qt::CTRL | Qt::Key_X), "Cut"},
        {"&Edit", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), "Copy"},
        {"&Edit", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), "Paste"},
        {"&Information", "&Info", QKeySequence(Qt::Key_F1), "Info"},
        {"&Information", "&About", QKeySequence(), "About"},
    };
    for (const Item& row : items) {
        SCOPED_TRACE(row.text);
        QAction* item = menuAction(QString::fromUtf8(row.menu), QString::fromUtf8(row.text));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->shortcut(), row.keys);
        if (!row.keys.isEmpty()) {
            // An application shortcut fires whichever of the application's widgets has the focus,
            // so the keys work even while the display holds it.
            EXPECT_EQ(item->shortcutContext(), Qt::ApplicationShortcut);
        }

        // For a bar item the bar is the accessible parent; otherwise the action's parent is taken
        // as its menu widget, and qobject_cast yields null if that parent is no widget, which the
        // next assertion catches.
        QWidget* menu =
            *row.menu == 0 ? static_cast<QWidget*>(window->menuBar()) : qobject_cast<QWidget*>(item->parent());
        ASSERT_NE(menu, nullptr);
        QAccessibleInterface* menuFace = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(menuFace, nullptr);
        // The accessible child is looked up by the action's position in its menu's action list, so
        // the two orders must agree for the name to match.
        const int index = static_cast<int>(menu->actions().indexOf(item));
        QAccessibleInterface* itemFace = menuFace->child(index);
        ASSERT_NE(itemFace, nullptr);
        // The spoken name carries neither the ampersand of the mnemonic nor the shortcut shown
        // beside the item.
        EXPECT_EQ(itemFace->text(QAccessible::Name), QString::fromUtf8(row.spokenName));
    }
}

TEST_F(StartTest, DisplayIndicatorsAndMarksStartEmptyWithDegAndDec)
{
    EXPECT_EQ(displayText(), QString());
    EXPECT_EQ(indicatorText("Memory indicator").trimmed(), QString());
    EXPECT_EQ(indicatorText("Operator indicator").trimmed(), QString());

    // Degrees and Decimal are the two marked boxes out of the angle pair and the four bases.
    const std::map<QString, bool> marks{
        {QStringLiteral("Degrees"), true},      {QStringLiteral("Decimal"), true}, {QStringLiteral("Radians"), false},
        {QStringLiteral("Hexadecimal"), false}, {QStringLiteral("Octal"), false},  {QStringLiteral("Binary"), false},
    };
    for (const auto& [name, marked] : marks) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(button(name)->isChecked(), marked);
    }
    for (const char* name : {"Floating Point", "Arc"})
        EXPECT_FALSE(button(QString::fromUtf8(name))->isChecked()) << name;
    // The keyboard acts on the window from the start.
    EXPECT_EQ(QApplication::focusWidget(), window.get());
}

TEST_F(StartTest, ControlsUseTheTwelvePixelMonospaceFont)
{
    for (const char* name : {"Back Space", "Clear entry", "Clear", "Degrees", "Radians", "Decimal", "Binary"}) {
        SCOPED_TRACE(name);
        const QFont font = button(QString::fromUtf8(name))->font();
        EXPECT_EQ(font.pixelSize(), 12);
        EXPECT_EQ(font.weight(), QFont::Medium);
        // The family list is searched, so other families may follow Courier New as fallbacks.
        EXPECT_TRUE(font.families().contains(QStringLiteral("Courier New")));
    }
}

TEST_F(StartTest, KeypadHasFiveRowsOfNineWithAGapAfterTheThird)
{
    // The keypad buttons are found by type alone, so any other KeypadButton added to the window
    // would break the count of 45.
    const auto keys = window->findChildren<KeypadButton*>();
    ASSERT_EQ(keys.size(), 45);
    std::map<int, std::vector<KeypadButton*>> rows;
    std::set<QString> names;
    for (KeypadButton* key : keys) {
        // Rows are grouped by exact top edge, so a button one pixel off its row would open a sixth
        // row and fail the row count.
        rows[key->geometry().top()].push_back(key);
        EXPECT_FALSE(key->accessibleName().isEmpty());
        EXPECT_FALSE(key->toolTip().isEmpty());
        EXPECT_EQ(key->focusPolicy(), Qt::TabFocus);  // reached by Tab, never taken by a click
        names.insert(key->accessibleName());
    }
    // A set of the 45 names still holding 45 proves no two buttons share a name.
    EXPECT_EQ(names.size(), 45U);  // every button says its own function
    ASSERT_EQ(rows.size(), 5U);
    for (auto& [top, row] : rows) {
        ASSERT_EQ(row.size(), 9U);
        // Sorting by x makes the gap check independent of the order findChildren returns the
        // buttons.
        std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        for (std::size_t i = 1; i < row.size(); ++i) {
            // QRect::right() is x plus width minus 1, so the extra minus 1 counts empty pixels: a
            // button at x 0 of width 25 ends at 24, and a neighbour at 25 gives a gap of 0.
            const int gap = row[i]->x() - row[i - 1]->geometry().right() - 1;
            // Index 3 compares the fourth button with the third, so the group gap lies only after
            // the third button of each row.
            EXPECT_EQ(gap, i == 3 ? Keypad::groupGap : 0) << "row at " << top << ", button " << i;
        }
        // The whole row lies inside the window.
        EXPECT_LE(row.back()->mapTo(window->centralWidget(), QPoint(row.back()->width(), 0)).x(), 232);
    }
}

TEST_F(StartTest, KeypadFacesAreDrawn)
{
    // Each face is painted by the window itself; a button must not render as a bare bevel.
    for (const char* name : {"Seven", "Add", "Equals", "Ten to the power of x", "Pi", "Memory subtract"}) {
        SCOPED_TRACE(name);
        QAbstractButton* key = button(QString::fromUtf8(name));
        const QImage image = key->grab().toImage();
        // The bare image is the whole button filled with the colour found near its top edge at
        // mid-width, standing for a face with no ink at all.
        const QImage bare = [&] {
            QImage plain(image.size(), image.format());
            plain.fill(image.pixelColor(image.width() / 2, 1));
            return plain;
        }();
        int coloured = 0;
        // A 4-pixel margin keeps the bevel out of the ink count.
        for (int y = 4; y < image.height() - 4; ++y) {
            for (int x = 4; x < image.width() - 4; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 80) ++coloured;  // red ink
                if (c.blue() > 100 && c.red() < 60) ++coloured;   // dark-blue ink
            }
        }
        // Both checks must hold: more than 4 inked pixels, and an image that is not one flat
        // colour.
        EXPECT_GT(coloured, 4);
        EXPECT_NE(image, bare);
    }
}

using KeypadTest = WindowTest;

TEST_F(KeypadTest, DigitAndPointButtonsEnterTheirCharacters)
{
    // Twelve clicks, the last Five after the point, give the ten digits, a point and 5.
    click({"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Zero", "Point", "Five"});
    EXPECT_EQ(displayText(), QStringLiteral("1234567890.5"));

    click({"Hexadecimal"});
    // Clear empties the decimal entry first, so only the six hex letters remain.
    click({"Clear", "Digit A", "Digit B", "Digit C", "Digit D", "Digit E", "Digit F"});
    EXPECT_EQ(displayText(), QStringLiteral("ABCDEF"));
}

TEST_F(KeypadTest, OnePointFivePlusTwoPointTwoFiveEqualsThreePointSevenFive)
{
    click({"One", "Point", "Five", "Add", "Two", "Point", "Two", "Five", "Equals"});
    EXPECT_EQ(displayText(), QStringLiteral("3.75"));
}

TEST_F(KeypadTest, AnOperatorShowsItsSignUntilTheNextKey)
{
    click({"Seven", "Multiply"});
    // The sign appears after Multiply and is gone once the next digit is clicked.
    EXPECT_FALSE(indicatorText("Operator indicator").trimmed().isEmpty());
    click({"Two"});
    EXPECT_TRUE(indicatorText("Operator indicator").trimmed().isEmpty());
}

using WindowControlsTest = WindowTest;

TEST_F(WindowControlsTest, BackSpaceClearEntryAndClear)
{
    click({"One", "Two", "Three", "Back Space"});
    EXPECT_EQ(displayText(), QStringLiteral("12"));
    click({"Clear entry"});
    EXPECT_EQ(displayText(), QString());
    click({"Four", "Clear"});
    EXPECT_EQ(displayText(), QString());
    // Back Space after Clear must not fail or change anything on the empty display, and the window
    // keeps the focus throughout.
    click({"Back Space"});  // on an empty display nothing happens
    EXPECT_EQ(displayText(), QString());
    EXPECT_EQ(QApplication::focusWidget(), window.get());
}

TEST_F(WindowControlsTest, DegAndRadWorkAsAPair)
{
    struct Step {
        const char* click;
        bool degMarked;
        bool radMarked;
        AngleMode mode;
    };
    // Clicking the already marked box keeps its mark instead of clearing it, so the pair is never
    // both unmarked.
    const Step steps[] = {
        {"Degrees", true, false, AngleMode::Degrees},  // the marked box keeps its mark
        {"Radians", false, true, AngleMode::Radians},
        {"Radians", false, true, AngleMode::Radians},
        {"Degrees", true, false, AngleMode::Degrees},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.click);
        click({step.click});
        EXPECT_EQ(button(QStringLiteral("Degrees"))->isChecked(), step.degMarked);
        EXPECT_EQ(button(QStringLiteral("Radians"))->isChecked(), step.radMarked);
        EXPECT_EQ(window->state().modes.angle, step.mode);
    }
}

TEST_F(WindowControlsTest, BaseButtonsChooseTheDigitsTheKeypadAccepts)
{
    struct Case {
        const char* base;
        unsigned number;
        QString shown;  // after clicking Two, Eight, Nine, Digit A, One
    };
    // In binary only the final One is accepted; octal takes Two and One; decimal refuses only
    // Digit A; hexadecimal takes all five.
    const Case cases[] = {
        {"Binary", 2, QStringLiteral("1")},
        {"Octal", 8, QStringLiteral("21")},
        {"Decimal", 10, QStringLiteral("2891")},
        {"Hexadecimal", 16, QStringLiteral("289A1")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.base);
        // Clear comes before the base click, so each row starts from an empty entry.
        click({"Clear", row.base});
        EXPECT_TRUE(button(QString::fromUtf8(row.base))->isChecked());
        EXPECT_EQ(window->state().modes.base, row.number);
        click({"Two", "Eight", "Nine", "Digit A", "One"});
        EXPECT_EQ(displayText(), row.shown);
    }
    // The base already chosen changes nothing.
    click({"Hexadecimal"});
    EXPECT_EQ(displayText(), QStringLiteral("289A1"));
}

TEST_F(WindowControlsTest, FloatingPointClearsTheEntry)
{
    click({"Four", "Two"});
    QAbstractButton* floating = button(QStringLiteral("Floating Point"));
    ASSERT_NE(floating, nullptr);
    // Each click toggles the box, and the state's flag follows it both ways; switching on empties
    // the 42 entry.
    QTest::mouseClick(floating, Qt::LeftButton);
    EXPECT_TRUE(floating->isChecked());
    EXPECT_TRUE(window->state().modes.floatingPoint);
    EXPECT_EQ(displayText(), QString());
    QTest::mouseClick(floating, Qt::LeftButton);
    EXPECT_FALSE(floating->isChecked());
    EXPECT_FALSE(window->state().modes.floatingPoint);
}

TEST_F(WindowControlsTest, ArcSwitchesTheInverseFunctionsAndKeepsTheEntry)
{
    click({"Six", "Arc"});
    EXPECT_TRUE(button(QStringLiteral("Arc"))->isChecked());
    EXPECT_TRUE(window->state().modes.arc);
    // Unlike Floating Point, switching Arc leaves the 6 in the display.
    EXPECT_EQ(displayText(), QStringLiteral("6"));
    click({"Arc"});
    EXPECT_FALSE(button(QStringLiteral("Arc"))->isChecked());
    EXPECT_FALSE(window->state().modes.arc);
}

TEST_F(WindowControlsTest, FloatingPointKeepsTheMemoryIndicator)
{
    // Five is stored, then Seven is typed, so the indicator shows M while the display holds an
    // entry for Floating Point to clear.
    click({"Five", "Memory store", "Seven"});
    const QString memory = indicatorText("Memory indicator");
    click({"Floating Point"});
    EXPECT_EQ(displayText(), QString());
    EXPECT_EQ(indicatorText("Memory indicator"), memory);
    EXPECT_TRUE(memory.contains(QLatin1Char('M')));
}

TEST_F(WindowControlsTest, InfoNamesTheKeysAsTheKeypadShowsThemWithOkOnly)
{
    // The answerer records the box the Info action opens; seen() stays empty if no box appeared,
    // which the assertion after the trigger catches.
    ModalBoxAnswerer answerer;
    menuAction(QStringLiteral("&Information"), QStringLiteral("&Info"))->trigger();
    ASSERT_TRUE(answerer.seen().has_value());
    EXPECT_EQ(answerer.seen()->title, QStringLiteral("  Velmora Calculator"));
    EXPECT_EQ(answerer.seen()->icon, QMessageBox::NoIcon);
    EXPECT_EQ(answerer.seen()->buttonCount, 1);
    // No line is broken by the box: each was written to fit.
    EXPECT_TRUE(answerer.seen()->everyLineFits);

    const QString& text = answerer.seen()->text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Most of the functions are self explanatory.\n")));
    for (const char* face : {"x^N", "HYP", "%", "\u00D7", "\u00F7", "+", "\u2212", "="}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(face))) << face;
    }
    // Names of keys that the keypad does not have.
    for (const char* stale : {"X**n", "div", "X button", "\r"}) {
        EXPECT_FALSE(text.contains(QString::fromUtf8(stale))) << stale;
    }
}

TEST_F(WindowControlsTest, CloseEndsTheProgramWithStatusZero)
{
    // The zero-delay timer runs Close only once exec has started the event loop; exec then returns
    // the program's exit status.
    QTimer::singleShot(0, window.get(), [this] { menuAction(QString(), QStringLiteral("&Close"))->trigger(); });
    // A safety net: should Close fail to end the loop, the test fails instead of hanging.
    QTimer safety;
    // After five seconds the safety timer ends the loop with 99, so a Close that does not exit
    // shows as a wrong status rather than a hung test.
    safety.callOnTimeout([] { QCoreApplication::exit(99); });
    safety.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowControlsTest, TheCloseBoxEndsTheProgramWithStatusZeroWhileAnAboutBoxIsOpen)
{
    // The About box is triggered before the loop starts, and the window's close is queued to run
    // once exec begins; the status must still be 0, not the safety net's 99.
    menuAction(QStringLiteral("&Information"), QStringLiteral("&About"))->trigger();
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    QTimer safety;
    safety.callOnTimeout([] { QCoreApplication::exit(99); });
    safety.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace velmora::shell::testing
