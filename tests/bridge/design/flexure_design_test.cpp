// The flexural design and check: two hand-derived cases (a T section in the web case whose
// compression steel is designed at ξjg·h0; a check with compression bars), the check and
// design that invert each other, and the edge cases: the minimum ratio, the negative
// moment, the grades' bar counts, the 320 MPa of large bars, the refusals and failures.
// The derivations are in tests/reference/flexure_design_reference.py; the batches judge each
// design and check against the reference below, written from the rules of the calculation and
// independent of the core.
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


// An independent reference of the calculation, written from its rules (and not from the
// core): the grades, the check with the zone held at ξjg·h0 and the larger of the moments with
// and without the compression bars, the design with and without the given compression bars,
// and the bar counts. Lengths in cm, areas in cm², strengths in MPa, moments in kN·m.
namespace reference {

constexpr double Pi = 3.1415926;

double concreteRa(const QString& grade)
{
    const QHash<QString, double> ra = {{"15号", 8.5}, {"20号", 11},   {"25号", 14.5}, {"30号", 17.5},
                                       {"40号", 23},  {"50号", 28.5}, {"60号", 32.5}};
    return ra.value(grade, 0);
}

std::pair<double, double> steel(const QString& grade)  // strength, ξjg
{
    if (grade == QStringLiteral("Ⅰ级"))
        return {240, 0.65};
    if (grade == QStringLiteral("Ⅱ级"))
        return {340, 0.55};
    if (grade == QStringLiteral("Ⅲ级"))
        return {380, 0.55};
    if (grade == QStringLiteral("5号"))
        return {280, 0.6};
    return {0, 0};
}

// One bar's strength: Ⅱ级 bars of 28 mm and more carry 320 MPa.
double bar(double strength, double diameter) { return strength == 340 && diameter >= 28 ? 320 : strength; }
double bars(double count, double diameter) { return count * Pi * (diameter / 20) * (diameter / 20); }

struct Section {
    double ra = 0, rg = 0, rgc = 0, xi = 0, b = 0, h0 = 0, b1 = 0, h1 = 0, ac = 0, m = 0;
};

// The member as the run sees it: the flange of the compressed face, |M|.
Section section(const FlexureInputs& in)
{
    Section s;
    s.ra = concreteRa(in.concreteGrade);
    std::tie(s.rg, s.xi) = steel(in.tensionGrade);
    s.rgc = steel(in.compressionGrade).first;
    s.b = 100 * in.width;
    s.h0 = 100 * (in.height - in.tensionCover);
    const bool top = in.moment > 0;
    s.b1 = 100 * (top ? in.topWidth : in.bottomWidth);
    s.h1 = 100 * (top ? in.topHeight : in.bottomHeight);
    s.ac = 100 * in.compressionCover;
    s.m = std::abs(in.moment);
    return s;
}

struct Check {
    double moment = 0;  // unrounded, without sign
    bool beyond = false;
};

Check check(const Section& s, double nt, double dt, double nc, double dc)
{
    const double rg = bar(s.rg, dt), ag = bars(nt, dt);
    const double limit = s.xi * s.h0;
    auto part = [&](double agc, double rgc, double ac) {
        double x, width, flange;
        if (rg * ag > s.ra * s.b1 * s.h1 + rgc * agc) {
            width = s.b;
            flange = s.ra * (s.b1 - s.b) * s.h1 * (s.h0 - s.h1 / 2);
            x = (rg * ag - s.ra * (s.b1 - s.b) * s.h1 - rgc * agc) / (s.ra * s.b);
        } else {
            width = s.b1;
            flange = 0;
            const double rest = rg * ag - rgc * agc;
            x = s.b1 != 0 ? rest / (s.ra * s.b1) : rest == 0 ? 0.0 : -1.0;
        }
        Check c;
        c.beyond = x > limit;
        x = std::min(x, limit);
        if (x <= s.h1) {  // a zone in the web held within a flange deeper than the limit
            width = s.b1;
            flange = 0;
        }
        const double held = (s.ra * width * x * (s.h0 - x / 2) + flange + rgc * agc * (s.h0 - ac)) / 1250;
        if (x >= 2 * ac)
            c.moment = held;
        else
            c.moment = c.beyond ? std::min(rg * ag * (s.h0 - ac) / 1250, held) : rg * ag * (s.h0 - ac) / 1250;
        return c;
    };
    const double agc = bars(nc, dc);
    Check c = part(agc, bar(s.rgc, dc), agc == 0 ? 0 : s.ac);
    if (agc != 0) {
        c.moment = std::max(c.moment, part(0, 0, 0).moment);
        // A flange thinner than 2a': bars that lift the zone within 2a' counted only up to the
        // force that holds it at 2a' (the state of fewer bars, which more never lower).
        const double rgc = bar(s.rgc, dc), twice = 2 * s.ac;
        if (s.h1 > 0 && s.h1 < twice && twice <= limit) {
            const double force = s.ra * (s.b * twice + (s.b1 - s.b) * s.h1);
            const double moment = s.ra * (s.b * twice * (s.h0 - s.ac) + (s.b1 - s.b) * s.h1 * (s.h0 - s.h1 / 2));
            const double some = (rg * ag - force) / rgc;
            if (some > 0 && some < agc)
                c.moment = std::max(c.moment, (moment + rgc * some * (s.h0 - s.ac)) / 1250);
        }
    }
    return c;
}

struct Design {
    double ag = 0, agc = 0, rc = 0;
    bool designed = false;  // the compression steel designed at ξjg·h0 (in place of given bars)
};

// The design for the given compression steel (area and strength; none: 0), before rounding,
// with the minimum ratio.
Design design(const Section& s, double given, double givenStrength)
{
    const double h0 = s.h0, ac = s.ac, m = s.m, b = s.b, b1 = s.b1, h1 = s.h1, ra = s.ra, rg = s.rg;
    const double limit = s.xi * h0;
    const double flange = (b1 - b) * h1 * (h0 - h1 / 2);
    const double about = 1250 * m / (rg * (h0 - ac));
    struct One {
        Design d;
        bool held = false;
    };
    // The zone held at ξjg·h0 (within a flange deeper than that, a rectangle B1 wide).
    auto held = [&] {
        One o{{0, 0, s.rgc, true}, true};
        const double x = limit;
        const bool inFlange = x <= h1;
        const double force = inFlange ? ra * b1 * x : ra * ((b1 - b) * h1 + b * x);
        const double moment = inFlange ? ra * b1 * x * (h0 - x / 2) : ra * (b * x * (h0 - x / 2) + flange);
        o.d.agc = std::max(0.0, (1250 * m - moment) / (s.rgc * (h0 - ac)));
        o.d.ag = o.d.agc == 0 || x >= 2 * ac ? (force + s.rgc * o.d.agc) / rg : about;
        return o;
    };
    auto one = [&](double agc, double rc) {
        One o{{0, agc, rc}, false};
        const double steelMoment = rc * agc * (h0 - ac);
        if (m < (ra * b1 * h1 * (h0 - h1 / 2) + steelMoment) / 1250) {
            if (b1 == 0) {
                o.d.ag = about;
                return o;
            }
            const double x = h0 - std::sqrt(h0 * h0 - 2500 * (m - steelMoment / 1250) / (ra * b1));
            if (x > limit)
                return held();
            o.d.ag = agc == 0 || x >= 2 * ac ? (ra * b1 * x + rc * agc) / rg : about;
            return o;
        }
        const double x = h0 - std::sqrt(h0 * h0 - 2500 * (m - ra * flange / 1250 - steelMoment / 1250) / (ra * b));
        if (x > limit)
            return held();
        o.d.ag = agc == 0 || x >= 2 * ac ? (ra * b * x + ra * (b1 - b) * h1 + rc * agc) / rg : about;
        return o;
    };
    One chosen = one(given, givenStrength);
    if (given != 0) {
        const One bare = one(0, s.rgc);
        if (bare.d.ag < chosen.d.ag) {
            if (bare.held)
                chosen = bare;
            else
                chosen.d.ag = bare.d.ag;
        }
    }
    const bool gradeOne = rg == 240;
    const double minimum = ra <= 11 ? (gradeOne ? 0.0015 : 0.001) : ra <= 23 ? (gradeOne ? 0.002 : 0.0015)
                                                                             : (gradeOne ? 0.0025 : 0.002);
    chosen.d.ag = std::max(chosen.d.ag, minimum * b * h0);
    return chosen.d;
}

// The counts of one row: the table's rule on the area listed, raised to the fewest bars of the
// check's area and strength that carry `need` cm² at `strength`.
FlexureCounts counts(double listed, double need, double strength, bool tension)
{
    const double table[] = {1.131, 1.539, 2.011, 2.545, 3.142, 3.801, 4.524, 4.909, 6.157, 7.069, 8.043, 9.079};
    const double diameters[] = {12, 14, 16, 18, 20, 22, 24, 25, 28, 30, 32, 34};
    FlexureCounts out{};
    for (size_t k = 0; k < 12; ++k) {
        const double d = diameters[k];
        if (strength >= 340 && (d == 24 || d == 30))
            continue;
        const double addend = tension && d != 22 && d != 24 ? 1 : 0.9;
        const double area = strength == 340 && d >= 28 ? listed * 3.4 / 3.2 : listed;
        const double rule = std::floor(area / table[k] + addend);
        const double fewest = std::ceil(need * strength / (bars(1, d) * bar(strength, d)) - 1e-9);
        out[k] = std::max(rule, fewest);
    }
    return out;
}

}  // namespace reference

// Judges a design and the window's own check of every pair it lists against the reference:
// the areas and counts listed, and for each tension count with each compression count listed
// (or the given bars, or none) the check's moment, its note and its verdict, which passes.
// Returns the number of pairs checked and, through pastTheLimit, of those whose zone was held.
int judgeDesign(const FlexureInputs& in, const FlexureResult& d, const std::string& name, int& pastTheLimit)
{
    const reference::Section s = reference::section(in);
    const double given = reference::bars(in.compressionCount, in.compressionDiameter);
    const reference::Design want = reference::design(s, given, reference::bar(s.rgc, in.compressionDiameter));
    EXPECT_NEAR(d.tensionArea, roundHalfUpForTest(want.ag), 0.0101) << name;
    EXPECT_NEAR(d.compressionArea, roundHalfUpForTest(want.agc), 0.0101) << name;
    EXPECT_EQ(d.tensionCounts, reference::counts(d.tensionArea, std::max(want.ag, d.tensionArea), s.rg, true))
        << name;
    if (want.agc != 0)
        EXPECT_EQ(d.compressionCounts, reference::counts(d.compressionArea,
                                                         std::max(want.agc, d.compressionArea) * want.rc / s.rgc,
                                                         s.rgc, false))
            << name;
    std::vector<std::pair<double, double>> compression;
    if (want.designed && want.agc != 0) {
        for (size_t k = 0; k < FlexureDiameterCount; ++k)
            if (d.compressionCounts[k] != 0)
                compression.emplace_back(d.compressionCounts[k], BarDiameters[k]);
    } else {
        compression.emplace_back(want.designed ? 0 : in.compressionCount, in.compressionDiameter);
    }
    FlexureInputs check = in;
    check.check = true;
    int pairs = 0;
    for (size_t t = 0; t < FlexureDiameterCount; ++t) {
        if (d.tensionCounts[t] == 0)
            continue;
        for (const auto& [count, diameter] : compression) {
            check.tensionDiameter = BarDiameters[t];
            check.tensionCount = d.tensionCounts[t];
            check.compressionCount = count;
            check.compressionDiameter = diameter;
            const std::string what = name + ": " + std::to_string(int(check.tensionCount)) + " Φ"
                                      + std::to_string(BarDiameters[t]) + " + " + std::to_string(int(count)) + " Φ"
                                      + std::to_string(int(diameter));
            const auto r = flexureRun(check);
            ++pairs;
            if (!r) {
                ADD_FAILURE() << what << ": refused";
                continue;
            }
            const reference::Check ref = reference::check(s, check.tensionCount, BarDiameters[t], count, diameter);
            EXPECT_NEAR(std::abs(r->ultimateMoment), ref.moment, 0.0051) << what;
            EXPECT_EQ(r->compressionZoneTooDeep, ref.beyond) << what;
            EXPECT_GE(roundHalfUpForTest(ref.moment), s.m) << what << " (reference)";
            EXPECT_TRUE(r->passes) << what << ", MP " << r->ultimateMoment;
            pastTheLimit += r->compressionZoneTooDeep;
        }
    }
    return pairs;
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
    // count is 2, the fewest that carry it. Each count is the fewest bars that carry the area
    // beside it and no more (a coarser tension count whose zone passes ξjg·h0 is held there by
    // the check). flexure_design_reference.py, case a.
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
                                 "        3.85        4      3      2      2      2      2      0      1      1      0      1      1"}));
}
// The check of the compression counts of the tee above with tension steel of the listed
// 55.62 cm² (and the 0.005 its rounding may have taken off, as a fraction of 20 mm bars):
// 1 Φ22 leaves the zone of the forces past ξjg·h0, held there: MP 899.12 < 900; 2 Φ22 give
// 935.28. flexure_design_reference.py, case d.
// 1 Φ22 gives MP 899.58 < 900, 2 Φ22 give 935.28. flexure_design_reference.py, case d.
TEST(FlexureDesign, CompressionCountsPassTheCheck)
{
    FlexureInputs in = tee();
    in.check = true;
    in.tensionDiameter = 20;
    in.tensionCount = 55.625 / 3.1415926;
    in.compressionDiameter = 22;
    for (auto [count, moment, passes] : {std::tuple{1.0, 899.12, false}, std::tuple{2.0, 935.28, true}}) {
        in.compressionCount = count;
        const auto r = flexureRunOnAreas(in);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ultimateMoment, moment) << count;
        EXPECT_EQ(r->passes, passes) << count;
        EXPECT_EQ(r->compressionZoneTooDeep, !passes) << count;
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
    FlexureInputs noConcreteCheck = rectangleCheck();  // with compression bars
    noConcreteCheck.concreteGrade = QStringLiteral("25");
    EXPECT_EQ(flexureRun(noConcreteCheck).failure(), kc::notice(SectionTooSmallForMomentMessage));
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
// 25号, Ⅱ级/Ⅱ级, a 4 cm, 2 Φ16 given, M 100 designs 6.9 cm² with a' 4 cm, the section without
// the bars needing less than 7.07 about them (flexure_design_reference.py, case g); with a' 56, 60 or 70 cm, or a negative cover, no
// design and no check.
TEST(FlexureDesign, CoversOutsideTheSectionAreRefused)
{
    FlexureInputs in = rectangle(QStringLiteral("25号"), 0.3, 0.6, 0.04, 0.04, 100);
    in.compressionDiameter = 16;
    in.compressionCount = 2;
    const auto d = flexureRun(in);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->tensionArea, 6.9);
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
// given compression bars that alone carry more than the moment would take the moment about
// them, 1250·266/(340·101) = 9.68, but the section without them needs 9.65 and that holds:
// 0.41 × 1.14, 20号, a 9, a' 4 cm, M 266, 6 Φ16 or 2 Φ16 (case i). Before, both divided by
// Ra·B1 = 0.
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
        // The check's 4 Φ20 with them; the design's tension bars listed with them.
        {"both layers beyond the section", [](FlexureInputs& in) { in.compressionCount = 1044; }},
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
    // What has a plain meaning: 1044 Φ16 lie within the section (checked with no tension bars);
    // no compression bars with a diameter typed; a flange of no height (a hollow slab's); the
    // bottom flange with a height and no width where the moment does not put it in compression;
    // a whole count however typed.
    FlexureInputs plain = member;
    plain.compressionCount = 1044;
    plain.check = true;
    plain.tensionCount = 0;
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

// The check of bars that put the zone of the forces past ξjg·h0 = 30.8 cm, and past the tension
// steel: T B1 60, H1 10, web 30, H 60, a = a' 4 cm, 25号, Ⅱ级/Ⅱ级, 2 Φ16 in compression. 40 Φ20
// balance at x = 85.08 cm and 60 Φ20 at 134.19 cm (where the moment formed from it even turned
// negative): both are held at 30.8 cm with the note, and carry what the concrete there, the
// flange and the compression bars carry, 669.52, however many more bars; the bottom face in
// compression (no flange) 492.04 (flexure_design_reference.py, case n).
TEST(FlexureDesign, ZoneFarPastTheLimitIsHeldThere)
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
    for (double count : {40.0, 60.0}) {
        in.tensionCount = count;
        const auto r = flexureRun(in);
        ASSERT_TRUE(r) << count;
        EXPECT_EQ(r->ultimateMoment, 669.52) << count;
        EXPECT_TRUE(r->compressionZoneTooDeep) << count;
        EXPECT_TRUE(r->passes) << count;
    }
    in.moment = -100;  // the bottom face (no flange) in compression
    const auto r = flexureRun(in);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ultimateMoment, -492.04);
    EXPECT_TRUE(r->compressionZoneTooDeep);
}

// An over-reinforced section is never passed on steel that does not yield: the zone of the
// forces beyond ξjg·h0 is held there, the note is given and the check goes on
// (flexure_design_reference.py, case o).
// - Rectangle 30 × 50, a 5 cm, 25号, Ⅱ级, 10 Φ25, no compression bars: x = 38.37 cm beyond
//   24.75; held, 14.5·30·24.75·(45 − 12.375)/1250 = 281.0 (the balanced zone gave 344.69): M 320
//   fails, M 280 passes.
// - In the top flange: T B1 60, H1 40, web 20, H 60, a 5, 20 Φ25: x = 38.37 cm within the
//   flange but beyond 30.25; held, 839.53 (balanced 956.43).
TEST(FlexureDesign, OverReinforcedCheckHeldAtTheLimit)
{
    FlexureInputs in = rectangle(QStringLiteral("25号"), 0.3, 0.5, 0.05, 0, 320);
    in.check = true;
    in.tensionDiameter = 25;
    in.tensionCount = 10;
    for (auto [moment, passes] : {std::pair{320.0, false}, std::pair{280.0, true}}) {
        in.moment = moment;
        const auto r = flexureRun(in);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ultimateMoment, 281.0);
        EXPECT_TRUE(r->compressionZoneTooDeep);
        EXPECT_EQ(r->passes, passes) << moment;
    }
    FlexureInputs flange = in;
    flange.topWidth = 0.6;
    flange.topHeight = 0.4;
    flange.width = 0.2;
    flange.height = 0.6;
    flange.tensionCount = 20;
    flange.moment = 900;
    const auto f = flexureRun(flange);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->ultimateMoment, 839.53);
    EXPECT_TRUE(f->compressionZoneTooDeep);
    EXPECT_FALSE(f->passes);
}

// Compression bars never lower the strength (flexure_design_reference.py, case p). Slab
// 100 × 69, a 3 cm, 25号, Ⅱ级/Ⅱ级, M 760: without compression bars Ag 46.11; 2 Φ25 at a' 4 cm
// help (45.15); at a' 40 and 65.9 cm the moment about them asked for 107.47 and 27,941.18 cm²,
// now the bare section's 46.11. The check of 15 Φ20 passes at 775.15 with those bars at 65.9 cm
// as without them (about the bars alone it was 1.28). Slab 100 × 20, a 4, a' 8 cm, 40号,
// M 172: x = 7.69 within 8.8 cm, Ag 52.03 and no compression steel (it listed 79.04 and
// 25.92); its 7 Φ34 put the zone at 8.84 cm: the note, and 187.83 passes.
TEST(FlexureDesign, CompressionBarsNeverLowerTheStrength)
{
    FlexureInputs slab = rectangle(QStringLiteral("25号"), 1.0, 0.69, 0.03, 0.04, 760);
    EXPECT_EQ(flexureRun(slab)->tensionArea, 46.11);
    slab.compressionDiameter = 25;
    slab.compressionCount = 2;
    for (auto [cover, area] : {std::pair{0.04, 45.15}, std::pair{0.40, 46.11}, std::pair{0.659, 46.11}}) {
        slab.compressionCover = cover;
        const auto d = flexureRun(slab);
        ASSERT_TRUE(d) << cover;
        EXPECT_EQ(d->tensionArea, area) << cover;
        EXPECT_EQ(d->compressionArea, 9.82) << cover;  // the given bars, listed as they are
    }
    FlexureInputs check = slab;
    check.check = true;
    check.tensionDiameter = 20;
    check.tensionCount = 15;
    for (double count : {0.0, 2.0}) {
        check.compressionCount = count;
        const auto r = flexureRun(check);
        ASSERT_TRUE(r) << count;
        EXPECT_EQ(r->ultimateMoment, 775.15) << count;
        EXPECT_TRUE(r->passes) << count;
    }

    FlexureInputs shallow = rectangle(QStringLiteral("40号"), 1.0, 0.2, 0.04, 0.08, 172);
    const auto d = flexureRun(shallow);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->tensionArea, 52.03);
    EXPECT_EQ(d->tensionCounts, (FlexureCounts{47, 34, 26, 21, 17, 14, 0, 11, 9, 0, 7, 7}));
    EXPECT_EQ(d->compressionArea, 0);
    EXPECT_EQ(d->compressionCounts, FlexureCounts{});
    shallow.check = true;
    shallow.tensionDiameter = 34;
    shallow.tensionCount = 7;
    const auto r = flexureRun(shallow);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ultimateMoment, 187.83);
    EXPECT_TRUE(r->compressionZoneTooDeep);
    EXPECT_TRUE(r->passes);
}

// Bars on both faces above the bound of the concrete alone: rectangle 40 × 40, a = a' 5 cm,
// 25号, Ⅱ级/Ⅱ级, 8 Φ25 on both faces. The bound is 284.20; the bars take the whole force and
// carry 340·39.27·30/1250 = 320.44: M 300 passes, M 330 fails, neither is refused. Without the
// compression bars the bound still refuses M 300 (flexure_design_reference.py, case r).
TEST(FlexureDesign, BothFacesAboveTheConcreteBound)
{
    FlexureInputs in = rectangle(QStringLiteral("25号"), 0.4, 0.4, 0.05, 0.05, 300);
    in.check = true;
    in.tensionDiameter = in.compressionDiameter = 25;
    in.tensionCount = in.compressionCount = 8;
    for (auto [moment, passes] :
         {std::pair{280.0, true}, std::pair{300.0, true}, std::pair{330.0, false}, std::pair{-300.0, true}}) {
        in.moment = moment;
        const auto r = flexureRun(in);
        ASSERT_TRUE(r) << moment;
        EXPECT_EQ(std::abs(r->ultimateMoment), 320.44) << moment;
        EXPECT_EQ(r->passes, passes) << moment;
    }
    in.compressionCount = 0;
    in.moment = 300;
    EXPECT_EQ(flexureRun(in).failure(), kc::notice(SectionTooSmallForMomentMessage));
    in.moment = 280;
    EXPECT_EQ(flexureRun(in)->ultimateMoment, 226.65);
    // The design keeps the bound.
    FlexureInputs design = in;
    design.check = false;
    design.compressionCount = 8;
    design.moment = 300;
    EXPECT_EQ(flexureRun(design).failure(), kc::notice(SectionTooSmallForMomentMessage));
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
        EXPECT_EQ(d->tensionArea, 9.65) << count;
        EXPECT_EQ(d->tensionCounts[2], 5) << count;  // 16 mm: Int(9.65/2.011 + 1)
        FlexureInputs check = given;
        check.check = true;
        check.tensionDiameter = 16;
        check.tensionCount = d->tensionCounts[2];
        const auto c = flexureRun(check);
        ASSERT_TRUE(c) << count;
        EXPECT_TRUE(c->passes) << count << " " << c->ultimateMoment;
    }
}

// Each count listed is the fewest bars of its diameter that carry the area beside it; no steel
// is added for the sake of the coarser counts. A count whose zone the rounding puts past ξjg·h0
// gets the note in the check, which holds the zone there and still carries the moment. Square
// 56 × 56, a 5, a' 3 cm, 20号, Ⅱ级/Ⅱ级 (ξjg·h0 = 28.05 cm), and 30 × 34, a 4, a' 7 cm, 15号
// (flexure_design_reference.py, cases j, k, l and m):
// - M 567: the zone held at the limit, A'g 4.28 designed: 4 Φ12 … (it listed 9, 7, 5, 4, …);
//   15 Φ22 with 3 Φ14 put the zone at 28.92 cm: the note, and MP 571.4 passes;
// - M 550 with 2 Φ16 given: x = 26.88 cm within the limit, the given bars listed as they are
//   (it designed 9.0 cm² in their place for the coarser counts);
// - M 505 and the 30 × 34 under M 55: no compression steel (it designed 3.18 and 4.72 cm², and
//   raised the 30 × 34's Ag to 8.79); 14 Φ22 and 2 Φ32 pass at 511.11 and 73.21 with the note.
// Every pair listed (tension count by compression count, the given bars, or none) passes; the
// number of pairs past the limit is the reference's.
TEST(FlexureDesign, ListedCountsAreTheFewestThatCarryTheArea)
{
    struct Case {
        const char* concrete;
        double width, height, cover, compressionCover, moment, givenCount, givenDiameter;
        double tensionArea;
        FlexureCounts tension;
        double compressionArea;
        FlexureCounts compression;
        int pairsPastTheLimit;
        double barsPastTheLimit[4];  // tension n, d, compression n, d
        double momentPastTheLimit;
    } cases[] = {
        {"20号", 0.56, 0.56, 0.05, 0.03, 567, 0, 0, 55.1, {49, 36, 28, 22, 18, 15, 0, 12, 10, 0, 8, 7}, 4.28,
         {4, 3, 3, 2, 2, 2, 0, 1, 1, 0, 1, 1}, 56, {15, 22, 3, 14}, 571.4},
        {"20号", 0.56, 0.56, 0.05, 0.03, 550, 2, 16, 52.72, {47, 35, 27, 21, 17, 14, 0, 11, 10, 0, 7, 7}, 4.02,
         {4, 3, 2, 2, 2, 2, 0, 1, 1, 0, 1, 1}, 2, {0, 0, 0, 0}, 0},
        {"20号", 0.56, 0.56, 0.05, 0.03, 505, 0, 0, 49.85, {45, 33, 25, 20, 16, 14, 0, 11, 9, 0, 7, 6}, 0, {}, 7,
         {14, 22, 0, 0}, 511.11},
        {"15号", 0.30, 0.34, 0.04, 0.07, 55, 0, 0, 8.25, {8, 6, 5, 4, 3, 3, 0, 2, 2, 0, 2, 1}, 0, {}, 1,
         {2, 32, 0, 0}, 73.21},
    };
    for (const Case& k : cases) {
        FlexureInputs in =
            rectangle(QString::fromUtf8(k.concrete), k.width, k.height, k.cover, k.compressionCover, k.moment);
        in.compressionCount = k.givenCount;
        in.compressionDiameter = k.givenDiameter;
        const auto d = flexureRun(in);
        ASSERT_TRUE(d) << k.moment;
        EXPECT_EQ(d->tensionArea, k.tensionArea) << k.moment;
        EXPECT_EQ(d->tensionCounts, k.tension) << k.moment;
        EXPECT_EQ(d->compressionArea, k.compressionArea) << k.moment;
        EXPECT_EQ(d->compressionCounts, k.compression) << k.moment;
        std::vector<std::pair<double, double>> compression;
        if (k.givenCount != 0)
            compression.emplace_back(k.givenCount, k.givenDiameter);
        for (size_t c = 0; c < FlexureDiameterCount; ++c)
            if (k.givenCount == 0 && d->compressionCounts[c] != 0)
                compression.emplace_back(d->compressionCounts[c], BarDiameters[c]);
        if (compression.empty())
            compression.emplace_back(0, 0);
        FlexureInputs check = in;
        check.check = true;
        int pastTheLimit = 0;
        for (size_t t = 0; t < FlexureDiameterCount; ++t) {
            if (d->tensionCounts[t] == 0)
                continue;
            for (const auto& [count, diameter] : compression) {
                check.tensionDiameter = BarDiameters[t];
                check.tensionCount = d->tensionCounts[t];
                check.compressionDiameter = diameter;
                check.compressionCount = count;
                const auto r = flexureRun(check);
                ASSERT_TRUE(r);
                EXPECT_TRUE(r->passes) << k.moment << ": " << check.tensionCount << " Φ" << BarDiameters[t] << " + "
                                       << count << " Φ" << diameter << ", MP " << r->ultimateMoment;
                pastTheLimit += r->compressionZoneTooDeep;
                if (check.tensionCount == k.barsPastTheLimit[0] && check.tensionDiameter == k.barsPastTheLimit[1]
                    && count == k.barsPastTheLimit[2] && (count == 0 || diameter == k.barsPastTheLimit[3])) {
                    EXPECT_TRUE(r->compressionZoneTooDeep) << k.moment;
                    EXPECT_EQ(r->ultimateMoment, k.momentPastTheLimit) << k.moment;
                }
            }
        }
        EXPECT_EQ(pastTheLimit, k.pairsPastTheLimit) << k.moment;
    }
}

// Given compression bars too close to the neutral axis (x < 2a') do not reach their strength:
// the tension steel takes the moment about them, 1250·971/(340·66) = 54.09 cm², and the
// section without them needs less: 40号, Ⅱ级/Ⅱ级, rectangle 60 × 80 cm, a 6, a' 8 cm, 4 Φ25 in
// compression, M 971: x = 8.004 < 16 cm with the bars, 13.03 cm without, Ag 52.9, the bars
// listed as given. The check counts the larger moment: 17 Φ20 (the count listed) carry 979.4
// without the bars and pass (about the bars 958.76), 16 Φ20 fail (927.08), 18 Φ20 carry 1031.06
// (1015.16 about the bars). flexure_design_reference.py, case c.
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
    EXPECT_EQ(d->tensionArea, 52.9);
    EXPECT_EQ(d->compressionArea, 19.63);
    EXPECT_EQ(d->tensionCounts[4], 17);  // 20 mm
    FlexureInputs check = in;
    check.check = true;
    check.tensionDiameter = 20;
    for (auto [count, moment, passes] :
         {std::tuple{18.0, 1031.06, true}, std::tuple{17.0, 979.4, true}, std::tuple{16.0, 927.08, false}}) {
        check.tensionCount = count;
        const auto r = flexureRun(check);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ultimateMoment, moment) << count;
        EXPECT_EQ(r->passes, passes) << count;
    }
    // The same in the flange case: a T of 200 × 15 cm on a 30 cm web, M 300, 2 Φ20 given at
    // a' 6 cm: x = 0.3 cm < 12 cm. The moment about the compression bars asks for
    // 1250·300/(340·(74 − 6)) = 16.22 cm²; without the bars the flange carries it at
    // x = 1.769 cm with 14.5·200·1.769/340 = 15.08 cm², and that holds.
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
    EXPECT_EQ(t->tensionArea, 15.08);
}

// Compression bars designed at the limit depth ξjg·h0 where that depth lies within 2a' (a
// shallow section, a deep cover) are as close to the neutral axis as given ones: the tension
// steel takes the moment about them. 25号, Ⅱ级/Ⅱ级, 20 × 30 cm, a 3, a' 8 cm, M 75:
// ξjg·h0 = 14.85 < 16 (tests/reference/flexure_design_reference.py, case f). The Part's Ag,
// 14.13 cm², checks at 73.02 < 75 with the designed A'g as one bar of 14 mm (the count listed).
// The 5 Φ20 listed put the zone of the forces past 14.85 cm: held there, the section carries the
// concrete at that depth and the bar, 75.4, not the 80.0 of the tension steel about the bar.
TEST(FlexureDesign, DesignedCompressionBarsNearTheNeutralAxis)
{
    const FlexureInputs in = rectangle(QStringLiteral("25号"), 0.2, 0.3, 0.03, 0.08, 75);
    const auto d = flexureRun(in);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->compressionArea, 1.46);
    EXPECT_EQ(d->tensionArea, 14.51);
    EXPECT_EQ(d->tensionCounts[4], 5);      // 20 mm
    EXPECT_EQ(d->compressionCounts[1], 1);  // 14 mm: 1.539 cm² carry the 1.46
    FlexureInputs check = in;
    check.check = true;
    check.compressionDiameter = 14;
    check.compressionCount = 1;
    check.tensionDiameter = 20;
    struct Case {
        double count;  // of 20 mm bars
        double moment;
        bool passes;
    } cases[] = {{14.13 / 3.1415926, 73.02, false}, {14.515 / 3.1415926, 75.01, true}, {5, 75.4, true}};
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
        // The listed compression bars, with the tension steel of the listed area.
        if (d->compressionArea > 0) {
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
// failure of the arithmetic) as the reference designs it, and every pair of a tension count
// and a compression count it lists (or the given bars it keeps) passes the check, with the
// reference's moment and note (a count whose zone passes ξjg·h0 is held there and passes).
TEST(FlexureDesign, EdgeMembersDesignAndPassTheirCheck)
{
    kc::test::RandomDraw draw(20261215);
    const std::array<const char*, 7> concretes = {"15号", "20号", "25号", "30号", "40号", "50号", "60号"};
    const std::array<double, 7> concreteRa = {8.5, 11, 14.5, 17.5, 23, 28.5, 32.5};
    const std::array<const char*, 4> steels = {"Ⅰ级", "Ⅱ级", "Ⅲ级", "5号"};
    const std::array<double, 12> diameters = {12, 14, 16, 18, 20, 22, 24, 25, 28, 30, 32, 34};
    int refusedCovers = 0, designs = 0, atLimit = 0, pastTheLimit = 0, givenBars = 0;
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
        const reference::Section s = reference::section(in);
        const double givenArea = reference::bars(in.compressionCount, in.compressionDiameter);
        const reference::Design want = reference::design(s, givenArea, reference::bar(s.rgc, in.compressionDiameter));
        atLimit += want.designed;
        givenBars += givenArea != 0 && !want.designed;
        pairChecks += judgeDesign(in, *d, name, pastTheLimit);
        FlexureInputs check = in;
        check.check = true;
        // The same bars on both faces as on the tension face of the first count listed.
        if (in.topWidth == 0 && member % 4 == 3) {
            FlexureInputs equal = check;
            equal.tensionDiameter = equal.compressionDiameter = 20;
            equal.tensionCount = equal.compressionCount = (d->tensionArea + 0.005) / 3.1415926;
            const auto r = flexureRunOnAreas(equal);
            ASSERT_TRUE(r) << name;
            // About the compression bars, Rg·Ag·(h0 − a')/1250, or without them where that is more.
            const reference::Check ref = reference::check(s, equal.tensionCount, 20, equal.compressionCount, 20);
            EXPECT_NEAR(std::abs(r->ultimateMoment), ref.moment, 0.0051) << name;
            EXPECT_TRUE(r->passes) << name;
            ++equalFaces;
        }
    }
    EXPECT_GT(refusedCovers, 40);
    EXPECT_GT(designs, 300);
    EXPECT_GT(atLimit, 10);
    EXPECT_GT(pastTheLimit, 50);
    EXPECT_GT(givenBars, 100);
    EXPECT_GT(equalFaces, 20);
    EXPECT_GT(pairChecks, 4000);
}

// Random members at the model's edges (fixed seeds), judged against the reference above:
// - deep compression covers, a + a' from 0.5·H to just under H, rectangles and T sections, with
//   compression bars given or not: designed, and every pair listed checked;
// - shallow slabs (1 m wide, 0.15–0.35 m deep) with large a', likewise;
// - over-reinforced checks: more tension bars than the zone at ξjg·h0 balances, with bars on the
//   compression face or none: the note, the moment of the zone held at its limit (never more than
//   the concrete at ξjg·h0, the flange and the compression bars carry), the verdict;
// - bars on both faces under moments above the bound of the concrete alone: checked, not refused.
TEST(FlexureDesign, EdgeBatchesAgainstTheReference)
{
    kc::test::RandomDraw draw(20261216);
    const std::array<const char*, 7> concretes = {"15号", "20号", "25号", "30号", "40号", "50号", "60号"};
    const std::array<const char*, 4> steels = {"Ⅰ级", "Ⅱ级", "Ⅲ级", "5号"};
    const std::array<double, 12> diameters = {12, 14, 16, 18, 20, 22, 24, 25, 28, 30, 32, 34};
    auto member = [&](double width, double height) {
        FlexureInputs in;
        in.concreteGrade = QString::fromUtf8(concretes[draw.index(concretes.size())]);
        in.tensionGrade = in.compressionGrade = QString::fromUtf8(steels[draw.index(steels.size())]);
        in.width = width;
        in.height = height;
        return in;
    };
    auto describe = [](int k, const FlexureInputs& in) {
        return "member " + std::to_string(k) + " (" + in.concreteGrade.toStdString() + ", "
               + in.tensionGrade.toStdString() + ", B1 " + std::to_string(in.topWidth) + ", H1 "
               + std::to_string(in.topHeight) + ", b " + std::to_string(in.width) + ", H " + std::to_string(in.height)
               + ", a " + std::to_string(in.tensionCover) + ", a' " + std::to_string(in.compressionCover) + ", "
               + std::to_string(int(in.compressionCount)) + " Φ" + std::to_string(int(in.compressionDiameter))
               + ", M " + std::to_string(in.moment) + ")";
    };
    // The whole section in compression (kN·m), the bound of a design.
    auto whole = [](const FlexureInputs& in) {
        const reference::Section s = reference::section(in);
        return s.ra * (0.5 * s.b * s.h0 * s.h0 + (s.b1 - s.b) * s.h1 * (s.h0 - s.h1 / 2)) / 1250;
    };
    int deepDesigns = 0, slabDesigns = 0, pairs = 0, pairsPast = 0, designedDeep = 0, bareHolds = 0;
    int refusedAsTooMuchSteel = 0;
    for (int k = 0; k < 240; ++k) {
        const bool slab = k % 2 == 1;
        FlexureInputs in = slab ? member(1.0, draw.uniform(0.15, 0.35)) : member(draw.uniform(0.2, 0.6),
                                                                                 draw.uniform(0.3, 1.2));
        in.tensionCover = draw.uniform(0.02, slab ? 0.05 : 0.08);
        const double room = in.height - in.tensionCover;  // a' below this
        in.compressionCover = slab ? std::min(draw.uniform(0.05, 0.15), 0.98 * room)
                                   : draw.uniform(0.5 * in.height - in.tensionCover, 0.995 * room);
        if (!slab && k % 3 == 0) {
            in.topWidth = in.width * draw.uniform(1.5, 4);
            in.topHeight = in.height * draw.uniform(0.1, 0.25);
        }
        if (k % 4 < 3) {
            in.compressionDiameter = diameters[draw.index(diameters.size())];
            in.compressionCount = double(1 + draw.index(10));
        }
        in.moment = roundHalfUpForTest((k % 5 == 0 ? -1 : 1) * whole(in) * draw.uniform(0.02, 0.97));
        if (k % 5 == 0)  // the bottom face (no flange) in compression
            in.moment = roundHalfUpForTest(-reference::section(in).ra * 0.5 * reference::section(in).b
                                           * std::pow(reference::section(in).h0, 2) / 1250 * draw.uniform(0.02, 0.97));
        const std::string name = describe(k, in);
        const auto d = flexureRun(in);
        const reference::Section s = reference::section(in);
        const double given = reference::bars(in.compressionCount, in.compressionDiameter);
        if (!d) {
            // Refused only where the steel asked for is more than half the section's area (the
            // compression steel next to the tension steel asks for ever more of both).
            EXPECT_EQ(d.failure(), kc::computeError(DesignComputeErrorMessage)) << name;
            const reference::Design want = reference::design(s, given, reference::bar(s.rgc, in.compressionDiameter));
            const double area = s.b * 100 * in.height + std::max(s.b1 - s.b, 0.0) * s.h1;
            EXPECT_GT(want.ag + want.agc, 0.5 * area) << name;
            ++refusedAsTooMuchSteel;
            continue;
        }
        (slab ? slabDesigns : deepDesigns) += 1;
        designedDeep += reference::design(s, given, reference::bar(s.rgc, in.compressionDiameter)).designed;
        bareHolds += given != 0 && d->tensionArea < roundHalfUpForTest(1250 * s.m / (s.rg * (s.h0 - s.ac))) - 0.01;
        pairs += judgeDesign(in, *d, name, pairsPast);
    }

    int overReinforced = 0, bothFaces = 0;
    for (int k = 0; k < 300; ++k) {
        const bool tee = k % 3 == 1;
        FlexureInputs in = member(draw.uniform(0.2, 0.6), draw.uniform(0.3, 1.2));
        in.check = true;
        in.tensionCover = draw.uniform(0.03, 0.08);
        in.compressionCover = draw.uniform(0.03, 0.5 * in.height);
        if (tee) {
            in.topWidth = in.width * draw.uniform(1.2, 3);
            in.topHeight = in.height * draw.uniform(0.1, 0.5);
        }
        const reference::Section s0 = reference::section([&] {
            FlexureInputs up = in;
            up.moment = 1;
            return up;
        }());
        in.tensionDiameter = diameters[draw.index(diameters.size())];
        const double oneBar = reference::bars(1, in.tensionDiameter) * reference::bar(s0.rg, in.tensionDiameter);
        const double limit = s0.xi * s0.h0;
        const bool faces = k % 2 == 1;
        if (faces) {  // both faces, up to the same bars
            in.compressionDiameter = diameters[draw.index(diameters.size())];
            in.tensionCount = std::ceil(s0.ra * s0.b * limit * draw.uniform(0.5, 2.5) / oneBar);
            in.compressionCount = std::ceil(in.tensionCount * draw.uniform(0.3, 1.0)
                                            * reference::bars(1, in.tensionDiameter)
                                            / reference::bars(1, in.compressionDiameter));
        } else {  // more tension steel than the zone at its limit balances
            const double balanced = s0.ra * (s0.b * limit + (s0.b1 - s0.b) * s0.h1);
            in.tensionCount = std::ceil(balanced * draw.uniform(1.05, 2.5) / oneBar);
            if (k % 4 == 2) {
                in.compressionDiameter = diameters[draw.index(diameters.size())];
                in.compressionCount = double(1 + draw.index(6));
            }
        }
        const double bound = whole(in.moment == 0 ? [&] {
            FlexureInputs up = in;
            up.moment = 1;
            return up;
        }() : in);
        in.moment = roundHalfUpForTest(bound * (faces ? draw.uniform(1.0, 1.6) : draw.uniform(0.3, 0.99)));
        const std::string name = describe(k, in) + ", " + std::to_string(int(in.tensionCount)) + " Φ"
                                 + std::to_string(int(in.tensionDiameter));
        kc::Result<FlexureResult> r = kc::notice(QString());
        try {
            r = flexureRun(in);
        } catch (const kc::CalcError&) {
            ADD_FAILURE() << name << ": arithmetic";
            continue;
        }
        if (!r) {
            // Only more steel than the section's area is refused.
            EXPECT_EQ(r.failure(), kc::computeError(DesignComputeErrorMessage)) << name;
            continue;
        }
        const reference::Section s = reference::section(in);
        const reference::Check ref =
            reference::check(s, in.tensionCount, in.tensionDiameter, in.compressionCount, in.compressionDiameter);
        EXPECT_NEAR(r->ultimateMoment, ref.moment, 0.0051) << name;
        EXPECT_EQ(r->compressionZoneTooDeep, ref.beyond) << name;
        EXPECT_EQ(r->passes, roundHalfUpForTest(ref.moment) >= s.m) << name;
        if (ref.beyond) {
            // Never more than the zone at its limit, the flange and the compression bars carry.
            const double agc = reference::bars(in.compressionCount, in.compressionDiameter);
            const double x = s.xi * s.h0;
            const bool inWeb = s.b1 * s.h1 < s.b * x || s.h1 < x;
            const double most = (s.ra * (inWeb ? s.b : s.b1) * x * (s.h0 - x / 2)
                                 + (inWeb ? s.ra * (s.b1 - s.b) * s.h1 * (s.h0 - s.h1 / 2) : 0)
                                 + reference::bar(s.rgc, in.compressionDiameter) * agc * (s.h0 - s.ac))
                                / 1250;
            EXPECT_LE(r->ultimateMoment, roundHalfUpForTest(std::max(most, 0.0)) + 0.01) << name;
        }
        overReinforced += !faces && ref.beyond;
        bothFaces += faces && s.m > bound - 0.01;
    }
    EXPECT_GT(deepDesigns, 100);
    EXPECT_GT(slabDesigns, 100);
    EXPECT_GT(designedDeep, 15);
    EXPECT_GT(bareHolds, 20);
    EXPECT_GT(pairs, 2000);
    EXPECT_GT(pairsPast, 50);
    EXPECT_GT(overReinforced, 100);
    EXPECT_GT(bothFaces, 100);
    EXPECT_LT(refusedAsTooMuchSteel, 20);
}

// A flange thinner than 2a' (flexure_design_reference.py, case s): T B1 100, H1 6, web 20, H 30,
// a 4, a' 6 cm, 25号, Ⅱ级/Ⅱ级, M 200. h0 = 26, ξjg·h0 = 14.3 ≥ 2a' = 12. The concrete at 14.3 cm
// carries 190.60, so A'g = (1250·200 − 14.5·(20·14.3·18.85 + 80·6·23))/(340·20) = 1.73 and
// Ag = (14.5·(480 + 286) + 340·1.7278)/340 = 34.40. The check of the 31 Φ12 listed (35.06 cm²):
// - with 1 Φ20: x = 13.42 cm ≥ 2a', 205.22;
// - with 1 Φ25, 2 Φ20 or 1 Φ34 (all listed): x < 2a', and about the bars alone the flange's
//   concrete above them is lost, 340·35.06·20/1250 = 190.73 < 200: more bars gave less. Counted
//   up to the force that holds the zone at 2a' (4.354 cm²), they carry
//   (14.5·(20·12·20 + 80·6·23) + 340·4.355·20)/1250 = 207.43, the strength of fewer bars;
// - without compression bars the zone is held at 14.3 cm: 190.60, with the note.
// A flange exactly 2a' deep, one thinner than a', and the same T under a negative moment (its
// bottom flange in compression) design and pass the check of every pair they list.
TEST(FlexureDesign, ThinFlangeCompressionBarsKeepTheFlange)
{
    FlexureInputs in = rectangle(QStringLiteral("25号"), 0.2, 0.3, 0.04, 0.06, 200);
    in.topWidth = 1.0;
    in.topHeight = 0.06;
    const auto d = flexureRun(in);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->tensionArea, 34.4);
    EXPECT_EQ(d->compressionArea, 1.73);
    EXPECT_EQ(d->tensionCounts[0], 31);
    EXPECT_EQ(d->compressionCounts, (FlexureCounts{2, 2, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1}));
    FlexureInputs check = in;
    check.check = true;
    check.tensionDiameter = 12;
    check.tensionCount = 31;
    struct Case {
        double count, diameter, moment;
        bool passes, note;
    };
    for (const Case& c : {Case{1, 20, 205.22, true, false}, Case{1, 25, 207.43, true, false},
                          Case{2, 20, 207.43, true, false}, Case{1, 34, 207.43, true, false},
                          Case{0, 0, 190.6, false, true}}) {
        check.compressionCount = c.count;
        check.compressionDiameter = c.diameter;
        const auto r = flexureRun(check);
        ASSERT_TRUE(r) << c.count << " Φ" << c.diameter;
        EXPECT_EQ(r->ultimateMoment, c.moment) << c.count << " Φ" << c.diameter;
        EXPECT_EQ(r->passes, c.passes) << c.count << " Φ" << c.diameter;
        EXPECT_EQ(r->compressionZoneTooDeep, c.note) << c.count << " Φ" << c.diameter;
    }
    int pastTheLimit = 0;
    EXPECT_GT(judgeDesign(in, *d, "H1 = 6", pastTheLimit), 50);

    FlexureInputs twice = in;  // the flange exactly 2a' deep
    twice.topHeight = 0.12;
    twice.moment = 295;
    FlexureInputs thinner = in;  // thinner than a'
    thinner.topHeight = 0.04;
    thinner.moment = 160;
    FlexureInputs below = in;  // the bottom flange in compression
    below.bottomWidth = 1.0;
    below.bottomHeight = 0.06;
    below.topWidth = below.topHeight = 0;
    below.moment = -200;
    for (const auto& [what, member] : {std::pair{"H1 = 2a'", twice}, std::pair{"H1 < a'", thinner},
                                       std::pair{"negative moment", below}}) {
        const auto r = flexureRun(member);
        ASSERT_TRUE(r) << what;
        EXPECT_GT(judgeDesign(member, *r, what, pastTheLimit), 50) << what;
    }
    const auto b = flexureRun(below);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->tensionArea, 34.4);
    EXPECT_EQ(b->compressionCounts, d->compressionCounts);
}

// A flange deeper than the limit depth (flexure_design_reference.py, case t): T B1 60, H1 30,
// web 20, H 50, a 5, a' 4 cm, 25号, Ⅱ级/Ⅱ级. h0 = 45, ξjg·h0 = 24.75 < H1.
// - Design M 600: the zone in the flange, x = 27.65 cm, beyond 24.75 (it listed Ag 70.76 and no
//   compression steel, and every count it listed failed its check at 562.00). Held at 24.75, a
//   rectangle 60 wide: the concrete carries 14.5·60·24.75·32.625/1250 = 562.00, so
//   A'g = (750000 − 702497.8)/(340·41) = 3.41 and Ag = (14.5·60·24.75 + 340·3.4076)/340 = 66.74.
// - Check M 580, no compression bars: 15 Φ25 put the zone in the flange at 28.78 cm, 16 Φ25 in
//   the web (their force passes 14.5·60·30); both are held at 24.75 within the flange, 562.00
//   with the note, and fail (16 Φ25 counted the flange's overhang below the limit, 604.93).
TEST(FlexureDesign, FlangeDeeperThanTheLimitDepth)
{
    FlexureInputs in = rectangle(QStringLiteral("25号"), 0.2, 0.5, 0.05, 0.04, 600);
    in.topWidth = 0.6;
    in.topHeight = 0.3;
    const auto d = flexureRun(in);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->tensionArea, 66.74);
    EXPECT_EQ(d->compressionArea, 3.41);
    int pastTheLimit = 0;
    EXPECT_GT(judgeDesign(in, *d, "deep flange", pastTheLimit), 50);

    FlexureInputs check = in;
    check.check = true;
    check.moment = 580;
    check.tensionDiameter = 25;
    for (double count : {15.0, 16.0}) {
        check.tensionCount = count;
        const auto r = flexureRun(check);
        ASSERT_TRUE(r) << count;
        EXPECT_EQ(r->ultimateMoment, 562.0) << count;
        EXPECT_TRUE(r->compressionZoneTooDeep) << count;
        EXPECT_FALSE(r->passes) << count;
    }
}

// Random T and I sections (a fixed seed) whose compressed flange is from 0.5·2a' to 3·2a' deep
// (thinner than a', near 2a', and deeper than ξjg·h0 on shallow members), with compression bars
// given or not, either sign: each is designed as the reference designs it, and every pair it
// lists passes the window's own check with the reference's moment and note.
TEST(FlexureDesign, FlangesAround2aAgainstTheReference)
{
    kc::test::RandomDraw draw(20261217);
    const std::array<const char*, 7> concretes = {"15号", "20号", "25号", "30号", "40号", "50号", "60号"};
    const std::array<const char*, 4> steels = {"Ⅰ级", "Ⅱ级", "Ⅲ级", "5号"};
    const std::array<double, 12> diameters = {12, 14, 16, 18, 20, 22, 24, 25, 28, 30, 32, 34};
    int designs = 0, pairs = 0, pairsPast = 0, thin = 0, deep = 0, designed = 0, thinDesigned = 0;
    for (int k = 0; k < 400; ++k) {
        FlexureInputs in;
        in.concreteGrade = QString::fromUtf8(concretes[draw.index(concretes.size())]);
        in.tensionGrade = in.compressionGrade = QString::fromUtf8(steels[draw.index(steels.size())]);
        in.width = draw.uniform(0.15, 0.5);
        in.height = draw.uniform(0.25, 1.0);
        in.tensionCover = draw.uniform(0.03, 0.08);
        in.compressionCover = draw.uniform(0.03, 0.12);
        const bool negative = k % 4 == 3;
        const double flangeWidth = in.width * draw.uniform(1.2, 6);
        const double flangeHeight =
            std::min(2 * in.compressionCover * draw.uniform(0.5, k % 2 == 0 ? 1.0 : 3.0), 0.9 * in.height);
        (negative ? in.bottomWidth : in.topWidth) = flangeWidth;
        (negative ? in.bottomHeight : in.topHeight) = flangeHeight;
        if (in.tensionCover + in.compressionCover >= 0.9 * in.height)
            in.compressionCover = 0.3 * in.height;
        if (k % 3 != 0) {
            in.compressionDiameter = diameters[draw.index(diameters.size())];
            in.compressionCount = double(1 + draw.index(8));
        }
        in.moment = negative ? -1 : 1;  // the flange of the compressed face
        const reference::Section s0 = reference::section(in);
        const double whole =
            s0.ra * (0.5 * s0.b * s0.h0 * s0.h0 + (s0.b1 - s0.b) * s0.h1 * (s0.h0 - s0.h1 / 2)) / 1250;
        // Every other member beyond what the concrete carries at ξjg·h0: compression steel designed.
        const double x = s0.xi * s0.h0;
        const double atLimit = s0.ra
                               * (x <= s0.h1 ? s0.b1 * x * (s0.h0 - x / 2)
                                             : s0.b * x * (s0.h0 - x / 2) + (s0.b1 - s0.b) * s0.h1 * (s0.h0 - s0.h1 / 2))
                               / 1250;
        const double low = k % 2 == 0 && atLimit < whole ? atLimit / whole : 0.3;
        in.moment = roundHalfUpForTest((negative ? -1 : 1) * whole * draw.uniform(low, 0.99));
        const std::string name = "member " + std::to_string(k) + " (" + in.concreteGrade.toStdString() + ", "
                                 + in.tensionGrade.toStdString() + ", flange " + std::to_string(flangeWidth) + " × "
                                 + std::to_string(flangeHeight) + ", b " + std::to_string(in.width) + ", H "
                                 + std::to_string(in.height) + ", a " + std::to_string(in.tensionCover) + ", a' "
                                 + std::to_string(in.compressionCover) + ", "
                                 + std::to_string(int(in.compressionCount)) + " Φ"
                                 + std::to_string(int(in.compressionDiameter)) + ", M " + std::to_string(in.moment)
                                 + ")";
        const auto d = flexureRun(in);  // throws on a failure of the arithmetic: the test fails
        if (!d) {
            // Refused only as more steel than the section holds.
            EXPECT_EQ(d.failure(), kc::computeError(DesignComputeErrorMessage)) << name;
            continue;
        }
        ++designs;
        const reference::Section s = reference::section(in);
        thin += s.h1 < 2 * s.ac;
        deep += s.h1 > s.xi * s.h0;
        const double given = reference::bars(in.compressionCount, in.compressionDiameter);
        const bool atTheLimit = reference::design(s, given, reference::bar(s.rgc, in.compressionDiameter)).designed;
        designed += atTheLimit;
        thinDesigned += atTheLimit && s.h1 < 2 * s.ac && 2 * s.ac <= s.xi * s.h0;
        pairs += judgeDesign(in, *d, name, pairsPast);
    }
    EXPECT_GT(designs, 350);
    EXPECT_GT(thin, 200);
    EXPECT_GT(deep, 40);
    EXPECT_GT(designed, 80);
    EXPECT_GT(thinDesigned, 60);
    EXPECT_GT(pairs, 4000);
    EXPECT_GT(pairsPast, 50);
}
