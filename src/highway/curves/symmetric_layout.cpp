/*
 * Turns the typed data of a symmetric curve into elements and stations, then hands them on in two
 * forms: the text lines of the result list and the two-sided curve that the stake rows read. The
 * layout has to be computed first, since both forms only copy or print what it holds.
 */
#include "highway/curves/symmetric_layout.h"

#include "common/angles_and_lists.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

namespace kc::highway::curves {

namespace {

}  // namespace

LayoutCurve SymmetricLayout::curve() const
{
    LayoutCurve c;
    c.R = e.R;
    c.stations = st;
    c.entry = CurveSide{e.Ls, e.p, e.q, e.Th};
    // One computed side serves both ends, so entry and exit cannot differ in spiral length, p, q
    // or tangent length.
    c.exit = c.entry;
    return c;
}

SymmetricLayout layOutSymmetric(const SymmetricLayoutInputs& in)
{
    // A negative radius or spiral is no curve: it would pass the existence test and give negative
    // lengths and stations running backwards.
    if (in.R < 0 || in.Ls < 0)
        throw CalcError("negative radius or spiral length");
    SymmetricLayout c;
    c.JD = in.jd;
    c.pj = in.pj;
    const double alpha = kc::dmsSplit(in.pj).radians;
    c.e = symmetricElements(in.R, in.Ls, alpha);
    // The stations take the elements as input, so this step must follow the one above.
    c.st = symmetricStations(in.jd, c.e);
    return c;
}

QStringList symmetricResultLines(const SymmetricLayout& c)
{
    QStringList l;
    l << QString() << QStringLiteral("        ～～～～～～～曲线要素～～～～～～～")
      << QStringLiteral("    路线交点     （m）JD＝  ") + kc::numberText(c.JD)
      << QStringLiteral("    路线偏角（°′″）PJ＝  ") + kc::numberText(c.pj)
      << QStringLiteral("    圆曲线半径   （m）R ＝  ") + kc::numberText3(c.e.R)
      << QStringLiteral("    缓和曲线长度 （m）Ls＝  ") + kc::numberText3(c.e.Ls)
      << QStringLiteral("    切线长度     （m）Th＝  ") + kc::numberText3(c.e.Th)
      << QStringLiteral("    外距长度     （m）Eh＝  ") + kc::numberText3(c.e.Eh)
      << QStringLiteral("    中间圆曲线长 （m）Ly＝  ") + kc::numberText3(c.e.Ly)
      << QStringLiteral("    平曲线全长   （m）Lh＝  ") + kc::numberText3(c.e.Lh);
    l << mainPointStationLines(c.st);
    return l;
}

}  // namespace kc::highway::curves
