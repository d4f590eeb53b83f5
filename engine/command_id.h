// The numeric command of every calculator key. Keypad buttons, typed keys, pastes and velmora-keys all
// reach the dispatcher as one of these; the numbers are the keys' historic ids and stay stable.
#pragma once

#include <array>
#include <cstdint>

namespace velmora {

enum class CommandId : std::uint16_t {
    Digit0 = 200,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    DigitA,
    DigitB,
    DigitC,
    DigitD,
    DigitE,
    DigitF,
    Point = 216,
    ChangeSign = 217,
    Add = 218,
    Subtract = 219,
    Multiply = 220,
    Divide = 221,
    Equals = 222,
    SquareRoot = 223,
    Percent = 224,
    Square = 225,
    MemoryClear = 226,
    MemoryRecall = 227,
    MemoryStore = 228,
    MemoryAdd = 229,
    MemorySubtract = 230,
    Hypotenuse = 231,
    Reciprocal = 232,
    Power = 233,
    Pi = 234,
    Sin = 235,
    Cos,
    Tan,
    Csc,
    Sec,
    Cot,
    Log = 241,
    TwoToX = 242,
    TenToX = 243,
    EToX = 244,
    // Not a key: the display hands this to the dispatcher after it has taken a pasted text.
    PasteCheck = 288,
};

// The digit key of `value`, which must be below 16. It is looked up, not added to Digit0's id: the ids go on
// past DigitF (Point comes next), and such a sum of a bad value would pass for another key.
constexpr CommandId digitCommand(unsigned value)
{
    constexpr std::array<CommandId, 16> digits{
        CommandId::Digit0, CommandId::Digit1, CommandId::Digit2, CommandId::Digit3,
        CommandId::Digit4, CommandId::Digit5, CommandId::Digit6, CommandId::Digit7,
        CommandId::Digit8, CommandId::Digit9, CommandId::DigitA, CommandId::DigitB,
        CommandId::DigitC, CommandId::DigitD, CommandId::DigitE, CommandId::DigitF,
    };
    return digits[value];
}

}  // namespace velmora
