#include "engine/number_reader.h"

namespace velmora {

// FIXME: reads only the calculator's own form so far; the desktop conventions come next.
PastedNumber readPastedNumber(std::string_view text, unsigned /*base*/, const NumberConventions& /*conventions*/)
{
    return {std::string(text)};
}

}  // namespace velmora
