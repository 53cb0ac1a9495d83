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
    ES EF LS LF TF FF (FF = E(J) − EF)."""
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
        rows.append((es, ef, ls, lf, lf - ef, e[j] - ef))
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
