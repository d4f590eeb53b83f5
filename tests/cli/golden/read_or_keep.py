#!/usr/bin/python3
"""Prints the golden lines of read_or_keep.txt: which number a function key takes when the current number is
kept apart from the display's text.

After π, MR and a base switch the display shows digits while the calculator keeps a number behind them (π's
full 80-bit value, the memory's float, the float from before the switch). In Floating Point mode √, log, 2^x,
10^x, e^x and x^2 read the float anew from the displayed digits; the trigonometric keys and their inverses
take the kept float, and so does 1/x, which divides as = does. Without Floating Point every function key
computes exactly from the number the display shows, and x^2 and 1/x are the exact product and quotient; there
a line is printed wherever the kept float would have given another display. The script prints a line only
where the two ways give different displays, so each line tells them apart; a key that shows the same either
way is named in the comment above its group instead.

Nothing is taken from the calculator. The script models each step with exact rationals (Python's fractions)
and mpmath:
- a shown text is read as the calculator's float reading does: the integer digits accumulate from the left
  and the fraction digits from the right, each multiplication, addition and division rounded to nearest
  (ties to even) with a 64-bit significand, and the two parts are added with one more such rounding;
- π's float is the exact π rounded to nearest with 64 bits, and without Floating Point π shows the number
  nearest π with 19 fraction digits; the memory's float is the float sum or difference of the floats of the
  numbers added;
- in Floating Point each function is worked out by mpmath at 400 bits (sines and cosines of degrees through
  sinpi and cospi) and rounded once to nearest with 64 bits, as the calculator's correctly rounded functions
  are; without it, the function of the exact shown value is worked out by mpmath at 400 bits and again at
  800, and both are rounded once to nearest with 19 fraction digits in the base, a tie away from zero (the
  script stops unless the two agree);
- a float is written as the display writes it: the sign, the integer part, then 19 fraction digits, each
  found by multiplying the rest by the base and cutting the product toward zero to 64 bits; the last digit
  of a 1/x is raised by one; then the float tidying rules cut a run of nine zeros from the fourth digit on,
  round up a run of nine of the base's top digit, and drop the zeros that end the fraction;
- an exact number changed to another base is rounded to nearest on its 19th digit, a tie away from zero;
  an exact product is rounded half up on its 20th digit, and an exact quotient is cut after its 19th digit
  and raised by one unit there when more digits follow.

    python3 tests/cli/golden/read_or_keep.py > tests/cli/golden/read_or_keep.txt

writes the whole file, its comments included.
"""

import textwrap
from fractions import Fraction as F

import mpmath

mpmath.mp.prec = 400

DIGITS = "0123456789ABCDEF"
SIGNIFICAND_BITS = 64
OUT_OF_RANGE = "** The output is out of range **            "


# ---- 80-bit floats as exact rationals


def _exponent(magnitude):
    """e with 2^e <= magnitude < 2^(e+1), for a positive rational."""
    e = magnitude.numerator.bit_length() - magnitude.denominator.bit_length()
    if magnitude < F(2) ** e:
        e -= 1
    return e


def round64(value, toward_zero=False):
    """`value` rounded to a 64-bit significand: to nearest, ties to even, or toward zero."""
    if value == 0:
        return F(0)
    sign = -1 if value < 0 else 1
    magnitude = abs(value)
    scale = F(2) ** (SIGNIFICAND_BITS - 1 - _exponent(magnitude))
    scaled = magnitude * scale
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if not toward_zero and (rest > F(1, 2) or (rest == F(1, 2) and whole % 2 == 1)):
        whole += 1
    return sign * whole / scale


def text_to_float(text, base):
    """A display text read as the calculator reads it."""
    negative = text.startswith("-")
    text = text.lstrip("-")
    integer, _, fraction = text.partition(".")
    whole = F(0)
    for character in integer:
        whole = round64(round64(whole * base) + DIGITS.index(character))
    part = F(0)
    for character in reversed(fraction):
        part = round64(round64(part + DIGITS.index(character)) / base)
    value = round64(whole + part)
    return -value if negative else value


def to_fraction(value):
    """An mpmath number as the exact rational it is."""
    value = mpmath.mpf(value)
    mantissa, exponent = value.man_exp
    return (-1 if value < 0 else 1) * F(mantissa) * F(2) ** exponent


PI80 = round64(to_fraction(mpmath.pi))


# ---- the display


def _whole_text(whole, base):
    text = ""
    while True:
        text = DIGITS[whole % base] + text
        whole //= base
        if whole == 0:
            return text


def _add_unit(digits, base):
    """Adds one to the digit string `digits` (integer digits only) in `base`; it may grow by a digit."""
    digits = list(digits)
    place = len(digits) - 1
    while place >= 0:
        value = DIGITS.index(digits[place]) + 1
        if value < base:
            digits[place] = DIGITS[value]
            return "".join(digits)
        digits[place] = "0"
        place -= 1
    return "1" + "".join(digits)


def tidy_float(text, base, reciprocal):
    """The float tidying rules on a text with a point and 19 fraction digits."""
    negative = text.startswith("-")
    integer, _, fraction = text.lstrip("-").partition(".")
    top = DIGITS[base - 1]
    removed = False
    if not reciprocal and fraction[:9] == "0" * 9:
        fraction, removed = "", True
    else:
        for place in range(len(fraction)):
            if place >= 3 and fraction[place:place + 9] == "0" * 9:
                fraction = fraction[:place]
                break
            if fraction[place:place + 9] == top * 9:
                raised = _add_unit(integer + fraction[:place], base)
                integer, fraction = raised[:len(raised) - place], raised[len(raised) - place:]
                break
    fraction = fraction.rstrip("0")
    if not fraction:
        removed = True
    if negative and removed and set(integer) == {"0"}:
        negative = False
    return ("-" if negative else "") + integer + ("." + fraction if fraction else "")


def float_to_text(value, base, reciprocal=False):
    """A float (None for a NaN or an infinity) as the display writes it."""
    if value is None:
        return OUT_OF_RANGE
    negative = value < 0
    magnitude = abs(value)
    whole = magnitude.numerator // magnitude.denominator
    if whole >= 2**63:
        return OUT_OF_RANGE
    integer = ("-" if negative else "") + _whole_text(whole, base)
    rest = magnitude - whole
    if rest < F(1, 2**149):
        return integer
    if len(integer) > 18:
        return OUT_OF_RANGE
    digits = ""
    for _ in range(19):
        rest = round64(rest * base, toward_zero=True)
        digit = rest.numerator // rest.denominator
        digits += DIGITS[digit]
        rest -= digit
    if reciprocal and digits[-1] != DIGITS[base - 1]:
        digits = digits[:-1] + DIGITS[DIGITS.index(digits[-1]) + 1]
    return tidy_float(integer + "." + digits, base, reciprocal)


# ---- exact numbers


def exact_value(text, base):
    negative = text.startswith("-")
    integer, _, fraction = text.lstrip("-").partition(".")
    value = F(int(integer, base))
    for place, digit in enumerate(fraction, start=1):
        value += F(DIGITS.index(digit), base**place)
    return -value if negative else value


def exact_text(value, base, places):
    """An exact value with a whole number of units 1/base^places, written without the zeros that end it."""
    units = value * base**places
    assert units.denominator == 1
    negative, units = units < 0, abs(units.numerator)
    integer, fraction = divmod(units, base**places)
    digits = _whole_text(fraction, base).rjust(places, "0").rstrip("0") if places else ""
    return ("-" if negative else "") + _whole_text(integer, base) + ("." + digits if digits else "")


def converted(value, base):
    """An exact value changed to `base`: 19 fraction digits, rounded to nearest with a tie away from zero."""
    units = abs(value) * base**19
    whole = units.numerator // units.denominator
    if units - whole >= F(1, 2):
        whole += 1
    return exact_text(F(whole, base**19) * (1 if value >= 0 else -1), base, 19)


def exact_square(value, base):
    """The exact mode's x^2: rounded half up on the 20th fraction digit."""
    units = value * value * base**19
    whole = units.numerator // units.denominator
    if units - whole >= F(1, 2):
        whole += 1
    return exact_text(F(whole, base**19), base, 19)


def exact_reciprocal(value, base):
    """The exact mode's 1/x: cut after the 19th digit, raised there when more digits follow."""
    units = abs(1 / value) * base**19
    whole = units.numerator // units.denominator
    if units != whole:
        whole += 1
    return exact_text(F(whole, base**19) * (1 if value > 0 else -1), base, 19)


# ---- the functions, correctly rounded


def _mpf(value):
    return mpmath.mpf(value.numerator) / value.denominator


def _rounded(result):
    if not mpmath.isfinite(result):
        return None
    return round64(to_fraction(result))


def function(key, x, unit="deg", arc=False):
    """The 80-bit result of a function key on the float x (None where the display shows out of range)."""
    if key == "sqrt":
        return None if x < 0 else _rounded(mpmath.sqrt(_mpf(x)))
    if key == "log":
        return None if x <= 0 else _rounded(mpmath.log10(_mpf(x)))
    if key == "2^x":
        return _rounded(mpmath.power(2, _mpf(x)))
    if key == "10^x":
        return _rounded(mpmath.power(10, _mpf(x)))
    if key == "e^x":
        return _rounded(mpmath.exp(_mpf(x)))
    if key == "x^2":
        return round64(x * x)
    if key == "1/x":
        return None if x == 0 else round64(1 / x)
    if arc:
        return _inverse(key, x, unit)
    if unit == "deg":
        sine, cosine = mpmath.sinpi(_mpf(x) / 180), mpmath.cospi(_mpf(x) / 180)
    else:
        sine, cosine = mpmath.sin(_mpf(x)), mpmath.cos(_mpf(x))
    ratio = {"sin": (sine, 1), "cos": (cosine, 1), "tan": (sine, cosine), "csc": (1, sine), "sec": (1, cosine),
             "cot": (cosine, sine)}[key]
    if ratio[1] == 0:
        return None
    result = _rounded(mpmath.mpf(ratio[0]) / ratio[1])
    return F(0) if result == 0 else result


def _arc(key, x, unit):
    """The principal value of an Arc key at x, at mpmath's precision, or None outside its domain."""
    value = _mpf(x)
    if key in ("csc", "sec"):
        if abs(x) < 1:
            return None
        value = 1 / value
    if key in ("sin", "cos", "csc", "sec") and abs(value) > 1:
        return None
    radians = {"sin": mpmath.asin, "csc": mpmath.asin, "cos": mpmath.acos, "sec": mpmath.acos,
               "tan": mpmath.atan, "cot": lambda v: mpmath.atan2(1, v)}[key](value)
    return radians * 180 / mpmath.pi if unit == "deg" else radians


def _inverse(key, x, unit):
    angle = _arc(key, x, unit)
    if angle is None:
        return None
    result = _rounded(angle)
    return F(0) if result == 0 else result


# ---- the exact mode's functions, rounded once to 19 fraction digits


def _grid_text(result, base):
    """An mpmath result rounded to nearest with 19 fraction digits in `base`, a tie away from zero."""
    if result is None or not mpmath.isfinite(result):
        return OUT_OF_RANGE
    units = to_fraction(result) * base**19
    whole = abs(units.numerator) // units.denominator
    if abs(units) - whole >= F(1, 2):
        whole += 1
    if whole // base**19 >= 2**128:
        return OUT_OF_RANGE
    return exact_text(F(whole, base**19) * (1 if units >= 0 else -1), base, 19)


def _exact_at(key, x, unit, arc):
    """The function of the exact x at mpmath's current precision, or None where it has no value."""
    value = _mpf(x)
    if key == "sqrt":
        return None if x < 0 else mpmath.sqrt(value)
    if key == "log":
        return None if x <= 0 else mpmath.log10(value)
    if key in ("2^x", "10^x"):
        return mpmath.power(2 if key == "2^x" else 10, value)
    if key == "e^x":
        return mpmath.exp(value)
    if arc:
        return _arc(key, x, unit)
    if unit == "deg":
        turns = (x % 360) / 180
        assert turns.denominator != 1 and turns.denominator != 2, "no multiple of 90 degrees is modelled"
        angle = mpmath.mpf(turns.numerator) / turns.denominator
        sine, cosine = mpmath.sinpi(angle), mpmath.cospi(angle)
    else:
        sine, cosine = mpmath.sin(value), mpmath.cos(value)
    numerator, denominator = {"sin": (sine, 1), "cos": (cosine, 1), "tan": (sine, cosine), "csc": (1, sine),
                              "sec": (1, cosine), "cot": (cosine, sine)}[key]
    return mpmath.mpf(numerator) / denominator


def exact_function(key, x, base, unit="deg", arc=False):
    """The exact mode's display after a function key on the exact shown value x."""
    if key == "x^2":
        return exact_square(x, base)
    if key == "1/x":
        return OUT_OF_RANGE if x == 0 else exact_reciprocal(x, base)
    texts = []
    for precision in (400, 800):
        with mpmath.workprec(precision):
            texts.append(_grid_text(_exact_at(key, x, unit, arc), base))
    assert texts[0] == texts[1], (key, x, texts)
    return texts[0]


# ---- the lines

BASES = {"dec": 10, "hex": 16, "oct": 8, "bin": 2}
READS_DISPLAY = ("sqrt", "log", "2^x", "10^x", "e^x")
TRIGONOMETRIC = ("sin", "cos", "tan", "csc", "sec", "cot")


class Kept:
    """A way to a number kept apart from the display: its mode, keys, base, shown text and kept float."""

    def __init__(self, floating, keys, base, shown, kept):
        self.floating, self.keys, self.base, self.shown, self.kept = floating, keys, base, shown, kept


def contexts(floating):
    """The kept numbers of one mode: after π, after MR and after a base switch."""
    # π: 18 decimals shown in Floating Point, 19 without it, the full 80-bit π kept.
    pi_text = "3.141592653589793238" if floating else converted(to_fraction(mpmath.pi), 10)
    yield Kept(floating, "pi", 10, pi_text, PI80)
    # MR of π's memory: the same decimals shown, π's float behind them.
    yield Kept(floating, "pi ms clear mr", 10, pi_text, PI80)
    # MR: the memory shows its exact 0.7, while its float is the float of 10000000000.7 less 10000000000, off
    # in the 10th digit.
    memory = round64(text_to_float("10000000000.7", 10) - text_to_float("10000000000", 10))
    yield Kept(floating, "10000000000.7 ms clear 10000000000 m- clear mr", 10, "0.7", memory)
    if floating:
        # A base switch shows the float in the new base's digits and keeps the float: octal cuts π's float
        # after 19 digits, and eleven hex digits that come within 2^-45 of 0.123 show as 0.123 once tidied.
        yield Kept(floating, "pi oct", 8, float_to_text(PI80, 8), PI80)
        typed = text_to_float("0.1F7CED91687", 16)
        yield Kept(floating, "hex 0.1F7CED91687 dec", 10, float_to_text(typed, 10), typed)
    else:
        # A base switch rewrites the exact number by value and keeps its float: π's 19 decimals in hex, and
        # the memory's 0.7 whose float is off in the 10th digit.
        yield Kept(floating, "pi hex", 16, converted(exact_value(pi_text, 10), 16), PI80)
        memory = round64(round64(text_to_float("0.7", 10) + 10000000000) - 10000000000)
        keys = "0.7 ms clear 10000000000 m+ clear 10000000000 m- clear mr hex"
        yield Kept(floating, keys, 16, converted(F(7, 10), 16), memory)


def candidates(context, key, unit, arc):
    """The display when the key reads the shown digits, and when it takes the kept float."""
    shown_float = text_to_float(context.shown, context.base)
    reciprocal = key == "1/x"
    read = float_to_text(function(key, shown_float, unit, arc), context.base, reciprocal)
    keep = float_to_text(function(key, context.kept, unit, arc), context.base, reciprocal)
    return read, keep


def line(context, key, unit="deg", arc=False):
    """One golden line, or None when the two ways give the same display."""
    floating = context.floating
    prefix = ("float " if floating else "") + ("rad " if unit == "rad" else "") + ("arc " if arc else "")
    keys = f"{prefix}{context.keys} {key}"
    read, keep = candidates(context, key, unit, arc)
    if not floating:
        shown = exact_function(key, exact_value(context.shown, context.base), context.base, unit, arc)
        return f'{keys} => "{shown}"' if shown != keep else None
    if read == keep:
        return None
    reads = key in READS_DISPLAY or key == "x^2"
    return f'{keys} => "{read if reads else keep}"'


def function_lines(context):
    """The lines of every function key after `context`, and the keys that show the same either way."""
    lines, same = [], []
    for key in READS_DISPLAY + ("x^2", "1/x"):
        text = line(context, key)
        if text:
            lines.append(text)
        else:
            same.append(key)
    for key in TRIGONOMETRIC:
        for arc in (False, True):
            # Degrees where the two floats show apart; otherwise radians, where a small change in the angle
            # shows more.
            text = line(context, key, "deg", arc) or line(context, key, "rad", arc)
            if text:
                lines.append(text)
            else:
                same.append(("arc " if arc else "") + key)
    return lines, same


def sign_lines():
    # +/- twice after an operator: the first puts a lone minus, which reads as -0, over the empty display;
    # the second takes it away again, and the 5 that the operator keeps behind the display is the second
    # operand once more, not the -0 that the minus read as.
    kept = "5"
    yield f'5 + +/- +/- = => "{exact_text(5 + exact_value(kept, 10), 10, 0)}"'
    yield f'float 5 + +/- +/- = => "{float_to_text(round64(5 + text_to_float(kept, 10)), 10)}"'


def main():
    print("# Which number a function key takes when the number is kept apart from the display: after pi, MR and a")
    print("# base switch, in both modes. Written by tests/cli/golden/read_or_keep.py, which works every value out")
    print("# with exact rationals and mpmath, not with the calculator (its header gives the model). On every line")
    print("# the shown digits and the kept float give different displays, so a line fails when a key takes the")
    print("# other one; a key that shows the same either way after a number has no line there.")
    print()
    print("# +/- twice after an operator gives back the number it kept as the second operand")
    for text in sign_lines():
        print(text)
    for floating in (False, True):
        for context in contexts(floating):
            lines, same = function_lines(context)
            print()
            note = f'{"float " if floating else ""}{context.keys} shows {context.shown}; the same either way: '
            wrapped = textwrap.wrap(note + ", ".join(same), 108, initial_indent="# ", subsequent_indent="#   ")
            print("\n".join(wrapped))
            for text in lines:
                print(text)


if __name__ == "__main__":
    main()
