/*
 * Computes the transverse distribution coefficients of a beam bridge by treating the ordinates
 * across the deck as a straight line whose tilt is reduced for torsion. solveEccentricPressure
 * checks the input, takes area and inertia from the section calculators, adds the torsion
 * constant, derives the correction factor and then the ordinates, and reads the line at the load
 * resultants. runEccentricPressure prints that solution as text. The numeric helpers report
 * failure by throwing CalcError, which solveEccentricPressure turns into a compute error, so they
 * belong inside its try block.
 */
#include "bridge/distribution/eccentric_pressure_core.h"

#include "bridge/distribution/distribution_messages.h"
#include "bridge/distribution/standard_loads.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kc::bridge::distribution {

namespace {

using sections::ThreeLayerInputs;

constexpr double ShearRatio = 0.425;  // G/E
// Bounds the ordinate table, which grows with the square of the count: 500 rows of 1000 at the
// limit.
constexpr int MostBeams = 1000;
// Bounds the lane loop, which runs once per listed beam with an int counter.
constexpr double MostLanes = 1'000'000;

// The load resultants pushed against the kerb (m from the kerb): one vehicle 0.5 m + 1.8 m/2,
// each further lane half a lane further out for the resultant of all of them; the trailer
// and the crawler half their carriageway (1.0 m + 2.7 m/2, 0.65 m + 3.2 m/2).
constexpr double VehicleResultant = 1.4;
constexpr double ResultantPerLane = load_layout::LaneWidth / 2;

const QString Indent = QStringLiteral("       ");  // seven blanks
constexpr int ColumnWidth = 15;

double cube(double x) { return x * x * x; }

// c·b·t³ of a rectangle as typed.
double rectangleTorsion(double b, double t) { return checkedFinite(sections::funcjs(t, b) * b * cube(t)); }

QString column(const QString& text)
{
    // Text longer than the column is kept whole; the max only stops the blank count from going
    // negative.
    return text + QString(std::max<int>(0, ColumnWidth - int(text.size())), QLatin1Char(' '));
}

}  // namespace

// Uses the closed-cell formulas only when both flanges and both web sums are positive; otherwise
// the section counts as open and the torsion constants of its rectangles are added.
double eccentricTorsion(const ThreeLayerInputs& s)
{
    const double webs = s.b11 + s.b2;
    if (s.bs > 0 && s.bx > 0 && s.b11 > 0 && s.b2 > 0)
        return checkedFinite(sections::boxCellTorsion(s) + sections::boxOverhangTorsion(s));
    double it = 0;
    if (s.bs > 0)
        it += rectangleTorsion(s.bs, s.hs);
    // The web is a rectangle hf long and webs thick. Unlike the flanges, a thickness of exactly 0
    // still goes through the formula.
    if (!(webs < 0))
        it += rectangleTorsion(s.hf, webs);
    if (s.bx > 0)
        it += rectangleTorsion(s.bx, s.hx);
    return checkedFinite(it);
}

// Sums the squares of the doubled beam offsets from the centre, in spacings, over one half of the
// deck: five beams give 4² + 2² + 0² = 20, four give 3² + 1² = 10. One beam or none gives 0, which
// then stands in the divisor of torsionalCorrection.
double eccentricOffsetSum(int beamCount)
{
    double sum = 0;
    for (int i = 1; i <= beamCount; i += 2)
        sum += double(beamCount - i) * double(beamCount - i);
    return sum;
}

double torsionalCorrection(int beamCount, double span, double beamSpacing, double torsion, double inertia)
{
    const double s = eccentricOffsetSum(beamCount);
    // The 6 matches the doubled, one-sided sum: for five beams, 12 times the squared offsets of
    // all beams is 12·(4+1+0+1+4) = 120 = 6·20. Change it together with eccentricOffsetSum.
    const double r = checkedDiv(beamCount * span * span, 6 * beamSpacing * beamSpacing * s);
    // Zero torsion gives exactly 1, the uncorrected line; a larger torsion constant flattens the
    // line towards equal sharing.
    return checkedDiv(1, 1 + ShearRatio * r * checkedDiv(torsion, inertia));
}

std::vector<std::vector<double>> eccentricOrdinates(int beamCount, double beta)
{
    const double n = beamCount;
    const double c = (n + 1) / 2;
    double d = 0;
    for (int j = 1; j <= beamCount; ++j)
        d += (j - c) * (j - c);
    // Only the first half of the beams, with the middle one, gets a row, as the other half mirrors
    // it. Five beams with beta 1 have c = 3 and d = 10, so row 1 runs from 0.2 + 4/10 = 0.6 down
    // to −0.2 and sums to 1.
    std::vector<std::vector<double>> eta((beamCount + 1) / 2, std::vector<double>(beamCount));
    for (int i = 1; i <= int(eta.size()); ++i)
        for (int j = 1; j <= beamCount; ++j)
            eta[i - 1][j - 1] = checkedFinite(1 / n + checkedDiv(beta * (c - i) * (c - j), d));
    return eta;
}

EccentricCoefficients eccentricCoefficients(double centreOrdinate, double slope, const EccentricInputs& in)
{
    const double bb = in.carriageway;
    // The eccentricity e is measured from the deck centre, positive towards beam 1.
    auto at = [&](double e) { return checkedFinite(centreOrdinate + slope * e); };
    EccentricCoefficients k;
    if (in.kinds.crowd) {
        const double e = (bb + in.sidewalk) / 2;
        // The far sidewalk is loaded only if it adds to the beam; both sides then sum to twice the
        // centre ordinate. With centre 0.2 and e = 4, slope 0.03 gives 0.08 on the far side and
        // the result 0.4; slope 0.1 gives −0.2 there, so only the near 0.6 counts.
        k.crowd = at(-e) > 0 ? 2 * centreOrdinate : at(e);
    }
    if (in.kinds.vehicles) {
        if (in.lanes > MostLanes)
            throw CalcError("too many lanes");
        // Every lane count is tried, because the reduction factor can let fewer lanes govern. A
        // fractional limit of 2.5 tries 1 and 2.
        for (int n = 1; n <= in.lanes; ++n) {
            // Counts above MaxLanes reuse the factor of MaxLanes.
            const double xi = laneReduction(std::min(n, load_layout::MaxLanes)).factor;
            // On a straight line, n times the ordinate at the resultant equals the sum of the
            // ordinates of n lanes.
            const double v = n * xi * at(bb / 2 - VehicleResultant - ResultantPerLane * (n - 1));
            if (v > k.vehicles)
                k.vehicles = v;
        }
    }
    if (in.kinds.trailer)
        k.trailer = at((bb - load_layout::TrailerCarriageway) / 2);
    if (in.kinds.crawler)
        k.crawler = at((bb - load_layout::CrawlerCarriageway) / 2);
    return k;
}

QString eccentricCoefficientText(double coefficient)
{
    return numberText(lenientNumber(formatMask(coefficient, QStringLiteral("#0.00000"))));
}

Result<EccentricSolution> solveEccentricPressure(const EccentricInputs& in)
{
    if (in.kinds.count() == 0)
        return notice(EccentricChooseLoadMessage);
    // The checks in the method's order: the layers, then AA, N, B1 and HF; the centroid's
    // division (areas cancelling to zero) fails only after both.
    std::optional<sections::SectionOutcome> area;
    try {
        area = sections::threeLayerAreaAndInertia(in.section);
    } catch (const CalcError&) {
    }
    // A result that is present but failed is an input problem of the layers and is passed on
    // unchanged.
    if (area && !*area)
        return area->failure();
    if (in.beamSpacing == 0 || in.beamCount == 0 || in.section.b11 == 0 || in.section.hf == 0)
        return inputError(EccentricZeroInputMessage);
    // Must precede the cast to int, which would silently drop a fraction.
    if (in.beamCount != std::floor(in.beamCount))
        return inputError(WholeBeamCountMessage);
    try {
        if (!area)
            throw CalcError("section area zero");
        if (in.beamCount > MostBeams)
            throw CalcError("more beams than the ordinate table holds");
        // The limit above keeps the cast in range, and a negative count becomes 0.
        const int n = static_cast<int>(std::max(in.beamCount, 0.0));
        EccentricSolution sol;
        sol.section.area = (*area)->area;
        sol.section.centroid = (*area)->centroid;
        sol.section.inertia = (*area)->inertia;
        sol.section.torsion = eccentricTorsion(in.section);
        sol.offsetSum = eccentricOffsetSum(n);
        sol.beta = torsionalCorrection(n, in.span, in.beamSpacing, sol.section.torsion, sol.section.inertia);
        sol.ordinates = eccentricOrdinates(n, sol.beta);
        for (const std::vector<double>& eta : sol.ordinates) {
            // The mean of the outer ordinates is the line's value at the deck centre, 1/n by
            // symmetry.
            const double centre = (eta.front() + eta.back()) / 2;
            // Dividing by the distance between the outer beams gives the slope per metre: 0.6 and
            // −0.2 over four spacings of 2 m give 0.1.
            const double slope = checkedDiv(eta.front() - eta.back(), in.beamSpacing * (n - 1));
            sol.beams.push_back(eccentricCoefficients(centre, slope, in));
        }
        return sol;
    } catch (const CalcError&) {
        return computeError(DistributionComputeErrorMessage);
    }
}

Outcome runEccentricPressure(const EccentricInputs& in)
{
    const Result<EccentricSolution> solved = solveEccentricPressure(in);
    if (!solved)
        return solved.failure();
    const ThreeLayerInputs& s = in.section;
    auto echo = [](const QString& label, double value) { return Indent + label + numberText(value); };
    QStringList out;
    out << QString() << QString()
        << Indent + QStringLiteral("————修正的偏心压力法（刚性横梁法）计算梁桥的横向分布系数————") << QString()
        << Indent + QStringLiteral("原始数据:") << QString() << echo(QStringLiteral("人行道宽度(m)RR＝"), in.sidewalk)
        << echo(QStringLiteral("行车道宽度(m)BB="), in.carriageway) << echo(QStringLiteral("梁间距(m)AA="), in.beamSpacing)
        << echo(QStringLiteral("计算跨径(m)LL="), in.span) << echo(QStringLiteral("梁片(片)N="), in.beamCount)
        << echo(QStringLiteral("车道数C0="), in.lanes) << echo(QStringLiteral("荷载个数M="), in.kinds.count())
        << echo(QStringLiteral("梁上翼缘宽度(m)BS="), s.bs) << echo(QStringLiteral("上翼缘平均厚度(m)HS="), s.hs)
        << echo(QStringLiteral("两个最外侧腹板之和(m)B1="), s.b11)
        << echo(QStringLiteral("室与室之间的腹板之和(m)B2="), s.b2) << echo(QStringLiteral("腹板高度(m)HF="), s.hf)
        << echo(QStringLiteral("下翼缘底板宽度(m)BX="), s.bx) << echo(QStringLiteral("下翼缘底板平均厚度(m)HX="), s.hx)
        << QString()
        << Indent + QStringLiteral("MR表示人群荷载、MQ表示汽车荷载、MG表示挂车荷载、ML表示履带车荷载的横向分布系数");
    QString heading = Indent + QStringLiteral("梁号");
    for (const char* name : {"MR", "MQ", "MG", "ML"})
        heading += QString(12, QLatin1Char(' ')) + QLatin1String(name);
    out << heading;
    // Lists only the beams solved, so five beams print three lines.
    for (std::size_t i = 0; i < solved->beams.size(); ++i) {
        const EccentricCoefficients& k = solved->beams[i];
        out << Indent + numberText(double(i + 1)) + QString(8, QLatin1Char(' '))
                   + column(eccentricCoefficientText(k.crowd)) + column(eccentricCoefficientText(k.vehicles))
                   + column(eccentricCoefficientText(k.trailer)) + eccentricCoefficientText(k.crawler);
    }
    return out;
}

}  // namespace kc::bridge::distribution
