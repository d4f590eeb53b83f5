// The one record of calculator state, grouped as the user meets it: the modes, the current number, the
// calculation waiting for =, the memory, the error, and what the front end must show. Engine routines read
// and write it; it has no behaviour of its own. The window and velmora-keys each own one by value.
#pragma once

#include "engine/modes.h"
#include "engine/ui_port.h"
#include "fixedpoint/fixed_number.h"
#include "floatfn/float80.h"

#include <cstdint>
#include <optional>

namespace velmora {

// A number in both of its forms: exact in the current base, and the 80-bit float that the Floating Point
// mode and the scientific keys compute with. The two are kept side by side because the float is not always
// the exact number's nearest float (π, a number typed in another base, a float result).
struct HeldNumber {
    FixedNumber exact;
    Float80 floating;
};

// Whether the display's text is the current number, or the number is held apart from the text.
enum class EntryState : std::uint8_t {
    Typed,  // the display's text is the number: digits typed, Back Space, the sign toggled on a typed entry
    Kept,   // `number` is the number: shown whole (a result, π, MR, a base switch, a long paste), or behind an
            // empty display while an operation waits for its second number
};

// The number the next command works on. A typed text, and a result kept as its display reads, are read by
// the first command that needs them (reading after every digit would read a long entry again and again, and
// most results are never read at all), and only the entry (engine/entry.h) reads them.
struct CurrentNumber {
    EntryState state = EntryState::Kept;
    HeldNumber number;  // the number once `read` is set
    bool read = true;   // unset while `number` is still to be read from the display's text
};

// What = completes. The basic operations come first: HYP or x^N pressed while a division still waits for
// its divisor leave the division waiting, and HYP leaves x^N waiting.
enum class Waiting : std::uint8_t { Nothing, Add, Subtract, Multiply, Divide, Power, Hypotenuse };

// A calculation under way: the held first operand, and what waits for the second.
struct Calculation {
    HeldNumber firstOperand;
    Waiting waiting = Waiting::Nothing;
};

struct CalculatorState {
    Modes modes;
    CurrentNumber current;
    std::optional<Calculation> calculation;  // nothing held: the next operator key takes the current number
    std::optional<HeldNumber> memory;        // nothing stored: MR recalls zero
    bool errorShown = false;                 // the display shows the out-of-range text, or what Back Space left of it
    UiPort ui;
};

}  // namespace velmora
