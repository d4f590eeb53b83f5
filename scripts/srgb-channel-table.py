#!/usr/bin/env python3
"""Writes shell/srgb_channel_table.h: the light of every 8-bit sRGB channel value, as the window's contrast
rules take it. Qt gives a channel as a float, c * 257 / 65535 rounded to single precision; it is made linear
as the accessibility guidelines say, v / 12.92 up to 0.04045 and ((v + 0.055) / 1.055) ** 2.4 above. Python's
** on floats is the C library's pow, so on the machine that builds the window the table holds the very
doubles that pow gives there; tests/shell/theme_test.cpp checks that against std::pow.

    scripts/srgb-channel-table.py > shell/srgb_channel_table.h"""

from fractions import Fraction


def single(value):
    """`value` (a Fraction in [0, 1]) rounded to the nearest single-precision float, ties to even."""
    if value == 0:
        return 0.0
    shift = 0
    while value * 2**shift < 2**23:
        shift += 1
    scaled = value * 2**shift
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return float(Fraction(whole, 2**shift))


def light(channel):
    value = single(Fraction(channel * 257, 65535))
    return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4


print("""// The light of each 8-bit sRGB channel value, 0 to 255, made linear as the accessibility guidelines say: the
// relative luminance of a colour weighs these. Written by scripts/srgb-channel-table.py with the C library's
// pow, so that looking a value up gives the same double as computing it, without reading pow's tables into
// memory when the window starts.
#pragma once

#include <array>

namespace velmora::shell {

inline constexpr std::array<double, 256> srgbChannelLight{""")
for channel in range(256):
    print(f"    {light(channel).hex()},")
print("""};

}  // namespace velmora::shell""")
