"""Reference values of the planning and fitting window tests (linear programming, network
planning, shortest path, polynomial and curve fitting), computed independently of the code
under test: exact rational arithmetic, scipy's linear programming (HiGHS), networkx.

Run: /usr/bin/python3 tests/reference/planning_reference.py   (needs numpy, scipy, networkx)
"""
from fractions import Fraction as Fr

import networkx as nx
import numpy as np
from scipy.optimize import linprog


def lp(sense, c, rows):
    """sense +1 maximum, -1 minimum; rows: (coefficients, slack 1 / -1 / 0, right-hand side)."""
    a_ub, b_ub, a_eq, b_eq = [], [], [], []
    for a, slack, b in rows:
        if slack == 1:
            a_ub.append(a); b_ub.append(b)
        elif slack == -1:
            a_ub.append([-v for v in a]); b_ub.append(-b)
        else:
            a_eq.append(a); b_eq.append(b)
    res = linprog([-sense * v for v in c], A_ub=a_ub or None, b_ub=b_ub or None,
                  A_eq=a_eq or None, b_eq=b_eq or None, method="highs")
    if res.status != 0:
        return "no solution (status %d)" % res.status
    return "F = %.6f  X = %s" % (-sense * res.fun, ", ".join("%.6f" % v for v in res.x))


print("== linear programming ==")
# Beale's example, which cycles under the most-negative-entry rule.
print("beale max:", lp(1, [0.75, -150, 0.02, -6],
                       [([0.25, -60, -0.04, 9], 1, 0), ([0.5, -90, -0.02, 3], 1, 0), ([0, 0, 1, 0], 1, 1)]))
# Chvatal's example, which cycles the same way.
print("chvatal max:", lp(1, [10, -57, -9, -24],
                         [([0.5, -5.5, -2.5, 9], 1, 0), ([0.5, -1.5, -0.5, 1], 1, 0), ([1, 0, 0, 0], 1, 1)]))
# A constraint written in thousands (an equation), with ordinary rows.
print("thousands min:", lp(-1, [2, 6], [([0.0005, 0.0001], 0, 0.01047), ([6, 2], -1, 25)]))
print("thousands max:", lp(1, [9, 9], [([0.0005, 0.0001], 0, 0.01047), ([1, 2], 1, 31), ([6, 1], -1, 22)]))
# Exactly: 5·x1 + x2 = 104.7 and x1 + 2·x2 = 31.
x1 = (2 * Fr("104.7") - 31) / 9
x2 = Fr("104.7") - 5 * x1
print("  exact:", float(x1), float(x2), float(9 * (x1 + x2)))
# Beale's optimum exactly: x1 = 1/25, x3 = 1 (both of the first two rows tight).
print("  beale exact F:", float(Fr(3, 4) * Fr(1, 25) + Fr(2, 100)))


def cpm(acts):
    """Activity-on-arrow times in exact decimals: every node without a successor finishes
    at the project duration T. Returns T, the critical path and per activity
    ES EF LS LF TF FF (FF = E(J) − EF, or T − EF where J starts no activity)."""
    g = nx.DiGraph()
    for i, j, t in acts:
        g.add_edge(i, j)
    order = list(nx.topological_sort(g))
    e = {v: Fr(0) for v in g}
    for v in order:
        for i, j, t in acts:
            if i == v:
                e[j] = max(e[j], e[i] + Fr(t))
    total = max(e.values())
    late = {v: total for v in g}
    for v in reversed(order):
        for i, j, t in acts:
            if i == v:
                late[i] = min(late[i], late[j] - Fr(t))
    rows = []
    for i, j, t in acts:
        es, ef = e[i], e[i] + Fr(t)
        lf, ls = late[j], late[j] - Fr(t)
        successor_start = e[j] if any(a == j for a, b, d in acts) else total
        rows.append((es, ef, ls, lf, lf - ef, successor_start - ef))
    critical = [j for (i, j, t), r in zip(acts, rows) if r[4] == 0]
    return total, critical, rows


def show(name, acts):
    total, critical, rows = cpm(acts)
    print(name, "T =", float(total), " critical end nodes:", critical)
    for (i, j, t), r in zip(acts, rows):
        print("  %d->%d %s:" % (i, j, t), " ".join("%g" % float(v) for v in r))


print("== network planning ==")
# Node 4 starts no activity and is not the last node.
show("dead end", [(1, 2, "3"), (1, 3, "2"), (2, 5, "4"), (3, 4, "1")])
# Durations in tenths of a day.
tenths = [(1, 2, "2.9"), (1, 6, "7.1"), (1, 5, "5.9"), (2, 3, "3.7"), (2, 5, "3.3"), (3, 4, "3.7"),
          (4, 6, "5.9"), (4, 7, "3.3"), (5, 7, "3.3"), (6, 8, "6.3"), (7, 8, "3.7")]
show("tenths", tenths)
g = nx.DiGraph()
for i, j, t in tenths:
    g.add_edge(i, j, w=float(t))
print("  networkx longest path:", nx.dag_longest_path(g, weight="w"), nx.dag_longest_path_length(g, weight="w"))


def exact_fit(xs, ys, n):
    """The least-squares polynomial of degree n in exact rational arithmetic."""
    xs = [Fr(x) for x in xs]
    ys = [Fr(y) for y in ys]
    size = n + 1
    a = [[sum(x ** (r + c) for x in xs) for c in range(size)] + [sum(x ** r * y for x, y in zip(xs, ys))]
         for r in range(size)]
    for i in range(size):
        p = next(r for r in range(i, size) if a[r][i] != 0)
        a[i], a[p] = a[p], a[i]
        for r in range(size):
            if r != i:
                f = a[r][i] / a[i][i]
                a[r] = [u - f * v for u, v in zip(a[r], a[i])]
    return [a[i][size] / a[i][i] for i in range(size)]


def poly_scan(coef, xs, ys):
    """The listed extremes: the measured pairs, then the exact curve over the data's x range
    whatever the order of the pairs: 91 points from the smallest x a step of 1.1*d/100 apart
    (each point smallest x + k*step in floating point, as the window forms it), then the
    largest x (d = largest x - smallest x)."""
    ymax, xmax, ymin, xmin = -9e10, 0.0, 9e10, 0.0
    for x, y in zip(xs, ys):
        if float(y) > ymax:
            ymax, xmax = float(y), float(x)
        if float(y) < ymin:
            ymin, xmin = float(y), float(x)
    lo, hi = min(float(x) for x in xs), max(float(x) for x in xs)
    d = hi - lo
    step = 1.1 * d / 100
    points = [lo + k * step for k in range(91) if lo + k * step <= hi] + [hi]
    for t in points:
        v = float(sum(c * Fr(t) ** k for k, c in enumerate(coef)))
        if v < ymin:
            ymin, xmin = v, t
        if v > ymax:
            ymax, xmax = v, t
    return ymax, xmax, ymin, xmin


def show_fit(name, xs, ys, n):
    coef = exact_fit(xs, ys, n)
    print(name, "degree", n, " A:", ", ".join("%.15g" % float(c) for c in coef))
    print("   Ymax %.6f at %.6f  Ymin %.6f at %.6f" % poly_scan(coef, xs, ys))
    check = np.polynomial.Polynomial.fit([float(x) for x in xs], [float(y) for y in ys], n).convert().coef
    print("   numpy:", ", ".join("%.10g" % c for c in check))


print("== polynomial fitting ==")
years = ["1500", "1510", "1520", "1530", "1540", "1550", "1560"]
values = ["3.2", "4.1", "4.5", "4.4", "4.9", "5.6", "5.5"]
show_fit("years", years, values, 3)
show_fit("years", years, values, 4)
# Three distinct x: degree 2 is determined, degree 3 is not.
show_fit("three x", ["0.7", "1.3", "0.7", "1.3", "1.9"], ["2", "3", "2.5", "3.5", "5.2"], 2)
show_fit("squares", ["1", "2", "3", "4", "5"], ["1", "4", "9", "16", "25"], 2)
# y = 4x - x^2 typed ascending, descending and mixed: the same extremes.
for order in ([0, 1, 3, 4], [4, 3, 1, 0], [3, 0, 4, 1]):
    show_fit("4x-x^2 %s" % order, [str(x) for x in order], [str(4 * x - x * x) for x in order], 2)
# x values 10^-6 apart beside others 1 apart: the cubic through the four points.
show_fit("close x", ["1", "1.000001", "2", "3"], ["1", "2", "3", "5"], 3)


def show_line_fit(xs, ys):
    """Family y = a + b·x: B, A, R, F by sums about the mean in exact arithmetic, then the
    fitted value and residual of every pair."""
    xq, yq = [Fr(x) for x in xs], [Fr(y) for y in ys]
    n = len(xq)
    mx, my = sum(xq) / n, sum(yq) / n
    lxx = sum((x - mx) ** 2 for x in xq)
    lyy = sum((y - my) ** 2 for y in yq)
    lxy = sum((x - mx) * (y - my) for x, y in zip(xq, yq))
    b = lxy / lxx
    a = my - b * mx
    u = b * lxy
    q = lyy - u
    print("B = %.12f  A = %.12f  R = %.12f  F = %.12f" % (b, a, (u / lyy) ** 0.5, (n - 2) * u / q))
    for i, (x, y) in enumerate(zip(xq, yq), 1):
        fitted = a + b * x
        print("  %d  %s  %s  %.6f  %.6f" % (i, x, y, fitted, y - fitted))
    print("  numpy polyfit:", np.polyfit([float(x) for x in xs], [float(y) for y in ys], 1))


print("== curve fitting, y = a + b*x ==")
show_line_fit(["1800", "1810", "1820", "1830", "1840", "1850"], ["19.2", "22.3", "25.4", "28.6", "31.6", "34.6"])
