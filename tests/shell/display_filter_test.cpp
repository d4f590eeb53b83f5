// The toolkit-free half of the display's keyboard filter: the key table, the two characters that stand for
// keys, the emptying over a selection and the length cuts on key release.

#include "engine/display_filter.h"

#include "engine/window_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmora {
namespace {

std::size_t beepCount(const CalculatorState& state)
{
    std::size_t count = 0;
    for (const UiEvent& event : state.ui.events) count += event.kind == UiEvent::Kind::Beep ? 1 : 0;
    return count;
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
        {0xBC, std::nullopt},
    };
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(commandForKey(static_cast<DisplayKey>(row.key)), row.command);
    }
}

TEST(DisplayKeyTable, PlusStarAndPercentCharactersStandForTheirKeys)
{
    EXPECT_EQ(keyForCharacter(U'+'), DisplayKey::NumpadAdd);
    EXPECT_EQ(keyForCharacter(U'*'), DisplayKey::NumpadMultiply);
    EXPECT_EQ(keyForCharacter(U'%'), DisplayKey::PercentSign);
    for (char32_t other : {U'=', U'-', U'/', U'1', U'x', U'\u00D7', U'(', U')', U'!'}) {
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

struct CutRow {
    const char* name;
    PendingOp pending;
    bool floatMode;
    std::size_t length;  // characters on the display before the release
    std::size_t kept;    // characters left by the cut
};

TEST(DisplayKeyUp, CutsALongEntryWithABeepBeforeTheKeysCommand)
{
    const CutRow rows[] = {
        {"multiplication, 16 characters fit", PendingOp::Multiply, false, 16, 16},
        {"multiplication, 17 characters", PendingOp::Multiply, false, 17, 15},
        {"multiplication wins over Floating Point", PendingOp::Multiply, true, 25, 15},
        {"multiplication, display longer than what is read", PendingOp::Multiply, false, 40, 15},
        {"division, 19 characters fit", PendingOp::Divide, false, 19, 19},
        {"division, 20 characters", PendingOp::Divide, false, 20, 18},
        {"Floating Point, 20 characters", PendingOp::None, true, 20, 18},
        {"addition has no limit here", PendingOp::Add, false, 30, 30},
        {"nothing pending", PendingOp::None, false, 34, 34},
    };
    for (const CutRow& row : rows) {
        SCOPED_TRACE(row.name);
        CalculatorState state;
        state.pendingOp = row.pending;
        state.floatMode = row.floatMode;
        std::string text;
        for (std::size_t i = 0; i < row.length; ++i) text += static_cast<char>('1' + i % 9);
        state.ui.display = text;

        displayKeyUp(state, DisplayKey::Other);

        EXPECT_EQ(state.ui.display, text.substr(0, row.kept));
        EXPECT_EQ(beepCount(state), row.kept < row.length ? 1U : 0U);
    }
}

TEST(DisplayKeyUp, TheKeysDigitFollowsTheCut)
{
    CalculatorState state;
    state.pendingOp = PendingOp::Multiply;
    state.ui.display = "12345678901234567";  // 17 characters

    displayKeyUp(state, DisplayKey::Digit9);

    // Cut to 15, then the 9 is appended within the dispatcher's own limit of 16: one beep only.
    EXPECT_EQ(state.ui.display, "1234567890123459");
    EXPECT_EQ(beepCount(state), 1U);
}

TEST(DisplayKeyDown, AKeyOverASelectionEmptiesTheEntryExceptCtrl)
{
    auto stateWithEntry = [] {
        CalculatorState state;
        state.ui.display = "42";
        state.pendingOp = PendingOp::Add;
        state.memoryInUse = true;
        state.ui.memoryIndicator = "M";
        return state;
    };

    CalculatorState selected = stateWithEntry();
    displayKeyDown(selected, DisplayKey::Digit7, DisplaySelection::Present);
    EXPECT_EQ(selected.ui.display, "");
    EXPECT_EQ(selected.pendingOp, PendingOp::None);
    EXPECT_EQ(selected.ui.memoryIndicator, "M");  // clearing the entry keeps the memory

    CalculatorState otherKey = stateWithEntry();
    displayKeyDown(otherKey, DisplayKey::Other, DisplaySelection::Present);
    EXPECT_EQ(otherKey.ui.display, "");

    CalculatorState ctrl = stateWithEntry();
    displayKeyDown(ctrl, DisplayKey::Control, DisplaySelection::Present);
    EXPECT_EQ(ctrl.ui.display, "42");
    EXPECT_EQ(ctrl.pendingOp, PendingOp::Add);

    CalculatorState unselected = stateWithEntry();
    displayKeyDown(unselected, DisplayKey::Digit7, DisplaySelection::Empty);
    EXPECT_EQ(unselected.ui.display, "42");
    EXPECT_EQ(unselected.pendingOp, PendingOp::Add);
}

}  // namespace
}  // namespace velmora
