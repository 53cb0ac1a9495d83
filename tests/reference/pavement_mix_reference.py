#!/usr/bin/env python3
"""Reference values of the pavement concrete mix tests (tests/highway/materials).

Written from the mix formulas alone, independently of the C++ code: the required mean
flexural strength, the water-cement ratio, the unit water and cement contents and the mass
method with 2400 kg/m3. Prints each case's quantities, the result values as the list shows
them (to three decimals, no zero before the point) and the two checks of the mass method:
C0 + W0 + S0 + G0 = 2400 and S0/(S0 + G0) = Sp/100.

Run: python3 tests/reference/pavement_mix_reference.py
"""
import math


def text(x):
    """A number as the lists write it: 15 significant digits, no zero before the point."""
    if x == 0:
        return "0"
    body = "%.15G" % abs(x)
    if body.startswith("0."):
        body = body[1:]
    return ("-" if x < 0 else "") + body


def r3(x):
    return text(math.floor(x * 1000 + 0.5) / 1000)


def mix(cls, frost, t, cv, s, fr, fs, aggregate, sl, max_water, max_wc, sp):
    fc = fr / (1 - 1.04 * cv) + t * s
    crushed = aggregate in ("crushed stone", "crushed gravel")
    if crushed:
        wc = 1.5684 / (fc + 1.0097 - 0.3595 * fs)
    else:
        wc = 1.2618 / (fc + 1.5492 - 0.4709 * fs)
    wc_d = max_wc if wc > max_wc else wc
    if crushed:
        w0 = 104.97 + 0.309 * sl + 11.27 * (1 / wc_d) + 0.61 * sp
    else:
        w0 = 86.89 + 0.370 * sl + 11.24 * (1 / wc_d) + 1.00 * sp
    w0_d = max_water if w0 > max_water else w0
    cmin = {"fourth": (305, 325)}.get(cls, (300, 320))[1 if frost else 0]
    c0 = w0_d / wc_d
    c0_d = c0 if c0 > cmin else cmin
    s0 = sp * (2400 - c0_d - w0_d) / 100
    g0 = 2400 - c0_d - w0_d - s0
    print("  fc", fc, "W/C", wc, wc_d, "W0", w0, w0_d, "C0", c0, c0_d, "S0", s0, "G0", g0)
    print("  lines:", r3(fc), r3(wc), r3(wc_d), r3(w0), r3(w0_d), r3(c0), r3(c0_d), r3(s0), r3(g0),
          "1：%s：%s：%s" % (r3(s0 / c0_d), r3(g0 / c0_d), r3(wc_d)))
    print("  mass", c0_d + w0_d + s0 + g0, "sand share", s0 / (s0 + g0), "Sp/100", sp / 100)


print("crushed stone: 高速公路, t .61, Cv .1, s .4, fr 5, fs 7.5, SL 25～50, 160, .44, Sp 30～34")
mix("first", False, 0.61, 0.10, 0.4, 5, 7.5, "crushed stone", (25 + 50) / 2, 160, 0.44, (30 + 34) / 2)
print("gravel, caps and minimum: 三、四级公路, frost, t .19, Cv .15, s .4, fr 4, fs 8, SL 10～40, 145, .46, 28～32")
mix("fourth", True, 0.19, 0.15, 0.4, 4, 8, "gravel", (10 + 40) / 2, 145, 0.46, (28 + 32) / 2)
print("crushed gravel: 二级公路, t .37, Cv .12, s .5, fr 4.5, fs 7, SL 20～40, 158, .46, Sp 33～37")
mix("second", False, 0.37, 0.12, 0.5, 4.5, 7, "crushed gravel", (20 + 40) / 2, 158, 0.46, (33 + 37) / 2)
