/*
 * Runs one joint-plate calculation and lays its results out as lines of text. Control passes from
 * checks on the input numbers to the lane count and grid size, then to the joint stiffness, the
 * influence ordinates and the placement of the loads on them. The sheet grows in step with the
 * computation, because the writing helpers append to one shared list. A CalcError ends the run as
 * a returned failure, and a sheet begun before it is dropped with the local results. The sheet
 * shows cut or rounded numbers, while the computation goes on with the full values.
 */
#include "bridge/distribution/joint_plate_core.h"

#include "bridge/distribution/distribution_messages.h"
#include "bridge/distribution/joint_plate_placement.h"
#include "bridge/distribution/standard_loads.h"
#include "common/calc_error.h"
#include "common/number_rules.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace kc::bridge::distribution {

namespace {

const QString Indent = QStringLiteral("       ");  // seven blanks

QString nt(double x) { return numberText(x); }

// The coefficients are cut, not rounded, to five decimals.
constexpr int CoefficientDecimals = 5;
constexpr int CoefficientCellWidth = 15;
// The ordinates are printed rounded to four decimals.
constexpr int OrdinateDecimals = 4;

// The lane count stays unset for failures in the input checks; a failure in the later computation
// passes its text along, so the caller still gets it.
JointPlateRun failed(const Failure& failure, std::optional<QString> laneCountText = std::nullopt)
{
    JointPlateRun run;
    run.laneCountText = std::move(laneCountText);
    run.result = failure;
    return run;
}

void writeInputEcho(QStringList& out, const JointPlateInputs& in, double lanes)
{
    const JointPlateSectionData& b = in.beams;
    out << QString() << Indent + QStringLiteral("原始数据：") << Indent + QStringLiteral("车道数NN=") + nt(lanes)
        << Indent + QStringLiteral("桥面宽度(m)BB=") + nt(in.deckWidth)
        << Indent + QStringLiteral("单侧人行道宽度(m)RB=") + nt(in.sidewalk)
        << Indent + QStringLiteral("梁的上翼缘宽度(m)C=") + nt(b.beamSpacing)
        << Indent + QStringLiteral("荷载类型个数SH=") + nt(double(in.loadClassCodes.size()))
        << Indent + QStringLiteral("主梁根数N=") + nt(b.beamCount)
        << Indent + QStringLiteral("翼缘悬臂长度(m)D1=") + nt(b.overhang);
    // Each branch lists the values jointStiffness reads for that section. The cross-beam values
    // are echoed for hinged joints too, although they enter β with rigid joints alone.
    if (b.section == DistributionSection::Support) {
        out << Indent + QStringLiteral("支点截面的横向分布系数LD=") + nt(sectionFlag(b))
            << Indent + QStringLiteral("端横梁的抗弯模量EE=") + nt(b.endBeamModulus)
            << Indent + QStringLiteral("端横梁的抗弯惯矩I0=") + nt(b.endBeamInertia)
            << Indent + QStringLiteral("橡胶支座的抗压模量EX=") + nt(b.bearingModulus)
            << Indent + QStringLiteral("支座的长度(m)A0=") + nt(b.bearingLength)
            << Indent + QStringLiteral("支座的宽度(m)B0=") + nt(b.bearingWidth)
            << Indent + QStringLiteral("支座的厚度(m)H0=") + nt(b.bearingThickness);
    } else {
        out << Indent + QStringLiteral("跨中截面的横向分布系数LD=") + nt(sectionFlag(b))
            << Indent + QStringLiteral("主梁计算跨径(m)LL=") + nt(b.span)
            << Indent + QStringLiteral("翼缘板厚度(m)H1=") + nt(b.flangeThickness)
            << Indent + QStringLiteral("主梁纵向抗弯惯矩(m4)II=") + nt(b.bendingInertia)
            << Indent + QStringLiteral("主梁横向抗扭惯矩(m4)IT=") + nt(b.torsionInertia)
            << Indent + QStringLiteral("中横梁的中矩(m)ZJ=") + nt(b.crossBeamSpacing)
            << Indent + QStringLiteral("中横梁的上翼缘厚度(m)ZH=") + nt(b.crossBeamFlange)
            << Indent + QStringLiteral("中横梁的肋高(m)ZG=") + nt(b.crossBeamRibHeight)
            << Indent + QStringLiteral("中横梁的肋宽(m)ZY=") + nt(b.crossBeamRibWidth);
    }
}

// Writes one block per loaded beam, the middle one included: five beams give floor(2.5 + 0.5) = 3
// blocks of five ordinates. Rounding touches the text alone, so the placement still works with the
// full values.
void writeOrdinates(QStringList& out, const std::vector<std::vector<double>>& z)
{
    out << Indent + QStringLiteral("------------* * * *  横向分布影响线坐标  * * * *-------------");
    for (std::size_t k = 0; k < z.size(); ++k) {
        out << Indent + QStringLiteral("梁板号N1=") + nt(double(k + 1));
        QString line = Indent;
        for (std::size_t i = 0; i < z[k].size(); ++i)
            line += QStringLiteral("Z") + nt(double(i + 1)) + QStringLiteral("=") +
                    nt(roundHalfUp(z[k][i], OrdinateDecimals)) + QStringLiteral("   ");
        out << line;
    }
    out << QString();
}

void writeTableHeading(QStringList& out, const std::vector<int>& codes)
{
    // The legend names every class by its code and short name, five to the first line.
    QStringList legend;
    for (const LoadClass& c : loadClasses())
        legend << QStringLiteral("M%1（%2）").arg(c.code).arg(c.shortName);
    out << Indent + QStringLiteral("------------* * * * 荷载分布系数 * * * *------------") << QString()
        << Indent + legend.mid(0, 5).join(QStringLiteral("、")) << Indent + legend.mid(5).join(QStringLiteral("、"))
        << QString();
    // Every code given gets a column, unknown and repeated ones too, which keeps the heading in
    // step with the columns of the table.
    QString heading = Indent + QStringLiteral("梁号NI#   ");
    for (int code : codes)
        heading += QStringLiteral("M") + nt(code) + QString(12, QLatin1Char(' '));
    out << heading;
}

}  // namespace

double impactFactor(double span)
{
    return floorDecimals(unroundedImpactFactor(span), CoefficientDecimals);
}

// The branches meet at their limits: 1.3375 − 0.0375 = 1.3 at 5 m and 1.3375 − 0.3375 = 1.0 at 45
// m, so the factor does not jump. Zero and negative spans take the first branch.
double unroundedImpactFactor(double span)
{
    double factor;
    if (span <= 5)
        factor = 1.3;
    else if (span < 45)
        factor = 1.3375 - 0.0075 * span;
    else
        factor = 1.0;
    return factor;
}

QString coefficientCell(double coefficient)
{
    const QString text = numberText(floorDecimals(coefficient, CoefficientDecimals));
    // A text of nine or more characters (a magnitude of 10 or more) keeps one blank, so
    // that the next cell stays apart from it.
    const int pad = std::max<int>(1, CoefficientCellWidth - int(text.size()));
    // A text of 5 characters gets 10 blanks; from 14 characters on it gets just one, and beyond
    // that the cell grows wider than 15.
    return text + QString(pad, QLatin1Char(' '));
}

JointPlateRun runJointPlate(const JointPlateInputs& in)
{
    const JointPlateSectionData& b = in.beams;

    // The span is required for the support section too: the stiffness does not use it there, but
    // the impact factor does.
    if (b.span == 0 || b.beamSpacing == 0 || b.beamCount == 0)
        return failed(inputError(JointPlateMissingInputMessage));
    // A NaN is turned away here as well, since it does not equal its own floor. The range is
    // tested later and counts as a compute error.
    if (b.beamCount != std::floor(b.beamCount))
        return failed(inputError(JointPlateWholeBeamCountMessage));

    // An unknown code keeps its slot as a null pointer, so that index t means the same column
    // here, in the codes and in the table. The kinds list leaves it out and may hold duplicates.
    std::vector<const LoadClass*> classes;
    std::vector<LoadKind> kinds;
    for (int code : in.loadClassCodes) {
        const LoadClass* c = loadClassByCode(code);
        classes.push_back(c);
        if (c)
            kinds.push_back(c->kind);
    }

    double lanes = 0;
    double pointCount = 0;
    try {
        lanes = laneCount(in.deckWidth, in.sidewalk);
        pointCount = deckGridPointCount(in.deckWidth);
        // Tests the outermost load positions before any influence line exists, so a load beyond
        // the deck is reported as an input error and not as the CalcError that reading the line
        // there would throw.
        if (!placementStaysOnDeck(kinds, in.deckWidth, in.sidewalk, lanes, pointCount))
            return failed(inputError(JointPlateLoadOutsideDeckMessage));
    } catch (const CalcError&) {
        return failed(computeError(JointPlateComputeErrorMessage));
    }

    // Formed ahead of the second try block because its handler needs the text.
    const QString laneCountText = nt(lanes);
    JointPlateResults results;
    try {
        QStringList& out = results.sheet;
        out << QString() << Indent + QStringLiteral("————————刚（铰）接板（梁）法工程项目计算书——————————");
        writeInputEcho(out, in, lanes);

        const JointStiffness stiffness = jointStiffness(b);
        out << QString() << Indent + QStringLiteral("Y=") + nt(stiffness.equationFlag) << QString();

        // Must come before the cast: converting a double that does not fit an int is undefined,
        // and an infinite count passes the whole-number test above.
        if (b.beamCount < 2 || b.beamCount > 50)
            throw CalcError("beam count outside 2 … 50");
        const int beamCount = static_cast<int>(b.beamCount);
        const std::vector<std::vector<double>> z = influenceOrdinates(beamCount, stiffness);
        writeOrdinates(out, z);

        writeTableHeading(out, in.loadClassCodes);
        // The grid size is still a double here and is bounded before its cast; a 12 m deck gives
        // 12/0.05 + 1 = 241 points.
        if (pointCount < 0 || pointCount > DeckGridRoom)
            throw CalcError("deck wider than the grid");
        const DeckPlacement deck{in.deckWidth, in.sidewalk, lanes, static_cast<int>(pointCount)};

        // CoefficientTable, beam by beam, and the largest entry of each group (0 when the
        // group has no entry above 0).
        double largest[3] = {0, 0, 0};
        std::vector<std::vector<double>> table(z.size(), std::vector<double>(classes.size(), 0.0));
        for (std::size_t k = 0; k < z.size(); ++k) {
            const DeckInfluenceLine line(z[k], in.deckWidth, b.beamSpacing, deck.pointCount);
            // Only the kind enters the placement: each kind is placed once per beam.
            std::optional<double> byKind[4];
            for (std::size_t t = 0; t < classes.size(); ++t) {
                if (!classes[t])
                    continue;
                // Two classes of the same kind share one placement. The optional tells "not placed
                // yet" from a coefficient of 0, and the array starts empty for each beam because
                // the influence line changes.
                std::optional<double>& placed = byKind[static_cast<int>(classes[t]->kind)];
                if (!placed)
                    placed = loadCoefficient(classes[t]->kind, line, deck);
                const double e = *placed;
                table[k][t] = e;
                // Kind selects the placement, group selects the maximum, so one coefficient can
                // feed several groups. The enum values serve as indexes: a new kind or group needs
                // a larger array.
                double& group = largest[static_cast<int>(classes[t]->group)];
                if (e > group)
                    group = e;
            }
        }

        out << QString();
        for (std::size_t k = 0; k < table.size(); ++k) {
            QString row = Indent + nt(double(k + 1)) + QString(5, QLatin1Char(' '));
            for (double e : table[k])
                row += coefficientCell(e);
            out << row;
        }
        out << QString();

        // The cut comes after the maximum is found, and a group without ticked classes shows 0.
        results.crowdText = nt(floorDecimals(largest[static_cast<int>(LoadGroup::Crowd)], CoefficientDecimals));
        results.designText = nt(floorDecimals(largest[static_cast<int>(LoadGroup::Design)], CoefficientDecimals));
        results.checkingText = nt(floorDecimals(largest[static_cast<int>(LoadGroup::Checking)], CoefficientDecimals));
        results.impactText = nt(impactFactor(b.span));
        out << Indent + QStringLiteral("最大横向分布系数：") << Indent + QStringLiteral("人群荷载mr=") + results.crowdText
            << Indent + QStringLiteral("计算荷载mq=") + results.designText
            << Indent + QStringLiteral("验算荷载mg=") + results.checkingText
            << Indent + QStringLiteral("冲击系数μ=") + results.impactText << QString();
    } catch (const CalcError&) {
        return failed(computeError(JointPlateComputeErrorMessage), laneCountText);
    }
    JointPlateRun run;
    run.laneCountText = laneCountText;
    run.result = std::move(results);
    return run;
}

}  // namespace kc::bridge::distribution
