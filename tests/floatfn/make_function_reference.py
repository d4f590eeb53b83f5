#!/usr/bin/python3
"""Writes function_reference.txt: reference results of the calculator's function keys on 80-bit floats.

Each row is the exact mathematical function of an exact 80-bit argument, rounded once to the nearest 80-bit
value (ties to even; gradual underflow below 2^-16382; a value at or above the largest finite plus half an
ulp becomes infinity). The truth comes from mpmath, not from the calculator: every result that is not an
exact rational is computed at 256 bits and again at 512 bits (plus as many bits again as the argument's
binary exponent, so that reducing a huge angle loses nothing), both are rounded to 80 bits with the exact
integer routine below, and the script stops with an error unless the two agree. Results that are exact
rationals (integer powers, sin 30 degrees, log10 of a power of ten, the poles) are computed exactly, so no
row can sit on a rounding tie that an approximation might land on either side of; every other result is
irrational and cannot be a tie.

Run it with Debian's mpmath (the calculator's build does not need it: the table is committed):
    apt-get install python3-mpmath
    /usr/bin/python3 tests/floatfn/make_function_reference.py
It prints nothing and rewrites function_reference.txt next to itself. It uses no randomness, so a second run
gives the same file; it takes a few seconds.
"""

import math
import os
from fractions import Fraction

import mpmath

mp = mpmath.mp

BASE_PRECISION = 256
CHECK_PRECISION = 512

# ----- The 80-bit format --------------------------------------------------------------------------------
#
# A finite non-negative 80-bit value is numbered by its ordinal, biasedExponent * 2^63 + (significand without
# the integer bit); the numbering is monotonic across the subnormal/normal boundary, so the next value up or
# down is the ordinal plus or minus one.

EXPONENT_BIAS = 16383
MAX_BIASED_EXPONENT = 0x7FFE
SUBNORMAL_QUANTUM_EXPONENT = -16445  # 2^(1 - 16383 - 63)
INTEGER_BIT = 1 << 63
MAX_ORDINAL = (MAX_BIASED_EXPONENT << 63) | (INTEGER_BIT - 1)


class Float80:
    """An exact finite 80-bit value: sign (0 or 1) and ordinal of its magnitude."""

    def __init__(self, sign, ordinal):
        assert 0 <= ordinal <= MAX_ORDINAL
        self.sign = sign
        self.ordinal = ordinal

    def fields(self):
        biased = self.ordinal >> 63
        fraction = self.ordinal & (INTEGER_BIT - 1)
        significand = fraction | INTEGER_BIT if biased else fraction
        return biased, significand

    def value(self):
        biased, significand = self.fields()
        exponent = max(biased, 1) - EXPONENT_BIAS - 63
        magnitude = Fraction(significand) * Fraction(2) ** exponent
        return -magnitude if self.sign else magnitude

    def text(self):
        biased, significand = self.fields()
        return "%s%04x:%016x" % ("-" if self.sign else "+", biased, significand)

    def nextUp(self):
        """The next 80-bit value toward +infinity (from -0 or +0 alike: the smallest subnormal)."""
        if self.sign and self.ordinal > 0:
            return Float80(1, self.ordinal - 1)
        return Float80(0, self.ordinal + 1)

    def nextDown(self):
        return self.negated().nextUp().negated()

    def negated(self):
        return Float80(1 - self.sign, self.ordinal)


class Rounded:
    """The 80-bit rounding of an exact real: a finite Float80, or an infinity (overflow)."""

    def __init__(self, finite=None, infinite=False):
        self.finite = finite
        self.infinite = infinite


def roundFraction(exact):
    """Rounds an exact rational to the nearest 80-bit value, ties to even."""
    if exact == 0:
        return Rounded(Float80(0, 0))
    sign = 1 if exact < 0 else 0
    magnitude = abs(exact)
    # floor(log2 magnitude), from the bit lengths and one exact comparison
    exponent = magnitude.numerator.bit_length() - magnitude.denominator.bit_length()
    if Fraction(2) ** exponent > magnitude:
        exponent -= 1
    quantumExponent = max(exponent - 63, SUBNORMAL_QUANTUM_EXPONENT)
    scaled = magnitude / Fraction(2) ** quantumExponent
    integer = scaled.numerator // scaled.denominator
    remainder = scaled - integer
    if remainder > Fraction(1, 2) or (remainder == Fraction(1, 2) and integer % 2 == 1):
        integer += 1
    if integer == 1 << 64:  # rounding carried into the next binade
        integer = 1 << 63
        quantumExponent += 1
    if integer == 0:
        return Rounded(Float80(sign, 0))
    if quantumExponent + integer.bit_length() > EXPONENT_BIAS + 1:  # at or above 2^16384
        return Rounded(infinite=True)
    if integer < INTEGER_BIT:  # subnormal
        assert quantumExponent == SUBNORMAL_QUANTUM_EXPONENT
        return Rounded(Float80(sign, integer))
    biased = quantumExponent + EXPONENT_BIAS + 63
    return Rounded(Float80(sign, (biased << 63) | (integer - INTEGER_BIT)))


def exactOf(number):
    """The exact rational value of a finite mpf."""
    if not mpmath.isfinite(number):
        raise ValueError("mpmath gave %s" % number)
    sign, mantissa, exponent, _ = number._mpf_
    magnitude = Fraction(mantissa) * Fraction(2) ** exponent
    return -magnitude if sign else magnitude


def arg(exact):
    """The 80-bit value nearest an exact rational (given as a Fraction, an int or a decimal string)."""
    rounded = roundFraction(Fraction(exact))
    assert not rounded.infinite
    return rounded.finite


ZERO = Float80(0, 0)
NEGATIVE_ZERO = Float80(1, 0)
ONE = arg(1)
LARGEST = Float80(0, MAX_ORDINAL)
SMALLEST_SUBNORMAL = Float80(0, 1)

# ----- The functions, each on exact rational arguments at a given precision --------------------------------
#
# A function answers NAN (no real value), POLE (an exact pole: infinity), an exact Fraction or an mpf that
# the caller rounds.

NAN = "nan"
POLE = "pole"


def mpOf(exact):
    return mpmath.mpf(exact.numerator) / exact.denominator


def asMp(number):
    return mpOf(number) if isinstance(number, Fraction) else number


def binaryMagnitude(exact):
    """About log2 |exact|, for sizing the extra working precision that a huge argument needs."""
    if exact == 0:
        return 0
    return max(0, abs(exact).numerator.bit_length() - abs(exact).denominator.bit_length())


def quotient(numerator, denominator):
    if isinstance(denominator, Fraction) and denominator == 0:
        return POLE
    if isinstance(numerator, Fraction) and isinstance(denominator, Fraction):
        return numerator / denominator
    return asMp(numerator) / asMp(denominator)


def sinCosOfTurnFraction(half):
    """sin and cos of pi * half for |half| <= 1/4: an exact Fraction where the value is rational."""
    if half == 0:
        return Fraction(0), Fraction(1)
    if abs(half) == Fraction(1, 6):
        return Fraction(1, 2) * (1 if half > 0 else -1), mpmath.sqrt(3) / 2
    if abs(half) == Fraction(1, 4):
        rootHalf = mpmath.sqrt(2) / 2
        return (rootHalf if half > 0 else -rootHalf), rootHalf
    angle = mp.pi * mpOf(half)
    return mpmath.sin(angle), mpmath.cos(angle)


def sinCosDegrees(degrees):
    """sin and cos of an exact angle in degrees: the angle is reduced exactly, in halves of a turn."""
    halves = degrees / 180  # the angle is pi * halves
    halves -= 2 * math.floor(halves / 2)  # now in [0, 2)
    quarter = math.floor(2 * halves + Fraction(1, 2))  # nearest multiple of pi/2
    s, c = sinCosOfTurnFraction(halves - Fraction(quarter, 2))
    return [(s, c), (c, -s), (-s, -c), (-c, s)][quarter % 4]


def trigonometric(name, unit, x):
    if unit == "deg":
        s, c = sinCosDegrees(x)
    elif x == 0:
        s, c = Fraction(0), Fraction(1)
    else:
        xm = mpOf(x)
        s, c = mpmath.sin(xm), mpmath.cos(xm)
    one = Fraction(1)
    return {
        "sin": lambda: s,
        "cos": lambda: c,
        "tan": lambda: quotient(s, c),
        "csc": lambda: quotient(one, s),
        "sec": lambda: quotient(one, c),
        "cot": lambda: quotient(c, s),
    }[name]()


def inverseTrigonometric(name, unit, x):
    if name in ("asin", "acos") and abs(x) > 1:
        return NAN
    if name in ("acsc", "asec") and abs(x) < 1:
        return NAN
    if (name in ("asin", "atan") and x == 0) or (name in ("acos", "asec") and x == 1):
        return Fraction(0)
    xm = mpOf(x)
    radians = {
        "asin": lambda: mpmath.asin(xm),
        "acos": lambda: mpmath.acos(xm),
        "atan": lambda: mpmath.atan(xm),
        "acsc": lambda: mpmath.asin(1 / xm),
        "asec": lambda: mpmath.acos(1 / xm),
        "acot": lambda: mpmath.atan2(1, xm),
    }[name]()
    return radians * 180 / mp.pi if unit == "deg" else radians


def exactPowerOfTen(x):
    """k if x == 10^k for an integer k >= 0, else None."""
    if x.denominator != 1 or x < 1:
        return None
    k, n = 0, x.numerator
    while n % 10 == 0:
        n //= 10
        k += 1
    return k if n == 1 else None


def isSmallInteger(x):
    return x.denominator == 1 and abs(x) <= 100000


def exponential(name, x, y=None):
    if name == "log10":
        if x < 0:
            return NAN
        if x == 0:
            return POLE
        k = exactPowerOfTen(x)
        return Fraction(k) if k is not None else mpmath.log10(mpOf(x))
    if name == "pow":
        base, exponent = x, y
        assert base > 0
    else:
        base, exponent = {"exp2": Fraction(2), "exp10": Fraction(10), "exp": None}[name], x
    if exponent == 0:
        return Fraction(1)
    if base is not None and isSmallInteger(exponent):
        return base ** int(exponent)  # exact rational
    logBase = mpmath.mpf(1) if base is None else mpmath.log(mpOf(base))
    return mpmath.exp(mpOf(exponent) * logBase)


def evaluate(case, precision):
    name, unit, args = case
    extra = max(binaryMagnitude(a) for a in args) + 16
    with mpmath.workprec(precision + extra):
        if name in ("sin", "cos", "tan", "csc", "sec", "cot"):
            return trigonometric(name, unit, *args)
        if name in ("asin", "acos", "atan", "acsc", "asec", "acot"):
            return inverseTrigonometric(name, unit, *args)
        return exponential(name, *args)


def resultText(result):
    if result == NAN:
        return "nan"
    if result == POLE:
        return "inf"
    exact = result if isinstance(result, Fraction) else exactOf(result)
    rounded = roundFraction(exact)
    if rounded.infinite:
        return "inf"
    if rounded.finite.ordinal == 0:
        return "0"
    return rounded.finite.text()


def referenceRow(case):
    name, unit, args = case
    values = [a.value() for a in args]
    texts = []
    for precision in (BASE_PRECISION, CHECK_PRECISION):
        texts.append(resultText(evaluate((name, unit, values), precision)))
    if texts[0] != texts[1]:
        raise RuntimeError("%s %s %s: %s at %d bits but %s at %d bits" %
                           (name, unit, " ".join(a.text() for a in args), texts[0], BASE_PRECISION, texts[1],
                            CHECK_PRECISION))
    return " ".join([name, unit] + [a.text() for a in args] + [texts[0]])


# ----- The cases ---------------------------------------------------------------------------------------

TRIGONOMETRIC = ["sin", "cos", "tan", "csc", "sec", "cot"]
POLE_PRONE = ["tan", "csc", "sec", "cot"]
UNITS = ["deg", "rad"]


def ordinaryArguments():
    return [arg(x) for x in ("0.5", 1, 2, 30, 45, 60, "123.4567", "-0.75", "1e-5")]


def groups():
    """(comment, [(name, unit, [Float80 arguments])]) in the order of the table."""
    ordinary = ordinaryArguments()
    yield ("ordinary angles 0.5 1 2 30 45 60 123.4567 -0.75 1e-5 (each the nearest 80-bit value)",
           [(f, u, [a]) for f in TRIGONOMETRIC for u in UNITS for a in ordinary])

    exactDegrees = [arg(d) for d in (0, 30, 45, 60, 90, 120, 135, 180, 270, 360, 720, -45, -90, -180, 36000030,
                                     1000000)]
    yield ("exact degrees 0 30 45 60 90 120 135 180 270 360 720 -45 -90 -180 36000030 1e6 and -0; an exact pole "
           "is inf, an exact zero is 0",
           [(f, "deg", [a]) for f in TRIGONOMETRIC for a in exactDegrees + [NEGATIVE_ZERO]])
    yield ("the zero angle in radians: csc and cot have a pole",
           [(f, "rad", [a]) for f in TRIGONOMETRIC for a in (ZERO, NEGATIVE_ZERO)])

    ninety, oneEighty = arg(90), arg(180)
    nearPoles = [ninety.nextDown(), ninety.nextUp(), oneEighty.nextDown(), oneEighty.nextUp()]
    yield ("one ulp below and above 90 and 180 degrees",
           [(f, "deg", [a]) for f in POLE_PRONE for a in nearPoles])

    multiples = [90, 180, 270, -90, -180, 36000000090, 3600000000000000180]
    nearMultiples, fewUlpsAway = [], []
    for multiple in multiples:
        pole = arg(multiple)
        assert pole.value() == multiple
        nearMultiples += [pole.nextDown(), pole.nextUp()]
        fewUlpsAway += [pole.nextDown().nextDown().nextDown(), pole.nextUp().nextUp().nextUp()]
    decimalsAway = [arg(x) for x in ("89.999999999999999", "90.000000000000001", "179.999999999999999",
                                     "180.000000000000001", "269.999999999999999", "270.000000000000001",
                                     "1e-15", "-1e-15", Fraction(1, 2 ** 40), Fraction(-1, 2 ** 40))]
    yield ("near the poles in degrees: one and three ulps below and above 90 180 270 -90 -180 36000000090 "
           "3600000000000000180, 1e-15 below and above 90 180 270 0, and 2^-40 either side of 0",
           [(f, "deg", [a]) for f in ("csc", "sec", "cot") for a in nearMultiples + fewUlpsAway + decimalsAway] +
           [(f, "deg", [a]) for f in ("sin", "cos", "tan") for a in nearMultiples])
    with mpmath.workprec(300):
        halfPi = arg(exactOf(mp.pi / 2))
        pi = arg(exactOf(mp.pi))
    yield ("radians: the 80-bit value nearest pi/2 and its neighbours; the value nearest pi",
           [("tan", "rad", [a]) for a in (halfPi.nextDown(), halfPi, halfPi.nextUp())] +
           [(f, "rad", [pi]) for f in ("sin", "cos", "tan", "cot", "csc")])

    huge = [arg(2 ** 63 - 1), arg(10 ** 19), arg(10 ** 30), LARGEST, arg(10 ** 6), arg(1000)]
    yield ("huge radians 2^63-1 1e19 1e30(nearest) largest-finite 1e6 1e3 and their negatives for sin; "
           "sin 9223372036854775807 = 0.53033526622022379922156...",
           [(f, "rad", [a]) for f in ("sin", "cos", "tan") for a in huge] +
           [("sin", "rad", [a.negated()]) for a in huge[:4]])
    yield ("the largest finite value as degrees",
           [(f, "deg", [LARGEST]) for f in ("sin", "cos", "tan")])

    tiny = arg(Fraction(1, 2 ** 16400))
    yield ("tiny angles: 2^-16400 (subnormal) and the smallest subnormal; csc of them overflows",
           [(f, u, [a]) for f in ("sin", "tan", "cos", "csc") for u in UNITS for a in (tiny, SMALLEST_SUBNORMAL)])

    below, above = ONE.nextDown(), ONE.nextUp()
    nearOne = [ONE, below, above, ONE.negated(), below.negated(), above.negated()]
    common = [ZERO, NEGATIVE_ZERO, arg("0.5"), arg("-0.5"), arg("1e-5"), arg("-0.75"), arg(2), arg(-2)]
    yield ("asin acos: 0 -0 0.5 -0.5 1e-5 -0.75 2 -2, then 1, 1 -+ one ulp, -1, -1 +- one ulp (inside, outside)",
           [(f, u, [a]) for f in ("asin", "acos") for u in UNITS for a in common + nearOne])
    yield ("acsc asec: 0 0.5 -0.75 (no value) 2 -2 1.5 -1.5 1e30 -1e30 (nearest), then 1 and -1 and their "
           "neighbours as above",
           [(f, u, [a]) for f in ("acsc", "asec") for u in UNITS
            for a in [ZERO, arg("0.5"), arg("-0.75"), arg(2), arg(-2), arg("1.5"), arg("-1.5"), arg(10 ** 30),
                      arg(-10 ** 30)] + nearOne])
    yield ("atan acot: 0 -0 0.5 -0.5 1e-5 -0.75 2 -2 1 -1 1e30 -1e30 largest -largest",
           [(f, u, [a]) for f in ("atan", "acot") for u in UNITS
            for a in common + [ONE, ONE.negated(), arg(10 ** 30), arg(-10 ** 30), LARGEST, LARGEST.negated()]])

    yield ("exp10 of 0..19, 27 (10^27 is exact), 28 (the first inexact power of ten)",
           [("exp10", "-", [arg(k)]) for k in list(range(20)) + [27, 28]])
    yield ("exp10 of fractions and at the ends of the range: 0.5 -1 0.1 1/3 2.5 1e-5 -0 4932 4933 -4931 -4940 "
           "-4950 -4951",
           [("exp10", "-", [arg(x)]) for x in ("0.5", -1, "0.1", Fraction(1, 3), "2.5", "1e-5")] +
           [("exp10", "-", [NEGATIVE_ZERO])] +
           [("exp10", "-", [arg(x)]) for x in (4932, 4933, -4931, -4940, -4950, -4951)])
    twoToThe14 = arg(16384)
    yield ("exp2: 0 1 10 63 64 -1 0.5 -0.5 0.1 16383, 16384 less one ulp, 16384 (overflow), -16382 (smallest "
           "normal), -16440, -16445 (smallest subnormal), -16445.5, -16446 (a tie, to even: 0)",
           [("exp2", "-", [arg(x)]) for x in (0, 1, 10, 63, 64, -1, "0.5", "-0.5", "0.1", 16383)] +
           [("exp2", "-", [twoToThe14.nextDown()]), ("exp2", "-", [twoToThe14])] +
           [("exp2", "-", [arg(x)]) for x in (-16382, -16440, -16445, "-16445.5", -16446)])
    yield ("exp: 0 1 8 -1 0.5 1e-5 0.1 11356 11357 (overflow) -11355 -11356 -11390 -11399 -11400 (rounds to 0)",
           [("exp", "-", [arg(x)]) for x in (0, 1, 8, -1, "0.5", "1e-5", "0.1", 11356, 11357, -11355, -11356,
                                              -11390, -11399, -11400)])
    yield ("log10: 1 10 100 2 1e18 1e27 0.001 0.1 0.5 123.4567 largest smallest-subnormal, 1 + one ulp, 0 and "
           "-0 (inf), -1 (nan)",
           [("log10", "-", [a]) for a in
            [arg(x) for x in (1, 10, 100, 2, 10 ** 18, 10 ** 27, "0.001", "0.1", "0.5", "123.4567")] +
            [LARGEST, SMALLEST_SUBNORMAL, ONE.nextUp(), ZERO, NEGATIVE_ZERO, arg(-1)]])

    quotientArgument = arg(arg("429.06").value() / 6)
    powers = [
        (arg("1.5"), arg(100)),
        (arg(6768), arg("2.5")),
        (arg(2), arg("0.5")),
        (arg(10), arg(18)),
        (quotientArgument, arg("0.1")),
        (arg("123.4567"), arg("2.5")),
        (arg(4), arg("0.5")),
        (arg(8), arg(Fraction(1, 3))),
        (arg(2), arg(-1)),
        (arg("0.1"), arg(3)),
        (arg("123.4567"), arg(0)),
        (arg(1), arg(10 ** 30)),
        (arg("0.5"), arg(16440)),
        (arg(10), arg(-4940)),
        (arg("0.1"), arg("4940.5")),
        (arg(10), arg(5000)),
        (arg("1.5"), arg("30000.25")),
        (LARGEST, arg("0.5")),
    ]
    yield ("pow: 1.5^100 6768^2.5 2^0.5 10^18 (429.06/6)^0.1 123.4567^2.5 4^0.5 8^(1/3) 2^-1 0.1^3 "
           "123.4567^0 1^1e30, subnormal 0.5^16440 10^-4940 0.1^4940.5, overflow 10^5000 1.5^30000.25, "
           "largest^0.5; (429.06/6) is the 80-bit quotient of the value nearest 429.06 by 6",
           [("pow", "-", [b, e]) for b, e in powers])


HEADER = """\
# Reference results of the calculator's function keys on 80-bit floats.
# Written by make_function_reference.py (next to this file); do not edit by hand, rerun it.
#
# Each row is the exact function of its exact 80-bit argument(s), rounded once to the nearest 80-bit value,
# ties to even, with gradual underflow and overflow to infinity at the largest finite plus half an ulp.
# Truth: mpmath at 256 bits, checked at 512 bits (plus the argument's binary exponent in extra bits for huge
# angles); exact rationals (integer powers, log10 of 10^k, sin 30 degrees, the poles) are computed exactly.
#
# Row:    FUNCTION UNIT ARG [ARG2] RESULT, fields separated by single spaces; '#' starts a comment line.
# Value:  +3fff:8000000000000000 = sign, biased exponent (4 hex digits), colon, significand with its integer
#         bit (16 hex digits); that one is 1.0. Value = significand * 2^(exponent - 16383 - 63), exponent 0
#         meaning subnormal (significand * 2^-16445).
# RESULT: an 80-bit value, or nan (no real value), inf (a pole or an overflow; either sign accepted) or 0
#         (an exact zero or an underflow to zero; either sign accepted).
# UNIT:   deg or rad for sin cos tan csc sec cot (the angle) and asin acos atan acsc asec acot (the result:
#         principal values, asin and acsc in [-90, 90] degrees, acos and asec in [0, 180], atan in (-90, 90),
#         acot x = atan2(1, x) in (0, 180)); - for log10 exp2 exp10 exp and pow (BASE EXPONENT, BASE > 0).
# The comment before each group names its arguments in decimal; each is the 80-bit value nearest that number
# (exactly it where it is representable).
"""


def main():
    lines = [HEADER]
    seen = set()
    for comment, cases in groups():
        rows = []
        for name, unit, args in cases:
            key = (name, unit, tuple(a.text() for a in args))
            if key in seen:
                continue
            seen.add(key)
            rows.append(referenceRow((name, unit, args)))
        lines.append("#\n# %s\n" % comment)
        lines.extend(row + "\n" for row in rows)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "function_reference.txt")
    with open(path, "w") as table:
        table.write("".join(lines))


if __name__ == "__main__":
    main()
