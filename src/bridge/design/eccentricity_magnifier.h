#pragma once
// The eccentricity magnifier of slender members under eccentric axial compression: the
// factor η by which the deflection of the member enlarges the initial eccentricity
// e0 = M/N, so that the section is designed or checked for η·e0. Used by the rectangular
// and the circular eccentric compression calculators.
namespace kc::bridge::design {

// η of a member, with the slenderness limit of the calling calculator.
//
//   N      design axial force, kN (any consistent unit set gives the same η)
//   e0     initial eccentricity M/N, m, with its sign
//   l0     effective length, m
//   h      section dimension in the plane of bending, m (the height of a rectangle, the
//          diameter of a circle)
//   Eh     concrete modulus, kPa
//   I      second moment of area of the gross concrete section, m⁴
//   rho    longitudinal steel ratio in percent (100·all steel / (b·h0), or 100·As/area)
//   limit  slenderness limit λlim: 8 for the rectangular member, 7 for the circular one
//
// l0/h <= limit: η = 1 and Eh, I, rho are not used (they may be 0). Otherwise
//   α = 0.1/(e0/h + 0.3) + 0.143, or 0.22 when e0/h >= 1;
//   I' = 1.2·I when rho > 3, else I;
//   q = 1.25·N·l0·l0 / 10 / α / Eh / I' / 0.95   (= N·l0²/(7.6·α·Eh·I'), divided in this order);
//   η = 1/(1 − q).
// q > 1 gives a negative η; the caller decides what to do with it. Throws kc::CalcError
// for a division by zero (h = 0, e0/h = −0.3, α·Eh·I' = 0, q = 1) or a non-finite result.
double eccentricityMagnifier(double N, double e0, double l0, double h, double Eh, double I, double rho, double limit);

// Whether a member may be computed with η: 0 <= η <= 3. Beyond the buckling load (q > 1,
// η < 0) or so close to it that η exceeds 3, the section is too small ("应加大截面尺寸！").
inline bool magnifierUsable(double eta)
{
    return eta >= 0 && eta <= 3;
}

// The ratio q of the rule above (for l0/h > limit), exposed for checks.
double magnifierRatio(double N, double e0, double l0, double h, double Eh, double I, double rho);

}  // namespace kc::bridge::design
