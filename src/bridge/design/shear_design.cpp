#include "bridge/design/shear_design.h"

#include "bridge/design/design_messages.h"
#include "bridge/design/reinforcement_tables.h"
#include "bridge/sections/material_tables.h"
#include "common/limit_compare.h"
#include "common/angles_and_lists.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include <algorithm>
#include <cmath>

namespace kc::bridge::design {

namespace {

// Bent-up bars incline at ShortPi/4.
const double BentUpSine = std::sin(ShortPi / 4);
// The lowest stirrup ratio; the spacing never leaves the stirrups below it.
constexpr double MinStirrupRatio = 0.0018;

double gradeStrength(const QString& text)
{
    const auto grade = steelGrade(text);
    return grade ? grade->tensile : 0;
}

BentUpRow bentUpRow(double share, double steelStrength)
{
    BentUpRow row;
    row.share = share;
    row.area = checkedDiv(checkedDiv(checkedDiv(share, steelStrength), BentUpSine), 0.06);
    const bool gradeTwo = steelStrength == GradeTwoStrength;
    for (int k = 0; k < BentUpDiameterCount; ++k) {
        const int diameter = BarDiameters[static_cast<size_t>(k)];
        const double a = BarAreas[static_cast<size_t>(k)];
        if (gradeTwo && (diameter == 24 || diameter == 30))
            row.counts[static_cast<size_t>(k)] = 0;
        else if (gradeTwo && (diameter == 28 || diameter == 32))
            row.counts[static_cast<size_t>(k)] = std::floor(checkedFinite(row.area * 3.4 / a / 3.2 + 0.9));
        else
            row.counts[static_cast<size_t>(k)] = barCount(row.area, a, 0.9);
    }
    return row;
}

}  // namespace

Result<ShearDesign> shearDesign(const ShearInputs& in)
{
    const auto concrete = sections::concreteGradeByText(in.concreteGrade);
    const double gradeNumber = concrete ? concrete->number : 0;
    const double tensileConcrete = concrete ? concrete->rl : 0;
    const double bentUpStrength = gradeStrength(in.bentUpGrade);
    const double stirrupStrength = gradeStrength(in.stirrupGrade);
    const double legArea = ShortPi * std::pow(in.stirrupDiameter / 2000, 2) * 10000;

    const double halfSpan = 50 * in.span;
    const double q0 = in.supportShear;
    const double qHalf = in.midspanShear;
    const double b = 100 * in.width;
    const double h = 100 * in.height;
    const double p = std::min(in.ratio, 3.5);
    const double depthMid = h - 100 * in.coverMidspan;
    const double depthSupport = h - 100 * in.coverSupport;
    const double coverCompression = 100 * in.coverCompression;

    // A negative cover, or a main-steel cover that reaches the compression steel (at mid-span
    // or at the support), leaves no effective depth between the layers; so do covers that
    // reach the height but for the rounding of their binary values (0.019 + 0.181 against 0.2).
    if (!(in.coverMidspan >= 0) || !(in.coverSupport >= 0) || !(coverCompression >= 0)
        || !(depthMid - coverCompression > 0) || !(depthSupport - coverCompression > 0)
        || reachesLimit(in.coverMidspan + in.coverCompression, in.height)
        || reachesLimit(in.coverSupport + in.coverCompression, in.height))
        return computeError(DesignComputeErrorMessage);
    // A negative span, width or reinforcement ratio is no beam; a negative support shear would
    // count as below the lower limit and list constructional stirrups whatever its size. The
    // mid-span shear may have either sign (the diagram may cross zero).
    if (!(in.span >= 0) || !(in.width >= 0) || !(in.ratio >= 0) || !(q0 >= 0))
        return computeError(DesignComputeErrorMessage);

    ShearDesign d;
    const double rootR = checkedSqrt(gradeNumber);
    d.upperLimit = checkedFinite(0.051 * rootR * b * depthMid);
    d.lowerLimit = checkedFinite(0.038 * tensileConcrete * b * depthSupport);
    if (in.solidSlab)
        d.lowerLimit *= 1.25;
    if (exceedsLimit(q0, d.upperLimit))
        return notice(SectionTooSmallMessage);
    if (shortOfLimit(q0, d.lowerLimit)) {
        d.form = ShearForm::ConstructionalOnly;
        return d;
    }

    // A stirrup is a whole number of legs of a bar: a part of a leg (0.5, 1e-9), no legs, or
    // a diameter that is not a positive number (text reads 0) has no spacing to design.
    if (!(in.legs >= 1) || std::floor(in.legs) != in.legs || !(in.stirrupDiameter > 0))
        return computeError(DesignComputeErrorMessage);

    // The shear falls from the support to mid-span, or the diagram has no point where the
    // bent-up bars end: a mid-span shear not below the support shear is refused.
    if (!(qHalf < q0))
        return computeError(DesignComputeErrorMessage);

    // The shear at h/2 from the support; concrete and stirrups carry 0.6·Q′.
    const double drop = checkedDiv((q0 - qHalf) * h, halfSpan) / 2;
    const double qPrime = q0 - drop;
    d.shearAtHalfDepth = qPrime;
    const double aboveConcrete = q0 - 0.6 * qPrime;
    d.bentUpLength = checkedDiv(halfSpan * aboveConcrete, q0 - qHalf);
    d.rowSpacing = depthMid - coverCompression;
    const double rowCount = std::floor(checkedDiv(d.bentUpLength - h / 2, depthSupport) + 1.5);
    if (rowCount > MaxBentUpRows)
        return computeError(DesignComputeErrorMessage);
    for (int i = 1; i <= rowCount; ++i) {
        const double share = i == 1 ? 0.4 * qPrime
                                    : checkedDiv(aboveConcrete * (d.bentUpLength - (i - 1) * d.rowSpacing),
                                                 d.bentUpLength);
        d.rows.push_back(bentUpRow(share, bentUpStrength));
    }

    const double depth = (depthSupport + depthMid) / 2;
    const double roots = (2 + p) * rootR * stirrupStrength;
    d.stirrupRatio = checkedDiv(std::pow(checkedDiv(0.6 * qPrime, 0.0349 * b * depth), 2), roots);
    d.legArea = legArea;
    d.spacingByStrength =
        checkedDiv(checkedFinite(0.0033 * roots * in.legs * legArea * b * depth * depth), qPrime * qPrime);
    // The spacing keeps the stirrups at the least ratio 0.0018 at least.
    const double spacingByRatio = checkedDiv(in.legs * legArea, MinStirrupRatio * b);
    d.spacing = std::min(d.spacingByStrength, spacingByRatio);
    // A bar so thin that its area or the spacing lists as 0 (or a spacing below 0) carries
    // nothing: no stirrup.
    if (!(printedLegArea(d) > 0) || !(printedSpacing(d) > 0))
        return computeError(DesignComputeErrorMessage);
    return d;
}

double printedLegArea(const ShearDesign& design)
{
    return floorDecimals(design.legArea, 4);
}

double printedSpacing(const ShearDesign& design)
{
    return floorDecimals(design.spacing, 3);
}

QStringList shearSheet(const ShearDesign& design, double legs, const BoxText& boxText)
{
    QStringList out = sheetLines(
        {
            {nullptr},
            {u"       ～～～～～～～受弯构件斜截面强度计算～～～～～～～"},
            {nullptr},
            {u"                     《设计资料》"},
            {nullptr},
            {u"       混凝土标号=", "Combo1"},
            {u"       弯起钢筋等级=", "Combo2"},
            {u"       箍筋强度等级=", "Combo3"},
            {u"       箍筋肢数=", "Combo4"},
            {u"       箍筋直径(mm)=", "Combo5"},
            {u"       梁的计算跨径(m)=", "Text1"},
            {u"       梁的支点剪力(KN)=", "Text2"},
            {u"       梁的跨中剪力(KN)=", "Text3"},
            {u"       ", "Label9"},
        },
        boxText);
    out.last() += QStringLiteral("=") + boxText(QStringLiteral("Text4"));
    out << sheetLines(
        {
            {u"       梁的截面高度(m)=", "Text5"},
            {u"       受拉筋配筋率(%)=", "Text6"},
            {u"       跨中主筋保护层(m)=", "Text7"},
            {u"       支点主筋保护层(m)=", "Text8"},
            {u"       受压筋保护层(m)=", "Text9"},
            {nullptr},
            {u"                     《计算结果》"},
        },
        boxText);
    if (design.form == ShearForm::ConstructionalOnly) {
        out << QStringLiteral("       ") + ConstructionalStirrupsMessage << QString();
        return out;
    }

    const QString seven(7, QLatin1Char(' '));
    out << QString() << QStringLiteral("          －－－－－－－箍筋计算结果－－－－－－－") << QString()
        << QStringLiteral("       肢数     单肢面积(cm2)     间距(cm)")
        << seven + numberText(legs) + QString(8, QLatin1Char(' ')) + numberText(printedLegArea(design))
               + QString(11, QLatin1Char(' ')) + numberText(printedSpacing(design))
        << QString() << QStringLiteral("          －－－－－－－弯起钢筋计算结果－－－－－－－") << QString();
    QString header = QStringLiteral("       排数   面积(cm2)   D12   D14");
    for (int k = 2; k < BentUpDiameterCount; ++k)
        header += QStringLiteral("  D") + QString::number(BarDiameters[static_cast<size_t>(k)]);
    out << header;
    for (size_t i = 0; i < design.rows.size(); ++i) {
        const BentUpRow& row = design.rows[i];
        QString line = seven + numberText(double(i + 1)) + QString(5, QLatin1Char(' '))
                       + formatMask(floorDecimals(row.area, 4), QStringLiteral("0##.0000")) + QStringLiteral("    ")
                       + formatMask(row.counts[0], QStringLiteral("0##"));
        for (int k = 1; k < BentUpDiameterCount; ++k)
            line += QStringLiteral("   ") + numberText(row.counts[static_cast<size_t>(k)]);
        out << line;
    }
    return out;
}

}  // namespace kc::bridge::design
