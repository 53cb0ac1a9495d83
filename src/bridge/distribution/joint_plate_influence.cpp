#include "bridge/distribution/joint_plate_influence.h"

#include "common/calc_error.h"
#include "common/angles_and_lists.h"

#include <cmath>
#include <utility>

namespace kc::bridge::distribution {

namespace {

// Each operation is checked where it happens: an overflow must not be hidden by a later
// division (x/inf reads 0) or multiplication.
double mul(double a, double b) { return checkedFinite(a * b); }
double add(double a, double b) { return checkedFinite(a + b); }
double sub(double a, double b) { return checkedFinite(a - b); }
double power(double base, double exponent) { return checkedPow(base, exponent); }

// Beam counts the tables of the method take: 2 … 50 beams (98 joint forces, 25 loaded beams).
constexpr int MinBeams = 2;
constexpr int MaxBeams = 50;

// A pivot this small is taken as a singular system.
constexpr double PivotTolerance = 1E-18;

double crossBeamInertia(const JointPlateSectionData& d)
{
    // The intermediate cross beam as a T: a flange ZJ wide and ZH thick over a rib ZY wide
    // and ZG high; a_c is its centroid below the mid-plane of the flange, the result its
    // bending inertia per unit length of the span.
    const double zj = d.crossBeamSpacing, zh = d.crossBeamFlange, zg = d.crossBeamRibHeight,
                 zy = d.crossBeamRibWidth;
    const double ribArea = mul(zy, zg);
    const double ac = checkedDiv(mul(ribArea, add(zg, zh)) / 2, add(mul(zj, zh), ribArea));
    const double ribArm = sub(add(zg, zh) / 2, ac);
    double sum = mul(zj, power(zh, 3)) / 12;
    sum = add(sum, mul(mul(zj, zh), power(ac, 2)));
    sum = add(sum, mul(zy, power(zg, 3)) / 12);
    sum = add(sum, mul(ribArea, power(ribArm, 2)));
    return checkedDiv(sum, zj);
}

}  // namespace

int equationFlag(const JointPlateSectionData& data)
{
    int y = data.joint == JointType::Rigid ? 1 : 0;
    if (data.section == DistributionSection::Support) {
        if (data.bearings == BearingChoice::Considered)
            y = 1;
        else if (data.bearings == BearingChoice::NotConsidered)
            y = 0;
    }
    return y;
}

int sectionFlag(const JointPlateSectionData& data)
{
    return data.section == DistributionSection::MidSpan ? 1 : 0;
}

int loadedBeamCount(int beamCount)
{
    return static_cast<int>(std::floor(beamCount / 2.0 + 0.5));
}

JointStiffness jointStiffness(const JointPlateSectionData& d)
{
    const bool midSpan = d.section == DistributionSection::MidSpan;
    const double c = d.beamSpacing, ll = d.span, d1 = d.overhang, h1 = d.flangeThickness;
    const double ii = d.bendingInertia, it = d.torsionInertia;
    // The bearing and end-beam values are read for the support section only.
    const double ex = midSpan ? 0 : d.bearingModulus, a0 = midSpan ? 0 : d.bearingLength,
                 b0 = midSpan ? 0 : d.bearingWidth, h0 = midSpan ? 0 : d.bearingThickness,
                 i0 = midSpan ? 0 : d.endBeamInertia, ee = midSpan ? 0 : d.endBeamModulus;

    JointStiffness s;
    s.equationFlag = equationFlag(d);

    // The support stands on bearings or end beams: nearly rigid against the joint forces.
    s.gamma = midSpan ? checkedDiv(mul(mul(5.8, ii), power(c, 2)), mul(it, power(ll, 2))) : 1E7;

    const bool noFlange = d1 == 0 || (midSpan && h1 == 0) || (!midSpan && h0 == 0);
    if (!noFlange) {
        if (!midSpan) {
            const double bearing = checkedDiv(mul(mul(a0, b0), ex), h0);
            s.beta = checkedDiv(mul(power(c, 3), bearing), mul(mul(24, i0), ee));
        } else {
            const bool crossBeam = d.joint == JointType::Rigid && d.crossBeamSpacing != 0 && d.crossBeamFlange != 0;
            const double ic = crossBeam ? crossBeamInertia(d) : 0;
            if (crossBeam && ic != 0) {
                s.beta = checkedDiv(mul(mul(power(ShortPi, 4), ii), power(d1, 3)), mul(mul(3, power(ll, 4)), ic));
            } else {
                s.beta = mul(checkedDiv(mul(390, ii), power(ll, 4)), power(checkedDiv(d1, h1), 3));
            }
        }
        s.betaPrime = mul(s.beta, power(checkedDiv(c, mul(2, d1)), 2));
    }

    if (s.equationFlag == 1) {
        // C/(2·D1) is formed even when β′ is 0: a slab without overhang has no rigid joints.
        s.c1 = mul(mul(1.5, s.betaPrime), sub(checkedDiv(c, mul(2, d1)), 1));
    } else {
        s.beta = 0;
        s.betaPrime = 0;
        s.c1 = 0;
    }
    s.g3 = add(s.gamma, mul(3, s.betaPrime));
    s.g1 = add(add(1, s.gamma), s.beta);
    return s;
}

std::vector<std::vector<double>> jointMatrix(int beamCount, const JointStiffness& s)
{
    const int n = beamCount;
    const int m = 2 * (n - 1);
    std::vector<std::vector<double>> a(m + 1, std::vector<double>(m + 1, 0.0));
    auto both = [&a](int r, int c, double v) {
        a[r][c] = v;
        a[c][r] = v;
    };
    both(1, 2, -s.c1);
    both(m - 1, m, s.c1);  // for two beams the same entries: c1 wins
    for (int j = 1; j <= n - 1; ++j) {
        a[2 * j - 1][2 * j - 1] = mul(2, s.g3);
        a[2 * j][2 * j] = mul(2, s.g1);
    }
    for (int j = 1; j <= n - 2; ++j) {
        both(2 * j - 1, 2 * j + 1, -s.gamma);
        both(2 * j - 1, 2 * j + 2, -s.gamma);
        both(2 * j, 2 * j + 1, s.gamma);
        both(2 * j, 2 * j + 2, sub(s.gamma, 1));
    }
    return a;
}

std::vector<double> jointForces(int beamCount, const JointStiffness& s, int loadedBeam)
{
    const int n = beamCount;
    const int m = 2 * (n - 1);
    const int step = s.equationFlag == 1 ? 1 : 2;
    std::vector<std::vector<double>> a = jointMatrix(n, s);

    // A unit load on beam k enters the shear equations of the joints on either side of it.
    std::vector<double> f(m + 1, 0.0);
    const int k = loadedBeam;
    if (k == 1) {
        f[2] = 1;
    } else if (k >= 2 && k <= n - 1) {
        f[2 * k] = 1;
        f[2 * k - 2] = -1;
    }

    for (int p = step; p <= m; p += step) {
        double pivot = 0;
        int pivotRow = p;
        for (int r = p; r <= m; r += step) {
            if (std::fabs(a[r][p]) > std::fabs(pivot)) {  // the first of equal magnitudes stays
                pivot = a[r][p];
                pivotRow = r;
            }
        }
        if (std::fabs(pivot) <= PivotTolerance)
            throw CalcError("singular joint equations");
        if (pivotRow != p) {
            // The columns left of p hold the multipliers of earlier steps and stay in place.
            for (int c = p; c <= m; c += step)
                std::swap(a[p][c], a[pivotRow][c]);
            std::swap(f[p], f[pivotRow]);
        }
        const double reciprocal = checkedDiv(1, pivot);
        // The joint matrix is banded: a row whose multiplier is 0 would only take 0 away, so
        // it is passed over (the results are the same, the work a small part).
        std::vector<int> rows;
        for (int r = p + step; r <= m; r += step)
            if (a[r][p] != 0)
                rows.push_back(r);
        for (int c = p + step; c <= m; c += step) {
            a[p][c] = mul(a[p][c], reciprocal);
            for (int r : rows)
                a[r][c] = sub(a[r][c], mul(a[r][p], a[p][c]));
        }
        f[p] = mul(f[p], reciprocal);
        for (int r : rows)
            f[r] = sub(f[r], mul(a[r][p], f[p]));
    }
    // The pivot rows were divided by their pivots: back substitution needs no division.
    for (int r = m - step; r >= step; r -= step) {
        for (int c = r + step; c <= m; c += step)
            if (a[r][c] != 0)
                f[r] = sub(f[r], mul(a[r][c], f[c]));
    }
    return f;
}

std::vector<std::vector<double>> influenceOrdinates(int beamCount, const JointStiffness& s)
{
    const int n = beamCount;
    if (n < MinBeams || n > MaxBeams)
        throw CalcError("beam count outside 2 … 50");
    const int loaded = loadedBeamCount(n);
    std::vector<std::vector<double>> z(loaded, std::vector<double>(n, 0.0));
    for (int k = 1; k <= loaded; ++k) {
        const std::vector<double> forces = jointForces(n, s, k);
        auto shear = [&forces](int joint) { return forces[2 * joint]; };
        std::vector<double>& row = z[k - 1];
        row[0] = k == 1 ? sub(1, shear(1)) : -shear(1);
        for (int i = 2; i <= n - 1; ++i) {
            double share = sub(shear(i - 1), shear(i));
            if (i == k)
                share = add(share, 1);
            row[i - 1] = share;
        }
        row[n - 1] = shear(n - 1);
    }
    return z;
}

}  // namespace kc::bridge::distribution
