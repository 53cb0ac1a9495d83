/*
 * Derives lane and crowd loads from the span and the chosen kinds, then the moments, shears and
 * impact factor they cause, and lays out the report sheet. laneLoads() supplies the values that
 * laneLoadEffects() takes, while the sheet reads its figures by box name through a callback.
 * Results that are not finite and unknown kinds end the calculation instead of yielding a number.
 */
#include "bridge/design/lane_loads.h"

#include "common/calc_error.h"
#include "common/number_rules.h"
#include "common/report_text.h"

namespace kc::bridge::design {

namespace {

constexpr int ResultDecimals = 3;


// The sloping part meets both constants: 3.25 - 0.005 × 50 = 3.0 and 3.25 - 0.005 × 150 = 2.5. A
// span of 100 gives 2.75.
double generalCrowdLoad(double span)
{
    if (span <= 50)
        return 3.0;
    if (span < 150)
        return 3.25 - 0.005 * span;
    return 2.5;
}

// Checked before rounding, which also covers products passed in directly, and again afterwards in
// case rounding itself overflows.
double rounded(double x)
{
    return checkedFinite(roundHalfUp(checkedFinite(x), ResultDecimals));
}

}  // namespace

LaneLoadValues laneLoads(double span, const QString& loadClassText, const QString& crowdText)
{
    LaneLoadValues v;
    // Linear between the limits and without a jump at either: 4 × 5 + 160 = 180 and 4 × 50 + 160 =
    // 360. A span of 20 gives 240.
    if (span <= 5)
        v.pk = 180;
    else if (span >= 50)
        v.pk = 360;
    else
        v.pk = 4 * span + 160;
    v.qk = 10.5;
    // A class or crowd kind that matches no item was never chosen: no load is made up for it.
    const QString loadClass = trimBlanks(loadClassText);
    // The lower class scales both loads by 0.75, so a span of 20 gives pk 180 and qk 7.875. The
    // other class keeps the values above.
    if (loadClass == QStringLiteral("公路－Ⅱ级")) {
        v.pk = v.pk * 0.75;
        v.qk = v.qk * 0.75;
    } else if (loadClass != QStringLiteral("公路－Ⅰ级")) {
        throw CalcError("load class matching no item");
    }
    // Compared exactly as passed in; unlike the class text, it is not trimmed, so a stray blank
    // leads to the error below.
    if (crowdText == QStringLiteral("一般人群荷载"))
        v.qr = generalCrowdLoad(span);
    else if (crowdText == QStringLiteral("城镇郊区密集"))
        v.qr = 1.15 * generalCrowdLoad(span);
    else if (crowdText == QStringLiteral("专用人行桥梁"))
        v.qr = 3.5;
    else if (crowdText == QStringLiteral("不计算人群荷载"))
        v.qr = 0;
    else
        throw CalcError("crowd load kind matching no item");
    return v;
}

LaneLoadEffects laneLoadEffects(double span, const LaneLoadValues& v, double mq, double mg)
{
    const double square = checkedFinite(span * span);
    // Moments of a simply supported beam with the point load at the section considered. For span
    // 20, qk 10.5 and pk 240 this gives 525 + 1200 = 1725, and the quarter point gives 393.75 +
    // 900 = 1293.75.
    const double mid = checkedFinite(v.qk * square / 8 + v.pk * span / 4);
    const double quarter = checkedFinite(3 * v.qk * square / 32 + 3 * v.pk * span / 16);
    const double shear = checkedFinite(1.2 * (v.qk * span / 2 + v.pk));
    const double crowdMid = checkedFinite(v.qr * square / 8);
    const double crowdQuarter = checkedFinite(3 * v.qr * square / 32);
    const double crowdShear = checkedFinite(v.qr * span / 2);

    // Falls linearly from 1.3 at span 5 to 1 at span 45 and is held at those limits outside. A
    // span of 20 gives 1.1875, returned as 1.188.
    double impact = checkedFinite(1 + 0.3 * (45 - span) / 40);
    if (impact < 1)
        impact = 1;
    if (impact > 1.3)
        impact = 1.3;

    LaneLoadEffects e;
    e.midSpan = rounded(mid);
    e.quarterSpan = rounded(quarter);
    e.shear = rounded(shear);
    e.crowdMidSpan = rounded(crowdMid);
    e.crowdQuarterSpan = rounded(crowdQuarter);
    e.crowdShear = rounded(crowdShear);
    e.impactFactor = rounded(impact);
    // Uses the unrounded moment, so rounding happens once. The impact factor is returned on its
    // own and is not multiplied in.
    e.multiLane = rounded(mid * mq);
    e.crowdMultiLane = rounded(crowdMid * mg);
    return e;
}

// The callback must already deliver the new results when this runs, as nothing is calculated here.
QStringList laneLoadSheet(const BoxText& boxText)
{
    return sheetLines({{nullptr},
                       {u"       ～～～～～～车道弯距剪力～～～～～～"},
                       {nullptr},
                       {u"       《设计数据》"},
                       {nullptr},
                       {u"       车道荷载等级     ＝", "Combo1"},
                       {u"       人群荷载         ＝", "Combo2"},
                       {u"       计算跨径(m)      ＝", "Text1"},
                       {nullptr},
                       {u"       《计算结果》"},
                       {nullptr},
                       {u"       －－－－－－荷载数据－－－－－－"},
                       {nullptr},
                       {u"       车道均布qk(KN/m) ＝", "Text2"},
                       {u"       车道集中Pk(KN)   ＝", "Text3"},
                       {u"       人群均布qk(KN/m2)＝", "Text4"},
                       {nullptr},
                       {u"       －－－－－－弯距剪力荷载－－－－－－"},
                       {nullptr},
                       {u"       车道跨中弯矩(KN.m)＝", "Text5"},
                       {u"       1/4弯矩(KN.m)     ＝", "Text6"},
                       {u"       支点剪力(KN)      ＝", "Text7"},
                       {nullptr},
                       {u"       人群单位宽度："},
                       {u"       人群跨中弯矩(KN.m)＝", "Text8"},
                       {u"       1/4弯矩(KN.m)     ＝", "Text9"},
                       {u"       支点剪力(KN)      ＝", "Text10"},
                       {u"       冲击系数          ＝", "Text11"},
                       {nullptr},
                       {u"       －－－－－－多车道时折减后的弯矩及剪力－－－－－－"},
                       {u"       "},
                       {u"       车道荷载分布系数mq ＝", "Text12"},
                       {u"       人群荷载分布系数mg ＝", "Text13"},
                       {u"       车道荷载(KN.m)     ＝", "Text14"},
                       {u"       人群荷载(KN.m)     ＝", "Text15"},
                       {u"       "}},
                      boxText);
}

}  // namespace kc::bridge::design
