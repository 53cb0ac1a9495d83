// Prestressed section properties: the worked sample, the duct text, the material tables,
// the failures and the report block.
#include "bridge/sections/material_tables.h"
#include "bridge/sections/prestressed_section.h"
#include "common/calc_error.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::bridge::sections;

namespace {

// A run of 26 blanks that the list holds twice in a successful run, right under the heading and
// again as the last row. Lists are compared as exact text, so one blank more or less fails the
// comparison.
const QString Blank26 = QString(26, QLatin1Char(' '));
// Column titles of the result list. In the value rows the numbers stand in the order area,
// centroid height, inertia, SA, S0, SB.
const QString Heading = QStringLiteral("MJO   A--A   Y--Y   I--I   SA--SA   S0--S0   SB--SB");

// Boxes for an outline whose left and right halves match, with a group count of 0, so the duct
// text can stay empty. Each flange is given in three depths: 0.06 at the tip (H0, H5), 0.1 at the
// next break (H1, H4) and 0.2 at the web (H2, H3). Tests copy the result and change single boxes.
PrestressedBoxes symmetricTemplate()
{
    PrestressedBoxes b;
    b.steelType = QStringLiteral("钢绞线");
    b.concreteGrade = QStringLiteral("40号");
    b.groupCount = QStringLiteral("0");
    b.height = QStringLiteral("1.5");
    const char* widths[] = {"0.3", "0.5", "0.2", "0.5", "0.3", "0.1", "0.1", "0.2", "0.2"};
    const char* heights[] = {"0.06", "0.1", "0.2", "0.2", "0.1", "0.06", "0.1", "0.1", "0.2", "0.2"};
    // The two arrays count differently: widths[0] is B1, while heights[0] is H0. That is why there
    // are nine widths but ten heights.
    for (int i = 0; i < 9; ++i)
        b.widths[i] = QString::fromLatin1(widths[i]);
    for (int i = 0; i < 10; ++i)
        b.heights[i] = QString::fromLatin1(heights[i]);
    return b;
}

// A template that is only the web: B3 × HH.
PrestressedInputs webOnly(double b3, double hh)
{
    // Unlike the boxes, shape.b is indexed by the number in the name, so b[3] is B3. The sizes not
    // set here must be zero, or the hand values of the tests would not hold. The moduli give Ey/Eh
    // − 1 = 4.714, the factor applied to tendon steel in the transformed section.
    PrestressedInputs in;
    in.shape.b[3] = b3;
    in.shape.hh = hh;
    in.ey = 200000;
    in.eh = 35000;
    return in;
}

}  // namespace

// Compares the whole list as text, including the missing zero before the decimal point and the
// leading blank. The areas can be followed by hand: M is .5126, J takes off seven holes of
// 0.7854·0.05² to give .49886, and O adds 7·4.757576·0.00047 to give .52825. The ducts lie low, so
// J has the highest centroid and O the lowest.
TEST(PrestressedSample, ListsTheWorkedValues)
{
    const PrestressedRun run = runPrestressed(prestressedSample());
    ASSERT_TRUE(run.ok());
    const QStringList expected = {
        Heading,
        Blank26,
        QStringLiteral("NN= 1"),
        QStringLiteral("M---M"),
        QStringLiteral(" .5126  1.09501  .194626   0  0  0"),
        QStringLiteral("J---J"),
        QStringLiteral(" .49886  1.12134  .181669   .11897  .13508  .07979"),
        QStringLiteral("O---O"),
        QStringLiteral(" .52825  1.06669  .208562   .13064  .1509  .10264"),
        Blank26,
    };
    EXPECT_EQ(run.listLines, expected);
}

// Feeds the sample's sizes straight into computePrestressedSection, because the list rounds its
// numbers and would hide small deviations in the areas and levels.
TEST(PrestressedSample, IntermediateValues)
{
    PrestressedInputs in;
    in.ey = prestressingSteelModulus(QStringLiteral("钢绞线"));
    // The lookup returns an optional, so the dereference needs a grade that is in the table.
    in.eh = concreteGradeByText(QStringLiteral("40号"))->eh;
    const PrestressedBoxes s = prestressedSample();
    in.shape.hh = 1.75;
    // The width index shifts by one (widths[0] goes to b[1]), while the heights below keep their
    // index.
    for (int i = 1; i <= 9; ++i)
        in.shape.b[i] = s.widths[i - 1].toDouble();
    for (int i = 0; i <= 9; ++i)
        in.shape.h[i] = s.heights[i].toDouble();
    // Each group reads duct diameter, number of ducts, height above the lower edge, and steel area
    // of one tendon. The duct text lists them in the same order, and 3 + 3 + 1 gives the seven
    // ducts used below.
    in.groups = {{0.05, 3, 0.075, 0.00047}, {0.05, 3, 0.165, 0.00047}, {0.05, 1, 0.255, 0.00047}};
    const PrestressedResults r = computePrestressedSection(in);
    // 190000/33000 = 5.757576, less one because the concrete displaced by the steel is already in
    // the gross area.
    EXPECT_NEAR(r.modularRatioLessOne, 4.757576, 5e-7);
    // Both levels are measured from the lower edge. The upper one lies 0.18 (H2 and H3) below the
    // top, at 1.57; the lower one is 0.1 + 0.19, the haunch height on top of the overhang height.
    EXPECT_DOUBLE_EQ(r.levelA, 1.75 - 0.18);
    EXPECT_DOUBLE_EQ(r.levelB, 0.29);
    // The gross row carries no static moments; its zeros are the three trailing 0 values of the M
    // row in the list.
    EXPECT_EQ(r.gross.sa, 0);
    EXPECT_EQ(r.gross.s0, 0);
    EXPECT_EQ(r.gross.sb, 0);
    // The gross area by hand: flanges 2·(0.71·0.08 + 0.71·0.1/2), web 0.16·1.75,
    // haunches 2·0.1·0.1/2, overhangs 2·0.1·0.19.
    EXPECT_NEAR(r.gross.area, 2 * (0.0568 + 0.0355) + 0.28 + 0.01 + 0.038, 1e-15);
    // Net and transformed areas: 7 holes of 0.7854·0.05², 7 tendons of nE1·0.00047.
    EXPECT_NEAR(r.net.area, r.gross.area - 7 * 0.7854 * 0.0025, 1e-15);
    EXPECT_NEAR(r.transformed.area, r.gross.area + 7 * r.modularRatioLessOne * 0.00047, 1e-15);
}

// With no groups there are no holes and no steel, so J and O must agree. M has the same first
// three values but zeros for the static moments.
TEST(PrestressedTemplateCases, SymmetricOutlineWithoutDucts)
{
    const PrestressedRun run = runPrestressed(symmetricTemplate());
    ASSERT_TRUE(run.ok());
    // The area by hand: tips 2·0.3·(0.06 + 0.1)/2 = 0.048, inner flanges 2·0.5·(0.1 + 0.2)/2 =
    // 0.15, web 0.2·1.5 = 0.3, haunches 2·0.1·0.1/2 = 0.01 and overhangs 2·0.2·0.2 = 0.08,
    // together 0.588.
    EXPECT_EQ(run.listLines[4], QStringLiteral(" .588  .88215  .175016   0  0  0"));
    EXPECT_EQ(run.listLines[6], QStringLiteral(" .588  .88215  .175016   .12942  .14688  .11299"));
    EXPECT_EQ(run.listLines[8], run.listLines[6]);
}

TEST(PrestressedTemplateCases, MirrorElementsShareTheirHeights)
{
    // Elements 7 and 8 of the symmetric template lie at the heights of elements 1 and 2: moving
    // the right outer flange to the left gives the same section.
    PrestressedBoxes b = symmetricTemplate();
    // B1 grows from 0.3 to 0.6 and B5 drops to 0, which keeps the total width. This works only
    // because H0 = H5 and H1 = H4; with unequal depths the moved flange would have another area
    // and height.
    PrestressedBoxes moved = b;
    moved.widths[0] = QStringLiteral("0.6");
    moved.widths[4] = QStringLiteral("0");
    EXPECT_EQ(runPrestressed(b).listLines, runPrestressed(moved).listLines);
}

TEST(PrestressedTemplateCases, WebAloneByHand)
{
    // Rectangle 0.2 × 1.0: A = 0.2, y = 0.5, I = 0.2/12; yA = HH, yB = 0, so only S0
    // counts: the half above the centroid, 0.2·0.5·0.25.
    const PrestressedResults r = computePrestressedSection(webOnly(0.2, 1.0));
    // Without groups nothing is taken off or added, so all three rows must show the plain
    // rectangle.
    for (const SectionRow* row : {&r.gross, &r.net, &r.transformed}) {
        EXPECT_DOUBLE_EQ(row->area, 0.2);
        EXPECT_DOUBLE_EQ(row->centroid, 0.5);
        EXPECT_NEAR(row->inertia, 0.2 / 12, 1e-15);
    }
    EXPECT_NEAR(r.net.s0, 0.025, 1e-15);
    EXPECT_EQ(r.net.sa, 0);
    EXPECT_EQ(r.net.sb, 0);
}

// Follows one group through both corrections: the hole is taken off for the net section, the steel
// is added for the transformed one. The net centroid moves up from 0.5 to about 0.5123, away from
// the hole, and the transformed one down to about 0.4931, towards the steel.
TEST(PrestressedTemplateCases, OneDuctGroupByHand)
{
    // The web 0.2 × 1.0 with one duct of d = 0.1 at y = 0.2 and 0.001 m² of steel;
    // Ey/Eh = 200000/35000.
    PrestressedInputs in = webOnly(0.2, 1.0);
    in.groups = {{0.1, 1, 0.2, 0.001}};
    const PrestressedResults r = computePrestressedSection(in);
    // 0.7854·d² is the circle area with π/4 rounded to four places. The expected value must use
    // the same rounded factor, since the tolerance of 1e-15 leaves no room for the exact π/4.
    const double hole = 0.7854 * 0.01;
    const double steel = (200000.0 / 35000.0 - 1) * 0.001;
    // Centroids by moments about the lower edge.
    const double yJ = (0.2 * 0.5 - hole * 0.2) / (0.2 - hole);
    const double yO = (0.2 * 0.5 + steel * 0.2) / (0.2 + steel);
    EXPECT_NEAR(r.net.centroid, yJ, 1e-15);
    EXPECT_NEAR(r.transformed.centroid, yO, 1e-15);
    // Inertias by parallel axes about each centroid.
    EXPECT_NEAR(r.net.inertia, 0.2 / 12 + 0.2 * std::pow(0.5 - yJ, 2) - 0.04909 * 1e-4 - hole * std::pow(0.2 - yJ, 2), 1e-15);
    EXPECT_NEAR(r.transformed.inertia, 0.2 / 12 + 0.2 * std::pow(0.5 - yO, 2) + steel * std::pow(0.2 - yO, 2), 1e-15);
    // The duct lies below both centroids and above yB = 0: S0 is the web above c only.
    EXPECT_NEAR(r.net.s0, 0.2 * std::pow(1 - yJ, 2) / 2, 1e-15);
    EXPECT_NEAR(r.transformed.s0, 0.2 * std::pow(1 - yO, 2) / 2, 1e-15);
}

// Pins down which side of the levels yA and yB an item belongs to when it lies exactly on one.
// Elements and duct groups are treated differently at yA, so the comparisons cannot be merged into
// one.
TEST(PrestressedTemplateCases, BoundaryTests)
{
    // A bottom overhang below yB counts in SB, and so does a duct group exactly at yB.
    PrestressedInputs in = webOnly(0.2, 1.0);
    in.shape.b[8] = 0.4;
    in.shape.h[8] = 0.2;  // element 11: 0.08 m² at y = 0.1
    in.shape.h[9] = 0.1;  // yB = max(0 + 0.2, 0 + 0.1) = 0.2
    in.groups = {{0.05, 1, 0.2, 0.001}};
    const PrestressedResults r = computePrestressedSection(in);
    EXPECT_DOUBLE_EQ(r.levelB, 0.2);
    const double hole = 0.7854 * 0.0025;
    // The centroid is taken from the result, so these checks judge only which parts are counted,
    // not the centroid itself.
    const double c = r.net.centroid;
    // The three terms are the overhang, the web strip below yB (0.2 wide, 0.2 high, centre at 0.1)
    // and the hole at 0.2. With c about 0.38703 they give 0.12·0.28703 − 0.0019635·0.18703, about
    // 0.03408.
    EXPECT_NEAR(r.net.sb, 0.08 * (c - 0.1) + 0.2 * 0.2 * (c - 0.1) - hole * (c - 0.2), 1e-15);

    // A element whose centroid lies exactly at yA does not count in SA; a group there does.
    PrestressedInputs top = webOnly(0.2, 1.0);
    top.shape.h[2] = 0.2;
    top.shape.h[3] = 0.2;  // yA = 0.8
    top.shape.b[4] = 0.5;
    top.shape.h[4] = 0.4;  // element 5 at 1.0 − 0.2 = 0.8 = yA (element 6 lies lower)
    top.groups = {{0.05, 1, 0.8, 0.001}};
    const PrestressedResults t = computePrestressedSection(top);
    EXPECT_DOUBLE_EQ(t.levelA, 0.8);
    const double cj = t.net.centroid;
    // Only the web strip between 0.8 and 1.0 counts, with its centre at 0.9, less the hole.
    // Counting element 5 as well would add its 0.5·0.4 area times the distance from the centroid.
    EXPECT_NEAR(t.net.sa, 0.2 * 0.2 * (0.9 - cj) - hole * (0.8 - cj), 1e-15);
    // H6 + H8 = H7 + H9 gives that common value.
    PrestressedInputs equal = webOnly(0.2, 1.0);
    equal.shape.h[6] = 0.1;
    equal.shape.h[8] = 0.2;
    equal.shape.h[7] = 0.2;
    equal.shape.h[9] = 0.1;
    // Both sides sum to 0.3, so neither choice of side can matter. The tolerance is needed because
    // 0.1 + 0.2 is not exactly 0.3 in binary floating point.
    EXPECT_NEAR(computePrestressedSection(equal).levelB, 0.3, 1e-15);
}

TEST(PrestressedTemplateCases, ZeroAreaThrows)
{
    // The moduli are set so that the modular ratio is valid and the zero area is what fails.
    PrestressedInputs in;
    in.ey = 190000;
    in.eh = 33000;
    EXPECT_THROW(computePrestressedSection(in), kc::CalcError);
    // Holes cancelling the whole area.
    PrestressedInputs holes = webOnly(0.7854, 1.0);
    // One hole of diameter 1 has the area 0.7854·1², exactly that of the web 0.7854 × 1.0. Only
    // the net area becomes zero; the gross area does not, so the check has to look at the net
    // section too.
    holes.groups = {{1, 1, 0.5, 0}};
    EXPECT_THROW(computePrestressedSection(holes), kc::CalcError);
}

// Splitting stops at the first empty field and drops everything behind it without an error.
// Missing numbers therefore show up later, when the groups are filled. Too many fields throw at
// once.
TEST(DuctText, Splitting)
{
    const std::vector<double> plain = ductNumbers(QStringLiteral("0.05,3,0.075,0.00047"));
    EXPECT_EQ(plain, (std::vector<double>{0.05, 3, 0.075, 0.00047}));
    EXPECT_EQ(ductNumbers(QStringLiteral("0.05，3,0.075，0.00047")), plain);  // full-width and mixed
    EXPECT_EQ(ductNumbers(QStringLiteral("0.05,3,0.075,0.00047,")), plain);   // separator at the end
    // The empty third field ends the reading, so two numbers remain although three more follow.
    EXPECT_EQ(ductNumbers(QStringLiteral("0.05,3,,0.075,0.00047")), (std::vector<double>{0.05, 3}));
    EXPECT_EQ(ductNumbers(QStringLiteral(",0.05,3")), std::vector<double>{});
    EXPECT_EQ(ductNumbers(QString()), std::vector<double>{});
    // 99 fields are the most.
    QStringList fields;
    for (int i = 1; i <= 99; ++i)
        fields << QString::number(i);
    // At four numbers a group, 99 fields are enough for 24 complete groups.
    EXPECT_EQ(ductNumbers(fields.join(QLatin1Char(','))).size(), 99u);
    fields << QStringLiteral("100");
    EXPECT_THROW(ductNumbers(fields.join(QLatin1Char(','))), kc::CalcError);
}

// A refused grade ends the run before the heading is written, so the list stays empty, unlike the
// later failures. Being in the material table is not enough: grade 15 is there but is refused
// here. The text must match exactly, as the trailing blank in the last case shows.
TEST(PrestressedRunFailures, ConcreteGradeNotAcceptedListsNothing)
{
    for (const char* grade : {"15号", "20号", "35号", "", "40号 "}) {
        PrestressedBoxes b = prestressedSample();
        b.concreteGrade = QString::fromUtf8(grade);
        const PrestressedRun run = runPrestressed(b);
        EXPECT_FALSE(run.ok()) << grade;
        EXPECT_TRUE(run.listLines.isEmpty()) << grade;
        EXPECT_EQ(run.failure->text, QStringLiteral("请检查输入的数据后再计算。"));
    }
}

// One failing input on top of the sample. A null ductText keeps the sample's twelve numbers,
// whereas "" really empties the box.
struct FailureCase {
    const char* name;
    const char* groupCount;
    const char* ductText;
};

class PrestressedInputFailures : public ::testing::TestWithParam<FailureCase> {};

// These inputs pass the grade check and fail afterwards, so the heading and the blank row are
// already listed but no section row follows.
TEST_P(PrestressedInputFailures, KeepTheHeadingAndTheBlankLine)
{
    PrestressedBoxes b = prestressedSample();
    b.groupCount = QString::fromUtf8(GetParam().groupCount);
    if (GetParam().ductText)
        b.ductText = QString::fromUtf8(GetParam().ductText);
    const PrestressedRun run = runPrestressed(b);
    EXPECT_FALSE(run.ok());
    EXPECT_EQ(run.listLines, (QStringList{Heading, Blank26}));
    EXPECT_EQ(run.failure->text, QStringLiteral("请检查输入的数据后再计算。"));
}

// Each group needs four numbers. Four groups need 16 and the sample has 12; the text with the
// empty field yields only 4 of the 12 needed; 26 groups would need 104. The last case fails in
// reading the box, since 1e400 is beyond the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Ducts, PrestressedInputFailures,
    ::testing::Values(
        // Mended: missing duct numbers are an input error.
        FailureCase{"FourGroupsOfThree", "4", nullptr},
        FailureCase{"NumbersAfterAnEmptyField", "3", "0.05,3,0.075,0.00047,,0.05,3,0.165,0.00047,0.05,1,0.255,0.00047"},
        FailureCase{"EmptyDuctText", "1", ""},
        FailureCase{"TwentySixGroups", "26", nullptr},
        FailureCase{"OverflowingBox", "1e400", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The order of the two runs matters: the first one reads all twelve numbers, the second only four
// for the same three groups. If duct numbers outlived a run, the eight missing ones would be
// filled from the first and the second run would succeed.
TEST(PrestressedRunFailures, MissingNumbersAreNotTakenFromAnEarlierRun)
{
    ASSERT_TRUE(runPrestressed(prestressedSample()).ok());
    PrestressedBoxes b = prestressedSample();
    b.ductText = QStringLiteral("0.05,3,0.075,0.00047");
    EXPECT_FALSE(runPrestressed(b).ok());
}

// The steel and grade are valid, so the run gets past the grade check. An empty group count reads
// as no groups, which leaves the zero area of the outline as the reason for the failure.
TEST(PrestressedRunFailures, AllBoxesEmpty)
{
    PrestressedBoxes b;
    b.steelType = QStringLiteral("钢绞线");
    b.concreteGrade = QStringLiteral("40号");
    const PrestressedRun run = runPrestressed(b);
    EXPECT_FALSE(run.ok());
    EXPECT_EQ(run.listLines, (QStringList{Heading, Blank26}));
}

// The count is cut to its integer part, not rounded, and a zero, negative or empty count means no
// groups.
TEST(PrestressedGroupCount, IntegerPartAndNoGroups)
{
    // 2.9 reads as two groups: the same as the first two groups alone.
    PrestressedBoxes fraction = prestressedSample();
    // The sample's text still holds twelve numbers here; the four of the third group are surplus
    // and are ignored.
    fraction.groupCount = QStringLiteral("2.9");
    PrestressedBoxes two = prestressedSample();
    two.groupCount = QStringLiteral("2");
    two.ductText = QStringLiteral("0.05,3,0.075,0.00047,0.05,3,0.165,0.00047");
    // Asserted first, because two failed runs would have equal lists and the comparison below
    // would pass without proving anything.
    ASSERT_TRUE(runPrestressed(fraction).ok());
    EXPECT_EQ(runPrestressed(fraction).listLines, runPrestressed(two).listLines);
    EXPECT_NE(runPrestressed(fraction).listLines, runPrestressed(prestressedSample()).listLines);
    // No groups: the duct text is not split, so even 100 fields do not fail; J and O
    // repeat the area, centroid and inertia of M.
    QStringList fields;
    for (int i = 0; i < 100; ++i)
        fields << QStringLiteral("1");
    for (const char* count : {"0", "-1", ""}) {
        PrestressedBoxes none = prestressedSample();
        none.groupCount = QString::fromUtf8(count);
        none.ductText = fields.join(QLatin1Char(','));
        const PrestressedRun run = runPrestressed(none);
        ASSERT_TRUE(run.ok()) << count;
        // Indexes 4, 6 and 8 are the value rows under the labels M, J and O. Empty parts are
        // skipped because the rows start with a blank and have gaps of differing width.
        const QStringList m = run.listLines[4].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList j = run.listLines[6].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList o = run.listLines[8].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        EXPECT_EQ(j.mid(0, 3), m.mid(0, 3));
        EXPECT_EQ(o, j);
        // The remaining three values are the static moments, zero for M but not for J.
        EXPECT_NE(j.mid(3), m.mid(3));
    }
}

// Two steels have their own modulus and any other text gets 200000. A stray trailing blank
// therefore changes the value from 190000 to 200000 without an error, so callers must pass the
// text exactly as listed.
TEST(MaterialTables, PrestressingSteelModulus)
{
    EXPECT_EQ(prestressingSteelModulus(QStringLiteral("钢绞线")), 190000);
    EXPECT_EQ(prestressingSteelModulus(QStringLiteral("冷拔低碳钢丝")), 180000);
    for (const char* other : {"冷拉钢筋", "热处理钢筋", "碳素钢丝", "刻痕钢丝", "钢绞线 ", ""})
        EXPECT_EQ(prestressingSteelModulus(QString::fromUtf8(other)), 200000) << other;
    EXPECT_EQ(prestressingSteelTypes().size(), 6);
    EXPECT_EQ(prestressingSteelTypes()[4], QStringLiteral("钢绞线"));
}

// Both lookups return an optional that is empty for a grade off the table, so a caller must test
// it before use. Grades 35 and 45 lie between listed ones and are neither rounded nor
// interpolated.
TEST(MaterialTables, ConcreteGrades)
{
    const auto g40 = concreteGradeByText(QStringLiteral("40号"));
    ASSERT_TRUE(g40);
    EXPECT_EQ(g40->ra, 23);
    EXPECT_EQ(g40->rl, 2.15);
    EXPECT_EQ(g40->eh, 33000);
    EXPECT_EQ(concreteGradeByNumber(15)->eh, 23000);
    EXPECT_EQ(concreteGradeByNumber(60)->ra, 32.5);
    EXPECT_FALSE(concreteGradeByText(QStringLiteral("35号")));
    EXPECT_FALSE(concreteGradeByNumber(45));
    EXPECT_EQ(concreteGradeTable().size(), 7u);
}

// The sample is stored as box texts, not numbers, so the window and the run start from the same
// strings.
TEST(PrestressedWindowData, SampleAndHints)
{
    const PrestressedBoxes s = prestressedSample();
    EXPECT_EQ(s.groupCount, QStringLiteral("3"));
    EXPECT_EQ(s.height, QStringLiteral("1.75"));
    EXPECT_EQ(prestressedHintLines().size(), 6);
    EXPECT_EQ(prestressedHintLines()[3], QStringLiteral("   形心到结构下边缘的距离，"));
}

// The report puts four blanks before each text row of the inputs and of the list, so a list row
// with its own leading blank ends up with five.
TEST(PrestressedReport, SampleBlock)
{
    const PrestressedBoxes s = prestressedSample();
    const PrestressedRun run = runPrestressed(s);
    const QStringList report = prestressedReport(s, run.listLines);
    // Empty rows come in two kinds: most have no characters, but the one before the results title
    // is four blanks. The comparison is exact, so the two must not be swapped.
    QStringList expected = {
        QString(),
        QStringLiteral("    ～～～～～～预应力砼构件几何性质～～～～～～"),
        QString(),
        QStringLiteral("    输入数据："),
        QString(),
        QStringLiteral("    预应力筋等级 ＝钢绞线"),
        QStringLiteral("    混凝土等级   ＝40号"),
        QStringLiteral("    钢束的排数   ＝3"),
        QStringLiteral("    截面高度HH(m)＝1.75"),
        QStringLiteral("    预应力管道的特征数组：0.05,3,0.075,0.00047,0.05,3,0.165,0.00047,0.05,1,0.255,0.00047"),
        QStringLiteral("    B1(m)＝0"),
        QStringLiteral("    B2(m)＝0.71"),
        QStringLiteral("    B3(m)＝0.16"),
        QStringLiteral("    B4(m)＝0.71"),
        QStringLiteral("    B5(m)＝0"),
        QStringLiteral("    B6(m)＝0.1"),
        QStringLiteral("    B7(m)＝0.1"),
        QStringLiteral("    B8(m)＝0.1"),
        QStringLiteral("    B9(m)＝0.1"),
        QStringLiteral("    H0(m)＝0"),
        QStringLiteral("    H1(m)＝0.08"),
        QStringLiteral("    H2(m)＝0.18"),
        QStringLiteral("    H3(m)＝0.18"),
        QStringLiteral("    H4(m)＝0.08"),
        QStringLiteral("    H5(m)＝0"),
        QStringLiteral("    H6(m)＝0.1"),
        QStringLiteral("    H7(m)＝0.1"),
        QStringLiteral("    H8(m)＝0.19"),
        QStringLiteral("    H9(m)＝0.19"),
        QStringLiteral("    "),
        QStringLiteral("    计算结果："),
        QString(),
        QStringLiteral("    MJO   A--A   Y--Y   I--I   SA--SA   S0--S0   SB--SB"),
        QStringLiteral("    ") + Blank26,
        QStringLiteral("    NN= 1"),
        QStringLiteral("    M---M"),
        QStringLiteral("     .5126  1.09501  .194626   0  0  0"),
        QStringLiteral("    J---J"),
        QStringLiteral("     .49886  1.12134  .181669   .11897  .13508  .07979"),
        QStringLiteral("    O---O"),
        QStringLiteral("     .52825  1.06669  .208562   .13064  .1509  .10264"),
        QStringLiteral("    ") + Blank26,
        QString(),
    };
    EXPECT_EQ(report, expected);
}

// The guard needs a group count, a height, a first duct number other than zero and a successful
// computation. Any one missing is enough to refuse the report.
TEST(PrestressedReport, GuardNeedsTheThreeBoxesAndComputedResults)
{
    const PrestressedBoxes s = prestressedSample();
    EXPECT_TRUE(prestressedReportGuard(s, true));
    // Mended: without a successful computation nothing is reported.
    EXPECT_FALSE(prestressedReportGuard(s, false));
    // The computed flag stays true in all four cases, so each refusal can come only from the box
    // that was changed.
    for (int which = 0; which < 4; ++which) {
        PrestressedBoxes b = s;
        if (which == 0)
            b.groupCount.clear();
        else if (which == 1)
            b.height.clear();
        else if (which == 2)
            b.ductText = QStringLiteral("0,3,0.075,0.00047");
        else
            b.ductText.clear();
        EXPECT_FALSE(prestressedReportGuard(b, true)) << which;
    }
    // The first duct number is read as the computation reads it: a separator ending the
    // text is no part of it (was refused as no number, so closing showed a bad-input message).
    PrestressedBoxes ended = s;
    ended.ductText = QStringLiteral("0.05,");
    EXPECT_TRUE(prestressedReportGuard(ended, true));
    ended.ductText = QStringLiteral("0，");
    EXPECT_FALSE(prestressedReportGuard(ended, true));
}
