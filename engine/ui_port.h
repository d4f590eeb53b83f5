// The calculator's side of its user interface. The engine never calls a toolkit: it records what the
// display, the two indicators and the check boxes should show, and the beeps, warnings and focus requests
// its commands raise. The desktop window and velmora-keys render these after every command.
#pragma once

#include "engine/tape.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Writing this to an indicator blanks it: indicators are always written whole.
inline constexpr std::string_view blankText = "                                                  ";
inline constexpr std::string_view messageCaption = "  Velmora Calculator";

// Something the last commands asked the front end to do besides showing the texts, or a step of the
// calculation for the tape.
struct UiEvent {
    enum class Kind : std::uint8_t { Beep, Warning, Tape };
    Kind kind = Kind::Beep;
    std::string caption;  // Warning only
    std::string text;     // Warning only
    TapeEntry tape;       // Tape only
};

// What the engine asks of a user interface, held as data: the front end renders these fields after each
// command and takes the events. The check marks are here because a click on a box toggles its own mark
// before the calculator sees it, and the Deg and Rad boxes can end with neither marked.
struct UiPort {
    std::string display;
    std::size_t caret = 0;
    std::string memoryIndicator;
    std::string operatorIndicator;
    bool focusRequested = false;  // the keyboard focus should move to the main window
    // The front end keeps a tape. Only then does the engine report its steps: writing their numbers costs
    // more than many commands do.
    bool tapeWanted = false;
    std::vector<UiEvent> events;

    bool degChecked = true;
    bool radChecked = false;
    bool floatChecked = false;
    bool arcChecked = false;

    // Shows a text on the display; the caret goes to its end.
    void show(std::string_view text);
    // Sounds the default beep.
    void beep();
    // Shows a warning box with the program's caption.
    void warn(std::string_view text);
    // Reports a step of the calculation for the tape.
    void report(TapeEntry entry);
};

}  // namespace velmora
