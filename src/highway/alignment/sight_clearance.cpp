/*
 * Lays out a road bend and the path a vehicle drives inside it, then measures how far the view
 * must be kept clear at a chosen station. layOutSight comes first: Dh turns the deflection into
 * radians, qxys gives the main stations of the centre line and of the path, and lxy turns stations
 * into points whose sight lines are crossed pairwise into an envelope. clearanceAt then works only
 * from that finished SightLayout, crossing the centre line's normal with the envelope through dxs.
 * The arithmetic reports trouble by throwing CalcError, which these two functions catch and turn
 * into a failure result.
 */
#include "highway/alignment/sight_clearance.h"

#include "highway/alignment/alignment_messages.h"
#include "common/angles_and_lists.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "highway/curves/curve_geometry.h"

#include <cmath>

namespace kc::highway::alignment {

namespace {

// A value stored in a single-precision cell; a value beyond its range is an overflow.
float single(double v)
{
    // The test is made on the narrowed value: 1e39 is finite as a double but has no float. NaN is
    // refused here as well.
    const float f = float(v);
    if (!std::isfinite(f))
        throw CalcError("overflow");
    return f;
}


// Binds one curve to its radius, spiral and deflection so that the envelope loop passes stations
// only. The curve is held by reference, so the layout must stay in place while this is in use;
// layOutSight moves it out after the last call.
struct PathCurve {
    const SymmetricCurve& curve;
    float r, ls, alpha;
    PlanePoint at(double station) const { return lxy(single(station), curve, r, ls, alpha); }
};

}  // namespace

float Dh(double dms)
{
    // The parts are used as magnitudes and the sign of v is put back in the return. 30.3 splits
    // into 30° and 30′, g is 30.5 and the result about 0.53233.
    const float v = single(dms);
    const DmsParts parts = dmsSplit(double(v), DmsPrecision::Single);
    const float s = float(parts.seconds);
    // The seconds' share is narrowed by itself before the sum, and the sum once more. Merging
    // these steps can change the last digit of every station derived from the angle.
    const float g = single(parts.degrees + parts.minutes / 60.0 + double(float(s / 3600.0)));
    const float rad = single(double(g) * 3.1415927 / 180.0);
    return v > 0 ? rad : v < 0 ? -rad : 0.0f;
}

SymmetricCurve qxys(float jd, float r, float ls, float alpha)
{
    const double l = ls;
    const float p = single(checkedDiv(l * l, 24.0 * r));
    const float q = single(l / 2.0 - checkedDiv(l * l * l, 240.0 * double(r) * r));
    const float beta = single(checkedDiv(l, 2.0 * r));
    SymmetricCurve c;
    c.t = single((double(r) + p) * curves::halfDeflectionTangent(alpha) + q);
    const float ly = single(double(r) * (double(alpha) - 2.0 * beta));
    // Each station is built on the rounded one before it, not afresh from JD. For JD 1000, R 200,
    // Ls 50 and 30°, T is about 78.716, giving ZH 921.284, HY 971.284, YH 1026.003 and HZ
    // 1076.003.
    c.zh = single(double(jd) - c.t);
    c.hy = single(double(c.zh) + ls);
    c.qz = single(double(c.hy) + ly / 2.0);
    c.yh = single(double(c.hy) + ly);
    c.hz = single(double(c.yh) + ls);
    return c;
}

PlanePoint lxy(float pl, const SymmetricCurve& c, float r, float ls, float alpha)
{
    const double rr = r;
    const double l5 = ls;
    const float p = single(checkedDiv(l5 * l5, 24.0 * rr));
    const float q = single(l5 / 2.0 - checkedDiv(l5 * l5 * l5, 240.0 * rr * rr));
    // Past YH the point is measured backwards from HZ, so one set of spiral formulas serves both
    // ends; the result is turned into the entry frame at the end.
    const bool exitSide = pl > c.yh;
    const float l = exitSide ? single(double(c.hz) - pl) : single(double(pl) - c.zh);
    double x1 = 0, y1 = 0;
    // On a tangent l is zero or negative and becomes x itself with y = 0, which carries the point
    // outward beyond ZH or HZ.
    if (l <= 0) {
        x1 = l;
    } else if (l <= ls) {
        // Here 0 < l ≤ ls, so ls cannot be zero in the divisions below; a circular curve passes
        // straight to the arc branch.
        const double ll = l;
        x1 = ll - checkedDiv(std::pow(ll, 5), 40.0 * rr * rr * l5 * l5);
        y1 = checkedDiv(ll * ll * ll, 6.0 * rr * l5) - checkedDiv(std::pow(ll, 7), 336.0 * rr * rr * rr * l5 * l5 * l5);
    } else {
        // On the arc, reached from the ZH side only: no turning.
        const double phi = checkedDiv(double(l) - l5, rr) + checkedDiv(l5, 2.0 * rr);
        // phi is the direction of the tangent at the point, and the arc's centre lies at (q, R +
        // p), the place the spiral's shift gives it.
        return {single(rr * std::sin(phi) + q), single(rr * (1.0 - std::cos(phi)) + p)};
    }
    if (!exitSide)
        return {single(x1), single(y1)};
    const double t = c.t;
    const double a = alpha;
    // Until now x1 ran from HZ back toward JD. The point therefore lies t − x1 beyond JD along the
    // exit tangent and y1 to the side of the curve's centre. With x1 = y1 = 0 this gives HZ
    // itself.
    return {single(t + (t - x1) * std::cos(a) - y1 * std::sin(a)), single((t - x1) * std::sin(a) + y1 * std::cos(a))};
}

PlanePoint dxs(double x3, double y3, double k2, double x1, double y1, double x2, double y2)
{
    PlanePoint c;
    if (x2 == x1) {
        c.x = x1;
        c.y = y3 + k2 * (x1 - x3);
    } else {
        const double k1 = checkedDiv(y2 - y1, x2 - x1);
        if (k2 > VerticalSlopeLimit) {
            c.x = x3;
            c.y = y1 + k1 * (x3 - x1);
        } else {
            // Equates y1 + k1·(x − x1) with y3 + k2·(x − x3). Slope 1 through (0, 0) and the line
            // through (0, 2) and (2, 0) give x = −2/−2 = 1, then y = 1.
            c.x = checkedDiv(k1 * x1 - k2 * x3 + y3 - y1, k1 - k2);
            c.y = y3 + k2 * (c.x - x3);
        }
    }
    checkedFinite(c.x);
    checkedFinite(c.y);
    return c;
}

PlanePoint lds(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    const double k = x1 == x2 ? VerticalSlope : checkedDiv(y2 - y1, x2 - x1);
    return dxs(x1, y1, k, x3, y3, x4, y4);
}

namespace {

// The crossing of two sight lines, or nothing when they are parallel.
std::optional<PlanePoint> sightCrossing(const PlanePoint& a1, const PlanePoint& a2, const PlanePoint& b1,
                                        const PlanePoint& b2)
{
    const double ka = a1.x == a2.x ? VerticalSlope : checkedDiv(a2.y - a1.y, a2.x - a1.x);
    if (b1.x == b2.x && ka > VerticalSlopeLimit)
        return std::nullopt;
    // Parallel lines are an ordinary outcome here: the caller skips the station, while an
    // exception out of lds would fail the whole layout.
    if (b1.x != b2.x && ka <= VerticalSlopeLimit && ka == checkedDiv(b2.y - b1.y, b2.x - b1.x))
        return std::nullopt;
    return lds(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y);
}

}  // namespace

LayoutOutcome layOutSight(const SightInputs& in)
{
    LayoutOutcome out;
    try {
        SightLayout s;
        s.inputs = in;
        s.alpha = Dh(in.deflectionDms);
        // A deflection typed negative keeps its sign here and would give a negative tangent
        // length (ZH beyond JD): no bend. (A half turn or more is refused by the tangent.)
        if (s.alpha < 0)
            throw CalcError("negative deflection: negative tangent length");
        s.centre = qxys(in.stationJD, in.radius, in.spiral, s.alpha);

        out.listReplaced = true;
        out.lines << QString() << QStringLiteral("交点桩号     JD＝") + numberTextSingle(in.stationJD)
                  << QStringLiteral("路线偏角     PJ＝") + numberText(in.deflectionDms)
                  << QStringLiteral("路中线半径   R ＝") + numberTextSingle(in.radius)
                  << QStringLiteral("缓和曲线长   LS＝") + numberTextSingle(in.spiral)
                  << QStringLiteral("             ZH＝") + numberText3(s.centre.zh)
                  << QStringLiteral("             HY＝") + numberText3(s.centre.hy)
                  << QStringLiteral("             QZ＝") + numberText3(s.centre.qz)
                  << QStringLiteral("             YH＝") + numberText3(s.centre.yh)
                  << QStringLiteral("             HZ＝") + numberText3(s.centre.hz);

        // The driving path lies d inside the centre line.
        const double d = double(in.width) / 2.0 - 1.5;
        const double tanHalf = curves::halfDeflectionTangent(s.alpha);
        s.pathRadius = single(double(in.radius) - double(in.width) / 2.0 + 1.5);
        const double rs = s.pathRadius;
        // Moving both tangents inward by d brings their intersection back by d·tan(α/2), so a path
        // that starts opposite ZH needs a tangent length shorter by that amount.
        const double targetTangent = double(s.centre.t) - d * tanHalf;

        // LS1: the spiral length that gives the path its tangent length (fixed point).
        float length = in.spiral;
        // Each step solves the tangent formula of qxys for the Ls/2 term, taking p and the cubic
        // term from the previous length. With R 200, Ls 50, 30° and width 9, the first step gives
        // about 49.997, within 0.01 of 50, and is accepted.
        for (int step = 1;; ++step) {
            if (step > MaxSpiralIterations)
                throw CalcError("no convergence");
            const double l = length;
            const float next = single(2.0 * (targetTangent + checkedDiv(l * l * l, 240.0 * rs * rs)
                                             - (rs + checkedDiv(l * l, 24.0 * rs)) * tanHalf));
            const bool settled = std::fabs(double(next) - l) < 0.01;
            length = next;
            if (settled)
                break;
        }
        s.pathSpiral = length;
        // The same d·tan(α/2) comes off JD, so ZH1 falls on ZH apart from rounding and the
        // tolerance of the iteration.
        s.pathJD = single(double(in.stationJD) - d * tanHalf);
        s.path = qxys(s.pathJD, s.pathRadius, s.pathSpiral, s.alpha);

        out.lines << QString() << QStringLiteral("行车轨迹曲线交点桩号 JD1＝") + numberText3(s.pathJD)
                  << QStringLiteral("            曲线半径 RS ＝") + numberText3(s.pathRadius)
                  << QStringLiteral("          缓和曲线长 LS1＝") + numberText3(s.pathSpiral)
                  << QStringLiteral("                     ZH1＝") + numberText3(s.path.zh)
                  << QStringLiteral("                     HY1＝") + numberText3(s.path.hy)
                  << QStringLiteral("                     QZ1＝") + numberText3(s.path.qz)
                  << QStringLiteral("                     YH1＝") + numberText3(s.path.yh)
                  << QStringLiteral("                     HZ1＝") + numberText3(s.path.hz);

        // With these limits the first sight line ends at ZH1, and the loop below starts its last
        // one no later than HZ1.
        s.lower = single(double(s.path.zh) - in.sight);
        s.upper = single(double(s.path.hz) + in.sight);

        // The envelope: the crossing of each sight line with the next, 1 m further on.
        const PathCurve path{s.path, s.pathRadius, s.pathSpiral, s.alpha};
        const double sight = in.sight;
        for (double st = s.lower;; st += 1.0) {
            // From HZ1 on both sight lines lie on the exit tangent: no single crossing.
            const std::optional<PlanePoint> c =
                st >= s.path.hz ? std::nullopt
                                : sightCrossing(path.at(st), path.at(st + sight), path.at(st + 1.0),
                                                path.at(st + 1.0 + sight));
            if (c) {
                if (int(s.envelopeX.size()) >= MaxEnvelopePoints)
                    throw CalcError("envelope full");
                s.envelopeX.push_back(c->x);
                // The crossing is in the path's own frame, whose x axis lies d inside the centre
                // line's. Adding d to y brings it into the centre line's frame; x needs no shift
                // because ZH1 lies opposite ZH.
                s.envelopeY.push_back(single(c->y + d));
            }
            if (!(st + 1.0 + sight <= s.upper))
                break;
            // Stations without a crossing do not count toward the envelope's size, so the size
            // test alone would not bound the loop. This one stops it after 6000 m.
            if (st - s.lower > 2.0 * MaxEnvelopePoints)
                throw CalcError("envelope full");
        }
        // The layout is handed over only here, so a failure at any earlier step leaves it empty.
        out.layout = std::move(s);
    } catch (const CalcError&) {
        out.failure = computeError(SightComputeMessage);
        out.listReplaced = false;
        out.lines.clear();
    }
    return out;
}

Result<Clearance> clearanceAt(const SightLayout& s, float jz, const QString& typedStation)
{
    if (jz < single(double(s.lower) + 20.0) || jz > single(double(s.upper) - 20.0))
        return notice(SightRangeMessage);
    try {
        const SightInputs& in = s.inputs;
        const SymmetricCurve& c = s.centre;
        const PlanePoint p = lxy(jz, c, in.radius, in.spiral, s.alpha);
        const double r = in.radius;
        const double ls = in.spiral;
        const double a = s.alpha;

        // The slope of the centre line's normal at the station.
        double k = 0;
        if (jz <= c.zh) {
            // The entry tangent runs along x, so its normal is vertical, and dxs recognises this
            // slope as such.
            k = VerticalSlope;
        } else if (jz >= c.hz) {
            k = checkedDiv(-1.0, std::tan(a));
        } else {
            const bool exitSide = jz > c.yh;
            const double l = exitSide ? double(c.hz) - jz : double(jz) - c.zh;
            if (l <= ls) {
                // The spiral's tangent has turned by l²/(2·R·Ls), counted from the nearer end. On
                // the exit side that is taken back from α, so at l = 0 the slope meets the exit
                // tangent's −1/tan α.
                const double tau = checkedDiv(l * l, 2.0 * r * ls);
                k = checkedDiv(-1.0, std::tan(exitSide ? a - tau : tau));
            } else {
                const double phi = checkedDiv(l - ls, r) + double(single(checkedDiv(ls, 2.0 * r)));
                k = checkedDiv(-1.0, std::tan(phi));
            }
        }

        // The envelope segment the normal crosses.
        const double d = double(in.width) / 2.0 - 1.5;
        for (size_t f = 0; f + 1 < s.envelopeX.size(); ++f) {
            const double x1 = s.envelopeX[f], y1 = s.envelopeY[f];
            const double x2 = s.envelopeX[f + 1], y2 = s.envelopeY[f + 1];
            const PlanePoint cross = dxs(p.x, p.y, k, x1, y1, x2, y2);
            // dxs crosses endless lines, so the point counts only between both ends, the ends
            // included. For x ends 10 and 12, a crossing at 11 gives 1·(−1) and passes, one at 13
            // gives 3·1 and does not. The first segment that passes decides W.
            if ((cross.x - x1) * (cross.x - x2) <= 0 && (cross.y - y1) * (cross.y - y2) <= 0) {
                Clearance result;
                // The distance is measured from the centre line, so d is taken off to count from
                // the driving path: 8 m with d = 3 gives W = 5.
                result.w = single(std::hypot(cross.x - p.x, cross.y - p.y) - d);
                result.lines << QString() << QStringLiteral("    中桩桩号JZ＝") + typedStation
                             << QStringLiteral("    横净距   W＝") + numberText3(result.w);
                return result;
            }
        }
        // Reached when no segment contains the crossing, and also when the envelope has fewer than
        // two points and the loop does not run.
        return computeError(SightComputeMessage);
    } catch (const CalcError&) {
        return computeError(SightComputeMessage);
    }
}

}  // namespace kc::highway::alignment
