#include "engine/ui_port.h"

namespace velmora {

void UiPort::show(std::string_view text)
{
    display.assign(text);
    caret = display.size();
}

void UiPort::beep()
{
    events.push_back(UiEvent{UiEvent::Kind::Beep, {}, {}});
}

void UiPort::warn(std::string_view text)
{
    events.push_back(UiEvent{UiEvent::Kind::Warning, std::string(messageCaption), std::string(text)});
}

}  // namespace velmora
