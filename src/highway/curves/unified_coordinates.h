#pragma once
// A symmetric spiral-arc-spiral curve in one frame: UnifiedCoordinates, origin at ZH, X along
// the entry tangent towards JD, Y perpendicular to it towards the inside of the curve. JD lies
// at (Th, 0), the arc's centre at (q, R + p), HZ at ((1 + cos α)·Th, Th·sin α); the exit
// tangent runs from HZ in the direction (cos α, sin α).
//
// This calculator holds its inputs, elements, stations and stake positions in single
// precision (32-bit floats); + − × ÷ of those values are single-precision operations, each
// result rounded to single; sines, cosines, tangents and the powers l⁵ and l⁷ are taken in
// double precision, and so is every X and Y formed with them. π is 3.1415927 here.
// Units: metres; the deflection is typed d.mmss and taken without its sign.
#include "common/outcome.h"
#include "highway/curves/curves_messages.h"

#include <QString>
#include <QStringList>

namespace kc::highway::curves {

// The values the window keeps between clicks, all single precision.
struct UnifiedCurve {
    float JD = 0, R = 0;
    float A = 0;      // the typed deflection without sign, d.mmss
    float alpha = 0;  // radians
    float Ls = 0;
    float beta = 0;   // spiral angle Ls/2/R
    float p = 0, q = 0, Th = 0, Eh = 0, Lh = 0;
    float ZH = 0, HY = 0, QZ = 0, YH = 0, HZ = 0;
    float stake = 0;  // the current stake station
};

struct UnifiedInputs {
    double jd = 0;          // Text1
    double R = 0;           // Text2
    double deflection = 0;  // Text3, d.mmss
    double Ls = 0;          // Text4
};

// x held in single precision (rounded to nearest); kc::CalcError when it lies beyond the
// single-precision range.
float singlePrecision(double x);

// The deflection of a single-precision d.mmss value A >= 0, split by the exact-minutes rule
// with a tolerance of one single-precision unit (a typed 30.3 is 30°30′00″), then
// α = (minutes/60 + degrees + seconds/60/60)·3.1415927/180, rounded to single.
float unifiedDeflection(float A);

struct UnifiedResult {
    UnifiedCurve curve;  // the new values
    QStringList lines;   // the list from the first line to "加桩坐标：－－－－－－－－－－"
};

// Reading, the check 2β <= α (equality passes) and the elements: p = Ls·Ls/24/R,
// q = Ls/2 − Ls·Ls·Ls/240/R/R, Th = (R + p)·tan(α/2) + q, Lh = (α − 2β)·R + 2·Ls,
// Eh = (R + p)/cos(α/2) − R; ZH = JD − Th, HY = ZH + Ls, QZ = ZH + Lh/2, YH = ZH + Lh − Ls,
// HZ = ZH + Lh. 2β > α is computeError(UnifiedNoCurveMessage): nothing listed, and the
// window keeps the values it holds. Throws kc::CalcError on R = 0, a negative radius or
// spiral, a deflection of 180° or more (isBelowHalfTurn), a value beyond single range or an
// overflow.
kc::Result<UnifiedResult> unifiedElements(const UnifiedInputs& in, const UnifiedCurve& held);

struct UnifiedPoint {
    double X = 0;
    double Y = 0;
};

// The coordinates of the station s, by the first case that holds: s <= ZH entry tangent
// (X = s − ZH, Y = 0); s <= HY entry spiral (two-term spiral offsets); s <= YH arc
// (φ = (s − HY)/R + β, X = R·sin φ + q, Y = (1 − cos φ)·R + p); s <= HZ exit spiral
// (offsets x′, y′ of l = HZ − s turned into the frame); beyond HZ the exit tangent.
UnifiedPoint unifiedCoordinates(const UnifiedCurve& c, float s);

// A coordinate row: "JZ＝" station (7 digits, trimmed), padded to 10 characters when 8 or
// shorter; "X＝" X (3 decimals, trimmed), the text so far padded to 20 when 9 to 20 long;
// " Y＝" Y (3 decimals, trimmed).
QString unifiedRow(float s, const UnifiedPoint& pt);

// Most rows one stake table may hold.
inline constexpr int MaxUnifiedStakeRows = 1000000;

// The stake table: nothing when Lj is exactly 0 (returns false). Otherwise the first stake
// Lj·Int(ZH/Lj + 1) and each next one stake + Lj, rounded to single, get a row while they do
// not pass HZ; returns true once a stake has passed HZ. The rows are added together at the
// end; an interval that does not carry the stake forward (negative, or too small to change a
// single-precision station) and a table passing MaxUnifiedStakeRows throw kc::CalcError
// with no row added. c.stake follows the stakes.
bool appendUnifiedStakes(UnifiedCurve& c, double Lj, QStringList& lines);

}  // namespace kc::highway::curves
