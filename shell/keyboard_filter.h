// The toolkit half of the display's keyboard filter: it names each Qt key event by the key of the table
// that it types and hands presses and releases to the calculator's filter (engine/display_filter.h). Keys
// of the window (Alt and Ctrl combinations, Tab, Shift, the keys that move the caret, and Insert and Delete,
// which are the clipboard's keys with Shift or Ctrl) are left alone.
// It remembers which keys it saw go down, so that a release acts only for a press it saw, and a key whose
// press typed "+", "*", "%" or "^" (and so acted at once) does nothing more on its release. It renders
// nothing.
#pragma once

#include "engine/calculator_state.h"
#include "engine/display_filter.h"

#include <QKeyEvent>

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora::shell {

// The key that `qtKey` stands for, by the character it types: ")" is no 0 key and ":" no semicolon key,
// whatever key of the layout gives them, "," is the comma key on every layout, and "+", "*", "%" and "^" act
// through their characters when typed. The keypad modifier tells the keypad's keys from the main keyboard's.
DisplayKey displayKeyFor(int qtKey, Qt::KeyboardModifiers modifiers);

// Whether `event` is a key of the display's table: one that gives a command on its release, or types "+",
// "*", "%" or "^". Keys of the window (see keyPressed) are not.
bool isCalculatorKey(const QKeyEvent& event);

class KeyboardFilter {
public:
    explicit KeyboardFilter(CalculatorState& state) : state_(state) {}

    void keyPressed(const QKeyEvent& event, DisplaySelection selection);
    void keyReleased(const QKeyEvent& event);

private:
    struct HeldKey {
        std::uint64_t identity;
        std::optional<DisplayKey> key;  // empty when the press typed "+", "*", "%" or "^" and has acted already
    };

    CalculatorState& state_;
    std::vector<HeldKey> held_;
};

}  // namespace velmora::shell
