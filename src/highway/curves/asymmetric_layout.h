#pragma once
// Asymmetric spiral-arc-spiral layout at one intersection point: an entry spiral Ls1 at ZH and
// an exit spiral Ls2 at HZ, two-term p and two-term q for each; no external distance.
#include "highway/curves/curve_geometry.h"
#include "highway/curves/stake_table.h"

#include <QString>
#include <QStringList>

namespace kc::highway::curves {

struct AsymmetricLayoutInputs {
    double jd = 0;   // station of JD, m
    double pj = 0;   // deflection as typed, d.mmss
    double R = 0;    // radius, m
    double Ls1 = 0;  // entry spiral, m
    double Ls2 = 0;  // exit spiral, m
};

struct AsymmetricLayout {
    double JD = 0;
    double pj = 0;
    AsymmetricElements e;
    MainPointStations st;
    // Entry side Ls1, p1, q1, Th1; exit side Ls2, p2, q2, Th2.
    LayoutCurve curve() const;
};

// Throws kc::CalcError on R = 0 or negative, a negative spiral, α of 0°, 180° or more
// (deflectionSine) or an overflow. The caller tests
// e.exists() (α − β1 − β2 >= 0).
AsymmetricLayout layOutAsymmetric(const AsymmetricLayoutInputs& in);

// The 18 result lines (Ls1, Ls2, Th1, Th2 labels end in one blank after "＝").
QStringList asymmetricResultLines(const AsymmetricLayout& c);

}  // namespace kc::highway::curves
