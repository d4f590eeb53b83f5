#include "fixedpoint/tidy_fraction.h"

#include "fixedpoint/digits.h"

#include <algorithm>
#include <string_view>

namespace velmora {
namespace {

// Nine equal digits in a row are what the float rules take as the tail of an 80-bit value rather than
// digits the user should see.
constexpr std::size_t runLength = 9;

bool runStartsAt(std::string_view text, std::size_t position, char digit)
{
    if (position + runLength > text.size()) return false;
    const std::string_view run = text.substr(position, runLength);
    return std::all_of(run.begin(), run.end(), [digit](char character) { return character == digit; });
}

std::size_t integerStart(std::string_view text)
{
    return !text.empty() && text.front() == '-' ? 1 : 0;
}

// Adds one unit in the last place of `text` (which now ends just before a removed run of top digits). The
// point is stepped over, so a carry out of the fraction reaches the integer digits, and a carry out of
// the first integer digit puts a new "1" in front of them. Returns the point's new position.
std::size_t raiseLastPlace(std::string& text, std::size_t point, unsigned base)
{
    const std::size_t first = integerStart(text);
    for (std::size_t position = text.size(); position > first;) {
        --position;
        if (position == point) continue;
        const unsigned value = digitValue(text[position]);
        if (value + 1 < base) {
            text[position] = digitCharacter(value + 1);
            return point;
        }
        text[position] = '0';
    }
    text.insert(first, 1, '1');
    return point + 1;
}

// Rules b and c: the first position, from digit 1 on, where nine zeros (digit 4 or later) or nine top
// digits begin decides. Returns the point's position afterwards.
std::size_t cutOrRoundAtRun(std::string& text, std::size_t point, unsigned base)
{
    const char topDigit = digitCharacter(base - 1);
    for (std::size_t position = point + 1; position < text.size(); ++position) {
        if (position >= point + 4 && runStartsAt(text, position, '0')) {
            // The fraction ends where this run of zeros begins, which may be before digit 4.
            while (position > point + 1 && text[position - 1] == '0') --position;
            text.resize(position);
            return point;
        }
        if (runStartsAt(text, position, topDigit)) {
            text.resize(position);
            return raiseLastPlace(text, point, base);
        }
    }
    return point;
}

// Rule d, shared by both sets of rules: the zeros that end the fraction go, and so does a point left bare.
void dropTrailingZeros(std::string& text, std::size_t point)
{
    while (text.size() > point + 1 && text.back() == '0') text.pop_back();
    if (text.size() == point + 1) text.pop_back();
}

}  // namespace

void tidyFraction(std::string& text, std::size_t point, unsigned base, TidyRules rules, bool reciprocalPending)
{
    if (point >= text.size() || text[point] != '.' || !isSupportedBase(base)) return;

    if (rules == TidyRules::Float) {
        if (!reciprocalPending && runStartsAt(text, point + 1, '0')) {
            text.resize(point);
        } else {
            point = cutOrRoundAtRun(text, point, base);
        }
    }
    if (point < text.size()) {
        dropTrailingZeros(text, point);
        if (point < text.size()) return;
    }

    // The fraction is gone: keep a digit on the display, and under the float rules let a zero lose its sign.
    const std::size_t first = integerStart(text);
    if (text.size() == first) text.push_back('0');
    const bool integerIsZero = text.find_first_not_of('0', first) == std::string::npos;
    if (rules == TidyRules::Float && first == 1 && integerIsZero) text.erase(0, 1);
}

}  // namespace velmora
