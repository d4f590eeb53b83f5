// The pasted-number reader: desktop conventions × base × pasted text → the calculator's own form or the reason
// the paste is refused, and every kind of text the display shows reading back as itself.

#include "engine/number_reader.h"
#include "floatfn/float_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace velmora {

void PrintTo(PasteRefusal refusal, std::ostream* out)
{
    switch (refusal) {
    case PasteRefusal::None: *out << "None"; return;
    case PasteRefusal::TooLong: *out << "TooLong"; return;
    case PasteRefusal::NotANumber: *out << "NotANumber"; return;
    case PasteRefusal::OutsideBase: *out << "OutsideBase"; return;
    case PasteRefusal::TooLarge: *out << "TooLarge"; return;
    }
}

namespace {

struct Locale {
    const char* name;
    NumberConventions conventions;
};

const Locale german{"German", {U',', U'.'}};
const Locale english{"English", {U'.', U','}};
const Locale french{"French", {U',', U'\u202F'}};
// A desktop that groups with an apostrophe (U+2019) and has the point '.': ',' is neither of its separators.
const Locale apostrophe{"apostrophe groups", {U'.', U'\u2019'}};

const Locale* const everyLocale[] = {&german, &english, &french, &apostrophe};

constexpr auto none = PasteRefusal::None;
constexpr auto notANumber = PasteRefusal::NotANumber;
constexpr auto outsideBase = PasteRefusal::OutsideBase;
constexpr auto tooLong = PasteRefusal::TooLong;

struct ReaderCase {
    const Locale& locale;
    unsigned base;
    std::string text;
    std::string own;  // the calculator's own form (before an exponent); empty for a refusal
    PasteRefusal refusal = none;
    std::optional<std::int32_t> exponent = std::nullopt;
};

// The start of a pasted text for a failure message, its control and non-ASCII bytes in hex.
std::string printable(std::string_view text)
{
    constexpr std::size_t shownBytes = 60;
    constexpr char hex[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (const char c : text.substr(0, shownBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            quoted += c;
        } else {
            quoted += {'\\', 'x', hex[byte >> 4], hex[byte & 0xF]};
        }
    }
    return quoted + (text.size() > shownBytes ? "...\"" : "\"");
}

void expectRead(const ReaderCase& row)
{
    SCOPED_TRACE(::testing::Message() << row.locale.name << ", base " << row.base << ": " << printable(row.text));
    const PastedNumber read = readPastedNumber(row.text, row.base, row.locale.conventions);
    EXPECT_EQ(read.text, row.own);
    EXPECT_EQ(read.refusal, row.refusal);
    EXPECT_EQ(read.exponent, row.exponent);
}

// "−" is the minus sign U+2212; "\u00A0" the no-break space, "\u202F" the narrow no-break space, "\u2009" the
// thin space.
const ReaderCase readerCases[] = {
    // The own form is read as it stands under every locale: upper case, leading zeros and a point at either
    // end kept.
    {german, 10, "1.234", "1.234"},
    {german, 10, "1.500", "1.500"},
    {english, 10, "1.234", "1.234"},
    {french, 10, "1.234", "1.234"},
    {english, 10, "007", "007"},
    {english, 10, ".5", ".5"},
    {german, 10, "5.", "5."},
    {english, 10, "-0", "-0"},
    {german, 16, "ff.8", "FF.8"},
    {english, 16, "1234567890abcdefABCDEF", "1234567890ABCDEFABCDEF"},
    {french, 8, "17.4", "17.4"},
    {german, 2, "-101.1", "-101.1"},

    // One leading sign: '+', '-' or the minus sign.
    {english, 10, "+5", "5"},
    {english, 10, "−5", "-5"},
    {german, 10, "−1.234,5", "-1234.5"},
    {french, 16, "−ff", "-FF"},
    {english, 2, "+1", "1"},
    {english, 10, "--5", "", notANumber},
    {english, 10, "+-5", "", notANumber},
    {english, 10, "−-5", "", notANumber},
    {english, 10, "5-", "", notANumber},
    {english, 10, "- 5", "", notANumber},
    {english, 10, "-", "", notANumber},
    {english, 10, "+", "", notANumber},
    {german, 10, "−", "", notANumber},
    {english, 16, "-", "", notANumber},

    // Blanks around the number go; nothing, or only blanks, is not a number.
    {english, 10, " \t42\r\n", "42"},
    {german, 10, "\u00A042\u202F", "42"},
    {french, 10, "\u2009−5\u00A0", "-5"},
    {english, 10, "", "", notANumber},
    {german, 16, " \u00A0\u2009\u202F\n", "", notANumber},
    {english, 2, "\n", "", notANumber},
    {french, 8, "\t", "", notANumber},
    {english, 10, "1\t234", "", notANumber},
    {english, 10, "1\n2", "", notANumber},

    // Each base with and without its prefix; only the current base's prefix is taken off.
    {english, 16, "1F", "1F"},
    {english, 16, "0x1f", "1F"},
    {german, 16, "0X1F", "1F"},
    {english, 16, "-0x1f", "-1F"},
    {english, 16, "−0x.8", "-.8"},
    {english, 16, "0b101", "0B101"},
    {english, 16, "0o17", "", outsideBase},
    {english, 16, "0x", "", notANumber},
    {english, 16, "0x-1F", "", notANumber},
    {english, 8, "17", "17"},
    {english, 8, "0o17", "17"},
    {french, 8, "0O17.4", "17.4"},
    {english, 8, "9", "", outsideBase},
    {english, 8, "0o8", "", outsideBase},
    {english, 8, "0x1F", "", outsideBase},
    {english, 8, "0b101", "", outsideBase},
    {english, 8, "0o", "", notANumber},
    {english, 2, "101", "101"},
    {english, 2, "0b101", "101"},
    {german, 2, "-0B1.1", "-1.1"},
    {english, 2, "2", "", outsideBase},
    {english, 2, "0b102", "", outsideBase},
    {english, 2, "0o7", "", outsideBase},
    {english, 2, "0b", "", notANumber},
    {english, 2, "0b0x1", "", notANumber},  // after its own prefix, another base's prefix is no prefix
    {english, 10, "0xff", "", outsideBase},
    {german, 10, "-0xFF", "", outsideBase},
    {english, 10, "0b101", "", outsideBase},
    {english, 10, "0o17", "", outsideBase},
    {english, 10, "12A", "", outsideBase},
    {english, 10, "1e", "", outsideBase},  // 'E' is a digit of Hex
    {english, 10, "e5", "", outsideBase},
    {english, 10, "0x", "", notANumber},
    {english, 10, "0xzz", "", notANumber},
    // Only Dec reads a decimal exponent, after digits that Dec reads; the exponent is kept within its limit.
    {english, 10, "1e5", "1", none, 5},
    {english, 10, "1e+5", "1", none, 5},
    {english, 10, "6.02E23", "6.02", none, 23},
    {english, 10, "1.5e-3", "1.5", none, -3},
    {english, 10, "−1.5E−3", "-1.5", none, -3},
    {german, 10, "−2,5e3", "-2.5", none, 3},
    {english, 10, "1,234.5e3", "1234.5", none, 3},
    {english, 10, ".5e0", ".5", none, 0},
    {english, 10, "1e999999999", "1", none, pasteExponentLimit},
    {english, 10, "1e-99999999999999999999", "1", none, -pasteExponentLimit},
    {english, 16, "1e5", "1E5"},
    {english, 8, "1e5", "", outsideBase},
    {english, 2, "1e5", "", outsideBase},
    {english, 10, "0x1e5", "", outsideBase},
    {english, 10, "1e5.5", "", outsideBase},
    {english, 10, "1e+", "", notANumber},
    {english, 10, "1e--5", "", notANumber},
    {english, 10, "1e 5", "", notANumber},
    {english, 10, "e", "", outsideBase},

    // No grouping and no decimal comma outside Dec.
    {english, 16, "1,234", "", notANumber},
    {french, 16, "1\u202F234", "", notANumber},
    {german, 8, "1,5", "", notANumber},

    // Dec, not in own form: the desktop's point and grouping.
    {german, 10, "1.234,5", "1234.5"},
    {german, 10, "1,5", "1.5"},
    {german, 10, "1234,5", "1234.5"},
    {german, 10, "1.234.567", "1234567"},
    {german, 10, "12.345.678,901", "12345678.901"},
    {german, 10, "1 234,5", "1234.5"},
    {german, 10, "1\u00A0234,5", "1234.5"},
    {german, 10, ",5", ".5"},
    {german, 10, "5,", "5."},
    {english, 10, "1,234.5", "1234.5"},
    {english, 10, "1,234,567.25", "1234567.25"},
    {english, 10, "1 234 567", "1234567"},
    {english, 10, "-1,234", "-1234"},
    {english, 10, "1,500", "1500"},
    {french, 10, "1\u202F234,5", "1234.5"},
    {french, 10, "1,5", "1.5"},
    {french, 10, "1 234 567,89", "1234567.89"},
    {french, 10, "1\u2009234", "1234"},
    {french, 10, "−1\u00A0234", "-1234"},
    {apostrophe, 10, "1\u2019234.5", "1234.5"},

    // ',' as the point when the desktop reading fails and that is the only valid reading.
    {english, 10, "1,5", "1.5"},
    {english, 10, "1,50", "1.50"},
    {english, 10, "12,5", "12.5"},
    {english, 10, "1 234,5", "1234.5"},
    {english, 10, ",234", ".234"},
    {english, 10, "1,2345", "1.2345"},
    {english, 10, "12345,678", "12345.678"},
    {english, 10, "1234,567", "1234.567"},  // four digits make no first group
    {apostrophe, 10, "1,5", "1.5"},
    {apostrophe, 10, "1\u2019234,5", "1234.5"},
    {apostrophe, 10, "1,234", "", notANumber},  // one point two three four, or another program's grouping

    // Malformed.
    {english, 10, "1,2,3", "", notANumber},
    {german, 10, "1,2,3", "", notANumber},
    {english, 10, "1..2", "", notANumber},
    {german, 10, "1..2", "", notANumber},
    {english, 10, "1.2.3", "", notANumber},
    {english, 10, "1,23,456", "", notANumber},
    {english, 10, "1,234,5", "", notANumber},
    {english, 10, "1,234 567", "", notANumber},
    {english, 10, "1  234", "", notANumber},
    {english, 10, "1,234.5,6", "", notANumber},
    {english, 10, "1.234,5", "", notANumber},
    {german, 10, "1.23.456", "", notANumber},
    {german, 10, "1.234,5.6", "", notANumber},
    {german, 10, "1,234.5", "", notANumber},
    {german, 10, "1,23.456", "", notANumber},
    {french, 10, "3,141\u202F592", "", notANumber},  // the fraction is not grouped
    {french, 10, "1 234.5", "", notANumber},
    {english, 10, ",", "", notANumber},
    {german, 10, ",", "", notANumber},
    {english, 10, ".", "", notANumber},
    {english, 10, "-.", "", notANumber},
    {english, 10, "hello", "", notANumber},
    {english, 10, "12x", "", notANumber},
    {english, 10, "(5)", "", notANumber},
    {english, 10, "5%", "", notANumber},
    {english, 10, "١٢", "", notANumber},  // Arabic-Indic digits

    // The error text, whole or as Back Space leaves it.
    {english, 10, std::string(outOfRangeText), "", notANumber},
    {german, 16, std::string(outOfRangeText), "", notANumber},
    {english, 10, "** The output is out of range **", "", notANumber},
    {english, 16, "** The ou", "", notANumber},
    {english, 2, "*", "", notANumber},

    // Text that is not UTF-8.
    {english, 10,
     "\xFF"
     "5",
     "", notANumber},
    {english, 10, "5\x80", "", notANumber},
    {english, 10, "\xC0\xB5", "", notANumber},  // '5' in two bytes
    {english, 10, "\xE2\x88", "", notANumber},  // the minus sign cut short
    {english, 10, "\xE2\x88\x92\x35", "-5"},    // the minus sign whole
    {english, 10,
     "\xED\xA0\x80"
     "5",
     "", notANumber},                                   // a surrogate
    {english, 10, "\xF4\x90\x80\x80", "", notANumber},  // beyond U+10FFFF

    // The read limit counts characters, blanks and signs included, before reading.
    {english, 10, std::string(1000, '1'), std::string(1000, '1')},
    {english, 16, std::string(1001, 'F'), "", tooLong},
    {german, 10, "−" + std::string(999, '7'), "-" + std::string(999, '7')},  // 1002 bytes
    {english, 10, std::string(998, ' ') + "5\u00A0", "5"},
    {english, 10, std::string(1000, ' ') + "5", "", tooLong},
    {english, 10, std::string(1001, 'x'), "", tooLong},
    {english, 10, std::string(10'000'000, '9'), "", tooLong},
};

TEST(NumberReader, ReadsPastedTextByConventionsAndBase)
{
    for (const ReaderCase& row : readerCases) expectRead(row);
}

// What the display can show, as exact results, float texts and long results in each base: each pastes back as
// itself under every desktop convention.
struct ShownText {
    unsigned base;
    std::string text;
};

const ShownText shownTexts[] = {
    {10, "0"},
    {10, "-0"},
    {10, "1."},
    {10, "0.10"},
    {10, "340282366920938463463374607431768211455"},  // the largest integer part, 39 digits
    {10, "-340282366920938463463374607431768211455"},
    {10, "0.0000000000000000001"},  // 19 fraction digits
    {10, "-123456789012345678.9999999999999999999"},
    {10, "3768346896.3691266791429370641"},
    {10, "9999999999999999.9990234375"},
    {10, "0.33333333333333333"},  // floats
    {10, "3.141592653589793238"},
    {10, "-0.9848077530122080593"},
    {10, "9223372036854775807"},
    {10, "1.234"},
    {10, "100.000"},
    {16, "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
    {16, "-1234567890ABCDEF1234567890ABC"},
    {16, "0.B333333333333333333"},
    {16, "0.0000000000000000001"},
    {16, "7FFFFFFFFFFFFFFF"},
    {16, "0B101"},
    {8, "3777777777777777777777777777777777777777777"},
    {8, "3.1103755242102643021"},
    {8, "-777777777777777777777"},
    {2, std::string(128, '1')},
    {2, "-" + std::string(63, '1')},
    {2, "0.0001100110011001101"},
    {2, "-101.1"},
};

TEST(NumberReader, EveryShownTextPastesBackAsItself)
{
    for (const ShownText& shown : shownTexts) {
        for (const Locale* locale : everyLocale) expectRead({*locale, shown.base, shown.text, shown.text});
    }
}

}  // namespace
}  // namespace velmora
