"""Random linear programmes for the simplex core test, solved independently with scipy's
HiGHS (tight tolerances), printed as the rows of the table in
tests/highway/tools/simplex_test.cpp (RandomBatchAgainstReference).

The batch leans on the rows that stopped the method early: right-hand sides of 0 in rows
with no positive coefficient, negative right-hand sides, equations and >= rows, among
ordinary <= rows. Coefficients have two decimals, right-hand sides four. A problem is
bounded and feasible (status 0, the optimum F printed), infeasible (2) or unbounded (3).

Run: /usr/bin/python3 tests/reference/simplex_batch_reference.py   (needs numpy, scipy)
"""
import random

from scipy.optimize import linprog


def solve(sense, c, rows):
    a_ub, b_ub, a_eq, b_eq = [], [], [], []
    for a, slack, b in rows:
        if slack == 1:
            a_ub.append(a); b_ub.append(b)
        elif slack == -1:
            a_ub.append([-v for v in a]); b_ub.append(-b)
        else:
            a_eq.append(a); b_eq.append(b)
    res = linprog([-sense * v for v in c], A_ub=a_ub or None, b_ub=b_ub or None,
                  A_eq=a_eq or None, b_eq=b_eq or None, method="highs",
                  options={"primal_feasibility_tolerance": 1e-10, "dual_feasibility_tolerance": 1e-10})
    if res.status == 0:
        solve.x = list(res.x)
        return 0, -sense * res.fun
    solve.x = None
    return res.status, 0.0


def coefficient(rng):
    return 0.0 if rng.random() < 0.25 else round(rng.uniform(-5, 12), 2)


def problem(rng):
    n = rng.randint(2, 5)
    m = rng.randint(2, 5)
    x0 = [round(rng.uniform(0, 6), 2) if rng.random() < 0.7 else 0.0 for _ in range(n)]
    rows = []
    for _ in range(m):
        kind = rng.random()
        a = [coefficient(rng) for _ in range(n)]
        if kind < 0.2:
            # right-hand side 0, no positive coefficient: an equation or a <= row
            a = [-abs(v) for v in a]
            for j in range(n):
                if a[j] != 0:
                    x0[j] = 0.0
            rows.append((a, rng.choice([0, 1]), 0.0))
            continue
        ax = sum(v * x for v, x in zip(a, x0))
        if kind < 0.45:
            rows.append((a, 0, round(ax, 4)))
        elif kind < 0.7:
            rows.append((a, -1, round(ax - rng.uniform(0, 5), 4)))
        else:
            rows.append((a, 1, round(ax + rng.uniform(0, 5), 4)))
    # x0 changed by the rows of right-hand side 0: the other rows' sides follow it again
    fixed = []
    for a, slack, b in rows:
        if b == 0.0 and all(v <= 0 for v in a):
            fixed.append((a, slack, b))
            continue
        ax = sum(v * x for v, x in zip(a, x0))
        if slack == 0:
            b = round(ax, 4)
        elif slack == -1:
            b = min(b, round(ax, 4))
        else:
            b = max(b, round(ax, 4))
        if rng.random() < 0.08:
            b = round(b + rng.choice([-1, 1]) * rng.uniform(3, 20), 4)  # likely infeasible
        fixed.append((a, slack, b))
    c = [round(rng.uniform(-3, 25), 2) for _ in range(n)]
    return rng.choice([1, -1]), c, fixed


def cpp(values):
    return "{" + ", ".join(repr(float(v)) for v in values) + "}"


rng = random.Random(38)
print("    // sense, objective, rows {coefficients, slack, right-hand side}, status, F")
for _ in range(120):
    sense, c, rows = problem(rng)
    status, f = solve(sense, c, rows)
    rows_text = ", ".join("{%s, %d, %r}" % (cpp(a), s, float(b)) for a, s, b in rows)
    print("    {%d, %s, {%s}, %d, %.9f}," % (sense, cpp(c), rows_text, status, f))

print("    // three problems that stopped the method early: Fmax 0, Fmin 158.379, Fmin -11.808")
examples = [
    (1, [3, 2], [([1, 1], 1, 4), ([0, -1], 0, 0)]),
    (-1, [25.85, 14.19, 6.56, 20.19, 9.67],
     [([4.38, 9.35, -0.66, 4.43, 0], 1, 14.246), ([0, 10.86, 0, 3.31, 1.78], 1, 20.4372),
      ([2.87, 4.92, 5.02, 0.82, 2.88], 0, 71.1316), ([0, -0.78, 0, 0, 0], 0, 0),
      ([3.7, 0, 9.26, 0, 8.25], 0, 126.4916)]),
    (-1, [18.05, -1.44, 20.63],
     [([-0.05, 0, 8.1], 1, 13.19), ([1.7, 0, -2.822], 0, 0), ([0, 0, -1.47], 0, 0), ([2.28, 8.78, 0], -1, 71.9986)]),
]
for sense, c, rows in examples:
    status, f = solve(sense, c, rows)
    rows_text = ", ".join("{%s, %d, %r}" % (cpp(a), s, float(b)) for a, s, b in rows)
    print("    {%d, %s, {%s}, %d, %.9f}," % (sense, cpp(c), rows_text, status, f))
    if solve.x is not None:
        print("    //   X = " + ", ".join("%.6f" % v for v in solve.x))
