#pragma once
// Geometry of a spiral-arc-spiral horizontal curve at one intersection point JD: an entry
// clothoid of length Ls (Ls1), a circular arc of radius R and an exit clothoid of length
// Ls (Ls2), between two straight tangents that meet at JD with the deflection α.
//
// Units and conventions (every function of this header):
// - lengths and stations in metres, a station being a plain number of metres along the
//   route; angles in radians;
// - α is the deflection without sign (the angle conversion drops the sign), so one set of
//   formulas serves left and right turns and nothing here carries the side of the turn;
// - every value is an unrounded double; rounding happens only where a value is printed;
// - ZH frame: origin at ZH, x along the entry tangent towards JD, y perpendicular to it,
//   positive towards the inside of the curve (the side of the arc's centre);
//   HZ frame: origin at HZ, x along the exit tangent towards JD, y positive inwards;
//   every point of the curve has x >= 0 and y >= 0 in its own frame;
// - l is the distance along the curve from the origin of the frame: S − ZH in the ZH frame,
//   HZ − S in the HZ frame.
//
// The shift p, the tangent extension q and the spiral offsets are truncated series of the
// clothoid expansions
//     p = Ls²/(24R) − Ls⁴/(2688R³) + …        q = Ls/2 − Ls³/(240R²) + …
//     x = l − l⁵/(40R²Ls²) + l⁹/(3456R⁴Ls⁴) − …   y = l³/(6R·Ls) − l⁷/(336R³Ls³) + …
// Each calculator names the truncation it takes, so every truncation below is a function of
// its own. Nothing here refuses an input: a zero divisor (R = 0, Ls = 0 on a spiral,
// sin α = 0) or an overflow throws kc::CalcError, which the calling calculator turns into
// its failure message.
namespace kc::highway::curves {

// ---- the deflection as the formulas take it ------------------------------------------------

// A deflection α in radians is a whole multiple of 180° when α/π lies within 1e-7 of a whole
// number: within about 0.06″ of 180°. The tolerance covers the three values of π the
// calculators convert with (the short π, π, and π in single precision, 5e-8 apart), so a
// typed 180° is found whichever one converted it; a deflection a tenth of a second off 180°
// is not taken for it. (0.06″ from parallel, the tangents of a 1 m radius meet 7000 km away.)
bool isMultipleOfStraightAngle(double alpha);

// A route turns at one intersection point by less than a half turn: |α| below 180° by more
// than the tolerance above. At 180° the two tangents are parallel and never meet; beyond it
// (180°00′01″, 200°, 359°59′59″, 360°, 540° …) tan(α/2), cos(α/2) and sin α turn negative or
// vanish, and every tangent length, external distance and sine-rule distance would come out
// negative or without meaning: no curve. The sign of α is ignored (a left turn of 200° is
// no curve either).
bool isBelowHalfTurn(double alpha);

// tan(α/2), the factor of every tangent length (R + p)·tan(α/2) + q. At a deflection of 180°
// the two tangents are parallel and never meet: no tangent length has a finite value, and the
// short π would only turn the infinity into billions of metres; beyond 180° the tangent
// length comes out negative. Such a deflection (not isBelowHalfTurn) throws kc::CalcError
// (the calculator's failure message).
double halfDeflectionTangent(double alpha);
// cos(α/2), the divisor of the external distance (R + p)/cos(α/2) − R: 0 at 180°, negative
// beyond, which throws kc::CalcError for the same reason.
double halfDeflectionCosine(double alpha);
// sin α as a divisor (the sine-rule distances to a virtual intersection point, the tangent
// lengths of an asymmetric curve, a base-line touch point): 0 at any whole multiple of 180°,
// where the tangents are parallel or one line, and negative beyond 180°. Throws
// kc::CalcError at 0° and at or beyond 180°.
double deflectionSine(double alpha);

// ---- named series truncations -------------------------------------------------------------

// One-term p: Ls²/(24R).
double shiftOneTerm(double R, double Ls);
// Two-term p: Ls²/(24R) − Ls⁴/(2688R³).
double shiftTwoTerm(double R, double Ls);
// One-term q: Ls/2.
double tangentExtensionOneTerm(double Ls);
// Two-term q: Ls/2 − Ls³/(240R²).
double tangentExtensionTwoTerm(double R, double Ls);

// A point's offsets in its frame: x along the tangent, y towards the inside of the curve.
struct Offsets {
    double x = 0;
    double y = 0;
};

// Two-term spiral offsets of the point at distance l on a spiral of length Ls ending with
// radius R: x = l − l⁵/(40R²Ls²), y = l³/(6R·Ls) − l⁷/(336R³Ls³).
Offsets spiralOffsetsTwoTerm(double l, double R, double Ls);
// Three-term spiral x with the two-term y: x = l − l⁵/(40R²Ls²) + l⁹/(3456R⁴Ls⁴).
Offsets spiralOffsetsThreeTermX(double l, double R, double Ls);

// CircleOffsets: the point at distance l >= Ls from the frame's origin on the arc of the
// shifted circle, with the Ls, p and q of the frame's side:
// φ = (Ls/2)/R + (l − Ls)/R (the direction of the curve at the point, from the frame's
// x axis); x = R·sin φ + q; y = R·(1 − cos φ) + p.
Offsets circleOffsets(double l, double R, double Ls, double p, double q);

// ---- curve elements -------------------------------------------------------------------------

// Tangent length (R + p)·tan(α/2) + q and external distance (R + p)/cos(α/2) − R of a
// symmetric curve, for any truncation of p and q.
double symmetricTangentLength(double R, double p, double q, double alpha);
double symmetricExternalDistance(double R, double p, double alpha);

// CurveElements of a symmetric curve as the layout calculators take them:
// one-term p, two-term q, β0 = (Ls/2)/R, Th, Eh, Ly = R·(α − 2β0), Lh = 2Ls + Ly.
// Evaluated in that order.
struct SymmetricElements {
    double R = 0, Ls = 0, alpha = 0;
    double p = 0;      // shift
    double q = 0;      // tangent extension
    double beta0 = 0;  // spiral angle, rad
    double Th = 0;     // tangent length, JD to ZH and to HZ
    double Eh = 0;     // external distance, JD to the middle of the arc
    double Ly = 0;     // length of the circular arc
    double Lh = 0;     // total length ZH to HZ
    // The curve exists when the arc length is not negative: α − 2β0 >= 0.
    bool exists() const { return alpha - 2.0 * beta0 >= 0.0; }
};
SymmetricElements symmetricElements(double R, double Ls, double alpha);

// CurveElements of an asymmetric curve: two-term p and two-term q of each spiral,
// β1 = (Ls1/2)/R, β2 = (Ls2/2)/R,
// Th1 = q1 + ((R + p2) − (R + p1)·cos α)/sin α, Th2 = q2 + ((R + p1) − (R + p2)·cos α)/sin α,
// Ly = R·(α − β1 − β2), Lh = Ls1 + Ly + Ls2. No external distance. α of 0°, or of 180° and
// beyond, throws (deflectionSine).
struct AsymmetricElements {
    double R = 0, Ls1 = 0, Ls2 = 0, alpha = 0;
    double p1 = 0, p2 = 0, q1 = 0, q2 = 0;
    double beta1 = 0, beta2 = 0;
    double Th1 = 0;  // JD to ZH
    double Th2 = 0;  // JD to HZ
    double Ly = 0, Lh = 0;
    bool exists() const { return alpha - beta1 - beta2 >= 0.0; }
};
AsymmetricElements asymmetricElements(double R, double Ls1, double Ls2, double alpha);

// ---- main points ----------------------------------------------------------------------------

// The stations of ZH (tangent to spiral), HY (spiral to arc), QZ (middle of the arc),
// YH (arc to spiral) and HZ (spiral to tangent).
struct MainPointStations {
    double ZH = 0, HY = 0, QZ = 0, YH = 0, HZ = 0;
};
// ZH = JD − Th; HY = ZH + Ls; QZ = HY + Ly/2; YH = HY + Ly; HZ = YH + Ls.
MainPointStations symmetricStations(double JD, const SymmetricElements& e);
// ZH = JD − Th1; HY = ZH + Ls1; QZ = HY + Ly/2; YH = (ZH + Lh) − Ls2; HZ = ZH + Lh.
// QZ is the middle of the arc, not of the whole curve.
MainPointStations asymmetricStations(double JD, const AsymmetricElements& e);
// The inverse calculator sums its stations from ZH over the whole curve length Lh:
// ZH = JD − Th; HY = ZH + LsEntry; QZ = ZH + Lh/2; YH = (ZH + Lh) − LsExit; HZ = ZH + Lh.
// The functions above chain them from HY instead; the two orders differ in the last bit,
// so each calculator keeps its own to give the figures of its calculation sheets.
MainPointStations stationsFromZh(double JD, double Th, double LsEntry, double Lh, double LsExit);
// A convex curve (two spirals, no arc) as the inverse calculator sums it: ZH = JD − Th;
// HY = QZ = YH = ZH + LsEntry; HZ = ZH + Lh.
MainPointStations convexStations(double JD, double Th, double LsEntry, double Lh);

// ---- stations on the curve --------------------------------------------------------------------

// The values of one side of the curve: the entry side (ZH) or the exit side (HZ).
struct CurveSide {
    double Ls = 0;  // spiral length of the side
    double p = 0;   // shift of the side
    double q = 0;   // tangent extension of the side
    double Th = 0;  // tangent length of the side
};

enum class Frame { ZH, HZ };

struct StationOffset {
    Frame frame = Frame::ZH;
    double l = 0;           // distance from the frame's origin along the curve
    bool onSpiral = false;  // l < the side's Ls
    double x = 0, y = 0;    // offsets in the frame
    double Th = 0;          // the side's tangent length
};

// StationOffsets of a station S with ZH <= S <= HZ: S <= QZ takes the ZH frame with the entry
// side's values, S > QZ the HZ frame with the exit side's values; l strictly below the side's
// Ls is on the spiral (two-term spiral offsets), otherwise on the arc (CircleOffsets), so a
// station exactly at HY takes the arc formula and one exactly at QZ the ZH frame.
StationOffset stationOffsets(double S, double R, const MainPointStations& st,
                             const CurveSide& entry, const CurveSide& exit);

}  // namespace kc::highway::curves
