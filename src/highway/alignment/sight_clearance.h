#pragma once
// Lateral sight clearance on a symmetric spiral–arc–spiral curve: the centre line, the
// driving path 1.5 m inside the inner pavement edge, the envelope of the sight lines of
// length S along the path, and the clearance W at a centre-line station.
//
// Everything is held in single precision, as the calculator stores its values: a value is
// rounded to float when it is stored, and a step that reads a value written just before
// reads the rounded one. Lengths and stations in metres, angles in radians.
//
// The entry frame: origin ZH, x along the entry tangent toward JD, y toward the curve's
// centre; JD lies at (T, 0) and HZ at (T + T·cos α, T·sin α).
#include "highway/alignment/plane_point.h"
#include "common/outcome.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kc::highway::alignment {

// Dh: a d.mmss deflection (sign kept) in radians, π as 3.1415927, split as typed (30.3 is
// 30°30′; minutes or seconds of 60 and more simply add), stored in single precision.
float Dh(double dms);

// qxys: a symmetric curve from its intersection station, radius R (≠ 0), spiral length
// Ls (0 for a circular curve) and deflection α: p = Ls²/(24R), q = Ls/2 − Ls³/(240R²),
// T = (R + p)·tan(α/2) + q, Ly = R·(α − Ls/R), and the five main-point stations.
// Throws CalcError for R = 0 or arithmetic that breaks down.
struct SymmetricCurve {
    float t = 0, zh = 0, hy = 0, qz = 0, yh = 0, hz = 0;
};
SymmetricCurve qxys(float jd, float r, float ls, float alpha);

// lxy: the point of station pl in the entry frame: on the entry tangent before ZH, on
// either spiral, on the arc (from the ZH side), on the exit tangent beyond HZ. x and y in
// single precision. Throws CalcError for R = 0 on the curve.
PlanePoint lxy(float pl, const SymmetricCurve& curve, float r, float ls, float alpha);

// The slope that stands for a vertical line, and the least slope read as vertical.
inline constexpr double VerticalSlope = 1e30;
inline constexpr double VerticalSlopeLimit = 1e29;

// dxs: the crossing of line A through (x3, y3) with slope k2 (above 1e29: vertical) and
// line B through points 1 and 2. Tests in order: B vertical (x = x1); A vertical (x = x3);
// otherwise the crossing of the two slopes. Throws CalcError for parallel lines.
PlanePoint dxs(double x3, double y3, double k2, double x1, double y1, double x2, double y2);

// lds: the crossing of line A through points 1 and 2 (slope 1e30 when x1 = x2) and line B
// through points 3 and 4. Throws CalcError for parallel lines.
PlanePoint lds(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

// The inputs as read from the boxes.
struct SightInputs {
    double deflectionDms = 0;  // PJ, d.mmss as read
    float radius = 0;          // R
    float spiral = 0;          // Ls
    float stationJD = 0;       // JD
    float width = 0;           // pavement width BB
    float sight = 0;           // sight distance S
    friend bool operator==(const SightInputs&, const SightInputs&) = default;
};

// The centre line, the driving path and the sight-line envelope of one bend.
inline constexpr int MaxEnvelopePoints = 3000;
inline constexpr int MaxSpiralIterations = 10000;
struct SightLayout {
    SightInputs inputs;
    float alpha = 0;
    SymmetricCurve centre;
    float pathRadius = 0;   // RS = R − BB/2 + 1.5
    float pathSpiral = 0;   // LS1
    float pathJD = 0;       // JD1
    SymmetricCurve path;
    float lower = 0, upper = 0;  // ZH1 − S, HZ1 + S
    std::vector<double> envelopeX;
    std::vector<float> envelopeY;
};

// A press that lays out anew. lines: what the result list shows after it; the layout when every
// step passed. A press that fails at any step replaces nothing (listReplaced false, no lines):
// the list keeps the whole earlier result, never the first lines of a layout that failed.
// Failures: SightComputeMessage (R = 0, a negative deflection or one of 180° or more, whose
// tangent length would be negative or none, arithmetic that breaks down, an envelope of more
// than 3000 points, LS1 not settling within 10,000 steps). An envelope station whose two
// sight lines are parallel adds no point.
struct LayoutOutcome {
    QStringList lines;
    bool listReplaced = false;
    std::optional<SightLayout> layout;
    std::optional<Failure> failure;
};
LayoutOutcome layOutSight(const SightInputs& inputs);

// The clearance at centre-line station jz (the three list lines it adds, JZ as typed).
// Failures: SightRangeMessage (a notice) when jz lies below lower + 20 or above upper − 20;
// SightComputeMessage when no envelope segment is crossed by the normal or the arithmetic
// breaks down.
struct Clearance {
    float w = 0;
    QStringList lines;
};
Result<Clearance> clearanceAt(const SightLayout& layout, float jz, const QString& typedStation);

}  // namespace kc::highway::alignment
