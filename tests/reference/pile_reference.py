#!/usr/bin/env python3
"""Reference values for the pile foundation tests (tests/bridge/foundations/).

Independent computations of a laterally loaded pile by the m-method and of a pile cap:

1. The fixed-term influence series as the pile calculators take them (7 terms for A and B,
   6 for C and D, factorials exact to 15! and rounded to 10 digits from 16!), written here
   from the formulas, with the worked examples of the single-row and the multi-row pile
   foundation built on them.
2. The converged series (exact factorials, terms until they no longer matter), to show
   how far the fixed-term coefficients lie from the functions they stand for at αh up to
   8, and what the fixed terms make of αh = 9.
3. A numerical solution of y'''' + z·y = 0 (reduced depth z, y the deflection) by RK4
   shooting with a free tip (y'' = y''' = 0 at z = αh), for the single-row example: the
   ground-line displacement and rotation and the largest moment along the pile.

4. The multi-row cap: its settlement, horizontal displacement and rotation from the three
   equations of the cap (vertical, horizontal, rotation) assembled as one 3×3 stiffness
   matrix and solved by numpy, for symmetric and uneven layouts of the rows, with the sums
   Σ n·N, Σ n·Q and Σ n·N·x + Σ n·M they give back.

Run:  python3 tests/reference/pile_reference.py   (needs numpy; Debian: python3-numpy)
"""
import math
from fractions import Fraction

import numpy as np  # Debian: python3-numpy

SHORT_PI = 3.1415926
ROUNDED = {16: 2.092278989e13, 17: 3.556874281e14, 18: 6.402373706e15, 19: 1.216451004e17,
           20: 2.432902008e18, 21: 5.109094217e19, 22: 1.124000728e21, 23: 2.585201674e22,
           24: 6.204484017e23, 25: 1.551121004e25, 26: 4.032914611e26, 27: 1.088886945e28,
           28: 3.048883446e29, 29: 8.841761994e30, 30: 2.652528598e32, 31: 8.222838654e33,
           32: 2.631308369e35, 33: 8.683317619e36, 34: 2.952327990e38}


def fact(n):
    return float(math.factorial(n)) if n <= 15 else ROUNDED[n]


def numerator(s, k):
    p = 1
    for j in range(1, k + 1):
        p *= 5 * j - 4 + s
    return p


def series(s, i, z, converged=False):
    """Family s (A 0 … D 3), index i; fixed term counts, or converged."""
    e0 = s - (i - 1)
    if converged:  # exact rational terms until they stop mattering
        zq = Fraction(z)
        total = zq ** e0 / math.factorial(e0) if e0 >= 0 else Fraction(0)
        for k in range(1, 41):
            e = 5 * k + e0
            total += (-1) ** k * numerator(s, k) * zq ** e / math.factorial(e)
        return float(total)
    total = 0.0
    if e0 >= 0:
        total += z ** e0 / math.factorial(e0)
    for k in range(1, (7 if s < 2 else 6) + 1):
        e = 5 * k + e0
        total += (-1) ** k * numerator(s, k) * z ** e / fact(e)
    return total


def funcs(z, converged=False):
    return {n: series(s, i, z, converged) for n, s, i in
            [("A3", 0, 3), ("B3", 1, 3), ("C3", 2, 3), ("D3", 3, 3),
             ("A4", 0, 4), ("B4", 1, 4), ("C4", 2, 4), ("D4", 3, 4)]}


def free_tip(ah, converged=False):
    v = funcs(ah, converged)
    d = v["A3"] * v["B4"] - v["A4"] * v["B3"]
    return ((v["B3"] * v["D4"] - v["B4"] * v["D3"]) / d, (v["B3"] * v["C4"] - v["B4"] * v["C3"]) / d,
            (v["A3"] * v["D4"] - v["A4"] * v["D3"]) / d, (v["A3"] * v["C4"] - v["A4"] * v["C3"]) / d)


def width(d, L, rows, n, B):
    L1, h1 = L - d, 3 * (d + 1)
    k = 1.0
    if L1 < 0.6 * h1:
        b2 = {1: 1.0, 2: 0.6, 3: 0.5}.get(rows, 0.45 if rows >= 4 else 0.0)
        k = b2 + (1 - b2) * L1 / (0.6 * h1)
        if d < 1:
            k = 1.0
    b1 = 0.9 * (1 + 1 / d) * k * d
    if n * b1 > B + 1:
        b1 = (B + 1) / n
    if rows >= 2 and b1 > 2 * d:
        b1 = 2 * d
    return b1


def moment(z, a, H0, M0, c, converged=False):
    Ax, Bx, Af, Bf = c
    v = funcs(z, converged)
    return H0 * (v["A3"] * Ax - v["B3"] * Af + v["D3"]) / a + M0 * (v["A3"] * Bx - v["B3"] * Bf + v["C3"])


def single_row(d, D, L, rows, n, B, m, Eh, zc, zp, zs, h, Q, M, N, H0=None, M0=None, converged=False):
    N0 = N + 25 * SHORT_PI * D ** 2 / 4 * (zc - zp) + 15 * SHORT_PI * d ** 2 / 4 * (zp - zs)
    H0 = Q if H0 is None else H0
    M0 = M + Q * (zc - zs) if M0 is None else M0
    b1 = width(d, L, rows, n, B)
    I = SHORT_PI * d ** 4 / 64
    EI = 0.67 * Eh * I
    a = (m * b1 / EI) ** 0.2
    ah = a * h
    c = free_tip(ah, converged)
    z, mmax, Z, low, lowz, found = 0.0, 0.0, 0.0, None, 0.0, False
    while z <= ah:
        mz = moment(z, a, H0, M0, c, converged)
        if mz >= mmax:
            mmax, Z, found = mz, z / a, True
        if low is None or mz <= low:
            low, lowz = mz, z / a
        z += 0.1
    if not found:
        mmax, Z = low, lowz
    Ax, Bx, Af, Bf = c
    x0 = H0 * Ax / (a ** 3 * EI) + M0 * Bx / (a ** 2 * EI)
    f0 = -(H0 * Af / (a ** 2 * EI) + M0 * Bf / (a * EI))
    Ic = SHORT_PI * D ** 4 / 64
    nn, l1, l2 = Ic / I, zc - zp, zp - zs
    Xt = Q * ((l1 ** 3 + nn * l2 ** 3) / 3 + nn * l1 * l2 * (l1 + l2)) / (0.67 * Eh * Ic)
    Xm = M * (l1 ** 2 + nn * l2 * (2 * l1 + l2)) / (2 * 0.67 * Eh * Ic)
    X1 = x0 - f0 * (zc - zs) + Xt + Xm
    return dict(N0=N0, H0=H0, M0=M0, b1=b1, alpha=a, ah=ah, EI=EI, Mmax=mmax, Z=Z, aZ=a * Z,
                x0=x0, f0=f0, Xt=Xt, Xm=Xm, X1=X1)


def multi_row(d, L, rows, n, B, m, Eh, ztop, zs, h, s, phi, xi, N, H, M, layout, coupled=True):
    """Pile-top forces of a rigid cap on vertical piles. coupled: the cap's three equations
    (vertical, horizontal, rotation) assembled as a 3×3 stiffness matrix and solved by numpy;
    otherwise the vertical equation by itself (settlement N/(Σn·ρ1)), as a cap with its rows
    laid out symmetrically may take it."""
    b1 = width(d, L, rows, n, B)
    I = SHORT_PI * d ** 4 / 64
    EI = 0.67 * Eh * I
    a = (m * b1 / EI) ** 0.2
    ah = a * h
    Ax, Bx, Af, Bf = free_tip(ah)
    l0, C0, A = ztop - zs, m * h, SHORT_PI * d * d / 4
    A0 = SHORT_PI * (d / 2 + h * math.tan(phi * SHORT_PI / 180 / 4)) ** 2
    A0 = min(A0, SHORT_PI * s * s / 4)
    r1p = 1 / ((l0 + xi * h) / A / Eh + (1 / C0) / A0) / 0.67 / Eh / I
    lam = a * l0
    dHH = Ax + lam * Bx + lam * Af + lam ** 2 * Bf + lam ** 3 / 3
    dHM = Bx + lam * Bf + lam ** 2 / 2
    dMH = Af + lam * Bf + lam ** 2 / 2
    dMM = Bf + lam
    dp = dHH * dMM - dMH * dHM
    r2, r3, r4 = a ** 3 * dMM / dp, a ** 2 * dMH / dp, a * dHH / dp
    sn = sum(c for c, _ in layout)
    snx = sum(c * x for c, x in layout)
    snx2 = sum(c * x * x for c, x in layout)
    if coupled:
        # Unknowns: settlement c, horizontal displacement a0, rotation β (times EI). A pile at
        # x carries N_i = ρ1·(c + β·x), Q_i = ρ2·a0 − ρ3·β, M_i = ρ4·β − ρ3·a0; the rows
        # balance N, H and M (M about the cap centre, N_i·x_i included).
        K = np.array([[sn * r1p, 0.0, r1p * snx],
                      [0.0, sn * r2, -sn * r3],
                      [r1p * snx, -sn * r3, r1p * snx2 + sn * r4]])
        c, a0, beta = np.linalg.solve(K, np.array([N, H, M], dtype=float))
    else:
        c = (N / sn) / r1p
        K = sn * r4 + r1p * snx2
        R = sn * r2 * K - sn ** 2 * r3 ** 2
        a0 = (K * H + sn * r3 * M) / R
        beta = (sn * r2 * M + sn * r3 * H) / R
    Ni = [r1p * (c + beta * x) for _, x in layout]
    Q, Mp = r2 * a0 - r3 * beta, r4 * beta - r3 * a0
    # The sums the cap's equilibrium asks for.
    sums = (sum(k * f for (k, _), f in zip(layout, Ni)), sn * Q,
            sum(k * f * x for (k, x), f in zip(layout, Ni)) + sn * Mp)
    return dict(b1=b1, alpha=a, ah=ah, A0=A0, Ni=Ni, Q=Q, Mp=Mp, sums=sums)


def rk4_shooting(ah, y2, y3, steps=20000):
    """y'''' = -z·y on [0, ah] with y''(0) = y2, y'''(0) = y3 and a free tip; returns
    y(0), y'(0) and the function giving y'' along the pile."""
    def run(y0, y1, p2, p3, keep=False):
        hstep = ah / steps
        u = [y0, y1, p2, p3]
        zs, y2s = [0.0], [p2]
        f = lambda z, u: [u[1], u[2], u[3], -z * u[0]]
        z = 0.0
        for _ in range(steps):
            k1 = f(z, u)
            k2 = f(z + hstep / 2, [u[j] + hstep / 2 * k1[j] for j in range(4)])
            k3 = f(z + hstep / 2, [u[j] + hstep / 2 * k2[j] for j in range(4)])
            k4 = f(z + hstep, [u[j] + hstep * k3[j] for j in range(4)])
            u = [u[j] + hstep / 6 * (k1[j] + 2 * k2[j] + 2 * k3[j] + k4[j]) for j in range(4)]
            z += hstep
            if keep:
                zs.append(z)
                y2s.append(u[2])
        return (u, zs, y2s) if keep else u
    # The tip values are linear in (y0, y1): superpose.
    base = run(0, 0, y2, y3)
    e0 = run(1, 0, 0, 0)
    e1 = run(0, 1, 0, 0)
    a11, a12, a21, a22 = e0[2], e1[2], e0[3], e1[3]
    r1, r2 = -base[2], -base[3]
    det = a11 * a22 - a12 * a21
    y0 = (r1 * a22 - a12 * r2) / det
    y1 = (a11 * r2 - a21 * r1) / det
    _, zs, y2s = run(y0, y1, y2, y3, keep=True)
    return y0, y1, zs, y2s


if __name__ == "__main__":
    print("influence functions at z = 1:", {k: round(v, 6) for k, v in funcs(1.0).items()})
    for ah in (3.0, 4.0):
        print("free tip at", ah, [round(x, 6) for x in free_tip(ah)])
    print("width d=1.2 L=2 rows=2:", width(1.2, 2.0, 2, 1, 100))
    worst = max(abs(f / g - 1) for z10 in range(26, 81) for f, g in
                zip(free_tip(z10 / 10), free_tip(z10 / 10, converged=True)))
    print("largest relative difference of the fixed-term free-tip coefficients, αh 2.6 … 8: %.5f %%" % (100 * worst))

    ex = dict(d=1.2, D=1.0, L=3.0, rows=1, n=2, B=4.2, m=10000, Eh=2.85e7, zc=10, zp=5, zs=3, h=15, Q=50, M=100, N=1000)
    r = single_row(**ex)
    print("single row:", {k: r[k] for k in ("N0", "H0", "M0", "b1", "alpha", "ah")})
    print("  %.4f %.4f %.4f %.5f %.5f %.5f %.5f %.5f" % (r["Mmax"], r["Z"], r["aZ"], r["x0"], r["f0"], r["Xt"], r["Xm"], r["X1"]))
    # RK4: y in metres against reduced depth; EI·y_xx = M, EI·y_xxx = H.
    a, EI = r["alpha"], r["EI"]
    y0, y1, zs, y2s = rk4_shooting(r["ah"], r["M0"] / (a ** 2 * EI), r["H0"] / (a ** 3 * EI))
    moments = [a ** 2 * EI * v for v in y2s]
    k = max(range(len(moments)), key=lambda j: moments[j])
    print("  RK4: x0 = %.7f  phi0 = %.7f  largest moment %.4f at %.4f m" % (y0, a * y1, moments[k], zs[k] / a))
    print("  series: x0 = %.7f  phi0 = %.7f" % (r["x0"], r["f0"]))
    # The αh limit: the same loads with the embedded length giving αh = 9.
    r9 = single_row(**dict(ex, h=9 / r["alpha"]))
    print("  αh = 9 with fixed terms: largest moment %.1f at %.1f m" % (r9["Mmax"], r9["Z"]))
    # Z = 0: no horizontal force, a moment only.
    r0 = single_row(**dict(ex, Q=0))
    print("  Q = 0:  %.4f %.4f %.4f %.5f %.5f %.5f %.5f %.5f  N0 %.3f M0 %.3f" % (r0["Mmax"], r0["Z"], r0["aZ"], r0["x0"], r0["f0"], r0["Xt"], r0["Xm"], r0["X1"], r0["N0"], r0["M0"]))
    # Computed again with N 2000 and Q 60: the scour-line loads follow the new inputs.
    rs = single_row(**dict(ex, Q=60, N=2000))
    print("  Q = 60, N = 2000: N0 %.3f H0 %.3f M0 %.3f" % (rs["N0"], rs["H0"], rs["M0"]))
    print("    %.4f %.4f %.4f %.5f %.5f %.5f %.5f %.5f" % (rs["Mmax"], rs["Z"], rs["aZ"], rs["x0"], rs["f0"], rs["Xt"], rs["Xm"], rs["X1"]))
    # N 2000 with the scour-line moment typed as 400: N0 and H0 computed, M0 as typed.
    rt = single_row(**dict(ex, N=2000, M0=400.0))
    print("  N = 2000, M0 typed 400: N0 %.3f H0 %.3f" % (rt["N0"], rt["H0"]))
    print("    %.4f %.4f %.4f %.5f %.5f %.5f %.5f %.5f" % (rt["Mmax"], rt["Z"], rt["aZ"], rt["x0"], rt["f0"], rt["Xt"], rt["Xm"], rt["X1"]))
    # Negative all along (a short pile, h = 8, typed scour-line loads H0 = -50, M0 = -450).
    rn = single_row(**dict(ex, h=8, H0=-50.0, M0=-450.0))
    print("  h = 8, H0 = -50, M0 = -450: %.4f %.4f %.4f %.5f %.5f %.5f %.5f %.5f" % (rn["Mmax"], rn["Z"], rn["aZ"], rn["x0"], rn["f0"], rn["Xt"], rn["Xm"], rn["X1"]))
    # Not elastic: h = 6 gives αh = 2.3975; the run goes on.
    r6 = single_row(**dict(ex, h=6))
    print("  h = 6 (αh %.4f): %.4f %.4f %.4f %.5f %.5f %.5f %.5f %.5f" % (r6["ah"], r6["Mmax"], r6["Z"], r6["aZ"], r6["x0"], r6["f0"], r6["Xt"], r6["Xm"], r6["X1"]))

    mr = multi_row(1.2, 3.6, 2, 3, 8.4, 10000, 2.85e7, 10, 5, 20, 2.4, 30, 0.5, 12000, 600, 2400,
                   [(3, 1.8), (3, -1.8)])
    print("multi row:", {k: mr[k] for k in ("b1", "alpha", "ah", "A0")}, ["%.3f" % v for v in mr["Ni"]], "%.3f %.3f" % (mr["Q"], mr["Mp"]))
    for label, args in [("phi 0, neither option", dict(phi=0, xi=0.0)), ("driven", dict(xi=2 / 3)), ("H 0", dict(H=0))]:
        p = dict(d=1.2, L=3.6, rows=2, n=3, B=8.4, m=10000, Eh=2.85e7, ztop=10, zs=5, h=20, s=2.4, phi=30, xi=0.5,
                 N=12000, H=600, M=2400, layout=[(3, 1.8), (3, -1.8)])
        p.update(args)
        q = multi_row(**p)
        print("  %s: A0 %.6f" % (label, q["A0"]), ["%.3f" % v for v in q["Ni"]], "%.3f %.3f" % (q["Q"], q["Mp"]))
    # Three rows, 2 + 4 + 2 piles at -2, 0, +2 m (symmetric).
    q = multi_row(1.0, 2.0, 3, 4, 7.0, 20000, 3.0e7, 8, 4, 14, 1.0, 20, 2 / 3, 9000, 400, 1600,
                  [(2, -2.0), (4, 0.0), (2, 2.0)])
    print("three rows:", q["ah"], ["%.3f" % v for v in q["Ni"]], "%.3f %.3f" % (q["Q"], q["Mp"]))
    # αh exactly 2.5 in the multi-row example: h = 2.5/α, the double whose product is 2.5.
    b1 = width(1.2, 3.6, 2, 3, 8.4)
    alpha = (10000 * b1 / (0.67 * 2.85e7 * SHORT_PI * 1.2 ** 4 / 64)) ** 0.2
    print("multi row, h giving αh = 2.5 exactly:", repr(2.5 / alpha), alpha * (2.5 / alpha) == 2.5)

    # A cap with its rows laid out unevenly about its centre: 2 piles at x = -1.5 m and 3 at
    # +1.5 m. The coupled solve balances N, H and M; the vertical equation taken by itself
    # does not.
    uneven = dict(d=1.2, L=3.0, rows=2, n=2, B=4.2, m=10000, Eh=2.85e7, ztop=100.0, zs=96.0, h=20, s=1.8,
                  phi=30, xi=0.5, N=8000, H=300, M=1500, layout=[(2, -1.5), (3, 1.5)])
    for coupled in (True, False):
        q = multi_row(**uneven, coupled=coupled)
        print("uneven 2 + 3 (%s):" % ("coupled" if coupled else "vertical alone"), "ah %.6f" % q["ah"],
              ["%.3f" % v for v in q["Ni"]], "%.3f %.3f" % (q["Q"], q["Mp"]),
              "sums %.6f %.6f %.6f" % q["sums"])
    # Symmetric layouts: the coupled and the uncoupled solve agree.
    for layout, extra in [([(3, 1.8), (3, -1.8)], {}), ([(2, -2.0), (4, 0.0), (2, 2.0)], dict(h=14, phi=20))]:
        p = dict(d=1.2, L=3.6, rows=len(layout), n=3, B=8.4, m=10000, Eh=2.85e7, ztop=10, zs=5, h=20, s=2.4,
                 phi=30, xi=0.5, N=12000, H=600, M=2400, layout=layout)
        p.update(extra)
        a, b = multi_row(**p), multi_row(**p, coupled=False)
        print("symmetric", layout, ["%.3f" % v for v in a["Ni"]], ["%.3f" % v for v in b["Ni"]],
              "%.3f %.3f / %.3f %.3f" % (a["Q"], a["Mp"], b["Q"], b["Mp"]))
    # Uneven layouts of the core test: every row's force, Q and M_p.
    for name, layout, extra in [
            ("one side only", [(3, 0.5), (3, 2.5)], {}),
            ("three rows 1 2 4", [(1, -3.0), (2, 0.0), (4, 2.0)], dict(h=14, phi=20)),
            ("four rows 3 2 2 1", [(3, -4.5), (2, -1.5), (2, 1.5), (1, 4.5)], dict(xi=0.0, phi=25, h=18)),
            ("driven, moment against", [(4, -1.2), (2, 2.4)], dict(xi=2 / 3, M=-1800, H=-250))]:
        p = dict(d=1.2, L=3.6, rows=len(layout), n=3, B=8.4, m=10000, Eh=2.85e7, ztop=10, zs=5, h=20, s=2.4,
                 phi=30, xi=0.5, N=12000, H=600, M=2400, layout=layout)
        p.update(extra)
        q = multi_row(**p)
        print("  %s: ah %.6f" % (name, q["ah"]), ["%.3f" % v for v in q["Ni"]], "%.3f %.3f" % (q["Q"], q["Mp"]),
              "sums %.6f %.6f %.6f" % q["sums"])

    # ---- inputs outside the model, and the edges that stay inside it ----
    # A pile top below the scour line: a negative free length and a negative pile weight
    # (single-row example with the pile top at 2.5 m, the scour line at 3.0 m). Refused.
    print("outside the model: pile top 0.5 m below the scour line: free length %.3f m, pile weight %.3f kN"
          % (2.5 - 3.0, 15 * SHORT_PI * 1.2 ** 2 / 4 * (2.5 - 3.0)))
    # The pile top at the scour line (no free length) is inside the model.
    r = single_row(**dict(ex, zp=3.0))
    print("single row, pile top at the scour line: N0 %.3f H0 %.3f M0 %.3f" % (r["N0"], r["H0"], r["M0"]))
    print("    %.4f %.4f %.4f %.5f %.5f %.5f %.5f %.5f" % (r["Mmax"], r["Z"], r["aZ"], r["x0"], r["f0"], r["Xt"], r["Xm"], r["X1"]))
    p = dict(d=1.2, L=3.6, rows=2, n=3, B=8.4, m=10000, Eh=2.85e7, ztop=5, zs=5, h=20, s=2.4, phi=30, xi=0.5,
             N=12000, H=600, M=2400, layout=[(3, 1.8), (3, -1.8)])
    q = multi_row(**p)
    print("multi row, pile top at the scour line:", ["%.3f" % v for v in q["Ni"]], "%.3f %.3f" % (q["Q"], q["Mp"]))
    # The multi-row example with a third row of 3 piles at the cap centre (rows = 3: the
    # calculated width takes b2 = 0.5), and with its second row of 4 piles (two rows).
    q = multi_row(**dict(p, ztop=10, rows=3, layout=[(3, 1.8), (3, -1.8), (3, 0.0)]))
    print("multi row, three rows 3 3 3 at 1.8 -1.8 0:", "ah %.6f" % q["ah"], ["%.3f" % v for v in q["Ni"]],
          "%.3f %.3f" % (q["Q"], q["Mp"]))
    q = multi_row(**dict(p, ztop=10, layout=[(3, 1.8), (4, -1.8)]))
    print("multi row, rows of 3 and 4 piles at 1.8 -1.8:", ["%.3f" % v for v in q["Ni"]], "%.3f %.3f" % (q["Q"], q["Mp"]))
