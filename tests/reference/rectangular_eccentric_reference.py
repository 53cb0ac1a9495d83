"""Reference values of the rectangular eccentric compression window (frmjxpxjs), computed
independently of the program from the textbook formulas (kN, m, kPa, m²; a capacity term is
0.95·(...)/1.25):
- the magnifier of two slender columns beyond their buckling load (q > 1, η < 0);
- the check of ample compression steel that outweighs the tension steel about the force
  (no depth balances them with the compression steel at its strength): the capacity of a
  compression zone within 2a', the larger of N1 (moments about the compression steel) and
  N2 (the section without compression steel);
- the large-eccentricity design whose compression steel comes out below its least area
  0.002·b·h0: the least area taken as a known A'g and Ag found for it, which is what the
  same member gives with that A'g typed in, against Ag from the limit depth ξjg·h0;
- the symmetric design (Ag = A'g) of two steel strengths: the depth from the force and the
  moment balance together, found by halving the interval [2a', ξjg·h0] (not by the quadratic
  the program solves), and the check of the areas it gives against that of the areas that a
  depth of 1.25·N/(0.95·Ra·b), right only for one steel on both faces, gives;
- a given A'g far too small for the moment (A0 above 1/2: no depth of the section carries
  the moment with it): the design of both areas as if A'g had not been given;
- a nearly axial short column (the force between the two steel layers): the symmetric
  design, whose tension steel is needed only when moments about the compression steel
  leave it in tension, and the check of the least areas on both faces, found from the axial
  balance with the steel stress σg(x) and the moment about the tension steel together;
- covers deep for the section (the limit depth ξjg·h0 within 2a'), the force beyond the
  compression steel: the design of step 5.2 (compression steel at its strength at the limit
  depth) against the same with the tension steel raised to what the moments about the
  compression steel ask, each through the check of step 8 (every branch);
- a short column under an axial force (M = 0) whose force needs the whole section: the
  symmetric areas that balance the force at x = h with the far face at σg(h), and the
  moment about the tension steel at x = h, through the same check;
- a small-eccentricity member with a deep tension cover, whose concrete over h0 alone does
  not carry the force as an axially loaded member (Nφ with φ = 1): the total steel that
  makes it up.
Run: python3 rectangular_eccentric_reference.py"""
import math

RA, EH = 14500.0, 28.5e6  # 25号
RG = RPG = 340e3
XI = 0.55


def magnifier(N, e0, l0, h, I, rho=0.0):
    if l0 / h <= 8:
        return 1.0, 0.0
    alpha = 0.22 if e0 / h >= 1 else 0.1 / (e0 / h + 0.3) + 0.143
    q = N * l0 ** 2 / (7.6 * alpha * EH * (1.2 * I if rho > 3 else I))
    return 1 / (1 - q), q


def cut3(area):
    return math.floor(area * 1e7) / 1000


def large(N, M, b, h, a, ap, l0, apg=0.0):
    """Ag, A'g (m²) of the unsymmetric large-eccentricity design, and Ag from the limit
    depth (None when A'g is not raised)."""
    h0 = h - a
    e0 = M / N
    eta, _ = magnifier(N, e0, l0, h, b * h ** 3 / 12, 100 * apg / (b * h0))
    e = eta * e0 + h / 2 - a
    ep = abs(eta * e0 - h / 2 + ap)
    least = 0.002 * b * h0
    k = 0.95 / 1.25

    def known(A):
        mc = N * e - k * RPG * A * (h0 - ap)
        xi = 1 - math.sqrt(1 - 2 * mc / (k * RA * b * h0 * h0))
        if xi * h0 >= 2 * ap:
            ag = mc / (k * RG * (1 - xi / 2) * h0) + RPG * A / RG - N / (k * RG)
        else:
            ag1 = N * ep / (k * RG * (h0 - ap))
            xin = 1 - math.sqrt(1 - 2 * N * e / (k * RA * b * h0 * h0))
            ag2 = N * e / (k * RG * (1 - xin / 2) * h0) - N / (k * RG)
            ag = min(ag1, ag2)
        return max(ag, least)

    if apg:
        return known(apg), apg, None
    A = (N * e - k * RA * b * h0 * h0 * XI * (1 - XI / 2)) / (k * RPG * (h0 - ap))
    if A >= least:
        return max((k * RA * b * h0 * XI + k * RPG * A - N) / (k * RG), least), A, None
    limit = max((k * RA * b * h0 * XI + k * RPG * least - N) / (k * RG), least)
    return known(least), least, limit


def check_eccentricities(N, M, ag, apg, b, h, a, ap, l0):
    """The check's h0, η (with the steel ratio of the given bars), e, e′, the sign of the
    compression bars' moment and h0 − e."""
    h0 = h - a
    e0 = M / N
    eta, _ = magnifier(N, e0, l0, h, b * h ** 3 / 12, 100 * (ag + apg) / (b * h0))
    e = eta * e0 + h / 2 - a
    ep = abs(eta * e0 - h / 2 + ap)
    s = 1 if e <= h0 - ap else -1
    return h0, eta, e, ep, s, h0 - e


def check_within_2a(N, M, ag, apg, b=0.4, h=0.6, a=0.04, ap=0.04, l0=6.0):
    h0, eta, e, ep, s, he = check_eccentricities(N, M, ag, apg, b, h, a, ap, l0)
    radicand = he * he + 2 * (RG * ag * e + s * RPG * apg * ep) / (RA * b)
    k = 0.95 / 1.25
    n1 = k * RG * ag * (h0 - ap) / ep
    x0 = he + math.sqrt(he * he + 2 * RG * ag * e / (RA * b))
    n2 = k * RA * b * x0 * (h0 - x0 / 2) / e
    return eta, radicand, n1, n2


def symmetric(N, M, rg, rpg, xi, b=0.4, h=0.6, a=0.04, ap=0.04, l0=6.0):
    """The symmetric large-eccentricity design of two strengths: x, As (m²), and the depth
    and As of one strength's rule."""
    k = 0.95 / 1.25
    h0 = h - a
    e0 = M / N
    eta, _ = magnifier(N, e0, l0, h, b * h ** 3 / 12)
    e = eta * e0 + h / 2 - a

    def steel(x):  # moments about the tension steel
        return (N * e / k - RA * b * x * (h0 - x / 2)) / (rpg * (h0 - ap))

    def surplus(x):  # forces: concrete, compression steel, less tension steel, less N
        return RA * b * x + (rpg - rg) * steel(x) - N / k

    lo, hi = 2 * ap, xi * h0
    assert surplus(lo) < 0 < surplus(hi)
    for _ in range(200):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if surplus(mid) < 0 else (lo, mid)
    x = (lo + hi) / 2
    one = N / (k * RA * b)
    least = 0.002 * b * h0
    return x, max(steel(x), least), one, max(steel(one), least)


def check_large(N, M, ag, apg, rg, rpg, xi, b=0.4, h=0.6, a=0.04, ap=0.04, l0=6.0):
    """Nu of the check in the large-eccentricity state with 2a' <= x <= ξjg·h0."""
    k = 0.95 / 1.25
    h0, _, e, ep, s, he = check_eccentricities(N, M, ag, apg, b, h, a, ap, l0)
    x = he + math.sqrt(he * he + 2 * (rg * ag * e + s * rpg * apg * ep) / (RA * b))
    assert 2 * ap <= x <= xi * h0
    return k * (rpg * apg - rg * ag) + k * RA * b * x


def unknown_steel(N, M, b, h, a, ap, ra, rg, rpg, xi):
    """Ag, A'g (m²) of the large-eccentricity design with the compression zone at ξjg·h0
    (η = 1), and A0 of a given A'g."""
    k = 0.95 / 1.25
    h0 = h - a
    e = M / N + h / 2 - a
    apg = (N * e - k * ra * b * h0 * h0 * xi * (1 - xi / 2)) / (k * rpg * (h0 - ap))
    ag = (k * ra * b * h0 * xi + k * rpg * apg - N) / (k * rg)
    least = 0.002 * b * h0
    return max(ag, least), max(apg, least)


def a0_given(N, M, b, h, a, ap, ra, rpg, apg):
    k = 0.95 / 1.25
    h0 = h - a
    e = M / N + h / 2 - a
    return (N * e - k * rpg * apg * (h0 - ap)) / (k * ra * b * h0 * h0)


def symmetric_force_between_layers(N, M, b, h, a, ap, ra, rg):
    """The symmetric design of a short column whose force lies between the steel layers and
    whose concrete alone needs a depth below 2a': the tension in the far layer that moments
    about the compression steel leave (negative: none), and the least area."""
    k = 0.95 / 1.25
    h0 = h - a
    x = N / (k * ra * b)
    arm = M / N - h / 2 + ap  # the force's distance beyond the compression steel
    assert x < 2 * ap and arm < 0
    return x, N * arm / (k * rg * (h0 - ap)), 0.002 * b * h0


def check_small(N, M, ag, apg, b, h, a, ap, ra, rg, rpg, eg, beta):
    """Nu of the small-eccentricity check (η = 1): the depth at which the axial capacity
    with σg(x) equals the capacity that the moment about the tension steel allows."""
    k = 0.95 / 1.25
    h0 = h - a
    e = M / N + h / 2 - a

    def sigma(x):
        return min(0.003 * eg * (beta * h0 / x - 1), rg)

    def axial(x):
        return k * (rpg * apg - sigma(x) * ag) + k * ra * b * x

    def moment(x):
        return k * (ra * b * x * (h0 - x / 2) + rpg * apg * (h0 - ap)) / e

    if moment(h) >= axial(h):
        return axial(h)
    lo, hi = 0.5 * h0, h
    assert axial(lo) < moment(lo)
    for _ in range(200):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if axial(mid) < moment(mid) else (lo, mid)
    return axial((lo + hi) / 2)


def grade_magnifier(N, e0, l0, h, eh, I, rho):
    if l0 / h <= 8:
        return 1.0
    alpha = 0.22 if e0 / h >= 1 else 0.1 / (e0 / h + 0.3) + 0.143
    return 1 / (1 - N * l0 ** 2 / (7.6 * alpha * eh * (1.2 * I if rho > 3 else I)))


def check(N, M, ag, apg, b, h, a, ap, l0, ra, eh, rg, rpg, xi, eg, beta):
    """Nu of the check of step 8 (every branch) and its branch."""
    k = 0.95 / 1.25
    h0 = h - a
    e0 = M / N
    eta = grade_magnifier(N, e0, l0, h, eh, b * h ** 3 / 12, 100 * (ag + apg) / (b * h0))
    e = eta * e0 + h / 2 - a
    ep = abs(eta * e0 - h / 2 + ap)
    s = 1 if e <= h0 - ap else -1
    he = h0 - e
    rad = he * he + 2 * (rg * ag * e + s * rpg * apg * ep) / (ra * b)
    x = 0 if rad < 0 else he + math.sqrt(rad)
    if x / h0 <= xi:
        if x >= 2 * ap:
            return k * (rpg * apg - rg * ag) + k * ra * b * x, "large"
        n1 = k * rg * ag * (h0 - ap) / ep
        x0 = he + math.sqrt(he * he + 2 * rg * ag * e / (ra * b))
        n2 = k * ra * b * x0 * (h0 - x0 / 2) / e
        return max(n1, n2), "within 2a'"

    def sigma(x):
        return min(0.003 * eg * (beta * h0 / x - 1), rg)

    def axial(x):
        return k * (rpg * apg - sigma(x) * ag) + k * ra * b * x

    def moment(x):
        return k * (ra * b * x * (h0 - x / 2) + rpg * apg * (h0 - ap)) / e

    if moment(h) >= axial(h):
        return axial(h), "whole section"
    lo, hi = xi * h0, h
    for _ in range(200):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if axial(mid) < moment(mid) else (lo, mid)
    return axial((lo + hi) / 2), "small"


def deep_covers(N, M, b, h, a, ap, l0, ra, eh, rg, rpg, xi):
    """Ag, A'g of step 5.2, and the same with Ag at least that of the moments about the
    compression steel (η with no steel counted)."""
    k = 0.95 / 1.25
    h0 = h - a
    e0 = M / N
    eta = grade_magnifier(N, e0, l0, h, eh, b * h ** 3 / 12, 0)
    e = eta * e0 + h / 2 - a
    ep = eta * e0 - h / 2 + ap
    xl = xi * h0
    assert eta * e0 > 0.3 * h0 and xl < 2 * ap and ep > 0
    apg = (N * e - k * ra * b * xl * (h0 - xl / 2)) / (k * rpg * (h0 - ap))
    ag = (k * ra * b * xl + k * rpg * apg - N) / (k * rg)
    ag1 = N * ep / (k * rg * (h0 - ap))
    return (ag, apg), (max(ag, ag1), apg)


def whole_section_symmetric(N, M, b, h, a, ap, ra, rg, rpg, eg, beta):
    """As a face of a short column whose force needs the whole section (η 1): the force
    balance at x = h (the far face at σg(h)) and the moment about the tension steel at x = h;
    the larger is taken."""
    k = 0.95 / 1.25
    h0 = h - a
    e = M / N + h / 2 - a
    sigma = min(0.003 * eg * (beta * h0 / h - 1), rg)
    force = (N / k - ra * b * h) / (rpg - sigma)
    moment = (N * e / k - ra * b * h * (h0 - h / 2)) / (rpg * (h0 - ap))
    return force, moment


if __name__ == "__main__":
    # A given A'g far too small: 20号, Rg = R'g 340, a = a' 5, b 60, h 150 cm, l0 675 (η 1),
    # N 3635, M 5980.
    for apg in (100e-4, 34e-4, 0.0):
        print(f"given A'g {apg * 1e4:g}: A0 {a0_given(3635, 5980, 0.6, 1.5, 0.05, 0.05, 11000, 340e3, apg):.6f}")
    ag, apg = unknown_steel(3635, 5980, 0.6, 1.5, 0.05, 0.05, 11000, 340e3, 340e3, 0.55)
    print("designed as unknown: Ag", cut3(ag), "A'g", cut3(apg))
    # A nearly axial short column: 50号 (Ra 28500), Rg = R'g 240 (Eg 210e6, β 0.898), a 8,
    # a' 5, b 100, h 60, l0 164 cm (η 1), N 1259, M 16.
    x, t, least = symmetric_force_between_layers(1259, 16, 1.0, 0.6, 0.08, 0.05, 28500, 240e3)
    print(f"nearly axial: x {x:.6f} far-layer tension {t * 1e4:.3f} cm2, least {cut3(least)}")
    nu = check_small(1259, 16, least, least, 1.0, 0.6, 0.08, 0.05, 28500, 240e3, 240e3, 210e6, 0.898)
    print(f"check of the least areas: Nu {nu:.3f}")
    # Beyond the buckling load: b 40, h 60 cm, N 800, M 400, l0 30 and 40 m.
    for l0 in (30.0, 40.0):
        eta, q = magnifier(800, 0.5, l0, 0.6, 0.4 * 0.6 ** 3 / 12)
        print(f"l0 {l0}: q {q:.4f} eta {eta:.4f}")
    # A'g below its least: b 60, h 100, a = a' 5 cm, l0 10 m, N 1346, M 1411.
    ag, apg, limit = large(1346, 1411, 0.6, 1.0, 0.05, 0.05, 10.0)
    print("raised A'g:", cut3(apg), "Ag", cut3(ag), "(from the limit depth:", cut3(limit), ")")
    ag, apg, _ = large(1346, 1411, 0.6, 1.0, 0.05, 0.05, 10.0, apg=11.4e-4)
    print("A'g 11.4 typed:", cut3(apg), "Ag", cut3(ag))
    # Ample compression steel: 40 x 60, N 100, M 40, Ag 4.48, A'g 30 cm2, l0 6 m.
    eta, radicand, n1, n2 = check_within_2a(100, 40, 4.48e-4, 30e-4)
    print(f"ample A'g: eta {eta:.6f} radicand {radicand:.6f} N1 {n1:.6f} N2 {n2:.6f}")
    # Symmetric steel of two strengths, the worked member with N 1000, M 400: Rg 240 (ξjg
    # 0.65) with R'g 340, and Rg 340 (ξjg 0.55) with R'g 240.
    for rg, rpg, xi in ((240e3, 340e3, 0.65), (340e3, 240e3, 0.55)):
        x, As, one, As1 = symmetric(1000, 400, rg, rpg, xi)
        nu = check_large(1000, 400, cut3(As) / 1e4, cut3(As) / 1e4, rg, rpg, xi)
        nu1 = check_large(1000, 400, cut3(As1) / 1e4, cut3(As1) / 1e4, rg, rpg, xi)
        print(f"symmetric {rg / 1e3:.0f}/{rpg / 1e3:.0f}: x {x:.7f} As {cut3(As)} check Nu {nu:.3f};"
              f" one strength's x {one:.6f} As {cut3(As1)} check Nu {nu1:.3f}")
    # Deep covers: 60号 (Ra 32500, Eh 36.5e6), Rg = R'g 240 (ξjg 0.65, Eg 210e6, β 0.898),
    # a 8, a' 11, b 37, h 37, l0 590 cm, N 1730, M 116.5: ξjg·h0 18.85 cm < 2a' 22 cm.
    member = (1730, 116.5, 0.37, 0.37, 0.08, 0.11, 5.9)
    grade = (32500, 36.5e6, 240e3, 240e3, 0.65)
    for name, (ag, apg) in zip(("step 5.2", "about a'"), deep_covers(*member, *grade)):
        ag, apg = cut3(ag) / 1e4, cut3(apg) / 1e4
        nu, branch = check(*member[:2], ag, apg, *member[2:], *grade, 210e6, 0.898)
        print(f"deep covers, {name}: Ag {ag * 1e4:.3f} A'g {apg * 1e4:.3f} check Nu {nu:.3f} ({branch})")
    # An axial force on a short column whose balance needs a depth beyond the section (the
    # moment about the tension steel at x = h leaves a negative area, which the symmetric
    # iteration takes as it is): 25号 (Ra 14500), Rg = R'g 240, a 6.5, a' 9, b 115, h 30.5,
    # l0 510 cm, N 2285, M 0.
    force, moment = whole_section_symmetric(2285, 0, 1.15, 0.305, 0.065, 0.09, 14500, 240e3, 240e3, 210e6, 0.898)
    As = max(force, moment, 0.002 * 1.15 * 0.24)
    nu, branch = check(2285, 0, cut3(As) / 1e4, cut3(As) / 1e4, 1.15, 0.305, 0.065, 0.09, 5.1, 14500, 28.5e6,
                       240e3, 240e3, 0.65, 210e6, 0.898)
    print(f"axial, whole section: force As {force * 1e4:.3f}, moment As {moment * 1e4:.3f};"
          f" check of {cut3(As)} a face: Nu {nu:.3f} ({branch})")
    # A deep tension cover: 60号 (Ra 32500), Rg 280, R'g 240, a 11, a' 8, b 26.5, h 30, l0
    # 440 cm, N 1350, M 31.5 (small eccentricity): the least Ag, and A'g making up Nφ.
    k = 0.95 / 1.25
    b, h0 = 0.265, 0.30 - 0.11
    total = (1350 / k - 32500 * b * h0) / 240e3
    least = 0.002 * b * h0
    print(f"deep tension cover: Ag {cut3(least)} A'g {cut3(total - least)};"
          f" Nφ of those {k * (32500 * b * h0 + 240e3 * (cut3(least) + cut3(total - least)) / 1e4):.3f}")
    # A compression cover deep in the section (a' near the tension steel): 60号 (Ra 32500,
    # Eh 36.5e6). The small-eccentricity design leaves the least areas, which the check finds
    # short of N; the steel beside the tension steel takes force but hardly any moment about it,
    # so more of it lowers the capacity instead of raising it: no design of the model carries N.
    # Unsymmetric, Rg = R'g 320 (ξjg 0.55, Eg 200e6, β 0.862), a 6.3, a' 44, b 30.5, h 51,
    # l0 856 cm, N 2143, M 150, Ag at its least; symmetric, Rg 240 R'g 380 (ξjg 0.65, Eg 210e6,
    # β 0.898), a 9.7, a' 45.3, b 86, h 57.2, l0 414 cm, N 993, M 437.5.
    for name, (N, M, b, h, a, ap, l0, rg, rpg, xi, eg, beta), symmetric_ in (
            ("unsymmetric", (2143, 150, 0.305, 0.51, 0.063, 0.44, 8.56, 320e3, 320e3, 0.55, 200e6, 0.862), False),
            ("symmetric", (993, 437.5, 0.86, 0.572, 0.097, 0.453, 4.14, 240e3, 380e3, 0.65, 210e6, 0.898), True)):
        least = cut3(0.002 * b * (h - a)) / 1e4
        capacities = []
        for times in (1, 2, 4, 8):
            apg = least * times
            ag = apg if symmetric_ else least
            nu, branch = check(N, M, ag, apg, b, h, a, ap, l0, 32500, 36.5e6, rg, rpg, xi, eg, beta)
            capacities.append(f"{times}x {nu:.3f} ({branch})")
        print(f"deep compression cover, {name}: N/1.05 {N / 1.05:.3f}; least {least * 1e4:.3f} cm²;"
              f" Nu at multiples of it: {', '.join(capacities)}")
    # The least area a face whose check passes, for the symmetric member (to 0.001 cm²).
    N, M, b, h, a, ap, l0 = 993, 437.5, 0.86, 0.572, 0.097, 0.453, 4.14
    lo, hi = 2 * 8.169, 4 * 8.169
    while hi - lo > 0.0005:
        mid = (lo + hi) / 2
        nu, _ = check(N, M, cut3(mid / 1e4) / 1e4, cut3(mid / 1e4) / 1e4, b, h, a, ap, l0, 32500, 36.5e6,
                      240e3, 380e3, 0.65, 210e6, 0.898)
        lo, hi = (lo, mid) if N <= 1.05 * nu else (mid, hi)
    print(f"deep compression cover, symmetric: least passing area a face {hi:.4f} cm²")
    # A small eccentricity whose moment-balancing compression steel outweighs the force at every
    # depth (no depth of the unsymmetric bisection balances): 50号 (Ra 28500), Rg 340 (ξjg
    # 0.55, Eg 200e6, β 0.862), R'g 380, a 5, b 34.6, h 53.8, l0 151 cm (η 1), N 3153, M 400.
    # With a' 20.6 or 18 cm the new depth lies below the old one from 0.001 m to h, so the zone
    # is shallower than any depth tried: large eccentricity, whose areas exceed 3 %. With a' 17
    # a depth balances.
    N, M, b, h, a, l0 = 3153, 400, 0.346, 0.538, 0.05, 1.51
    h0 = h - a
    e = M / N + h / 2 - a
    least = 0.002 * b * h0
    for ap in (0.206, 0.18, 0.17):
        def new_depth(x):
            sigma = min(0.003 * 200e6 * (0.862 * h0 / x - 1), 340e3)
            apx = (1.25 * N * e / 0.95 - 28500 * b * x * (h0 - x / 2)) / (380e3 * (h0 - ap))
            return (1.25 * N / 0.95 - 380e3 * apx + sigma * least) / (28500 * b)
        depths = [0.001 + (h - 0.001) * i / 2000 for i in range(2001)]
        most = max(new_depth(x) - x for x in depths)
        ag, apg = unknown_steel(N, M, b, h, a, ap, 28500, 340e3, 380e3, 0.55)
        print(f"shallow small eccentricity, a' {ap * 100:.1f}: largest x' - x {most:.4f} m;"
              f" large-eccentricity steel ratio {(ag + apg) / (b * h0):.4f}")
