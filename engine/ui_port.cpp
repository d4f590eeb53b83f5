#include "engine/ui_port.h"

#include "engine/calculator_state.h"

namespace velmora {

void showDisplay(CalculatorState& state, std::string_view text)
{
    state.ui.display.assign(text);
    state.ui.caret = state.ui.display.size();
}

void beep(CalculatorState& state)
{
    state.ui.events.push_back(UiEvent{UiEvent::Kind::Beep, {}, {}});
}

void warn(CalculatorState& state, std::string_view text)
{
    state.ui.events.push_back(UiEvent{UiEvent::Kind::Warning, std::string(messageCaption), std::string(text)});
}

}  // namespace velmora
