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


def axial_capacity(d, Ag, ra=RA, rg=RG):
    """A force at the centre: the whole section compressed and every bar yielded
    (A = C = π, B = D = 0), Nq = 0.95·π·r²·(Ra + ρ·Rg)/1.25 with ρ = 4·Ag/(π·d²)/10000."""
    rho = 4 * Ag / (3.1415926 * d * d) / 10000
    return 0.95 * 3.1415926 * (d / 2) ** 2 * (ra + rho * rg) / 1.25


def axial_area(N, d, ra=RA, rg=RG):
    """The area (cm²) that carries N at the centre: ρ from N = 0.95·π·r²·(Ra + ρ·Rg)/1.25, at
    least the least ratio's area 0.001·π·d²."""
    rho = (1.25 * N / (0.95 * 3.1415926 * (d / 2) ** 2) - ra) / rg
    return max(0.001 * 3.1415926 * d * d, 3.1415926 * rho * d * d / 4) * 10000


def least_depth(g, rg=RG, eg=EG):
    """ξ at which the whole section is compressed and every bar yielded: ξ >= 1.5 (the block
    reaches the far edge) and O = (1 − 2ξ)/g + 2ξ·Rg/(g·0.0033·Eg) <= −1."""
    kappa = rg / (0.0033 * eg)
    return max(1.5, (1 + g) / (2 * (1 - kappa)))


if __name__ == "__main__":
    # The axially loaded column: 25号, Ⅱ级, d 1.0, a 0.06.
    print("least area %.4f; its capacity at the centre %.3f (cut %.3f); at ξ %.5f"
          % (axial_area(1000, 1.0), axial_capacity(1.0, 31.415), floor_dec(axial_capacity(1.0, 31.415), 3),
             least_depth(0.88)))
    print("N 12000 at the centre: %.3f cm²; N 30000: %.3f cm²" % (axial_area(12000, 1.0), axial_area(30000, 1.0)))
    at5 = member(1000.0, 5.0, 1.0, 0.06, 31.415)
    grid = [0.5 + 0.001 * k for k in range(1400)]
    k = next(i for i in range(len(grid) - 1) if at5(grid[i])[0] < 1 <= at5(grid[i + 1])[0])
    root = solve(at5, 1.0, grid[k], grid[k + 1])
    print("31.415 cm² under N 1000, M 5: ξ %.5f, Nq %.3f" % (root, at5(root)[1]))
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
