#include "engine/entry_conversion.h"

namespace velmora {

void convertEntry(CalculatorState& state)
{
    // FIXME: the exact and float forms (workNumber, floatX, the float texts, integerText and fractionText)
    // follow the text once the parser and the float conversion exist; until then only the point is tracked.
    state.pointEntered = state.displayText.find('.') != std::string::npos;
}

}  // namespace velmora
