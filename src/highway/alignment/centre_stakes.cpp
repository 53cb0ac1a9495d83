#include "highway/alignment/centre_stakes.h"

#include "highway/alignment/alignment_messages.h"
#include "common/angles_and_lists.h"
#include "common/calc_error.h"
#include "common/number_rules.h"
#include "highway/curves/curve_geometry.h"
#include "common/report_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

namespace kc::highway::alignment {

namespace {

constexpr double HalfPi = 1.5707963;  // half of the short π, for the normals

// The deflection typed as d.mmss in radians: split as typed, the seconds rounded to whole
// (half to even), the sign kept (the negative of the magnitude's split).
double deflectionRadians(double dms)
{
    const DmsParts parts = dmsSplit(dms);
    if (parts.degrees > 32767 || parts.minutes > 32767)
        throw CalcError("overflow");  // degrees and minutes are 16-bit counts
    const double seconds = std::nearbyint(parts.seconds);
    double degrees = parts.minutes / 60.0 + parts.degrees + seconds / 3600.0;
    if (dms < 0)
        degrees = -degrees;
    return degrees * ShortPi / 180.0;
}

// The azimuth of the line from (x0, y0) to (x1, y1), from +X toward +Y; nothing for two
// coincident points.
std::optional<double> entryAzimuth(double x0, double y0, double x1, double y1)
{
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    if (dx == 0 && dy > 0)
        return 1.5707963;
    if (dx == 0 && dy < 0)
        return 4.7123889;
    if (dy == 0 && dx > 0)
        return 0.0;
    if (dy == 0 && dx < 0)
        return 3.1415926;
    if (dx != 0) {
        const double t = std::fabs(std::atan(checkedDiv(dy, dx)));
        if (dx > 0 && dy > 0)
            return t;
        if (dx < 0 && dy > 0)
            return 3.1415926 - t;
        if (dx < 0 && dy < 0)
            return t + 3.1415926;
        return 6.2831852 - t;
    }
    return std::nullopt;
}

struct SpiralPoint {
    double x, y, direction;
};

// The point at arc length l on a spiral of length ls ending in radius r, two terms.
SpiralPoint spiralPoint(double l, double r, double ls)
{
    const double x = l - checkedDiv(std::pow(l, 5), 40.0 * r * r * ls * ls);
    const double y = checkedDiv(l * l * l, 6.0 * r * ls) - checkedDiv(std::pow(l, 7), 336.0 * r * r * r * ls * ls * ls);
    return {x, y, checkedDiv(l * l, 2.0 * r * ls)};
}

// The point at arc length l past the spiral's end on the shifted circle.
SpiralPoint arcPoint(double l, double r, double beta, double p, double q)
{
    const double phi = checkedDiv(l, r) + beta;
    return {r * std::sin(phi) + q, r * (1.0 - std::cos(phi)) + p, phi};
}

}  // namespace

std::optional<Turn> turnFromText(const QString& text)
{
    const QString t = trimBlanks(text);
    if (t == TurnLeftText)
        return Turn::Left;
    if (t == TurnRightText)
        return Turn::Right;
    return std::nullopt;
}

double roundStake(double v)
{
    return checkedFinite(roundWithBias(v, 3, 0.500001));
}

Result<CentreCurve> curveFromColumn(const CurveColumnTexts& t)
{
    try {
        CentreCurve c;
        c.stationJD = lenientNumber(t.stationJD);
        c.deflectionDms = lenientNumber(t.deflection);
        c.radius = lenientNumber(t.radius);
        c.spiral1 = lenientNumber(t.spiral1);
        c.spiral2 = lenientNumber(t.spiral2);
        c.interval = lenientNumber(t.interval);
        c.leftDistance = lenientNumber(t.leftDistance);
        c.rightDistance = lenientNumber(t.rightDistance);
        c.alpha = deflectionRadians(c.deflectionDms);
        // A negative radius or spiral is no curve: it would pass the spiral check with negative
        // lengths.
        if (c.radius < 0 || c.spiral1 < 0 || c.spiral2 < 0)
            return computeError(CurveElementsMessage);

        const double r = c.radius;
        const double a = c.alpha;
        const double ls1 = c.spiral1;
        const double ls2 = c.spiral2;
        c.beta1 = checkedDiv(ls1 / 2.0, r);
        c.beta2 = checkedDiv(ls2 / 2.0, r);
        c.shift1 = checkedDiv(ls1 * ls1 / 24.0, r) - checkedDiv(std::pow(ls1, 4) / 2688.0, r * r * r);
        c.shift2 = checkedDiv(ls2 * ls2 / 24.0, r) - checkedDiv(std::pow(ls2, 4) / 2688.0, r * r * r);
        c.extension1 = ls1 / 2.0 - checkedDiv(ls1 * ls1 * ls1 / 240.0, r * r);
        c.extension2 = ls2 / 2.0 - checkedDiv(ls2 * ls2 * ls2 / 240.0, r * r);
        const double tanHalf = curves::halfDeflectionTangent(a);
        const double tanFull = checkedTan(a);
        c.tangent1 = (r + c.shift2) * tanHalf + c.extension1 + checkedDiv(c.shift2 - c.shift1, tanFull);
        c.tangent2 = (r + c.shift1) * tanHalf + c.extension2 + checkedDiv(c.shift1 - c.shift2, tanFull);
        c.curveLength = (a - c.beta1 - c.beta2) * r + (ls1 + ls2);
        if (ls1 == ls2)
            c.externalDistance = checkedDiv(r + c.shift1, curves::halfDeflectionCosine(a)) - r;
        c.arcLength = c.curveLength - ls1 - ls2;

        c.zh = c.stationJD - c.tangent1;
        c.hy = ls1 + c.zh;
        c.qz = ls1 + c.zh + c.arcLength / 2.0;
        c.yh = c.curveLength + c.zh - ls2;
        c.hz = c.curveLength + c.zh;

        const std::optional<Turn> turn = turnFromText(t.turn);
        if (!turn)
            return computeError(CurveElementsMessage);
        c.turn = *turn;

        if (c.beta1 + c.beta2 > a)
            return notice(SpiralCheckMessage);

        const double jdX = lenientNumber(t.jdX);
        const double jdY = lenientNumber(t.jdY);
        const std::optional<double> azimuth =
            entryAzimuth(lenientNumber(t.previousX), lenientNumber(t.previousY), jdX, jdY);
        if (!azimuth)
            return computeError(CurveElementsMessage);
        c.azimuth = *azimuth;
        c.zhX = jdX - std::cos(c.azimuth) * c.tangent1;
        c.zhY = jdY - std::sin(c.azimuth) * c.tangent1;

        for (double v : {c.tangent1, c.tangent2, c.curveLength, c.arcLength, c.shift1, c.shift2, c.extension1,
                         c.extension2, c.zh, c.hy, c.qz, c.yh, c.hz, c.zhX, c.zhY, c.externalDistance.value_or(0)})
            checkedFinite(v);
        return c;
    } catch (const CalcError&) {
        return computeError(CurveElementsMessage);
    }
}

Stake computeStake(const CentreCurve& c, double k, Turn turn, double lz, double yz)
{
    Stake s;
    s.station = k;
    const double r = c.radius;
    const double a = c.alpha;
    const double th1 = c.tangent1;
    const double th2 = c.tangent2;
    const double sign = turn == Turn::Left ? -1.0 : 1.0;
    double zhFrameX = 0, zhFrameY = 0;
    double leftLocalX = 0, leftLocalY = 0, rightLocalX = 0, rightLocalY = 0;

    try {
        // The six ranges, each tested on its own; a later one that holds overwrites.
        int range = 0;
        double tau = 0;
        if (k <= c.zh) {
            range = 1;
            s.localX = c.zh - k;
            s.localY = 0;
        }
        if (k > c.zh && k <= c.hy) {
            range = 2;
            const SpiralPoint p = spiralPoint(k - c.zh, r, c.spiral1);
            s.localX = p.x, s.localY = p.y, tau = p.direction;
        }
        if (k >= c.hy && k <= c.qz) {
            range = 3;
            const SpiralPoint p = arcPoint(k - c.hy, r, c.beta1, c.shift1, c.extension1);
            s.localX = p.x, s.localY = p.y, tau = p.direction;
        }
        if (k > c.qz && k <= c.yh) {
            range = 4;
            const SpiralPoint p = arcPoint(c.yh - k, r, c.beta2, c.shift2, c.extension2);
            s.localX = p.x, s.localY = p.y, tau = p.direction;
        }
        if (k >= c.yh && k < c.hz) {
            range = 5;
            const SpiralPoint p = spiralPoint(c.hz - k, r, c.spiral2);
            s.localX = p.x, s.localY = p.y, tau = p.direction;
        }
        if (k >= c.hz) {
            range = 6;
            s.localX = k - c.hz;
            s.localY = 0;
        }

        const double delta = s.localX != 0 ? std::atan(checkedDiv(s.localY, s.localX)) : 0.0;
        const double d = checkedFinite(delta * 180.0 / ShortPi);
        s.deflectionDeg = std::floor(d);
        s.deflectionMin = std::floor((d - s.deflectionDeg) * 60.0);
        s.deflectionSec = ((d - s.deflectionDeg) * 60.0 - s.deflectionMin) * 60.0;

        // The centre stake in the entry frame, with the turn's sign on y.
        switch (range) {
        case 1:
            zhFrameX = -s.localX;
            zhFrameY = sign * s.localY;
            break;
        case 2:
        case 3:
            zhFrameX = s.localX;
            zhFrameY = sign * s.localY;
            break;
        case 4:
        case 5:
            zhFrameX = th1 + (th2 - s.localX) * std::cos(a) - s.localY * std::sin(a);
            zhFrameY = sign * ((th2 - s.localX) * std::sin(a) + s.localY * std::cos(a));
            break;
        default:
            zhFrameX = th1 + (th2 + s.localX) * std::cos(a) - s.localY * std::sin(a);
            zhFrameY = sign * ((th2 + s.localX) * std::sin(a) + s.localY * std::cos(a));
            break;
        }

        // The side points in the frame of the range, y toward the inside.
        if (range == 1 || range == 6) {
            const double x = range == 1 ? -s.localX : s.localX;
            leftLocalX = rightLocalX = x;
            leftLocalY = turn == Turn::Left ? lz : -lz;
            rightLocalY = turn == Turn::Left ? -yz : yz;
        } else {
            const double leftNormal = turn == Turn::Left ? tau + HalfPi : tau - HalfPi;
            const double rightNormal = turn == Turn::Left ? tau - HalfPi : tau + HalfPi;
            leftLocalX = s.localX + lz * std::cos(leftNormal);
            leftLocalY = s.localY + lz * std::sin(leftNormal);
            rightLocalX = s.localX + yz * std::cos(rightNormal);
            rightLocalY = s.localY + yz * std::sin(rightNormal);
        }
        for (double v : {s.localX, s.localY, s.deflectionSec, zhFrameX, zhFrameY, leftLocalX, leftLocalY,
                         rightLocalX, rightLocalY})
            checkedFinite(v);
    } catch (const CalcError&) {
        throw StakeFailure{StakeStep::Local};
    }

    // A side point from the frame of the stake's range into the entry frame.
    auto toEntryFrame = [&](double x, double y) -> std::pair<double, double> {
        try {
            if (k <= c.qz)
                return {x, y};
            const double ca = std::cos(a);
            const double sa = std::sin(a);
            if (k <= c.hz)
                return {checkedFinite(th1 + th2 * ca - x * ca - y * sa), checkedFinite(th2 * sa - x * sa + y * ca)};
            return {checkedFinite(th1 + th2 * ca + x * ca - y * sa), checkedFinite(th2 * sa + x * sa + y * ca)};
        } catch (const CalcError&) {
            throw StakeFailure{StakeStep::Side};
        }
    };
    // A point of the entry frame (turn sign applied) in survey coordinates.
    auto toSurvey = [&](double x, double y) -> std::pair<double, double> {
        try {
            const double ct = std::cos(c.azimuth);
            const double st = std::sin(c.azimuth);
            return {checkedFinite(c.zhX + x * ct - y * st), checkedFinite(c.zhY + x * st + y * ct)};
        } catch (const CalcError&) {
            throw StakeFailure{StakeStep::Survey};
        }
    };

    std::tie(s.centreX, s.centreY) = toSurvey(zhFrameX, zhFrameY);
    const auto [leftZhX, leftZhY] = toEntryFrame(leftLocalX, leftLocalY);
    const auto [rightZhX, rightZhY] = toEntryFrame(rightLocalX, rightLocalY);
    std::tie(s.leftX, s.leftY) = toSurvey(leftZhX, sign * leftZhY);
    std::tie(s.rightX, s.rightY) = toSurvey(rightZhX, sign * rightZhY);
    return s;
}

Failure stakeFailureFor(StakeStep step, const QString& catchAll)
{
    switch (step) {
    case StakeStep::Local:
        return computeError(StakeMessage);
    case StakeStep::Side:
        return computeError(SideStakeMessage);
    default:
        return computeError(catchAll);
    }
}

namespace {

// The stations of the walk with a positive interval, ZH first, HZ last; nothing when there
// would be more than `limit` of them.
std::optional<std::vector<double>> walkStations(const CentreCurve& c, size_t limit)
{
    const double lj = c.interval;
    std::vector<double> stations;
    double k = c.zh;
    int n = 1;
    for (;;) {
        if (stations.size() >= limit)
            return std::nullopt;
        stations.push_back(k);

        // The next multiple of Lj above K. A multiple that a binary K/Lj puts one below
        // (K itself a computed multiple) would repeat K for ever: take the one after it.
        const double next = lj * std::floor(k / lj) + lj;
        k = next > k ? next : lj * (std::floor(k / lj) + 2.0);

        // Main points within Lj of the next station (strictly) take its place.
        auto near = [&](double m) { return k - lj < m && m < k + lj; };
        auto take = [&](double m) {
            k = m;
            ++n;
        };
        if (c.spiral1 == 0 && n == 1 && near(c.qz))
            take(c.qz);
        if (c.spiral1 == 0 && n == 2 && near(c.yh))
            take(c.yh);
        if (c.spiral1 != 0 && n == 1 && near(c.hy))
            take(c.hy);
        if (n == 2 && near(c.qz))
            take(c.qz);
        if (n == 3 && near(c.yh))
            take(c.yh);
        if (n == 4 && near(c.hz))
            take(c.hz);

        if (k > c.hz)
            return stations;
    }
}

}  // namespace

Walk stationWalk(const CentreCurve& c)
{
    Walk w;
    // A stake interval that is not positive would never leave the curve: the ZH row, then
    // the failure. A positive one is counted out first: a walk of more than MaxWalkStakes
    // stakes is refused before the first row.
    const bool positive = c.interval > 0;
    std::vector<double> stations{c.zh};
    if (positive) {
        std::optional<std::vector<double>> counted = walkStations(c, size_t(MaxWalkStakes));
        if (!counted) {
            w.failure = computeError(CurveElementsMessage);
            return w;
        }
        stations = std::move(*counted);
    }
    w.rows.reserve(stations.size());
    for (const double k : stations) {
        WalkRow row;
        try {
            row.stake = computeStake(c, k, c.turn, c.leftDistance, c.rightDistance);
        } catch (const StakeFailure& f) {
            w.failure = stakeFailureFor(f.step, CurveElementsMessage);
            return w;
        }
        row.mainPoint = k == c.zh || k == c.hy || k == c.qz || k == c.yh || k == c.hz;
        w.rows.push_back(row);
    }
    if (!positive)
        w.failure = computeError(CurveElementsMessage);
    return w;
}

QStringList stakeRowCells(int rowNumber, const Stake& s, StationForm form, const QString& leftText,
                          const QString& rightText)
{
    static const QString Mask = QStringLiteral("###0.000");
    auto fixed = [](double v) { return formatMask(roundStake(v), Mask); };
    const double station = roundStake(s.station);
    return {QString::number(rowNumber),
            form == StationForm::Shortest ? plainNumberText(station) : formatMask(station, Mask),
            fixed(s.localX),
            fixed(s.localY),
            dmsText(s.deflectionDeg, s.deflectionMin, std::floor(s.deflectionSec * 10.0) / 10.0),
            leftText,
            fixed(s.leftX),
            fixed(s.leftY),
            fixed(s.centreX),
            fixed(s.centreY),
            rightText,
            fixed(s.rightX),
            fixed(s.rightY)};
}

QStringList elementBoxTexts(const CentreCurve& c)
{
    static const QString Mask = QStringLiteral("###0.000");
    auto fixed = [](double v) { return formatMask(roundStake(v), Mask); };
    QString eh = c.externalDistance ? fixed(*c.externalDistance) : QString();
    if (lenientNumber(eh) == 0)
        eh.clear();
    return {fixed(c.tangent1), fixed(c.tangent2), fixed(c.curveLength), eh,        fixed(c.arcLength),
            fixed(c.shift1),   fixed(c.shift2),   fixed(c.extension1),  fixed(c.extension2)};
}

}  // namespace kc::highway::alignment
