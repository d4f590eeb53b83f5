#!/usr/bin/python3
"""Writes nearest_float_reference.txt: texts in bases 2, 8, 10 and 16 with the 80-bit value nearest to each.

Each text is read as the exact rational it denotes and rounded once to the nearest 80-bit value: ties to
even, a 64-bit significand, gradual underflow below 2^-16382 to subnormals of quantum 2^-16445, and an
overflow (no value) at or above the largest finite value plus half its ulp. The reading and the rounding are
written here with Python's fractions and integers only, independently of the calculator and of MPFR.

The rows cover long decimal texts, exact ties in binary and in decimal (and a hair either side of them, which
a reading at a fixed wider precision would lose), texts in every base, negatives, the largest finite value
and just beyond it, the smallest normal value and the subnormals below it, and signed zeros.

Run it with Debian's python3 (the table is committed; the build does not run it):
    /usr/bin/python3 tests/floatfn/make_nearest_float_reference.py
It prints nothing and rewrites nearest_float_reference.txt next to itself; a second run gives the same file.
"""

import os
import sys
from fractions import Fraction

EXPONENT_BIAS = 16383
SIGNIFICAND_BITS = 64
SMALLEST_NORMAL_EXPONENT = -16382
QUANTUM_EXPONENT = -16445  # the subnormals' spacing, 2^(-16382 - 63)
LARGEST_FINITE = (2**64 - 1) * Fraction(2) ** (16384 - 64)
DIGITS = "0123456789ABCDEF"


def exact_value(text, base):
    """The rational that an own-form text denotes: optional '-', digits of the base, at most one '.'."""
    negative = text.startswith("-")
    body = text[1:] if negative else text
    whole, _, fraction = body.partition(".")
    value = Fraction(int(whole or "0", base))
    if fraction:
        value += Fraction(int(fraction, base), base ** len(fraction))
    return negative, value


def floor_log2(value):
    """The e with 2^e <= value < 2^(e+1), for a positive rational."""
    exponent = value.numerator.bit_length() - value.denominator.bit_length()
    if Fraction(2) ** exponent > value:
        exponent -= 1
    elif Fraction(2) ** (exponent + 1) <= value:
        exponent += 1
    return exponent


def round_half_even(value):
    whole = value.numerator // value.denominator
    rest = value - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return whole


def nearest80(negative, value):
    """The nearest 80-bit value as 'sign exponent:significand', or 'overflow'."""
    sign = "-" if negative else "+"
    if value == 0:
        return f"{sign}0000:0000000000000000"
    exponent = max(floor_log2(value), SMALLEST_NORMAL_EXPONENT)
    quantum = Fraction(2) ** (exponent - (SIGNIFICAND_BITS - 1))
    rounded = round_half_even(value / quantum) * quantum
    if rounded > LARGEST_FINITE:
        return "overflow"
    if rounded == 0:
        return f"{sign}0000:0000000000000000"
    if rounded < Fraction(2) ** SMALLEST_NORMAL_EXPONENT:
        biased, significand = 0, rounded / Fraction(2) ** QUANTUM_EXPONENT
    else:
        exponent = floor_log2(rounded)
        biased = exponent + EXPONENT_BIAS
        significand = rounded / Fraction(2) ** (exponent - (SIGNIFICAND_BITS - 1))
    assert significand.denominator == 1 and significand < 2**64
    return f"{sign}{biased:04x}:{int(significand):016x}"


def digits(number, base):
    """A non-negative integer in `base`, in capitals."""
    if number == 0:
        return "0"
    written = []
    while number:
        number, digit = divmod(number, base)
        written.append(DIGITS[digit])
    return "".join(reversed(written))


def exact_text(value, base):
    """The own-form text of a rational whose expansion in `base` ends (denominator a power of 2, or of 2 and 5
    in base 10)."""
    whole = value.numerator // value.denominator
    fraction = value - whole
    places = 0
    while fraction.denominator != 1:
        fraction *= base
        places += 1
        assert places < 20000, "the expansion does not end"
    text = digits(whole, base)
    if places:
        text += "." + digits(fraction.numerator, base).rjust(places, "0")
    return text


def rounded_text(value, base, significant):
    """`value` written in decimal, cut (not rounded) to `significant` digits after its leading zeros."""
    whole = value.numerator // value.denominator
    if whole:
        return digits(whole, base)
    scaled = value
    places = 0
    while scaled < 1:
        scaled *= base
        places += 1
    fraction_digits = places - 1 + significant
    cut = value.numerator * base**fraction_digits // value.denominator
    return "0." + digits(cut, base).rjust(fraction_digits, "0")


def groups():
    """(comment, [(base, text)]) for every group of rows."""
    two = Fraction(2)
    max_value = LARGEST_FINITE
    half_ulp_of_max = two ** (16384 - 65)
    smallest_normal = two**SMALLEST_NORMAL_EXPONENT
    quantum = two**QUANTUM_EXPONENT
    tiny = Fraction(1, 10**100)
    # A tie in the normal range: 1 + 2^-64 lies halfway between 1 and its successor 1 + 2^-63 (1 is even), and
    # 1 + 3 × 2^-64 halfway between 1 + 2^-63 (odd) and 1 + 2^-62 (even).
    tie_down = 1 + two**-64
    tie_up = 1 + 3 * two**-64
    pi_80 = "3.14159265358979323846264338327950288419716939937510582097494459230781640628620899"

    yield "Long decimal texts: pi to 80 decimals, a third and two thirds to 70, long integers", [
        (10, pi_80),
        (10, "-" + pi_80),
        (10, "0." + "3" * 70),
        (10, "0." + "6" * 70),
        (10, "123456789012345678901234567890123456789012345678901234567890.123456789012345678901234567890"),
        (10, "9" * 65),
        (10, "0.1995"),
        (10, "0.1"),
        (10, "18446744073709551615.5"),
    ]
    yield "Exact ties in binary, written in each base: the even neighbour is taken", [
        (10, str(2**64 + 1)),
        (10, str(2**64 + 3)),
        (16, "10000000000000001"),
        (16, "-10000000000000003"),
        (8, digits(2**64 + 1, 8)),
        (2, "1" + "0" * 63 + "1"),
        (2, "1" + "1" * 63 + "1"),
        (16, "1.0000000000000001"),
    ]
    yield "Exact ties written in decimal (1 + 2^-64 and 1 + 3 x 2^-64), and a hair of 10^-100 either side", [
        (10, exact_text(tie_down, 10)),
        (10, exact_text(tie_up, 10)),
        (10, "-" + exact_text(tie_up, 10)),
        (10, exact_text(tie_down + tiny, 10)),
        (10, exact_text(tie_up - tiny, 10)),
    ]
    yield "Texts in bases 2, 8 and 16, lower-case letters, a point at either end", [
        (2, "0.0001100110011001100110011001100110011001100110011001100110011001100110011"),
        (2, "-101.1"),
        (8, "3.1103755242102643021514230630505600670163211220111602105147630720020273724"),
        (8, "-777777777777777777777777.7"),
        (16, "3.243F6A8885A308D313198A2E03707344A4093822299F31D008"),
        (16, "ff.8"),
        (16, "-0.00000000000000000000000000000000001"),
        (10, ".5"),
        (10, "5."),
    ]
    yield "The largest finite value, just below and at its halfway point to 2^16384, and beyond", [
        (10, exact_text(max_value, 10)),
        (16, exact_text(max_value, 16)),
        (10, exact_text(max_value + half_ulp_of_max - 1, 10)),
        (16, exact_text(max_value + half_ulp_of_max - 1, 16)),
        (10, exact_text(max_value + half_ulp_of_max, 10)),
        (16, "-" + exact_text(max_value + half_ulp_of_max, 16)),
        (10, "1" + "0" * 5000),
        (8, "2" + "0" * 5461),  # 2^16384
    ]
    yield "The smallest normal value and the subnormals below it", [
        (16, exact_text(smallest_normal, 16)),
        (10, rounded_text(smallest_normal, 10, 30)),
        (16, exact_text(smallest_normal - quantum / 4, 16)),
        (16, exact_text(smallest_normal - quantum / 2, 16)),
        (16, exact_text(smallest_normal - 3 * quantum / 4, 16)),
        (8, exact_text(smallest_normal / 2, 8)),
        (10, rounded_text(smallest_normal * Fraction(1, 3), 10, 40)),
        (16, exact_text(quantum, 16)),
        (10, "-" + rounded_text(quantum, 10, 25)),
        (16, exact_text(quantum / 2, 16)),
        (16, exact_text(quantum / 2 + two**-16600, 16)),
        (16, exact_text(3 * quantum / 2, 16)),
        (16, exact_text(quantum * Fraction(7, 2) - quantum * two**-80, 16)),
        (16, exact_text(quantum * Fraction(5, 2) + quantum * two**-80, 16)),
        (10, "0." + "0" * 5000 + "1"),
        (10, "-0." + "0" * 5000 + "1"),
    ]
    yield "Zeros", [
        (10, "0"),
        (10, "-0"),
        (10, "000.000"),
        (16, "-0.0"),
        (2, "0"),
    ]


def main():
    # The largest finite value has 4933 decimal digits, beyond the default limit of int's text conversions.
    if hasattr(sys, "set_int_max_str_digits"):
        sys.set_int_max_str_digits(0)
    here = os.path.dirname(os.path.abspath(__file__))
    lines = [
        "# The 80-bit value nearest to a text in a base, rounded once from the exact number.",
        "# Written by make_nearest_float_reference.py (next to this file) with Python's fractions; rerun it,",
        "# do not edit by hand.",
        "#",
        "# Row:   BASE TEXT RESULT, separated by single spaces; '#' starts a comment line.",
        "# RESULT: sign, biased exponent (4 hex digits), colon, significand with its integer bit (16 hex",
        "#         digits): +3fff:8000000000000000 is 1. Exponent 0 is a subnormal, significand x 2^-16445.",
        "#         'overflow' for a value at or above the largest finite value plus half its ulp.",
    ]
    for comment, rows in groups():
        lines.append("")
        lines.append("# " + comment)
        for base, text in rows:
            lines.append(f"{base} {text} {nearest80(*exact_value(text, base))}")
    with open(os.path.join(here, "nearest_float_reference.txt"), "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
