"""Reference values of the construction-stage stresses (frmsgjdyl), computed independently
of the program: the neutral axis from the first moment of the transformed section by
bisection (not the closed-form root), then I, the stresses cut to 3 decimals.
Run: python3 construction_stage_reference.py"""
import math


def cut(x):
    return math.floor(x * 1000) / 1000


def bisect(f, lo, hi):
    for _ in range(200):
        mid = (lo + hi) / 2
        if (f(lo) < 0) == (f(mid) < 0):
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def rectangle(n, h, b, Ag, Agc, a, ac, M):
    Ag, Agc, a, ac = Ag / 1e4, Agc / 1e4, a / 100, ac / 100
    h0 = h - a
    # first moment about the axis: b x²/2 + n A'g (x − a') − n Ag (h0 − x) = 0
    x = bisect(lambda x: b * x * x / 2 + n * Agc * (x - ac) - n * Ag * (h0 - x), 0, h0)
    I = n * Ag * (h0 - x) ** 2 + n * Agc * (x - ac) ** 2 + b * x ** 3 / 3
    return x, cut(M * x / I), cut(n * M * (h0 - x) / I), cut(n * M * (x - ac) / I)


def tee(n, h, b, hi, bi, Ag, a, M):
    Ag, a = Ag / 1e4, a / 100
    h0 = h - a

    def s(x):  # first moment of the compressed concrete less the transformed steel
        web = (bi - b) * (x - hi) ** 2 / 2 if x > hi else 0
        return bi * x * x / 2 - web - n * Ag * (h0 - x)
    x = bisect(s, 0, h0)
    I = n * Ag * (h0 - x) ** 2 + bi * x ** 3 / 3 - ((bi - b) * (x - hi) ** 3 / 3 if x > hi else 0)
    return x, cut(M * x / I), cut(n * M * (h0 - x) / I), 0


if __name__ == "__main__":
    print(rectangle(10, 0.5, 0.3, 10, 0, 4, 4, 50))
    print(rectangle(10, 0.5, 0.3, 10, 0, 4, 4, 100))
    print(rectangle(10, 0.5, 0.3, 10, 5, 4, 4, 50))
    print(tee(10, 1.0, 0.2, 0.2, 1.6, 20, 5, 400))
    print(tee(10, 1.0, 0.2, 0.12, 1.6, 40, 6, 800))
