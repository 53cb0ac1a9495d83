#include "highway/structures/culvert_length.h"

#include "highway/structures/structures_messages.h"

#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "common/number_rules.h"

#include <cmath>

namespace kc::highway::structures {

namespace {

// A culvert end length: the horizontal reach over the projected slope. A denominator that is
// not positive (the bed climbing as steeply as the slope falls, a culvert along the road)
// gives no length at all, and a length that would print below 0 has no meaning either.
double endLength(double reach, double denominator)
{
    if (!(denominator > 0))
        throw CalcError("culvert length formula without a positive denominator");
    const double length = checkedDiv(reach, denominator);
    if (roundHalfUp(length, 3) < 0)
        throw CalcError("negative culvert length");
    return length;
}

}  // namespace

kc::Result<CulvertLengths> culvertLengths(const CulvertInputs& in)
{
    const double BUp = lenientNumber(in.BUp);
    const double BDown = lenientNumber(in.BDown);
    const double H = lenientNumber(in.H);
    const double hUp = lenientNumber(in.hUp);
    const double hDown = lenientNumber(in.hDown);
    const double m = lenientNumber(in.m);
    const double i0 = lenientNumber(in.i0);
    const double t = lenientNumber(in.t);
    const double a = lenientNumber(in.a);
    const double b = lenientNumber(in.b);
    const double m1 = lenientNumber(in.m1);
    const double H0 = lenientNumber(in.H0);
    const double typedHUp = lenientNumber(in.HUp);
    const double typedHDown = lenientNumber(in.HDown);

    // The angle's sign is dropped: a culvert crossing at −α lies like one at α.
    const DmsParts angle = dmsSplit(std::fabs(lenientNumber(in.alpha)));
    const double alpha = checkedFinite(angle.radians);

    const double widening = in.twoSlopes ? checkedFinite(H0 * m1) : 0.0;
    const double effUp = checkedFinite(widening + BUp);
    const double effDown = checkedFinite(widening + BDown);
    const double heightUp = in.superelevation ? typedHUp : H;
    const double heightDown = in.superelevation ? typedHDown : H;
    const double mi0 = checkedFinite(m * i0);

    CulvertLengths r;
    switch (in.mode) {
    case CulvertMode::Square:
        r.up = endLength(checkedFinite((heightUp - hUp - t) * m) + effUp + a, 1.0 + mi0);
        r.down = endLength(checkedFinite((heightDown - hDown - t) * m) + effDown + a, 1.0 - mi0);
        break;
    case CulvertMode::SkewParallel:
    case CulvertMode::SkewPerpendicular: {
        // The curb stone set square to the walls shortens each end by half its length
        // measured along the road.
        const double cut = in.mode == CulvertMode::SkewPerpendicular
                               ? checkedFinite(0.5 * b * std::sin(alpha))
                               : 0.0;
        // A skew angle of 90° or more lays the culvert along the road: no crossing length.
        if (angle.decimalDegrees >= 90)
            throw CalcError("skew angle of a right angle or more");
        const double cosA = std::cos(alpha);
        r.up = endLength(checkedFinite((heightUp - hUp) * m) + effUp - cut, mi0 + cosA);
        r.down = endLength(checkedFinite((heightDown - hDown) * m) + effDown - cut, cosA - mi0);
        break;
    }
    case CulvertMode::SkewGrade:
    case CulvertMode::None:
        // Offered without a formula of its own: no lengths rather than three of 0.
        return computeError(CulvertFailureMessage);
    }
    r.total = checkedFinite(r.up + r.down);
    return r;
}

namespace {

const QString Indent = QStringLiteral("    ");
const QString Tick = QStringLiteral("    √");

QString lengthText(double x)
{
    return numberTextTrimmed(roundHalfUp(x, 3));
}

QStringList culvertLines(const CulvertInputs& in, const CulvertLengths& r)
{
    namespace c = culvert_captions;
    const QString equals = QStringLiteral("＝");
    const QString twoEquals = QStringLiteral("  ＝");
    const QString nineEquals = QStringLiteral("         ＝");
    const QString sixEquals = QStringLiteral("      ＝");

    QStringList lines;
    lines << QStringLiteral("    《涵洞长度计算》") << QStringLiteral("    －－－－原始数据－－－－");
    if (in.mode != CulvertMode::None)
        lines << Indent + CulvertModeCaptions[size_t(in.mode) - 1] + Tick;
    lines << Indent + c::B + twoEquals + in.B
          << Indent + c::BUp + equals + in.BUp
          << Indent + c::BDown + equals + in.BDown
          << Indent + c::H + twoEquals + in.H
          << Indent + c::hUp + equals + in.hUp
          << Indent + c::hDown + equals + in.hDown
          << Indent + c::m + twoEquals + in.m
          << Indent + c::i0 + QStringLiteral(" ＝") + in.i0
          << Indent + c::t + twoEquals + in.t
          << Indent + c::a + twoEquals + in.a;
    if (in.mode != CulvertMode::Square)
        lines << Indent + c::alpha + QStringLiteral("          ＝") + in.alpha;
    if (in.mode == CulvertMode::SkewPerpendicular)
        lines << Indent + c::b + twoEquals + in.b;
    if (in.twoSlopes)
        lines << Indent + c::twoSlopes + Tick
              << Indent + c::m1 + nineEquals + in.m1
              << Indent + c::H0 + nineEquals + in.H0;
    if (in.superelevation)
        lines << Indent + c::superelevation + Tick
              << Indent + c::i1 + nineEquals + in.i1
              << Indent + c::HUp + sixEquals + in.HUp
              << Indent + c::HDown + sixEquals + in.HDown;
    lines << Indent + QStringLiteral("涵洞上游长度(m)          L上＝") + lengthText(r.up)
          << Indent + QStringLiteral("涵洞下游长度(m)          L下＝") + lengthText(r.down)
          << Indent + QStringLiteral("涵洞总长度  (m)          L总＝") + lengthText(r.total);
    return lines;
}

}  // namespace

kc::Outcome culvertSheet(const CulvertInputs& in)
{
    const kc::Result<CulvertLengths> lengths = culvertLengths(in);
    if (!lengths)
        return lengths.failure();
    return culvertLines(in, *lengths);
}

QString halfWidthText(const QString& roadWidth)
{
    return numberTextTrimmed(lenientNumber(roadWidth) / 2.0);
}

}  // namespace kc::highway::structures
