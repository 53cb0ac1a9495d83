// Widening and superelevation: the edge cases of the calculator, the failures, values against
// tests/reference/alignment_reference.py and independent checks of the run-in formulas.
#include "highway/alignment/widening.h"
#include "gtest_lines.h"

#include "common/calc_error.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::highway::alignment;

namespace {

// ZH 100.3, HZ 300.7, Lc 45, W 1.2, iy 6 %, ic 2 %, ij 3 %, B 7.5, J 0.8.
WideningInputs road(double L, WideningRule w, RotationAxis r)
{
    // Rates are fractions here, so 6 % is 0.06. The curve is 200.4 long and the two run-ins take
    // 45 each, which leaves the full section from 145.3 to 255.7; the tests that use L = 200
    // depend on that.
    WideningInputs in;
    in.ZH = 100.3;
    in.HZ = 300.7;
    in.Lc = 45;
    in.W = 1.2;
    in.iy = 0.06;
    in.ic = 0.02;
    in.ij = 0.03;
    in.B = 7.5;
    in.J = 0.8;
    in.L = L;
    in.widening = w;
    in.rotation = r;
    return in;
}

constexpr auto Linear = WideningRule::Linear;
constexpr auto Parabola = WideningRule::Parabola;
constexpr auto Inner = RotationAxis::InnerEdge;
constexpr auto Centre = RotationAxis::CentreLine;

}  // namespace

// Both stations lie on the entry run-in past x0 = 15: x = 21 and x = 42.8. At x = 21 the linear
// widening is 1.2·21/45 = 0.56. The widening rule shows only in Bj and Hcl, the rotation axis only
// in the three heights.
TEST(Widening, ReferenceStations)
{
    struct Row {
        double L;
        WideningRule w;
        RotationAxis r;
        const char *bj, *hcw, *hcz, *hcl;
    };
    // reference
    const Row rows[] = {
        {121.3, Linear, Inner, " .56", " .248", " .129", "-.014"},
        {121.3, Linear, Centre, " .56", " .178", " .099", "-.003"},
        {121.3, Parabola, Inner, " .317", " .248", " .129", "-.007"},
        {121.3, Parabola, Centre, " .317", " .178", " .099", " .002"},
        {143.1, Linear, Inner, " 1.141", " .497", " .238", "-.087"},
        {143.1, Linear, Centre, " 1.141", " .354", " .099", "-.226"},
        {143.1, Parabola, Inner, " 1.184", " .497", " .238", "-.089"},
        {143.1, Parabola, Centre, " 1.184", " .354", " .099", "-.228"},
    };
    for (const Row& row : rows) {
        const WideningInputs in = road(row.L, row.w, row.r);
        const QStringList lines = wideningLines(in, widening(in));
        // The exact comparison holds because row.L comes from the same literal. A row with a third
        // station would be labelled 143.1 here, so it needs its own text.
        const QString station = row.L == 121.3 ? QStringLiteral(" 121.3") : QStringLiteral(" 143.1");
        kc::test::expectLines(lines, {QStringLiteral("    中桩桩号        L  ＝") + station,
                                      QStringLiteral("    加宽值          Bj ＝") + row.bj,
                                      QStringLiteral("    路基外侧超高值  Hcw＝") + row.hcw,
                                      QStringLiteral("    路中线超高值    Hcz＝") + row.hcz,
                                      QStringLiteral("    路基内侧超高值  Hcl＝") + row.hcl, QString()});
    }
}

TEST(Widening, OffTheCurveEverythingIsZero)
{
    // One station just before ZH = 100.3 and one just past HZ = 300.7.
    for (double L : {100.0, 300.8}) {
        const WideningInputs in = road(L, Linear, Inner);
        const WideningResult r = widening(in);
        EXPECT_FALSE(r.onCurve);
        const QStringList lines = wideningLines(in, r);
        EXPECT_EQ(lines[1], QStringLiteral("    加宽值          Bj ＝ 0"));
        EXPECT_EQ(lines[4], QStringLiteral("    路基内侧超高值  Hcl＝ 0"));
    }
    // Off the curve nothing is divided: iy = 0 fails only on the curve.
    WideningInputs in = road(50, Linear, Inner);
    in.iy = 0;
    EXPECT_NO_THROW(widening(in));
}

// At ZH x is exactly 0, so Bj is compared without a tolerance. The heights are Hcw = 0.008, Hcz =
// 0.099 and Hcl = 0.008, the same for both axes because the rotation has not begun.
TEST(Widening, AtZhTheNormalSection)
{
    for (RotationAxis rot : {Inner, Centre}) {
        const WideningInputs in = road(100.3, Parabola, rot);
        const WideningResult r = widening(in);
        EXPECT_EQ(r.bj, 0);
        EXPECT_NEAR(r.Hcw, (0.03 - 0.02) * 0.8, 1e-12);
        EXPECT_NEAR(r.Hcz, 0.03 * 0.8 + 0.02 * 7.5 / 2, 1e-12);
        EXPECT_NEAR(r.Hcl, 0.03 * 0.8 - 0.02 * 0.8, 1e-12);
    }
}

TEST(Widening, SymmetricAboutTheCurveAndFullAtLc)
{
    for (WideningRule w : {Linear, Parabola}) {
        for (RotationAxis rot : {Inner, Centre}) {
            // Each d is below Lc = 45, so both stations stay on their run-ins: a is d past ZH, b
            // is d before HZ.
            for (double d : {0.0, 3.7, 12.5, 30.0, 44.9}) {
                const WideningResult a = widening(road(100.3 + d, w, rot));
                const WideningResult b = widening(road(300.7 - d, w, rot));
                EXPECT_NEAR(a.bj, b.bj, 1e-9);
                EXPECT_NEAR(a.Hcw, b.Hcw, 1e-9);
                EXPECT_NEAR(a.Hcz, b.Hcz, 1e-9);
                EXPECT_NEAR(a.Hcl, b.Hcl, 1e-9);
            }
            // At x = Lc the run-in formulas reach the full values of the curve.
            const WideningResult atLc = widening(road(100.3 + 45, w, rot));
            // L = 200 is 99.7 from ZH and 100.7 from HZ, more than Lc from both, so it gives the
            // full section. The subtraction at 145.3 may round to either side of 45, and both
            // branches have to agree within the tolerance.
            const WideningResult inside = widening(road(200, w, rot));
            EXPECT_NEAR(atLc.bj, 1.2, 1e-12);
            EXPECT_NEAR(atLc.Hcw, inside.Hcw, 1e-12);
            EXPECT_NEAR(atLc.Hcz, inside.Hcz, 1e-12);
            EXPECT_NEAR(atLc.Hcl, inside.Hcl, 1e-12);
        }
    }
    // The inner-edge full value Hcw = ij·J + iy·(B + J).
    EXPECT_NEAR(widening(road(145.3, Linear, Inner)).Hcw, 0.03 * 0.8 + 0.06 * (7.5 + 0.8), 1e-12);
}

TEST(Widening, InnerEdgeFormulasMeetAtX0)
{
    // x0 = Lc·ic/iy = 15: the two Hcz and the two Hcl formulas give the same value there.
    const double x0 = 45 * 0.02 / 0.06;
    const WideningResult at = widening(road(100.3 + x0, Linear, Inner));
    EXPECT_NEAR(at.x0, 15, 1e-12);
    const double e = 1e-7;
    const WideningResult before = widening(road(100.3 + x0 - e, Linear, Inner));
    const WideningResult after = widening(road(100.3 + x0 + e, Linear, Inner));
    // The two stations are 2e-7 apart and Hcz climbs about 0.005 per metre past x0, so a
    // continuous line moves by about 1e-9. The limit 1e-8 lets that through and still catches a
    // step between the formulas.
    EXPECT_NEAR(before.Hcz, after.Hcz, 1e-8);
    EXPECT_NEAR(before.Hcl, after.Hcl, 1e-8);
    // Hcz at x0 is still the 0.099 it has at ZH: about the inner edge, the centre line starts to
    // rise only after x0.
    EXPECT_NEAR(at.Hcz, 0.03 * 0.8 + 0.02 * 7.5 / 2, 1e-12);
}

TEST(Widening, HalfWayThroughTheTransition)
{
    // k = 0.5: W/2 linear, (4/8 − 3/16)·W = 0.3125·W by the parabola.
    EXPECT_NEAR(widening(road(100.3 + 22.5, Linear, Centre)).bj, 0.6, 1e-12);
    EXPECT_NEAR(widening(road(100.3 + 22.5, Parabola, Centre)).bj, 0.3125 * 1.2, 1e-12);
}

TEST(Widening, DivisionsFail)
{
    WideningInputs noRate = road(200, Linear, Inner);
    noRate.iy = 0;  // x0 = Lc·ic/iy, computed on the curve even where it is not used
    EXPECT_THROW(widening(noRate), kc::CalcError);
    WideningInputs cancelling = road(200, Linear, Centre);
    // iy = −0.02 makes ic + iy zero. x0 would be 45·0.02/(−0.02) = −45, a finite number, so the
    // failure does not come from x0 as it does in the case above.
    cancelling.iy = -cancelling.ic;
    EXPECT_THROW(widening(cancelling), kc::CalcError);
    WideningInputs noTransition = road(100.3, Linear, Centre);
    noTransition.Lc = 0;  // x = 0 ≤ Lc: x/Lc is 0/0
    EXPECT_THROW(widening(noTransition), kc::CalcError);
}
