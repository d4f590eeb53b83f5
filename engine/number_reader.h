// Reads a pasted text as a number: the text people copy from other programs, documents and web pages is
// brought to the calculator's own form (an optional leading '-', digits of the base in capitals, at most one
// '.'), or refused with the reason the user is told. It reads only; what the calculator then does with the
// number (typed, or shown whole) is the entry's business (engine/entry.h).
//
// A text that is already in the calculator's own form is read that way under every locale, so the display's
// own text always pastes back. Only in base 10, a text that is not is read with the desktop's decimal
// separator and digit grouping, and failing that with ',' as the point when that is its only valid reading.
// In the other bases only the base's prefix (0x, 0o, 0b) is taken off. Everywhere the text may be wrapped in
// blanks and may start with '+', '-' or the minus sign U+2212. In base 10 a number may end with a decimal
// exponent ("6.02E23", "1.5e-3"). The rules in full, and how the texts that could be read two ways are
// settled, head engine/number_reader.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// How the user's desktop writes a number: its numeric locale's decimal separator and digit-group separator.
// The default is the English convention, which velmora-keys uses so that a script reads the same everywhere.
struct NumberConventions {
    char32_t decimalPoint = U'.';
    char32_t groupSeparator = U',';
};

// The longest text a paste reads, in characters; a longer one is refused before it is read.
inline constexpr std::size_t pasteReadLimit = 1000;

enum class PasteRefusal : std::uint8_t {
    None,
    TooLong,      // more than pasteReadLimit characters
    NotANumber,   // no reading makes it one number
    OutsideBase,  // a number, but with digits that the current base does not have
    TooLarge,     // a number whose integer part the calculator cannot hold (decided by the entry, not here)
};

// The warning that tells the user why a paste was refused; empty for None. The Too Long text names
// pasteReadLimit.
std::string_view pasteRefusalText(PasteRefusal refusal);

// The largest exponent a paste keeps: a larger one is read as this one, which already takes every digit far
// beyond what either mode can hold or show, so the number is as large, or as near zero, either way.
inline constexpr std::int32_t pasteExponentLimit = 100000;

struct PastedNumber {
    std::string text;  // the calculator's own form, the digits before an exponent; empty when refused
    // The power of ten that multiplies `text`, for a number written with an exponent (base 10 only), kept
    // within ±pasteExponentLimit. The digits are never written out here: the entry decides from the
    // exponent whether the number fits.
    std::optional<std::int32_t> exponent;
    PasteRefusal refusal = PasteRefusal::None;
};

// Reads `text` (UTF-8) in `base` (2, 8, 10 or 16) with the desktop's `conventions`. Never TooLarge: the
// reader does not know what the mode can hold.
PastedNumber readPastedNumber(std::string_view text, unsigned base, const NumberConventions& conventions);

}  // namespace velmora
