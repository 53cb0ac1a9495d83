#!/usr/bin/env python3
"""Reference values for the joint-plate distribution tests.

An independent computation of the joint-plate method: the joint equations are solved
exactly in rational arithmetic (Gauss-Jordan on fractions built from the double values of
the coefficients), the influence ordinates converted back to doubles, and the standard
loads placed on the 0.05 m deck grid as the method prescribes (Python's round() takes a
half to the even neighbour, as the placement does).

Run:  python3 tests/reference/joint_plate_reference.py
It prints, for every case, the ordinate rows (rounded to 4 decimals), the coefficient
table and the three maxima (cut to 5 decimals), which the tests in
tests/bridge/distribution/ quote.
"""
from fractions import Fraction
import math

SHORT_PI = 3.1415926
STEP = 0.05


def stiffness(c, ll, n, d1, h1, ii, it, rigid, midspan, bearings=None,
              zj=0.0, zh=0.0, zg=0.0, zy=0.0, ex=0.0, a0=0.0, b0=0.0, h0=0.0, i0=0.0, ee=0.0):
    y = 1 if rigid else 0
    if not midspan:
        y = 1 if bearings else 0
    gamma = 1e7 if not midspan else 5.8 * ii * c ** 2 / (it * ll ** 2)
    beta = betap = 0.0
    if not (d1 == 0 or (midspan and h1 == 0) or (not midspan and h0 == 0)):
        if not midspan:
            beta = c ** 3 * (a0 * b0 * ex / h0) / (24 * i0 * ee)
        else:
            ic = 0.0
            if rigid and zj != 0 and zh != 0:
                ac = zy * zg * (zg + zh) / 2 / (zj * zh + zy * zg)
                ic = (zj * zh ** 3 / 12 + zj * zh * ac ** 2 + zy * zg ** 3 / 12
                      + zy * zg * ((zg + zh) / 2 - ac) ** 2) / zj
            if ic != 0:
                beta = SHORT_PI ** 4 * ii * d1 ** 3 / (3 * ll ** 4 * ic)
            else:
                beta = 390 * ii / ll ** 4 * (d1 / h1) ** 3
        betap = beta * (c / (2 * d1)) ** 2
    if y == 1:
        c1 = 1.5 * betap * (c / (2 * d1) - 1)
    else:
        beta = betap = c1 = 0.0
    return y, gamma, beta, betap, c1, gamma + 3 * betap, 1 + gamma + beta


def ordinates(n, y, gamma, c1, g3, g1):
    """Rows k = 1 .. Int(N/2 + 0.5) of Z, solved exactly."""
    m = 2 * (n - 1)
    a = {}

    def put(r, c, v):
        a[(r, c)] = v
        a[(c, r)] = v
    put(1, 2, -c1)
    put(m - 1, m, c1)
    for j in range(1, n):
        a[(2 * j - 1, 2 * j - 1)] = 2 * g3
        a[(2 * j, 2 * j)] = 2 * g1
    for j in range(1, n - 1):
        put(2 * j - 1, 2 * j + 1, -gamma)
        put(2 * j - 1, 2 * j + 2, -gamma)
        put(2 * j, 2 * j + 1, gamma)
        put(2 * j, 2 * j + 2, gamma - 1)
    unknowns = list(range(1, m + 1)) if y == 1 else list(range(2, m + 1, 2))
    rows = []
    nl = int(math.floor(n / 2 + 0.5))
    for k in range(1, nl + 1):
        rhs = {r: Fraction(0) for r in unknowns}
        if k == 1:
            rhs[2] = Fraction(1)
        else:
            rhs[2 * k] = Fraction(1)
            rhs[2 * k - 2] = Fraction(-1)
        mat = [[Fraction(a.get((r, c), 0.0)) for c in unknowns] + [rhs[r]] for r in unknowns]
        size = len(unknowns)
        for col in range(size):
            piv = next(r for r in range(col, size) if mat[r][col] != 0)
            mat[col], mat[piv] = mat[piv], mat[col]
            p = mat[col][col]
            mat[col] = [v / p for v in mat[col]]
            for r in range(size):
                if r != col and mat[r][col] != 0:
                    f = mat[r][col]
                    mat[r] = [v - f * w for v, w in zip(mat[r], mat[col])]
        sol = {unknowns[i]: mat[i][size] for i in range(size)}
        g = {j: sol[2 * j] for j in range(1, n)}
        row = []
        for i in range(1, n + 1):
            if i == 1:
                v = (1 if k == 1 else 0) - g[1]
            elif i == n:
                v = g[n - 1]
            else:
                v = g[i - 1] - g[i] + (1 if i == k else 0)
            row.append(float(v))
        rows.append(row)
    return rows


def deck_line(z, bb, c):
    n = len(z)
    np_ = round(bb / STEP + 1)
    xs = [0.0, (bb - c * (n - 1)) / 2]
    for _ in range(n - 1):
        xs.append(xs[-1] + c)
    xs.append(xs[1] + xs[n])
    vs = [z[0] - xs[1] * (z[1] - z[0]) / c] + list(z) + [z[n - 1] - xs[1] * (z[n - 2] - z[n - 1]) / c]
    eta = {1: vs[0], np_: vs[-1]}
    for p in range(2, np_):
        x = STEP * (p - 1)
        i = next(i for i in range(len(xs) - 1) if xs[i] <= x < xs[i + 1])
        eta[p] = vs[i] + (x - xs[i]) * (vs[i + 1] - vs[i]) / (xs[i + 1] - xs[i])
    return eta, np_


def coefficient(kind, eta, np_, bb, rb, nn):
    def at(x):
        return eta[round(x)]
    if kind == 'crowd':
        if rb <= 0.25:
            return 0.0
        ns = rb / STEP
        left = right = 0.0
        p = 1.0
        while p <= ns:
            if at(p) > 0 and at(p) + at(p + 1) > 0:
                left += STEP * (at(p) + at(p + 1)) / 2
            p += 1
        p = np_ - ns
        while p <= np_ - 1:
            if at(p) > 0 and at(p) + at(p + 1) > 0:
                right += STEP * (at(p) + at(p + 1)) / 2
            p += 1
        return (left + right) / rb
    if kind == 'vehicle':
        npos = math.floor((bb - 2 * rb - 2.8) / STEP) + 1
        r = (rb + 0.5) / STEP

        def best(lanes):
            b = 0.0
            for q in range(1, npos - 62 * (lanes - 1) + 1):
                j = q + r
                s = 0.0
                for v in range(lanes):
                    s += at(j + 62 * v)
                    s += at(j + 62 * v + 36)
                if s / 2 > b:
                    b = s / 2
            return b
        lb = {0: 0.0, 1: best(1)}
        if nn >= 2:
            lb[2] = max(best(2), lb[1])
        if nn >= 3:
            lb[3] = max(0.78 * best(3), lb[2])
        if nn >= 4:
            lb[4] = max(0.67 * best(4), lb[2])
        return lb[nn]
    if kind == 'trailer':
        bound = (bb - 2 * rb - 4.7) / STEP + 1
        r = (rb + 1.0) / STEP
        b = 0.0
        q = 1.0
        while q <= bound:
            j = q + r
            v = (at(j) + at(j + 18) + at(j + 36) + at(j + 54)) / 4
            b = max(b, v)
            q += 1
        return b
    if kind == 'crawler':
        bound = (bb - 2 * rb - 4.5) / STEP + 1
        r = (rb + 0.65) / STEP
        b = 0.0
        q = 1.0
        while q <= bound:
            j = q + r + 0.05
            s = sum(at(j + t) for t in range(15)) + sum(at(j + t) for t in range(50, 65))
            b = max(b, s / 30)
            q += 1
        return b
    raise ValueError(kind)


KINDS = {0: 'crowd', 1: 'vehicle', 2: 'vehicle', 3: 'vehicle', 8: 'vehicle',
         4: 'crawler', 5: 'trailer', 6: 'trailer', 7: 'trailer'}
GROUP = {'crowd': 0, 'vehicle': 1, 'crawler': 2, 'trailer': 2}


def cut(x):
    return math.floor(x * 1e5) / 1e5


def run(name, bb, rb, c, ll, n, codes, **kw):
    y, gamma, beta, betap, c1, g3, g1 = stiffness(c, ll, n, **kw)
    z = ordinates(n, y, gamma, c1, g3, g1)
    nn = min(math.floor((bb - 2 * rb) / 3.1), 4)
    print(f'== {name}: Y={y} gamma={gamma!r} beta={beta!r} c1={c1!r} NN={nn}')
    for k, row in enumerate(z, 1):
        print(f'  Z{k}:', ' '.join(f'{math.floor(v * 1e4 + 0.5) / 1e4:.4f}' for v in row))
    best = [0.0, 0.0, 0.0]
    for k, row in enumerate(z, 1):
        eta, np_ = deck_line(row, bb, c)
        cells = []
        for code in codes:
            e = coefficient(KINDS[code], eta, np_, bb, rb, nn)
            best[GROUP[KINDS[code]]] = max(best[GROUP[KINDS[code]]], e)
            cells.append(f'{cut(e):.5f}')
        print(f'  E{k}:', ' '.join(cells))
    print('  mr mq mg:', ' '.join(f'{cut(v):.5f}' for v in best))


if __name__ == '__main__':
    example = dict(c=1.5, ll=10, n=5, d1=0.0, h1=0.0, ii=0.01, it=0.029, rigid=False, midspan=True)
    run('worked example', 7.5, 0.75, codes=[0, 3, 4, 6], **example)
    # The placement's half index: (RB + 0.5)/0.05 = 22.5.
    run('half index RB=0.625', 7.5, 0.625, codes=[0, 3, 4, 6], **example)
    # RB = 0.3: ns = 5.999…, five segments on the left sidewalk, six on the right.
    run('sidewalk RB=0.3', 7.5, 0.3, codes=[0], **example)
    # Rigid joints with a cross beam at mid-span, two lanes.
    run('rigid T-beams', 9.0, 0.5, c=1.6, ll=19.5, n=5, d1=0.71, h1=0.14, ii=0.066, it=0.0028,
        rigid=True, midspan=True, zj=4.85, zh=0.14, zg=1.0, zy=0.15, codes=[0, 1, 4, 7])
    # Rigid joints without cross beam, four lanes.
    run('rigid wide deck', 16.0, 1.0, c=1.0, ll=13.0, n=16, d1=0.2, h1=0.1, ii=0.02, it=0.03,
        rigid=True, midspan=True, codes=[0, 3, 5])
    # Support section with bearings considered.
    run('support with bearings', 7.5, 0.75, c=1.5, ll=10.0, n=5, d1=0.3, h1=0.0, ii=0.0, it=0.0,
        rigid=False, midspan=False, bearings=True, ex=1000.0, a0=0.2, b0=0.3, h0=0.05, i0=0.02, ee=30000.0,
        codes=[0, 3, 4, 6])
