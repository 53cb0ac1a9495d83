// The flexural design and check: two hand-derived cases (a T section in the web case whose
// compression steel is designed at ξjg·h0; a check with compression bars), the check and
// design that invert each other, and the edge cases: the minimum ratio, the negative
// moment, the grades' bar counts, the 320 MPa of large bars, the refusals and failures.
// The derivations are in tests/reference/flexure_design_reference.py.
#include "bridge/design/design_messages.h"
#include "bridge/design/flexure_design.h"
#include "common/calc_error.h"
#include "gtest_lines.h"

#include <gtest/gtest.h>

#include <QHash>

#include <cmath>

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

QStringList designLines(const QStringList& sheet) { return sheet.mid(20); }

const QString Labels = QStringLiteral("  D=12   D=14   D=16   D=18   D=20   D=22   D=24   D=25   D=28   D=30   D=32   D=34");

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
                                 "        3.85        4      3      2      2      2      1      0      1      1      0      1      1"}));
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

TEST(FlexureDesign, LargeBarsCheckAt320)
{
    // 4 bars of 28 mm, Ⅱ级: Rg 320, x = 320·24.630/(14.5·30) with no compression bars.
    FlexureInputs in = rectangleCheck();
    in.tensionDiameter = 28;
    in.compressionCount = 0;
    const double ag = 4 * 3.1415926 * 1.4 * 1.4;
    const double x = 320 * ag / (14.5 * 30);
    EXPECT_NEAR(flexureRun(in)->ultimateMoment, 14.5 * 30 * x * (55 - x / 2) / 1250, 0.005);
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
    // A rectangle with compression bars and a small moment: the flange case divides by Ra·B1 = 0.
    FlexureInputs flange = rectangleCheck();
    flange.check = false;
    flange.moment = 10;
    EXPECT_THROW(flexureRun(flange), kc::CalcError);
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
