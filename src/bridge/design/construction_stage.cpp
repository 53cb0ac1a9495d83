#include "bridge/design/construction_stage.h"

#include "bridge/design/design_messages.h"
#include "common/limit_compare.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include <array>
#include <cmath>

namespace kc::bridge::design {

StageConcrete stageConcrete(const QString& gradeText)
{
    static const std::array<std::pair<const char16_t*, StageConcrete>, 6> table = {{
        {u"15号", {6500, 15}},
        {u"20号", {9000, 10}},
        {u"25号", {11000, 10}},
        {u"30号", {13000, 10}},
        {u"40号", {17500, 8}},
        {u"50号", {20000, 8}},
    }};
    for (const auto& [text, row] : table)
        if (gradeText == QString::fromUtf16(text))
            return row;
    return {};
}

double stageSteelAllowable(const QString& gradeText)
{
    static const std::array<std::pair<const char16_t*, double>, 4> table = {{
        {u"Ⅰ级", 135000},
        {u"Ⅱ级", 185000},
        {u"Ⅲ级", 210000},
        {u"5号", 160000},
    }};
    for (const auto& [text, allowable] : table)
        if (gradeText == QString::fromUtf16(text))
            return allowable;
    return 0;
}

namespace {

// The positive root of (w/2)·x² + B·x + C = 0.
double positiveRoot(double w, double b, double c)
{
    const double d = checkedFinite(b * b - 4 * (w / 2) * c);
    return checkedDiv(checkedSqrt(d) - b, 2 * (w / 2));
}

}  // namespace

Result<StageStresses> stageStresses(const StageInputs& in)
{
    if (in.shape == StageShape::None)  // no section to analyse: the window's one message
        return notice(StageCheckInputsMessage);
    const StageConcrete concrete = stageConcrete(in.concreteGrade);
    const double allowableSteel = stageSteelAllowable(in.steelGrade);
    // A steel grade that matches no entry has no allowable stress: no verdict without one.
    if (allowableSteel == 0)
        return notice(StageCheckInputsMessage);
    const double n = concrete.modularRatio;
    const double b = in.width;
    const double ag = in.tensionArea / 10000;
    const double agc = in.compressionArea / 10000;
    const double a = in.tensionCover / 100;
    const double ac = in.compressionCover / 100;
    const double h0 = in.height - a;
    // A negative cover, or one that reaches the other face's steel (the compression steel of
    // a rectangle, the compressed face of a T), leaves no section to analyse. The reach is
    // decided on the decimals as typed (covers in cm, the height in m): a + a′ = 100·h is
    // refused however the binary values of 6.9, 68.1 and 0.75 happen to round.
    const bool rectangle = in.shape == StageShape::Rectangle;
    const LimitSide reach = rectangle ? compareTypedDecimals({in.tensionCover, in.compressionCover}, in.height, 2)
                                      : compareTypedDecimals({in.tensionCover}, in.height, 2);
    if (!(a >= 0) || reach != LimitSide::Below || !(h0 > 0) || (rectangle && (!(ac >= 0) || !(h0 - ac > 0))))
        return notice(StageCheckInputsMessage);
    // The faces are named by the sense of the moment: a negative one puts the named tension
    // face in compression, where the cracked section's formulas have no meaning (every stress
    // would come out negative and pass whatever its size). A negative steel area, or a
    // negative flange of a T, is no section either.
    if (!(in.moment >= 0) || !(ag >= 0) || (rectangle && !(agc >= 0))
        || (!rectangle && (!(in.flangeThickness >= 0) || !(in.flangeWidth >= 0))))
        return notice(StageCheckInputsMessage);

    StageStresses s;
    double x = 0;
    double inertia = 0;
    double compressionLever = 0;  // x − a′ of the rectangle; the T has no compression steel
    if (rectangle) {
        const double linear = n * (ag + agc);
        x = positiveRoot(b, linear, -n * (ag * h0 + agc * ac));
        inertia = n * ag * std::pow(h0 - x, 2) + n * agc * std::pow(x - ac, 2) + b * x * x * x / 3;
        compressionLever = x - ac;
    } else {
        const double bi = in.flangeWidth;
        const double hi = in.flangeThickness;
        x = positiveRoot(bi, n * ag, -n * ag * h0);
        if (x <= hi) {
            inertia = n * ag * std::pow(h0 - x, 2) + bi * x * x * x / 3;
        } else {
            const double lin = checkedDiv(n * ag + (bi - b) * hi, b);
            const double con = checkedDiv(2 * n * ag * h0 + (bi - b) * hi * hi, b);
            x = checkedSqrt(checkedFinite(lin * lin + con)) - lin;
            inertia = n * ag * std::pow(h0 - x, 2) + bi * x * x * x / 3 - (bi - b) * std::pow(x - hi, 3) / 3;
        }
    }
    inertia = checkedFinite(inertia);
    s.neutralAxis = x;
    s.inertia = inertia;
    auto cut = [](double stress) { return checkedFinite(floorDecimals(stress, 3)); };
    s.concrete = cut(checkedDiv(in.moment * x, inertia));
    s.tension = cut(checkedDiv(n * in.moment * (h0 - x), inertia));
    s.compression = in.shape == StageShape::Rectangle ? cut(checkedDiv(n * in.moment * compressionLever, inertia)) : 0;
    s.passes = withinLimit(s.concrete, concrete.allowable) && withinLimit(s.tension, allowableSteel)
               && withinLimit(s.compression, allowableSteel);
    return s;
}

}  // namespace kc::bridge::design
