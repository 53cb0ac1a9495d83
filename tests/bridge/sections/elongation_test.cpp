// Post-tensioning elongation: friction tables, the worked sample, failures and the report.
#include "bridge/sections/elongation_core.h"
#include "common/calc_error.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::bridge::sections;

namespace {

// Display columns of a text when every character outside ASCII is two blanks wide.
int columnOf(const QString& line, QChar c)
{
    int col = 0;
    for (QChar ch : line) {
        if (ch == c)
            return col;
        col += ch.unicode() < 128 ? 1 : 2;
    }
    return -1;
}

}  // namespace

struct FrictionCase {
    const char* duct;
    const char* steel;
    const char* k;
    const char* mu;
};

class FrictionTables : public ::testing::TestWithParam<FrictionCase> {};

TEST_P(FrictionTables, TextsWrittenIntoTheBoxes)
{
    const FrictionCase& c = GetParam();
    const QString duct = QString::fromUtf8(c.duct);
    EXPECT_EQ(ductFrictionKText(duct).toStdString(), c.k);
    EXPECT_EQ(steelDuctFrictionMuText(duct, QString::fromUtf8(c.steel)).toStdString(), c.mu);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, FrictionTables,
    ::testing::Values(FrictionCase{"预埋铁皮管道", "钢丝束、钢绞线、光面钢筋", ".003", ".35"},
                      FrictionCase{"预埋铁皮管道", "带肋钢筋", ".003", ".4"},
                      FrictionCase{"预埋铁皮管道", "精轧螺纹钢筋", ".003", ""},
                      FrictionCase{"抽芯成型孔道", "钢丝束、钢绞线、光面钢筋", ".0015", ".55"},
                      FrictionCase{"抽芯成型孔道", "带肋钢筋", ".0015", ".6"},
                      FrictionCase{"抽芯成型孔道", "精轧螺纹钢筋", ".0015", ""},
                      FrictionCase{"预埋金属螺旋管道", "钢丝束、钢绞线、光面钢筋", ".0015", ".225"},
                      FrictionCase{"预埋金属螺旋管道", "带肋钢筋", ".0015", ""},
                      FrictionCase{"预埋金属螺旋管道", "精轧螺纹钢筋", ".0015", ".5"},
                      // Texts not in the lists, one character off, or not chosen.
                      FrictionCase{"预埋铁皮管", "带肋钢筋", "", ""},
                      FrictionCase{"", "带肋钢筋", "", ""},
                      FrictionCase{"预埋铁皮管道", "带肋钢筋 ", ".003", ""}));

TEST(ElongationSample, ComputesTheWorkedValues)
{
    const ElongationBoxes b = elongationSample();
    EXPECT_EQ(b.k, QStringLiteral(".0015"));
    EXPECT_EQ(b.mu, QStringLiteral(".225"));
    const kc::Outcome run = runElongation(b);
    ASSERT_TRUE(run.ok());
    const QStringList expected = {
        QStringLiteral("钢材张拉端的张拉力          P(KN)＝781.2"),
        QStringLiteral("预应力钢材长度              L(cm)＝3500"),
        QStringLiteral("预应力钢材截面面积        Ay(mm2)＝560"),
        QStringLiteral("预应力钢材弹性模量      Eg(N/mm2)＝195000"),
        QStringLiteral("张拉端至计算截面的孔道长度   x(m)＝17.50"),
        QStringLiteral("张拉端至计算截面的夹角之和θ(rad)＝0.20944"),
        QStringLiteral("孔道成型方式                     ＝预埋金属螺旋管道"),
        QStringLiteral("预应力钢筋类型                   ＝钢丝束、钢绞线、光面钢筋"),
        QStringLiteral("孔道摩擦影响系数                k＝.0015"),
        QStringLiteral("预应力钢筋与孔道壁的摩擦系数   μ＝.225"),
        QStringLiteral("预应力钢材平均张拉力(N)          ＝753228.407"),
        QStringLiteral("后张法钢材理论伸长量(cm)         ＝24.1419"),
    };
    EXPECT_EQ(run.lines(), expected);
}

TEST(ElongationSample, EqualsSignsLineUp)
{
    const kc::Outcome run = runElongation(elongationSample());
    const int column = columnOf(run.lines()[0], QChar(0xFF1D));
    for (const QString& line : run.lines())
        EXPECT_EQ(columnOf(line, QChar(0xFF1D)), column) << line.toStdString();
}

TEST(ElongationFormula, HandChecks)
{
    const ElongationValues v = computeElongation(781.2, 3500, 560, 195000, 17.5, 0.20944, 0.0015, 0.225);
    EXPECT_NEAR(v.s, 0.073374, 1e-12);
    // Independent: the mean of P·e^(−s·u) over u ∈ [0, 1] by the midpoint rule.
    double mean = 0;
    const int steps = 100000;
    for (int i = 0; i < steps; ++i)
        mean += std::exp(-v.s * (i + 0.5) / steps);
    mean *= 781200.0 / steps;
    EXPECT_NEAR(v.meanForce, mean, 1e-3);
    EXPECT_NEAR(v.elongation, v.meanForce * 3500 / 560 / 195000, 1e-12);
    // Little friction: the mean force tends to 1000·P, about 1000·P·(1 − s/2).
    EXPECT_NEAR(computeElongation(100, 1000, 100, 200000, 1, 0, 1e-6, 0).meanForce, 100000 * (1 - 0.5e-6), 1e-3);
}

TEST(ElongationRunFailures, ArithmeticFailures)
{
    ElongationBoxes noFriction = elongationSample();
    noFriction.ductLength = QStringLiteral("0");
    noFriction.angle = QStringLiteral("0");
    ElongationBoxes noArea = elongationSample();
    noArea.area.clear();
    ElongationBoxes noModulus = elongationSample();
    noModulus.modulus = QStringLiteral("x");
    ElongationBoxes noK = elongationSample();
    noK.k.clear();
    noK.mu.clear();
    noK.angle = QStringLiteral("0");
    // k emptied by a duct kind off the list, μ from the table: no k to go with x = 17.5 m.
    ElongationBoxes offListDuct = elongationSample();
    offListDuct.ductKind = QStringLiteral("预埋金属螺旋管");
    offListDuct.k = ductFrictionKText(offListDuct.ductKind);
    ASSERT_TRUE(offListDuct.k.isEmpty());
    for (const ElongationBoxes& b : {noFriction, noArea, noModulus, noK, offListDuct}) {
        const kc::Outcome run = runElongation(b);
        EXPECT_FALSE(run.ok());
        EXPECT_EQ(run.failure().text, QStringLiteral("在计算伸长量时出错，请检查数据后再试试。"));
    }
}

TEST(ElongationRunFailures, PairWithoutFrictionCoefficientIsReported)
{
    // Mended: an empty μ is not taken as 0 for a bending duct.
    for (const auto& [duct, steel] : {std::pair{"预埋铁皮管道", "精轧螺纹钢筋"}, std::pair{"抽芯成型孔道", "精轧螺纹钢筋"},
                                      std::pair{"预埋金属螺旋管道", "带肋钢筋"}}) {
        ElongationBoxes b = elongationSample();
        b.ductKind = QString::fromUtf8(duct);
        b.steelKind = QString::fromUtf8(steel);
        b.k = ductFrictionKText(b.ductKind);
        b.mu = steelDuctFrictionMuText(b.ductKind, b.steelKind);
        ASSERT_TRUE(b.mu.isEmpty());
        const kc::Outcome run = runElongation(b);
        EXPECT_FALSE(run.ok()) << duct << steel;
        EXPECT_EQ(run.failure().text, ElongationMissingMuMessage);
    }
    // The table gives μ for the sample's pair (or no steel kind is chosen): the emptied box
    // is only a missing input, not a gap in the table.
    ElongationBoxes blanks = elongationSample();
    blanks.mu = QStringLiteral("   ");
    EXPECT_EQ(runElongation(blanks).failure().text, ElongationEnterMuMessage);
    // Any blank is a blank: a pasted no-break or ideographic space is no μ of 0.
    for (const QString& other : {QStringLiteral("\u00A0"), QStringLiteral("\u3000")}) {
        blanks.mu = other;
        EXPECT_EQ(runElongation(blanks).failure().text, ElongationEnterMuMessage);
    }
    ElongationBoxes noSteel = elongationSample();
    noSteel.steelKind.clear();
    noSteel.mu.clear();
    EXPECT_EQ(runElongation(noSteel).failure().text, ElongationEnterMuMessage);
}

TEST(ElongationRunFailures, TypedFrictionCoefficientOrStraightDuctIsComputed)
{
    // A μ typed by the user for a pair the table leaves open is used.
    ElongationBoxes typed = elongationSample();
    typed.steelKind = QStringLiteral("带肋钢筋");
    typed.mu = QStringLiteral("0.3");
    const kc::Outcome run = runElongation(typed);
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(run.lines()[9], QStringLiteral("预应力钢筋与孔道壁的摩擦系数   μ＝0.3"));
    EXPECT_NE(run.lines()[10], runElongation(elongationSample()).lines()[10]);
    // A straight duct (θ = 0): μ plays no part, s = k·x.
    ElongationBoxes straight = elongationSample();
    straight.steelKind = QStringLiteral("带肋钢筋");
    straight.mu.clear();
    straight.angle = QStringLiteral("0");
    EXPECT_TRUE(runElongation(straight).ok());
}

TEST(ElongationReport, SampleBlockAndGuard)
{
    EXPECT_FALSE(elongationReportGuard(elongationHintLines()));
    const kc::Outcome run = runElongation(elongationSample());
    EXPECT_TRUE(elongationReportGuard(run.lines()));
    const QStringList report = elongationReport(run.lines());
    ASSERT_EQ(report.size(), 5 + 12 + 1);
    EXPECT_EQ(report[0], QString());
    EXPECT_EQ(report[1], QStringLiteral("    ～～～～～～桥梁后张法钢材伸长量～～～～～～"));
    EXPECT_EQ(report[2], QString());
    EXPECT_EQ(report[3], QStringLiteral("    计算结果："));
    EXPECT_EQ(report[4], QString());
    EXPECT_EQ(report[5], QStringLiteral("    钢材张拉端的张拉力          P(KN)＝781.2"));
    EXPECT_EQ(report[16], QStringLiteral("    后张法钢材理论伸长量(cm)         ＝24.1419"));
    EXPECT_EQ(report[17], QString());
}

TEST(ElongationWindowData, HintsAndClickSelection)
{
    EXPECT_EQ(elongationHintLines().size(), 4);
    EXPECT_EQ(elongationHintLines()[0], QStringLiteral("1、Ⅰ级钢筋     Eg＝210000N/mm2"));
    EXPECT_EQ(elongationHintLines()[3], QStringLiteral("4、其他钢材     Eg＝200000N/mm2"));
    EXPECT_EQ(elongationClickSelectionLength(QStringLiteral("  12 ")), 2);
    EXPECT_EQ(elongationClickSelectionLength(QStringLiteral("781.2")), 5);
    EXPECT_EQ(ductKinds().size(), 3);
    EXPECT_EQ(tendonSteelKinds()[0], QStringLiteral("钢丝束、钢绞线、光面钢筋"));
}
