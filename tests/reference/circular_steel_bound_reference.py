#!/usr/bin/env python3
"""Reference figures for the most steel a circular column's design lists
(tests/bridge/foundations/circular_eccentric_test.cpp, circular_window_test.cpp).

Written from the coefficient method of the circular section, not from the program: the
section carries N = 0.95·(A·r²·Ra + C·ρ·r²·Rg)/1.25 and M = 0.95·(B·r³·Ra + D·ρ·g·r³·Rg)/1.25 at
the relative depth ξ, where A and B are the area and first moment of the compressed concrete
segment of depth 2·β·ξ·r (β = 0.8 up to ξ = 1, 1.06667 − 0.26667·ξ up to 1.5, the whole
section beyond), over r² and r³, here integrated numerically over the depth; and C and D the
integrals over the half ring of the bar stress over Rg, clamp((2ξ − 1 + g·cos φ)/(g·k), −1, 1)
with k = 2ξ·Rg/(g·0.0033·Eg), and of it times cos φ, integrated numerically over φ.

The capacity of a ratio ρ at the eccentricity e is the N of the ξ at which M/N = e (the ray
from the origin through the member's point meets the section's N–M curve; of several
crossings the largest N); the least ratio that carries N at e is the first of the ratios
stepped up from 0 by 0.25 % that does, the last step halved.

Printed: for 25号, Ⅱ级, d 1.0, l0 5 (η = 1), N 5000, M 1500 and the covers the tests use, the
least ratio in percent (None: more than 20 %); covers whose least ratio passes 5 % have no
design.
Run: python3 tests/reference/circular_steel_bound_reference.py
"""
import math

PI = 3.1415926
RA, RG, EG = 14500.0, 340000.0, 2.0e8  # 25号, Ⅱ级


def concrete(xi):
    """A and B: the compressed segment of the unit circle, by integration over its depth."""
    beta = 0.8 if xi <= 1 else 1.06667 - 0.26667 * xi
    depth = 2.0 if xi > 1.5 else min(2.0, 2 * beta * xi)
    top = 1.0
    n = 400
    A = B = 0.0
    for i in range(n):
        y = top - (i + 0.5) * depth / n
        w = 2 * math.sqrt(max(0.0, 1 - y * y))
        A += w * depth / n
        B += w * y * depth / n
    return A, B


def bars(xi, g, rg=RG, eg=EG):
    """C and D: the bar stress over Rg integrated over the half ring, and times cos φ."""
    k = 2 * xi * rg / (g * 0.0033 * eg)
    n = 720
    C = D = 0.0
    for i in range(n):
        phi = (i + 0.5) * PI / n
        f = max(-1.0, min(1.0, (2 * xi - 1 + g * math.cos(phi)) / (g * k)))
        C += f * PI / n
        D += f * math.cos(phi) * PI / n
    return C, D


def forces(xi, rho, d, a, ra=RA, rg=RG, eg=EG):
    g, r = (d - 2 * a) / d, d / 2
    A, B = concrete(xi)
    C, D = bars(xi, g, rg, eg)
    N = 0.95 * (A * r * r * ra + C * rho * r * r * rg) / 1.25
    M = 0.95 * (B * r ** 3 * ra + D * rho * g * r ** 3 * rg) / 1.25
    return N, M


def capacity(rho, d, a, e, **kw):
    """The largest N at which the section of ratio rho carries the eccentricity e."""
    best = 0.0
    xs = [0.005 * 1.04 ** i for i in range(200)]  # ξ 0.005 … 12, past every whole-section depth
    prev = None
    for xi in xs:
        N, M = forces(xi, rho, d, a, **kw)
        val = M - e * N
        if prev is not None and (prev[1] > 0) != (val > 0):
            lo, hi = prev[0], xi
            for _ in range(40):
                mid = (lo + hi) / 2
                Nm, Mm = forces(mid, rho, d, a, **kw)
                if (Mm - e * Nm > 0) == (prev[1] > 0):
                    lo = mid
                else:
                    hi = mid
            best = max(best, forces((lo + hi) / 2, rho, d, a, **kw)[0])
        prev = (xi, val)
    return best


def least_ratio(N, M, d, a, most=0.5, step=0.0025, **kw):
    """The first ratio, stepped up from 0, that carries N at e (the capacity need not grow with
    the ratio: bars near the centre add force but no moment); the last step halved."""
    e = abs(M / N)
    lo = 0.0
    while lo < most:
        hi = lo + step
        if capacity(hi, d, a, e, **kw) >= N:
            if capacity(lo, d, a, e, **kw) >= N:
                return lo
            for _ in range(20):
                mid = (lo + hi) / 2
                if capacity(mid, d, a, e, **kw) >= N:
                    hi = mid
                else:
                    lo = mid
            return hi
        lo = hi
    return None  # no ratio up to most carries it


if __name__ == "__main__":
    for a in (0.05, 0.25, 0.3, 0.31, 0.32, 0.33, 0.4, 0.45, 0.49):
        rho = least_ratio(5000, 1500, 1.0, a, most=0.2)
        print("a", a, "least ratio %", None if rho is None else round(100 * rho, 3))
