#!/usr/bin/env python3
"""Verdicts at their limits, decided in exact decimals.

For the cases of tests/common/verdict_limits_test.cpp and verdict_windows_*_test.cpp
this script works the rule through twice: in exact decimal arithmetic (fractions.Fraction
from the typed texts), which gives the expected verdict, and in binary double arithmetic in
the order the window forms its figures (Python floats are IEEE doubles), which shows on
which side of the limit a plain comparison lands. Cases marked "lands" are chosen so that
binary arithmetic puts the figure beside its limit while the decimals put it on it; the
"beside" cases are one typed or printed digit away from the limit and keep their verdict.

Run: python3 tests/reference/verdict_limits_reference.py  (prints the table, asserts the
landing of every "lands" case).
"""
from fractions import Fraction as F
import math


def fsum_divided(values, n):
    """Mean as the strength window forms it: each value divided by the count, summed in order."""
    s = 0.0
    for x in values:
        s += x / n
    return s


# ---------------------------------------------------------------------------------------
# Strength evaluation. Only the rules the cases below use; "equality passes" throughout.
# Returns (condition1, condition2) exact and float-naive.
# ---------------------------------------------------------------------------------------
def strength(kind, r_text, texts, other_highway=False):
    n = len(texts)
    r, xs = F(r_text), [F(t) for t in texts]
    rf, xf = float(r_text), [float(t) for t in texts]
    mean = sum(xs) / n
    meanf = fsum_divided(xf, n)
    devf = math.sqrt(sum((meanf - x) ** 2 for x in xf) / (n - 1))
    if kind == "compressive" and n < 10:
        exact = (mean >= F("1.15") * r, min(xs) >= F("0.95") * r)
        naive = (meanf >= 1.15 * rf, min(xf) >= 0.95 * rf)
    elif kind == "compressive":
        k1, k2 = (F("1.70"), F("0.90")) if n <= 14 else (F("1.65"), F("0.85"))
        # equal strengths only: the deviation is 0, raised to 0.06R
        assert len(set(texts)) == 1
        sn = F("0.06") * r
        exact = (mean - k1 * sn >= F("0.9") * r, min(xs) >= k2 * r)
        snf = max(devf, 0.06 * rf)
        naive = (meanf - float(k1) * snf >= 0.9 * rf, min(xf) >= float(k2) * rf)
    elif kind == "flexural":
        assert n <= 10 or other_highway
        if n <= 10:
            c1 = mean >= F("1.05") * r
            c1f = meanf >= 1.05 * rf
        else:
            raise NotImplementedError
        if n > 20 and other_highway:
            below = any(x < F("0.75") * r for x in xs)
            near = sum(1 for x in xs if F("0.75") * r <= x < F("0.85") * r)
            c2 = not below and near <= 1
            belowf = any(x < 0.75 * rf for x in xf)
            nearf = sum(1 for x in xf if not x < 0.75 * rf and x < 0.85 * rf)
            c2f = not belowf and nearf <= 1
        else:
            c2 = all(x >= F("0.85") * r for x in xs)
            c2f = all(x >= 0.85 * rf for x in xf)
        exact, naive = (c1, c2), (c1f, c2f)
    elif kind == "shotcrete":
        few = n < 10
        rx, fac = (F("1.05"), F("0.9")) if few else (F(1), F("0.85"))
        exact = (mean >= rx * r, all(x >= fac * r for x in xs))
        naive = (meanf >= float(rx) * rf, all(x >= float(fac) * rf for x in xf))
    elif kind == "mortar":
        exact = (mean >= r, all(x >= F("0.75") * r for x in xs))
        naive = (meanf >= rf, all(x >= 0.75 * rf for x in xf))
    return exact, naive


STRENGTH_CASES = [
    # name, kind, R, strengths, other highway, lands?
    ("compressive_mean_on_115R", "compressive", "40", ["46"] * 7, False, True),
    ("compressive_mean_a_digit_below_115R", "compressive", "40", ["46"] * 6 + ["45.99"], False, False),
    ("compressive_min_on_095R", "compressive", "8.3", ["11", "11", "7.885"], False, True),
    ("compressive_min_a_digit_below_095R", "compressive", "8.3", ["11", "11", "7.884"], False, False),
    ("compressive_raised_deviation_on_09R", "compressive", "25", ["25.05"] * 10, False, True),
    ("compressive_raised_deviation_a_digit_below", "compressive", "25", ["25.04"] * 10, False, False),
    ("flexural_mean_on_105R", "flexural", "4.5", ["4.7", "4.75"], False, True),
    ("flexural_mean_a_digit_below_105R", "flexural", "4.5", ["4.7", "4.749"], False, False),
    ("flexural_value_on_085R", "flexural", "5.9", ["5.015", "7.5"], False, True),
    ("flexural_value_a_digit_below_085R", "flexural", "5.9", ["5.014", "7.5"], False, False),
    ("shotcrete_value_on_09R", "shotcrete", "1.1", ["0.99", "1.5"], False, True),
    ("shotcrete_mean_on_105R", "shotcrete", "1.1", ["1.155", "1.155"], False, True),
    ("mortar_value_on_075R", "mortar", "1.1", ["0.825", "1.5"], False, True),
    ("mortar_value_a_digit_below_075R", "mortar", "1.1", ["0.824", "1.5"], False, False),
]


def strength_lines():
    print("strength evaluation: case, exact (cond1, cond2), binary (cond1, cond2)")
    for name, kind, r, texts, other, lands in STRENGTH_CASES:
        exact, naive = strength(kind, r, texts, other)
        print(f"  {name}: exact {exact} binary {naive}")
        if lands:
            assert exact != naive, name
        else:
            assert exact == naive, name


# ---------------------------------------------------------------------------------------
# Process capability: Cp = (T − 2·|M − mean|)/(6·S), verdict on the unrounded Cp.
# ---------------------------------------------------------------------------------------
def cp_verdict(cp, at):
    # at(cp, limit) -> -1, 0, 1
    if at(cp, F("1.333")) > 0:
        return "工序能力充分"
    if at(cp, F("1.333")) == 0:
        return "工序能力理想"
    if at(cp, F(1)) >= 0:
        return "工序能力较理想"
    if at(cp, F("0.667")) < 0:
        return "工序能力非常不足"
    return "工序能力不够"


def cmp_exact(a, b):
    return (a > b) - (a < b)


def cmp_float(a, b):
    b = float(b)
    return (a > b) - (a < b)


def capability(texts, tu, tl):
    n = len(texts)
    xs = [F(t) for t in texts]
    mean = sum(xs) / n
    var = sum((x - mean) ** 2 for x in xs) / (n - 1)
    t = F(tu) - F(tl)
    num = t - 2 * abs(F(tl) + t / 2 - mean)
    # Cp = num / (6·√var); compared with a decimal limit L as num² vs (6L)²·var on the
    # right side of 0 (num > 0 in every case here).
    assert num > 0
    sq = num * num / (36 * var)

    def at(_cp, limit):
        return cmp_exact(sq, limit * limit)

    exact = cp_verdict(None, at)
    # binary, as the window forms it
    xf = [float(x) for x in texts]
    s = 0.0
    for x in xf:
        s += x
    meanf = s / n
    dev = math.sqrt(sum((x - meanf) ** 2 for x in xf) / (n - 1))
    tf = float(tu) - float(tl)
    cpf = tf * (1 - 2 * (abs(float(tl) + tf / 2 - meanf) / tf)) / (6 * dev)
    naive = cp_verdict(cpf, cmp_float)
    return exact, naive, cpf


HISTOGRAM_CASES = [
    # name, values, TU, TL, lands?
    ("cp_0667_is_not_enough", ["9", "10", "11"], "12.001", "7.999", True),
    ("cp_a_digit_below_0667_is_far_from_enough", ["9", "10", "11"], "12.0009", "7.999", False),
    ("cp_1_is_fairly_ideal", ["9", "10", "11"], "13.002", "7", True),
    ("cp_a_digit_below_1_is_not_enough", ["9", "10", "11"], "12.999", "7", False),
    ("cp_1333_above_by_binary_is_ideal", ["9", "10", "11"], "14.003", "6.001", True),
    ("cp_1333_below_by_binary_is_ideal", ["9", "10", "11"], "14.007", "6.001", True),
    ("cp_a_digit_above_1333_is_ample", ["9", "10", "11"], "13.9993", "6.0007", False),
]


def histogram_lines():
    print("histogram: case, exact verdict, binary verdict, binary Cp")
    for name, texts, tu, tl, lands in HISTOGRAM_CASES:
        exact, naive, cpf = capability(texts, tu, tl)
        print(f"  {name}: exact {exact} binary {naive} ({cpf!r})")
        if lands:
            assert exact != naive, name
        else:
            assert exact == naive, name


if __name__ == "__main__":
    strength_lines()
    histogram_lines()


# ---------------------------------------------------------------------------------------
# Circular member: the design must pass the window's own check. The coefficient method as
# the calculator states it (π = 3.1415926), in binary like the window, since the iterations
# and cuts decide on binary values; η = 1 here (l0/d <= 7).
# ---------------------------------------------------------------------------------------
PI = 3.1415926


def angle(x):
    """arctan(√|x² − 1|/x), plus π when x < 0: the angle whose cosine is x inside −1…1."""
    if x == 0:
        return PI / 2
    t = math.atan(math.sqrt(abs(x * x - 1)) / x)
    return t + PI if x < 0 else t


def coefficients(xi, g, rg, eg):
    beta = 0.8 if xi <= 1 else 1.06667 - 0.26667 * xi
    theta = angle(1 - 2 * xi * beta)
    A = (2 * theta - math.sin(2 * theta)) / 2
    B = 2 / 3 * math.sin(theta) ** 3
    k = 2 * xi * rg / (g * 0.0033 * eg)
    O = (1 - 2 * xi) / g + k
    Q = (1 - 2 * xi) / g - k
    p1, p2 = angle(O), (PI if Q < -1 else angle(Q))
    s = 2 * xi + g * math.cos(p1) - 1
    w = 1 - 2 * xi
    C = (p1 + p2 - PI) + (g * (math.sin(p2) - math.sin(p1)) - w * (p2 - p1)) / s
    D = math.sin(p1) + math.sin(p2) + (g * ((p2 - p1) / 2 + (math.sin(2 * p2) - math.sin(2 * p1)) / 4)
                                      - w * (math.sin(p2) - math.sin(p1))) / s
    return A, B, C, D


def floor_dec(x, n):
    return math.floor(x * 10 ** n) / 10 ** n


def circle_check(N, M, d, a, Ag, ra=14500.0, rg=340000.0, eg=2.0e8):
    g, r, e0 = (d - 2 * a) / d, d / 2, M / N
    rho = 4 * Ag / (PI * d * d) / 10000
    xi = 0.55
    while True:
        A, B, C, D = coefficients(xi, g, rg, eg)
        e = r * (B * ra + D * rho * g * rg) / (A * ra + C * rho * rg)
        L = e0 / e
        if abs(L - 1) < 0.001:
            nq = 0.95 * A * r * r * ra / 1.25 + 0.95 * C * rho * r * r * rg / 1.25
            return floor_dec(nq, 3)
        xi = xi + 0.02 if L < 1 else xi - 0.0156


def circle_design(N, M, d, a, ra=14500.0, rg=340000.0, eg=2.0e8):
    """The area the iteration finds (cm², uncut) and the area shown after the raise."""
    g, r, e0 = (d - 2 * a) / d, d / 2, M / N
    xi = 0.55
    while True:
        A, B, C, D = coefficients(xi, g, rg, eg)
        rho = ra * (B * r - A * e0) / rg / (C * e0 - D * g * r)
        nu = 0.95 * A * r * r * ra / 1.25 + 0.95 * C * rho * r * r * rg / 1.25
        L = nu / N
        if abs(L - 1) <= 0.001:
            break
        xi = xi + 0.00156 if L < 1 else xi - 0.002
    As = PI * rho * d * d / 4 * 10000 if rho >= 0.004 else 0.001 * PI * d * d * 10000
    found = As
    # raised until the check of the cut area reaches N; at least 0.001 cm² a round
    while True:
        nq = circle_check(N, M, d, a, floor_dec(As, 3))
        if F(nq) >= F(N):
            break
        As = max(As * N / nq, As + 0.001)
    return found, As


def circle_lines():
    found, shown = circle_design(5000.0, 1500.0, 1.0, 0.05)
    rho = shown / 10000 / (PI * 1.0 * 1.0 / 4)
    print("circular design example: found %.3f cm² (check Nq %.3f), shown %.3f cm² (check Nq %.3f), rho %.5f"
          % (floor_dec(found, 3), circle_check(5000.0, 1500.0, 1.0, 0.05, floor_dec(found, 3)),
             floor_dec(shown, 3), circle_check(5000.0, 1500.0, 1.0, 0.05, floor_dec(shown, 3)),
             math.floor(rho * 1e5 + 0.5) / 1e5))
    print("  bars 12…36 mm:", [math.floor(shown / a + 0.9) for a in
                                (1.131, 1.539, 2.011, 2.545, 3.142, 3.801, 4.909, 6.158, 8.042, 9.079, 10.179)])


if __name__ == "__main__":
    circle_lines()
