/*
 * Computes the mean tensioning force and the elongation of a post-tensioned tendon from box texts,
 * and formats the outcome as lines. runElongation reads the boxes, turns back missing friction
 * coefficients with a notice, calls computeElongation and returns the inputs and results as text,
 * or a notice when a calculation fails. Those lines are later handed to elongationReport, with
 * elongationReportGuard deciding beforehand whether there is a result to print.
 */
#include "bridge/sections/elongation_core.h"

#include "common/calc_error.h"
#include "common/number_rules.h"
#include "common/report_text.h"

namespace kc::bridge::sections {

namespace {

const QString Indent = QStringLiteral("    ");

QString optionalText(const std::optional<double>& v)
{
    // A missing coefficient becomes an empty text, not 0, so that runElongation can tell it from a
    // typed zero.
    return v ? numberTextTrimmed(*v) : QString();
}

}  // namespace

const std::array<QString, 10>& elongationLabelCaptions()
{
    // The order is fixed: runElongation pairs these captions with the boxes by index.
    static const std::array<QString, 10> captions = {
        QStringLiteral("钢材张拉端的张拉力          P(KN)＝"),
        QStringLiteral("预应力钢材长度              L(cm)＝"),
        QStringLiteral("预应力钢材截面面积        Ay(mm2)＝"),
        QStringLiteral("预应力钢材弹性模量      Eg(N/mm2)＝"),
        QStringLiteral("张拉端至计算截面的孔道长度   x(m)＝"),
        QStringLiteral("张拉端至计算截面的夹角之和θ(rad)＝"),
        QStringLiteral("孔道成型方式"),
        QStringLiteral("预应力钢筋类型"),
        QStringLiteral("孔道摩擦影响系数                k＝"),
        QStringLiteral("预应力钢筋与孔道壁的摩擦系数   μ＝"),
    };
    return captions;
}

const QStringList& elongationHintLines()
{
    static const QStringList lines = {
        QStringLiteral("1、Ⅰ级钢筋     Eg＝210000N/mm2"),
        QStringLiteral("2、钢绞线       Eg＝190000N/mm2"),
        QStringLiteral("3、冷拔低碳钢丝 Eg＝180000N/mm2"),
        QStringLiteral("4、其他钢材     Eg＝200000N/mm2"),
    };
    return lines;
}

QString ductFrictionKText(const QString& ductKind)
{
    return optionalText(ductFrictionK(ductKind));
}

QString steelDuctFrictionMuText(const QString& ductKind, const QString& steelKind)
{
    return optionalText(steelDuctFrictionMu(ductKind, steelKind));
}

ElongationBoxes elongationSample()
{
    ElongationBoxes b;
    b.force = QStringLiteral("781.2");
    b.length = QStringLiteral("3500");
    b.area = QStringLiteral("560");
    b.modulus = QStringLiteral("195000");
    b.ductLength = QStringLiteral("17.50");
    b.angle = QStringLiteral("0.20944");
    b.ductKind = QStringLiteral("预埋金属螺旋管道");
    b.steelKind = QStringLiteral("钢丝束、钢绞线、光面钢筋");
    // Both coefficients are looked up from the kinds set just above, so those assignments must
    // come first.
    b.k = ductFrictionKText(b.ductKind);
    b.mu = steelDuctFrictionMuText(b.ductKind, b.steelKind);
    return b;
}

ElongationValues computeElongation(double p, double l, double ay, double eg, double x, double theta,
                                   double k, double mu)
{
    ElongationValues v;
    // s is the friction exponent and also a divisor below, so it must not be 0. For μ = 0.25, θ =
    // 0.2, k = 0.0025 and x = 20 it is 0.05 + 0.05 = 0.1.
    v.s = checkedFinite(mu * theta + x * k);
    const double factor = 1 - checkedPow(2.71828182845, -v.s);
    // The factor 1000 turns kN into N. With s = 0.1 and p = 1000 kN the mean force is about
    // 0.09516·1000000/0.1 = 951600 N.
    v.meanForce = checkedDiv(checkedFinite(factor * (1000 * p)), v.s);
    // N·cm divided by mm² and by N/mm² leaves cm: 951600 N on 2000 cm, 1000 mm² and 200000 N/mm²
    // gives about 9.52 cm.
    v.elongation = checkedDiv(checkedDiv(checkedFinite(v.meanForce * l), ay), eg);
    return v;
}

kc::Outcome runElongation(const ElongationBoxes& b)
{
    try {
        const double p = lenientNumber(b.force);
        const double l = lenientNumber(b.length);
        const double ay = lenientNumber(b.area);
        const double eg = lenientNumber(b.modulus);
        const double x = lenientNumber(b.ductLength);
        const double theta = lenientNumber(b.angle);
        const double k = lenientNumber(b.k);
        const double mu = lenientNumber(b.mu);
        // An empty μ matters only with an angle, since μ·θ is 0 otherwise. The first message is
        // for two listed kinds whose pair has no μ; an unlisted kind, or a listed pair whose μ was
        // erased, gets the second.
        if (isBlankText(b.mu) && theta != 0) {
            const bool listedPair = ductKinds().contains(b.ductKind) && tendonSteelKinds().contains(b.steelKind);
            return kc::notice(listedPair && !steelDuctFrictionMu(b.ductKind, b.steelKind)
                                  ? ElongationMissingMuMessage
                                  : ElongationEnterMuMessage);
        }
        // An empty k is no duct friction but a missing one (a duct kind off the list): the
        // duct length then has no coefficient to go with.
        if (isBlankText(b.k) && x != 0)
            return kc::notice(ElongationComputeFailedMessage);
        const ElongationValues v = computeElongation(p, l, ay, eg, x, theta, k, mu);
        // Rounding is for display only; the elongation was formed from the unrounded mean force.
        const QString forceText = numberTextTrimmed(roundHalfUp(v.meanForce, 3));
        const QString elongationText = numberTextTrimmed(roundHalfUp(v.elongation, 4));

        const auto& labels = elongationLabelCaptions();
        QStringList lines;
        // The inputs are echoed as typed, not as the numbers read from them. The 21 and 19 blanks
        // bring the two kind captions to the width of the others, counting a Chinese character as
        // two, so the equals signs line up.
        lines << labels[0] + b.force << labels[1] + b.length << labels[2] + b.area << labels[3] + b.modulus
              << labels[4] + b.ductLength << labels[5] + b.angle
              << labels[6] + QString(21, QLatin1Char(' ')) + QStringLiteral("＝") + b.ductKind
              << labels[7] + QString(19, QLatin1Char(' ')) + QStringLiteral("＝") + b.steelKind
              << labels[8] + b.k << labels[9] + b.mu
              << QStringLiteral("预应力钢材平均张拉力(N)          ＝") + forceText
              << QStringLiteral("后张法钢材理论伸长量(cm)         ＝") + elongationText;
        return lines;
    } catch (const CalcError&) {
        return kc::notice(ElongationComputeFailedMessage);
    }
}

bool elongationReportGuard(const QStringList& listLines)
{
    // The hint list has four lines and a successful computation returns twelve, so the hints alone
    // do not count as a result.
    return listLines.size() > 4;
}

QStringList elongationReport(const QStringList& listLines)
{
    QStringList r;
    r << QString() << Indent + QStringLiteral("～～～～～～桥梁后张法钢材伸长量～～～～～～") << QString()
      << Indent + QStringLiteral("计算结果：") << QString();
    for (const QString& line : listLines)
        r << Indent + line;
    r << QString();
    return r;
}

int elongationClickSelectionLength(const QString& text)
{
    // Blanks removed by trimBlanks are not counted; the text itself stays unchanged.
    return int(trimBlanks(text).size());
}

}  // namespace kc::bridge::sections
