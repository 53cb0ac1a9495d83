/*
 * Computes the section properties of a prestressed member from the window's texts and formats them
 * for its list and report. A run turns the texts into numbers, sums the template's elements about
 * the lower edge, corrects the sums for holes or weighted steel, and shifts them to each centroid
 * before taking the first moments. Number and arithmetic errors travel as CalcError and become a
 * failed run inside runPrestressed, whereas the report guard lets them through. The report repeats
 * the texts as typed, so it needs the boxes that produced the list lines.
 */
#include "bridge/sections/prestressed_section.h"

#include "bridge/sections/material_tables.h"
#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "common/number_rules.h"

#include <cmath>

namespace kc::bridge::sections {

namespace {

struct Element {
    double area = 0;
    double y = 0;        // centroid height above the lower edge
    double inertia = 0;  // own inertia about its horizontal centroidal axis
};

// Takes the area ready-made: with area = b·h, area·h²/12 is the usual b·h³/12.
Element rectangle(double area, double y, double height)
{
    return {area, y, area * height * height / 12};
}

// With area = b·h/2, area·h²/18 equals b·h³/36. The height enters squared, so a negative height
// difference makes both area and inertia negative and the triangle subtracts.
Element triangle(double area, double y, double height)
{
    return {area, y, area * height * height / 18};
}

// The thirteen elements of the template; index 12 is the web.
std::array<Element, 13> templateElements(const PrestressedTemplate& t)
{
    const auto& b = t.b;
    const auto& h = t.h;
    const double hh = t.hh;
    // Top flange parts are pairs of a rectangle as thick as the outer end and a triangle down to
    // the inner end. In the sample, B2 = 0.71, H1 = 0.08 and H2 = 0.18 give a triangle of
    // 0.71·0.1/2 = 0.0355 whose centroid lies (2·0.08 + 0.18)/3 = 0.1133 below the top. The web
    // must stay last, because firstMoments leaves it out by index.
    return {{
        rectangle(b[1] * h[0], hh - h[0] / 2, h[0]),
        triangle(b[1] * (h[1] - h[0]) / 2, hh - (2 * h[0] + h[1]) / 3, h[1] - h[0]),
        rectangle(b[2] * h[1], hh - h[1] / 2, h[1]),
        triangle(b[2] * (h[2] - h[1]) / 2, hh - (2 * h[1] + h[2]) / 3, h[2] - h[1]),
        rectangle(b[4] * h[4], hh - h[4] / 2, h[4]),
        triangle(b[4] * (h[3] - h[4]) / 2, hh - (2 * h[4] + h[3]) / 3, h[3] - h[4]),
        rectangle(b[5] * h[5], hh - h[5] / 2, h[5]),
        triangle(b[5] * (h[4] - h[5]) / 2, hh - (2 * h[5] + h[4]) / 3, h[4] - h[5]),
        triangle(b[6] * h[6] / 2, h[8] + h[6] / 3, h[6]),
        triangle(b[7] * h[7] / 2, h[9] + h[7] / 3, h[7]),
        rectangle(b[8] * h[8], h[8] / 2, h[8]),
        rectangle(b[9] * h[9], h[9] / 2, h[9]),
        rectangle(b[3] * hh, hh / 2, hh),
    }};
}

// A duct group's area in a section: the holes (net, subtracted) or the weighted steel
// (transformed, added).
struct GroupArea {
    double area = 0;
    double y = 0;
};

// SA, S0 and SB of the net (sign −1, hole areas) or transformed (sign +1, steel areas)
// section about its centroid c.
void firstMoments(SectionRow& row, const std::array<Element, 13>& elements, const PrestressedTemplate& t,
                  const std::vector<GroupArea>& groups, double sign, double yA, double yB)
{
    // The row's centroid must already be set; the moments are taken about it, so net and
    // transformed sections differ even for the same concrete.
    const double c = row.centroid;
    const double b3 = t.b[3];
    const double hh = t.hh;
    double sa = 0;
    double s0 = 0;
    double sb = 0;
    // These elements count whole or not at all, by the height of their centroid; only the web,
    // left out here, is cut at the level.
    for (int i = 0; i < 12; ++i) {
        const Element& p = elements[i];
        if (p.y > yA)
            sa += p.area * (p.y - c);
        if (p.y >= c)
            s0 += p.area * (p.y - c);
        if (p.y <= yB)
            sb += p.area * (c - p.y);
    }
    // Each web term is the area of the cut piece times the distance from its middle to the
    // centroid. In the sample yA = 1.57, so the upper piece is 0.16·0.18 with its middle at 1.66.
    sa += b3 * (hh - yA) * ((hh + yA) / 2 - c);
    s0 += b3 * (hh - c) * (hh - c) / 2;
    sb += b3 * yB * (c - yB / 2);
    for (const GroupArea& g : groups) {
        if (g.y >= yA)
            sa += sign * g.area * (g.y - c);
        if (g.y >= c)
            s0 += sign * g.area * (g.y - c);
        if (g.y <= yB)
            sb += sign * g.area * (c - g.y);
    }
    row.sa = checkedFinite(sa);
    row.s0 = checkedFinite(s0);
    row.sb = checkedFinite(sb);
}

QString valueLine(const SectionRow& r)
{
    const QString sp = QStringLiteral(" ");
    return numberText(roundHalfUp(r.area, 5)) + sp + numberText(roundHalfUp(r.centroid, 5)) + sp
           + numberText(roundHalfUp(r.inertia, 6)) + sp + sp + numberText(roundHalfUp(r.sa, 5)) + sp
           + numberText(roundHalfUp(r.s0, 5)) + sp + numberText(roundHalfUp(r.sb, 5));
}

const QString BlankLine26 = QString(26, QLatin1Char(' '));
const QString ReportIndent = QStringLiteral("    ");
constexpr int DuctNumberSlots = 100;  // the duct text is cut into at most 99 fields
constexpr int MaxGroups = 25;

}  // namespace

PrestressedResults computePrestressedSection(const PrestressedInputs& in)
{
    const PrestressedTemplate& t = in.shape;
    PrestressedResults res;
    // One is taken off because the gross outline already counts concrete where the steel lies. The
    // sample has 190000/33000 − 1 = 4.7576.
    res.modularRatioLessOne = checkedDiv(in.ey, in.eh) - 1;
    const double ne1 = res.modularRatioLessOne;

    const std::array<Element, 13> elements = templateElements(t);
    double grossArea = 0;
    double sb = 0;  // first moment about the lower edge
    double ib = 0;  // inertia about the lower edge
    for (const Element& p : elements) {
        grossArea += p.area;
        sb += p.area * p.y;
        // Parallel axis theorem: own inertia plus area times squared height, so that all parts can
        // be added about one common axis.
        ib += p.inertia + p.area * p.y * p.y;
    }

    std::vector<GroupArea> holes;
    std::vector<GroupArea> steel;
    double holeArea = 0, holeMoment = 0, holeInertia = 0;
    double steelArea = 0, steelMoment = 0, steelInertia = 0;
    for (const DuctGroup& g : in.groups) {
        // Circle area π/4·d² for all ducts of the group: 0.05 m and 3 ducts give 0.00589 m².
        const double a = 0.7854 * g.diameter * g.diameter * g.count;
        const double tj = ne1 * g.count * g.steelArea;
        holes.push_back({a, g.height});
        steel.push_back({tj, g.height});
        holeArea += a;
        holeMoment += a * g.height;
        holeInertia += 0.04909 * std::pow(g.diameter, 4) * g.count + a * g.height * g.height;
        steelArea += tj;
        steelMoment += tj * g.height;
        // Unlike the holes, the steel adds no inertia of its own, only its area times squared
        // height.
        steelInertia += tj * g.height * g.height;
    }

    SectionRow& m = res.gross;
    SectionRow& j = res.net;
    SectionRow& o = res.transformed;
    // Areas, then centroids, then inertias, then first moments: each step reads the one before.
    // The sample's gross area is 0.5126, its net area 0.49886 and its transformed area 0.52825.
    m.area = checkedFinite(grossArea);
    j.area = checkedFinite(grossArea - holeArea);
    o.area = checkedFinite(grossArea + steelArea);
    m.centroid = checkedDiv(sb, m.area);
    j.centroid = checkedDiv(sb - holeMoment, j.area);
    o.centroid = checkedDiv(sb + steelMoment, o.area);
    // Moves the inertia from the lower edge to the centroid by taking off A·y², with each
    // section's own area and centroid.
    m.inertia = checkedFinite(ib - m.area * m.centroid * m.centroid);
    j.inertia = checkedFinite((ib - holeInertia) - j.area * j.centroid * j.centroid);
    o.inertia = checkedFinite((ib + steelInertia) - o.area * o.centroid * o.centroid);

    res.levelA = t.h[2] >= t.h[3] ? t.hh - t.h[2] : t.hh - t.h[3];
    res.levelB = t.h[6] + t.h[8] > t.h[7] + t.h[9] ? t.h[6] + t.h[8] : t.h[7] + t.h[9];
    // The gross row is not passed on, so its SA, S0 and SB keep their zeros.
    firstMoments(j, elements, t, holes, -1, res.levelA, res.levelB);
    firstMoments(o, elements, t, steel, +1, res.levelA, res.levelB);
    return res;
}

QStringList prestressedListHeading()
{
    return {QStringLiteral("MJO   A--A   Y--Y   I--I   SA--SA   S0--S0   SB--SB"), BlankLine26};
}

QStringList prestressedListLines(const PrestressedResults& r)
{
    QStringList lines = prestressedListHeading();
    // The blank in "NN= 1" comes from numberText, not from the literal.
    lines << QStringLiteral("NN=") + numberText(1);
    lines << QStringLiteral("M---M") << valueLine(r.gross);
    lines << QStringLiteral("J---J") << valueLine(r.net);
    lines << QStringLiteral("O---O") << valueLine(r.transformed);
    lines << BlankLine26;
    return lines;
}

const QStringList& prestressedHintLines()
{
    static const QStringList lines = {
        QStringLiteral("预应力管道的特征数组按："),
        QStringLiteral("   孔道直径，"),
        QStringLiteral("   本类个数，"),
        QStringLiteral("   形心到结构下边缘的距离，"),
        QStringLiteral("   本类钢束面积"),
        QStringLiteral("输入。单位为m或m2。"),
    };
    return lines;
}

const QStringList& prestressedConcreteGrades()
{
    static const QStringList grades = {QStringLiteral("25号"), QStringLiteral("30号"), QStringLiteral("40号"),
                                       QStringLiteral("50号"), QStringLiteral("60号")};
    return grades;
}

// The group count and the duct text belong together: 3 groups need 12 numbers. B1 and B5 are 0, so
// the outer flange elements have no area.
PrestressedBoxes prestressedSample()
{
    PrestressedBoxes s;
    s.steelType = QStringLiteral("钢绞线");
    s.concreteGrade = QStringLiteral("40号");
    s.groupCount = numberTextTrimmed(3);
    s.height = numberTextTrimmed(1.75);
    s.ductText = QStringLiteral("0.05,3,0.075,0.00047,0.05,3,0.165,0.00047,0.05,1,0.255,0.00047");
    s.widths = {QStringLiteral("0"),   QStringLiteral("0.71"), QStringLiteral("0.16"),
                QStringLiteral("0.71"), QStringLiteral("0"),   QStringLiteral("0.1"),
                QStringLiteral("0.1"),  QStringLiteral("0.1"), QStringLiteral("0.1")};
    s.heights = {QStringLiteral("0"),   QStringLiteral("0.08"), QStringLiteral("0.18"), QStringLiteral("0.18"),
                 QStringLiteral("0.08"), QStringLiteral("0"),   QStringLiteral("0.1"),  QStringLiteral("0.1"),
                 QStringLiteral("0.19"), QStringLiteral("0.19")};
    return s;
}

namespace {

// One field of a duct text as a number. A separator at the very end of the text stays in
// the last field: it ends the list and is no part of the number.
double ductField(QString field)
{
    // "0.05,3," ends in the field "3,", which is read as 3.
    if (field.endsWith(QLatin1Char(',')) || field.endsWith(QChar(u'，')))
        field.chop(1);
    return lenientNumber(field);
}

}  // namespace

std::vector<double> ductNumbers(const QString& ductText)
{
    const QStringList fields = splitPieces(ductText);
    // Counts every field, including empty ones and those after the first empty one, before any is
    // converted.
    if (fields.size() >= DuctNumberSlots)
        throw CalcError("duct text of 100 or more fields");
    std::vector<double> numbers;
    for (const QString& field : fields) {
        // "0.05,,3" therefore yields only 0.05.
        if (field.isEmpty())
            break;
        numbers.push_back(ductField(field));
    }
    return numbers;
}

PrestressedRun runPrestressed(const PrestressedBoxes& boxes)
{
    // Every early return below reports a failure, because only the end of the try block clears it.
    PrestressedRun run;  // failed until it completes
    const double ey = prestressingSteelModulus(boxes.steelType);
    if (!prestressedConcreteGrades().contains(boxes.concreteGrade))
        return run;  // Eh undetermined: the list stays empty
    // Each accepted grade is also in the concrete table, so the optional holds a value here. A
    // grade added to the accepted list needs a table row as well.
    const double eh = concreteGradeByText(boxes.concreteGrade)->eh;

    run.listLines = prestressedListHeading();
    try {
        PrestressedInputs in;
        in.ey = ey;
        in.eh = eh;
        const double groupValue = lenientNumber(boxes.groupCount);
        // 2.7 is taken as 2 groups, and 0.5 as none.
        const double groupCount = std::floor(groupValue);
        in.shape.hh = lenientNumber(boxes.height);
        // Tested before the conversion to int, which is undefined for a value out of range.
        if (groupCount > MaxGroups)
            return run;
        if (groupCount >= 1) {
            const int g = static_cast<int>(groupCount);
            const std::vector<double> numbers = ductNumbers(boxes.ductText);
            // Surplus numbers are ignored, so 12 numbers with 2 groups use the first 8, but the
            // rest must still be readable or ductNumbers throws.
            if (static_cast<int>(numbers.size()) < 4 * g)
                return run;  // missing duct numbers: an input error
            for (int k = 0; k < g; ++k)
                in.groups.push_back({numbers[4 * k], numbers[4 * k + 1], numbers[4 * k + 2], numbers[4 * k + 3]});
        }
        // The width boxes start at index 0 for B1 while b starts at 1; the heights use the same
        // index on both sides.
        for (int i = 1; i <= 9; ++i)
            in.shape.b[i] = lenientNumber(boxes.widths[i - 1]);
        for (int i = 0; i <= 9; ++i)
            in.shape.h[i] = lenientNumber(boxes.heights[i]);
        // The lines are formatted before the failure is cleared, so an error in formatting also
        // fails the run.
        const QStringList lines = prestressedListLines(computePrestressedSection(in));
        run.listLines = lines;
        run.failure.reset();
    } catch (const CalcError&) {
        run.listLines = prestressedListHeading();
    }
    return run;
}

bool prestressedReportGuard(const PrestressedBoxes& boxes, bool resultsShown)
{
    // Without results no box is read, so a bad text cannot throw then. The group count is compared
    // unfloored, and a successful run with a count of 0 is still not reported.
    return resultsShown && lenientNumber(boxes.groupCount) != 0 && lenientNumber(boxes.height) != 0
           && ductField(splitPieces(boxes.ductText).value(0)) != 0;  // the list's first number
}

QStringList prestressedReport(const PrestressedBoxes& boxes, const QStringList& listLines)
{
    QStringList r;
    r << QString() << ReportIndent + QStringLiteral("～～～～～～预应力砼构件几何性质～～～～～～") << QString()
      << ReportIndent + QStringLiteral("输入数据：") << QString();
    r << ReportIndent + QStringLiteral("预应力筋等级 ＝") + boxes.steelType;
    r << ReportIndent + QStringLiteral("混凝土等级   ＝") + boxes.concreteGrade;
    r << ReportIndent + QStringLiteral("钢束的排数   ＝") + boxes.groupCount;
    r << ReportIndent + QStringLiteral("截面高度HH(m)＝") + boxes.height;
    r << ReportIndent + QStringLiteral("预应力管道的特征数组：") + boxes.ductText;
    // The number goes into the label before the box text is appended, so a "%1" typed in a box
    // stays as typed.
    for (int i = 1; i <= 9; ++i)
        r << ReportIndent + QStringLiteral("B%1(m)＝").arg(i) + boxes.widths[i - 1];
    for (int i = 0; i <= 9; ++i)
        r << ReportIndent + QStringLiteral("H%1(m)＝").arg(i) + boxes.heights[i];
    r << ReportIndent << ReportIndent + QStringLiteral("计算结果：") << QString();
    for (const QString& line : listLines)
        r << ReportIndent + line;
    r << QString();
    return r;
}

}  // namespace kc::bridge::sections
