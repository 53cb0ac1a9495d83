#!/usr/bin/env python3
"""Reference lines of the lateral sight clearance tests (sight_clearance_test.cpp and
frm_hjinj_test.cpp): the circular bend PJ 40, R 200, LS 0, JD 1000, BB 7, S 75, every
stored value rounded to single precision, and the clearance a circle of radius RS has
for a sight distance S: RS·(1 − cos(S/(2·RS))).
"""
import math
import struct


def f32(v):
    return struct.unpack("f", struct.pack("f", v))[0]


def r3(v):
    v = math.floor(v * 1000 + 0.5) / 1000
    t = ("%.3f" % v).rstrip("0").rstrip(".")
    return " " + t


R, LS, JD, BB, S = 200.0, 0.0, 1000.0, 7.0, 75.0
alpha = f32(f32(40.0) * 3.1415927 / 180)
T = f32(R * math.tan(alpha / 2))
ly = f32(R * alpha)
zh = f32(JD - T); hy = f32(zh + LS); qz = f32(hy + ly / 2); yh = f32(hy + ly); hz = f32(yh + LS)
d = BB / 2 - 1.5
rs = f32(R - BB / 2 + 1.5)
jd1 = f32(JD - d * math.tan(alpha / 2))
t1 = f32(rs * math.tan(alpha / 2))
ly1 = f32(rs * alpha)
zh1 = f32(jd1 - t1); hz1 = f32(f32(zh1 + ly1))
lower, upper = f32(zh1 - S), f32(hz1 + S)
points = math.floor(hz1 - lower) + 1
print("centre ", [r3(v) for v in (zh, hy, qz, yh, hz)])
print("path   ", [r3(v) for v in (jd1, rs, zh1, f32(zh1 + ly1 / 2), hz1)])
print("lower %.6f upper %.6f envelope points %d" % (lower, upper, points))
print("circle clearance %.6f" % (rs * (1 - math.cos(S / (2 * rs)))))
