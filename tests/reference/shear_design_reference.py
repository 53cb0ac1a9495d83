"""Reference values of the shear reinforcement design (frmjljs), computed independently
of the program: the worked example's inputs with Q0 = 150 kN (T-beam), printed as the
report writes them; then stirrups at the edge of carrying anything: the thinnest bars and
the reinforcement ratios whose leg area (cut to 4 decimals) or spacing (cut to 3 decimals)
still lists above 0. Run: python3 shear_design_reference.py"""
import math

PI = 3.1415926
AREAS = [(12, 1.131), (14, 1.539), (16, 2.011), (18, 2.545), (20, 3.142), (22, 3.801),
         (24, 4.524), (25, 4.909), (28, 6.157), (30, 7.069), (32, 8.043)]


def cut(x, n):
    return math.floor(x * 10 ** n) / 10 ** n


def design(q0, qh=60.0, L=20.0, b=0.2, h=1.3, p=1.5, am=0.1, as_=0.05, ac=0.04, R=25, rl=1.55,
           rg=340.0, rgk=240.0, n=2, d=8):
    half, b, h = 50 * L, 100 * b, 100 * h
    h0m, h0s, ac = h - 100 * am, h - 100 * as_, 100 * ac
    qmax = 0.051 * math.sqrt(R) * b * h0m
    qmin = 0.038 * rl * b * h0s
    qp = q0 - (q0 - qh) * h / half / 2
    lb = half * (q0 - 0.6 * qp) / (q0 - qh)
    z = h0m - ac
    m = math.floor((lb - h / 2) / h0s + 1.5)
    rows = []
    for i in range(1, m + 1):
        qw = 0.4 * qp if i == 1 else (q0 - 0.6 * qp) * (lb - (i - 1) * z) / lb
        aw = qw / rg / math.sin(PI / 4) / 0.06
        counts = []
        for dia, a in AREAS:
            if rg == 340 and dia in (24, 30):
                counts.append(0)
            elif rg == 340 and dia in (28, 32):
                counts.append(math.floor(aw * 3.4 / a / 3.2 + 0.9))
            else:
                counts.append(math.floor(aw / a + 0.9))
        rows.append((cut(aw, 4), counts))
    av = PI * (d / 2000) ** 2 * 10000
    h0 = (h0s + h0m) / 2
    s = 0.0033 * (2 + p) * math.sqrt(R) * n * av * rgk * b * h0 ** 2 / qp ** 2
    s = min(s, n * av / (0.0018 * b))
    return qmax, qmin, qp, lb, m, rows, cut(av, 4), cut(s, 3)


def rising_diagram(q0=467.0, qh=500.0, L=20.0, h=1.3):
    """A mid-span shear above the support shear: the bent-up bars would carry 0.4·Q′ at the
    support, but their length Lb is negative and the row count below 1, so that a design
    would list stirrups alone. Returns Q′, 0.4·Q′, Lb and Int((Lb − h/2)/h0s + 1.5)."""
    half, h = 50 * L, 100 * h
    h0s = h - 5
    qp = q0 - (q0 - qh) * h / half / 2
    lb = half * (q0 - 0.6 * qp) / (q0 - qh)
    return qp, 0.4 * qp, lb, math.floor((lb - h / 2) / h0s + 1.5)


if __name__ == "__main__":
    for q0 in (300.0, 150.0):
        qmax, qmin, qp, lb, m, rows, av, s = design(q0)
        print(f"Q0={q0}: Qmax={qmax} Qmin={qmin} Q'={qp} Lb={lb} m={m} av={av} S={s}")
        for aw, counts in rows:
            print("  ", f"{aw:08.4f}", counts)

    print("Q0 467, Q1/2 500: Q', bent-up share, Lb, rows =", rising_diagram())

    # Stirrups at the edge: the leg area lists as 0 below d = sqrt(0.0001·400/π) mm, the
    # spacing (the least-ratio one, 27.925·(d/8)² here) much later; a ratio p close to −2
    # leaves the strength spacing 0.0033·(2 + p)·… alone near 0 with an ordinary bar.
    print("thinnest bar with a listed leg area: d = %.6f mm" % math.sqrt(0.0001 * 400 / PI))
    for d in (0.12, 0.11, 0.05, 0.001):
        *_, av, s = design(300.0, d=d)
        print(f"d={d}: av={av} S={s}")
    for p in (-1.9999, -1.99999, -3):
        *_, av, s = design(300.0, p=p)
        print(f"p={p}: av={av} S={s}")
