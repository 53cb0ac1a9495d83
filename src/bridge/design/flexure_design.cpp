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
// and strength, would carry less than `force` (the unrounded area the design asks for times
// the strength it takes it at, MPa·cm²) is raised to the fewest bars that carry it, so that
// every count listed passes the check.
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

// Raises each compression count of a design whose compression zone is held at ξjg·h0 until,
// with each tension count listed, the check's zone stays within ξjg·h0: tension counts
// raised above the designed area push the zone deeper, and the compression bars take the
// difference.
void keepZonesWithinLimit(FlexureCounts& compression, const FlexureCounts& tension, double rg, double rgc,
                          double ra, double b, double b1, double h1, double limitDepth)
{
    for (int k = 0; k < FlexureDiameterCount; ++k) {
        double& count = compression[static_cast<size_t>(k)];
        if (count == 0)
            continue;  // no bars of this diameter for this grade, or none designed
        const int diameter = BarDiameters[static_cast<size_t>(k)];
        for (int j = 0; j < FlexureDiameterCount; ++j) {
            const double n = tension[static_cast<size_t>(j)];
            if (n == 0)
                continue;
            const int tensionDiameter = BarDiameters[static_cast<size_t>(j)];
            auto tooDeep = [&] {
                const CheckZone z = checkZone(barsArea(n, tensionDiameter), barStrength(rg, tensionDiameter),
                                              barsArea(count, diameter), barStrength(rgc, diameter), ra, b, b1, h1);
                return z.inWeb && z.x > limitDepth;
            };
            while (tooDeep())
                count += 1;
        }
    }
}

// The largest force (MPa·cm²) among the counts listed for one layer of steel of the grade
// strength given, each bar at the check's area and strength.
double largestForce(const FlexureCounts& counts, double strength)
{
    double largest = 0;
    for (int k = 0; k < FlexureDiameterCount; ++k) {
        const int diameter = BarDiameters[static_cast<size_t>(k)];
        largest = std::max(largest,
                           barsArea(counts[static_cast<size_t>(k)], diameter) * barStrength(strength, diameter));
    }
    return largest;
}

// Whether a tension count listed, checked with A'g of compression steel at R'g, puts the
// check's zone in the web beyond the limit depth.
bool listedCountBeyondLimit(const FlexureCounts& tension, double rg, double agc, double rgc, double ra, double b,
                            double b1, double h1, double limitDepth)
{
    for (int k = 0; k < FlexureDiameterCount; ++k) {
        const double n = tension[static_cast<size_t>(k)];
        if (n == 0)
            continue;
        const int diameter = BarDiameters[static_cast<size_t>(k)];
        const CheckZone z = checkZone(barsArea(n, diameter), barStrength(rg, diameter), agc, rgc, ra, b, b1, h1);
        if (z.inWeb && z.x > limitDepth)
            return true;
    }
    return false;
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
    if (m > checkedFinite(ra * (0.5 * b * h0 * h0 + flangeArm) / MomentDivisor))
        return notice(SectionTooSmallForMomentMessage);

    FlexureResult r;
    r.check = in.check;
    r.height = h;
    r.width = b;
    r.flangeWidth = b1;
    r.flangeHeight = h1;
    r.moment = m;

    if (!in.check) {
        // The compression steel's strength: the given bars', or the grade's when designed.
        double rc = rgcGiven;
        const double compressionSteelMoment = checkedFinite(rc * agc * (h0 - ac));
        const double mf = checkedFinite((ra * b1 * h1 * (h0 - h1 / 2) + compressionSteelMoment) / MomentDivisor);
        double ag = 0;
        bool atLimitDepth = false;
        if (m < mf && ra * b1 == 0) {
            // No top flange: the given compression bars alone carry more than the moment, so
            // the zone has no depth (x < 0 < 2a'); moments about the compression bars.
            ag = aboutCompressionSteel(m, rg, h0, ac);
        } else if (m < mf) {  // the compression zone within the top flange, width B1
            const double x = zoneDepth(h0, m - compressionSteelMoment / MomentDivisor, ra * b1);
            ag = agc == 0 || x >= 2 * ac ? checkedDiv(ra * b1 * x + rc * agc, rg) : aboutCompressionSteel(m, rg, h0, ac);
        } else {  // the compression zone reaches into the web
            const double mw = m - ra * flangeArm / MomentDivisor - compressionSteelMoment / MomentDivisor;
            double x = zoneDepth(h0, mw, ra * b);
            if (x > xi * h0) {  // held at its limit; the compression steel designed
                x = xi * h0;
                atLimitDepth = true;
                rc = rgc;
                agc = checkedDiv(MomentDivisor * m - ra * (b * x * (h0 - x / 2) + flangeArm), rc * (h0 - ac));
                if (agc <= 0)
                    agc = 0;
                // A limit depth within 2a' (a shallow section, a deep cover) leaves the designed
                // bars too close to the neutral axis, as given ones: moments about them.
                ag = agc == 0 || x >= 2 * ac ? checkedDiv(ra * ((b1 - b) * h1 + b * x) + rc * agc, rg)
                                             : aboutCompressionSteel(m, rg, h0, ac);
            } else if (agc == 0 || x >= 2 * ac) {
                ag = checkedDiv(ra * b * x + ra * (b1 - b) * h1 + rc * agc, rg);
            } else {
                ag = aboutCompressionSteel(m, rg, h0, ac);
            }
        }
        if (checkedDiv(ag, b * h0) < muMin)
            ag = muMin * b * h0;
        const auto listTension = [&] {
            r.tensionArea = roundHalfUp(checkedFinite(ag), 2);
            r.tensionCounts = flexureCounts(r.tensionArea, ag * rg, rg, true);
        };
        listTension();
        // The tension counts listed carry more than Ag. Where one of them would push the check's
        // zone beyond ξjg·h0 although the design's zone (with the given compression bars, or
        // with none) was within it, the zone is held at the limit for them: compression steel
        // is designed to take the largest excess, in place of the given bars' area, as at the
        // limit depth.
        const bool heldForCounts =
            !atLimitDepth && listedCountBeyondLimit(r.tensionCounts, rg, agc, rc, ra, b, b1, h1, xi * h0);
        if (heldForCounts) {
            rc = rgc;
            atLimitDepth = true;
        }
        const double designedOrGiven = agc;
        bool tensionRaised = false;
        const auto listCompression = [&] {
            if (heldForCounts || tensionRaised)
                agc = std::max(designedOrGiven, checkedDiv(largestForce(r.tensionCounts, rg)
                                                               - ra * ((b1 - b) * h1 + b * xi * h0),
                                                           rc));
            r.compressionArea = roundHalfUp(agc, 2);
            r.compressionCounts = flexureCounts(r.compressionArea, checkedFinite(agc * rc), rgc, false);
            if (atLimitDepth)
                keepZonesWithinLimit(r.compressionCounts, r.tensionCounts, rg, rgc, ra, b, b1, h1, xi * h0);
        };
        listCompression();
        // The compression steel listed (bars rounded up, counts raised for the largest tension
        // counts) lifts the zone of the smaller tension steel listed, the area Ag the most.
        // Where the most of it (a count, or the listed A'g read up to half a unit of its last
        // digit more) would lift the zone of Ag within 2a', the check takes the moment about the
        // compression steel: the tension steel is raised to carry that moment, and the
        // compression steel to hold the zone of its counts at the limit. A zone that stays at
        // 2a' or deeper gives the check no less moment with more compression steel.
        if (atLimitDepth) {
            const double aboutIt = aboutCompressionSteel(m, rg, h0, ac);
            const double mostCompression =
                std::max(largestForce(r.compressionCounts, rgc), (r.compressionArea + 0.005) * rc);
            if (ag < aboutIt && checkZone(ag * rg, 1, mostCompression, 1, ra, b, b1, h1).x < 2 * ac) {
                ag = aboutIt;
                tensionRaised = true;
                listTension();
                listCompression();
            }
        }
        return r;
    }

    const double ag = givenTension;
    if (agc == 0)
        ac = 0;
    // Each bar at its own strength, as the design counts it.
    rg = barStrength(rg, in.tensionDiameter);
    rgc = rgcGiven;
    const CheckZone zone = checkZone(ag, rg, agc, rgc, ra, b, b1, h1);
    const double x = zone.x;
    double mu = 0;
    if (zone.inWeb) {  // the compression zone in the web
        r.compressionZoneTooDeep = x > xi * h0;
        if (x >= 2 * ac)
            mu = (ra * b * x * (h0 - x / 2) + ra * flangeArm + rgc * agc * (h0 - ac)) / MomentDivisor;
    } else {  // in the top flange
        if (x >= 2 * ac)
            mu = (ra * b1 * x * (h0 - x / 2) + rgc * agc * (h0 - ac)) / MomentDivisor;
    }
    // A zone so far past the tension steel that the moment formed from it turns negative
    // resists nothing: the section is too small for these bars, and no moment is reported
    // (its magnitude would pass any moment).
    if (mu < 0)
        return notice(CompressionZoneTooDeepMessage);
    mu *= sign;
    if (x < 2 * ac) {
        // The moment of the tension steel about the compression steel; the ratio takes the
        // flange width when there is one.
        if (b1 != 0)
            b = b1;
        mu = sign * rg * ag * (h0 - ac) / MomentDivisor;
    }
    r.ultimateMoment = roundHalfUp(checkedFinite(mu), 2);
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
