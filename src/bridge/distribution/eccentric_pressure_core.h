#pragma once
// The modified eccentric pressure method (window `frmpxylf`, caption
// "修正偏心压力法计算横向分布系数："): transverse distribution coefficients of girders with
// rigid cross beams. The influence line of each beam is straight across the deck, flattened
// from that of the plain eccentric pressure method by the torsional correction factor β of
// one main beam's section.
//
// Lengths in metres, areas in m², inertias in m⁴. Beam 1 is the left outer beam; beams
// 1 … Int((N + 1)/2) are computed, the others are their mirror images.
#include "bridge/sections/section_formulas.h"
#include "common/outcome.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kc::bridge::distribution {

// The four load kinds of the window, in the order of its check boxes and of the table.
struct EccentricLoadKinds {
    bool crowd = false;     // chkrq "人群荷载": MR
    bool vehicles = false;  // chkqc "汽车荷载": MQ
    bool trailer = false;   // chkgc "挂车荷载": MG
    bool crawler = false;   // chkld "履带车荷载": ML
    int count() const { return int(crowd) + int(vehicles) + int(trailer) + int(crawler); }
};

struct EccentricInputs {
    double sidewalk = 0;      // RR: width of one sidewalk, m
    double carriageway = 0;   // BB: carriageway width between the kerbs, m
    double beamSpacing = 0;   // AA: spacing of neighbouring beams, m; not 0
    double span = 0;          // LL: calculation span, m
    double beamCount = 0;     // N: a whole number, 2 … 1000
    double lanes = 0;         // C0: lanes loaded one after another, 1 … n ≤ C0; up to 1,000,000
    // One main beam's section as three layers: top slab BS × HS, webs (B1 + B2) × HF,
    // bottom slab BX × HX (b11 holds B1, the two outermost webs; B1 and HF not 0).
    sections::ThreeLayerInputs section;
    EccentricLoadKinds kinds;
};

// The section values of one main beam.
struct EccentricSection {
    double area = 0;      // A
    double centroid = 0;  // y above the lower edge
    double inertia = 0;   // II about the horizontal centroidal axis
    double torsion = 0;   // IT, by eccentricTorsion
};

// IT of one main beam by this method's own rules (they differ from the section
// calculator's): a closed cell exactly when BS, BX, B1 and B2 are all greater than 0,
// the cell plus the overhangs of the wider slab (sections::boxCellTorsion and
// boxOverhangTorsion); otherwise open, the sum of c·b·t³ (c by funcjs, the rectangle as
// typed, not turned) over the top slab (b = BS, t = HS) when BS > 0, the webs (b = HF,
// t = B1 + B2) unless B1 + B2 < 0, the bottom slab (b = BX, t = HX) when BX > 0.
// Throws CalcError when a closed cell has HS or HX zero, or on overflow.
double eccentricTorsion(const sections::ThreeLayerInputs& s);

// S, the sum of (N − i)² over the odd i = 1, 3, … ≤ N (twice the sum of squared beam
// offsets from the middle, in beam spacings); 0 for N ≤ 1.
double eccentricOffsetSum(int beamCount);

// β = 1/(1 + G/E·r·IT/II) with r = N·LL²/(6·AA²·S), G/E = 0.425. Throws CalcError
// when S, AA or II is 0 (a division by zero) or on overflow.
double torsionalCorrection(int beamCount, double span, double beamSpacing, double torsion, double inertia);

// The ordinate η(i, j) of beam i's influence line for a unit load on beam j:
// 1/N + β·(c − i)·(c − j)/D, c = (N + 1)/2, D = Σ (j − c)². Rows i = 1 … Int((N + 1)/2),
// columns j = 1 … N (index 0 of the vectors is beam 1). N ≥ 2.
std::vector<std::vector<double>> eccentricOrdinates(int beamCount, double beta);

// The four coefficients of a beam.
struct EccentricCoefficients {
    double crowd = 0;     // MR
    double vehicles = 0;  // MQ
    double trailer = 0;   // MG
    double crawler = 0;   // ML
};

// The coefficients of one beam from its straight influence line, ordinate η0 on the deck
// centreline and slope s per metre towards beam 1 (unticked kinds stay 0). The loads
// stand against the kerb on beam 1's side, at BB/2 from the centreline:
// crowd: the middle of the sidewalk, e = (BB + RR)/2: 2·η0 when the far sidewalk's
//   ordinate η0 − s·e is positive as well, otherwise η0 + s·e;
// vehicles: the largest n·ξ·(η0 + s·e), e = BB/2 − 1.4 − 1.55·(n − 1), over n = 1 … C0,
//   ξ the lane reduction (0.67 from four lanes on), starting from 0;
// trailer: η0 + s·(BB − 4.7)/2; crawler: η0 + s·(BB − 4.5)/2.
// Throws CalcError when C0 exceeds 1,000,000 lanes.
EccentricCoefficients eccentricCoefficients(double centreOrdinate, double slope, const EccentricInputs& in);

// A coefficient as the table prints it: formatted "#0.00000", read back and written by
// NumberText (0.628858 gives " .62886", −0.05 gives "-.05").
QString eccentricCoefficientText(double coefficient);

// The result of a run: the whole report block, or the failure to show. Failures, in
// order: no kind ticked (a Notice with EccentricChooseLoadMessage, titled "请选择"); all
// three layer areas zero; AA, N, B1 or HF zero; N not a whole number (input errors);
// anything else (N outside 2 … 1000, a closed cell with HS or HX zero, II = 0, C0 above
// 1,000,000, an overflow) the compute error. Nothing is written on a failure.
Outcome runEccentricPressure(const EccentricInputs& in);

// Every intermediate value of a run (the steps of runEccentricPressure without the
// report), or the failure of the run, as runEccentricPressure gives it.
struct EccentricSolution {
    EccentricSection section;
    double offsetSum = 0;  // S
    double beta = 0;       // β
    std::vector<std::vector<double>> ordinates;  // η(i, j)
    std::vector<EccentricCoefficients> beams;    // beams 1 … Int((N + 1)/2)
};
Result<EccentricSolution> solveEccentricPressure(const EccentricInputs& in);

}  // namespace kc::bridge::distribution
