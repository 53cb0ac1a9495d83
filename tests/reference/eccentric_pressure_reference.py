#!/usr/bin/env python3
"""Reference values for the modified eccentric pressure tests.

An independent computation of the method: the section of one main beam as three layers
(top slab, webs, bottom slab), its torsional inertia (open rectangles c*b*t^3, or one
closed cell with the overhangs of the wider slab), the torsional correction factor beta,
the straight influence lines and the loads pushed against the kerb on beam 1's side.

Run:  python3 tests/reference/eccentric_pressure_reference.py
"""


def c(t, b):
    return 0.0 if b == 0 else (1 - 0.63 * t / b + 0.052 * (t / b) ** 5) / 3


def section(bs, hs, b1, b2, hf, bx, hx):
    a1, a2, a3 = bs * hs, (b1 + b2) * hf, bx * hx
    a = a1 + a2 + a3
    y = (a1 * (hx + hf + hs / 2) + a2 * (hx + hf / 2) + a3 * hx / 2) / a
    ii = (bs * hs ** 3 / 12 + a1 * (hs / 2 + hf + hx - y) ** 2 + (b1 + b2) * hf ** 3 / 12
          + a2 * (hf / 2 + hx - y) ** 2 + bx * hx ** 3 / 12 + a3 * (hx / 2 - y) ** 2)
    if bs > 0 and bx > 0 and b1 > 0 and b2 > 0:
        b0 = (bs if bs < bx else bx) - (b1 + b2) / 2
        h0 = hs / 2 + hf + hx / 2
        it = 4 * b0 ** 2 * h0 ** 2 / (b0 * (1 / hs + 1 / hx) + h0 * (1 / b1 + 1 / b2))
        b, t = ((bs - bx) / 2, hs) if bs > bx else ((bx - bs) / 2, hx)
        it += 2 * c(t, b) * b * t ** 3
    else:
        it = 0.0
        if bs > 0:
            it += c(hs, bs) * bs * hs ** 3
        if not (b1 + b2 < 0):
            it += c(b1 + b2, hf) * hf * (b1 + b2) ** 3
        if bx > 0:
            it += c(hx, bx) * bx * hx ** 3
    return a, ii, it


def run(rr, bb, aa, ll, n, c0, sec):
    a, ii, it = section(*sec)
    s = sum((n - i) ** 2 for i in range(1, n + 1, 2))
    r = n * ll ** 2 / (6 * aa ** 2 * s)
    beta = 1 / (1 + 0.425 * r * it / ii)
    cc = (n + 1) / 2
    d = sum((j - cc) ** 2 for j in range(1, n + 1))
    rows = []
    for i in range(1, (n + 1) // 2 + 1):
        eta = [1 / n + beta * (cc - i) * (cc - j) / d for j in range(1, n + 1)]
        e0 = (eta[0] + eta[-1]) / 2
        sl = (eta[0] - eta[-1]) / (aa * (n - 1))
        e = (bb + rr) / 2
        mr = 2 * e0 if e0 - sl * e > 0 else e0 + sl * e
        mq = 0.0
        for k in range(1, c0 + 1):
            xi = 1 if k <= 2 else 0.78 if k == 3 else 0.67
            v = k * xi * (e0 + sl * (bb / 2 - 1.4 - 1.55 * (k - 1)))
            if v > mq:
                mq = v
        mg = e0 + sl * (bb - 4.7) / 2
        ml = e0 + sl * (bb - 4.5) / 2
        rows.append((mr, mq, mg, ml))
    return a, ii, it, s, beta, rows


def show(name, *args):
    a, ii, it, s, beta, rows = run(*args)
    print(name, 'A %.10g II %.10g IT %.10g S %g beta %.10f' % (a, ii, it, s, beta))
    for i, r in enumerate(rows):
        print('  beam %d' % (i + 1), ' '.join('%.5f' % v for v in r))


def main():
    show('T-beam', 0.75, 7, 1.6, 19.5, 5, 2, (1.6, 0.14, 0.18, 0, 1.16, 0, 0))
    # A two-cell box girder, four beams, three lanes.
    show('box', 1.0, 10.5, 2.9, 30, 4, 3, (2.8, 0.2, 0.4, 0.2, 1.3, 2.2, 0.18))
    # Seven T-beams, five lanes (the four-lane factor kept).
    show('seven', 1.0, 16.0, 2.2, 25, 7, 5, (2.2, 0.16, 0.2, 0, 1.5, 0, 0))


if __name__ == '__main__':
    main()
