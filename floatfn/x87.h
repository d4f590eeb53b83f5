// The calculator's only window on the processor's 80-bit floating-point unit: loading its control word and
// the unit's own operations (sine, cosine, partial tangent, arctangent, square root, logarithm, 2^x - 1,
// scaling, rounding, the integer conversions and the built-in constants), so that every result is the
// processor's bit for bit. It holds no calculator logic and no state of its own; the text conversions and
// the kernels above it say which control word they run under. A portable implementation of these
// declarations could stand behind this header on a processor without an x87 unit.
#pragma once

#include <cstdint>

namespace velmora::x87 {

// Round to nearest (ties to even), 64-bit significand, every exception masked: the setting after a reset.
inline constexpr std::uint16_t resetControlWord = 0x037F;
// Round toward zero, 64-bit significand, every exception masked: the setting of the float-to-text digits.
inline constexpr std::uint16_t truncateControlWord = 0x0F7F;

// With every exception masked nothing traps: an invalid operation gives a NaN, an overflow or a division by
// zero an infinity. Unless a routine says otherwise it rounds by the control word it finds and leaves it as
// it was; the operations work on any finite argument of their domain and answer NaN outside it.

// ----- Control word and ordering -----------------------------------------------------------------------

// Resets the unit: control word resetControlWord, exception flags cleared. The register stack is emptied
// too, which only the compiler could notice, and it is told so.
void resetUnit();
// Loads a control word (one of the two above); what follows rounds by it. Leaves it loaded.
void loadControlWord(std::uint16_t word);
// The control word and the status word as the unit holds them now. Neither changes the unit.
std::uint16_t storedControlWord();
std::uint16_t statusWord();

// The compiler knows nothing of the control word and may move register arithmetic across a load of it,
// or fold it at build time. pin(value) fixes a value at this point of the program: whatever computes it
// happens before, and whatever reads it afterwards reads it anew and so happens after.
void pin(long double& value);

// Loads a control word with values pinned on both sides: each of them is computed under the setting before
// the load, and arithmetic on them after it rounds by the new setting.
template <typename... Pinned>
void loadControlWord(std::uint16_t word, Pinned&... values)
{
    (pin(values), ...);
    loadControlWord(word);
    (pin(values), ...);
}

// resetUnit with values pinned on both sides, as loadControlWord does.
template <typename... Pinned>
void resetUnit(Pinned&... values)
{
    (pin(values), ...);
    resetUnit();
    (pin(values), ...);
}

// ----- Operations --------------------------------------------------------------------------------------

// sin x and cos x of radians. The unit reduces only arguments with |x| < 2^63: a larger one comes back
// unchanged, as the result (the unit flags it and nothing reads the flag). An infinity gives NaN.
long double sine(long double x);
long double cosine(long double x);

struct SineCosine {
    long double sine;
    long double cosine;
};
// Both from one operation, as sine and cosine give them; for |x| >= 2^63 both are x itself.
SineCosine sineCosine(long double x);

// tan x, with the domain of sine. The unit also pushes a 1.0 (so that a cotangent is one division away);
// it is dropped here because tan x × 1 is tan x.
long double partialTangent(long double x);

// The two-argument arctangent of y / x: between -π and π, its quadrant taken from the signs of y and x.
long double arcTangent(long double y, long double x);

// √x; NaN for x < 0, -0 for -0.
long double squareRoot(long double x);

// y × log2 x for x > 0, rounded once; for x = 0 an infinity of the sign opposite to y's; NaN for x < 0.
long double timesLog2(long double y, long double x);

// 2^f - 1 for -1 ≤ f ≤ 1; the unit leaves other arguments undefined.
long double twoToPowerMinusOne(long double f);

// x × 2^n with n first cut toward zero to an integer: exact while the result stays in range.
long double scale(long double x, long double n);

// x rounded to an integer by the rounding of the control word (toward zero under truncateControlWord).
long double roundToInteger(long double x);

// x rounded to a signed integer by the control word's rounding. A NaN, an infinity or a value outside the
// type gives the unit's "integer indefinite", the lowest value of the type (only the top bit set).
std::int64_t toInt64(long double x);
std::int32_t toInt32(long double x);
// The integer as a float; exact.
long double fromInt64(std::int64_t value);

// The unit's constants π, log2 10 and log2 e, each rounded to 64 bits by the control word's rounding.
long double pi();
long double log2Ten();
long double log2E();

}  // namespace velmora::x87
