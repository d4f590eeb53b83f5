// The keypad as data: every button's command, its painted face, its place in the five rows of nine, and
// the words that screen readers and tooltips use for it. The keypad widget builds itself from this table
// and nothing compares button texts. The table holds no Qt types, so it costs nothing at start-up.
#pragma once

#include "engine/command_id.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace velmora::shell {

// How a face is painted: the keypad keeps one look per kind of key so that the rows read at a glance.
enum class FaceStyle : std::uint8_t {
    Name,    // function names and memory keys: small blue letters
    Digit,   // digits 0 to F and the point: large blue characters
    Sign,    // operator signs: red
    Framed,  // the equals key: a red sign in a frame
};

struct KeyFace {
    std::string_view text;
    std::string_view superscript;  // drawn small, raised and red after the text; empty for most keys
    FaceStyle style;
};

struct KeypadKey {
    CommandId command;
    KeyFace face;
    int row;     // 0 to 4, top to bottom
    int column;  // 0 to 8; a gap separates columns 2 and 3
    std::string_view accessibleName;
    std::string_view toolTip;
};

inline constexpr int keypadRows = 5;
inline constexpr int keypadColumns = 9;

inline constexpr std::array<KeypadKey, keypadRows * keypadColumns> keypadKeys{{
    {CommandId::Sin, {"Sin", "", FaceStyle::Name}, 0, 0, "Sine", "Sine of the number (with Arc: arcsine)"},
    {CommandId::Cot,
     {"Cot", "", FaceStyle::Name},
     0,
     1,
     "Cotangent",
     "Cotangent of the number (with Arc: arccotangent)"},
    {CommandId::MemoryClear, {"MC", "", FaceStyle::Name}, 0, 2, "Memory clear", "Clear the memory"},
    {CommandId::Digit7, {"7", "", FaceStyle::Digit}, 0, 3, "Seven", "Digit seven"},
    {CommandId::Digit8, {"8", "", FaceStyle::Digit}, 0, 4, "Eight", "Digit eight"},
    {CommandId::Digit9, {"9", "", FaceStyle::Digit}, 0, 5, "Nine", "Digit nine"},
    {CommandId::Add, {"+", "", FaceStyle::Sign}, 0, 6, "Add", "Add the next number"},
    {CommandId::SquareRoot, {"\u221A", "", FaceStyle::Sign}, 0, 7, "Square root", "Square root of the number"},
    {CommandId::Hypotenuse,
     {"HYP", "", FaceStyle::Name},
     0,
     8,
     "Hypotenuse",
     "Hypotenuse: enter x, click HYP, enter y, click ="},

    {CommandId::Cos, {"Cos", "", FaceStyle::Name}, 1, 0, "Cosine", "Cosine of the number (with Arc: arccosine)"},
    {CommandId::Log, {"Log", "", FaceStyle::Name}, 1, 1, "Common logarithm", "Logarithm of the number to base 10"},
    {CommandId::MemoryRecall, {"MR", "", FaceStyle::Name}, 1, 2, "Memory recall", "Show the number in the memory"},
    {CommandId::Digit4, {"4", "", FaceStyle::Digit}, 1, 3, "Four", "Digit four"},
    {CommandId::Digit5, {"5", "", FaceStyle::Digit}, 1, 4, "Five", "Digit five"},
    {CommandId::Digit6, {"6", "", FaceStyle::Digit}, 1, 5, "Six", "Digit six"},
    {CommandId::Subtract, {"\u2212", "", FaceStyle::Sign}, 1, 6, "Subtract", "Subtract the next number"},
    {CommandId::Percent, {"%", "", FaceStyle::Sign}, 1, 7, "Percent", "Percent: the second number as a percentage"},
    {CommandId::Reciprocal, {"1/x", "", FaceStyle::Name}, 1, 8, "Reciprocal", "One divided by the number"},

    {CommandId::Tan, {"Tan", "", FaceStyle::Name}, 2, 0, "Tangent", "Tangent of the number (with Arc: arctangent)"},
    {CommandId::TwoToX, {"2", "x", FaceStyle::Name}, 2, 1, "Two to the power of x", "Two raised to the number"},
    {CommandId::MemoryStore, {"MS", "", FaceStyle::Name}, 2, 2, "Memory store", "Store the number in the memory"},
    {CommandId::Digit1, {"1", "", FaceStyle::Digit}, 2, 3, "One", "Digit one"},
    {CommandId::Digit2, {"2", "", FaceStyle::Digit}, 2, 4, "Two", "Digit two"},
    {CommandId::Digit3, {"3", "", FaceStyle::Digit}, 2, 5, "Three", "Digit three"},
    {CommandId::Multiply, {"\u00D7", "", FaceStyle::Sign}, 2, 6, "Multiply", "Multiply by the next number"},
    {CommandId::Square, {"x", "2", FaceStyle::Name}, 2, 7, "Square", "The number multiplied by itself"},
    {CommandId::Power,
     {"x", "N", FaceStyle::Name},
     2,
     8,
     "Power",
     "Power: enter the base, click x^N, enter the exponent, click ="},

    {CommandId::Csc, {"Csc", "", FaceStyle::Name}, 3, 0, "Cosecant", "Cosecant of the number (with Arc: arccosecant)"},
    {CommandId::TenToX, {"10", "x", FaceStyle::Name}, 3, 1, "Ten to the power of x", "Ten raised to the number"},
    {CommandId::MemoryAdd, {"M+", "", FaceStyle::Name}, 3, 2, "Memory add", "Add the number to the memory"},
    {CommandId::Digit0, {"0", "", FaceStyle::Digit}, 3, 3, "Zero", "Digit zero"},
    {CommandId::Point, {".", "", FaceStyle::Digit}, 3, 4, "Point", "Decimal point"},
    {CommandId::Equals, {"=", "", FaceStyle::Framed}, 3, 5, "Equals", "Finish the calculation"},
    {CommandId::Divide, {"\u00F7", "", FaceStyle::Sign}, 3, 6, "Divide", "Divide by the next number"},
    {CommandId::ChangeSign, {"+/\u2212", "", FaceStyle::Name}, 3, 7, "Change sign", "Change the sign of the number"},
    {CommandId::Pi, {"pi", "", FaceStyle::Name}, 3, 8, "Pi", "The number pi"},

    {CommandId::Sec, {"Sec", "", FaceStyle::Name}, 4, 0, "Secant", "Secant of the number (with Arc: arcsecant)"},
    {CommandId::EToX, {"e", "x", FaceStyle::Name}, 4, 1, "e to the power of x", "e raised to the number"},
    {CommandId::MemorySubtract,
     {"M\u2212", "", FaceStyle::Name},
     4,
     2,
     "Memory subtract",
     "Subtract the number from the memory"},
    {CommandId::DigitA, {"A", "", FaceStyle::Digit}, 4, 3, "Digit A", "Hexadecimal digit A (ten)"},
    {CommandId::DigitB, {"B", "", FaceStyle::Digit}, 4, 4, "Digit B", "Hexadecimal digit B (eleven)"},
    {CommandId::DigitC, {"C", "", FaceStyle::Digit}, 4, 5, "Digit C", "Hexadecimal digit C (twelve)"},
    {CommandId::DigitD, {"D", "", FaceStyle::Digit}, 4, 6, "Digit D", "Hexadecimal digit D (thirteen)"},
    {CommandId::DigitE, {"E", "", FaceStyle::Digit}, 4, 7, "Digit E", "Hexadecimal digit E (fourteen)"},
    {CommandId::DigitF, {"F", "", FaceStyle::Digit}, 4, 8, "Digit F", "Hexadecimal digit F (fifteen)"},
}};

}  // namespace velmora::shell
