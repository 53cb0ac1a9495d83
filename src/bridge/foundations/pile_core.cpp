/*
 * Computes the bending behaviour of a laterally loaded pile by the m-method, from truncated power
 * series. The stiffness comes first: calculatedWidth() gives b1, deformationCoefficient() turns it
 * into α and αh, and groupPileStiffness() chains the two. freeTipCoefficients() then takes αh, and
 * its result goes with the same α into pileMomentAt() and scourLineDisplacement(). The functions
 * share no mutable state, and inputs they refuse are thrown as CalcError.
 */
#include "bridge/foundations/pile_core.h"

#include "common/limit_compare.h"
#include "common/angles_and_lists.h"
#include "common/calc_error.h"

#include <array>
#include <cmath>

namespace kc::bridge::foundations {

namespace {

// 16! … 34! as the series take them: rounded to 10 significant digits.
constexpr std::array<double, 19> RoundedFactorials = {
    2.092278989e13, 3.556874281e14, 6.402373706e15, 1.216451004e17, 2.432902008e18,
    5.109094217e19, 1.124000728e21, 2.585201674e22, 6.204484017e23, 1.551121004e25,
    4.032914611e26, 1.088886945e28, 3.048883446e29, 8.841761994e30, 2.652528598e32,
    8.222838654e33, 2.631308369e35, 8.683317619e36, 2.952327990e38,
};

// The numerators P(1) … P(K) of the four families: products 1·6·11…, 2·7·12…, 3·8…, 4·9…
constexpr std::array<std::array<double, 7>, 4> Numerators = {{
    {1, 6, 66, 1056, 22176, 576576, 17873856},
    {2, 14, 168, 2856, 62832, 1696464, 54286848},
    {3, 24, 312, 5616, 129168, 3616704, 0},
    {4, 36, 504, 9576, 229824, 6664896, 0},
}};

// One influence function of family s (A 0, B 1, C 2, D 3) and index i (3 or 4).
double influence(int s, int i, double z)
{
    const int e0 = s - (i - 1);
    // Seven terms take the powers up to 34 (B3: 5·7 − 1), the last factorial seriesFactorial()
    // has. A seventh term of C3 would need 35!, so C and D stop at six and the zeros ending their
    // rows are never read.
    const int terms = s < 2 ? 7 : 6;  // whatever the index and whatever z
    double sum = 0;
    if (e0 >= 0)  // the leading term z^e0/e0!: 1 or z
        sum = e0 == 0 ? 1.0 : z;
    for (int k = 1; k <= terms; ++k) {
        const int power = 5 * k + e0;
        double zPower = 1;
        for (int j = 0; j < power; ++j)
            zPower *= z;
        // For A3, e0 is −2, so the series starts −z³/3! + 6·z⁸/8!.
        const double term = Numerators[s][k - 1] * zPower / seriesFactorial(power);
        sum += (k % 2 == 0 ? term : -term);
    }
    return checkedFinite(sum);
}

}  // namespace

double seriesFactorial(int n)
{
    if (n < 0 || n > 34)
        throw CalcError("factorial outside the series");
    if (n >= 16)
        return RoundedFactorials[n - 16];
    double f = 1;
    for (int k = 2; k <= n; ++k)
        f *= k;  // exact in a double up to 15! (and well beyond)
    return f;
}

// For d = 1, L = 2.5 and two rows, L1 = 1.5 lies under 0.6·h1 = 3.6, so k = 0.6 + 0.4·1.5/3.6 ≈
// 0.767 and b1 ≈ 1.38. With six piles and B = 6 the total 8.28 exceeds B + 1 = 7, and b1 drops to
// 7/6.
double calculatedWidth(double d, double L, double rows, double n, double B)
{
    const double L1 = L - d;  // clear distance between neighbouring piles
    const double h1 = 3 * (d + 1);
    double k = 1;
    if (L1 < 0.6 * h1) {
        double b2 = 0;
        if (rows == 1)
            b2 = 1.0;
        else if (rows == 2)
            b2 = 0.6;
        else if (rows == 3)
            b2 = 0.5;
        else if (rows >= 4)
            b2 = 0.45;
        k = b2 + (1 - b2) * checkedDiv(L1, 0.6 * h1);
        if (d < 1)
            k = 1;
    }
    double b1 = checkedFinite(0.9 * (1 + checkedDiv(1, d)) * k * d);
    if (n * b1 > B + 1)
        b1 = checkedDiv(B + 1, n);
    if (rows >= 2 && b1 > 2 * d)
        b1 = 2 * d;
    return b1;
}

PileStiffness deformationCoefficient(double m, double b1, double Eh, double d, double h)
{
    PileStiffness s;
    s.I = checkedFinite(ShortPi * d * d * d * d / 64);
    s.EI = checkedFinite(0.67 * Eh * s.I);
    const double base = checkedDiv(m * b1, s.EI);
    if (base < 0)
        throw CalcError("negative base under the fifth root");
    s.alpha = checkedPow(base, 0.2);
    s.alphaH = checkedFinite(s.alpha * h);
    return s;
}

bool isPileCount(double count)
{
    // Infinity equals its own floor, so it needs the finite test; NaN already fails the first
    // comparison.
    return count >= 1 && std::isfinite(count) && count == std::floor(count);
}

double memberLength(double upperEnd, double lowerEnd)
{
    const double length = checkedFinite(upperEnd - lowerEnd);
    if (length < 0)
        throw CalcError("upper end below the lower end");
    return length;
}

GroupPileStiffness groupPileStiffness(double d, double L, double rows, double n, double B, double m, double Eh,
                                      double h)
{
    // The counts are checked before calculatedWidth(), which picks b2 by rows and can divide by n.
    if (!isPileCount(rows) || !isPileCount(n))
        throw CalcError("no pile count");
    GroupPileStiffness s;
    s.b1 = calculatedWidth(d, L, rows, n, B);
    s.pile = deformationCoefficient(m, s.b1, Eh, d, h);
    return s;
}

bool elasticPileCondition(double alphaH)
{
    return exceedsLimit(alphaH, 2.5);
}

InfluenceValues pileInfluenceFunctions(double z)
{
    InfluenceValues v;
    v.A3 = influence(0, 3, z);
    v.B3 = influence(1, 3, z);
    v.C3 = influence(2, 3, z);
    v.D3 = influence(3, 3, z);
    v.A4 = influence(0, 4, z);
    v.B4 = influence(1, 4, z);
    v.C4 = influence(2, 4, z);
    v.D4 = influence(3, 4, z);
    return v;
}

FreeTipCoefficients freeTipCoefficients(double alphaH)
{
    // Written as a negated range so that NaN is refused too.
    if (!(alphaH >= 0 && alphaH <= MaxReducedLength))
        throw CalcError("reduced embedded length outside the series' range");
    const InfluenceValues v = pileInfluenceFunctions(alphaH);
    // The quotients below make the moment vanish at the tip: put into pileMomentAt() with z = αh,
    // they bring AM and BM to 0, apart from rounding. At αh = 0 delta itself is 0.
    const double delta = v.A3 * v.B4 - v.A4 * v.B3;
    FreeTipCoefficients c;
    c.Ax = checkedDiv(v.B3 * v.D4 - v.B4 * v.D3, delta);
    c.Bx = checkedDiv(v.B3 * v.C4 - v.B4 * v.C3, delta);
    c.Aphi = checkedDiv(v.A3 * v.D4 - v.A4 * v.D3, delta);
    c.Bphi = checkedDiv(v.A3 * v.C4 - v.A4 * v.C3, delta);
    return c;
}

// z is the depth times α, not metres, while c belongs to the pile's full αh. At z = 0, AM is 0 and
// BM is 1, so the result is M0.
double pileMomentAt(double z, double alpha, double H0, double M0, const FreeTipCoefficients& c)
{
    const InfluenceValues v = pileInfluenceFunctions(z);
    const double AM = v.A3 * c.Ax - v.B3 * c.Aphi + v.D3;
    const double BM = v.A3 * c.Bx - v.B3 * c.Bphi + v.C3;
    return checkedFinite(checkedDiv(H0 * AM, alpha) + M0 * BM);
}

GroundLineMotion scourLineDisplacement(double alpha, double EI, double H0, double M0, const FreeTipCoefficients& c)
{
    GroundLineMotion g;
    const double a2EI = alpha * alpha * EI;
    g.x0 = checkedFinite(checkedDiv(H0 * c.Ax, alpha * a2EI) + checkedDiv(M0 * c.Bx, a2EI));
    g.phi0 = checkedFinite(-(checkedDiv(H0 * c.Aphi, a2EI) + checkedDiv(M0 * c.Bphi, alpha * EI)));
    return g;
}

}  // namespace kc::bridge::foundations
