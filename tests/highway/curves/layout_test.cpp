// Symmetric and asymmetric layout: result lines, stake tables and added stakes.
// Expected lines were calculated independently of the code under test (worked_examples.h);
// the stake rows are also checked against the exact clothoid curve.
// Reference script: tests/reference/curves_reference.py (symmetric_layout, asymmetric_layout,
// stake_table, added_stake, stake_row; exact_offsets integrates the clothoid).
#include "clothoid_reference.h"
#include "common/calc_error.h"
#include "common/angles_and_lists.h"
#include "highway/curves/asymmetric_layout.h"
#include "highway/curves/stake_table.h"
#include "highway/curves/symmetric_layout.h"

#include "gtest_lines.h"
#include "worked_examples.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::highway::curves;
using namespace curves_examples;

namespace {

void expectLines(const QStringList& actual, const QStringList& expected)
{
    ASSERT_EQ(actual.size(), expected.size()) << actual.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i;
}



SymmetricLayout example()
{
    return layOutSymmetric({2345.678, 36.1545, 500, 80});
}

TEST(SymmetricLayout, WorkedExampleLines)
{
    const SymmetricLayout c = example();
    EXPECT_TRUE(c.e.exists());
    expectLines(symmetricResultLines(c), symmetricExample);
    QStringList stakes;
    appendStakeTable(c.curve(), 20, stakes);
    expectLines(stakes, symmetricStakes);
}

TEST(SymmetricLayout, StakeRowsLieOnTheExactCurve)
{
    // Every stake's offsets agree with the exact clothoid curve within the truncation of
    // the series (one-term p: Ls⁴/(2688R³) = 1.2e-4 m) and the 3-decimal rounding.
    const SymmetricLayout c = example();
    const curves_reference::ExactCurve exact(500, 80, c.e.alpha);
    for (double jz = 2160; jz <= c.st.HZ; jz += 20) {
        const StationOffset o = stationOffsets(jz, 500, c.st, c.curve().entry, c.curve().exit);
        const double s = jz - c.st.ZH;
        const auto pt = o.frame == Frame::ZH ? exact.at(s) : exact.inHzFrame(s);
        EXPECT_NEAR(o.x, pt.x, 1e-3) << jz;
        EXPECT_NEAR(o.y, pt.y, 1e-3) << jz;
    }
}

TEST(SymmetricLayout, NegativeDeflectionGivesTheSameCurveAndEchoesTheSign)
{
    const SymmetricLayout neg = layOutSymmetric({2345.678, -36.1545, 500, 80});
    QStringList expected = symmetricExample;
    expected[3] = QStringLiteral("    路线偏角（°′″）PJ＝  -36.1545");
    expectLines(symmetricResultLines(neg), expected);
}

TEST(SymmetricLayout, RefusedCurveAndFailures)
{
    EXPECT_FALSE(layOutSymmetric({1000, 36.1545, 100, 200}).e.exists());
    EXPECT_THROW(layOutSymmetric({1000, 36.1545, 0, 80}), kc::CalcError);  // empty radius
    // empty spiral length: a plain circular curve
    const SymmetricLayout circle = layOutSymmetric({1000, 36.1545, 500, 0});
    EXPECT_TRUE(circle.e.exists());
    EXPECT_EQ(circle.st.ZH, circle.st.HY);
    // a negative radius or spiral would pass the existence test with negative lengths
    EXPECT_THROW(layOutSymmetric({1000, 36.1545, -500, 80}), kc::CalcError);
    EXPECT_THROW(layOutSymmetric({1000, 36.1545, 500, -80}), kc::CalcError);
    // a half turn: parallel tangents, no tangent length
    EXPECT_THROW(layOutSymmetric({1000, 180, 500, 80}), kc::CalcError);
}

struct StakeTableCase {
    const char* name;
    double Lj;
    int rows;
};

class StakeTableSpan : public ::testing::TestWithParam<StakeTableCase> {};

TEST_P(StakeTableSpan, HoldsOneRowPerMultipleBetweenZHAndHZ)
{
    const StakeTableCase t = GetParam();
    QStringList l;
    appendStakeTable(example().curve(), t.Lj, l);
    ASSERT_EQ(l.size(), 2 + t.rows);
    EXPECT_EQ(l[0], QString());
    EXPECT_EQ(l[1], QStringLiteral("        －－－－－－－加桩坐标－－－－－－－"));
}

// ZH 2141.785, HZ 2538.235
const StakeTableCase stakeTableCases[] = {
    {"every_20_m", 20, 19},
    {"every_100_m", 100, 4},         // 2200 2300 2400 2500
    {"negative_interval", -20, 0},   // N is not positive: headings only
    {"longer_than_the_curve", 5000, 0},
    {"one_multiple", 1000, 0},       // 2000 < ZH, 3000 > HZ
    {"every_half_metre", 0.5, 793},  // 2142.0 … 2538.0
};

INSTANTIATE_TEST_SUITE_P(Intervals, StakeTableSpan, ::testing::ValuesIn(stakeTableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StakeTable, TooManyRowsAreRefusedWithOnlyTheHeadings)
{
    QStringList l;
    EXPECT_THROW(appendStakeTable(example().curve(), 1e-3, l), kc::CalcError);
    EXPECT_EQ(l.size(), 2);
    // within the limit the table is built
    QStringList ok;
    EXPECT_NO_THROW(appendStakeTable(example().curve(), 0.004, ok));
    EXPECT_EQ(ok.size(), 2 + 99112);
}

TEST(StakeRow, CellsAndPadding)
{
    // the stake 820 with X 4.25, Y 0 and Th-X 180
    EXPECT_EQ(stakeRow(820, 4.25, 0, 184.25),
              QStringLiteral("    JZ= 820    ") + QStringLiteral("      X= 4.25   ")
                  + QStringLiteral("  Y= 0      ") + QStringLiteral("  Th-X= 180"));
    // a number below 1 and a negative one: "      X= .05    " (7 characters with its pad)
    EXPECT_EQ(stakeRow(1000.5, 0.05, -0.25, 10),
              QStringLiteral("    JZ= 1000.5 ") + QStringLiteral("      X= .05   ")
                  + QStringLiteral("  Y=-.25  ") + QStringLiteral("  Th-X= 9.95"));
    // the JZ pad is taken from the station before rounding
    EXPECT_EQ(stakeRow(1020.0004, 1, 1, 5).left(19), QStringLiteral("    JZ= 1020      X"));
    // x and y are rounded half up to 3 decimals before Th − x (1.0625 is exact in binary)
    EXPECT_EQ(stakeRow(1000, 1.0625, 0.0005, 2), QStringLiteral("    JZ= 1000   ")
                  + QStringLiteral("      X= 1.063  ") + QStringLiteral("  Y= .001  ")
                  + QStringLiteral("  Th-X= .937"));
}

TEST(StakeRow, PlainNumberLength)
{
    struct {
        double x;
        int length;
    } cases[] = {{820, 3}, {4.25, 4}, {0.05, 4}, {0, 1}, {-1.5, 4}, {-0.25, 5},
                 {1020.0004, 9}, {0.00001, 7}, {123456.789, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(plainNumberLength(c.x), c.length) << c.x;
}

TEST(AddedStake, AnywhereOnTheRoute)
{
    const LayoutCurve c = example().curve();
    const double th = c.entry.Th;  // 203.893191943587
    // before ZH and beyond HZ: distances along the tangent, Y 0, the curve's Th in every case
    EXPECT_EQ(addedStakeRow(c, 2100), QStringLiteral("    JZ= 2100         X= 41.785   Y= 0        Th-X= 162.108"));
    EXPECT_EQ(addedStakeRow(c, 2600), QStringLiteral("    JZ= 2600         X= 61.765   Y= 0        Th-X= 142.128"));
    // at ZH and at HZ: X 0, Y 0, Th-X equal to Th
    const QString atHz = addedStakeRow(c, c.stations.HZ);
    EXPECT_TRUE(atHz.endsWith(QStringLiteral("X= 0        Y= 0        Th-X= 203.893"))) << atHz.toStdString();
    EXPECT_TRUE(addedStakeRow(c, c.stations.ZH).endsWith(QStringLiteral("Th-X= 203.893")));
    // on the curve, as in the table
    EXPECT_EQ(addedStakeRow(c, 2300), symmetricStakes[9]);
    (void)th;
}


TEST(AsymmetricLayout, WorkedExampleLinesAndAddedStakes)
{
    const AsymmetricLayout c = layOutAsymmetric({2345.678, 36.1545, 500, 80, 60});
    EXPECT_TRUE(c.e.exists());
    QStringList l = asymmetricResultLines(c);
    appendStakeTable(c.curve(), 50, l);
    expectLines(l, asymmetricExample);
    // before ZH: Th1; beyond HZ: Th2
    EXPECT_EQ(addedStakeRow(c.curve(), 2100), QStringLiteral("    JZ= 2100         X= 42.179   Y= 0        Th-X= 161.32"));
    EXPECT_EQ(addedStakeRow(c.curve(), 2600), QStringLiteral("    JZ= 2600         X= 71.371   Y= 0        Th-X= 122.845"));
    EXPECT_EQ(addedStakeRow(c.curve(), 2300), asymmetricExample[23]);
}

TEST(AsymmetricLayout, EqualSpiralsAgreeWithTheSymmetricLayout)
{
    // With Ls⁴/(2688R³) below a micrometre the two layouts print the same numbers.
    const SymmetricLayout s = layOutSymmetric({1234.5, 20.3, 1000, 40});
    const AsymmetricLayout a = layOutAsymmetric({1234.5, 20.3, 1000, 40, 40});
    QStringList sl = symmetricResultLines(s);
    QStringList al = asymmetricResultLines(a);
    appendStakeTable(s.curve(), 25, sl);
    appendStakeTable(a.curve(), 25, al);
    auto value = [](const QString& line) { return line.section(QChar(0xFF1D), -1).trimmed(); };
    ASSERT_EQ(al.size(), sl.size() + 1);  // Ls1 and Ls2, Th1 and Th2, no Eh
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(al[i], sl[i]);
    EXPECT_EQ(value(al[5]), value(sl[5]));
    EXPECT_EQ(value(al[6]), value(sl[5]));
    EXPECT_EQ(value(al[7]), value(sl[6]));
    EXPECT_EQ(value(al[8]), value(sl[6]));
    for (int i = 8; i < sl.size(); ++i)
        EXPECT_EQ(al[i + 1], sl[i]) << i;
    // the tangent lengths differ exactly by the second term of p
    EXPECT_NEAR(a.e.Th1 - s.e.Th, -std::pow(40.0, 4) / (2688 * 1e9) * std::tan(a.e.alpha / 2), 1e-12);
}

TEST(AsymmetricLayout, ExitWithoutSpiralTakesTheArcBeyondQZ)
{
    const AsymmetricLayout c = layOutAsymmetric({2345.678, 36.1545, 500, 80, 0});
    const LayoutCurve lc = c.curve();
    for (double jz : {c.st.QZ + 1, c.st.HZ - 10, c.st.HZ - 0.001}) {
        const StationOffset o = stationOffsets(jz, 500, c.st, lc.entry, lc.exit);
        EXPECT_EQ(o.frame, Frame::HZ);
        EXPECT_FALSE(o.onSpiral);
        EXPECT_NEAR(o.x, 500 * std::sin(o.l / 500), 1e-9);
    }
}

TEST(AsymmetricLayout, Failures)
{
    EXPECT_THROW(layOutAsymmetric({1000, 0, 500, 80, 60}), kc::CalcError);   // α = 0
    EXPECT_THROW(layOutAsymmetric({1000, 36.1545, 0, 80, 60}), kc::CalcError);
    EXPECT_FALSE(layOutAsymmetric({1000, 36.1545, 100, 70, 60}).e.exists());
    EXPECT_THROW(layOutAsymmetric({1000, 36.1545, -500, 80, 60}), kc::CalcError);
    EXPECT_THROW(layOutAsymmetric({1000, 36.1545, 500, -80, 60}), kc::CalcError);
    EXPECT_THROW(layOutAsymmetric({1000, 36.1545, 500, 80, -60}), kc::CalcError);
    // a half turn (sin α = 0 with the short π only nearly): parallel tangents
    EXPECT_THROW(layOutAsymmetric({1000, 180, 500, 80, 60}), kc::CalcError);
    EXPECT_THROW(layOutAsymmetric({1000, 360, 500, 80, 60}), kc::CalcError);
}

}  // namespace
