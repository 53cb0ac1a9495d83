// The vertical curve: the worked crest, sag and 1234.5 curves, the stake line pads, equal
// grades, zero and negative intervals, the bound on the list, and independent checks of
// the grade line (continuity at ZY and YZ, HD ∓ E at JD). Rows marked "reference" come from
// tests/reference/alignment_reference.py.
#include "highway/alignment/vertical_curve.h"
#include "alignment_examples.h"
#include "gtest_lines.h"

#include "common/calc_error.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::highway::alignment;
using kc::test::alignment::crestList;
using kc::test::alignment::stake;

namespace {

VerticalCurve curve(double JD, double HD, double I1, double I2, double R)
{
    return verticalCurve({JD, HD, I1, I2, R});
}

QStringList listOf(const VerticalCurve& c, double Lj)
{
    const kc::Outcome out = verticalCurveLines(c, Lj);
    EXPECT_TRUE(out.ok());
    return out.ok() ? out.lines() : QStringList();
}

}  // namespace

TEST(VerticalCurve, CrestWorkedExample)
{
    const VerticalCurve c = curve(1000, 100, 2, -1, 10000);
    kc::test::expectLines(listOf(c, 20), crestList());
}

TEST(VerticalCurve, SagPrintsThePositiveRadius)
{
    const VerticalCurve c = curve(1000, 100, -1, 2, 10000);
    EXPECT_EQ(c.R, -10000);
    EXPECT_EQ(c.T, 150);
    EXPECT_EQ(c.E, 1.125);
    const QStringList lines = listOf(c, 20);
    EXPECT_EQ(lines[6], QStringLiteral("    竖曲线半径   （m）R ＝   10000"));
    EXPECT_EQ(lines[14], stake("860", "101.405"));
    EXPECT_EQ(lines[14 + 7], stake("1000", "101.125"));
    EXPECT_EQ(lines.last(), stake("1140", "102.805"));
}

TEST(VerticalCurve, FirstStakeIsTheNearestMultiple)
{
    const VerticalCurve c = curve(1234.5, 56.78, -2.5, 1.5, 3000);
    const QStringList lines = listOf(c, 20);
    EXPECT_EQ(lines[7], QStringLiteral("    曲线起点桩号 （m）ZY＝   1174.5"));
    EXPECT_EQ(lines[8], QStringLiteral("    曲线终点桩号 （m）YZ＝   1294.5"));
    ASSERT_EQ(lines.size(), 14 + 6);
    EXPECT_EQ(lines[14], stake("1180", "58.148"));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("    桩号 （m）JZ＝ 1280")));
}

TEST(VerticalCurve, StakeLinePads)
{
    const VerticalCurve c = curve(1000, 100, 2, -1, 10000);
    EXPECT_TRUE(stakeLine(c, 860).startsWith(QStringLiteral("    桩号 （m）JZ＝ 860    高程 X=")));
    EXPECT_TRUE(stakeLine(c, 1020.5).startsWith(QStringLiteral("    桩号 （m）JZ＝ 1020.5 高程 X=")));
    EXPECT_TRUE(stakeLine(c, 12345.67).startsWith(QStringLiteral("    桩号 （m）JZ＝ 12345.67高程 X=")));
    // The zero before the point counts: .5 is counted as "0.5", three characters.
    EXPECT_TRUE(stakeLine(c, 0.5).startsWith(QStringLiteral("    桩号 （m）JZ＝ .5    高程 X=")));
    // Beyond YZ and before ZY: the straight grades.
    EXPECT_EQ(stakeLine(c, 1200), stake("1200", "98"));    // 100 − (−1)·(1000 − 1200)/100
    EXPECT_EQ(stakeLine(c, 800), stake("800", "96"));      // 100 − 2·200/100
}

TEST(VerticalCurve, EqualGradesListOneStakeOnTheGrade)
{
    const VerticalCurve c = curve(1010, 50, 1, 1, 5000);
    EXPECT_EQ(c.T, 0);
    EXPECT_EQ(c.E, 0);
    EXPECT_EQ(c.L, 0);
    EXPECT_EQ(c.ZY, 1010);
    EXPECT_EQ(c.YZ, 1010);
    const QStringList lines = listOf(c, 20);
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines.last(), stake("1020", "50.1"));  // 1010/20 = 50.5: the tie goes up
}

TEST(VerticalCurve, ZeroAndNegativeIntervals)
{
    const VerticalCurve crest = curve(1000, 100, 2, -1, 10000);
    EXPECT_EQ(listOf(crest, 0).size(), 14);    // the elements only
    EXPECT_EQ(listOf(crest, -20).size(), 14);  // N = Int(−15 + 0.5) + 1 < 1
    const QStringList flat = listOf(curve(1010, 50, 1, 1, 5000), -20);
    ASSERT_EQ(flat.size(), 15);                // N = 1: at most one stake
    EXPECT_EQ(flat.last(), stake("1000", "49.9"));
}

TEST(VerticalCurve, ZeroRadiusFails)
{
    EXPECT_THROW(curve(1000, 100, 2, -1, 0), kc::CalcError);
    EXPECT_THROW(curve(1000, 100, 1, 1, 0), kc::CalcError);  // 0/0
}

TEST(VerticalCurve, StakeListIsBounded)
{
    // 2T = 99999 with the interval 1 from station 0: exactly 100,000 stakes are listed.
    const VerticalCurve c = curve(49999.5, 100, 5, -5, 999990);
    ASSERT_EQ(c.ZY, 0);
    const kc::Outcome full = verticalCurveLines(c, 1);
    ASSERT_TRUE(full.ok());
    EXPECT_EQ(full.lines().size(), 14 + MaxStakeLines);
    // Half the interval would list about 200,000: refused with the catch-all.
    const kc::Outcome refused = verticalCurveLines(c, 0.5);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure().text, kc::CheckInputsText);
    // A tiny interval is refused, not a hang or an allocation failure.
    EXPECT_FALSE(verticalCurveLines(curve(1000, 100, 2, -1, 10000), 1e-300).ok());
}

TEST(VerticalCurve, GradeLineIsContinuousAndMeetsTheExternalDistance)
{
    struct Case {
        double JD, HD, I1, I2, R;
    };
    for (const Case& k : {Case{1000, 100, 2, -1, 10000}, Case{1000, 100, -1, 2, 10000},
                          Case{1234.5, 56.78, -2.5, 1.5, 3000}, Case{520, 12, 4.5, 0.5, 800}}) {
        const VerticalCurve c = curve(k.JD, k.HD, k.I1, k.I2, k.R);
        const double eps = 1e-7;
        EXPECT_NEAR(elevationAt(c, c.ZY - eps), elevationAt(c, c.ZY + eps), 1e-8);
        EXPECT_NEAR(elevationAt(c, c.YZ - eps), elevationAt(c, c.YZ + eps), 1e-8);
        EXPECT_NEAR(elevationAt(c, c.JD - eps), elevationAt(c, c.JD + eps), 1e-8);
        // At JD the curve lies E below HD on a crest, E above on a sag.
        const double expected = k.I1 > k.I2 ? k.HD - c.E : k.HD + c.E;
        EXPECT_NEAR(elevationAt(c, c.JD), expected, 1e-9);
        // The grade line's slope at ZY and YZ is the grade of that side (finite differences).
        EXPECT_NEAR((elevationAt(c, c.ZY + 0.001) - elevationAt(c, c.ZY)) / 0.001 * 100, k.I1, 1e-3);
        EXPECT_NEAR((elevationAt(c, c.YZ) - elevationAt(c, c.YZ - 0.001)) / 0.001 * 100, k.I2, 1e-3);
    }
}
