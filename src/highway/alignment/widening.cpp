/*
 * Computes the widening and the edge and centre heights at one station of a curve, then formats
 * them as list lines. widening() places the station, measures x from the nearer end, and fixes the
 * widening before the heights, because the inner edge height reaches out over it. The heights then
 * follow one of two rotation branches, each split into transition and full curve. wideningLines()
 * only prints a finished result.
 */
#include "highway/alignment/widening.h"

#include "common/calc_error.h"
#include "common/number_rules.h"

namespace kc::highway::alignment {

WideningResult widening(const WideningInputs& in)
{
    WideningResult r;
    // Written as a negated range test so that a NaN station also returns the zero result with
    // onCurve false.
    if (!(in.ZH <= in.L && in.L <= in.HZ))
        return r;
    r.onCurve = true;
    const double J = in.J, B = in.B, iy = in.iy, ic = in.ic, ij = in.ij, Lc = in.Lc;
    // Near HZ the station is measured back from HZ; this wins on a curve shorter than 2·Lc.
    r.x = in.L > in.HZ - Lc ? in.HZ - in.L : in.L - in.ZH;
    const double x = r.x;

    r.bj = in.W;
    if (x < Lc) {
        const double k = checkedDiv(x, Lc);
        // Halfway in, k = 0.5 gives W·0.5 linearly but W·(0.5 − 0.1875) = 0.3125·W by the quartic;
        // both reach W at k = 1.
        r.bj = in.widening == WideningRule::Linear ? in.W * k : in.W * (4 * k * k * k - 3 * k * k * k * k);
    }
    const double bj = r.bj;

    if (in.rotation == RotationAxis::InnerEdge) {
        r.x0 = checkedDiv(Lc * ic, iy);
        if (x <= Lc) {
            const double f = checkedDiv(x, Lc);
            r.Hcw = (ij - ic) * J + f * (iy * (B + J) + ic * J);
            // Both cases meet at x0, where f = ic/iy makes iy·(B/2)·f equal to ic·B/2.
            r.Hcz = x <= r.x0 ? ij * J + ic * B / 2 : ij * J + iy * (B / 2) * f;
            r.Hcl = x <= r.x0 ? ij * J - ic * (J + bj) : ij * J - iy * (J + bj) * f;
        } else {
            r.Hcw = ij * J + iy * (B + J);
            r.Hcz = ij * J + iy * B / 2;
            r.Hcl = ij * J - iy * (J + bj);
        }
    } else {
        r.x0 = checkedDiv(Lc * 2 * ic, ic + iy);
        if (x <= Lc) {
            const double f = checkedDiv(x, Lc);
            r.Hcw = (ij - ic) * J + f * (ic + iy) * (B / 2 + J);
            r.Hcz = ij * J + ic * B / 2;
            r.Hcl = x <= r.x0 ? ij * J - ic * (J + bj) : ij * J + ic * B / 2 - iy * (B / 2 + J + bj) * f;
        } else {
            r.Hcw = ij * J + ic * B / 2 + iy * (B / 2 + J);
            r.Hcz = ij * J + ic * B / 2;
            r.Hcl = ij * J + ic * B / 2 - iy * (B / 2 + J + bj);
        }
    }
    for (double v : {r.x0, r.bj, r.Hcw, r.Hcz, r.Hcl})
        checkedFinite(v);
    return r;
}

QStringList wideningLines(const WideningInputs& in, const WideningResult& r)
{
    return {
        QStringLiteral("    中桩桩号        L  ＝") + numberText(in.L),
        QStringLiteral("    加宽值          Bj ＝") + numberText3(r.bj),
        QStringLiteral("    路基外侧超高值  Hcw＝") + numberText3(r.Hcw),
        QStringLiteral("    路中线超高值    Hcz＝") + numberText3(r.Hcz),
        QStringLiteral("    路基内侧超高值  Hcl＝") + numberText3(r.Hcl),
        QString(),
    };
}

}  // namespace kc::highway::alignment
