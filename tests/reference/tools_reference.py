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
