#!/usr/bin/env python3
"""Reference values for the alignment calculators' tests (tests/highway/alignment).

Computed here independently of the C++ code, from the formulas as the engineer states them:
  - the polar direction below 1 degree (the "-0°" case);
  - widening and superelevation at one station for both widening rules and both rotations;
  - a coordinate transformation with a non-trivial angle.
Run: python3 tests/reference/alignment_reference.py
"""
import math

SHORT_PI = 3.1415926


def half_up(x, n):
    return math.floor(x * 10 ** n + 0.5) / 10 ** n


def fwj(x1, y1, x2, y2):
    dx, dy = x2 - x1, y2 - y1
    if dx == 0 and dy > 0:
        return 1.5707963
    if dx == 0 and dy < 0:
        return 3 * 1.5707963
    t = abs(math.atan(dy / dx))
    a = None
    if dx >= 0 and dy >= 0: a = t
    if dx < 0 and dy >= 0: a = SHORT_PI - t
    if dx <= 0 and dy <= 0: a = SHORT_PI + t
    if dx >= 0 and dy < 0: a = 6.2831852 - t
    return a


def polar(st, bs, pt):
    d = fwj(*st, *pt) - fwj(*st, *bs)
    a = 180 * abs(d) / SHORT_PI
    D = math.floor(a); M = math.floor(60 * (a - D)); S = math.floor(60 * (60 * (a - D) - M))
    dist = half_up(math.hypot(pt[0] - st[0], pt[1] - st[1]), 3)
    return ("-" if d < 0 else "") + f"{D}°{M}′{S}″", dist


print("polar backsight (100,1), point (100,0):", polar((0, 0), (100, 1), (100, 0)))
print("polar backsight (100,0), point (.5,-12.25):", polar((0, 0), (100, 0), (.5, -12.25)))


def widening(ZH, HZ, Lc, W, iy, ic, ij, B, J, L, linear, inner):
    iy, ic, ij = iy / 100, ic / 100, ij / 100
    x = HZ - L if L > HZ - Lc else L - ZH
    bj = W
    if x < Lc:
        k = x / Lc
        bj = W * k if linear else W * (4 * k ** 3 - 3 * k ** 4)
    f = x / Lc
    if inner:
        x0 = Lc * ic / iy
        if x <= Lc:
            hw = (ij - ic) * J + f * (iy * (B + J) + ic * J)
            hz = ij * J + ic * B / 2 if x <= x0 else ij * J + iy * B / 2 * f
            hl = ij * J - ic * (J + bj) if x <= x0 else ij * J - iy * (J + bj) * f
        else:
            hw, hz, hl = ij * J + iy * (B + J), ij * J + iy * B / 2, ij * J - iy * (J + bj)
    else:
        x0 = Lc * 2 * ic / (ic + iy)
        if x <= Lc:
            hw = (ij - ic) * J + f * (ic + iy) * (B / 2 + J)
            hz = ij * J + ic * B / 2
            hl = ij * J - ic * (J + bj) if x <= x0 else ij * J + ic * B / 2 - iy * (B / 2 + J + bj) * f
        else:
            hw = ij * J + ic * B / 2 + iy * (B / 2 + J)
            hz = ij * J + ic * B / 2
            hl = ij * J + ic * B / 2 - iy * (B / 2 + J + bj)
    return [half_up(v, 3) for v in (bj, hw, hz, hl)]


for L in (121.3, 143.1):
    for linear in (True, False):
        for inner in (True, False):
            print("widening ZH 100.3 HZ 300.7 Lc 45 W 1.2 iy 6 ic 2 ij 3 B 7.5 J 0.8 L", L,
                  "linear" if linear else "parabola", "inner" if inner else "centre",
                  widening(100.3, 300.7, 45, 1.2, 6, 2, 3, 7.5, 0.8, L, linear, inner))


def theta_rad(t):
    a = abs(t)
    # the typed minutes and seconds, read from the decimal text
    s = f"{a:.6f}"
    d, frac = s.split(".")
    m, sec = int(frac[:2]), int(frac[2:4]) + int(frac[4:]) / 100
    deg = int(d) + m / 60 + sec / 3600
    r = deg * SHORT_PI / 180
    return -r if t < 0 else r


def forward(A0, B0, th, X, Y):
    p = theta_rad(th)
    return (half_up((X - A0) * math.cos(p) + (Y - B0) * math.sin(p), 4),
            half_up(-(X - A0) * math.sin(p) + (Y - B0) * math.cos(p), 4))


def back(A0, B0, th, x, y):
    p = theta_rad(th)
    return (half_up(A0 + x * math.cos(p) - y * math.sin(p), 4), half_up(B0 + x * math.sin(p) + y * math.cos(p), 4))


print("forward A0 100 B0 200 θ 30.1530 (350.5, 420.25):", forward(100, 200, 30.1530, 350.5, 420.25))
print("back    A0 100 B0 200 θ -30.1530 (12.5, -7.25):", back(100, 200, -30.1530, 12.5, -7.25))
print("forward θ 1.13 (1000,0):", forward(0, 0, 1.13, 1000, 0))


def vertical_elevation(JD, HD, I1, I2, R, K):
    if I2 - I1 > 0:
        R = -R
    T = R * (I1 - I2) / 200
    ZY, YZ = JD - T, JD + T
    if K <= ZY: return HD - I1 * (JD - K) / 100
    if K <= JD: return HD - I1 * (JD - K) / 100 - (K - ZY) ** 2 / (2 * R)
    if K <= YZ: return HD - I2 * (JD - K) / 100 - (YZ - K) ** 2 / (2 * R)
    return HD - I2 * (JD - K) / 100


print("crest JD 1000 HD 100 I1 2 I2 -1 R 10000, stakes 860..1140:",
      [(K, half_up(vertical_elevation(1000, 100, 2, -1, 10000, K), 3)) for K in range(860, 1141, 20)])
