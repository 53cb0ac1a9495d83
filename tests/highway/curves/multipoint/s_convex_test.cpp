// The S-shaped curve and the convex curve: the listed lines of worked examples (expected values
// from an independent evaluation of the formulas), the properties the fit and the closed forms
// must have, and the refusals.
// Reference script: tests/reference/multipoint_curves_reference.py (s_curve, convex_curve).
#include "multipoint_test_support.h"

#include "common/calc_error.h"
#include "highway/curves/multipoint/convex_curve.h"
#include "highway/curves/multipoint/s_curve.h"

using namespace kc::highway::curves::multipoint;
using namespace multipoint_test;

namespace {

// ---- S-shaped curve ---------------------------------------------------------------------------

const QStringList sCurveTypical = lines({
    "",
    "    前曲线偏角（°′″）PJa＝   25.2",
    "    后曲线偏角（°′″）PJb＝   30.1",
    "    交点间距        （m）AB＝   300",
    "    前圆曲线半径    （m）RA＝   500",
    "    后圆曲线半径    （m）RB＝   454.364",
    "    前缓和曲线长度 （m）Ls1＝   70",
    "    后缓和曲线长度 （m）Ls2＝   60",
    "    前切线长度      （m）TA＝   147.466",
    "    后切线长度      （m）TB＝   152.544",
    "    前曲线外距长度  （m）EA＝   12.891",
    "    后曲线外距长度  （m）EB＝   16.554",
    "    前中间圆曲线长 （m）Lya＝   151.075",
    "    后中间圆曲线长 （m）Lyb＝   179.226",
    "    前平曲线全长   （m）Lha＝   291.075",
    "    后平曲线全长   （m）Lhb＝   299.226",
});

QStringList withFirstLine(QStringList l, const char* first)
{
    l[1] = QString::fromUtf8(first);
    return l;
}

struct SCurveCase {
    const char* name;
    SCurveInputs in;
    int passes;
    QStringList expected;
};

const SCurveCase sCurveCases[] = {
    {"fixed_first_radius", {25.2, 30.1, 300, 70, 60, 500, false}, 1, sCurveTypical},
    {"negative_deflection_echoed", {-25.2, 30.1, 300, 70, 60, 500, false}, 1,
     withFirstLine(sCurveTypical, "    前曲线偏角（°′″）PJa＝  -25.2")},
    // A1 = 187.1, A2 = 165.1: within 1.5, RA stays.
    {"parameters_within_the_ratio", {25.2, 30.1, 300, 70, 60, 500, true}, 1, sCurveTypical},
    // A2/A1 > 1.5: RA is raised to A2²/(2.25·Ls1).
    {"first_radius_raised", {25.2, 30.1, 320, 40, 90, 300, true}, 2, lines({
        "",
        "    前曲线偏角（°′″）PJa＝   25.2",
        "    后曲线偏角（°′″）PJb＝   30.1",
        "    交点间距        （m）AB＝   320",
        "    前圆曲线半径    （m）RA＝   695.354",
        "    后圆曲线半径    （m）RB＝   365.38",
        "    前缓和曲线长度 （m）Ls1＝   40",
        "    后缓和曲线长度 （m）Ls2＝   90",
        "    前切线长度      （m）TA＝   176.301",
        "    后切线长度      （m）TB＝   143.722",
        "    前曲线外距长度  （m）EA＝   17.444",
        "    后曲线外距长度  （m）EB＝   13.994",
        "    前中间圆曲线长 （m）Lya＝   267.451",
        "    后中间圆曲线长 （m）Lyb＝   102.375",
        "    前平曲线全长   （m）Lha＝   347.451",
        "    后平曲线全长   （m）Lhb＝   282.375",
    })},
    // A1/A2 > 1.5: RA is lowered to 2.25·A2²/Ls1.
    {"first_radius_lowered", {25.2, 30.1, 475, 100, 40, 1200, true}, 2, lines({
        "",
        "    前曲线偏角（°′″）PJa＝   25.2",
        "    后曲线偏角（°′″）PJb＝   30.1",
        "    交点间距        （m）AB＝   475",
        "    前圆曲线半径    （m）RA＝   451.461",
        "    后圆曲线半径    （m）RB＝   1125.5",
        "    前缓和曲线长度 （m）Ls1＝   100",
        "    后缓和曲线长度 （m）Ls2＝   40",
        "    前切线长度      （m）TA＝   151.673",
        "    后切线长度      （m）TB＝   323.348",
        "    前曲线外距长度  （m）EA＝   12.208",
        "    后曲线外距长度  （m）EB＝   40.22",
        "    前中间圆曲线长 （m）Lya＝   99.614",
        "    后中间圆曲线长 （m）Lyb＝   552.584",
        "    前平曲线全长   （m）Lha＝   299.614",
        "    后平曲线全长   （m）Lhb＝   632.584",
    })},
};

class SCurveExamples : public ::testing::TestWithParam<SCurveCase> {};

TEST_P(SCurveExamples, ListsTheLines)
{
    const kc::Result<SCurveResult> r = designSCurve(GetParam().in);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->passes, GetParam().passes);
    expectLines(r->lines, GetParam().expected);
}

// The fit makes the two-term tangent lengths add up to AB; the reported ones leave out the
// cubic term of q, so they exceed AB by Ls1³/(240·RA²) + Ls2³/(240·RB²). With adjustment the
// clothoid parameters end within the ratio 1.5.
TEST_P(SCurveExamples, TangentLengthsMakeUpTheDistance)
{
    const SCurveInputs in = GetParam().in;
    const kc::Result<SCurveResult> r = designSCurve(in);
    const double cubic = std::pow(in.Ls1, 3) / (240 * r->RA * r->RA) + std::pow(in.Ls2, 3) / (240 * r->RB * r->RB);
    // RB settles within 0.01, which moves the tangent length of the curve at B by less than
    // 0.01·tan(αb/2).
    EXPECT_NEAR(r->curveA.Th + r->curveB.Th - in.AB, cubic, 0.01 * std::tan(radiansOf(30, 10) / 2));
    if (in.adjustRA) {
        const double A1 = std::sqrt(in.Ls1 * r->RA), A2 = std::sqrt(in.Ls2 * r->RB);
        EXPECT_LE(A1 / A2, 1.5);
        EXPECT_LE(A2 / A1, 1.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, SCurveExamples, ::testing::ValuesIn(sCurveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SCurve, DistanceLeavingNoRealRootForTheSecondRadius)
{
    // tB = 30.03 lies within tan(αb/2)·Ls2/√6 of Ls2/2: the start quadratic has no real root.
    const kc::Result<SCurveResult> r = designSCurve({25.2, 30.1, 177.5, 70, 60, 500, false});
    EXPECT_EQ(r.failure(), kc::computeError(SCurveNoRadiusMessage));
}

// Spirals longer than the deflection allows leave a curve a negative arc: no design. With these
// inputs the lowered RA 166.976 gives Lya = RA·αa − Ls1 = −26.172 (multipoint_curves_reference.py,
// negative_arc), with RB 712.543 positive; without adjustment the same inputs make a curve.
TEST(SCurve, NegativeArcIsRefused)
{
    EXPECT_EQ(designSCurve({25.2, 30.1, 300, 100, 40, 800, true}).failure(),
              kc::computeError(SCurveNoRadiusMessage));
    EXPECT_TRUE(designSCurve({25.2, 30.1, 300, 100, 40, 800, false}).ok());
}

TEST(SCurve, RefusedWithTheCatchAll)
{
    const struct {
        const char* name;
        SCurveInputs in;
    } cases[] = {
        {"zero first radius", {25.2, 30.1, 300, 70, 60, 0, false}},
        // tB far below Ls2/2: the root and the fixed point give a negative RB, no design
        {"negative second radius", {25.2, 30.1, 150, 70, 60, 500, false}},
        {"negative second radius, adjustable", {25.2, 30.1, 150, 70, 60, 500, true}},
        {"no first spiral, adjustable", {25.2, 30.1, 300, 0, 60, 500, true}},
        {"no second spiral, adjustable", {25.2, 30.1, 300, 70, 0, 500, true}},
        {"negative first radius", {25.2, 30.1, 300, 70, 60, -500, false}},
        {"negative first spiral", {25.2, 30.1, 300, -70, 60, 500, false}},
        {"negative second spiral", {25.2, 30.1, 300, 70, -60, 500, false}},
        // the curve at B turns through 180°: its tangent length has no finite value
        {"parallel tangents at B", {25.2, 180, 300, 70, 60, 500, false}},
        // the fixed point on RB oscillates for ever: given up after its bound
        {"fixed point without end", {30, 60, 60, 60, 60, 60, false}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(designSCurve(c.in), kc::CalcError) << c.name;
}

// ---- convex curve -----------------------------------------------------------------------------

struct ConvexCase {
    const char* name;
    ConvexInputs in;
    QStringList expected;
};

const ConvexCase convexCases[] = {
    {"external_distance", {12.3, ConvexControl::ExternalDistance, 5}, lines({
        "",
        "    路线偏角（°′″）PJ＝   12.3",
        "    圆曲线半径   （m）R ＝   627.019",
        "    缓和曲线长度 （m）Ls＝   136.794",
        "    切线长度     （m）Th＝   137.176",
        "    外距长度     （m）Eh＝   5",
        "    中间圆曲线长 （m）Ly＝   0",
        "    平曲线全长   （m）Lh＝   273.589",
    })},
    {"external_distance_large_deflection", {45.2036, ConvexControl::ExternalDistance, 12.5}, lines({
        "",
        "    路线偏角（°′″）PJ＝   45.2036",
        "    圆曲线半径   （m）R ＝   111.584",
        "    缓和曲线长度 （m）Ls＝   88.307",
        "    切线长度     （m）Th＝   91.751",
        "    外距长度     （m）Eh＝   12.5",
        "    中间圆曲线长 （m）Ly＝   0",
        "    平曲线全长   （m）Lh＝   176.613",
    })},
    {"tangent_length", {12.3, ConvexControl::TangentLength, 100}, lines({
        "",
        "    路线偏角（°′″）PJ＝   12.3",
        "    圆曲线半径   （m）R ＝   457.091",
        "    缓和曲线长度 （m）Ls＝   99.722",
        "    切线长度     （m）Th＝   100",
        "    外距长度     （m）Eh＝   3.645",
        "    中间圆曲线长 （m）Ly＝   0",
        "    平曲线全长   （m）Lh＝   199.444",
    })},
    {"tangent_length_negative_deflection", {-12.3, ConvexControl::TangentLength, 100}, lines({
        "",
        "    路线偏角（°′″）PJ＝  -12.3",
        "    圆曲线半径   （m）R ＝   457.091",
        "    缓和曲线长度 （m）Ls＝   99.722",
        "    切线长度     （m）Th＝   100",
        "    外距长度     （m）Eh＝   3.645",
        "    中间圆曲线长 （m）Ly＝   0",
        "    平曲线全长   （m）Lh＝   199.444",
    })},
};

class ConvexExamples : public ::testing::TestWithParam<ConvexCase> {};

TEST_P(ConvexExamples, ListsTheControlDesignLines)
{
    expectLines(designConvexCurve(GetParam().in).lines, GetParam().expected);
}

// Two spirals without arc: each turns through half the deflection, and the controlling value
// comes back from the elements.
TEST_P(ConvexExamples, SpiralsMeetWithoutArc)
{
    const ConvexInputs in = GetParam().in;
    const ConvexResult r = designConvexCurve(in);
    const double alpha = r.design.Ls / r.design.R;
    EXPECT_EQ(r.design.Ly, 0.0);
    EXPECT_DOUBLE_EQ(r.design.Lh, 2 * r.design.Ls);
    const double control = in.control == ConvexControl::ExternalDistance ? r.design.Eh : r.design.Th;
    EXPECT_NEAR(control, in.value, 1e-9 * in.value);
    EXPECT_NEAR(r.design.Ls / (2 * r.design.R), alpha / 2, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Examples, ConvexExamples, ::testing::ValuesIn(convexCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConvexCurve, RefusedWithTheCatchAll)
{
    const struct {
        const char* name;
        ConvexInputs in;
    } cases[] = {
        {"no deflection, external distance", {0, ConvexControl::ExternalDistance, 5}},
        {"no deflection, tangent length", {0, ConvexControl::TangentLength, 100}},
        {"no external distance", {12.3, ConvexControl::ExternalDistance, 0}},
        {"no tangent length", {12.3, ConvexControl::TangentLength, 0}},
        // a negative control value gives a negative radius: no design
        {"negative external distance", {12.3, ConvexControl::ExternalDistance, -5}},
        {"negative tangent length", {12.3, ConvexControl::TangentLength, -100}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(designConvexCurve(c.in), kc::CalcError) << c.name;
}

}  // namespace
