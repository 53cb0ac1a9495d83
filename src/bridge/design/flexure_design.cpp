#include "bridge/design/flexure_design.h"

#include "bridge/design/design_messages.h"
#include "bridge/design/reinforcement_tables.h"
#include "bridge/sections/material_tables.h"
#include "common/limit_compare.h"
#include "common/angles_and_lists.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kc::bridge::design {

double minimumSteelRatio(double ra, double rg)
{
    if (rg == 0)
        return 0;
    const bool gradeOne = rg == 240;
    if (ra <= 11)
        return gradeOne ? 0.0015 : 0.001;
    if (ra <= 23)
        return gradeOne ? 0.002 : 0.0015;
    return gradeOne ? 0.0025 : 0.002;
}

namespace {

// 1.25 × 1000: MPa·cm³ to kN·m with the resistance factor.
constexpr double MomentDivisor = 1250;

// The area of `count` bars of a diameter (mm) as the check counts them: count·π·(d/20)², cm².
double barsArea(double count, double diameter)
{
    return checkedFinite(count * ShortPi * std::pow(diameter / 20, 2));
}

// Bars of the twelve diameters for a layer. The listed area is counted by the table's rule:
// k = 0.9 for the compression steel and for the 22 and 24 mm tension bars, 1 otherwise; bars
// weaker than their grade (Ⅱ级 28, 32 and 34 mm) on strength/bar strength of the area, 3.4/3.2;
// 340 MPa and more gives no 24 and 30 mm bars. A count whose bars, at the check's own bar area
// and strength, would carry less than `force` (the area listed, or the unrounded area the
// design asks for where that is more, times the strength it takes it at, MPa·cm²) is raised to
// the fewest bars that carry it.
FlexureCounts flexureCounts(double listed, double force, double strength, bool tension)
{
    FlexureCounts counts{};
    for (int k = 0; k < FlexureDiameterCount; ++k) {
        const int diameter = BarDiameters[static_cast<size_t>(k)];
        if (strength >= GradeTwoStrength && (diameter == 24 || diameter == 30))
            continue;  // 0
        const double a = BarAreas[static_cast<size_t>(k)];
        const double addend = !tension || diameter == 22 || diameter == 24 ? 0.9 : 1.0;
        const double bar = barStrength(strength, diameter);
        // (340/100)/(320/100) forms the factor 3.4/3.2 to the last digit.
        const double required = bar < strength ? listed * (strength / 100) / (bar / 100) : listed;
        const double byRule = barCount(required, a, addend);
        const double enough = fewestBars(checkedDiv(force, barsArea(1, diameter) * bar));
        counts[static_cast<size_t>(k)] = std::max(byRule, enough);
    }
    return counts;
}

// h0 − √(h0² − 2500·m/(Ra·w)): the compression-zone depth of a rectangle of width w under m.
double zoneDepth(double h0, double m, double raWidth)
{
    return h0 - checkedSqrt(checkedFinite(h0 * h0 - checkedDiv(2 * MomentDivisor * m, raWidth)));
}

// Given compression bars that lie too close to the neutral axis (x < 2a') do not reach
// their strength: the tension steel takes the moment about them, 1250·M/(Rg·(h0 − a')), as
// the check counts it.
double aboutCompressionSteel(double m, double rg, double h0, double ac)
{
    return checkedDiv(MomentDivisor * m, rg * (h0 - ac));
}

// The check's compression zone for Ag of tension steel at Rg against A'g at R'g: in the web
// when the tension steel's force exceeds what the top flange and the compression steel take,
// x = (Rg·Ag − Ra·(B1 − b)·H1 − R'g·A'g)/(Ra·b); otherwise in the top flange,
// x = (Rg·Ag − R'g·A'g)/(Ra·B1). Without a top flange (Ra·B1 = 0) the flange case is the one
// where the compression steel takes the whole tension force: no concrete is in compression,
// and the depth counts as 0 when the forces balance and as −∞ when the compression steel
// could take more (below any 2a', so the moment is taken about the compression steel).
struct CheckZone {
    double x = 0;
    bool inWeb = false;
};

CheckZone checkZone(double ag, double rg, double agc, double rgc, double ra, double b, double b1, double h1)
{
    if (ag > checkedDiv(rgc * agc + ra * b1 * h1, rg))
        return {checkedDiv(rg * ag - ra * (b1 - b) * h1 - rgc * agc, ra * b), true};
    const double unbalanced = rg * ag - rgc * agc;
    if (ra * b1 == 0 && unbalanced <= 0)
        return {unbalanced < 0 ? -std::numeric_limits<double>::infinity() : 0.0, false};
    return {checkedDiv(unbalanced, ra * b1), false};
}

// The concrete in compression to the depth x of a T (a rectangle: no flange): a zone within the
// flange is a rectangle of width B1; a deeper one the web's width b and the flange's overhang over
// its height H1. The force (MPa·cm²) and its moment about the tension steel (MPa·cm³).
struct ConcreteZone {
    double force = 0, moment = 0;
};

ConcreteZone concreteZone(double x, double ra, double b, double b1, double h1, double h0)
{
    if (x <= h1)
        return {checkedFinite(ra * b1 * x), checkedFinite(ra * b1 * x * (h0 - x / 2))};
    return {checkedFinite(ra * (b * x + (b1 - b) * h1)),
            checkedFinite(ra * (b * x * (h0 - x / 2) + (b1 - b) * h1 * (h0 - h1 / 2)))};
}

// The moment (kN·m, before its sign) the check finds for Ag of tension steel at Rg and A'g of
// compression steel at R'g at the cover a', and the zone it uses. A zone beyond ξjg·h0 (in the
// web or in the top flange) is held at ξjg·h0: the steel past that point does not yield, and
// the section carries what its concrete to that depth (within a flange deeper than it, the
// flange's width alone) and its compression bars carry. Where the zone lies within 2a', the
// moment is that of the tension steel about the compression steel; with the zone held at its
// limit, no more than the section carries at that limit.
struct CheckMoment {
    double moment = 0;
    double x = 0;         // the zone used, within ξjg·h0
    bool beyond = false;  // the zone of the forces beyond ξjg·h0
};

CheckMoment checkMoment(double ag, double rg, double agc, double rgc, double ac, double ra, double b, double b1,
                        double h1, double h0, double limitDepth)
{
    const CheckZone zone = checkZone(ag, rg, agc, rgc, ra, b, b1, h1);
    CheckMoment r;
    r.beyond = zone.x > limitDepth;
    r.x = std::min(zone.x, limitDepth);
    // A zone of the forces in the web held within the flange: the flange's width alone.
    const bool web = zone.inWeb && r.x > h1;
    const double width = web ? b : b1;
    const double flange = web ? ra * (b1 - b) * h1 * (h0 - h1 / 2) : 0;
    const auto heldAt = [&](double x) {
        return checkedFinite((ra * width * x * (h0 - x / 2) + flange + rgc * agc * (h0 - ac)) / MomentDivisor);
    };
    if (r.x >= 2 * ac) {
        r.moment = heldAt(r.x);
    } else {
        r.moment = checkedFinite(rg * ag * (h0 - ac) / MomentDivisor);
        if (r.beyond)
            r.moment = std::min(r.moment, heldAt(r.x));
    }
    return r;
}

// Compression bars that lift the zone within 2a' of a T whose flange is thinner than 2a' leave
// the check the moment about them, which drops the flange's concrete above them; fewer bars
// would have kept it. Counted only up to the force that holds the zone at 2a' (the bars below
// their strength), they carry the concrete to 2a', the flange included, and that part of their
// force: the moment (kN·m) of that state, or 0 where there is none (2a' beyond ξjg·h0, or the
// bars' whole force, or none, needed to reach 2a').
double compressionBarsHeldAt2a(double ag, double rg, double agc, double rgc, double ac, double ra, double b,
                               double b1, double h1, double h0, double limitDepth)
{
    if (!(h1 > 0 && h1 < 2 * ac && 2 * ac <= limitDepth) || rgc == 0)
        return 0;
    const ConcreteZone concrete = concreteZone(2 * ac, ra, b, b1, h1, h0);
    const double part = (rg * ag - concrete.force) / rgc;
    if (!(part > 0 && part < agc))
        return 0;
    return checkedFinite((concrete.moment + rgc * part * (h0 - ac)) / MomentDivisor);
}

QString padded(const QString& text, int width, int longest)
{
    return text.size() <= longest ? text.leftJustified(width, QLatin1Char(' ')) : text;
}

}  // namespace

Result<FlexureResult> flexureRun(const FlexureInputs& in)
{
    // A part of a bar is no bar: the counts the run reads are whole.
    const auto whole = [](double n) { return std::floor(n) == n; };
    if (!whole(in.compressionCount) || (in.check && !whole(in.tensionCount)))
        return computeError(DesignComputeErrorMessage);
    return flexureRunOnAreas(in);
}

Result<FlexureResult> flexureRunOnAreas(const FlexureInputs& in)
{
    const auto concrete = sections::concreteGradeByText(in.concreteGrade);
    const double ra = concrete ? concrete->ra : 0;
    const auto tensionGrade = steelGrade(in.tensionGrade);
    double rg = tensionGrade ? tensionGrade->tensile : 0;
    const double xi = tensionGrade ? tensionGrade->limitRatio : 0;
    const auto compressionGrade = steelGrade(in.compressionGrade);
    double rgc = compressionGrade ? compressionGrade->compressive : 0;
    const double muMin = minimumSteelRatio(ra, rg);

    const double h = 100 * in.height;
    double b = 100 * in.width;
    const double a = 100 * in.tensionCover;
    double ac = 100 * in.compressionCover;
    double b1 = 100 * in.topWidth;
    double h1 = 100 * in.topHeight;
    const double b2 = 100 * in.bottomWidth;
    const double h2 = 100 * in.bottomHeight;
    double agc = barsArea(in.compressionCount, in.compressionDiameter);
    // The strength of the given compression bars (Ⅱ级 bars of 28 mm and more: 320 MPa), in
    // the design as in the check.
    const double rgcGiven = barStrength(rgc, in.compressionDiameter);
    double m = in.moment;
    if (b == 0 || h == 0 || a == 0 || m == 0)
        return inputError(FlexureZeroInputsMessage);
    // Each layer of steel lies inside the section, short of the other: a negative cover, or
    // covers that reach the other layer (a + a' ≥ H, no lever arm h0 − a'), are refused.
    if (a < 0 || ac < 0 || reachesLimit(a + ac, h))
        return computeError(DesignComputeErrorMessage);
    // A section of negative sizes, a flange taller than the section, or bars of a negative
    // count or diameter, or of none (the tension bars only where the check reads them),
    // describe no member.
    if (h < 0 || b < 0 || b1 < 0 || h1 < 0 || b2 < 0 || h2 < 0 || h1 > h || h2 > h
        || !isBarLayer(in.compressionCount, in.compressionDiameter)
        || (in.check && !isBarLayer(in.tensionCount, in.tensionDiameter)))
        return computeError(DesignComputeErrorMessage);
    // The given steel lies within the section: more of it than the section's own area (the
    // web's b·H and the flanges' overhangs) is no member either.
    const double givenTension = in.check ? barsArea(in.tensionCount, in.tensionDiameter) : 0;
    const double sectionArea =
        checkedFinite(b * h + std::max(b1 - b, 0.0) * h1 + std::max(b2 - b, 0.0) * h2);
    if (givenTension + agc > sectionArea)
        return computeError(DesignComputeErrorMessage);
    // Compression bars of a grade that matches no entry have no strength to count with.
    if (!compressionGrade && agc != 0)
        throw CalcError("compression steel of an unknown grade");

    const double h0 = h - a;
    const double sign = m > 0 ? 1 : -1;
    if (m <= 0) {  // the bottom flange in compression
        h1 = h2;
        b1 = b2;
        m = -m;
    }
    // A compression flange with a height and no width is read two ways (no flange, or no
    // concrete over its height): refused rather than guessed.
    if (b1 == 0 && h1 > 0)
        return computeError(DesignComputeErrorMessage);
    const double flangeArm = checkedFinite((b1 - b) * h1 * (h0 - h1 / 2));
    // The concrete alone over the whole effective depth bounds the moment of a design and of a
    // check without compression bars; a check's compression bars may carry more. A concrete
    // grade that matches none (Ra = 0) carries nothing: the bound ends every run.
    if ((!in.check || agc == 0 || ra == 0)
        && m > checkedFinite(ra * (0.5 * b * h0 * h0 + flangeArm) / MomentDivisor))
        return notice(SectionTooSmallForMomentMessage);
    const double limitDepth = xi * h0;

    FlexureResult r;
    r.check = in.check;
    r.height = h;
    r.width = b;
    r.flangeWidth = b1;
    r.flangeHeight = h1;
    r.moment = m;

    if (!in.check) {
        // The tension steel for compression steel of A'g at R'g (the given bars, or none), and
        // the compression steel designed where the zone is held at ξjg·h0.
        struct Design {
            double ag = 0, agc = 0, rc = 0;
            bool atLimitDepth = false;
        };
        // The zone held at ξjg·h0: the compression steel designed for what the concrete to that
        // depth (within a flange deeper than it, the flange's width alone) does not carry.
        const ConcreteZone atLimit = concreteZone(limitDepth, ra, b, b1, h1, h0);
        const auto heldAtLimit = [&](Design& d) {
            d.atLimitDepth = true;
            d.rc = rgc;
            d.agc = checkedDiv(MomentDivisor * m - atLimit.moment, d.rc * (h0 - ac));
            if (d.agc <= 0)
                d.agc = 0;
            // A limit depth within 2a' (a shallow section, a deep cover) leaves the designed bars
            // too close to the neutral axis, as given ones: moments about them.
            d.ag = d.agc == 0 || limitDepth >= 2 * ac ? checkedDiv(atLimit.force + d.rc * d.agc, rg)
                                                      : aboutCompressionSteel(m, rg, h0, ac);
        };
        const auto design = [&](double givenArea, double givenStrength) {
            Design d{0, givenArea, givenStrength, false};
            const double compressionSteelMoment = checkedFinite(d.rc * d.agc * (h0 - ac));
            const double mf =
                checkedFinite((ra * b1 * h1 * (h0 - h1 / 2) + compressionSteelMoment) / MomentDivisor);
            if (m < mf && ra * b1 == 0) {
                // No top flange: the given compression bars alone carry more than the moment, so
                // the zone has no depth (x < 0 < 2a'); moments about the compression bars.
                d.ag = aboutCompressionSteel(m, rg, h0, ac);
            } else if (m < mf) {  // the compression zone within the top flange, width B1
                const double x = zoneDepth(h0, m - compressionSteelMoment / MomentDivisor, ra * b1);
                if (x > limitDepth)  // a flange deeper than the limit: held there, as in the web
                    heldAtLimit(d);
                else
                    d.ag = d.agc == 0 || x >= 2 * ac ? checkedDiv(ra * b1 * x + d.rc * d.agc, rg)
                                                     : aboutCompressionSteel(m, rg, h0, ac);
            } else {  // the compression zone reaches into the web
                const double mw = m - ra * flangeArm / MomentDivisor - compressionSteelMoment / MomentDivisor;
                const double x = zoneDepth(h0, mw, ra * b);
                if (x > limitDepth)  // held at its limit; the compression steel designed
                    heldAtLimit(d);
                else if (d.agc == 0 || x >= 2 * ac)
                    d.ag = checkedDiv(ra * b * x + ra * (b1 - b) * h1 + d.rc * d.agc, rg);
                else
                    d.ag = aboutCompressionSteel(m, rg, h0, ac);
            }
            return d;
        };
        Design chosen = design(agc, rgcGiven);
        // Compression bars never cost tension steel: where the section without them needs less,
        // that design holds (the given bars stay listed unless it designs compression steel).
        if (agc != 0) {
            const Design bare = design(0, rgc);
            if (bare.ag < chosen.ag) {
                chosen.ag = bare.ag;
                if (bare.atLimitDepth)
                    chosen = bare;
            }
        }
        double ag = chosen.ag;
        if (checkedDiv(ag, b * h0) < muMin)
            ag = muMin * b * h0;
        // Each count is the fewest bars of its diameter that carry the area listed beside it
        // (and the unrounded area the design asks for).
        r.tensionArea = roundHalfUp(checkedFinite(ag), 2);
        r.tensionCounts = flexureCounts(r.tensionArea, std::max(ag, r.tensionArea) * rg, rg, true);
        r.compressionArea = roundHalfUp(chosen.agc, 2);
        r.compressionCounts = flexureCounts(r.compressionArea,
                                            checkedFinite(std::max(chosen.agc, r.compressionArea) * chosen.rc), rgc,
                                            false);
        // Steel the section cannot hold (compression steel next to the tension steel asks for
        // ever more of both) is no design: the check would refuse the bars listed.
        double mostTension = 0, mostCompression = agc;
        for (int k = 0; k < FlexureDiameterCount; ++k) {
            const auto i = static_cast<size_t>(k);
            mostTension = std::max(mostTension, barsArea(r.tensionCounts[i], BarDiameters[i]));
            mostCompression = std::max(mostCompression, barsArea(r.compressionCounts[i], BarDiameters[i]));
        }
        if (mostTension + mostCompression > sectionArea)
            return computeError(DesignComputeErrorMessage);
        return r;
    }

    const double ag = givenTension;
    if (agc == 0)
        ac = 0;
    // Each bar at its own strength, as the design counts it.
    rg = barStrength(rg, in.tensionDiameter);
    rgc = rgcGiven;
    const CheckMoment withBars = checkMoment(ag, rg, agc, rgc, ac, ra, b, b1, h1, h0, limitDepth);
    r.compressionZoneTooDeep = withBars.beyond;
    // Compression bars never lower the strength: the section without them carries at least this.
    // Nor do more of them: where they lift the zone of a thin flange within 2a', the part of them
    // that holds it at 2a' carries at least this.
    const double mu =
        agc == 0 ? withBars.moment
                 : std::max({withBars.moment, checkMoment(ag, rg, 0, rgc, 0, ra, b, b1, h1, h0, limitDepth).moment,
                             compressionBarsHeldAt2a(ag, rg, agc, rgc, ac, ra, b, b1, h1, h0, limitDepth)});
    // A moment formed negative (a flange narrower than the web) resists nothing: the section is
    // too small for these bars, and no moment is reported (its magnitude would pass any moment).
    if (mu < 0)
        return notice(CompressionZoneTooDeepMessage);
    // The ratio takes the flange width where the zone lies within 2a' and there is a flange.
    if (withBars.x < 2 * ac && b1 != 0)
        b = b1;
    r.ultimateMoment = roundHalfUp(checkedFinite(sign * mu), 2);
    r.steelRatio = checkedDiv(ag, b * h0);
    r.passes = reachesLimit(std::abs(r.ultimateMoment), m);
    return r;
}

QStringList flexureSheet(const FlexureResult& result, const BoxText& boxText)
{
    QStringList out = sheetLines(
        {
            {nullptr},
            {u"       ～～～～～～受弯构件配筋设计～～～～～～"},
            {nullptr},
            {u"                 《设计资料》"},
            {u"       混凝土标号＝", "Combo1"},
            {u"       受拉钢筋等级＝", "Combo2"},
            {u"       受压钢筋等级＝", "Combo3"},
            {u"       上翼缘宽度(m)B1＝", "Text1"},
            {u"       上翼缘高度(m)H1＝", "Text2"},
            {u"       下翼缘宽度(m)B2＝", "Text3"},
            {u"       下翼缘高度(m)H2＝", "Text4"},
            {u"       ", "Label8"},
            {u"       截面高度(m)H＝", "Text6"},
            {u"       受拉钢筋直径(mm)＝", "Text7"},
            {u"       受拉钢筋根数(根)＝", "Text12"},
            {u"       受拉钢筋保护层(m)＝", "Text8"},
            {u"       受压钢筋直径(mm)＝", "Text9"},
            {u"       受压钢筋根数(根)＝", "Text13"},
            {u"       受压钢筋保护层(m)＝", "Text10"},
            {u"       计算弯距(KN.m)＝", "Text11"},
        },
        boxText);
    out[11] += boxText(QStringLiteral("Text5"));

    if (result.check) {
        out << QString() << QStringLiteral("                 《计算结果》")
            << QStringLiteral("       MP=") + numberText(result.ultimateMoment) + QStringLiteral("(KN-M)    U=")
                   + numberText(result.steelRatio)
            << (result.passes ? QStringLiteral("       通过验算！") : QStringLiteral("       未通过验算！")) << QString();
        return out;
    }

    const QString unit = QStringLiteral("(CM)   ");
    out << QString()
        << QStringLiteral("       H=") + numberText(result.height) + unit + QStringLiteral("B=") + numberText(result.width)
               + unit + QStringLiteral("BI=") + numberText(result.flangeWidth) + unit + QStringLiteral("HI=")
               + numberText(result.flangeHeight) + unit + QStringLiteral("MJ=") + numberText(result.moment)
               + QStringLiteral("(KN-M)   ")
        << QString() << QStringLiteral("                 《计算结果》");
    QString labels;
    for (int k = 0; k < FlexureDiameterCount; ++k) {
        labels += QStringLiteral("D=") + QString::number(BarDiameters[static_cast<size_t>(k)]);
        if (k + 1 < FlexureDiameterCount)
            labels += QStringLiteral("   ");
    }
    // An area text of up to 6 characters fills 12, a count of up to 3 fills 7; longer ones
    // are followed by nothing.
    auto row = [](double area, const FlexureCounts& counts) {
        QString line = QStringLiteral("       ") + padded(numberText(area), 12, 6);
        for (int k = 0; k < FlexureDiameterCount; ++k) {
            const QString count = numberText(counts[static_cast<size_t>(k)]);
            line += k + 1 < FlexureDiameterCount ? padded(count, 7, 3) : count;
        }
        return line;
    };
    out << QStringLiteral("       AGL(CM*CM)  ") + labels << row(result.tensionArea, result.tensionCounts) << QString()
        << QStringLiteral("       AGZ(CM*CM)  ") + labels << row(result.compressionArea, result.compressionCounts);
    return out;
}

}  // namespace kc::bridge::design
