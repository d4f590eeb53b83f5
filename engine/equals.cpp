#include "engine/equals.h"

namespace velmora {

// FIXME: = and % arrive with the complete calculations; until then they change nothing.
void pressEquals(CalculatorState&) {}
void pressPercent(CalculatorState&) {}

}  // namespace velmora
