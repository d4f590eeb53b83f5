/*
 * Records the engine's requests as data. show rewrites the display and moves the caret to its end,
 * while beep, warn and report each append one event that the front end takes after every command.
 */
#include "engine/ui_port.h"

#include <utility>

namespace velmora {

void UiPort::show(std::string_view text)
{
    display.assign(text);
    caret = display.size();
}

void UiPort::beep()
{
    UiEvent event;
    event.kind = UiEvent::Kind::Beep;
    events.push_back(std::move(event));
}

void UiPort::warn(std::string_view text)
{
    UiEvent event;
    event.kind = UiEvent::Kind::Warning;
    event.caption = messageCaption;
    event.text = text;
    events.push_back(std::move(event));
}

void UiPort::report(TapeEntry entry)
{
    UiEvent event;
    event.kind = UiEvent::Kind::Tape;
    event.tape = std::move(entry);
    events.push_back(std::move(event));
}

}  // namespace velmora
