"""Hand-derived cases of the flexural design and check (frmswgj), computed independently of
the program from the textbook formulas (moments in kN·m = MPa·cm²·cm/1250).
Run: python3 flexure_design_reference.py"""
import math

PI = 3.1415926
AREAS = [(12, 1.131), (14, 1.539), (16, 2.011), (18, 2.545), (20, 3.142), (22, 3.801), (24, 4.524),
         (25, 4.909), (28, 6.157), (30, 7.069), (32, 8.043), (34, 9.079)]


def half_up(x, n):
    return math.floor(x * 10 ** n + 0.5) / 10 ** n


def bar_strength(strength, d):
    """Ⅱ级 bars of 28 mm and more have 320 MPa; every other bar its grade's strength."""
    return 320.0 if strength == 340 and d >= 28 else strength


def counts(area, strength, tension, need=None):
    """The table's rule on the listed area; with `need` (the unrounded area the design asks
    for at `strength`), a count whose bars (π·(d/20)² each, at the bar's strength) carry less
    than need·strength is raised to the fewest that carry it."""
    out = []
    for d, a in AREAS:
        k = 0.9 if (not tension or d in (22, 24)) else 1.0
        req = area * 3.4 / 3.2 if strength == 340 and d in (28, 32, 34) else area
        none = strength >= 340 and d in (24, 30)
        n = 0 if none else math.floor(req / a + k)
        if need is not None and not none:
            least = need * strength / (PI * (d / 20) ** 2 * bar_strength(strength, d))
            enough = math.ceil(least * (1 - 1e-12))
            n = max(n, enough)
        out.append(n)
    return out


def case_a():
    """T section, 25号 (Ra 14.5), Ⅱ级 (Rg = R'g = 340, ξ 0.55): B1 60, H1 10, b 20, H 80,
    a 6, a' 4 cm, M 900 kN·m, no typed compression bars. h0 = 74, ξh0 = 40.7.
    Mf = 14.5·60·10·69/1250 = 480.24 < 900: the web. The concrete alone at x = ξh0 carries
    14.5·(20·40.7·53.65 + 40·10·69)/1250 = 826.745 < 900, so A'g is designed at x = ξh0."""
    Ra, Rg, h0, ac, b, B1, H1, M = 14.5, 340.0, 74.0, 4.0, 20.0, 60.0, 10.0, 900.0
    x = 0.55 * h0
    conc = Ra * (b * x * (h0 - x / 2) + (B1 - b) * H1 * (h0 - H1 / 2))
    agc = (1250 * M - conc) / (Rg * (h0 - ac))
    ag = (Ra * ((B1 - b) * H1 + b * x) + Rg * agc) / Rg
    # balance: the steel's force equals the concrete's and the compression steel's
    assert abs(Rg * ag - (Ra * (b * x + (B1 - b) * H1) + Rg * agc)) < 1e-9
    return half_up(ag, 2), half_up(agc, 2), counts(half_up(ag, 2), 340, True, ag), \
        counts(half_up(agc, 2), 340, False, agc)


def case_b():
    """Check of a rectangle 30 × 60 cm, a 5, a' 4 cm, 25号, Ⅱ级: 4 bars of 25 mm in tension,
    2 of 16 mm in compression, M 250. The compression zone: 340·(Ag − A'g)/(14.5·30)."""
    Ra, Rg, b, h0, ac = 14.5, 340.0, 30.0, 55.0, 4.0
    ag = 4 * PI * (25 / 20) ** 2
    agc = 2 * PI * (16 / 20) ** 2
    x = (Rg * ag - Rg * agc) / (Ra * b)
    assert x >= 2 * ac and x <= 0.55 * h0
    mu = (Ra * b * x * (h0 - x / 2) + Rg * agc * (h0 - ac)) / 1250
    return half_up(mu, 2), ag / (b * h0)


def case_c():
    """Given compression bars too close to the neutral axis: 40号 (Ra 23), Ⅱ级/Ⅱ级, rectangle
    b 60, H 80, a 6, a' 8 cm, 4 bars of 25 mm in compression, M 971 kN·m. h0 = 74. The flange
    is empty (Mf = R'g·A'g·(h0 − a')/1250 = 352.49 < 971): the web, where the compression bars
    leave the concrete Mw = 971 − 352.49 and the depth x = 8.004 cm < 2a' = 16 cm. Such bars do
    not reach R'g: the tension steel takes the moment about them, 1250·M/(Rg·(h0 − a')).
    The check of n bars of 20 mm (x < 2a' again) gives Mu = Rg·Ag·(h0 − a')/1250."""
    Ra, Rg, b, h0, ac, M = 23.0, 340.0, 60.0, 74.0, 8.0, 971.0
    agc = 4 * PI * (25 / 20) ** 2
    mw = M - Rg * agc * (h0 - ac) / 1250
    x = h0 - math.sqrt(h0 * h0 - 2500 * mw / (Ra * b))
    assert x < 2 * ac
    old = half_up((Ra * b * x + Rg * agc) / Rg, 2)  # the compression bars at R'g
    ag = half_up(1250 * M / (Rg * (h0 - ac)), 2)
    n20 = math.floor(ag / 3.142 + 1)

    def check(n):
        a = n * PI
        xc = (Rg * a - Rg * agc) / (Ra * b)
        assert xc < 2 * ac
        return half_up(Rg * a * (h0 - ac) / 1250, 2)

    return x, old, ag, n20, check(n20), check(17)


def case_d():
    """The check of case a's compression counts of 22 mm: 1 bar (3.801 cm² of the table, so the
    rule Int(3.85/3.801 + 0.9) = 1) against 2, with tension steel of the listed 55.62 cm² and
    the 0.005 its rounding may have taken off. x beyond ξjg·h0 in the web (reported)."""
    Ra, Rg, h0, ac, b, B1, H1 = 14.5, 340.0, 74.0, 4.0, 20.0, 60.0, 10.0
    ag = 55.625

    def check(n):
        agc = n * PI * (22 / 20) ** 2
        x = (Rg * ag - Ra * (B1 - b) * H1 - Rg * agc) / (Ra * b)
        assert x >= 2 * ac
        return half_up((Ra * b * x * (h0 - x / 2) + Ra * (B1 - b) * H1 * (h0 - H1 / 2)
                        + Rg * agc * (h0 - ac)) / 1250, 2)

    return check(1), check(2)


def case_e():
    """Bars of 28 mm and more at their grade's strength. Rectangle 30 × 60 cm, a 5 cm, 25号,
    no compression bars, 4 bars of 28 mm (Ag = 4·π·1.4² = 24.630 cm²): Ⅰ级 at 240 MPa
    (not 320), Ⅲ级 at 380, Ⅱ级 at 320. x = R·Ag/(Ra·b), Mu = Ra·b·x·(h0 − x/2)/1250.
    And the Ⅲ级 design of the same rectangle, M 256: Ag from the depth, the 28 mm count by the
    rule on 380 MPa, and its check at 380."""
    Ra, b, h0 = 14.5, 30.0, 55.0
    ag = 4 * PI * 1.4 ** 2

    def mu(R, area):
        x = R * area / (Ra * b)
        assert x <= 0.55 * h0
        return half_up(Ra * b * x * (h0 - x / 2) / 1250, 2)

    M = 256.0
    x = h0 - math.sqrt(h0 * h0 - 2500 * M / (Ra * b))
    need = Ra * b * x / 380
    listed = half_up(need, 2)
    n28 = counts(listed, 380, True, need)[8]
    return {R: mu(R, ag) for R in (240.0, 280.0, 320.0, 380.0)}, listed, n28, mu(380.0, n28 * PI * 1.4 ** 2), \
        mu(320.0, n28 * PI * 1.4 ** 2)


def case_f():
    """Compression steel designed at a limit depth within 2a': rectangle b 20, H 30, a 3,
    a' 8 cm, 25号 (Ra 14.5), Ⅱ级/Ⅱ级 (ξjg 0.55), M 75 kN·m. h0 = 27, ξjg·h0 = 14.85 < 2a' = 16.
    The concrete alone at ξjg·h0 carries 14.5·20·14.85·(27 − 7.425)/1250 = 67.44 < 75 (and the
    whole depth 84.56 > 75): A'g is designed at x = ξjg·h0. The Part's Ag balances the forces
    with A'g at R'g; its check (x = ξjg·h0 < 2a' again) takes moments about the compression steel,
    Mu = Rg·Ag·(h0 − a')/1250, and finds that Ag short. Moments about the compression steel:
    Ag = 1250·M/(Rg·(h0 − a')). The checks with the designed A'g as 1 bar of 14 mm (π·0.7² in
    the check): of the Part's Ag, of the area Ag and of the n bars of 20 mm listed (their zone
    reaches 2a': concrete and compression steel)."""
    Ra, Rg, b, h0, ac, M = 14.5, 340.0, 20.0, 27.0, 8.0, 75.0
    x = 0.55 * h0
    assert x < 2 * ac and Ra * b * x * (h0 - x / 2) / 1250 < M < Ra * b * h0 * h0 / 2 / 1250
    agc = (1250 * M - Ra * b * x * (h0 - x / 2)) / (Rg * (h0 - ac))
    old = (Ra * b * x + Rg * agc) / Rg
    ag = 1250 * M / (Rg * (h0 - ac))

    def check(area, agc_bars):
        xc = (Rg * area - Rg * agc_bars) / (Ra * b)
        if xc < 2 * ac:
            return half_up(Rg * area * (h0 - ac) / 1250, 2)
        return half_up((Ra * b * xc * (h0 - xc / 2) + Rg * agc_bars * (h0 - ac)) / 1250, 2)

    n20 = counts(half_up(ag, 2), 340, True, ag)[4]
    return half_up(agc, 2), half_up(old, 2), check(old, PI * 0.7 ** 2), half_up(ag, 2), \
        check(half_up(ag, 2) + 0.005, PI * 0.7 ** 2), n20, check(n20 * PI, PI * 0.7 ** 2)


if __name__ == "__main__":
    print("a", case_a())
    print("b", case_b())
    print("c", case_c())
    print("d", case_d())
    print("e", case_e())
    print("f", case_f())
