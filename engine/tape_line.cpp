#include "engine/tape_line.h"

#include "engine/key_names.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace velmora {
namespace {

// How a step is written: its operands around its sign, or its key before its one number.
enum class Shape : std::uint8_t {
    TwoNumbers,  // 1 + 2 = 3
    Percent,     // 200 + 10 % = 20
    OneNumber,   // sqrt 16 = 4
    Angle,       // sin 30 deg = 0.5; with Arc, arc sin 0.5 = 30 deg
    Memory,      // m+ 3 = 8
};

// How a line writes a step, and what a screen reader says for its key. A line names the key as velmora-keys
// names it (engine/key_names.h).
struct StepWords {
    CommandId key;
    std::string_view spoken;
    Shape shape;
};

constexpr std::array stepWords{
    StepWords{CommandId::Add, "plus", Shape::TwoNumbers},
    StepWords{CommandId::Subtract, "minus", Shape::TwoNumbers},
    StepWords{CommandId::Multiply, "times", Shape::TwoNumbers},
    StepWords{CommandId::Divide, "divided by", Shape::TwoNumbers},
    StepWords{CommandId::Power, "to the power of", Shape::TwoNumbers},
    StepWords{CommandId::Hypotenuse, "hypotenuse with", Shape::TwoNumbers},
    StepWords{CommandId::Percent, "percent", Shape::Percent},
    StepWords{CommandId::SquareRoot, "square root of", Shape::OneNumber},
    StepWords{CommandId::Square, "square of", Shape::OneNumber},
    StepWords{CommandId::Reciprocal, "reciprocal of", Shape::OneNumber},
    StepWords{CommandId::Sin, "sine of", Shape::Angle},
    StepWords{CommandId::Cos, "cosine of", Shape::Angle},
    StepWords{CommandId::Tan, "tangent of", Shape::Angle},
    StepWords{CommandId::Csc, "cosecant of", Shape::Angle},
    StepWords{CommandId::Sec, "secant of", Shape::Angle},
    StepWords{CommandId::Cot, "cotangent of", Shape::Angle},
    StepWords{CommandId::Log, "logarithm of", Shape::OneNumber},
    StepWords{CommandId::TwoToX, "2 to the power of", Shape::OneNumber},
    StepWords{CommandId::TenToX, "10 to the power of", Shape::OneNumber},
    StepWords{CommandId::EToX, "e to the power of", Shape::OneNumber},
    StepWords{CommandId::MemoryStore, "memory store", Shape::Memory},
    StepWords{CommandId::MemoryAdd, "memory add", Shape::Memory},
    StepWords{CommandId::MemorySubtract, "memory subtract", Shape::Memory},
};

const StepWords& wordsFor(CommandId key)
{
    for (const StepWords& words : stepWords) {
        if (words.key == key) return words;
    }
    return stepWords.front();
}

// A key as a line writes it, or as a sentence says it.
std::string_view keyWord(CommandId key, bool spoken)
{
    return spoken ? wordsFor(key).spoken : keyName(key);
}

struct BaseWords {
    unsigned base;
    std::string_view mark;    // after a line's numbers
    std::string_view spoken;  // after a sentence
};

constexpr std::array baseWords{
    BaseWords{16, " (hex)", ", in hexadecimal"},
    BaseWords{8, " (oct)", ", in octal"},
    BaseWords{2, " (bin)", ", in binary"},
};

std::string_view baseMark(unsigned base, bool spoken)
{
    for (const BaseWords& words : baseWords) {
        if (words.base == base) return spoken ? words.spoken : words.mark;
    }
    return {};
}

// The error text is padded with blanks for the display, and its stars are for the eye: a line ends where
// its stars end, a sentence says its words only.
std::string_view trimmed(std::string_view text, std::string_view padding)
{
    const std::size_t first = text.find_first_not_of(padding);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(padding) - first + 1);
}

// The words of a line or a sentence, joined by single blanks.
class Words {
public:
    Words& operator<<(std::string_view word)
    {
        if (word.empty()) return *this;
        if (!text_.empty()) text_ += ' ';
        text_ += word;
        return *this;
    }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

std::string writeEntry(const TapeEntry& entry, bool spoken)
{
    const StepWords& words = wordsFor(entry.step);
    const std::string_view key = keyWord(entry.step, spoken);
    const std::string_view equals = spoken ? "equals" : "=";
    const bool arc = entry.modes.arc && words.shape == Shape::Angle;
    const std::string_view unit =
        entry.modes.angle == AngleMode::Degrees ? (spoken ? "degrees" : "deg") : (spoken ? "radians" : "rad");
    Words line;
    switch (words.shape) {
    case Shape::TwoNumbers: line << entry.first << key << entry.second; break;
    case Shape::Percent:
        line << entry.first;
        if (entry.waiting) line << keyWord(*entry.waiting, spoken);
        line << entry.second << key;
        break;
    case Shape::OneNumber:
    case Shape::Memory: line << key << entry.second; break;
    case Shape::Angle:
        line << (arc ? "arc" : "") << key << entry.second;
        if (!arc) line << unit;
        break;
    }
    // MS stores its number as it is: the memory after it says nothing more.
    const bool resultSaid = !(entry.step == CommandId::MemoryStore && !entry.error);
    if (resultSaid) {
        if (entry.error) {
            line << equals << trimmed(entry.result, spoken ? " *" : " ");
        } else {
            line << equals << entry.result;
            if (arc) line << unit;
        }
    }
    std::string text = line.take();
    text += baseMark(entry.modes.base, spoken);
    return text;
}

}  // namespace

std::string tapeLine(const TapeEntry& entry)
{
    return writeEntry(entry, false);
}

std::string spokenLine(const TapeEntry& entry)
{
    return writeEntry(entry, true);
}

}  // namespace velmora
