#!/usr/bin/env python3
"""Reference figures for the circular member's check whose steps never land in its band
(tests/bridge/foundations/circular_eccentric_test.cpp).

The check walks ξ from 0.55 by +0.02 (the section resists more eccentricity than asked,
L < 1) or −0.0156 (L > 1) until |L − 1| < 0.001, L = η·e0/e(ξ). Where e(ξ) changes fast the
walk steps back and forth across that band for ever. Here: the walk run to 100,000 rounds
(no round inside the band), then the band itself, found by bisection of L(ξ) = 0.999 and
1.001, with the capacity Nq over it: every ξ inside the band gives an Nq in that range, and
Mq/Nq = e(ξ) within 0.1 % of e0.

The coefficients are those of verdict_limits_reference.py (written from the coefficient
method, in binary like the window). Run: python3 tests/reference/circular_check_band_reference.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from verdict_limits_reference import coefficients, floor_dec  # noqa: E402

RA, RG, EG = 14500.0, 340000.0, 2.0e8  # 25号, Ⅱ级


def member(N, M, d, a, Ag):
    g, r, e0 = (d - 2 * a) / d, d / 2, M / N
    rho = 4 * Ag / (3.1415926 * d * d) / 10000

    def at(xi):
        A, B, C, D = coefficients(xi, g, RG, EG)
        e = r * (B * RA + D * rho * g * RG) / (A * RA + C * rho * RG)
        nq = 0.95 * A * r * r * RA / 1.25 + 0.95 * C * rho * r * r * RG / 1.25
        mq = 0.95 * B * r ** 3 * RA / 1.25 + 0.95 * D * rho * g * r ** 3 * RG / 1.25
        return e0 / e, nq, mq
    return at


def walk(at, rounds):
    xi = 0.55
    for n in range(1, rounds + 1):
        L = at(xi)[0]
        if abs(L - 1) < 0.001:
            return n, xi
        xi = xi + 0.02 if L < 1 else xi - 0.0156
    return None, xi


def solve(at, target, lo, hi):
    """ξ with L(ξ) = target between lo (L < target) and hi (L > target)."""
    for _ in range(200):
        mid = (lo + hi) / 2
        if at(mid)[0] < target:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


if __name__ == "__main__":
    N, M, d, a, Ag = 3000.0, 2550.0, 1.0, 0.05, 40.0
    at = member(N, M, d, a, Ag)
    found, xi = walk(at, 100000)
    print("walk of 100000 rounds: %s, last ξ %.6f" % ("inside the band at round %d" % found if found else "never inside the band", xi))
    # L rises with ξ around the root: bracket it on a coarse grid.
    grid = [0.1 + 0.001 * k for k in range(600)]
    k = next(i for i in range(len(grid) - 1) if at(grid[i])[0] < 1 <= at(grid[i + 1])[0])
    lo, hi = grid[k], grid[k + 1]
    x_lo, x_hi, x_root = solve(at, 0.999, lo, hi), solve(at, 1.001, lo, hi), solve(at, 1.0, lo, hi)
    nq_lo, nq_hi = sorted((at(x_lo)[1], at(x_hi)[1]))
    _, nq, mq = at(x_root)
    print("band ξ %.6f … %.6f; Nq over the band %.3f … %.3f (cut %.3f … %.3f); at the root Nq %.3f Mq %.3f, Mq/Nq %.6f"
          % (x_lo, x_hi, nq_lo, nq_hi, floor_dec(nq_lo, 3), floor_dec(nq_hi, 3), nq, mq, mq / nq))
