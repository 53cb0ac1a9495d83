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
    than need·strength is raised to the fewest that carry it. Nothing else raises a count."""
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


def check(Ra, Rg, xi, b, h0, B1, H1, nt, dt, nc=0, dc=0, ac=0.0, Rgc=None):
    """The check of nt bars of dt mm in tension and nc of dc mm in compression at the cover ac
    (Ⅱ级 28 mm and more at 320). The zone of the forces, in the web or in the flange; beyond
    ξjg·h0 it is held there (the steel past that point does not yield). Where it is not less than
    2a': concrete and compression steel; within 2a': the tension steel about the compression
    steel, and where the zone is held, no more than the concrete at the limit and the compression
    steel carry. Compression bars never lower the strength: the larger of the moments with and
    without them. Returns (Mu unrounded, zone beyond the limit)."""
    rg, rgc = bar_strength(Rg, dt), bar_strength(Rg if Rgc is None else Rgc, dc)
    ag, agc = nt * PI * (dt / 20) ** 2, nc * PI * (dc / 20) ** 2
    limit = xi * h0

    def part(agc, ac):
        if rg * ag > Ra * B1 * H1 + rgc * agc:
            w, fl = b, Ra * (B1 - b) * H1 * (h0 - H1 / 2)
            x = (rg * ag - Ra * (B1 - b) * H1 - rgc * agc) / (Ra * b)
        else:
            w, fl = B1, 0.0
            t = rg * ag - rgc * agc
            x = t / (Ra * B1) if B1 else (0.0 if t == 0 else -1.0)
        beyond = x > limit
        x = min(x, limit)
        if x <= H1:  # a zone in the web held within a flange deeper than the limit
            w, fl = B1, 0.0

        def held(x):
            return (Ra * w * x * (h0 - x / 2) + fl + rgc * agc * (h0 - ac)) / 1250

        if x >= 2 * ac:
            return held(x), beyond
        mu = rg * ag * (h0 - ac) / 1250
        return (min(mu, held(x)) if beyond else mu), beyond

    mu, beyond = part(agc, ac if agc else 0.0)
    if agc:
        mu = max(mu, part(0.0, 0.0)[0])
        # A flange thinner than 2a': bars that lift the zone within 2a' counted only up to the
        # force that holds it at 2a' (the concrete to 2a' with the whole flange): the state of
        # fewer bars, which more bars never lower.
        if 0 < H1 < 2 * ac <= limit:
            conc_f = Ra * (b * 2 * ac + (B1 - b) * H1)
            conc_m = Ra * (b * 2 * ac * (h0 - ac) + (B1 - b) * H1 * (h0 - H1 / 2))
            some = (rg * ag - conc_f) / rgc
            if 0 < some < agc:
                mu = max(mu, (conc_m + rgc * some * (h0 - ac)) / 1250)
    return mu, beyond


def design(Ra, Rg, xi, b, h0, B1, H1, M, agc=0.0, ac=0.0, rc=None, Rgc=None):
    """The design's Ag and A'g (unrounded, before the minimum ratio) and the strength of the
    compression steel: the steps of the flexural design (the flange, the web, the zone held at
    ξjg·h0 with A'g designed; moments about the compression steel where the zone lies within
    2a'), with the given compression bars and without them: the smaller Ag holds."""
    Rgc = Rg if Rgc is None else Rgc
    rc = Rgc if rc is None else rc
    limit = xi * h0
    fl = (B1 - b) * H1 * (h0 - H1 / 2)
    about = 1250 * M / (Rg * (h0 - ac))

    def held():
        """The zone at ξjg·h0: within a flange deeper than that, a rectangle B1 wide."""
        x = limit
        if x <= H1:
            force, moment = Ra * B1 * x, Ra * B1 * x * (h0 - x / 2)
        else:
            force, moment = Ra * ((B1 - b) * H1 + b * x), Ra * (b * x * (h0 - x / 2) + fl)
        agc = max(0.0, (1250 * M - moment) / (Rgc * (h0 - ac)))
        ag = (force + Rgc * agc) / Rg if agc == 0 or x >= 2 * ac else about
        return ag, agc, Rgc, True

    def one(agc, rc):
        steel = rc * agc * (h0 - ac)
        if M < (Ra * B1 * H1 * (h0 - H1 / 2) + steel) / 1250:
            if B1 == 0:
                return about, agc, rc, False
            x = h0 - math.sqrt(h0 * h0 - 2500 * (M - steel / 1250) / (Ra * B1))
            if x > limit:
                return held()
            return ((Ra * B1 * x + rc * agc) / Rg if agc == 0 or x >= 2 * ac else about), agc, rc, False
        x = h0 - math.sqrt(h0 * h0 - 2500 * (M - Ra * fl / 1250 - steel / 1250) / (Ra * b))
        if x > limit:
            return held()
        return ((Ra * b * x + Ra * (B1 - b) * H1 + rc * agc) / Rg if agc == 0 or x >= 2 * ac else about), \
            agc, rc, False

    d = one(agc, rc)
    if agc:
        bare = one(0.0, Rgc)
        if bare[0] < d[0]:
            d = bare if bare[3] else (bare[0],) + d[1:]
    return d[0], d[1], d[2]


def all_pass(Ra, Rg, xi, b, h0, B1, H1, M, ac, rows, given=None):
    """Every pair of a tension count and a compression count listed (or the given compression
    bars (n, d), or none) through the check: (pairs, pairs past the limit); each passes."""
    _, tension, agc, compression = rows
    if given is not None:
        pairs_c = [given]
    elif agc == 0:
        pairs_c = [(0, 0)]
    else:
        pairs_c = [(n, d) for (d, _), n in zip(AREAS, compression) if n]
    total = beyond_count = 0
    for (dt, _), nt in zip(AREAS, tension):
        for nc, dc in pairs_c:
            if nt:
                mu, beyond = check(Ra, Rg, xi, b, h0, B1, H1, nt, dt, nc, dc, ac)
                assert half_up(mu, 2) >= M, (nt, dt, nc, dc, mu)
                total += 1
                beyond_count += beyond
    return total, beyond_count


def listed(ag, agc, rc, Rg=340.0, Rgc=340.0):
    """The design's two rows: the areas rounded half up and the counts, each the fewest bars that
    carry the area listed (or the unrounded area asked for, where that is more) at the strength
    the design takes it at."""
    return half_up(ag, 2), counts(half_up(ag, 2), Rg, True, max(ag, half_up(ag, 2))), half_up(agc, 2), \
        counts(half_up(agc, 2), Rgc, False, max(agc, half_up(agc, 2)) * rc / Rgc)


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
    assert max(abs(u - v) for u, v in zip((ag, agc), design(Ra, Rg, 0.55, b, h0, B1, H1, M, ac=ac))) < 1e-9
    return listed(ag, agc, Rg), all_pass(Ra, Rg, 0.55, b, h0, B1, H1, M, ac, listed(ag, agc, Rg))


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

    def about(n):
        a = n * PI
        xc = (Rg * a - Rg * agc) / (Ra * b)
        assert xc < 2 * ac
        return half_up(Rg * a * (h0 - ac) / 1250, 2)

    # Without the compression bars the zone is 13.03 cm and Ag = Ra·b·x/Rg = 52.89 cm², less than
    # the 54.09 the bars would ask for: that design holds, the bars listed as given. 17 Φ20
    # (53.41 cm²) then carry 23·60·13.16·(74 − 6.58)/1250 = 979.7 without the compression bars
    # and pass; 16 Φ20 fail.
    new_ag, new_agc, rc = design(Ra, Rg, 0.55, b, h0, 0, 0, M, agc, ac, Rg)
    rows = listed(new_ag, new_agc, rc)
    full = [half_up(check(Ra, Rg, 0.55, b, h0, 0, 0, n, 20, 4, 25, ac)[0], 2) for n in (18, 17, 16)]
    return x, old, ag, n20, about(n20), about(17), rows[0], rows[1][4], rows[2], full, \
        all_pass(Ra, Rg, 0.55, b, h0, 0, 0, M, ac, rows, given=(4, 25))


def case_d():
    """The check of case a's tee with tension steel of the listed 55.62 cm² (and the 0.005 its
    rounding may have taken off) and 1 or 2 bars of 22 mm in compression: the zone of the forces
    with 1 bar lies beyond ξjg·h0 = 40.7 cm (the note), and is held there: the concrete at 40.7 cm
    and the compression bar. 1 bar (the table's rule Int(3.85/3.801 + 0.9)) carries less than
    the 3.8474 cm² designed and falls short; 2 bars (the count listed) carry the moment."""
    Ra, Rg, h0, ac, b, B1, H1 = 14.5, 340.0, 74.0, 4.0, 20.0, 60.0, 10.0
    out = []
    for n in (1, 2):
        mu, beyond = check(Ra, Rg, 0.55, b, h0, B1, H1, 55.625 / PI, 20, n, 22, ac)
        out.append((half_up(mu, 2), beyond))
    return out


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

    def by_hand(area, agc_bars):
        xc = (Rg * area - Rg * agc_bars) / (Ra * b)
        if xc < 2 * ac:
            return half_up(Rg * area * (h0 - ac) / 1250, 2)
        return half_up((Ra * b * xc * (h0 - xc / 2) + Rg * agc_bars * (h0 - ac)) / 1250, 2)

    tension = counts(half_up(ag, 2), 340, True, ag)
    n20 = tension[4]
    # The zone of the 5 Φ20 listed with 1 Φ14 lies past ξjg·h0: held there, the section carries
    # no more than the concrete at 14.85 cm and the bar, 75.4 (not the 80.0 of the tension steel
    # about the bar); the areas 14.13 and 14.515 as before.
    held = [(half_up(m, 2), beyond) for m, beyond in
            (check(Ra, Rg, 0.55, b, h0, 0, 0, n, 20, 1, 14, ac) for n in (14.13 / PI, 14.515 / PI, 5))]
    rows = listed(ag, agc, Rg)
    assert max(abs(u - v) for u, v in zip((ag, agc), design(Ra, Rg, 0.55, b, h0, 0, 0, M, ac=ac))) < 1e-9
    n14 = (rows[3][1], all_pass(Ra, Rg, 0.55, b, h0, 0, 0, M, ac, rows))
    return half_up(agc, 2), half_up(old, 2), by_hand(old, PI * 0.7 ** 2), half_up(ag, 2), \
        by_hand(half_up(ag, 2) + 0.005, PI * 0.7 ** 2), n20, by_hand(n20 * PI, PI * 0.7 ** 2), n14, held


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
    # Without the bars: x = 2.34 cm, Ag = Ra·b·x/Rg = 6.9 cm² < 7.07: that design holds.
    return round(x, 3), half_up(1250 * M / (Rg * (h0 - ac)), 2), refused, \
        half_up(design(Ra, Rg, 0.55, b, h0, 0, 0, M, agc, ac, Rg)[0], 2)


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
    # Without the bars the concrete carries it at x = 2.62 cm: Ag = Ra·b·x/Rg = 9.65 cm² < 9.68.
    return out, half_up(1250 * M / (Rg * (h0 - ac)), 2), \
        [half_up(design(Ra, Rg, 0.55, b, h0, 0, 0, M, n * PI * 0.64, ac, Rg)[0], 2) for n in (6, 2, 20)]


def case_j():
    """Compression steel designed at ξjg·h0 and the counts listed: square b = H = 56 cm, a 5,
    a' 3 cm, 20号 (Ra 11), Ⅱ级/Ⅱ级 (ξjg 0.55), M 567. h0 = 51, x = 28.05 cm.
    A'g = (1250·M − Ra·b·x·(h0 − x/2))/(R'g·(h0 − a')) and Ag = (Ra·b·x + R'g·A'g)/Rg.
    The counts are the fewest bars that carry the areas listed; 15 Φ22 with 3 Φ14 (the count
    listed) put the zone of the forces at 28.92 cm, past 28.05: the note, and the zone held at
    28.05 with the compression bars carries the moment."""
    Ra, Rg, b, h0, ac, M = 11.0, 340.0, 56.0, 51.0, 3.0, 567.0
    ag, agc, rc = design(Ra, Rg, 0.55, b, h0, 0, 0, M, ac=ac)
    rows = listed(ag, agc, rc)
    mu, beyond = check(Ra, Rg, 0.55, b, h0, 0, 0, 15, 22, rows[3][1], 14, ac)
    return rows, all_pass(Ra, Rg, 0.55, b, h0, 0, 0, M, ac, rows), rows[3][1], beyond, half_up(mu, 2)


def case_k():
    """Given compression bars and a zone just within the limit: square b = H = 56 cm, a 5,
    a' 3 cm, 20号 (Ra 11), Ⅱ级/Ⅱ级, 2 bars of 16 mm given, M 550. h0 = 51, ξjg·h0 = 28.05.
    The bars carry R'g·A'g·(h0 − a')/1250 = 52.50; the concrete the rest at x = 26.88 cm within
    the limit: Ag = (Ra·b·x + R'g·A'g)/Rg, and the given bars listed as they are (no steel
    designed for the coarser counts, whose zone the check holds at the limit)."""
    Ra, Rg, b, h0, ac, M = 11.0, 340.0, 56.0, 51.0, 3.0, 550.0
    given = 2 * PI * 0.8 ** 2
    ag, agc, rc = design(Ra, Rg, 0.55, b, h0, 0, 0, M, given, ac, 340.0)
    rows = listed(ag, agc, rc)
    return rows, all_pass(Ra, Rg, 0.55, b, h0, 0, 0, M, ac, rows, given=(2, 16))


def case_l():
    """No compression bars and a zone just within the limit: square b = H = 56 cm, a 5, a' 3 cm,
    20号 (Ra 11), Ⅱ级/Ⅱ级 (ξjg 0.55), M 505. h0 = 51; x = h0 − √(h0² − 2500·M/(Ra·b)) = 27.52
    < 28.05, Ag = Ra·b·x/Rg, no compression steel. 14 Φ22 (the count listed) put the check's zone
    at 340·14·3.801/(11·56) = 29.37 cm: the note, and the zone held at 28.05 carries
    11·56·28.05·(51 − 14.025)/1250 = 511.11 ≥ 505."""
    Ra, Rg, b, h0, ac, M = 11.0, 340.0, 56.0, 51.0, 3.0, 505.0
    ag, agc, rc = design(Ra, Rg, 0.55, b, h0, 0, 0, M, ac=ac)
    rows = listed(ag, agc, rc)
    mu, beyond = check(Ra, Rg, 0.55, b, h0, 0, 0, rows[1][5], 22)
    return rows, all_pass(Ra, Rg, 0.55, b, h0, 0, 0, M, ac, rows), rows[1][5], beyond, half_up(mu, 2)


def case_m():
    """No compression bars, a zone well within the limit but coarse bars beyond it: rectangle
    b 30, H 34, a 4, a' 7 cm, 15号 (Ra 8.5), Ⅱ级/Ⅱ级, M 55. h0 = 30, ξjg·h0 = 16.5. x = 11.01,
    Ag = Ra·b·x/Rg; 2 Φ32 (320 MPa) put the check's zone at 20.19 cm: the note, and the zone held
    at 16.5 carries 8.5·30·16.5·21.75/1250 = 73.21 ≥ 55."""
    Ra, Rg, b, h0, ac, M = 8.5, 340.0, 30.0, 30.0, 7.0, 55.0
    ag, agc, rc = design(Ra, Rg, 0.55, b, h0, 0, 0, M, ac=ac)
    rows = listed(ag, agc, rc)
    mu, beyond = check(Ra, Rg, 0.55, b, h0, 0, 0, rows[1][10], 32)
    return rows, all_pass(Ra, Rg, 0.55, b, h0, 0, 0, M, ac, rows), rows[1][10], beyond, half_up(mu, 2)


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
    # Both zones lie beyond ξjg·h0 = 30.8 cm: held there, with the note, the section carries the
    # concrete at 30.8 cm, the flange and the compression bars, whatever more tension steel.
    out += [half_up(check(Ra, Rg, 0.55, b, h0, B1, H1, n, 20, 2, 16, ac)[0], 2) for n in (40, 60)]
    return out


def case_o():
    """An over-reinforced check: rectangle 30 × 50, a 5 cm, 25号, Ⅱ级, 10 Φ25 (49.09 cm²), no
    compression bars, M 320. x = 340·49.09/(14.5·30) = 38.37 cm beyond ξjg·h0 = 24.75: held there,
    14.5·30·24.75·(45 − 12.375)/1250 = 281.0 < 320 (the force-balanced zone gave 344.69)."""
    Ra, Rg, b, h0 = 14.5, 340.0, 30.0, 45.0
    ag = 10 * PI * 1.25 ** 2
    x = Rg * ag / (Ra * b)
    balanced = Ra * b * x * (h0 - x / 2) / 1250
    held = Ra * b * 24.75 * (h0 - 24.75 / 2) / 1250
    mu, beyond = check(Ra, Rg, 0.55, b, h0, 0, 0, 10, 25)
    assert beyond and abs(mu - held) < 1e-9
    # A flange as deep as the limit: T B1 60, H1 40, web 20, H 60, a 5 cm, 25号, Ⅱ级, 20 Φ25
    # (98.17 cm²): 340·98.17 = 33,379 < 14.5·60·40 = 34,800, the flange case, x = 38.36 cm
    # beyond ξjg·h0 = 30.25: held, 14.5·60·30.25·(55 − 15.125)/1250 = 839.53 (balanced 956.43).
    ft = check(14.5, Rg, 0.55, 20.0, 55.0, 60.0, 40.0, 20, 25)
    xf = Rg * 20 * PI * 1.25 ** 2 / (14.5 * 60)
    return round(x, 2), half_up(balanced, 2), half_up(held, 2), round(xf, 2), \
        half_up(14.5 * 60 * xf * (55 - xf / 2) / 1250, 2), half_up(ft[0], 2), ft[1]


def case_p():
    """Compression bars never lower the strength: slab b 100, H 69, a 3 cm, 25号, Ⅱ级/Ⅱ级,
    M 760. h0 = 66. Without compression bars x = 10.81 cm, Ag 46.11. With 2 Φ25 at a' 4 cm the
    bars help (45.15); at a' 40 cm and 65.9 cm the moment about them asked for 107.47 and
    27,941.18 cm²: now the bare section's 46.11. The check of 15 Φ20 with and without 2 Φ25 at
    a' 65.9: 775.15 both (about the bars alone it was 1.28).
    A slab 100 × 20, a 4, a' 8 cm, 40号, M 172: x = 7.69 ≤ 8.8 cm, Ag 52.03 and no compression
    steel; 7 Φ34 (the count listed) put the zone at 8.84 cm: the note, and 187.83 ≥ 172."""
    Ra, Rg, b, h0, M = 14.5, 340.0, 100.0, 66.0, 760.0
    two25 = 2 * PI * 1.25 ** 2
    areas = [half_up(design(Ra, Rg, 0.55, b, h0, 0, 0, M, agc, ac, Rg)[0], 2)
             for agc, ac in ((0.0, 0.0), (two25, 4.0), (two25, 40.0), (two25, 65.9))]
    old = [half_up(1250 * M / (Rg * (h0 - ac)), 2) for ac in (40.0, 65.9)]
    checks = [half_up(check(Ra, Rg, 0.55, b, h0, 0, 0, 15, 20, nc, 25, 65.9)[0], 2) for nc in (0, 2)]
    about = half_up(Rg * 15 * PI * (h0 - 65.9) / 1250, 2)
    ag, agc, rc = design(23.0, Rg, 0.55, 100.0, 16.0, 0, 0, 172.0, ac=8.0)
    rows = listed(ag, agc, rc)
    slab = check(23.0, Rg, 0.55, 100.0, 16.0, 0, 0, rows[1][11], 34)
    return areas, old, checks, about, rows, all_pass(23.0, Rg, 0.55, 100.0, 16.0, 0, 0, 172.0, 8.0, rows), \
        half_up(slab[0], 2), slab[1]


def case_q():
    """Counts that say what the areas say: 0.16 cm² in compression is 1 Φ12 (Int(0.16/1.131 +
    0.9)); 12.17 cm² is 11 Φ12 and 7 Φ16 (6 by the rule, 6·π·0.8² = 12.06 < 12.17)."""
    return counts(0.16, 340, False, 0.16)[0], counts(12.17, 340, False, 12.17)[:3]


def case_r():
    """Bars on both faces above the concrete-alone bound: rectangle 40 × 40, a = a' 5 cm, 25号,
    Ⅱ级/Ⅱ级, 8 Φ25 on both faces. The bound 14.5·40·35²/2/1250 = 284.20. The bars take the whole
    force (x = 0 < 2a'): 340·39.27·30/1250 = 320.44; without the compression bars the zone
    23.02 cm is held at 19.25: 226.65."""
    Ra, Rg, b, h0, ac = 14.5, 340.0, 40.0, 35.0, 5.0
    bound = Ra * b * h0 * h0 / 2 / 1250
    mu = check(Ra, Rg, 0.55, b, h0, 0, 0, 8, 25, 8, 25, ac)
    bare = check(Ra, Rg, 0.55, b, h0, 0, 0, 8, 25)
    return half_up(bound, 2), half_up(mu[0], 2), half_up(bare[0], 2), bare[1]


def case_s():
    """A flange thinner than 2a': T B1 100, H1 6, web 20, H 30, a 4, a' 6 cm, 25号, Ⅱ级/Ⅱ级, M 200.
    h0 = 26, ξjg·h0 = 14.3 ≥ 2a' = 12 > H1. The concrete at 14.3 cm carries less than M: A'g and Ag
    designed there. The check of 31 Φ12 with 1 Φ20 (x ≥ 2a'), with 1 Φ25, 2 Φ20 or 1 Φ34 (x < 2a':
    about the bars alone 190.73, the flange's concrete above them lost; counted up to the force that
    holds the zone at 2a', 207.43) and with none (held at 14.3 cm, 190.60)."""
    Ra, Rg, b, h0, B1, H1, ac, M = 14.5, 340.0, 20.0, 26.0, 100.0, 6.0, 6.0, 200.0
    ag, agc, rc = design(Ra, Rg, 0.55, b, h0, B1, H1, M, ac=ac)
    t = 31 * PI * 0.36 * Rg
    some = (t - Ra * (b * 2 * ac + (B1 - b) * H1)) / Rg
    by_hand = (Ra * (b * 2 * ac * (h0 - ac) + (B1 - b) * H1 * (h0 - H1 / 2)) + Rg * some * (h0 - ac)) / 1250
    checks = [(nc, dc, half_up(check(Ra, Rg, 0.55, b, h0, B1, H1, 31, 12, nc, dc, ac)[0], 2))
              for nc, dc in ((1, 20), (1, 25), (2, 20), (1, 34), (0, 0))]
    return listed(ag, agc, rc), half_up(t * (h0 - ac) / 1250, 2), round(some, 3), half_up(by_hand, 2), checks, \
        all_pass(Ra, Rg, 0.55, b, h0, B1, H1, M, ac, listed(ag, agc, rc))


def case_t():
    """A flange deeper than the limit depth: T B1 60, H1 30, web 20, H 50, a 5, a' 4 cm, 25号,
    Ⅱ级/Ⅱ级. h0 = 45, ξjg·h0 = 24.75 < H1. Design M 600: the zone in the flange, x = 27.65 cm, is
    held at 24.75, a rectangle 60 wide carrying 562.00: A'g and Ag designed there. The check of
    15 Φ25 (zone in the flange) and 16 Φ25 (in the web) without compression bars: both held at 24.75
    within the flange, 562.00."""
    Ra, Rg, b, h0, B1, H1, ac, M = 14.5, 340.0, 20.0, 45.0, 60.0, 30.0, 4.0, 600.0
    x = h0 - math.sqrt(h0 * h0 - 2500 * M / (Ra * B1))
    conc = Ra * B1 * 24.75 * (h0 - 24.75 / 2)
    agc = (1250 * M - conc) / (Rg * (h0 - ac))
    ag = (Ra * B1 * 24.75 + Rg * agc) / Rg
    assert max(abs(u - v) for u, v in zip((ag, agc), design(Ra, Rg, 0.55, b, h0, B1, H1, M, ac=ac))) < 1e-9
    rows = listed(ag, agc, Rg)
    return round(x, 2), half_up(conc / 1250, 2), rows[0], rows[2], \
        [half_up(check(Ra, Rg, 0.55, b, h0, B1, H1, n, 25)[0], 2) for n in (15, 16)], \
        all_pass(Ra, Rg, 0.55, b, h0, B1, H1, M, ac, rows)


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
    print("o", case_o())
    print("p", case_p())
    print("q", case_q())
    print("r", case_r())
    print("s", case_s())
    print("t", case_t())
