// The centre-stake cores: the curve of a column, the stake geometry checked against
// independent geometric facts (circle centre, tangents, normals, mirror image), the
// station walk's rows for the worked station lists, the cell forms, the original-data
// block and its paste, and the report block written on closing.
#include "highway/alignment/alignment_messages.h"
#include "highway/alignment/centre_stakes.h"
#include "highway/alignment/stake_report.h"

#include "common/angles_and_lists.h"
#include "gtest_lines.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kc::highway::alignment;
using kc::test::expectLines;

namespace {

// A column with previous point (0, 0) and JD (1000, 0): the entry tangent runs along +X
// from ZH, so survey X − zhX and Y are the entry frame's x and (turn-signed) y.
CurveColumnTexts column(const QString& alpha, const QString& r, const QString& ls1, const QString& ls2,
                        const QString& turn = QStringLiteral("右偏"), const QString& lj = QStringLiteral("5"))
{
    return {"0", "0", "1000", "0", "500", alpha, r, ls1, ls2, lj, turn, "5", "7"};
}

CentreCurve curveOf(const CurveColumnTexts& texts)
{
    const kc::Result<CentreCurve> c = curveFromColumn(texts);
    EXPECT_TRUE(c.ok()) << (c.ok() ? std::string() : c.failure().text.toStdString());
    return c.ok() ? c.value() : CentreCurve{};
}

double distance(double x1, double y1, double x2, double y2)
{
    return std::hypot(x1 - x2, y1 - y2);
}

// A curve whose main-point stations are set by hand, for the station lists of the walk.
CentreCurve walkCurve(double zh, double hy, double qz, double yh, double hz, double lj)
{
    CentreCurve c = curveOf(column("40", "300", "0", "0"));
    c.zh = zh, c.hy = hy, c.qz = qz, c.yh = yh, c.hz = hz;
    c.spiral1 = hy - zh;
    c.spiral2 = hz - yh;
    c.interval = lj;
    return c;
}

QStringList walkStations(const Walk& w)
{
    QStringList s;
    for (const WalkRow& r : w.rows)
        s << stakeRowCells(1, r.stake, StationForm::Shortest, {}, {})[1];
    return s;
}

}  // namespace

// ---- the curve of a column ----

TEST(CentreCurveTest, CircularCurveHasNoShiftAndEqualTangents)
{
    const CentreCurve c = curveOf(column("40.3", "300", "0", "0"));
    const double alpha = (40 + 30 / 60.0) * kc::ShortPi / 180;  // hand: 40°30′
    EXPECT_DOUBLE_EQ(c.alpha, alpha);
    EXPECT_EQ(c.shift1, 0);
    EXPECT_EQ(c.extension2, 0);
    EXPECT_EQ(c.beta1, 0);
    EXPECT_NEAR(c.tangent1, 300 * std::tan(alpha / 2), 1e-9);
    EXPECT_NEAR(c.tangent2, 300 * std::tan(alpha / 2), 1e-9);
    ASSERT_TRUE(c.externalDistance.has_value());
    EXPECT_NEAR(*c.externalDistance, 300 / std::cos(alpha / 2) - 300, 1e-9);
    EXPECT_EQ(c.hy, c.zh);
    EXPECT_EQ(c.hz, c.yh);
}

TEST(CentreCurveTest, TypedMinutesSplitAsTyped)
{
    // 1.13 is 1°13′00″, not 1°12′100″ from a binary value just below.
    EXPECT_DOUBLE_EQ(curveOf(column("1.13", "3000", "0", "0")).alpha, (1 + 13 / 60.0) * kc::ShortPi / 180);
    // Seconds round to whole, a half to the even neighbour: 30.00005 is 30°0′0.5″ → 0″.
    EXPECT_DOUBLE_EQ(curveOf(column("30.00005", "300", "0", "0")).alpha, 30 * kc::ShortPi / 180);
}

TEST(CentreCurveTest, ExternalDistanceOnlyForEqualSpirals)
{
    EXPECT_TRUE(curveOf(column("40", "300", "50", "50")).externalDistance.has_value());
    const CentreCurve c = curveOf(column("40", "300", "60", "40"));
    EXPECT_FALSE(c.externalDistance.has_value());
    EXPECT_EQ(elementBoxTexts(c)[3], QString());
    // Asymmetric tangent lengths in their sine/cosine form (hand formula).
    const double a = c.alpha;
    const double p1 = 3600.0 / 24 / 300 - std::pow(60.0, 4) / 2688 / std::pow(300.0, 3);
    const double p2 = 1600.0 / 24 / 300 - std::pow(40.0, 4) / 2688 / std::pow(300.0, 3);
    const double q1 = 30 - 216000.0 / 240 / 90000;
    EXPECT_NEAR(c.tangent1, q1 + ((300 + p2) - (300 + p1) * std::cos(a)) / std::sin(a), 1e-9);
}

TEST(CentreCurveTest, SpiralCheckLetsEqualPassAndRefusesMore)
{
    const double alpha = 20 * kc::ShortPi / 180;
    const double total = alpha * 2 * 300;  // β1 + β2 = α
    auto spirals = [&](double factor) {
        const QString half = QString::number(total * factor / 2, 'g', 17);
        return curveFromColumn(column("20", "300", half, half));
    };
    EXPECT_TRUE(spirals(1 - 1e-12).ok());
    const auto refused = spirals(1 + 1e-9);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure().text, SpiralCheckMessage);
}

TEST(CentreCurveTest, CurvesThatCannotBeComputed)
{
    struct Case {
        const char* name;
        CurveColumnTexts texts;
    };
    CurveColumnTexts samePoint = column("40", "300", "0", "0");
    samePoint.previousX = "1000";
    const Case cases[] = {
        {"radius_0", column("40", "0", "0", "0")},
        {"empty_radius", column("40", "", "0", "0")},
        {"deflection_0", column("0", "300", "0", "0")},
        {"turn_neither", column("40", "300", "0", "0", "左")},
        {"turn_empty", column("40", "300", "0", "0", "")},
        {"previous_point_on_JD", samePoint},
        {"degrees_beyond_16_bits", column("40000", "300", "0", "0")},
    };
    for (const Case& c : cases) {
        const auto r = curveFromColumn(c.texts);
        ASSERT_FALSE(r.ok()) << c.name;
        EXPECT_EQ(r.failure().text, CurveElementsMessage) << c.name;
    }
    // The turn is read with its blanks removed.
    EXPECT_TRUE(curveFromColumn(column("40", "300", "0", "0", " 左偏 ")).ok());
}

// ---- stake geometry, by independent facts ----

TEST(StakeGeometryTest, ArcStakesOfBothFramesLieOnOneCircle)
{
    const CentreCurve c = curveOf(column("40.3", "300", "60", "40"));
    const double cx = c.zhX + c.extension1;  // circle centre in the entry frame: (q1, R + p1)
    const double cy = 300 + c.shift1;
    int arcStakes = 0;
    for (double k = c.hy; k <= c.yh; k += 3.7) {
        const Stake s = computeStake(c, k, Turn::Right, 5, 7);
        EXPECT_NEAR(distance(s.centreX, s.centreY, cx, cy), 300, 1e-6) << k;
        // Left stake outside a right turn, right stake inside; both on the radius.
        EXPECT_NEAR(distance(s.leftX, s.leftY, cx, cy), 305, 1e-6) << k;
        EXPECT_NEAR(distance(s.rightX, s.rightY, cx, cy), 293, 1e-6) << k;
        ++arcStakes;
    }
    EXPECT_GT(arcStakes, 30);
    const Stake yh = computeStake(c, c.yh, Turn::Right, 5, 7);  // by the exit spiral's series
    EXPECT_NEAR(distance(yh.centreX, yh.centreY, cx, cy), 300, 1e-4);
}

TEST(StakeGeometryTest, TangentStakesLieOnTheTangents)
{
    const CentreCurve c = curveOf(column("40.3", "300", "60", "40"));
    const Stake before = computeStake(c, c.zh - 25, Turn::Right, 5, 7);
    EXPECT_NEAR(before.centreY, 0, 1e-9);
    EXPECT_NEAR(before.centreX, c.zhX - 25, 1e-9);
    EXPECT_NEAR(before.localX, 25, 1e-9);
    EXPECT_EQ(before.deflectionDeg + before.deflectionMin + before.deflectionSec, 0);
    EXPECT_NEAR(before.leftX, before.centreX, 1e-9);
    EXPECT_NEAR(before.leftY, -5, 1e-9);
    EXPECT_NEAR(before.rightY, 7, 1e-9);

    for (double beyond : {0.0, 30.0}) {
        const Stake s = computeStake(c, c.hz + beyond, Turn::Right, 5, 7);
        // On the line from JD (1000, 0) in the direction α, Th2 + beyond from JD.
        EXPECT_NEAR(s.centreX, 1000 + (c.tangent2 + beyond) * std::cos(c.alpha), 1e-6);
        EXPECT_NEAR(s.centreY, (c.tangent2 + beyond) * std::sin(c.alpha), 1e-6);
        EXPECT_NEAR(s.localX, beyond, 1e-9);
    }
}

TEST(StakeGeometryTest, SideStakesSquareToTheTangentAtTheirDistances)
{
    for (const char* turn : {"右偏", "左偏"}) {
        const CentreCurve c = curveOf(column("40.3", "300", "60", "40", turn));
        for (double k = c.zh - 10; k <= c.hz + 10; k += 2.9) {
            const Stake s = computeStake(c, k, c.turn, 5, 7);
            const Stake ahead = computeStake(c, k + 1e-4, c.turn, 5, 7);
            const double tx = ahead.centreX - s.centreX, ty = ahead.centreY - s.centreY;
            const double t = std::hypot(tx, ty);
            EXPECT_NEAR(distance(s.leftX, s.leftY, s.centreX, s.centreY), 5, 1e-6) << k;
            EXPECT_NEAR(distance(s.rightX, s.rightY, s.centreX, s.centreY), 7, 1e-6) << k;
            EXPECT_NEAR(((s.leftX - s.centreX) * tx + (s.leftY - s.centreY) * ty) / t, 0, 1e-3) << k;
            EXPECT_NEAR(((s.rightX - s.centreX) * tx + (s.rightY - s.centreY) * ty) / t, 0, 1e-3) << k;
            // The left stake lies to the left of the direction of travel (survey frame:
            // X toward Y is clockwise, so left has a negative cross product).
            EXPECT_LT(tx * (s.leftY - s.centreY) - ty * (s.leftX - s.centreX), 0) << k;
        }
    }
}

TEST(StakeGeometryTest, MirroredTurnsMirrorTheStakes)
{
    const CentreCurve right = curveOf(column("40.3", "300", "60", "40", "右偏"));
    const CentreCurve left = curveOf(column("40.3", "300", "60", "40", "左偏"));
    const double cx = right.zhX + right.extension1;
    const double cy = 300 + right.shift1;
    for (double k = right.zh - 10; k <= right.hz + 10; k += 7.3) {
        const Stake r = computeStake(right, k, Turn::Right, 5, 7);
        const Stake l = computeStake(left, k, Turn::Left, 5, 7);
        EXPECT_NEAR(l.centreX, r.centreX, 1e-9);
        EXPECT_NEAR(l.centreY, -r.centreY, 1e-9);
        if (k >= right.hy && k <= right.yh) {
            // The left stake lies inside a left turn: R − Lz from the mirrored centre.
            EXPECT_NEAR(distance(l.leftX, l.leftY, cx, -cy), 295, 1e-6);
            EXPECT_NEAR(distance(l.rightX, l.rightY, cx, -cy), 307, 1e-6);
        }
    }
}

TEST(StakeGeometryTest, EqualSpiralsGiveEqualOffsetsAroundQZ)
{
    const CentreCurve c = curveOf(column("40.3", "300", "50", "50"));
    ASSERT_NEAR(c.tangent1, c.tangent2, 1e-9);
    for (double d : {5.0, 30.0, 70.0, 110.0}) {
        const Stake a = computeStake(c, c.qz - d, Turn::Right, 0, 0);
        const Stake b = computeStake(c, c.qz + d, Turn::Right, 0, 0);
        EXPECT_NEAR(a.localX, b.localX, 1e-9) << d;
        EXPECT_NEAR(a.localY, b.localY, 1e-9) << d;
        EXPECT_NEAR(a.deflectionSec + 60 * (a.deflectionMin + 60 * a.deflectionDeg),
                    b.deflectionSec + 60 * (b.deflectionMin + 60 * b.deflectionDeg), 1e-6)
            << d;
        // Lz = Yz = 0: the side stakes are the centre stake.
        EXPECT_NEAR(a.leftX, a.centreX, 1e-9);
        EXPECT_NEAR(b.rightY, b.centreY, 1e-9);
    }
}

// ---- the station walk ----

TEST(StationWalkTest, WorkedStationLists)
{
    struct Case {
        const char* name;
        CentreCurve curve;
        QStringList stations;
        QStringList mainPoints;
    };
    const Case cases[] = {
        {"main_points_between_multiples", walkCurve(95.3, 135.3, 185.3, 235.3, 265.3, 10),
         {"95.3", "100", "110", "120", "135.3", "140", "150", "160", "170", "185.3", "190", "200", "210", "220",
          "235.3", "240", "250", "265.3"},
         {"95.3", "135.3", "185.3", "235.3", "265.3"}},
        {"main_points_on_multiples", walkCurve(100, 140, 190, 240, 270, 10),
         {"100", "110", "120", "130", "140", "150", "160", "170", "180", "190", "200", "210", "220", "230", "240",
          "250", "260", "270"},
         {"100", "140", "190", "240", "270"}},
        {"arc_shorter_than_two_intervals", walkCurve(95.3, 135.3, 150.3, 165.3, 195.3, 20),
         {"95.3", "100", "165.3", "195.3"},
         {"95.3", "165.3", "195.3"}},
        // Ls1 = 0: HY is ZH; QZ is found by the first test, and the test for QZ that
        // follows holds again at once (hand trace).
        {"no_entry_spiral", walkCurve(95.3, 95.3, 145.3, 195.3, 225.3, 10),
         {"95.3", "100", "110", "120", "130", "145.3", "150", "160", "170", "180", "195.3", "200", "210", "225.3"},
         {"95.3", "145.3", "195.3", "225.3"}},
        {"interval_longer_than_the_curve", walkCurve(95.3, 135.3, 185.3, 235.3, 265.3, 1000), {"95.3", "265.3"},
         {"95.3", "265.3"}},
    };
    for (const Case& c : cases) {
        const Walk w = stationWalk(c.curve);
        EXPECT_FALSE(w.failure.has_value()) << c.name;
        expectLines(walkStations(w), c.stations);
        QStringList main;
        for (const WalkRow& r : w.rows)
            if (r.mainPoint)
                main << stakeRowCells(1, r.stake, StationForm::Shortest, {}, {})[1];
        expectLines(main, c.mainPoints);
    }
}

TEST(StationWalkTest, IntervalsThatWouldNotEnd)
{
    for (double lj : {0.0, -10.0}) {
        const Walk w = stationWalk(walkCurve(95.3, 135.3, 185.3, 235.3, 265.3, lj));
        ASSERT_TRUE(w.failure.has_value());
        EXPECT_EQ(w.failure->text, CurveElementsMessage);
        ASSERT_EQ(w.rows.size(), 1u);  // the ZH row
        EXPECT_EQ(w.rows[0].stake.station, 95.3);
    }
    // 170 m at 1 mm: more than 100,000 stakes, refused before the first row.
    const Walk fine = stationWalk(walkCurve(95.3, 135.3, 185.3, 235.3, 265.3, 0.001));
    ASSERT_TRUE(fine.failure.has_value());
    EXPECT_TRUE(fine.rows.empty());
    // 170 m at 2 mm is 85,000 stakes and still walked.
    EXPECT_FALSE(stationWalk(walkCurve(95.3, 135.3, 185.3, 235.3, 265.3, 0.002)).failure.has_value());
    // The bound counts the stakes themselves. Hand count at 1 m: ZH, then every whole metre
    // up to 100000 with the four main points in place of 20000, 50000, 80000 and 100000.
    // From ZH 0.5 that is 1 + 100,000 stakes: refused before the first row. From ZH 1.5
    // it is 1 + 99,999 = 100,000: walked whole.
    const Walk over = stationWalk(walkCurve(0.5, 20000.5, 50000.5, 80000.5, 100000.5, 1));
    ASSERT_TRUE(over.failure.has_value());
    EXPECT_EQ(over.failure->text, CurveElementsMessage);
    EXPECT_TRUE(over.rows.empty());
    const Walk most = stationWalk(walkCurve(1.5, 20000.5, 50000.5, 80000.5, 100000.5, 1));
    EXPECT_FALSE(most.failure.has_value());
    ASSERT_EQ(most.rows.size(), 100000u);
    EXPECT_EQ(most.rows.back().stake.station, 100000.5);
    EXPECT_TRUE(most.rows.back().mainPoint);
}

TEST(StationWalkTest, AStakeThatCannotBeComputedEndsTheWalk)
{
    CentreCurve c = walkCurve(95.3, 135.3, 185.3, 235.3, 265.3, 10);
    c.radius = 0;  // the ZH row needs no radius, the first spiral stake divides by it
    const Walk w = stationWalk(c);
    ASSERT_TRUE(w.failure.has_value());
    EXPECT_EQ(w.failure->text, StakeMessage);
    EXPECT_EQ(w.rows.size(), 1u);
    EXPECT_THROW(computeStake(c, 100, Turn::Right, 0, 0), StakeFailure);
    EXPECT_EQ(stakeFailureFor(StakeStep::Side, AddedStakeMessage).text, SideStakeMessage);
    EXPECT_EQ(stakeFailureFor(StakeStep::Survey, AddedStakeMessage).text, AddedStakeMessage);
}

// ---- the cells of a result row ----

TEST(StakeCellsTest, StationsOffsetsAndDeflection)
{
    Stake s;
    s.station = 1234.5;
    s.localX = 1.0005;  // a double just below 1.0005 still rounds up with 0.500001
    s.localY = -12.3456;
    s.deflectionSec = 0.37;
    s.centreX = 0.0004;
    const QStringList walk = stakeRowCells(7, s, StationForm::Shortest, " 5 ", "");
    EXPECT_EQ(walk[0], "7");
    EXPECT_EQ(walk[1], "1234.5");
    EXPECT_EQ(walk[2], "1.001");
    EXPECT_EQ(walk[3], "-12.346");
    EXPECT_EQ(walk[4], QStringLiteral("0°0′.3″"));
    EXPECT_EQ(walk[5], " 5 ");
    EXPECT_EQ(walk[8], "0.000");
    EXPECT_EQ(stakeRowCells(7, s, StationForm::ThreeDecimals, {}, {})[1], "1234.500");
    s.station = 0.5;
    EXPECT_EQ(stakeRowCells(1, s, StationForm::Shortest, {}, {})[1], "0.5");
}

// ---- the original-data block and its paste ----

namespace {

// A table of `rows` rows: labels L0, L1, … and cells "r.c".
GridTexts table(int rows, int cols)
{
    GridTexts t;
    for (int r = 0; r < rows; ++r) {
        QStringList row{QStringLiteral("L%1").arg(r)};
        for (int c = 1; c < cols; ++c)
            row << QStringLiteral("%1.%2").arg(r).arg(c);
        t.push_back(row);
    }
    return t;
}

QString blockOf(int rows, int fields, const QString& tag)
{
    QStringList lines;
    for (int r = 0; r < rows; ++r) {
        QStringList f{QStringLiteral("label")};
        for (int c = 1; c < fields; ++c)
            f << QStringLiteral("%1%2.%3").arg(tag).arg(r).arg(c);
        lines << f.join('/');
    }
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

TEST(OriginalDataBlockTest, BlockTextAndClipboardText)
{
    GridTexts t = table(2, 3);
    t[1][2] = QStringLiteral("  a/b ");
    EXPECT_EQ(originalDataBlock(t), QStringLiteral("\r\nL0/0.1/0.2\r\nL1/1.1/a/b"));
    EXPECT_EQ(clipboardBlock(t), OriginalDataLine + QStringLiteral("\r\n\r\nL0/0.1/0.2\r\nL1/1.1/a/b"));
    expectLines(saveBlockAppends(t), {"", "    十五、中桩大地坐标计算结果：", OriginalDataLine,
                                      "\r\nL0/0.1/0.2\r\nL1/1.1/a/b\r\n", ""});
}

TEST(OriginalDataBlockTest, CopyThenPasteRestoresTheTable)
{
    GridTexts t = table(14, 31);
    t[3][4] = QStringLiteral(" 12 ");
    const PasteResult p = pasteBlock(clipboardBlock(t), table(14, 31));
    t[3][4] = QStringLiteral("12");
    EXPECT_EQ(p.grid, t);
    ASSERT_EQ(p.entries.size(), 16);
    EXPECT_EQ(p.entries[0], OriginalDataLine.trimmed());
    EXPECT_EQ(p.entries[1], QString());
}

TEST(OriginalDataBlockTest, WiderAndNarrowerBlocksSetTheColumns)
{
    const PasteResult wide = pasteBlock(blockOf(14, 41, "w"), table(14, 31));
    ASSERT_EQ(wide.grid[0].size(), 41);
    EXPECT_EQ(wide.grid[13][40], "w13.40");
    EXPECT_EQ(wide.grid[5][0], "L5");  // the labels stay
    const PasteResult narrow = pasteBlock(blockOf(14, 21, "n"), table(14, 31));
    ASSERT_EQ(narrow.grid[13].size(), 21);
    EXPECT_EQ(narrow.grid[13][20], "n13.20");
    // A block with LF line ends, and a trailing line break, reads the same.
    EXPECT_EQ(pasteBlock(blockOf(14, 21, "n").replace("\r\n", "\n") + "\n", table(14, 31)).grid, narrow.grid);
}

TEST(OriginalDataBlockTest, PastesThatStopPartWay)
{
    const GridTexts before = table(14, 31);
    // A first line of two fields keeps the columns, writes row 0 column 1 and stops.
    GridTexts expected = before;
    expected[0][1] = "v";
    EXPECT_EQ(pasteBlock(QStringLiteral("x/v\r\nL1/a/b"), before).grid, expected);
    // A report heading stops the paste before anything is written.
    EXPECT_EQ(pasteBlock(CentreStakeHeading + "\r\n" + blockOf(14, 31, "h"), before).grid, before);
    // More lines than rows: all rows filled, the 15th line stops it.
    const GridTexts filled = pasteBlock(blockOf(20, 31, "f"), before).grid;
    EXPECT_EQ(filled.size(), 14u);
    EXPECT_EQ(filled[13][30], "f13.30");
    // An empty clipboard, blanks or line breaks only, change nothing.
    for (const QString& clip : {QString(), QStringLiteral("   "), QStringLiteral("\r\n\r\n"), QStringLiteral("\n")})
        EXPECT_EQ(pasteBlock(clip, before).grid, before);
    // A text of more than 32,767 lines changes nothing.
    EXPECT_EQ(pasteBlock(blockOf(14, 31, "b") + QString(40000, '\n'), before).grid, before);
    // An entry of more than 32,767 fields stops the paste there, before the column count
    // changes; one of 32,767 fields is still taken (and widens the table).
    auto fieldsLine = [](int count) {
        QStringList fields{QStringLiteral("x")};
        for (int i = 1; i < count; ++i)
            fields << QStringLiteral("v");
        return fields.join(QLatin1Char('/'));
    };
    EXPECT_EQ(pasteBlock(fieldsLine(32768), before).grid, before);
    const GridTexts widest = pasteBlock(fieldsLine(32767), before).grid;
    ASSERT_EQ(widest[0].size(), 32767);
    EXPECT_EQ(widest[0][32766], "v");
    EXPECT_EQ(widest[1][1], before[1][1]);
    EXPECT_EQ(widest[1][32766], "");
}

// ---- the report block on closing ----

TEST(CloseBlockTest, OneStakeBlockWithItsNumberForms)
{
    CentreCurve c;
    c.stationJD = 1234.56789;
    c.deflectionDms = 35.2015;
    c.radius = 500;
    c.spiral1 = 60, c.spiral2 = 0;
    c.tangent1 = 1.0005;
    c.tangent2 = -2.25;
    c.arcLength = 100.1234;
    c.curveLength = 160.1234;
    c.shift1 = 0.0415;
    c.extension1 = 29.99;
    c.leftDistance = 1.0005;
    c.rightDistance = 3;
    c.zh = 95.3, c.hy = 155.3, c.qz = 205.3617, c.yh = 255.4234, c.hz = 255.4234;
    const GridTexts input = {{"曲线数据", "曲线1"}, {"前交点X坐标＝", " 1 "}};
    const QStringList headings = {"序号",      "桩号",      "支距X",     "支距Y",     "偏角(°′″)",
                                  "左侧距离Yz", "左侧坐标X", "左侧坐标Y", "中桩坐标X", "中桩坐标Y",
                                  "右侧距离Lz", "右侧坐标X", "右侧坐标Y"};
    const QStringList stake = {"1", "12345678901234", "1234567890123", "", "a", "b", "c", "d", "e", "f", "g", "h", "i"};
    const QString pad12(12, ' ');
    expectLines(closeBlockAppends(input, c, {headings, stake}),
                {"",
                 "    十五、中桩大地坐标计算结果：",
                 "        ～～～～～～～原始数据～～～～～～～",
                 "\r\n曲线数据/曲线1\r\n前交点X坐标＝/1\r\n",
                 "        ～～～～～～～曲线要素～～～～～～～",
                 "    路线交点     （m）JD＝   1234.56789",
                 "    路线偏角（°′″）PJ＝   35.2015",
                 "    圆曲线半径   （m）R ＝   500",
                 "    缓和曲线长度 （m）Ls1＝  60",
                 "    缓和曲线长度 （m）Ls2＝  0",
                 "    切线长度     （m）Th1＝  1.001",
                 "    切线长度     （m）Th2＝ -2.25",
                 "    中间圆曲线长 （m）Ly＝   100.123",
                 "    平曲线全长   （m）Lh＝   160.123",
                 "    系数         （m）P1＝   .042",
                 "    系数         （m）P2＝   0",
                 "    系数         （m）Q1＝   29.99",
                 "    系数         （m）Q2＝   0",
                 "    左侧距离     （m）Lz＝   1.001",
                 "    右侧距离     （m）Yz＝   3",
                 "",
                 "         －－－－－－控制点桩号－－－－－－",
                 "    ZH=    95.3",
                 "    HY=    155.3",
                 "    QZ=    205.362",
                 "    YH=    255.423",
                 "    HZ=    255.423",
                 "",
                 "        －－－－－－－加桩坐标－－－－－－－",
                 "    序号         桩号        支距X         支距Y       偏角(°′″)  左侧距离Yz   左侧坐标X      "
                 "左侧坐标Y  中桩坐标X      中桩坐标Y  右侧距离Lz    右侧坐标X     右侧坐标Y",
                 "    ",
                 // "1" pads to 13; the 14-character cell takes the pad before it (12), the
                 // 13-character cell none, the empty cell 13.
                 "    1" + pad12 + "12345678901234" + pad12 + "1234567890123" + QString(13, ' ') + "a" + pad12 +
                     "b" + pad12 + "c" + pad12 + "d" + pad12 + "e" + pad12 + "f" + pad12 + "g" + pad12 + "h" + pad12 +
                     "i" + pad12,
                 "    --------------------------------------"});
}
