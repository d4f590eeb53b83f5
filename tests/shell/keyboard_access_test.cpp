// The window used by keyboard alone: Tab through every control with its focus shown, Space and Enter on a
// focused control, typed keys acting wherever the focus is, Escape and Delete, the shortcut of every control
// that no typed character reaches (and the Info text that lists them), the window's own keys (Close, Info and
// the menu bar's, from their table), the digits that the base does not have, and the silent blank operator
// indicator.

#include "window_fixture.h"

#include "engine/control_id.h"
#include "engine/key_names.h"

#include "shell/key_shortcuts.h"
#include "shell/keypad.h"
#include "shell/keypad_keys.h"
#include "shell/qt_text.h"
#include "shell/window_controls.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <set>

namespace velmora::shell::testing {
namespace {

// A control that keys press: a keypad button with its row of keyShortcuts, a row of the window's controls
// table, or one of the window's own items.
struct ShortcutRow {
    QString accessibleName;
    QString face;  // as the Info text writes it: a raised part after "^", no mnemonic mark
    ShortcutKeys keys;
    bool button = true;  // a button or box of the window, which the key clicks
};

std::vector<ShortcutRow> everyShortcut()
{
    std::vector<ShortcutRow> rows;
    for (const KeyShortcut& shortcut : keyShortcuts) {
        for (const KeypadKey& key : keypadKeys) {
            if (key.command != shortcut.command) continue;
            QString face = toQString(key.face.text);
            if (!key.face.superscript.empty()) face += QLatin1Char('^') + toQString(key.face.superscript);
            rows.push_back({toQString(key.accessibleName), face, shortcut.keys});
        }
    }
    for (const WindowControl& control : windowControls) {
        rows.push_back({toQString(control.accessibleName), toQString(control.face).remove(QLatin1Char('&')),
                        control.keys, control.place.kind != ControlKind::EditMenuItem});
    }
    for (const WindowItem& item : windowItems) {
        rows.push_back({toQString(item.accessibleName), toQString(item.accessibleName), item.keys, false});
    }
    return rows;
}

QKeySequence sequenceOf(std::string_view keys)
{
    return QKeySequence::fromString(toQString(keys), QKeySequence::PortableText);
}

class KeyboardAloneTest : public WindowTest {
protected:
    // The controls in the order Tab visits them, from the window itself.
    std::vector<QWidget*> tabChain()
    {
        std::vector<QWidget*> chain;
        window->setFocus();
        for (int step = 0; step < 100; ++step) {
            typeKey(Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            if (focused == nullptr || (!chain.empty() && focused == chain.front())) break;
            chain.push_back(focused);
        }
        return chain;
    }

    void pressShortcut(const QKeySequence& sequence)
    {
        const QKeyCombination combination = sequence[0];
        typeKey(combination.key(), combination.keyboardModifiers());
    }
};

TEST_F(KeyboardAloneTest, TabVisitsEveryControlInReadingOrderAndEachShowsItsFocus)
{
    // The base buttons are one stop, at the chosen base, as radio buttons are; the arrow keys choose another.
    QStringList expected{QStringLiteral("Display"), QStringLiteral("Arc"),         QStringLiteral("Back Space"),
                         QStringLiteral("Degrees"), QStringLiteral("Radians"),     QStringLiteral("Floating Point"),
                         QStringLiteral("Decimal"), QStringLiteral("Clear entry"), QStringLiteral("Clear")};
    // In base 10 the keys A to F are greyed and Tab passes them by.
    for (const KeypadKey& key : keypadKeys) {
        if (key.command < CommandId::DigitA || key.command > CommandId::DigitF)
            expected << QString::fromUtf8(key.accessibleName.data(), key.accessibleName.size());
    }

    const std::vector<QWidget*> chain = tabChain();
    QStringList visited;
    std::vector<QImage> focusedLooks;
    for (QWidget* control : chain) {
        visited << control->accessibleName();
        window->setFocus();
        control->setFocus(Qt::TabFocusReason);
        focusedLooks.push_back(control->grab().toImage());
    }
    EXPECT_EQ(visited, expected);

    window->setFocus();
    for (std::size_t i = 0; i < chain.size(); ++i) {
        SCOPED_TRACE(std::to_string(i) + " " + visited[static_cast<qsizetype>(i)].toStdString());
        EXPECT_NE(chain[i]->grab().toImage(), focusedLooks[i]) << "the focus does not show";
    }

    // Right arrow on the base stop chooses the next base, which then holds the stop; in base 16 the letters
    // join the chain.
    button(QStringLiteral("Decimal"))->setFocus(Qt::TabFocusReason);
    typeKey(Qt::Key_Right);
    EXPECT_EQ(window->state().modes.base, 16U);
    EXPECT_EQ(QApplication::focusWidget(), button(QStringLiteral("Hexadecimal")));
    QStringList hexVisited;
    for (QWidget* control : tabChain()) hexVisited << control->accessibleName();
    EXPECT_EQ(hexVisited.at(6), QStringLiteral("Hexadecimal"));
    EXPECT_TRUE(hexVisited.contains(QStringLiteral("Digit A")));
    EXPECT_EQ(hexVisited.size(), expected.size() + 6);
}

TEST_F(KeyboardAloneTest, FocusArrivingByTabSelectsNothing)
{
    typeKeys("123+4");
    typeKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), display());
    EXPECT_FALSE(display()->hasSelectedText());
    typeKey(Qt::Key_Tab);
    typeKey(Qt::Key_Equal);
    EXPECT_EQ(displayText(), QStringLiteral("127"));
    ASSERT_EQ(QApplication::focusWidget(), button(QStringLiteral("Arc")));

    // Shift+Tab back into the display selects nothing either, and Tab leaves a selection made by hand alone.
    typeKey(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), display());
    EXPECT_FALSE(display()->hasSelectedText());
    display()->selectAll();
    typeKey(Qt::Key_Tab);
    EXPECT_EQ(displayText(), QStringLiteral("127"));
}

TEST_F(KeyboardAloneTest, TheKeyboardSelectsPartOfTheDisplayAndCopiesIt)
{
    typeKeys("1234");
    typeKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), display());
    // Shift, the arrows and Ctrl only select: none of them empties the entry over the selection.
    typeKey(Qt::Key_Left, Qt::ShiftModifier);
    typeKey(Qt::Key_Left, Qt::ShiftModifier);
    typeKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("34"));
    EXPECT_EQ(displayText(), QStringLiteral("1234"));
    // A digit over the selection still empties the entry first.
    typeKey(Qt::Key_Home, Qt::ShiftModifier);
    typeKeys("5");
    EXPECT_EQ(displayText(), QStringLiteral("5"));
}

TEST_F(KeyboardAloneTest, SpacePressesTheFocusedControl)
{
    struct Step {
        const char* control;
        QString shown;  // after 12 was typed, Space on the control
    };
    const Step steps[] = {
        {"Back Space", QStringLiteral("1")}, {"Clear entry", QString()},
        {"Seven", QStringLiteral("127")},    {"Add", QString()},
        {"Floating Point", QString()},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.control);
        click({"Clear"});
        typeKeys("12");
        QAbstractButton* control = button(QString::fromUtf8(step.control));
        ASSERT_NE(control, nullptr);
        control->setFocus(Qt::TabFocusReason);
        typeKey(Qt::Key_Space);
        EXPECT_EQ(displayText(), step.shown);
        // The control keeps the focus, so that Tab goes on from it.
        EXPECT_EQ(QApplication::focusWidget(), control);
    }
    EXPECT_TRUE(button(QStringLiteral("Floating Point"))->isChecked());

    button(QStringLiteral("Hexadecimal"))->setFocus(Qt::TabFocusReason);
    typeKey(Qt::Key_Space);
    EXPECT_EQ(window->state().modes.base, 16U);
}

TEST_F(KeyboardAloneTest, TypedKeysActTheSameWhereverTheFocusIs)
{
    for (QWidget* control : tabChain()) {
        SCOPED_TRACE(control->accessibleName().toStdString());
        click({"Clear"});
        control->setFocus(Qt::TabFocusReason);
        typeKeys("7*6");
        typeKey(Qt::Key_Return);  // Enter stays =, even on a focused button
        EXPECT_EQ(displayText(), QStringLiteral("42"));
        typeKey(Qt::Key_Escape);
        EXPECT_EQ(displayText(), QString());
    }
}

TEST_F(KeyboardAloneTest, EscapeIsCAndDeleteIsCEAlsoOnTheErrorText)
{
    typeKeys("9+5");
    typeKey(Qt::Key_Delete);
    EXPECT_EQ(displayText(), QString());
    typeKeys("1=");
    EXPECT_EQ(displayText(), QStringLiteral("10"));  // CE kept the pending addition

    typeKeys("+5");
    typeKey(Qt::Key_Escape);
    typeKeys("1=");
    EXPECT_EQ(displayText(), QStringLiteral("1"));  // C dropped it

    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Delete}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        typeKeys("2/0=");
        ASSERT_TRUE(displayText().startsWith(QLatin1Char('*')));
        typeKey(key);
        EXPECT_EQ(displayText(), QString());
        typeKeys("3");
        EXPECT_EQ(displayText(), QStringLiteral("3"));
        typeKey(Qt::Key_Escape);
    }
}

TEST_F(KeyboardAloneTest, EveryShortcutClicksItsControlFromAnywhereInTheWindow)
{
    click({"Hexadecimal"});  // so that no control is greyed
    for (const ShortcutRow& row : everyShortcut()) {
        // The clipboard's keys are the clipboard tests', the tape's the tape's; Close, Info and the menu key
        // have tests of their own below.
        if (!row.button) continue;
        QAbstractButton* control = button(row.accessibleName);
        ASSERT_NE(control, nullptr) << row.accessibleName.toStdString();
        for (std::string_view keys : row.keys) {
            if (keys.empty()) continue;
            SCOPED_TRACE(control->accessibleName().toStdString() + " by " + std::string(keys));
            const QString keysLine = control->toolTip().split(QLatin1Char('\n')).constLast();
            EXPECT_TRUE(keysLine.startsWith(QStringLiteral("Key: ")));
            EXPECT_TRUE(keysLine.contains(sequenceOf(keys).toString(QKeySequence::NativeText)));
            for (QWidget* focus : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(display())}) {
                QSignalSpy clicks(control, &QAbstractButton::clicked);
                focus->setFocus();
                pressShortcut(sequenceOf(keys));
                EXPECT_EQ(clicks.size(), 1);
            }
            if (keys.size() == 1) {
                QSignalSpy clicks(control, &QAbstractButton::clicked);
                pressShortcut(QKeySequence(QKeyCombination(Qt::ShiftModifier, sequenceOf(keys)[0].key())));
                EXPECT_EQ(clicks.size(), 1) << "with Shift";
            }
        }
    }
}

TEST_F(KeyboardAloneTest, ShortcutsCalculateAsTheirButtons)
{
    struct Row {
        const char* typed;
        QKeySequence shortcut;
        QString shown;
    };
    const Row rows[] = {
        {"30", QKeySequence(Qt::Key_S), QStringLiteral("0.5")},
        {"60", QKeySequence(Qt::Key_O), QStringLiteral("0.5")},
        {"30", QKeySequence(Qt::CTRL | Qt::Key_S), QStringLiteral("2")},
        {"100", QKeySequence(Qt::Key_L), QStringLiteral("2")},
        {"2", QKeySequence(Qt::CTRL | Qt::Key_L), QStringLiteral("100")},
        {"10", QKeySequence(Qt::Key_W), QStringLiteral("1024")},
        {"81", QKeySequence(Qt::Key_R), QStringLiteral("9")},
        {"12", QKeySequence(Qt::Key_Q), QStringLiteral("144")},
        {"4", QKeySequence(Qt::Key_I), QStringLiteral("0.25")},
        {"7", QKeySequence(Qt::Key_F9), QStringLiteral("-7")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shortcut.toString().toStdString());
        typeKey(Qt::Key_Escape);
        typeKeys(row.typed);
        pressShortcut(row.shortcut);
        EXPECT_EQ(displayText(), row.shown);
    }

    // Two-step keys and the memory.
    typeKey(Qt::Key_Escape);
    typeKeys("3");
    typeKey(Qt::Key_Y);
    typeKeys("4=");
    EXPECT_EQ(displayText(), QStringLiteral("81"));
    typeKey(Qt::Key_Escape);
    typeKeys("3");
    typeKey(Qt::Key_H);
    typeKeys("4=");
    EXPECT_EQ(displayText(), QStringLiteral("5"));
    typeKey(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(indicatorText("Memory indicator").trimmed(), QStringLiteral("M"));
    typeKeys("2");
    typeKey(Qt::Key_P, Qt::ControlModifier);
    typeKey(Qt::Key_Escape);
    typeKey(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(displayText(), QStringLiteral("7"));
    typeKey(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(indicatorText("Memory indicator").trimmed(), QString());

    // The boxes and the base buttons.
    typeKey(Qt::Key_F3);
    EXPECT_EQ(window->state().modes.angle, AngleMode::Radians);
    typeKey(Qt::Key_F4);
    EXPECT_TRUE(window->state().modes.arc);
    typeKey(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(window->state().modes.floatingPoint);
    typeKey(Qt::Key_F5);
    EXPECT_EQ(window->state().modes.base, 16U);
    typeKey(Qt::Key_F8);
    EXPECT_EQ(window->state().modes.base, 2U);
}

TEST_F(KeyboardAloneTest, NoShortcutTakesAHexDigitsLetterOrAnotherControlsKeys)
{
    std::set<QKeySequence> taken;
    for (const ShortcutRow& row : everyShortcut()) {
        for (std::string_view keys : row.keys) {
            if (keys.empty()) continue;
            SCOPED_TRACE(std::string(keys));
            const QKeySequence sequence = sequenceOf(keys);
            ASSERT_EQ(sequence.count(), 1);
            const QKeyCombination combination = sequence[0];
            // A letter A to F may be part of a chord with Ctrl, which types nothing.
            EXPECT_FALSE(combination.key() >= Qt::Key_A && combination.key() <= Qt::Key_F
                         && !(combination.keyboardModifiers() & Qt::ControlModifier));
            EXPECT_TRUE(taken.insert(sequence).second) << "used twice";
        }
    }
    // A to F still type the hexadecimal digits.
    click({"Hexadecimal"});
    typeKeys("ABCDEF");
    EXPECT_EQ(displayText(), QStringLiteral("ABCDEF"));
}

// F10 is the desktop's key for the menu bar: it opens the Edit menu and leaves the calculation under way, so
// that = still finishes it. Floating Point, which clears, has a chord of its own.
TEST_F(KeyboardAloneTest, TheMenuKeyOpensTheEditMenuAndLeavesTheCalculation)
{
    QAction* cutItem = menuAction(QStringLiteral("&Edit"), QStringLiteral("&Cut"));
    auto* edit = qobject_cast<QMenu*>(cutItem->parent());
    ASSERT_NE(edit, nullptr);
    typeKeys("5+3");
    for (QWidget* focus : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(display())}) {
        SCOPED_TRACE(focus->accessibleName().toStdString());
        focus->setFocus(Qt::OtherFocusReason);
        pressShortcut(sequenceOf(windowItem(WindowAction::OpenMenuBar).keys[0]));
        EXPECT_EQ(QApplication::activePopupWidget(), edit);
        EXPECT_TRUE(edit->isVisible());
        EXPECT_EQ(displayText(), QStringLiteral("3"));
        EXPECT_FALSE(button(QStringLiteral("Floating Point"))->isChecked());
        edit->close();
    }
    window->setFocus(Qt::OtherFocusReason);
    typeKeys("=");
    EXPECT_EQ(displayText(), QStringLiteral("8"));

    for (bool checked : {true, false}) {
        typeKeys("5+3");
        typeKey(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(button(QStringLiteral("Floating Point"))->isChecked(), checked);
        EXPECT_EQ(window->state().modes.floatingPoint, checked);
        // The box clears as a click on it does.
        EXPECT_EQ(displayText(), QString());
    }
}

// Every control of the window has a velmora-keys name, a row in the window's table with a key and a name
// for screen readers, and in the window a button or box of that name whose tooltip shows the key, or an Edit
// menu item of that text with the key beside it.
TEST_F(KeyboardAloneTest, EveryControlHasANameAKeyAndAnAccessibleName)
{
    QList<QAction*> menuItems;
    for (QAction* top : window->menuBar()->actions()) {
        if (top->menu() != nullptr) menuItems << top->menu()->actions();
    }
    for (std::size_t index = 0; index < controlCount; ++index) {
        const ControlId id = controlByIndex(index);
        SCOPED_TRACE(std::to_string(index) + " " + std::string(keyName(id)));
        EXPECT_FALSE(keyName(id).empty()) << "a control without a velmora-keys name";
        std::vector<const WindowControl*> rows;
        for (const WindowControl& candidate : windowControls) {
            if (candidate.control == id) rows.push_back(&candidate);
        }
        ASSERT_EQ(rows.size(), 1U) << "a control missing from the window's table, or in it twice";
        const WindowControl* row = rows.front();
        const QString accessibleName = toQString(row->accessibleName);
        SCOPED_TRACE(accessibleName.toStdString());
        ASSERT_FALSE(accessibleName.isEmpty());
        ASSERT_FALSE(row->keys[0].empty()) << "a control without a key";
        const QKeySequence shortcut = sequenceOf(row->keys[0]);

        if (row->place.kind == ControlKind::EditMenuItem) {
            QAction* item = nullptr;
            for (QAction* candidate : menuItems) {
                if (QString(candidate->text()).remove(QLatin1Char('&')) == accessibleName) item = candidate;
            }
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->shortcut(), shortcut);
            continue;
        }
        QAbstractButton* control = button(accessibleName);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->toolTip().contains(QStringLiteral("Key: ") + shortcut.toString(QKeySequence::NativeText)))
            << control->toolTip().toStdString();
    }
}

// A click, a key or a menu item of a control does to the window's calculator what runControl does with its
// ControlId, so that no control is wired to another's command. Each starts from a calculation under way in
// binary, with the Arc box marked, the display's text selected and 101 on the clipboard.
TEST_F(KeyboardAloneTest, EveryControlDoesWhatItsIdDoes)
{
    const QString pasted = QStringLiteral("101");
    for (const WindowControl& row : windowControls) {
        SCOPED_TRACE(std::string(row.accessibleName));
        window.reset();
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(activate(window.get()));
        click({"Binary", "Arc"});
        typeKeys("110+1011");
        QGuiApplication::clipboard()->setText(pasted);
        display()->selectAll();  // Cut takes a selection
        CalculatorState expected = window->state();
        runControl(expected, row.control, pasted.toStdString());

        if (row.place.kind == ControlKind::EditMenuItem) {
            menuAction(QStringLiteral("&Edit"), toQString(row.face))->trigger();
        } else {
            click({std::string(row.accessibleName).c_str()});
        }
        EXPECT_EQ(displayText().toStdString(), expected.ui.display);
        EXPECT_EQ(indicatorText("Operator indicator").trimmed(),
                  QString::fromStdString(expected.ui.operatorIndicator).trimmed());
        EXPECT_EQ(window->state().modes.base, expected.modes.base);
        EXPECT_EQ(window->state().modes.angle, expected.modes.angle);
        EXPECT_EQ(window->state().modes.arc, expected.modes.arc);
        EXPECT_EQ(window->state().modes.floatingPoint, expected.modes.floatingPoint);
        for (const WindowControl& other : windowControls) {
            if (other.place.kind == ControlKind::EditMenuItem) continue;
            QAbstractButton* control = button(toQString(other.accessibleName));
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->isChecked(), isControlMarked(expected, other.control)) << other.accessibleName;
        }
    }
}

// A tooltip names a control's keys on a line of its own, and a control without a key has no such line.
TEST(ToolTipWithKeys, AddsALineOnlyForKeys)
{
    struct Row {
        const char* toolTip;
        ShortcutKeys keys;
        const char* shown;
    } rows[] = {
        {"Clear the calculation", {"Esc", ""}, "Clear the calculation\nKey: Esc"},
        {"", {"F2", ""}, "Key: F2"},
        {"Power", {"Y", "^"}, "Power\nKey: Y or ^"},
        {"", {"Ctrl+Shift+F", ""}, "Key: Ctrl+Shift+F"},
        {"Digit seven", {"", ""}, "Digit seven"},
        {"", {"", ""}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        EXPECT_EQ(toolTipWithKeys(QString::fromUtf8(row.toolTip), row.keys), QString::fromUtf8(row.shown));
    }
}

TEST_F(KeyboardAloneTest, TheInfoKeyOpensTheInfoTextThatListsEveryShortcut)
{
    ModalBoxAnswerer answerer;
    pressShortcut(sequenceOf(windowItem(WindowAction::Info).keys[0]));
    ASSERT_TRUE(answerer.seen().has_value());
    const QString& text = answerer.seen()->text;
    const QString oneLine = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const ShortcutRow& row : everyShortcut()) {
        for (std::string_view keys : row.keys) {
            if (keys.empty()) continue;
            const QString keyName = sequenceOf(keys).toString(QKeySequence::NativeText);
            // "Sin S", the second key after "or" ("x^N Y or ^"), or "Backspace is Back Space".
            EXPECT_TRUE(oneLine.contains(row.face + QLatin1Char(' ') + keyName)
                        || oneLine.contains(QStringLiteral(" or ") + keyName)
                        || oneLine.contains(keyName + QStringLiteral(" is ") + row.face))
                << row.face.toStdString() << " " << keyName.toStdString();
        }
    }
    for (const char* line :
         {"C Esc", "CE Del", "Backspace is Back Space", ". or , the point", "Copy Ctrl+C or Ctrl+Ins",
          "Cut Ctrl+X\nor Shift+Del", "Paste Ctrl+V or Shift+Ins", "middle click"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    }
}

TEST_F(KeyboardAloneTest, TheCloseKeyEndsTheProgramWithStatusZero)
{
    QTimer::singleShot(0, window.get(), [this] { pressShortcut(sequenceOf(windowItem(WindowAction::Close).keys[0])); });
    QTimer safety;
    safety.callOnTimeout([] { QCoreApplication::exit(99); });
    safety.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(KeyboardAloneTest, DigitsOutsideTheBaseAreGreyedAndBeepWhenTyped)
{
    struct Case {
        const char* base;
        unsigned digits;  // how many digits, from 0, the base has
        const char* typed;
        QString shown;
        int beeps;
    };
    const Case cases[] = {
        {"Binary", 2, "1021", QStringLiteral("101"), 1},
        {"Octal", 8, "7890", QStringLiteral("70"), 2},
        {"Decimal", 10, "1A9F", QStringLiteral("19"), 2},
        {"Hexadecimal", 16, "1A9F", QStringLiteral("1A9F"), 0},
    };
    const auto* keypad = window->findChild<Keypad*>();
    ASSERT_NE(keypad, nullptr);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.base);
        click({row.base, "Clear"});
        for (unsigned value = 0; value < 16; ++value) {
            EXPECT_EQ(keypad->button(digitCommand(value))->isEnabled(), value < row.digits) << value;
        }
        EXPECT_TRUE(button(QStringLiteral("Point"))->isEnabled());
        EXPECT_TRUE(button(QStringLiteral("Add"))->isEnabled());

        QSignalSpy beeps(window.get(), &MainWindow::beeped);
        typeKeys(row.typed);
        EXPECT_EQ(displayText(), row.shown);
        EXPECT_EQ(beeps.size(), row.beeps);
    }

    // A greyed key looks greyed: its face is drawn fainter than when the base has it.
    const QImage enabled = keypad->button(CommandId::DigitA)->grab().toImage();
    click({"Decimal"});
    const QImage greyed = keypad->button(CommandId::DigitA)->grab().toImage();
    EXPECT_NE(enabled, greyed);
}

TEST_F(KeyboardAloneTest, TheBlankOperatorIndicatorHasNoTextToRead)
{
    QLineEdit* indicator = nullptr;
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (edit->accessibleName() == QStringLiteral("Operator indicator")) indicator = edit;
    }
    ASSERT_NE(indicator, nullptr);

    // Keys that leave the indicator blank neither show nor change anything there that could be read out.
    QSignalSpy changes(indicator, &QLineEdit::textChanged);
    typeKeys("12");
    click({"Square root", "Memory store"});
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(indicator->text(), QString());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(indicator);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Value), QString());

    typeKeys("+");
    EXPECT_EQ(indicator->text(), QStringLiteral("+"));
}

}  // namespace
}  // namespace velmora::shell::testing
