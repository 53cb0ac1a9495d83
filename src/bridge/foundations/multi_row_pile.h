#pragma once
// The multi-row pile foundation (window frmdpzh): the forces at the top of the piles of a
// foundation of several rows of vertical piles joined by a rigid cap, by the m-method.
// Lengths in m, forces in kN, moments in kN·m, Eh in kPa, m in kN/m⁴, the friction angle
// in degrees. The row distances x_i are measured from the z axis through the cap centre,
// positive on the side toward which a positive moment turns the cap. N, H and M act at the
// cap centre: a positive H gives a positive Q, and a positive M adds to the vertical force
// of the rows at larger x_i (in a symmetric layout the row at positive x_i carries more).
#include "bridge/foundations/pile_core.h"

#include <vector>

namespace kc::bridge::foundations {

// The largest row count the window takes.
inline constexpr int MaxPileRows = 50;

struct PileRow {
    double count = 0;     // n_i, piles of the row: a whole number, 1 or more
    double distance = 0;  // x_i, distance of the row's centre line from the z axis, m
};

struct MultiRowInputs {
    double d = 0;          // pile diameter, m
    double L = 0;          // centre distance of two neighbouring rows, m
    double rows = 0;       // rows: a whole number 2 … MaxPileRows (else refused)
    double n = 0;          // piles in one row (for the calculated width)
    double B = 0;          // distance between the outer edges of the edge piles of a row, m
    double m = 0;          // proportionality coefficient of the subgrade reaction, kN/m⁴
    double grade = 0;      // concrete grade: 15, 20, 25, 30, 40, 50 or 60; any other fails
    double pileTop = 0;    // elevation of the pile top, m (upper end of the free length)
    double scourLine = 0;  // elevation of the maximum scour line, m
    double h = 0;          // embedded length below the scour line, m
    double s = 0;          // least clear distance between piles, m (0 fails: no tip area)
    double N = 0;          // vertical force at the cap bottom, kN
    double H = 0;          // horizontal force at the cap bottom, kN
    double M = 0;          // moment at the cap bottom, kN·m
    double phi = 0;        // internal friction angle of the soil along the pile, degrees
    double xi = 0;         // ξ: 2/3 driven piles, 1/2 bored piles, 0 neither
};

// The concrete modulus Eh (kPa) of a grade of the list; 0 for any other number.
double multiRowConcreteModulus(double grade);

// Whether rows is a row count the computation takes: a whole number from 2 to MaxPileRows.
bool validRowCount(double rows);

// The pile's stiffness: b1 (with rows as read), then I, EI, α and αh. Fails on d = 0, a
// grade without a modulus, a negative base under the fifth root, an overflow, n or rows
// no pile count, and a pile top below the scour line (so that such inputs are refused
// before the pile is tested for elasticity).
using MultiRowStiffness = GroupPileStiffness;
MultiRowStiffness multiRowStiffness(const MultiRowInputs& in);

struct MultiRowResults {
    std::vector<double> rowForces;  // N_i, vertical force at the top of a pile of row i, kN
    double Q = 0;                   // horizontal force at the top of every pile, kN (H/Σn)
    double Mp = 0;                  // moment at the top of every pile, kN·m
};

// The pile-top forces for the rows given (one PileRow per row, rows of them), for a pile
// that passed the elastic condition. Tip area A0 = π·(d/2 + h·tan(φ/4))², at most π·s²/4;
// axial stiffness ρ1 = 1/((l0 + ξ·h)/(A·Eh) + 1/(C0·A0)) with l0 = pile top − scour line,
// C0 = m·h; lateral stiffnesses ρ2 … ρ4 of the pile with free length l0; the cap's
// settlement, horizontal displacement and rotation from its vertical, horizontal and rotation
// equations solved together, so that for every layout Σ n_i·N_i = N, Σ n_i·Q = H and
// Σ n_i·N_i·x_i + Σ n_i·M_p = M. Fails on a wrong row count, a row whose count is no
// pile count (0, 2.5 or an empty row), a pile top below the scour line, s = 0, and
// wherever the arithmetic fails (αh above MaxReducedLength among them).
MultiRowResults multiRowForces(const MultiRowInputs& in, const MultiRowStiffness& s, const std::vector<PileRow>& rows);

}  // namespace kc::bridge::foundations
