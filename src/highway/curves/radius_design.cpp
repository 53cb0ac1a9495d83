/*
 * Solves for the radius that gives a curve a wanted external distance or tangent length.
 * designRadius settles the spiral length first, typed or from the harmony rule, then reduces
 * either control equation to the same quadratic form and passes its root to controlDesignElements.
 * That function and controlDesignLines take any R and Ls, so other designs can use them for their
 * elements and listing.
 */
#include "highway/curves/radius_design.h"

#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "common/number_rules.h"
#include "highway/curves/curve_geometry.h"

#include <cmath>

namespace kc::highway::curves {

// Returned uncut; a caller that wants whole metres cuts it itself. R = 300 and α = 0.4 give 60,
// and the arc 300·0.4 − 60 is 60 as well.
double harmonySpiralLength(double R, double alpha)
{
    return checkedFinite(R * alpha / 2.0);
}

// The trigonometry uses alpha, and pj is only carried along for the listing. A negative Ly is
// returned as it is, so the caller has to test for it: R = 200, α = 0.2 and Ls = 50 give −10.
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
    QStringList l;
    l << QString() << QStringLiteral("    路线偏角（°′″）PJ＝  ") + kc::numberText(d.pj)
      << QStringLiteral("    圆曲线半径   （m）R ＝  ") + kc::numberText3(d.R)
      << QStringLiteral("    缓和曲线长度 （m）Ls＝  ") + kc::numberText3(d.Ls)
      << QStringLiteral("    切线长度     （m）Th＝  ") + kc::numberText3(d.Th)
      << QStringLiteral("    外距长度     （m）Eh＝  ") + kc::numberText3(d.Eh)
      << QStringLiteral("    中间圆曲线长 （m）Ly＝  ") + kc::numberText3(d.Ly)
      << QStringLiteral("    平曲线全长   （m）Lh＝  ") + kc::numberText3(d.Lh);
    return l;
}

DesignResult designRadius(ControlKind kind, const RadiusDesignInputs& in)
{
    // A typed Ls of 0 counts as missing, so a curve without spirals is not designed here.
    if (in.pj == 0 || in.control == 0 || (in.Ls == 0 && !in.harmony))
        return kc::inputError(MissingInputMessage);
    // A negative spiral length is no length (its square would hide the sign).
    if (!in.harmony && in.Ls < 0)
        throw CalcError("negative spiral length");
    const double alpha = kc::dmsSplit(in.pj).radians;
    const double c = halfDeflectionCosine(alpha);
    const double t = halfDeflectionTangent(alpha);
    double Ls = in.Ls;
    double a = 0, b = 0, cc = 0;
    if (kind == ControlKind::ExternalDistance) {
        const double Eh = in.control;
        if (in.harmony) {
            // With Ls = R·α/2 the shift p becomes R·α²/96, so Eh is R times a factor that depends
            // on α alone and R0 follows by one division.
            const double R0 = checkedDiv(Eh, checkedDiv(1.0 + alpha * alpha / 96.0, c) - 1.0);
            // Cutting Ls, say from 63.7 to 63, means R0 no longer fits Eh exactly. It is therefore
            // dropped and R solved anew below with the cut length.
            Ls = std::floor(harmonySpiralLength(R0, alpha));
        }
        a = checkedDiv(1.0, c) - 1.0;
        b = -Eh;
        cc = checkedDiv(Ls * Ls, 24.0 * c);
    } else {
        const double Th = in.control;
        if (in.harmony) {
            // Here q is taken with its cubic term, which is R·α³/1920 under the harmony rule. The
            // quadratic below uses q = Ls/2; R0 only serves to choose Ls.
            const double R0 = checkedDiv(
                Th, (1.0 + alpha * alpha / 96.0) * t + alpha / 4.0 - std::pow(alpha, 3) / 1920.0);
            Ls = std::floor(harmonySpiralLength(R0, alpha));
        }
        a = t;
        b = Ls / 2.0 - Th;
        cc = checkedFinite(Ls * Ls * t / 24.0);
    }
    const double R = kc::quadraticRoot(a, b, cc).root;
    if (R == 0)
        return kc::computeError(NoRadiusMessage);
    // Happens when Th is shorter than half the spiral, for example 30 against Ls/2 = 40: b is then
    // positive and real roots lie below zero.
    if (R < 0)
        throw CalcError("negative radius");
    const ControlDesign d = controlDesignElements(in.pj, alpha, R, Ls);
    // Spirals longer than R·α leave a negative arc: no curve.
    if (d.Ly < 0)
        throw CalcError("negative arc");
    return d;
}

}  // namespace kc::highway::curves
