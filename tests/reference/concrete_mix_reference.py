#!/usr/bin/env python3
"""Reference values of the ordinary concrete mix tests (tests/highway/materials).

Written from the mix formulas alone, independently of the C++ code. W/C and W0 go through
their boxes: a box left empty receives the value rounded (W/C to 3 decimals, W0 to whole kg)
and the rounded value is used. Prints each case's quantities, the ratio terms as the list
shows them and the checks: volume method C/ρc + W0 + S/ρs + G/ρg = 990, S/(S + G) = Sp/100;
mass method C + W0 + S + G = 2450.

Run: python3 tests/reference/concrete_mix_reference.py
"""
import math


def text(x):
    if x == 0:
        return "0"
    body = "%.15G" % abs(x)
    if body.startswith("0."):
        body = body[1:]
    return ("-" if x < 0 else "") + body


def rhu(x, n):
    return math.floor(x * 10 ** n + 0.5) / 10 ** n


K = {("crushed", "10"): 575, ("crushed", "20"): 530, ("crushed", "40"): 485, ("crushed", "80"): 440,
     ("gravel", "10"): 545, ("gravel", "20"): 500, ("gravel", "40"): 455, ("gravel", "80"): 410}
AB = {"crushed": (0.46, 0.52), "gravel": (0.48, 0.61)}


def mix(rd, kind, size, rc, t, sp, volume, wc_box=0, w0_box=0, rho_c=3.15, rho_g=2.7, rho_s=2.65, wg=3.0, ws=5.0):
    sigma = 4 if rd < 25 else 5 if rd < 50 else 6
    fcu = rd + 1.645 * sigma
    a, b = AB[kind]
    fce = rc * 1.13 / 10
    wc = a * fce / (fcu + a * b * fce)
    wc_used = wc_box if wc_box else rhu(wc, 3)
    w0 = (K[(kind, size)] + t) / 3
    w0_used = w0_box if w0_box else rhu(w0, 0)
    c = w0_used / wc_used
    print("  sigma", sigma, "fcu,o", fcu, "fce", fce, "W/C", wc, "->", text(wc_used),
          "W0", w0, "->", text(w0_used), "C", c, "->", text(rhu(c, 0)))
    if volume:
        g = ((990 - w0_used) - c / rho_c) / (sp / (100 * rho_s - sp * rho_s) + 1 / rho_g)
        s = g * sp / (100 - sp)
        print("  volume check", c / rho_c + w0_used + s / rho_s + g / rho_g, "sand share", s / (s + g))
    else:
        s = sp * (2450 - c - w0_used) / 100
        g = (2450 - c - w0_used) - s
        print("  mass check", c + w0_used + s + g, "sand share", s / (s + g))
    print("  S", s, "G", g)
    s, g = rhu(s, 0), rhu(g, 0)

    def ratio(x, y, z):
        return " 1：%s：%s：%s" % (text(rhu(x / c, 2)), text(rhu(y / c, 2)), text(rhu(z / c, 2)))

    s2 = rhu(s * (1 + ws / 100), 0)
    g2 = rhu(g * (1 + wg / 100), 0)
    w2 = rhu(w0_used - s * ws / 100 - g * wg / 100, 0)
    print("  mix", text(s), text(g), ratio(s, g, w0_used))
    print("  site", text(s2), text(g2), text(w2), ratio(s2, g2, w2))


print("defaults (30号, 碎石, 40, 425号), T 30, Sp 33, volume method")
mix(30, "crushed", "40", 425, 30, 33, True)
print("the same, mass method")
mix(30, "crushed", "40", 425, 30, 33, False)
print("gravel 20 mm, 20号, 325号, T 50, Sp 35, volume method")
mix(20, "gravel", "20", 325, 50, 35, True)
print("typed W/C .5 and W0 180, 50号, Sp 30, mass method")
mix(50, "crushed", "40", 425, 30, 30, False, wc_box=0.5, w0_box=180)
