// The window's own controls beside the keypad: the Back Space, CE and C buttons, the Deg, Rad, Arc and
// Floating Point boxes, the four base buttons and the Edit menu's Cut, Copy and Paste, and the calculator's
// half of what each does. Every front end names a control by its ControlId and carries it out through
// runControl, so that a click, a shortcut, a velmora-keys name and a fuzzer byte take one road. The desktop
// window's controls table, the velmora-keys name table and the tests go over every id up to Count, so a new
// control that one of them lacks is found. Nothing here knows a toolkit.
#pragma once

#include "engine/calculator_state.h"
#include "engine/number_reader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmora {

enum class ControlId : std::uint8_t {
    BackSpace,
    ClearEntry,
    Clear,
    Degrees,
    Radians,
    Arc,
    FloatingPoint,
    Decimal,
    Hexadecimal,
    Octal,
    Binary,
    Cut,
    Copy,
    Paste,
    Count,  // not a control: the number of controls, for going over them all
};

inline constexpr std::size_t controlCount = static_cast<std::size_t>(ControlId::Count);

// The control at `index`, below controlCount, in the order of the enum.
constexpr ControlId controlByIndex(std::size_t index)
{
    return static_cast<ControlId>(index);
}

// Carries out the calculator's half of `control` on `state`; the front end then renders the state. The
// display's half of Cut and Copy, putting its text on the clipboard, is the front end's: Cut then clears
// the calculator as C does, and Copy changes nothing here. `pasted` is the text that Paste takes, read with
// the desktop's `conventions`; every other control ignores both.
void runControl(CalculatorState& state, ControlId control, std::string_view pasted = {},
                const NumberConventions& conventions = {});

// Whether the window shows `control` marked: a ticked box, or the button of the base the calculator is in.
// The buttons and the Edit menu's items are never marked.
bool isControlMarked(const CalculatorState& state, ControlId control);

// Whether Copy with nothing selected has a number to put on the clipboard: the display is not empty and
// does not show the error text, or what Back Space has left of it.
bool canCopyDisplay(const CalculatorState& state);

// ---- Each control's half, which runControl carries out

enum class NumberBase : std::uint8_t { Binary = 2, Octal = 8, Decimal = 10, Hexadecimal = 16 };

void backSpace(CalculatorState& state);
void clearEntry(CalculatorState& state);
void clearButton(CalculatorState& state);

// A click on the Deg or Rad box marks it and clears the other; the angle mode follows.
void clickDegBox(CalculatorState& state);
void clickRadBox(CalculatorState& state);
// A click on the Floating Point or Arc box toggles its mark, and the mode follows the mark.
void clickFloatBox(CalculatorState& state);
void clickArcBox(CalculatorState& state);

// A base button: a click on the base already selected changes nothing; another base becomes current and the
// display, the held operand and the memory are rewritten in it by value (convertDisplayBase).
void switchBase(CalculatorState& state, NumberBase base);

// Paste: the text, read with the desktop's number conventions, replaces the entry only; the pending
// operation, the held operand and the memory stay (pasteNumber in engine/entry.h). A refused paste warns and
// changes nothing. On the error text the calculator is cleared first, as by C.
void pasteText(CalculatorState& state, std::string_view text, const NumberConventions& conventions = {});

// Cut: the display has already put its selection on the clipboard; the calculator is cleared, as by C.
void cutDisplay(CalculatorState& state);

}  // namespace velmora
