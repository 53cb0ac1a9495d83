#include "highway/materials/pavement_mix.h"

#include "common/calc_error.h"
#include "common/number_rules.h"
#include "common/report_text.h"
#include "highway/materials/materials_messages.h"
#include "highway/materials/pavement_mix_tables.h"
#include "highway/materials/range_reading.h"

namespace kc::highway::materials {

namespace {

enum class AggregateFormulas { None, Crushed, Gravel };

AggregateFormulas formulasFor(const QString& aggregate)
{
    const QStringList items = coarseAggregateItems();
    if (aggregate == items[0] || aggregate == items[2])  // crushed gravel takes the crushed-stone formulas
        return AggregateFormulas::Crushed;
    if (aggregate == items[1])
        return AggregateFormulas::Gravel;
    return AggregateFormulas::None;
}

// A result to three decimals, as the list shows it (".379", "1236.16", "160").
QString rounded(double x)
{
    return numberTextTrimmed(checkedFinite(roundHalfUp(x, 3)));
}

QString unrounded(double x)
{
    return numberTextTrimmed(x);
}

QStringList resultLines(const PavementMixInputs& in, const PavementMix& m)
{
    const QString calculated = QStringLiteral("    计算值＝");
    const QString toColumn = QStringLiteral("        ＝");
    // The last term is the determined ratio itself, also where C0 was raised to the minimum.
    const QString ratio = QStringLiteral("1：") + rounded(checkedDiv(m.sand, m.c0Determined))
                          + QStringLiteral("：") + rounded(checkedDiv(m.coarse, m.c0Determined))
                          + QStringLiteral("：") + rounded(m.wcDetermined);
    return {
        QStringLiteral("《水泥砼路面配合比》"),
        QString(),
        QStringLiteral("－－－－弯拉等级－－－－"),
        QStringLiteral("公路技术等级            ＝") + in.highwayClass,
        QStringLiteral("试件样本数n(组)         ＝") + in.specimenGroups,
        QStringLiteral("保证率系数t             ＝") + in.guaranteeText,
        QStringLiteral("弯拉强度变异水平等级    ＝") + in.variationLevel,
        QStringLiteral("弯拉强度变异系数Cv      ＝") + in.variationText,
        QStringLiteral("试件样本的标准差s(MPa)  ＝") + in.deviationText,
        QStringLiteral("交通等级                ＝") + in.trafficClass,
        QStringLiteral("设计弯拉强度fr(MPa)     ＝") + in.flexuralText,
        QStringLiteral("水泥实测28d抗折强度(MPa)＝") + in.cementStrengthText,
        QString(),
        QStringLiteral("－－－－参数设置－－－－"),
        QStringLiteral("粗集料名称              ＝") + in.coarseAggregate,
        QStringLiteral("路面施工方法            ＝") + in.pavingMethod,
        in.slumpCaption + toColumn + in.slumpText + calculated + unrounded(m.slump),
        in.secondSlumpCaption + toColumn + in.secondSlumpText,
        QStringLiteral("最大用水量(kg/m3)       ＝") + in.maximumWaterText,
        QStringLiteral("最大水灰比W/C           ＝") + in.maximumWaterCementText,
        QStringLiteral("砂的细度模数            ＝") + in.finenessBand,
        QStringLiteral("最优砂率Sp(%)           ＝") + in.sandRatioText + calculated + unrounded(m.sandRatio),
        in.frostResistance ? QStringLiteral("有抗冰冻要求") : QStringLiteral("无抗冰冻要求"),
        in.saltFrostResistance ? QStringLiteral("有抗盐冻要求") : QStringLiteral("无盐冰冻要求"),
        QString(),
        QStringLiteral("－－－－计算结果－－－－"),
        QStringLiteral("28d弯拉强度的均值fc(MPa)＝") + rounded(m.fc),
        QStringLiteral("计算水灰比W/C           ＝") + rounded(m.wcCalculated),
        QStringLiteral("计算确定水灰比W/C       ＝") + rounded(m.wcDetermined),
        QStringLiteral("计算单位用水量W0        ＝") + rounded(m.w0Calculated),
        QStringLiteral("计算确定单位用水量W0    ＝") + rounded(m.w0Determined),
        QStringLiteral("计算单位水泥用量C0      ＝") + rounded(m.c0Calculated),
        QStringLiteral("计算确定单位水泥用量C0  ＝") + rounded(m.c0Determined),
        QStringLiteral("计算单位砂用量          ＝") + rounded(m.sand),
        QStringLiteral("计算单位碎石用量        ＝") + rounded(m.coarse),
        QStringLiteral("配合比水泥：砂：碎石：水＝") + ratio,
    };
}

}  // namespace

kc::Result<PavementMix> proportionPavementMix(const PavementMixInputs& in, double& guaranteeCoefficient)
{
    // Every box and list the computation reads must hold something: an empty one (blanks
    // only) is a value never given, never a 0.
    for (const QString* given : {&in.highwayClass, &in.guaranteeText, &in.variationText, &in.deviationText,
                                 &in.flexuralText, &in.cementStrengthText, &in.coarseAggregate, &in.slumpText,
                                 &in.maximumWaterText, &in.maximumWaterCementText, &in.sandRatioText})
        if (isBlankText(*given))
            return kc::notice(PavementMixMissingInput);

    PavementMix m;
    const double t = lenientNumber(in.guaranteeText);
    guaranteeCoefficient = t;
    const double cv = lenientNumber(in.variationText);
    const double s = lenientNumber(in.deviationText);
    const double fr = megapascalValue(in.flexuralText);
    const double fs = lenientNumber(in.cementStrengthText);
    const double maxWaterCement = lenientNumber(in.maximumWaterCementText);
    const double maxWater = lenientNumber(in.maximumWaterText);
    const AggregateFormulas formulas = formulasFor(in.coarseAggregate);
    const QStringList classes = highwayClassItems();
    // Values the formulas cannot take: a class outside the four (no minimum cement content),
    // an aggregate outside the three (no formulas), a margin or strength of the wrong sign,
    // 1 − 1.04·Cv of 0 or less, caps of 0 or less (the maximum water box is filled only by
    // picking a paving method with an aggregate).
    if (!classes.contains(in.highwayClass) || formulas == AggregateFormulas::None || t < 0 || cv < 0 || s < 0
        || !(fr > 0) || !(fs > 0) || !(1 - 1.04 * cv > 0) || !(maxWaterCement > 0) || !(maxWater > 0))
        return kc::notice(PavementMixFailed);

    m.fc = checkedFinite(checkedDiv(fr, 1 - 1.04 * cv) + t * s);

    if (formulas == AggregateFormulas::Crushed)
        m.wcCalculated = checkedDiv(1.5684, m.fc + 1.0097 - 0.3595 * fs);
    else
        m.wcCalculated = checkedDiv(1.2618, m.fc + 1.5492 - 0.4709 * fs);
    // A cement much stronger than the concrete turns the regression's denominator negative.
    if (!(m.wcCalculated > 0))
        return kc::notice(PavementMixFailed);

    // An equal value keeps the calculated ratio.
    m.wcDetermined = m.wcCalculated > maxWaterCement ? maxWaterCement : m.wcCalculated;

    m.slump = pavementRangeValue(in.slumpText);
    m.sandRatio = pavementRangeValue(in.sandRatioText);
    if (m.slump < 0 || m.sandRatio < 0 || m.sandRatio >= 100)
        return kc::notice(PavementMixFailed);

    if (formulas == AggregateFormulas::Crushed)
        m.w0Calculated = checkedFinite(104.97 + 0.309 * m.slump + 11.27 * checkedDiv(1, m.wcDetermined)
                                       + 0.61 * m.sandRatio);
    else
        m.w0Calculated = checkedFinite(86.89 + 0.370 * m.slump + 11.24 * checkedDiv(1, m.wcDetermined)
                                       + 1.00 * m.sandRatio);
    m.w0Determined = m.w0Calculated > maxWater ? maxWater : m.w0Calculated;

    m.cementMinimum = minimumCementContent(in.highwayClass, in.frostResistance || in.saltFrostResistance);
    m.c0Calculated = checkedDiv(m.w0Determined, m.wcDetermined);
    m.c0Determined = m.c0Calculated > m.cementMinimum ? m.c0Calculated : m.cementMinimum;

    // Mass method with the assumed density of 2400 kg/m3.
    m.sand = checkedFinite(m.sandRatio * (2400 - m.c0Determined - m.w0Determined) / 100);
    m.coarse = checkedFinite(2400 - m.c0Determined - m.w0Determined - m.sand);
    // Cement and water that leave no room for aggregate give negative contents.
    if (m.sand < 0 || m.coarse < 0)
        return kc::notice(PavementMixFailed);
    m.lines = resultLines(in, m);
    return m;
}

QStringList pavementMixReport(const QStringList& listLines)
{
    return indentedListBlock(listLines);
}

}  // namespace kc::highway::materials
