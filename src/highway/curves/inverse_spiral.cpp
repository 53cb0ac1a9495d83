#include "highway/curves/inverse_spiral.h"

#include "common/calc_error.h"
#include "common/module1.h"
#include "common/number_rules.h"
#include "highway/curves/curve_geometry.h"

#include <cmath>

namespace kc::highway::curves {

namespace {

// π as this calculator takes it, to ten decimals.
constexpr double TenDecimalPi = 3.1415926536;

QString rhu3(double x)
{
    return kc::numberText(kc::roundHalfUp(x, 3));
}

// A fixed-point iteration: the test before each update, the value before the first one
// counting as 0.
template <typename Update>
double settle(double start, int maxIterations, Update update)
{
    double previous = 0;
    double value = checkedFinite(start);
    int updates = 0;
    while (std::fabs(value - previous) > 0.0001) {
        if (++updates > maxIterations)
            throw CalcError("inverse iteration does not settle");
        previous = value;
        value = checkedFinite(update(value));
    }
    return value;
}

QStringList symmetricLines(const InverseInputs& in, const InverseCurveState& s, double R,
                           bool radiusAsRead, double Th, double Eh, double Lh)
{
    QStringList l;
    l << QStringLiteral("    交点桩号JD＝") + kc::numberText(in.jd)
      << QStringLiteral("    曲线偏角PJ＝") + kc::numberText(in.pj)
      << QStringLiteral("    曲线半径 R＝") + (radiusAsRead ? kc::numberText(in.R) : rhu3(R))
      << QStringLiteral("    缓和曲线Ls＝") + rhu3(s.Ls)
      << QStringLiteral("    切线长度Th＝") + rhu3(Th)
      << QStringLiteral("    外距长度Eh＝") + rhu3(Eh)
      << QStringLiteral("    曲线长度Lh＝") + rhu3(Lh)
      << QStringLiteral("            ZH＝") + rhu3(s.ZH)
      << QStringLiteral("            HY＝") + rhu3(s.HY)
      << QStringLiteral("            QZ＝") + rhu3(s.QZ)
      << QStringLiteral("            YH＝") + rhu3(s.YH)
      << QStringLiteral("            HZ＝") + rhu3(s.HZ);
    return l;
}

}  // namespace

InverseDeflection inverseDeflection(double pj)
{
    const kc::DmsParts parts = kc::dmsSplit(pj);
    const double sign = pj < 0 ? -1.0 : 1.0;
    InverseDeflection d;
    d.degrees = sign * parts.degrees;
    d.minutes = sign * parts.minutes;
    d.seconds = sign * parts.seconds;
    d.alpha = (d.minutes / 60.0 + d.degrees + d.seconds / 3600.0) * TenDecimalPi / 180.0;
    return d;
}

InverseModeResult inverseModePart(const InverseInputs& in, const InverseCurveState& held,
                                  int maxIterations)
{
    InverseModeResult r;
    r.state = held;
    if (in.mode == InverseMode::None) {
        r.status = InverseStatus::NoMode;
        return r;
    }
    const double alpha = inverseDeflection(in.pj).alpha;
    const double JD = in.jd;
    InverseCurveState s = held;

    if (in.mode == InverseMode::SymmetricConvex) {
        const double R = in.R;
        const double Ls = checkedFinite(R * alpha);
        if (!(Ls > 0))
            throw CalcError("convex curve without a positive spiral");
        s.R = R;
        s.Ls = Ls;
        s.beta0 = alpha / 2.0;
        s.p = shiftTwoTerm(R, Ls);
        s.q = tangentExtensionTwoTerm(R, Ls);
        const double Th = symmetricTangentLength(R, s.p, s.q, alpha);
        const double Eh = symmetricExternalDistance(R, s.p, alpha);
        const double Lh = 2.0 * Ls;
        s.ZH = checkedFinite(JD - Th);
        s.HY = s.ZH + Ls;
        s.QZ = s.ZH + Lh / 2.0;
        s.YH = s.QZ;
        s.HZ = s.ZH + Lh;
        r.lines = symmetricLines(in, s, R, true, Th, Eh, Lh);
        r.state = s;
        r.status = InverseStatus::Listed;
        return r;
    }

    if (in.mode == InverseMode::AsymmetricConvex) {
        const double R = in.R;
        const double Ls1 = in.Ls;
        const double beta1 = checkedDiv(Ls1, 2.0 * R);
        const double Ls2 = checkedFinite(2.0 * R * (alpha - beta1));
        if (!(Ls2 > 0))
            throw CalcError("second spiral not positive");
        const double p1 = shiftTwoTerm(R, Ls1);
        const double p2 = shiftTwoTerm(R, Ls2);
        const double q1 = tangentExtensionTwoTerm(R, Ls1);
        const double q2 = tangentExtensionTwoTerm(R, Ls2);
        const double th = checkedTan(alpha / 2.0);
        const double ta = checkedTan(alpha);
        const double Th1 = checkedFinite(q1 + (R + p2) * th + checkedDiv(p2 - p1, ta));
        const double Th2 = checkedFinite(q2 + (R + p1) * th + checkedDiv(p1 - p2, ta));
        const double Lh = Ls1 + Ls2;
        s.R = R;
        s.Ls1 = Ls1;
        s.Ls2 = Ls2;
        s.ZH = checkedFinite(JD - Th1);
        s.HY = s.ZH + Ls1;
        s.QZ = s.HY;
        s.YH = s.HY;
        s.HZ = s.ZH + Lh;
        r.lines << QStringLiteral("    交点桩号JD ＝") + kc::numberText(in.jd)
                << QStringLiteral("    曲线偏角PJ ＝") + kc::numberText(in.pj)
                << QStringLiteral("    曲线半径 R ＝") + kc::numberText(in.R)
                << QStringLiteral("    缓和曲线Ls1＝") + rhu3(Ls1)
                << QStringLiteral("    缓和曲线Ls2＝") + rhu3(Ls2)
                << QStringLiteral("    切线长度Th1＝") + rhu3(Th1)
                << QStringLiteral("    切线长度Th2＝") + rhu3(Th2)
                << QStringLiteral("    曲线长度Lh ＝") + rhu3(Lh)
                << QStringLiteral("            ZH ＝") + rhu3(s.ZH)
                << QStringLiteral("            HY ＝") + rhu3(s.HY)
                << QStringLiteral("            QZ ＝") + rhu3(s.QZ)
                << QStringLiteral("            YH ＝") + rhu3(s.YH)
                << QStringLiteral("            HZ ＝") + rhu3(s.HZ);
        r.state = s;
        r.status = InverseStatus::Listed;
        return r;
    }

    // Modes 3, 4 and 5: a symmetric spiral-arc-spiral curve solved by fixed-point iteration.
    double R = 0;
    double Ls = 0;
    const double th = checkedTan(alpha / 2.0);
    switch (in.mode) {
    case InverseMode::SpiralFromRadiusTangent:
        R = in.R;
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
        R = settle(checkedDiv(in.Th - Ls / 2.0, th), maxIterations, [&](double r) {
            const double p = shiftTwoTerm(r, Ls);
            const double q = tangentExtensionTwoTerm(r, Ls);
            return checkedDiv(in.Th - q, th) - p;
        });
        if (!(R > 0))
            throw CalcError("radius not positive");
        break;
    case InverseMode::RadiusFromSpiralExternal:
    default: {
        Ls = in.Ls;
        const double c = std::cos(alpha / 2.0);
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
    const double beta0 = checkedDiv(Ls, 2.0 * R);
    const double p = shiftTwoTerm(R, Ls);
    const double q = tangentExtensionTwoTerm(R, Ls);
    const double Th = symmetricTangentLength(R, p, q, alpha);
    const double Eh = symmetricExternalDistance(R, p, alpha);
    if (alpha - 2.0 * beta0 < 0) {
        r.status = InverseStatus::NoCurve;
        return r;
    }
    const double Lh = checkedFinite(R * (alpha - 2.0 * beta0) + 2.0 * Ls);
    s.R = R;
    s.Ls = Ls;
    s.p = p;
    s.q = q;
    s.beta0 = beta0;
    s.ZH = checkedFinite(JD - Th);
    s.HY = s.ZH + Ls;
    s.QZ = s.ZH + Lh / 2.0;
    s.YH = s.ZH + Lh - Ls;
    s.HZ = s.ZH + Lh;
    const bool radiusAsRead = in.mode == InverseMode::SpiralFromRadiusTangent;
    r.lines = symmetricLines(in, s, R, radiusAsRead, Th, Eh, Lh);
    r.state = s;
    r.status = InverseStatus::Listed;
    return r;
}

void inverseStakeOffsets(InverseCurveState& s, bool asymmetricConvex)
{
    const double JZ = s.JZ;
    auto spiral = [&](double l) {
        const Offsets o = spiralOffsetsThreeTermX(l, s.R, s.Ls);
        s.X = o.x;
        s.Y = o.y;
    };
    auto arc = [&](double phi) {
        s.X = checkedFinite(s.q + s.R * std::sin(phi));
        s.Y = checkedFinite(s.p + s.R * (1.0 - std::cos(phi)));
    };
    if (JZ <= s.ZH) {
        s.X = s.ZH - JZ;
        s.Y = 0;
    }
    if (s.ZH <= JZ && JZ <= s.HY) {
        if (asymmetricConvex)
            s.Ls = s.Ls1;
        spiral(JZ - s.ZH);
    }
    if (s.HY < JZ && JZ <= s.QZ)
        arc(checkedFinite(s.beta0 + checkedDiv(JZ - s.HY, s.R)));
    if (s.QZ < JZ && JZ <= s.YH)
        arc(checkedFinite(s.beta0 + checkedDiv(s.YH - JZ, s.R)));
    if (s.YH < JZ && JZ <= s.HZ) {
        if (asymmetricConvex)
            s.Ls = s.Ls2;
        spiral(s.HZ - JZ);
    }
    if (s.HZ < JZ) {
        s.X = JZ - s.HZ;
        s.Y = 0;
    }
}

QString inverseStakeRow(double jz, double x, double y)
{
    const QString jzText = kc::numberTextTrimmed(jz);
    const QString xText = kc::numberTextTrimmed(x);
    int pad1 = 0;
    switch (jzText.size()) {
    case 1: pad1 = 5; break;
    case 2: pad1 = 4; break;
    case 3: pad1 = 2; break;
    case 4: pad1 = 1; break;
    default: pad1 = 0; break;
    }
    const int pad2 = xText.size() >= 1 && xText.size() <= 8 ? 9 - int(xText.size()) : 0;
    return QStringLiteral("    JZ＝") + jzText + QString(pad1, QLatin1Char(' '))
           + QStringLiteral("X＝") + xText + QString(pad2, QLatin1Char(' '))
           + QStringLiteral("Y＝") + kc::numberTextTrimmed(y);
}

void appendInverseStakes(InverseCurveState& s, bool asymmetricConvex, double Lj,
                         QStringList& lines)
{
    const double n = std::floor(checkedDiv(s.HZ - s.ZH, Lj) + 0.5);
    if (n > MaxInverseStakeRows)
        throw CalcError("too many stake rows");
    double jz = checkedFinite(Lj * std::floor(checkedDiv(s.ZH, Lj)) + Lj);
    lines << QStringLiteral("    --------加桩计算--------");
    for (double k = 0; k < n; k += 1) {
        s.JZ = jz;
        inverseStakeOffsets(s, asymmetricConvex);
        s.X = kc::roundHalfUp(s.X, 3);
        s.Y = kc::roundHalfUp(s.Y, 3);
        lines << inverseStakeRow(s.JZ, s.X, s.Y);
        jz = checkedFinite(jz + Lj);
    }
}

}  // namespace kc::highway::curves
