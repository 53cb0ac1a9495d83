// The joint-plate compute run: the whole sheet of the worked example, the printed cases,
// the cut and the impact factor, the failures, and further decks whose coefficients come
// from tests/reference/joint_plate_reference.py.
#include "bridge/distribution/joint_plate_core.h"
#include "time_bounds.h"
#include "bridge/distribution/distribution_messages.h"
#include "common/number_rules.h"
#include "gtest_lines.h"
#include "joint_plate_examples.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <chrono>
#include <ostream>
#include <functional>
#include <tuple>

using namespace kc::bridge::distribution;
using kc::FailureKind;
using kc::test::lines;

namespace {

// Hinged, mid-span, N 5, C 1.5, BB 7.5, RB 0.75, LL 10, II 0.01, IT 0.029, D1 = H1 = 0,
// classes 0, 3, 4, 6.
JointPlateInputs workedExample()
{
    // Joint, section, overhang and flange fields are left at their defaults, which have to mean
    // hinged, mid-span and 0 for the sheet to match. Many tests start from this deck and change
    // only what they examine.
    JointPlateInputs in;
    in.deckWidth = 7.5;
    in.sidewalk = 0.75;
    in.beams.beamSpacing = 1.5;
    in.beams.span = 10;
    in.beams.beamCount = 5;
    in.beams.bendingInertia = 0.01;
    in.beams.torsionInertia = 0.029;
    // One class of each group plus a second checking class: 0 is crowd, 3 a vehicle, 4 the crawler
    // and 6 a trailer. The groups feed the crowd, design and checking maxima, with 4 and 6 both
    // going to checking.
    in.loadClassCodes = {0, 3, 4, 6};
    return in;
}

// The lines of the sheet from `first` (matched whole) for `count` lines.
// A run that must succeed: its results.
JointPlateResults done(const JointPlateInputs& in)
{
    const JointPlateRun run = runJointPlate(in);
    // ASSERT cannot be used in a function that returns a value, so a failed run is recorded here
    // with its text and empty results are returned. The caller goes on, and its own comparisons
    // then work on empty data.
    EXPECT_TRUE(run.result.ok()) << (run.result.ok() ? std::string() : run.result.failure().text.toStdString());
    return run.result.ok() ? run.result.value() : JointPlateResults{};
}

// The lines of the sheet from `first` (matched whole) for `count` lines.
QStringList linesFrom(const JointPlateResults& r, const char* first, int count)
{
    // indexOf compares whole lines. A line that is missing gives an empty list, so the caller's
    // comparison fails instead of reading from position -1.
    const int at = int(r.sheet.indexOf(QString::fromUtf8(first)));
    return at < 0 ? QStringList() : r.sheet.mid(at, count);
}

QStringList tableRows(const JointPlateResults& r)
{
    QStringList rows;
    // The heading ends with one entry for each class, so it is found by pattern. QStringList
    // matches the pattern against the whole line, which is why it ends in .*
    const int heading = int(r.sheet.indexOf(QRegularExpression(QStringLiteral("       梁号NI#.*"))));
    for (int i = heading + 2; i < r.sheet.size() && !r.sheet[i].isEmpty(); ++i)
        rows << r.sheet[i];
    return rows;
}

}  // namespace

TEST(JointPlateRun, WorkedExampleSheet)
{
    // Run directly instead of through done(), because the lane count text belongs to the run and
    // not to its results.
    const JointPlateRun run = runJointPlate(workedExample());
    ASSERT_TRUE(run.result.ok());
    const JointPlateResults& r = run.result.value();
    kc::test::expectLines(r.sheet, joint_plate_examples::workedExampleSheet);
    EXPECT_EQ(run.laneCountText, QStringLiteral(" 1"));
    EXPECT_EQ(r.crowdText, QStringLiteral(" .45602"));
    EXPECT_EQ(r.designText, QStringLiteral(" .25872"));
    EXPECT_EQ(r.checkingText, QStringLiteral(" .22322"));
    EXPECT_EQ(r.impactText, QStringLiteral(" 1.2625"));
}

TEST(JointPlateRun, SupportSectionEcho)
{
    JointPlateInputs in = workedExample();
    // For the support, the end beam and bearing data are echoed in place of the span, inertia and
    // cross beam lines of the mid-span sheet. Y stays 0 because the bearings are not considered,
    // even though their dimensions are filled in.
    in.beams.section = DistributionSection::Support;
    in.beams.bearings = BearingChoice::NotConsidered;
    in.beams.endBeamModulus = 30000;
    in.beams.endBeamInertia = 0.02;
    in.beams.bearingModulus = 1000;
    in.beams.bearingLength = 0.2;
    in.beams.bearingWidth = 0.3;
    in.beams.bearingThickness = 0.05;
    EXPECT_EQ(linesFrom(done(in), "       支点截面的横向分布系数LD= 0", 11), lines({
        "       支点截面的横向分布系数LD= 0",
        "       端横梁的抗弯模量EE= 30000",
        "       端横梁的抗弯惯矩I0= .02",
        "       橡胶支座的抗压模量EX= 1000",
        "       支座的长度(m)A0= .2",
        "       支座的宽度(m)B0= .3",
        "       支座的厚度(m)H0= .05",
        "",
        "       Y= 0",
        "",
        "       ------------* * * *  横向分布影响线坐标  * * * *-------------",
    }));
}

// rows lists one Z line for each loaded beam. By symmetry only the first half is loaded, the
// middle beam included: 3 beams give two lines and 2 beams give one.
struct OrdinateCase {
    const char* name;
    double beamCount;
    bool support;
    QStringList rows;  // the Z lines
};
// Google Test finds PrintTo by argument lookup and uses it to show the case by name in its
// messages instead of as raw bytes. The other case types below do the same.
void PrintTo(const OrdinateCase& c, std::ostream* os) { *os << c.name; }

class PrintedOrdinates : public ::testing::TestWithParam<OrdinateCase> {};

TEST_P(PrintedOrdinates, AsTheExamplesPrintThem)
{
    const OrdinateCase& c = GetParam();
    JointPlateInputs in = workedExample();
    in.beams.beamCount = c.beamCount;
    // C = 1 gives γ = 5.8·0.01·1²/(0.029·10²) = 0.02, the value behind the expected mid-span
    // ordinates.
    in.beams.beamSpacing = 1;
    in.loadClassCodes = {};
    if (c.support) {
        in.beams.section = DistributionSection::Support;
        in.beams.bearings = BearingChoice::NotConsidered;
    }
    QStringList rows;
    // The loop refers to a member of the temporary result, which keeps the whole result alive
    // until the loop ends. A function returning a reference into it would not.
    for (const QString& line : done(in).sheet)
        if (line.startsWith(QStringLiteral("       Z 1=")))
            rows << line;
    EXPECT_EQ(rows, c.rows);
}

// Two hinged beams share one joint force, 1/(2·(1 + 0.02)) = .4902, which passes to beam 2 and
// leaves .5098 on beam 1. On the support γ is 1E7, the force falls to about 5E-8 and four decimals
// print 1 and 0.
INSTANTIATE_TEST_SUITE_P(
    Examples, PrintedOrdinates,
    ::testing::Values(
        OrdinateCase{"three_hinged_beams", 3, false,
                     lines({"       Z 1= .3627   Z 2= .3311   Z 3= .3061   ",
                         "       Z 1= .3311   Z 2= .3377   Z 3= .3311   "})},
        OrdinateCase{"two_hinged_beams", 2, false, lines({"       Z 1= .5098   Z 2= .4902   "})},
        OrdinateCase{"two_beams_on_the_support", 2, true, lines({"       Z 1= 1   Z 2= 0   "})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JointPlateRun, LaneCounts)
{
    JointPlateInputs in = workedExample();
    // With no class to place, a lane count of 0 or below does not fail the run, so its text can be
    // examined for these decks too.
    in.loadClassCodes = {};
    // The count follows from the width between the sidewalks, BB − 2·RB: 10 m gives 3, 20 m gives
    // 4, 0 gives 0 and 2 − 3.2 = −1.2 gives -1. The minus takes the place of the blank that stands
    // before the other counts.
    for (const auto& [bb, rb, text] : {std::tuple{12.0, 1.0, " 3"}, std::tuple{20.0, 0.0, " 4"},
                                       std::tuple{2.0, 1.0, " 0"}, std::tuple{2.0, 1.6, "-1"}}) {
        in.deckWidth = bb;
        in.sidewalk = rb;
        const JointPlateRun run = runJointPlate(in);
        ASSERT_TRUE(run.result.ok()) << bb;
        EXPECT_EQ(run.laneCountText, QString::fromUtf8(text)) << bb;
        EXPECT_TRUE(run.result->sheet.contains(QStringLiteral("       车道数NN=") + QString::fromUtf8(text)));
    }
}

TEST(JointPlateRun, NoLoadClassTicked)
{
    JointPlateInputs in = workedExample();
    in.loadClassCodes = {};
    const JointPlateResults r = done(in);
    EXPECT_TRUE(r.sheet.contains(QStringLiteral("       荷载类型个数SH= 0")));
    EXPECT_TRUE(r.sheet.contains(QStringLiteral("       梁号NI#   ")));
    EXPECT_EQ(tableRows(r), lines({"        1     ", "        2     ", "        3     "}));
    EXPECT_EQ(r.crowdText, QStringLiteral(" 0"));
    EXPECT_EQ(r.designText, QStringLiteral(" 0"));
    EXPECT_EQ(r.checkingText, QStringLiteral(" 0"));
    EXPECT_TRUE(r.sheet.contains(QString::fromUtf8("       人群荷载mr= 0")));
}

TEST(JointPlateRun, GroupsFeedTheirMaxima)
{
    JointPlateInputs in = workedExample();
    in.loadClassCodes = {5, 6, 7};  // trailers only
    JointPlateResults r = done(in);
    EXPECT_EQ(r.crowdText, QStringLiteral(" 0"));
    EXPECT_EQ(r.designText, QStringLiteral(" 0"));
    EXPECT_EQ(r.checkingText, QStringLiteral(" .22322"));
    // Four vehicle classes give four identical columns.
    in.loadClassCodes = {1, 2, 3, 8};
    r = done(in);
    EXPECT_TRUE(r.sheet.contains(QStringLiteral("       梁号NI#   M 1            M 2            M 3            M 8            ")));
    EXPECT_EQ(tableRows(r)[0], QStringLiteral("        1      .25872         .25872         .25872         .25872        "));
}

struct CellCase {
    const char* name;
    double value;
    const char* cell;
};
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class CoefficientCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(CoefficientCells, CutAndPadded)
{
    EXPECT_EQ(coefficientCell(GetParam().value).toStdString(), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(
    Cut, CoefficientCells,
    ::testing::Values(CellCase{"cut_not_rounded", 0.123456789, " .12345        "},
                      CellCase{"negative_moves_away_from_zero", -0.123456, "-.12346        "},
                      CellCase{"zero", 0, " 0             "},
                      CellCase{"eight_characters", 1.123456, " 1.12345       "},
                      // Longer texts than the table's rule covers keep at least one blank.
                      CellCase{"nine_characters", 12.345678, " 12.34567      "},
                      CellCase{"eleven_characters", 12345678.5, " 12345678.5    "},
                      CellCase{"fifteen_characters", 123456789012.5, " 123456789012.5 "}),
    [](const auto& info) { return std::string(info.param.name); });

struct ImpactCase {
    const char* name;
    double span;
    const char* text;
};
void PrintTo(const ImpactCase& c, std::ostream* os) { *os << c.name; }

class ImpactFactors : public ::testing::TestWithParam<ImpactCase> {};

// The factor is 1.3 up to 5 m, 1 from 45 m on, and 1 + 0.3·(45 − L)/40 between them: 20 m gives 1
// + 0.3·25/40 = 1.1875.
TEST_P(ImpactFactors, AsTheTableCutsThem)
{
    EXPECT_EQ(kc::numberText(impactFactor(GetParam().span)).toStdString(), GetParam().text);
}

// For 25 m the formula gives 1.15, but the computed double lies just below it and cutting at five
// decimals leaves 1.14999. Rounding instead of cutting would show up here.
INSTANTIATE_TEST_SUITE_P(
    Spans, ImpactFactors,
    ::testing::Values(ImpactCase{"short_3", 3, " 1.3"}, ImpactCase{"short_5", 5, " 1.3"},
                      ImpactCase{"span_10", 10, " 1.2625"}, ImpactCase{"span_20", 20, " 1.1875"},
                      ImpactCase{"span_25_just_below", 25, " 1.14999"}, ImpactCase{"long_45", 45, " 1"},
                      ImpactCase{"long_60", 60, " 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JointPlateRun, ImpactFactorLine)
{
    JointPlateInputs in = workedExample();
    in.beams.span = 5;
    const JointPlateResults r = done(in);
    EXPECT_EQ(r.impactText, QStringLiteral(" 1.3"));
    EXPECT_TRUE(r.sheet.contains(QString::fromUtf8("       冲击系数μ= 1.3")));
}

struct ReferenceCase {
    const char* name;
    JointPlateInputs inputs;
    QStringList rows;
    const char* crowd;
    const char* design;
    const char* checking;
};
void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.name; }

class ReferenceDecks : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(ReferenceDecks, MatchTheIndependentComputation)
{
    // Coefficients from tests/reference/joint_plate_reference.py.
    const ReferenceCase& c = GetParam();
    const JointPlateResults r = done(c.inputs);
    kc::test::expectLines(tableRows(r), c.rows);
    EXPECT_EQ(r.crowdText.toStdString(), c.crowd);
    EXPECT_EQ(r.designText.toStdString(), c.design);
    EXPECT_EQ(r.checkingText.toStdString(), c.checking);
}

namespace {

JointPlateInputs halfIndex()
{
    // (RB + 0.5)/0.05 = 22.5: every vehicle wheel lands on a half index.
    JointPlateInputs in = workedExample();
    // The worked example's 0.75 gives (0.75 + 0.5)/0.05 = 25, a whole index, so it cannot show how
    // a half is handled.
    in.sidewalk = 0.625;
    return in;
}

JointPlateInputs rigidTBeams()
{
    JointPlateInputs in;
    in.deckWidth = 9;
    in.sidewalk = 0.5;
    JointPlateSectionData& b = in.beams;
    b.joint = JointType::Rigid;
    b.beamSpacing = 1.6;
    b.span = 19.5;
    b.beamCount = 5;
    b.overhang = 0.71;
    b.flangeThickness = 0.14;
    b.bendingInertia = 0.066;
    b.torsionInertia = 0.0028;
    b.crossBeamSpacing = 4.85;
    b.crossBeamFlange = 0.14;
    b.crossBeamRibHeight = 1.0;
    b.crossBeamRibWidth = 0.15;
    in.loadClassCodes = {0, 1, 4, 7};
    return in;
}

JointPlateInputs rigidWideDeck()
{
    // The cross beam fields stay at their defaults, so β comes from the flange alone,
    // 390·II/LL⁴·(D1/H1)³. Sixteen beams give eight rows, and several lanes fit between the
    // sidewalks.
    JointPlateInputs in;
    in.deckWidth = 16;
    in.sidewalk = 1;
    JointPlateSectionData& b = in.beams;
    b.joint = JointType::Rigid;
    b.beamSpacing = 1;
    b.span = 13;
    b.beamCount = 16;
    b.overhang = 0.2;
    b.flangeThickness = 0.1;
    b.bendingInertia = 0.02;
    b.torsionInertia = 0.03;
    in.loadClassCodes = {0, 3, 5};
    return in;
}

JointPlateInputs supportWithBearings()
{
    JointPlateInputs in = workedExample();
    JointPlateSectionData& b = in.beams;
    b.section = DistributionSection::Support;
    b.bearings = BearingChoice::Considered;
    b.overhang = 0.3;
    // The support equations take their stiffness from the bearings and the end beam; zero inertias
    // of the main beam must not matter there.
    b.bendingInertia = 0;
    b.torsionInertia = 0;
    b.bearingModulus = 1000;
    b.bearingLength = 0.2;
    b.bearingWidth = 0.3;
    b.bearingThickness = 0.05;
    b.endBeamInertia = 0.02;
    b.endBeamModulus = 30000;
    return in;
}

}  // namespace

// The largest value of a group need not be on beam 1: in half_index the crowd maximum is on beam
// 1, the vehicle maximum on beam 3 and the checking maximum on beam 2. In support_with_bearings,
// beam 3 has the crowd coefficient 0, where the end ordinates of its influence line are about
// −.0412.
INSTANTIATE_TEST_SUITE_P(
    Decks, ReferenceDecks,
    ::testing::Values(
        ReferenceCase{"half_index",
                      halfIndex(),
                      lines({"        1      .4409          .40353         .22397         .2176         ",
                          "        2      .36116         .40891         .22378         .22563        ",
                          "        3      .31782         .40969         .21231         .21823        "}),
                      " .4409", " .40969", " .22563"},
        ReferenceCase{"rigid_t_beams",
                      rigidTBeams(),
                      lines({"        1      .67666         .62994         .39244         .38066        ",
                          "        2      .42875         .51601         .29639         .29147        ",
                          "        3      .38198         .40241         .20272         .20343        "}),
                      " .67666", " .62994", " .39244"},
        ReferenceCase{"rigid_wide_deck",
                      rigidWideDeck(),
                      lines({"        1      .24431         .22067         .12219        ",
                          "        2      .20286         .22884         .12912        ",
                          "        3      .15658         .23171         .1353         ",
                          "        4      .11842         .23121         .13299        ",
                          "        5      .09074         .22096         .12431        ",
                          "        6      .07193         .20899         .1191         ",
                          "        7      .06032         .20294         .11648        ",
                          "        8      .05479         .20039         .11534        "}),
                      " .24431", " .23171", " .1353"},
        ReferenceCase{"support_with_bearings",
                      supportWithBearings(),
                      lines({"        1      1.19826        .33819         .17042         .08889        ",
                          "        2      .02917         .47327         .37761         .38436        ",
                          "        3      0              .43464         .32547         .41672        "}),
                      " 1.19826", " .47327", " .41672"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JointPlateRun, WidestDeckWorks)
{
    JointPlateInputs in = workedExample();
    // 50.45 m is 1009 steps of 0.05 m and still works; the failure case with 50.5 m, 1010 steps,
    // does not. The two hold the limit between them. 33 beams of 1.5 m cover 49.5 m.
    in.deckWidth = 50.45;
    in.beams.beamCount = 33;
    EXPECT_TRUE(runJointPlate(in).result.ok());
}

// change edits a copy of the worked example or replaces it. message points to the shared text,
// which is read only when the case runs, so building this table does not depend on the text being
// ready.
struct FailureCase {
    const char* name;
    std::function<void(JointPlateInputs&)> change;
    FailureKind kind;
    const QString* message;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class Failures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(Failures, WriteNothing)
{
    const FailureCase& c = GetParam();
    JointPlateInputs in = workedExample();
    c.change(in);
    const JointPlateRun run = runJointPlate(in);
    ASSERT_FALSE(run.result.ok());
    EXPECT_EQ(run.result.failure(), (kc::Failure{c.kind, *c.message}));
    // The lane count is shown once the inputs passed their checks.
    EXPECT_EQ(run.laneCountText.has_value(), c.kind == FailureKind::ComputeError);
}

// Cases change little, so that the named cause is what stops the run. With a sidewalk of −0.6 the
// first wheel stands at −0.6 + 0.5 = −0.1 m, off the deck. Beam counts 1, −3 and 51 are whole and
// not 0, so they pass the input checks and fail in the run.
INSTANTIATE_TEST_SUITE_P(
    Runs, Failures,
    ::testing::Values(
        FailureCase{"no_span", [](JointPlateInputs& in) { in.beams.span = 0; }, FailureKind::InputError,
                    &JointPlateMissingInputMessage},
        FailureCase{"no_flange_width", [](JointPlateInputs& in) { in.beams.beamSpacing = 0; }, FailureKind::InputError,
                    &JointPlateMissingInputMessage},
        FailureCase{"no_beams", [](JointPlateInputs& in) { in.beams.beamCount = 0; }, FailureKind::InputError,
                    &JointPlateMissingInputMessage},
        FailureCase{"fractional_beam_count", [](JointPlateInputs& in) { in.beams.beamCount = 4.5; },
                    FailureKind::InputError, &JointPlateWholeBeamCountMessage},
        FailureCase{"vehicle_beyond_the_deck", [](JointPlateInputs& in) { in.sidewalk = -0.6; }, FailureKind::InputError,
                    &JointPlateLoadOutsideDeckMessage},
        FailureCase{"crowd_beyond_the_deck",
                    [](JointPlateInputs& in) {
                        // The sidewalk is wider than the 7.5 m deck, and class 0 alone leaves the
                        // crowd as the only load that can fail.
                        in.sidewalk = 8;
                        in.loadClassCodes = {0};
                    },
                    FailureKind::InputError, &JointPlateLoadOutsideDeckMessage},
        FailureCase{"no_torsion_at_mid_span", [](JointPlateInputs& in) { in.beams.torsionInertia = 0; },
                    FailureKind::ComputeError, &JointPlateComputeErrorMessage},
        FailureCase{"no_end_beam_inertia",
                    [](JointPlateInputs& in) {
                        in = supportWithBearings();
                        in.beams.endBeamInertia = 0;
                    },
                    FailureKind::ComputeError, &JointPlateComputeErrorMessage},
        FailureCase{"no_end_beam_modulus",
                    [](JointPlateInputs& in) {
                        in = supportWithBearings();
                        in.beams.endBeamModulus = 0;
                    },
                    FailureKind::ComputeError, &JointPlateComputeErrorMessage},
        FailureCase{"hollow_slab_with_rigid_joints", [](JointPlateInputs& in) { in.beams.joint = JointType::Rigid; },
                    FailureKind::ComputeError, &JointPlateComputeErrorMessage},
        FailureCase{"one_beam", [](JointPlateInputs& in) { in.beams.beamCount = 1; }, FailureKind::ComputeError,
                    &JointPlateComputeErrorMessage},
        FailureCase{"negative_beams", [](JointPlateInputs& in) { in.beams.beamCount = -3; }, FailureKind::ComputeError,
                    &JointPlateComputeErrorMessage},
        FailureCase{"fifty_one_beams", [](JointPlateInputs& in) { in.beams.beamCount = 51; }, FailureKind::ComputeError,
                    &JointPlateComputeErrorMessage},
        FailureCase{"deck_wider_than_the_grid",
                    [](JointPlateInputs& in) {
                        in.deckWidth = 50.5;
                        in.beams.beamCount = 33;
                    },
                    FailureKind::ComputeError, &JointPlateComputeErrorMessage},
        FailureCase{"sidewalks_wider_than_the_deck_with_a_vehicle",
                    [](JointPlateInputs& in) {
                        in.deckWidth = 2;
                        in.sidewalk = 1.6;
                        // Five beams of 0.4 m match the 2 m deck. The width between the sidewalks
                        // is 2 − 3.2 = −1.2 m, the lane count −1, and class 3 needs lanes.
                        in.beams.beamSpacing = 0.4;
                        in.loadClassCodes = {3};
                    },
                    FailureKind::ComputeError, &JointPlateComputeErrorMessage},
        FailureCase{"zero_pivot",
                    [](JointPlateInputs& in) {
                        in.beams.joint = JointType::Rigid;
                        in.beams.bendingInertia = 0;
                        // Overhang and flange thickness are set so that the run gets past the
                        // stiffness step, which fails for rigid joints with D1 = 0, and fails in
                        // the equations instead.
                        in.beams.overhang = 0.3;
                        in.beams.flangeThickness = 0.1;
                    },
                    FailureKind::ComputeError, &JointPlateComputeErrorMessage},
        FailureCase{"tiny_pivot",
                    [](JointPlateInputs& in) {
                        in.beams.joint = JointType::Rigid;
                        // Not 0, but so small that the pivot stays below the solver's limit of
                        // 1E-18, which has to fail as well.
                        in.beams.bendingInertia = 1e-30;
                        in.beams.overhang = 0.3;
                        in.beams.flangeThickness = 0.1;
                    },
                    FailureKind::ComputeError, &JointPlateComputeErrorMessage},
        FailureCase{"overflow", [](JointPlateInputs& in) { in.beams.bendingInertia = 1e308; }, FailureKind::ComputeError,
                    &JointPlateComputeErrorMessage}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JointPlateRun, SidewalksWiderThanTheDeckWithoutVehicle)
{
    // A negative lane count only fails where a vehicle is placed.
    JointPlateInputs in = workedExample();
    in.deckWidth = 2;
    in.sidewalk = 1.6;
    in.beams.beamSpacing = 0.4;
    // Classes 4 and 6 are placed whatever the lane count, so the same deck that fails with class 3
    // works here.
    in.loadClassCodes = {4, 6};
    EXPECT_TRUE(runJointPlate(in).result.ok());
}

TEST(JointPlateRun, WidestRigidDeckWithEveryClassIsQuick)
{
    JointPlateInputs in = rigidWideDeck();
    in.deckWidth = 50.45;
    in.beams.beamCount = 50;
    // Fifty rigid beams give 49 joints with two unknowns each, 98 equations, the largest system
    // the run accepts, and all nine classes are placed on almost the widest deck.
    in.loadClassCodes = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const auto start = std::chrono::steady_clock::now();
    const JointPlateRun run = runJointPlate(in);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(run.result.ok());
    EXPECT_LT(std::chrono::duration<double>(elapsed).count(), kc::test::timeBound(0.5));
}
