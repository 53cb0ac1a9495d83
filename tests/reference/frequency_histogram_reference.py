"""Reference values for the frequency histogram tests (frequency_histogram_test.cpp).

Computed independently of the program: the defect-rate sum as the calculator defines it
(midpoint sum, 0.0249, 0.05, 120 steps, 0.398942), checked against the exact normal tail
erfc(k/sqrt 2)/2, and the statistics of the 1 ... 5 example by a two-pass formula.
Run: python3 frequency_histogram_reference.py
"""
import math


def feipin(k):
    p, z = 0.0, k + 0.0249
    for _ in range(120):
        p += 0.05 * math.exp(-z * z / 2)
        z += 0.05
    return p * 0.398942


def half_up(x, n):
    return math.floor(x * 10 ** n + 0.5) / 10 ** n


for k in (0, 1.645, 3):
    print("feipin(%g) = %.6f  exact tail %.6f" % (k, feipin(k), math.erfc(k / math.sqrt(2)) / 2))

# Values 1 ... 5, TU = 6, TL = 0.
xs = [1, 2, 3, 4, 5]
n = len(xs)
mean = sum(xs) / n
s = math.sqrt(sum((x - mean) ** 2 for x in xs) / (n - 1))
t = 6 - 0
cp = t * (1 - 2 * abs(0 + t / 2 - mean) / t) / (6 * s)
p = 100 * (feipin(abs(6 - mean) / s) + feipin(abs(0 - mean) / s))
print("S", half_up(s, 3), "CV", half_up(100 * s / mean, 3), "Cp", half_up(cp, 3), "P", half_up(p, 3))

# Values 10, 11, 12, 13, 14, 15, 30 with TU = 40, TL = 0 (a gap wider than h = 20/3).
xs = [10, 11, 12, 13, 14, 15, 30]
n = len(xs)
mean = sum(xs) / n
s = math.sqrt(sum((x - mean) ** 2 for x in xs) / (n - 1))
print("gap: mean", half_up(mean, 3), "S", half_up(s, 3))
