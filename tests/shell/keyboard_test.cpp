// Typed keys: the key each Qt key stands for by the character it types, the keys of each row of the key
// table acting on the window, shifted keys, the decimal comma and the dead circumflex, the clipboard's
// Insert and Delete chords, a key acting exactly once when the display has the focus, the length cuts on
// key release (of a typed entry only), a key over a selection, and Backspace as the Back Space command.

#include "window_fixture.h"

#include "shell/keyboard_filter.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace velmora::shell::testing {
namespace {

struct QtKeyRow {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    DisplayKey expected;
};

TEST(DisplayKeyFor, NamesTheKeyByTheCharacterItTypes)
{
    const QtKeyRow rows[] = {
        {Qt::Key_0, Qt::NoModifier, DisplayKey::Digit0},
        {Qt::Key_9, Qt::NoModifier, DisplayKey::Digit9},
        {Qt::Key_0, Qt::KeypadModifier, DisplayKey::Numpad0},
        {Qt::Key_7, Qt::KeypadModifier, DisplayKey::Numpad7},
        {Qt::Key_A, Qt::NoModifier, DisplayKey::LetterA},
        {Qt::Key_F, Qt::ShiftModifier, DisplayKey::LetterF},
        {Qt::Key_G, Qt::NoModifier, DisplayKey::Other},
        {Qt::Key_Period, Qt::NoModifier, DisplayKey::Period},
        {Qt::Key_Period, Qt::KeypadModifier, DisplayKey::NumpadDecimal},
        {Qt::Key_Comma, Qt::KeypadModifier, DisplayKey::NumpadDecimal},
        {Qt::Key_Comma, Qt::NoModifier, DisplayKey::Comma},
        {Qt::Key_Dead_Circumflex, Qt::NoModifier, DisplayKey::Circumflex},
        {Qt::Key_Dead_Grave, Qt::NoModifier, DisplayKey::Other},
        {Qt::Key_Plus, Qt::KeypadModifier, DisplayKey::NumpadAdd},
        // "+", "*" and "%" act through their characters; their keys stand for nothing themselves.
        {Qt::Key_Plus, Qt::ShiftModifier, DisplayKey::Other},
        {Qt::Key_Percent, Qt::ShiftModifier, DisplayKey::Other},
        {Qt::Key_Equal, Qt::NoModifier, DisplayKey::EqualsKey},
        {Qt::Key_Minus, Qt::NoModifier, DisplayKey::MinusKey},
        {Qt::Key_Minus, Qt::KeypadModifier, DisplayKey::NumpadSubtract},
        {Qt::Key_Underscore, Qt::ShiftModifier, DisplayKey::Other},
        {Qt::Key_Asterisk, Qt::KeypadModifier, DisplayKey::NumpadMultiply},
        {Qt::Key_Asterisk, Qt::ShiftModifier, DisplayKey::Other},
        {Qt::Key_Semicolon, Qt::NoModifier, DisplayKey::Semicolon},
        {Qt::Key_Colon, Qt::ShiftModifier, DisplayKey::Other},
        {Qt::Key_Slash, Qt::NoModifier, DisplayKey::Slash},
        {Qt::Key_Slash, Qt::KeypadModifier, DisplayKey::NumpadDivide},
        {Qt::Key_Question, Qt::ShiftModifier, DisplayKey::Other},
        {Qt::Key_Return, Qt::NoModifier, DisplayKey::Return},
        {Qt::Key_Enter, Qt::KeypadModifier, DisplayKey::Return},
        {Qt::Key_Exclam, Qt::ShiftModifier, DisplayKey::Other},
        {Qt::Key_ParenLeft, Qt::ShiftModifier, DisplayKey::Other},
        {Qt::Key_ParenRight, Qt::ShiftModifier, DisplayKey::Other},
        // Where a layout needs Shift for a digit, the digit is what counts.
        {Qt::Key_1, Qt::ShiftModifier, DisplayKey::Digit1},
        {Qt::Key_Control, Qt::ControlModifier, DisplayKey::Control},
        {Qt::Key_Shift, Qt::ShiftModifier, DisplayKey::Other},
        {Qt::Key_Backspace, Qt::NoModifier, DisplayKey::Other},
    };
    for (const QtKeyRow& row : rows) {
        SCOPED_TRACE(QKeySequence(row.key).toString().toStdString());
        EXPECT_EQ(displayKeyFor(row.key, row.modifiers), row.expected);
    }
}

// Presses and releases one key on a bare keyboard filter, as the window hands it the key's events.
void pressAndRelease(KeyboardFilter& filter, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text,
                     DisplaySelection selection = DisplaySelection::Empty)
{
    filter.keyPressed(QKeyEvent(QEvent::KeyPress, key, modifiers, text), selection);
    filter.keyReleased(QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

// Shift+Insert, Ctrl+Insert and Shift+Delete are the desktop's paste, copy and cut, which the window's
// Edit actions carry out. To the filter they are no keys at all, even where an action is greyed and lets
// the key through: over a selection they must not empty the entry, and on release they must not cut it.
TEST(KeyboardFilterChords, TheClipboardKeysAreNoCalculatorKeys)
{
    struct Row {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Row rows[] = {
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier},
        {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CalculatorState state;
        KeyboardFilter filter(state);
        // A factor being typed that has grown to 20 digits in the display, longer than a factor may be: any
        // key release in the display would cut it.
        for (Qt::Key key : {Qt::Key_2, Qt::Key_Asterisk, Qt::Key_1}) {
            pressAndRelease(filter, key, Qt::NoModifier, QString(QChar(key)));
        }
        state.ui.display = "12345678901234567890";
        state.ui.events.clear();

        pressAndRelease(filter, row.key, row.modifiers, QString(), DisplaySelection::Present);

        EXPECT_EQ(state.ui.display, "12345678901234567890");
        EXPECT_TRUE(state.ui.events.empty());
    }
}

// A '^' that arrives as text, whatever key the event names, is x^N as the '^' key is.
TEST(KeyboardFilterChords, ACircumflexTypedAsTextIsThePower)
{
    CalculatorState state;
    KeyboardFilter filter(state);
    pressAndRelease(filter, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    pressAndRelease(filter, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("^"));
    pressAndRelease(filter, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
    pressAndRelease(filter, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(state.ui.display, "81");
}

using TypedKeyTest = WindowTest;

TEST_F(TypedKeyTest, TheCommaIsThePointAndTheDeadCircumflexIsThePower)
{
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    struct Row {
        const char* name;
        std::vector<Key> keys;
        QString shown;
    };
    const Key comma{Qt::Key_Comma};
    const Row rows[] = {
        {"1,5+1= on the main keyboard",
         {{Qt::Key_1}, comma, {Qt::Key_5}, {Qt::Key_Plus, Qt::ShiftModifier}, {Qt::Key_1}, {Qt::Key_Equal}},
         QStringLiteral("2.5")},
        {"the keypad's comma, flagged as the keypad's (X11)",
         {{Qt::Key_1, Qt::KeypadModifier}, {Qt::Key_Comma, Qt::KeypadModifier}, {Qt::Key_5, Qt::KeypadModifier}},
         QStringLiteral("1.5")},
        {"the keypad's comma, not flagged (native Wayland)",
         {{Qt::Key_7}, comma, {Qt::Key_2, Qt::KeypadModifier}, {Qt::Key_5}},
         QStringLiteral("7.25")},
        {"2 ^ 10 = with a dead circumflex",
         {{Qt::Key_2}, {Qt::Key_Dead_Circumflex}, {Qt::Key_1}, {Qt::Key_0}, {Qt::Key_Return}},
         QStringLiteral("1024")},
        {"2 ^ 10 = with the circumflex key",
         {{Qt::Key_2}, {Qt::Key_AsciiCircum, Qt::ShiftModifier}, {Qt::Key_1}, {Qt::Key_0}, {Qt::Key_Return}},
         QStringLiteral("1024")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        click({"Clear"});
        for (const Key& key : row.keys) {
            if (key.key != Qt::Key_Dead_Circumflex) {
                typeKey(key.key, key.modifiers);
                continue;
            }
            // A dead key types no text of its own (QTest has no character for it).
            for (QTest::KeyAction action : {QTest::Press, QTest::Release}) {
                QTest::sendKeyEvent(action, QApplication::focusWidget(), key.key, QString(), key.modifiers);
            }
        }
        EXPECT_EQ(displayText(), row.shown);
    }
}

TEST_F(TypedKeyTest, DigitLetterAndPointKeysOfBothKeyboards)
{
    struct Row {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString shown;  // typed on an empty display in base 16
    };
    const Row rows[] = {
        {"main 7", Qt::Key_7, Qt::NoModifier, QStringLiteral("7")},
        {"keypad 7", Qt::Key_7, Qt::KeypadModifier, QStringLiteral("7")},
        {"main 0 after a 1", Qt::Key_0, Qt::NoModifier, QStringLiteral("0")},
        {"keypad 9", Qt::Key_9, Qt::KeypadModifier, QStringLiteral("9")},
        {"letter c", Qt::Key_C, Qt::NoModifier, QStringLiteral("C")},
        {"shifted letter F", Qt::Key_F, Qt::ShiftModifier, QStringLiteral("F")},
        {"full stop", Qt::Key_Period, Qt::NoModifier, QStringLiteral(".")},
        {"keypad point", Qt::Key_Period, Qt::KeypadModifier, QStringLiteral(".")},
        {"Shift with 1 types ! and enters nothing", Qt::Key_Exclam, Qt::ShiftModifier, QString()},
        {"an unmapped letter", Qt::Key_G, Qt::NoModifier, QString()},
        {"Ctrl alone", Qt::Key_Control, Qt::ControlModifier, QString()},
    };
    click({"Hexadecimal"});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        click({"Clear"});
        typeKey(row.key, row.modifiers);
        EXPECT_EQ(displayText(), row.shown);
        EXPECT_EQ(QApplication::focusWidget(), window.get());
    }
}

TEST_F(TypedKeyTest, LettersAreRefusedInBaseTen)
{
    typeKeys("1a2bf");
    EXPECT_EQ(displayText(), QStringLiteral("12"));
}

TEST_F(TypedKeyTest, AltKeysBelongToTheMenu)
{
    typeKey(Qt::Key_5, Qt::AltModifier);
    EXPECT_EQ(displayText(), QString());
}

TEST_F(TypedKeyTest, OperatorKeysOfEveryRowOfTheTable)
{
    struct Row {
        const char* name;
        Qt::Key op;
        Qt::KeyboardModifiers opModifiers;
        Qt::Key equals;
        QString shown;  // 8, the operator, 2, the equals key
    };
    const Row rows[] = {
        {"keypad plus, Enter", Qt::Key_Plus, Qt::KeypadModifier, Qt::Key_Return, QStringLiteral("10")},
        {"typed plus, equals key", Qt::Key_Plus, Qt::ShiftModifier, Qt::Key_Equal, QStringLiteral("10")},
        {"minus key, keypad Enter", Qt::Key_Minus, Qt::NoModifier, Qt::Key_Enter, QStringLiteral("6")},
        {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, Qt::Key_Equal, QStringLiteral("6")},
        {"keypad star", Qt::Key_Asterisk, Qt::KeypadModifier, Qt::Key_Equal, QStringLiteral("16")},
        {"typed star", Qt::Key_Asterisk, Qt::ShiftModifier, Qt::Key_Equal, QStringLiteral("16")},
        {"semicolon key", Qt::Key_Semicolon, Qt::NoModifier, Qt::Key_Equal, QStringLiteral("16")},
        {"slash key", Qt::Key_Slash, Qt::NoModifier, Qt::Key_Equal, QStringLiteral("4")},
        {"keypad slash", Qt::Key_Slash, Qt::KeypadModifier, Qt::Key_Equal, QStringLiteral("4")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        click({"Clear"});
        typeKey(Qt::Key_8);
        typeKey(row.op, row.opModifiers);
        typeKey(Qt::Key_2);
        typeKey(row.equals);
        EXPECT_EQ(displayText(), row.shown);
    }
}

TEST_F(TypedKeyTest, ShiftWithTheEqualsKeyAddsOnceAndDoesNotEqual)
{
    typeKey(Qt::Key_4);
    // Shift goes down, the key gives "+", Shift comes up before the key: the key's release does nothing.
    QWidget* target = window.get();
    QTest::keyPress(target, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyPress(target, Qt::Key_Plus, Qt::ShiftModifier);
    QTest::keyRelease(target, Qt::Key_Shift, Qt::NoModifier);
    QTest::keyRelease(target, Qt::Key_Equal, Qt::NoModifier);
    typeKey(Qt::Key_3);
    EXPECT_EQ(displayText(), QStringLiteral("3"));
    typeKey(Qt::Key_Return);
    EXPECT_EQ(displayText(), QStringLiteral("7"));
}

TEST_F(TypedKeyTest, AShiftedKeyActsByTheCharacterItTypes)
{
    struct Row {
        const char* name;
        Qt::Key key;  // typed with Shift after 200, the add key and 10
        QString shown;
    };
    const Row rows[] = {
        {"% is percent", Qt::Key_Percent, QStringLiteral("20")},
        {"( is no 9", Qt::Key_ParenLeft, QStringLiteral("10")},
        {") is no 0", Qt::Key_ParenRight, QStringLiteral("10")},
        {"! is no 1", Qt::Key_Exclam, QStringLiteral("10")},
        {"@ is no 2", Qt::Key_At, QStringLiteral("10")},
        {"# is no 3", Qt::Key_NumberSign, QStringLiteral("10")},
        {"$ is no 4", Qt::Key_Dollar, QStringLiteral("10")},
        {"& is no 7", Qt::Key_Ampersand, QStringLiteral("10")},
        {": is no multiplication", Qt::Key_Colon, QStringLiteral("10")},
        {"? is no division", Qt::Key_Question, QStringLiteral("10")},
        {"_ is no subtraction", Qt::Key_Underscore, QStringLiteral("10")},
        {"> is no point", Qt::Key_Greater, QStringLiteral("10")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        click({"Clear"});
        typeKeys("200+10");
        typeKey(row.key, Qt::ShiftModifier);
        EXPECT_EQ(displayText(), row.shown);
    }
}

TEST_F(TypedKeyTest, AKeyTypedInTheFocusedDisplayActsOnce)
{
    typeKeys("12");
    display()->setFocus();
    ASSERT_TRUE(display()->hasFocus());
    display()->setCursorPosition(1);
    typeKey(Qt::Key_5);
    EXPECT_EQ(displayText(), QStringLiteral("125"));  // appended by the calculator, not inserted at the caret
    EXPECT_EQ(QApplication::focusWidget(), window.get());

    // Keys outside the table leave the text alone, as do editing keys the display would otherwise obey.
    display()->setFocus();
    display()->setCursorPosition(3);
    for (Qt::Key key : {Qt::Key_G, Qt::Key_Space, Qt::Key_Z}) typeKey(key);
    typeKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(displayText(), QStringLiteral("125"));
}

TEST_F(TypedKeyTest, BackspaceIsAlwaysTheBackSpaceCommand)
{
    typeKeys("123");
    display()->setFocus();
    display()->setCursorPosition(1);
    typeKey(Qt::Key_Backspace);
    // The last character goes, not the one before the caret.
    EXPECT_EQ(displayText(), QStringLiteral("12"));
    EXPECT_EQ(QApplication::focusWidget(), window.get());
    typeKey(Qt::Key_Backspace);
    typeKey(Qt::Key_Backspace);
    typeKey(Qt::Key_Backspace);
    EXPECT_EQ(displayText(), QString());
}

TEST_F(TypedKeyTest, AKeyOverASelectionEmptiesTheEntryFirst)
{
    typeKeys("42");
    display()->setFocus();
    display()->selectAll();
    // Ctrl is spared, so that Ctrl+C still finds the selection.
    QTest::keyPress(display(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(displayText(), QStringLiteral("42"));
    EXPECT_TRUE(display()->hasSelectedText());
    QTest::keyRelease(display(), Qt::Key_Control, Qt::NoModifier);

    display()->setFocus();
    display()->selectAll();
    typeKey(Qt::Key_7);
    EXPECT_EQ(displayText(), QStringLiteral("7"));

    // Without a selection the same key appends.
    typeKey(Qt::Key_7);
    EXPECT_EQ(displayText(), QStringLiteral("77"));
}

TEST_F(TypedKeyTest, BeepsReachTheWindowAndAReleaseWithinTheLimitsCutsNothing)
{
    QSignalSpy beeps(window.get(), &MainWindow::beeped);
    click({"Floating Point"});
    ASSERT_TRUE(window->state().modes.floatingPoint);
    typeKeys("12345678901234567890");  // the dispatcher keeps 19 of these, with one beep
    EXPECT_EQ(displayText(), QStringLiteral("1234567890123456789"));
    EXPECT_EQ(beeps.size(), 1);

    // 19 characters are within both limits: a release changes nothing.
    typeKey(Qt::Key_G);
    EXPECT_EQ(displayText().size(), 19);
    EXPECT_EQ(beeps.size(), 1);
}

// A recalled memory is how the display grows past 16 characters while a multiplication waits. The number is
// shown whole, as it is computed with, so a key release in the display cuts nothing of it.
TEST_F(TypedKeyTest, AKeyReleaseNeverCutsARecalledNumber)
{
    QSignalSpy beeps(window.get(), &MainWindow::beeped);
    typeKeys("12345678901234567890");
    click({"Memory store", "Clear"});
    typeKey(Qt::Key_3);
    typeKey(Qt::Key_Asterisk, Qt::KeypadModifier);
    click({"Memory recall"});
    ASSERT_EQ(displayText(), QStringLiteral("12345678901234567890"));
    const auto beepsBefore = beeps.size();

    typeKey(Qt::Key_G);

    EXPECT_EQ(displayText(), QStringLiteral("12345678901234567890"));
    EXPECT_EQ(beeps.size(), beepsBefore);
    typeKey(Qt::Key_Return);
    EXPECT_EQ(displayText(), QStringLiteral("37037036703703703670"));  // 3 x 12345678901234567890 (python3)
}

}  // namespace
}  // namespace velmora::shell::testing
