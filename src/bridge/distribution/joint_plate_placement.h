#pragma once
// The joint-plate method's placement of the standard loads: one beam's influence line
// spread over a 0.05 m grid across the deck, and the most unfavourable position of each
// kind of load on it, which is that beam's distribution coefficient for the load.
//
// The deck coordinate x runs in metres from the left deck edge (0) to the right one (BB).
// Grid point p (1 … NP) lies at x = 0.05·(p − 1). A position on the grid is a real index;
// where an ordinate is read, the real index plus the offset in hand is rounded to the
// nearest whole number, a half to the even one.
#include "bridge/distribution/standard_loads.h"

#include <vector>

namespace kc::bridge::distribution {

inline constexpr double DeckGridStep = 0.05;  // m
// The most grid points a deck may have: BB up to 50.45 m.
inline constexpr int DeckGridRoom = 1010;

// NP = BB/0.05 + 1 rounded to the nearest whole number (a half to the even one); a real
// number, since BB is not yet known to fit the grid. Throws CalcError on overflow.
double deckGridPointCount(double deckWidth);

// The lane count NN = Int((BB − 2·RB)/3.1), at most 4: 0 or negative for a carriageway
// narrower than 3.1 m (the sidewalks wider than the deck). Throws CalcError on overflow.
double laneCount(double deckWidth, double sidewalk);

// The deck and its carriageway as the placement sees them.
struct DeckPlacement {
    double deckWidth = 0;  // BB, m
    double sidewalk = 0;   // RB: the width of each sidewalk, m
    double lanes = 0;      // NN (laneCount above)
    int pointCount = 0;    // NP (deckGridPointCount above), 0 … DeckGridRoom
};

// One beam's influence line at every grid point (DeckInfluenceLine), from its ordinates at
// the beam centres (BeamPolyline). The beam centres lie C apart, symmetric about the deck
// centre, at X(2) = (BB − C·(N − 1))/2 … ; the lines through the two outer pairs of
// centres are extended to the deck edges; in between the line is straight from centre to
// centre.
class DeckInfluenceLine {
public:
    // ordinates: Z(k, 1 … N) of the beam (N ≥ 2); beamSpacing C ≠ 0; pointCount NP from
    // 0 to DeckGridRoom. Throws CalcError on a failed operation or an NP outside that range.
    DeckInfluenceLine(const std::vector<double>& ordinates, double deckWidth, double beamSpacing, int pointCount);

    int pointCount() const { return pointCount_; }
    // η at grid point p (1 … NP).
    double ordinate(int point) const;
    // η at a real index, rounded half to even. An index outside 1 … NP throws CalcError:
    // the input check (placementStaysOnDeck) keeps every placement inside.
    double at(double realIndex) const;

private:
    int pointCount_;
    std::vector<double> eta_;  // [p] for p = 0 … max(NP, 1)
};

// The coefficient of one kind of load on a beam's influence line: the largest value over
// every admissible position, starting from 0 and taking only strictly greater values.
// - Crowd: 0 when RB ≤ 0.25; otherwise the area of the positive part of the line over both
//   sidewalks (trapezoids of 0.05 m whose left end and sum are positive), divided by RB.
// - Vehicle: wheel pairs 1.8 m apart from 0.5 m off the left kerb, one vehicle per 3.1 m
//   lane, NN lanes with the lane reduction; 0 for NN = 0. Throws CalcError for NN < 0.
// - Trailer: the mean ordinate under four wheel lines 0.9 m apart, from 1.0 m off the kerb.
// - Crawler: the mean ordinate under the 30 grid points of two 0.7 m tracks 2.5 m apart,
//   from 0.65 m off the kerb (the index of the first point has 0.05 added before rounding).
double crowdCoefficient(const DeckInfluenceLine& line, const DeckPlacement& deck);
double vehicleCoefficient(const DeckInfluenceLine& line, const DeckPlacement& deck);
double trailerCoefficient(const DeckInfluenceLine& line, const DeckPlacement& deck);
double crawlerCoefficient(const DeckInfluenceLine& line, const DeckPlacement& deck);
double loadCoefficient(LoadKind kind, const DeckInfluenceLine& line, const DeckPlacement& deck);

// Whether every grid index that the placement of the given kinds reads lies within 1 … NP
// (NP may be any real count here). False when the loads reach beyond the deck: a vehicle
// with RB under about −0.5 m, a trailer under −1.0 m, a crawler under −0.65 m, the crowd
// with RB above BB. Throws CalcError on overflow.
bool placementStaysOnDeck(const std::vector<LoadKind>& kinds, double deckWidth, double sidewalk, double lanes,
                          double pointCount);

}  // namespace kc::bridge::distribution
