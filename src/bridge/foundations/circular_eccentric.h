#pragma once
// Reinforced-concrete members of circular section (piles, columns) with their bars evenly
// spaced on a circle, under an axial force and a moment: the design of the steel ratio and
// area, or the check of a given area, by the coefficient method. With r the radius, g·r the
// radius of the bar circle, Ra and Rg the design strengths and ρ the steel ratio, the
// section carries 0.95·(A·r²·Ra + C·ρ·r²·Rg)/1.25 and the moment
// 0.95·(B·r³·Ra + D·ρ·g·r³·Rg)/1.25, with A, B, C, D functions of the relative depth ξ of
// the compression zone. Units: kN, kN·m, m, kPa; steel areas in cm²; ρ a plain fraction.
// π is ShortPi throughout.
#include "common/outcome.h"

#include <QString>

#include <array>
#include <optional>

namespace kc::bridge::foundations {

// The grade rows of this calculator, in kPa, by the exact list text.
struct CircleGrade {
    const char16_t* text;
    double strength;  // Ra or Rg, kPa
    double modulus;   // Eh or Eg, kPa
};
const std::array<CircleGrade, 7>& circleConcreteGrades();  // "15号" … "60号"
const std::array<CircleGrade, 5>& circleSteelGrades();     // "Ⅰ级" … "Ⅳ级", "5号"
std::optional<CircleGrade> circleConcreteGrade(const QString& text);
std::optional<CircleGrade> circleSteelGrade(const QString& text);

// The coefficients at ξ (ξ·d the depth of the neutral axis below the most compressed
// fibre, ξ > 0):
//   block factor β = 0.8 (ξ <= 1), 1.06667 − 0.26667·ξ (1 < ξ <= 1.5); above 1.5 the
//   concrete block is the whole section (θ = π);
//   c = 1 − 2·ξ·β, θ the angle whose cosine is c; A = (2θ − sin 2θ)/2, B = (2/3)·sin³θ: area
//   and first moment about the centre of the compressed segment, over r² and r³;
//   k = 2ξ·Rg/(g·0.0033·Eg); O = (1 − 2ξ)/g + k, Q = (1 − 2ξ)/g − k; φ1, φ2 the angles whose
//   cosines are O and Q (bars yield in compression from the top to φ1, in tension from φ2
//   to the bottom, elastic between);
//   C, D: the integrals over the half ring of the bar stress over Rg, and of it times cos φ.
// Inside −1…1 an angle is arctan(√|x² − 1|/x), plus π when x < 0 (0 gives π/2); above 1 it is
// 0, below −1 it is π. g > 0, Rg and Eg > 0; throws kc::CalcError otherwise.
struct CircleCoefficients {
    double A = 0, B = 0, C = 0, D = 0;
};
CircleCoefficients circleCoefficients(double xi, double g, double Rg, double Eg);

struct CircleInputs {
    double Ra = 0, Eh = 0;  // concrete, kPa (Eh used only when l0/d > 7)
    double Rg = 0, Eg = 0;  // steel, kPa
    double N = 0;    // axial force, kN (not 0)
    double M = 0;    // moment, kN·m
    double d = 0;    // diameter, m (> 0, else refused)
    double a = 0;    // edge of the section to the bar circle, m (0 <= a < d/2, else refused)
    double l0 = 0;   // effective length, m
    double Ag = 0;   // given steel area, cm²: 0 designs, otherwise checks
};

// The section values shared by the design and the check.
struct CircleSection {
    double g = 0, r = 0, I = 0, e0 = 0, eta = 1;
};

struct CircleDesign {
    double xi = 0;   // cut to 4 decimals (the sum of the steps before the cut)
    double rho = 0;  // at least 0.004 (of the area shown), rounded half up to 5 decimals
    double As = 0;   // cm², cut to 3 decimals; passes this calculator's check (see circleCompute)
    std::array<double, 11> bars{};  // 12, 14, 16, 18, 20, 22, 25, 28, 32, 34, 36 mm: Int(As/a + 0.9) of the uncut As,
                                    // raised to the fewest bars of at least As (fewestBars)
    CircleCoefficients k;  // each cut to 5 decimals
    int rounds = 0;        // coefficient evaluations of the iteration
};

struct CircleCheck {
    double xi = 0;   // cut to 4 decimals
    double rho = 0;  // cut to 4 decimals
    double Nq = 0;   // kN, cut to 3 decimals
    double Mq = 0;   // kN·m, cut to 3 decimals
    bool passes = false;  // the cut Nq >= N, by the limit comparison (common/limit_compare.h)
    CircleCoefficients k;  // each cut to 5 decimals
    int rounds = 0;       // steps, then the halvings after the cap
};

struct CircleResult {
    CircleSection section;
    std::optional<CircleDesign> design;  // Ag = 0
    std::optional<CircleCheck> check;    // Ag given
};

// The iterations' cap on their rounds.
inline constexpr int CircleRoundLimit = 100000;

// The most steel a design lists, as a ratio of the gross area (no bridge code lets a
// compression member hold more).
inline constexpr double CircleMostSteelRatio = 0.05;

// The magnified eccentricity: η by the eccentricity magnifier with the limit 7 and the
// steel ratio of the given area; η below 0 or above 3 stops with the notice
// "应加大截面尺寸！". e0 is |M|/N: the section is the same in every direction, so a moment
// typed negative is the same member. A diameter that is not positive, a cover outside
// 0 <= a < d/2 (a bar circle of no or negative radius, or outside the section), an axial
// force not above 0, a negative length or a negative given area throws kc::CalcError.
Result<CircleSection> circleSection(const CircleInputs& in);

// The design (Ag = 0) or the check: from ξ = 0.55, the design steps +0.00156 / −0.002 until
// |Nu/N − 1| <= 0.001, the check +0.02 / −0.0156 until |η·e0/e − 1| < 0.001; a check whose
// steps go back and forth across that band to the cap finds it by halving the interval
// between the last ξ on either side (results reached by the steps are unchanged).
// Past the depth at which the whole section is compressed and every bar has yielded (ξ at
// least 1.5 and (1 + g)/(2·(1 − Rg/(0.0033·Eg)))) the section resists no eccentricity: the
// check of a force at the centre (M = 0) finds its capacity there, 0.95·π·r²·(Ra + ρ·Rg)/1.25,
// and that of any other force halves between the walk's last ξ and that depth. A design
// whose force is at the centre, or whose walk leaves the section (ξ down to 0, or up to that
// depth: a force near the centre), lists the least area whose check passes, from the larger
// of the least ratio's area and the area that carries N wholly compressed, with ξ and the
// coefficients of that check. The designed
// area is then raised, where needed, until the check of it (its cut value as the given
// area) passes: a capacity found up to 0.1 % short of N is no design, nor is an area whose
// check runs to its cap; a design that no raised area makes pass is refused. A design whose
// steel would pass CircleMostSteelRatio of the gross area (as near a pole of the ratio, where
// the bar circle nears the centre) stops with the notice "请检查输入的原始数据后再试试"; the
// check of a given area has no such bound. The cap of
// CircleRoundLimit rounds, a division by zero or a non-finite value throws kc::CalcError.
Result<CircleResult> circleCompute(const CircleInputs& in);

}  // namespace kc::bridge::foundations
