#include "engine/number_reader.h"

#include "fixedpoint/digits.h"

#include <algorithm>
#include <array>
#include <optional>

namespace velmora {
namespace {

// How a paste is read, in this order:
//  1. A text of more than pasteReadLimit characters (code points) is refused as too long before anything
//     else is looked at, so a huge selection costs no more than counting its first thousand characters.
//     A text that is not valid UTF-8 is not a number.
//  2. Blanks at both ends go: ASCII white space, the no-break space U+00A0, the narrow no-break space U+202F
//     and the thin space U+2009. Nothing left (an empty paste, blanks, a lone line end) is not a number.
//  3. One sign may lead: '+', '-' or the minus sign U+2212; a negative number is written with '-'.
//  4. In Hex, Oct and Bin the prefix of that base (0x, 0o, 0b, either case) may follow the sign. No other
//     prefix is taken off, so in Hex "0b101" is the hex digits 0B101.
//  5. The calculator's own form is read as it stands, in every base and under every locale: digits of the
//     base in either case, at most one point '.', at least one digit. Leading zeros and a point at either end
//     stay as given; the entry decides what they become.
//  6. Only in Dec, a number may end with a decimal exponent: 'e' or 'E', an optional '+', '-' or U+2212, and
//     decimal digits ("6.02E23", "1.5e-3"). The digits before it are read by rule 5, or failing that by rules
//     7 and 8 ("-2,5e3" under a decimal comma). In Hex 'e' stays a digit, and a text whose digits before the
//     'e' are no decimal number ("0x1e5") goes on to rule 7.
//  7. A text that would be own form with the digits 0-9 and A-F, but has a digit the base lacks ("12A" in
//     Dec, "9" in Oct), or that is another base's prefix followed by such digits ("0xFF" in Dec), is a number
//     outside the base.
//  8. Only in Dec, and only without a prefix, the text is then read with the desktop's decimal separator and
//     digit grouping: the integer part is either plain digits or groups of 1-3 digits and then exactly 3,
//     separated throughout by one and the same character, the desktop's group separator or a space, no-break
//     space, narrow no-break space or thin space; the fraction is plain digits.
//  9. If that fails and the desktop's decimal separator is not ',', the text is read with ',' as the point
//     (groups as in 8, the desktop's separator only when it is not ','), but only when ',' cannot also be
//     read as a group separator with the desktop's point: that reading would give another number.
// 10. Anything else is not a number: words, "1.2.3", a second sign, a sign at the end, the error text.
//
// What stays ambiguous is settled by that order, not guessed from the digits:
//  - Own form comes first, so under German conventions "1.234" is one point two three four, and "1.500" too
//    (a German reader may mean fifteen hundred; the display's own texts must paste back as they are).
//  - The desktop's reading comes before the comma's, so under English conventions "1,234" and "1,500" are
//    whole thousands, while "1,5" and "1,50" are one and a half.
//  - Under a desktop whose group separator is neither ',' nor '.', such as an apostrophe, "1,234" is refused:
//    ',' could be its point or another program's grouping. "1,5" is one and a half there.
//  - The other mixed forms are refused: "1.234,5" under English and "1 234.5" under French.
//
// It runs once per paste over at most a thousand characters, without allocating beyond the result's text.

constexpr char32_t minusSign = U'\u2212';
constexpr char32_t noBreakSpace = U'\u00A0';
constexpr char32_t narrowNoBreakSpace = U'\u202F';
constexpr char32_t thinSpace = U'\u2009';
// Beyond Unicode: a code point that no text decodes to, for "no separator".
constexpr char32_t noCharacter = 0x110000;

using Characters = std::u32string_view;
using DecodedText = std::array<char32_t, pasteReadLimit>;

// Every character of UTF-8 starts with a byte that is not a continuation byte (10xxxxxx); the count stops
// as soon as it passes the limit.
bool longerThanReadLimit(std::string_view text)
{
    std::size_t characters = 0;
    for (const char byte : text) {
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80 && ++characters > pasteReadLimit) return true;
    }
    return false;
}

// The code points of `text` in `decoded`, or nothing when the text is not valid UTF-8: a stray or missing
// continuation byte, an overlong form, a surrogate or a value beyond U+10FFFF. The text is within the read
// limit, so its characters fit.
std::optional<Characters> decodeUtf8(std::string_view text, DecodedText& decoded)
{
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        char32_t value = lead;
        char32_t smallest = 0;
        if (lead >= 0x80) {
            if ((lead & 0xE0) == 0xC0) {
                length = 2, value = lead & 0x1Fu, smallest = 0x80;
            } else if ((lead & 0xF0) == 0xE0) {
                length = 3, value = lead & 0x0Fu, smallest = 0x800;
            } else if ((lead & 0xF8) == 0xF0) {
                length = 4, value = lead & 0x07u, smallest = 0x10000;
            } else {
                return std::nullopt;
            }
        }
        if (text.size() - at < length) return std::nullopt;
        for (std::size_t next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            if ((byte & 0xC0) != 0x80) return std::nullopt;
            value = (value << 6) | (byte & 0x3Fu);
        }
        const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
        if (value < smallest || value > 0x10FFFF || surrogate || count == decoded.size()) return std::nullopt;
        decoded[count++] = value;
        at += length;
    }
    return Characters(decoded.data(), count);
}

bool isBlank(char32_t character)
{
    return character == ' ' || (character >= '\t' && character <= '\r') || character == noBreakSpace
           || character == narrowNoBreakSpace || character == thinSpace;
}

// A blank that may stand between digit groups (a tab or a line break may not).
bool isGroupBlank(char32_t character)
{
    return character == ' ' || character == noBreakSpace || character == narrowNoBreakSpace || character == thinSpace;
}

Characters trimBlanks(Characters text)
{
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

unsigned digitOf(char32_t character)
{
    return character < 0x80 ? digitValue(static_cast<char>(character)) : notADigit;
}

// Digits below `base` with at most one '.' and at least one digit.
bool isOwnForm(Characters text, unsigned base)
{
    bool point = false;
    bool digit = false;
    for (const char32_t character : text) {
        if (character == '.' && !point) {
            point = true;
        } else if (digitOf(character) < base) {
            digit = true;
        } else {
            return false;
        }
    }
    return digit;
}

// The letter of a base's prefix: 0x, 0o or 0b.
char prefixLetter(unsigned base)
{
    switch (base) {
    case 16: return 'x';
    case 8: return 'o';
    case 2: return 'b';
    default: return 0;
    }
}

bool startsWithPrefix(Characters text, char letter)
{
    // Setting the 0x20 bit makes an ASCII capital small and changes no other character into a letter.
    return text.size() >= 2 && text[0] == '0' && (text[1] | 0x20u) == static_cast<char32_t>(letter);
}

// "0xFF" in Dec, "0o17" in Bin: a number written for another base.
bool isOtherBasesNumber(Characters text, unsigned base)
{
    for (const unsigned other : {16u, 8u, 2u}) {
        if (other != base && startsWithPrefix(text, prefixLetter(other)) && isOwnForm(text.substr(2), 16)) return true;
    }
    return false;
}

// Reads `text` as a decimal number written with `point` and digit groups separated by `groupSeparator` or a
// group blank (rule 8 above), and appends its own form to `own`. On failure `own` is left as it was.
bool readGrouped(Characters text, char32_t point, char32_t groupSeparator, std::string& own)
{
    const std::size_t start = own.size();
    const auto fail = [&own, start] {
        own.resize(start);
        return false;
    };
    char32_t separator = noCharacter;  // the one the integer part uses, once met
    std::size_t groupDigits = 0;       // digits since the start or the last separator
    bool digit = false;
    bool pointSeen = false;
    for (const char32_t character : text) {
        if (character >= '0' && character <= '9') {
            own += static_cast<char>(character);
            ++groupDigits;
            digit = true;
        } else if (!pointSeen && character == point) {
            if (separator != noCharacter && groupDigits != 3) return fail();
            own += '.';
            pointSeen = true;
        } else if (!pointSeen && (character == groupSeparator || isGroupBlank(character))) {
            const bool firstGroup = separator == noCharacter;
            if (firstGroup ? groupDigits == 0 || groupDigits > 3 : character != separator || groupDigits != 3)
                return fail();
            separator = character;
            groupDigits = 0;
        } else {
            return fail();  // anything else, and anything but a digit in the fraction
        }
    }
    if (!digit || (!pointSeen && separator != noCharacter && groupDigits != 3)) return fail();
    return true;
}

// How many decimal digits `value` is written with.
constexpr std::size_t decimalDigits(std::size_t value)
{
    std::size_t digits = 1;
    for (; value >= 10; value /= 10) ++digits;
    return digits;
}

// The Too Long warning, with the limit that refused the text written into it.
constexpr std::string_view tooLongHead = "Your Paste Selection Is Too Long!\r\nA Paste Reads At Most ";
constexpr std::string_view tooLongTail = " Characters.";
constexpr auto tooLongText = [] {
    constexpr std::size_t limitDigits = decimalDigits(pasteReadLimit);
    std::array<char, tooLongHead.size() + limitDigits + tooLongTail.size()> text{};
    auto* limit = std::copy(tooLongHead.begin(), tooLongHead.end(), text.data());
    std::size_t value = pasteReadLimit;
    for (std::size_t digit = limitDigits; digit-- > 0; value /= 10) limit[digit] = static_cast<char>('0' + value % 10);
    std::copy(tooLongTail.begin(), tooLongTail.end(), limit + limitDigits);
    return text;
}();

PastedNumber refused(PasteRefusal refusal)
{
    return {{}, std::nullopt, refusal};
}

// Appends the own form of `digits` of `base` (rule 5) to `own`.
void appendOwnForm(Characters digits, std::string& own)
{
    for (const char32_t character : digits) own += character == '.' ? '.' : digitCharacter(digitOf(character));
}

// Reads `number` as the desktop writes a decimal number (rules 8 and 9), appending its own form to `own`.
bool readDesktopDecimal(Characters number, const NumberConventions& conventions, std::string& own)
{
    if (readGrouped(number, conventions.decimalPoint, conventions.groupSeparator, own)) return true;
    if (conventions.decimalPoint == ',') return false;
    // ',' read as a group separator with the desktop's point would give another number.
    const std::size_t start = own.size();
    if (conventions.groupSeparator != ',' && readGrouped(number, conventions.decimalPoint, U',', own)) {
        own.resize(start);
        return false;
    }
    const char32_t groupSeparator = conventions.groupSeparator == ',' ? noCharacter : conventions.groupSeparator;
    return readGrouped(number, U',', groupSeparator, own);
}

// The exponent of rule 6 at the end of `number`, which is taken off it, or nothing (and `number` as it was).
// Its digits are read only as far as the limit: a longer exponent says no more.
std::optional<std::int32_t> takeExponent(Characters& number)
{
    const std::size_t mark = number.find_last_of(U"eE");
    if (mark == Characters::npos || mark == 0) return std::nullopt;
    Characters digits = number.substr(mark + 1);
    const bool negative = !digits.empty() && (digits.front() == '-' || digits.front() == minusSign);
    if (!digits.empty() && (negative || digits.front() == '+')) digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    std::int32_t exponent = 0;
    for (const char32_t character : digits) {
        if (character < '0' || character > '9') return std::nullopt;
        exponent = std::min(pasteExponentLimit, exponent * 10 + static_cast<std::int32_t>(character - '0'));
    }
    number = number.substr(0, mark);
    return negative ? -exponent : exponent;
}

}  // namespace

std::string_view pasteRefusalText(PasteRefusal refusal)
{
    switch (refusal) {
    case PasteRefusal::None: return {};
    case PasteRefusal::TooLong: return {tooLongText.data(), tooLongText.size()};
    case PasteRefusal::NotANumber: return "Your Paste Selection Is\r\nNot A Number!";
    case PasteRefusal::OutsideBase: return "Your Paste Selection Is Out Of\r\nRange For The Base Setting!";
    case PasteRefusal::TooLarge: return "Your Paste Selection Is Too\r\nLarge For The Calculator!";
    }
    return {};
}

PastedNumber readPastedNumber(std::string_view text, unsigned base, const NumberConventions& conventions)
{
    if (longerThanReadLimit(text)) return refused(PasteRefusal::TooLong);
    DecodedText decoded;
    const std::optional<Characters> characters = decodeUtf8(text, decoded);
    if (!characters) return refused(PasteRefusal::NotANumber);
    Characters number = trimBlanks(*characters);
    if (number.empty()) return refused(PasteRefusal::NotANumber);

    PastedNumber pasted;
    std::string& own = pasted.text;
    own.reserve(number.size());
    if (number.front() == '-' || number.front() == minusSign) own += '-';
    if (number.front() == '-' || number.front() == minusSign || number.front() == '+') number.remove_prefix(1);

    const bool prefixed = base != 10 && startsWithPrefix(number, prefixLetter(base));
    if (prefixed) number.remove_prefix(2);

    if (isOwnForm(number, base)) {
        appendOwnForm(number, own);
        return pasted;
    }
    if (base == 10) {
        Characters digits = number;
        if (const std::optional<std::int32_t> exponent = takeExponent(digits)) {
            if (isOwnForm(digits, 10)) {
                appendOwnForm(digits, own);
                pasted.exponent = exponent;
                return pasted;
            }
            if (readDesktopDecimal(digits, conventions, own)) {
                pasted.exponent = exponent;
                return pasted;
            }
        }
    }
    if (isOwnForm(number, 16) || (!prefixed && isOtherBasesNumber(number, base)))
        return refused(PasteRefusal::OutsideBase);
    if (base != 10) return refused(PasteRefusal::NotANumber);

    if (readDesktopDecimal(number, conventions, own)) return pasted;
    return refused(PasteRefusal::NotANumber);
}

}  // namespace velmora
