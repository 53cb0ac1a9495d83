#!/usr/bin/env python3
"""Reference values for the culvert length, wing wall and cone slope calculators.

Written from the formulas alone, independently of the C++ code: angles typed as d.mmss are
split from their decimal text (exact minutes and seconds), pi is 3.1415926, results are
rounded half up to three decimals and written without a zero before the point.

Run:  python3 tests/reference/structures_reference.py
The printed lines are the expected texts of tests/highway/structures/*_test.cpp.
"""
from decimal import Decimal
import math

SHORT_PI = 3.1415926


def dms_radians(text):
    """d.mmss typed as text -> radians; the sign is kept (the caller drops it if needed)."""
    d = Decimal(text)
    sign = -1 if d < 0 else 1
    d = abs(d)
    degrees = int(d)
    rest = (d - degrees) * 100
    minutes = int(rest)
    seconds = (rest - minutes) * 100
    decimal_degrees = degrees + minutes / 60 + float(seconds) / 3600
    return sign * decimal_degrees * SHORT_PI / 180


def text(x):
    """Round half up to 3 decimals, then trimmed number text (".25", "-1.25", "0")."""
    r = math.floor(x * 1000 + 0.5) / 1000
    s = ('%.15g' % r)
    if s in ('-0', '0'):
        return '0'
    neg = s.startswith('-')
    s = s.lstrip('-')
    if s.startswith('0.'):
        s = s[1:]
    return ('-' if neg else '') + s


def num(s):
    return float(s) if s else 0.0


# ---- culvert length ----

def culvert(mode, BUp, BDown, H, hUp, hDown, m, i0, t='', a='', alpha='', b='',
            twoSlopes=False, m1='', H0='', superelevation=False, HUp='', HDown=''):
    BUp, BDown, H, hUp, hDown, m, i0, t, a, b, m1, H0, HUp, HDown = map(
        num, (BUp, BDown, H, hUp, hDown, m, i0, t, a, b, m1, H0, HUp, HDown))
    al = abs(dms_radians(alpha or '0'))
    effUp = H0 * m1 + BUp if twoSlopes else BUp
    effDown = H0 * m1 + BDown if twoSlopes else BDown
    hu = HUp if superelevation else H
    hd = HDown if superelevation else H
    if mode == 'square':
        up = ((hu - hUp - t) * m + effUp + a) / (1 + m * i0)
        down = ((hd - hDown - t) * m + effDown + a) / (1 - m * i0)
    else:
        cut = 0.5 * b * math.sin(al) if mode == 'perpendicular' else 0.0
        up = ((hu - hUp) * m + effUp - cut) / (m * i0 + math.cos(al))
        down = ((hd - hDown) * m + effDown - cut) / (math.cos(al) - m * i0)
    return [text(up), text(down), text(up + down)]


# ---- wing wall ----

def wing_wall(m, beta, H, h, a, n, d, e):
    m, H, h, a, n, d, e = map(num, (m, H, h, a, n, d, e))
    b = dms_radians(beta or '0')
    n0 = (math.sin(b) / m + n) * math.cos(b)
    a1 = a / math.cos(b)
    wall = (H * H - h * h) * a1 * m / 2 + m * (H ** 3 - h ** 3) / (6 * n0)
    e1 = e / math.cos(b)
    g = math.atan(math.tan(b) - 1 / (m * n0))
    e2 = e / math.cos(g)
    foot = ((e1 + a1 + e2) * m * (H - h) * d + (H * H - h * h) * m * d / (2 * n0)
            + d * e * (e1 + e2 + a1 + h / n0))
    top = (H - h) * a1 * math.sqrt(m * m + 1)
    return [text(wall), text(foot), text(top)]


# ---- cone slope ----

def k(s):
    return math.sqrt(s * s + 1) / s


def V(p, q, X):
    return SHORT_PI * p * q * X ** 3 / 12


def S(p, q, X):
    return SHORT_PI * p * q * X * X * (k(p) + k(q) + math.sqrt(k(p) * k(q))) / 12


def cone(p, q, X, tau):
    core = X - (k(p) + k(q)) * tau / 2
    return V(p, q, core), SHORT_PI * p * q * (X ** 3 - core ** 3) / 12, S(p, q, X)


def F(A, B, d, b0, e):
    return SHORT_PI * d * ((A + e) * (B + e) - (A + e - b0) * (B + e - b0)) / 4


def cone_slope(H, m, n, H0, t, m1, n1, t1, d, b0, e):
    H, m, n, H0, t, m1, n1, t1, d, b0, e = map(num, (H, m, n, H0, t, m1, n1, t1, d, b0, e))
    if H == H0:
        fill, stone, surf = cone(m, n, H, t)
        return [text(fill), text(stone), text(F(n * H, m * H, d, b0, e)), text(surf)]
    Hv = H0 * m / m1
    Hvt = Hv + H - H0
    u, l, v = cone(m, n, H0, t), cone(m1, n1, Hvt, t1), cone(m1, n1, Hv, t1)
    return [text(u[0] + l[0] - v[0]), text(u[1] + l[1] - v[1]),
            text(F(m1 * Hvt, n1 * Hvt, d, b0, e)), text(u[2] + l[2] - v[2])]


if __name__ == '__main__':
    print('culvert')
    base = dict(BUp='6', BDown='6', H='5', hUp='1', hDown='1.2', m='1.5', i0='0.02')
    print(' square          ', culvert('square', t='0.3', a='0.5', **base))
    print(' parallel 30.3   ', culvert('parallel', alpha='30.3', **base))
    print(' perp 34.4515    ', culvert('perpendicular', alpha='34.4515', b='1.2', **base))
    print(' perp -34.4515   ', culvert('perpendicular', alpha='-34.4515', b='1.2', **base))
    print(' square, both    ', culvert('square', t='0.3', a='0.5', twoSlopes=True, m1='1.25',
                                       H0='2', superelevation=True, HUp='5.5', HDown='4.5', **base))
    print('wing wall')
    print(' beta 20         ', wing_wall('1.5', '20', '4', '1', '0.4', '4', '0.6', '0.2'))
    print(' beta -20        ', wing_wall('1.5', '-20', '4', '1', '0.4', '4', '0.6', '0.2'))
    print(' beta 30.3       ', wing_wall('1.5', '30.3', '4', '1', '0.4', '4', '0.6', '0.2'))
    print(' beta 0.29       ', wing_wall('1.5', '0.29', '4', '1', '0.4', '4', '0.6', '0.2'))
    print(' H = h           ', wing_wall('1.5', '20', '2', '2', '0.4', '4', '0.6', '0.2'))
    print(' top area .5     ', wing_wall('0.75', '0', '1', '0', '0.4', '1', '0', '0'))
    print('cone slope')
    print(' single          ', cone_slope('2', '1', '1.5', '2', '0', '', '', '', '0.5', '0.6', '0.1'))
    print(' two             ', cone_slope('3', '1', '1.5', '2', '0', '1.5', '2', '0', '0.5', '0.6', '0.1'))
    print(' single pitched  ', cone_slope('2', '1', '1.5', '2', '0.3', '', '', '', '0.5', '0.6', '0.1'))
    print(' two pitched     ', cone_slope('3', '1', '1.5', '2', '0.3', '1.5', '2', '0.25', '0.5', '0.6', '0.1'))
