#!/usr/bin/env python3
"""Prints the rows of wide_integer_test.cpp's tables, each computed with Python's own integers: sums,
differences, products and shifts where a carry runs through every limb or the result wraps past 2^512, and
long divisions with their quotients and remainders. Among the divisions are the cases where a long division
by 32-bit limbs must correct its first guess of a quotient limb (when it is a whole limb or more, or against
the divisor's second limb) or add the divisor back after the subtraction. Those cases are found by running
the textbook algorithm here on divisors and dividends made of the limbs where the guesses go wrong: all
ones, a lone top bit, and zeros."""

import itertools

LIMB = 32
BASE = 1 << LIMB


def limbs_of(value):
    out = []
    while value:
        out.append(value % BASE)
        value //= BASE
    return out


def long_division(u, v, second_limb_test=True):
    """u / v by 32-bit limbs as the textbook algorithm does it: the quotient, and the set of steps it took
    of 'too large' (a guess of a whole limb or more), 'corrected by the second limb' and 'added back'.
    Without the second limb's test a guess may stay two too large, and the quotient comes out wrong."""
    vl = limbs_of(v)
    n = len(vl)
    if n < 2 or u < v:
        return u // v, set()
    shift = LIMB - vl[-1].bit_length()
    vn = limbs_of(v << shift)
    un = limbs_of(u << shift)
    m = len(limbs_of(u)) - n
    un += [0] * (m + n + 1 - len(un))
    taken = set()
    quotient = 0
    for j in range(m, -1, -1):
        top = un[j + n] * BASE + un[j + n - 1]
        guess, rest = divmod(top, vn[n - 1])
        while guess >= BASE or (second_limb_test and guess * vn[n - 2] > rest * BASE + un[j + n - 2]):
            taken.add("too large" if guess >= BASE else "corrected by the second limb")
            guess -= 1
            rest += vn[n - 1]
            if rest >= BASE:
                break
        window = sum(un[j + i] << (LIMB * i) for i in range(n + 1))
        window -= guess * (v << shift)
        if window < 0:
            taken.add("added back")
            guess -= 1
            window += v << shift
        for i in range(n + 1):
            un[j + i] = (window >> (LIMB * i)) % BASE
        quotient += guess << (LIMB * j)
    return quotient, taken


def steps_taken(u, v):
    return long_division(u, v)[1]


def wrong_without_second_limb_test(u, v):
    return v != 0 and long_division(u, v, second_limb_test=False)[0] != u // v


def first_case(wanted, avoided=frozenset(), also=lambda u, v: True):
    patterns = [0, 1, BASE - 1, BASE - 2, BASE >> 1, (BASE >> 1) + 1, (BASE >> 1) - 1]
    for vn in (2, 3):
        for v_limbs in itertools.product(patterns, repeat=vn):
            if v_limbs[-1] == 0:
                continue
            v = sum(l << (LIMB * i) for i, l in enumerate(v_limbs))
            for u_limbs in itertools.product(patterns, repeat=vn + 1):
                u = sum(l << (LIMB * i) for i, l in enumerate(u_limbs))
                taken = steps_taken(u, v)
                if wanted <= taken and not avoided & taken and also(u, v):
                    return u, v
    raise SystemExit(f"no case takes {wanted}")


WRAP = 1 << 512


def arithmetic(operation, a, b, note):
    if operation == "+":
        result = (a + b) % WRAP
    elif operation == "-":
        result = (a - b) % WRAP
    elif operation == "x":
        result = (a * b) % WRAP
    else:
        result = (a << b) % WRAP
    second = f"{b}" if operation == "<<" else f"{b:#x}"
    print(f'        {{"{operation}", "{a:#x}", "{second}", "{result:#x}"}},  // {note}')


def row(u, v, note):
    q, r = divmod(u, v)
    print(f'        {{"{u:#x}", "{v:#x}", "{q:#x}", "{r:#x}"}},  // {note}')


print("arithmetic:")
arithmetic("+", WRAP - 1, 1, "the carry runs through every limb and out")
arithmetic("+", 2**256 - 1, 2**256 - 1, "a carry out of every limb")
arithmetic("-", 0, 1, "the borrow runs through every limb and out")
arithmetic("-", 2**448, 2**32 + 7, "a borrow through fourteen limbs")
arithmetic("x", 2**256 - 1, 2**256 - 1, "the largest product that does not wrap")
arithmetic("x", 2**511, 2, "a product of exactly 2^512 wraps to zero")
arithmetic("x", 2**300 + 2**299 + 12345, 2**260 + 99, "a product whose high limbs wrap")
arithmetic("x", 2**32 - 1, 2**32 - 1, "one limb by one limb fills two")
arithmetic("<<", 1, 511, "the top bit")
arithmetic("<<", 2**300 + 2**31 + 3, 100, "a shift across limbs")
arithmetic("<<", 2**400 + 1, 128, "whole limbs, the top ones dropped")
arithmetic("<<", 12345, 0, "no shift")
print("division:")
row(*first_case({"too large"}), "the first guess of a quotient limb is a whole limb too large")
row(*first_case({"corrected by the second limb"}, {"too large"}, wrong_without_second_limb_test),
    "a guess two too large, corrected against the divisor's second limb")
row(*first_case({"added back"}, {"too large"}), "the divisor is added back after the subtraction")
row(2**511 + 2**480 - 1, 2**255 + 1, "a dividend of all sixteen limbs")
row(2**408 - 1, 2**204 - 1, "the engine's largest product by its largest divisor")
row(2**400 - 1, 2**32 - 1, "one limb of divisor, all ones")
row(10**38 * (2**128 - 1), 10**19, "38 fraction digits by ten to the nineteenth")
row(2**96, 2**96 + 1, "a dividend below its divisor")
row(2**96 + 5, 2**96 + 5, "a dividend equal to its divisor")
row(2**200 + 2**31, 2**63, "a divisor whose top bit needs no shift")
