#!/usr/bin/python3
"""Writes exact_reference.txt: reference results of the exact mode's function keys.

Each row is the exact function of an exact argument (a number written in base 2, 8, 10 or 16 with at most 19
fraction digits), rounded once to the nearest number with 19 fraction digits in that base, a tie away from
zero, and written as the display shows it: the digits 0-9 and A-F, '-' for a negative result, the zeros that
end the fraction dropped and no sign on a zero. A result without a value (outside the domain, a pole, an
integer part beyond 2^128 - 1) is the word error.

The truth comes from mpmath and Python's exact rationals, not from the calculator. A result that is an exact
rational (2^k and 10^k for whole k, x^(p/q) where x is a perfect q-th power, log10 of 10^k, the square root
of a perfect square, sin and cos at 0, 30, 90, 150... degrees and tan at multiples of 45, the Arc keys at 0,
±1/2 and ±1 in degrees, and the zeros of the Arc keys in radians) is computed exactly, so a tie between two
shown numbers is rounded exactly. Every other result is irrational and cannot be a tie: it is computed at 256
bits and again at 512 bits (plus as many bits again as the arguments' binary size, so that reducing a huge
angle or a huge exponent loses nothing), both are rounded to the grid, and the script stops with an error
unless the two agree.

Run it with Debian's mpmath (the calculator's build does not need it: the table is committed):
    apt-get install python3-mpmath
    /usr/bin/python3 tests/floatfn/make_exact_reference.py
It prints nothing and rewrites exact_reference.txt next to itself. It uses no randomness, so a second run
gives the same file; it takes a few seconds.
"""

import math
import os
from fractions import Fraction

import mpmath

mp = mpmath.mp

BASE_PRECISION = 256
CHECK_PRECISION = 512
GRID_DIGITS = 19
LARGEST_INTEGER = 2 ** 128 - 1
DIGITS = "0123456789ABCDEF"
BASES = [2, 8, 10, 16]

# ----- Numbers on the grid of 19 fraction digits ---------------------------------------------------------


def integerText(n, base):
    if n == 0:
        return "0"
    digits = []
    while n:
        n, digit = divmod(n, base)
        digits.append(DIGITS[digit])
    return "".join(reversed(digits))


def readText(text, base):
    """The exact value of a number written in `base`: optional '-', digits, optional '.' and digits."""
    negative = text.startswith("-")
    digits = text[1:] if negative else text
    whole, _, fraction = digits.partition(".")
    value = Fraction(int(whole or "0", base))
    if fraction:
        value += Fraction(int(fraction, base), base ** len(fraction))
    return -value if negative else value


def gridText(value, base):
    """An exact rational rounded to nearest on the grid (a tie away from zero), written as the display shows
    it; None when the integer part passes 2^128 - 1."""
    scale = base ** GRID_DIGITS
    scaled = abs(value) * scale
    units = scaled.numerator // scaled.denominator
    if scaled - units >= Fraction(1, 2):
        units += 1
    whole, fraction = divmod(units, scale)
    if whole > LARGEST_INTEGER:
        return None
    if units == 0:
        return "0"
    text = ("-" if value < 0 else "") + integerText(whole, base)
    if fraction:
        text += "." + integerText(fraction, base).rjust(GRID_DIGITS, "0").rstrip("0")
    return text


def exactOf(number):
    """The exact rational value of a finite mpf."""
    if not mpmath.isfinite(number):
        raise ValueError("mpmath gave %s" % number)
    sign, mantissa, exponent, _ = number._mpf_
    magnitude = Fraction(mantissa) * Fraction(2) ** exponent
    return -magnitude if sign else magnitude


def arg(value, base):
    """An argument in `base`: the number on the grid nearest `value` (a Fraction, an int, a decimal string or
    a function giving an mpf), exactly `value` when it has at most 19 fraction digits in `base`."""
    if callable(value):
        with mpmath.workprec(800):
            value = exactOf(value())
    text = gridText(Fraction(value), base)
    assert text is not None
    return text


# ----- The functions on exact rational arguments -------------------------------------------------------
#
# A function answers NO_VALUE (outside the domain, or a pole), BEYOND (a magnitude of 2^200 or more, past
# the largest integer part), VANISHING (a magnitude of at most 2^-200, which shows as 0), an exact Fraction,
# or an mpf that the caller rounds.

NO_VALUE = "no value"
BEYOND = "beyond"
VANISHING = "vanishing"


def mpOf(exact):
    return mpmath.mpf(exact.numerator) / exact.denominator


def asMp(number):
    return mpOf(number) if isinstance(number, Fraction) else number


def integerRoot(n, q):
    """The q-th root of the whole number n >= 0 when it is whole, else None."""
    if n < 2:
        return n
    if q > n.bit_length():
        return None
    x = 1 << ((n.bit_length() + q - 1) // q)  # at least the root; Newton's steps fall to its floor
    while True:
        y = ((q - 1) * x + n // x ** (q - 1)) // q
        if y >= x:
            break
        x = y
    return x if x ** q == n else None


def exactRoot(x, q):
    """The q-th root of the rational x >= 0 when it is rational, else None."""
    numerator, denominator = integerRoot(x.numerator, q), integerRoot(x.denominator, q)
    return None if numerator is None or denominator is None else Fraction(numerator, denominator)


def squareRoot(x):
    if x < 0:
        return NO_VALUE
    root = exactRoot(x, 2)
    return root if root is not None else mpmath.sqrt(mpOf(x))


def commonLogarithm(x):
    if x <= 0:
        return NO_VALUE
    for whole, sign in ((x.numerator, 1), (x.denominator, -1)):
        other = x.denominator if sign == 1 else x.numerator
        if other == 1:
            k, n = 0, whole
            while n % 10 == 0:
                n //= 10
                k += 1
            if n == 1:
                return Fraction(sign * k)  # log10 of 10^k
    return mpmath.log10(mpOf(x))


def exponential(name, x):
    base, beyond, vanishing = {"exp2": (2, 200, -300), "exp10": (10, 61, -100), "exp": (None, 139, -210)}[name]
    if x == 0:
        return Fraction(1)
    if x > beyond:
        return BEYOND
    if x < vanishing:
        return VANISHING
    if base is not None and x.denominator == 1:
        return Fraction(base) ** int(x)  # 2^k and 10^k: exact, and 2^-20 is a tie in base 10
    if base is None:
        return mpmath.exp(mpOf(x))
    return mpmath.power(base, mpOf(x))


def power(y, x):
    """y^x: a negative base takes a whole exponent only; 0^0 is 1 and 0 to a negative power a pole."""
    if x == 0:
        return Fraction(1)
    if y == 0:
        return NO_VALUE if x < 0 else Fraction(0)
    sign = 1
    if y < 0:
        if x.denominator != 1:
            return NO_VALUE
        sign = -1 if x.numerator % 2 else 1
        y = -y
    if y == 1:
        return Fraction(sign)
    bits = mpOf(x) * mpmath.log(mpOf(y), 2)
    if bits > 300:
        return BEYOND
    if bits < -300:
        return VANISHING
    # With x = p/q, y^x is rational exactly when y is a perfect q-th power; it is then worked out exactly
    # while |p| is small. A larger |p| makes a rational whose denominator (or numerator) has over 2000 bits,
    # which can be no tie.
    root = exactRoot(y, x.denominator)
    if root is not None and abs(x.numerator) <= 2000:
        return sign * root ** x.numerator
    return sign * mpmath.exp(mpOf(x) * mpmath.log(mpOf(y)))


def hypotenuse(a, b):
    return squareRoot(a * a + b * b)


# sin of the angles in degrees (reduced to [0, 360)) where it is rational; cos x = sin(x + 90).
RATIONAL_SINES = {0: Fraction(0), 30: Fraction(1, 2), 90: Fraction(1), 150: Fraction(1, 2), 180: Fraction(0),
                  210: Fraction(-1, 2), 270: Fraction(-1), 330: Fraction(-1, 2)}
# tan of the angles where it is rational but sin and cos are not.
RATIONAL_TANGENTS = {45: Fraction(1), 135: Fraction(-1), 225: Fraction(1), 315: Fraction(-1)}


def quotient(numerator, denominator):
    if isinstance(denominator, Fraction) and denominator == 0:
        return NO_VALUE
    if isinstance(numerator, Fraction) and isinstance(denominator, Fraction):
        return numerator / denominator
    return asMp(numerator) / asMp(denominator)


def trigonometric(name, unit, x):
    tangent = None
    if unit == "deg":
        angle = x % 360  # exact
        s = RATIONAL_SINES.get(angle)
        c = RATIONAL_SINES.get((angle + 90) % 360)
        tangent = RATIONAL_TANGENTS.get(angle)
        if s is None:
            s = mpmath.sinpi(mpOf(angle / 180))
        if c is None:
            c = mpmath.cospi(mpOf(angle / 180))
    elif x == 0:
        s, c = Fraction(0), Fraction(1)
    else:
        s, c = mpmath.sin(mpOf(x)), mpmath.cos(mpOf(x))
    if tangent is not None and name in ("tan", "cot"):
        return tangent if name == "tan" else 1 / tangent
    return trigonometricOf(name, s, c)


def trigonometricOf(name, s, c):
    one = Fraction(1)
    return {
        "sin": lambda: s,
        "cos": lambda: c,
        "tan": lambda: quotient(s, c),
        "csc": lambda: quotient(one, s),
        "sec": lambda: quotient(one, c),
        "cot": lambda: quotient(c, s),
    }[name]()


# The Arc keys' rational values in degrees: at 0, ±1/2 and ±1 (of the reciprocal for Arc csc and Arc sec).
HALF = Fraction(1, 2)
RATIONAL_ARC_SINES = {Fraction(0): 0, HALF: 30, Fraction(1): 90, -HALF: -30, Fraction(-1): -90}
RATIONAL_ARC_TANGENTS = {Fraction(0): 0, Fraction(1): 45, Fraction(-1): -45}


def inverseTrigonometric(name, unit, x):
    if name in ("acsc", "asec"):
        if x == 0:
            return NO_VALUE
        x = 1 / x
    if name in ("asin", "acos", "acsc", "asec") and abs(x) > 1:
        return NO_VALUE
    if unit == "deg":
        degrees = None
        if name in ("asin", "acsc") and x in RATIONAL_ARC_SINES:
            degrees = RATIONAL_ARC_SINES[x]
        elif name in ("acos", "asec") and x in RATIONAL_ARC_SINES:
            degrees = 90 - RATIONAL_ARC_SINES[x]
        elif name == "atan" and x in RATIONAL_ARC_TANGENTS:
            degrees = RATIONAL_ARC_TANGENTS[x]
        elif name == "acot" and x in RATIONAL_ARC_TANGENTS:
            degrees = 90 - RATIONAL_ARC_TANGENTS[x]
        if degrees is not None:
            return Fraction(degrees)
    elif (name in ("asin", "atan", "acsc") and x == 0) or (name in ("acos", "asec") and x == 1):
        return Fraction(0)
    xm = mpOf(x)
    radians = {
        "asin": lambda: mpmath.asin(xm),
        "acos": lambda: mpmath.acos(xm),
        "atan": lambda: mpmath.atan(xm),
        "acsc": lambda: mpmath.asin(xm),
        "asec": lambda: mpmath.acos(xm),
        "acot": lambda: mpmath.atan2(1, xm),
    }[name]()
    return radians * 180 / mp.pi if unit == "deg" else radians


TRIGONOMETRIC = ["sin", "cos", "tan", "csc", "sec", "cot"]
INVERSE = ["asin", "acos", "atan", "acsc", "asec", "acot"]
ARGUMENT_COUNTS = {"pi": 0, "pow": 2, "hypot": 2}


def binaryMagnitude(exact):
    """About log2 |exact|, for sizing the extra working precision that a huge argument needs."""
    if exact == 0:
        return 0
    return max(0, abs(exact).numerator.bit_length() - abs(exact).denominator.bit_length())


def evaluate(name, unit, args, precision):
    extra = max([binaryMagnitude(a) for a in args] + [0]) + 16
    with mpmath.workprec(precision + extra):
        if name in TRIGONOMETRIC:
            return trigonometric(name, unit, *args)
        if name in INVERSE:
            return inverseTrigonometric(name, unit, *args)
        if name == "sqrt":
            return squareRoot(*args)
        if name == "log10":
            return commonLogarithm(*args)
        if name in ("exp2", "exp10", "exp"):
            return exponential(name, *args)
        if name == "pow":
            return power(*args)
        if name == "hypot":
            return hypotenuse(*args)
        assert name == "pi"
        return +mp.pi


def resultText(result, base):
    if result in (NO_VALUE, BEYOND):
        return "error"
    if result == VANISHING:
        return "0"
    if not isinstance(result, Fraction) and result != 0 and abs(mpmath.mag(result)) > 200:
        return "error" if abs(result) > 1 else "0"  # beyond 2^200, or below 2^-200
    exact = result if isinstance(result, Fraction) else exactOf(result)
    text = gridText(exact, base)
    return "error" if text is None else text


def referenceRow(case):
    name, unit, base, args = case
    assert len(args) == ARGUMENT_COUNTS.get(name, 1)
    values = [readText(a, base) for a in args]
    texts = [resultText(evaluate(name, unit, values, precision), base)
             for precision in (BASE_PRECISION, CHECK_PRECISION)]
    row = " ".join([name, unit, str(base)] + args)
    if texts[0] != texts[1]:
        raise RuntimeError("%s: %s at %d bits but %s at %d bits" %
                           (row, texts[0], BASE_PRECISION, texts[1], CHECK_PRECISION))
    return row + " " + texts[0]


# ----- The cases ---------------------------------------------------------------------------------------


def unary(names, units, base, values):
    return [(f, u, base, [arg(v, base)]) for f in names for u in units for v in values]


def pi():
    return +mp.pi


def halfPi():
    return mp.pi / 2


def acrossLargest(base):
    """The b with ten fraction digits in `base` nearest below sqrt(2^129 - 1): (2^128 - 1)^2 + b^2 then lies
    just below 2^256, so that HYP of 2^128 - 1 and b is within 10^-29 below 2^128 and rounds up to it."""
    b = Fraction(math.isqrt((2 ** 129 - 1) * base ** 20), base ** 10)
    assert (2 ** 128 - Fraction(1, 10 ** 29)) ** 2 < LARGEST_INTEGER ** 2 + b * b < 2 ** 256
    return b


def groups():
    """(comment, [(name, unit, base, [argument texts])]) in the order of the table."""
    yield ("known values: 2 sqrt, 123456789 sqrt, e^30, e^42, e^-30, 3^-2, 1.5^100, 10^19, 2^63, "
           "sin 12345678901234567890.5 degrees, sin 10^29 radians",
           [("sqrt", "-", 10, ["2"]), ("sqrt", "-", 10, ["123456789"]), ("exp", "-", 10, ["30"]),
            ("exp", "-", 10, ["42"]), ("exp", "-", 10, ["-30"]), ("pow", "-", 10, ["3", "-2"]),
            ("pow", "-", 10, ["1.5", "100"]), ("exp10", "-", 10, ["19"]), ("exp2", "-", 10, ["63"]),
            ("sin", "deg", 10, ["12345678901234567890.5"]),
            ("sin", "rad", 10, ["100000000000000000000000000000"])])
    yield ("pi in each base, and sin cos tan of that pi in radians (sin and tan show 0, cos -1)",
           [("pi", "-", b, []) for b in BASES] +
           [(f, "rad", b, [arg(pi, b)]) for b in BASES for f in ("sin", "cos", "tan")])

    for base in BASES:
        yield ("base %d, ordinary arguments (each the nearest number with 19 fraction digits): sqrt log10 of "
               "0.5 2 30 123.4567 1/3 10^10+1/7; exp2 exp10 exp of 0.5 -0.75 1/3 -7/3 10.1 1e-5" % base,
               unary(["sqrt", "log10"], ["-"], base,
                     ["0.5", 2, 30, "123.4567", Fraction(1, 3), 10 ** 10 + Fraction(1, 7)]) +
               unary(["exp2", "exp10", "exp"], ["-"], base,
                     ["0.5", "-0.75", Fraction(1, 3), Fraction(-7, 3), "10.1", "1e-5"]))
        yield ("base %d, ordinary angles: 0.5 1 2 30 45 60 123.4567 -0.75 1e-5 1/3 -7/3 and pi/2 (nearest)" % base,
               unary(TRIGONOMETRIC, ["deg", "rad"], base,
                     ["0.5", 1, 2, 30, 45, 60, "123.4567", "-0.75", "1e-5", Fraction(1, 3), Fraction(-7, 3),
                      halfPi]))
        yield ("base %d, the Arc keys: asin acos of 0.5 -0.75 1e-5 1/3 -0.9999999; atan acot of 0.5 -0.75 2 "
               "-123.4567 1e-5 1/3; acsc asec of 2 -1.5 123.4567 -10/3 1.0000001" % base,
               unary(["asin", "acos"], ["deg", "rad"], base, ["0.5", "-0.75", "1e-5", Fraction(1, 3), "-0.9999999"]) +
               unary(["atan", "acot"], ["deg", "rad"], base, ["0.5", "-0.75", 2, "-123.4567", "1e-5", Fraction(1, 3)]) +
               unary(["acsc", "asec"], ["deg", "rad"], base, [2, "-1.5", "123.4567", Fraction(-10, 3), "1.0000001"]))
        yield ("base %d, x^N: 1.5^100 2^0.5 123.4567^2.5 0.3^(-7/3) 6768^2.5 (1/3)^-20.5 -1.5^7 -0.75^-3; "
               "HYP of 1 1, 0.5 -0.75, 123.4567 1/3, 10^12 1e-5" % base,
               [("pow", "-", base, [arg(y, base), arg(x, base)]) for y, x in
                [("1.5", 100), (2, "0.5"), ("123.4567", "2.5"), ("0.3", Fraction(-7, 3)), (6768, "2.5"),
                 (Fraction(1, 3), "-20.5"), ("-1.5", 7), ("-0.75", -3)]] +
               [("hypot", "-", base, [arg(a, base), arg(b, base)]) for a, b in
                [(1, 1), ("0.5", "-0.75"), ("123.4567", Fraction(1, 3)), (10 ** 12, "1e-5")]])

    yield ("large angles: 30-digit radians (10^29, 123456789012345678901234567890 and with 19 fraction "
           "digits), 38-digit degrees, 2^128 - 1 in every base, and multiples of 90 degrees among them",
           [(f, "rad", 10, [a]) for f in TRIGONOMETRIC for a in
            ["100000000000000000000000000000", "123456789012345678901234567890",
             "-123456789012345678901234567890.1234567890123456789"]] +
           [(f, "deg", 10, [a]) for f in TRIGONOMETRIC for a in
            ["12345678901234567890123456789012345678", "-99999999999999999999999999999999999999.9999999999999999999",
             "90000000000000000000000000000000000000", "90000000000000000000000000000000000090"]] +
           [(f, u, b, [arg(LARGEST_INTEGER, b)]) for b in BASES for f in ("sin", "cos", "tan") for u in
            ("deg", "rad")] +
           [(f, "rad", 16, ["-FEDCBA9876543210FEDCBA98.7654321"]) for f in ("sin", "cot")])
    yield ("arguments with 19 fraction digits: 1 less one unit of the last place and the smallest positive "
           "number, in every base",
           [(f, u, b, [a]) for b in BASES for a in ("0." + DIGITS[b - 1] * 19, "0." + "0" * 18 + "1")
            for f, u in [("sqrt", "-"), ("log10", "-"), ("exp", "-"), ("sin", "rad"), ("tan", "deg"),
                         ("asin", "rad"), ("acos", "deg"), ("acot", "rad")]])

    yield ("ties and exact results: 2^-20 (base 10) is 0.00000095367431640625; a tie in base 16 is "
           "2^-77 = 2^-4D, in base 8 2^-58 = 2^-72, in base 2 2^-20 = 2^-10100; 0.00000025^2.5 and "
           "-0.0005^5 are 3.125e-17, 0.05^10 is 9.765625e-14; -2^-77 in base 16 as (-0.8)^4D",
           [("exp2", "-", 10, ["-20"]), ("exp2", "-", 16, ["-4D"]), ("exp2", "-", 8, ["-72"]),
            ("exp2", "-", 2, ["-10100"]), ("pow", "-", 10, ["0.00000025", "2.5"]),
            ("pow", "-", 10, ["-0.0005", "5"]), ("pow", "-", 10, ["0.05", "10"]), ("pow", "-", 16, ["-0.8", "4D"]),
            ("pow", "-", 16, ["0.8", "4D"]), ("pow", "-", 2, ["0.1", "10100"])])
    yield ("exact powers and logarithms: 10^-3 10^-19 10^-20 10^38 2^127 2^-64 2^-65 (the last rounds to 0), "
           "log 1000 0.001 1 10^38 10^-19, 16^0.75 0.0001^0.25 4^0.5 0.25^-0.5 (-2)^-3",
           [("exp10", "-", 10, [x]) for x in ("-3", "-19", "-20", "38")] +
           [("exp2", "-", 10, [x]) for x in ("127", "-64", "-65")] +
           [("exp10", "-", 16, ["-3"]), ("exp2", "-", 16, ["-10"])] +
           [("log10", "-", b, [arg(x, b)]) for b in BASES for x in (1000, 1, 10 ** 38)] +
           [("log10", "-", 10, ["0.001"]), ("log10", "-", 10, ["0.0000000000000000001"])] +
           [("pow", "-", b, [arg(y, b), arg(x, b)]) for b in BASES for y, x in
            [(16, "0.75"), ("0.0001", "0.25"), (4, "0.5"), ("0.25", "-0.5"), (-2, -3)]])
    yield ("square roots of perfect squares: 144 0.0625 1.44 0.04(hex) (2^64-1)^2, and 2^128 - 1 whose root "
           "rounds up to 2^64; HYP of 3 4, 0.3 0.4, -5 12",
           [("sqrt", "-", b, [arg(x, b)]) for b in BASES for x in (144, "0.0625", (2 ** 64 - 1) ** 2,
                                                                    LARGEST_INTEGER)] +
           [("sqrt", "-", 10, ["1.44"]), ("sqrt", "-", 16, ["0.04"]), ("sqrt", "-", 8, ["0.2"])] +
           [("hypot", "-", 10, [a, b]) for a, b in [("3", "4"), ("0.3", "0.4"), ("-5", "12")]] +
           [("hypot", "-", 16, ["3", "-4"])])
    yield ("the Arc keys at 0, 1/2 and 1 in degrees (exact), and at 0 and 1 in radians",
           [(f, u, b, [arg(x, b)]) for f in INVERSE for u in ("deg", "rad") for b in (10, 16)
            for x in (0, "0.5", "-0.5", 1, -1, 2, -2)])
    yield ("results the 80-bit float's display cut: e^-30 0.05^10; the smallest results: e^-44 (shows "
           "0.0000000000000000001) e^-45 (0) 10^-19",
           [("exp", "-", 10, ["-30"]), ("pow", "-", 10, ["0.05", "10"]), ("exp", "-", 10, ["-44"]),
            ("exp", "-", 10, ["-45"]), ("exp", "-", 16, ["-2C"]), ("exp", "-", 16, ["-36"])])

    exactDegrees = [0, 30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 270, 300, 315, 330, 360, 720, -30, -45, -90,
                    -180, -270, 36000030, "-0"]
    yield ("exact degrees 0 30 45 60 90 120 135 150 180 210 225 270 300 315 330 360 720 -30 -45 -90 -180 -270 "
           "36000030 -0: exact zeros, halves, ones and poles",
           [(f, "deg", b, [x if x == "-0" else arg(x, b)]) for f in TRIGONOMETRIC for b in (10, 16) for x in
            exactDegrees] +
           [(f, "deg", b, [arg(x, b)]) for f in TRIGONOMETRIC for b in (2, 8) for x in (90, 180, -30)])
    yield ("near the poles: 90 180 270 degrees -+ one unit of the last place, and radians 0 (a pole of csc and "
           "cot) and -0",
           [(f, "deg", 10, [a]) for f in ("tan", "csc", "sec", "cot") for a in
            ["89.9999999999999999999", "90.0000000000000000001", "179.9999999999999999999",
             "180.0000000000000000001", "-0.0000000000000000001", "269.9999999999999999999"]] +
           [(f, "rad", b, [x]) for f in TRIGONOMETRIC for b in (10, 2) for x in ("0", "-0")])
    yield ("domain edges: sqrt of 0 -0 and the smallest negative, log of 0 and negatives, asin acos of ±1 and "
           "just beyond, acsc asec of ±1 and just within, 0 for acsc asec",
           [("sqrt", "-", b, [x]) for b in (10, 16) for x in ("0", "-0", "-0.0000000000000000001", "-4")] +
           [("log10", "-", b, [x]) for b in (10, 16) for x in ("0", "-0", "-1", "-0.0000000000000000001")] +
           [(f, u, b, [x]) for f in ("asin", "acos") for u in ("deg", "rad") for b in (10, 16) for x in
            ("1", "-1", "1.0000000000000000001", "-1.0000000000000000001")] +
           [(f, u, b, [x]) for f in ("acsc", "asec") for u in ("deg", "rad") for b in (10, 16) for x in
            ("1", "-1", "0.9999999999999999999", "-0." + DIGITS[b - 1] * 19, "0")])

    twoTo64 = str(2 ** 64)
    largest = str(LARGEST_INTEGER)
    yield ("the largest integer part, 2^128 - 1 = 340282366920938463463374607431768211455: 2^127.99.., 2^128, "
           "10^38.5, 10^38.6, e^88, e^89, 2^64^2, (2^64-1)^2, (-2)^127, (-2)^129, (1+10^-19)^(10^19), "
           "(1+10^-19)^(10^30), 1^(10^38), (-1)^(10^30+1); HYP of 2^128-1 with 0, with 2^64 (just below) and "
           "with a b that rounds up across 2^128",
           [("exp2", "-", 10, ["127.9999999999999999999"]), ("exp2", "-", 10, ["128"]),
            ("exp2", "-", 16, ["7F.FFFFFFFFFFFFFFFFFFF"]), ("exp2", "-", 16, ["80"]),
            ("exp2", "-", 2, ["1111111.1111111111111111111"]), ("exp2", "-", 8, ["177.7777777777777777777"]),
            ("exp10", "-", 10, ["38.5"]), ("exp10", "-", 10, ["38.6"]), ("exp10", "-", 10, ["39"]),
            ("exp", "-", 10, ["88"]), ("exp", "-", 10, ["89"]), ("exp", "-", 10, [largest]),
            ("exp2", "-", 10, ["-" + largest]),
            ("pow", "-", 10, ["2", "127.9999999999999999999"]), ("pow", "-", 10, ["2", "128"]),
            ("pow", "-", 10, [twoTo64, "2"]), ("pow", "-", 10, [str(2 ** 64 - 1), "2"]),
            ("pow", "-", 10, ["-2", "127"]), ("pow", "-", 16, ["-2", "7F"]), ("pow", "-", 10, ["-2", "129"]),
            ("pow", "-", 10, ["1.0000000000000000001", "10000000000000000000"]),
            ("pow", "-", 10, ["0.9999999999999999999", "-10000000000000000000"]),
            ("pow", "-", 10, ["1.0000000000000000001", "1000000000000000000000000000000"]),
            ("pow", "-", 10, ["1", "100000000000000000000000000000000000000"]),
            ("pow", "-", 10, ["-1", "1000000000000000000000000000001"]),
            ("pow", "-", 10, ["0.5", largest]),
            ("hypot", "-", 10, [largest, "0"]), ("hypot", "-", 10, [largest, twoTo64]),
            ("hypot", "-", 10, [largest, arg(acrossLargest(10), 10)]),
            ("hypot", "-", 16, [arg(LARGEST_INTEGER, 16), arg(acrossLargest(16), 16)]),
            ("hypot", "-", 10, [largest, largest])])
    yield ("x^N of the bases one unit of the last place either side of 1, to the powers ±base^19 and "
           "±base^18: (1 - base^-19)^(base^19) is near 1/e. The size of such a power is not that of the "
           "exponent times log2 of a 53-bit base",
           [("pow", "-", b, [y, x]) for b in BASES
            for y in ("0." + DIGITS[b - 1] * 19, "1." + "0" * 18 + "1", "-0." + DIGITS[b - 1] * 19)
            for x in ("1" + "0" * 19, "-1" + "0" * 19, "1" + "0" * 18, "-1" + "0" * 18)])
    yield ("x^N at zero and negative bases: 0^0 0^-1 0^2 0^0.5 (-2)^3 (-2)^0.5 (-8)^(1/3 nearest) (-1)^0 "
           "(-0.5)^-2 (-0)^-1",
           [("pow", "-", b, [y, x]) for b in (10, 16) for y, x in
            [("0", "0"), ("0", "-1"), ("0", "2"), ("0", "0.5"), ("-2", "3"), ("-2", "0.5"),
             ("-8", arg(Fraction(1, 3), b)), ("-1", "0"), ("-0.5", "-2"), ("-0", "-1")]])


HEADER = """\
# Reference results of the exact mode's function keys.
# Written by make_exact_reference.py (next to this file); do not edit by hand, rerun it.
#
# Each row is the exact function of its exact argument(s), rounded once to the nearest number with 19
# fraction digits in the row's base, a tie away from zero. Truth: mpmath at 256 bits, checked at 512 bits
# (plus the arguments' binary size in extra bits); exact rationals (2^k, 10^k, x^(p/q) of perfect q-th
# powers, log10 of 10^k, square roots of perfect squares, sin cos tan at multiples of 30 and 45 degrees, the
# Arc keys at 0, 1/2 and 1) are computed exactly.
#
# Row:    FUNCTION UNIT BASE ARG... RESULT, fields separated by single spaces; '#' starts a comment line.
# ARG:    a number written in BASE (2, 8, 10 or 16): optional '-', digits 0-9 A-F, optional '.' and at most 19
#         fraction digits. pi takes none, pow (BASE^EXPONENT) and hypot two, every other function one.
# RESULT: the display's text in BASE ('-' sign, the fraction's ending zeros dropped, 0 without a sign), or
#         error: outside the domain, a pole, or an integer part beyond 2^128 - 1.
# UNIT:   deg or rad for sin cos tan csc sec cot (the angle) and asin acos atan acsc asec acot (the result:
#         asin and acsc in [-90, 90] degrees, acos and asec in [0, 180], atan in (-90, 90), acot x =
#         atan2(1, x) in (0, 180)); - for the others.
# The comment before each group names its arguments in decimal; where the number has no exact form in the
# base, the argument is the number with 19 fraction digits nearest it.
"""


def main():
    lines = [HEADER]
    seen = set()
    for comment, cases in groups():
        rows = []
        for name, unit, base, args in cases:
            key = (name, unit, base, tuple(args))
            if key in seen:
                continue
            seen.add(key)
            rows.append(referenceRow((name, unit, base, args)))
        lines.append("#\n# %s\n" % comment)
        lines.extend(row + "\n" for row in rows)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "exact_reference.txt")
    with open(path, "w") as table:
        table.write("".join(lines))


if __name__ == "__main__":
    main()
