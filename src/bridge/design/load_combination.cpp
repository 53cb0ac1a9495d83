/*
 * Turns the effects on one section into three design combinations and a control value. Control
 * runs in three steps: the inputs are grouped into four sums, the sums are weighted and raised
 * into combinations, and the report prints both stages with the inputs. No state is kept between
 * the steps, so the caller must pass the report the sums and combinations that came from the same
 * inputs.
 */
#include "bridge/design/load_combination.h"

#include "common/calc_error.h"
#include "common/limit_compare.h"
#include "common/number_rules.h"

#include <cmath>

namespace kc::bridge::design {

namespace {

constexpr int CutDecimals = 3;

// 100·part/whole, the share of a load in percent.
double sharePercent(double part, double whole)
{
    return checkedFinite(100 * checkedDiv(part, whole));
}

// The vehicle bands: the lower bound belongs to the band (a share of 33 in the typed
// decimals is 33, however the division lands).
double vehicleShareFactor(double percent)
{
    if (reachesLimit(percent, 0) && shortOfLimit(percent, 33))
        return 1.05;
    if (reachesLimit(percent, 33) && shortOfLimit(percent, 50))
        return 1.03;
    // Shares from 50 up end here, and so do negative ones, which arise when the signs differ: SG =
    // 100 with SQ = −40 gives −66.7.
    return 1.0;
}

// The trailer bands: the upper bound belongs to the band.
double trailerShareFactor(double percent)
{
    if (exceedsLimit(percent, 60) && withinLimit(percent, 100))
        return 1.03;
    if (exceedsLimit(percent, 45) && withinLimit(percent, 60))
        return 1.02;
    return 1.0;
}

double cut(double x)
{
    return checkedFinite(floorDecimals(x, CutDecimals));
}

QString nt(double x)
{
    return numberText(x);
}

}  // namespace

CombinationSums combinationSums(const CombinationInputs& in)
{
    CombinationSums s;
    s.sg = in.selfWeight;
    s.sq = checkedFinite(in.vehicle + in.crowd);
    s.sgc = in.trailer;
    // Each partial sum is checked, so an overflow stops at the addition that caused it.
    s.so = checkedFinite(checkedFinite(checkedFinite(in.temperature + in.concrete) + in.foundation) + in.further);
    return s;
}

Combinations combineLoads(const CombinationSums& s)
{
    // A product of 0 counts as the same sign.
    const bool vehicleSameSign = checkedFinite(s.sg * s.sq) >= 0;
    // Tested apart from the vehicle: with SG = 100, SQ = −40 and SGC = 50, self weight takes 0.9
    // in Ⅰ but 1.2 in Ⅲ.
    const bool trailerSameSign = checkedFinite(s.sg * s.sgc) >= 0;

    double one = checkedFinite((vehicleSameSign ? 1.2 : 0.9) * s.sg + 1.4 * s.sq);
    double three = checkedFinite((trailerSameSign ? 1.2 : 0.9) * s.sg + 1.1 * s.sgc);
    double two = checkedFinite((vehicleSameSign ? 1.1 : 0.8) * s.sg + 1.3 * s.sq + 1.3 * s.so);

    // Without this guard a load of 0 would have a share of 0, which falls in the 1.05 band, and SG
    // = 0 would divide by 0.
    if (s.sq != 0) {
        // The share uses the sums before their load factors: SG = 100 and SQ = 40 give 120 + 56 =
        // 176, a share of 28.6, and 176 · 1.05 = 184.8.
        one = checkedFinite(one * vehicleShareFactor(sharePercent(s.sq, checkedFinite(s.sg + s.sq))));
        two = checkedFinite(two * vehicleShareFactor(sharePercent(s.sq, checkedFinite(s.sg + s.sq + s.so))));
    }
    if (s.sgc != 0)
        three = checkedFinite(three * trailerShareFactor(sharePercent(s.sgc, checkedFinite(s.sg + s.sgc))));

    Combinations c;
    c.one = cut(one);
    c.three = cut(three);
    c.two = cut(two);
    // The choice is made on the cut values, so the control value equals a printed combination.
    // Cutting can decide it: −1.2345 becomes −1.235 and outranks 1.2345, cut to 1.234.
    c.control = c.one;
    if (std::fabs(c.three) > std::fabs(c.control))
        c.control = c.three;
    if (std::fabs(c.two) > std::fabs(c.control))
        c.control = c.two;
    return c;
}

QStringList loadCombinationSheet(const CombinationInputs& in, const CombinationSums& s, const Combinations& c)
{
    const QString pad(7, QLatin1Char(' '));
    const QString middle(16, QLatin1Char(' '));
    auto line = [&](const QString& label, double value) { return pad + label + nt(value); };
    // The order of the lines is the printed layout; Ⅱ stands before Ⅲ here, unlike in the choice
    // of the control value.
    return QStringList{
        QString(),
        pad + QStringLiteral("～～～～～～～～荷载组合计算～～～～～～～"),
        QString(),
        pad + QStringLiteral("－－－－－－－－输入数据－－－－－－－－"),
        QString(),
        line(QStringLiteral("结构自重＝"), in.selfWeight),
        line(QStringLiteral("汽车荷载＝"), in.vehicle),
        line(QStringLiteral("挂车荷载＝"), in.trailer),
        line(QStringLiteral("人群荷载＝"), in.crowd),
        line(QStringLiteral("温度效应＝"), in.temperature),
        line(QStringLiteral("混凝土效应＝"), in.concrete),
        line(QStringLiteral("基础变位＝"), in.foundation),
        line(QStringLiteral("另外效应＝"), in.further),
        QString(),
        pad + QStringLiteral("－－－－－－－－输出结果－－－－－－－－"),
        QString(),
        pad + middle + QStringLiteral("计算结果1") + middle,
        QString(),
        line(QStringLiteral("结构自重效应＝"), s.sg),
        line(QStringLiteral("汽车加人群荷载效应＝"), s.sq),
        line(QStringLiteral("挂车荷载效应＝"), s.sgc),
        line(QStringLiteral("其他荷载效应＝"), s.so),
        QString(),
        pad + middle + QStringLiteral("计算结果2") + middle,
        QString(),
        line(QStringLiteral("荷载组合Ⅰ＝"), c.one),
        line(QStringLiteral("荷载组合Ⅱ＝"), c.two),
        line(QStringLiteral("荷载组合Ⅲ＝"), c.three),
        QString(),
        line(QStringLiteral("控制设计值＝"), c.control),
        QString(),
    };
}

}  // namespace kc::bridge::design
