/*
 * Solves a spiral curve from the values a mode takes as given, then computes stake offsets along
 * it. inverseModePart() checks the input, turns the deflection into radians and picks a closed
 * solution for the convex modes or a fixed-point iteration for the others. Each solver starts from
 * a copy of the held state and returns a new one with its printed lines, so a failure changes
 * nothing. appendInverseStakes() later walks the stations of that state and writes into it. Inputs
 * that give no curve end as CalcError or as a notice.
 */
#include "highway/curves/inverse_spiral.h"

#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "common/number_rules.h"
#include "highway/curves/curve_geometry.h"

#include <cmath>
#include <optional>

namespace kc::highway::curves {

namespace {

// π as this calculator takes it, to ten decimals.
constexpr double TenDecimalPi = 3.1415926536;

// A fixed-point iteration: the test before each update, the value before the first one
// counting as 0.
template <typename Update>
double settle(double start, int maxIterations, Update update)
{
    // Because the first comparison is with 0, a start within 0.0001 of zero is returned without
    // any update.
    double previous = 0;
    // Every value passes checkedFinite() because a NaN makes the loop's comparison false and would
    // look like a settled result.
    double value = checkedFinite(start);
    int updates = 0;
    while (std::fabs(value - previous) > 0.0001) {
        // Exactly maxIterations updates are allowed. With a limit of 50, the 51st attempt throws.
        if (++updates > maxIterations)
            throw CalcError("inverse iteration does not settle");
        previous = value;
        value = checkedFinite(update(value));
    }
    return value;
}

// A solved mode: the new held curve and what its lines print besides it.
struct SolvedCurve {
    // Begins as a copy of the held curve, so fields a mode does not set keep their earlier values;
    // mode 1, for instance, leaves Ls1 and Ls2 alone.
    InverseCurveState s;
    double Th = 0, Eh = 0, Lh = 0;  // symmetric modes (Th is Th1 in mode 2)
    double Th2 = 0;                 // mode 2
};

// Mode 1: Ls = R·α, the two spirals meeting at QZ.
SolvedCurve solveSymmetricConvex(const InverseInputs& in, const InverseCurveState& held, double alpha)
{
    SolvedCurve c{held};
    const double R = in.R;
    // Each spiral turns through Ls/(2R), and the two together must use up α, hence Ls = R·α. With
    // R = 100 and α = 0.5, Ls is 50, beta0 is 0.25 and the whole curve is 100 long.
    const double Ls = checkedFinite(R * alpha);
    // A zero radius or deflection, or a negative deflection, stops here. Written as a negation,
    // the test would catch NaN too.
    if (!(Ls > 0))
        throw CalcError("convex curve without a positive spiral");
    c.s.R = R;
    c.s.Ls = Ls;
    c.s.beta0 = alpha / 2.0;
    c.s.p = shiftTwoTerm(R, Ls);
    c.s.q = tangentExtensionTwoTerm(R, Ls);
    c.Th = symmetricTangentLength(R, c.s.p, c.s.q, alpha);
    c.Eh = symmetricExternalDistance(R, c.s.p, alpha);
    c.Lh = 2.0 * Ls;
    const MainPointStations st = convexStations(in.jd, c.Th, Ls, c.Lh);
    c.s.ZH = st.ZH, c.s.HY = st.HY, c.s.QZ = st.QZ, c.s.YH = st.YH, c.s.HZ = st.HZ;
    return c;
}

// Mode 2: Ls2 = 2R·(α − Ls1/(2R)), the two spirals meeting at QZ.
SolvedCurve solveAsymmetricConvex(const InverseInputs& in, const InverseCurveState& held, double alpha)
{
    SolvedCurve c{held};
    const double R = in.R;
    const double Ls1 = in.Ls;
    const double beta1 = checkedDiv(Ls1, 2.0 * R);
    // The exit spiral takes the angle the entry spiral leaves over. With R = 100, α = 0.5 and Ls1
    // = 40, beta1 is 0.2 and Ls2 = 200 · 0.3 = 60. With Ls1 = 100 nothing is left, Ls2 is 0 and
    // the curve is refused.
    const double Ls2 = checkedFinite(2.0 * R * (alpha - beta1));
    if (!(Ls2 > 0))
        throw CalcError("second spiral not positive");
    const double p1 = shiftTwoTerm(R, Ls1);
    const double p2 = shiftTwoTerm(R, Ls2);
    const double q1 = tangentExtensionTwoTerm(R, Ls1);
    const double q2 = tangentExtensionTwoTerm(R, Ls2);
    const double th = halfDeflectionTangent(alpha);
    const double ta = checkedTan(alpha);
    // Each tangent takes the shift of the opposite spiral, and the last term corrects for the
    // difference between the shifts. With equal spirals that term vanishes and both lengths become
    // q + (R + p)·tan(α/2).
    c.Th = checkedFinite(q1 + (R + p2) * th + checkedDiv(p2 - p1, ta));
    c.Th2 = checkedFinite(q2 + (R + p1) * th + checkedDiv(p1 - p2, ta));
    c.Lh = Ls1 + Ls2;
    c.s.R = R;
    c.s.Ls1 = Ls1;
    c.s.Ls2 = Ls2;
    const MainPointStations st = convexStations(in.jd, c.Th, Ls1, c.Lh);
    c.s.ZH = st.ZH, c.s.HY = st.HY, c.s.QZ = st.QZ, c.s.YH = st.YH, c.s.HZ = st.HZ;
    return c;
}

// Modes 3, 4 and 5: a symmetric spiral-arc-spiral curve solved by fixed-point iteration;
// nothing when the spirals leave no arc.
std::optional<SolvedCurve> solveIterated(const InverseInputs& in, const InverseCurveState& held, double alpha,
                                         int maxIterations)
{
    double R = 0;
    double Ls = 0;
    const double th = halfDeflectionTangent(alpha);
    switch (in.mode) {
    case InverseMode::SpiralFromRadiusTangent:
        R = in.R;
        // Solves Th = q + (R + p)·tan(α/2) for Ls. The start ignores p and takes q as Ls/2: with R
        // = 100, Th = 50 and a half-angle tangent of 0.25 it is 2·(50 − 25) = 50. Each update then
        // puts back p and the cubic term of q.
        Ls = settle(2.0 * (in.Th - R * th), maxIterations, [&](double ls) {
            const double p = shiftTwoTerm(R, ls);
            const double t = checkedDiv(std::pow(ls, 3), 240.0 * std::pow(R, 2));
            return 2.0 * (in.Th + t - (R + p) * th);
        });
        // A spiral shorter than nothing (beyond the tolerance the iteration works to) means
        // the tangent is shorter than the circle's own: no curve.
        if (Ls < -0.0001)
            throw CalcError("negative spiral length");
        break;
    case InverseMode::RadiusFromSpiralTangent:
        Ls = in.Ls;
        // The same tangent equation solved for R. The start again drops p and takes q as Ls/2, so
        // Ls = 50, Th = 50 and a half-angle tangent of 0.25 give 25 / 0.25 = 100.
        R = settle(checkedDiv(in.Th - Ls / 2.0, th), maxIterations, [&](double r) {
            const double p = shiftTwoTerm(r, Ls);
            const double q = tangentExtensionTwoTerm(r, Ls);
            return checkedDiv(in.Th - q, th) - p;
        });
        // R is a divisor in everything below, and a negative one could settle just as well as a
        // positive one.
        if (!(R > 0))
            throw CalcError("radius not positive");
        break;
    case InverseMode::RadiusFromSpiralExternal:
    // Modes 1 and 2 and an unset mode are dealt with in inverseModePart(), so what arrives here is
    // mode 5.
    default: {
        Ls = in.Ls;
        const double c = halfDeflectionCosine(alpha);
        // The external distance is (R + p)/c − R, which rearranges to R = (Eh − p/c)/k. The start
        // leaves out p: with c = 0.8, k is 0.25, and Eh = 30 gives 120.
        const double k = checkedDiv(1.0, c) - 1.0;
        R = settle(checkedDiv(in.Eh, k), maxIterations, [&](double r) {
            const double p = shiftTwoTerm(r, Ls);
            return checkedDiv(in.Eh - checkedDiv(p, c), k);
        });
        if (!(R > 0))
            throw CalcError("radius not positive");
        break;
    }
    }
    SolvedCurve c{held};
    const double beta0 = checkedDiv(Ls, 2.0 * R);
    const double p = shiftTwoTerm(R, Ls);
    const double q = tangentExtensionTwoTerm(R, Ls);
    c.Th = symmetricTangentLength(R, p, q, alpha);
    c.Eh = symmetricExternalDistance(R, p, alpha);
    // Two spirals that turn further than α leave no room for an arc. R = 100, Ls = 60 and α = 0.5
    // give 0.5 − 0.6 < 0. Exactly zero is accepted as a curve with an arc of no length.
    if (alpha - 2.0 * beta0 < 0)
        return std::nullopt;
    // Arc plus both spirals: R = 100, Ls = 40 and α = 0.5 give 100 · 0.1 + 80 = 90.
    c.Lh = checkedFinite(R * (alpha - 2.0 * beta0) + 2.0 * Ls);
    c.s.R = R;
    c.s.Ls = Ls;
    c.s.p = p;
    c.s.q = q;
    c.s.beta0 = beta0;
    const MainPointStations st = stationsFromZh(in.jd, c.Th, Ls, c.Lh, Ls);
    c.s.ZH = st.ZH, c.s.HY = st.HY, c.s.QZ = st.QZ, c.s.YH = st.YH, c.s.HZ = st.HZ;
    return c;
}

// The lines of a symmetric mode (1, 3, 4, 5); R as typed in modes 1 and 3.
QStringList symmetricLines(const InverseInputs& in, const SolvedCurve& c, bool radiusAsRead)
{
    // JD and PJ are printed as entered and computed values through numberText3(). R belongs to
    // either group depending on the mode, which is what radiusAsRead decides.
    const InverseCurveState& s = c.s;
    QStringList l;
    l << QStringLiteral("    交点桩号JD＝") + kc::numberText(in.jd)
      << QStringLiteral("    曲线偏角PJ＝") + kc::numberText(in.pj)
      << QStringLiteral("    曲线半径 R＝") + (radiusAsRead ? kc::numberText(in.R) : kc::numberText3(s.R))
      << QStringLiteral("    缓和曲线Ls＝") + kc::numberText3(s.Ls)
      << QStringLiteral("    切线长度Th＝") + kc::numberText3(c.Th)
      << QStringLiteral("    外距长度Eh＝") + kc::numberText3(c.Eh)
      << QStringLiteral("    曲线长度Lh＝") + kc::numberText3(c.Lh)
      << QStringLiteral("            ZH＝") + kc::numberText3(s.ZH)
      << QStringLiteral("            HY＝") + kc::numberText3(s.HY)
      << QStringLiteral("            QZ＝") + kc::numberText3(s.QZ)
      << QStringLiteral("            YH＝") + kc::numberText3(s.YH)
      << QStringLiteral("            HZ＝") + kc::numberText3(s.HZ);
    return l;
}

// The lines of mode 2.
QStringList asymmetricConvexLines(const InverseInputs& in, const SolvedCurve& c)
{
    // Th1 is taken from the field Th, which the symmetric modes use for their single tangent
    // length.
    const InverseCurveState& s = c.s;
    QStringList l;
    l << QStringLiteral("    交点桩号JD ＝") + kc::numberText(in.jd)
      << QStringLiteral("    曲线偏角PJ ＝") + kc::numberText(in.pj)
      << QStringLiteral("    曲线半径 R ＝") + kc::numberText(in.R)
      << QStringLiteral("    缓和曲线Ls1＝") + kc::numberText3(s.Ls1)
      << QStringLiteral("    缓和曲线Ls2＝") + kc::numberText3(s.Ls2)
      << QStringLiteral("    切线长度Th1＝") + kc::numberText3(c.Th)
      << QStringLiteral("    切线长度Th2＝") + kc::numberText3(c.Th2)
      << QStringLiteral("    曲线长度Lh ＝") + kc::numberText3(c.Lh)
      << QStringLiteral("            ZH ＝") + kc::numberText3(s.ZH)
      << QStringLiteral("            HY ＝") + kc::numberText3(s.HY)
      << QStringLiteral("            QZ ＝") + kc::numberText3(s.QZ)
      << QStringLiteral("            YH ＝") + kc::numberText3(s.YH)
      << QStringLiteral("            HZ ＝") + kc::numberText3(s.HZ);
    return l;
}

}  // namespace

InverseDeflection inverseDeflection(double pj)
{
    const kc::DmsParts parts = kc::dmsSplit(pj);
    // The sign is put back on each part, so minutes and seconds add to the size of a negative
    // angle instead of reducing it.
    const double sign = pj < 0 ? -1.0 : 1.0;
    InverseDeflection d;
    d.degrees = sign * parts.degrees;
    d.minutes = sign * parts.minutes;
    d.seconds = sign * parts.seconds;
    // For 32.1245, read as 32°12′45″, the sum is 0.2 + 32 + 0.0125 = 32.2125 degrees, or about
    // 0.5622 radians.
    d.alpha = (d.minutes / 60.0 + d.degrees + d.seconds / 3600.0) * TenDecimalPi / 180.0;
    return d;
}

InverseModeBoxes inverseModeBoxes(InverseMode mode)
{
    // The flags stand in the order R, Ls, Th, Eh. The window shows and reads its boxes by them,
    // and inverseModePart() checks signs by them, so a new mode needs its entry here.
    switch (mode) {
    case InverseMode::SymmetricConvex:
        return {true, false, false, false};
    case InverseMode::AsymmetricConvex:
        return {true, true, false, false};
    case InverseMode::SpiralFromRadiusTangent:
        return {true, false, true, false};
    case InverseMode::RadiusFromSpiralTangent:
        return {false, true, true, false};
    case InverseMode::RadiusFromSpiralExternal:
        return {false, true, false, true};
    case InverseMode::None:
        break;
    }
    return {};
}

kc::Result<InverseModeResult> inverseModePart(const InverseInputs& in, const InverseCurveState& held,
                                              int maxIterations)
{
    // No mode chosen: no curve to work backwards, and no stakes of any other.
    if (in.mode == InverseMode::None)
        return kc::notice(InverseFailureMessage);
    // A negative radius or spiral typed into a box the mode reads is no curve (with a negative
    // deflection as well, their product would even pass as a positive spiral).
    const InverseModeBoxes boxes = inverseModeBoxes(in.mode);
    if ((boxes.R && in.R < 0) || (boxes.Ls && in.Ls < 0))
        throw CalcError("negative radius or spiral length");
    const double alpha = inverseDeflection(in.pj).alpha;
    switch (in.mode) {
    case InverseMode::SymmetricConvex: {
        // The convex solvers report failure only by throwing, so their result is used without a
        // test.
        const SolvedCurve c = solveSymmetricConvex(in, held, alpha);
        return InverseModeResult{symmetricLines(in, c, true), c.s};
    }
    case InverseMode::AsymmetricConvex: {
        const SolvedCurve c = solveAsymmetricConvex(in, held, alpha);
        return InverseModeResult{asymmetricConvexLines(in, c), c.s};
    }
    default: {
        const std::optional<SolvedCurve> c = solveIterated(in, held, alpha, maxIterations);
        // Spirals that leave no arc are an expected outcome with advice of their own, so they
        // return a notice instead of throwing.
        if (!c)
            return kc::notice(InverseNoCurveMessage);
        // Of the three iterated modes only mode 3 is given R; in the other two in.R is unread and
        // the solved radius must be printed.
        const bool radiusAsRead = in.mode == InverseMode::SpiralFromRadiusTangent;
        return InverseModeResult{symmetricLines(in, *c, radiusAsRead), c->s};
    }
    }
}

void inverseStakeOffsets(InverseCurveState& s, bool asymmetricConvex)
{
    // Takes the station from s.JZ and leaves the offsets in s.X and s.Y, so the caller must set JZ
    // first.
    const double JZ = s.JZ;
    // s.Ls is read when the lambda is called, so the branches below must switch it beforehand.
    auto spiral = [&](double l) {
        const Offsets o = spiralOffsetsThreeTermX(l, s.R, s.Ls);
        s.X = o.x;
        s.Y = o.y;
    };
    auto arc = [&](double phi) {
        // phi is the angle turned since the start of the spiral, beta0 included. q and p move the
        // circle's own offsets to the origin of the spiral.
        s.X = checkedFinite(s.q + s.R * std::sin(phi));
        s.Y = checkedFinite(s.p + s.R * (1.0 - std::cos(phi)));
    };
    // On the tangent before the curve X is the plain distance to ZH. A station exactly at ZH also
    // enters the next branch, whose result then stands.
    if (JZ <= s.ZH) {
        s.X = s.ZH - JZ;
        s.Y = 0;
    }
    // The asymmetric mode solves Ls1 and Ls2 but not Ls, so the entry length is copied in here and
    // remains in the state afterwards.
    if (s.ZH <= JZ && JZ <= s.HY) {
        if (asymmetricConvex)
            s.Ls = s.Ls1;
        spiral(JZ - s.ZH);
    }
    if (s.HY < JZ && JZ <= s.QZ)
        arc(checkedFinite(s.beta0 + checkedDiv(JZ - s.HY, s.R)));
    // From QZ on, distances run backwards from YH and then from HZ, so the second half has its
    // origin at HZ and mirrors the first. At YH itself phi equals beta0.
    if (s.QZ < JZ && JZ <= s.YH)
        arc(checkedFinite(s.beta0 + checkedDiv(s.YH - JZ, s.R)));
    if (s.YH < JZ && JZ <= s.HZ) {
        if (asymmetricConvex)
            s.Ls = s.Ls2;
        spiral(s.HZ - JZ);
    }
    // The stake table can run slightly past HZ, and such a station is measured along the exit
    // tangent.
    if (s.HZ < JZ) {
        s.X = JZ - s.HZ;
        s.Y = 0;
    }
}

QString inverseStakeRow(double jz, double x, double y)
{
    const QString jzText = kc::numberTextTrimmed(jz);
    const QString xText = kc::numberTextTrimmed(x);
    // The padding follows the length of the text: a four-character station gets one space, and
    // five or more get none.
    int pad1 = 0;
    switch (jzText.size()) {
    case 1: pad1 = 5; break;
    case 2: pad1 = 4; break;
    case 3: pad1 = 2; break;
    case 4: pad1 = 1; break;
    default: pad1 = 0; break;
    }
    // Fills X to nine characters, so "12.345" is followed by three spaces. A longer text gets none
    // and pushes Y to the right.
    const int pad2 = xText.size() >= 1 && xText.size() <= 8 ? 9 - int(xText.size()) : 0;
    return QStringLiteral("    JZ＝") + jzText + QString(pad1, QLatin1Char(' '))
           + QStringLiteral("X＝") + xText + QString(pad2, QLatin1Char(' '))
           + QStringLiteral("Y＝") + kc::numberTextTrimmed(y);
}

void appendInverseStakes(InverseCurveState& s, bool asymmetricConvex, double Lj,
                         QStringList& lines)
{
    // The row count is the curve length over the interval, rounded to the nearest whole number. A
    // length of 200 at Lj = 20 gives 10 rows, while Lj = 500 gives 0 and only the heading is
    // listed.
    const double n = std::floor(checkedDiv(s.HZ - s.ZH, Lj) + 0.5);
    // Checked before the first row is made, so a tiny interval cannot fill the list.
    if (n > MaxInverseStakeRows)
        throw CalcError("too many stake rows");
    // Starts at the first multiple of Lj beyond ZH: ZH = 105 and Lj = 20 give 20 · 5 + 20 = 120. A
    // ZH of exactly 100 also starts at 120, as the multiple at ZH itself is passed over.
    double jz = checkedFinite(Lj * std::floor(checkedDiv(s.ZH, Lj)) + Lj);
    lines << QStringLiteral("    --------加桩计算--------");
    // The counter is a double like n, which avoids a conversion. A negative interval makes n
    // negative and the loop does not run.
    for (double k = 0; k < n; k += 1) {
        s.JZ = jz;
        inverseStakeOffsets(s, asymmetricConvex);
        // Rounded in the state itself, so the held X and Y are the figures printed in the last
        // row.
        s.X = kc::roundHalfUp(s.X, 3);
        s.Y = kc::roundHalfUp(s.Y, 3);
        lines << inverseStakeRow(s.JZ, s.X, s.Y);
        jz = checkedFinite(jz + Lj);
    }
}

}  // namespace kc::highway::curves
