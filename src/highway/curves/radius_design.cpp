#include "highway/curves/radius_design.h"

#include "common/calc_error.h"
#include "common/module1.h"
#include "common/number_rules.h"
#include "highway/curves/curve_geometry.h"

#include <cmath>

namespace kc::highway::curves {

double harmonySpiralLength(double R, double alpha)
{
    return checkedFinite(R * alpha / 2.0);
}

ControlDesign controlDesignElements(double pj, double alpha, double R, double Ls)
{
    ControlDesign d;
    d.pj = pj;
    d.R = R;
    d.Ls = Ls;
    const double p = shiftOneTerm(R, Ls);
    const double q = tangentExtensionOneTerm(Ls);
    d.Th = symmetricTangentLength(R, p, q, alpha);
    d.Eh = symmetricExternalDistance(R, p, alpha);
    d.Ly = checkedFinite(R * alpha - Ls);
    d.Lh = checkedFinite(2.0 * Ls + d.Ly);
    return d;
}

QStringList controlDesignLines(const ControlDesign& d)
{
    auto rhu3 = [](double x) { return kc::numberText(kc::roundHalfUp(x, 3)); };
    QStringList l;
    l << QString() << QStringLiteral("    路线偏角（°′″）PJ＝  ") + kc::numberText(d.pj)
      << QStringLiteral("    圆曲线半径   （m）R ＝  ") + rhu3(d.R)
      << QStringLiteral("    缓和曲线长度 （m）Ls＝  ") + rhu3(d.Ls)
      << QStringLiteral("    切线长度     （m）Th＝  ") + rhu3(d.Th)
      << QStringLiteral("    外距长度     （m）Eh＝  ") + rhu3(d.Eh)
      << QStringLiteral("    中间圆曲线长 （m）Ly＝  ") + rhu3(d.Ly)
      << QStringLiteral("    平曲线全长   （m）Lh＝  ") + rhu3(d.Lh);
    return l;
}

DesignResult designRadius(ControlKind kind, const RadiusDesignInputs& in)
{
    DesignResult r;
    if (in.pj == 0 || in.control == 0 || (in.Ls == 0 && !in.harmony)) {
        r.status = DesignStatus::MissingInput;
        return r;
    }
    const double alpha = kc::dmsSplit(in.pj).radians;
    const double c = std::cos(alpha / 2.0);
    const double t = checkedTan(alpha / 2.0);
    double Ls = in.Ls;
    double a = 0, b = 0, cc = 0;
    if (kind == ControlKind::ExternalDistance) {
        const double Eh = in.control;
        if (in.harmony) {
            const double R0 = checkedDiv(Eh, checkedDiv(1.0 + alpha * alpha / 96.0, c) - 1.0);
            Ls = std::floor(harmonySpiralLength(R0, alpha));
        }
        a = checkedDiv(1.0, c) - 1.0;
        b = -Eh;
        cc = checkedDiv(Ls * Ls, 24.0 * c);
    } else {
        const double Th = in.control;
        if (in.harmony) {
            const double R0 = checkedDiv(
                Th, (1.0 + alpha * alpha / 96.0) * t + alpha / 4.0 - std::pow(alpha, 3) / 1920.0);
            Ls = std::floor(harmonySpiralLength(R0, alpha));
        }
        a = t;
        b = Ls / 2.0 - Th;
        cc = checkedFinite(Ls * Ls * t / 24.0);
    }
    const double R = kc::quadraticRoot(a, b, cc).root;
    if (R == 0) {
        r.status = DesignStatus::NoRealRoot;
        return r;
    }
    if (R < 0)
        throw CalcError("negative radius");
    r.design = controlDesignElements(in.pj, alpha, R, Ls);
    r.status = DesignStatus::Designed;
    return r;
}

}  // namespace kc::highway::curves
