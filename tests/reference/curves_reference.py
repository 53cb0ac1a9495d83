#!/usr/bin/env python3
"""Reference values for the one-intersection curve tests (tests/highway/curves).

Written from the engineer's formulas of the curve calculators, independently of the C++ code:
symmetric and asymmetric layout with stake tables and added stakes, the radius design by
external distance, tangent length and offset control, the inverse calculation's five modes
with its own stake table, and the stakes in unified coordinates (single precision).
Each section prints the lines a test expects, in the same text form, under the name of the
test (and of the expected-values constant in worked_examples.h where there is one).
A numerical integration of the clothoid (Simpson) checks the series stake offsets.

Run: python3 tests/reference/curves_reference.py
"""
import math
import struct
from decimal import Decimal

SHORT_PI = 3.1415926


# ---- number rules -------------------------------------------------------------------------

def rhu(x, n=3):
    """Int(x*10^n + 0.5)/10^n with Int the floor."""
    f = 10.0 ** n
    return math.floor(x * f + 0.5) / f


def _plain(x, digits):
    s = '%.*g' % (digits, x)
    if 'e' in s:  # not reached by these values
        m, e = s.split('e')
        s = m + 'E' + e[0] + e[1:].rjust(2, '0')
    return s


def num(x, digits=15):
    """The list form of a number: leading blank or '-', no zero before the point below 1."""
    if x == 0:
        return ' 0'
    s = _plain(abs(x), digits)
    if s.startswith('0.'):
        s = s[1:]
    return ('-' if x < 0 else ' ') + s


def num_single(x):
    return num(x, 7)


def trimmed(x, digits=15):
    return num(x, digits).lstrip(' ')


def num3(x):
    return num(rhu(x, 3))


def plain_length(x):
    """Length of the plain decimal text (zero before the point, no leading blank)."""
    s = '%.15g' % x
    if 'e' in s:
        s = format(Decimal(s), 'f')
    return len(s)


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def dms_parts(pj):
    """Degrees, minutes and seconds of an angle typed as d.mmss, sign dropped, taken from the
    typed digits (the shortest decimal text of the value read): 30.3 is 30 degrees 30 minutes
    although its binary value lies just below 30.3."""
    t = Decimal(repr(abs(float(pj))))
    d = int(t)
    m = int((t - d) * 100)
    s = float(((t - d) * 100 - m) * 100)
    return d, m, s


def dms_radians(pj):
    """An angle typed as d.mmss in radians: sign dropped, pi taken as 3.1415926."""
    d, m, s = dms_parts(pj)
    deg = (m / 60 + d) + s / 3600
    return deg * SHORT_PI / 180


def quadratic_root(a, b, c):
    disc = b * b - (a * 4) * c
    if disc < 0:
        return 0.0
    return (math.sqrt(disc) - b) / 2 / a


# ---- the exact clothoid, by numerical integration ------------------------------------------

def clothoid(l, R, Ls, steps=2000):
    """(x, y) of the point at length l on a clothoid that reaches radius R at length Ls."""
    if l == 0:
        return 0.0, 0.0
    h = l / steps
    sx = sy = 0.0
    for i in range(steps + 1):
        s = i * h
        t = s * s / (2 * R * Ls)
        w = 1 if i in (0, steps) else (4 if i % 2 else 2)
        sx += w * math.cos(t)
        sy += w * math.sin(t)
    return sx * h / 3, sy * h / 3


# ---- spiral-arc-spiral geometry --------------------------------------------------------------

def spiral_xy(l, R, Ls):
    """Two-term spiral offsets."""
    x = l - l ** 5 / (40 * R * R * Ls * Ls)
    y = l ** 3 / (6 * R * Ls) - l ** 7 / (336 * R ** 3 * Ls ** 3)
    return x, y


def circle_xy(l, R, Ls, p, q):
    phi = (Ls / 2) / R + (l - Ls) / R
    return R * math.sin(phi) + q, R * (1 - math.cos(phi)) + p


class Curve:
    """A laid-out curve: stations and the values of its two sides (Ls, p, q, Th)."""

    def __init__(self, R, ZH, HY, QZ, YH, HZ, entry, exit_):
        self.R, self.ZH, self.HY, self.QZ, self.YH, self.HZ = R, ZH, HY, QZ, YH, HZ
        self.entry, self.exit = entry, exit_

    def offsets(self, S):
        """x, y and the side's tangent length of a station between ZH and HZ."""
        if S <= self.QZ:
            l, (Ls, p, q, Th) = S - self.ZH, self.entry
        else:
            l, (Ls, p, q, Th) = self.HZ - S, self.exit
        if l < Ls:
            x, y = spiral_xy(l, self.R, Ls)
        else:
            x, y = circle_xy(l, self.R, Ls, p, q)
        return x, y, Th


def pad7(length):
    return ' ' * max(0, 7 - length)


def stake_row(jz, x, y, th):
    """The stake row: x and y already rounded to 3 decimals, th unrounded."""
    return ('    JZ=' + num(rhu(jz)) + pad7(plain_length(jz))
            + '      X=' + num(x) + pad7(plain_length(x))
            + '  Y=' + num(y) + pad7(plain_length(y))
            + '  Th-X=' + num(rhu(th - x)))


def stake_rows(c, Lj):
    """Rows of the stake table (without its two heading lines)."""
    rows = []
    n = math.floor((c.HZ - c.ZH) / Lj + 1)
    jz = Lj * math.floor(c.ZH / Lj) + Lj
    k = 0
    while k < n and jz <= c.HZ:
        x, y, th = c.offsets(jz)
        rows.append(stake_row(jz, rhu(x), rhu(y), th))
        jz += Lj
        k += 1
    return rows


STAKE_HEADING = ['', '        －－－－－－－加桩坐标－－－－－－－']


def stake_table(c, Lj):
    return STAKE_HEADING + stake_rows(c, Lj)


def added_stake(c, jz):
    if jz < c.ZH:
        x, y, th = c.ZH - jz, 0.0, c.entry[3]
    elif jz > c.HZ:
        x, y, th = jz - c.HZ, 0.0, c.exit[3]
    elif jz == c.ZH:
        x, y, th = 0.0, 0.0, c.entry[3]
    elif jz == c.HZ:
        x, y, th = 0.0, 0.0, c.exit[3]
    else:
        x, y, th = c.offsets(jz)
    return stake_row(jz, rhu(x), rhu(y), th)


def station_lines(ZH, HY, QZ, YH, HZ):
    return ['', '         －－－－－－控制点桩号－－－－－－'] + [
        '    %s=   %s' % (n, num3(v)) for n, v in zip(('ZH', 'HY', 'QZ', 'YH', 'HZ'), (ZH, HY, QZ, YH, HZ))]


def element_heading(JD, PJ, R):
    return ['', '        ～～～～～～～曲线要素～～～～～～～', '    路线交点     （m）JD＝  ' + num(JD),
            '    路线偏角（°′″）PJ＝  ' + num(PJ), '    圆曲线半径   （m）R ＝  ' + num3(R)]


def symmetric_layout(JD, PJ, R, Ls):
    a = dms_radians(PJ)
    p = Ls * Ls / (24 * R)                      # one-term p
    q = Ls / 2 - Ls ** 3 / (240 * R * R)        # two-term q
    b0 = (Ls / 2) / R
    Th = (R + p) * math.tan(a / 2) + q
    Eh = (R + p) / math.cos(a / 2) - R
    Ly = R * (a - 2 * b0)
    Lh = 2 * Ls + Ly
    ZH = JD - Th
    HY = ZH + Ls
    QZ = HY + Ly / 2
    YH = HY + Ly
    HZ = YH + Ls
    lines = element_heading(JD, PJ, R) + [
        '    缓和曲线长度 （m）Ls＝  ' + num3(Ls),
        '    切线长度     （m）Th＝  ' + num3(Th),
        '    外距长度     （m）Eh＝  ' + num3(Eh),
        '    中间圆曲线长 （m）Ly＝  ' + num3(Ly),
        '    平曲线全长   （m）Lh＝  ' + num3(Lh)] + station_lines(ZH, HY, QZ, YH, HZ)
    side = (Ls, p, q, Th)
    return lines, Curve(R, ZH, HY, QZ, YH, HZ, side, side), a


def asymmetric_layout(JD, PJ, R, Ls1, Ls2):
    a = dms_radians(PJ)
    p1 = Ls1 ** 2 / (24 * R) - Ls1 ** 4 / (2688 * R ** 3)
    p2 = Ls2 ** 2 / (24 * R) - Ls2 ** 4 / (2688 * R ** 3)
    q1 = Ls1 / 2 - Ls1 ** 3 / (240 * R * R)
    q2 = Ls2 / 2 - Ls2 ** 3 / (240 * R * R)
    b1, b2 = (Ls1 / 2) / R, (Ls2 / 2) / R
    Th1 = q1 + ((R + p2) - (R + p1) * math.cos(a)) / math.sin(a)
    Th2 = q2 + ((R + p1) - (R + p2) * math.cos(a)) / math.sin(a)
    Ly = R * (a - b1 - b2)
    Lh = Ls1 + Ly + Ls2
    ZH = JD - Th1
    HY = ZH + Ls1
    QZ = HY + Ly / 2
    YH = (ZH + Lh) - Ls2
    HZ = ZH + Lh
    lines = element_heading(JD, PJ, R) + [
        '    缓和曲线长度 （m）Ls1＝ ' + num3(Ls1),
        '    缓和曲线长度 （m）Ls2＝ ' + num3(Ls2),
        '    切线长度     （m）Th1＝ ' + num3(Th1),
        '    切线长度     （m）Th2＝ ' + num3(Th2),
        '    中间圆曲线长 （m）Ly＝  ' + num3(Ly),
        '    平曲线全长   （m）Lh＝  ' + num3(Lh)] + station_lines(ZH, HY, QZ, YH, HZ)
    return lines, Curve(R, ZH, HY, QZ, YH, HZ, (Ls1, p1, q1, Th1), (Ls2, p2, q2, Th2))


def exact_offsets(c, R, Ls, a, S):
    """The same station on the exact clothoid curve, in the frame the series took."""
    cx, cy = clothoid(Ls, R, Ls)
    b = Ls / (2 * R)
    p, q = cy - R * (1 - math.cos(b)), cx - R * math.sin(b)
    Lh = R * (a - 2 * b) + 2 * Ls
    l = S - c.ZH if S <= c.QZ else c.HZ - S
    if l <= Ls:
        return clothoid(l, R, Ls)
    return circle_xy(l, R, Ls, p, q)


# ---- radius design -------------------------------------------------------------------------

def design_lines(pj, R, Ls, Th, Eh, Ly, Lh):
    return ['', '    路线偏角（°′″）PJ＝  ' + num(pj),
            '    圆曲线半径   （m）R ＝  ' + num3(R),
            '    缓和曲线长度 （m）Ls＝  ' + num3(Ls),
            '    切线长度     （m）Th＝  ' + num3(Th),
            '    外距长度     （m）Eh＝  ' + num3(Eh),
            '    中间圆曲线长 （m）Ly＝  ' + num3(Ly),
            '    平曲线全长   （m）Lh＝  ' + num3(Lh)]


def design_call(pj, R, Ls, Th, Eh, Ly, Lh):
    """The eight lines as the tests write them: design(PJ as read, then the rest to 3 decimals)."""
    vals = [num(pj)] + [num3(v) for v in (R, Ls, Th, Eh, Ly, Lh)]
    return 'design(' + ', '.join('"%s"' % v for v in vals) + ')'


def one_term_elements(R, Ls, a):
    p = Ls * Ls / (24 * R)
    q = Ls / 2
    Th = (R + p) * math.tan(a / 2) + q
    Eh = (R + p) / math.cos(a / 2) - R
    Ly = R * a - Ls
    return Th, Eh, Ly, 2 * Ls + Ly


def design_by_external(pj, Eh, Ls, harmony):
    a = dms_radians(pj)
    c = math.cos(a / 2)
    if harmony:
        R0 = Eh / ((1 + a * a / 96) / c - 1)
        Ls = math.floor(R0 * a / 2)
    R = quadratic_root(1 / c - 1, -Eh, Ls * Ls / (24 * c))
    return (pj, R, Ls) + one_term_elements(R, Ls, a)


def design_by_tangent(pj, Th, Ls, harmony):
    a = dms_radians(pj)
    t = math.tan(a / 2)
    if harmony:
        R0 = Th / ((1 + a * a / 96) * t + a / 4 - a ** 3 / 1920)
        Ls = math.floor(R0 * a / 2)
    R = quadratic_root(t, Ls / 2 - Th, Ls * Ls * t / 24)
    return (pj, R, Ls) + one_term_elements(R, Ls, a)


def design_by_offset(pj, t0, y0, Ls, harmony):
    """The offset-control fit, step by step; also returns the number of radius passes."""
    a = dms_radians(pj)
    t = math.tan(a / 2)
    R = quadratic_root(t * t, -2 * (y0 + t0 * t), t0 * t0 + y0 * y0)
    if harmony:
        Ls = R * a / 2
    R = R - Ls * Ls / (24 * R)
    passes = 0
    while True:
        passes += 1
        p = Ls * Ls / (24 * R)
        q = Ls / 2
        Th = (R + p) * t + q
        X0 = Th - t0
        l = X0
        while True:
            if l < Ls:
                x, y = spiral_xy(l, R, Ls)
            else:
                x, y = circle_xy(l, R, Ls, p, q)
            dx = X0 - x
            if abs(dx) < 0.01:
                break
            l += dx
        dy = y - y0
        if abs(dy) >= 0.01:
            R = R - 10 * dy
            continue
        if not harmony:
            break
        Ly = R * a - Ls
        if abs(Ly - Ls) <= 5:
            break
        Ls = math.floor((Ly + 2 * Ls) / 3)
    return (pj, R, Ls) + one_term_elements(R, Ls, a), passes


# ---- inverse calculation ---------------------------------------------------------------------

def inverse_alpha(pj):
    """The inverse calculation's own conversion: pi to ten decimals, the sign kept."""
    d, m, s = dms_parts(pj)
    a = (m / 60 + d + s / 3600) * 3.1415926536 / 180
    return -a if pj < 0 else a


def p2(Ls, R):
    return Ls * Ls / (24 * R) - Ls ** 4 / (2688 * R ** 3)


def q2(Ls, R):
    return Ls / 2 - Ls ** 3 / (240 * R * R)


def fixed_point(start, update):
    """Iterate until the latest value is within 0.0001 of the one before; count the updates."""
    prev, v, n = 0.0, start, 0
    while abs(v - prev) > 0.0001:
        prev, v, n = v, update(v), n + 1
    return v, n


def inverse_mode(mode, JD, PJ, R=0.0, Ls=0.0, Th=0.0, Eh=0.0):
    a = inverse_alpha(PJ)
    t = math.tan(a / 2)
    st = {}
    if mode == 1:
        Ls = R * a
        p, q = p2(Ls, R), q2(Ls, R)
        Th = (R + p) * t + q
        Eh = (R + p) / math.cos(a / 2) - R
        Lh = 2 * Ls
        ZH = JD - Th
        st = dict(R=R, Ls=Ls, p=p, q=q, b0=a / 2, ZH=ZH, HY=ZH + Ls, QZ=ZH + Lh / 2, YH=ZH + Lh / 2, HZ=ZH + Lh)
        lines = ['    交点桩号JD＝' + num(JD), '    曲线偏角PJ＝' + num(PJ), '    曲线半径 R＝' + num(R),
                 '    缓和曲线Ls＝' + num3(Ls), '    切线长度Th＝' + num3(Th), '    外距长度Eh＝' + num3(Eh),
                 '    曲线长度Lh＝' + num3(Lh)]
        return lines + main_points(st, ''), st, 0
    if mode == 2:
        Ls1 = Ls
        b1 = Ls1 / (2 * R)
        Ls2 = 2 * R * (a - b1)
        pa, pb, qa, qb = p2(Ls1, R), p2(Ls2, R), q2(Ls1, R), q2(Ls2, R)
        Th1 = qa + (R + pb) * t + (pb - pa) / math.tan(a)
        Th2 = qb + (R + pa) * t + (pa - pb) / math.tan(a)
        Lh = Ls1 + Ls2
        ZH = JD - Th1
        HY = ZH + Ls1
        st = dict(R=R, Ls=0.0, Ls1=Ls1, Ls2=Ls2, p=0.0, q=0.0, b0=0.0, ZH=ZH, HY=HY, QZ=HY, YH=HY, HZ=ZH + Lh)
        lines = ['    交点桩号JD ＝' + num(JD), '    曲线偏角PJ ＝' + num(PJ), '    曲线半径 R ＝' + num(R),
                 '    缓和曲线Ls1＝' + num3(Ls1), '    缓和曲线Ls2＝' + num3(Ls2), '    切线长度Th1＝' + num3(Th1),
                 '    切线长度Th2＝' + num3(Th2), '    曲线长度Lh ＝' + num3(Lh)]
        return lines + main_points(st, ' '), st, 0
    if mode == 3:
        Ls, n = fixed_point(2 * (Th - R * t),
                            lambda L: 2 * (Th + L ** 3 / (240 * R * R) - (R + p2(L, R)) * t))
    elif mode == 4:
        R, n = fixed_point((Th - Ls / 2) / t, lambda r: (Th - q2(Ls, r)) / t - p2(Ls, r))
    else:
        k = 1 / math.cos(a / 2) - 1
        R, n = fixed_point(Eh / k, lambda r: (Eh - p2(Ls, r) / math.cos(a / 2)) / k)
    b0 = Ls / (2 * R)
    p, q = p2(Ls, R), q2(Ls, R)
    Th = (R + p) * t + q
    Eh = (R + p) / math.cos(a / 2) - R
    if a - 2 * b0 < 0:
        return None, None, n
    Lh = R * (a - 2 * b0) + 2 * Ls
    ZH = JD - Th
    st = dict(R=R, Ls=Ls, p=p, q=q, b0=b0, ZH=ZH, HY=ZH + Ls, QZ=ZH + Lh / 2, YH=ZH + Lh - Ls, HZ=ZH + Lh)
    lines = ['    交点桩号JD＝' + num(JD), '    曲线偏角PJ＝' + num(PJ),
             '    曲线半径 R＝' + (num(R) if mode == 3 else num3(R)),
             '    缓和曲线Ls＝' + num3(Ls), '    切线长度Th＝' + num3(Th), '    外距长度Eh＝' + num3(Eh),
             '    曲线长度Lh＝' + num3(Lh)]
    return lines + main_points(st, ''), st, n


def main_points(st, gap):
    return ['            %s%s＝%s' % (k, gap, num3(st[k])) for k in ('ZH', 'HY', 'QZ', 'YH', 'HZ')]


def inverse_offsets(st, jz, mode2):
    """The six rules, tried in order; the later one's result stands."""
    X = Y = None
    R = st['R']
    if jz <= st['ZH']:
        X, Y = st['ZH'] - jz, 0.0
    if st['ZH'] <= jz <= st['HY']:
        if mode2:
            st['Ls'] = st['Ls1']
        l = jz - st['ZH']
        Ls = st['Ls']
        X = l - l ** 5 / (40 * R * R * Ls * Ls) + l ** 9 / (3456 * R ** 4 * Ls ** 4)
        Y = l ** 3 / (6 * R * Ls) - l ** 7 / (336 * R ** 3 * Ls ** 3)
    if st['HY'] < jz <= st['QZ']:
        phi = st['b0'] + (jz - st['HY']) / R
        X, Y = st['q'] + R * math.sin(phi), st['p'] + R * (1 - math.cos(phi))
    if st['QZ'] < jz <= st['YH']:
        phi = st['b0'] + (st['YH'] - jz) / R
        X, Y = st['q'] + R * math.sin(phi), st['p'] + R * (1 - math.cos(phi))
    if st['YH'] < jz <= st['HZ']:
        if mode2:
            st['Ls'] = st['Ls2']
        l = st['HZ'] - jz
        Ls = st['Ls']
        X = l - l ** 5 / (40 * R * R * Ls * Ls) + l ** 9 / (3456 * R ** 4 * Ls ** 4)
        Y = l ** 3 / (6 * R * Ls) - l ** 7 / (336 * R ** 3 * Ls ** 3)
    if st['HZ'] < jz:
        X, Y = jz - st['HZ'], 0.0
    return X, Y


def inverse_row(jz, x, y):
    j, xs, ys = trimmed(jz), trimmed(x), trimmed(y)
    pad1 = {1: 5, 2: 4, 3: 2, 4: 1}.get(len(j), 0)
    pad2 = 9 - len(xs) if len(xs) <= 8 else 0
    return '    JZ＝' + j + ' ' * pad1 + 'X＝' + xs + ' ' * pad2 + 'Y＝' + ys


def inverse_stakes(st, Lj, mode2):
    rows = ['    --------加桩计算--------']
    n = math.floor((st['HZ'] - st['ZH']) / Lj + 0.5)
    jz = Lj * math.floor(st['ZH'] / Lj) + Lj
    for _ in range(n):
        x, y = inverse_offsets(st, jz, mode2)
        rows.append(inverse_row(jz, rhu(x), rhu(y)))
        jz += Lj
    return rows


# ---- unified coordinates (single precision) --------------------------------------------------

def unified(JD, R, AL, Ls):
    JD, R, A, Ls = f32(JD), f32(R), f32(abs(AL)), f32(Ls)
    d, m, s = dms_parts(AL)  # the typed digits; A itself is the single-precision value
    a = f32((m / 60 + d + s / 60 / 60) * 3.1415927 / 180)
    b = f32(Ls / 2 / R)
    if f32(2 * b) > a:
        return None
    p = f32(Ls * Ls / 24 / R)
    q = f32(Ls / 2 - Ls * Ls * Ls / 240 / R / R)
    Th = f32((R + p) * math.tan(a / 2) + q)
    Lh = f32((a - 2 * b) * R + 2 * Ls)
    Eh = f32((R + p) / math.cos(a / 2) - R)
    ZH = f32(JD - Th)
    HY = f32(ZH + Ls)
    QZ = f32(ZH + Lh / 2)
    YH = f32(ZH + Lh - Ls)
    HZ = f32(ZH + Lh)
    c = dict(R=R, a=a, Ls=Ls, b=b, p=p, q=q, Th=Th, ZH=ZH, HY=HY, YH=YH, HZ=HZ)
    lines = ['原始数据：－－－－－－－－－－', '交点桩号JD＝' + num_single(JD), '曲线半径R ＝' + num_single(R),
             '偏角角度AL＝' + num_single(A), '缓和曲线LS＝' + num_single(Ls), '', '曲线要素：－－－－－－－－－－']
    for label, v in (('P ', p), ('Q ', q), ('TH', Th), ('LH', Lh), ('EH', Eh), ('ZH', ZH), ('HY', HY),
                     ('QZ', QZ), ('YH', YH), ('HZ', HZ)):
        lines.append('        %s＝%s' % (label, num3(v)))
    return lines + ['', '加桩坐标：－－－－－－－－－－'], c


def unified_spiral(l, c):
    R, Ls = c['R'], c['Ls']
    y1 = f32(f32(f32(f32(f32(l * l) * l) / 6) / R) / Ls)
    x = l - l ** 5 / (40 * R * R * Ls * Ls)
    y = y1 - l ** 7 / (336 * R ** 3 * Ls ** 3)
    return x, y


def unified_xy(c, s):
    ZH, HY, YH, HZ, a, Th = c['ZH'], c['HY'], c['YH'], c['HZ'], c['a'], c['Th']
    if s <= ZH:
        return f32(s - ZH), 0.0
    if s <= HY:
        return unified_spiral(f32(s - ZH), c)
    if s <= YH:
        phi = f32(f32(f32(s - HY) / c['R']) + c['b'])
        return c['R'] * math.sin(phi) + c['q'], (1 - math.cos(phi)) * c['R'] + c['p']
    ca, sa = math.cos(a), math.sin(a)
    if s <= HZ:
        x, y = unified_spiral(f32(HZ - s), c)
        return (1 + ca) * Th - x * ca - y * sa, (Th - x) * sa + y * ca
    d = f32(s - HZ)
    return (1 + ca) * Th + d * ca, (Th + d) * sa


def unified_row(jz, X, Y):
    t = 'JZ＝' + trimmed(jz, 7)
    if 1 <= len(t) <= 8:
        t = t.ljust(10)
    t += 'X＝' + trimmed(rhu(X))
    if 9 <= len(t) <= 20:
        t = t.ljust(20)
    return t + ' Y＝' + trimmed(rhu(Y))


def unified_stakes(c, Lj):
    rows = []
    s = f32(Lj * math.floor(c['ZH'] / Lj + 1))
    while s <= c['HZ']:
        rows.append(unified_row(s, *unified_xy(c, s)))
        s = f32(s + Lj)
    return rows


# ---- the sections ----------------------------------------------------------------------------

def section(name):
    print()
    print('==== ' + name)


def show(lines):
    for l in lines:
        print('"%s",' % l)


def main():
    section('layout_test: SymmetricLayout.WorkedExampleLines '
            '(worked_examples.h symmetricExample, symmetricStakes)')
    lines, sym, a36 = symmetric_layout(2345.678, 36.1545, 500, 80)
    show(lines)
    show(stake_table(sym, 20))

    section('layout_test: SymmetricLayout.NegativeDeflection... (line 4 only differs)')
    show(symmetric_layout(2345.678, -36.1545, 500, 80)[0][3:4])

    section('layout_test: SymmetricLayout.StakeRowsLieOnTheExactCurve '
            '(largest difference series - integrated clothoid, m)')
    worst = 0.0
    jz = 2160.0
    while jz <= sym.HZ:
        x, y, _ = sym.offsets(jz)
        ex, ey = exact_offsets(sym, 500, 80, a36, jz)
        worst = max(worst, abs(x - ex), abs(y - ey))
        jz += 20
    print('max |series - exact| = %.6f' % worst)

    section('layout_test: StakeTableSpan (rows per interval)')
    for Lj in (20, 100, -20, 5000, 1000, 0.5, 0.004):
        print('Lj %s: %d rows' % (Lj, len(stake_rows(sym, Lj))))

    section('layout_test: AddedStake.AnywhereOnTheRoute / layout_windows_test')
    for jz in (2100, 2600, sym.HZ, sym.ZH, 2300):
        print('"%s",' % added_stake(sym, jz))

    section('layout_test: AsymmetricLayout.WorkedExampleLinesAndAddedStakes (worked_examples.h asymmetricExample)')
    lines, asym = asymmetric_layout(2345.678, 36.1545, 500, 80, 60)
    show(lines + stake_table(asym, 50))
    for jz in (2100, 2600, 2300):
        print('"%s",' % added_stake(asym, jz))

    section('layout_test: AsymmetricLayout.EqualSpirals / layout_windows_test: equalSpiralsAgree '
            '(JD 1234.5, PJ 20.3, R 1000, Ls 40, Lj 25)')
    sl, sc, _ = symmetric_layout(1234.5, 20.3, 1000, 40)
    al, ac = asymmetric_layout(1234.5, 20.3, 1000, 40, 40)
    sl += stake_table(sc, 25)
    al += stake_table(ac, 25)
    print('symmetric list: %d lines, asymmetric list: %d lines' % (len(sl), len(al)))
    same = al[:5] == sl[:5] and al[9:] == sl[8:] and al[5].split('＝')[-1].strip() == sl[5].split('＝')[-1].strip() \
        and al[7].split('＝')[-1].strip() == sl[6].split('＝')[-1].strip() \
        and al[8].split('＝')[-1].strip() == sl[6].split('＝')[-1].strip()
    print('printed values agree:', same)

    section('radius_design_test: ControlDesignCase / design_windows_test: controlDesign')
    for name, r in (('external_distance', design_by_external(36.1545, 30, 80, False)),
                    ('external_distance_harmony', design_by_external(36.1545, 30, 0, True)),
                    ('tangent_length', design_by_tangent(36.1545, 200, 80, False)),
                    ('tangent_length_harmony_left_turn', design_by_tangent(-36.1545, 200, 0, True))):
        print('-- ' + name)
        print(design_call(*r))

    section('radius_design_test: OffsetDesignCase / design_windows_test: offsetControl')
    for name, args in (('point_on_the_arc', (36.1545, 100, 10, 80, False)),
                       ('point_on_the_spiral', (36.1545, 200, 0.6, 80, False)),
                       ('harmony_with_refits', (36.1545, 100, 10, 0, True)),
                       ('harmony_first_test_passes', (36.1545, 5, 1, 0, True))):
        r, passes = design_by_offset(*args)
        print('-- %s (%d radius passes)' % (name, passes))
        print(design_call(*r))

    section('radius_design_test: OffsetControl.SmallDeflectionsSettleSlowlyButSettle')
    r, passes = design_by_offset(0.2, 400, 0.05, 0, True)
    print('R %.3f  Ls %s  after %d radius passes' % (rhu(r[1]), r[2], passes))

    section('inverse_spiral_test: InverseModes (worked_examples.h inverse*)')
    cases = (('inverseSymmetricConvex', 1, dict(R=200), 20),
             ('inverseAsymmetricConvex', 2, dict(R=200, Ls=100), 25),
             ('inverseSpiralFromRadiusTangent', 3, dict(R=500, Th=200), 50),
             ('inverseRadiusFromSpiralTangent', 4, dict(Ls=80, Th=200), 50),
             ('inverseRadiusFromSpiralExternal', 5, dict(Ls=80, Eh=30), 50))
    for name, mode, kw, Lj in cases:
        lines, st, n = inverse_mode(mode, 1000, 36.1545, **kw)
        print('-- %s (mode %d, %d updates)' % (name, mode, n))
        show(lines + inverse_stakes(st, Lj, mode == 2))

    section('inverse_spiral_test: InverseStakes.CountEndsTheTableAndPadsFollowTheTexts')
    st = dict(R=500.0, Ls=20.0, p=0.0, q=0.0, ZH=1001.0, HY=1021.0, QZ=1026.0, YH=1031.0, HZ=1051.0, b0=0.02)
    show(inverse_stakes(st, 20, False))

    section('inverse_spiral_test: InverseStakes.RowPads')
    for jz, x in ((5, 1), (25, 12.5), (125, 0.25), (1250, 123.456), (12500, 12345.678),
                  (1250.5, -1.5)):
        print('"%s",' % inverse_row(jz, x, 0))

    section('layout_test: StakeRow.CellsAndPadding / PlainNumberLength')
    for jz, x, y, th in ((820, 4.25, 0, 184.25), (1000.5, 0.05, -0.25, 10), (1020.0004, 1, 1, 5),
                         (1000, rhu(1.0625), rhu(0.0005), 2)):
        print('"%s",' % stake_row(jz, x, y, th))
    print(', '.join('%s: %d' % (x, plain_length(x))
                    for x in (820, 4.25, 0.05, 0, -1.5, -0.25, 1020.0004, 0.00001, 123456.789)))

    section('unified_coordinates_test: UnifiedCoordinates.RowPadding')
    for jz, X, Y in ((5, 12.5, 3.25), (12345, 12.5, 3.25), (f32(1020.25), 12.5, 3.25),
                     (f32(1020.25), 123456.789, 0), (1000, -0.25, -0.0004)):
        print('"%s",' % unified_row(jz, X, Y))

    section('unified_coordinates_test: UnifiedCoordinates.WorkedExample '
            '(worked_examples.h unifiedElementsExample, unifiedStakesExample)')
    lines, uc = unified(1000, 500, 36.1545, 80)
    show(lines)
    show(unified_stakes(uc, 20))

    section('unified_coordinates_test: MainPointsAndAddedStakes / inverse_unified_windows_test')
    for s in (900, 1250, 950.5, 700):
        s = f32(s)
        print('"%s",' % unified_row(s, *unified_xy(uc, s)))
    print('at ZH: "%s"' % unified_row(uc['ZH'], *unified_xy(uc, uc['ZH'])))

    section('unified_coordinates_test: CoordinatesFollowTheExactCurve '
            '(largest difference single-precision series - integrated clothoid, m)')
    worst = 0.0
    s = 760.0
    Lh = 500 * (uc['a'] - 80 / 500) + 160
    Th = uc['Th']
    while s <= 1240:
        fs = f32(s)
        X, Y = unified_xy(uc, fs)
        dd = fs - uc['ZH']
        if dd <= 0:
            e = (dd, 0.0)
        elif dd <= 80:
            e = clothoid(dd, 500, 80)
        elif dd <= Lh - 80:
            cx, cy = clothoid(80, 500, 80)
            b = 80 / 1000
            e = circle_xy(dd, 500, 80, cy - 500 * (1 - math.cos(b)), cx - 500 * math.sin(b))
        else:
            ca, sa = math.cos(uc['a']), math.sin(uc['a'])
            if dd < Lh:
                ox, oy = clothoid(Lh - dd, 500, 80)
            else:
                ox, oy = -(dd - Lh), 0.0
            e = ((1 + ca) * Th - ox * ca - oy * sa, (Th - ox) * sa + oy * ca)
        worst = max(worst, abs(X - e[0]), abs(Y - e[1]))
        s += 7
    print('max |series - exact| = %.6f' % worst)

    section('unified_coordinates_test: UnifiedCoordinates.LeftTurnAndTypedMinutesInSinglePrecision')
    lines, c2 = unified(2345.678, 300, -30.3, 60)
    show(lines)
    show(unified_stakes(c2, 50))
    # For comparison: the split done on the binary value of the single 30.3 (Int(100·A) = 3029)
    # gives 30°29′99.99″, i.e. 30°30′40″, and a tangent length 0.031 m longer.
    A = f32(30.3)
    d = math.floor(A)
    m = math.floor(100 * A) - 100 * d
    sec = 10000 * A - 10000 * d - 100 * m
    a = f32((m / 60 + d + sec / 60 / 60) * 3.1415927 / 180)
    R, Ls = 300.0, 60.0
    th = f32((R + f32(Ls * Ls / 24 / R)) * math.tan(a / 2) + f32(Ls / 2 - Ls ** 3 / 240 / R / R))
    print('(binary split: %d° %d′ %.4f″, TH%s)' % (d, m, sec, num3(th)))

    section('unified_coordinates_test: UnifiedStakeInterval (rows)')
    for Lj in (20, 5000):
        print('Lj %s: %d rows' % (Lj, len(unified_stakes(uc, Lj))))


if __name__ == '__main__':
    main()
