// Splayed wing wall: results, the sign and split of β, the listing and the failure paths.
// Rows marked "reference" come from tests/reference/structures_reference.py.
#include "highway/structures/wing_wall.h"
#include "gtest_lines.h"

#include "common/calc_error.h"
#include "common/angles_and_lists.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::highway::structures;

namespace {

WingWallInputs wall(const char* m, const char* beta, const char* H, const char* h, const char* a,
                    const char* n, const char* d, const char* e)
{
    auto s = [](const char* t) { return QString::fromUtf8(t); };
    return {s(m), s(beta), s(H), s(h), s(a), s(n), s(d), s(e)};
}

QStringList results(const char* wall, const char* foot, const char* top)
{
    return {QStringLiteral("一个墙身体积(m3)  ＝") + QString::fromUtf8(wall),
            QStringLiteral("一个基础体积(m3)  ＝") + QString::fromUtf8(foot),
            QStringLiteral("一个翼墙顶面积(m2)＝") + QString::fromUtf8(top)};
}

struct WallCase {
    const char* name;
    WingWallInputs in;
    QStringList expected;
};

const WallCase wallCases[] = {
    {"beta_20_reference", wall("1.5", "20", "4", "1", "0.4", "4", "0.6", "0.2"),
     results("8.753", "4.104", "2.302")},
    // sin β and tan β change sign with β, cos β does not: other volumes, the same top.
    {"beta_minus_20_reference", wall("1.5", "-20", "4", "1", "0.4", "4", "0.6", "0.2"),
     results("9.232", "4.383", "2.302")},
    {"beta_30_3_is_30deg_30min_reference", wall("1.5", "30.3", "4", "1", "0.4", "4", "0.6", "0.2"),
     results("9.436", "4.411", "2.511")},
    {"beta_0_29_is_29min_reference", wall("1.5", "0.29", "4", "1", "0.4", "4", "0.6", "0.2"),
     results("8.432", "3.978", "2.163")},
    // H = h: no wall, no top; the footing keeps d·e·(e1 + e2 + a′ + h/n₀).
    {"equal_heights_reference", wall("1.5", "20", "2", "2", "0.4", "4", "0.6", "0.2"),
     results("0", ".161", "0")},
    // Hand: H = h and e = 0 leave nothing at all.
    {"equal_heights_no_ledge", wall("1.5", "20", "2", "2", "0.4", "4", "0.6", ""), results("0", "0", "0")},
    // Hand: β = 0, m = 0.75: top 1·0.4·√1.5625 = 0.5; wall 0.4·0.75/2 + 0.75/6 = 0.275.
    {"half_prints_as_point_5", wall("0.75", "0", "1", "0", "0.4", "1", "0", "0"), results(".275", "0", ".5")},
};

class WingWallCase : public ::testing::TestWithParam<WallCase> {};

TEST_P(WingWallCase, ListsTheResults)
{
    kc::test::expectLines(wingWallSheet(GetParam().in).mid(9), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WingWallCase, ::testing::ValuesIn(wallCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WingWallSheet, EchoesEveryBoxAsTyped)
{
    const QStringList s = wingWallSheet(wall("1.5", "20", "4", "1", "0.4", "4", "0.6", "0.2"));
    const QStringList expected = QStringList{
        QStringLiteral("《八字翼墙计算》"),
        QStringLiteral("路基边坡(1:m)  m＝  1.5"),
        QStringLiteral("八字翼墙张角  β＝  20"),
        QStringLiteral("翼墙高度(m)  高H＝  4"),
        QStringLiteral("翼墙高度(m)  低h＝  1"),
        QStringLiteral("墙顶宽度(m)    a＝  0.4"),
        QStringLiteral("翼墙背坡(n:1)  n＝  4"),
        QStringLiteral("基础厚度(m)    d＝  0.6"),
        QStringLiteral("襟边宽度(m)    e＝  0.2"),
    } + results("8.753", "4.104", "2.302");
    kc::test::expectLines(s, expected);
}

TEST(WingWall, AtZeroSplayTheBodyIsTheSweptTrapezoid)
{
    // Independent: integrate the section area a·y + y²/(2n) (top a, back batter n:1) along
    // the wall, x from 0 to m·(H − h), the height y falling linearly from H to h.
    const double m = 1.5, H = 4, h = 1, a = 0.4, n = 4;
    const int steps = 2000;  // Simpson's rule is exact for this cubic; the step count is arbitrary
    const double L = m * (H - h);
    auto area = [&](double x) {
        const double y = H - x / m;
        return a * y + y * y / (2 * n);
    };
    double sum = area(0) + area(L);
    for (int i = 1; i < steps; ++i)
        sum += area(L * i / steps) * (i % 2 ? 4 : 2);
    const double integral = sum * L / steps / 3;

    const WingWall w = wingWall(wall("1.5", "0", "4", "1", "0.4", "4", "", ""));
    EXPECT_NEAR(w.wallVolume, integral, 1e-9);
    EXPECT_DOUBLE_EQ(w.n0, n);
    EXPECT_DOUBLE_EQ(w.aAlong, a);
}

struct FailureCase {
    const char* name;
    WingWallInputs in;
};

const FailureCase failureCases[] = {
    {"all_empty", wall("", "", "", "", "", "", "", "")},
    {"m_zero", wall("0", "20", "4", "1", "0.4", "4", "0.6", "0.2")},
    {"n0_zero", wall("1.5", "0", "4", "1", "0.4", "", "0.6", "0.2")},
    {"overflow", wall("1.5", "20", "1e300", "1", "0.4", "4", "0.6", "0.2")},
    // Outside the wall's geometry: the low end above the high end gives a body of
    // (1 − 16)·… < 0, and a splay of a right angle or more has no wall along the slope.
    {"low_end_above_high_end", wall("1.5", "20", "1", "4", "0.4", "4", "0.6", "0.2")},
    {"splay_90", wall("1.5", "90", "4", "1", "0.4", "4", "0.6", "0.2")},
    {"splay_minus_120", wall("1.5", "-120", "4", "1", "0.4", "4", "0.6", "0.2")},
};

class WingWallFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WingWallFailure, Throws)
{
    EXPECT_THROW(wingWallSheet(GetParam().in), kc::CalcError);
}

INSTANTIATE_TEST_SUITE_P(Cases, WingWallFailure, ::testing::ValuesIn(failureCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
