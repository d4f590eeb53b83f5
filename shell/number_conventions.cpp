/*
 * Turns a Qt locale's separators into the engine's single-character number conventions, with
 * fallbacks for separators that are not one character.
 */
#include "shell/number_conventions.h"

#include <optional>

namespace velmora::shell {
namespace {

std::optional<char32_t> singleCharacter(const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    // Counts code points, so a surrogate pair is one character; empty or longer text gives
    // nothing.
    if (characters.size() != 1) return std::nullopt;
    return static_cast<char32_t>(characters.front());
}

}  // namespace

NumberConventions numberConventions(const QLocale& locale)
{
    NumberConventions conventions;
    conventions.decimalPoint = singleCharacter(locale.decimalPoint()).value_or(U'.');
    const std::optional<char32_t> group = singleCharacter(locale.groupSeparator());
    // For example, a ',' decimal point with no usable group separator takes '.'; any other decimal
    // point takes ','.
    conventions.groupSeparator =
        group && *group != conventions.decimalPoint ? *group : (conventions.decimalPoint == U',' ? U'.' : U',');
    return conventions;
}

}  // namespace velmora::shell
