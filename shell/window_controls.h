// The window's own controls as data: for every ControlId its face, its place (a push button, check box or
// radio button at its spot in the window, or an item of the Edit menu), the name that screen readers give it,
// its tooltip and its keys. The window builds them from this table, as the keypad builds itself from
// keypadKeys, and every one carries out its ControlId through runControl; nothing compares their texts. The
// table holds no Qt types; makeControlButton turns one of its rows into a widget. A second table, windowItems,
// holds the window's own items and keys (Close, Tape, Info and the menu bar's key), which do nothing to the
// calculator.
#pragma once

#include "engine/control_id.h"
#include "shell/key_shortcuts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

class QAbstractButton;
class QWidget;

namespace velmora::shell {

enum class ControlKind : std::uint8_t {
    PushButton,
    CheckBox,
    RadioButton,  // the base buttons: one of them is always chosen
    EditMenuItem,
};

// The boxes' and the base buttons' rows are 15 logical pixels high.
inline constexpr int boxHeight = 15;

// Where a control sits. A widget has its rectangle in the window's area below the menu bar, in logical pixels;
// a menu item has none and takes the Edit menu's next line, in the order of the table.
struct ControlPlace {
    ControlKind kind;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct WindowControl {
    ControlId control;
    std::string_view face;  // a menu item's text, with "&" before its mnemonic
    ControlPlace place;
    std::string_view accessibleName;
    std::string_view toolTip;  // the keys are added to it as its last line
    ShortcutKeys keys;         // a menu item shows the first one beside its text
    KeyScope scope;
};

// In the order that Tab visits the buttons and boxes, which is the order a reader reads them in: row by row,
// left to right. The menu items come last.
inline constexpr std::array<WindowControl, controlCount> windowControls{{
    {ControlId::Arc, "Arc", {ControlKind::CheckBox, 8, 31, 40, boxHeight}, "Arc", "", {"F4", ""}, KeyScope::Window},
    // Backspace acts from the About boxes too, and never edits the display's text.
    {ControlId::BackSpace,
     "Back Space",
     {ControlKind::PushButton, 104, 26, 80, 20},
     "Back Space",
     "",
     {"Backspace", ""},
     KeyScope::Application},
    {ControlId::Degrees,
     "Deg",
     {ControlKind::CheckBox, 8, 54, 39, boxHeight},
     "Degrees",
     "",
     {"F2", ""},
     KeyScope::Window},
    {ControlId::Radians,
     "Rad",
     {ControlKind::CheckBox, 48, 54, 39, boxHeight},
     "Radians",
     "",
     {"F3", ""},
     KeyScope::Window},
    // F10 is the desktop's key for the menu bar; Floating Point clears the calculation, so it takes a chord.
    {ControlId::FloatingPoint,
     "Floating Point",
     {ControlKind::CheckBox, 106, 53, 124, boxHeight},
     "Floating Point",
     "",
     {"Ctrl+Shift+F", ""},
     KeyScope::Window},
    {ControlId::Decimal,
     "Dec",
     {ControlKind::RadioButton, 8, 76, 40, boxHeight},
     "Decimal",
     "",
     {"F6", ""},
     KeyScope::Window},
    {ControlId::Hexadecimal,
     "Hex",
     {ControlKind::RadioButton, 51, 76, 40, boxHeight},
     "Hexadecimal",
     "",
     {"F5", ""},
     KeyScope::Window},
    {ControlId::Octal,
     "Oct",
     {ControlKind::RadioButton, 94, 76, 40, boxHeight},
     "Octal",
     "",
     {"F7", ""},
     KeyScope::Window},
    {ControlId::Binary,
     "Bin",
     {ControlKind::RadioButton, 137, 76, 40, boxHeight},
     "Binary",
     "",
     {"F8", ""},
     KeyScope::Window},
    {ControlId::ClearEntry,
     "CE",
     {ControlKind::PushButton, 185, 73, 20, 20},
     "Clear entry",
     "Clear the number being entered",
     {"Del", ""},
     KeyScope::Window},
    {ControlId::Clear,
     "C",
     {ControlKind::PushButton, 205, 73, 20, 20},
     "Clear",
     "Clear the calculation; the memory stays",
     {"Esc", ""},
     KeyScope::Window},
    // The clipboard's keys act from every window of the program, always on this window's display. Each item
    // also takes the desktop's older clipboard key. Cut and Copy share C, and the toolkit cycles between them.
    {ControlId::Cut, "&Cut", {ControlKind::EditMenuItem}, "Cut", "", {"Ctrl+X", "Shift+Del"}, KeyScope::Application},
    {ControlId::Copy, "&Copy", {ControlKind::EditMenuItem}, "Copy", "", {"Ctrl+C", "Ctrl+Ins"}, KeyScope::Application},
    {ControlId::Paste,
     "&Paste",
     {ControlKind::EditMenuItem},
     "Paste",
     "",
     {"Ctrl+V", "Shift+Ins"},
     KeyScope::Application},
}};

// The window's own items, which act on the window and not on the calculator, so they have no ControlId:
// Close on the menu bar, which ends the program; Tape, the Edit menu's last item, which opens the tape window
// and closes it when open; Info, the first item of the Information menu; and the desktop's key for the menu
// bar, which opens it at the Edit menu and is no item of it. Ctrl+T is the cotangent's key (Ctrl with the
// letter of its reciprocal), so the tape takes the chord with Shift, as Floating Point does. All but the menu
// key act from every window of the program, the tape window and the About boxes included.
enum class WindowAction : std::uint8_t { Close, Tape, Info, OpenMenuBar };

struct WindowItem {
    WindowAction action;
    std::string_view face;            // with "&" before its mnemonic; empty for the menu key, which has no item
    std::string_view accessibleName;  // and the Info text's name for it
    ShortcutKeys keys;                // a menu item shows the first one beside its text
    KeyScope scope;
};

// In the order of WindowAction.
inline constexpr std::array<WindowItem, 4> windowItems{{
    {WindowAction::Close, "&Close", "Close", {"Ctrl+Q", ""}, KeyScope::Application},
    {WindowAction::Tape, "&Tape", "Tape", {"Ctrl+Shift+T", ""}, KeyScope::Application},
    {WindowAction::Info, "&Info", "Info", {"F1", ""}, KeyScope::Application},
    {WindowAction::OpenMenuBar, "", "the menu bar", {"F10", ""}, KeyScope::Window},
}};

constexpr const WindowItem& windowItem(WindowAction action)
{
    return windowItems[static_cast<std::size_t>(action)];
}

constexpr bool windowItemsAreInActionOrder()
{
    for (std::size_t index = 0; index < windowItems.size(); ++index) {
        if (static_cast<std::size_t>(windowItems[index].action) != index) return false;
    }
    return true;
}
static_assert(windowItemsAreInActionOrder(), "windowItems must list the WindowActions in their order");

// Whether every ControlId has exactly one row, so that a new control the table lacks does not build.
constexpr bool everyControlHasOneRow()
{
    std::array<int, controlCount> rows{};
    for (const WindowControl& row : windowControls) {
        if (static_cast<std::size_t>(row.control) >= controlCount) return false;
        ++rows[static_cast<std::size_t>(row.control)];
    }
    for (int count : rows) {
        if (count != 1) return false;
    }
    return true;
}
static_assert(everyControlHasOneRow(), "every window control needs one row in windowControls");

// Makes the push button, check box or radio button of `row` on `parent`, at its place, with its face, its
// accessible name and its tooltip; the window gives it its keys and its action. A menu item is no widget:
// nullptr.
QAbstractButton* makeControlButton(const WindowControl& row, QWidget* parent);

}  // namespace velmora::shell
