// The entry: the one unit that edits the current number and the display text it comes from. A digit, the
// point, a lone zero, the sign toggle, Back Space, CE, a paste and the keyboard filter's length cut all
// happen here, under one table of length rules, and every command that computes asks this unit for its
// number. So the display always shows the number that the next command computes with.
//
// The current number comes from one of three places (NumberSource in engine/calculator_state.h), and one
// verb below leads to each. Typed: the display's text as the user typed it, read when a command first needs
// it; typing, Back Space, a short paste and the sign toggle of a typed entry leave it (typeEntryKey and the
// other edits). ShownResult: the text the calculator wrote, read as it stands when a command first needs it
// (showNumberText): a result, a percentage, a long exact paste, the sign toggled on a shown number. Kept: the
// number is held whole apart from the display, which shows it (showKeptNumber: π, MR, a base switch, a long
// Floating Point paste), shows nothing while an operation waits for its second number (hideCurrentNumber),
// or has just been cleared (keepCurrentNumber: CE and C). Typing after a shown or kept number appends to its
// text, which makes that text the typed number.
#pragma once

#include "engine/calculator_state.h"
#include "engine/command_id.h"
#include "engine/number_reader.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// ---- The number the commands compute with

// The current number: a typed text is read once, exactly and as textToFloat reads it.
const HeldNumber& currentNumber(CalculatorState& state);

// The same number without storing what was read, for a check that must not change the state.
HeldNumber peekCurrentNumber(const CalculatorState& state);

// The number an operator key takes as its first operand: exactly as the display shows it, with the current
// number's float. With the Floating Point box on, the current number is taken whole.
HeldNumber operandNumber(CalculatorState& state);

// The number a function key computes with. Its exact form is the number the display shows, read as
// operandNumber reads it; while the display is empty (an operator waits), it is the current number kept
// behind it. Its float, which only the Floating Point mode computes with, is the one `reading` names: √, log,
// x^2 and the powers read the digits the display shows; the trigonometric keys, x^N and HYP take the current
// number whole, so that sin π is computed from the 80-bit π behind the 18 decimals shown. The two floats
// differ only while a number is kept (after π, MR or a base switch).
enum class FloatReading : std::uint8_t { ShownDigits, WholeNumber };
HeldNumber functionArgument(CalculatorState& state, FloatReading reading);

// ---- Edits of the entry

// An entry key: a digit of the current base or the point is appended to the display's text (a lone zero is
// replaced, a second point ignored, a text over its limit cut with a beep), or the paste check takes the text
// that a paste has put on the display as typed. The point counts as one more character even where it is
// ignored, so that it cuts where a digit would.
void typeEntryKey(CalculatorState& state, CommandId key);

// +/-: the sign of the shown text is toggled, so it works on a number still being typed. On an empty display
// it shows a lone minus, which reads as -0 and waits for the digits typed after it. Taking that minus away
// again with the very next key, +/- or Back Space, gives back the number kept behind the empty display, so
// that 5 x +/- +/- = is 5 x =. With another key between, taking it away leaves the -0 it read as.
void toggleSign(CalculatorState& state);

// Back Space on a number: its last character goes, and the rest is the typed number. On the lone minus that
// +/- has just put on an empty display, it takes the minus away as +/- would.
void eraseLastCharacter(CalculatorState& state);

// Every key but +/- and Back Space calls this first: a lone minus that +/- put on an empty display can no
// longer be taken away to give back the number kept before it.
void forgetNumberBeforeLoneMinus(CalculatorState& state);

// CE, and the first step of clear-all and of a paste: empties the display (the error text too), makes the
// current number zero and asks for the focus; the calculation under way and the memory stay.
void clearEntryOnly(CalculatorState& state);

// A key came up in the display: a typed entry too long for the waiting multiplication (more than 16
// characters) is cut to 15, one too long for a waiting division or Floating Point (more than 19) to 18,
// each with a beep, so that the key's command still has room for its digit. A number the user did not type
// is never cut: the display shows it whole, as it is computed with.
void cutTypedEntry(CalculatorState& state);

// A paste: the text is read (engine/number_reader.h) and replaces the entry only, as CE would; the
// calculation under way and the memory stay. A number that typing could have produced within the limits of
// now is entered as typed; a longer one, or one with an exponent, is shown whole as the mode shows a result
// (19 fraction digits rounded in the exact mode, without the zeros that then end them; in Floating Point the
// float whose display the text is, else the nearest 80-bit float) and kept. In Floating Point a typed-in
// paste also enters the float whose display it is. A refused paste only warns with its reason and changes
// nothing.
void pasteNumber(CalculatorState& state, std::string_view text, const NumberConventions& conventions);

// Whether the display shows a typed entry, not a number the calculator wrote (a result, MR, π, a paste
// shown whole): a front end reads the latter out to the user.
bool isEntryTyped(const CalculatorState& state);

// ---- Shown numbers

// Shows `text`, written by the calculator, as the current number, kept whole as it reads: a result or a
// percentage. The text is read when a command first needs the number.
void showNumberText(CalculatorState& state, std::string_view text);

// Shows `text` with `number` kept behind it: MR, π, a base switch, a long paste. The caret goes where a result
// leaves it.
void showKeptNumber(CalculatorState& state, std::string_view text, const HeldNumber& number);

// Empties the display while the current number stays what it was: an operator key waiting for its second
// number.
void hideCurrentNumber(CalculatorState& state);

// Makes `number` the current number and leaves the display as it is: CE and C (with an empty display), and a
// base switch while an entry waits.
void keepCurrentNumber(CalculatorState& state, const HeldNumber& number);

// ---- Length rules

// How many characters an entry may hold: the display's own limit, shorter in base 16, and the shorter limits
// of a number that a multiplication, or a division or the Floating Point mode, waits for. A leading minus
// sign counts toward none of them.
//
// The display's own limit is also how much of a longer number the calculator showed a typed key reads: the
// key goes on from its first 34 characters, as if they had been typed. Both are the display's width, one
// fact, so that typing on never reads what typing could not have written.
inline constexpr std::size_t displayEntryLimit = 34;
inline constexpr std::size_t hexadecimalEntryLimit = 28;
inline constexpr std::size_t factorEntryLimit = 16;
inline constexpr std::size_t divisorEntryLimit = 19;

}  // namespace velmora
