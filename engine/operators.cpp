#include "engine/operators.h"

namespace velmora {

// FIXME: the operators arrive with the complete calculations; until then these keys change nothing.
void pressOperator(CalculatorState&, CommandId) {}
void pressHypotenuse(CalculatorState&) {}
void pressPower(CalculatorState&) {}

}  // namespace velmora
