// What velmora and velmora-keys print after their version for --version: the copyright and the licence,
// worded as GNU programs word them. Both programs link the engine, so the text lives here once.
#pragma once

#include <string_view>

namespace velmora {

inline constexpr std::string_view licenceNotice =
    "Copyright (C) 2026 Velmora Calculator developers\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl.html>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

}  // namespace velmora
