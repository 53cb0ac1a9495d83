// Section formulas: the worked values (shown to nine decimals the way the calculator
// shows them) and independent checks by hand formulas and numerical integration.
#include "bridge/sections/section_formulas.h"
#include "bridge/sections/section_properties_core.h"
#include "common/calc_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace kc::bridge::sections;

namespace {

// Cut to seven decimals on purpose of the comparison: the ring checks allow 1e-15, and the exact π
// would already differ by about 1.3e-8 in the area of a circle of radius 0.5.
const double Pi = 3.1415926;

// Turns a value into the text a user sees, so the expected strings also check rounding and the
// dropping of trailing zeros, as in 0.5.
std::string shown(double v) { return sectionResultText(v).toStdString(); }

// ∫ w(y)·(y − c)² dy and ∫ w(y) dy by the midpoint rule over [0, height].
struct Integrated {
    // The centroid is measured from y = 0 and the inertia is taken about that centroid, matching
    // what the section functions return.
    double area = 0;
    double centroid = 0;
    double inertia = 0;
};
// Cuts the height into equal strips and samples the width at each strip's middle. The width must
// not be zero over the whole height, since the centroid divides by the area.
Integrated integrate(const std::function<double(double)>& width, double height, int steps = 400000)
{
    const double dy = height / steps;
    double a = 0, s = 0;
    for (int i = 0; i < steps; ++i) {
        const double y = (i + 0.5) * dy;
        a += width(y) * dy;
        s += width(y) * y * dy;
    }
    Integrated r;
    r.area = a;
    r.centroid = s / a;
    // A second pass is needed because the distances are measured from the centroid, which is known
    // only after the first.
    for (int i = 0; i < steps; ++i) {
        const double y = (i + 0.5) * dy;
        r.inertia += width(y) * (y - r.centroid) * (y - r.centroid) * dy;
    }
    return r;
}

}  // namespace

// The coefficient is (1 − 0.63·r + 0.052·r⁵)/3 with r = t/b. For t = 0.5 and b = 1 that is (1 −
// 0.315 + 0.001625)/3 = 0.228875. A zero b gives 0 instead of a division by zero, which lets
// absent parts drop out of a sum.
TEST(Funcjs, Coefficient)
{
    EXPECT_NEAR(funcjs(0.5, 1.0), 0.228875, 1e-15);
    EXPECT_EQ(funcjs(0.7, 0), 0);
    EXPECT_EQ(funcjs(0, 0), 0);
    // t/b = 0.2: (1 − 0.126 + 0.052·0.00032)/3
    EXPECT_NEAR(funcjs(0.1, 0.5), (1 - 0.126 + 0.052 * 0.00032) / 3, 1e-15);
}

// The torsion constant is c·b·t³ with t the smaller side, so swapping the arguments must not
// change it: 0.228875·1·0.125 = 0.028609375 both ways.
TEST(Funcjs, OrientedRectangleTakesTheThinnerSideAsThickness)
{
    const double c = funcjs(0.5, 1.0);
    EXPECT_DOUBLE_EQ(orientedRectangleTorsion(1.0, 0.5), c * 1.0 * 0.125);
    EXPECT_DOUBLE_EQ(orientedRectangleTorsion(0.5, 1.0), c * 1.0 * 0.125);
    EXPECT_EQ(orientedRectangleTorsion(0, 1.0), 0);
    EXPECT_EQ(orientedRectangleTorsion(1.0, 0), 0);
}

// The numbers of the inputs run: top slab width and thickness, total web width, inner web width,
// web height, bottom slab width and thickness. A part that a shape does not have is left at zero.
struct ThreeLayerCase {
    const char* name;
    ThreeLayerShape shape;
    ThreeLayerInputs in;
    const char* area;
    const char* inertia;
    const char* torsion;
};

class ThreeLayerExamples : public ::testing::TestWithParam<ThreeLayerCase> {};

TEST_P(ThreeLayerExamples, ShowsTheWorkedValues)
{
    const ThreeLayerCase& c = GetParam();
    const SectionOutcome out = threeLayerSection(c.shape, c.in);
    // Stops the test on a failed outcome, because the lines below read the value through the arrow
    // operator.
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(shown(out->area), c.area);
    EXPECT_EQ(shown(out->inertia), c.inertia);
    EXPECT_EQ(shown(out->torsion), c.torsion);
}

// The Π section has a web total of 0.36 but is treated as two ribs of 0.18 for torsion: the flange
// gives 0.0016937 and each rib 0.0020152, together 0.005724. The one-cell box adds its closed cell
// and its overhangs, 0.490725926 + 0.001996087 = 0.492722013. Exchanging the sides of the
// rectangle changes the inertia but not the torsion.
INSTANTIATE_TEST_SUITE_P(
    Sections, ThreeLayerExamples,
    ::testing::Values(
        ThreeLayerCase{"Rectangle", ThreeLayerShape::Rectangle, {0, 0, 0.5, 0, 1.0, 0, 0}, "0.5", "0.041666667", "0.028609375"},
        ThreeLayerCase{"RectangleSidesExchanged", ThreeLayerShape::Rectangle, {0, 0, 1.0, 0, 0.5, 0, 0}, "0.5", "0.010416667", "0.028609375"},
        ThreeLayerCase{"T", ThreeLayerShape::TSection, {1.6, 0.15, 0.18, 0, 1.15, 0, 0}, "0.447", "0.070220172", "0.003708849"},
        ThreeLayerCase{"TWithoutFlangeThickness", ThreeLayerShape::TSection, {1.6, 0, 0.18, 0, 1.15, 0, 0}, "0.207", "0.022813125", "0.002015161"},
        ThreeLayerCase{"Pi", ThreeLayerShape::PiSection, {1.6, 0.15, 0.36, 0, 1.15, 0, 0}, "0.654", "0.110265241", "0.005724011"},
        ThreeLayerCase{"I", ThreeLayerShape::ISection, {1.6, 0.15, 0.18, 0, 1.2, 0.5, 0.25}, "0.581", "0.193305852", "0.005594134"},
        ThreeLayerCase{"BoxOneCell", ThreeLayerShape::Box, {2.5, 0.2, 0.4, 0, 1.2, 1.5, 0.2}, "1.28", "0.436954167", "0.492722013"},
        ThreeLayerCase{"BoxInnerWebs", ThreeLayerShape::Box, {2.5, 0.2, 0.4, 0.25, 1.2, 1.5, 0.2}, "1.58", "0.475861603", "0.521137573"}),
    [](const auto& info) { return std::string(info.param.name); });

// Centroids are measured from the lower edge. In the third case the flange has no thickness, so
// only the web of 1.15 counts and the result is 0.575.
TEST(ThreeLayerSection, CentroidOfTheWorkedRectangles)
{
    EXPECT_DOUBLE_EQ(threeLayerSection(ThreeLayerShape::Rectangle, {0, 0, 0.5, 0, 1.0, 0, 0}).value().centroid, 0.5);
    EXPECT_DOUBLE_EQ(threeLayerSection(ThreeLayerShape::Rectangle, {0, 0, 1.0, 0, 0.5, 0, 0}).value().centroid, 0.25);
    EXPECT_DOUBLE_EQ(threeLayerSection(ThreeLayerShape::TSection, {1.6, 0, 0.18, 0, 1.15, 0, 0}).value().centroid, 0.575);
}

// The cell follows the thin-walled closed section rule, 4·A²/Σ(length/thickness), on the wall
// centre lines: h0 = 1.2 + (0.2 + 0.2)/2 = 1.4. An inner web narrows b0 and changes the web terms
// of the sum.
TEST(ThreeLayerSection, BoxIntermediateValues)
{
    const ThreeLayerInputs oneCell{2.5, 0.2, 0.4, 0, 1.2, 1.5, 0.2};
    // b0 = 1.5 − 0.2 = 1.3, h0 = 1.4, Σ = 4·1.4/0.4 + 1.3·10 = 27.
    EXPECT_NEAR(boxCellTorsion(oneCell), 4 * 1.3 * 1.3 * 1.4 * 1.4 / 27, 1e-15);
    EXPECT_EQ(shown(boxCellTorsion(oneCell)), "0.490725926");
    // Each overhang is (2.5 − 1.5)/2 = 0.5 wide and 0.2 thick. With t/b = 0.4 the coefficient is
    // 0.2495108, and 2·0.2495108·0.5·0.008 gives the shown value.
    EXPECT_EQ(shown(boxOverhangTorsion(oneCell)), "0.001996087");
    const ThreeLayerInputs innerWebs{2.5, 0.2, 0.4, 0.25, 1.2, 1.5, 0.2};
    // b0 = 1.5 − 0.325 = 1.175, Σ = 1.4·(2.5 + 4) + 11.75 = 20.85.
    EXPECT_NEAR(boxCellTorsion(innerWebs), 4 * 1.175 * 1.175 * 1.4 * 1.4 / 20.85, 1e-14);
    EXPECT_EQ(shown(boxCellTorsion(innerWebs)), "0.519141487");
}

TEST(ThreeLayerSection, BoxOverhangIsNotOrientedAndVanishesForEqualSlabs)
{
    // Bottom slab wider: b = 0.5, t = HX; the coefficient uses t/b as it stands.
    const ThreeLayerInputs wideBottom{1.5, 0.2, 0.4, 0, 1.2, 2.5, 0.6};
    const double c = (1 - 0.63 * 1.2 + 0.052 * std::pow(1.2, 5)) / 3;
    EXPECT_NEAR(boxOverhangTorsion(wideBottom), 2 * c * 0.5 * 0.216, 1e-15);
    const ThreeLayerInputs equal{2.0, 0.2, 0.4, 0, 1.2, 2.0, 0.2};
    // With equal slabs b is 0 and the coefficient function returns 0, so the total torsion is
    // exactly that of the cell.
    EXPECT_EQ(boxOverhangTorsion(equal), 0);
    const SectionOutcome out = threeLayerSection(ThreeLayerShape::Box, equal);
    EXPECT_EQ(out->torsion, boxCellTorsion(equal));
}

// A missing top slab, bottom slab or outer web leaves the cell open. That is a valid result with
// hasTorsion false, not a failure, so a caller must look at the flag before showing the zero.
TEST(ThreeLayerSection, BoxWithoutClosedCellHasNoTorsion)
{
    for (const ThreeLayerInputs& in : {ThreeLayerInputs{0, 0.2, 0.4, 0, 1.2, 1.5, 0.2},
                                       ThreeLayerInputs{2.5, 0.2, 0.4, 0, 1.2, 0, 0.2},
                                       ThreeLayerInputs{2.5, 0.2, 0, 0.3, 1.2, 1.5, 0.2}}) {
        const SectionOutcome out = threeLayerSection(ThreeLayerShape::Box, in);
        ASSERT_TRUE(out.ok());
        EXPECT_FALSE(out->hasTorsion);
        EXPECT_EQ(out->torsion, 0);
        EXPECT_GT(out->area, 0);
    }
}

TEST(ThreeLayerSection, HandChecks)
{
    // A rectangle 0.3 × 0.8: A = b·h, II = b·h³/12, centroid at mid-height.
    const SectionOutcome r = threeLayerSection(ThreeLayerShape::Rectangle, {0, 0, 0.3, 0, 0.8, 0, 0});
    EXPECT_DOUBLE_EQ(r->area, 0.24);
    EXPECT_NEAR(r->inertia, 0.3 * 0.512 / 12, 1e-15);
    EXPECT_DOUBLE_EQ(r->centroid, 0.4);
    // An I section equals the same outline integrated numerically over its height.
    const ThreeLayerInputs i{1.6, 0.15, 0.18, 0, 1.2, 0.5, 0.25};
    // From the bottom the layers are 0.25, 1.2 and 0.15 high. With 400000 strips over 1.6 each
    // strip is 4e-6, so the jumps at 0.25 and 1.45 fall on strip edges and no strip mixes two
    // widths.
    const Integrated num = integrate([](double y) { return y < 0.25 ? 0.5 : y < 1.45 ? 0.18 : 1.6; }, 1.6);
    const SectionOutcome out = threeLayerSection(ThreeLayerShape::ISection, i);
    EXPECT_NEAR(out->area, num.area, 1e-9);
    EXPECT_NEAR(out->centroid, num.centroid, 1e-9);
    EXPECT_NEAR(out->inertia, num.inertia, 1e-9);
    // A box's webs and slabs: the Π area equals the T area with the same webs.
    const auto pi = threeLayerSection(ThreeLayerShape::PiSection, {1.6, 0.15, 0.36, 0, 1.15, 0, 0});
    EXPECT_NEAR(pi->area, 1.6 * 0.15 + 0.36 * 1.15, 1e-15);
}

// Sizes that give no area at all are reported through the outcome with a message for the user, and
// no exception is thrown.
TEST(ThreeLayerSection, ZeroSizeIsAnInputError)
{
    // Only BS typed: every layer area is zero.
    const SectionOutcome out = threeLayerSection(ThreeLayerShape::TSection, {1.6, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(out.ok());
    EXPECT_EQ(out.failure().text, QStringLiteral("构件的各个高度或宽度不能同时为零！"));
    EXPECT_FALSE(threeLayerAreaAndInertia({}).ok());
}

// These inputs have layers that are not zero, so they get past the zero-size check and fail in the
// arithmetic, which throws. In the first case the layer areas are 1 and −1; in the last,
// 1e200·1e200 exceeds the range of a double. Callers must therefore handle both an outcome and an
// exception.
TEST(ThreeLayerSection, ArithmeticFailuresThrow)
{
    // Layer areas that cancel to zero (negative input): y = S/0.
    EXPECT_THROW(threeLayerSection(ThreeLayerShape::TSection, {1, 1, 1, 0, -1, 0, 0}), kc::CalcError);
    // A box with HS zero divides by it.
    EXPECT_THROW(threeLayerSection(ThreeLayerShape::Box, {2.5, 0, 0.4, 0, 1.2, 1.5, 0.2}), kc::CalcError);
    // Overflow.
    EXPECT_THROW(threeLayerSection(ThreeLayerShape::Rectangle, {0, 0, 1e200, 0, 1e200, 0, 0}), kc::CalcError);
}

// The arguments are the outer and inner radius, not diameters: 3.1415926·(0.25 − 0.09) =
// 0.502654816. An inner radius of 0 gives a full circle, and equal radii give zeros without
// failing.
TEST(RingSection, WorkedValuesAndDifferenceOfCircles)
{
    const SectionValues v = ringSection(0.5, 0.3);
    EXPECT_EQ(shown(v.area), "0.502654816");
    EXPECT_EQ(shown(v.inertia), "0.042725659");
    EXPECT_EQ(shown(v.torsion), "0.085451319");
    const SectionValues outer = ringSection(0.5, 0);
    const SectionValues inner = ringSection(0.3, 0);
    EXPECT_NEAR(v.area, outer.area - inner.area, 1e-15);
    EXPECT_NEAR(v.inertia, outer.inertia - inner.inertia, 1e-15);
    EXPECT_NEAR(outer.area, Pi * 0.25, 1e-15);
    EXPECT_NEAR(outer.inertia, Pi * std::pow(0.5, 4) / 4, 1e-15);
    EXPECT_DOUBLE_EQ(v.torsion, 2 * v.inertia);
    const SectionValues none = ringSection(0.4, 0.4);
    EXPECT_EQ(none.area, 0);
    EXPECT_EQ(none.inertia, 0);
}

// The inputs run: slab width, height, void diameter, straight part of the void, gap between voids,
// number of voids. t1 is the wall above and below a void, t2 the one at each side.
struct HollowCase {
    const char* name;
    HollowSlabInputs in;
    double t1, t2;
    const char* area;
    const char* inertia;
    const char* torsion;
};

class HollowSlabExamples : public ::testing::TestWithParam<HollowCase> {};

TEST_P(HollowSlabExamples, ShowsTheWorkedValues)
{
    const HollowCase& c = GetParam();
    const HollowSlabWalls w = hollowSlabWalls(c.in);
    // The walls are t1 = (H − D − H1)/2 and t2 = (B − n·D − (n − 1)·gap)/2. For two long voids
    // that is (0.7 − 0.3 − 0.1)/2 = 0.15 and (1.0 − 0.6 − 0.1)/2 = 0.15.
    EXPECT_NEAR(w.t1, c.t1, 1e-12);
    EXPECT_NEAR(w.t2, c.t2, 1e-12);
    const SectionOutcome out = hollowSlabSection(c.in);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(shown(out->area), c.area);
    EXPECT_EQ(shown(out->inertia), c.inertia);
    EXPECT_EQ(shown(out->torsion), c.torsion);
}

// With no voids the gap count is −1, so t2 becomes (1.0 + 0.1)/2 = 0.55. Area and inertia are then
// those of the solid slab, 0.6 and 0.6³/12 = 0.018.
INSTANTIATE_TEST_SUITE_P(
    Slabs, HollowSlabExamples,
    ::testing::Values(
        HollowCase{"OneCircularVoid", {0.99, 0.6, 0.38, 0, 0, 1}, 0.11, 0.305, "0.480588507", "0.016796499", "0.028762667"},
        HollowCase{"TwoLongVoids", {1.0, 0.7, 0.3, 0.1, 0.1, 2}, 0.15, 0.15, "0.498628333", "0.026484746", "0.046833482"},
        HollowCase{"NoVoids", {1.0, 0.6, 0.3, 0.1, 0.1, 0}, 0.1, 0.55, "0.6", "0.018", "0.018718487"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two voids of 0.25 and a gap of 0.5 use up the whole width of 1.0, so t2 = 0. The top wall stays
// positive in all four combinations, which leaves the side wall as the only cause.
TEST(HollowSlabSection, ZeroSideWallIsAnInputError)
{
    for (double h : {0.5, 0.8})
        for (double h1 : {0.0, 0.2}) {
            const SectionOutcome out = hollowSlabSection({1.0, h, 0.25, h1, 0.5, 2});
            EXPECT_FALSE(out.ok());
            EXPECT_EQ(out.failure().text, QStringLiteral("请检查各个宽度的数值及空洞个数！"));
        }
}

// Here the side wall is (1.0 − 0.5 − 0.1)/2 = 0.2, so the side wall check passes and the zero top
// wall ends in an exception instead of a message.
TEST(HollowSlabSection, ZeroTopWallThrows)
{
    // H = D + H1: t1 = 0.
    EXPECT_THROW(hollowSlabSection({1.0, 0.5, 0.25, 0.25, 0.1, 2}), kc::CalcError);
}

TEST(HollowSlabSection, AgreesWithNumericalIntegrationOfTheOutline)
{
    // Two voids D = 0.3 with a straight part H1 = 0.1 in a 1.0 × 0.7 slab.
    const double b = 1.0, h = 0.7, d = 0.3, h1 = 0.1, n = 2;
    // Width of concrete at height y: the slab width less the chord of each void. A void is a
    // straight part of height H1 between two half discs of diameter D.
    const auto width = [&](double y) {
        const double z = std::fabs(y - h / 2);  // distance from mid-height
        double hole = 0;
        if (z <= h1 / 2)
            hole = d;
        else if (z < h1 / 2 + d / 2) {
            // The height above the straight part, measured from the half disc's centre. The branch
            // condition keeps it below D/2, so the square root never gets a negative argument.
            const double u = z - h1 / 2;
            hole = 2 * std::sqrt(d * d / 4 - u * u);
        }
        return b - n * hole;
    };
    // Five times the default number of strips, since the curved void edges, unlike straight
    // layers, are only approximated by each strip.
    const Integrated num = integrate(width, h, 2000000);
    const SectionOutcome out = hollowSlabSection({b, h, d, h1, 0.1, n});
    // ShortPi and the rounded half-disc constants agree with the exact outline closely.
    EXPECT_NEAR(out->area, num.area, 2e-6);
    EXPECT_NEAR(out->inertia, num.inertia, 2e-6);
}
