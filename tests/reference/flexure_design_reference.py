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


def within_limit(tension, compression, Ra, b, B1, H1, limit, Rg):
    """Compression steel designed at the limit depth: each compression count raised to the
    fewest bars that keep the check's zone in the web, x = (Rg·n·a_t − Ra·(B1 − b)·H1 −
    R'g·n'·a_c)/(Ra·b), within the limit with every tension count listed (bars at the check's
    π·(d/20)² and their grade's strength, 320 MPa for Ⅱ级 28 mm and more; R'g = Rg)."""
    def depth(nt, dt, nc, dc):
        ft = bar_strength(Rg, dt) * nt * PI * (dt / 20) ** 2
        fc = bar_strength(Rg, dc) * nc * PI * (dc / 20) ** 2
        if ft <= fc + Ra * B1 * H1:
            return 0.0  # in the flange: no limit
        return (ft - Ra * (B1 - b) * H1 - fc) / (Ra * b)

    raised = []
    for (dc, _), nc in zip(AREAS, compression):
        if nc:
            while any(depth(nt, dt, nc, dc) > limit for (dt, _), nt in zip(AREAS, tension) if nt):
                nc += 1
        raised.append(nc)
    return raised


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
    tension = counts(half_up(ag, 2), 340, True, ag)
    return half_up(ag, 2), half_up(agc, 2), tension, counts(half_up(agc, 2), 340, False, agc), \
        within_limit(tension, counts(half_up(agc, 2), 340, False, agc), Ra, b, B1, H1, x, Rg)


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

    tension = counts(half_up(ag, 2), 340, True, ag)
    n20 = tension[4]
    n14 = within_limit(tension, counts(half_up(agc, 2), 340, False, agc), Ra, b, 0, 0, x, Rg)[1]
    return half_up(agc, 2), half_up(old, 2), check(old, PI * 0.7 ** 2), half_up(ag, 2), \
        check(half_up(ag, 2) + 0.005, PI * 0.7 ** 2), n20, check(n20 * PI, PI * 0.7 ** 2), n14


def case_g():
    """Covers: rectangle b 30, H 60, a 4 cm, 25号, Ⅱ级/Ⅱ级, 2 bars of 16 mm given, M 100.
    With a' 4 cm: h0 = 56, the bars carry 340·4.021·52/1250 = 56.88 < 100 (the web); the zone
    the concrete takes, x = 2.26 cm < 2a' = 8 cm, so moments about the bars:
    Ag = 1250·100/(340·52) = 7.07 cm². A cover a' of 56, 60 or 70 cm reaches the tension steel
    (a + a' ≥ H): no lever arm h0 − a' is left, no design under the model."""
    Ra, Rg, b, h, a, ac, M = 14.5, 340.0, 30.0, 60.0, 4.0, 4.0, 100.0
    h0 = h - a
    agc = 2 * PI * (16 / 20) ** 2
    mw = M - Rg * agc * (h0 - ac) / 1250
    x = h0 - math.sqrt(h0 * h0 - 2500 * mw / (Ra * b))
    assert 0 < x < 2 * ac
    refused = [c for c in (56.0, 60.0, 70.0) if a + c >= h]
    return round(x, 3), half_up(1250 * M / (Rg * (h0 - ac)), 2), refused


def case_h():
    """Equal bars on both faces: rectangle b 30, H 60, a = a' 4 cm, 25号, Ⅱ级, 4 bars of
    20 mm in tension and in compression, M 100. The compression bars take the whole tension
    force: x = 340·(Ag − A'g)/(14.5·30) = 0 < 2a', so Mu = Rg·Ag·(h0 − a')/1250 about the
    compression bars; 6 bars in compression leave x < 0 and the same Mu."""
    Rg, h0, ac = 340.0, 56.0, 4.0
    ag = 4 * PI
    return half_up(Rg * ag * (h0 - ac) / 1250, 2), ag / (30 * h0)


def case_i():
    """Given compression bars that alone carry more than the moment: rectangle b 41, H 114,
    a 9, a' 4 cm, 20号 (Ra 11), Ⅱ级, M 266. h0 = 105. 6 bars of 16 mm: R'g·A'g·(h0 − a')/1250
    = 340·12.064·101/1250 = 331.4 > 266, so no concrete need be in compression (x < 0 < 2a');
    2 bars: 110.5 < 266, the concrete's depth x < 2a'. Both: moments about the compression
    bars, Ag = 1250·266/(340·101)."""
    Ra, Rg, b, h0, ac, M = 11.0, 340.0, 41.0, 105.0, 4.0, 266.0
    out = []
    for n in (6, 2):
        agc = n * PI * 0.8 ** 2
        steel = Rg * agc * (h0 - ac) / 1250
        if steel < M:
            x = h0 - math.sqrt(h0 * h0 - 2500 * (M - steel) / (Ra * b))
            assert x < 2 * ac
        out.append((n, round(steel, 2)))
    return out, half_up(1250 * M / (Rg * (h0 - ac)), 2)


def case_j():
    """Compression steel designed at ξjg·h0 and the counts listed: square b = H = 56 cm, a 5,
    a' 3 cm, 20号 (Ra 11), Ⅱ级/Ⅱ级 (ξjg 0.55), M 567. h0 = 51, x = 28.05 cm.
    A'g = (1250·M − Ra·b·x·(h0 − x/2))/(R'g·(h0 − a')) and Ag = (Ra·b·x + R'g·A'g)/Rg.
    The listed tension counts carry more than Ag; the check then finds
    x = (Rg·n·a_t − R'g·n'·a_c)/(Ra·b) beyond ξjg·h0 unless the compression bars take the
    difference (within_limit); and the check of 15 Φ22 with those Φ14 bars."""
    Ra, Rg, b, h0, ac, M = 11.0, 340.0, 56.0, 51.0, 3.0, 567.0
    x = 0.55 * h0
    agc = (1250 * M - Ra * b * x * (h0 - x / 2)) / (Rg * (h0 - ac))
    ag = (Ra * b * x + Rg * agc) / Rg
    tension = counts(half_up(ag, 2), 340, True, ag)
    compression = counts(half_up(agc, 2), 340, False, agc)

    def depth(nt, dt, nc, dc):
        return (bar_strength(Rg, dt) * nt * PI * (dt / 20) ** 2
                - bar_strength(Rg, dc) * nc * PI * (dc / 20) ** 2) / (Ra * b)

    raised = within_limit(tension, compression, Ra, b, 0, 0, x, Rg)
    xt = depth(15, 22, raised[1], 14)
    mu = (Ra * b * xt * (h0 - xt / 2) + Rg * raised[1] * PI * 0.7 ** 2 * (h0 - ac)) / 1250
    old = depth(15, 22, 3, 14)
    return half_up(ag, 2), half_up(agc, 2), tension, compression, raised, round(old, 3), round(xt, 3), \
        half_up(mu, 2)


def case_k():
    """Given compression bars and a zone just within the limit: square b = H = 56 cm, a 5,
    a' 3 cm, 20号 (Ra 11), Ⅱ级/Ⅱ级, 2 bars of 16 mm given (A'g = 2·π·0.8² at 340), M 550.
    h0 = 51, ξjg·h0 = 28.05. The bars carry R'g·A'g·(h0 − a')/1250 = 52.50; the concrete the
    rest: x = h0 − √(h0² − 2500·(M − 52.50)/(Ra·b)) < ξjg·h0, Ag = (Ra·b·x + R'g·A'g)/Rg.
    The tension counts listed carry more; the largest force among them, T (bars at the check's
    π·(d/20)² and their strength), leaves x = (T − R'g·A'g)/(Ra·b) beyond ξjg·h0. So the zone
    is held at the limit for them: A'g = (T − Ra·b·ξjg·h0)/R'g, designed in place of the
    given bars, and its counts keep every listed pair within the limit (within_limit)."""
    Ra, Rg, b, h0, ac, M = 11.0, 340.0, 56.0, 51.0, 3.0, 550.0
    given = 2 * PI * 0.8 ** 2
    steel = Rg * given * (h0 - ac) / 1250
    x = h0 - math.sqrt(h0 * h0 - 2500 * (M - steel) / (Ra * b))
    limit = 0.55 * h0
    assert 2 * ac <= x < limit
    ag = (Ra * b * x + Rg * given) / Rg
    tension = counts(half_up(ag, 2), 340, True, ag)
    forces = [bar_strength(Rg, d) * n * PI * (d / 20) ** 2 for (d, _), n in zip(AREAS, tension) if n]
    T = max(forces)
    assert (T - Rg * given) / (Ra * b) > limit
    agc = (T - Ra * b * limit) / Rg
    compression = within_limit(tension, counts(half_up(agc, 2), 340, False, agc), Ra, b, 0, 0, limit, Rg)
    return round(x, 3), half_up(ag, 2), tension, round(T / Rg, 3), half_up(agc, 2), compression


def rectangle_check(Ra, b, h0, ac, limit, Rg, nt, dt, nc, dc):
    """The check of a rectangle (no flange) with nt bars of dt mm in tension and nc of dc mm
    in compression, Ⅱ级 on both faces: the zone x = (Rg·Ag − R'g·A'g)/(Ra·b), the warning when
    it passes the limit, Mu with the concrete and the compression steel where x ≥ 2a' and
    about the compression steel, Rg·Ag·(h0 − a')/1250, where it is not; a' counts as 0 when
    there are no compression bars. Returns (x, beyond the limit, Mu)."""
    ag, agc = nt * PI * (dt / 20) ** 2, nc * PI * (dc / 20) ** 2
    rg, rgc = bar_strength(Rg, dt), bar_strength(Rg, dc)
    if agc == 0:
        ac = 0.0
    x = (rg * ag - rgc * agc) / (Ra * b)
    assert x > 0
    if x >= 2 * ac:
        mu = (Ra * b * x * (h0 - x / 2) + rgc * agc * (h0 - ac)) / 1250
    else:
        mu = rg * ag * (h0 - ac) / 1250
    return x, x > limit, half_up(mu, 2)


def held_for_counts(Ra, Rg, b, h0, ac, M, x):
    """A rectangle without compression bars whose design zone x lies within the limit: Ag
    from the zone. Where a tension count listed (the largest force T among them) would put the
    check's zone beyond ξjg·h0, the zone is held at the limit for it: A'g = (T − Ra·b·ξjg·h0)/R'g,
    its counts raised to keep every listed pair within the limit (within_limit). Where the most
    compression steel listed would lift the zone of Ag within 2a', the check takes the moment
    about the compression steel: Ag = 1250·M/(Rg·(h0 − a')) then, and A'g and its counts anew.
    Every pair listed is checked (rectangle_check): within the limit and passing."""
    limit = 0.55 * h0
    assert x < limit
    ag = Ra * b * x / Rg

    def compression_for(tension):
        T = max(bar_strength(Rg, d) * n * PI * (d / 20) ** 2 for (d, _), n in zip(AREAS, tension) if n)
        agc = (T - Ra * b * limit) / Rg
        return T, agc, within_limit(tension, counts(half_up(agc, 2), 340, False, agc), Ra, b, 0, 0, limit, Rg)

    plain = counts(half_up(ag, 2), 340, True, ag)
    T, agc, compression = compression_for(plain)
    assert T / (Ra * b) > limit
    most = max([bar_strength(Rg, d) * n * PI * (d / 20) ** 2 for (d, _), n in zip(AREAS, compression)]
               + [(half_up(agc, 2) + 0.005) * Rg])
    about = 1250 * M / (Rg * (h0 - ac))
    raised = ag < about and (Rg * ag - most) / (Ra * b) < 2 * ac
    if raised:
        ag = about
        plain = counts(half_up(ag, 2), 340, True, ag)
        T, agc, compression = compression_for(plain)
    for (dt, _), nt in zip(AREAS, plain):
        for (dc, _), nc in zip(AREAS, compression):
            if nt and nc:
                xc, beyond, mu = rectangle_check(Ra, b, h0, ac, limit, Rg, nt, dt, nc, dc)
                assert not beyond and mu >= M, (nt, dt, nc, dc, xc, mu)
    return raised, half_up(ag, 2), plain, round(T / Rg, 3), half_up(agc, 2), compression


def case_l():
    """No compression bars and a zone just within the limit: square b = H = 56 cm, a 5, a' 3 cm,
    20号 (Ra 11), Ⅱ级/Ⅱ级 (ξjg 0.55), M 505. h0 = 51, ξjg·h0 = 28.05; the concrete at the limit
    carries 11·56·28.05·36.975/1250 = 511.11 > 505, so x = h0 − √(h0² − 2500·M/(Ra·b)) < 28.05
    and Ag = Ra·b·x/Rg. 15 bars of 22 mm (the count listed) would leave the check's zone at
    340·15·3.801/(11·56) beyond it, warned before the pass (rectangle_check); the zone is held at
    the limit for the largest count listed (held_for_counts)."""
    Ra, Rg, b, h0, ac, M = 11.0, 340.0, 56.0, 51.0, 3.0, 505.0
    x = h0 - math.sqrt(h0 * h0 - 2500 * M / (Ra * b))
    plain = counts(half_up(Ra * b * x / Rg, 2), 340, True, Ra * b * x / Rg)
    return round(x, 3), rectangle_check(Ra, b, h0, ac, 0.55 * h0, Rg, plain[5], 22, 0, 0), \
        held_for_counts(Ra, Rg, b, h0, ac, M, x)


def case_m():
    """No compression bars, a zone well within the limit but coarse bars beyond it, and the
    compression steel so designed lifting the zone of Ag within 2a': rectangle b 30, H 34,
    a 4, a' 7 cm, 15号 (Ra 8.5), Ⅱ级/Ⅱ级, M 55. h0 = 30, ξjg·h0 = 16.5, 2a' = 14. The zone
    x = h0 − √(h0² − 2500·M/(Ra·b)) lies below 2a'; 2 bars of 32 mm (the count listed, 320
    MPa) leave the check's zone at 2·π·1.6²·320/(8.5·30) = 20.2 beyond the limit (warned, then
    passed); held at the limit for them, the compression steel lifts the zone of Ag within 2a',
    where the check takes moments about it: Ag = 1250·M/(Rg·(h0 − a')) (held_for_counts)."""
    Ra, Rg, b, h0, ac, M = 8.5, 340.0, 30.0, 30.0, 7.0, 55.0
    x = h0 - math.sqrt(h0 * h0 - 2500 * M / (Ra * b))
    plain = counts(half_up(Ra * b * x / Rg, 2), 340, True, Ra * b * x / Rg)
    return round(x, 3), plain[10], rectangle_check(Ra, b, h0, ac, 0.55 * h0, Rg, plain[10], 32, 0, 0), \
        held_for_counts(Ra, Rg, b, h0, ac, M, x)


def case_n():
    """Bars the section cannot take: T B1 60, H1 10, b 30, H 60, a = a' = 4 cm, 25号 (Ra 14.5),
    Ⅱ级/Ⅱ级, 2 Φ16 given, M 100. The section's area is 30·60 + (60 − 30)·10 = 2100 cm²:
    1044 Φ16 (2099.09 cm²) lie within it, 1045 (2101.10) do not. The check of 40 Φ20 with the
    2 Φ16 puts the zone in the web at x = (340·40·π − 14.5·30·10 − 340·2·π·0.64)/(14.5·30)
    = 85.08 cm, past h0 = 56 but its moment still positive; 60 Φ20 put it at 134.19 cm,
    where the moment formed from it is negative."""
    Ra, Rg, b, B1, H1, h0, ac = 14.5, 340.0, 30.0, 60.0, 10.0, 56.0, 4.0
    agc = 2 * PI * 0.64
    out = [round(n * PI * 0.64, 2) for n in (1044, 1045)]
    for n in (40, 60):
        ag = n * PI
        x = (Rg * ag - Ra * (B1 - b) * H1 - Rg * agc) / (Ra * b)
        mu = (Ra * b * x * (h0 - x / 2) + Ra * (B1 - b) * H1 * (h0 - H1 / 2) + Rg * agc * (h0 - ac)) / 1250
        out += [round(x, 2), half_up(mu, 2)]
    return out


if __name__ == "__main__":
    print("a", case_a())
    print("b", case_b())
    print("c", case_c())
    print("d", case_d())
    print("e", case_e())
    print("f", case_f())
    print("g", case_g())
    print("h", case_h())
    print("i", case_i())
    print("j", case_j())
    print("k", case_k())
    print("l", case_l())
    print("m", case_m())
    print("n", case_n())
