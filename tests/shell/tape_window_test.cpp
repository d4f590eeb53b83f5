// The tape window as a user meets it: opened and closed from the Edit menu's key without taking the
// keyboard, the calculator's keys and shortcuts typed in it, its lines and their sentences for screen
// readers, a number taken back into a calculation by keyboard and by mouse as the number its line records,
// Copy, Copy All and Clear, Escape, Tab, the view that follows the newest line unless the user has scrolled
// up, and the cap on the tape's length. tests/shell/tape_window_test.sh runs these tests again under a real X
// server.

#include "window_fixture.h"

#include "shell/qt_text.h"
#include "shell/key_shortcuts.h"
#include "shell/tape_window.h"
#include "shell/window_controls.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace velmora::shell::testing {
namespace {

class TapeWindowTest : public WindowTest {
protected:
    // Presses the tape's key on the widget that has the focus.
    void pressTapeKey() const
    {
        const QKeySequence sequence =
            QKeySequence::fromString(toQString(windowItem(WindowAction::Tape).keys[0]), QKeySequence::PortableText);
        typeKey(sequence[0].key(), sequence[0].keyboardModifiers());
    }

    TapeWindow* tapeWindow() const { return window->findChild<TapeWindow*>(); }

    // Opens the tape by its key from the main window, which keeps the keyboard.
    void openTape() const
    {
        ASSERT_TRUE(activate(window.get()));
        pressTapeKey();
        ASSERT_NE(tapeWindow(), nullptr);
        ASSERT_TRUE(tapeWindow()->isVisible());
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), window.get());
    }

    // The user clicks into the tape's list: the tape window and its list have the keyboard.
    void focusList() const
    {
        ASSERT_TRUE(activate(tapeWindow()));
        list()->setFocus(Qt::MouseFocusReason);
    }

    QListWidget* list() const
    {
        TapeWindow* tape = tapeWindow();
        return tape == nullptr ? nullptr : tape->findChild<QListWidget*>();
    }

    QStringList lines() const
    {
        QStringList shown;
        for (int row = 0; row < list()->count(); ++row) shown << list()->item(row)->text();
        return shown;
    }

    QPushButton* tapeButton(const char* accessibleName) const
    {
        for (QPushButton* candidate : tapeWindow()->findChildren<QPushButton*>()) {
            if (candidate->accessibleName() == QString::fromUtf8(accessibleName)) return candidate;
        }
        ADD_FAILURE() << "no tape button named " << accessibleName;
        return nullptr;
    }

    // Types on the main window, as the user does after clicking it, from a cleared calculation (Esc is C):
    // a digit typed after a result would extend it.
    void calculate(std::string_view keys) const
    {
        ASSERT_TRUE(activate(window.get()));
        typeKey(Qt::Key_Escape);
        typeKeys(keys);
    }

    // Lets the list lay its lines out, as it does before the next paint.
    static void settle() { QApplication::processEvents(); }

    bool rowFullyShown(int row) const
    {
        return list()->viewport()->rect().contains(list()->visualItemRect(list()->item(row)));
    }
    int topRow() const { return list()->indexAt(QPoint(2, 2)).row(); }

    void doubleClickRow(int row) const
    {
        settle();
        list()->scrollToItem(list()->item(row));
        settle();
        // The toolkit sees a double click as a click and then a second press, which a widget is sent as
        // one double-click event; QTest sends only the latter.
        const QPoint where = list()->visualItemRect(list()->item(row)).center();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, where);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, where);
    }
};

// Three calculations, the tape opened by its key, 1000 + and the second result taken back by keyboard: = then
// finishes 1000 + 42.
TEST_F(TapeWindowTest, TakesTheSecondResultBackIntoAPendingAdditionByKeyboard)
{
    calculate("12+3=");
    calculate("7*6=");
    calculate("100/8=");
    // Nothing of the tape window is made before the user asks for it.
    EXPECT_EQ(tapeWindow(), nullptr);

    openTape();
    EXPECT_EQ(tapeWindow()->windowTitle(), QStringLiteral("Tape"));
    EXPECT_EQ(lines(), QStringList({QStringLiteral("12 + 3 = 15"), QStringLiteral("7 x 6 = 42"),
                                    QStringLiteral("100 / 8 = 12.5")}));

    calculate("1000+");
    focusList();
    typeKey(Qt::Key_Home);
    typeKey(Qt::Key_Down);
    ModalBoxAnswerer answerer;
    typeKey(Qt::Key_Return);
    EXPECT_FALSE(answerer.seen().has_value()) << "the take back was refused";
    EXPECT_EQ(displayText(), QStringLiteral("42"));
    // The calculator has the keyboard again and goes on with the pending addition.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
    typeKeys("=");
    EXPECT_EQ(displayText(), QStringLiteral("1042"));

    QTest::mouseClick(tapeButton("Copy all lines"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("12 + 3 = 15\n7 x 6 = 42\n100 / 8 = 12.5\n1000 + 42 = 1042"));
}

// A line taken back is the number it records, read in its own base and converted to the base of now, as a
// base switch converts; the pending operation stays. A failed step's line only beeps.
TEST_F(TapeWindowTest, ADoubleClickedLineEntersTheNumberItRecords)
{
    struct Case {
        const char* name;
        const char* made;    // the keys that make the tape's only line
        const char* before;  // typed after the tape opened, before the line is taken back
        const char* after;   // typed after the take back
        QString shown;       // the display at the end
        bool beeped;
    };
    const Case cases[] = {
        {"a result into a pending product", "1.5*3=", "{Clear}2*", "=", QStringLiteral("9"), false},
        {"a decimal result in hexadecimal", "9+1=", "{Hexadecimal}", "", QStringLiteral("A"), false},
        {"a hexadecimal result in decimal", "{Hexadecimal}FF+1=", "{Decimal}{Clear}1000+", "=", QStringLiteral("1256"),
         false},
        {"a failed step's line", "1/0=", "{Clear}5", "", QStringLiteral("5"), true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        window.reset();
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(activate(window.get()));
        // Typed keys, and between braces the accessible name of a button to click.
        auto type = [this](std::string_view keys) {
            while (!keys.empty()) {
                if (keys.front() == '{') {
                    const std::size_t close = keys.find('}');
                    click({std::string(keys.substr(1, close - 1)).c_str()});
                    keys.remove_prefix(close + 1);
                } else {
                    typeKeys(keys.substr(0, 1));
                    keys.remove_prefix(1);
                }
            }
        };
        type(row.made);
        openTape();
        ASSERT_EQ(list()->count(), 1);
        ASSERT_TRUE(activate(window.get()));
        type(row.before);
        const QString lineBefore = list()->item(0)->text();

        int beeps = 0;
        const QMetaObject::Connection counting =
            QObject::connect(window.get(), &MainWindow::beeped, [&beeps] { ++beeps; });
        ModalBoxAnswerer answerer;
        doubleClickRow(0);
        QObject::disconnect(counting);
        EXPECT_FALSE(answerer.seen().has_value());
        EXPECT_EQ(beeps, row.beeped ? 1 : 0);
        // A paste computes nothing, so the tape gains no line.
        EXPECT_EQ(lines(), QStringList{lineBefore});
        ASSERT_TRUE(activate(window.get()));
        type(row.after);
        EXPECT_EQ(displayText(), row.shown);
    }
}

TEST_F(TapeWindowTest, CopiesTheSelectedLinesAndClears)
{
    calculate("1+2=");
    calculate("3*4=");
    calculate("5-6=");
    openTape();
    focusList();
    list()->item(0)->setSelected(true);
    list()->item(2)->setSelected(true);
    list()->item(1)->setSelected(false);
    // Ctrl+C in the list copies its lines, not the main window's display.
    QGuiApplication::clipboard()->clear();
    typeKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1 + 2 = 3\n5 - 6 = -1"));
    QGuiApplication::clipboard()->clear();
    list()->clearSelection();
    list()->item(1)->setSelected(true);
    QTest::mouseClick(tapeButton("Copy lines"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("3 x 4 = 12"));

    QTest::mouseClick(tapeButton("Clear tape"), Qt::LeftButton);
    EXPECT_EQ(lines(), QStringList());
    // The calculator is untouched, and the next calculation starts a new tape.
    EXPECT_EQ(displayText(), QStringLiteral("-1"));
    ASSERT_TRUE(activate(window.get()));
    typeKeys("+7=");
    EXPECT_EQ(lines(), QStringList{QStringLiteral("-1 + 7 = 6")});
    QTest::mouseClick(tapeButton("Copy all lines"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("-1 + 7 = 6"));
}

// The tape's key opens and closes the window from either window, Escape closes it, the keyboard comes back
// to the calculator, and lines computed while it was closed are there when it opens again.
TEST_F(TapeWindowTest, OpensAndClosesByKeyboardAndShowsWhatCameWhileClosed)
{
    openTape();
    EXPECT_EQ(lines(), QStringList());
    ASSERT_TRUE(activate(tapeWindow()));
    pressTapeKey();  // from the tape window itself
    EXPECT_FALSE(tapeWindow()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));

    typeKeys("2*8=");
    openTape();
    EXPECT_EQ(lines(), QStringList{QStringLiteral("2 x 8 = 16")});
    ASSERT_TRUE(activate(tapeWindow()));
    typeKey(Qt::Key_Escape);
    EXPECT_FALSE(tapeWindow()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
    // Escape there closed the tape only: the calculation is still on the display.
    EXPECT_EQ(displayText(), QStringLiteral("16"));

    typeKeys("+1=");
    openTape();
    pressTapeKey();
    EXPECT_FALSE(tapeWindow()->isVisible());
    ASSERT_TRUE(activate(window.get()));
    pressTapeKey();  // from the main window
    ASSERT_TRUE(tapeWindow()->isVisible());
    EXPECT_EQ(lines(), QStringList({QStringLiteral("2 x 8 = 16"), QStringLiteral("16 + 1 = 17")}));
}

TEST_F(TapeWindowTest, TabReachesTheListAndEveryButtonAndLinesReadAsSentences)
{
    calculate("12.5*4=");
    click({"Hexadecimal"});
    calculate("F+1=");  // from a cleared calculation
    openTape();
    // Activated, the window holds the focus itself; Tab goes to the list, which starts at the newest line.
    ASSERT_TRUE(activate(tapeWindow()));
    EXPECT_EQ(QApplication::focusWidget(), tapeWindow());
    QStringList visited;
    for (int step = 0; step < 4; ++step) {
        typeKey(Qt::Key_Tab);
        visited << QApplication::focusWidget()->accessibleName();
        if (step == 0) {
            EXPECT_EQ(list()->currentRow(), 1);
        }
    }
    EXPECT_EQ(visited, QStringList({QStringLiteral("Tape"), QStringLiteral("Copy lines"),
                                    QStringLiteral("Copy all lines"), QStringLiteral("Clear tape")}));
    typeKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), list());

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list());
    ASSERT_NE(face, nullptr);
    QStringList read;
    for (int i = 0; i < face->childCount(); ++i) read << face->child(i)->text(QAccessible::Name);
    EXPECT_EQ(read, QStringList({QStringLiteral("12.5 times 4 equals 50"),
                                 QStringLiteral("F plus 1 equals 10, in hexadecimal")}));
}

// Opening the tape leaves the keyboard with the calculator: typed after it, 42+1 and Enter are the
// calculator's, not the list's type-ahead search and take back.
TEST_F(TapeWindowTest, OpeningTheTapeLeavesTheKeyboardWithTheCalculator)
{
    calculate("4+6=");
    calculate("2*3=");
    typeKey(Qt::Key_Escape);
    pressTapeKey();
    ASSERT_NE(tapeWindow(), nullptr);
    ASSERT_TRUE(tapeWindow()->isVisible());
    // The window system has its say before the user types on.
    QTest::qWait(100);
    typeKeys("42+1");
    typeKey(Qt::Key_Return);
    EXPECT_EQ(displayText(), QStringLiteral("43"));
    EXPECT_EQ(lines().last(), QStringLiteral("42 + 1 = 43"));
}

// With the tape window active, the calculator's keys still act on the calculator, on press and release as
// typed in the main window: the display's keys, the keypad's and the window's shortcuts, Back Space and Del.
// Enter is the list's only while the list holds the focus, and a focused button's; Esc closes the tape and
// leaves the calculation.
TEST_F(TapeWindowTest, TheCalculatorsKeysActFromTheTapeWindow)
{
    calculate("1+2=");
    typeKey(Qt::Key_Escape);
    openTape();
    ASSERT_TRUE(activate(tapeWindow()));
    typeKeys("12");
    typeKey(Qt::Key_Backspace);
    EXPECT_EQ(displayText(), QStringLiteral("1"));
    typeKeys("6");
    typeKey(Qt::Key_Q);  // x^2
    EXPECT_EQ(displayText(), QStringLiteral("256"));
    typeKeys("+4");
    typeKey(Qt::Key_Delete);  // CE
    typeKeys("4");
    typeKey(Qt::Key_Return);
    EXPECT_EQ(displayText(), QStringLiteral("260"));
    typeKey(Qt::Key_F5);  // Hex
    EXPECT_EQ(displayText(), QStringLiteral("104"));
    typeKey(Qt::Key_F6);  // Dec
    // Tab gives the list the focus at its newest line. Typed characters search nothing there.
    ASSERT_TRUE(activate(tapeWindow()));
    typeKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list());
    EXPECT_EQ(list()->currentRow(), 2);
    typeKeys("3*2x");  // x is no key of the calculator's, and the line "x^2 16 = 256" is not sought
    EXPECT_EQ(list()->currentRow(), 2);
    EXPECT_EQ(QApplication::activeWindow(), tapeWindow());
    // There, Enter takes the current line back: the newest, 256 + 4 = 260, into the waiting 2603 x.
    typeKey(Qt::Key_Return);
    EXPECT_EQ(displayText(), QStringLiteral("260"));
    ASSERT_TRUE(activate(tapeWindow()));
    // A focused button takes Enter: Clear empties the tape, and the calculation goes on.
    QPushButton* clear = tapeButton("Clear tape");
    clear->setFocus(Qt::TabFocusReason);
    typeKey(Qt::Key_Return);
    EXPECT_EQ(lines(), QStringList());
    typeKey(Qt::Key_Escape);
    EXPECT_FALSE(tapeWindow()->isVisible());
    EXPECT_EQ(displayText(), QStringLiteral("260"));
    ASSERT_TRUE(activate(window.get()));
    typeKey(Qt::Key_Return);
    EXPECT_EQ(displayText(), QStringLiteral("676780"));
}

// The view keeps the newest line in sight as lines arrive, and stays where the user scrolled up to.
TEST_F(TapeWindowTest, FollowsTheNewestLineUnlessScrolledUp)
{
    openTape();
    tapeWindow()->resize(260, 200);
    calculate("1");
    for (int i = 0; i < 40; ++i) typeKeys("+1");
    settle();
    ASSERT_GT(list()->verticalScrollBar()->maximum(), 0) << "the lines must not all fit";
    EXPECT_TRUE(rowFullyShown(list()->count() - 1));

    list()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    settle();
    for (int i = 0; i < 5; ++i) typeKeys("+1");
    settle();
    EXPECT_EQ(topRow(), 0);
    EXPECT_FALSE(rowFullyShown(list()->count() - 1));

    // Back at the end, the view follows again.
    list()->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    settle();
    for (int i = 0; i < 5; ++i) typeKeys("+1");
    settle();
    EXPECT_TRUE(rowFullyShown(list()->count() - 1));
}

// Past the cap the first lines go with the tape's oldest entries, and every line still takes back its own
// result.
TEST_F(TapeWindowTest, DropsItsFirstLinesWithTheTapesOldestEntries)
{
    openTape();
    QAbstractButton* one = button(QStringLiteral("One"));
    QAbstractButton* add = button(QStringLiteral("Add"));
    ASSERT_NE(one, nullptr);
    ASSERT_NE(add, nullptr);
    // 1 + 1 + 1 ...: each + after the first adds the line "k + 1 = k+1".
    one->click();
    add->click();
    const int added = static_cast<int>(Tape::capacity) + 10;
    for (int k = 1; k <= added; ++k) {
        one->click();
        add->click();
    }
    settle();
    ASSERT_EQ(list()->count(), static_cast<int>(Tape::capacity));
    EXPECT_EQ(list()->item(0)->text(), QStringLiteral("11 + 1 = 12"));
    EXPECT_EQ(list()->item(list()->count() - 1)->text(), QStringLiteral("%1 + 1 = %2").arg(added).arg(added + 1));
    EXPECT_TRUE(rowFullyShown(list()->count() - 1));

    ModalBoxAnswerer answerer;
    doubleClickRow(0);
    EXPECT_FALSE(answerer.seen().has_value()) << "the take back was refused";
    EXPECT_EQ(displayText(), QStringLiteral("12"));
}

}  // namespace
}  // namespace velmora::shell::testing
