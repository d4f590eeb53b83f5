// The digit characters of the calculator's four bases, shared by parsing, formatting and tidying. It maps
// characters to digit values and back and says which bases exist; it knows nothing of signs, points or
// numbers.
#pragma once

namespace velmora {

// Bases 2 to 16 can be written with the digits 0-9 and A-F; the calculator itself offers 2, 8, 10 and 16.
inline constexpr unsigned smallestBase = 2;
inline constexpr unsigned largestBase = 16;

constexpr bool isSupportedBase(unsigned base) { return base >= smallestBase && base <= largestBase; }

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

}  // namespace velmora
