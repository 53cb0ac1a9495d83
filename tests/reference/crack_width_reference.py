"""Reference values of the crack-width check (frmswgjkl), computed independently of the
program: the least bar count and its width of each arrangement (bars laid singly, a welded
cage of the n bars with de = 4·As/u, bundles of one bar with de the mean of their
sqrt(1.27324·Ab)), and a girder of a day's design. Run: python3 crack_width_reference.py"""
import math


def width(As, de, M1=500, M2=300, M3=400, h0=100, b=20, hf=0, bf=0, C1=1.0):
    Ms = 0.8 * (M1 + M3) if M1 + M2 < 0.8 * (M1 + M3) else M1 + M2
    C2 = 1 + M1 / Ms / 2
    C3 = 1.15 if hf <= 0 else 1.0
    sg = Ms * 1e6 / 8.7 / As / h0
    Ae = b * h0 + (bf - b) * hf
    mu = min(0.1 * As / Ae, 0.2)
    mu = max(mu, 0.06)
    return C1 * C2 * C3 * (sg / 200000) * (30 + de) / (0.28 + mu)


def group_de(arrangement, d, n):
    a = 0.7854 * d * d
    if arrangement == "cage":
        return 4 * (n * a) / (n * 3.1415926 * d)
    if arrangement == "bundle":
        diameters = [math.sqrt(1.27324 * a)] * n
        return sum(diameters) / n
    return d


def search(d=25, k=1, arrangement="dispersed", **kw):
    n = 0
    while True:
        n += 1
        w = width(n * 0.7854 * d * d, group_de(arrangement, d, n), **kw)
        if w <= 0.2 * k:
            return n, w


def half_up(x, n):
    return math.floor(x * 10 ** n + 0.5) / 10 ** n


if __name__ == "__main__":
    for label, args in [("normal, deformed", dict()), ("severe", dict(k=0.5)), ("plain", dict(C1=1.4)),
                        ("Ms from M3, hf 10 bf 60", dict(M1=100, M2=50, M3=400, hf=10, bf=60)),
                        ("wide web 200", dict(b=200))]:
        n, w = search(**args)
        print(label, n, half_up(w, 7))
    for arrangement in ("cage", "bundle"):
        for label, args in [("normal", dict()), ("severe", dict(k=0.5)), ("plain", dict(C1=1.4))]:
            n, w = search(arrangement=arrangement, **args)
            print(arrangement, label, n, half_up(w, 7))
    # The one-bar widths the window used to state for a cage and a bundle.
    a = 0.7854 * 625
    print("one-bar cage", half_up(width(a, 4 * a / (3.1415926 * 25)), 7))
    print("one-bar bundle", half_up(width(a, math.sqrt(1.27324 * a)), 7))
    # A girder: 9 bars of 32 mm designed, h0 118, web 18, tension flange 14 x 160; M1 730,
    # M2 660, M3 420 (Ms = 1390, steel stress of one bar about 1683 MPa).
    girder = dict(d=32, M1=730, M2=660, M3=420, h0=118, b=18, hf=14, bf=160)
    for arrangement in ("dispersed", "cage", "bundle"):
        n, w = search(arrangement=arrangement, **girder)
        print("girder", arrangement, n, half_up(w, 7))
    a32 = 0.7854 * 32 * 32
    print("girder one-bar stress", 1390 * 1e6 / 8.7 / a32 / 118)
