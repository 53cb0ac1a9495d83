#pragma once
// Inverse spiral-curve calculation: a horizontal curve worked backwards from the elements the
// user knows, in five modes, followed by a table of stakes at a fixed interval with their
// offsets from the tangents.
//
// Units: metres; PJ as typed d.mmss. The deflection is converted with its sign kept and π
// taken to ten decimals (3.1415926536): a negative PJ gives the negative of the angle of its
// magnitude. Every mode takes two-term p and two-term q.
#include <QString>
#include <QStringList>

#include "common/outcome.h"
#include "highway/curves/curves_messages.h"

namespace kc::highway::curves {


enum class InverseMode {
    None = 0,                  // no option chosen: refused
    SymmetricConvex = 1,       // R given: Ls = R·α, two spirals meeting at QZ
    AsymmetricConvex = 2,      // R and Ls1 given: Ls2 = 2R·(α − Ls1/(2R))
    SpiralFromRadiusTangent = 3,   // R and Th given: Ls
    RadiusFromSpiralTangent = 4,   // Ls and Th given: R
    RadiusFromSpiralExternal = 5,  // Ls and Eh given: R
};

// ConvexCurve: two spirals of the same end radius R meeting at QZ without arc, β1 + β2 = α.

// The boxes a mode reads besides JD, PJ and Lj (which every mode reads): R (Text3), Ls or
// Ls1 (Text4), Th (Text6), Eh (Text8). No mode chosen reads none of them.
struct InverseModeBoxes {
    bool R = false, Ls = false, Th = false, Eh = false;
};
InverseModeBoxes inverseModeBoxes(InverseMode mode);

// The curve the window keeps for the life of the process (0 before the first computation).
struct InverseCurveState {
    double R = 0, Ls = 0, p = 0, q = 0, beta0 = 0;  // symmetric curve (modes 1, 3, 4, 5)
    double ZH = 0, HY = 0, QZ = 0, YH = 0, HZ = 0;  // main points (all modes)
    double Ls1 = 0, Ls2 = 0;                        // spirals of mode 2
    double JZ = 0, X = 0, Y = 0;                    // the stake being computed and its offsets
};

struct InverseInputs {
    InverseMode mode = InverseMode::None;
    double jd = 0;  // Text1
    double pj = 0;  // Text2, d.mmss
    double R = 0;   // Text3 (modes 1, 2, 3)
    double Ls = 0;  // Text4: Ls1 in mode 2, Ls in modes 4 and 5
    double Th = 0;  // Text6 (modes 3, 4)
    double Eh = 0;  // Text8 (mode 5)
    double Lj = 0;  // Text9
};

// The deflection split of this calculator: degrees, minutes and seconds of |PJ| by the
// exact-minutes rule, all three negative for a negative PJ; α = (m/60 + d + s/3600)·π/180.
struct InverseDeflection {
    double degrees = 0, minutes = 0, seconds = 0;
    double alpha = 0;  // radians, with the sign of PJ
};
InverseDeflection inverseDeflection(double pj);

// Fixed-point iterations of modes 3 to 5 end when the latest value differs from the one
// before it by at most 0.0001 (the value before the first counts as 0). An iteration that has
// not settled after this many updates is given up (kc::CalcError).
inline constexpr int MaxInverseIterations = 100000;

struct InverseModeResult {
    QStringList lines;        // the mode's result lines
    InverseCurveState state;  // the new held curve
};

// The mode part of a compute, from the inputs and the curve held so far; no mode chosen is
// notice(InverseFailureMessage); for modes 3–5 a curve whose spirals leave no arc
// (α − 2β0 < 0) is notice(InverseNoCurveMessage), nothing listed, nothing stored. Throws
// kc::CalcError on an arithmetic failure, an iteration that does not settle, and a result
// that is no curve: a radius (modes 4, 5) or a second spiral (mode 2) that is not positive,
// a spiral of mode 1 that is not positive or one of mode 3 below −0.0001; also on a negative
// radius or spiral typed into a box the mode reads, and on a deflection of 180° (parallel
// tangents: no tangent length).
kc::Result<InverseModeResult> inverseModePart(const InverseInputs& in, const InverseCurveState& held,
                                              int maxIterations = MaxInverseIterations);

// zhjjs: the offsets X, Y of the station JZ from the tangents, by the six rules in order,
// the later one standing where two apply: JZ <= ZH entry tangent; ZH <= JZ <= HY spiral from
// ZH (three-term x, two-term y); HY < JZ <= QZ arc from ZH; QZ < JZ <= YH arc from HZ;
// YH < JZ <= HZ spiral from HZ; HZ < JZ exit tangent. In mode 2 the spiral rules first copy
// Ls1 (or Ls2) into Ls.
void inverseStakeOffsets(InverseCurveState& s, bool asymmetricConvex);

// Most rows the stake part lists; a larger count is refused (kc::CalcError, nothing added).
inline constexpr double MaxInverseStakeRows = 100000;

// The stake part: N = Int((HZ − ZH)/Lj + 0.5) stakes from the first multiple of Lj after ZH,
// each the previous plus Lj, after the line "    --------加桩计算--------". Rows
// "    JZ＝" JZ, pad, "X＝" X, pad, "Y＝" Y, X and Y rounded to 3 decimals.
// Lj = 0 throws kc::CalcError before anything is added; so does a count above the limit.
void appendInverseStakes(InverseCurveState& s, bool asymmetricConvex, double Lj,
                         QStringList& lines);

// One stake row.
QString inverseStakeRow(double jz, double x, double y);

}  // namespace kc::highway::curves
