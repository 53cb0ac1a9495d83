// The construction-stage stresses: the four worked cases (rectangle with and without
// compression steel, T section with the axis in the flange and in the web), the cut, the
// verdicts, the transformed section's balance, the tables and the failures. The doubled
// moment and the compression stresses come from tests/reference/construction_stage_reference.py.
#include "bridge/design/construction_stage.h"
#include "bridge/design/design_messages.h"
#include "common/calc_error.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

using namespace kc::bridge::design;

namespace {

StageInputs rectangle(double moment = 50, double compressionArea = 0)
{
    StageInputs in;
    in.shape = StageShape::Rectangle;
    in.concreteGrade = QStringLiteral("25号");
    in.steelGrade = QStringLiteral("Ⅱ级");
    in.height = 0.5;
    in.width = 0.3;
    in.tensionArea = 10;
    in.compressionArea = compressionArea;
    in.tensionCover = 4;
    in.compressionCover = 4;
    in.moment = moment;
    return in;
}

StageInputs tee(double flange, double area, double cover, double moment)
{
    StageInputs in;
    in.shape = StageShape::Tee;
    in.concreteGrade = QStringLiteral("25号");
    in.steelGrade = QStringLiteral("Ⅱ级");
    in.height = 1.0;
    in.width = 0.2;
    in.flangeThickness = flange;
    in.flangeWidth = 1.6;
    in.tensionArea = area;
    in.tensionCover = cover;
    // Boxes of the rectangle left filled do not count for a T.
    in.compressionArea = 30;
    in.compressionCover = 10;
    in.moment = moment;
    return in;
}

// The first moment of the cracked transformed section about its neutral axis (concrete in
// compression less the steel × n), m³, and σh·I/x, which gives back M.
double firstMoment(const StageInputs& in, const StageStresses& s)
{
    const double n = stageConcrete(in.concreteGrade).modularRatio;
    const double x = s.neutralAxis;
    const double h0 = in.height - in.tensionCover / 100;
    const double steel = n * in.tensionArea / 1e4 * (h0 - x);
    if (in.shape == StageShape::Rectangle)
        return in.width * x * x / 2 + n * in.compressionArea / 1e4 * (x - in.compressionCover / 100) - steel;
    const double hi = in.flangeThickness, bi = in.flangeWidth;
    const double web = x > hi ? (bi - in.width) * (x - hi) * (x - hi) / 2 : 0;
    return bi * x * x / 2 - web - steel;
}

// A decimal typed with the given number of places: typed(689, 1) is what "68.9" reads as.
double typed(int units, int places)
{
    std::string text = std::to_string(units);
    text.insert(0, std::max<int>(0, places + 1 - int(text.size())), '0');
    text.insert(text.size() - places, ".");
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

TEST(ConstructionStage, WorkedCases)
{
    struct Case {
        const char* name;
        StageInputs in;
        double x, concrete, tension, compression;
        bool passes;
    } cases[] = {
        {"rectangle M 50", rectangle(50), 0.1449, 5586.636, 121450.595, 40447.499, true},
        {"rectangle M 100: sigma h above 11000", rectangle(100), 0.1449, 11173.273, 242901.19, 80894.998, false},
        {"rectangle with A'g 5", rectangle(50, 5), 0.1357, 5037.241, 120329.005, 35528.812, true},
        {"T, axis in the flange", tee(0.2, 20, 5, 400), 0.1421, 3897.776, 221575.26, 0, false},
        {"T, axis in the web", tee(0.12, 40, 6, 800), 0.2084, 6432.238, 225864.578, 0, false},
    };
    for (const Case& c : cases) {
        const kc::Result<StageStresses> s = stageStresses(c.in);
        ASSERT_TRUE(s) << c.name;
        EXPECT_NEAR(s->neutralAxis, c.x, 5e-5) << c.name;
        EXPECT_EQ(s->concrete, c.concrete) << c.name;
        EXPECT_EQ(s->tension, c.tension) << c.name;
        EXPECT_EQ(s->compression, c.compression) << c.name;
        EXPECT_EQ(s->passes, c.passes) << c.name;
        // Independent: the axis balances the transformed section, and σh·I/x gives back M.
        EXPECT_NEAR(firstMoment(c.in, *s), 0, 1e-9) << c.name;
        EXPECT_NEAR(s->concrete * s->inertia / s->neutralAxis, c.in.moment, 1e-3 * std::abs(c.in.moment)) << c.name;
    }
}

TEST(ConstructionStage, VerdictOnCutValues)
{
    // σh of M 50 is 5586.63655…: cut, not rounded.
    const auto s = stageStresses(rectangle(50));
    EXPECT_EQ(s->concrete, 5586.636);
    // A steel grade outside the table has no allowable stress: no verdict at all.
    StageInputs noSteel = rectangle(50);
    noSteel.steelGrade = QStringLiteral("Ⅱ级 ");
    EXPECT_EQ(stageStresses(noSteel).failure(), kc::notice(StageCheckInputsMessage));
    noSteel.steelGrade.clear();
    EXPECT_EQ(stageStresses(noSteel).failure(), kc::notice(StageCheckInputsMessage));
}

TEST(ConstructionStage, Tables)
{
    EXPECT_EQ(stageConcrete(QStringLiteral("15号")).modularRatio, 15);
    EXPECT_EQ(stageConcrete(QStringLiteral("15号")).allowable, 6500);
    EXPECT_EQ(stageConcrete(QStringLiteral("40号")).modularRatio, 8);
    EXPECT_EQ(stageConcrete(QStringLiteral("50号")).allowable, 20000);
    EXPECT_EQ(stageConcrete(QStringLiteral("60号")).modularRatio, 0);
    EXPECT_EQ(stageSteelAllowable(QStringLiteral("Ⅰ级")), 135000);
    EXPECT_EQ(stageSteelAllowable(QStringLiteral("Ⅲ级")), 210000);
    EXPECT_EQ(stageSteelAllowable(QStringLiteral("5号")), 160000);
}

TEST(ConstructionStage, Failures)
{
    StageInputs none = rectangle();
    none.shape = StageShape::None;
    EXPECT_EQ(stageStresses(none).failure(), kc::notice(StageCheckInputsMessage));

    StageInputs zeroWidth = rectangle();
    zeroWidth.width = 0;
    EXPECT_THROW(stageStresses(zeroWidth), kc::CalcError);
    StageInputs noGrade = rectangle();
    noGrade.concreteGrade = QStringLiteral("25");
    EXPECT_THROW(stageStresses(noGrade), kc::CalcError);
    StageInputs noFlange = tee(0.2, 20, 5, 400);
    noFlange.flangeWidth = 0;
    EXPECT_THROW(stageStresses(noFlange), kc::CalcError);
    StageInputs noWeb = tee(0.12, 40, 6, 800);
    noWeb.width = 0;
    EXPECT_THROW(stageStresses(noWeb), kc::CalcError);
}

// A negative moment gave every stress negative and "通过！" whatever its size (the example
// rectangle at M −100: σh −5362.334 against 11000); a negative area or flange computed a
// section that is not there (a T with hi −0.15 m: I −0.338 m⁴). Each is the window's notice;
// M 0 and a T without a flange (hi 0) are sections.
TEST(ConstructionStage, NegativeMomentsAreasAndFlangesAreRefused)
{
    struct Case {
        const char* name;
        StageInputs in;
        bool refused;
    };
    StageInputs tensionArea = rectangle(50, 10);
    tensionArea.tensionArea = -10;
    StageInputs compressionArea = rectangle(50, -10);
    StageInputs flange = tee(-0.15, 30, 5, 500);
    StageInputs flangeWidth = tee(0.15, 30, 5, 500);
    flangeWidth.flangeWidth = -1.6;
    StageInputs teeArea = tee(0.15, -30, 5, 500);
    StageInputs teeCompression = tee(0.15, 30, 5, 500);
    teeCompression.compressionArea = -30;  // a box the T does not use
    const Case cases[] = {
        {"rectangle, M -100", rectangle(-100, 10), true},
        {"T, M -500", tee(0.15, 30, 5, -500), true},
        {"rectangle, Ag -10", tensionArea, true},
        {"rectangle, A'g -10", compressionArea, true},
        {"T, hi -0.15", flange, true},
        {"T, bi -1.6", flangeWidth, true},
        {"T, Ag -30", teeArea, true},
        {"rectangle, M 0", rectangle(0, 10), false},
        {"T, hi 0", tee(0, 30, 5, 500), false},
        {"T, A'g -30 left in its box", teeCompression, false},
    };
    for (const Case& c : cases) {
        const kc::Result<StageStresses> s = stageStresses(c.in);
        if (c.refused)
            EXPECT_TRUE(!s && s.failure() == kc::notice(StageCheckInputsMessage)) << c.name;
        else
            EXPECT_TRUE(s) << c.name;
    }
}

// A negative cover, or one that reaches the other face's steel, leaves no section: the
// window's notice. The rectangle (h 0.5 m) takes a + a′ >= h; the T (h 1.0 m) has no
// compression steel, so only its tension cover counts (a′ 10 cm is left in its box). One
// step inside is computed.
TEST(ConstructionStage, CoversThatReachTheOtherSteelAreRefused)
{
    struct Case {
        const char* name;
        StageInputs in;
        double a, ap;
        bool refused;
    } cases[] = {
        {"rectangle, a′ reaching the tension steel", rectangle(50, 5), 4, 46, true},
        {"rectangle, a′ beyond the section", rectangle(50, 5), 4, 60, true},
        {"rectangle, a reaching the compression steel", rectangle(50, 5), 46, 4, true},
        {"rectangle, a beyond the section", rectangle(50), 50, 4, true},
        {"rectangle, negative a′", rectangle(50, 5), 4, -2, true},
        {"rectangle, negative a", rectangle(50, 5), -2, 4, true},
        {"rectangle, one step inside", rectangle(50, 5), 4, 45, false},
        {"T, a at the height", tee(0.2, 20, 5, 400), 100, 10, true},
        {"T, negative a", tee(0.2, 20, 5, 400), -1, 10, true},
        {"T, a′ beyond a section it does not use", tee(0.2, 20, 5, 400), 5, 200, false},
    };
    for (Case& c : cases) {
        c.in.tensionCover = c.a;
        c.in.compressionCover = c.ap;
        const kc::Result<StageStresses> s = stageStresses(c.in);
        if (c.refused)
            EXPECT_TRUE(!s && s.failure() == kc::notice(StageCheckInputsMessage)) << c.name;
        else
            EXPECT_TRUE(s) << c.name;
    }
}

// The reach of the covers is decided on the decimals as typed (covers in cm, the height in m).
// 25号, Ⅲ级, b 0.33, Ag 54.66, A′g 0.45, M 338.7: every a + a′ >= 100·h is refused, however the
// binary values of the three decimals round (6.9 + 68.1 and 5.5 + 48.5 landed beside 75 and
// 54, one either side); a hundredth, a tenth or a ten-billionth of a cm inside is computed.
TEST(ConstructionStage, CoverReachIsDecidedOnTheTypedDecimals)
{
    struct Case {
        const char* name;
        double h, a, ap;
        bool refused;
    } cases[] = {
        {"h 0.75, a 6.9, a' 68.1: a + a' = h", 0.75, 6.9, 68.1, true},
        {"h 0.75, a 6.2, a' 68.8: a + a' = h", 0.75, 6.2, 68.8, true},
        {"h 0.54, a 5.5, a' 48.5: a + a' = h", 0.54, 5.5, 48.5, true},
        {"h 0.54, a 5.5, a' 48.6: a + a' beyond h", 0.54, 5.5, 48.6, true},
        {"h 0.75, a 6.9, a' 68.0: a tenth inside", 0.75, 6.9, 68.0, false},
        {"h 0.75, a 6.9, a' 68.09: a hundredth inside", 0.75, 6.9, 68.09, false},
        {"h 0.75, a 6.9, a' 68.0999999999", 0.75, 6.9, 68.0999999999, false},
        {"h 0.75, a 6.9, a' 68.1000000001", 0.75, 6.9, 68.1000000001, true},
        {"h 0.75, a 6.2, a' 68.7", 0.75, 6.2, 68.7, false},
        {"h 0.54, a 5.5, a' 48.4", 0.54, 5.5, 48.4, false},
        {"h 0.54, a 5.5, a' 48.49", 0.54, 5.5, 48.49, false},
        {"h 0.29, a 14.5, a' 14.5: 100 x 0.29 is 28.999999999999996 in binary", 0.29, 14.5, 14.5, true},
        {"h 0.29, a 14.5, a' 14.49", 0.29, 14.5, 14.49, false},
        {"h 0.57, a 0.1, a' 56.9", 0.57, 0.1, 56.9, true},
    };
    for (const Case& c : cases) {
        StageInputs in = rectangle();
        in.concreteGrade = QStringLiteral("25号");
        in.steelGrade = QStringLiteral("Ⅲ级");
        in.width = 0.33;
        in.tensionArea = 54.66;
        in.compressionArea = 0.45;
        in.moment = 338.7;
        in.height = c.h;
        in.tensionCover = c.a;
        in.compressionCover = c.ap;
        const kc::Result<StageStresses> s = stageStresses(in);
        if (c.refused)
            EXPECT_TRUE(!s && s.failure() == kc::notice(StageCheckInputsMessage)) << c.name;
        else
            EXPECT_TRUE(s) << c.name;
    }
    // Every height of 0.20 … 2.00 m by the cm and every tension cover of 0.1 … 15 cm by the
    // mm, as typed: a′ = 100·h − a is refused, a′ a tenth of a cm less is computed; a T whose
    // a is 100·h is refused, one a tenth less is computed.
    int refusedCases = 0;
    for (int hCm = 20; hCm <= 200; ++hCm) {
        for (int aMm = 1; aMm <= 150; ++aMm) {
            const double h = typed(hCm, 2);
            const double a = typed(aMm, 1);
            const int apMm = hCm * 10 - aMm;
            const double apAt = typed(apMm, 1);
            const double apInside = typed(apMm - 1, 1);
            StageInputs in = rectangle(50, 5);
            in.height = h;
            in.tensionCover = a;
            in.compressionCover = apAt;
            const kc::Result<StageStresses> at = stageStresses(in);
            EXPECT_FALSE(at) << "h " << h << " a " << a << " a' " << apAt;
            refusedCases += !at;
            in.compressionCover = apInside;
            EXPECT_TRUE(stageStresses(in)) << "h " << h << " a " << a << " a' " << apInside;
        }
        StageInputs t = tee(0.01, 20, hCm, 40);
        t.height = typed(hCm, 2);
        EXPECT_FALSE(stageStresses(t)) << "T, h " << t.height;
        t.tensionCover = typed(hCm * 10 - 1, 1);
        EXPECT_TRUE(stageStresses(t)) << "T, h " << t.height << " a " << t.tensionCover;
    }
    EXPECT_EQ(refusedCases, 181 * 150);
}
