#include "bridge/design/rectangular_eccentric.h"

#include "bridge/design/design_messages.h"
#include "bridge/design/eccentricity_magnifier.h"
#include "common/limit_compare.h"
#include "common/calc_error.h"

#include <algorithm>
#include <cmath>

namespace kc::bridge::design {

namespace {

// The slenderness limit of the rectangular member.
constexpr double SlendernessLimit = 8;
// The areas of one bar, cm²: 12, 14, 16, 18, 20, 22, 25, 28 (6.158 here), 30 mm.
constexpr std::array<double, 9> BarAreas = {1.131, 1.539, 2.011, 2.545, 3.142, 3.801, 4.909, 6.158, 7.069};
constexpr double LowerDepth = 0.001;
constexpr double DepthTolerance = 0.0001;
// The iteration limits of the three bisections.
constexpr int UnsymmetricLimit = 50;
constexpr int SymmetricLimit = 500;
constexpr int CheckLimit = 250;

// The least area of a layer, 0.002·b·h0, multiplied left to right (4.48 cm² of a
// 40 × 60 section shows as 4.48, not 4.479).
double leastArea(const RectInputs& in, double h0)
{
    return 0.002 * in.b * h0;
}

double atLeast(double area, double least)
{
    // A smaller value, a negative one included, is replaced.
    return area < least ? least : area;
}

// The compression steel that balances the moment about the tension steel at depth x:
// (1.25·N·e/0.95 − Ra·b·x·(h0 − x/2)) / (R'g·(h0 − a')).
double compressionSteelAt(const RectInputs& in, const RectCommon& c, double x)
{
    return checkedDiv(1.25 * in.N * c.e / 0.95 - in.Ra * in.b * x * (c.h0 - x / 2), in.Rpg * (c.h0 - in.ap));
}

// The depth of the compression zone of symmetric steel (Ag = A'g = As) in the large-
// eccentricity state, where both layers reach their strengths. The force balance
// 1.25·N/0.95 = Ra·b·x + (R'g − Rg)·As, with As the compression steel that balances the
// moment about the tension steel at x. One steel on both faces: x = 1.25·N/(0.95·Ra·b).
// Two strengths (K = R'g − Rg): the quadratic (K/2)·x² + (Rg·h0 − R'g·a')·x +
// (K·1.25·N·e/0.95 − R'g·(h0 − a')·1.25·N/0.95)/(Ra·b) = 0, whose root on the side where the
// balance rises with x is the depth. None when no depth balances the force: nullopt with
// `shallow` set when the steel alone outweighs it at every depth (a zone within 2a'), unset
// when the section falls short at every depth (beyond the limit depth).
std::optional<double> symmetricLargeDepth(const RectInputs& in, const RectCommon& c, bool& shallow)
{
    const double force = 1.25 * in.N / 0.95;
    if (in.Rpg == in.Rg)
        return checkedDiv(1.25 * in.N, 0.95 * in.Ra * in.b);
    const double K = in.Rpg - in.Rg;
    const double arm = c.h0 - in.ap;
    const double p = K / 2;
    const double q = in.Rg * c.h0 - in.Rpg * in.ap;
    const double r = checkedDiv(K * 1.25 * in.N * c.e / 0.95 - in.Rpg * arm * force, in.Ra * in.b);
    const double discriminant = checkedFinite(q * q - 4 * p * r);
    if (discriminant < 0) {
        shallow = p > 0;
        return std::nullopt;
    }
    const double root = std::sqrt(discriminant);
    // The same root in the form that keeps its digits for either sign of q.
    return q > 0 ? checkedDiv(-2 * r, q + root) : checkedDiv(root - q, 2 * p);
}

// Large eccentricity with a known A'g: the tension steel for the depth ξ that the moment
// about the tension steel leaves to the concrete (ξ within its limit).
double tensionForKnownSteel(const RectInputs& in, const RectCommon& c, double least, double Apg, double xi, double Mc)
{
    const double h0 = c.h0;
    double Ag = 0;
    if (xi * h0 >= 2 * in.ap) {
        Ag = checkedDiv(1.25 * Mc, 0.95 * in.Rg * (1 - 0.5 * xi) * h0) + checkedDiv(in.Rpg * Apg, in.Rg)
             - checkedDiv(1.25 * in.N, 0.95 * in.Rg);
    } else {
        // Moments about the compression steel, and the section without compression steel;
        // the smaller area (Ag1 when equal).
        const double Ag1 = checkedDiv(1.25 * in.N * c.ep, 0.95 * in.Rg * (h0 - in.ap));
        // A section that cannot carry the moment without its compression steel (A0 above
        // 1/2) has no Ag2.
        const double A0n = checkedDiv(1.25 * in.N * c.e, 0.95 * in.Ra * in.b * h0 * h0);
        Ag = Ag1;
        if (A0n <= 0.5) {
            const double xin = 1 - std::sqrt(1 - 2 * A0n);
            const double Ag2 = checkedDiv(1.25 * in.N * c.e, 0.95 * in.Rg * (1 - 0.5 * xin) * h0)
                               - checkedDiv(1.25 * in.N, 0.95 * in.Rg);
            if (Ag2 < Ag1)
                Ag = Ag2;
        }
    }
    return atLeast(Ag, least);
}

// The relative depth ξ of the compression zone with a known A'g, and the moment Mc left to
// the concrete. None when no depth of the section carries Mc (A0 above 1/2).
std::optional<double> depthForKnownSteel(const RectInputs& in, const RectCommon& c, double Apg, double& Mc)
{
    const double h0 = c.h0;
    const double Mp = 0.95 * in.Rpg * Apg * (h0 - in.ap) / 1.25;
    Mc = in.N * c.e - Mp;
    const double A0 = checkedDiv(1.25 * Mc, 0.95 * in.Ra * in.b * h0 * h0);
    if (A0 > 0.5)
        return std::nullopt;
    return 1 - std::sqrt(1 - 2 * A0);
}

// Large eccentricity, A'g unknown: the compression zone at its limit ξjg·h0. When A'g comes
// out below its least area, the least area is taken as a known A'g and Ag found for it (the
// concrete then needs less than the limit depth).
void designLargeUnknown(const RectInputs& in, const RectCommon& c, double least, double& Ag, double& Apg)
{
    const double xi = in.steel.xiLimit;
    const double h0 = c.h0;
    Apg = checkedDiv(in.N * c.e - 0.95 * in.Ra * in.b * h0 * h0 * xi * (1 - 0.5 * xi) / 1.25,
                     0.95 * in.Rpg * (h0 - in.ap) / 1.25);
    if (Apg < least) {
        Apg = least;
        double Mc = 0;
        // The least area carries more than the area of the limit depth: ξ within ξjg.
        const std::optional<double> xiKnown = depthForKnownSteel(in, c, Apg, Mc);
        if (!xiKnown)
            throw CalcError("no depth for the least compression steel");
        Ag = tensionForKnownSteel(in, c, least, Apg, *xiKnown, Mc);
        return;
    }
    Ag = checkedDiv(0.95 * in.Ra * in.b * h0 * xi / 1.25 + 0.95 * in.Rpg * Apg / 1.25 - in.N, 0.95 * in.Rg / 1.25);
    Ag = atLeast(Ag, least);
    if (xi * h0 < 2 * in.ap && c.s < 0) {
        // The limit depth lies within 2a' (covers deep for the section), the force beyond the
        // compression steel: the compression steel does not reach its strength there, and
        // the tension steel is at least what the moments about the compression steel ask.
        Ag = std::max(Ag, checkedDiv(1.25 * in.N * c.ep, 0.95 * in.Rg * (h0 - in.ap)));
    }
}

// Large eccentricity with the given A'g (not 0); falls back to the unknown A'g with its
// message when the given area is too small for the moment.
void designLargeGiven(const RectInputs& in, const RectCommon& c, double least, double givenApg, double& Ag,
                      double& Apg, const RectNotify& notify)
{
    double Mc = 0;
    // A given area so small that no depth of the section carries the rest of the moment is
    // the same case as a depth beyond the limit.
    const std::optional<double> depth = depthForKnownSteel(in, c, givenApg, Mc);
    if (!depth || *depth > in.steel.xiLimit) {
        if (notify)
            notify(RectGivenSteelTooSmallMessage);
        designLargeUnknown(in, c, least, Ag, Apg);
        return;
    }
    Apg = givenApg;
    Ag = tensionForKnownSteel(in, c, least, givenApg, *depth, Mc);
}

// The large-eccentricity design: with a given A'g (unsymmetric design only) or designing it.
void designLarge(const RectInputs& in, const RectCommon& c, double least, double givenApg, double& Ag, double& Apg,
                 const RectNotify& notify)
{
    if (givenApg != 0)
        designLargeGiven(in, c, least, givenApg, Ag, Apg, notify);
    else
        designLargeUnknown(in, c, least, Ag, Apg);
}

}  // namespace

const std::array<RectConcreteGrade, 7>& rectConcreteGrades()
{
    static const std::array<RectConcreteGrade, 7> grades = {{
        {u"15号", 15, 8500, 23000000},
        {u"20号", 20, 11000, 26000000},
        {u"25号", 25, 14500, 28500000},
        {u"30号", 30, 17500, 30000000},
        {u"40号", 40, 23000, 33000000},
        {u"50号", 50, 28500, 35000000},
        {u"60号", 60, 32500, 36500000},
    }};
    return grades;
}

std::optional<RectConcreteGrade> rectConcreteGrade(const QString& text)
{
    for (const RectConcreteGrade& g : rectConcreteGrades())
        if (text == QString::fromUtf16(g.text))
            return g;
    return std::nullopt;
}

RectSteelRow rectSteelRow(double typedRgMpa)
{
    if (typedRgMpa == 240)
        return {0.65, 210000000, 0.898};
    if (typedRgMpa == 280)
        return {0.6, 200000000, 0.88};
    if (typedRgMpa == 380)
        return {0.55, 200000000, 0.898};
    return {0.55, 200000000, 0.862};
}

RectCommon rectCommon(const RectInputs& in)
{
    RectCommon c;
    c.h0 = in.h - in.a;
    // A negative cover, or covers that reach the other face's steel (a + a' >= h), leave no
    // lever arm between the two steel layers: no member of the model. Covers that reach h but
    // for the rounding of their binary values (0.018 + 0.182 against 0.2) reach it too.
    if (!(in.a >= 0) || !(in.ap >= 0) || !(c.h0 - in.ap > 0) || reachesLimit(in.a + in.ap, in.h))
        throw CalcError("cover beyond the section");
    // The member is a compressed one (N > 0), bent so that the named faces are in tension and
    // compression (M >= 0), of a width, a length and steel areas that are not negative.
    if (!(in.N > 0) || !(in.M >= 0) || !(in.b > 0) || !(in.l0 >= 0) || !(in.Ag >= 0) || !(in.Apg >= 0))
        throw CalcError("no compressed member of the model");
    c.e0 = checkedDiv(in.M, in.N);
    c.I = checkedFinite(in.b * in.h * in.h * in.h / 12);
    const double rho = checkedDiv(100 * (in.Ag + in.Apg), in.b * c.h0);
    c.eta = eccentricityMagnifier(in.N, c.e0, in.l0, in.h, in.Eh, c.I, rho, SlendernessLimit);
    c.e = checkedFinite(c.eta * c.e0 + in.h / 2 - in.a);
    // The distance of the force from the compression steel, on either side of it.
    c.ep = std::fabs(checkedFinite(c.eta * c.e0 - in.h / 2 + in.ap));
    c.s = c.e <= c.h0 - in.ap ? 1 : -1;
    return c;
}

double rectSteelStress(const RectInputs& in, double h0, double x)
{
    const double sigma = 0.003 * in.steel.Eg * (checkedDiv(in.steel.beta * h0, x) - 1);
    return sigma > in.Rg ? in.Rg : sigma;
}

Bisection rectBisection(double h, int limit, const std::function<double(double)>& next)
{
    double lower = LowerDepth;
    double upper = h;
    int counter = 1;
    for (;;) {
        const double x = (lower + upper) / 2;
        const double xn = checkedFinite(next(x));
        if (x > xn)
            upper = x;
        else if (x < xn)
            lower = x;
        ++counter;
        if (counter >= limit)
            throw CalcError("bisection reached its iteration limit");
        if (std::fabs(x - xn) < DepthTolerance)
            return {xn, x, counter - 1};
    }
}

double rectAreaCm2(double areaM2)
{
    return std::floor(checkedFinite(areaM2 * 10000000)) / 1000;
}

double rectBarCount(double areaCm2, double barArea)
{
    return std::floor(1 + areaCm2 / barArea);
}

namespace {

// The depth of a small-eccentricity design by the bisection. When it does not settle because
// the force needs more than the concrete gives at every depth within the section (a new depth
// beyond h at x = h), the whole section is compressed: x = h, no iterations. When it does not
// settle because the new depth lies below the old one even at the least depth (the steel that
// balances the moment outweighs the force at every depth), the zone is shallower than any
// depth of the bisection: its least depth, no iterations, which falls short of small
// eccentricity.
Bisection smallEccentricityDepth(double h, int limit, const std::function<double(double)>& next)
{
    try {
        return rectBisection(h, limit, next);
    } catch (const CalcError&) {
        if (checkedFinite(next(h)) >= h)
            return {h, h, 0};
        if (checkedFinite(next(LowerDepth)) < LowerDepth)
            return {LowerDepth, LowerDepth, 0};
        throw;
    }
}

// Whether the window's check of the areas as a design shows them (cut to 3 decimals, φ = 1)
// passes. A check that fails or stops counts as not passing.
bool checkOfAreasPasses(const RectInputs& in, double Ag, double Apg)
{
    RectInputs given = in;
    given.Ag = rectAreaCm2(Ag) / 10000;
    given.Apg = rectAreaCm2(Apg) / 10000;
    given.phi = 1;
    try {
        const Result<RectCheck> r = rectCheck(given);
        return r.ok() && r->passes;
    } catch (const CalcError&) {
        return false;
    }
}

// The doublings, and then the halvings, of the raise of a design's compression steel.
constexpr int RaiseDoublingLimit = 12;
constexpr int RaiseHalvingLimit = 60;

// A design whose own check does not pass: where the compression steel lies deep in the
// section, near the tension steel, it takes force but hardly any moment about the tension
// steel, and the areas the balances give can fall short of the capacity the check finds at
// the eccentricity. The compression steel (both faces with symmetric steel) is raised to the
// least area whose check passes, up to the total steel ratio of 3 %. False when no area up to
// that ratio passes: the section is too small for the member.
bool raiseUntilItsCheckPasses(const RectInputs& in, bool symmetric, double& Ag, double& Apg)
{
    if (checkOfAreasPasses(in, Ag, Apg))
        return true;
    const double most = 0.03 * in.b * (in.h - in.a);  // the steel of the ratio 3 %
    const double cap = symmetric ? most / 2 : most - Ag;
    auto passes = [&](double compression) {
        return checkOfAreasPasses(in, symmetric ? compression : Ag, compression);
    };
    double low = Apg;
    double high = Apg;
    for (int doubling = 0;; ++doubling) {
        if (doubling == RaiseDoublingLimit || !(high < cap))
            return false;
        low = high;
        high = std::min(2 * high, cap);
        if (passes(high))
            break;
    }
    for (int halving = 0; halving < RaiseHalvingLimit && high - low > 1e-5 * high; ++halving) {
        const double middle = (low + high) / 2;
        (passes(middle) ? high : low) = middle;
    }
    if (symmetric)
        Ag = high;
    Apg = high;
    return true;
}

}  // namespace

Result<RectDesign> rectDesign(const RectInputs& in, bool symmetric, const RectNotify& notify)
{
    // The magnifier counts no given A'g in the steel ratio: the ratio matters only above 3 %,
    // and a design whose steel exceeds 3 % is refused, so the member the design lists is the
    // one its check magnifies (a given area above 3 % that the design does not keep would
    // otherwise lower η for steel that is not there).
    if (!(in.Apg >= 0))
        throw CalcError("negative compression steel given");
    RectInputs unsteeled = in;
    unsteeled.Apg = 0;
    const RectCommon c = rectCommon(unsteeled);
    if (!magnifierUsable(c.eta))
        return notice(RectEnlargeSectionMessage);
    const double h0 = c.h0;
    const double least = leastArea(in, h0);
    RectDesign d;
    double Ag = 0;
    double Apg = 0;
    // The depth of the member's bisection, and whether it falls short of small eccentricity.
    auto smallFallsShort = [&](const Bisection& b) {
        d.x = b.x;
        d.iterations = b.iterations;
        return b.x / h0 < in.steel.xiLimit;
    };
    if (!symmetric) {
        if (c.eta * c.e0 > 0.3 * h0) {
            d.large = true;
            designLarge(in, c, least, in.Apg, Ag, Apg, notify);
        } else {
            // Small eccentricity: the tension steel at its least; the compression steel
            // and the depth found together.
            Ag = least;
            const Bisection b = smallEccentricityDepth(in.h, UnsymmetricLimit, [&](double x) {
                const double sigma = rectSteelStress(in, h0, x);
                const double Apx = compressionSteelAt(in, c, x);
                return checkedDiv(1.25 * in.N / 0.95 - in.Rpg * Apx + sigma * Ag, in.Ra * in.b);
            });
            if (smallFallsShort(b)) {
                if (notify)
                    notify(RectNotSmallEccentricityMessage);
                d.large = true;
                designLarge(in, c, least, in.Apg, Ag, Apg, notify);
            } else {
                Apg = compressionSteelAt(in, c, b.x);
                if (b.iterations == 0) {
                    // The whole section: the compression steel also balances the force.
                    const double force = checkedDiv(
                        1.25 * in.N / 0.95 - in.Ra * in.b * in.h + rectSteelStress(in, h0, in.h) * Ag, in.Rpg);
                    Apg = std::max(Apg, force);
                }
                Apg = atLeast(Apg, least);
            }
        }
    } else {
        bool shallow = false;
        const std::optional<double> depth = symmetricLargeDepth(in, c, shallow);
        if (shallow || (depth && *depth / h0 <= in.steel.xiLimit)) {
            // Large eccentricity; a zone within 2a' takes the moments about the compression
            // steel. The force's distance beyond the compression steel is η·e0 − h/2 + a':
            // a force between the two layers (a negative distance) leaves the far layer no
            // tension to carry, and both faces take the least area.
            const double x = depth.value_or(0);
            d.large = true;
            d.x = x;
            const double beyond = checkedFinite(c.eta * c.e0 - in.h / 2 + in.ap);
            const double As = depth && x >= 2 * in.ap ? compressionSteelAt(in, c, x)
                                                      : checkedDiv(1.25 * in.N * beyond, 0.95 * in.Rg * (h0 - in.ap));
            Ag = Apg = atLeast(As, least);
        } else {
            const Bisection b = smallEccentricityDepth(in.h, SymmetricLimit, [&](double x) {
                const double sigma = rectSteelStress(in, h0, x);
                const double As = compressionSteelAt(in, c, x);
                return checkedDiv(1.25 * in.N / 0.95 - in.Rpg * As + sigma * As, in.Ra * in.b);
            });
            if (smallFallsShort(b)) {
                if (notify)
                    notify(RectNotSmallEccentricityMessage);
                // The large-eccentricity design of both areas (a given area is not used
                // with symmetric steel).
                d.large = true;
                designLarge(in, c, least, 0, Ag, Apg, notify);
            } else {
                double As = compressionSteelAt(in, c, b.x);
                if (b.iterations == 0) {
                    // The whole section: both faces also balance the force, the far one at
                    // its stress σg(h).
                    const double net = in.Rpg - rectSteelStress(in, h0, in.h);
                    if (!(net > 0))
                        throw CalcError("no steel balances the force");
                    As = std::max(As, checkedDiv(1.25 * in.N / 0.95 - in.Ra * in.b * in.h, net));
                }
                Ag = Apg = atLeast(As, least);
            }
        }
    }
    if (!d.large) {
        // The small-eccentricity member also carries the force as an axially loaded member
        // (Nφ with φ = 1 counts the concrete over h0 only): the compression steel, both faces
        // with symmetric steel, makes up what the concrete does not.
        const double axial = checkedDiv(1.25 * in.N / 0.95 - in.Ra * in.b * h0, in.Rpg);
        if (Ag + Apg < axial) {
            if (symmetric)
                Ag = Apg = axial / 2;
            else
                Apg = axial - Ag;
        }
    }

    if (exceedsLimit(checkedDiv(Ag + Apg, in.b * h0), 0.03))
        return notice(RectSectionTooSmallMessage);
    if (!raiseUntilItsCheckPasses(in, symmetric, Ag, Apg))
        return notice(RectSectionTooSmallMessage);
    d.Ag = Ag;
    d.Apg = Apg;
    d.AgCm2 = rectAreaCm2(Ag);
    d.ApgCm2 = rectAreaCm2(Apg);
    for (size_t i = 0; i < BarAreas.size(); ++i)
        d.tensionBars[i] = rectBarCount(d.AgCm2, BarAreas[i]);
    for (size_t i = 0; i < d.compressionBars.size(); ++i)
        d.compressionBars[i] = rectBarCount(d.ApgCm2, BarAreas[i]);
    return d;
}

double rectAxialCapacity(const RectInputs& in, double h0, double x)
{
    const double sigma = rectSteelStress(in, h0, x);
    return 0.95 * (in.Rpg * in.Apg - sigma * in.Ag) / 1.25 + 0.95 * in.Ra * in.b * x / 1.25;
}

double rectMomentCapacity(const RectInputs& in, const RectCommon& c, double x)
{
    return checkedDiv(0.95 * (in.Ra * in.b * x * (c.h0 - x / 2) + in.Rpg * in.Apg * (c.h0 - in.ap)), 1.25 * c.e);
}

Result<RectCheck> rectCheck(const RectInputs& in)
{
    // The stability factor of the axially loaded member lies in (0, 1]: an empty box, 0, a
    // negative value or one above 1 (9 typed for 0.9) is no factor.
    if (!(in.phi > 0 && in.phi <= 1))
        throw CalcError("no stability factor");
    const RectCommon c = rectCommon(in);
    if (!magnifierUsable(c.eta))
        return notice(RectEnlargeSectionMessage);
    const double h0 = c.h0;
    RectCheck r;
    // The depth from the moment balance about the axial force. When the compression steel at
    // its strength alone outweighs the tension steel about the force (a negative radicand),
    // no depth balances them: the compression steel cannot reach its strength, which is the
    // case of a compression zone within 2a' below.
    const double he = h0 - c.e;
    const double radicand =
        checkedFinite(he * he + checkedDiv(2 * (in.Rg * in.Ag * c.e + c.s * in.Rpg * in.Apg * c.ep), in.Ra * in.b));
    r.x = radicand < 0 ? 0 : he + std::sqrt(radicand);
    if (r.x / h0 <= in.steel.xiLimit) {
        if (r.x >= 2 * in.ap) {
            r.Nu = 0.95 * (in.Rpg * in.Apg - in.Rg * in.Ag) / 1.25 + 0.95 * in.Ra * in.b * r.x / 1.25;
        } else {
            const double N1 = checkedDiv(0.95 * in.Rg * in.Ag * (h0 - in.ap), 1.25 * c.ep);
            const double x0 = he + checkedSqrt(he * he + checkedDiv(2 * in.Rg * in.Ag * c.e, in.Ra * in.b));
            const double N2 = checkedDiv(0.95 * in.Ra * in.b * x0 * (h0 - x0 / 2), 1.25 * c.e);
            r.Nu = N2 > N1 ? N2 : N1;
        }
    } else {
        // Small eccentricity: the depth at which the force that the section carries in
        // the plane (axial balance, steel stress σg(x)) equals the force that the moment
        // about the tension steel allows, so that Nu is the capacity at the eccentricity e
        // (never the applied N): x' = (1.25·Nm/0.95 − R'g·A'g + σg(x)·Ag)/(Ra·b).
        r.small = true;
        auto next = [&](double x) {
            const double Nm = rectMomentCapacity(in, c, x);
            const double sigma = rectSteelStress(in, h0, x);
            return checkedDiv(1.25 * Nm / 0.95 - in.Rpg * in.Apg + sigma * in.Ag, in.Ra * in.b);
        };
        if (next(in.h) >= in.h) {
            // The depth needed lies beyond the section: the whole section is compressed.
            r.x = in.h;
            r.Nu = rectAxialCapacity(in, h0, in.h);
        } else {
            const Bisection b = rectBisection(in.h, CheckLimit, next);
            r.iterations = b.iterations;
            r.x = b.x;
            // σ of the last iteration, at the result depth.
            const double sigma = rectSteelStress(in, h0, b.lastX);
            r.Nu = 0.95 * (in.Rpg * in.Apg - sigma * in.Ag) / 1.25 + 0.95 * in.Ra * in.b * b.x / 1.25;
        }
    }
    r.Nphi = 0.95 * in.phi * (in.Ra * in.b * h0 + in.Rpg * (in.Ag + in.Apg)) / 1.25;
    checkedFinite(r.Nu);
    checkedFinite(r.Nphi);
    r.passes = withinLimit(in.N, 1.05 * r.Nu) && withinLimit(in.N, 1.05 * r.Nphi);
    return r;
}

}  // namespace kc::bridge::design
