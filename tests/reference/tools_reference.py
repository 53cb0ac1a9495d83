"""Reference values of the tools area tests, computed independently of the code under test.

Run: python3 tests/reference/tools_reference.py
"""
import math


def line_fit(xs, ys):
    n = len(xs)
    mx, my = sum(xs) / n, sum(ys) / n
    lxx = sum((x - mx) ** 2 for x in xs)
    lxy = sum((x - mx) * (y - my) for x, y in zip(xs, ys))
    b = lxy / lxx
    return my - b * mx, b


# Curve family 6, y = c/(1 + e^(a + b x)) with c = 10: y' = ln(c/y - 1) against x.
xs, ys = [1, 2, 3, 4], [2, 4, 7, 8]
A, B = line_fit(xs, [math.log(10 / y - 1) for y in ys])
print("family 6: B = %.6f  A = %.6f" % (B, A))


# ---- parallel and nearly parallel lines, in exact decimals ----
from fractions import Fraction as Fr


def cross_of_points(p1, p2, p3, p4):
    """The cross product of the directions p1->p2 and p3->p4 of the typed decimals."""
    (x1, y1), (x2, y2), (x3, y3), (x4, y4) = [(Fr(x), Fr(y)) for x, y in (p1, p2, p3, p4)]
    return (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3)


def meet(p1, p2, p3, d3):
    """Where line p1->p2 meets the line through p3 of direction d3, exactly."""
    (x1, y1), (x2, y2), (x3, y3) = [(Fr(x), Fr(y)) for x, y in (p1, p2, p3)]
    ex, ey = Fr(d3[0]), Fr(d3[1])
    dx, dy = x2 - x1, y2 - y1
    t = ((x3 - x1) * ey - (y3 - y1) * ex) / (dx * ey - dy * ex)
    return x1 + t * dx, y1 + t * dy


print("common formulas, survey pairs: cross =",
      cross_of_points(("3026592.317", "373785.942"), ("3026609.317", "373809.442"),
                      ("3026625.09", "373660.605"), ("3026626.79", "373662.955")))
x, y = meet(("0", "0"), ("100", "1"), ("0", "0.5"), (Fr("100"), Fr("1.4999") - Fr("0.5")))
print("common formulas, nearly parallel: X = %s  Y = %s" % (float(x), float(y)))
# Line of slope 1 : u through (x3, y3) has the direction (u, 1).
print("two lines, (102.5, 3.2)-(108.5, 11.2) with u = 0.75: cross =",
      (Fr("108.5") - Fr("102.5")) * 1 - (Fr("11.2") - Fr("3.2")) * Fr("0.75"))
x, y = meet(("0", "0"), ("4", "3"), ("10", "0"), (Fr("1.3334"), 1))
print("two lines, nearly parallel (u = 1.3334): X = %s  Y = %s" % (float(x), float(y)))
