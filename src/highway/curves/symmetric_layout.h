#pragma once
// Symmetric spiral-arc-spiral layout at one intersection point: curve elements (one-term p,
// two-term q), main-point stations, the result lines and the curve the stake rows read.
#include "highway/curves/curve_geometry.h"
#include "highway/curves/stake_table.h"

#include <QString>
#include <QStringList>

namespace kc::highway::curves {

struct SymmetricLayoutInputs {
    double jd = 0;  // station of the intersection point JD, m
    double pj = 0;  // deflection as typed, d.mmss (sign ignored by the geometry, echoed)
    double R = 0;   // radius, m
    double Ls = 0;  // spiral length, m
};

struct SymmetricLayout {
    double JD = 0;
    double pj = 0;
    SymmetricElements e;
    MainPointStations st;
    // The curve with its two (equal) sides, for the stake rows.
    LayoutCurve curve() const;
};

// α from the deflection (d.mmss split, sign dropped), then the elements and the stations.
// Throws kc::CalcError on a zero or negative radius, a negative spiral, a deflection of 180°
// or more (isBelowHalfTurn) or an overflow. The caller tests e.exists().
SymmetricLayout layOutSymmetric(const SymmetricLayoutInputs& in);

// The 17 result lines: an empty line, the elements heading, JD (unrounded), PJ (as typed,
// with its sign), R, Ls, Th, Eh, Ly, Lh (3 decimals), an empty line, the station heading and
// ZH, HY, QZ, YH, HZ (3 decimals).
QStringList symmetricResultLines(const SymmetricLayout& c);

}  // namespace kc::highway::curves
