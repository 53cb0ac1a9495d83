/*
 * Turns a radius, spiral lengths and a deflection into curve elements, main point stations and
 * point offsets. The series functions supply p and q, the element functions combine them with the
 * guarded trigonometry of the deflection, and the station functions add the resulting lengths up
 * from JD. stationOffsets() then works backwards from a station to a point in the frame of the
 * nearer end. No state is kept between calls.
 */
#include "highway/curves/curve_geometry.h"

#include "common/angles_and_lists.h"
#include "common/calc_error.h"

#include <algorithm>
#include <cmath>

namespace kc::highway::curves {

namespace {

// Checks the power itself, since an infinite power used as a divisor would give a quotient of 0
// and the overflow would go unnoticed.
double pw(double x, int n)
{
    return checkedFinite(std::pow(x, n));
}

}  // namespace

bool isMultipleOfStraightAngle(double alpha)
{
    // Against the short π: the true π and single-precision π lie within 5e-8 of it relatively.
    const double k = alpha / kc::ShortPi;
    // The tolerance is absolute up to k = 1 and grows with k beyond it, because the relative error
    // between the values of π grows in the same way.
    return std::fabs(k - std::round(k)) <= 1e-7 * std::max(1.0, std::fabs(k));
}

bool isBelowHalfTurn(double alpha)
{
    // The same tolerance as isMultipleOfStraightAngle at k = 1, so a typed 180° is no curve
    // whichever π converted it.
    return std::fabs(alpha) / kc::ShortPi < 1.0 - 1e-7;
}

double halfDeflectionTangent(double alpha)
{
    if (!isBelowHalfTurn(alpha))
        throw CalcError("a half turn or more: no tangent length");
    return checkedTan(alpha / 2.0);
}

double halfDeflectionCosine(double alpha)
{
    if (!isBelowHalfTurn(alpha))
        throw CalcError("a half turn or more: no external distance");
    return std::cos(alpha / 2.0);
}

double deflectionSine(double alpha)
{
    // Both tests are needed: 0° is below a half turn yet has a zero sine, while 200° is no
    // multiple of 180° but has a negative one.
    if (isMultipleOfStraightAngle(alpha) || !isBelowHalfTurn(alpha))
        throw CalcError("parallel tangents or a half turn or more: no intersection");
    return std::sin(alpha);
}

double shiftOneTerm(double R, double Ls)
{
    return checkedDiv(pw(Ls, 2), 24.0 * R);
}

double shiftTwoTerm(double R, double Ls)
{
    return checkedFinite(shiftOneTerm(R, Ls) - checkedDiv(pw(Ls, 4), 2688.0 * pw(R, 3)));
}

double tangentExtensionOneTerm(double Ls)
{
    return Ls / 2.0;
}

double tangentExtensionTwoTerm(double R, double Ls)
{
    // With R = 100 and Ls = 60 this is 30 − 216000/2400000 = 29.91.
    return checkedFinite(Ls / 2.0 - checkedDiv(pw(Ls, 3), 240.0 * pw(R, 2)));
}

// Ls is a divisor here, so a side without a spiral must not reach this function; stationOffsets()
// sends it to circleOffsets().
Offsets spiralOffsetsTwoTerm(double l, double R, double Ls)
{
    Offsets o;
    o.x = checkedFinite(l - checkedDiv(pw(l, 5), 40.0 * pw(R, 2) * pw(Ls, 2)));
    o.y = checkedFinite(checkedDiv(pw(l, 3), 6.0 * R * Ls)
                        - checkedDiv(pw(l, 7), 336.0 * pw(R, 3) * pw(Ls, 3)));
    return o;
}

Offsets spiralOffsetsThreeTermX(double l, double R, double Ls)
{
    Offsets o = spiralOffsetsTwoTerm(l, R, Ls);
    o.x = checkedFinite(o.x + checkedDiv(pw(l, 9), 3456.0 * pw(R, 4) * pw(Ls, 4)));
    return o;
}

Offsets circleOffsets(double l, double R, double Ls, double p, double q)
{
    // The first term is the full spiral angle, the second the turn along the arc: R = 100, Ls =
    // 60, l = 90 gives 0.3 + 0.3 = 0.6. Ls is never a divisor, so Ls = 0 works as a plain circle.
    const double phi = checkedFinite(checkedDiv(Ls / 2.0, R) + checkedDiv(l - Ls, R));
    Offsets o;
    o.x = checkedFinite(R * std::sin(phi) + q);
    o.y = checkedFinite(R * (1.0 - std::cos(phi)) + p);
    return o;
}

double symmetricTangentLength(double R, double p, double q, double alpha)
{
    return checkedFinite((R + p) * halfDeflectionTangent(alpha) + q);
}

double symmetricExternalDistance(double R, double p, double alpha)
{
    return checkedFinite(checkedDiv(R + p, halfDeflectionCosine(alpha)) - R);
}

SymmetricElements symmetricElements(double R, double Ls, double alpha)
{
    SymmetricElements e;
    e.R = R;
    e.Ls = Ls;
    e.alpha = alpha;
    e.p = shiftOneTerm(R, Ls);
    e.q = tangentExtensionTwoTerm(R, Ls);
    e.beta0 = checkedDiv(Ls / 2.0, R);
    e.Th = symmetricTangentLength(R, e.p, e.q, alpha);
    e.Eh = symmetricExternalDistance(R, e.p, alpha);
    // May come out negative when the spirals use up more than the deflection; it is passed on so
    // that exists() can tell the caller. With R = 100, Ls = 60 and α = 1, β0 is 0.3, Ly is 40 and
    // Lh is 160.
    e.Ly = checkedFinite(R * (alpha - 2.0 * e.beta0));
    e.Lh = checkedFinite(2.0 * Ls + e.Ly);
    return e;
}

AsymmetricElements asymmetricElements(double R, double Ls1, double Ls2, double alpha)
{
    AsymmetricElements e;
    e.R = R;
    e.Ls1 = Ls1;
    e.Ls2 = Ls2;
    e.alpha = alpha;
    e.p1 = shiftTwoTerm(R, Ls1);
    e.p2 = shiftTwoTerm(R, Ls2);
    e.q1 = tangentExtensionTwoTerm(R, Ls1);
    e.q2 = tangentExtensionTwoTerm(R, Ls2);
    e.beta1 = checkedDiv(Ls1 / 2.0, R);
    e.beta2 = checkedDiv(Ls2 / 2.0, R);
    const double s = deflectionSine(alpha);
    const double c = std::cos(alpha);
    // The shift of the other side enters without the cosine, which moves the tangent point when p1
    // and p2 differ. With equal spirals the quotient reduces to (R + p)·tan(α/2), the symmetric
    // tangent length.
    e.Th1 = checkedFinite(e.q1 + checkedDiv((R + e.p2) - (R + e.p1) * c, s));
    e.Th2 = checkedFinite(e.q2 + checkedDiv((R + e.p1) - (R + e.p2) * c, s));
    e.Ly = checkedFinite(R * (alpha - e.beta1 - e.beta2));
    e.Lh = checkedFinite(Ls1 + e.Ly + Ls2);
    return e;
}

MainPointStations symmetricStations(double JD, const SymmetricElements& e)
{
    MainPointStations st;
    st.ZH = checkedFinite(JD - e.Th);
    st.HY = st.ZH + e.Ls;
    st.QZ = st.HY + e.Ly / 2.0;
    st.YH = st.HY + e.Ly;
    st.HZ = checkedFinite(st.YH + e.Ls);
    return st;
}

MainPointStations asymmetricStations(double JD, const AsymmetricElements& e)
{
    MainPointStations st;
    st.ZH = checkedFinite(JD - e.Th1);
    st.HY = st.ZH + e.Ls1;
    st.QZ = st.HY + e.Ly / 2.0;
    st.YH = (st.ZH + e.Lh) - e.Ls2;
    st.HZ = checkedFinite(st.ZH + e.Lh);
    return st;
}

MainPointStations stationsFromZh(double JD, double Th, double LsEntry, double Lh, double LsExit)
{
    MainPointStations st;
    st.ZH = checkedFinite(JD - Th);
    st.HY = st.ZH + LsEntry;
    // Middle of the whole curve, not of the arc: for spirals of 60 and 40 with an arc of 50, QZ is
    // ZH + 75 here but ZH + 85 in asymmetricStations().
    st.QZ = st.ZH + Lh / 2.0;
    st.YH = st.ZH + Lh - LsExit;
    st.HZ = st.ZH + Lh;
    return st;
}

MainPointStations convexStations(double JD, double Th, double LsEntry, double Lh)
{
    MainPointStations st;
    st.ZH = checkedFinite(JD - Th);
    st.HY = st.ZH + LsEntry;
    st.QZ = st.HY;
    st.YH = st.HY;
    st.HZ = st.ZH + Lh;
    return st;
}

StationOffset stationOffsets(double S, double R, const MainPointStations& st,
                             const CurveSide& entry, const CurveSide& exit)
{
    StationOffset r;
    const bool entrySide = S <= st.QZ;
    const CurveSide& side = entrySide ? entry : exit;
    r.frame = entrySide ? Frame::ZH : Frame::HZ;
    r.l = entrySide ? S - st.ZH : st.HZ - S;
    r.Th = side.Th;
    // Strictly less, so l = 0 on a side with Ls = 0 takes the arc formula instead of dividing by
    // zero. A station before ZH would give a negative l and count as spiral, so the caller must
    // keep S within the curve.
    r.onSpiral = r.l < side.Ls;
    const Offsets o = r.onSpiral ? spiralOffsetsTwoTerm(r.l, R, side.Ls)
                                 : circleOffsets(r.l, R, side.Ls, side.p, side.q);
    r.x = o.x;
    r.y = o.y;
    return r;
}

}  // namespace kc::highway::curves
