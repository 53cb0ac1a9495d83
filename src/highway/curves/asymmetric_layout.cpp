/*
 * Builds a curve with unequal spirals from typed inputs and prints its elements.
 * layOutAsymmetric() converts the deflection, then derives the elements, then the stations, which
 * need the tangent and curve lengths of the elements. curve() repacks a finished layout for the
 * stake functions, and asymmetricResultLines() lists it.
 */
#include "highway/curves/asymmetric_layout.h"

#include "common/angles_and_lists.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

namespace kc::highway::curves {

namespace {

}  // namespace

// Gives each end its own spiral length, shift, extension and tangent, so a station is later worked
// out with the values of the side it lies on.
LayoutCurve AsymmetricLayout::curve() const
{
    LayoutCurve c;
    c.R = e.R;
    c.stations = st;
    c.entry = CurveSide{e.Ls1, e.p1, e.q1, e.Th1};
    c.exit = CurveSide{e.Ls2, e.p2, e.q2, e.Th2};
    return c;
}

AsymmetricLayout layOutAsymmetric(const AsymmetricLayoutInputs& in)
{
    // A negative radius or spiral is no curve (see layOutSymmetric).
    if (in.R < 0 || in.Ls1 < 0 || in.Ls2 < 0)
        throw CalcError("negative radius or spiral length");
    AsymmetricLayout c;
    c.JD = in.jd;
    c.pj = in.pj;
    // Only the formulas take radians; c.pj keeps the typed d.mmss value because the result list
    // prints it in that form.
    const double alpha = kc::dmsSplit(in.pj).radians;
    c.e = asymmetricElements(in.R, in.Ls1, in.Ls2, alpha);
    c.st = asymmetricStations(in.jd, c.e);
    return c;
}

QStringList asymmetricResultLines(const AsymmetricLayout& c)
{
    QStringList l;
    l << QString() << QStringLiteral("        ～～～～～～～曲线要素～～～～～～～")
      << QStringLiteral("    路线交点     （m）JD＝  ") + kc::numberText(c.JD)
      << QStringLiteral("    路线偏角（°′″）PJ＝  ") + kc::numberText(c.pj)
      << QStringLiteral("    圆曲线半径   （m）R ＝  ") + kc::numberText3(c.e.R)
      << QStringLiteral("    缓和曲线长度 （m）Ls1＝ ") + kc::numberText3(c.e.Ls1)
      << QStringLiteral("    缓和曲线长度 （m）Ls2＝ ") + kc::numberText3(c.e.Ls2)
      << QStringLiteral("    切线长度     （m）Th1＝ ") + kc::numberText3(c.e.Th1)
      << QStringLiteral("    切线长度     （m）Th2＝ ") + kc::numberText3(c.e.Th2)
      << QStringLiteral("    中间圆曲线长 （m）Ly＝  ") + kc::numberText3(c.e.Ly)
      << QStringLiteral("    平曲线全长   （m）Lh＝  ") + kc::numberText3(c.e.Lh);
    l << mainPointStationLines(c.st);
    return l;
}

}  // namespace kc::highway::curves
