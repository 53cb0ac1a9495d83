#include "highway/materials/pavement_design.h"

#include "common/limit_compare.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "common/report_text.h"
#include "highway/materials/materials_messages.h"
#include "highway/materials/range_reading.h"

#include <cmath>

namespace kc::highway::materials {

namespace {

// A box's number written as the boxes show it: RoundHalfUp to the given decimals, trimmed
// NumberText (no zero before the point below 1).
QString boxText(double x, int decimals)
{
    return numberTextTrimmed(roundHalfUp(checkedFinite(x), decimals));
}

const QString ValueSign = QStringLiteral("＝");
const QString Indent = QStringLiteral("    ");

QString valueLine(const QString& caption, const QString& value)
{
    return Indent + caption + ValueSign + value;
}

// The temperature gradient box: the zone pick writes the design table's range ("83～88"),
// which the stage reads by its first figure; a typed text is one number.
double gradientValue(const QString& text)
{
    QStringList ranges;
    for (const QString& zone : naturalZoneItems())
        if (const std::optional<NaturalZone> z = naturalZoneFor(zone))
            ranges << z->gradientText;
    return listedNumber(text, ranges);
}

}  // namespace

// ---- axle-load conversion ----

std::optional<double> axleTypeCoefficient(const QString& type, double load)
{
    const QStringList& types = axleTypeItems();
    if (type == types[0])
        return 1.0;
    if (type == types[1])
        return 2220 * checkedPow(load, -0.43);
    if (type == types[2])
        return 1.07e-5 * checkedPow(load, -0.22);
    if (type == types[3])
        return 2.24e-8 * checkedPow(load, -0.22);
    return std::nullopt;
}

bool computeAxleRow(AxleRowCells& cells)
{
    try {
        const double load = lenientNumber(cells.load);
        const double occurrences = lenientNumber(cells.occurrences);
        const double frequency = lenientNumber(cells.frequency);
        // A negative load, count or frequency has no meaning (an even power would even turn
        // a negative load into positive actions).
        if (load < 0 || occurrences < 0 || frequency < 0)
            throw CalcError("negative axle row");
        // A type outside the table has no δi, and a row without δi has no actions.
        if (!axleTypeItems().contains(cells.type))
            throw CalcError("unknown axle type");
        if (load != 0)
            cells.coefficient = plainNumberText(*axleTypeCoefficient(cells.type, load));
        else  // no load yet: no δi where δi is a power of P
            cells.coefficient = cells.type == axleTypeItems()[0] ? plainNumberText(1) : QString();
        // Each step reads the cell the step before wrote, as its text.
        const double kp = checkedFinite(lenientNumber(cells.coefficient) * checkedPow(load / 100, 16));
        const double actions = checkedFinite(lenientNumber(plainNumberText(kp)) * occurrences * frequency);
        cells.kp = plainNumberText(kp);
        cells.actions = plainNumberText(checkedFinite(roundHalfUp(actions, 3)));
        return true;
    } catch (const CalcError&) {
        clearAxleRowResults(cells);
        return false;
    }
}

void clearAxleRowResults(AxleRowCells& cells)
{
    cells.coefficient.clear();
    cells.kp.clear();
    cells.actions.clear();
}

std::optional<QString> axleActionsTotal(const QStringList& actionsTexts)
{
    try {
        double total = 0;
        for (const QString& text : actionsTexts)
            total = checkedFinite(total + lenientNumber(text));
        return numberTextTrimmed(total);
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

// ---- design traffic ----

double standardAxleRepetitions(double adtt, double actions, double eta, double growth, double years)
{
    // ((1 + gr)^t − 1)/gr, the sum of the yearly factors; its limit for gr → 0 is t.
    double yearsSum = years;
    if (growth != 0) {
        const double logGrowth = checkedFinite(std::log1p(growth));
        yearsSum = checkedDiv(checkedFinite(std::expm1(checkedFinite(years * logGrowth))), growth);
    }
    return checkedFinite(adtt * actions * 365 * yearsSum * eta);
}

DesignTraffic designTraffic(const DesignTrafficInputs& in)
{
    DesignTraffic out;
    try {
        const double lane = rangeMidpoint(trimBlanks(in.laneDistribution));
        const double directional = lenientNumber(in.directional);
        const double daily = lenientNumber(in.dailyTraffic);
        const double eta = rangeMidpoint(in.lateral);
        const double growth = lenientNumber(in.growthRate) / 100;
        const double years = lenientNumber(in.designPeriod);
        double actions = lenientNumber(in.actions);
        // An empty factor box (a lane count, a road type or a class never picked) is no
        // factor of 0: Ne would be 0 and pass any slab.
        if (!(lane > 0) || !(directional > 0) || !(daily > 0) || !(eta > 0) || !(years > 0) || actions < 0
            || isBlankText(in.growthRate) || !(growth > -1))
            throw CalcError("design traffic inputs");
        // N counts as 1 only where no axle load is listed; listed loads without a total (a
        // row that failed) give no N.
        if (actions == 0) {
            if (in.axleRowsListed)
                throw CalcError("axle loads without a total");
            actions = 1;
        }
        const QString adtt = boxText(lane * directional * daily, 3);
        // The ADTT enters as the rounded text the box shows.
        const double ne = standardAxleRepetitions(lenientNumber(adtt), actions, eta, growth, years);
        if (!(ne > 0))
            throw CalcError("no design traffic");
        const QString repetitions = boxText(ne, 3);
        const QString fatigueFactor = boxText(checkedPow(ne, 0.057), 4);
        out.adtt = adtt;
        out.repetitions = repetitions;
        out.trafficClass = trafficClassFor(ne / 10000);
        out.fatigueFactor = fatigueFactor;
        out.complete = true;
    } catch (const CalcError&) {
        out.failure = computeError(AxleRowFailed);
    }
    return out;
}

// ---- load fatigue stress ----

EquivalentLayer subjcdl(Layer upper, Layer lower)
{
    EquivalentLayer out;
    const double hA = upper.thickness, eA = upper.modulus;
    const double hB = lower.thickness, eB = lower.modulus;
    try {
        out.modulus = checkedDiv(hA * hA * eA + hB * hB * eB, hA * hA + hB * hB);
        const double compliance = checkedDiv(1, eA * hA) + checkedDiv(1, eB * hB);
        out.rigidity = checkedFinite((eA * hA * hA * hA + eB * hB * hB * hB) / 12
                                     + checkedDiv((hA + hB) * (hA + hB), 4 * compliance));
        out.thickness = checkedPow(checkedDiv(12 * out.rigidity, out.modulus), 1.0 / 3);
    } catch (const CalcError&) {
        // The outputs not reached stay 0, and the stage goes on with them.
    }
    return out;
}

EquivalentLayer equivalentBase(Layer base, Layer subbase, Layer cushion)
{
    if (subbase.thickness == 0 && cushion.thickness == 0) {
        EquivalentLayer only;
        only.modulus = base.modulus;
        only.rigidity = checkedFinite(base.modulus * base.thickness * base.thickness * base.thickness / 12);
        only.thickness = checkedPow(checkedDiv(12 * only.rigidity, only.modulus), 1.0 / 3);
        return only;
    }
    if (cushion.thickness == 0)
        return subjcdl(base, subbase);
    if (subbase.thickness == 0)
        return subjcdl(base, cushion);
    const EquivalentLayer lower = subjcdl(subbase, cushion);
    return subjcdl(base, Layer{lower.thickness, lower.modulus});
}

double newRoadModulus(const EquivalentLayer& base, double subgradeModulus)
{
    const double q = checkedDiv(base.modulus, subgradeModulus);
    const double a = 6.22 * (1 - 1.51 * checkedPow(q, -0.45));
    const double b = 1 - 1.44 * checkedPow(q, -0.55);
    return checkedFinite(a * checkedPow(base.thickness, b) * subgradeModulus * checkedPow(q, 1.0 / 3));
}

double oldPavementModulus(double deflection)
{
    return deflection > 0 ? 13739 * checkedPow(deflection, -1.04) : 0;
}

namespace {

// A layer below the base: none (thickness 0), or one with a positive thickness and modulus.
bool usableLowerLayer(const Layer& layer)
{
    return layer.thickness == 0 || (layer.thickness > 0 && layer.modulus > 0);
}

}  // namespace

LoadStress loadStress(const LoadStressInputs& in)
{
    LoadStress out;
    try {
        double et = 0;
        if (in.newRoad) {
            const Layer base{lenientNumber(in.baseThickness), lenientNumber(in.baseModulus)};
            const Layer subbase{lenientNumber(in.subbaseThickness), lenientNumber(in.subbaseModulus)};
            const Layer cushion{lenientNumber(in.cushionThickness), lenientNumber(in.cushionModulus)};
            const double subgrade = lenientNumber(in.subgradeModulus);
            if (base.thickness == 0 || base.modulus == 0 || subgrade == 0) {
                out.failure = inputError(BaseOrSubgradeZero);
                return out;
            }
            // A layer with a thickness and no modulus would leave the equivalent layer at 0.
            if (base.thickness < 0 || base.modulus < 0 || subgrade < 0 || !usableLowerLayer(subbase)
                || !usableLowerLayer(cushion))
                throw CalcError("layers");
            et = newRoadModulus(equivalentBase(base, subbase, cushion), subgrade);
        } else {
            et = oldPavementModulus(lenientNumber(in.deflection));
        }
        // Et of 0 or less: no deflection, or the regression taken where Ex/E0 is too small.
        if (!(et > 0))
            throw CalcError("equivalent modulus");

        const double kr = rangeMidpoint(trimBlanks(in.stressReduction));
        const double kf = lenientNumber(in.fatigueFactor);
        const double kc = lenientNumber(in.comprehensive);
        const double h = lenientNumber(in.slabThickness);
        const double ec = lenientNumber(in.concreteModulus);
        // A factor never given (a joint type never picked, the traffic stage not run, a class
        // typed instead of picked) is no factor of 0: σpr would be 0.
        if (!(kr > 0) || !(kf > 0) || !(kc > 0) || !(h > 0) || !(ec > 0))
            throw CalcError("load stress factors");
        // Et as computed, not as Text26 shows it.
        const double r = checkedFinite(0.537 * h * checkedPow(checkedDiv(ec, et), 1.0 / 3));
        const double sps = checkedFinite(0.077 * checkedPow(r, 0.6) * checkedPow(h, -2));
        const double spr = checkedFinite(kr * kf * kc * sps);
        const QString equivalentModulus = boxText(et, 3);
        const QString stressText = boxText(spr, 3);
        out.equivalentModulus = equivalentModulus;
        out.radius = r;
        out.loadFatigueStress = spr;
        out.loadFatigueStressText = stressText;
    } catch (const CalcError&) {
        out = LoadStress{};
        out.failure = computeError(StressComputationFailed);
    }
    return out;
}

// ---- temperature fatigue stress ----

std::optional<QString> slabRatioText(const QString& slabLength, double radius)
{
    if (radius == 0)
        return std::nullopt;
    try {
        const double length = lenientNumber(slabLength);
        // No slab length given (or one of no meaning): no ratio, never a ratio of 0.
        if (!(length > 0))
            return std::nullopt;
        return boxText(checkedDiv(length, radius), 2);
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

TemperatureStress temperatureStress(const TemperatureInputs& in)
{
    TemperatureStress out;
    try {
        // Without the zone's constants kt would be 0 and the check would leave out the
        // temperature altogether; without a load stage there is no σpr to combine.
        if (!in.zone || !in.loadFatigueStress)
            throw CalcError("no zone or load stress");
        const double alpha = lenientNumber(in.expansion);
        const double ec = lenientNumber(in.concreteModulus);
        const double tg = gradientValue(in.gradient);
        const double h = lenientNumber(in.slabThickness);
        const double bx = lenientNumber(in.stressCoefficient);
        const double fr = megapascalValue(in.flexuralStrength);
        const double gammaR = rangeMidpoint(trimBlanks(in.reliability));
        // A value never given (Bx not yet read off the chart, fr of a traffic stage not run,
        // a variation level never picked) is no value of 0: it would pass any slab.
        if (!(alpha > 0) || !(ec > 0) || !(tg > 0) || !(h > 0) || !(bx > 0) || !(fr > 0) || !(gammaR > 0))
            throw CalcError("temperature inputs");
        const double sm = checkedFinite(alpha * ec * h * tg * bx / 2);
        const ZoneConstants& z = *in.zone;
        const double kt =
            checkedFinite(checkedDiv(fr, sm) * (z.a * checkedPow(checkedDiv(sm, fr), z.c) - z.b));
        // Below the regression's range kt turns negative, which would take temperature
        // stress off the load stress.
        if (kt < 0)
            throw CalcError("temperature fatigue factor");
        const double str = checkedFinite(sm * kt);
        // The load fatigue stress unrounded, not as Text31 shows it.
        const double e = checkedFinite(gammaR * (*in.loadFatigueStress + str));
        out.warpingStress = boxText(sm, 3);
        out.fatigueFactor = boxText(kt, 3);
        out.fatigueStress = boxText(str, 3);
        out.combined = boxText(e, 3);
        out.verdict = withinLimit(e, fr) ? ThicknessPasses : ThicknessTooSmall;
        out.complete = true;
    } catch (const CalcError&) {
        out = TemperatureStress{};
        out.failure = computeError(StressComputationFailed);
    }
    return out;
}

// ---- the report block ----

bool pavementReportWanted(const QString& trafficClass, const QString& loadFatigueStress, const QString& verdict)
{
    // Only blanks are trimmed: a tab or a full-width space makes the text differ.
    return trimBlanks(trafficClass) != NoInputNeeded || trimBlanks(loadFatigueStress) != NoInputNeeded
           || trimBlanks(verdict) != NoInputNeeded;
}

QStringList pavementDesignReport(const PavementReportInputs& in)
{
    const auto section = [](const char* title) {
        return Indent + QStringLiteral("－－－－") + QString::fromUtf8(title) + QStringLiteral("－－－－");
    };
    QStringList lines;
    lines << Indent + QStringLiteral("《水泥混凝土路面设计》");
    lines << section("轴载换算");
    if (in.method != AxleMethod::None)
        lines << Indent + QStringLiteral("轴载分析方法：")
                     + (in.method == AxleMethod::AxleLoad ? AxleLoadMethod : VehicleMethod);
    for (const QStringList& row : in.axleLoadGrid) {
        if (row.size() < 2 || trimBlanks(row[1]).isEmpty())
            continue;
        QString line;
        for (const QString& cell : row)
            line += Indent + cell;
        lines << line;
    }
    lines << valueLine(QStringLiteral("作用次数"), in.actions);

    lines << section("设计依据");
    for (size_t i = 0; i < in.designFactors.size(); ++i)
        lines << valueLine(DesignFactorCaptions[i], in.designFactors[i]);
    for (size_t i = 0; i < in.distribution.size(); ++i)
        lines << valueLine(DistributionCaptions[i], in.distribution[i]);

    lines << section("荷载应力");
    const size_t gradient = in.stressParameters.size() - 1;
    for (size_t i = 0; i < gradient; ++i)
        lines << valueLine(StressParameterCaptions[i], in.stressParameters[i]);
    lines << Indent + StressParameterCaptions[gradient] + QStringLiteral(" = ") + in.stressParameters[gradient];
    if (in.base == BaseKind::NewRoad) {
        lines << Indent + NewRoadCaption;
        for (size_t i = 0; i < in.layers.size(); i += 2)
            lines << valueLine(LayerCaptions[i], in.layers[i]) + Indent
                         + valueLine(LayerCaptions[i + 1], in.layers[i + 1]);
        lines << valueLine(SubgradeCaption, in.subgradeModulus);
    } else if (in.base == BaseKind::OldPavement) {
        lines << Indent + OldPavementCaption;
        lines << valueLine(DeflectionCaption, in.deflection);
    }
    lines << valueLine(EquivalentModulusCaption, in.equivalentModulus);
    lines << valueLine(LoadFatigueStressCaption, in.loadFatigueStress);

    lines << section("温度应力");
    for (size_t i = 0; i < in.temperature.size(); ++i)
        lines << valueLine(TemperatureCaptions[i], in.temperature[i]);
    return lines;
}

}  // namespace kc::highway::materials
