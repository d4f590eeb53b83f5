#include "engine/functions.h"

namespace velmora {

// FIXME: the scientific functions arrive with the float layer; until then these keys change nothing.
void applyFunction(CalculatorState&, CommandId) {}

}  // namespace velmora
