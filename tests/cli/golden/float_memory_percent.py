#!/usr/bin/python3
"""Prints the golden lines of the Floating Point memory and percent in calculations.txt.

Each line's display is worked out here with exact rationals (Python's fractions), not taken from the
calculator: the memory keys add to and subtract from the memory, and a percent is the product of the two
operands over the base squared (100 in decimal, 256 in hexadecimal, 64 in octal, 4 in binary). Every result
ends within 19 digits of its base and is shown as those exact digits: the binary fractions are held exactly
by the float, and the decimal ones (12.34, 0.66) come out as typed because the display tidies a float
result to the nearest short decimal, as 0.1 + 0.2 shows 0.3.

    /usr/bin/python3 tests/cli/golden/float_memory_percent.py

prints the lines; they are pasted into calculations.txt under "Memory" and "Percent".
"""

from fractions import Fraction as F

DIGITS = "0123456789ABCDEF"
BASES = {"dec": 10, "hex": 16, "oct": 8, "bin": 2}


def shown(value, base):
    """The display of an exact value that ends within 19 fraction digits of the base."""
    sign = "-" if value < 0 else ""
    value = abs(value)
    integer = int(value)
    fraction = value - integer
    text = ""
    while True:
        text = DIGITS[integer % base] + text
        integer //= base
        if integer == 0:
            break
    places = ""
    while fraction:
        fraction *= base
        places += DIGITS[int(fraction)]
        fraction -= int(fraction)
        assert len(places) <= 19, "the value does not end within 19 digits"
    return sign + text + ("." + places if places else "")


def read(text, base):
    integer, _, fraction = text.partition(".")
    value = F(int(integer, base))
    for place, digit in enumerate(fraction, start=1):
        value += F(DIGITS.index(digit), base**place)
    return value


def memory_lines():
    # (stored, [(operand, M+ or M-), ...], operation after MR): M+ and M- on a memory that holds a value,
    # each change after the first one typed after C. MR shows the exact memory; the operation after it
    # works on the float memory, so those lines show the float.
    cases = [
        ("5", [("3", "m+")], None),
        ("5", [("3", "m+")], ("+", "0")),
        ("5", [("3", "m-")], None),
        ("5", [("3", "m-")], ("+", "0")),
        ("5", [("3", "m+"), ("2", "m-")], ("x", "1")),
        ("0.25", [("1.5", "m+")], ("-", "0")),
        ("12.34", [("0.66", "m+")], ("+", "0")),
        ("12.34", [("0.66", "m-")], ("+", "0")),
        ("2", [("5.5", "m-")], ("+", "1")),
    ]
    for stored, changes, after in cases:
        memory = read(stored, 10)
        steps = [f"float {stored} ms"]
        for index, (operand, key) in enumerate(changes):
            steps.append(("clear " if index else "") + f"{operand} {key}")
            memory += read(operand, 10) if key == "m+" else -read(operand, 10)
        steps.append("mr")
        value = memory
        if after:
            op, operand = after
            steps.append(f"{op} {operand} =")
            value = {"+": memory + read(operand, 10), "-": memory - read(operand, 10),
                     "x": memory * read(operand, 10)}[op]
        yield f'{" ".join(steps)} => "{shown(value, 10)}"'


def percent_lines():
    # (base, first, operator, second, with =): the percent of the first operand, and then + or - it.
    cases = [
        ("dec", "12.5", "x", "3", False),
        ("hex", "50", "+", "10", False),
        ("hex", "50", "+", "10", True),
        ("hex", "C", "x", "8", False),
        ("oct", "50", "+", "10", True),
        ("oct", "12", "x", "4", False),
        ("bin", "110", "+", "11", False),
        ("bin", "110", "+", "11", True),
    ]
    for name, first, op, second, equals in cases:
        base = BASES[name]
        a, b = read(first, base), read(second, base)
        percent = a * b / (base * base)
        value = percent
        if equals:
            value = {"+": a + percent, "-": a - percent, "x": a * percent}[op]
        prefix = "float " + ("" if base == 10 else name + " ")
        yield f'{prefix}{first} {op} {second} %{" =" if equals else ""} => "{shown(value, base)}"'


if __name__ == "__main__":
    for line in memory_lines():
        print(line)
    print()
    for line in percent_lines():
        print(line)
