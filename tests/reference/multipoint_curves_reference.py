#!/usr/bin/env python3
"""Reference values for the special-curve tests (tests/highway/curves/multipoint).

Written from the engineer's formulas of the special-curve calculators, independently of the
C++ code: the curve tangent to a base line, the compound curve, the curve at a virtual
intersection point (with its stake table and added stakes), the S-shaped curve, the convex
curve, the egg-shaped curve, the exact clothoid between two circles and the three-point curve.
Each section prints the lines a test expects, in the same text form, under the name of the test
case. Where a fit loops, the number of passes is printed too. The exact clothoid is computed on
the plane geometry of the clothoid (the Fresnel integrals of scipy, the shortest A whose
circles lie at the distance by a scan and Brent's method) and checked by mpmath quadrature.
The number rules, the d.mmss split and the stake table come from curves_reference.py.

Run: /usr/bin/python3 tests/reference/multipoint_curves_reference.py (the exact clothoid needs
Debian's python3-scipy and python3-mpmath; the C++ tests hold the figures it prints).
With the argument nearly-equal it prints only the egg-shaped clothoids of nearly equal radii
(mpmath alone, 50 digits): the worked cases and a batch of random radii with a fixed seed.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from curves_reference import (  # noqa: E402
    Curve, SHORT_PI, added_stake, clothoid, design_lines, dms_radians, num, num3, quadratic_root, rhu,
    section, show, stake_table, station_lines)


# ---- curve tangent to a base line ------------------------------------------------------------

def base_line_curve(pja, pjb, Ls, AB, harmony):
    aa, ab = dms_radians(pja), dms_radians(pjb)
    a = aa + ab
    ta = (1 - math.cos(aa)) / math.sin(aa)
    tb = (1 - math.cos(ab)) / math.sin(ab)
    qa, qb = tb + ta, -AB
    if harmony:
        R0 = AB / ((ta + tb) + (1 / math.sin(ab) + 1 / math.sin(aa)) * a * a / 96)
        Ls = math.floor(R0 * a / 2)
    qc = (1 / math.sin(ab) + 1 / math.sin(aa)) * Ls * Ls / 24
    R = quadratic_root(qa, qb, qc)
    if R == 0:
        return ['缓和曲线过长，请重新拟定其值']
    p = Ls * Ls / (24 * R)
    Ly = R * a - Ls
    Lh = 2 * Ls + Ly
    TA = (R - (R + p) * math.cos(aa)) / math.sin(aa) + Ls / 2
    TB = (R - (R + p) * math.cos(ab)) / math.sin(ab) + Ls / 2
    return ['', '    偏角   （°′″）PJa＝  ' + num(pja), '    偏角   （°′″）PJb＝  ' + num(pjb),
            '    基线长度     （m）AB＝  ' + num(AB),
            '    圆曲线半径   （m）R ＝  ' + num3(R), '    缓和曲线长度 （m）Ls＝  ' + num3(Ls),
            '    前切线长度   （m）TA＝  ' + num3(TA), '    后切线长度   （m）TB＝  ' + num3(TB),
            '    中间圆曲线长 （m）Ly＝  ' + num3(Ly), '    平曲线全长   （m）Lh＝  ' + num3(Lh)]


# ---- compound curve --------------------------------------------------------------------------

def compound_curve(pja, pjb, AB, Ls1, Ls2, RA, adjust):
    aa, ab = dms_radians(pja), dms_radians(pjb)
    passes = 0
    while True:
        passes += 1
        tA = ((RA + Ls1 * Ls1 / 24 / RA) - RA * math.cos(aa)) / math.sin(aa)
        RB = quadratic_root((1 - math.cos(ab)) / math.sin(ab), tA - AB, Ls2 * Ls2 / 24 / math.sin(ab))
        if RB == 0:
            return ['缓和曲线过长，请重新拟定其值'], passes
        if not adjust:
            break
        if RA / RB > 1.5:
            RA = 1.5 * RB
        elif RB / RA > 1.5:
            RA = RB / 1.5
        else:
            break
    pA, pB = Ls1 * Ls1 / (24 * RA), Ls2 * Ls2 / (24 * RB)
    Lya = RA * (aa - Ls1 / 2 / RA)
    Lyb = RB * (ab - Ls2 / 2 / RB)
    Lh = Lya + Lyb + Ls1 + Ls2
    TA = (RA - (RA + pA) * math.cos(aa)) / math.sin(aa) + Ls1 / 2
    TB = (RB - (RB + pB) * math.cos(ab)) / math.sin(ab) + Ls2 / 2
    return ['', '    偏角   （°′″）PJa＝  ' + num(pja), '    偏角   （°′″）PJb＝  ' + num(pjb),
            '    基线长度     （m）AB＝  ' + num(AB),
            '    前圆曲线半径 （m）RA＝  ' + num3(RA), '    后圆曲线半径 （m）RB＝  ' + num3(RB),
            '    前缓和曲线长（m）Ls1＝  ' + num3(Ls1), '    后缓和曲线长（m）Ls2＝  ' + num3(Ls2),
            '    前切线长度   （m）TA＝  ' + num3(TA), '    后切线长度   （m）TB＝  ' + num3(TB),
            '    前圆曲线长  （m）Lya＝  ' + num3(Lya), '    后圆曲线长  （m）Lyb＝  ' + num3(Lyb),
            '    平曲线全长   （m）Lh＝  ' + num3(Lh)], passes


# ---- curve at a virtual intersection point ---------------------------------------------------

def virtual_curve(pja, pjb, AB, R, Ls, JDa):
    aa, ab = dms_radians(pja), dms_radians(pjb)
    a = aa + ab
    p = Ls * Ls / (24 * R)
    q = Ls / 2 - Ls ** 3 / (240 * R * R)
    b0 = Ls / (2 * R)
    if a < 2 * b0:
        return ['请增加半径或减少缓和曲线长度后再计算。'], None
    AV = AB * math.sin(ab) / math.sin(a)
    BV = AB * math.sin(aa) / math.sin(a)
    Th = (R + p) * math.tan(a / 2) + q
    TA, TB = Th - AV, Th - BV
    Ly = R * (a - 2 * b0)
    Lh = Ly + 2 * Ls
    ZH = JDa - TA
    HY = ZH + Ls
    QZ = HY + Ly / 2
    YH = HY + Ly
    HZ = YH + Ls
    lines = ['', '        ～～～～～～～曲线要素～～～～～～～', '    交点A桩号   （m）JDa＝  ' + num(JDa),
             '    偏角   （°′″）PJa＝  ' + num(pja), '    偏角   （°′″）PJb＝  ' + num(pjb),
             '    基线长度     （m）AB＝  ' + num(AB), '    圆曲线半径   （m）R ＝  ' + num3(R),
             '    缓和曲线长度 （m）Ls＝  ' + num3(Ls), '    前切线长度   （m）TA＝  ' + num3(TA),
             '    后切线长度   （m）TB＝  ' + num3(TB), '    切线长度     （m）Th＝  ' + num3(Th),
             '    中间圆曲线长 （m）Ly＝  ' + num3(Ly), '    平曲线全长   （m）Lh＝  ' + num3(Lh)]
    side = (Ls, p, q, Th)
    return lines + station_lines(ZH, HY, QZ, YH, HZ), Curve(R, ZH, HY, QZ, YH, HZ, side, side)


# ---- three-point curve -----------------------------------------------------------------------

def three_point_curve(pja, pjb, pjc, AB, BC, JDA, R, Ls, literal_arcsine=False):
    """The triangle's angles at A and C are those of the plane triangle (obtuse where it is);
    with literal_arcsine the arcsine of their sines is taken, which is always acute."""
    aa, ab, ac = dms_radians(pja), dms_radians(pjb), dms_radians(pjc)
    a = aa + ab + ac
    p = Ls * Ls / (24 * R)
    q = Ls / 2 - Ls ** 3 / (240 * R * R)
    b0 = Ls / (2 * R)
    if a - 2 * b0 < 0:
        return ['请增加半径或减少缓和曲线长度后再计算。']
    AC = math.sqrt(AB * AB + BC * BC + 2 * AB * BC * math.cos(ab))
    sA = BC * math.sin(ab) / AC
    sC = AB * math.sin(ab) / AC
    if literal_arcsine:
        A = math.atan(sA / math.sqrt(1 - sA * sA))
        C = math.atan(sC / math.sqrt(1 - sC * sC))
    else:
        # the cosines from the cosine rule: the side opposite B is AC, the angle at B is pi - ab
        A = math.atan2(sA, (AB + BC * math.cos(ab)) / AC)
        C = math.atan2(sC, (BC + AB * math.cos(ab)) / AC)
    AV = AC * math.sin(C + ac) / math.sin(a)
    CV = AC * math.sin(A + aa) / math.sin(a)
    Th = (R + p) * math.tan(a / 2) + q
    TA, TC = Th - AV, Th - CV
    Ly = R * (a - 2 * b0)
    Lh = Ly + 2 * Ls
    ZH = JDA - TA
    HY = ZH + Ls
    QZ = HY + Ly / 2
    YH = HY + Ly
    HZ = YH + Ls
    return ['', '        ～～～～～～～曲线要素～～～～～～～', '    路线交桩号   （m）JDA＝  ' + num(JDA),
            '    路线偏角（°′″）PJa＝  ' + num(pja), '    路线偏角（°′″）PJb＝  ' + num(pjb),
            '    路线偏角（°′″）PJc＝  ' + num(pjc),
            '    基线长度          AB ＝   ' + num(AB), '    基线长度          BC ＝   ' + num(BC),
            '    圆曲线半径   （m）R  ＝  ' + num3(R), '    缓和曲线长度 （m）Ls ＝  ' + num3(Ls),
            '    切线长度     （m）Th ＝  ' + num3(Th), '    前切线长度   （m）TA ＝  ' + num3(TA),
            '    后切线长度   （m）TC ＝  ' + num3(TC), '    中间圆曲线长 （m）Ly ＝  ' + num3(Ly),
            '    平曲线全长   （m）Lh ＝  ' + num3(Lh)] + station_lines(ZH, HY, QZ, YH, HZ)


def three_point_in_the_plane(pja, pjb, pjc, AB, BC):
    """AV and CV by laying the route out and intersecting the back and forward tangents."""
    aa, ab, ac = dms_radians(pja), dms_radians(pjb), dms_radians(pjc)
    A = (0.0, 0.0)
    h1 = aa
    B = (AB * math.cos(h1), AB * math.sin(h1))
    h2 = aa + ab
    C = (B[0] + BC * math.cos(h2), B[1] + BC * math.sin(h2))
    h3 = aa + ab + ac
    # A + t*(1, 0) = C + u*(cos h3, sin h3)
    u = -C[1] / math.sin(h3)
    V = (C[0] + u * math.cos(h3), 0.0)
    return abs(V[0] - A[0]), math.hypot(V[0] - C[0], V[1] - C[1])


# ---- S-shaped curve --------------------------------------------------------------------------

def s_curve(pja, pjb, AB, Ls1, Ls2, RA, adjust):
    aa, ab = dms_radians(pja), dms_radians(pjb)
    tb2 = math.tan(ab / 2)
    RBprev = 0.0
    passes = 0
    while True:
        passes += 1
        tA = (RA + Ls1 * Ls1 / (24 * RA)) * math.tan(aa / 2) + Ls1 / 2 - Ls1 ** 3 / (240 * RA * RA)
        tB = AB - tA
        RB = quadratic_root(tb2, Ls2 / 2 - tB, Ls2 * Ls2 * tb2 / 24)
        if RB == 0:
            return ['缓和曲线过长或交点间距过短，请重新拟定其值'], passes
        while abs(RB - RBprev) > 0.01:
            RBprev = RB
            RB = (tB - Ls2 / 2 + Ls2 ** 3 / (240 * RBprev * RBprev)) / tb2 - Ls2 * Ls2 / (24 * RBprev)
        if not adjust:
            break
        A1, A2 = math.sqrt(Ls1 * RA), math.sqrt(Ls2 * RB)
        if A1 / A2 > 1.5:
            RA = 2.25 * A2 * A2 / Ls1
        elif A2 / A1 > 1.5:
            RA = A2 * A2 / (2.25 * Ls1)
        else:
            break

    def elements(R, Ls, a):
        p = Ls * Ls / (24 * R)
        T = (R + p) * math.tan(a / 2) + Ls / 2
        E = (R + p) / math.cos(a / 2) - R
        Ly = R * a - Ls
        return T, E, Ly, Ly + 2 * Ls

    TA, EA, Lya, Lha = elements(RA, Ls1, aa)
    TB, EB, Lyb, Lhb = elements(RB, Ls2, ab)
    return ['', '    前曲线偏角（°′″）PJa＝  ' + num(pja), '    后曲线偏角（°′″）PJb＝  ' + num(pjb),
            '    交点间距        （m）AB＝  ' + num(AB),
            '    前圆曲线半径    （m）RA＝  ' + num3(RA), '    后圆曲线半径    （m）RB＝  ' + num3(RB),
            '    前缓和曲线长度 （m）Ls1＝  ' + num3(Ls1), '    后缓和曲线长度 （m）Ls2＝  ' + num3(Ls2),
            '    前切线长度      （m）TA＝  ' + num3(TA), '    后切线长度      （m）TB＝  ' + num3(TB),
            '    前曲线外距长度  （m）EA＝  ' + num3(EA), '    后曲线外距长度  （m）EB＝  ' + num3(EB),
            '    前中间圆曲线长 （m）Lya＝  ' + num3(Lya), '    后中间圆曲线长 （m）Lyb＝  ' + num3(Lyb),
            '    前平曲线全长   （m）Lha＝  ' + num3(Lha), '    后平曲线全长   （m）Lhb＝  ' + num3(Lhb)], passes


# ---- convex curve ----------------------------------------------------------------------------

def convex_curve(pj, by_external, value):
    a = dms_radians(pj)
    if by_external:
        R = value / ((1 + a * a / 24) / math.cos(a / 2) - 1)
    else:
        R = value / ((1 + a * a / 24) * math.tan(a / 2) + a / 2 - a ** 3 / 240)
    Ls = R * a
    p = Ls * Ls / (24 * R)
    Th = (R + p) * math.tan(a / 2) + Ls / 2 - Ls ** 3 / (240 * R * R)
    Eh = (R + p) / math.cos(a / 2) - R
    Ly = R * a - Ls
    return design_lines(pj, R, Ls, Th, Eh, Ly, 2 * Ls + Ly)


# ---- egg-shaped curve ------------------------------------------------------------------------

def egg_curve(JDa, pja, pjb, AB, RA, Ls1, Ls2):
    aa, ab = dms_radians(pja), dms_radians(pjb)
    DP = 0.0
    if RA * aa - Ls1 / 2 < 0:
        return ['前缓和曲线过长，重新输入LS1值'], 0
    pA = Ls1 * Ls1 / (24 * RA)
    qA = Ls1 / 2 - Ls1 ** 3 / (240 * RA * RA)
    T1 = (RA + pA) * math.tan(aa / 2)
    TA = T1 + qA
    passes = 0
    while True:
        passes += 1
        X = (AB - T1) - DP / math.tan(ab)
        RB = quadratic_root(1, -X / math.tan(ab / 2), Ls2 * Ls2 / 24)
        if RB == 0 or RB * ab - Ls2 / 2 < 0:
            return ['后缓和曲线过长，重新输入LS2值'], passes
        pB = Ls2 * Ls2 / (24 * RB)
        qB = Ls2 / 2 - Ls2 ** 3 / (240 * RB * RB)
        TB = ((RB + pB) * math.tan(ab / 2) + qB) - DP / math.sin(ab)
        D = (pB - pA) - DP
        K = RA * RB / abs(RA - RB)
        LF = math.sqrt(24 * K * abs(D))
        Lya = (RA * aa - Ls1 / 2) - LF / 2
        Lyb = (RB * ab - Ls2 / 2) - LF / 2
        if Lya > 0 and Lyb > 0:
            break
        LF2 = LF + 2 * Lyb - 0.01 if Lyb < Lya else LF + 2 * Lya - 0.01
        D2 = LF2 * LF2 / (24 * K)
        diff = pB - pA
        sgn = (diff > 0) - (diff < 0)
        DP = diff - sgn * D2
    Lh = (((Ls1 + Lya) + LF) + Lyb) + Ls2
    ZH = JDa - TA
    HY = ZH + Ls1
    YHa = HY + Lya
    GQ = YHa + LF / 2
    YHb = YHa + LF
    YH = YHb + Lyb
    HZ = YH + Ls2
    rows = [('    JDb位置调整值 （m）DP＝  ', DP), ('    前圆曲线半径  （m）RA＝  ', RA),
            ('    后圆曲线半径  （m）RB＝  ', RB), ('    前缓和曲线长 （m）Ls1＝  ', Ls1),
            ('    后缓和曲线长 （m）Ls2＝  ', Ls2), ('    中间缓和曲线长（m）LF＝  ', LF),
            ('    前切线长度    （m）TA＝  ', TA), ('    后切线长度    （m）TB＝  ', TB),
            ('    GQ点JDa距离   （m）T1＝  ', T1), ('    前圆曲线长   （m）Lya＝  ', Lya),
            ('    后圆曲线长   （m）Lyb＝  ', Lyb), ('    平曲线全长    （m）Lh＝  ', Lh),
            ('    直缓点        （m）ZH＝  ', ZH), ('    缓圆点        （m）HY＝  ', HY),
            ('    中间圆缓点   （m）YHa＝  ', YHa), ('    公切点        （m）GQ＝  ', GQ),
            ('    中间缓圆点   （m）YHb＝  ', YHb), ('    圆缓点        （m）YH＝  ', YH),
            ('    缓直点        （m）HZ＝  ', HZ)]
    return (['', '    偏角    （°′″）PJa＝  ' + num(pja), '    偏角    （°′″）PJb＝  ' + num(pjb),
             '    基线长度      （m）AB＝  ' + num(AB)] + [label + num3(v) for label, v in rows]), passes


# ---- exact clothoid between two circles ------------------------------------------------------

def clothoid_series(A, R1, R2):
    """The five-term series of the shift and tangent-extension differences (the figures the
    window listed before its clothoid was evaluated at any length)."""
    a, b = A / R1, A / R2
    dp = A * ((a ** 3 - b ** 3) / 24 - (a ** 7 - b ** 7) / 2688 + (a ** 11 - b ** 11) / 506880
              - (a ** 15 - b ** 15) / 154828800 + (a ** 19 - b ** 19) / 70601932800)
    dq = A * ((a - b) / 2 - (a ** 5 - b ** 5) / 240 + (a ** 9 - b ** 9) / 34560
              - (a ** 13 - b ** 13) / 8386560 + (a ** 17 - b ** 17) / 3158507520)
    return a, b, dp, dq


def fresnel_centre(A, R):
    """Centre of the osculating circle of signed radius R on the clothoid of parameter A
    (inflection point at the origin, heading 0), from the Fresnel integrals of scipy:
    x + iy = A·sqrt(pi)·(C(z) + iS(z)) at z = s/(A·sqrt(pi)), s = A²/R."""
    from scipy.special import fresnel
    if A == 0:
        return 0.0, R
    s = A * A / R
    k = A * math.sqrt(math.pi)
    S, C = fresnel(s / k)
    th = A * A / (2 * R * R)
    return k * C - R * math.sin(th), k * S + R * math.cos(th)


def quadrature_centre(A, R):
    """The same centre by mpmath quadrature of cos and sin of t²/(2A²), 30 digits."""
    import mpmath
    if A == 0:
        return 0.0, R
    mpmath.mp.dps = 30
    A, R = mpmath.mpf(A), mpmath.mpf(R)
    s = A * A / R
    th = A * A / (2 * R * R)
    # split so that each piece turns by at most about a radian
    n = int(mpmath.ceil(th)) + 1
    pts = [s * mpmath.sqrt(mpmath.mpf(i) / n) for i in range(n + 1)]
    x = mpmath.quad(lambda t: mpmath.cos(t * t / (2 * A * A)), pts)
    y = mpmath.quad(lambda t: mpmath.sin(t * t / (2 * A * A)), pts)
    return float(x - R * mpmath.sin(th)), float(y + R * mpmath.cos(th))


def clothoid_geometry(RA, RB, D, egg, centre=fresnel_centre):
    """The parameter A of the shortest clothoid whose osculating circles of the two radii lie
    R1 - R2 - D apart (egg-shaped: the smaller circle inside the larger at the gap D) or
    R1 + R2 + D apart (S-shaped: on opposite sides), found on the plane geometry of the
    clothoid: A is scanned upwards in steps of at most a sixteenth of a half turn of the spiral
    and the first change of sign is closed by Brent's method. Returns the listed lines, A and
    the figures (dp, dq and the angles in degrees, pi as ShortPi in the conversion)."""
    from scipy.optimize import brentq
    R1, R2 = max(RA, RB), min(RA, RB)
    if not egg:
        R1 = -R1
    target = abs(R1 - R2 - D)

    def shifts(A):
        c1, c2 = centre(A, R1), centre(A, R2)
        return c1[0] - c2[0], (c1[1] - R1) - (c2[1] - R2)  # dq, dp

    def gap(A):
        dq, dp = shifts(A)
        return math.hypot(dq, R1 - R2 + dp) - target

    turn = (1 / (R2 * R2) + (-1 if egg else 1) / (R1 * R1)) / 2  # spiral turn per A²
    A = 0.0
    if D > 0:
        lo, glo = 0.0, (D if egg else -D)
        k = 1
        while True:
            hi = math.sqrt(k * math.pi / 16 / turn)
            ghi = gap(hi)
            if (glo > 0) != (ghi > 0) or ghi == 0:
                break
            lo, glo = hi, ghi
            k += 1
        A = brentq(gap, lo, hi, xtol=1e-13, rtol=1e-15, maxiter=500)
    dq, dp = shifts(A) if A else (0.0, 0.0)
    th1, th2 = A * A / (2 * R1 * R1), A * A / (2 * R2 * R2)
    tau = math.atan2(-dq, R1 - R2 + dp)  # listed within one turn
    between = tau
    if egg and A:
        # the direction at right angles to the centre line lies between the spiral's headings
        # at the two circles (the spirals here turn by less than a half turn)
        between += 2 * math.pi * math.floor((th2 - tau) / (2 * math.pi))
        assert th1 <= between <= th2, (th1, between, th2)
    deg = 180 / SHORT_PI
    eps = math.asin(-dq / ((R2 + D) - R1)) if A else 0.0
    lines = ['', '    半径         （m）  RA ＝  ' + num(RA), '    半径         （m）  RB ＝  ' + num(RB),
             '    两圆最小距离  （m） D  ＝  ' + num(D), '    缓和曲线参数  （m） A  ＝  ' + num3(A)]
    if egg:
        lines += ['    中间缓和段角度（°）τ ＝  ' + num(rhu(tau * deg, 5)),
                  '    大圆夹角      （°）γ1＝  ' + num(rhu((between - th1) * deg, 5)),
                  '    小圆夹角      （°）γ2＝  ' + num(rhu((th2 - between) * deg, 5))]
    else:
        lines += ['    缓和段夹角    （°）ε ＝  ' + num(rhu(eps * deg, 5))]
    return lines, A, dict(dp=dp, dq=dq, tau=tau * deg, g1=(between - th1) * deg, g2=(th2 - between) * deg,
                          turn=(th2 - th1) * deg if egg else (th1 + th2) * deg)


def fixed_point_passes(RA, RB, D, egg, passes=20, centre=fresnel_centre):
    """The values of A of the fit's fixed point (the fourth root of the first terms with the
    rest carried from the previous pass), the rest now taken from the Fresnel geometry."""
    R1, R2 = max(RA, RB), min(RA, RB)
    if not egg:
        R1 = -R1
    S, A, out = 0.0, 0.0, []
    for _ in range(passes):
        v = ((4 * D * (2 * R1 - 2 * R2 - D) + 4 * S) / (1 / R2 - 1 / R1)
             / ((1 / R1 - 1 / R2) + R1 / (3 * R2 * R2) - R2 / (3 * R1 * R1)))
        if v < 0:
            out.append(None)
            break
        A = v ** 0.25
        c1, c2 = centre(A, R1), centre(A, R2)
        dq, dp = c1[0] - c2[0], (c1[1] - R1) - (c2[1] - R2)
        a, b = A / R1, A / R2
        dph = dp - A * (a ** 3 - b ** 3) / 24
        dqh = dq - A * (a - b) / 2
        S = A * A * (1 / R1 - 1 / R2) * dqh + dqh * dqh + 2 * (R1 - R2) * dph + dp * dp
        out.append(A)
    return out


def series_clothoid(RA, RB, D, egg):
    """The fit with the five-term series, the angles by arctangent: the figures listed before."""
    R1, R2 = max(RA, RB), min(RA, RB)
    if not egg:
        R1 = -R1
    S = 0.0
    A = 0.0
    k = 0
    for k in range(1, 21):
        Aprev = A
        A = ((4 * D * (2 * R1 - 2 * R2 - D) + 4 * S) / (1 / R2 - 1 / R1)
             / ((1 / R1 - 1 / R2) + R1 / (3 * R2 * R2) - R2 / (3 * R1 * R1))) ** 0.25
        a, b, dp, dq = clothoid_series(A, R1, R2)
        dph = dp - A * (a ** 3 - b ** 3) / 24
        dqh = dq - A * (a - b) / 2
        S = A * A * (1 / R1 - 1 / R2) * dqh + dqh * dqh + 2 * (R1 - R2) * dph + dp * dp
        if abs(Aprev - A) < 0.001:
            break
    tau = math.atan(-dq / ((R1 - R2) + dp)) * 180 / SHORT_PI
    g1 = tau - 90 * a * a / SHORT_PI
    g2 = 90 * b * b / SHORT_PI - tau
    return k, A, tau, g1, g2


# ---- the sections ----------------------------------------------------------------------------

def main():
    section('base_line_compound_test: BaseLineExamples / multipoint_windows_test (frmqjxpqx)')
    for name, args in (('typical', (20.3, 25.152, 60, 180, False)),
                       ('negative_deflection_echoed', (-20.3, 25.152, 60, 180, False)),
                       ('harmony_rule', (20.3, 25.152, 999, 180, True)),
                       ('no_spirals', (20.3, 25.152, 0, 180, False)),
                       ('small_deflections_with_seconds', (8.1510, 6.0545, 40, 120.5, False))):
        print('-- ' + name)
        show(base_line_curve(*args))
    print('-- BaseLineTooShortForTheSpiralHasNoRadius')
    show(base_line_curve(20, 25, 50, 10, False))
    show(base_line_curve(20, 25, 0, 0, False))

    section('base_line_compound_test: CompoundExamples / multipoint_windows_test (frmfuqx)')
    for name, args in (('fixed_first_radius', (30.1, 24.3, 250, 60, 50, 400, False)),
                       ('first_radius_raised', (30.1, 24.3, 250, 60, 50, 400, True)),
                       ('first_radius_raised_twice', (30.1, 24.3, 250, 60, 50, 150, True)),
                       ('first_radius_lowered', (30.1, 24.3, 400, 60, 50, 1000, True)),
                       ('ratio_already_within', (30.1, 24.3, 300, 60, 50, 550, True)),
                       ('no_exit_spiral', (30.1, 24.3, 250, 60, 0, 400, False))):
        lines, passes = compound_curve(*args)
        print('-- %s (%d passes)' % (name, passes))
        show(lines)
    print('-- BaseLineNotLongerThanTheFirstPartHasNoRadius')
    show(compound_curve(30.1, 24.3, 100, 60, 0, 400, False)[0])

    section('virtual_three_point_test: VirtualExamples / multipoint_windows_test (frmxjdpqx)')
    for name, args, Lj in (('typical (virtualCurveLines, virtualStakeTable)', (22.3015, 18.453, 120, 400, 70, 1500.5), 20),
                           ('no_spirals', (22.3015, 18.453, 120, 400, 0, 1500.5), 50),
                           ('curve_short_of_the_real_points', (-22.3015, 18.453, 300, 150, 40, 10), 25),
                           ('negative_interval', (22.3015, 18.453, 120, 400, 70, 1500.5), -20),
                           ('interval_longer_than_the_curve', (22.3015, 18.453, 120, 400, 70, 1500.5), 1000)):
        print('-- ' + name)
        lines, c = virtual_curve(*args)
        show(lines + stake_table(c, Lj))

    section('virtual_three_point_test: VirtualIntersection.AddedStakesAgainstTheHeldCurve')
    _, c = virtual_curve(22.3015, 18.453, 120, 400, 70, 1500.5)
    for jz in (1350, 1800, 1450.25, 1552.263, 1600):
        print('"%s",' % added_stake(c, jz))
    print('-- SpiralsLongerThanTheDeflectionAllow')
    show(virtual_curve(10, 8, 120, 100, 70, 900)[0])

    section('multipoint_windows_test: virtual intersection with added stakes (Lj 100, then 1350 and 1450.25)')
    lines, c = virtual_curve(22.3015, 18.453, 120, 400, 70, 1500.5)
    show(lines + stake_table(c, 100) + [added_stake(c, 1350), added_stake(c, 1450.25)])

    section('virtual_three_point_test: ThreePointExamples / multipoint_windows_test (frmsdyqxsj)')
    cases = (('typical', (15.3, 20.15, 18.45, 150, 180, 1000, 500, 80)),
             ('minus_signs_and_no_spirals', (-15.3, -20.15, 18.45, 150, 180, 1000, 500, 0)),
             ('obtuse_angle_at_A', (10, 130, 8, 60, 200, 1000, 150, 40)),
             ('obtuse_angle_at_C', (8, 130, 10, 200, 60, 1000, 150, 40)))
    for name, args in cases:
        print('-- ' + name)
        show(three_point_curve(*args))
        av, cv = three_point_in_the_plane(*args[:5])
        print('(in the plane: AV %.3f, CV %.3f)' % (av, cv))
    for name, args in cases[2:]:
        literal = three_point_curve(*args, literal_arcsine=True)
        print('(%s with the acute arcsine angles: %s /%s)' % (name, literal[11].strip(), literal[12].strip()))
    print('-- SpiralsLongerThanTheDeflectionAllow')
    show(three_point_curve(1, 1, 1, 150, 180, 1000, 100, 100))

    section('s_convex_test: SCurveExamples / multipoint_windows_test (frmsxqxsj)')
    for name, args in (('fixed_first_radius (sCurveTypical)', (25.2, 30.1, 300, 70, 60, 500, False)),
                       ('negative_deflection_echoed', (-25.2, 30.1, 300, 70, 60, 500, False)),
                       ('parameters_within_the_ratio', (25.2, 30.1, 300, 70, 60, 500, True)),
                       ('first_radius_raised', (25.2, 30.1, 320, 40, 90, 300, True)),
                       ('first_radius_lowered', (25.2, 30.1, 475, 100, 40, 1200, True)),
                       ('negative_arc (refused: Lya below 0)', (25.2, 30.1, 300, 100, 40, 800, True))):
        lines, passes = s_curve(*args)
        print('-- %s (%d passes)' % (name, passes))
        show(lines)
    print('-- DistanceLeavingNoRealRootForTheSecondRadius')
    show(s_curve(25.2, 30.1, 177.5, 70, 60, 500, False)[0])

    section('s_convex_test: ConvexExamples / multipoint_windows_test (frmtxpqx)')
    for name, args in (('external_distance', (12.3, True, 5)),
                       ('external_distance_large_deflection', (45.2036, True, 12.5)),
                       ('tangent_length', (12.3, False, 100)),
                       ('tangent_length_negative_deflection', (-12.3, False, 100))):
        print('-- ' + name)
        show(convex_curve(*args))

    section('egg_clothoid_test: EggExamples / multipoint_windows_test (frmlxqxsj)')
    for name, args in (('both_arcs_at_once', (2000, 30, 25, 250, 600, 80, 70)),
                       ('shifted_second_point', (2000, 30, 25, 260, 800, 60, 90)),
                       ('shifted_over_eight_passes', (2000, 30, 25, 260, 800, 50, 100)),
                       ('equal_spirals', (2000, 30, 25, 250, 600, 80, 80)),
                       ('deflections_with_seconds', (1234.567, -30.1520, 25.0405, 250, 600, 80, 70))):
        lines, passes = egg_curve(*args)
        print('-- %s (%d passes)' % (name, passes))
        show(lines)
    print('-- SpiralsTooLong')
    for args in ((2000, 30, 25, 250, 100, 120, 70), (2000, 30, 25, 180, 600, 80, 70), (2000, 30, 25, 100, 600, 80, 0)):
        show(egg_curve(*args)[0])

    section('egg_clothoid_test: ClothoidExamples / multipoint_windows_test (frmlxqxjj)')
    print('(the lines from the geometry; "series" gives the five-term series fit, the figures listed\n'
          ' before, and the passes of the fit\'s fixed point on the Fresnel geometry until A moves by\n'
          ' less than 0.001)')
    for name, args in (('egg_shaped', (600, 300, 2, True)), ('egg_shaped_radii_swapped', (300, 600, 2, True)),
                       ('egg_shaped_far_apart', (1000, 250, 5, True)), ('s_shaped', (600, 300, 2, False)),
                       ('s_shaped_radii_swapped', (300, 600, 2, False)), ('s_shaped_far_apart', (1000, 250, 5, False)),
                       ('touching_egg_shaped', (600, 300, 0, True)), ('touching_s_shaped', (600, 300, 0, False))):
        clothoid_case(name, args)

    section('egg_clothoid_test: LongClothoids / multipoint_windows_test (frmlxqxjj, long clothoids)')
    for name, args in LONG_CLOTHOIDS:
        clothoid_case(name, args)

    section('egg_clothoid_test: ExactClothoid.ShiftsHoldAtAnyLength (dp, dq of the Fresnel geometry)')
    for A, R1, R2 in ((300, 700, 250), (2046.746, 1000, 900), (3943.534, 1700, 1600), (6951.939, 1000, 990),
                      (20000, 1000, 900), (500, -1000, 300)):
        c1, c2 = fresnel_centre(A, R1), fresnel_centre(A, R2)
        m1, m2 = quadrature_centre(A, R1), quadrature_centre(A, R2)
        dq, dp = c1[0] - c2[0], (c1[1] - R1) - (c2[1] - R2)
        mq, mp = m1[0] - m2[0], (m1[1] - R1) - (m2[1] - R2)
        print('{%g, %g, %g, %.9f, %.9f},  // quadrature: %.9f, %.9f; turns %.3f, %.3f rad'
              % (A, R1, R2, dp, dq, mp, mq, A * A / (2 * R1 * R1), A * A / (2 * R2 * R2)))

    section('egg_clothoid_test: ExactClothoid.FitThatDoesNotSettleIsRefused')
    print('(the shortest clothoid of the geometry, and the last passes of the fit\'s fixed point on it:\n'
          ' still moving by 0.001 or more at its 20th pass)')
    for args in NOT_SETTLING:
        lines, A, f = clothoid_geometry(*args)
        passes = fixed_point_passes(*args)
        try:
            k, As, tau, g1, g2 = series_clothoid(*args)
            before = 'series fit: %d passes, A %.3f, tau %.5f, gamma1 %.5f, gamma2 %.5f' % (k, As, tau, g1, g2)
        except (ValueError, OverflowError, ZeroDivisionError):
            before = 'series fit: no figure'
        print('-- %s: A %.6f, spiral turn %.2f deg; fixed point passes 18-20: %s; %s'
              % (args, A, f['turn'], ', '.join('%.4f' % a for a in passes[17:20]), before))


LONG_CLOTHOIDS = (
    ('worked_example', (1000, 900, 1, True)),
    ('worked_example_still_moving_before', (1700, 1600, 0.5, True)),
    ('small_circle_far_inside', (1000, 100, 45, True)),
    ('radii_swapped', (700, 1000, 15, True)),
    ('headings_past_several_turns', (990, 1000, 0.1, True)),
    ('spiral_turning_far', (1000, 950, 10, True)),
    ('spiral_turning_nearly_a_half_turn', (1000, 500, 150, True)),
    ('s_shaped_long', (1000, 500, 250, False)),
    ('s_shaped_wide_gap', (300, 200, 400, False)),
)

NOT_SETTLING = ((1000, 300, 210, True), (1000, 100, 180, True), (2000, 150, 300, False), (1000, 500, 450, True))


def clothoid_case(name, args):
    lines, A, f = clothoid_geometry(*args)
    RA, RB, D, egg = args
    check = ''
    if D:
        big, small = max(RA, RB), min(RA, RB)
        c1 = quadrature_centre(A, big if egg else -big)
        c2 = quadrature_centre(A, small)
        dist = math.hypot(c1[0] - c2[0], c1[1] - c2[1])
        want = big - small - D if egg else big + small + D
        check = '; quadrature: centre distance %.7f, wanted %.7f' % (dist, want)
    passes = fixed_point_passes(*args)
    settled = next((i + 1 for i in range(len(passes))
                    if abs(passes[i] - (passes[i - 1] if i else 0.0)) < 0.001), None)
    try:
        k, As, tau, g1, g2 = series_clothoid(*args)
        before = 'A %.6f, tau %.6f, gamma1 %.6f, gamma2 %.6f, %d passes' % (As, tau, g1, g2, k)
    except (ValueError, OverflowError, ZeroDivisionError):
        before = 'no figure'
    print('-- %s (A %.7f, spiral turn %.3f deg%s)' % (name, A, f['turn'], check))
    print('   (series: %s; fixed point on the geometry settles at pass %s)' % (before, settled))
    show(lines)


# ---- the egg-shaped clothoid of nearly equal radii, in 50 digits ------------------------------

def egg_exact(RA, RB, D, dps=50, steps=16):
    """The egg-shaped clothoid by mpmath alone: the centres of the osculating circles from the
    Fresnel integrals of mpmath at 50 digits (x + iy = A·sqrt(pi)·(C(z) + iS(z)), z = s/(A·sqrt(pi)),
    s = A²/R, centre = point + R·(−sin θ, cos θ), θ = A²/(2R²)), so that the coordinates of
    two circles of nearly the same radius, far along the spiral, still differ in many digits.
    A is the shortest whose centres lie R1 − R2 − D apart, with the middle spiral turning by
    at most a half turn between the circles: the turn is scanned in sixteenths of a half turn
    and the first change of sign closed by bisection. Returns None when there is none; else
    A, τ within one turn (atan2 of −Δq and R1 − R2 + Δp, degrees), γ1 and γ2 (from the
    headings at the two circles to τ, τ counted between them) and the turn, in degrees with pi
    as ShortPi but the turn in true degrees."""
    import mpmath
    from mpmath import mp, mpf
    mp.dps = dps
    R1, R2, D = mpf(max(RA, RB)), mpf(min(RA, RB)), mpf(D)
    T = R1 - R2 - D

    def centre(A, R):
        s = A * A / R
        k = A * mp.sqrt(mp.pi)
        th = A * A / (2 * R * R)
        return k * mp.fresnelc(s / k) - R * mp.sin(th), k * mp.fresnels(s / k) + R * mp.cos(th)

    def dc(A):
        c1, c2 = centre(A, R1), centre(A, R2)
        return c1[0] - c2[0], c1[1] - c2[1]  # dq, (R1 - R2) + dp

    def gap(A):
        x, y = dc(A)
        return mp.hypot(x, y) - T

    turn = (1 / R2 ** 2 - 1 / R1 ** 2) / 2  # the middle spiral's turn per A²
    lo, hi = mpf(0), None
    for k in range(1, steps + 1):
        A = mp.sqrt(k * mp.pi / steps / turn)
        if gap(A) <= 0:
            hi = A
            break
        lo = A
    if hi is None:
        return None
    while hi - lo > mpf(10) ** (10 - dps) * hi:
        mid = (lo + hi) / 2
        if gap(mid) > 0:
            lo = mid
        else:
            hi = mid
    A = (lo + hi) / 2
    x, y = dc(A)
    tau = mpmath.atan2(-x, y)
    th1, th2 = A * A / (2 * R1 * R1), A * A / (2 * R2 * R2)
    between = tau + 2 * mp.pi * mpmath.floor((th2 - tau) / (2 * mp.pi))
    assert th1 <= between <= th2
    deg = 180 / mpf(SHORT_PI)
    return (float(A), float(tau * deg), float((between - th1) * deg), float((th2 - between) * deg),
            float((th2 - th1) * 180 / mp.pi))


def egg_exact_lines(RA, RB, D):
    r = egg_exact(RA, RB, D)
    if r is None:
        return None
    A, tau, g1, g2 = r[:4]
    return ['', '    半径         （m）  RA ＝  ' + num(RA), '    半径         （m）  RB ＝  ' + num(RB),
            '    两圆最小距离  （m） D  ＝  ' + num(D), '    缓和曲线参数  （m） A  ＝  ' + num3(A),
            '    中间缓和段角度（°）τ ＝  ' + num(rhu(tau, 5)),
            '    大圆夹角      （°）γ1＝  ' + num(rhu(g1, 5)),
            '    小圆夹角      （°）γ2＝  ' + num(rhu(g2, 5))]


NEARLY_EQUAL = (
    ('turning_20_degrees', (1000, 999.5, 0.002535)),
    ('turning_120_degrees', (1000, 999.5, 0.086503)),
    ('turning_60_degrees', (1000, 999.5, 0.022535)),
    ('radii_0_02_percent_apart', (3379.263, 3378.584, 0.001)),
    ('radii_0_09_percent_apart', (13514, 13502, 1.54)),
    ('radii_0_015_percent_apart', (758, 757.884, 0.001)),
    ('small_radii', (198.4, 198.3, 0.03)),
    ('beyond_a_half_turn', (1000, 999.5, 0.2)),
)


def nearly_equal_batch(seed=54, count=40):
    """Random egg-shaped clothoids of nearly equal radii: R from 50 to 20000 m, the radii
    1e-6 to 1e-3 of R apart, the gap up to 0.45 of their difference (beyond about 0.36 no
    middle spiral within a half turn reaches it). Cases whose gap lies within a millionth of
    the difference of the one reached at the half turn itself are left out."""
    import random
    rng = random.Random(seed)
    rows = []
    while len(rows) < count:
        R = round(rng.uniform(50, 20000), 3)
        other = round(R - R * 10 ** rng.uniform(-6, -3), 4)
        if not other < R:
            continue
        D = float('%.6g' % ((R - other) * rng.uniform(0.0005, 0.45)))
        RA, RB = (R, other) if rng.random() < 0.5 else (other, R)
        # the centre distance reached at the half turn, against the one wanted: not on the edge
        if abs(egg_gap_at_half_turn(RA, RB, D)) < 1e-6 * (R - other):
            continue
        rows.append((RA, RB, D, egg_exact(RA, RB, D)))
    return rows


def egg_gap_at_half_turn(RA, RB, D, dps=50):
    from mpmath import mp, mpf
    mp.dps = dps
    R1, R2 = mpf(max(RA, RB)), mpf(min(RA, RB))
    A = mp.sqrt(mp.pi / ((1 / R2 ** 2 - 1 / R1 ** 2) / 2))
    pts = []
    for R in (R1, R2):
        s, k, th = A * A / R, A * mp.sqrt(mp.pi), A * A / (2 * R * R)
        pts.append((k * mp.fresnelc(s / k) - R * mp.sin(th), k * mp.fresnels(s / k) + R * mp.cos(th)))
    return float(mp.hypot(pts[0][0] - pts[1][0], pts[0][1] - pts[1][1]) - (R1 - R2 - mpf(D)))


def nearly_equal_main():
    section('egg_clothoid_test: NearlyEqualRadii / multipoint_windows_test (frmlxqxjj, nearly equal radii)')
    for name, args in NEARLY_EQUAL:
        r = egg_exact(*args)
        if r is None:
            print('-- %s %s: no middle spiral within a half turn (refused)' % (name, args))
            continue
        print('-- %s %s (A %.9f, spiral turn %.6f deg)' % (name, args, r[0], r[4]))
        show(egg_exact_lines(*args))
    section('egg_clothoid_test: ExactClothoid.NearlyEqualRadiiBatch (seed 54: RA, RB, D, A, tau, gamma1, gamma2; A 0 refused)')
    for RA, RB, D, r in nearly_equal_batch():
        if r is None:
            print('{%r, %r, %r, 0, 0, 0, 0},' % (RA, RB, D))
        else:
            print('{%r, %r, %r, %.9f, %.9f, %.9f, %.9f},  // turn %.3f deg' % ((RA, RB, D) + r[:5]))


if __name__ == '__main__':
    if sys.argv[1:] == ['nearly-equal']:
        nearly_equal_main()
    else:
        main()
