// Culvert length: the listing, the three crossing modes, rounding and the failure paths.
// Lengths marked "reference" come from tests/reference/structures_reference.py; the others
// are hand calculations noted beside them.
#include "highway/structures/culvert_length.h"
#include "gtest_lines.h"

#include "common/calc_error.h"

#include <gtest/gtest.h>

using namespace kc::highway::structures;

namespace {

// Half widths 6, H = 5, h上 = 1, h下 = 1.2, 1:1.5, bed slope 0.02.
CulvertInputs base(CulvertMode mode)
{
    CulvertInputs in;
    in.mode = mode;
    in.B = QStringLiteral("12");
    in.BUp = QStringLiteral("6");
    in.BDown = QStringLiteral("6");
    in.H = QStringLiteral("5");
    in.hUp = QStringLiteral("1");
    in.hDown = QStringLiteral("1.2");
    in.m = QStringLiteral("1.5");
    in.i0 = QStringLiteral("0.02");
    return in;
}

QStringList lastThree(const kc::Outcome& s)
{
    return s.lines().mid(s.lines().size() - 3);
}

QStringList lengthLines(const char* up, const char* down, const char* total)
{
    return {QStringLiteral("    涵洞上游长度(m)          L上＝") + QString::fromUtf8(up),
            QStringLiteral("    涵洞下游长度(m)          L下＝") + QString::fromUtf8(down),
            QStringLiteral("    涵洞总长度  (m)          L总＝") + QString::fromUtf8(total)};
}

struct LengthCase {
    const char* name;
    CulvertInputs in;
    QStringList expected;
};

std::vector<LengthCase> lengthCases()
{
    std::vector<LengthCase> cases;
    CulvertInputs sq = base(CulvertMode::Square);
    sq.t = QStringLiteral("0.3");
    sq.a = QStringLiteral("0.5");
    cases.push_back({"square_reference", sq, lengthLines("11.699", "12.113", "23.812")});

    CulvertInputs par = base(CulvertMode::SkewParallel);
    par.alpha = QStringLiteral("30.3");  // 30°30′, not 30°29′60″
    par.t = QStringLiteral("0.3");       // typed but not in the skew formula
    par.a = QStringLiteral("0.5");
    cases.push_back({"parallel_30_30_reference", par, lengthLines("13.459", "14.069", "27.527")});

    CulvertInputs perp = base(CulvertMode::SkewPerpendicular);
    perp.alpha = QStringLiteral("34.4515");
    perp.b = QStringLiteral("1.2");
    cases.push_back({"perpendicular_reference", perp, lengthLines("13.689", "14.348", "28.037")});

    CulvertInputs negative = perp;
    negative.alpha = QStringLiteral("-34.4515");
    cases.push_back({"negative_angle_as_its_magnitude", negative, lengthLines("13.689", "14.348", "28.037")});

    CulvertInputs both = sq;
    both.twoSlopes = true;
    both.m1 = QStringLiteral("1.25");
    both.H0 = QStringLiteral("2");
    both.superelevation = true;
    both.i1 = QStringLiteral("0.04");
    both.HUp = QStringLiteral("5.5");
    both.HDown = QStringLiteral("4.5");
    cases.push_back({"two_slopes_and_superelevation_reference", both, lengthLines("14.854", "13.918", "28.772")});

    // Superelevation off: the hidden heights are ignored, H counts (same as square_reference).
    CulvertInputs hidden = sq;
    hidden.HUp = QStringLiteral("9");
    hidden.HDown = QStringLiteral("9");
    cases.push_back({"hidden_heights_ignored", hidden, lengthLines("11.699", "12.113", "23.812")});

    // Hand: with m = 0 and a = 0 the lengths are the half widths; half up at the third decimal.
    CulvertInputs round1 = base(CulvertMode::Square);
    round1.m.clear();
    round1.BUp = QStringLiteral("1.2344");
    round1.BDown = QStringLiteral("1.2346");
    cases.push_back({"rounds_1_2344_down_1_2346_up", round1, lengthLines("1.234", "1.235", "2.469")});

    CulvertInputs round2 = round1;
    round2.BUp = QStringLiteral("0.25");
    round2.BDown = QStringLiteral("0.0004");
    cases.push_back({"no_zero_before_the_point", round2, lengthLines(".25", "0", ".25")});

    CulvertInputs empty;
    empty.mode = CulvertMode::Square;
    cases.push_back({"all_empty_square_gives_zeros", empty, lengthLines("0", "0", "0")});
    return cases;
}

class CulvertLengthCase : public ::testing::TestWithParam<LengthCase> {};

TEST_P(CulvertLengthCase, ListsTheLengths)
{
    const kc::Outcome s = culvertSheet(GetParam().in);
    ASSERT_TRUE(s.ok());
    kc::test::expectLines(lastThree(s), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CulvertLengthCase, ::testing::ValuesIn(lengthCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CulvertSheet, ListsEveryLineOfTheSquareCrossingWithBothOptions)
{
    CulvertInputs in = base(CulvertMode::Square);
    in.t = QStringLiteral("0.3");
    in.a = QStringLiteral("0.5");
    in.alpha = QStringLiteral("12");  // hidden in this mode: not echoed
    in.b = QStringLiteral("3");
    in.twoSlopes = true;
    in.m1 = QStringLiteral("1.25");
    in.H0 = QStringLiteral("2");
    in.superelevation = true;
    in.i1 = QStringLiteral("0.04");
    in.HUp = QStringLiteral("5.5");
    in.HDown = QStringLiteral("4.5");
    const QStringList expected = QStringList{
        QStringLiteral("    《涵洞长度计算》"),
        QStringLiteral("    －－－－原始数据－－－－"),
        QStringLiteral("    正交    √"),
        QStringLiteral("    路基宽度(m)              B  ＝12"),
        QStringLiteral("    路中心至上游路基边缘(m)  B上＝6"),
        QStringLiteral("    路中心至下游路基边缘(m)  B下＝6"),
        QStringLiteral("    路基填土总高度(m)        H  ＝5"),
        QStringLiteral("    涵洞上游洞口建筑高度(m)  h上＝1"),
        QStringLiteral("    涵洞下游洞口建筑高度(m)  h下＝1.2"),
        QStringLiteral("    路基边坡坡度(1:m)        m  ＝1.5"),
        QStringLiteral("    涵底坡度(以小数表示)     i0 ＝0.02"),
        QStringLiteral("    涵洞缘石高度(m)          t  ＝0.3"),
        QStringLiteral("    涵洞缘石宽度(m)          a  ＝0.5"),
        QStringLiteral("    路基有两种边坡    √"),
        QStringLiteral("    上段边坡(1:m1)   m1         ＝1.25"),
        QStringLiteral("    路缘至边坡点高(m)H0         ＝2"),
        QStringLiteral("    路基有超高加宽    √"),
        QStringLiteral("    路基超高(小数)   i1         ＝0.04"),
        QStringLiteral("    上游至涵底中心高(m)H上      ＝5.5"),
        QStringLiteral("    下游至涵底中心高(m)H下      ＝4.5"),
    } + lengthLines("14.854", "13.918", "28.772");
    const kc::Outcome s = culvertSheet(in);
    ASSERT_TRUE(s.ok());
    kc::test::expectLines(s.lines(), expected);
}

TEST(CulvertSheet, SkewModesEchoTheAngleAndThePerpendicularOneTheCurbLength)
{
    CulvertInputs in = base(CulvertMode::SkewPerpendicular);
    in.alpha = QStringLiteral("34.4515");
    in.b = QStringLiteral("1.2");
    const QStringList lines = culvertSheet(in).lines();
    ASSERT_EQ(lines.size(), 18);
    EXPECT_EQ(lines[2], QStringLiteral("    斜交，洞口与洞墙垂直    √"));
    EXPECT_EQ(lines[11], QStringLiteral("    涵洞缘石高度(m)          t  ＝"));
    EXPECT_EQ(lines[12], QStringLiteral("    涵洞缘石宽度(m)          a  ＝"));
    EXPECT_EQ(lines[13], QStringLiteral("    涵洞与路中心线夹角          ＝34.4515"));
    EXPECT_EQ(lines[14], QStringLiteral("    涵洞缘石长度(m)          b  ＝1.2"));

    in.mode = CulvertMode::SkewParallel;
    const QStringList parallel = culvertSheet(in).lines();
    ASSERT_EQ(parallel.size(), 17);
    EXPECT_EQ(parallel[2], QStringLiteral("    斜交，洞口与路线平行    √"));
    EXPECT_EQ(parallel[13], QStringLiteral("    涵洞与路中心线夹角          ＝34.4515"));
}

TEST(CulvertLengths, ParallelOpeningsAtZeroAngleAreTheSquareCrossing)
{
    // α = 0 and no curb stone: both skew formulas reduce to the square one.
    for (const char* i0 : {"0.02", "-0.01", "0"}) {
        CulvertInputs square = base(CulvertMode::Square);
        square.i0 = QString::fromUtf8(i0);
        CulvertInputs parallel = square;
        parallel.mode = CulvertMode::SkewParallel;
        parallel.alpha = QStringLiteral("0");
        const CulvertLengths a = *culvertLengths(square);
        const CulvertLengths b = *culvertLengths(parallel);
        EXPECT_DOUBLE_EQ(a.up, b.up) << i0;
        EXPECT_DOUBLE_EQ(a.down, b.down) << i0;
        EXPECT_DOUBLE_EQ(a.total, b.total) << i0;
    }
}

struct FailureCase {
    const char* name;
    CulvertInputs in;
};

std::vector<FailureCase> arithmeticFailures()
{
    std::vector<FailureCase> cases;
    CulvertInputs square = base(CulvertMode::Square);
    square.m = QStringLiteral("50");  // m·i0 = 1: the downstream denominator is 0
    cases.push_back({"square_m_i0_is_1", square});

    CulvertInputs zeroByZero;
    zeroByZero.mode = CulvertMode::Square;
    zeroByZero.m = QStringLiteral("1");
    zeroByZero.i0 = QStringLiteral("-1");  // upstream 0/0
    cases.push_back({"square_zero_by_zero", zeroByZero});

    CulvertInputs skew = base(CulvertMode::SkewParallel);
    skew.m = QStringLiteral("1");
    skew.i0 = QStringLiteral("1");  // cos 0 = m·i0
    skew.alpha = QStringLiteral("0");
    cases.push_back({"skew_cos_alpha_is_m_i0", skew});

    // Denominators below 0 and a culvert along the road: the formulas have no meaning there.
    CulvertInputs steep = base(CulvertMode::Square);
    steep.m = QStringLiteral("60");  // m·i0 = 1.2: 1 − m·i0 < 0
    cases.push_back({"square_m_i0_above_1", steep});

    CulvertInputs climbing = base(CulvertMode::Square);
    climbing.i0 = QStringLiteral("-1");  // 1 + m·i0 = −0.5
    cases.push_back({"square_upstream_denominator_negative", climbing});

    CulvertInputs skewSteep = base(CulvertMode::SkewParallel);
    skewSteep.alpha = QStringLiteral("60");
    skewSteep.i0 = QStringLiteral("0.4");  // cos 60° = 0.5 < m·i0 = 0.6
    cases.push_back({"skew_cos_alpha_below_m_i0", skewSteep});

    struct Along {
        const char* angle;
        const char* parallel;
        const char* perpendicular;
    };
    for (const Along& a : {Along{"90", "parallel_90", "perpendicular_90"},
                           Along{"90.0001", "parallel_90_0_1", "perpendicular_90_0_1"},
                           Along{"135", "parallel_135", "perpendicular_135"},
                           Along{"-90", "parallel_minus_90", "perpendicular_minus_90"},
                           Along{"370", "parallel_370", "perpendicular_370"}}) {
        CulvertInputs along = base(CulvertMode::SkewParallel);
        along.alpha = QString::fromLatin1(a.angle);
        along.i0 = QStringLiteral("0");  // even a level bed: cos 90° with ShortPi is a hair above 0
        cases.push_back({a.parallel, along});
        CulvertInputs alongPerp = along;
        alongPerp.mode = CulvertMode::SkewPerpendicular;
        cases.push_back({a.perpendicular, alongPerp});
    }

    CulvertInputs negativeLength = base(CulvertMode::Square);
    negativeLength.hUp = QStringLiteral("10");  // (5 − 10)·1.5 + 6 = −1.5 over 1.03
    cases.push_back({"square_negative_length", negativeLength});

    CulvertInputs overflow = base(CulvertMode::Square);
    overflow.H = QStringLiteral("1e308");
    overflow.m = QStringLiteral("1e10");
    cases.push_back({"overflow", overflow});
    return cases;
}

class CulvertArithmeticFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CulvertArithmeticFailure, Throws)
{
    EXPECT_THROW(culvertSheet(GetParam().in), kc::CalcError);
}

INSTANTIATE_TEST_SUITE_P(Cases, CulvertArithmeticFailure, ::testing::ValuesIn(arithmeticFailures()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CulvertSheet, ModesWithoutAFormulaFailInsteadOfListingZeros)
{
    for (CulvertMode mode : {CulvertMode::SkewGrade, CulvertMode::None}) {
        const kc::Outcome s = culvertSheet(base(mode));
        ASSERT_FALSE(s.ok());
        EXPECT_EQ(s.failure(), kc::computeError(QStringLiteral("计算出错，请检查输入的数据后再试试。")));
    }
}

TEST(HalfWidth, IsHalfTheRoadWidthUnrounded)
{
    EXPECT_EQ(halfWidthText(QStringLiteral("7")), QStringLiteral("3.5"));
    EXPECT_EQ(halfWidthText(QStringLiteral("15")), QStringLiteral("7.5"));
    EXPECT_EQ(halfWidthText(QStringLiteral("8.4691")), QStringLiteral("4.23455"));
    EXPECT_EQ(halfWidthText(QStringLiteral("1")), QStringLiteral(".5"));
    EXPECT_EQ(halfWidthText(QString()), QStringLiteral("0"));
    EXPECT_THROW(halfWidthText(QStringLiteral("1e400")), kc::CalcError);
}

}  // namespace
