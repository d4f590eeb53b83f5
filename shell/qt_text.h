// The calculator's texts are UTF-8 string views (the engine and the shell's tables hold no Qt types); this is
// the one way the window turns them into Qt's strings.
#pragma once

#include <QString>

#include <string_view>

namespace velmora::shell {

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace velmora::shell
