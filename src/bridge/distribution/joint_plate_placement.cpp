#include "bridge/distribution/joint_plate_placement.h"

#include "common/calc_error.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kc::bridge::distribution {

namespace {

double add(double a, double b) { return checkedFinite(a + b); }
double sub(double a, double b) { return checkedFinite(a - b); }
double mul(double a, double b) { return checkedFinite(a * b); }

namespace ll = load_layout;

// Grid steps between the points a load stands on (whole steps of 0.05 m).
int gridSteps(double metres) { return static_cast<int>(std::nearbyint(metres / DeckGridStep)); }

const int WheelSteps = gridSteps(ll::VehicleWheelSpacing);                  // 36
const int LaneSteps = gridSteps(ll::VehicleWheelSpacing + ll::VehicleGap);  // 62
const int TrailerSteps = gridSteps(ll::TrailerWheelSpacing);               // 18
const int TrackPoints = gridSteps(ll::CrawlerTrackWidth) + 1;              // 15
const int TrackPitchSteps = gridSteps(ll::CrawlerTrackPitch);              // 50

// A position's real index is rounded, a half to the even neighbour, at every read.
double gridIndex(double realIndex) { return std::nearbyint(realIndex); }

// The real index of the first load point at position q = 0, counted from the kerb
// clearance: the loads start at q = 1.
double kerbIndex(double sidewalk, double clearance)
{
    return checkedDiv(add(sidewalk, clearance), DeckGridStep);
}

// The whole positions a vehicle has across the carriageway: Int((BB − 2·RB − 2.8)/0.05) + 1.
double vehiclePositions(double deckWidth, double sidewalk)
{
    const double room = sub(sub(deckWidth, mul(2, sidewalk)), ll::VehicleCarriageway);
    return std::floor(checkedDiv(room, DeckGridStep)) + 1;
}

// The bound of a trailer's or crawler's position counter (not rounded).
double positionBound(double deckWidth, double sidewalk, double carriageway)
{
    return add(checkedDiv(sub(sub(deckWidth, mul(2, sidewalk)), carriageway), DeckGridStep), 1);
}

// The first index of the crawler's left track at position q: the 0.05 is added to the
// index itself, before it is rounded.
double crawlerIndex(double q, double firstIndex) { return (q + firstIndex) + 0.05; }

// The largest half-sum of the wheel ordinates of `lanes` vehicles side by side, over every
// position that keeps the outermost wheel 0.5 m from the right kerb.
double bestVehicleSum(const DeckInfluenceLine& line, double firstIndex, double positions, int lanes)
{
    double best = 0;
    const double last = positions - LaneSteps * (lanes - 1);
    for (double q = 1; q <= last; q += 1) {
        const double j = q + firstIndex;
        double sum = 0;
        for (int v = 0; v < lanes; ++v) {
            sum = add(sum, line.at(j + LaneSteps * v));
            sum = add(sum, line.at(j + (LaneSteps * v + WheelSteps)));
        }
        const double value = sum / 2;
        if (value > best)
            best = value;
    }
    return best;
}

}  // namespace

double deckGridPointCount(double deckWidth)
{
    return std::nearbyint(add(checkedDiv(deckWidth, DeckGridStep), 1));
}

double laneCount(double deckWidth, double sidewalk)
{
    const double lanes = std::floor(checkedDiv(sub(deckWidth, mul(2, sidewalk)), ll::LaneWidth));
    return std::min(lanes, double(ll::MaxLanes));
}

DeckInfluenceLine::DeckInfluenceLine(const std::vector<double>& z, double deckWidth, double c, int pointCount)
    : pointCount_(pointCount)
{
    const int n = static_cast<int>(z.size());
    if (n < 2 || pointCount < 0 || pointCount > DeckGridRoom)
        throw CalcError("deck grid outside its room");

    // BeamPolyline: the deck edges and the beam centres, 1-based as X(1) … X(N + 2).
    std::vector<double> x(n + 3, 0.0), v(n + 3, 0.0);
    x[1] = 0;
    x[2] = sub(deckWidth, mul(c, n - 1)) / 2;
    for (int i = 3; i <= n + 1; ++i)
        x[i] = add(x[i - 1], c);
    x[n + 2] = add(x[2], x[n + 1]);
    v[1] = sub(z[0], checkedDiv(mul(x[2], sub(z[1], z[0])), c));
    for (int i = 2; i <= n + 1; ++i)
        v[i] = z[i - 2];
    v[n + 2] = sub(z[n - 1], checkedDiv(mul(x[2], sub(z[n - 2], z[n - 1])), c));

    eta_.assign(std::max(pointCount, 1) + 1, 0.0);
    eta_[1] = v[1];
    eta_[pointCount] = v[n + 2];
    for (int p = 2; p <= pointCount - 1; ++p) {
        const double at = DeckGridStep * (p - 1);
        // The first segment that holds the point; when the beams stand beyond the deck edges
        // (X(2) < 0) the edge segment is empty and the search goes on.
        int i = 1;
        while (i <= n + 1 && !(x[i] <= at && at < x[i + 1]))
            ++i;
        if (i > n + 1)
            throw CalcError("grid point outside the beam polyline");
        eta_[p] = add(v[i], checkedDiv(mul(sub(at, x[i]), sub(v[i + 1], v[i])), sub(x[i + 1], x[i])));
    }
}

double DeckInfluenceLine::ordinate(int point) const
{
    if (point < 1 || point > pointCount_)
        throw CalcError("load point outside the deck");
    return eta_[point];
}

double DeckInfluenceLine::at(double realIndex) const
{
    const double p = gridIndex(realIndex);
    if (!(p >= 1 && p <= pointCount_))
        throw CalcError("load point outside the deck");
    return eta_[static_cast<int>(p)];
}

double crowdCoefficient(const DeckInfluenceLine& line, const DeckPlacement& deck)
{
    const double rb = deck.sidewalk;
    if (rb <= ll::CrowdMinimumSidewalk)
        return 0;
    // The counters stay real: RB = 0.3 gives ns = 5.999…, five segments on the left
    // sidewalk and six on the right one.
    const double ns = checkedDiv(rb, DeckGridStep);
    auto segment = [&line](double p, double& area) {
        const double left = line.at(p);
        const double right = line.at(p + 1);
        const double sum = add(left, right);
        if (left > 0 && sum > 0)
            area = add(area, mul(DeckGridStep, sum) / 2);
    };
    double leftArea = 0;
    for (double p = 1; p <= ns; p += 1)
        segment(p, leftArea);
    double rightArea = 0;
    const double np = deck.pointCount;
    for (double p = np - ns; p <= np - 1; p += 1)
        segment(p, rightArea);
    return checkedDiv(add(leftArea, rightArea), rb);
}

double vehicleCoefficient(const DeckInfluenceLine& line, const DeckPlacement& deck)
{
    if (deck.lanes < 0)
        throw CalcError("negative lane count");
    const double firstIndex = kerbIndex(deck.sidewalk, ll::VehicleKerbClearance);
    const double positions = vehiclePositions(deck.deckWidth, deck.sidewalk);
    const int lanes = static_cast<int>(deck.lanes);
    std::array<double, ll::MaxLanes + 1> best{};  // best[0] stays 0
    best[1] = bestVehicleSum(line, firstIndex, positions, 1);
    for (int n = 2; n <= lanes; ++n) {
        const LaneReduction reduction = laneReduction(n);
        best[n] = reduction.factor * bestVehicleSum(line, firstIndex, positions, n);
        if (best[reduction.floorLanes] > best[n])
            best[n] = best[reduction.floorLanes];
    }
    return best[lanes];
}

double trailerCoefficient(const DeckInfluenceLine& line, const DeckPlacement& deck)
{
    const double firstIndex = kerbIndex(deck.sidewalk, ll::TrailerKerbClearance);
    const double bound = positionBound(deck.deckWidth, deck.sidewalk, ll::TrailerCarriageway);
    double best = 0;
    for (double q = 1; q <= bound; q += 1) {
        const double j = q + firstIndex;
        double sum = 0;
        for (int w = 0; w < ll::TrailerWheelLines; ++w)
            sum = add(sum, line.at(j + TrailerSteps * w));
        const double value = sum / ll::TrailerWheelLines;
        if (value > best)
            best = value;
    }
    return best;
}

double crawlerCoefficient(const DeckInfluenceLine& line, const DeckPlacement& deck)
{
    const double firstIndex = kerbIndex(deck.sidewalk, ll::CrawlerKerbClearance);
    const double bound = positionBound(deck.deckWidth, deck.sidewalk, ll::CrawlerCarriageway);
    double best = 0;
    for (double q = 1; q <= bound; q += 1) {
        const double j = crawlerIndex(q, firstIndex);
        double sum = 0;
        for (int r = 0; r < TrackPoints; ++r)
            sum = add(sum, line.at(j + r));
        for (int r = TrackPitchSteps; r < TrackPitchSteps + TrackPoints; ++r)
            sum = add(sum, line.at(j + r));
        const double value = sum / (2 * TrackPoints);
        if (value > best)
            best = value;
    }
    return best;
}

double loadCoefficient(LoadKind kind, const DeckInfluenceLine& line, const DeckPlacement& deck)
{
    switch (kind) {
    case LoadKind::Crowd:
        return crowdCoefficient(line, deck);
    case LoadKind::Vehicle:
        return vehicleCoefficient(line, deck);
    case LoadKind::Trailer:
        return trailerCoefficient(line, deck);
    case LoadKind::Crawler:
        return crawlerCoefficient(line, deck);
    }
    return 0;
}

bool placementStaysOnDeck(const std::vector<LoadKind>& kinds, double deckWidth, double sidewalk, double lanes,
                          double pointCount)
{
    // The reads of every loop are monotone in the position and the offset, so the first
    // and the last read of each loop bound all of its reads. The expressions are those of
    // the loops above.
    auto inside = [pointCount](double realIndex) {
        const double p = gridIndex(realIndex);
        return p >= 1 && p <= pointCount;
    };
    auto has = [&kinds](LoadKind kind) { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); };

    if (has(LoadKind::Crowd) && sidewalk > ll::CrowdMinimumSidewalk) {
        const double ns = checkedDiv(sidewalk, DeckGridStep);
        if (ns >= 1 && !(inside(1) && inside(std::floor(ns) + 1)))
            return false;
        // The right sidewalk's last read is never beyond NP; its first one may be before 1.
        const double first = pointCount - ns;
        if (first <= pointCount - 1 && !inside(first))
            return false;
    }
    if (has(LoadKind::Vehicle)) {
        const double firstIndex = kerbIndex(sidewalk, ll::VehicleKerbClearance);
        const double positions = vehiclePositions(deckWidth, sidewalk);
        for (int n = 1; n <= ll::MaxLanes; ++n) {
            if (n > 1 && lanes < n)
                break;
            const double last = positions - LaneSteps * (n - 1);
            if (last < 1)
                continue;
            if (!inside(1 + firstIndex) || !inside((last + firstIndex) + (LaneSteps * (n - 1) + WheelSteps)))
                return false;
        }
    }
    if (has(LoadKind::Trailer)) {
        const double firstIndex = kerbIndex(sidewalk, ll::TrailerKerbClearance);
        const double bound = positionBound(deckWidth, sidewalk, ll::TrailerCarriageway);
        if (bound >= 1 && !(inside(1 + firstIndex) &&
                            inside((std::floor(bound) + firstIndex) + TrailerSteps * (ll::TrailerWheelLines - 1))))
            return false;
    }
    if (has(LoadKind::Crawler)) {
        const double firstIndex = kerbIndex(sidewalk, ll::CrawlerKerbClearance);
        const double bound = positionBound(deckWidth, sidewalk, ll::CrawlerCarriageway);
        if (bound >= 1 && !(inside(crawlerIndex(1, firstIndex)) &&
                            inside(crawlerIndex(std::floor(bound), firstIndex) + (TrackPitchSteps + TrackPoints - 1))))
            return false;
    }
    return true;
}

}  // namespace kc::bridge::distribution
