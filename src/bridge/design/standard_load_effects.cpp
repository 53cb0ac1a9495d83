/*
 * Turns load texts and a span into the rounded figures of the calculator. A text is resolved to a
 * standard load, the kind of load decides which of the two entry functions accepts it, and one
 * shared helper evaluates its three formulas. The impact factor depends on the span alone. The
 * multi-lane step does not call the single-lane functions: its caller passes the effects,
 * coefficients and factor in as numbers. No state is kept between calls.
 */
#include "bridge/design/standard_load_effects.h"

#include "common/calc_error.h"
#include "common/number_rules.h"

namespace kc::bridge::design {

namespace {

constexpr int EffectDecimals = 4;
constexpr int MultiLaneDecimals = 3;

SingleLaneEffects effectsOf(StandardLoad load, double span)
{
    SingleLaneEffects out;
    // The bound 3 ties LoadEffects to both result arrays, so an added effect must change all of
    // them together.
    for (size_t i = 0; i < 3; ++i) {
        const SpanValue v = evaluateSpanFormula(load, LoadEffects[i], span);
        // x·10⁴ of an enormous value overflows: the run fails instead of showing inf.
        out.values[i] = checkedFinite(roundHalfUp(v.value, EffectDecimals));
        out.beyondLimit[i] = v.beyondLimit;
    }
    return out;
}

}  // namespace

bool standardSpanRefused(double span, const QString& designLoadText, const QString& checkingLoadText)
{
    // Only an exact zero can be refused: a negative span passes here and later yields zero effects
    // with beyondLimit clear.
    if (span != 0)
        return false;
    const std::optional<StandardLoad> design = standardLoadByText(designLoadText);
    const std::optional<StandardLoad> checking = standardLoadByText(checkingLoadText);
    return (design && isVehicle(*design)) || (checking && isTrailer(*checking));
}

std::optional<SingleLaneEffects> designLoadEffects(const QString& text, double span)
{
    const std::optional<StandardLoad> load = standardLoadByText(text);
    if (!load || !isVehicle(*load))
        return std::nullopt;
    return effectsOf(*load, span);
}

std::optional<SingleLaneEffects> checkingLoadEffects(const QString& text, double span)
{
    const std::optional<StandardLoad> load = standardLoadByText(text);
    // Once vehicles are turned away, what remains is the crawler or a trailer, so no second test
    // is needed.
    if (!load || isVehicle(*load))
        return std::nullopt;
    return effectsOf(*load, span);
}

double standardImpactFactor(double span)
{
    // This window's own form, 1 + 0.0075·(45 − L), not the joint-plate window's
    // 1.3375 − 0.0075·L: the two differ in the last bit, which decides the half-up
    // rounding at spans such as 5.5 m (1.29625 → 1.2963).
    double factor;
    // The branches meet without a step: at 5 m the sloping form gives 1 + 0.0075·40 = 1.3, at 45 m
    // it gives 1.
    if (span <= 5)
        factor = 1.3;
    else if (span < 45)
        factor = 1 + 0.0075 * (45 - span);
    else
        factor = 1.0;
    return roundHalfUp(factor, EffectDecimals);
}

MultiLaneEffects multiLaneEffects(double designEffect, double checkingEffect, double mq, double mg,
                                  double impactFactor)
{
    // Each product is checked before the next uses it. 1000 × 0.5 × 1.2375 gives 618.75; keep the
    // order of factors, since a changed last bit can move the floored third decimal by 0.001.
    const double design = checkedFinite(checkedFinite(designEffect * mq) * impactFactor);
    const double checking = checkedFinite(mg * checkingEffect);
    return {checkedFinite(floorDecimals(design, MultiLaneDecimals)),
            checkedFinite(floorDecimals(checking, MultiLaneDecimals))};
}

QStringList standardLoadSheet(const BoxText& boxText)
{
    // Entries with a second string name the box whose text is echoed; the figures come from
    // boxText and are not recomputed, so the boxes must be filled beforehand.
    return sheetLines({{nullptr},
                       {u"       ～～～～～～弯矩及剪力计算～～～～～～"},
                       {nullptr},
                       {u"       《设计数据》"},
                       {nullptr},
                       {u"       计算荷载＝", "cbosj"},
                       {u"       验算荷载＝", "cboys"},
                       {u"       计算跨径(m)＝", "Text1"},
                       {nullptr},
                       {u"       《计算结果》"},
                       {nullptr},
                       {u"       －－－－－－计算荷载－－－－－－"},
                       {nullptr},
                       {u"       跨中弯矩(KN.m)＝", "Text2"},
                       {u"       1/4弯矩(KN.m)＝", "Text3"},
                       {u"       支点剪力(KN)＝", "Text4"},
                       {nullptr},
                       {u"       －－－－－－验算荷载－－－－－－"},
                       {nullptr},
                       {u"       跨中弯矩(KN.m)＝", "Text5"},
                       {u"       1/4弯矩(KN.m)＝", "Text6"},
                       {u"       支点剪力(KN)＝", "Text7"},
                       {nullptr},
                       {u"       冲击系数＝", "Text8"},
                       {nullptr},
                       {u"       －－－－－－多车道时折减后的弯矩及剪力－－－－－－"},
                       {u"       "},
                       {u"       计算荷载分布系数mq＝", "Text9"},
                       {u"       验算荷载分布系数mg＝", "Text10"},
                       {u"       计算荷载(KN.m)＝", "Text11"},
                       {u"       验算荷载(KN.m)＝", "Text12"},
                       {u"       "}},
                      boxText);
}

}  // namespace kc::bridge::design
