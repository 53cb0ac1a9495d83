#pragma once
// The analogous orthotropic plate method (window `frmbnbf`, caption "比拟板法"): the deck of
// N main beams side by side taken as one orthotropic plate of width 2B and span L, simply
// supported at its ends and free along its long edges. A unit line load standing across
// the span at x (sinusoidally distributed along it) deflects the plate at the centre of
// each beam; the deflections, summed over the odd harmonics m = 1, 3, 5, 7 and normalised
// over the beams, are the beams' influence coefficients for a load at x. The standard
// loads placed on them give each beam's distribution coefficients.
//
// Coordinates across the deck (y of a beam, x of a load) are in metres from the plate's
// centre line, −B at the left edge, +B at the right one. Beam 1 is the leftmost beam.
// Inertias per unit width of the plate (m⁴/m, shown as "m3"). The modulus E is 1, the
// shear modulus G 0.425 (only their ratio matters), π is kc::ShortPi.
//
// Each harmonic m is the plate's own solution for the half-wave L/m: its edge constants
// (P, Q, C1 … C6) and load constants (p, q, E1 … E4, D1 … D4) are those of the first
// harmonic with the flexural parameter θ replaced by m·θ, so that the m-th term equals
// ± the first-harmonic term of a plate with m·θ, the sign (−1)^((m − 1)/2).
#include "common/outcome.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kc::bridge::distribution {

// Most beams and most load points of one run.
inline constexpr int PlateMostBeams = 15;
inline constexpr int PlateMostPoints = 1950;

// The plate parameters of one deck.
struct OrthotropicPlate {
    double halfWidth = 0;  // B = N·LB/2, m
    double alpha = 0;      // α = G·(JTX + JTY)/(2·E·√(JX·JY)), the torsion parameter, |α| < 1
    double sigma = 0;      // σ = √((1 + α)/2)
    double delta = 0;      // δ = √((1 − α)/2)
    double theta = 0;      // θ = (JX/JY)^¼·B/L, the flexural parameter
    double lambda = 0;     // λ = π·θ/B, 1/m
    double jy = 0;         // JY, the transverse bending inertia per unit width
};

// The parameters from B (m, not 0), the span L (m, not 0) and the inertias per unit width
// JX, JY (not 0, of one sign) and JTX + JTY. Throws CalcError where a step fails: JX and JY
// of opposite signs, α ≥ 1 (δ = 0 or the root of a negative number), α ≤ −1, overflow.
OrthotropicPlate orthotropicPlate(double halfWidth, double span, double jx, double jy, double torsionSum);

// FNSH and FNCH: (eˣ − e⁻ˣ)/2 and (eˣ + e⁻ˣ)/2, the hyperbolic functions every term is
// built of. Throw CalcError on overflow (|x| beyond about 709).
double plateSinh(double x);
double plateCosh(double x);

// The term of harmonic m (1, 3, 5 or 7) of the deflection at the beam centre y under a unit
// line load at x (both from −B to B): the first-harmonic term at m·θ times (−1)^((m−1)/2).
// Symmetric in y and x. Throws CalcError on overflow or a division by zero.
double harmonicTerm(const OrthotropicPlate& plate, int m, double y, double x);

// The deflection at y under a load at x: the terms of m = 1, 3, 5, 7 added in turn, the
// harmonics stopping once the last term is below 1E-6 of the sum after adding it. Throws
// CalcError where a sum is zero.
double plateDeflection(const OrthotropicPlate& plate, double y, double x);

// influenceK: the coefficient of each beam for a load at each load point, 1-based.
class InfluenceTable {
public:
    InfluenceTable() = default;
    InfluenceTable(int beams, int points) : beams_(beams), points_(points), k_(std::size_t(beams) * points) {}
    int beams() const { return beams_; }
    int points() const { return points_; }
    // K(beam, point), beam 1 … N, point 1 … NP; throws CalcError outside.
    double at(int beam, int point) const;
    void set(int beam, int point, double k) { k_[index(beam, point)] = k; }

private:
    std::size_t index(int beam, int point) const;
    int beams_ = 0;
    int points_ = 0;
    std::vector<double> k_;
};

// The coordinates of the beam centres, beamY(i) = −B + (i − 0.5)·LB, and of the load points,
// pointY(j) = −B + (j − 1)·DX (as pointY(1) + (j − 1)·DX).
std::vector<double> beamCoordinates(int beamCount, double halfWidth, double beamWidth);
std::vector<double> pointCoordinates(int pointCount, double halfWidth, double spacing);

// influenceK(i, j) = w(i, j)/Σᵢ w(i, j), w the plate deflection. Throws CalcError where a
// sum is zero or a term fails.
InfluenceTable influenceCoefficients(const OrthotropicPlate& plate, const std::vector<double>& beamY,
                                     const std::vector<double>& pointY);

// The lane count Int((XB + 0.3)/3.1), at most 4, not bounded below. Throws CalcError on
// overflow.
double plateLaneCount(double carriageway);

// The deck as the placement sees it on the load-point grid.
struct PlateDeck {
    double halfWidth = 0;    // B, m
    double spacing = 0;      // DX, m
    double carriageway = 0;  // XB, from −XB/2 to XB/2, m
    double sidewalk = 0;     // RB, one each side beyond the kerbs, m
    double points = 0;       // NP, the load points
    double lanes = 0;        // laneCount
};

// The lowest and highest load-point index the placement reads (every position of each load
// kind, both sidewalk centres when RB > 0.25), as real numbers; empty when no load stands.
// Throws CalcError on overflow or DX = 0.
struct PlacementReach {
    bool any = false;
    double lowest = 0;
    double highest = 0;
};
PlacementReach placementReach(const PlateDeck& deck);
// Whether the placement reads only points 1 … NP (and NP ≥ 1).
bool placementStaysOnPlate(const PlateDeck& deck);

// The four coefficients of a beam.
struct PlateBeamCoefficients {
    double vehicles = 0;  // MCQ (汽车)
    double trailer = 0;   // MCG (挂车)
    double crawler = 0;   // MCL (履带车)
    double crowd = 0;     // MCR (人群)
};

// The standard loads placed on every beam's coefficients, positions stepping one load
// point; every index an Int. Each maximum starts at 0 and takes only strictly greater values.
// - Vehicles: wheel pairs 1.8 m apart from 0.5 m off the left kerb, vehicles one lane (3.1 m)
//   apart, up to laneCount lanes, 0.78 for three and 0.67 for four lanes, the three- and
//   four-lane values floored at the two-lane value, the two-lane value at the one-lane value.
// - Trailer: the mean of four wheels 0.9 m apart, from 1.25 m off the kerb.
// - Crawler: the mean ordinate under two tracks of 0.7 m, their left edges 0.65 m and
//   3.15 m from the kerb.
// - Crowd: 0 when RB ≤ 0.25; otherwise RB × the positive ordinates at the centres of both
//   sidewalks.
// The deck must pass placementStaysOnPlate and match the table's point count. Throws
// CalcError for a negative lane count or an index outside the table.
std::vector<PlateBeamCoefficients> placePlateLoads(const InfluenceTable& k, const PlateDeck& deck);

// A row of the result table: five blanks, the beam number (width 6), beamY (12), MCQ (18),
// MCG (17), MCL (20) and MCR, each value cut to five decimals; a cell longer than its
// width keeps one blank.
QString plateResultRow(int beam, double y, const PlateBeamCoefficients& c);

struct OrthotropicInputs {
    double spacing = 0;      // DX: spacing of the load points, m ("0.05" at load)
    double beamCount = 0;    // N: a whole number, 1 … 15
    double span = 0;         // L, m
    double beamWidth = 0;    // LB: width (spacing) of one beam, m
    double carriageway = 0;  // XB, m
    double sidewalk = 0;     // RB, m
    double jx = 0;           // JX, m⁴/m
    double jy = 0;           // JY, m⁴/m
    double torsionSum = 0;   // JTX + JTY, m⁴/m
    bool detailTable = false;  // Check1: the table of influence coefficients
};

// One press of 计算: the whole calculation sheet, or the failure. Input errors, in this
// order: N, L, LB, JX or JY zero; N not a whole number; a load point outside the plate
// (NP < 1, or an index the placement reads beyond 1 … NP). Every other failure (DX = 0,
// N above 15, more than 1950 points, a negative lane count, a failed step of the series)
// is the compute error. Nothing is written on a failure.
Outcome runOrthotropicPlate(const OrthotropicInputs& in);

}  // namespace kc::bridge::distribution
