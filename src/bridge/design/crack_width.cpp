#include "bridge/design/crack_width.h"

#include "common/limit_compare.h"
#include "common/angles_and_lists.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include <algorithm>

namespace kc::bridge::design {

namespace {

// One bar's area, mm², per mm² of d².
constexpr double QuarterPi = 0.7854;

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

}  // namespace

BarArrangement barArrangement(const QString& text)
{
    if (text == QStringLiteral("钢筋骨架"))
        return BarArrangement::Cage;
    if (text == QStringLiteral("钢束"))
        return BarArrangement::Bundle;
    return BarArrangement::Dispersed;
}

double exposureFactor(const QString& text)
{
    if (text == QStringLiteral("正常大气下"))
        return 1;
    if (text == QStringLiteral("严重暴露下"))
        return 0.5;
    return 0;
}

double surfaceFactor(const QString& text)
{
    return text == QStringLiteral("螺纹钢筋") ? 1.0 : 1.4;
}

double serviceMoment(double m1, double m2, double m3)
{
    const double withTrailer = checkedFinite(0.8 * (m1 + m3));
    const double withVehicle = checkedFinite(m1 + m2);
    return withVehicle < withTrailer ? withTrailer : withVehicle;
}

double crackWidth(const CrackInputs& in, double steelArea, double equivalentDiameter)
{
    const double ms = serviceMoment(in.permanent, in.vehicle, in.trailer);
    const double c2 = 1 + checkedDiv(in.permanent, ms) / 2;
    const double c3 = in.flangeThickness <= 0 ? 1.15 : 1.0;
    // 8.7·h0 with h0 in cm is the lever arm 0.87·h0 in mm.
    const double stress = checkedDiv(checkedDiv(checkedDiv(ms * 1000000, 8.7), steelArea), in.depth);
    const double effectiveArea = checkedFinite(in.web * in.depth + (in.flangeWidth - in.web) * in.flangeThickness);
    // 10μ, μ = As/Ae with both areas in one unit (As mm², Ae cm²).
    double ratio = checkedDiv(0.1 * steelArea, effectiveArea);
    ratio = std::min(ratio, 0.2);
    ratio = std::max(ratio, 0.06);
    return checkedFinite(in.surface * c2 * c3 * (stress / CrackBarModulus) * (30 + equivalentDiameter) / (0.28 + ratio));
}

double groupEquivalentDiameter(BarArrangement arrangement, double diameter, double count)
{
    const double d = diameter;
    const double barArea = checkedFinite(QuarterPi * d * d);
    switch (arrangement) {
    case BarArrangement::Cage:
        // One welded cage of the n bars: de = 4·As/u, u the perimeter of the n bars.
        return checkedDiv(4 * count * barArea, count * ShortPi * d);
    case BarArrangement::Bundle:
        // Bundles of one bar each (the window has no bars-per-bundle input): db = √(1.27324·Ab)
        // of each, and de their mean, which is that of one.
        return checkedSqrt(1.27324 * barArea);
    case BarArrangement::Dispersed:
        break;
    }
    return d;
}

CrackSearch crackCheck(const CrackInputs& in)
{
    // The formula holds for a section and bars that are there and a service moment that puts
    // the bars in tension: a negative size, diameter or flange, or a negative Ms, would give a
    // width below zero that any count "meets".
    if (in.diameter < 0 || in.depth < 0 || in.web < 0 || in.flangeThickness < 0 || in.flangeWidth < 0
        || serviceMoment(in.permanent, in.vehicle, in.trailer) < 0)
        throw CalcError("a section, bar or moment outside the model");
    const double d = in.diameter;
    const double barArea = checkedFinite(QuarterPi * d * d);
    const double allowed = 0.2 * in.exposure;
    // The least count whose width is within the allowed width, in every arrangement: a cage
    // or a bundle of one bar belongs to no real member.
    CrackSearch search;
    for (int n = 1; n <= MaxCrackBarCount; ++n) {
        const double width = crackWidth(in, n * barArea, groupEquivalentDiameter(in.arrangement, d, n));
        if (withinLimit(width, allowed)) {
            search.result.count = n;
            search.result.width = width;
            search.found = true;
            return search;
        }
    }
    return search;
}

QStringList crackListLines(const CrackInputs& in, const CrackResult& result)
{
    const QString width = numberText(roundHalfUp(result.width, 7));
    return {QStringLiteral(" 截面号码：") + in.section,
            blanks(3) + numberText(in.diameter) + blanks(12) + numberText(result.count) + blanks(12) + width};
}

QString crackListHeader()
{
    return QStringLiteral(" 钢筋直径") + blanks(7) + QStringLiteral("钢筋根数") + blanks(7) + QStringLiteral("裂缝宽度(mm)");
}

}  // namespace kc::bridge::design
