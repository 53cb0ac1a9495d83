#!/usr/bin/env python3
"""Reference values for the curve windows at the edges of their inputs
(tests/highway/curves/multipoint/multipoint_limits_test.cpp, tests/highway/curves/curve_geometry_test.cpp).

- The egg-shaped curve with no outer spirals (Ls1 = Ls2 = 0): the middle spiral is 0 and the two
  arcs touch at GQ; a tiny exit spiral gives nearly the same figures. Computed with the egg-curve
  formulas of multipoint_curves_reference.py, which take LF = sqrt(24·K·|D|) = 0 as it comes.
- The curve tangent to a base line whose harmony rule derives a spiral length of 0, against the
  same curve with 0 typed.
- The compound curve whose first arc, or first tangent length, comes out negative.
- Deflections that add up to 180° (parallel tangents): tan(α/2) and 1/sin α with the short π.
  Printed to show the billions of metres a formula gives there.

Run: python3 tests/reference/curve_limits_reference.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from curves_reference import SHORT_PI, dms_radians, section, show  # noqa: E402
from multipoint_curves_reference import base_line_curve, compound_curve, egg_curve  # noqa: E402


def main():
    section('egg-shaped curve, no outer spirals (frmlxqxsj)')
    lines, passes = egg_curve(2000, 30, 25, 260, 800, 0, 0)
    print('-- Ls1 = Ls2 = 0 (%d passes)' % passes)
    show(lines)
    lines, passes = egg_curve(2000, 30, 25, 260, 800, 0, 0.0001)
    print('-- Ls1 = 0, Ls2 = 0.0001 (%d passes)' % passes)
    show(lines)
    # By hand: with no spirals the first curve is a plain arc, T1 = RA·tan(αa/2); the second
    # radius is RB = (AB − T1)/tan(αb/2); the arcs are RA·αa and RB·αb, the stations chain.
    aa, ab = dms_radians(30), dms_radians(25)
    T1 = 800 * math.tan(aa / 2)
    RB = (260 - T1) / math.tan(ab / 2)
    print('(by hand: T1 %.6f, RB %.6f, Lya %.6f, Lyb %.6f)' % (T1, RB, 800 * aa, RB * ab))

    section('curve tangent to a base line, harmony rule deriving Ls = 0 (frmqjxpqx)')
    a = dms_radians(1) + dms_radians(1.3)
    ta, tb = math.tan(dms_radians(1) / 2), math.tan(dms_radians(1.3) / 2)
    R0 = 1 / ((ta + tb) + (1 / math.sin(dms_radians(1.3)) + 1 / math.sin(dms_radians(1))) * a * a / 96)
    print('(R0 %.6f, R0·α/2 %.6f: Int gives 0)' % (R0, R0 * a / 2))
    print('-- harmony')
    show(base_line_curve(1, 1.3, 999, 1, True))
    print('-- typed 0')
    show(base_line_curve(1, 1.3, 0, 1, False))

    section('compound curve with a negative arc or tangent length (frmfuqx)')
    print('-- first spiral longer than 2·RA·αa: Lya negative')
    show(compound_curve(5, 20, 200, 20, 0, 100, False)[0])
    print('-- PJa 190: TA negative with both arcs positive')
    show(compound_curve(190, 5, 10, 0, 30, 100, False)[0])

    section('deflections adding up to 180 degrees')
    alpha = dms_radians(60) * 3
    print('three points 60+60+60: tan(α/2) = %.6g, 1/sin α = %.6g, Th(R 100) = %.6g m'
          % (math.tan(alpha / 2), 1 / math.sin(alpha), 100 * math.tan(alpha / 2)))
    alpha = dms_radians(90) * 2
    print('virtual 90+90: AB·sin αb/sin α (AB 100) = %.6g m' % (100 * math.sin(dms_radians(90)) / math.sin(alpha)))
    alpha = dms_radians(179.5959)
    print('179°59′59″: tan(α/2) = %.6g (finite, not refused); α/π - 1 = %.3g'
          % (math.tan(alpha / 2), alpha / SHORT_PI - 1))
    print('single-precision π against the short π: %.3g; π: %.3g'
          % (3.1415927410125732 / SHORT_PI - 1, math.pi / SHORT_PI - 1))


if __name__ == '__main__':
    main()
