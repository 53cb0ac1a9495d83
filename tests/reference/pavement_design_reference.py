#!/usr/bin/env python3
"""Reference values of the cement-concrete pavement design tests (pavement_design_test.cpp,
pavement_design_window_test.cpp): one full design chain, new road with three layers and old
pavement, computed straight from the design formulas, each value from the texts the boxes
show (the stages read the rounded texts of earlier stages where the window does).

Box texts: RoundHalfUp(x, n) = floor(x*10^n + 0.5)/10^n, written with 15 significant digits,
no zero before the point below 1. Grid cells: the same digits with the zero kept.
"""
import math


def rhu(x, n):
    return math.floor(x * 10**n + 0.5) / 10**n


def box(x, n=None):
    if n is not None:
        x = rhu(x, n)
    t = '%.15g' % x
    if 'e' in t:
        return t
    if t.startswith('0.'):
        t = t[1:]
    elif t.startswith('-0.'):
        t = '-' + t[2:]
    return t


def cell(x):
    t = '%.15g' % x
    if 'e' in t:
        m, e = t.split('e')
        return '%sE%s%02d' % (m, e[0], abs(int(e)))
    return t


def lead(t):
    """LenientNumber of the texts used here (plain decimals)."""
    return float(t) if t else 0.0


# ---- axle grid (axle-load method) ----
rows = [  # type, P kN, ni, frequency
    ('单轴-双轮', 100, 2, 0.5),
    ('单轴-单轮', 60, 100, 0.3),
    ('双轴-双轮', 180, 500, 1),
]
total = 0.0
print('grid rows (δi, kp, actions):')
for kind, p, n, f in rows:
    delta = {'单轴-双轮': 1.0, '单轴-单轮': 2220 * p**-0.43,
             '双轴-双轮': 1.07e-5 * p**-0.22, '三轴-双轮': 2.24e-8 * p**-0.22}[kind]
    d_text = cell(delta)
    kp = lead(d_text) * (p / 100) ** 16
    kp_text = cell(kp)
    act_text = cell(rhu(lead(kp_text) * n * f, 3))
    total += lead(act_text)
    print('  ', kind, d_text, kp_text, act_text)
text27 = box(total)
print('Text27', text27)

# ---- design traffic: 高速公路, growth 5 %, 0.5, 2 lanes, 8000 per day, 高速及一级公路 ----
fl = (0.8 + 1.0) / 2
adtt_text = box(fl * 0.5 * 8000, 3)
eta = (0.17 + 0.22) / 2
gr, t = 0.05, 30
N = lead(text27) or 1
ne = lead(adtt_text) * N * 365 * ((1 + gr) ** t - 1) * eta / gr
x = ne / 10000
cls = '特重' if x > 2000 else '重' if x > 100 else '中等' if x >= 3 else '轻'
fr_text = {'特重': '5.0MPa', '重': '5.0MPa', '中等': '4.5MPa', '轻': '4.0MPa'}[cls]
kf_text = box(ne ** 0.057, 4)
print('Text10', adtt_text, 'Text12', box(ne, 3), 'class', cls, fr_text, 'Text14', kf_text)


# ---- load stress: joint 拉杆平缝，半刚性基层 kr 0.90, kc 1.30, h 0.24, Ec 31000 ----
def subjcdl(ha, ea, hb, eb):
    ex = (ha * ha * ea + hb * hb * eb) / (ha * ha + hb * hb)
    dx = (ea * ha**3 + eb * hb**3) / 12 + (ha + hb) ** 2 / (4 * (1 / (ea * ha) + 1 / (eb * hb)))
    hx = (12 * dx / ex) ** (1 / 3)
    return ex, dx, hx


def new_road_et(ex, hx, e0):
    q = ex / e0
    a = 6.22 * (1 - 1.51 * q**-0.45)
    b = 1 - 1.44 * q**-0.55
    return a * hx**b * e0 * q ** (1 / 3)


kr, kc, h, ec = 0.90, 1.30, 0.24, 31000
kf = lead(kf_text)


def stress(et):
    r = 0.537 * h * (ec / et) ** (1 / 3)
    sps = 0.077 * r**0.6 * h**-2
    spr = kr * kf * kc * sps
    return r, spr


ex2, dx2, hx2 = subjcdl(0.18, 600, 0.15, 200)
ex, dx, hx = subjcdl(0.2, 1500, hx2, ex2)
et_new = new_road_et(ex, hx, 40)
et_old = 13739 * 50**-1.04

# ---- temperature: zone Ⅳ (Tg 86, a b c), αc 1e-5, Bx 0.6, slab 5 m, γr 1.20～1.33 ----
a, b, c = 0.841, 0.058, 1.323
fr = lead(fr_text[:-3])
gamma = (1.20 + 1.33) / 2
for name, et in (('new road', et_new), ('old pavement', et_old)):
    r, spr = stress(et)
    sm = 0.00001 * ec * h * 86 * 0.6 / 2
    kt = (fr / sm) * (a * (sm / fr) ** c - b)
    st = sm * kt
    e = gamma * (spr + st)
    print(name, 'Text26', box(et, 3), 'Text31', box(spr, 3), 'Text34', box(5 / r, 2),
          'Text36', box(kt, 3), 'Text37', box(sm, 3), 'Text38', box(st, 3), 'Text39', box(e, 3),
          'Text40', '通过验算' if e <= fr else '需增加板厚')
    print('   r', repr(r), 'spr', repr(spr))
print('Et of an old pavement at 50:', repr(et_old))

# ---- traffic growth 0: the limit of ((1 + gr)^t − 1)/gr as gr → 0 is t, Ne = ADTT·N·365·t·η ----
ne0 = lead(adtt_text) * N * 365 * t * eta
x0 = ne0 / 10000
cls0 = '特重' if x0 > 2000 else '重' if x0 > 100 else '中等' if x0 >= 3 else '轻'
fr0 = {'特重': '5.0MPa', '重': '5.0MPa', '中等': '4.5MPa', '轻': '4.0MPa'}[cls0]
print('growth 0: Text10', adtt_text, 'Text12', box(ne0, 3), 'class', cls0, fr0, 'Text14', box(ne0 ** 0.057, 4))

# ---- 一级公路 (kc 1.25), the rest of the chain, slab 0.18 m: σpr alone above fr ----
# γr by the variation level picked: 低 "1.09～1.16"; none picked: no γr, no verdict.
kc1, h1 = 1.25, 0.18
ex2, dx2, hx2 = subjcdl(0.18, 600, 0.15, 200)
ex, dx, hx = subjcdl(0.2, 1500, hx2, ex2)
et1 = new_road_et(ex, hx, 40)
r1 = 0.537 * h1 * (ec / et1) ** (1 / 3)
spr1 = kr * kf * kc1 * 0.077 * r1**0.6 * h1**-2
sm1 = 0.00001 * ec * h1 * 86 * 0.6 / 2
kt1 = (fr / sm1) * (a * (sm1 / fr) ** c - b)
st1 = sm1 * kt1
e1 = (1.09 + 1.16) / 2 * (spr1 + st1)
print('一级公路 h 0.18: Text26', box(et1, 3), 'Text31', box(spr1, 3), '> fr', spr1 > fr,
      'Text34', box(5 / r1, 2), 'Text36', box(kt1, 3), 'Text37', box(sm1, 3), 'Text38', box(st1, 3),
      'Text39', box(e1, 3), 'Text40', '通过验算' if e1 <= fr else '需增加板厚')
