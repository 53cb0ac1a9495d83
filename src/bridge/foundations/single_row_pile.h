#pragma once
// The single-row pile foundation (window frmdpzjs): one pile of a single-row pile bent, a
// circular column of diameter D standing on a circular pile of diameter d embedded below
// the maximum scour line. Lengths in m, forces in kN, moments in kN·m, moduli in kPa.
// Elevations grow upward; a horizontal force, a moment, a displacement and a rotation
// carry one sign convention from the column top to the pile (the m-method core's).
#include "bridge/foundations/pile_core.h"

namespace kc::bridge::foundations {

struct SingleRowInputs {
    double d = 0;            // pile diameter, m (0 fails)
    double D = 0;            // column diameter, m (0 fails in Xθ and Xm)
    double L = 0;            // centre distance between two piles, m
    double rows = 0;         // pile rows (the calculated width's b2): a whole number, 1 or more
    double n = 0;            // piles in the row: a whole number, 1 or more
    double B = 0;            // distance between the outer edges of the outermost piles, m
    double m = 0;            // proportionality coefficient of the subgrade reaction, kN/m⁴
    double grade = 0;        // concrete grade typed: 20, 25 or 30; any other fails
    double columnTop = 0;    // zc, elevation of the column top, m
    double pileTop = 0;      // zp, elevation of the pile top, m
    double scourLine = 0;    // zs, elevation of the maximum scour line, m
    double h = 0;            // pile length below the scour line, m
    double Q = 0;            // horizontal force at the column top, kN
    double M = 0;            // moment at the column top, kN·m
    double N = 0;            // vertical force at the column top, kN
};

// The concrete modulus Eh (kPa) of the typed grade: 20 → 2.6e7, 25 → 2.85e7, 30 → 3.0e7;
// every other number gives 0.
double singleRowConcreteModulus(double grade);

// Loads at the scour line, before the user's values are taken (π = ShortPi):
// N0 = N + 25·π·D²/4·(zc − zp) + 15·π·d²/4·(zp − zs) (column 25, pile 15 kN/m³);
// H0 = Q; M0 = M + Q·(zc − zs). Fails on a pile top below the scour line or a column top
// below the pile top (a negative length and weight), and on overflow.
struct ScourLineLoads {
    double N0 = 0, H0 = 0, M0 = 0;
};
ScourLineLoads scourLineLoads(const SingleRowInputs& in);

// The pile core's first steps for these inputs: b1, then I, EI, α and αh with the
// modulus of the grade. Fails on d = 0, a grade without a modulus, rows or n no pile count
// (a whole number, 1 or more), a negative base under the fifth root, an overflow.
using SingleRowStiffness = GroupPileStiffness;
SingleRowStiffness singleRowStiffness(const SingleRowInputs& in);

struct SingleRowResults {
    double Mmax = 0;    // largest moment of the scan, kN·m
    double Z = 0;       // its depth below the scour line, m
    double alphaZ = 0;  // α·Z
    double x0 = 0;      // displacement at the scour line, m
    double phi0 = 0;    // rotation at the scour line, rad
    double Xtheta = 0;  // column-top displacement from the column-top force Q, m
    double Xm = 0;      // column-top displacement from the column-top moment M, m
    double X1 = 0;      // horizontal displacement of the column top, m
};

// The rest of the computation with the scour-line loads H0 and M0 as taken from their
// boxes (the column-top displacements Xθ and Xm use Q and M of the inputs, not H0, M0).
// Largest moment: z runs from 0 in steps of 0.1 (each added to the previous z) while
// z <= αh; the largest M(z) that is 0 or more is taken, an equal moment moving it deeper;
// when no scanned moment is 0 or more, the most negative one is taken (again the deeper of
// equals). Fails where the core fails (αh = 0, αh above MaxReducedLength …), on D = 0 and
// on the lengths scourLineLoads refuses.
SingleRowResults singleRowResults(const SingleRowInputs& in, const SingleRowStiffness& s, double H0, double M0);

}  // namespace kc::bridge::foundations
