#include "engine/number_reader.h"

#include "fixedpoint/digits.h"

namespace velmora {

// FIXME: reads only the calculator's own form so far; the desktop conventions come next.
PastedNumber readPastedNumber(std::string_view text, unsigned base, const NumberConventions& /*conventions*/)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::string own;
    bool point = false;
    bool digit = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
        if (c == '-' && i == 0) {
        } else if (c == '.' && !point) {
            point = true;
        } else if (isDisplayDigit(c) && digitValue(c) < base) {
            digit = true;
        } else {
            return {{}, PasteRefusal::OutsideBase};
        }
        own += c;
    }
    if (!own.empty() && own.front() == '-' && !digit) return {{}, PasteRefusal::OutsideBase};
    return {own};
}

}  // namespace velmora
