#!/usr/bin/env python3
"""Races velmora-keys against `bc -l` on the same generated calculations and compares their start-up for one
line. The calculations are typical calculator work, seeded so every run makes the same file: numbers typed
in, chained operators, =, percent, the memory, a function in every tenth line, both modes (exact and Floating
Point) and all four bases. Each is written twice, as velmora-keys keys and as a bc expression that does the
same arithmetic and prints one line; before timing, the two programs' answers are compared line by line so
that the race is known to be between equal work. hyperfine does the timing.
With --functions the file is 20,000 function keys instead: sines, cosines and tangents of radians, powers
x^N with fractional exponents, e^x and logarithms, against bc -l with scale=20 (s, c, e(N*l(x)), e, l).
With --two-operand the file is 100,000 single operations such as `359337.48 + 125.07 =`: two decimals of
up to six integer and two fraction digits, and one of + - x /, against bc -l with scale=19 (the exact
mode's nineteen fraction digits of a quotient). Sums, differences and products must agree exactly, a
quotient to two units of the nineteenth place; the times are the best of --runs runs.
benchmarks/keys_vs_bc.sh installs and builds what this needs and then runs it:
    benchmarks/keys_vs_bc.sh                       # the mixed calculations
    benchmarks/keys_vs_bc.sh --functions           # the function keys
    benchmarks/keys_vs_bc.sh --two-operand --runs 10
    benchmarks/keys_vs_bc.sh --two-operand --keys OTHER/velmora-keys   # race another build on the same file"""

import argparse
import json
import math
import os
import random
import subprocess
import sys
import tempfile
from fractions import Fraction
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
KEYS = ROOT / "build" / "release" / "cli" / "velmora-keys"

BASES = {"dec": 10, "hex": 16, "oct": 8, "bin": 2}
DIGITS = "0123456789ABCDEF"
OPERATORS = {"+": "+", "-": "-", "x": "*", "/": "/"}

# The functions of every tenth line: velmora key, bc expression of x (bc -l has s, c, a, l, e and sqrt; p is
# pi, set once at the top of the bc file), and the arguments that make sense for it.
FUNCTIONS = [
    ("sqrt", "sqrt({x})", "positive"),
    ("x^2", "({x})^2", "any"),
    ("1/x", "1/({x})", "nonzero"),
    ("sin", "s(({x})*p/180)", "angle"),
    ("cos", "c(({x})*p/180)", "angle"),
    ("log", "l({x})/l(10)", "positive"),
    ("e^x", "e({x})", "small"),
    ("10^x", "e(({x})*l(10))", "small"),
]


def number_text(rng, base, kind="any"):
    """A number as typed: up to five integer digits and sometimes up to three fraction digits."""
    while True:
        integer = "".join(rng.choice(DIGITS[:base]) for _ in range(rng.randint(1, 5 if base > 2 else 10)))
        integer = integer.lstrip("0") or "0"
        fraction = ""
        if rng.random() < 0.4:
            fraction = "." + "".join(rng.choice(DIGITS[:base]) for _ in range(rng.randint(1, 3)))
        text = integer + fraction
        value = parse(text, base)
        if kind == "nonzero" and value == 0:
            continue
        if kind == "positive" and value <= 0:
            continue
        if kind == "small":
            text = f"{rng.randint(0, 5)}.{rng.randint(0, 99):02d}"
        if kind == "angle":
            text = str(rng.choice([rng.randint(0, 359), rng.randint(1, 89) + 0.5]))
        return text


def parse(text, base):
    text = text.strip().replace("\\\n", "")
    negative = text.startswith("-")
    text = text.lstrip("-")
    integer, _, fraction = text.partition(".")
    value = float(int(integer or "0", base))
    for place, digit in enumerate(fraction, start=1):
        value += DIGITS.index(digit.upper()) / base ** place
    return -value if negative else value


def bc_number(text, base):
    """bc reads a fraction in another base to only as many decimal places as it has digits (0.5 in octal
    becomes 0.6), so such a number is written as a whole number over a power of the base: exact, at the
    cost of one division."""
    if base == 10 or "." not in text:
        return text
    integer, fraction = text.split(".")
    return f"({integer}{fraction}/1{'0' * len(fraction)})"


def calculation(rng, index):
    """One calculation: (velmora-keys line, bc line, base of the answer)."""
    floating = rng.random() < 0.5
    prefix = "float " if floating else ""
    if index % 10 == 9:
        key, expression, kind = rng.choice(FUNCTIONS)
        x = number_text(rng, 10, kind)
        return f"{prefix}{x} {key}", expression.format(x=x), 10

    base_name = "dec" if rng.random() < 0.55 else rng.choice(["hex", "oct", "bin"])
    base = BASES[base_name]
    if floating and base != 10:
        floating = False  # the Floating Point box is a decimal mode
        prefix = ""
    keys = [prefix + ("" if base == 10 else base_name + " ")]
    first = number_text(rng, base)
    keys.append(first)
    expression = bc_number(first, base)
    shape = rng.random()
    if shape < 0.15:
        # The memory: store, go on with another number, add the memory back.
        second = number_text(rng, base)
        op = rng.choice(["+", "-", "x"])
        keys.append(f" ms {second} {op} mr =")
        bc = f"m={bc_number(first, base)};{bc_number(second, base)}{OPERATORS[op]}m"
    elif shape < 0.25 and base == 10:
        # Percent of the first operand.
        second = number_text(rng, base)
        keys.append(f" + {second} % =")
        bc = f"{first}+{first}*{second}/100"
    else:
        # Two to four operands chained; the calculator works left to right, so bc gets the brackets.
        for _ in range(rng.randint(1, 3)):
            op = rng.choice(list(OPERATORS))
            operand = number_text(rng, base, "nonzero" if op == "/" else "any")
            keys.append(f" {op} {operand}")
            expression = f"({expression}){OPERATORS[op]}{bc_number(operand, base)}"
        keys.append(" =")
        bc = expression
    if base != 10:
        # bc reads and writes the base through ibase and obase; both are set while ibase is still ten, and
        # a lone digit A means ten in any base, which brings ibase back.
        bc = f"obase={base};ibase={base};{bc};ibase=A;obase=10"
    return "".join(keys), bc, base


def function_calculation(rng):
    """One function key on a typed number: (velmora-keys line, bc line, base of the answer)."""
    x = f"{rng.randint(1, 999)}.{rng.randint(0, 9999):04d}"
    kind = rng.choice(["sin", "cos", "tan", "power", "power", "exp", "log"])
    if kind in ("sin", "cos", "tan"):
        bc = {"sin": f"s({x})", "cos": f"c({x})", "tan": f"s({x})/c({x})"}[kind]
        return f"rad {x} {kind}", bc, 10
    if kind == "power":
        n = f"{rng.randint(0, 4)}.{rng.randint(1, 99):02d}"
        return f"{x} x^n {n} =", f"e({n}*l({x}))", 10
    if kind == "exp":
        x = f"{rng.randint(0, 30)}.{rng.randint(0, 9999):04d}"
        return f"{x} e^x", f"e({x})", 10
    return f"{x} log", f"l({x})/l(10)", 10


def decimal_text(rng, nonzero=False):
    """A decimal as typed: one to six integer digits and zero to two fraction digits."""
    while True:
        text = str(rng.randint(0, 10 ** rng.randint(1, 6) - 1))
        places = rng.randint(0, 2)
        if places:
            text += "." + "".join(rng.choice(DIGITS[:10]) for _ in range(places))
        if not nonzero or Fraction(text) != 0:
            return text


def two_operand_calculation(rng):
    """One operation on two typed decimals: (velmora-keys line, bc line, operator)."""
    op = rng.choice(list(OPERATORS))
    first, second = decimal_text(rng), decimal_text(rng, nonzero=op == "/")
    return f"{first} {op} {second} =", f"{first}{OPERATORS[op]}{second}", op


def generate(count, seed, mode="mixed"):
    rng = random.Random(seed)
    if mode == "functions":
        return [function_calculation(rng) for _ in range(count)]
    if mode == "two-operand":
        return [two_operand_calculation(rng) for _ in range(count)]
    return [calculation(rng, index) for index in range(count)]


def write_files(rows, folder, header="scale=20\np=4*a(1)\n"):
    keys_file = folder / "calculations.keys"
    bc_file = folder / "calculations.bc"
    keys_file.write_text("".join(keys + "\n" for keys, _, _ in rows))
    bc_file.write_text(header + "".join(bc + "\n" for _, bc, _ in rows) + "quit\n")
    return keys_file, bc_file


def answers(keys, rows, keys_file, bc_file):
    """Both programs' answer lines for the file; stops unless each gives one line per calculation."""
    ours = subprocess.run([str(keys)], stdin=open(keys_file), capture_output=True, text=True).stdout.splitlines()
    theirs = subprocess.run(["bc", "-lq", str(bc_file)], capture_output=True, text=True,
                            env={**os.environ, "BC_LINE_LENGTH": "0"}).stdout.splitlines()
    if len(ours) != len(rows) or len(theirs) != len(rows):
        sys.exit(f"keys_vs_bc: {len(ours)} and {len(theirs)} answers for {len(rows)} calculations")
    return ours, theirs


def compare_exact(keys, rows, keys_file, bc_file):
    """Counts the two-operand lines whose answers agree as exact decimals: equal for + - x (both programs
    give these exactly), within two units of the nineteenth fraction digit for / (bc cuts the quotient
    there, the calculator rounds it)."""
    ours, theirs = answers(keys, rows, keys_file, bc_file)
    agree = 0
    differ = []
    for (line, _, op), a, b in zip(rows, ours, theirs):
        try:
            x, y = Fraction(a), Fraction(b)
        except ValueError:
            differ.append((line, a, b))
            continue
        if x == y or (op == "/" and abs(x - y) <= Fraction(2, 10**19)):
            agree += 1
        else:
            differ.append((line, a, b))
    return agree, differ


def compare(keys, rows, keys_file, bc_file):
    """Runs both on the file and counts the lines whose answers agree: to nine significant digits, or in
    binary to the 19 binary places (about six decimal digits) that the calculator keeps of a fraction."""
    ours, theirs = answers(keys, rows, keys_file, bc_file)
    agree = 0
    differ = []
    for (keys, bc, base), a, b in zip(rows, ours, theirs):
        try:
            x, y = parse(a, base), parse(b, base)
        except ValueError:
            differ.append((keys, a, b))
            continue
        tolerance = {"rel_tol": 1e-4, "abs_tol": 2.0**-17} if base == 2 else {"rel_tol": 1e-9, "abs_tol": 1e-12}
        if math.isclose(x, y, **tolerance):
            agree += 1
        else:
            differ.append((keys, a, b))
    return agree, differ


def hyperfine(commands, runs, warmup, export, shell=True, statistic="median"):
    arguments = ["hyperfine", "--style", "basic", "--runs", str(runs), "--warmup", str(warmup),
                 "--export-json", str(export)]
    if not shell:
        arguments.append("-N")
    subprocess.run(arguments + commands, check=True, stdout=subprocess.DEVNULL,
                   env={**os.environ, "BC_LINE_LENGTH": "0"})
    results = json.loads(Path(export).read_text())["results"]
    return [result[statistic] for result in results]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--functions", action="store_true", help="race on function keys (default 20,000 lines)")
    mode.add_argument("--two-operand", action="store_true",
                      help="race on single + - x / operations of two decimals, bc at scale=19; best of the runs")
    parser.add_argument("--lines", type=int)
    parser.add_argument("--seed", type=int, default=10)
    parser.add_argument("--runs", type=int, default=5, help="timed runs of each file (default 5)")
    parser.add_argument("--keys", type=Path, default=KEYS, help=f"the velmora-keys to race (default {KEYS})")
    args = parser.parse_args()

    if args.lines is None:
        args.lines = 20_000 if args.functions else 100_000
    keys = args.keys.resolve()

    folder = Path(tempfile.mkdtemp(prefix="velmora-keys-bc-"))
    if args.two_operand:
        rows = generate(args.lines, args.seed, "two-operand")
        keys_file, bc_file = write_files(rows, folder, "scale=19\n")
        agree, differ = compare_exact(keys, rows, keys_file, bc_file)
    else:
        rows = generate(args.lines, args.seed, "functions" if args.functions else "mixed")
        keys_file, bc_file = write_files(rows, folder)
        agree, differ = compare(keys, rows, keys_file, bc_file)
    print(f"keys_vs_bc: {args.lines} calculations (seed {args.seed}) with {keys}; the answers agree on "
          f"{agree} lines ({100 * agree / len(rows):.2f}%)")
    for line, a, b in differ[:5]:
        print(f"  differ: {line!r}: velmora-keys {a!r}, bc {b!r}")

    statistic = "min" if args.two_operand else "median"
    ours, theirs = hyperfine([f"{keys} < {keys_file}", f"bc -lq {bc_file}"], args.runs, 1, folder / "file.json",
                             statistic=statistic)
    label = f"best of {args.runs}" if args.two_operand else "median"

    print(f"\n| | velmora-keys | bc -l | velmora-keys ÷ bc |")
    print("|---|---:|---:|---:|")
    print(f"| {args.lines} calculations, {label} s | {ours:.3f} | {theirs:.3f} | {ours / theirs:.2f} |")
    print(f"| calculations per second | {args.lines / ours:,.0f} | {args.lines / theirs:,.0f} | "
          f"{theirs / ours:.2f}× as many |")
    if not args.two_operand:
        one = folder / "one.bc"
        one.write_text("1.5+2.25\nquit\n")
        start_ours, start_theirs = hyperfine([f"{keys} 1.5 + 2.25 =", f"bc -lq {one}"], 200, 20,
                                             folder / "one.json", shell=False)
        print(f"| start-up for one line, median ms | {start_ours * 1000:.2f} | {start_theirs * 1000:.2f} | "
              f"{start_ours / start_theirs:.2f} |")
        print("\nTargets:")
        if args.functions:
            print(f"- the file at most half bc's time: {'met' if ours <= theirs / 2 else 'NOT met'}")
        else:
            print(f"- the file at least as fast as bc: {'met' if ours <= theirs else 'NOT met'}")
        print(f"- one line starts no slower than bc: {'met' if start_ours <= start_theirs else 'NOT met'}")
    for path in folder.iterdir():
        path.unlink()
    folder.rmdir()


if __name__ == "__main__":
    main()
