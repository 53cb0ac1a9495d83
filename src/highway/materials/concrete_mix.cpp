#include "highway/materials/concrete_mix.h"

#include "common/calc_error.h"
#include "common/number_rules.h"
#include "common/report_text.h"
#include "highway/materials/concrete_mix_tables.h"
#include "highway/materials/materials_messages.h"

namespace kc::highway::materials {

namespace {

const QString Indent = QStringLiteral("    ");

QString whole(double x)
{
    return numberTextTrimmed(x);
}

// A ratio to the cement content, to 2 decimals (".44").
QString ratioTerm(double x, double cement)
{
    return numberTextTrimmed(checkedFinite(roundHalfUp(checkedDiv(x, cement), 2)));
}

// "    混凝土初步配合比＝水泥：砂：粗集料：水＝ 1：1.59：3.23：.44"; the 1 keeps the blank a
// non-negative number is written with.
QString ratioLine(double sand, double coarse, double water, double cement)
{
    return Indent + QStringLiteral("混凝土初步配合比＝") + QStringLiteral("水泥：砂：粗集料：水＝") + numberText(1)
           + QStringLiteral("：") + ratioTerm(sand, cement) + QStringLiteral("：") + ratioTerm(coarse, cement)
           + QStringLiteral("：") + ratioTerm(water, cement);
}

// A box that reads 0 receives the computed value; the box's number is used when it reads
// one, so a written value is used as rounded.
double throughBox(const QString& boxText, double computed, int decimals, std::optional<QString>& written)
{
    QString text = boxText;
    if (lenientNumber(text) == 0) {
        text = numberTextTrimmed(checkedFinite(roundHalfUp(computed, decimals)));
        written = text;
    }
    const double boxValue = lenientNumber(text);
    return boxValue != 0 ? boxValue : computed;
}

// A box the computation reads and the user left empty gives no value: it is never taken as 0.
void requireGiven(const QString& boxText)
{
    if (isBlankText(boxText))
        throw CalcError("value not given");
}

void require(bool condition)
{
    if (!condition)
        throw CalcError("outside the formula's range");
}

void compute(const ConcreteMixInputs& in, ConcreteMixRun& run)
{
    ConcreteMix& m = run.mix;
    // W/C and W0 are computed only for a box that reads 0; what they need is checked then.
    const bool waterCementComputed = lenientNumber(in.waterCement) == 0;
    const bool unitWaterComputed = lenientNumber(in.unitWater) == 0;

    // A grade picked from its list reads its figure ("30号" is 30); a typed one is a number.
    const double rd = listedNumber(in.designGrade, designGradeItems());
    m.sigma = strengthDeviation(rd);
    m.targetStrength = checkedFinite(rd + 1.645 * m.sigma);
    const AggregateCoefficients ab = aggregateCoefficients(in.aggregateKind);
    m.a = ab.a;
    m.b = ab.b;
    m.cementStrength = checkedFinite(listedNumber(in.cementGrade, cementGradeItems()) * 1.13 / 10);
    // A grade or cement of 0 or less, or an aggregate outside the two, gives no ratio.
    if (waterCementComputed)
        require(rd > 0 && m.cementStrength > 0 && m.a > 0);
    const double wc = checkedDiv(m.a * m.cementStrength, m.targetStrength + m.a * m.b * m.cementStrength);
    m.waterCement = throughBox(in.waterCement, wc, 3, run.waterCementText);
    require(m.waterCement > 0);

    m.waterConstant = waterConstant(in.aggregateKind, in.maximumSize);
    // A size outside the table has no water constant; an empty slump is no slump of 0.
    if (unitWaterComputed) {
        require(m.waterConstant > 0);
        requireGiven(in.slump);
        require(lenientNumber(in.slump) >= 0);
    }
    const double t = lenientNumber(in.slump);
    const double w0 = checkedFinite((m.waterConstant + t) / 3);
    m.unitWater = throughBox(in.unitWater, w0, 0, run.unitWaterText);
    require(m.unitWater > 0);

    m.cement = checkedDiv(m.unitWater, m.waterCement);
    run.cementText = whole(checkedFinite(roundHalfUp(m.cement, 0)));
    // A sand ratio typed as 0 is all coarse aggregate; an empty one is no ratio at all.
    requireGiven(in.sandRatio);
    m.sandRatio = lenientNumber(in.sandRatio);
    require(m.sandRatio >= 0 && m.sandRatio < 100);
    requireGiven(in.sandMoisture);
    requireGiven(in.coarseMoisture);

    // The list is built whole here and replaces the window's only when every step succeeded.
    QStringList lines;
    const QStringList labels = concreteMixInputLabels();
    const QStringList echoed{in.designGrade, in.aggregateKind, in.maximumSize, in.cementGrade, in.slump,
                             run.waterCementText.value_or(in.waterCement),
                             run.unitWaterText.value_or(in.unitWater), *run.cementText, in.sandRatio};
    lines << Indent + QStringLiteral("－－－混凝土配合比设计原始数据－－－") << QString();
    for (qsizetype i = 0; i < labels.size(); ++i)
        lines << Indent + labels[i] + echoed[i];

    if (in.volumeMethod) {
        const double rhoC = lenientNumber(in.cementDensity);
        const double rhoG = lenientNumber(in.coarseDensity);
        const double rhoS = lenientNumber(in.sandDensity);
        require(rhoC > 0 && rhoG > 0 && rhoS > 0);
        const double sp = m.sandRatio;
        m.coarseUnrounded = checkedDiv((990 - m.unitWater) - checkedDiv(m.cement, rhoC),
                                       checkedDiv(sp, 100 * rhoS - sp * rhoS) + checkedDiv(1, rhoG));
        m.sandUnrounded = checkedDiv(m.coarseUnrounded * sp, 100 - sp);
        m.sand = checkedFinite(roundHalfUp(m.sandUnrounded, 0));
        m.coarse = checkedFinite(roundHalfUp(m.coarseUnrounded, 0));
        const QStringList materialLabels = concreteMixMaterialLabels();
        const QStringList materials{in.cementDensity, in.coarseDensity, in.coarseMoisture, in.sandDensity,
                                    in.sandMoisture};
        for (qsizetype i = 0; i < materialLabels.size(); ++i)
            lines << Indent + materialLabels[i] + materials[i];
    }

    lines << QString() << Indent + QStringLiteral("----配合比计算结果----") << QString();
    if (in.volumeMethod) {
        lines << Indent + QStringLiteral("按体积法计算为 ：");
    } else {
        // Mass method: G from the unrounded S.
        const double rest = checkedFinite(2450 - m.cement - m.unitWater);
        m.sandUnrounded = checkedFinite(m.sandRatio * rest / 100);
        m.coarseUnrounded = checkedFinite(rest - m.sandUnrounded);
        m.sand = checkedFinite(roundHalfUp(m.sandUnrounded, 0));
        m.coarse = checkedFinite(roundHalfUp(m.coarseUnrounded, 0));
        lines << Indent + QStringLiteral("按重量法计算为 ：");
    }
    // Cement and water that leave no room for the aggregate give negative contents.
    require(m.sandUnrounded >= 0 && m.coarseUnrounded >= 0);
    lines << Indent + QStringLiteral("单位砂重量(kg) ＝") + whole(m.sand);
    lines << Indent + QStringLiteral("单位粗集料重(kg)＝") + whole(m.coarse);
    lines << ratioLine(m.sand, m.coarse, m.unitWater, m.cement);

    lines << QString() << Indent + QStringLiteral("----现场施工配合比----") << QString();
    const double ws = lenientNumber(in.sandMoisture);
    const double wg = lenientNumber(in.coarseMoisture);
    m.siteSand = checkedFinite(roundHalfUp(checkedFinite(m.sand * (1 + ws / 100)), 0));
    m.siteCoarse = checkedFinite(roundHalfUp(checkedFinite(m.coarse * (1 + wg / 100)), 0));
    m.siteWater = checkedFinite(roundHalfUp(checkedFinite(m.unitWater - m.sand * ws / 100 - m.coarse * wg / 100), 0));
    // Wetter aggregate than the mix has water for, or a moisture below −100 %, gives no site mix.
    require(m.siteSand >= 0 && m.siteCoarse >= 0 && m.siteWater >= 0);
    lines << Indent + QStringLiteral("单位砂重量(kg) ＝") + whole(m.siteSand);
    lines << Indent + QStringLiteral("单位粗集料重(kg)＝") + whole(m.siteCoarse);
    lines << Indent + QStringLiteral("单位水用量(kg)  ＝") + whole(m.siteWater);
    lines << ratioLine(m.siteSand, m.siteCoarse, m.siteWater, m.cement);
    run.lines = lines;
}

}  // namespace

QStringList concreteMixInputLabels()
{
    return {QStringLiteral("设计强度Rd(Mpa)＝"), QStringLiteral("粗集料         ＝"),
            QStringLiteral("粗集料粒径(mm) ＝"), QStringLiteral("水泥标号Rc     ＝"),
            QStringLiteral("要求坍落度(mm) ＝"), QStringLiteral("水灰比W/C      ＝"),
            QStringLiteral("单位用水量(W0) ＝"), QStringLiteral("用灰量(C)      ＝"),
            QStringLiteral("砂率(%)        ＝")};
}

QStringList concreteMixMaterialLabels()
{
    return {QStringLiteral("水泥密度       ＝"), QStringLiteral("粗集料表观密度 ＝"),
            QStringLiteral("粗集料含水量(%)＝"), QStringLiteral("砂表观密度     ＝"),
            QStringLiteral("砂含水量(%)    ＝")};
}

ConcreteMixRun proportionConcreteMix(const ConcreteMixInputs& in)
{
    ConcreteMixRun run;
    try {
        compute(in, run);
    } catch (const CalcError&) {
        // A failed run writes nothing: no box, no line.
        run = ConcreteMixRun{};
        run.failure = kc::notice(ConcreteMixFailed);
    }
    return run;
}

}  // namespace kc::highway::materials
