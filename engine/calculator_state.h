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

// Where the current number comes from: the display's text, as the user typed it or as the calculator wrote
// it, or a number held apart from the text.
enum class NumberSource : std::uint8_t {
    Typed,        // the display's text as typed: digits, Back Space, the sign toggled on a typed entry
    ShownResult,  // the display's text as the calculator wrote it, read as it stands: a result, a percentage
    Kept,         // `number`: shown whole (π, MR, a base switch, a long Floating Point paste), or behind an
                  // empty display while an operation waits for its second number
};

// The number the next command works on. A text, typed or shown, is read by the first command that needs it
// (reading after every digit would read a long entry again and again, and most results are never read at
// all), and only the entry (engine/entry.h) reads it.
struct CurrentNumber {
    NumberSource source = NumberSource::Kept;
    // The number: always there when Kept, and for a text once it has been read.
    std::optional<HeldNumber> number = HeldNumber{};
    // The number that was kept behind an empty display when +/- put a lone minus there. Taking the minus away
    // again, by +/- or Back Space with no other key between, gives this number back rather than the -0 the
    // minus reads as; any other key forgets it.
    std::optional<HeldNumber> beforeLoneMinus;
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
