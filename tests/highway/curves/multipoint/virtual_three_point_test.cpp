// The curve at a virtual intersection point (with its stake table and added stakes) and the
// three-point curve: the listed lines of worked examples (expected values from an independent
// evaluation of the formulas), the distances to the virtual point checked by intersecting the
// tangents in the plane, the values held between computations, and the refusals.
// Reference script: tests/reference/multipoint_curves_reference.py (virtual_curve with the stake
// table and added stakes of curves_reference.py; three_point_curve, three_point_in_the_plane).
#include "multipoint_test_support.h"

#include "common/calc_error.h"
#include "highway/curves/multipoint/three_point_curve.h"
#include "highway/curves/multipoint/virtual_intersection.h"

using namespace kc::highway::curves;
using namespace kc::highway::curves::multipoint;
using namespace multipoint_test;

namespace {

// ---- virtual intersection point ---------------------------------------------------------------

const QStringList virtualCurveLines = lines({
    "",
    "        ～～～～～～～曲线要素～～～～～～～",
    "    交点A桩号   （m）JDa＝   1500.5",
    "    偏角   （°′″）PJa＝   22.3015",
    "    偏角   （°′″）PJb＝   18.453",
    "    基线长度     （m）AB＝   120",
    "    圆曲线半径   （m）R ＝   400",
    "    缓和曲线长度 （m）Ls＝   70",
    "    前切线长度   （m）TA＝   127.27",
    "    后切线长度   （m）TB＝   116.14",
    "    切线长度     （m）Th＝   185.782",
    "    中间圆曲线长 （m）Ly＝   218.067",
    "    平曲线全长   （m）Lh＝   358.067",
    "",
    "         －－－－－－控制点桩号－－－－－－",
    "    ZH=    1373.23",
    "    HY=    1443.23",
    "    QZ=    1552.263",
    "    YH=    1661.296",
    "    HZ=    1731.296",
});

const QStringList virtualStakeTable = lines({
    "",
    "        －－－－－－－加桩坐标－－－－－－－",
    "    JZ= 1380         X= 6.77     Y= .002    Th-X= 179.012",
    "    JZ= 1400         X= 26.77    Y= .114    Th-X= 159.012",
    "    JZ= 1420         X= 46.763   Y= .609    Th-X= 139.019",
    "    JZ= 1440         X= 66.728   Y= 1.771    Th-X= 119.054",
    "    JZ= 1460         X= 86.617   Y= 3.856    Th-X= 99.165",
    "    JZ= 1480         X= 106.377  Y= 6.932    Th-X= 79.405",
    "    JZ= 1500         X= 125.958  Y= 10.992   Th-X= 59.824",
    "    JZ= 1520         X= 145.313  Y= 16.025   Th-X= 40.469",
    "    JZ= 1540         X= 164.391  Y= 22.019   Th-X= 21.391",
    "    JZ= 1560         X= 168.665  Y= 23.507   Th-X= 17.117",
    "    JZ= 1580         X= 149.656  Y= 17.298   Th-X= 36.126",
    "    JZ= 1600         X= 130.36   Y= 12.046   Th-X= 55.422",
    "    JZ= 1620         X= 110.826  Y= 7.765    Th-X= 74.956",
    "    JZ= 1640         X= 91.102   Y= 4.465    Th-X= 94.68",
    "    JZ= 1660         X= 71.238   Y= 2.156    Th-X= 114.544",
    "    JZ= 1680         X= 51.285   Y= .803    Th-X= 134.497",
    "    JZ= 1700         X= 31.295   Y= .182    Th-X= 154.487",
    "    JZ= 1720         X= 11.296   Y= .009    Th-X= 174.486",
});

const VirtualIntersectionInputs virtualExample{22.3015, 18.453, 120, 400, 70, 1500.5};

struct VirtualCase {
    const char* name;
    VirtualIntersectionInputs in;
    double Lj;
    QStringList expected;  // the result lines followed by the stake table
};

const VirtualCase virtualCases[] = {
    {"typical", virtualExample, 20, virtualCurveLines + virtualStakeTable},
    // Ls = 0: a circular curve, every stake on the arc.
    {"no_spirals", {22.3015, 18.453, 120, 400, 0, 1500.5}, 50, lines({
        "",
        "        ～～～～～～～曲线要素～～～～～～～",
        "    交点A桩号   （m）JDa＝   1500.5",
        "    偏角   （°′″）PJa＝   22.3015",
        "    偏角   （°′″）PJb＝   18.453",
        "    基线长度     （m）AB＝   120",
        "    圆曲线半径   （m）R ＝   400",
        "    缓和曲线长度 （m）Ls＝   0",
        "    前切线长度   （m）TA＝   92.087",
        "    后切线长度   （m）TB＝   80.956",
        "    切线长度     （m）Th＝   150.599",
        "    中间圆曲线长 （m）Ly＝   288.067",
        "    平曲线全长   （m）Lh＝   288.067",
        "",
        "         －－－－－－控制点桩号－－－－－－",
        "    ZH=    1408.413",
        "    HY=    1408.413",
        "    QZ=    1552.446",
        "    YH=    1696.479",
        "    HZ=    1696.479",
        "",
        "        －－－－－－－加桩坐标－－－－－－－",
        "    JZ= 1450         X= 41.512   Y= 2.16     Th-X= 109.087",
        "    JZ= 1500         X= 90.789   Y= 10.44    Th-X= 59.81",
        "    JZ= 1550         X= 138.649  Y= 24.798   Th-X= 11.95",
        "    JZ= 1600         X= 95.547   Y= 11.579   Th-X= 55.052",
        "    JZ= 1650         X= 46.375   Y= 2.697    Th-X= 104.224",
    })},
    // A base line longer than the curve's tangents: TA and TB negative, printed as computed;
    // a deflection typed with a minus sign counts as positive.
    {"curve_short_of_the_real_points", {-22.3015, 18.453, 300, 150, 40, 10}, 25, lines({
        "",
        "        ～～～～～～～曲线要素～～～～～～～",
        "    交点A桩号   （m）JDa＝   10",
        "    偏角   （°′″）PJa＝  -22.3015",
        "    偏角   （°′″）PJb＝   18.453",
        "    基线长度     （m）AB＝   300",
        "    圆曲线半径   （m）R ＝   150",
        "    缓和曲线长度 （m）Ls＝   40",
        "    前切线长度   （m）TA＝  -69.65",
        "    后切线长度   （m）TB＝  -97.477",
        "    切线长度     （m）Th＝   76.63",
        "    中间圆曲线长 （m）Ly＝   68.025",
        "    平曲线全长   （m）Lh＝   148.025",
        "",
        "         －－－－－－控制点桩号－－－－－－",
        "    ZH=    79.65",
        "    HY=    119.65",
        "    QZ=    153.662",
        "    YH=    187.675",
        "    HZ=    227.675",
        "",
        "        －－－－－－－加桩坐标－－－－－－－",
        "    JZ= 100          X= 20.348   Y= .234    Th-X= 56.282",
        "    JZ= 125          X= 45.218   Y= 2.581    Th-X= 31.412",
        "    JZ= 150          X= 69.398   Y= 8.816    Th-X= 7.232",
        "    JZ= 175          X= 52.405   Y= 3.989    Th-X= 24.225",
        "    JZ= 200          X= 27.664   Y= .589    Th-X= 48.966",
        "    JZ= 225          X= 2.675    Y= .001    Th-X= 73.955",
    })},
    // A negative interval, or one longer than the curve: the two heading lines and no row.
    {"negative_interval", virtualExample, -20,
     virtualCurveLines + lines({"", "        －－－－－－－加桩坐标－－－－－－－"})},
    {"interval_longer_than_the_curve", virtualExample, 1000,
     virtualCurveLines + lines({"", "        －－－－－－－加桩坐标－－－－－－－"})},
};

class VirtualExamples : public ::testing::TestWithParam<VirtualCase> {};

TEST_P(VirtualExamples, ListsTheLinesAndTheStakeTable)
{
    VirtualIntersectionHeld held;
    const kc::Result<VirtualIntersectionResult> r = layOutVirtualIntersection(GetParam().in, held);
    ASSERT_TRUE(r.ok());
    QStringList all = r->lines;
    appendStakeTable(held.curve(), GetParam().Lj, all);
    expectLines(all, GetParam().expected);
}

// The back tangent through A and the forward tangent through B meet at V: AV and BV there
// are the distances the sine rule gives.
TEST_P(VirtualExamples, DistancesToTheVirtualPointInThePlane)
{
    const VirtualIntersectionInputs in = GetParam().in;
    VirtualIntersectionHeld held;
    const kc::Result<VirtualIntersectionResult> r = layOutVirtualIntersection(in, held);
    const double alphaA = radiansOf(22, 30, 15);
    const double alphaB = radiansOf(18, 45, 30);
    const Vec A{0, 0};
    const Vec B = A + in.AB * unit(alphaA);
    const Vec V = intersect(A, unit(0), B, unit(alphaA + alphaB));
    EXPECT_NEAR(r->AV, length(V - A), 1e-9 * in.AB);
    EXPECT_NEAR(r->BV, length(V - B), 1e-9 * in.AB);
    EXPECT_NEAR(r->TA, held.Th - r->AV, 1e-12 * in.AB);
    // ZH lies Th before V: its station is that of A less TA.
    EXPECT_NEAR(held.st.ZH, in.JDa - r->TA, 1e-9);
    EXPECT_NEAR(held.st.HZ - held.st.ZH, held.Lh, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Examples, VirtualExamples, ::testing::ValuesIn(virtualCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VirtualIntersection, AddedStakesAgainstTheHeldCurve)
{
    VirtualIntersectionHeld held;
    ASSERT_TRUE(layOutVirtualIntersection(virtualExample, held).ok());
    const struct {
        double jz;
        const char* row;
    } cases[] = {
        // before ZH and beyond HZ: the distance along the tangent, Y = 0
        {1350, "    JZ= 1350         X= 23.23    Y= 0        Th-X= 162.552"},
        {1800, "    JZ= 1800         X= 68.704   Y= 0        Th-X= 117.078"},
        {1450.25, "    JZ= 1450.25      X= 76.934   Y= 2.716    Th-X= 108.848"},
        {1552.263, "    JZ= 1552.263      X= 175.932  Y= 26.163   Th-X= 9.85"},
        {1600, "    JZ= 1600         X= 130.36   Y= 12.046   Th-X= 55.422"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(addedStakeRow(held.curve(), c.jz).toStdString(), c.row) << c.jz;
}

TEST(VirtualIntersection, ZeroIntervalFailsAfterTheCurveLines)
{
    VirtualIntersectionHeld held;
    const kc::Result<VirtualIntersectionResult> r = layOutVirtualIntersection(virtualExample, held);
    ASSERT_TRUE(r.ok());
    expectLines(r->lines, virtualCurveLines);
    QStringList table;
    EXPECT_THROW(appendStakeTable(held.curve(), 0, table), kc::CalcError);
    EXPECT_TRUE(table.isEmpty());
}

TEST(VirtualIntersection, SpiralsLongerThanTheDeflectionAllow)
{
    VirtualIntersectionHeld held;
    ASSERT_TRUE(layOutVirtualIntersection(virtualExample, held).ok());
    const VirtualIntersectionHeld before = held;
    // α = 18°, 2β0 = 70/100 rad = 40°: no curve. The inputs, p and q are held all the same;
    // the tangent length, the total length and the stations stay those of the last curve.
    const kc::Result<VirtualIntersectionResult> r = layOutVirtualIntersection({10, 8, 120, 100, 70, 900}, held);
    EXPECT_EQ(r.failure(), kc::computeError(LayoutNoCurveMessage));
    EXPECT_EQ(held.JDa, 900);
    EXPECT_EQ(held.R, 100);
    EXPECT_EQ(held.Ls, 70);
    EXPECT_DOUBLE_EQ(held.p, 70.0 * 70.0 / 2400.0);
    EXPECT_EQ(held.Th, before.Th);
    EXPECT_EQ(held.Lh, before.Lh);
    EXPECT_EQ(held.st.ZH, before.st.ZH);
    EXPECT_EQ(held.st.HZ, before.st.HZ);
}

TEST(VirtualIntersection, RefusedWithTheCatchAll)
{
    VirtualIntersectionHeld held;
    // A zero radius fails with the elements: the inputs are held, p and q are not.
    EXPECT_THROW(layOutVirtualIntersection({22.3015, 18.453, 120, 0, 70, 777}, held), kc::CalcError);
    EXPECT_EQ(held.JDa, 777);
    EXPECT_EQ(held.p, 0);
    // No deflection and no spiral: sin α = 0 in the sine rule.
    EXPECT_THROW(layOutVirtualIntersection({0, 0, 120, 400, 0, 0}, held), kc::CalcError);
    // Negative radius or spiral: no curve.
    EXPECT_THROW(layOutVirtualIntersection({22.3015, 18.453, 120, -400, 70, 777}, held), kc::CalcError);
    EXPECT_THROW(layOutVirtualIntersection({22.3015, 18.453, 120, 400, -70, 777}, held), kc::CalcError);
    // 90° + 90°: the back and forward tangents are parallel and meet nowhere; with the short π
    // the formulas would give a tangent length of 3.7e9 m (curve_limits_reference.py).
    EXPECT_THROW(layOutVirtualIntersection({90, 90, 100, 100, 0, 0}, held), kc::CalcError);
    EXPECT_THROW(layOutVirtualIntersection({90, 90, 100, 100, 20, 0}, held), kc::CalcError);
    // 200° + 160°: one line again, sin α = 0.
    EXPECT_THROW(layOutVirtualIntersection({200, 160, 100, 100, 0, 0}, held), kc::CalcError);
}

// ---- three-point curve ------------------------------------------------------------------------

struct ThreePointCase {
    const char* name;
    ThreePointInputs in;
    double alphaA, alphaB, alphaC;  // radians, from the digits
    QStringList expected;
};

const ThreePointCase threePointCases[] = {
    {"typical", {15.3, 20.15, 18.45, 150, 180, 1000, 500, 80},
     radiansOf(15, 30), radiansOf(20, 15), radiansOf(18, 45), lines({
        "",
        "        ～～～～～～～曲线要素～～～～～～～",
        "    路线交桩号   （m）JDA＝   1000",
        "    路线偏角（°′″）PJa＝   15.3",
        "    路线偏角（°′″）PJb＝   20.15",
        "    路线偏角（°′″）PJc＝   18.45",
        "    基线长度          AB ＝    150",
        "    基线长度          BC ＝    180",
        "    圆曲线半径   （m）R  ＝   500",
        "    缓和曲线长度 （m）Ls ＝   80",
        "    切线长度     （m）Th ＝   297.783",
        "    前切线长度   （m）TA ＝   110.761",
        "    后切线长度   （m）TC ＝   119.368",
        "    中间圆曲线长 （m）Ly ＝   395.602",
        "    平曲线全长   （m）Lh ＝   555.602",
        "",
        "         －－－－－－控制点桩号－－－－－－",
        "    ZH=    889.239",
        "    HY=    969.239",
        "    QZ=    1167.04",
        "    YH=    1364.841",
        "    HZ=    1444.841",
    })},
    // Deflections to alternate sides are added as if all turned one way; no spirals.
    {"minus_signs_and_no_spirals", {-15.3, -20.15, 18.45, 150, 180, 1000, 500, 0},
     radiansOf(15, 30), radiansOf(20, 15), radiansOf(18, 45), lines({
        "",
        "        ～～～～～～～曲线要素～～～～～～～",
        "    路线交桩号   （m）JDA＝   1000",
        "    路线偏角（°′″）PJa＝  -15.3",
        "    路线偏角（°′″）PJb＝  -20.15",
        "    路线偏角（°′″）PJc＝   18.45",
        "    基线长度          AB ＝    150",
        "    基线长度          BC ＝    180",
        "    圆曲线半径   （m）R  ＝   500",
        "    缓和曲线长度 （m）Ls ＝   0",
        "    切线长度     （m）Th ＝   257.517",
        "    前切线长度   （m）TA ＝   70.495",
        "    后切线长度   （m）TC ＝   79.102",
        "    中间圆曲线长 （m）Ly ＝   475.602",
        "    平曲线全长   （m）Lh ＝   475.602",
        "",
        "         －－－－－－控制点桩号－－－－－－",
        "    ZH=    929.505",
        "    HY=    929.505",
        "    QZ=    1167.306",
        "    YH=    1405.107",
        "    HZ=    1405.107",
    })},
    // A deflection of 130° at B with a short AB: the triangle's angle at A is 114.1°, obtuse.
    // Its supplement (65.9°) would give TC = 237.460 instead.
    {"obtuse_angle_at_A", {10, 130, 8, 60, 200, 1000, 150, 40},
     radiansOf(10), radiansOf(130), radiansOf(8), lines({
        "",
        "        ～～～～～～～曲线要素～～～～～～～",
        "    路线交桩号   （m）JDA＝   1000",
        "    路线偏角（°′″）PJa＝   10",
        "    路线偏角（°′″）PJb＝   130",
        "    路线偏角（°′″）PJc＝   8",
        "    基线长度          AB ＝    60",
        "    基线长度          BC ＝    200",
        "    圆曲线半径   （m）R  ＝   150",
        "    缓和曲线长度 （m）Ls ＝   40",
        "    切线长度     （m）Th ＝   544.65",
        "    前切线长度   （m）TA ＝   416.362",
        "    后切线长度   （m）TC ＝   282.391",
        "    中间圆曲线长 （m）Ly ＝   347.463",
        "    平曲线全长   （m）Lh ＝   427.463",
        "",
        "         －－－－－－控制点桩号－－－－－－",
        "    ZH=    583.638",
        "    HY=    623.638",
        "    QZ=    797.37",
        "    YH=    971.101",
        "    HZ=    1011.101",
    })},
    {"obtuse_angle_at_C", {8, 130, 10, 200, 60, 1000, 150, 40},
     radiansOf(8), radiansOf(130), radiansOf(10), lines({
        "",
        "        ～～～～～～～曲线要素～～～～～～～",
        "    路线交桩号   （m）JDA＝   1000",
        "    路线偏角（°′″）PJa＝   8",
        "    路线偏角（°′″）PJb＝   130",
        "    路线偏角（°′″）PJc＝   10",
        "    基线长度          AB ＝    200",
        "    基线长度          BC ＝    60",
        "    圆曲线半径   （m）R  ＝   150",
        "    缓和曲线长度 （m）Ls ＝   40",
        "    切线长度     （m）Th ＝   544.65",
        "    前切线长度   （m）TA ＝   282.391",
        "    后切线长度   （m）TC ＝   416.362",
        "    中间圆曲线长 （m）Ly ＝   347.463",
        "    平曲线全长   （m）Lh ＝   427.463",
        "",
        "         －－－－－－控制点桩号－－－－－－",
        "    ZH=    717.609",
        "    HY=    757.609",
        "    QZ=    931.341",
        "    YH=    1105.072",
        "    HZ=    1145.072",
    })},
};

class ThreePointExamples : public ::testing::TestWithParam<ThreePointCase> {};

TEST_P(ThreePointExamples, ListsTheLines)
{
    const kc::Result<ThreePointResult> r = designThreePointCurve(GetParam().in);
    ASSERT_TRUE(r.ok());
    expectLines(r->lines, GetParam().expected);
}

// The route A → B → C laid out in the plane; the back tangent through A and the forward
// tangent through C meet at V, whose distances from A and C the triangles must give.
TEST_P(ThreePointExamples, DistancesToTheVirtualPointInThePlane)
{
    const ThreePointCase& c = GetParam();
    const kc::Result<ThreePointResult> r = designThreePointCurve(c.in);
    const double defl[] = {c.alphaA, c.alphaB, c.alphaC};
    const double legs[] = {c.in.AB, c.in.BC};
    const Polyline p = route(defl, legs, 3);
    const Vec A = p.points[0], C = p.points[2];
    const Vec V = intersect(A, unit(p.headings[0]), C, unit(p.headings[3]));
    EXPECT_NEAR(r->AC, length(C - A), 1e-9);
    EXPECT_NEAR(r->AV, length(V - A), 1e-8);
    EXPECT_NEAR(r->CV, length(V - C), 1e-8);
}

INSTANTIATE_TEST_SUITE_P(Examples, ThreePointExamples, ::testing::ValuesIn(threePointCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ThreePointCurve, TriangleAnglesOverTheirWholeRange)
{
    // The angle at A from acute through a right angle to obtuse: the cosine AB + BC·cos αb
    // changes sign when cos αb = −AB/BC.
    const struct {
        double ab, bc, pjb;
    // (5° + 168° + 5°: a deflection of 170° at B would make the tangents parallel, refused.)
    } cases[] = {{100, 200, 100}, {100, 200, 120}, {100, 200, 140}, {200, 100, 120}, {50, 50, 168}};
    for (const auto& k : cases) {
        const kc::Result<ThreePointResult> r = designThreePointCurve({5, k.pjb, 5, k.ab, k.bc, 0, 50, 0});
        ASSERT_TRUE(r.ok());
        const double defl[] = {radiansOf(5), radiansOf(int(k.pjb)), radiansOf(5)};
        const double legs[] = {k.ab, k.bc};
        const Polyline p = route(defl, legs, 3);
        const Vec AB = p.points[1] - p.points[0], AC = p.points[2] - p.points[0];
        const Vec CB = p.points[1] - p.points[2], CA = p.points[0] - p.points[2];
        EXPECT_NEAR(r->angleA, std::acos(dot(AB, AC) / (length(AB) * length(AC))), 1e-12) << k.pjb;
        EXPECT_NEAR(r->angleC, std::acos(dot(CB, CA) / (length(CB) * length(CA))), 1e-12) << k.pjb;
    }
}

TEST(ThreePointCurve, SpiralsLongerThanTheDeflectionAllow)
{
    // α = 3°, 2β0 = 1 rad.
    const kc::Result<ThreePointResult> r = designThreePointCurve({1, 1, 1, 150, 180, 1000, 100, 100});
    EXPECT_EQ(r.failure(), kc::computeError(LayoutNoCurveMessage));
}

TEST(ThreePointCurve, RefusedWithTheCatchAll)
{
    const struct {
        const char* name;
        ThreePointInputs in;
    } cases[] = {
        {"zero radius", {15.3, 20.15, 18.45, 150, 180, 1000, 0, 80}},
        {"zero chord", {15.3, 20.15, 18.45, 0, 0, 1000, 500, 80}},
        {"no deflection, no spiral", {0, 0, 0, 150, 180, 1000, 500, 0}},
        {"negative radius", {15.3, 20.15, 18.45, 150, 180, 1000, -500, 80}},
        {"negative spiral", {15.3, 20.15, 18.45, 150, 180, 1000, 500, -80}},
        // 60° + 60° + 60°: the back and forward tangents are parallel (Th would be 3.7e9 m)
        {"parallel tangents", {60, 60, 60, 100, 100, 1000, 100, 0}},
        {"parallel tangents with seconds", {45.2, 89.3, 45.1, 100, 100, 1000, 100, 20}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(designThreePointCurve(c.in), kc::CalcError) << c.name;
}

}  // namespace
