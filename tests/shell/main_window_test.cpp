// The main window as the user meets it: its frame, menu, start state and layout, the keypad reaching the
// engine, the window's own buttons and boxes, the Info box and closing.

#include "window_fixture.h"

#include "shell/keypad.h"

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
    EXPECT_EQ(window->centralWidget()->size(), QSize(232, 214));
    // Fixed size: the smallest and the largest size are the size.
    EXPECT_EQ(window->minimumSize(), window->size());
    EXPECT_EQ(window->maximumSize(), window->size());

    // Centred on the primary screen, give or take the few pixels of a window frame.
    const QPoint offset = window->frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_LE(std::abs(offset.x()), 4) << offset.x();
    EXPECT_LE(std::abs(offset.y()), 4) << offset.y();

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
    EXPECT_EQ(window->menuBar()->actions().front()->menu(), nullptr);  // Close is a plain item on the bar

    const std::pair<QString, QKeySequence> editItems[] = {
        {QStringLiteral("&Cut\tCtrl+x"), QKeySequence(Qt::CTRL | Qt::Key_X)},
        {QStringLiteral("&Copy\tCtrl+c"), QKeySequence(Qt::CTRL | Qt::Key_C)},
        {QStringLiteral("&Paste\tCtrl+v"), QKeySequence(Qt::CTRL | Qt::Key_V)},
    };
    for (const auto& [text, keys] : editItems) {
        QAction* item = menuAction(QStringLiteral("&Edit"), text);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->shortcut(), keys);
        EXPECT_EQ(item->shortcutContext(), Qt::ApplicationShortcut);
    }
    EXPECT_NE(menuAction(QStringLiteral("&Information"), QStringLiteral("&Info")), nullptr);
    EXPECT_NE(menuAction(QStringLiteral("&Information"), QStringLiteral("&About")), nullptr);
}

TEST_F(StartTest, DisplayIndicatorsAndMarksStartEmptyWithDegAndDec)
{
    EXPECT_EQ(displayText(), QString());
    EXPECT_EQ(indicatorText("Memory indicator").trimmed(), QString());
    EXPECT_EQ(indicatorText("Operator indicator").trimmed(), QString());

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
        EXPECT_TRUE(font.families().contains(QStringLiteral("Courier New")));
    }
}

TEST_F(StartTest, KeypadHasFiveRowsOfNineWithAGapAfterTheThird)
{
    const auto keys = window->findChildren<KeypadButton*>();
    ASSERT_EQ(keys.size(), 45);
    std::map<int, std::vector<KeypadButton*>> rows;
    std::set<QString> names;
    for (KeypadButton* key : keys) {
        rows[key->geometry().top()].push_back(key);
        EXPECT_FALSE(key->accessibleName().isEmpty());
        EXPECT_FALSE(key->toolTip().isEmpty());
        EXPECT_EQ(key->focusPolicy(), Qt::NoFocus);
        names.insert(key->accessibleName());
    }
    EXPECT_EQ(names.size(), 45U);  // every button says its own function
    ASSERT_EQ(rows.size(), 5U);
    for (auto& [top, row] : rows) {
        ASSERT_EQ(row.size(), 9U);
        std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        for (std::size_t i = 1; i < row.size(); ++i) {
            const int gap = row[i]->x() - row[i - 1]->geometry().right() - 1;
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
        const QImage bare = [&] {
            QImage plain(image.size(), image.format());
            plain.fill(image.pixelColor(image.width() / 2, 1));
            return plain;
        }();
        int coloured = 0;
        for (int y = 4; y < image.height() - 4; ++y) {
            for (int x = 4; x < image.width() - 4; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 80) ++coloured;  // red ink
                if (c.blue() > 100 && c.red() < 60) ++coloured;   // dark-blue ink
            }
        }
        EXPECT_GT(coloured, 4);
        EXPECT_NE(image, bare);
    }
}

using KeypadTest = WindowTest;

TEST_F(KeypadTest, DigitAndPointButtonsEnterTheirCharacters)
{
    click({"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Zero", "Point", "Five"});
    EXPECT_EQ(displayText(), QStringLiteral("1234567890.5"));

    click({"Hexadecimal"});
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
        EXPECT_EQ(window->state().angleMode, step.mode);
    }
}

TEST_F(WindowControlsTest, BaseButtonsChooseTheDigitsTheKeypadAccepts)
{
    struct Case {
        const char* base;
        unsigned number;
        QString shown;  // after clicking Two, Eight, Nine, Digit A, One
    };
    const Case cases[] = {
        {"Binary", 2, QStringLiteral("1")},
        {"Octal", 8, QStringLiteral("21")},
        {"Decimal", 10, QStringLiteral("2891")},
        {"Hexadecimal", 16, QStringLiteral("289A1")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.base);
        click({"Clear", row.base});
        EXPECT_TRUE(button(QString::fromUtf8(row.base))->isChecked());
        EXPECT_EQ(window->state().numberBase, row.number);
        click({"Two", "Eight", "Nine", "Digit A", "One"});
        EXPECT_EQ(displayText(), row.shown);
    }
    // The base already chosen changes nothing.
    click({"Hexadecimal"});
    EXPECT_EQ(displayText(), QStringLiteral("289A1"));
    EXPECT_EQ(window->state().previousBase, 10U);
}

TEST_F(WindowControlsTest, FloatingPointClearsTheEntry)
{
    click({"Four", "Two"});
    QAbstractButton* floating = button(QStringLiteral("Floating Point"));
    ASSERT_NE(floating, nullptr);
    QTest::mouseClick(floating, Qt::LeftButton);
    EXPECT_TRUE(floating->isChecked());
    EXPECT_TRUE(window->state().floatMode);
    EXPECT_EQ(displayText(), QString());
    QTest::mouseClick(floating, Qt::LeftButton);
    EXPECT_FALSE(floating->isChecked());
    EXPECT_FALSE(window->state().floatMode);
}

TEST_F(WindowControlsTest, ArcSwitchesTheInverseFunctionsAndKeepsTheEntry)
{
    click({"Six", "Arc"});
    EXPECT_TRUE(button(QStringLiteral("Arc"))->isChecked());
    EXPECT_TRUE(window->state().arcMode);
    EXPECT_EQ(displayText(), QStringLiteral("6"));
    click({"Arc"});
    EXPECT_FALSE(button(QStringLiteral("Arc"))->isChecked());
    EXPECT_FALSE(window->state().arcMode);
}

TEST_F(WindowControlsTest, FloatingPointKeepsTheMemoryIndicator)
{
    click({"Five", "Memory store", "Seven"});
    const QString memory = indicatorText("Memory indicator");
    click({"Floating Point"});
    EXPECT_EQ(displayText(), QString());
    EXPECT_EQ(indicatorText("Memory indicator"), memory);
    EXPECT_TRUE(memory.contains(QLatin1Char('M')));
}

TEST_F(WindowControlsTest, InfoShowsTheHelpTextWithOkOnly)
{
    const QString expected =
        QString(38, QLatin1Char(' '))
        + QStringLiteral(
            "Most of the functions are self explanatory.\n\n"
            "There Are Three Two Step Functions.\n"
            "(1). X**n  Enter the base number click the X**n button enter the exponent click =.\n"
            "(2). HYP  Enter the X number click the HYP button enter the Y number click =.\n"
            "(3). %  Enter the first number click the X button enter the second number click %.\n"
            "Or Enter the first number click the +,-,x or div button enter the % number click % click =.");
    ModalBoxAnswerer answerer;
    menuAction(QStringLiteral("&Information"), QStringLiteral("&Info"))->trigger();
    ASSERT_TRUE(answerer.seen().has_value());
    EXPECT_EQ(answerer.seen()->title, QStringLiteral("  Velmora Calculator"));
    EXPECT_EQ(answerer.seen()->text, expected);
    EXPECT_EQ(answerer.seen()->icon, QMessageBox::NoIcon);
    EXPECT_EQ(answerer.seen()->buttonCount, 1);
}

TEST_F(WindowControlsTest, CloseEndsTheProgramWithStatusZero)
{
    QTimer::singleShot(0, window.get(), [this] { menuAction(QString(), QStringLiteral("&Close"))->trigger(); });
    // A safety net: should Close fail to end the loop, the test fails instead of hanging.
    QTimer safety;
    safety.callOnTimeout([] { QCoreApplication::exit(99); });
    safety.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(WindowControlsTest, TheCloseBoxEndsTheProgramWithStatusZeroWhileAnAboutBoxIsOpen)
{
    menuAction(QStringLiteral("&Information"), QStringLiteral("&About"))->trigger();
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    QTimer safety;
    safety.callOnTimeout([] { QCoreApplication::exit(99); });
    safety.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace velmora::shell::testing
