/*
 * Turns the section inertias of a beam deck into each beam's lateral distribution coefficients by
 * treating the deck as one orthotropic plate. The plate parameters come first. A harmonic series
 * then gives the deflection of each beam for a load at each grid point, and these deflections,
 * normalised per load point, fill the influence table. The placement describes each standard load
 * as a sweep of grid offsets, and the same sweeps serve both the bounds check and the search for
 * the largest value. The bounds check has to pass before grid indices are cast to int and the
 * table is read.
 */
#include "bridge/distribution/orthotropic_plate_core.h"

#include "bridge/distribution/distribution_messages.h"
#include "bridge/distribution/standard_loads.h"
#include "common/angles_and_lists.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace kc::bridge::distribution {

namespace {

constexpr double Modulus = 1;         // E
constexpr double ShearModulus = 0.425;  // G
constexpr double StopRatio = 1e-6;
constexpr int Harmonics[] = {1, 3, 5, 7};
// Must equal the number of entries in Harmonics: it bounds the series loop and sizes the
// per-harmonic caches in influenceCoefficients.
constexpr int HarmonicCount = 4;

// The allowance added before every Int of a count of load points, absorbing the rounding
// of the division ((7 − 5.2)/0.05 is 35.999…).
constexpr double IndexAllowance = 0.1;
// The carriageway a kind needs, its clearance to the kerb and its footprint (m). The
// trailer keeps 1.25 m from the kerb here; the crawler's right track starts 2.5 m after
// its left one.
constexpr double VehicleNeeds = 2.8;
// Each needed width is the footprint plus the clearance at both kerbs: 0.5 + 1.8 + 0.5 = 2.8 for a
// vehicle, 1.25 + 3·0.9 + 1.25 = 5.2 for the trailer, 3.15 + 0.7 + 0.65 = 4.5 for the crawler.
// Changing a clearance or a spacing alone would let the last position stand too near the right
// kerb or stop short of it.
constexpr double VehicleClearance = 0.5;
constexpr double WheelSpacing = 1.8;
// From the right wheel of one vehicle to the left wheel of the next; with the wheel spacing it
// makes one lane, 1.8 + 1.3 = 3.1 m.
constexpr double VehicleGap = 1.3;
constexpr double TrailerNeeds = 5.2;
constexpr double TrailerClearance = 1.25;
constexpr double TrailerWheelSpacing = 0.9;
constexpr double CrawlerNeeds = 4.5;
constexpr double CrawlerLeftTrack = 0.65;
constexpr double CrawlerRightTrack = 3.15;
constexpr double TrackWidth = 0.7;
// XB + 0.3 m over 3.1 m per lane.
constexpr double LaneAllowance = 0.3;

const QString Indent = QStringLiteral("     ");  // five blanks

QString nt(double x) { return numberText(x); }

// The text followed by blanks up to the width, at least one.
QString cell(const QString& text, int width)
{
    // The width counts the text itself: a text of 4 characters in a width of 11 gets 7 blanks. A
    // longer text pushes the later columns to the right but never touches its neighbour.
    return text + QString(std::max<int>(1, width - int(text.size())), QLatin1Char(' '));
}

double Int(double x) { return std::floor(x); }

// The constants of one harmonic that depend on the plate edge: P, Q at m·θ and C1 … C6.
struct EdgeConstants {
    double shP, chP, sQ, cQ;
    double c1, c2, c3, c4, c5, c6;
    double mTheta;  // m·θ
    double f;       // F = 1/(4·σ·E·JY·λ³·m³)
};

// Everything here depends on the plate and m but on neither the load nor the beam, so one result
// serves the whole table. Since σ² + δ² = 1 and σ² − δ² = α, k is simply 2α.
EdgeConstants edgeConstants(const OrthotropicPlate& pl, int m)
{
    const double s = pl.sigma;
    const double d = pl.delta;
    EdgeConstants e;
    e.mTheta = m * pl.theta;
    const double p = s * ShortPi * e.mTheta;
    const double q = d * ShortPi * e.mTheta;
    e.shP = plateSinh(p);
    e.chP = plateCosh(p);
    e.sQ = std::sin(q);
    e.cQ = std::cos(q);
    const double k = 2 * s * s - 2 * d * d;
    e.c1 = checkedFinite(e.chP * e.shP * d * (k + 1) - e.cQ * e.sQ * s * (k - 1));
    // c1 and c2 differ only in the sign of the trigonometric product. c1 divides the constants of
    // the part of the deflection that is even in y (a1, a4), c2 those of the odd part (a2, a3).
    e.c2 = checkedFinite(e.chP * e.shP * d * (k + 1) + e.cQ * e.sQ * s * (k - 1));
    e.c3 = s * e.sQ - d * e.cQ;
    e.c4 = s * e.cQ + d * e.sQ;
    // Read as complex numbers, c4 + i·c3 is (σ − iδ)·e^(iQ) and c6 + i·c5 is (σ + iδ)²·e^(iQ),
    // which helps to check a sign in these four lines.
    e.c5 = s * s * e.sQ + 2 * s * d * e.cQ - d * d * e.sQ;
    e.c6 = s * s * e.cQ - 2 * s * d * e.sQ - d * d * e.cQ;
    const double lambda3 = pl.lambda * pl.lambda * pl.lambda;
    // The cube of m makes the series converge fast: F of harmonic 3 is 1/27 of that of harmonic 1,
    // and F of harmonic 7 is 1/343 of it.
    e.f = checkedDiv(1, 4 * s * Modulus * pl.jy * lambda3 * (m * m * m));
    return e;
}

// The constants of one harmonic for a load at x: A1 … A4 through D1 … D4 at m·θ.
struct LoadConstants {
    double a1, a2, a3, a4;
};

// d1 and d4 are even in x, d2 and d3 odd. For a load on the centre line (x = 0) p and q are 0, so
// e2, e3 and e4 vanish, d2 = d3 = 0 and with them a2 = a3 = 0: the deflection is then the same on
// both sides of the centre.
LoadConstants loadConstants(const OrthotropicPlate& pl, const EdgeConstants& e, double x)
{
    const double s = pl.sigma;
    const double d = pl.delta;
    // Scales the load position so that p and q reach the edge values P and Q at x = B.
    const double u = checkedDiv(ShortPi * x, pl.halfWidth);
    const double p = u * s * e.mTheta;
    const double q = u * d * e.mTheta;
    const double chp = plateCosh(p);
    const double shp = plateSinh(p);
    const double e1 = std::cos(q) * chp;
    const double e2 = std::sin(q) * shp;
    const double e3 = std::cos(q) * shp;
    const double e4 = std::sin(q) * chp;
    const double d1 = e.c3 * e1 - e.c4 * e2;
    const double d2 = e.c3 * e3 - e.c4 * e4;
    const double d3 = e.c5 * e3 - e.c6 * e4;
    const double d4 = e.c5 * e1 - e.c6 * e2;
    // Both quotients divide by δ, which is why orthotropicPlate refuses δ = 0 before any term is
    // formed.
    const double sd = checkedDiv(s, d);
    const double r = checkedDiv(s * s - d * d, d);
    // (chP − shP) as the difference of the two functions, e^−P.
    const double decay = e.chP - e.shP;
    LoadConstants a;
    a.a1 = checkedDiv(((e.sQ * e.chP * sd - e.cQ * e.shP) * d1 + (2 * s * e.chP * e.cQ + e.sQ * e.shP * r) * d4)
                          * decay * e.f,
                      e.c1);
    a.a2 = checkedDiv(((e.sQ * e.shP * sd - e.cQ * e.chP) * d2 + (2 * s * e.shP * e.cQ + e.sQ * e.chP * r) * d3)
                          * decay * e.f,
                      e.c2);
    a.a3 = -checkedDiv(((e.sQ * e.shP + e.cQ * e.chP * sd) * d2 + (e.cQ * e.shP * r - 2 * s * e.chP * e.sQ) * d3)
                           * decay * d * e.f,
                       e.c2);
    a.a4 = -checkedDiv(((e.sQ * e.chP + e.cQ * e.shP * sd) * d1 + (e.cQ * e.chP * r - 2 * s * e.shP * e.sQ) * d4)
                           * decay * d * e.f,
                       e.c1);
    return a;
}

// The functions of the beam position in a term: those of y and of |y − x|.
struct BeamFunctions {
    double chy, shy, cy, sy;
};

// Serves two arguments: the beam's own coordinate, whose result can be cached per beam and
// harmonic, and the distance between beam and load, which term() has to evaluate afresh for each
// pair.
BeamFunctions beamFunctions(const OrthotropicPlate& pl, int m, double y)
{
    const double a = m * pl.lambda * pl.sigma * y;
    const double b = m * pl.lambda * pl.delta * y;
    return {plateCosh(a), plateSinh(a), std::cos(b), std::sin(b)};
}

double term(const OrthotropicPlate& pl, int m, const EdgeConstants& e, const LoadConstants& a,
            const BeamFunctions& at, double y, double x)
{
    const double s = pl.sigma;
    const double d = pl.delta;
    // The distance must not be negative: chy − shy is e^−a, which decays with distance but would
    // grow for a negative argument. The absolute value also keeps this part symmetric in y and x.
    const BeamFunctions apart = beamFunctions(pl, m, std::abs(y - x));
    // The integer division gives 0, 1, 2, 3 for m = 1, 3, 5, 7, hence the signs +, −, +, −.
    const double sign = ((m - 1) / 2) % 2 == 0 ? 1 : -1;
    // The four products with a1 … a4 carry the influence of the plate edges. The last product
    // depends only on the distance between load and beam and equals F where the beam stands right
    // under the load.
    const double t = at.cy * at.chy * a.a1 + at.cy * at.shy * a.a2 + checkedDiv(at.sy * at.chy * a.a3, d)
                     + checkedDiv(at.sy * at.shy * a.a4, d)
                     + (apart.cy + apart.sy * checkedDiv(s, d)) * (apart.chy - apart.shy) * e.f;
    return checkedFinite(sign * t);
}

// Adds the terms in turn with the stop test; term(h) gives the term of Harmonics[h].
template <typename Term>
double sumHarmonics(Term&& termOf)
{
    double w = 0;
    for (int h = 0; h < HarmonicCount; ++h) {
        const double t = termOf(h);
        w += t;
        // Right after the first term t equals w, so the ratio is 1 and at least two harmonics are
        // added. The test follows the addition, so the small term that ends the series is still
        // part of the sum.
        if (std::abs(checkedDiv(t, w)) < StopRatio)
            break;
    }
    return w;
}

}  // namespace

// For a large positive x the inner check catches the overflow of e^x; for a large negative x it is
// e^−x that overflows, and the outer check catches it.
double plateSinh(double x) { return checkedFinite((checkedFinite(std::exp(x)) - std::exp(-x)) / 2); }
double plateCosh(double x) { return checkedFinite((checkedFinite(std::exp(x)) + std::exp(-x)) / 2); }

OrthotropicPlate orthotropicPlate(double halfWidth, double span, double jx, double jy, double torsionSum)
{
    OrthotropicPlate pl;
    pl.halfWidth = halfWidth;
    pl.jy = jy;
    // JX and JY may both be negative, since only their product is under the root. As an example, α
    // = 0.28 gives σ = √0.64 = 0.8 and δ = √0.36 = 0.6.
    pl.alpha = checkedDiv(ShearModulus * torsionSum, 2 * Modulus * checkedSqrt(jx * jy));
    pl.sigma = checkedSqrt((1 + pl.alpha) * 0.5);
    pl.delta = checkedSqrt((1 - pl.alpha) * 0.5);
    // δ = 0 (α = 1) and σ = 0 (α = −1) divide by zero in every term.
    if (pl.delta == 0 || pl.sigma == 0)
        throw CalcError("torsion parameter of magnitude 1");
    pl.theta = checkedFinite(checkedPow(checkedDiv(jx, jy), 0.25) * checkedDiv(halfWidth, span));
    pl.lambda = checkedDiv(ShortPi * pl.theta, halfWidth);
    return pl;
}

// Computes all constants anew on each call. influenceCoefficients goes through the same term()
// with cached constants, so a change to the formula belongs in the shared helpers, not here.
double harmonicTerm(const OrthotropicPlate& plate, int m, double y, double x)
{
    const EdgeConstants e = edgeConstants(plate, m);
    return term(plate, m, e, loadConstants(plate, e, x), beamFunctions(plate, m, y), y, x);
}

double plateDeflection(const OrthotropicPlate& plate, double y, double x)
{
    return sumHarmonics([&](int h) { return harmonicTerm(plate, Harmonics[h], y, x); });
}

std::size_t InfluenceTable::index(int beam, int point) const
{
    if (beam < 1 || beam > beams_ || point < 1 || point > points_)
        throw CalcError("load point outside the plate");
    // Stored beam by beam: with 181 points, beam 1 takes entries 0 … 180 and beam 2 starts at 181.
    // The range test above has to come first, because a point beyond the last one would otherwise
    // land in the next beam's row.
    return std::size_t(beam - 1) * points_ + (point - 1);
}

double InfluenceTable::at(int beam, int point) const { return k_[index(beam, point)]; }

// The centres lie half a beam width inside the edges: 5 beams of 1.6 m (B = 4) stand at −3.2,
// −1.6, 0, 1.6 and 3.2.
std::vector<double> beamCoordinates(int beamCount, double halfWidth, double beamWidth)
{
    std::vector<double> y;
    for (int i = 1; i <= beamCount; ++i)
        y.push_back(-halfWidth + (i - 0.5) * beamWidth);
    return y;
}

std::vector<double> pointCoordinates(int pointCount, double halfWidth, double spacing)
{
    std::vector<double> x;
    if (pointCount < 1)
        return x;
    x.push_back(-halfWidth);
    // Each point is computed from the first one rather than from its predecessor, so rounding
    // errors do not build up over a long grid.
    for (int j = 2; j <= pointCount; ++j)
        x.push_back(x.front() + (j - 1) * spacing);
    return x;
}

// Works through one load point at a time: the deflections of all beams are needed before any can
// be divided by their sum. Up to rounding, the coefficients of all beams for one load point
// therefore add up to 1.
InfluenceTable influenceCoefficients(const OrthotropicPlate& plate, const std::vector<double>& beamY,
                                     const std::vector<double>& pointY)
{
    const int beams = int(beamY.size());
    const int points = int(pointY.size());
    InfluenceTable table(beams, points);
    // Constants are computed once per harmonic, per harmonic and load point, and per
    // harmonic and beam, each only when a sum first needs it.
    std::array<std::optional<EdgeConstants>, HarmonicCount> edges;
    std::vector<std::array<std::optional<BeamFunctions>, HarmonicCount>> atBeam(beams);
    // Filling on demand is more than a saving: a higher harmonic has larger hyperbolic arguments
    // and may overflow and throw, so computing it when the series stops earlier could fail a run
    // that otherwise succeeds.
    auto edge = [&](int h) -> const EdgeConstants& {
        if (!edges[h])
            edges[h] = edgeConstants(plate, Harmonics[h]);
        return *edges[h];
    };
    std::vector<double> w(beams);
    for (int j = 0; j < points; ++j) {
        const double x = pointY[j];
        // Declared inside the loop because these constants belong to one x; kept across load
        // points they would give wrong deflections. The edge and beam caches do not depend on x
        // and live for the whole table.
        std::array<std::optional<LoadConstants>, HarmonicCount> loads;
        double sum = 0;
        for (int i = 0; i < beams; ++i) {
            const double y = beamY[i];
            w[i] = sumHarmonics([&](int h) {
                const int m = Harmonics[h];
                if (!loads[h])
                    loads[h] = loadConstants(plate, edge(h), x);
                if (!atBeam[i][h])
                    atBeam[i][h] = beamFunctions(plate, m, y);
                return term(plate, m, edge(h), *loads[h], *atBeam[i][h], y, x);
            });
            sum += w[i];
        }
        checkedFinite(sum);
        for (int i = 0; i < beams; ++i)
            table.set(i + 1, j + 1, checkedDiv(w[i], sum));
    }
    return table;
}

double plateLaneCount(double carriageway)
{
    // A carriageway of 7 m gives 7.3/3.1 = 2.35, so 2 lanes. A negative result passes through and
    // is rejected by the callers.
    const double lanes = Int(checkedFinite((carriageway + LaneAllowance) / load_layout::LaneWidth));
    return std::min<double>(lanes, load_layout::MaxLanes);
}

namespace {

// One kind of load stepped over the load points: position i = 1 … count reads, for every
// run of points (start, length), the points base + i + start + t, t = 0 … length − 1,
// the runs interleaved by t; its value is the sum of the ordinates over divisor.
struct PointRun {
    double start = 0;
    double length = 1;
};

// base counts grid steps from the left edge, so position 1 starts at point base + 1, which lies
// base·DX from that edge. A count below 1 means the load does not fit: no point is read and its
// value is 0.
struct Sweep {
    double base = 0;
    double count = 0;
    std::vector<PointRun> runs;
    double divisor = 1;
};

struct PlateSweeps {
    std::vector<Sweep> lanes;  // 1, 2, 3, 4 lanes (those laneCount runs; one lane always)
    Sweep trailer;
    Sweep crawler;
    double trackPoints = 0;    // the load points across one track
    std::optional<std::array<double, 2>> sidewalks;  // the centres of both sidewalks
};

// Converts all lengths to whole grid steps. Example with B = 4.5, XB = 7 and DX = 0.05: the kerb
// is 1 m from the edge, the vehicle base is 30 and there are 85 positions, so the wheels run from
// points 31 and 67 to points 115 and 151, the last being 0.5 m off the right kerb.
PlateSweeps plateSweeps(const PlateDeck& deck)
{
    const double dx = deck.spacing;
    const double kerb = deck.halfWidth - deck.carriageway / 2;  // the left kerb from the left edge
    auto steps = [&](double length) { return Int(checkedFinite(checkedDiv(length, dx) + IndexAllowance)); };
    const double s1 = steps(WheelSpacing);
    const double s2 = s1 + steps(VehicleGap);
    const double s3 = steps(TrailerWheelSpacing);

    PlateSweeps sw;
    const double vehiclePositions = steps(deck.carriageway - VehicleNeeds) + 1;
    const double vehicleBase = steps(kerb + VehicleClearance);
    for (int lanes = 1; lanes <= load_layout::MaxLanes; ++lanes) {
        if (lanes > 1 && deck.lanes < lanes)
            break;
        // Each further vehicle shortens the travel by one lane: in that example 85 − 62 = 23
        // positions for two lanes, and the rightmost wheel still ends at point 30 + 23 + 62 + 36 =
        // 151.
        Sweep s{vehicleBase, vehiclePositions - (lanes - 1) * s2, {}, 2};
        for (int t = 0; t < lanes; ++t)
            s.runs.insert(s.runs.end(), {{t * s2, 1}, {t * s2 + s1, 1}});
        sw.lanes.push_back(std::move(s));
    }
    sw.trailer = Sweep{steps(kerb + TrailerClearance), steps(deck.carriageway - TrailerNeeds) + 1,
                       {{0, 1}, {s3, 1}, {2 * s3, 1}, {3 * s3, 1}}, 4};
    // Both ends of the track count, so 0.7 m at 0.05 m spacing is 14 steps and 15 points.
    sw.trackPoints = steps(TrackWidth) + 1;
    const double left = steps(kerb + CrawlerLeftTrack);
    const double right = steps(kerb + CrawlerRightTrack);
    // The divisor stays 1 here, so best() returns the plain sum; placePlateLoads divides it by the
    // points of both tracks.
    sw.crawler = Sweep{left, steps(deck.carriageway - CrawlerNeeds) + 1,
                       {{0, sw.trackPoints}, {right - left, sw.trackPoints}}, 1};
    if (deck.sidewalk > load_layout::CrowdMinimumSidewalk) {
        // The right centre mirrors the left one about the middle of the grid: with 181 points and
        // p = 11 it is 171. A sidewalk reaching so far out that p falls below 1 is caught by the
        // bounds check.
        const double p = steps(kerb - deck.sidewalk / 2) + 1;
        sw.sidewalks = std::array<double, 2>{p, deck.points + 1 - p};
    }
    return sw;
}

void reach(PlacementReach& r, double lowest, double highest)
{
    r.lowest = r.any ? std::min(r.lowest, lowest) : lowest;
    r.highest = r.any ? std::max(r.highest, highest) : highest;
    r.any = true;
}

// Must cover exactly the points that best() reads, from position 1 at the start of a run to the
// last position at its end. If the indexing in best() changes, this has to change with it.
void reach(PlacementReach& r, const Sweep& s)
{
    if (s.count < 1)
        return;
    for (const PointRun& run : s.runs)
        if (run.length >= 1)
            reach(r, s.base + 1 + run.start, s.base + s.count + run.start + run.length - 1);
}

// The largest value over the sweep's positions, starting from 0, strictly greater only.
double best(const InfluenceTable& k, int beam, const Sweep& s)
{
    double longest = 0;
    for (const PointRun& run : s.runs)
        longest = std::max(longest, run.length);
    double most = 0;
    const int base = int(s.base);
    // When count is below 1 the loop does not run and the result is 0, as it also is when no
    // position gives a positive sum.
    for (int i = 1; i <= s.count; ++i) {
        double sum = 0;
        for (int t = 0; t < longest; ++t)
            for (const PointRun& run : s.runs)
                if (t < run.length)
                    sum += k.at(beam, base + i + int(run.start) + t);
        const double v = sum / s.divisor;
        if (v > most)
            most = v;
    }
    return most;
}

}  // namespace

PlacementReach placementReach(const PlateDeck& deck)
{
    const PlateSweeps sw = plateSweeps(deck);
    PlacementReach r;
    for (const Sweep& s : sw.lanes)
        reach(r, s);
    reach(r, sw.trailer);
    reach(r, sw.crawler);
    if (sw.sidewalks)
        reach(r, std::min((*sw.sidewalks)[0], (*sw.sidewalks)[1]), std::max((*sw.sidewalks)[0], (*sw.sidewalks)[1]));
    return r;
}

bool placementStaysOnPlate(const PlateDeck& deck)
{
    // Written as a negation so that a NaN point count is refused too. Counts and indices stay real
    // numbers here because they may not yet fit an int.
    if (!(deck.points >= 1))
        return false;
    const PlacementReach r = placementReach(deck);
    return !r.any || (r.lowest >= 1 && r.highest <= deck.points);
}

std::vector<PlateBeamCoefficients> placePlateLoads(const InfluenceTable& k, const PlateDeck& deck)
{
    if (deck.lanes < 0)
        throw CalcError("negative lane count");
    const PlateSweeps sw = plateSweeps(deck);
    const int lanes = int(deck.lanes);
    std::vector<PlateBeamCoefficients> out;
    for (int b = 1; b <= k.beams(); ++b) {
        PlateBeamCoefficients c;
        // laneBest(n), reduced and floored; entry 0 stays 0.
        std::array<double, load_layout::MaxLanes + 1> laneBest{};
        // Runs upwards because the floor reads an earlier entry, which is already reduced and
        // floored itself. With the factor 0.78, a three-lane sum of 0.90 becomes 0.702; if two
        // lanes gave 0.75, the three-lane value is raised to 0.75.
        for (int n = 1; n <= int(sw.lanes.size()); ++n) {
            laneBest[n] = best(k, b, sw.lanes[n - 1]);
            const LaneReduction reduction = laneReduction(n);
            laneBest[n] = reduction.factor * laneBest[n];
            if (reduction.floorLanes > 0 && laneBest[reduction.floorLanes] > laneBest[n])
                laneBest[n] = laneBest[reduction.floorLanes];
        }
        // With 0 lanes this picks entry 0 and so gives 0, although the one-lane sweep has been
        // evaluated.
        c.vehicles = laneBest[lanes];
        c.trailer = best(k, b, sw.trailer);
        c.crawler = checkedDiv(best(k, b, sw.crawler), 2 * sw.trackPoints);
        if (sw.sidewalks) {
            double v = 0;
            for (double p : *sw.sidewalks) {
                // Only positive ordinates count, so a sidewalk whose load would relieve the beam
                // is left empty.
                const double kp = k.at(b, int(p));
                if (kp > 0)
                    v += kp;
            }
            c.crowd = deck.sidewalk * v;
        }
        out.push_back(c);
    }
    return out;
}

QString plateResultRow(int beam, double y, const PlateBeamCoefficients& c)
{
    auto cut = [](double v) { return nt(floorDecimals(v, 5)); };
    return Indent + cell(nt(beam), 6) + cell(cut(y), 12) + cell(cut(c.vehicles), 18) + cell(cut(c.trailer), 17)
           + cell(cut(c.crawler), 20) + cut(c.crowd);
}

// Checks the inputs, builds the grid and the influence table, places the loads and writes the
// sheet into a local list. As that list is returned only at the very end, a CalcError thrown
// halfway leaves no partial sheet behind.
Outcome runOrthotropicPlate(const OrthotropicInputs& in)
{
    if (in.beamCount == 0 || in.span == 0 || in.beamWidth == 0 || in.jx == 0 || in.jy == 0)
        return inputError(OrthotropicMissingInputMessage);
    if (in.beamCount != std::floor(in.beamCount))
        return inputError(WholeBeamCountMessage);
    try {
        const double halfWidth = checkedFinite(in.beamCount * in.beamWidth / 2);
        // The points include both edges: a 9 m deck at 0.05 m gives 180 steps and 181 points. If
        // DX does not divide the width, the last point falls short of the right edge.
        const double points = Int(checkedFinite(checkedDiv(2 * halfWidth, in.spacing) + IndexAllowance)) + 1;
        const PlateDeck deck{halfWidth, in.spacing, in.carriageway, in.sidewalk, points,
                             plateLaneCount(in.carriageway)};
        if (!placementStaysOnPlate(deck))
            return inputError(OrthotropicLoadOutsidePlateMessage);
        // Stands before the casts to int below, since converting a real number beyond the int
        // range is undefined. It comes after the placement check, so a deck failing both is
        // reported as an input error.
        if (in.beamCount < 1 || in.beamCount > PlateMostBeams || points > PlateMostPoints || deck.lanes < 0)
            throw CalcError("beams, load points or lanes beyond the tables");
        const int n = int(in.beamCount);
        const int np = int(points);

        QStringList out;
        out << QString() << Indent + QStringLiteral("---------------******比拟正交异性板法计算刚接梁（或）桥******---------------")
            << QString() << Indent + QStringLiteral("计算影响线所用的插值点间距(m)DX=") + nt(in.spacing)
            << Indent + QStringLiteral("桥孔主梁的根数(根)N=") + nt(in.beamCount)
            << Indent + QStringLiteral("主梁计算跨径(m)L=") + nt(in.span)
            << Indent + QStringLiteral("单根主梁宽度(m)LB=") + nt(in.beamWidth)
            << Indent + QStringLiteral("人行道宽度(m)RB=") + nt(in.sidewalk)
            << Indent + QStringLiteral("行车道宽度(m)XB=") + nt(in.carriageway) + QStringLiteral("  (") + nt(deck.lanes)
                   + QStringLiteral("横向布置车道数)")
            << Indent + QStringLiteral("比拟板纵向单位宽度的截面抗弯惯矩(m3)JX=") + nt(in.jx)
            << Indent + QStringLiteral("比拟板横向单位宽度的截面抗弯惯矩(m3)JY=") + nt(in.jy)
            << Indent + QStringLiteral("比拟板纵向、横向单位宽度截面抗扭惯矩之和(m3)JTX+JTY=") + nt(in.torsionSum)
            << QString() << Indent + QStringLiteral("主梁梁位坐标") + QString(8, QLatin1Char(' ')) + QStringLiteral("Y")
            << QString() << QString();

        const std::vector<double> beamY = beamCoordinates(n, halfWidth, in.beamWidth);
        for (int i = 1; i <= n; ++i)
            out << Indent + nt(i) + QString(17, QLatin1Char(' ')) + nt(beamY[i - 1]);
        out << QString();

        const std::vector<double> pointY = pointCoordinates(np, halfWidth, in.spacing);
        const OrthotropicPlate plate = orthotropicPlate(halfWidth, in.span, in.jx, in.jy, in.torsionSum);
        const InfluenceTable k = influenceCoefficients(plate, beamY, pointY);

        if (in.detailTable) {
            out << QString() << Indent + QStringLiteral("荷载作用下的影响线坐标") << QString()
                << Indent + QStringLiteral("No.    Y（序号）");
            QString heading = Indent;
            for (int i = 1; i <= n; ++i)
                heading += QStringLiteral("梁号") + nt(i) + QString(5, QLatin1Char(' '));
            out << heading;
            for (int j = 1; j <= np; ++j) {
                out << Indent + nt(j) + QString(4, QLatin1Char(' ')) + nt(floorDecimals(pointY[j - 1], 2));
                QString row = Indent;
                // The cut to four decimals is for display only; the placement below works on the
                // full values in the table.
                for (int i = 1; i <= n; ++i)
                    row += cell(nt(floorDecimals(k.at(i, j), 4)), 11);
                out << row;
            }
        }
        out << QString();

        const std::vector<PlateBeamCoefficients> coefficients = placePlateLoads(k, deck);
        out << QString();

        out << QStringLiteral("       ＋ ＋ ＋ ＋  *   *   *  荷载横向分布系数   *   *   *   ＋ ＋ ＋ ＋  ") << QString()
            << QStringLiteral("     NO.     Y        MCQ（汽车）        MCG（挂车）        MCL（履带车）        MCR（人群）")
            << QString();
        for (int i = 1; i <= n; ++i)
            out << plateResultRow(i, beamY[i - 1], coefficients[i - 1]);
        out << QString();
        return out;
    } catch (const CalcError&) {
        return computeError(DistributionComputeErrorMessage);
    }
}

}  // namespace kc::bridge::distribution
