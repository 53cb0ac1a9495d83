#!/usr/bin/env python3
"""Reference values of the centre-stake window test (frm_zzddzb_test.cpp).

An independent computation of one unequal-spiral right-turning curve: the radius is
chosen so that the arc is 100 m long (so that ZH 95.3, HY 135.3, QZ 185.3, YH 235.3,
HZ 265.3 with Ls1 = 40, Ls2 = 30), JD so that ZH falls on 95.3. Every stake is placed in
the entry frame by its own geometry (arc points from the circle centre (q1, R + p1),
exit-spiral points from HZ along the exit tangent), side stakes along the normal of the
tangent direction, then turned into survey coordinates.
"""
import math

SHORT_PI = 3.1415926
A_DEG, A_MIN, A_SEC = 15, 28, 11          # typed 15.2811
ALPHA = (A_DEG + A_MIN / 60 + A_SEC / 3600) * SHORT_PI / 180
LS1, LS2 = 40.0, 30.0
R = 135.0 / ALPHA                          # arc length R·(α − β1 − β2) = 135 − 35 = 100
PREV = (1000.0, 2000.0)
JDXY = (1300.0, 2400.0)
LZ, YZ = 6.5, 7.25


def spiral_terms(ls):
    p = ls * ls / 24 / R - ls ** 4 / 2688 / R ** 3
    q = ls / 2 - ls ** 3 / 240 / R / R
    return p, q


p1, q1 = spiral_terms(LS1)
p2, q2 = spiral_terms(LS2)
# Asymmetric tangent lengths in their sine/cosine form.
TH1 = q1 + ((R + p2) - (R + p1) * math.cos(ALPHA)) / math.sin(ALPHA)
TH2 = q2 + ((R + p1) - (R + p2) * math.cos(ALPHA)) / math.sin(ALPHA)
ZH = 95.3
JD_STATION = ZH + TH1
LH = (ALPHA - LS1 / 2 / R - LS2 / 2 / R) * R + LS1 + LS2
HY, HZ = ZH + LS1, ZH + LH
YH = HZ - LS2
QZ = HY + (LH - LS1 - LS2) / 2
THETA = math.atan2(JDXY[1] - PREV[1], JDXY[0] - PREV[0])
ZHXY = (JDXY[0] - math.cos(THETA) * TH1, JDXY[1] - math.sin(THETA) * TH1)
HZ_E = (TH1 + TH2 * math.cos(ALPHA), TH2 * math.sin(ALPHA))


def spiral(l, ls):
    return (l - l ** 5 / (40 * R * R * ls * ls),
            l ** 3 / (6 * R * ls) - l ** 7 / (336 * R ** 3 * ls ** 3), l * l / (2 * R * ls))


def exit_to_entry(x, y):
    ca, sa = math.cos(ALPHA), math.sin(ALPHA)
    return HZ_E[0] - x * ca - y * sa, HZ_E[1] - x * sa + y * ca


def entry_to_exit(x, y):
    ca, sa = math.cos(ALPHA), math.sin(ALPHA)
    dx, dy = HZ_E[0] - x, HZ_E[1] - y
    return dx * ca + dy * sa, dx * sa - dy * ca


def stake(k):
    """Entry-frame point, tangent direction and local (deflection) point of station k."""
    if k <= ZH:
        e, t = (k - ZH, 0.0), 0.0
    elif k < HY:
        x, y, t = spiral(k - ZH, LS1)
        e = (x, y)
    elif k <= YH:
        phi = LS1 / 2 / R + (k - HY) / R
        e, t = (q1 + R * math.sin(phi), R + p1 - R * math.cos(phi)), phi
    elif k < HZ:
        x, y, tau = spiral(HZ - k, LS2)
        e, t = exit_to_entry(x, y), ALPHA - tau
    else:
        d = k - HZ
        e, t = (HZ_E[0] + d * math.cos(ALPHA), HZ_E[1] + d * math.sin(ALPHA)), ALPHA
    local = e if k <= QZ else entry_to_exit(*e)
    if k <= ZH:
        local = (ZH - k, 0.0)
    if k >= HZ:
        local = (k - HZ, 0.0)
    return e, t, local


def survey(x, y):
    c, s = math.cos(THETA), math.sin(THETA)
    return ZHXY[0] + x * c - y * s, ZHXY[1] + x * s + y * c


def r3(v):
    return "%.3f" % (math.floor(v * 1000 + 0.500001) / 1000)


def plain(v):
    v = math.floor(v * 1000 + 0.500001) / 1000
    t = ("%.3f" % v).rstrip("0").rstrip(".")
    return t


def row(k):
    e, t, local = stake(k)
    nx, ny = -math.sin(t), math.cos(t)         # inside normal (right turn: +y)
    left = (e[0] - LZ * nx, e[1] - LZ * ny)    # the left stake lies outside a right turn
    right = (e[0] + YZ * nx, e[1] + YZ * ny)
    delta = math.atan(local[1] / local[0]) if local[0] != 0 else 0.0
    d = delta * 180 / SHORT_PI
    deg = math.floor(d)
    mn = math.floor((d - deg) * 60)
    sec = ((d - deg) * 60 - mn) * 60
    sec = math.floor(sec * 10) / 10
    sec_text = ("%.1f" % sec).rstrip("0").rstrip(".")
    if sec_text.startswith("0."):
        sec_text = sec_text[1:]
    cx, cy = survey(*e)
    lx, ly = survey(*left)
    rx, ry = survey(*right)
    return [plain(k), r3(local[0]), r3(local[1]), "%d°%d′%s″" % (deg, mn, sec_text or "0"),
            r3(lx), r3(ly), r3(cx), r3(cy), r3(rx), r3(ry)]


def radius_and_jd(arc, zh=95.3):
    """R and JD station of the same α, Ls1 and Ls2 with an arc of the given length, ZH at zh."""
    r = (arc + (LS1 + LS2) / 2) / ALPHA
    pa = LS1 * LS1 / 24 / r - LS1 ** 4 / 2688 / r ** 3
    pb = LS2 * LS2 / 24 / r - LS2 ** 4 / 2688 / r ** 3
    qa = LS1 / 2 - LS1 ** 3 / 240 / r / r
    th1 = qa + ((r + pb) - (r + pa) * math.cos(ALPHA)) / math.sin(ALPHA)
    return r, zh + th1


if __name__ == "__main__":
    print("arc 30 m (R, JD): %.15g %.15g" % radius_and_jd(30))
    print("R typed      %.15g" % R)
    print("JD typed     %.15g" % JD_STATION)
    print("Th1 %.6f Th2 %.6f Lh %.6f" % (TH1, TH2, LH))
    print("stations", ZH, HY, QZ, YH, HZ)
    for k in (ZH, 100, 135.3, 150, QZ, 190, 235.3, 250, HZ, 300, 50):
        print(k, row(k))


def one_stake_block():
    """The close block's curve of the window test: PJ 35.2015, R 500, Ls1 = Ls2 = 22.4, JD at
    station 1000, survey coordinates near 1.2e9 / 1.2e8, Lz 1.0005, Yz 2; only the ZH row."""
    alpha = (35 + 20 / 60 + 15 / 3600) * SHORT_PI / 180
    r, ls = 500.0, 22.4
    p = ls * ls / 24 / r - ls ** 4 / 2688 / r ** 3
    q = ls / 2 - ls ** 3 / 240 / r / r
    th = (r + p) * math.tan(alpha / 2) + q
    lh = (alpha - ls / r) * r + 2 * ls
    zh = 1000 - th
    prev, jd = (1234000000.0, 123400000.0), (1234000789.0, 123400890.0)
    theta = math.atan2(jd[1] - prev[1], jd[0] - prev[0])
    zx, zy = jd[0] - math.cos(theta) * th, jd[1] - math.sin(theta) * th
    # Square to the entry tangent: the left stake at −Lz (right turn), the right one at +Yz.
    nx, ny = -math.sin(theta), math.cos(theta)
    left = (zx - 1.0005 * nx, zy - 1.0005 * ny)
    right = (zx + 2 * nx, zy + 2 * ny)
    print("Th", r3(th), "Ly", r3(lh - 2 * ls), "Lh", r3(lh), "p", r3(p), "q", r3(q))
    print("ZH HY QZ YH HZ", [r3(v) for v in (zh, zh + ls, zh + lh / 2, zh + lh - ls, zh + lh)])
    print("ZH row", [plain(zh), r3(left[0]), r3(left[1]), r3(zx), r3(zy), r3(right[0]), r3(right[1])])


if __name__ == "__main__":
    one_stake_block()
