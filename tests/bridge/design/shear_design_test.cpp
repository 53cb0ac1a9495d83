// The steel grades, bar areas and bar counts the reinforcement calculators share, and the
// shear reinforcement design: the worked example (its spacing kept at the least stirrup
// ratio), the Q0 = 150 variants, the limits, the row bound and the failures.
// Rows beyond the worked example's first come from tests/reference/shear_design_reference.py.
#include "bridge/design/design_messages.h"
#include "bridge/design/reinforcement_tables.h"
#include "bridge/design/shear_design.h"
#include "common/calc_error.h"
#include "gtest_lines.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace kc::bridge::design;
using kc::test::lines;

// ---- grades, areas, counts ----

TEST(ReinforcementTables, GradesByExactText)
{
    const auto two = steelGrade(QStringLiteral("Ⅱ级"));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->tensile, 340);
    EXPECT_EQ(two->compressive, 340);
    EXPECT_EQ(two->limitRatio, 0.55);
    EXPECT_EQ(two->modulus, 200000);
    EXPECT_EQ(steelGrade(QStringLiteral("Ⅰ级"))->modulus, 210000);
    EXPECT_EQ(steelGrade(QStringLiteral("Ⅰ级"))->limitRatio, 0.65);
    EXPECT_EQ(steelGrade(QStringLiteral("Ⅲ级"))->tensile, 380);
    EXPECT_EQ(steelGrade(QStringLiteral("5号"))->compressive, 280);
    EXPECT_EQ(steelGrade(QStringLiteral("5号"))->limitRatio, 0.6);
    for (const char* other : {"Ⅱ级 ", "II级", "", "5"})
        EXPECT_FALSE(steelGrade(QString::fromUtf8(other))) << other;
}

TEST(ReinforcementTables, BarAreasAsOneTable)
{
    // 28 mm held as 6.157 and 32 mm as 8.043; the others πd²/4 to three decimals.
    const double expected[] = {1.131, 1.539, 2.011, 2.545, 3.142, 3.801, 4.524,
                               4.909, 6.157, 7.069, 8.043, 9.079, 10.179};
    const int diameters[] = {12, 14, 16, 18, 20, 22, 24, 25, 28, 30, 32, 34, 36};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(barArea(diameters[i]), expected[i]) << diameters[i];
    EXPECT_EQ(barArea(26), 0);
}

TEST(ReinforcementTables, BarCountRule)
{
    const double a = 6.157;
    struct Case {
        const char* name;
        double area, addend, count;
    } cases[] = {
        {"0 with k = 1", 0, 1, 1},
        {"0 with k = 0.9", 0, 0.9, 0},
        {"exactly 3 bars, k = 1", 3 * a, 1, 4},
        {"exactly 3 bars, k = 0.9", 3 * a, 0.9, 3},
        {"3.05 bars, k = 1", 3.05 * a, 1, 4},
        {"3.05 bars, k = 0.9", 3.05 * a, 0.9, 3},
        {"3.15 bars, k = 0.9", 3.15 * a, 0.9, 4},
        {"-2.3 bars, k = 0.9: Int(-1.4)", -2.3 * a, 0.9, -2},
        {"II 28 mm, 6.4 cm2 counts as 6.8", 6.4 * 3.4 / 3.2, 1, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(barCount(c.area, a, c.addend), c.count) << c.name;
    EXPECT_THROW(barCount(1, 0, 1), kc::CalcError);
}

// ---- shear design ----

namespace {

ShearInputs workedExample(double q0 = 300)
{
    ShearInputs in;
    in.concreteGrade = QStringLiteral("25号");
    in.bentUpGrade = QStringLiteral("Ⅱ级");
    in.stirrupGrade = QStringLiteral("Ⅰ级");
    in.legs = 2;
    in.stirrupDiameter = 8;
    in.span = 20;
    in.supportShear = q0;
    in.midspanShear = 60;
    in.width = 0.2;
    in.height = 1.3;
    in.ratio = 1.5;
    in.coverMidspan = 0.1;
    in.coverSupport = 0.05;
    in.coverCompression = 0.04;
    return in;
}

// A design refused with the compute error message.
void expectRefused(const kc::Result<ShearDesign>& d, const char* name)
{
    ASSERT_FALSE(d) << name;
    EXPECT_EQ(d.failure(), kc::computeError(DesignComputeErrorMessage)) << name;
}

// The boxes as typed for the worked example (Text2 the support shear).
BoxText typedBoxes(const QString& q0 = QStringLiteral("300"), const QString& caption = QStringLiteral("梁截面腹板宽度(m)"))
{
    const QHash<QString, QString> boxes = {
        {"Combo1", "25号"}, {"Combo2", "Ⅱ级"}, {"Combo3", "Ⅰ级"}, {"Combo4", "2"},  {"Combo5", "8"},
        {"Text1", "20"},    {"Text2", q0},     {"Text3", "60"},   {"Text4", "0.2"}, {"Text5", "1.3"},
        {"Text6", "1.5"},   {"Text7", "0.1"},  {"Text8", "0.05"}, {"Text9", "0.04"}, {"Label9", caption},
    };
    return [boxes](const QString& name) { return boxes.value(name); };
}

QStringList head(const QString& q0, const QString& caption = QStringLiteral("梁截面腹板宽度(m)"))
{
    QStringList out = lines({"",
                  "       ～～～～～～～受弯构件斜截面强度计算～～～～～～～",
                  "",
                  "                     《设计资料》",
                  "",
                  "       混凝土标号=25号",
                  "       弯起钢筋等级=Ⅱ级",
                  "       箍筋强度等级=Ⅰ级",
                  "       箍筋肢数=2",
                  "       箍筋直径(mm)=8",
                  "       梁的计算跨径(m)=20",
                  "       梁的支点剪力(KN)=",
                  "       梁的跨中剪力(KN)=60",
                  "       ",
                  "       梁的截面高度(m)=1.3",
                  "       受拉筋配筋率(%)=1.5",
                  "       跨中主筋保护层(m)=0.1",
                  "       支点主筋保护层(m)=0.05",
                  "       受压筋保护层(m)=0.04",
                  "",
                  "                     《计算结果》"});
    out[11] += q0;
    out[13] += caption + QStringLiteral("=0.2");
    return out;
}

const QStringList DesignMiddle = lines({
    "",
    "          －－－－－－－箍筋计算结果－－－－－－－",
    "",
    "       肢数     单肢面积(cm2)     间距(cm)",
    // The spacing kept at the least stirrup ratio 0.0018: 2·.50265/(0.0018·20) = 27.925,
    // not the 51.701 of the strength formula alone.
    "        2         .5026            27.925",
    "",
    "          －－－－－－－弯起钢筋计算结果－－－－－－－",
    "",
    "       排数   面积(cm2)   D12   D14  D16  D18  D20  D22  D24  D25  D28  D30  D32",
});

}  // namespace

TEST(ShearDesign, WorkedExample)
{
    const kc::Result<ShearDesign> d = shearDesign(workedExample());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->form, ShearForm::Design);
    EXPECT_NEAR(d->upperLimit, 612, 1e-9);
    EXPECT_NEAR(d->lowerLimit, 147.25, 1e-9);
    EXPECT_NEAR(d->shearAtHalfDepth, 284.4, 1e-9);
    EXPECT_NEAR(d->bentUpLength, 539, 1e-9);
    EXPECT_NEAR(d->rowSpacing, 116, 1e-9);
    ASSERT_EQ(d->rows.size(), 5u);
    const double shares[] = {113.76, 101.52, 73.68, 45.84, 18};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(d->rows[static_cast<size_t>(i)].share, shares[i], 1e-9) << i;
    EXPECT_NEAR(d->spacingByStrength, 51.7015, 5e-4);  // printed 51.701 before the ratio bound
    EXPECT_NEAR(d->stirrupRatio, 0.00095, 5e-5);

    QStringList expected = head(QStringLiteral("300")) + DesignMiddle;
    expected << lines({
        "        1     007.8863    007    6    4    3    3    2    0    2    2    0    1",
        "        2     007.0377    007    5    4    3    3    2    0    2    2    0    1",
        "        3     005.1078    005    4    3    2    2    2    0    1    1    0    1",
        "        4     003.1778    003    2    2    2    1    1    0    1    1    0    1",
        "        5     001.2478    002    1    1    1    1    1    0    1    1    0    1",
    });
    kc::test::expectLines(shearSheet(*d, 2, typedBoxes()), expected);
}

TEST(ShearDesign, SupportShear150RunsTheDesignForABeamAndTheShortFormForASlab)
{
    const kc::Result<ShearDesign> beam = shearDesign(workedExample(150));
    ASSERT_TRUE(beam);
    ASSERT_EQ(beam->form, ShearForm::Design);
    QStringList expected = head(QStringLiteral("150")) + DesignMiddle;
    expected << lines({
        "        1     003.9972    004    3    2    2    2    1    0    1    1    0    1",
        "        2     003.6790    004    3    2    2    2    1    0    1    1    0    1",
        "        3     002.9552    003    2    2    2    1    1    0    1    1    0    1",
        "        4     002.2315    002    2    2    1    1    1    0    1    1    0    1",
        "        5     001.5078    002    1    1    1    1    1    0    1    1    0    1",
        "        6     000.7840    001    1    1    1    1    1    0    1    1    0    1",
    });
    kc::test::expectLines(shearSheet(*beam, 2, typedBoxes(QStringLiteral("150"))), expected);

    ShearInputs slabInputs = workedExample(150);
    slabInputs.solidSlab = true;
    const kc::Result<ShearDesign> slab = shearDesign(slabInputs);
    ASSERT_TRUE(slab);
    EXPECT_EQ(slab->form, ShearForm::ConstructionalOnly);
    EXPECT_NEAR(slab->lowerLimit, 184.0625, 1e-9);
    const QString caption = QStringLiteral("板的截面宽度(m)");
    kc::test::expectLines(shearSheet(*slab, 2, typedBoxes(QStringLiteral("150"), caption)),
                          head(QStringLiteral("150"), caption)
                              + lines({"       不需要进行配筋计算，仅按设计规范配置构造钢筋即可！", ""}));
}

TEST(ShearDesign, LimitsAreStrict)
{
    // Q0 equal to Qmax (612) and to Qmin (147.25) both run the design; above Qmax is refused.
    for (double q0 : {612.0, 147.25})
        EXPECT_EQ(shearDesign(workedExample(q0))->form, ShearForm::Design) << q0;
    EXPECT_EQ(shearDesign(workedExample(147.2))->form, ShearForm::ConstructionalOnly);
    const kc::Result<ShearDesign> tooBig = shearDesign(workedExample(612.01));
    ASSERT_FALSE(tooBig);
    EXPECT_EQ(tooBig.failure(), kc::notice(SectionTooSmallMessage));
    // A concrete text that is no grade: both limits 0, any positive shear refused.
    ShearInputs noGrade = workedExample();
    noGrade.concreteGrade = QStringLiteral("25");
    EXPECT_EQ(shearDesign(noGrade).failure(), kc::notice(SectionTooSmallMessage));
}

TEST(ShearDesign, GradesAndStirrups)
{
    // Ⅲ级 bent-up bars count plainly in all eleven columns.
    ShearInputs three = workedExample();
    three.bentUpGrade = QStringLiteral("Ⅲ级");
    const auto d3 = shearDesign(three);
    ASSERT_TRUE(d3);
    const double aw = 113.76 / 380 / std::sin(3.1415926 / 4) / 0.06;  // 7.0564 cm²
    const double expected[] = {7, 5, 4, 3, 3, 2, 2, 2, 2, 1, 1};
    EXPECT_NEAR(d3->rows[0].area, aw, 1e-9);
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(d3->rows[0].counts[static_cast<size_t>(k)], expected[k]) << k;

    // p above 3.5 counts as 3.5; legs and diameters outside the lists are used as typed.
    ShearInputs wide = workedExample(600);  // Q′ = 564.9 kN: the strength formula governs
    wide.ratio = 5;
    wide.legs = 10;
    wide.stirrupDiameter = 16;
    ShearInputs capped = wide;
    capped.ratio = 3.5;
    const auto dw = shearDesign(wide);
    EXPECT_EQ(dw->spacingByStrength, shearDesign(capped)->spacingByStrength);
    EXPECT_NEAR(dw->legArea, 3.1415926 * 0.008 * 0.008 * 10000, 1e-12);
    // A spacing already within the least ratio is printed as the strength formula gives it.
    EXPECT_LT(dw->spacingByStrength, 10 * dw->legArea / (0.0018 * 20));
    EXPECT_EQ(dw->spacing, dw->spacingByStrength);
}

TEST(ShearDesign, RowBoundAndNoRows)
{
    // m = Int((Lb − 65)/125 + 1.5): a long span with a flat diagram gives many rows.
    ShearInputs many = workedExample();
    many.span = 60;
    many.midspanShear = 250;
    const auto bound = shearDesign(many);  // Lb = 3000·(300 − 0.6·Q′)/50: far more than 20 rows
    ASSERT_FALSE(bound);
    EXPECT_EQ(bound.failure(), kc::computeError(DesignComputeErrorMessage));

    // A design of no rows (m of 0 or less, which a shear falling towards mid-span no longer
    // gives: see the next test): the table header ends the block.
    ShearDesign none = *shearDesign(workedExample());
    none.rows.clear();
    const QStringList sheet = shearSheet(none, 2, typedBoxes());
    EXPECT_EQ(sheet.last(), DesignMiddle.last());
}

// A mid-span shear at or above the support shear has no point where the bent-up bars end
// (their length Lb comes out negative or infinite): refused, never designed with stirrups
// alone. Q0 467 lies within the limits of the worked example's section (147.25 ≤ Q0 ≤ 612).
TEST(ShearDesign, MidspanShearNotBelowTheSupportShearIsRefused)
{
    struct Case {
        const char* name;
        double q0, qHalf;
        bool refused;
    } cases[] = {
        {"mid-span above the support", 467, 500, true},
        {"equal shears", 467, 467, true},
        {"rising to mid-span in the worked example", 300, 400, true},
        {"falling to mid-span", 467, 200, false},
    };
    for (const Case& c : cases) {
        ShearInputs in = workedExample();
        in.supportShear = c.q0;
        in.midspanShear = c.qHalf;
        const kc::Result<ShearDesign> d = shearDesign(in);
        if (c.refused)
            expectRefused(d, c.name);
        else
            EXPECT_TRUE(d && !d->rows.empty()) << c.name;
    }
    // Below the lower limit only constructional stirrups are reported; no diagram is used.
    ShearInputs small = workedExample();
    small.supportShear = 100;
    small.midspanShear = 120;
    const auto d = shearDesign(small);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->form, ShearForm::ConstructionalOnly);
}

TEST(ShearDesign, FailuresThrow)
{
    auto with = [](auto change) {
        ShearInputs in = workedExample();
        change(in);
        return in;
    };
    EXPECT_THROW(shearDesign(with([](ShearInputs& in) { in.stirrupGrade = QStringLiteral("Ⅰ级 "); })), kc::CalcError);
    EXPECT_THROW(shearDesign(with([](ShearInputs& in) { in.bentUpGrade = QString(); })), kc::CalcError);
    EXPECT_THROW(shearDesign(with([](ShearInputs& in) { in.span = 0; })), kc::CalcError);
    EXPECT_EQ(shearDesign(with([](ShearInputs& in) { in.midspanShear = 300; })).failure(),
              kc::computeError(DesignComputeErrorMessage));
    // Q′ = 0: Q0 = ΔQ with Q0 = 0 and Q½ = 0 gives 0/0 in Lb first; Q0 = 6.5, Q½ = −93.5
    // gives ΔQ = 100·130/1000/2 = 6.5, so Q′ = 0.
    EXPECT_THROW(shearDesign(with([](ShearInputs& in) {
                     in.supportShear = 6.5;
                     in.midspanShear = -93.5;
                     in.concreteGrade = QStringLiteral("15号");
                     in.width = 0.01;
                 })),
                 kc::CalcError);
}

// A stirrup that carries nothing is no design: a leg count that is not a whole number of 1 or
// more, a diameter that reads 0 or less, and a bar whose listed leg area (cut to 4 decimals) or
// spacing (cut to 3 decimals) is not above 0. The edges: tests/reference/shear_design_reference.py.
TEST(ShearDesign, StirrupsThatCarryNothingAreRefused)
{
    struct Case {
        const char* name;
        double legs, diameter, ratio;
        bool refused;
        double legArea, spacing;  // as listed, when designed
    } cases[] = {
        {"two_legs_of_8_mm", 2, 8, 1.5, false, 0.5026, 27.925},
        {"one_leg", 1, 8, 1.5, false, 0.5026, 13.962},
        {"half_a_leg", 0.5, 8, 1.5, true, 0, 0},
        {"one_and_a_half_legs", 1.5, 8, 1.5, true, 0, 0},
        {"a_billionth_of_a_leg", 1e-9, 8, 1.5, true, 0, 0},
        {"no_legs", 0, 8, 1.5, true, 0, 0},
        {"negative_legs", -2, 8, 1.5, true, 0, 0},
        {"zero_diameter", 2, 0, 1.5, true, 0, 0},
        {"negative_diameter", 2, -8, 1.5, true, 0, 0},
        // the thinnest bar listed: av .0001, S .006
        {"bar_of_0.12_mm", 2, 0.12, 1.5, false, 0.0001, 0.006},
        // av 9.5e-5 lists as 0 (S would list .005)
        {"bar_of_0.11_mm", 2, 0.11, 1.5, true, 0, 0},
        {"bar_of_0.001_mm", 2, 0.001, 1.5, true, 0, 0},
        // 2 + p = 1e-4 would list the strength spacing .001, 1e-5 0, p = −3 −14.772: a
        // negative ratio is no beam, refused before the stirrup
        {"spacing_of_a_thousandth_cm", 2, 8, -1.9999, true, 0, 0},
        {"spacing_listing_as_0", 2, 8, -1.99999, true, 0, 0},
        {"negative_spacing", 2, 8, -3, true, 0, 0},
    };
    for (const Case& c : cases) {
        ShearInputs in = workedExample();
        in.legs = c.legs;
        in.stirrupDiameter = c.diameter;
        in.ratio = c.ratio;
        const kc::Result<ShearDesign> d = shearDesign(in);
        if (c.refused) {
            expectRefused(d, c.name);
        } else {
            ASSERT_TRUE(d) << c.name;
            EXPECT_EQ(printedLegArea(*d), c.legArea) << c.name;
            EXPECT_EQ(printedSpacing(*d), c.spacing) << c.name;
        }
    }
}

// A negative cover, or a main-steel cover that reaches the compression steel (a + a′ >= h,
// h 1.3 m, at mid-span or at the support), is refused before anything else, also where
// only constructional stirrups would be reported (Q0 100). One step inside is designed.
TEST(ShearDesign, CoversThatReachTheCompressionSteelAreRefused)
{
    struct Case {
        const char* name;
        double midspan, support, compression;
        bool refused;
    } cases[] = {
        {"mid-span cover reaching a′", 1.26, 0.05, 0.04, true},
        {"mid-span cover beyond the section", 1.4, 0.05, 0.04, true},
        {"support cover reaching a′", 0.1, 1.26, 0.04, true},
        {"compression cover reaching the mid-span steel", 0.1, 0.05, 1.2, true},
        {"negative mid-span cover", -0.01, 0.05, 0.04, true},
        {"negative support cover", 0.1, -0.01, 0.04, true},
        {"negative compression cover", 0.1, 0.05, -0.01, true},
        {"compression cover one step inside", 0.1, 0.05, 0.5, false},
        {"no compression cover", 0.1, 0.05, 0, false},
    };
    for (const Case& c : cases) {
        for (double q0 : {300.0, 100.0}) {
            ShearInputs in = workedExample(q0);
            in.midspanShear = 60;
            in.coverMidspan = c.midspan;
            in.coverSupport = c.support;
            in.coverCompression = c.compression;
            const kc::Result<ShearDesign> d = shearDesign(in);
            if (c.refused)
                expectRefused(d, c.name);
            else
                EXPECT_TRUE(d) << c.name;
        }
    }
}

// Covers whose typed decimals add up to the height exactly are refused however their binary
// values round (h 0.2, cover 0.019, a′ 0.181 left 4e-15 cm between the layers): every h from
// 0.20 to 2.00 m by the cm, every main-steel cover from 1 to 15 cm by the mm, at mid-span and
// at the support.
TEST(ShearDesign, CoversAddingUpToTheHeightAreRefusedWhateverTheirRounding)
{
    for (int hc = 20; hc <= 200; ++hc) {
        for (int am = 10; am <= 150; ++am) {
            const std::string name = "h " + std::to_string(hc) + " cm, cover " + std::to_string(am) + " mm";
            for (const bool atSupport : {false, true}) {
                ShearInputs in = workedExample();
                in.midspanShear = 60;
                in.height = hc / 100.0;
                in.coverMidspan = atSupport ? 0.01 : am / 1000.0;
                in.coverSupport = atSupport ? am / 1000.0 : 0.01;
                in.coverCompression = (10 * hc - am) / 1000.0;
                expectRefused(shearDesign(in), name.c_str());
            }
        }
    }
}

// No beam of the model: a negative span (−20 m designed stirrups with Lb −461 cm), width or
// reinforcement ratio (p −1.5 designed stirrups 7.386 cm apart, −2 divided by zero), and a
// negative support shear (−300 kN listed constructional stirrups only, as would −3000). The
// compute error message, before anything is written. A mid-span shear of the other sign
// (the diagram crossing zero) and zero shears are beams.
TEST(ShearDesign, NegativeSpanWidthRatioOrSupportShearIsRefused)
{
    struct Case {
        const char* name;
        void (*change)(ShearInputs&);
        bool refused;
    };
    const Case cases[] = {
        {"span -20", [](ShearInputs& in) { in.span = -20; }, true},
        {"width -0.2", [](ShearInputs& in) { in.width = -0.2; }, true},
        {"ratio -1.5", [](ShearInputs& in) { in.ratio = -1.5; }, true},
        {"ratio -2", [](ShearInputs& in) { in.ratio = -2; }, true},
        {"support shear -300", [](ShearInputs& in) { in.supportShear = -300; }, true},
        {"both shears negative", [](ShearInputs& in) { in.supportShear = -300, in.midspanShear = -600; }, true},
        {"support shear -3000", [](ShearInputs& in) { in.supportShear = -3000; }, true},
        {"mid-span shear -60", [](ShearInputs& in) { in.midspanShear = -60; }, false},
        {"zero shears", [](ShearInputs& in) { in.supportShear = 0, in.midspanShear = 0; }, false},
        {"ratio 0", [](ShearInputs& in) { in.ratio = 0; }, false},
    };
    for (const Case& c : cases) {
        ShearInputs in = workedExample();
        c.change(in);
        const kc::Result<ShearDesign> d = shearDesign(in);
        if (c.refused)
            expectRefused(d, c.name);
        else
            EXPECT_TRUE(d) << c.name;
    }
}
