// The flexural design and check: two hand-derived cases (a T section in the web case whose
// compression steel is designed at ξjg·h0; a check with compression bars), the check and
// design that invert each other, and the edge cases: the minimum ratio, the negative
// moment, the grades' bar counts, the 320 MPa of large bars, the refusals and failures.
// The derivations are in tests/reference/flexure_design_reference.py.
#include "bridge/design/design_messages.h"
#include "bridge/design/flexure_design.h"
#include "bridge/design/reinforcement_tables.h"
#include "common/calc_error.h"
#include "gtest_lines.h"
#include "random_draw.h"

#include <gtest/gtest.h>

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace kc::bridge::design;
using kc::test::lines;

namespace {

FlexureInputs tee()
{
    FlexureInputs in;
    in.concreteGrade = QStringLiteral("25号");
    in.tensionGrade = QStringLiteral("Ⅱ级");
    in.compressionGrade = QStringLiteral("Ⅱ级");
    in.topWidth = 0.6;
    in.topHeight = 0.1;
    in.width = 0.2;
    in.height = 0.8;
    in.tensionCover = 0.06;
    in.compressionCover = 0.04;
    in.moment = 900;
    return in;
}

FlexureInputs rectangleCheck()
{
    FlexureInputs in;
    in.concreteGrade = QStringLiteral("25号");
    in.tensionGrade = QStringLiteral("Ⅱ级");
    in.compressionGrade = QStringLiteral("Ⅱ级");
    in.check = true;
    in.width = 0.3;
    in.height = 0.6;
    in.tensionCover = 0.05;
    in.compressionCover = 0.04;
    in.tensionDiameter = 25;
    in.tensionCount = 4;
    in.compressionDiameter = 16;
    in.compressionCount = 2;
    in.moment = 250;
    return in;
}

// An area rounded half up to 2 decimals, as the design lists it.
double roundHalfUpForTest(double x)
{
    return std::floor(x * 100 + 0.5) / 100;
}

QStringList designLines(const QStringList& sheet) { return sheet.mid(20); }

const QString Labels = QStringLiteral("  D=12   D=14   D=16   D=18   D=20   D=22   D=24   D=25   D=28   D=30   D=32   D=34");

// A section of Ⅱ级 steel on both faces, designed for a moment (kN·m); sizes and covers in m.
FlexureInputs rectangle(const QString& concrete, double width, double height, double cover, double compressionCover,
                        double moment)
{
    FlexureInputs in;
    in.concreteGrade = concrete;
    in.tensionGrade = in.compressionGrade = QStringLiteral("Ⅱ级");
    in.width = width;
    in.height = height;
    in.tensionCover = cover;
    in.compressionCover = compressionCover;
    in.moment = moment;
    return in;
}

}  // namespace

TEST(FlexureDesign, MinimumRatioTable)
{
    EXPECT_EQ(minimumSteelRatio(11, 240), 0.0015);
    EXPECT_EQ(minimumSteelRatio(0, 340), 0.001);
    EXPECT_EQ(minimumSteelRatio(14.5, 240), 0.002);
    EXPECT_EQ(minimumSteelRatio(23, 380), 0.0015);
    EXPECT_EQ(minimumSteelRatio(28.5, 240), 0.0025);
    EXPECT_EQ(minimumSteelRatio(32.5, 280), 0.002);
    EXPECT_EQ(minimumSteelRatio(14.5, 0), 0);
}

TEST(FlexureDesign, TeeInTheWebWithDesignedCompressionSteel)
{
    // h0 = 74 cm, ξjg·h0 = 40.7; Mf = 14.5·60·10·69/1250 = 480.24 < 900: the web.
    // At x = 40.7 the concrete carries 14.5·(20·40.7·53.65 + 40·10·69)/1250 = 826.745,
    // so A'g = (1250·900 − 1033430.95)/(340·70) = 3.8474 → 3.85 cm², and
    // Ag = (14.5·(400 + 814) + 340·3.8474)/340 = 55.6176 → 55.62 cm².
    // One bar of 22 mm (3.801 cm², so the rule Int(3.85/3.801 + 0.9) gives 1) carries less
    // than the 3.8474 cm² asked for and fails the check (CompressionCountsPassTheCheck): the
    // count is raised to 2. The tension counts listed carry up to 7 Φ34 (59.8 cm² at
    // 320 MPa): each compression count is raised until the check's zone stays within
    // ξjg·h0 with every one of them. flexure_design_reference.py, case a.
    const auto r = flexureRun(tee());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->tensionArea, 55.62);
    EXPECT_EQ(r->compressionArea, 3.85);
    const QStringList sheet = flexureSheet(*r, [](const QString&) { return QString(); });
    kc::test::expectLines(designLines(sheet),
                          lines({"",
                                 "       H= 80(CM)   B= 20(CM)   BI= 60(CM)   HI= 10(CM)   MJ= 900(KN-M)   ",
                                 "",
                                 "                 《计算结果》",
                                 "       AGL(CM*CM)  D=12   D=14   D=16   D=18   D=20   D=22   D=24   D=25   D=28   D=30   D=32   D=34",
                                 "        55.62       50     37     28     22     18     15     0      12     10     0      8      7",
                                 "",
                                 "       AGZ(CM*CM)  D=12   D=14   D=16   D=18   D=20   D=22   D=24   D=25   D=28   D=30   D=32   D=34",
                                 "        3.85        8      6      5      4      3      3      0      2      2      0      2      2"}));
}

// The check of the compression counts of the tee above with tension steel of the listed
// 55.62 cm² (and the 0.005 its rounding may have taken off, as a fraction of 20 mm bars):
// 1 Φ22 gives MP 899.58 < 900, 2 Φ22 give 935.28. flexure_design_reference.py, case d.
TEST(FlexureDesign, CompressionCountsPassTheCheck)
{
    FlexureInputs in = tee();
    in.check = true;
    in.tensionDiameter = 20;
    in.tensionCount = 55.625 / 3.1415926;
    in.compressionDiameter = 22;
    for (auto [count, moment, passes] : {std::tuple{1.0, 899.58, false}, std::tuple{2.0, 935.28, true}}) {
        in.compressionCount = count;
        const auto r = flexureRunOnAreas(in);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ultimateMoment, moment) << count;
        EXPECT_EQ(r->passes, passes) << count;
    }
}

TEST(FlexureDesign, CheckWithCompressionBars)
{
    // x = 340·(19.635 − 4.0212)/(14.5·30) = 12.204 cm ≥ 2a' = 8 and ≤ ξjg·h0 = 30.25:
    // Mu = (435·12.204·48.898 + 340·4.0212·51)/1250 = 263.45; U = 19.635/(30·55).
    const auto r = flexureRun(rectangleCheck());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ultimateMoment, 263.45);
    EXPECT_NEAR(r->steelRatio, 0.01189997196969697, 1e-15);
    EXPECT_TRUE(r->passes);
    EXPECT_FALSE(r->compressionZoneTooDeep);

    QHash<QString, QString> boxes = {{"Combo1", "25号"}, {"Combo2", "Ⅱ级"}, {"Combo3", "Ⅱ级"}, {"Label8", "截面宽度(m)B＝"},
                                     {"Text5", "0.3"},   {"Text6", "0.6"},  {"Text7", "25"},   {"Text8", "0.05"},
                                     {"Text9", "16"},    {"Text10", "0.04"}, {"Text11", "250"}, {"Text12", "4"},
                                     {"Text13", "2"}};
    const QStringList sheet = flexureSheet(*r, [&boxes](const QString& name) { return boxes.value(name); });
    kc::test::expectLines(sheet, lines({
                                     "",
                                     "       ～～～～～～受弯构件配筋设计～～～～～～",
                                     "",
                                     "                 《设计资料》",
                                     "       混凝土标号＝25号",
                                     "       受拉钢筋等级＝Ⅱ级",
                                     "       受压钢筋等级＝Ⅱ级",
                                     "       上翼缘宽度(m)B1＝",
                                     "       上翼缘高度(m)H1＝",
                                     "       下翼缘宽度(m)B2＝",
                                     "       下翼缘高度(m)H2＝",
                                     "       截面宽度(m)B＝0.3",
                                     "       截面高度(m)H＝0.6",
                                     "       受拉钢筋直径(mm)＝25",
                                     "       受拉钢筋根数(根)＝4",
                                     "       受拉钢筋保护层(m)＝0.05",
                                     "       受压钢筋直径(mm)＝16",
                                     "       受压钢筋根数(根)＝2",
                                     "       受压钢筋保护层(m)＝0.04",
                                     "       计算弯距(KN.m)＝250",
                                     "",
                                     "                 《计算结果》",
                                     "       MP= 263.45(KN-M)    U= .011899971969697",
                                     "       通过验算！",
                                     "",
                                 }));
}

TEST(FlexureDesign, CheckThenDesignGivesTheBarsBack)
{
    // Bars under 28 mm, no compression bars (x ≥ 2a' = 0), minimum ratio not governing:
    // a design for M = Mu asks for the bars' area again.
    struct Case {
        const char* name;
        double topWidth, topHeight, width, height, cover, diameter, count;
    } cases[] = {
        {"flange: T 160 x 15, web 20, H 100", 1.6, 0.15, 0.2, 1.0, 0.06, 25, 6},
        {"web: rectangle 30 x 60", 0, 0, 0.3, 0.6, 0.05, 22, 5},
        {"web: T 60 x 10, web 20, H 80", 0.6, 0.1, 0.2, 0.8, 0.06, 25, 8},
    };
    for (const Case& c : cases) {
        FlexureInputs in = rectangleCheck();
        in.topWidth = c.topWidth;
        in.topHeight = c.topHeight;
        in.width = c.width;
        in.height = c.height;
        in.tensionCover = c.cover;
        in.tensionDiameter = c.diameter;
        in.tensionCount = c.count;
        in.compressionCount = 0;
        in.moment = 1;
        const auto check = flexureRun(in);
        ASSERT_TRUE(check) << c.name;
        FlexureInputs design = in;
        design.check = false;
        design.moment = check->ultimateMoment;
        const auto d = flexureRun(design);
        ASSERT_TRUE(d) << c.name;
        EXPECT_NEAR(d->tensionArea, c.count * 3.1415926 * std::pow(c.diameter / 20, 2), 0.01) << c.name;
        EXPECT_EQ(d->compressionArea, 0) << c.name;
    }
}

TEST(FlexureDesign, MinimumRatioNegativeMomentAndGrades)
{
    // A small moment on a rectangle 30 × 60: Ag raised to 0.0015·30·55 = 2.475 → 2.48 cm².
    FlexureInputs small = rectangleCheck();
    small.check = false;
    small.compressionCount = 0;
    small.moment = 5;
    EXPECT_EQ(flexureRun(small)->tensionArea, 2.48);

    // A negative moment takes B2, H2 as the compression flange and reports the magnitude;
    // the check prints Mu with the minus sign and compares magnitudes.
    FlexureInputs negative = tee();
    negative.topWidth = 0;
    negative.topHeight = 0;
    negative.bottomWidth = 0.6;
    negative.bottomHeight = 0.1;
    negative.moment = -900;
    const auto n = flexureRun(negative);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->flangeWidth, 60);
    EXPECT_EQ(n->moment, 900);
    EXPECT_EQ(n->tensionArea, 55.62);
    FlexureInputs negativeCheck = rectangleCheck();
    negativeCheck.moment = -250;
    const auto nc = flexureRun(negativeCheck);
    EXPECT_EQ(nc->ultimateMoment, -263.45);
    EXPECT_TRUE(nc->passes);

    // Ⅲ级: 24 and 30 mm zero, 28 mm counted plainly; 5号: all counted.
    FlexureInputs three = tee();
    three.tensionGrade = QStringLiteral("Ⅲ级");
    const auto t = flexureRun(three);
    EXPECT_EQ(t->tensionCounts[6], 0);
    EXPECT_EQ(t->tensionCounts[9], 0);
    EXPECT_EQ(t->tensionCounts[8], std::floor(t->tensionArea / 6.157 + 1));
    FlexureInputs five = small;
    five.tensionGrade = QStringLiteral("5号");
    const auto f = flexureRun(five);
    EXPECT_EQ(f->tensionCounts[6], std::floor(f->tensionArea / 4.524 + 0.9));
    EXPECT_EQ(f->tensionCounts[9], std::floor(f->tensionArea / 7.069 + 1));
    // No compression bars: 0 area, 0 bars.
    for (double count : f->compressionCounts)
        EXPECT_EQ(count, 0);
}

// Bars of 28 mm and more at their grade's strength: 320 MPa for Ⅱ级 only, as the design
// counts them; Ⅰ级 and 5号 are never credited with more than their grade, Ⅲ级 keeps 380.
// A rectangle 30 × 60, a 5, 25号, 4 Φ28 in tension, none in compression:
// Mu = 14.5·30·x·(55 − x/2)/1250 with x = R·24.630/(14.5·30). flexure_design_reference.py,
// case e.
TEST(FlexureDesign, LargeBarsCheckAtTheirGradesStrength)
{
    FlexureInputs in = rectangleCheck();
    in.tensionDiameter = 28;
    in.compressionCount = 0;
    for (auto [grade, moment] : {std::pair{"Ⅰ级", 227.96}, std::pair{"5号", 259.71}, std::pair{"Ⅱ级", 289.67},
                                 std::pair{"Ⅲ级", 331.26}}) {
        in.tensionGrade = QString::fromUtf8(grade);
        EXPECT_EQ(flexureRun(in)->ultimateMoment, moment) << grade;
    }
    // A Ⅲ级 design of the same rectangle, M 256: Ag 17.84 cm², 3 Φ28 by the rule on 380 MPa;
    // their check at 380 gives MP 263.55 and passes (at 320 it gave 227.96 and failed).
    FlexureInputs design = in;
    design.check = false;
    design.tensionGrade = QStringLiteral("Ⅲ级");
    design.moment = 256;
    const auto d = flexureRun(design);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->tensionArea, 17.84);
    EXPECT_EQ(d->tensionCounts[8], 3);
    in.tensionGrade = design.tensionGrade;
    in.tensionCount = 3;
    const auto c = flexureRun(in);
    EXPECT_EQ(c->ultimateMoment, 263.55);
    EXPECT_TRUE(c->passes);
}

TEST(FlexureDesign, RefusalsAndFailures)
{
    for (auto zero : {+[](FlexureInputs& in) { in.width = 0; }, +[](FlexureInputs& in) { in.height = 0; },
                      +[](FlexureInputs& in) { in.tensionCover = 0; }, +[](FlexureInputs& in) { in.moment = 0; }}) {
        FlexureInputs in = tee();
        zero(in);
        EXPECT_EQ(flexureRun(in).failure(), kc::inputError(FlexureZeroInputsMessage));
    }
    // Beyond the whole section: 955.376 kN·m.
    FlexureInputs big = tee();
    big.moment = 955.4;
    EXPECT_EQ(flexureRun(big).failure(), kc::notice(SectionTooSmallForMomentMessage));
    FlexureInputs noConcrete = tee();
    noConcrete.concreteGrade = QStringLiteral("25");
    EXPECT_EQ(flexureRun(noConcrete).failure(), kc::notice(SectionTooSmallForMomentMessage));
    // A tension grade matching nothing: Rg = 0.
    FlexureInputs noSteel = tee();
    noSteel.tensionGrade = QStringLiteral("Ⅱ级 ");
    EXPECT_THROW(flexureRun(noSteel), kc::CalcError);
    // Compression bars of a grade matching nothing have no strength: refused, in the check
    // and in the design, instead of counting them with 0.
    FlexureInputs noCompressionGrade = rectangleCheck();
    noCompressionGrade.compressionGrade = QStringLiteral("2级");
    EXPECT_THROW(flexureRun(noCompressionGrade), kc::CalcError);
    noCompressionGrade.check = false;
    EXPECT_THROW(flexureRun(noCompressionGrade), kc::CalcError);
    // Without compression bars that grade is never used.
    noCompressionGrade.check = true;
    noCompressionGrade.compressionCount = 0;
    EXPECT_TRUE(flexureRun(noCompressionGrade));
    // The check's deep compression zone is reported, and the run goes on.
    FlexureInputs deep = rectangleCheck();
    deep.tensionCount = 12;
    deep.compressionCount = 0;
    const auto d = flexureRun(deep);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->compressionZoneTooDeep);
}

// Covers are refused with the compute error, in the design and in the check, where a layer
// of steel lies outside the section or reaches the other one (a + a' ≥ H): rectangle 30 × 60,
// 25号, Ⅱ级/Ⅱ级, a 4 cm, 2 Φ16 given, M 100 designs 7.07 cm² with a' 4 cm
// (flexure_design_reference.py, case g); with a' 56, 60 or 70 cm, or a negative cover, no
// design and no check.
TEST(FlexureDesign, CoversOutsideTheSectionAreRefused)
{
    FlexureInputs in = rectangle(QStringLiteral("25号"), 0.3, 0.6, 0.04, 0.04, 100);
    in.compressionDiameter = 16;
    in.compressionCount = 2;
    const auto d = flexureRun(in);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->tensionArea, 7.07);
    FlexureInputs check = in;
    check.check = true;
    check.tensionDiameter = 20;
    check.tensionCount = 4;
    ASSERT_TRUE(flexureRun(check));
    const std::pair<double, double> covers[] = {{0.04, 0.56}, {0.04, 0.6}, {0.04, 0.7}, {0.04, -0.02},
                                                {-0.04, 0.04}, {0.3, 0.3},  {0.6, 0.0}};
    for (const auto& [a, ac] : covers) {
        for (FlexureInputs* run : {&in, &check}) {
            FlexureInputs bad = *run;
            bad.tensionCover = a;
            bad.compressionCover = ac;
            const auto r = flexureRun(bad);
            EXPECT_EQ(r.failure(), kc::computeError(DesignComputeErrorMessage)) << a << " " << ac << " " << bad.check;
        }
    }
}

// A rectangle with as much steel on the compression face as on the tension face: the bars take
// the whole tension force, no concrete is in compression (x ≤ 0 < 2a'), and the moment is taken
// about the compression bars: 0.3 × 0.6, a = a' 4 cm, 25号, Ⅱ级, 4 Φ20 on both faces (and 6 on
// the compression face), M 100: Mu = 340·12.566·52/1250 = 177.74 (case h). The design with
// given compression bars that alone carry more than the moment takes the moment about them
// too: 0.41 × 1.14, 20号, a 9, a' 4 cm, M 266, 6 Φ16 or 2 Φ16: 1250·266/(340·101) = 9.68 (case
// i). Before, both divided by Ra·B1 = 0.
// Inputs that describe no member are refused with the compute error, in the design and in
// the check (the tension bars in the check, which alone reads them), before any figure:
// T B1 60, H1 10, b 30, H 60, a = a' = 4 cm, 25号, Ⅱ级/Ⅱ级, 2 Φ16, M 100, the check 4 Φ20.
// Bars more than the section's 2100 cm² (1045 Φ16; 1044 still lie within it), the cases of
// flexure_design_reference.py, case n.
TEST(FlexureDesign, InputsOutsideTheMemberAreRefused)
{
    FlexureInputs member;
    member.concreteGrade = QStringLiteral("25号");
    member.tensionGrade = member.compressionGrade = QStringLiteral("Ⅱ级");
    member.topWidth = 0.6;
    member.topHeight = 0.1;
    member.width = 0.3;
    member.height = 0.6;
    member.tensionCover = member.compressionCover = 0.04;
    member.compressionDiameter = 16;
    member.compressionCount = 2;
    member.moment = 100;
    member.tensionDiameter = 20;
    member.tensionCount = 4;
    using Change = void (*)(FlexureInputs&);
    const std::vector<std::pair<const char*, Change>> bothModes = {
        {"negative compression count", [](FlexureInputs& in) { in.compressionCount = -2; }},
        {"half a compression bar", [](FlexureInputs& in) { in.compressionCount = 4.5; }},
        {"compression bars beyond the section", [](FlexureInputs& in) { in.compressionCount = 1045; }},
        {"a billion compression bars", [](FlexureInputs& in) { in.compressionCount = 1e9; }},
        {"negative compression diameter", [](FlexureInputs& in) { in.compressionDiameter = -16; }},
        {"negative diameter of no bars", [](FlexureInputs& in) { in.compressionDiameter = -16, in.compressionCount = 0; }},
        {"compression bars of no diameter", [](FlexureInputs& in) { in.compressionDiameter = 0; }},
        {"negative width", [](FlexureInputs& in) { in.width = -0.3; }},
        {"negative height", [](FlexureInputs& in) { in.height = -0.6; }},
        {"negative flange width", [](FlexureInputs& in) { in.topWidth = -0.6; }},
        {"negative flange height", [](FlexureInputs& in) { in.topHeight = -0.1; }},
        {"negative bottom flange width", [](FlexureInputs& in) { in.bottomWidth = -0.6; }},
        {"negative bottom flange height", [](FlexureInputs& in) { in.bottomHeight = -0.1; }},
        {"flange taller than the section", [](FlexureInputs& in) { in.topHeight = 0.61; }},
        {"bottom flange taller than the section", [](FlexureInputs& in) { in.bottomHeight = 0.61; }},
        {"flange height without width", [](FlexureInputs& in) { in.topWidth = 0; }},
        {"bottom flange height without width under a negative moment",
         [](FlexureInputs& in) { in.bottomHeight = 0.1, in.moment = -100; }},
    };
    const std::vector<std::pair<const char*, Change>> checkOnly = {
        {"negative tension count", [](FlexureInputs& in) { in.tensionCount = -4; }},
        {"half a tension bar", [](FlexureInputs& in) { in.tensionCount = 4.5; }},
        {"a billion tension bars", [](FlexureInputs& in) { in.tensionCount = 1e9; }},
        {"negative tension diameter", [](FlexureInputs& in) { in.tensionDiameter = -20; }},
        {"tension bars of no diameter", [](FlexureInputs& in) { in.tensionDiameter = 0; }},
        {"both layers beyond the section", [](FlexureInputs& in) { in.compressionCount = 1044; }},
    };
    for (bool check : {false, true}) {
        FlexureInputs in = member;
        in.check = check;
        ASSERT_TRUE(flexureRun(in)) << check;
        for (const auto& [name, change] : bothModes) {
            FlexureInputs bad = in;
            change(bad);
            EXPECT_EQ(flexureRun(bad).failure(), kc::computeError(DesignComputeErrorMessage)) << name << " " << check;
        }
        for (const auto& [name, change] : checkOnly) {
            FlexureInputs bad = in;
            change(bad);
            if (check)
                EXPECT_EQ(flexureRun(bad).failure(), kc::computeError(DesignComputeErrorMessage)) << name;
            else  // the design reads no tension bars
                EXPECT_TRUE(flexureRun(bad)) << name;
        }
    }
    // What has a plain meaning: 1044 Φ16 lie within the section; no compression bars with a
    // diameter typed; a flange of no height (a hollow slab's); the bottom flange with a height
    // and no width where the moment does not put it in compression; a whole count however typed.
    FlexureInputs plain = member;
    plain.compressionCount = 1044;
    EXPECT_TRUE(flexureRun(plain));
    plain = member;
    plain.compressionCount = 0;
    EXPECT_TRUE(flexureRun(plain));
    plain = member;
    plain.topHeight = 0;
    EXPECT_TRUE(flexureRun(plain));
    plain = member;
    plain.bottomHeight = 0.1;
    EXPECT_TRUE(flexureRun(plain));
    plain.moment = -100;
    plain.bottomWidth = 0.6;
    EXPECT_TRUE(flexureRun(plain));
    // 1e308 typed anywhere: no figure (the compute error, or the arithmetic's failure that
    // the window shows as the compute error); as the moment, the section too small for it.
    for (double FlexureInputs::*box :
         {&FlexureInputs::topWidth, &FlexureInputs::topHeight, &FlexureInputs::bottomWidth, &FlexureInputs::bottomHeight,
          &FlexureInputs::width, &FlexureInputs::height, &FlexureInputs::tensionDiameter, &FlexureInputs::tensionCover,
          &FlexureInputs::compressionDiameter, &FlexureInputs::compressionCover, &FlexureInputs::tensionCount,
          &FlexureInputs::compressionCount}) {
        for (bool check : {false, true}) {
            FlexureInputs huge = member;
            huge.check = check;
            huge.*box = 1e308;
            try {
                const auto r = flexureRun(huge);
                // The tension bars are not read by the design.
                if (!check && (box == &FlexureInputs::tensionDiameter || box == &FlexureInputs::tensionCount))
                    EXPECT_TRUE(r);
                else
                    EXPECT_EQ(r.failure(), kc::computeError(DesignComputeErrorMessage)) << check;
            } catch (const kc::CalcError&) {
            }
        }
    }
    FlexureInputs hugeMoment = member;
    hugeMoment.moment = 1e308;
    EXPECT_EQ(flexureRun(hugeMoment).failure(), kc::notice(SectionTooSmallForMomentMessage));
    // A part of a bar stands for an area only where the caller asks so.
    FlexureInputs areas = member;
    areas.check = true;
    areas.tensionCount = 4.5;
    EXPECT_TRUE(flexureRunOnAreas(areas));
}

// The check of bars that put the zone past the tension steel: 40 Φ20 at x = 85.08 cm > h0,
// its moment 632.91 still formed and reported with the deep-zone notice; 60 Φ20 at x = 134.19
// cm, where the moment formed from it is −283.67 and its magnitude would pass: refused with
// "截面尺寸需增大2！" (flexure_design_reference.py, case n).
TEST(FlexureDesign, ZoneWhoseMomentTurnsNegativeIsRefused)
{
    FlexureInputs in;
    in.concreteGrade = QStringLiteral("25号");
    in.tensionGrade = in.compressionGrade = QStringLiteral("Ⅱ级");
    in.check = true;
    in.topWidth = 0.6;
    in.topHeight = 0.1;
    in.width = 0.3;
    in.height = 0.6;
    in.tensionCover = in.compressionCover = 0.04;
    in.compressionDiameter = 16;
    in.compressionCount = 2;
    in.moment = 100;
    in.tensionDiameter = 20;
    in.tensionCount = 40;
    const auto deep = flexureRun(in);
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->ultimateMoment, 632.91);
    EXPECT_TRUE(deep->compressionZoneTooDeep);
    in.tensionCount = 60;
    EXPECT_EQ(flexureRun(in).failure(), kc::notice(CompressionZoneTooDeepMessage));
    in.moment = -100;  // the bottom face (no flange) in compression: deeper still
    EXPECT_EQ(flexureRun(in).failure(), kc::notice(CompressionZoneTooDeepMessage));
}

TEST(FlexureDesign, CompressionBarsThatCarryItAllInARectangle)
{
    FlexureInputs in = rectangle(QStringLiteral("25号"), 0.3, 0.6, 0.04, 0.04, 100);
    in.check = true;
    in.tensionDiameter = in.compressionDiameter = 20;
    in.tensionCount = 4;
    for (double compressionCount : {4.0, 6.0}) {
        in.compressionCount = compressionCount;
        const auto r = flexureRun(in);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ultimateMoment, 177.74);
        EXPECT_TRUE(r->passes);
        EXPECT_FALSE(r->compressionZoneTooDeep);
    }
    in.moment = -100;  // the bottom face in compression, the same bars
    EXPECT_EQ(flexureRun(in)->ultimateMoment, -177.74);

    FlexureInputs given;
    given.concreteGrade = QStringLiteral("20号");
    given.tensionGrade = given.compressionGrade = QStringLiteral("Ⅱ级");
    given.width = 0.41;
    given.height = 1.14;
    given.tensionCover = 0.09;
    given.compressionCover = 0.04;
    given.compressionDiameter = 16;
    given.moment = 266;
    for (double count : {6.0, 2.0, 20.0}) {
        given.compressionCount = count;
        const auto d = flexureRun(given);
        ASSERT_TRUE(d) << count;
        EXPECT_EQ(d->tensionArea, 9.68) << count;
        EXPECT_EQ(d->tensionCounts[2], 5) << count;  // 16 mm: Int(9.68/2.011 + 1)
        FlexureInputs check = given;
        check.check = true;
        check.tensionDiameter = 16;
        check.tensionCount = d->tensionCounts[2];
        const auto c = flexureRun(check);
        ASSERT_TRUE(c) << count;
        EXPECT_TRUE(c->passes) << count << " " << c->ultimateMoment;
    }
}

// A design whose zone is held at ξjg·h0 lists compression counts that keep the check's zone
// within ξjg·h0 with every tension count it lists: 0.56 × 0.56, 20号, Ⅱ级/Ⅱ级, a 5, a' 3 cm,
// M 567 designs AGL 55.1 and AGZ 4.28; the tension counts raise the force, so the compression
// counts are raised with them (case j: 9, 7, 5, 4, 4, 3, 0, 2, 2, 0, 2, 2, against the table's
// 4, 3, 3, …). The check of 15 Φ22 with the 7 Φ14 listed: x 25.52 cm ≤ 28.05, MP 621.66, no
// warning (3 Φ14 gave x 28.92, the warning, then MP 581.09).
TEST(FlexureDesign, CountsAtTheLimitDepthKeepTheZoneWithinIt)
{
    const FlexureInputs in = rectangle(QStringLiteral("20号"), 0.56, 0.56, 0.05, 0.03, 567);
    const auto d = flexureRun(in);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->tensionArea, 55.1);
    EXPECT_EQ(d->compressionArea, 4.28);
    EXPECT_EQ(d->tensionCounts, (FlexureCounts{49, 36, 28, 22, 18, 15, 0, 12, 10, 0, 8, 7}));
    EXPECT_EQ(d->compressionCounts, (FlexureCounts{9, 7, 5, 4, 4, 3, 0, 2, 2, 0, 2, 2}));
    FlexureInputs check = in;
    check.check = true;
    check.tensionDiameter = 22;
    check.tensionCount = 15;
    check.compressionDiameter = 14;
    check.compressionCount = 7;
    const auto c = flexureRun(check);
    ASSERT_TRUE(c);
    EXPECT_FALSE(c->compressionZoneTooDeep);
    EXPECT_EQ(c->ultimateMoment, 621.66);
    EXPECT_TRUE(c->passes);
}

// Given compression bars and a zone just within ξjg·h0 (x 26.88 < 28.05 cm): 0.56 × 0.56,
// 20号, Ⅱ级, a 5, a' 3 cm, 2 Φ16 given, M 550 designs Ag 52.72. The tension counts listed carry
// up to 7 Φ34 (59.82 cm² at 340 MPa), which with the given bars would leave the zone beyond
// ξjg·h0: the zone is held there for them, A'g = (340·59.816 − 11·56·28.05)/340 = 9.0 cm²
// designed in place of the given bars (flexure_design_reference.py, case k).
TEST(FlexureDesign, GivenBarsReplacedWhereListedCountsPassTheLimit)
{
    FlexureInputs in = rectangle(QStringLiteral("20号"), 0.56, 0.56, 0.05, 0.03, 550);
    in.compressionDiameter = 16;
    in.compressionCount = 2;
    const auto d = flexureRun(in);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->tensionArea, 52.72);
    EXPECT_EQ(d->tensionCounts, (FlexureCounts{47, 35, 27, 21, 17, 14, 0, 11, 10, 0, 7, 7}));
    EXPECT_EQ(d->compressionArea, 9.0);
    EXPECT_EQ(d->compressionCounts, (FlexureCounts{8, 6, 5, 4, 3, 3, 0, 2, 2, 0, 2, 2}));
}

// No compression bars, and a tension count listed that would push the check's zone beyond
// ξjg·h0 (flexure_design_reference.py, cases l and m; Ⅱ级/Ⅱ级, a' 3 and 7 cm):
// - 0.56 × 0.56, 20号, a 5, M 505: x = 27.52 < 28.05 cm designs Ag 49.85, and 14 Φ22 would
//   leave the zone at 29.37 cm (warned, then passed). Held at the limit for the largest force
//   listed, 11 Φ25 (53.996 cm² at 340 MPa): A'g = (340·53.996 − 11·56·28.05)/340 = 3.18 cm².
// - 0.30 × 0.34, 15号, a 4, M 55: x = 11.01 cm, well within 16.5, but 2 Φ32 would leave it at
//   20.19 cm. The compression steel held for them lifts the zone of Ag within 2a' = 14 cm, where
//   the check takes moments about it: Ag = 1250·55/(340·23) = 8.79 cm², then A'g 4.72.
// Every pair listed passes the check without the warning.
TEST(FlexureDesign, CompressionSteelDesignedWhereListedCountsPassTheLimit)
{
    struct Case {
        const char* concrete;
        double width, height, cover, compressionCover, moment;
        double tensionArea;
        FlexureCounts tension;
        double compressionArea;
        FlexureCounts compression;
    } cases[] = {
        {"20号", 0.56, 0.56, 0.05, 0.03, 505, 49.85, {45, 33, 25, 20, 16, 14, 0, 11, 9, 0, 7, 6}, 3.18,
         {3, 3, 2, 2, 2, 1, 0, 1, 1, 0, 1, 1}},
        {"15号", 0.30, 0.34, 0.04, 0.07, 55, 8.79, {8, 6, 5, 4, 3, 3, 0, 2, 2, 0, 2, 2}, 4.72,
         {5, 4, 3, 2, 2, 2, 0, 1, 1, 0, 1, 1}},
    };
    for (const Case& k : cases) {
        const FlexureInputs in =
            rectangle(QString::fromUtf8(k.concrete), k.width, k.height, k.cover, k.compressionCover, k.moment);
        const auto d = flexureRun(in);
        ASSERT_TRUE(d) << k.moment;
        EXPECT_EQ(d->tensionArea, k.tensionArea) << k.moment;
        EXPECT_EQ(d->tensionCounts, k.tension) << k.moment;
        EXPECT_EQ(d->compressionArea, k.compressionArea) << k.moment;
        EXPECT_EQ(d->compressionCounts, k.compression) << k.moment;
        FlexureInputs check = in;
        check.check = true;
        for (size_t t = 0; t < FlexureDiameterCount; ++t) {
            for (size_t c = 0; c < FlexureDiameterCount; ++c) {
                if (d->tensionCounts[t] == 0 || d->compressionCounts[c] == 0)
                    continue;
                check.tensionDiameter = BarDiameters[t];
                check.tensionCount = d->tensionCounts[t];
                check.compressionDiameter = BarDiameters[c];
                check.compressionCount = d->compressionCounts[c];
                const auto r = flexureRun(check);
                ASSERT_TRUE(r);
                EXPECT_TRUE(r->passes && !r->compressionZoneTooDeep)
                    << k.moment << ": " << check.tensionCount << " Φ" << BarDiameters[t] << " + "
                    << check.compressionCount << " Φ" << BarDiameters[c] << ", MP " << r->ultimateMoment;
            }
        }
    }
}

// Given compression bars too close to the neutral axis (x < 2a') do not reach their strength:
// the tension steel takes the moment about them, as the check counts it. 40号, Ⅱ级/Ⅱ级,
// rectangle 60 × 80 cm, a 6, a' 8 cm, 4 Φ25 in compression, M 971: x = 8.004 < 16 cm, so
// Ag = 1250·971/(340·66) = 54.09 cm², not 52.12; the 18 Φ20 listed pass the check (MP
// 1015.16), the 17 Φ20 that 52.12 gave do not (958.76). flexure_design_reference.py, case c.
TEST(FlexureDesign, CompressionBarsNearTheNeutralAxis)
{
    FlexureInputs in;
    in.concreteGrade = QStringLiteral("40号");
    in.tensionGrade = QStringLiteral("Ⅱ级");
    in.compressionGrade = QStringLiteral("Ⅱ级");
    in.width = 0.6;
    in.height = 0.8;
    in.tensionCover = 0.06;
    in.compressionDiameter = 25;
    in.compressionCover = 0.08;
    in.moment = 971;
    in.compressionCount = 4;
    const auto d = flexureRun(in);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->tensionArea, 54.09);
    EXPECT_EQ(d->compressionArea, 19.63);
    EXPECT_EQ(d->tensionCounts[4], 18);  // 20 mm
    FlexureInputs check = in;
    check.check = true;
    check.tensionDiameter = 20;
    for (auto [count, moment, passes] : {std::tuple{18.0, 1015.16, true}, std::tuple{17.0, 958.76, false}}) {
        check.tensionCount = count;
        const auto r = flexureRun(check);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ultimateMoment, moment) << count;
        EXPECT_EQ(r->passes, passes) << count;
    }
    // The same in the flange case: a T of 200 × 15 cm on a 30 cm web, M 300, 2 Φ20 given at
    // a' 6 cm: x = 0.3 cm < 12 cm. The moment about the compression bars asks for
    // 1250·300/(340·(74 − 6)) = 16.22 cm² (the smaller 16.16 without the compression bars
    // would fail the check).
    FlexureInputs tee;
    tee.concreteGrade = QStringLiteral("25号");
    tee.tensionGrade = tee.compressionGrade = QStringLiteral("Ⅱ级");
    tee.topWidth = 2.0;
    tee.topHeight = 0.15;
    tee.width = 0.3;
    tee.height = 0.8;
    tee.tensionCover = 0.06;
    tee.compressionDiameter = 20;
    tee.compressionCount = 2;
    tee.compressionCover = 0.06;
    tee.moment = 300;
    const auto t = flexureRun(tee);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->tensionArea, 16.22);
}

// Compression bars designed at the limit depth ξjg·h0 where that depth lies within 2a' (a
// shallow section, a deep cover) are as close to the neutral axis as given ones: the tension
// steel takes the moment about them. 25号, Ⅱ级/Ⅱ级, 20 × 30 cm, a 3, a' 8 cm, M 75:
// ξjg·h0 = 14.85 < 16 (tests/reference/flexure_design_reference.py, case f). The Part's Ag,
// 14.13 cm², checks at 73.02 < 75 with the designed A'g as one bar of 14 mm.
TEST(FlexureDesign, DesignedCompressionBarsNearTheNeutralAxis)
{
    const FlexureInputs in = rectangle(QStringLiteral("25号"), 0.2, 0.3, 0.03, 0.08, 75);
    const auto d = flexureRun(in);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->compressionArea, 1.46);
    EXPECT_EQ(d->tensionArea, 14.51);
    EXPECT_EQ(d->tensionCounts[4], 5);      // 20 mm
    EXPECT_EQ(d->compressionCounts[1], 4);  // 14 mm: the zone within ξjg·h0 with 3 Φ28 (case f)
    FlexureInputs check = in;
    check.check = true;
    check.compressionDiameter = 14;
    check.compressionCount = 1;
    check.tensionDiameter = 20;
    struct Case {
        double count;  // of 20 mm bars
        double moment;
        bool passes;
    } cases[] = {{14.13 / 3.1415926, 73.02, false}, {14.515 / 3.1415926, 75.01, true}, {5, 80.0, true}};
    for (const Case& k : cases) {
        check.tensionCount = k.count;
        const auto r = flexureRunOnAreas(check);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ultimateMoment, k.moment) << k.count;
        EXPECT_EQ(r->passes, k.passes) << k.count;
    }
}

// Random shallow rectangles (a fixed seed) whose limit depth ξjg·h0 lies within 2a' (a' between
// ξjg·h0/2 and h0/2), under a moment between what the concrete carries at ξjg·h0 and what the
// whole section carries: the compression steel is designed at that depth, too close to the
// neutral axis to count at R'g. Each design passes the check of its listed areas (each with
// the 0.005 cm² the rounding may have taken off) and of every tension count it lists, with the
// designed A'g in bars of 20 mm. (An independent batch of 40,000 such members in Python, the
// design by moments about the compression steel, finds no failure in this range.)
TEST(FlexureDesign, DesignsAtALimitDepthWithin2aPassTheirCheck)
{
    kc::test::RandomDraw draw(20261214);
    const std::array<const char*, 7> concretes = {"15号", "20号", "25号", "30号", "40号", "50号", "60号"};
    const std::array<double, 7> concreteRa = {8.5, 11, 14.5, 17.5, 23, 28.5, 32.5};
    const std::array<const char*, 4> steels = {"Ⅰ级", "Ⅱ级", "Ⅲ级", "5号"};
    const std::array<double, 4> limitRatios = {0.65, 0.55, 0.55, 0.6};
    const double barOf20 = 3.1415926;  // cm², as the check counts a bar of 20 mm
    int designed = 0, countChecks = 0;
    for (int member = 0; member < 300; ++member) {
        FlexureInputs in;
        const size_t grade = draw.index(concretes.size());
        const size_t steel = draw.index(steels.size());
        in.concreteGrade = QString::fromUtf8(concretes[grade]);
        in.tensionGrade = in.compressionGrade = QString::fromUtf8(steels[steel]);
        in.width = draw.uniform(0.3, 0.6);
        in.height = draw.uniform(0.25, 0.45);
        in.tensionCover = draw.uniform(0.03, 0.06);
        const double ra = concreteRa[grade];
        const double b = 100 * in.width;
        const double h0 = 100 * (in.height - in.tensionCover);
        const double limit = limitRatios[steel] * h0;
        in.compressionCover = draw.uniform(limit / 2 * 1.001, h0 / 2) / 100;
        const double atLimit = ra * b * limit * (h0 - limit / 2) / 1250;
        const double whole = ra * b * h0 * h0 / 2 / 1250;
        in.moment = roundHalfUpForTest(draw.uniform(1.01 * atLimit, 0.999 * whole));
        const std::string name = "member " + std::to_string(member) + " (" + in.concreteGrade.toStdString() + ", "
                                 + in.tensionGrade.toStdString() + ", b " + std::to_string(in.width) + ", H "
                                 + std::to_string(in.height) + ", a " + std::to_string(in.tensionCover) + ", a' "
                                 + std::to_string(in.compressionCover) + ", M " + std::to_string(in.moment) + ")";
        const auto d = flexureRun(in);
        ASSERT_TRUE(d) << name;
        ASSERT_GT(d->compressionArea, 0) << name;
        ++designed;
        FlexureInputs check = in;
        check.check = true;
        check.compressionDiameter = 20;
        check.compressionCount = (d->compressionArea + 0.005) / barOf20;
        check.tensionDiameter = 20;
        check.tensionCount = (d->tensionArea + 0.005) / barOf20;
        const auto areas = flexureRunOnAreas(check);
        ASSERT_TRUE(areas) << name;
        EXPECT_TRUE(areas->passes) << name << ": Ag " << d->tensionArea << ", MP " << areas->ultimateMoment;
        for (size_t k = 0; k < FlexureDiameterCount; ++k) {
            if (d->tensionCounts[k] == 0)
                continue;
            check.tensionDiameter = BarDiameters[k];
            check.tensionCount = d->tensionCounts[k];
            const auto r = flexureRunOnAreas(check);
            ++countChecks;
            ASSERT_TRUE(r) << name;
            EXPECT_TRUE(r->passes) << name << ": " << d->tensionCounts[k] << " Φ" << BarDiameters[k] << ", MP "
                                   << r->ultimateMoment;
        }
    }
    EXPECT_EQ(designed, 300);
    EXPECT_GT(countChecks, 3000);
}

// Random members (a fixed seed) through the design and then through the window's own check:
// every design passes, in every branch (the flange, the web, the compression steel designed
// at ξjg·h0; compression bars given or not, of any diameter and of a grade of their own;
// either sign).
// - The areas it lists: the check of bars of exactly the listed Ag and A'g (each with half a
//   unit of the last printed digit, 0.005 cm², which the rounding may have taken off), and
//   the given compression bars as given, passes.
// - The bars it lists: the check of every tension count listed (each diameter and grade,
//   the counts of the addend 0.9 and the bars of 28 mm and more included) with the
//   compression steel as above, and of every compression count listed with the tension steel
//   of the listed area, passes.
TEST(FlexureDesign, EveryDesignPassesItsCheck)
{
    kc::test::RandomDraw draw(20261213);
    auto uniform = [&draw](double low, double high) { return draw.uniform(low, high); };
    auto index = [&draw](size_t size) { return draw.index(size); };
    const std::array<const char*, 7> concretes = {"15号", "20号", "25号", "30号", "40号", "50号", "60号"};
    const std::array<const char*, 4> steels = {"Ⅰ级", "Ⅱ级", "Ⅲ级", "5号"};
    const std::array<double, 12> givenDiameters = {12, 14, 16, 18, 20, 22, 24, 25, 28, 30, 32, 34};
    const std::array<double, 7> concreteRa = {8.5, 11, 14.5, 17.5, 23, 28.5, 32.5};
    const double barOf20 = 3.1415926;  // cm², as the check counts a bar of 20 mm
    int designs = 0, barChecks = 0, withGivenBars = 0, designedCompression = 0, nearTheAxis = 0;
    int addendChecks = 0, largeBarChecks = 0, compressionBarChecks = 0, largeGivenBars = 0;
    for (int member = 0; member < 500; ++member) {
        FlexureInputs in;
        const size_t grade = index(concretes.size());
        in.concreteGrade = QString::fromUtf8(concretes[grade]);
        in.tensionGrade = QString::fromUtf8(steels[index(steels.size())]);
        in.compressionGrade = member % 4 == 0 ? QString::fromUtf8(steels[index(steels.size())]) : in.tensionGrade;
        in.width = uniform(0.15, 0.6);
        in.height = uniform(0.3, 1.5);
        in.tensionCover = uniform(0.03, 0.08);
        in.compressionCover = uniform(0.03, 0.08);
        const int shape = member % 3;  // rectangle, T, I
        if (shape >= 1) {
            in.topWidth = in.width * uniform(1.5, 6);
            in.topHeight = in.height * uniform(0.08, 0.25);
        }
        if (shape == 2) {
            in.bottomWidth = in.width * uniform(1.5, 4);
            in.bottomHeight = in.height * uniform(0.08, 0.25);
        }
        if (member % 2 == 0) {
            in.compressionDiameter = givenDiameters[index(givenDiameters.size())];
            in.compressionCount = double(2 + index(7));
        }
        // A moment up to the whole section in compression, either sign.
        const bool negative = member % 5 == 0;
        const double h0 = 100 * (in.height - in.tensionCover);
        const double b = 100 * in.width;
        const double b1 = 100 * (negative ? in.bottomWidth : in.topWidth);
        const double h1 = 100 * (negative ? in.bottomHeight : in.topHeight);
        const double whole = concreteRa[grade] * (0.5 * b * h0 * h0 + (b1 - b) * h1 * (h0 - h1 / 2)) / 1250;
        in.moment = roundHalfUpForTest((negative ? -1 : 1) * whole * uniform(0.02, 1.0));  // typed to 2 decimals
        const std::string name = "member " + std::to_string(member);

        kc::Result<FlexureResult> d = kc::notice(QString());
        try {
            d = flexureRun(in);
        } catch (const kc::CalcError&) {
            continue;
        }
        if (!d)
            continue;
        ++designs;
        const double givenArea = in.compressionCount * 3.1415926 * std::pow(in.compressionDiameter / 20, 2);
        FlexureInputs check = in;
        check.check = true;
        if (in.compressionCount != 0 && d->compressionArea == roundHalfUpForTest(givenArea)) {
            ++withGivenBars;
            // The compression zone the given bars leave (the web of a rectangle): x < 2a'?
            const double ra = concreteRa[grade];
            // (Ⅱ级 bars of 28 mm and more at 320 MPa.)
            const double rgc = in.compressionGrade == QStringLiteral("Ⅰ级") ? 240
                               : in.compressionGrade == QStringLiteral("5号") ? 280
                               : in.compressionGrade == QStringLiteral("Ⅲ级") ? 380
                               : in.compressionDiameter >= 28                 ? 320
                                                                              : 340;
            if (in.compressionDiameter >= 28)
                ++largeGivenBars;
            const double mw = std::abs(in.moment) - rgc * givenArea * (h0 - 100 * in.compressionCover) / 1250;
            if (shape == 0 && mw > 0 && h0 - std::sqrt(h0 * h0 - 2500 * mw / (ra * b)) < 200 * in.compressionCover)
                ++nearTheAxis;
        } else if (d->compressionArea > 0) {
            ++designedCompression;
            check.compressionDiameter = 20;
            check.compressionCount = (d->compressionArea + 0.005) / barOf20;
        } else {
            check.compressionCount = 0;
        }
        const auto describe = [&](const FlexureInputs& c, double mu) {
            return name + ": " + std::to_string(c.tensionCount) + " Φ" + std::to_string(int(c.tensionDiameter)) + ", "
                   + std::to_string(c.compressionCount) + " Φ" + std::to_string(int(c.compressionDiameter)) + ", M "
                   + std::to_string(in.moment) + ", MP " + std::to_string(mu) + ", Ag "
                   + std::to_string(d->tensionArea) + ", A'g " + std::to_string(d->compressionArea) + " ("
                   + in.concreteGrade.toStdString() + ", " + in.tensionGrade.toStdString() + "/"
                   + in.compressionGrade.toStdString() + ", B1 " + std::to_string(in.topWidth) + ", H1 "
                   + std::to_string(in.topHeight) + ", B2 " + std::to_string(in.bottomWidth) + ", H2 "
                   + std::to_string(in.bottomHeight) + ", b " + std::to_string(in.width) + ", H "
                   + std::to_string(in.height) + ", a " + std::to_string(in.tensionCover) + ", a' "
                   + std::to_string(in.compressionCover) + ")";
        };

        // The listed areas.
        check.tensionDiameter = 20;
        check.tensionCount = (d->tensionArea + 0.005) / barOf20;
        const auto areas = flexureRunOnAreas(check);
        ASSERT_TRUE(areas) << name;
        EXPECT_TRUE(areas->passes) << describe(check, areas->ultimateMoment);

        // The listed tension bars.
        for (size_t k = 0; k < FlexureDiameterCount; ++k) {
            const int diameter = BarDiameters[k];
            if (d->tensionCounts[k] == 0)
                continue;
            check.tensionDiameter = diameter;
            check.tensionCount = d->tensionCounts[k];
            const auto r = flexureRunOnAreas(check);
            ++barChecks;
            addendChecks += diameter == 22 || diameter == 24;
            largeBarChecks += diameter >= 28 && in.tensionGrade != QStringLiteral("Ⅱ级");
            ASSERT_TRUE(r) << name;
            EXPECT_TRUE(r->passes) << describe(check, r->ultimateMoment);
        }
        // The listed compression bars, with the tension steel of the listed area. One case of
        // the check itself is left out: a flange thinner than 2a', where the check, once the
        // bars lift the zone above 2a', drops the flange's concrete and more bars give less
        // moment.
        if (d->compressionArea > 0 && !(h1 != 0 && h1 < 200 * in.compressionCover)) {
            FlexureInputs bars = check;
            bars.tensionDiameter = 20;
            bars.tensionCount = (d->tensionArea + 0.005) / barOf20;
            for (size_t k = 0; k < FlexureDiameterCount; ++k) {
                if (d->compressionCounts[k] == 0)
                    continue;
                bars.compressionDiameter = BarDiameters[k];
                bars.compressionCount = d->compressionCounts[k];
                const kc::Result<FlexureResult> r = flexureRunOnAreas(bars);
                ++compressionBarChecks;
                ASSERT_TRUE(r) << name;
                EXPECT_TRUE(r->passes) << describe(bars, r->ultimateMoment);
            }
        }
    }
    EXPECT_GT(designs, 300);
    EXPECT_GT(barChecks, 2000);
    EXPECT_GT(withGivenBars, 50);
    EXPECT_GT(designedCompression, 20);
    EXPECT_GT(nearTheAxis, 10);
    EXPECT_GT(addendChecks, 300);
    EXPECT_GT(largeBarChecks, 300);
    EXPECT_GT(compressionBarChecks, 1000);
    EXPECT_GT(largeGivenBars, 30);
}

// Random members at the edges (a fixed seed) through the design and then the check of what it
// lists: covers at and beyond h0 and negative ones (refused with the compute error in both
// modes, nothing computed), a moment of 0 (refused with the input message), rectangles with
// given compression bars from a few to more than the tension steel needs, equal bars on both
// faces, either sign, moments up to the whole section. Every other member is designed (no
// failure of the arithmetic), and every pair of a tension count and a compression count it
// lists (or the given bars it keeps) passes the check with the zone within ξjg·h0 (no
// warning): where compression steel is designed (at ξjg·h0, or for the tension counts whose
// bars would push the zone beyond it, in place of given bars or where none were needed).
TEST(FlexureDesign, EdgeMembersDesignAndPassTheirCheck)
{
    kc::test::RandomDraw draw(20261215);
    const std::array<const char*, 7> concretes = {"15号", "20号", "25号", "30号", "40号", "50号", "60号"};
    const std::array<double, 7> concreteRa = {8.5, 11, 14.5, 17.5, 23, 28.5, 32.5};
    const std::array<const char*, 4> steels = {"Ⅰ级", "Ⅱ级", "Ⅲ级", "5号"};
    const std::array<double, 4> limitRatios = {0.65, 0.55, 0.55, 0.6};
    const std::array<double, 12> diameters = {12, 14, 16, 18, 20, 22, 24, 25, 28, 30, 32, 34};
    int refusedCovers = 0, designs = 0, atLimit = 0, heldForItsBars = 0, heldWithoutBars = 0, givenBars = 0;
    int equalFaces = 0, pairChecks = 0;
    for (int member = 0; member < 400; ++member) {
        FlexureInputs in;
        const size_t grade = draw.index(concretes.size());
        const size_t steel = draw.index(steels.size());
        in.concreteGrade = QString::fromUtf8(concretes[grade]);
        in.tensionGrade = in.compressionGrade = QString::fromUtf8(steels[steel]);
        in.width = draw.uniform(0.2, 0.6);
        in.height = draw.uniform(0.3, 1.2);
        in.tensionCover = draw.uniform(0.03, 0.1);
        in.compressionCover = draw.uniform(0.03, 0.08);
        const int kind = member % 8;
        if (member % 3 == 1) {  // a T
            in.topWidth = in.width * draw.uniform(1.5, 5);
            in.topHeight = in.height * draw.uniform(0.1, 0.25);
        }
        if (kind >= 2) {
            in.compressionDiameter = diameters[draw.index(diameters.size())];
            in.compressionCount = double(1 + draw.index(kind >= 6 ? 30 : 8));
        }
        const double h0 = 100 * (in.height - in.tensionCover);
        const double b = 100 * in.width;
        const double b1 = 100 * in.topWidth, h1 = 100 * in.topHeight;
        const bool negative = member % 5 == 0;
        const double whole = concreteRa[grade]
                             * (0.5 * b * h0 * h0 + (negative ? 0 : (b1 - b) * h1 * (h0 - h1 / 2))) / 1250;
        in.moment = roundHalfUpForTest((negative ? -1 : 1) * whole * draw.uniform(0.01, 0.98));
        const std::string name = "member " + std::to_string(member) + " (" + in.concreteGrade.toStdString() + ", "
                                 + in.tensionGrade.toStdString() + ", B1 " + std::to_string(in.topWidth) + ", H1 "
                                 + std::to_string(in.topHeight) + ", b " + std::to_string(in.width) + ", H "
                                 + std::to_string(in.height) + ", a " + std::to_string(in.tensionCover) + ", a' "
                                 + std::to_string(in.compressionCover) + ", " + std::to_string(in.compressionCount)
                                 + " Φ" + std::to_string(int(in.compressionDiameter)) + ", M "
                                 + std::to_string(in.moment) + ")";

        if (kind == 0) {  // a cover reaching the other layer, or negative: refused in both modes
            FlexureInputs bad = in;
            const int which = member % 3;
            if (which == 0)
                bad.compressionCover = h0 / 100 * draw.uniform(1.0, 1.5);
            else if (which == 1)
                bad.compressionCover = -draw.uniform(0.001, 0.05);
            else
                bad.tensionCover = -draw.uniform(0.001, 0.05);
            bad.compressionCount = 2;
            bad.compressionDiameter = 16;
            for (bool check : {false, true}) {
                bad.check = check;
                bad.tensionDiameter = 20;
                bad.tensionCount = 4;
                EXPECT_EQ(flexureRun(bad).failure(), kc::computeError(DesignComputeErrorMessage)) << name;
            }
            // Exactly at h0 as typed: a' = H − a.
            bad.tensionCover = in.tensionCover;
            bad.compressionCover = in.height - in.tensionCover;
            EXPECT_EQ(flexureRun(bad).failure(), kc::computeError(DesignComputeErrorMessage)) << name;
            ++refusedCovers;
            continue;
        }
        if (kind == 1 && member % 16 == 1) {  // no moment
            FlexureInputs zero = in;
            zero.moment = 0;
            EXPECT_EQ(flexureRun(zero).failure(), kc::inputError(FlexureZeroInputsMessage)) << name;
        }

        const auto d = flexureRun(in);  // throws on a failure of the arithmetic: the test fails
        ASSERT_TRUE(d) << name;
        ++designs;
        const double givenArea = in.compressionCount * 3.1415926 * std::pow(in.compressionDiameter / 20, 2);
        const bool designedCompression = in.compressionCount == 0 || d->compressionArea != roundHalfUpForTest(givenArea);
        const double limit = limitRatios[steel] * h0;
        const double mw = std::abs(in.moment) - concreteRa[grade] * (negative ? 0 : (b1 - b) * h1 * (h0 - h1 / 2)) / 1250;
        const bool listsCompression =
            std::any_of(d->compressionCounts.begin(), d->compressionCounts.end(), [](double n) { return n != 0; });
        const bool heldAtLimit = designedCompression && listsCompression;
        const bool concreteCarriesIt = mw <= concreteRa[grade] * b * limit * (h0 - limit / 2) / 1250;
        atLimit += heldAtLimit && !concreteCarriesIt;
        heldForItsBars += heldAtLimit && in.compressionCount != 0;  // in place of the given bars
        heldWithoutBars += heldAtLimit && in.compressionCount == 0 && concreteCarriesIt;  // for the counts alone
        givenBars += !designedCompression;

        FlexureInputs check = in;
        check.check = true;
        // The compression bars to check with: the given ones, or each count listed.
        std::vector<std::pair<double, double>> compression;
        if (!designedCompression)
            compression.emplace_back(in.compressionCount, in.compressionDiameter);
        else if (!listsCompression)
            compression.emplace_back(0, 0);
        else
            for (size_t k = 0; k < FlexureDiameterCount; ++k)
                if (d->compressionCounts[k] != 0)
                    compression.emplace_back(d->compressionCounts[k], BarDiameters[k]);
        for (size_t t = 0; t < FlexureDiameterCount; ++t) {
            if (d->tensionCounts[t] == 0)
                continue;
            check.tensionDiameter = BarDiameters[t];
            check.tensionCount = d->tensionCounts[t];
            for (const auto& [count, diameter] : compression) {
                check.compressionCount = count;
                check.compressionDiameter = diameter;
                const auto r = flexureRun(check);
                ++pairChecks;
                ASSERT_TRUE(r) << name;
                EXPECT_TRUE(r->passes) << name << ": " << check.tensionCount << " Φ" << check.tensionDiameter << " + "
                                       << count << " Φ" << diameter << ", MP " << r->ultimateMoment;
                EXPECT_FALSE(r->compressionZoneTooDeep) << name << ": " << check.tensionCount << " Φ"
                                                        << check.tensionDiameter << " + " << count << " Φ"
                                                        << diameter;
            }
        }
        // The same bars on both faces as on the tension face of the first count listed.
        if (in.topWidth == 0 && member % 4 == 3) {
            FlexureInputs equal = check;
            equal.tensionDiameter = equal.compressionDiameter = 20;
            equal.tensionCount = equal.compressionCount = (d->tensionArea + 0.005) / 3.1415926;
            const auto r = flexureRunOnAreas(equal);
            ASSERT_TRUE(r) << name;
            // About the compression bars: Rg·Ag·(h0 − a')/1250.
            const double rg = in.tensionGrade == QStringLiteral("Ⅰ级")   ? 240
                              : in.tensionGrade == QStringLiteral("5号") ? 280
                              : in.tensionGrade == QStringLiteral("Ⅲ级") ? 380
                                                                          : 340;
            const double ag = equal.tensionCount * 3.1415926;
            EXPECT_NEAR(std::abs(r->ultimateMoment), rg * ag * (h0 - 100 * in.compressionCover) / 1250, 0.0051)
                << name;
            ++equalFaces;
        }
    }
    EXPECT_GT(refusedCovers, 40);
    EXPECT_GT(designs, 300);
    EXPECT_GT(atLimit, 10);
    EXPECT_GT(heldForItsBars, 3);
    EXPECT_GT(heldWithoutBars, 1);
    EXPECT_GT(givenBars, 100);
    EXPECT_GT(equalFaces, 20);
    EXPECT_GT(pairChecks, 4000);
}
