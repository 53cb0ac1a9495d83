#include "bridge/foundations/circular_eccentric.h"

#include "bridge/design/eccentricity_magnifier.h"
#include "bridge/design/reinforcement_tables.h"
#include "bridge/foundations/foundations_messages.h"
#include "common/limit_compare.h"
#include "common/angles_and_lists.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include <algorithm>
#include <cmath>

namespace kc::bridge::foundations {

namespace {

constexpr double Pi = ShortPi;
// The slenderness limit of the circular member.
constexpr double SlendernessLimit = 7;
// The strain of the most compressed fibre.
constexpr double UltimateStrain = 0.0033;
// The areas of one bar, cm²: 12, 14, 16, 18, 20, 22, 25, 28, 32, 34, 36 mm (no 24 and 30).
constexpr std::array<double, 11> BarAreas = {1.131, 1.539, 2.011, 2.545, 3.142, 3.801,
                                             4.909, 6.158, 8.042, 9.079, 10.179};

// The angle between 0 and π whose cosine is x, by the arctangent form inside −1…1 (its
// digits carry into the results); 0 above 1 and π below −1, where no angle has that
// cosine (no bar, or every bar, beyond the point the band describes). At x = 0 the form
// divides by zero; its limit from both sides is π/2.
double angleOfCosine(double x)
{
    if (x > 1)
        return 0;
    if (x < -1)
        return Pi;
    if (x == 0)
        return Pi / 2;
    const double t = std::atan(std::sqrt(std::fabs(x * x - 1)) / x);
    return x < 0 ? t + Pi : t;
}

CircleCoefficients cut5(const CircleCoefficients& k)
{
    return {floorDecimals(k.A, 5), floorDecimals(k.B, 5), floorDecimals(k.C, 5), floorDecimals(k.D, 5)};
}

// The least ξ at which the whole section is in compression (the block reaches the far edge,
// ξ >= 1.5) and every bar has yielded in compression (the lowest bar's strain reaches the
// yield strain, O <= −1: ξ >= (1 + g)/(2·(1 − κ)), κ = Rg/(0.0033·Eg)). From there on the
// coefficients are those of a uniformly compressed section (A = C = π, B = D = 0): the
// section resists no eccentricity and carries 0.95·π·r²·(Ra + ρ·Rg)/1.25. None where the
// steel would not yield before the concrete's ultimate strain (κ >= 1).
std::optional<double> wholeSectionYieldedDepth(double g, double Rg, double Eg)
{
    const double kappa = checkedDiv(Rg, UltimateStrain * Eg);
    if (!(kappa < 1))
        return std::nullopt;
    return std::max(1.5, checkedDiv(1 + g, 2 * (1 - kappa)));
}

}  // namespace

const std::array<CircleGrade, 7>& circleConcreteGrades()
{
    static const std::array<CircleGrade, 7> rows = {{
        {u"15号", 8500, 2.3e7},
        {u"20号", 11000, 2.6e7},
        {u"25号", 14500, 2.85e7},
        {u"30号", 17500, 3.0e7},
        {u"40号", 23000, 3.3e7},
        {u"50号", 28500, 3.5e7},
        {u"60号", 32500, 3.65e7},
    }};
    return rows;
}

const std::array<CircleGrade, 5>& circleSteelGrades()
{
    static const std::array<CircleGrade, 5> rows = {{
        {u"Ⅰ级", 240000, 2.1e8},
        {u"Ⅱ级", 340000, 2.0e8},
        {u"Ⅲ级", 380000, 2.0e8},
        {u"Ⅳ级", 550000, 2.0e8},
        {u"5号", 280000, 2.0e8},
    }};
    return rows;
}

namespace {

template <size_t N>
std::optional<CircleGrade> rowOf(const std::array<CircleGrade, N>& rows, const QString& text)
{
    for (const CircleGrade& g : rows)
        if (text == QString::fromUtf16(g.text))
            return g;
    return std::nullopt;
}

}  // namespace

std::optional<CircleGrade> circleConcreteGrade(const QString& text)
{
    return rowOf(circleConcreteGrades(), text);
}

std::optional<CircleGrade> circleSteelGrade(const QString& text)
{
    return rowOf(circleSteelGrades(), text);
}

CircleCoefficients circleCoefficients(double xi, double g, double Rg, double Eg)
{
    CircleCoefficients k;
    // The concrete block.
    double theta = Pi;  // ξ > 1.5: the whole section
    if (xi <= 1.5) {
        const double beta = xi <= 1 ? 0.8 : 1.06667 - 0.26667 * xi;
        theta = angleOfCosine(1 - 2 * xi * beta);
    }
    k.A = (2 * theta - std::sin(2 * theta)) / 2;
    const double st = std::sin(theta);
    k.B = 2.0 / 3.0 * st * st * st;

    // The bars.
    const double kk = checkedDiv(2 * xi * Rg, g * UltimateStrain * Eg);
    const double u = checkedDiv(1 - 2 * xi, g);
    const double O = u + kk;
    const double Q = u - kk;
    const double phi1 = angleOfCosine(O);
    const double phi2 = angleOfCosine(Q);
    // The divisor of the elastic terms: 2ξ + g·cos φ1 − 1, which is g·k wherever O has an
    // angle; g·k itself where it has none.
    const double s = (O >= -1 && O <= 1) ? 2 * xi + g * std::cos(phi1) - 1 : g * kk;
    const double w = 1 - 2 * xi;
    k.C = (phi1 + phi2 - Pi) + checkedDiv(g * (std::sin(phi2) - std::sin(phi1)) - w * (phi2 - phi1), s);
    k.D = std::sin(phi1) + std::sin(phi2)
          + checkedDiv(g * ((phi2 - phi1) / 2 + (std::sin(2 * phi2) - std::sin(2 * phi1)) / 4)
                           - w * (std::sin(phi2) - std::sin(phi1)),
                       s);
    checkedFinite(k.A);
    checkedFinite(k.B);
    return k;
}

Result<CircleSection> circleSection(const CircleInputs& in)
{
    CircleSection s;
    s.g = checkedDiv(in.d - 2 * in.a, in.d);
    // The bar circle lies inside the section and has a radius: 0 <= a < d/2.
    if (!(in.d > 0) || !(in.a >= 0) || !(in.a < in.d / 2))
        throw CalcError("the bar circle is not inside the section");
    // A compressed member (N > 0) of a length and a steel area that are not negative.
    if (!(in.N > 0) || !(in.l0 >= 0) || !(in.Ag >= 0))
        throw CalcError("no compressed member of the model");
    s.r = in.d / 2;
    s.I = checkedFinite(Pi * in.d * in.d * in.d * in.d / 64);
    // The section is the same in every direction: only the size of the eccentricity counts,
    // whichever sense the moment is typed with.
    s.e0 = std::fabs(checkedDiv(in.M, in.N));
    s.eta = 1;
    if (checkedDiv(in.l0, in.d) > SlendernessLimit) {
        // The steel ratio of the given area over the gross area (0 in the design).
        const double rho = checkedDiv(checkedDiv(4 * in.Ag, Pi * in.d * in.d), 10000);
        s.eta = design::eccentricityMagnifier(in.N, s.e0, in.l0, in.d, in.Eh, s.I, 100 * rho, SlendernessLimit);
        if (!design::magnifierUsable(s.eta))
            return notice(CircleEnlargeSectionMessage);
    }
    return s;
}

namespace {

CircleCheck check(const CircleInputs& in, const CircleSection& s);

// The halvings that look for the check's tolerance band once its steps reach the cap.
constexpr int BandSearchLimit = 200;

// The rounds in which a designed area is raised until this window's own check passes it.
constexpr int AreaRaiseLimit = 160;
// Of those, the rounds that raise in proportion to the shortfall before raises grow.
constexpr int SlowRaiseRounds = 100;
// Of those, the rounds whose check gives no verdict to raise against: each such check runs
// to its cap.
constexpr int UnverifiedRaiseLimit = 8;
// The doublings of the least area of a member whose force the design's walk cannot place.
constexpr int AreaDoublingLimit = 12;

// The most steel a design may list, cm²: the ratio CircleMostSteelRatio of the gross area.
double mostSteelArea(double d)
{
    return CircleMostSteelRatio * Pi * d * d / 4 * 10000;
}

// This window's check of a given area; none where the check cannot run.
std::optional<CircleCheck> checkOfGivenArea(const CircleInputs& in, double Ag)
{
    CircleInputs given = in;
    given.Ag = Ag;
    try {
        const Result<CircleSection> s = circleSection(given);
        if (s.ok())
            return check(given, s.value());
    } catch (const CalcError&) {
    }
    return std::nullopt;
}

// The eleven bar counts of an area (uncut), by the addend 0.9, but never fewer bars than make
// up the area: those would fall short of the check the area passes.
std::array<double, 11> barsOf(double As)
{
    std::array<double, 11> bars{};
    for (size_t i = 0; i < BarAreas.size(); ++i)
        bars[i] = std::max(std::floor(As / BarAreas[i] + 0.9), design::fewestBars(As / BarAreas[i]));
    return bars;
}

// This window's check of an area as the design shows it (cut to 3 decimals, typed as the
// given area), and of the area of each count it lists beside it: the weakest of them (the
// first that fails, or the area's own where all pass); none where a check cannot run. Near
// its capacity the check's verdict is not monotonic in the area (it settles anywhere in its
// tolerance band of the eccentricity, 0.1 %), so a count of a little more steel may fail
// where the area passes.
std::optional<CircleCheck> checkOfArea(const CircleInputs& in, double As, bool withCounts = true)
{
    std::optional<CircleCheck> own = checkOfGivenArea(in, floorDecimals(As, 3));
    if (!own || !own->passes || !withCounts)
        return own;
    const std::array<double, 11> bars = barsOf(As);
    for (size_t i = 0; i < BarAreas.size(); ++i) {
        std::optional<CircleCheck> count = checkOfGivenArea(in, bars[i] * BarAreas[i]);
        if (!count || !count->passes)
            return count;
    }
    return own;
}

// The area, cm² uncut, that the design shows: the area found, raised where this window's
// check of it (the cut area typed as the given area), or of a count listed beside it, would
// find it short of N. The design
// accepts a capacity up to 0.1 % below N, and the check, iterating on its own steps, may
// find one a little lower still; the shown area must pass the check it will be put to.
// Where the check of an area cannot run (its iteration steps back and forth across its
// tolerance to its cap) or finds no capacity, the area is raised by 0.1 % and checked again,
// a few times at most; a design no check passes is refused (kc::CalcError), never shown.
double areaPassingItsCheck(const CircleInputs& in, double As)
{
    int unverified = 0;
    for (int round = 0; round < AreaRaiseLimit; ++round) {
        const std::optional<CircleCheck> c = checkOfArea(in, As);
        if (c && c->passes)
            return As;
        if (!c || !(c->Nq > 0)) {
            if (++unverified > UnverifiedRaiseLimit)
                break;
            As *= 1.001;
            continue;
        }
        // The steel carries only part of the force: the proportional raise falls short and
        // the next round raises again; at least one unit of the cut each round. Where the
        // steel's share is small the proportional raises shrink round by round: from
        // SlowRaiseRounds on each raise is doubled once more.
        const double proportional = std::max(As * in.N / c->Nq, As + 0.001);
        As = round < SlowRaiseRounds ? proportional
                                     : checkedFinite(As + std::ldexp(proportional - As, round - SlowRaiseRounds + 1));
    }
    throw CalcError("no designed area passes its check");
}

// The design of a member whose force the walk cannot place: at the centre of the section
// (η·e0 = 0, where the ratio of the walk is 0/0 once the section is wholly compressed); so
// near it, under a force so small, that the walk leaves the section (ξ down to 0, or up to the
// depth at which the whole section has yielded); or where the walk steps back and forth to
// its cap across a ξ at which its ratio has a pole (its divisor C·η·e0 − D·g·r passes 0) and
// no band. Such a member needs the least area whose check passes: from the larger of the
// least ratio's area and the area that carries N with the whole section compressed and
// yielded (no eccentric force is carried with less), raised until the check passes. ξ and
// A, B, C, D are those of the check of the area shown. No concrete strength: refused.
std::optional<CircleDesign> leastPassingDesign(const CircleInputs& in, const CircleSection& s, int rounds)
{
    if (!(in.Ra > 0))
        throw CalcError("no concrete strength");
    const double most = mostSteelArea(in.d);
    double As = 0.001 * Pi * in.d * in.d * 10000;  // the least ratio, 0.004
    if (const std::optional<double> full = wholeSectionYieldedDepth(s.g, in.Rg, in.Eg)) {
        const CircleCoefficients k = circleCoefficients(*full, s.g, in.Rg, in.Eg);
        const double rho = checkedDiv(1.25 * in.N / (0.95 * s.r * s.r) - k.A * in.Ra, k.C * in.Rg);
        As = std::max(As, checkedFinite(Pi * rho * in.d * in.d / 4 * 10000));
    }
    if (exceedsLimit(As, most))
        return std::nullopt;
    // The least area whose check passes, to a hundred-thousandth of itself (at least the cut of
    // the area shown, 0.001 cm²): doubled from the start, up to the most steel, until a check
    // passes, then the interval halved; an area whose check cannot run counts as not passing.
    // The capacity grows with the area.
    std::optional<CircleCheck> c = checkOfArea(in, As, false);
    if (!(c && c->passes)) {
        double low = As;
        double high = As;
        for (int doubling = 0;; ++doubling) {
            if (doubling == AreaDoublingLimit)
                throw CalcError("no area passes the check");
            if (high >= most)
                return std::nullopt;  // not even the most steel passes
            high = std::min(high * 2, most);
            c = checkOfArea(in, high, false);
            if (c && c->passes)
                break;
            low = high;
        }
        while (high - low > std::max(0.001, 1e-5 * high)) {
            const double middle = (low + high) / 2;
            std::optional<CircleCheck> m = checkOfArea(in, middle, false);
            if (m && m->passes) {
                high = middle;
                c = m;
            } else {
                low = middle;
            }
        }
        As = high;
    }
    // The counts listed beside the area pass their checks too: raised where one falls short.
    if (const double raised = areaPassingItsCheck(in, As); raised != As) {
        As = raised;
        if (exceedsLimit(As, most))
            return std::nullopt;
        c = checkOfArea(in, As, false);
    }
    CircleDesign d;
    d.bars = barsOf(As);
    d.As = floorDecimals(As, 3);
    d.rho = roundHalfUp(As / 10000 / (Pi * in.d * in.d / 4), 5);
    d.k = c->k;
    d.xi = c->xi;
    d.rounds = rounds;
    return d;
}

// The design; none where its steel would exceed the most a design may list.
std::optional<CircleDesign> design(const CircleInputs& in, const CircleSection& s)
{
    if (s.eta * s.e0 == 0)
        return leastPassingDesign(in, s, 0);
    const std::optional<double> full = wholeSectionYieldedDepth(s.g, in.Rg, in.Eg);
    struct Point {
        CircleCoefficients k;
        double rho = 0;
        double L = 0;  // Nu/N
    };
    auto at = [&](double xi) {
        Point p;
        p.k = circleCoefficients(xi, s.g, in.Rg, in.Eg);
        p.rho = checkedDiv(in.Ra * (p.k.B * s.r - p.k.A * s.eta * s.e0) / in.Rg,
                           p.k.C * s.eta * s.e0 - p.k.D * s.g * s.r);
        const double Nu = 0.95 * p.k.A * s.r * s.r * in.Ra / 1.25 + 0.95 * p.k.C * p.rho * s.r * s.r * in.Rg / 1.25;
        p.L = checkedDiv(Nu, in.N);
        return p;
    };
    auto found = [&](double xi, const Point& p, int round) {
        double rho = p.rho;
        double As = Pi * rho * in.d * in.d / 4;
        if (rho < 0.004) {
            rho = 0.004;
            As = 0.001 * Pi * in.d * in.d;
        }
        As = checkedFinite(As * 10000);
        // More steel than the bound lists no design, raised or not (near a pole of the ratio,
        // as where the bar circle nears the centre, the ratio grows without end).
        const double most = mostSteelArea(in.d);
        if (exceedsLimit(As, most))
            return std::optional<CircleDesign>();
        const double first = As;
        As = areaPassingItsCheck(in, As);
        if (exceedsLimit(As, most))
            return std::optional<CircleDesign>();
        if (As != first)
            rho = As / 10000 / (Pi * in.d * in.d / 4);  // the ratio of the area shown
        CircleDesign d;
        d.bars = barsOf(As);  // from the uncut area
        d.As = floorDecimals(As, 3);
        d.rho = roundHalfUp(rho, 5);
        d.k = cut5(p.k);
        d.xi = floorDecimals(xi, 4);
        d.rounds = round;
        return std::optional<CircleDesign>(d);
    };
    // The last ξ at which the section carried less than N (L < 1), and more.
    std::optional<double> carriesLess, carriesMore;
    double xi = 0.55;
    for (int round = 1; round <= CircleRoundLimit; ++round) {
        if (xi <= 0 || (full && xi >= *full))
            return leastPassingDesign(in, s, round - 1);
        const Point p = at(xi);
        if (std::fabs(p.L - 1) <= 0.001)
            return found(xi, p, round);
        (p.L < 1 ? carriesLess : carriesMore) = xi;
        // The sum of the steps, step by step: the cut of ξ depends on it.
        xi = p.L < 1 ? xi + 0.00156 : xi - 0.002;
    }
    // The steps have gone back and forth across the tolerance band to the cap (where Nu
    // changes fast with ξ, as at a very shallow compression zone): the band lies between the
    // last ξ on either side, and halving that interval finds it.
    if (carriesLess && carriesMore) {
        double less = *carriesLess;
        double more = *carriesMore;
        for (int halving = 1; halving <= BandSearchLimit; ++halving) {
            xi = (less + more) / 2;
            // Halving towards a pole of the ratio (no band) reaches the ξ at which its
            // divisor is 0: the walk has no band there either.
            Point p;
            try {
                p = at(xi);
            } catch (const CalcError&) {
                break;
            }
            if (std::fabs(p.L - 1) <= 0.001)
                return found(xi, p, CircleRoundLimit + halving);
            (p.L < 1 ? less : more) = xi;
        }
    }
    return leastPassingDesign(in, s, CircleRoundLimit);
}

CircleCheck check(const CircleInputs& in, const CircleSection& s)
{
    const double rho = checkedDiv(checkedDiv(4 * in.Ag, Pi * in.d * in.d), 10000);
    const double ee = s.eta * s.e0;
    struct Point {
        CircleCoefficients k;
        double L = 0;  // the eccentricity asked for over the one the section resists at ξ
    };
    auto at = [&](double xi) {
        Point p;
        p.k = circleCoefficients(xi, s.g, in.Rg, in.Eg);
        // The eccentricity the section resists at ξ.
        const double e = checkedDiv(s.r * (p.k.B * in.Ra + p.k.D * rho * s.g * in.Rg),
                                    p.k.A * in.Ra + p.k.C * rho * in.Rg);
        p.L = checkedDiv(ee, e);
        return p;
    };
    auto capacity = [&](double xi, const CircleCoefficients& k, int round) {
        const double r2 = s.r * s.r;
        const double r3 = r2 * s.r;
        const double Nq = 0.95 * k.A * r2 * in.Ra / 1.25 + 0.95 * k.C * rho * r2 * in.Rg / 1.25;
        const double Mq = checkedDiv(0.95 * k.B * r3 * in.Ra / 1.25, s.eta)
                          + checkedDiv(0.95 * k.D * rho * s.g * r3 * in.Rg / 1.25, s.eta);
        CircleCheck c;
        c.k = cut5(k);
        c.xi = floorDecimals(xi, 4);
        c.Nq = floorDecimals(checkedFinite(Nq), 3);
        c.Mq = floorDecimals(checkedFinite(Mq), 3);
        c.rho = floorDecimals(rho, 4);
        c.passes = reachesLimit(c.Nq, in.N);  // on the cut value
        c.rounds = round;
        return c;
    };
    // The last ξ at which the section resisted more eccentricity than asked (L < 1), and
    // less (L > 1).
    std::optional<double> resistsMore, resistsLess;
    // Beyond the depth at which the whole section has yielded the section resists no
    // eccentricity: a force at the centre is carried there; any other lies between the last
    // ξ of the walk and that depth.
    const std::optional<double> full = wholeSectionYieldedDepth(s.g, in.Rg, in.Eg);
    double xi = 0.55;
    int stepped = CircleRoundLimit;
    for (int round = 1; round <= CircleRoundLimit; ++round) {
        if (full && xi >= *full) {
            if (ee == 0)
                return capacity(*full, circleCoefficients(*full, s.g, in.Rg, in.Eg), round);
            resistsLess = *full;
            stepped = round - 1;
            break;
        }
        const Point p = at(xi);
        if (std::fabs(p.L - 1) < 0.001)
            return capacity(xi, p.k, round);
        (p.L < 1 ? resistsMore : resistsLess) = xi;
        xi = p.L < 1 ? xi + 0.02 : xi - 0.0156;
    }
    // The steps have gone back and forth across the tolerance band to the cap without a
    // round inside it, or have reached the depth of the whole section yielded: the band lies
    // between the last ξ on either side, and halving that interval finds it.
    if (resistsMore && resistsLess) {
        double more = *resistsMore;
        double less = *resistsLess;
        for (int halving = 1; halving <= BandSearchLimit; ++halving) {
            xi = (more + less) / 2;
            const Point p = at(xi);
            if (std::fabs(p.L - 1) < 0.001)
                return capacity(xi, p.k, stepped + halving);
            (p.L < 1 ? more : less) = xi;
        }
        // A force so near the centre (η·e0 of a millionth of the diameter or less) that the
        // band lies below the resolution of the coefficients: the capacity at the deepest ξ
        // found at which the section still resists the eccentricity asked (less than at the
        // band, which lies deeper).
        if (stepped < CircleRoundLimit && ee > 0)
            return capacity(more, at(more).k, stepped + BandSearchLimit);
    }
    throw CalcError("the check's iteration reached its cap");
}

}  // namespace

Result<CircleResult> circleCompute(const CircleInputs& in)
{
    const Result<CircleSection> s = circleSection(in);
    if (!s.ok())
        return s.failure();
    CircleResult r;
    r.section = s.value();
    if (in.Ag == 0) {
        r.design = design(in, r.section);
        if (!r.design)
            return notice(CircleCheckInputsMessage);
    } else
        r.check = check(in, r.section);
    return r;
}

}  // namespace kc::bridge::foundations
