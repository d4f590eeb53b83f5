// The toolkit-free half of the display's keyboard filter: the key table, the characters that stand for keys,
// the emptying over a selection and the length cuts on key release.

#include "engine/display_filter.h"

#include "engine/command_proc.h"
#include "engine/control_id.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

std::size_t beepCount(const CalculatorState& state)
{
    std::size_t count = 0;
    for (const UiEvent& event : state.ui.events) count += event.kind == UiEvent::Kind::Beep ? 1 : 0;
    return count;
}

// Presses the keypad buttons of `commands` in turn.
void press(CalculatorState& state, std::initializer_list<CommandId> commands)
{
    for (CommandId command : commands) commandProc(state, command);
}

struct KeyRow {
    unsigned key;  // the historic virtual-key number
    std::optional<CommandId> command;
};

TEST(DisplayKeyTable, MapsEveryKeyOfTheTableAndNothingElse)
{
    const KeyRow rows[] = {
        {0x30, CommandId::Digit0},
        {0x35, CommandId::Digit5},
        {0x39, CommandId::Digit9},
        {0x60, CommandId::Digit0},
        {0x64, CommandId::Digit4},
        {0x69, CommandId::Digit9},
        {0x41, CommandId::DigitA},
        {0x43, CommandId::DigitC},
        {0x46, CommandId::DigitF},
        {0x6E, CommandId::Point},
        {0xBE, CommandId::Point},
        {0xBC, CommandId::Point},  // the comma
        {0x6B, CommandId::Add},
        {0x6D, CommandId::Subtract},
        {0xBD, CommandId::Subtract},
        {0x6A, CommandId::Multiply},
        {0xBA, CommandId::Multiply},
        {0x6F, CommandId::Divide},
        {0xBF, CommandId::Divide},
        {0x0D, CommandId::Equals},
        {0xBB, CommandId::Equals},
        {0x25, CommandId::Percent},  // the "%" character, which has no key of its own
        {0x5E, CommandId::Power},    // the "^" character, or a dead circumflex
        // Neighbours of the ranges and keys that give no command.
        {0x2F, std::nullopt},
        {0x3A, std::nullopt},
        {0x40, std::nullopt},
        {0x47, std::nullopt},
        {0x5F, std::nullopt},
        {0x6C, std::nullopt},
        {0x11, std::nullopt},
        {0x08, std::nullopt},
        {0x00, std::nullopt},
        {0x5D, std::nullopt},
    };
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(commandForKey(static_cast<DisplayKey>(row.key)), row.command);
    }
}

TEST(DisplayKeyTable, PlusStarPercentAndCircumflexCharactersStandForTheirKeys)
{
    EXPECT_EQ(keyForCharacter(U'+'), DisplayKey::NumpadAdd);
    EXPECT_EQ(keyForCharacter(U'*'), DisplayKey::NumpadMultiply);
    EXPECT_EQ(keyForCharacter(U'%'), DisplayKey::PercentSign);
    EXPECT_EQ(keyForCharacter(U'^'), DisplayKey::Circumflex);
    for (char32_t other : {U'=', U'-', U'/', U'1', U'x', U'\u00D7', U'(', U')', U'!', U'\u02C6'}) {
        EXPECT_EQ(keyForCharacter(other), std::nullopt) << static_cast<unsigned>(other);
    }
}

TEST(DisplayKeyUp, TypedKeysBuildTheEntryThroughTheDispatcher)
{
    CalculatorState state;
    for (DisplayKey key : {DisplayKey::Digit1, DisplayKey::NumpadDecimal, DisplayKey::Numpad5, DisplayKey::LetterA}) {
        displayKeyUp(state, key);
    }
    // A is no digit of base 10, so the dispatcher refuses it.
    EXPECT_EQ(state.ui.display, "1.5");
    EXPECT_TRUE(state.ui.focusRequested);

    CalculatorState hex;
    switchBase(hex, NumberBase::Hexadecimal);
    displayKeyUp(hex, DisplayKey::LetterF);
    displayKeyUp(hex, DisplayKey::Digit0);
    EXPECT_EQ(hex.ui.display, "F0");
}

// Whole calculations typed as a layout with a decimal comma and a dead circumflex gives them.
TEST(DisplayKeyUp, TheCommaIsThePointAndTheCircumflexIsThePower)
{
    struct Row {
        const char* name;
        std::vector<DisplayKey> keys;
        const char* shown;
    } rows[] = {
        {"1,5+1= on the main keyboard",
         {DisplayKey::Digit1, DisplayKey::Comma, DisplayKey::Digit5, DisplayKey::NumpadAdd, DisplayKey::Digit1,
          DisplayKey::Return},
         "2.5"},
        {"a second comma is ignored as a second point is",
         {DisplayKey::Digit1, DisplayKey::Comma, DisplayKey::Digit2, DisplayKey::Comma, DisplayKey::Digit5},
         "1.25"},
        {"2 ^ 10 =",
         {DisplayKey::Digit2, DisplayKey::Circumflex, DisplayKey::Digit1, DisplayKey::Digit0, DisplayKey::Return},
         "1024"},
        {"0,5 ^ 2 =",
         {DisplayKey::Digit0, DisplayKey::Comma, DisplayKey::Digit5, DisplayKey::Circumflex, DisplayKey::Digit2,
          DisplayKey::EqualsKey},
         "0.25"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CalculatorState state;
        for (DisplayKey key : row.keys) displayKeyUp(state, key);
        EXPECT_EQ(state.ui.display, row.shown);
    }
}

struct CutRow {
    const char* name;
    std::optional<CommandId> waiting;  // the operator pressed after a 1, if any
    bool floatMode;
    std::size_t length;  // characters on the display before the release
    std::size_t kept;    // characters left by the cut
};

// A calculator with the waiting operation and mode given, whose typed entry reads `text`: a digit typed after
// the operator makes the entry a typed one, and its text is then longer than typing allows, as a display
// field that took a typed character itself would make it.
CalculatorState withTypedText(std::optional<CommandId> waiting, bool floatMode, const std::string& text)
{
    CalculatorState state;
    if (floatMode) clickFloatBox(state);
    if (waiting) press(state, {CommandId::Digit1, *waiting});
    press(state, {CommandId::Digit1});
    state.ui.display = text;
    return state;
}

TEST(DisplayKeyUp, CutsALongEntryWithABeepBeforeTheKeysCommand)
{
    const CutRow rows[] = {
        {"multiplication, 16 characters fit", CommandId::Multiply, false, 16, 16},
        {"multiplication, 17 characters", CommandId::Multiply, false, 17, 15},
        {"multiplication wins over Floating Point", CommandId::Multiply, true, 25, 15},
        {"multiplication, display longer than what is read", CommandId::Multiply, false, 40, 15},
        {"division, 19 characters fit", CommandId::Divide, false, 19, 19},
        {"division, 20 characters", CommandId::Divide, false, 20, 18},
        {"Floating Point, 20 characters", std::nullopt, true, 20, 18},
        {"addition has no limit here", CommandId::Add, false, 30, 30},
        {"nothing pending", std::nullopt, false, 34, 34},
    };
    for (const CutRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::string text;
        for (std::size_t i = 0; i < row.length; ++i) text += static_cast<char>('1' + i % 9);
        CalculatorState state = withTypedText(row.waiting, row.floatMode, text);

        displayKeyUp(state, DisplayKey::Other);

        EXPECT_EQ(state.ui.display, text.substr(0, row.kept));
        EXPECT_EQ(beepCount(state), row.kept < row.length ? 1U : 0U);
    }
}

TEST(DisplayKeyUp, TheKeysDigitFollowsTheCut)
{
    CalculatorState state = withTypedText(CommandId::Multiply, false, "12345678901234567");

    displayKeyUp(state, DisplayKey::Digit9);

    // Cut to 15, then the 9 is appended within the dispatcher's own limit of 16: one beep only.
    EXPECT_EQ(state.ui.display, "1234567890123459");
    EXPECT_EQ(beepCount(state), 1U);
}

// A recalled number longer than a factor may be is cut on the next key release; when the cut takes its point
// away, the point key types a point again, since the point goes by what the display shows.
TEST(DisplayKeyUp, APointCutAwayCanBeTypedAgain)
{
    CalculatorState state;
    for (char c : std::string("123456789012345.6789")) {
        commandProc(state, c == '.' ? CommandId::Point : digitCommand(static_cast<unsigned>(c - '0')));
    }
    press(state, {CommandId::MemoryStore, CommandId::Digit2, CommandId::Multiply, CommandId::MemoryRecall});
    ASSERT_EQ(state.ui.display, "123456789012345.6789");

    displayKeyUp(state, DisplayKey::Period);

    EXPECT_EQ(state.ui.display, "123456789012345.");
    EXPECT_EQ(beepCount(state), 1U);
}

// Over a selection a key (but Ctrl) first clears the calculator as C does: the entry and the waiting
// addition go, the memory stays. 3 = then shows what is left of the calculation.
TEST(DisplayKeyDown, AKeyOverASelectionEmptiesTheEntryExceptCtrl)
{
    struct Row {
        const char* name;
        DisplayKey key;
        DisplaySelection selection;
        const char* display;  // after the key goes down
        const char* result;   // after 3 = then
    } rows[] = {
        {"a digit over a selection", DisplayKey::Digit7, DisplaySelection::Present, "", "3"},
        {"another key over a selection", DisplayKey::Other, DisplaySelection::Present, "", "3"},
        {"Ctrl over a selection", DisplayKey::Control, DisplaySelection::Present, "42", "425"},
        {"a digit without a selection", DisplayKey::Digit7, DisplaySelection::Empty, "42", "425"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CalculatorState state;
        press(state, {CommandId::Digit9, CommandId::MemoryStore});
        clearButton(state);
        press(state, {CommandId::Digit2, CommandId::Add, CommandId::Digit4, CommandId::Digit2});

        displayKeyDown(state, row.key, row.selection);
        EXPECT_EQ(state.ui.display, row.display);
        EXPECT_EQ(state.ui.memoryIndicator, "M");
        press(state, {CommandId::Digit3, CommandId::Equals});
        EXPECT_EQ(state.ui.display, row.result);
    }
}

}  // namespace
}  // namespace velmora
