// The digits of the calculator's bases, shared by parsing, formatting, tidying and the operations: digit
// characters and their values, and the two facts about a whole number in a base that the fraction
// arithmetic needs (how many digits it has, and a power of the base). It knows nothing of signs or points.
#pragma once

#include "fixedpoint/uint128.h"

namespace velmora {

// Bases 2 to 16 can be written with the digits 0-9 and A-F; the calculator itself offers 2, 8, 10 and 16.
inline constexpr unsigned smallestBase = 2;
inline constexpr unsigned largestBase = 16;

constexpr bool isSupportedBase(unsigned base)
{
    return base >= smallestBase && base <= largestBase;
}

// What digitValue gives for a character that is no digit in any base.
inline constexpr unsigned notADigit = 255;

// The value of '0'-'9', 'A'-'F' or 'a'-'f' (lowercase is accepted because pasted text may hold it), or
// notADigit. Whether the value is below a particular base is the caller's question.
constexpr unsigned digitValue(char character)
{
    if (character >= '0' && character <= '9') return static_cast<unsigned>(character - '0');
    if (character >= 'A' && character <= 'F') return static_cast<unsigned>(character - 'A') + 10;
    if (character >= 'a' && character <= 'f') return static_cast<unsigned>(character - 'a') + 10;
    return notADigit;
}

// The character of a digit value below 16; values above 9 are written as capitals, as the display shows them.
constexpr char digitCharacter(unsigned value)
{
    return static_cast<char>(value < 10 ? '0' + value : 'A' + (value - 10));
}

// True for a digit as the display and the key language write it: '0'-'9' or a capital 'A'-'F'. Lowercase
// comes only from pasted text, which is upper-cased before it reaches the display.
constexpr bool isDisplayDigit(char character)
{
    const unsigned value = digitValue(character);
    return value < 16 && digitCharacter(value) == character;
}

// The number of digits of `value` written in `base`; 0 has none.
constexpr unsigned digitCount(Uint128 value, unsigned base)
{
    unsigned count = 0;
    for (; value != 0; value /= base) ++count;
    return count;
}

// base^exponent. It is exact while the power fits 128 bits, which every power up to the nineteenth does in
// every base (16^19 is 2^76); the fraction arithmetic never asks for more.
constexpr Uint128 basePower(unsigned base, unsigned exponent)
{
    Uint128 power = 1;
    for (unsigned step = 0; step < exponent; ++step) power *= base;
    return power;
}

}  // namespace velmora
