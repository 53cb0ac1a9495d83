#pragma once
// The m-method pile core: a laterally loaded elastic pile whose horizontal subgrade
// reaction grows in proportion to the depth below the ground line (for the pile
// calculators the maximum scour line). Plain functions in m, kN, kN·m and kPa; each
// returns all its results or throws kc::CalcError, never a partial result and never a
// non-finite number. π is ShortPi throughout.
//
// A computation calls them in this order: calculatedWidth, deformationCoefficient,
// elasticPileCondition (the caller reacts to false), freeTipCoefficients, then
// pileMomentAt as often as needed and scourLineDisplacement.

namespace kc::bridge::foundations {

// Factorial n! of the influence series: exact for 0 … 15, the value rounded to 10
// significant digits for 16 … 34 (16! = 2.092278989e13 …). Throws CalcError outside 0 … 34.
double seriesFactorial(int n);

// CalculatedWidth b1 (m) of a circular pile of a group.
//   d    pile diameter, m; 0 fails (1/d)
//   L    centre distance between two neighbouring piles, m
//   rows number of pile rows as read: compared exactly with 1, 2, 3 and with >= 4
//        (b2 = 1.0, 0.6, 0.5, 0.45); any other value gives b2 = 0
//   n    piles in one row; 0 fails when the limit n·b1 <= B + 1 applies
//   B    distance between the outer edges of the two outermost piles, m
// With L1 = L − d and h1 = 3·(d + 1): k = 1 when L1 >= 0.6·h1, else
// k = b2 + (1 − b2)·L1/(0.6·h1), then k = 1 when d < 1. b1 = 0.9·(1 + 1/d)·k·d, then
// b1 = (B + 1)/n when n·b1 > B + 1, then b1 = 2·d when rows >= 2 and b1 > 2·d.
double calculatedWidth(double d, double L, double rows, double n, double B);

struct PileStiffness {
    double I = 0;       // second moment of area π·d⁴/64, m⁴
    double EI = 0;      // bending stiffness 0.67·Eh·I, kN·m²
    double alpha = 0;   // deformation coefficient (m·b1/EI)^0.2, 1/m
    double alphaH = 0;  // reduced embedded length α·h
};

// DeformationCoefficient.
//   m  proportionality coefficient of the subgrade reaction, kN/m⁴
//   b1 calculated width, m
//   Eh modulus of the pile concrete, kPa; 0 fails (EI = 0)
//   d  pile diameter, m; 0 fails (I = 0)
//   h  embedded length below the ground line, m
// Fails when m·b1/EI is negative (no fifth root).
PileStiffness deformationCoefficient(double m, double b1, double Eh, double d, double h);

// Whether a count of piles, or of pile rows, is one a pile group can have: a whole number,
// 1 or more. A row of no piles, or of half a pile, has no meaning in the model.
bool isPileCount(double count);

// The length of a member between its upper and its lower end, from their elevations, m
// (the free length of a pile: pile top − ground line). An upper end below the lower one
// fails: the member would have a negative length and weight.
double memberLength(double upperEnd, double lowerEnd);

// CalculatedWidth, then DeformationCoefficient with that width: the first steps of a
// computation for one pile of a group (parameters as above). Fails besides when rows or n
// is no pile count (isPileCount).
struct GroupPileStiffness {
    double b1 = 0;  // calculated width, m
    PileStiffness pile;
};
GroupPileStiffness groupPileStiffness(double d, double L, double rows, double n, double B, double m, double Eh,
                                      double h);

// ElasticPileCondition: the pile counts as elastic when αh > 2.5 (2.5 itself is not).
bool elasticPileCondition(double alphaH);

// The longest reduced embedded length the fixed-term influence series represent: above it
// the truncated series drift away from the functions (at αh = 9 a scan finds moments more
// than ten times too large), so the free-tip coefficients refuse it.
inline constexpr double MaxReducedLength = 8.0;

// The eight influence functions of index 3 and 4 at one reduced depth.
struct InfluenceValues {
    double A3 = 0, B3 = 0, C3 = 0, D3 = 0;
    double A4 = 0, B4 = 0, C4 = 0, D4 = 0;
};

// PileInfluenceFunctions at the reduced depth z = α·y (dimensionless, any finite z).
// Fixed term counts whatever z: 7 terms for A3, B3, C3, D3, A4, B4, D4 and 6 for C4 (the
// alternating terms run to k = 7 for families A and B, to k = 6 for C and D), added in
// rising power. At z = 0: C3 = D4 = 1, the others 0. Fails only on overflow.
InfluenceValues pileInfluenceFunctions(double z);

// Free-tip coefficients: the influence functions taken at z = αh.
struct FreeTipCoefficients {
    double Ax = 0, Bx = 0, Aphi = 0, Bphi = 0;
};

// FreeTipCoefficients of a pile whose tip rests free in the soil, with
// Δ = A3·B4 − A4·B3 at z = αh: Ax = (B3·D4 − B4·D3)/Δ, Bx = (B3·C4 − B4·C3)/Δ,
// Aφ = (A3·D4 − A4·D3)/Δ, Bφ = (A3·C4 − A4·C3)/Δ.
// Valid for 0 < αh <= MaxReducedLength; αh = 0 fails (Δ = 0), and so does a negative αh
// or one above MaxReducedLength.
FreeTipCoefficients freeTipCoefficients(double alphaH);

// PileMomentAt: the bending moment M(z) = H0·AM/α + M0·BM, kN·m, at the reduced depth z
// (the depth below the ground line is z/α), with AM = A3·Ax − B3·Aφ + D3 and
// BM = A3·Bx − B3·Bφ + C3 at z.
//   H0 horizontal force at the ground line, kN; M0 moment there, kN·m (same sign rule as
//   the results). α = 0 fails. At z = 0 the moment is M0.
double pileMomentAt(double z, double alpha, double H0, double M0, const FreeTipCoefficients& c);

// ScourLineDisplacement: displacement x0 (m) and rotation φ0 (rad) at the ground line.
//   x0 = H0·Ax/(α³·EI) + M0·Bx/(α²·EI); φ0 = −(H0·Aφ/(α²·EI) + M0·Bφ/(α·EI)).
// α = 0 or EI = 0 fails.
struct GroundLineMotion {
    double x0 = 0;
    double phi0 = 0;
};
GroundLineMotion scourLineDisplacement(double alpha, double EI, double H0, double M0, const FreeTipCoefficients& c);

}  // namespace kc::bridge::foundations
