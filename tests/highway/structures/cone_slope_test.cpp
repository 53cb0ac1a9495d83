// Cone slope protection: the worked examples, pitched slopes, the failure paths and checks
// of the cone formulas against independent geometry.
// Rows marked "reference" come from tests/reference/structures_reference.py.
#include "highway/structures/cone_slope.h"
#include "gtest_lines.h"

#include "common/calc_error.h"
#include "common/angles_and_lists.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::highway::structures;

namespace {

ConeSlopeInputs cone(const char* H, const char* m, const char* n, const char* H0, const char* t,
                     const char* m1, const char* n1, const char* t1, const char* d = "0.5",
                     const char* b0 = "0.6", const char* e = "0.1")
{
    auto s = [](const char* x) { return QString::fromUtf8(x); };
    return {s(H), s(m), s(n), s(H0), s(t), s(m1), s(n1), s(t1), s(d), s(b0), s(e)};
}

// The echo lines, as the list shows them (written here from the captions, not by the core).
QStringList echo(const ConeSlopeInputs& in)
{
    const QString* typed[] = {&in.H, &in.m, &in.n, &in.H0, &in.t, &in.m1,
                              &in.n1, &in.t1, &in.d, &in.b0, &in.e};
    QStringList lines{QStringLiteral("《锥形护坡计算》"), QString(), QStringLiteral("－－－－原始数据－－－－")};
    for (size_t i = 0; i < ConeSlopeCaptions.size(); ++i)
        lines << ConeSlopeCaptions[i] + QStringLiteral("  ") + *typed[i];
    return lines;
}

QStringList results(const char* fill, const char* stone, const char* foot, const char* surface)
{
    return {QString(), QStringLiteral("－－－－计算结果－－－－"),
            QStringLiteral("锥坡填土体积(m3)   ＝") + QString::fromUtf8(fill),
            QStringLiteral("锥坡片石体积(m3)   ＝") + QString::fromUtf8(stone),
            QStringLiteral("锥坡基础体积(m3)   ＝") + QString::fromUtf8(foot),
            QStringLiteral("锥坡表面积(m2)     ＝") + QString::fromUtf8(surface)};
}

TEST(ConeSlopeSheet, SingleConeExample)
{
    const ConeSlopeInputs in = cone("2", "1", "1.5", "2", "0", "", "", "");
    const QStringList expected = QStringList{
        QStringLiteral("《锥形护坡计算》"),
        QString(),
        QStringLiteral("－－－－原始数据－－－－"),
        QStringLiteral("锥坡总高度(m)     H＝  2"),
        QStringLiteral("上锥坡纵坡(1:m)   m＝  1"),
        QStringLiteral("上锥坡横坡(1:n)   n＝  1.5"),
        QStringLiteral("上锥坡高度(m)    H0＝  2"),
        QStringLiteral("上锥坡铺砌厚(m)   t＝  0"),
        QStringLiteral("下锥坡纵坡(1:m1) m1＝  "),
        QStringLiteral("下锥坡横坡(1:n1) n1＝  "),
        QStringLiteral("下锥坡铺砌厚(m)  t1＝  "),
        QStringLiteral("基础厚度(m)       d＝  0.5"),
        QStringLiteral("基础宽度(m)      b0＝  0.6"),
        QStringLiteral("襟边宽度(m)       e＝  0.1"),
    } + results("3.142", "0", "1.084", "6.157");
    const kc::Outcome s = coneSlopeSheet(in);
    ASSERT_TRUE(s.ok());
    kc::test::expectLines(s.lines(), expected);
    kc::test::expectLines(coneSlopeEchoLines(in), expected.mid(0, 14));
}

struct ResultCase {
    const char* name;
    ConeSlopeInputs in;
    QStringList expected;
};

const ResultCase resultCases[] = {
    {"two_cones_example", cone("3", "1", "1.5", "2", "0", "1.5", "2", "0"),
     results("11.257", "0", "1.83", "16.176")},
    {"single_pitched_reference", cone("2", "1", "1.5", "2", "0.3", "", "", ""),
     results("1.631", "1.51", "1.084", "6.157")},
    // Pitched upper and lower cones: the surface still counts all three terms.
    {"two_pitched_reference", cone("3", "1", "1.5", "2", "0.3", "1.5", "2", "0.25"),
     results("7.44", "3.817", "1.83", "16.176")},
};

class ConeSlopeCase : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ConeSlopeCase, ListsTheResults)
{
    const kc::Outcome s = coneSlopeSheet(GetParam().in);
    ASSERT_TRUE(s.ok());
    kc::test::expectLines(s.lines(), echo(GetParam().in) + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConeSlopeCase, ::testing::ValuesIn(resultCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    ConeSlopeInputs in;
};

const FailureCase arithmeticFailures[] = {
    {"single_m_empty", cone("2", "", "1.5", "2", "0", "", "", "")},
    {"single_n_empty", cone("2", "1", "", "2", "0", "", "", "")},
    {"two_cones_m1_empty", cone("3", "1", "1.5", "2", "0", "", "2", "0")},
    {"two_cones_n1_empty", cone("3", "1", "1.5", "2", "0", "1.5", "", "0")},
    {"overflow", cone("1e200", "1", "1.5", "1e200", "0", "", "", "")},
    // A pitching 5 m thick on a cone 2 m high leaves a core below 0: a negative fill.
    {"pitching_thicker_than_the_cone", cone("2", "1", "1.5", "2", "5", "", "", "")},
};

class ConeSlopeArithmeticFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ConeSlopeArithmeticFailure, Throws)
{
    EXPECT_THROW(coneSlopeSheet(GetParam().in), kc::CalcError);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConeSlopeArithmeticFailure, ::testing::ValuesIn(arithmeticFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConeSlopeSheet, HeightBelowTheUpperConeFails)
{
    const kc::Outcome s = coneSlopeSheet(cone("1.5", "1", "1.5", "2", "0", "1.5", "2", "0"));
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.failure(), kc::computeError(QStringLiteral("在计算时出错，请检查输入的数据后再试试。")));
}

TEST(QuarterCone, VolumeIsTheIntegralOfQuarterEllipses)
{
    // Independent: at depth z below the apex the section is a quarter ellipse with semi-axes
    // p·z and q·z, area π·p·z·q·z/4; Simpson's rule over the height.
    for (const auto& [p, q, X] : {std::tuple{1.0, 1.5, 2.0}, {1.75, 0.5, 3.2}, {2.0, 2.0, 0.7}}) {
        const int steps = 1000;
        auto area = [p = p, q = q](double z) { return kc::ShortPi * (p * z) * (q * z) / 4; };
        double sum = area(0) + area(X);
        for (int i = 1; i < steps; ++i)
            sum += area(X * i / steps) * (i % 2 ? 4 : 2);
        EXPECT_NEAR(quarterConeVolume(p, q, X), sum * X / steps / 3, 1e-12);
    }
}

TEST(QuarterCone, CircularSurfaceIsAQuarterOfPiRL)
{
    // p = q: a quarter of a right circular cone of radius r = p·X and slant l = X·√(p² + 1).
    for (const auto& [p, X] : {std::pair{1.0, 2.0}, {1.5, 3.0}, {0.4, 1.3}}) {
        const double r = p * X, l = X * std::sqrt(p * p + 1);
        EXPECT_NEAR(quarterConeSurface(p, p, X), kc::ShortPi * r * l / 4, 1e-12);
    }
}

TEST(QuarterCone, ZeroSlopeHasNoSurfaceFactor)
{
    EXPECT_THROW(slopeSurfaceFactor(0), kc::CalcError);
}

TEST(ConeSlope, TwoConesOfTheSameSlopesAreOneCone)
{
    // m1 = m, n1 = n, t = t1 = 0: the slope does not break; one cone of the whole height.
    const ConeSlope two = *coneSlope(cone("3", "1", "1.5", "2", "0", "1", "1.5", "0"));
    const ConeSlope one = *coneSlope(cone("3", "1", "1.5", "3", "0", "", "", ""));
    EXPECT_NEAR(two.fill, one.fill, 1e-12);
    EXPECT_NEAR(two.stone, one.stone, 1e-12);
    EXPECT_NEAR(two.footing, one.footing, 1e-12);
    EXPECT_NEAR(two.surface, one.surface, 1e-12);
}

}  // namespace
