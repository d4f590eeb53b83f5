// The calculator's modes: the base, the angle unit and the two boxes. They decide how every number is
// written and computed, and a tape entry keeps the ones it was computed in.
#pragma once

#include <cstdint>

namespace velmora {

enum class AngleMode : std::uint8_t { Degrees = 1, Radians = 2 };

struct Modes {
    unsigned base = 10;
    AngleMode angle = AngleMode::Degrees;
    bool floatingPoint = false;  // the Floating Point box: compute on the 80-bit floats, not exactly
    bool arc = false;            // the Arc box: the trigonometric keys give their inverses

    constexpr bool operator==(const Modes&) const = default;
};

}  // namespace velmora
