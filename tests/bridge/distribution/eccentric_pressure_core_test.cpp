// The modified eccentric pressure method: the T-beam deck's whole sheet, the section against
// the section calculator's T-section, the ordinates, the loads on a straight line, the
// coefficient text and every failure. Values beyond the worked example come from
// tests/reference/eccentric_pressure_reference.py.
#include "bridge/distribution/distribution_messages.h"
#include "bridge/distribution/eccentric_pressure_core.h"
#include "bridge/sections/section_formulas.h"
#include "gtest_lines.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace kc::bridge::distribution;
using kc::FailureKind;
using kc::bridge::sections::ThreeLayerInputs;
using kc::test::lines;

namespace {

EccentricLoadKinds allKinds() { return {true, true, true, true}; }

// RR 0.75, BB 7, AA 1.6, LL 19.5, N 5, C0 2, BS 1.6, HS 0.14, B1 0.18, B2 0, HF 1.16, BX 0,
// HX 0, all four kinds.
EccentricInputs tBeamDeck()
{
    // Each call builds a fresh object, so tests can change fields freely. The section's braces are
    // positional: BS, HS, B1, B2, HF, BX, HX.
    EccentricInputs in;
    in.sidewalk = 0.75;
    in.carriageway = 7;
    in.beamSpacing = 1.6;
    in.span = 19.5;
    in.beamCount = 5;
    in.lanes = 2;
    in.section = ThreeLayerInputs{1.6, 0.14, 0.18, 0, 1.16, 0, 0};
    in.kinds = allKinds();
    return in;
}

// A two-cell box girder: RR 1, BB 10.5, AA 2.9, LL 30, N 4, C0 3, BS 2.8, HS 0.2, B1 0.4,
// B2 0.2, HF 1.3, BX 2.2, HX 0.18.
EccentricInputs boxDeck()
{
    EccentricInputs in;
    in.sidewalk = 1;
    in.carriageway = 10.5;
    in.beamSpacing = 2.9;
    in.span = 30;
    in.beamCount = 4;
    in.lanes = 3;
    in.section = ThreeLayerInputs{2.8, 0.2, 0.4, 0.2, 1.3, 2.2, 0.18};
    in.kinds = allKinds();
    return in;
}

// Returns the beam rows below the table heading. A failed run is recorded with EXPECT and gives an
// empty list, because gtest's ASSERT macros cannot be used in a function that returns a value.
QStringList rows(const kc::Outcome& out)
{
    EXPECT_TRUE(out.ok()) << (out.ok() ? std::string() : out.failure().text.toStdString());
    if (!out.ok())
        return {};
    // Matched as a whole line, spaces included. When it is absent the index is −1 and mid(0)
    // returns the whole sheet, but the expectation below has failed by then.
    const int heading = int(out.lines().indexOf(QStringLiteral("       梁号            MR            MQ            MG            ML")));
    EXPECT_GE(heading, 0);
    return out.lines().mid(heading + 1);
}

}  // namespace

// The whole sheet is read back from the report in the window's test.
TEST(EccentricPressure, TBeamDeckRows)
{
    const kc::Outcome out = runEccentricPressure(tBeamDeck());
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out.lines().size(), 26);
    // Beam 1 by hand: the slope is s = 0.8853852·3.2/25.6 = 0.110673 per metre, from β, the beam's
    // offset of 3.2 m and the sum of the squared offsets. MR takes the near sidewalk alone, 0.2 +
    // s·3.875 = 0.62886; MQ takes two lanes, 2·(0.2 + s·0.55) = 0.52174; MG is 0.2 + s·1.15 and ML
    // 0.2 + s·1.25.
    EXPECT_EQ(out.lines()[23], QStringLiteral("        1         .62886         .52174         .32727         .33834"));
    EXPECT_EQ(out.lines()[25], QStringLiteral("        3         .4             .4             .2             .2"));
}

TEST(EccentricPressure, TBeamSectionIsTheSectionCalculatorsTSection)
{
    const auto solved = solveEccentricPressure(tBeamDeck());
    ASSERT_TRUE(solved.ok());
    // Both calculators get the same inputs, so a change to one set of section formulas that the
    // other does not follow shows up here. Area by hand: 1.6·0.14 + 0.18·1.16 = 0.4328.
    const auto t = kc::bridge::sections::threeLayerSection(kc::bridge::sections::ThreeLayerShape::TSection,
                                                           tBeamDeck().section);
    ASSERT_TRUE(t.ok());
    EXPECT_DOUBLE_EQ(solved->section.area, 0.4328);
    EXPECT_DOUBLE_EQ(solved->section.area, t->area);
    EXPECT_DOUBLE_EQ(solved->section.inertia, t->inertia);
    EXPECT_DOUBLE_EQ(solved->section.torsion, t->torsion);
    EXPECT_EQ(solved->offsetSum, 20);
    EXPECT_NEAR(solved->beta, 0.8853851946, 1e-10);  // the reference script
}

TEST(EccentricPressure, OrdinatesSumToOneAndStraightLineAtBetaOne)
{
    // Odd and even counts both matter, as an odd deck has a beam on its axis. The sum is 1
    // whatever β is, because the β term has opposite signs on the two sides of the deck and
    // cancels.
    for (int n : {2, 3, 4, 5, 8, 11}) {
        for (const auto& row : eccentricOrdinates(n, 0.73)) {
            EXPECT_NEAR(std::accumulate(row.begin(), row.end(), 0.0), 1.0, 1e-12) << n;
        }
    }
    // In half spacings the beams lie at 4, 2, 0, −2, −4, with squares adding to 40, so the edge
    // beam's own ordinate is 1/5 + 4·4/40 = 0.6 and the far one 1/5 − 0.4 = −0.2. Rows cover half
    // the deck with any middle beam: 3 for 5 beams, 2 for 4.
    const auto eta = eccentricOrdinates(5, 1.0);
    ASSERT_EQ(eta.size(), 3u);
    const double expected[] = {0.6, 0.4, 0.2, 0, -0.2};
    for (int j = 0; j < 5; ++j)
        EXPECT_NEAR(eta[0][j], expected[j], 1e-15);
    EXPECT_EQ(eccentricOrdinates(4, 1.0).size(), 2u);
}

TEST(EccentricPressure, LoadsPushedAgainstTheKerb)
{
    // A straight line η0 + s·e: each kind's value at its resultant (hand values).
    EccentricInputs in;
    in.sidewalk = 1;
    in.carriageway = 9;
    in.lanes = 6;
    in.kinds = allKinds();
    const double eta0 = 0.2, s = 0.04;
    const EccentricCoefficients k = eccentricCoefficients(eta0, s, in);
    EXPECT_DOUBLE_EQ(k.crowd, 0.4);                              // both sidewalks positive: 2·η0
    EXPECT_DOUBLE_EQ(k.trailer, eta0 + s * (9 - 4.7) / 2);       // 2.35 m from the kerb
    EXPECT_DOUBLE_EQ(k.crawler, eta0 + s * (9 - 4.5) / 2);       // 2.25 m
    // Lanes: n·ξ·(η0 + s·(3.1 − 1.55·(n − 1))), ξ 1, 1, 0.78, 0.67, 0.67, 0.67.
    double best = 0;
    // With these numbers one lane gives 0.324, two give 2·(0.2 + 0.04·1.55) = 0.524 and three
    // 2.34·0.2 = 0.468, falling further after that. Two lanes govern, so the maximum must be
    // searched for, not read off at the full lane count.
    const double xi[] = {1, 1, 0.78, 0.67, 0.67, 0.67};
    for (int n = 1; n <= 6; ++n)
        best = std::max(best, n * xi[n - 1] * (eta0 + s * (4.5 - 1.4 - 1.55 * (n - 1))));
    EXPECT_DOUBLE_EQ(k.vehicles, best);
    // A steep line: the far sidewalk negative, the near one alone.
    const EccentricCoefficients steep = eccentricCoefficients(0.2, 0.1, in);
    // The sidewalk centres lie 9/2 + 1/2 = 5 m from the axis. The far one would add 0.2 − 0.5 =
    // −0.3 and bring the result down to 0.4, so it is left unloaded.
    EXPECT_DOUBLE_EQ(steep.crowd, 0.2 + 0.1 * 5);
    // Unticked kinds and no lanes stay 0.
    in.kinds = {false, true, false, false};
    // Vehicles stay ticked here, so their 0 comes from the lane count; the other three are 0
    // because they are unticked.
    in.lanes = 0;
    const EccentricCoefficients none = eccentricCoefficients(eta0, s, in);
    EXPECT_EQ(none.crowd, 0);
    EXPECT_EQ(none.vehicles, 0);
    EXPECT_EQ(none.trailer, 0);
    EXPECT_EQ(none.crawler, 0);
}

TEST(EccentricPressure, MiddleBeamOfAnOddDeck)
{
    // Seven T-beams, five lanes: beam 4 has s = 0: MR 2/7, MG = ML = 1/7, MQ 5·0.67/7.
    EccentricInputs in = tBeamDeck();
    in.sidewalk = 1;
    in.carriageway = 16;
    in.beamSpacing = 2.2;
    in.span = 25;
    in.beamCount = 7;
    in.lanes = 5;
    in.section = ThreeLayerInputs{2.2, 0.16, 0.2, 0, 1.5, 0, 0};
    // Beams 3 and 4 share MR = 2/7: when both sidewalk ordinates are positive the slope cancels
    // out of their sum. For beam 2 the far ordinate is negative, so the near sidewalk acts alone
    // and gives 0.40713.
    const QStringList r = rows(runEccentricPressure(in));
    kc::test::expectLines(r, lines({
        "        1         .53926         .75674         .40635         .41101",
        "        2         .40713         .59973         .31852         .32163",
        "        3         .28571         .4994          .23069         .23224",
        "        4         .28571         .47857         .14286         .14286",
    }));
}

TEST(EccentricPressure, BoxGirderClosedCell)
{
    const auto solved = solveEccentricPressure(boxDeck());
    ASSERT_TRUE(solved.ok());
    // The cell alone gives 1.0265025. The top flange stands out (2.8 − 2.2)/2 = 0.3 m on each
    // side, and the two 0.3 by 0.2 m rectangles add about 0.00047 each.
    EXPECT_NEAR(solved->section.torsion, 1.027441477, 1e-9);
    EXPECT_NEAR(solved->beta, 0.1693969427, 1e-10);
    kc::test::expectLines(rows(runEccentricPressure(boxDeck())), lines({
        "        1         .5             .61575         .30082         .30257",
        "        2         .5             .59525         .26694         .26752",
    }));
}

TEST(EccentricPressure, TorsionRules)
{
    // BS = BX adds no overhang: the cell alone.
    ThreeLayerInputs box{2.0, 0.2, 0.4, 0.2, 1.3, 2.0, 0.2};
    const double b0 = 2.0 - 0.3, h0 = 0.1 + 1.3 + 0.1;
    EXPECT_NEAR(eccentricTorsion(box), 4 * b0 * b0 * h0 * h0 / (b0 * (2 / 0.2) + h0 * (1 / 0.4 + 1 / 0.2)), 1e-12);
    // B2 = 0: open, three rectangles as typed.
    ThreeLayerInputs open = box;
    // A zero B2 alone switches from the closed cell to open rectangles, and the result drops from
    // about 0.921 to 0.032. The factors 0.008 and 0.064 below are 0.2³ and 0.4³.
    open.b2 = 0;
    auto c = [](double t, double b) { return (1 - 0.63 * t / b + 0.052 * std::pow(t / b, 5)) / 3; };
    EXPECT_NEAR(eccentricTorsion(open),
                c(0.2, 2.0) * 2.0 * 0.008 + c(0.4, 1.3) * 1.3 * 0.064 + c(0.2, 2.0) * 2.0 * 0.008, 1e-14);
    // Rectangles are not turned: webs thicker than high keep t = B1 + B2.
    ThreeLayerInputs wide{0, 0, 2.0, 0, 0.5, 0, 0};
    EXPECT_NEAR(eccentricTorsion(wide), c(2.0, 0.5) * 0.5 * 8.0, 1e-14);
}

TEST(EccentricPressure, CoefficientText)
{
    // Rounded to five decimals with trailing zeros and the leading 0 dropped; a space holds the
    // place of the minus sign. A negative that rounds to zero must lose its sign, as in the last
    // case.
    EXPECT_EQ(eccentricCoefficientText(0.628858), QStringLiteral(" .62886"));
    EXPECT_EQ(eccentricCoefficientText(0.4), QStringLiteral(" .4"));
    EXPECT_EQ(eccentricCoefficientText(0), QStringLiteral(" 0"));
    EXPECT_EQ(eccentricCoefficientText(1.2), QStringLiteral(" 1.2"));
    EXPECT_EQ(eccentricCoefficientText(-0.05), QStringLiteral("-.05"));
    EXPECT_EQ(eccentricCoefficientText(-0.000001), QStringLiteral(" 0"));
}

TEST(EccentricPressure, OnlyVehiclesLeaveTheOtherColumnsZero)
{
    EccentricInputs in = tBeamDeck();
    in.kinds = {false, true, false, false};
    const kc::Outcome out = runEccentricPressure(in);
    ASSERT_TRUE(out.ok());
    EXPECT_TRUE(out.lines().contains(QStringLiteral("       荷载个数M= 1")));
    kc::test::expectLines(rows(out), lines({
        "        1         0              .52174         0              0",
        "        2         0              .46087         0              0",
        "        3         0              .4             0              0",
    }));
    // Ticked vehicles without lanes are not a failure: the run succeeds with a row of zeros.
    // value(0) gives an empty text if there are no rows, so the comparison fails instead of
    // reading out of range.
    in.lanes = 0;
    EXPECT_EQ(rows(runEccentricPressure(in)).value(0),
              QStringLiteral("        1         0              0              0              0"));
}

TEST(EccentricPressure, BeamCounts)
{
    EccentricInputs in = tBeamDeck();
    in.beamCount = 4;
    EXPECT_EQ(rows(runEccentricPressure(in)).size(), 2);
    // The largest count accepted; 1001 is refused in the Failures test.
    in.beamCount = 1000;
    EXPECT_EQ(rows(runEccentricPressure(in)).size(), 500);
}

TEST(EccentricPressure, Failures)
{
    struct Case {
        const char* name;
        void (*change)(EccentricInputs&);
        FailureKind kind;
        QString text;
    };
    // Several cases fix the order of the checks. With all layers and AA zero the section's message
    // wins over the zero-input one. N = −3 is whole and non-zero, so it passes the input checks
    // and ends as a compute error. In "areas cancel" the flange gives 1·1 and the web 1·(−1), a
    // total area of 0.
    const Case cases[] = {
        {"no kind ticked", [](EccentricInputs& in) { in.kinds = {}; }, FailureKind::Notice, EccentricChooseLoadMessage},
        {"all layers zero", [](EccentricInputs& in) { in.section = {}; in.beamSpacing = 0; }, FailureKind::InputError,
         kc::bridge::sections::ZeroSizeMessage},
        {"AA zero", [](EccentricInputs& in) { in.beamSpacing = 0; }, FailureKind::InputError, EccentricZeroInputMessage},
        {"N zero", [](EccentricInputs& in) { in.beamCount = 0; }, FailureKind::InputError, EccentricZeroInputMessage},
        {"B1 zero", [](EccentricInputs& in) { in.section.b11 = 0; }, FailureKind::InputError, EccentricZeroInputMessage},
        {"HF zero", [](EccentricInputs& in) { in.section.hf = 0; }, FailureKind::InputError, EccentricZeroInputMessage},
        {"N not whole", [](EccentricInputs& in) { in.beamCount = 4.5; }, FailureKind::InputError, WholeBeamCountMessage},
        {"N one", [](EccentricInputs& in) { in.beamCount = 1; }, FailureKind::ComputeError, DistributionComputeErrorMessage},
        {"N negative", [](EccentricInputs& in) { in.beamCount = -3; }, FailureKind::ComputeError, DistributionComputeErrorMessage},
        {"N 1001", [](EccentricInputs& in) { in.beamCount = 1001; }, FailureKind::ComputeError, DistributionComputeErrorMessage},
        {"closed cell HX zero", [](EccentricInputs& in) { in.section = {2.8, 0.2, 0.4, 0.2, 1.3, 2.2, 0}; },
         FailureKind::ComputeError, DistributionComputeErrorMessage},
        {"areas cancel", [](EccentricInputs& in) { in.section = {1, 1, 1, 0, -1, 0, 0}; }, FailureKind::ComputeError,
         DistributionComputeErrorMessage},
        {"C0 above a million", [](EccentricInputs& in) { in.lanes = 1000001; }, FailureKind::ComputeError,
         DistributionComputeErrorMessage},
    };
    for (const Case& c : cases) {
        EccentricInputs in = tBeamDeck();
        c.change(in);
        const kc::Outcome out = runEccentricPressure(in);
        ASSERT_FALSE(out.ok()) << c.name;
        EXPECT_EQ(out.failure().kind, c.kind) << c.name;
        EXPECT_EQ(out.failure().text, c.text) << c.name;
    }
    // A million lanes is still computed.
    EccentricInputs in = tBeamDeck();
    in.lanes = 1000000;
    EXPECT_TRUE(runEccentricPressure(in).ok());
}
