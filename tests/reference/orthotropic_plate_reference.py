#!/usr/bin/env python3
"""Reference values for the orthotropic-plate distribution tests.

An independent computation of the analogous orthotropic plate method: the deflection of a
free-edged orthotropic plate of width 2B and span L, simply supported at its ends, under a
unit line load at x, summed over the odd harmonics m = 1, 3, 5, 7. Each harmonic's term is
the first-harmonic term with the flexural parameter theta replaced by m*theta (its own edge
constants). The series stops once a term is below 1E-6 of the running sum.

The script also prints the coefficients of the series as it was formerly summed (the
first harmonic's edge constants reused for every m), the table the placement tests are
fed with, and the load placement of both on the example deck.

Run:  python3 tests/reference/orthotropic_plate_reference.py
"""
import math

PI = 3.1415926          # the program's short pi
E, G = 1.0, 0.425


def sh(x):
    return (math.exp(x) - math.exp(-x)) / 2


def ch(x):
    return (math.exp(x) + math.exp(-x)) / 2


def plate(n, l, lb, jx, jy, jt):
    b = n * lb / 2
    alpha = G * jt / (2 * E * math.sqrt(jx * jy))
    sigma = math.sqrt((1 + alpha) * 0.5)
    delta = math.sqrt((1 - alpha) * 0.5)
    theta = (jx / jy) ** 0.25 * b / l
    lam = PI * theta / b
    return dict(B=b, sigma=sigma, delta=delta, theta=theta, lam=lam, jy=jy, alpha=alpha)


def term(pl, m, y, x, edge_theta):
    """The m-th harmonic term, its edge constants taken at edge_theta."""
    s, d, lam, b = pl['sigma'], pl['delta'], pl['lam'], pl['B']
    P, Q = s * PI * edge_theta, d * PI * edge_theta
    shP, chP, sQ, cQ = sh(P), ch(P), math.sin(Q), math.cos(Q)
    k = 2 * s * s - 2 * d * d
    C1 = chP * shP * d * (k + 1) - cQ * sQ * s * (k - 1)
    C2 = chP * shP * d * (k + 1) + cQ * sQ * s * (k - 1)
    C3 = s * sQ - d * cQ
    C4 = s * cQ + d * sQ
    C5 = s * s * sQ + 2 * s * d * cQ - d * d * sQ
    C6 = s * s * cQ - 2 * s * d * sQ - d * d * cQ
    u = PI * x / b
    p, q = u * s * edge_theta, u * d * edge_theta
    E1, E2 = math.cos(q) * ch(p), math.sin(q) * sh(p)
    E3, E4 = math.cos(q) * sh(p), math.sin(q) * ch(p)
    D1, D2 = C3 * E1 - C4 * E2, C3 * E3 - C4 * E4
    D3, D4 = C5 * E3 - C6 * E4, C5 * E1 - C6 * E2
    F = 1 / (4 * s * E * pl['jy'] * lam ** 3 * m ** 3)
    r = (s * s - d * d) / d
    cs = chP - shP
    A1 = ((sQ * chP * s / d - cQ * shP) * D1 + (2 * s * chP * cQ + sQ * shP * r) * D4) * cs * F / C1
    A2 = ((sQ * shP * s / d - cQ * chP) * D2 + (2 * s * shP * cQ + sQ * chP * r) * D3) * cs * F / C2
    A3 = -((sQ * shP + cQ * chP * s / d) * D2 + (cQ * shP * r - 2 * s * chP * sQ) * D3) * cs * d * F / C2
    A4 = -((sQ * chP + cQ * shP * s / d) * D1 + (cQ * chP * r - 2 * s * shP * sQ) * D4) * cs * d * F / C1
    a = m * lam * s
    bb = m * lam * d
    dd = abs(y - x)
    chy, shy, cy, sy = ch(a * y), sh(a * y), math.cos(bb * y), math.sin(bb * y)
    chd, shd, cd, sd = ch(a * dd), sh(a * dd), math.cos(bb * dd), math.sin(bb * dd)
    sign = 1 if ((m - 1) // 2) % 2 == 0 else -1
    return sign * (cy * chy * A1 + cy * shy * A2 + sy * chy * A3 / d + sy * shy * A4 / d
                   + (cd + sd * s / d) * (chd - shd) * F)


def w(pl, y, x, mended=True):
    total = 0.0
    for m in (1, 3, 5, 7):
        t = term(pl, m, y, x, m * pl['theta'] if mended else pl['theta'])
        total += t
        if abs(t / total) < 1e-6:
            break
    return total


def table(n, l, lb, jx, jy, jt, dx, mended=True):
    pl = plate(n, l, lb, jx, jy, jt)
    b = pl['B']
    npts = math.floor(2 * b / dx + 0.1) + 1
    beams = [-b + (i - 0.5) * lb for i in range(1, n + 1)]
    pts = [-b + (j - 1) * dx for j in range(1, npts + 1)]
    K = []
    for x in pts:
        ws = [w(pl, y, x, mended) for y in beams]
        s = sum(ws)
        K.append([v / s for v in ws])
    return pl, beams, pts, K  # K[j][i]


def cut(x, n):
    return math.floor(x * 10 ** n) / 10 ** n


def placement(K, n, b, npts, dx, xb, rb):
    ii = lambda v: math.floor(v)
    lanes = min(ii((xb + 0.3) / 3.1), 4)
    nV = ii((xb - 2.8) / dx + 0.1) + 1
    nT = ii((xb - 5.2) / dx + 0.1) + 1
    nC = ii((xb - 4.5) / dx + 0.1) + 1
    s1 = ii(1.8 / dx + 0.1)
    s2 = s1 + ii(1.3 / dx + 0.1)
    s3 = ii(0.9 / dx + 0.1)
    nn = ii(0.7 / dx + 0.1) + 1
    out = []
    for bm in range(n):
        k = lambda p: K[p - 1][bm]
        k0 = ii((b - xb / 2 + 0.5) / dx + 0.1)
        best = [0.0] * 5
        for lane in range(1, lanes + 1):
            top = nV - (lane - 1) * s2
            for i in range(1, top + 1):
                p = k0 + i
                v = sum(k(p + t * s2) + k(p + t * s2 + s1) for t in range(lane)) / 2
                if v > best[lane]:
                    best[lane] = v
            if lane == 2 and best[1] > best[2]:
                best[2] = best[1]
            if lane == 3:
                best[3] *= 0.78
                if best[2] > best[3]:
                    best[3] = best[2]
            if lane == 4:
                best[4] *= 0.67
                if best[2] > best[4]:
                    best[4] = best[2]
        mcq = best[lanes]
        mcg = 0.0
        p0 = ii((b - xb / 2 + 1.25) / dx + 0.1)
        for i in range(1, nT + 1):
            p = p0 + i
            v = (k(p) + k(p + s3) + k(p + 2 * s3) + k(p + 3 * s3)) / 4
            if v > mcg:
                mcg = v
        mcl = 0.0
        q1 = ii((b - xb / 2 + 0.65) / dx + 0.1)
        q2 = ii((b - xb / 2 + 3.15) / dx + 0.1)
        for i in range(1, nC + 1):
            v = sum(k(q1 + i + t) + k(q2 + i + t) for t in range(nn))
            if v > mcl:
                mcl = v
        mcl /= 2 * nn
        mcr = 0.0
        if rb > 0.25:
            p = ii((b - xb / 2 - rb / 2) / dx + 0.1) + 1
            v = 0.0
            if k(p) > 0:
                v += k(p)
            if k(npts + 1 - p) > 0:
                v += k(npts + 1 - p)
            mcr = rb * v
        out.append((mcq, mcg, mcl, mcr))
    return out


def simpson(f, a, b, n=4000):
    h = (b - a) / n
    s = f(a) + f(b)
    for i in range(1, n):
        s += (4 if i % 2 else 2) * f(a + i * h)
    return s * h / 3


def main():
    ex = (5, 20, 1.6, 0.02, 0.002, 0.004)
    pl = plate(*ex)
    print('alpha %.5f theta %.5f sigma %.5f delta %.5f' % (pl['alpha'], pl['theta'], pl['sigma'], pl['delta']))
    for mended in (True, False):
        _, beams, pts, K = table(*ex, 1.0, mended)
        print('DX 1, mended' if mended else 'DX 1, as formerly summed')
        for j in (0, 4, 8):
            print('  point %d' % (j + 1), ' '.join('%.10f(%s)' % (v, cut(v, 4)) for v in K[j]))
    for mended in (True, False):
        pl, beams, pts, K = table(*ex, 0.05, mended)
        res = placement(K, 5, pl['B'], len(pts), 0.05, 7, 0.5)
        print('DX 0.05 XB 7 RB 0.5', 'mended' if mended else 'as formerly summed')
        for i, r in enumerate(res):
            print('  beam %d' % (i + 1), ' '.join('%.10f(%s)' % (v, cut(v, 5)) for v in r))
    # Beam 1 under a load at the plate edge, span 12.
    pl = plate(5, 12, 1.6, 0.02, 0.002, 0.004)
    print('L 12 theta %.5f' % pl['theta'])
    for mended in (True, False):
        ws = [w(pl, -pl['B'] + (i - 0.5) * 1.6, -pl['B'], mended) for i in range(1, 6)]
        print('  K(1, edge)', 'mended' if mended else 'as formerly summed', ws[0] / sum(ws))
    # The whole-width load: the integral of each harmonic term over -B..B.
    for l in (20, 12):
        pl = plate(5, l, 1.6, 0.02, 0.002, 0.004)
        for m in (1, 3, 5, 7):
            sign = 1 if ((m - 1) // 2) % 2 == 0 else -1
            exact = sign * l ** 4 / (E * 0.02 * m ** 4 * PI ** 4)
            worst = 0.0
            for y in (-3.2, -1.6, 0.0, 1.6, 3.2):
                got = simpson(lambda x: term(pl, m, y, x, m * pl['theta']), -pl['B'], pl['B'])
                worst = max(worst, abs(got / exact - 1))
            print('  L %g m %d integral rel. error %.2e' % (l, m, worst))
    # Straight-line ordinates K = a + s*y.
    print('XB 12.2 lanes', min(math.floor((12.2 + 0.3) / 3.1), 4))


if __name__ == '__main__':
    main()
