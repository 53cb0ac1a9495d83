#!/usr/bin/env python3
"""Reference texts for the expression calculator's table (tests/highway/tools/frm_jsq_test.cpp).

Each value is computed here by Python's math module from the formula the evaluator uses and
written as the calculator writes a number: 15 significant digits, trailing zeros dropped,
no zero before the point below 1, "-" for negative values.
"""
import math

PI = 3.14159265358979  # the evaluator's PI(x)
E = 2.71828182845905   # the evaluator's E(x)


def number_text(x):
    if x == 0:
        return "0"
    s = format(abs(x), ".15g")
    if "e" in s:
        raise ValueError("exponent form not needed here")
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    if s.startswith("0."):
        s = s[1:]
    return ("-" if x < 0 else "") + s


rows = {
    "2^0.5": 2 ** 0.5,
    "1/3": 1 / 3,
    "Sin(30*pi(1)/180)": math.sin(30 * PI / 180),
    "pi(0)": PI,
    "log(e(0))": math.log(E),
    "sin(1)^2": math.sin(1) ** 2,
    "arcsin(0.5)": math.atan(0.5 / math.sqrt(1 - 0.25)),
    "arccos(0)": math.atan(-0 / math.sqrt(1)) + 2 * math.atan(1),
    # the true inverses
    "arcsec(2)": math.acos(1 / 2),
    "arcsec(-1)": math.acos(-1),
    "arccosec(2)": math.asin(1 / 2),
    "arccosec(-2)": math.asin(-1 / 2),
    "arccotan(1)": 2 * math.atan(1) - math.atan(1),
    "arccotan(-1)": 2 * math.atan(1) - math.atan(-1),
    "hsin(1)": (math.exp(1) - math.exp(-1)) / 2,
    "harcsin(1)": math.log(1 + math.sqrt(2)),
}

if __name__ == "__main__":
    for expr, value in rows.items():
        print(f"{expr:24} {number_text(value)}")
